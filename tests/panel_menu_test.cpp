// The pause menu and the continue offer: their cursor, their choices and
// the ways they end a run.
#include <vector>

#include "panel_test_support.h"

class PauseMenuTest : public PanelTest {
 protected:
  // Frames of the pause menu until its Frame passes 60, so SHOT is taken.
  void WaitPastTheGuard(GamePanel* p) {
    while (p->Frame <= 60) Step(0);
  }
  GamePanel* OpenPause() {
    GamePanel* p = Open(PanelPause);
    Step();
    EXPECT_EQ(p->State, 10);
    return p;
  }
};

TEST_F(PauseMenuTest, OpeningHoldsTheGameAndMarksTheRun) {
  GamePanel* p = Open(PanelPause);
  Step();
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(PausedThisRun, 1);
  EXPECT_EQ(PauseShown, 1);
  EXPECT_EQ(p->ShadeAlpha, 100);
}

// A held direction acts on its second frame and then every 7th frame; the
// cursor wraps over 3 rows, or 4 in a practice run.
TEST_F(PauseMenuTest, HeldDirectionsRepeatEverySeventhFrameAndWrap) {
  struct Case {
    int Practice;
    int Key;
    int HeldFrames;
    std::vector<int> Cursors;   // the cursor after each frame held
  };
  const int d = PadDown, u = PadUp;
  const Case cases[] = {
      {0, d, 1, {0}},
      {0, d, 2, {0, 1}},
      {0, d, 16, {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 0}},
      {1, d, 23, {0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 0}},
      {0, u, 9, {0, 2, 2, 2, 2, 2, 2, 2, 1}},
      {1, u, 2, {0, 3}},
      // Up wins over down on the frames it acts.
      {0, u | d, 9, {0, 2, 2, 2, 2, 2, 2, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Practice << " " << c.Key << " " << c.HeldFrames);
    ClearPanels();
    for (int& k : InputHoldCounters) k = 0;
    PracticeRun = c.Practice;
    WatchSounds();
    GamePanel* p = OpenPause();
    std::vector<int> cursors;
    for (int i = 0; i < c.HeldFrames; i++) {
      Step(c.Key);
      cursors.push_back(p->Cursor);
    }
    EXPECT_EQ(cursors, c.Cursors);
    int moves = 0;
    for (size_t i = 1; i < cursors.size(); i++) moves += cursors[i] != cursors[i - 1];
    moves += !cursors.empty() && cursors[0] != 0;
    EXPECT_EQ(SoundsPlayed(SoundCursor), moves);
    // Released, the next press acts on its second frame again.
    Step(0);
    int before = p->Cursor;
    Step(PadDown);
    EXPECT_EQ(p->Cursor, before);
  }
  PracticeRun = 0;
}

TEST_F(PauseMenuTest, ShotInTheFirst60FramesIsLost) {
  WatchSounds();
  GamePanel* p = OpenPause();
  for (int i = 0; i < 29; i++) Step(0);
  Step(ButtonMasks[MaskShot]);   // Frame 30
  EXPECT_EQ(p->State, 10);
  EXPECT_EQ(SoundsPlayed(SoundDecide), 0);
  while (p->Frame < 60) Step(ButtonMasks[MaskShot]);   // held: no new press
  Step(ButtonMasks[MaskShot]);
  EXPECT_EQ(p->State, 10);
  Step(0);
  Step(ButtonMasks[MaskShot]);
  EXPECT_EQ(SoundsPlayed(SoundDecide), 1);
  EXPECT_EQ(p->Frame, 0);
  EXPECT_EQ(p->State, 20);   // RETURN
}

// Each row's choice: the fade it starts, and how the run goes on when the fade is done.
TEST_F(PauseMenuTest, EachRowFadesOutAndLeavesTheRightWay) {
  struct Case {
    int Row;
    int FadeColour;   // -1 no fade
    int FadeStep;
    int Scene;        // CurrentScene afterwards
    int Retry;
  };
  const Case cases[] = {
      {0, -1, 0, SceneGame, 0},
      {1, 0, 10, SceneGame, 1},
      {2, 1, 5, SceneTitle, 0},
      {3, 1, 5, SceneStageSelect, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row);
    ClearPanels();
    ClearScreenFade();
    for (int& k : InputHoldCounters) k = 0;
    CurrentScene = SceneGame;
    RetryRequest = 0;
    PracticeRun = 1;
    CurrentBgm = BgmStage2;
    GamePanel* p = OpenPause();
    p->Cursor = c.Row;
    WaitPastTheGuard(p);
    Step(ButtonMasks[MaskShot]);
    if (c.FadeColour < 0) {
      EXPECT_EQ(ScreenFade.FadeActive, 0);
      EXPECT_EQ(CurrentBgm, BgmStage2);
      EXPECT_EQ(Paused, 1);
      Step();
      EXPECT_EQ(Paused, 0);      // unpaused at once
      EXPECT_EQ(p->Active, 1);   // and closed on the next frame
      Step();
    } else {
      EXPECT_EQ(ScreenFade.FadeActive, 1);
      EXPECT_EQ(ScreenFade.FadeDirection, 0);
      EXPECT_EQ(ScreenFade.FadeColour, c.FadeColour);
      EXPECT_EQ(ScreenFade.FadeStep, c.FadeStep);
      EXPECT_EQ(CurrentBgm, 0);
      int frames = 0;
      while (p->Active && frames < 200) {
        StepScreenFade();
        Step();
        frames++;
        if (p->Active) { EXPECT_EQ(Paused, 1); }
        if (c.Retry) {
          // The run ends at the end of the frame that asks for the retry.
          if (RetryRequest) break;
        }
      }
      if (c.Retry) {
        EXPECT_EQ(RetryRequest, 1);
        Step();
      }
    }
    EXPECT_EQ(p->Active, 0);
    EXPECT_EQ(CurrentScene, c.Scene);
    EXPECT_EQ(PauseShown, 0);
    EXPECT_EQ(Paused, 0);
  }
  PracticeRun = 0;
  RetryRequest = 0;
  CurrentScene = SceneGame;
}

TEST_F(PauseMenuTest, DrawsTheRowsWithTheChosenOneLarger) {
  StartDrawing();
  GamePanel* p = OpenPause();
  p->Cursor = 1;
  ClearScreen();
  DrawPanel(p);
  EXPECT_EQ(p->LineScale[1], 1.5);
  EXPECT_EQ(p->LineAlpha[1], 255);
  EXPECT_EQ(p->LineScale[0], 1.0);
  EXPECT_EQ(p->LineAlpha[0], 100);
  // "RETRY" at scale 1.5: glyph centres 18 apart about 320.
  EXPECT_EQ(GlyphAt(320 - 36, 220), 'R');
  EXPECT_EQ(GlyphAt(320, 220), 'T');
  // "PAUSE" at scale 2.0.
  EXPECT_EQ(GlyphAt(320 - 48, 120), 'P');
  // No "STAGE SELECT" outside practice.
  EXPECT_EQ(ReadScreenPixel(320, 300) & 0xFFFF00, 0);
}

// RETRY during replay playback reruns the replay with its own buttons.
TEST_F(PauseMenuTest, RetryOfAReplayKeepsItsHeader) {
  for (int playback : {1, 0}) {
    SCOPED_TRACE(playback);
    EndRun();
    for (int& r : RunRecord) r = 0;
    ReplayPlayback = playback;
    RunRecord[5] = 1;
    for (int i = 20; i < 24; i++) RunRecord[i] = 16 << (i - 20);
    Config[ConfigAutoGuard] = 0;
    StartRun();
    EXPECT_EQ(AutoGuardOn, playback ? 1 : 0);
    OpenPanel(PanelPause);
    int frames = 0;
    bool chosen = false;
    while (RetryRequest == 0 && frames < 400) {
      int word = 0;
      GamePanel* p = FirstOfKind(PanelPause);
      if (p != nullptr && p->State == 10 && p->Frame > 60 && !chosen) {
        p->Cursor = 1;
        word = ButtonMasks[MaskShot];
        chosen = true;
      }
      Pad(word);
      UpdateGameFrame();
      DrawGameFrame();
      frames++;
    }
    ASSERT_EQ(RetryRequest, 1);
    EndRun();
    EXPECT_EQ(RetryRequest, 0);
    if (playback) {
      EXPECT_EQ(RunRecord[5], 1);
      for (int i = 20; i < 24; i++) EXPECT_EQ(RunRecord[i], 16 << (i - 20));
      StartRun();
      EXPECT_EQ(AutoGuardOn, 1);
    } else {
      for (int r : RunRecord) EXPECT_EQ(r, 0);
      StartRun();
    }
  }
  ReplayPlayback = 0;
}

// ---- the continue offer ------------------------------------------------------------

class ContinueTest : public PanelTest {
 protected:
  // Runs the offer until it closes, choosing `choice` (0 YES, 1 NO, -1 none)
  // as soon as it can. Returns the updates it took.
  int RunOffer(GamePanel* p, int choice, int limit = 3000) {
    int updates = 0;
    while (p->Active && updates < limit) {
      int word = 0;
      if (p->State == 30 && p->Frame >= 61 && choice >= 0) {
        p->Cursor = choice;
        word = (updates % 2 == 0) ? ButtonMasks[MaskShot] : 0;
      }
      Step(word);
      updates++;
    }
    return updates;
  }
};

TEST_F(ContinueTest, TheGameRunsOn120FramesBeforeTheOfferHoldsIt) {
  GamePanel* p = Open(PanelContinue);
  for (int i = 1; i <= 120; i++) {
    Step();
    EXPECT_EQ(Paused, 0) << i;
    EXPECT_EQ(ContinueShown, 1);
  }
  Step();
  EXPECT_EQ(Paused, 1);
  EXPECT_EQ(p->State, 10);
}

TEST_F(ContinueTest, CreditsChoicesAndExits) {
  struct Case {
    int Credits, Practice, Playback, Demo;
    int Choice;              // 0 YES, 1 NO, -1 none
    int CreditsAfter, ContinuesAfter;
    int Scene;               // scene afterwards
    int PlayerState;         // -1 untouched
    int MusicFade;
  };
  const Case cases[] = {
      {5, 0, 0, 0, 0, 4, 1, SceneGame, PlayerContinued, 0},
      {1, 0, 0, 0, 0, 0, 1, SceneGame, PlayerContinued, 0},
      {5, 1, 0, 0, 0, 5, 1, SceneGame, PlayerContinued, 0},   // practice: free
      {5, 0, 0, 0, 1, 5, 0, SceneSplash, -1, 1},
      {5, 1, 0, 0, 1, 5, 0, SceneNameEntry, -1, 1},
      {5, 0, 0, 0, -1, 5, 0, SceneSplash, -1, 0},            // time-out
      {0, 0, 0, 0, 0, 0, 0, SceneSplash, -1, 0},             // no credit
      {0, 1, 0, 0, 0, 0, 0, SceneNameEntry, -1, 0},
      {5, 0, 1, 0, 0, 5, 0, SceneReplaySelect, -1, 0},       // a replay never continues
      {5, 0, 1, 1, 0, 5, 0, SceneTitle, -1, 0},              // the attract demo
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Credits << c.Practice << c.Playback << c.Demo << c.Choice);
    ClearPanels();
    for (int& k : InputHoldCounters) k = 0;
    CurrentScene = SceneGame;
    Credits = c.Credits;
    ContinueCount = 0;
    PracticeRun = c.Practice;
    ReplayPlayback = c.Playback;
    AttractDemo = c.Demo;
    BgmFadeRequest = 0;
    CurrentPlayerState = PlayerGone;
    GamePanel* p = Open(PanelContinue);
    RunOffer(p, c.Choice);
    EXPECT_EQ(p->Active, 0);
    EXPECT_EQ(Credits, c.CreditsAfter);
    EXPECT_EQ(ContinueCount, c.ContinuesAfter);
    EXPECT_EQ(CurrentScene, c.Scene);
    if (c.Scene != SceneGame) { EXPECT_EQ(PreviousSceneId, SceneGame); }
    EXPECT_EQ(CurrentPlayerState, c.PlayerState < 0 ? PlayerGone : c.PlayerState);
    EXPECT_EQ(BgmFadeRequest, c.MusicFade);
    EXPECT_EQ(ContinueShown, 0);
    EXPECT_EQ(Paused, 0);
  }
  PracticeRun = ReplayPlayback = AttractDemo = 0;
  CurrentScene = SceneGame;
}

