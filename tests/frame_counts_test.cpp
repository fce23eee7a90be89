// Frame counts of the panels and screens, each counted from its opening or
// from the choice that starts it, as written numbers: the pause menu's fades
// to the retry and to the title, the continue offer's windows, the tally's
// opening lines and the title's attract-demo timer.
#include <algorithm>
#include <functional>
#include <string>

#include "core/game_scene.h"
#include "core/stage_state.h"
#include "panel_test_support.h"
#include "tests/menu_test_support.h"

namespace {

class PanelFrameCounts : public PanelTest {};

// The number of whole game frames, after the one on which SHOT chooses `row`
// of the pause menu, up to the one on which `done` first holds.
int PauseFramesAfterChoosing(int row, const std::function<bool()>& done) {
  OpenPanel(PanelPause);
  GamePanel* p = nullptr;
  PanelList.ForEach([&](GamePanel& q) { p = &q; });
  int frames = 0;
  bool chosen = false;
  while (frames < 400) {
    int word = 0;
    if (!chosen && p->State == 10 && p->Frame > 60) {
      p->Cursor = row;
      word = ButtonMasks[MaskShot];
    }
    ScriptPadWord(FramesPumped(), word);
    PumpMessages();
    UpdateGameFrame();
    DrawGameFrame();
    if (chosen) frames++;
    if (word != 0) chosen = true;
    if (chosen && done()) return frames;
  }
  return -1;
}

TEST_F(PanelFrameCounts, PanelsTakeTheirStatedFrames) {
  struct Row {
    const char* Name;
    std::function<int()> Count;
    int Frames;
  };
  const Row rows[] = {
      // A fade of step s is done on its 2 + ceil(255 / s)th step; the panel
      // sees it on the next frame (panels run before the fade is stepped).
      {"RETRY: the white fade of step 10, then the retry", [] {
         return PauseFramesAfterChoosing(1, [] { return RetryRequest == 1; });
       }, 28},
      {"TITLE: the black fade of step 5, a frame for state 110, then the title", [] {
         return PauseFramesAfterChoosing(2, [] { return CurrentScene == SceneTitle; });
       }, 54},
      {"STAGE SELECT in practice: the same as TITLE", [] {
         PracticeRun = 1;
         const int n = PauseFramesAfterChoosing(3, [] { return CurrentScene == SceneStageSelect; });
         PracticeRun = 0;
         return n;
       }, 54},
      // 120 frames of play; from update 121 the shade rises by 10 and the
      // update that brings it to 120 also starts the first window line (as
      // the stage-start window, a value that passes its end moves on at
      // once). That line passes 1.0 on its 11th addition, 10 updates later;
      // the next update sets it to 1.0 and starts the second line, which
      // passes 1.0 and opens the choice 10 updates after that.
      {"continue: updates from opening until the offer can be chosen", [this] {
         GamePanel* p = Open(PanelContinue);
         int n = 0;
         while (p->State != 30 && n < 1000) {
           Step();
           n++;
         }
         return n;
       }, 120 + 12 + 10 + 1 + 10},
      // YES, pressed on the first update that takes a choice (its frame
      // count above 60): the lower line shrinks first; it passes 0 on its
      // 11th step and the next update sets it to 0 and starts the upper
      // line, whose 11th step passes 0 and closes the offer at once.
      {"continue YES: updates from the press until the offer closes", [this] {
         GamePanel* p = Open(PanelContinue);
         int n = 0;
         while (p->State != 30 && n < 1000) Step(), n++;
         for (int i = 0; i < 59; i++) Step();   // the choice's frame count runs 1 to 60
         n = 1;
         Step(ButtonMasks[MaskShot]);
         while (p->Active && n < 1000) Step(), n++;
         EXPECT_EQ(CurrentPlayerState, 8);
         EXPECT_EQ(ContinueCount, 1);
         EXPECT_EQ(Credits, 4);
         EXPECT_EQ(Paused, 0);
         EXPECT_EQ(ContinueShown, 0);
         EXPECT_EQ(CurrentScene, SceneGame);
         return n;
       }, 11 + 11},
      // No choice: the choice's frame count starts at 1 on the update that
      // opens it and times out at 1200, 1199 updates on; the shade then
      // rises by 2 from 120 and closes the offer on the update that brings
      // it to 255 or more, its 68th, the first being the time-out's own.
      {"continue timed out: updates after the choice opens until the offer closes", [this] {
         GamePanel* p = Open(PanelContinue);
         int n = 0;
         while (p->State != 30 && n < 1000) Step(), n++;
         n = 0;
         while (p->Active && n < 3000) Step(), n++;
         EXPECT_EQ(CurrentScene, SceneSplash);
         EXPECT_EQ(BgmFadeRequest, 0);
         EXPECT_EQ(Credits, 5);
         return n;
       }, 1199 + (255 - 120 + 1) / 2 - 1},
      // The tally's closing state: the three lines and the HUD's slide-in
      // (in, at 1.0) step to 0 together and the state moves on when all four
      // are exactly 0, the slide-in last at 0.02 a step: 51 updates. The next
      // update starts the ship's departure.
      {"stage clear: updates of the closing lines", [this] {
         StageState.StageNumber = 2;
         GamePanel* p = Open(PanelStageClear);
         int n = 0;
         while (p->State != 90 && n < 2000) Step(), n++;
         HudState.SlideIn = 1.0;
         n = 0;
         while (p->State == 90 && n < 1000) Step(), n++;
         EXPECT_EQ(p->State, 100);
         EXPECT_EQ(p->LineScale[0], 0.0);
         EXPECT_EQ(HudState.SlideIn, 0.0);
         Step();
         EXPECT_EQ(p->State, 250);
         EXPECT_EQ(BgmFadeRequest, 1);
         EXPECT_EQ(CurrentPlayerState, 0);
         return n;
       }, 51},
      // The three lines of the tally open one after the other the same way:
      // 11 growing updates each, the next line starting on the update that
      // sets the line before to 1.0; the state leaves when the third is 1.0.
      {"stage clear: updates of the opening lines", [this] {
         StageState.StageNumber = 1;
         GamePanel* p = Open(PanelStageClear);
         int n = 0;
         while (p->State != 5 && n < 1000) Step(), n++;
         n = 0;
         while (p->State == 5 && n < 1000) {
           Step();
           n++;
         }
         return n;
       }, 11 + 11 + 11 + 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EndRun();
    ClearScreenFade();
    for (int& k : InputHoldCounters) k = 0;
    CurrentScene = SceneGame;
    RetryRequest = 0;
    StartRun();
    ClearPanels();
    EXPECT_EQ(r.Count(), r.Frames);
  }
  RetryRequest = 0;
  CurrentScene = SceneGame;
}

class TitleFrameCounts : public MenuTest {};

TEST_F(TitleFrameCounts, TheFirstPageStartsTheDemoOnItsTwelveHundredthFrame) {
  WriteReplayHeader(5, 50);
  OpenTitleScreen();
  int frames = 0;
  while (SceneState == TitleFirstPage && frames < 3000) {
    ASSERT_TRUE(Run([] { return RunTitleFrame(); }, 0, 1));
    frames++;
  }
  EXPECT_EQ(frames, 1200);
  EXPECT_EQ(AttractDemo, 1);
}

}  // namespace
