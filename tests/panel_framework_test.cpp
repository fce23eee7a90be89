// The panel list and its pass, and the three simple kinds: the stage-start
// banner, the boss warning and the demonstration banner.
#include <vector>

#include "panel_test_support.h"

namespace {

std::vector<int> KindsInOrder() {
  std::vector<int> kinds;
  PanelList.ForEach([&](GamePanel& p) { kinds.push_back(p.Kind); });
  return kinds;
}

TEST_F(PanelTest, PanelsKeepDescendingKindWithTheOlderFirst) {
  struct Case {
    std::vector<int> Opened;
    std::vector<int> Kinds;   // list order
    std::vector<int> Order;   // opening index of each listed panel
  };
  const Case cases[] = {
      {{2, 3}, {3, 2}, {1, 0}},
      {{3, 2}, {3, 2}, {0, 1}},
      {{0, 7, 4, 2, 6, 1, 3, 5}, {7, 6, 5, 4, 3, 2, 1, 0}, {1, 4, 7, 2, 6, 3, 5, 0}},
      {{4, 4, 1, 4}, {4, 4, 4, 1}, {0, 1, 3, 2}},
      {{5, 5, 0, 0}, {5, 5, 0, 0}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    ClearPanels();
    for (size_t i = 0; i < c.Opened.size(); i++) {
      OpenPanel(c.Opened[i]);
      // Mark the new record with its opening index (fresh records have 0 everywhere).
      PanelList.ForEach([&](GamePanel& p) {
        if (p.DrawCounter == 0) p.DrawCounter = static_cast<int>(i) + 1;
      });
    }
    EXPECT_EQ(KindsInOrder(), c.Kinds);
    std::vector<int> order;
    PanelList.ForEach([&](GamePanel& p) {
      order.push_back(p.DrawCounter - 1);
      EXPECT_EQ(p.OrderKind, p.Kind);
      EXPECT_EQ(p.Active, 1);
      EXPECT_EQ(p.State, 0);
    });
    EXPECT_EQ(order, c.Order);
  }
}

TEST_F(PanelTest, ABossGaugeGoesInOnceBeforeTheWarningAndHoldsItsOwner) {
  OpenPanel(PanelStageStart);
  OpenPanel(PanelWarning);
  SpawnEnemy(1, 100, 100);
  Enemy* boss = LastSpawnedEnemy();
  OpenBossGauge(boss);
  EXPECT_EQ(KindsInOrder(), (std::vector<int>{PanelBossGauge, PanelWarning, PanelStageStart}));
  EXPECT_EQ(PanelList.First()->Owner.Get(), boss);
}

TEST_F(PanelTest, ThePassFreesClosedPanelsAndLeavesUnknownKindsAlone) {
  OpenPanel(9);
  OpenPanel(PanelWarning);
  OpenPanel(-1);
  Step();
  ASSERT_EQ(PanelList.Count(), 3u);
  PanelList.ForEach([](GamePanel& p) {
    if (p.Kind == 9 || p.Kind == -1) {
      EXPECT_EQ(p.State, 0);
      EXPECT_EQ(p.Frame, 0);
    } else {
      EXPECT_EQ(p.State, 10);
    }
  });
  PanelList.First()->Active = 0;   // kind 9
  Step();
  EXPECT_EQ(KindsInOrder(), (std::vector<int>{PanelWarning, -1}));
  ClearPanels();
  EXPECT_TRUE(PanelList.Empty());
}

// The banner's life: 31 frames waiting, 11 zooming, 49 holding, 120 sliding
// in and 20 leaving; a pause freezes it whole, frame counter included.
TEST_F(PanelTest, StageStartLasts231FramesAndResumesExactlyAfterAPause) {
  struct Case {
    int PauseAt;      // update index at which the pause starts
    int PauseFrames;
  };
  const Case cases[] = {{0, 0}, {0, 4}, {30, 3}, {31, 9}, {41, 2}, {100, 50}, {211, 5}, {230, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PauseAt);
    ClearPanels();
    StageStartShown = 0;
    GamePanel* p = Open(PanelStageStart);
    std::vector<int> statesSeen;
    int updates = 0, frames = 0;
    while (p->Active && frames < 1000) {
      bool paused = frames >= c.PauseAt && frames < c.PauseAt + c.PauseFrames;
      Paused = paused ? 1 : 0;
      GamePanel before = *p;
      Step();
      frames++;
      if (paused) {
        EXPECT_EQ(std::memcmp(&before, p, sizeof before), 0) << "frame " << frames;
        continue;
      }
      updates++;
      if (updates < 231) { EXPECT_EQ(StageStartShown, 1) << updates; }
      statesSeen.push_back(before.State);
    }
    Paused = 0;
    EXPECT_EQ(updates, 231);
    EXPECT_EQ(frames, 231 + c.PauseFrames);
    EXPECT_EQ(StageStartShown, 0);
    std::vector<int> lengths(21, 0);
    for (int s : statesSeen) lengths[s]++;
    EXPECT_EQ(lengths[0], 31);
    EXPECT_EQ(lengths[3], 11);
    EXPECT_EQ(lengths[5], 49);
    EXPECT_EQ(lengths[10], 120);
    EXPECT_EQ(lengths[20], 20);
    Step();
    EXPECT_TRUE(PanelList.Empty());
  }
}

TEST_F(PanelTest, StageStartTextSlidesInFromTheRight) {
  StartDrawing();
  GamePanel* p = Open(PanelStageStart);
  for (int i = 0; i < 31 + 11 + 49 + 120; i++) Step();
  ASSERT_EQ(p->State, 20);
  ASSERT_EQ(p->Slide, 0.0);
  ClearScreen();
  p->LineAlpha[0] = 255;
  DrawPanel(p);
  EXPECT_EQ(RowAt(236, 232, 14), "ARE YOU READY?");
}

TEST_F(PanelTest, StageStartSlideByUpdate) {
  // Updates 1-91 open the window; the slide runs in from 100 at 5 a frame and
  // leaves at 10 a frame from update 212.
  struct Case {
    int Updates;
    double Slide;
  };
  const Case cases[] = {{92, 95.0}, {96, 75.0}, {101, 50.0}, {110, 5.0}, {111, 0.0},
                        {150, 0.0}, {211, 0.0}, {212, 10.0}, {220, 90.0}, {230, 190.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Updates);
    ClearPanels();
    StageStartShown = 0;
    GamePanel* p = Open(PanelStageStart);
    for (int i = 0; i < c.Updates; i++) Step();
    EXPECT_DOUBLE_EQ(p->Slide, c.Slide);
  }
}

TEST_F(PanelTest, WarningStopsTheMusicAndSoundsFourTimes) {
  WatchSounds();
  CurrentBgm = BgmStage1;
  GamePanel* p = Open(PanelWarning);
  std::vector<int> soundFrames;
  int frames = 0;
  while (p->Active && frames < 1000) {
    // A pause of 7 frames in the middle changes nothing but the length.
    Paused = (frames >= 150 && frames < 157) ? 1 : 0;
    int before = SoundsPlayed(SoundWarn);
    Step();
    if (frames == 0) { EXPECT_EQ(CurrentBgm, 0); }
    if (SoundsPlayed(SoundWarn) != before) soundFrames.push_back(frames);
    frames++;
  }
  Paused = 0;
  // Update 0 stops the music; the window's frame counter runs 0..300 from update 1.
  EXPECT_EQ(soundFrames, (std::vector<int>{1, 91, 188, 278}));
  EXPECT_EQ(frames, 1 + 301 + 11 + 7);
  EXPECT_EQ(CurrentBgm, 0);
}

TEST_F(PanelTest, WarningPicturePulsesBetween55And255) {
  StartDrawing();
  SetPicture(PicWarning, 0, SolidPicture(8, 8, 0xFFFFFFFF));
  GamePanel* p = Open(PanelWarning);
  struct Case {
    int Frame;
    int Grey;
  };
  // Opacity trunc(sin(10 f degrees) x 100 + 155) over black.
  const Case cases[] = {{0, 155}, {9, 255}, {18, 155}, {27, 55}, {36, 155}, {3, 205}};
  Step();
  for (const Case& c : cases) {
    p->State = 10;
    p->Frame = c.Frame;
    p->LineScale[0] = 1.0;
    ClearScreen();
    DrawPanel(p);
    int pixel = ReadScreenPixel(320, 200);
    EXPECT_NEAR(pixel & 0xFF, c.Grey, 1) << c.Frame;
  }
  // Nothing before the window opens.
  p->State = 0;
  ClearScreen();
  DrawPanel(p);
  EXPECT_EQ(ReadScreenPixel(320, 200), 0);
}

TEST_F(PanelTest, DemonstrationBannerLeavesForTheTitleOnAFreshPress) {
  struct Case {
    int Mask;      // ButtonMasks index pressed
    int Counter;   // its hold counter
  };
  const Case cases[] = {{MaskShot, 4}, {MaskBomb, 6}, {MaskBurst, 5}, {MaskFullAuto, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mask);
    ClearPanels();
    for (int& k : InputHoldCounters) k = 0;
    CurrentScene = SceneGame;
    GamePanel* p = Open(PanelDemonstration);
    Paused = 1;   // never frozen
    Step();
    EXPECT_EQ(p->State, 0);
    Step(ButtonMasks[c.Mask]);
    EXPECT_EQ(InputHoldCounters[c.Counter], 1);
    EXPECT_EQ(p->State, 10);
    EXPECT_EQ(CurrentScene, SceneGame);
    Step(ButtonMasks[c.Mask]);
    EXPECT_EQ(CurrentScene, SceneTitle);
    EXPECT_EQ(PreviousSceneId, SceneGame);
    EXPECT_EQ(p->Active, 0);
    Paused = 0;
  }
  // Buttons already down when the demo's run starts are held, not pressed:
  // they do nothing until pressed again, and the first fresh button ends the
  // reading of that frame.
  EndRun();
  CurrentScene = SceneGame;
  AttractDemo = 1;
  const int held = ButtonMasks[MaskShot] | ButtonMasks[MaskBomb];
  Pad(held);
  StartRun();
  GamePanel* p = FirstOfKind(PanelDemonstration);
  ASSERT_NE(p, nullptr);
  for (int i = 0; i < 30; i++) Step(held);
  EXPECT_EQ(p->State, 0);
  Step(held | ButtonMasks[MaskBurst] | ButtonMasks[MaskFullAuto]);
  EXPECT_EQ(p->State, 10);
  EXPECT_EQ(InputHoldCounters[5], 1);
  EXPECT_EQ(InputHoldCounters[7], 0);
  AttractDemo = 0;
}

TEST_F(PanelTest, DemonstrationTextPulsesWithTheDrawCount) {
  StartDrawing();
  GamePanel* p = Open(PanelDemonstration);
  // Counter 90: sin 90 degrees, the top of the pulse; "D" centred at (212, 64), scale 1.5.
  p->DrawCounter = 90;
  DrawPanel(p);
  EXPECT_TRUE(NearGlyph(212, 64, 'D'));
  EXPECT_TRUE(NearGlyph(212 + 18 * 12, 64, 'N'));
  EXPECT_EQ(p->DrawCounter, 91);
  // Counter 270: the bottom of the pulse, opacity 55.
  p->DrawCounter = 270;
  ClearScreen();
  DrawPanel(p);
  EXPECT_NEAR(ReadScreenPixel(212, 64) >> 16, 'D' * 55 / 255, 1);
  // The game draws panels twice a frame: the counter rises by 2 per frame.
  Step();
  DrawPanel(p);
  EXPECT_EQ(p->DrawCounter, 273);
}

}  // namespace