TEST_F(ContinueTest, TheOfferTimesOutAfter1200FramesOfChoosing) {
  GamePanel* p = Open(PanelContinue);
  int choosing = 0;
  while (p->Active && p->State != 14 && choosing < 2000) {
    Step();
    if (p->State == 30) choosing++;
  }
  // The update that times out reads the keys too.
  EXPECT_EQ(choosing + 1, 1200);
  EXPECT_EQ(p->State, 14);
  EXPECT_EQ(BgmFadeRequest, 0);
}

// With no credit the windows never open: after 120 frames the shade darkens
// from 0 to 255 at 2 per frame and the run ends.
TEST_F(ContinueTest, WithoutCreditsTheFieldDarkensAndTheRunEnds) {
  Credits = 0;
  GamePanel* p = Open(PanelContinue);
  for (int i = 0; i < 120; i++) Step();
  std::vector<int> shades;
  while (p->Active) {
    Step();
    shades.push_back(p->ShadeAlpha);
    EXPECT_EQ(p->LineScale[0], 0.0);
    EXPECT_EQ(p->LineScale[1], 0.0);
  }
  ASSERT_EQ(shades.size(), 128u);
  EXPECT_EQ(shades[0], 2);
  EXPECT_EQ(shades[126], 254);
  EXPECT_EQ(shades[127], 255);
  EXPECT_EQ(CurrentScene, SceneSplash);
  CurrentScene = SceneGame;
}

TEST_F(ContinueTest, TheCreditShownFallsOnlyAfterYesHasClosedTheWindows) {
  StartDrawing();
  Credits = 3;
  GamePanel* p = Open(PanelContinue);
  while (p->State != 30) Step();
  ClearScreen();
  DrawPanel(p);
  // "CREDIT " centred on 320 (first glyph at 284), the number centred on 372.
  EXPECT_EQ(GlyphAt(284, 268), 'C');
  EXPECT_EQ(GlyphAt(372, 268), '3');
  EXPECT_EQ(GlyphAt(320, 188), 'E');   // "YES" chosen, full opacity
  while (p->Frame <= 60) Step();
  Step(ButtonMasks[MaskShot]);
  ASSERT_EQ(p->State, 40);
  Step();
  ClearScreen();
  DrawPanel(p);
  EXPECT_EQ(Credits, 3);
  while (p->Active) Step();
  EXPECT_EQ(Credits, 2);
  // In practice no credit line at all.
  ClearPanels();
  PracticeRun = 1;
  p = Open(PanelContinue);
  while (p->State != 30) Step();
  ClearScreen();
  DrawPanel(p);
  EXPECT_EQ(GlyphAt(284, 268), 0);
  EXPECT_EQ(GlyphAt(372, 268), 0);
  PracticeRun = 0;
}
