// Stage 2's timeline and scroll controller as the stage driver runs them:
// the spawns of busy frames in their order, the whole stage's count by kind,
// the frame-0 cues, the stop at 7000 that holds the timeline until the
// mid-boss lets it go, the speed-up before the boss, and a practice start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/fade_text.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "core/resources.h"
#include "game_scene_fixture.h"
#include "stages/stage_script.h"
#include "tests/stage345_support.h"

namespace {

using stage345::OpenPanelKinds;
using stage345::Spawned;
using stage345::SpawnedSince;

class Stage2ScriptTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    PracticeRun = 1;
    PracticeStart = 2;
    StartRun();
    ASSERT_EQ(StageState.StageNumber, 2);
    ASSERT_EQ(StageState.StageTimer, 0);
  }
  // Runs one UpdateStage at `frame` and returns what it spawned.
  static std::vector<Spawned> RunFrame(int frame) {
    StageState.StageTimer = frame;
    unsigned before = EnemySerialCounter;
    UpdateStage();
    return SpawnedSince(before);
  }
};

TEST_F(Stage2ScriptTest, BusyFramesSpawnTheirLinesInTableOrder) {
  struct Case {
    int Frame;
    std::vector<Spawned> Expected;
  };
  const Case cases[] = {
      {280, {{7, 32, -32, 0}, {300, 180, -200, 30}}},
      // The third line of a series of 380, then the two series that start at 400.
      {400, {{1, 230, -140, 0}, {1, 50, -60, 0}, {1, 200, -120, 0}}},
      // Its third line of the first stream and the first of the second.
      {720, {{7, 328, -32, 0}, {7, 280, -32, 0}}},
      {800, {{1, 200, -120, 0}, {1, 200, -40, 0}}},
      {900, {{14, 180, -120, 0}}},
      // Kinds 13 and 16 of one frame, in the order their rows are tested.
      {1800, {{13, 80, -100, 0}, {16, 180, -48, 0}}},
      {2060, {{10, 280, -96, 0}}},
      {2200, {{1, 40, -60, 0}, {1, 160, -150, 0}}},
      {3000, {{16, 80, -48, 0}, {16, 240, -48, 0}}},
      {3100, {{13, 80, -100, 0}, {1, 310, -60, 0}, {16, 180, -48, 0}}},
      {3900, {{10, 80, -96, 0}, {1, 320, -60, 0}}},
      {6200, {{16, 240, -48, 0}, {300, 180, 240, 70}, {300, 180, 240, 80}}},
      {6520, {{1, 330, -140, 0}, {13, 80, -100, 0}}},
      {6900, {{110, 520, 90, 0}}},
      {7200, {{1, 150, -120, 0}, {15, 80, -60, 0}, {15, 280, -60, 0}}},
      {7800, {{15, 280, -60, 0}, {15, 180, -60, 0}, {1, 160, -160, 0}}},
      {8000, {{15, 60, -60, 0}, {15, 280, -60, 0}, {15, 180, -60, 0}}},
      {8200, {{15, 180, -60, 0}, {11, 60, -80, 0}}},
      {8560,
       {{4, 152, -32, 0}, {4, 96, -32, 0}, {4, 40, -32, 0}, {4, 208, -32, 0}, {4, 264, -32, 0},
        {4, 320, -32, 0}}},
      {9100, {{15, 60, -60, 0}, {15, 300, -60, 0}}},
      {10000, {{300, 180, 0, 90}, {300, 180, 0, 17}}},
      {10100, {{10, 180, -96, 0}}},
      {10680, {{7, 300, -32, 0}}},
      {11400, {{210, 180, 640, 0}}},
      {11401, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunFrame(c.Frame), c.Expected) << "frame " << c.Frame;
  }
}

TEST_F(Stage2ScriptTest, WholeStageSpawnsEveryLineOnce) {
  std::map<int, int> byKind;
  std::map<int, int> firstFrame;
  int total = 0;
  for (int t = 0; t <= 12000; t++) {
    StageState.StageTimerHold = 0;   // as if the mid-boss let go at once
    unsigned before = EnemySerialCounter;
    StageState.StageTimer = t;
    UpdateStage();
    for (const Spawned& s : SpawnedSince(before)) {
      byKind[s.Kind]++;
      total++;
      if (firstFrame.count(s.Kind) == 0) firstFrame[s.Kind] = t;
    }
  }
  EXPECT_EQ(byKind[1], 100);
  EXPECT_EQ(byKind[4], 12);
  EXPECT_EQ(byKind[7], 34);
  EXPECT_EQ(byKind[10], 3);
  EXPECT_EQ(byKind[11], 11);
  EXPECT_EQ(byKind[13], 16);
  EXPECT_EQ(byKind[14], 3);
  EXPECT_EQ(byKind[15], 29);
  EXPECT_EQ(byKind[16], 41);
  EXPECT_EQ(byKind[110], 1);
  EXPECT_EQ(byKind[210], 1);
  EXPECT_EQ(byKind[300], 10);
  EXPECT_EQ(total, 261);
  EXPECT_EQ(firstFrame[110], 6900);
  EXPECT_EQ(firstFrame[210], 11400);
}

TEST_F(Stage2ScriptTest, FrameZeroOpensTheStageWithItsMusic) {
  Config[ConfigBgm] = 1;
  EXPECT_EQ(RunFrame(0), std::vector<Spawned>{});
  EXPECT_EQ(ScreenFade.FadeActive, 1);
  EXPECT_EQ(ScreenFade.FadeDirection, 1);
  EXPECT_EQ(ScreenFade.FadeColour, 0);
  EXPECT_EQ(ScreenFade.FadeStep, 5);
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelStageStart});
  EXPECT_EQ(CurrentBgm, BgmStage2);
  // Only the ground moves.
  EXPECT_EQ(StageState.ScrollPhase, 10);
  EXPECT_EQ(StageState.ScrollSpeed, 0.8);
  EXPECT_EQ(StageState.GroundScroll, 0.8);
  EXPECT_EQ(StageState.BackScroll, 0.0);
  EXPECT_EQ(StageState.StageTimer, 1);
}

TEST_F(Stage2ScriptTest, TheGroundStopsAt7000AndTheTimelineWaitsForTheMidboss) {
  StageState.ScrollPhase = 10;
  StageState.ScrollSpeed = 0.8;
  StageState.StageTimer = 6999;
  StageState.GroundScroll = 100.0;
  UpdateStage();
  EXPECT_EQ(StageState.StageTimer, 7000);
  EXPECT_EQ(StageState.GroundScroll, 100.8);
  // Frame 7000 stops the ground and holds the timer; no line acts on 7000.
  for (int i = 0; i < 300; i++) {
    unsigned before = EnemySerialCounter;
    UpdateStage();
    EXPECT_TRUE(SpawnedSince(before).empty());
    ASSERT_EQ(StageState.StageTimer, 7000);
    ASSERT_EQ(StageState.ScrollPhase, 20);
    ASSERT_EQ(StageState.StageTimerHold, 1);
  }
  EXPECT_EQ(StageState.ScrollSpeed, 0.0);
  EXPECT_EQ(StageState.GroundScroll, 100.8);
  // The mid-boss lets go: the first frame still runs 7000 and restarts the ground.
  StageState.StageTimerHold = 0;
  UpdateStage();
  EXPECT_EQ(StageState.ScrollPhase, 30);
  EXPECT_EQ(StageState.ScrollSpeed, 0.8);
  EXPECT_EQ(StageState.GroundScroll, 101.6);
  EXPECT_EQ(StageState.StageTimer, 7001);
  // The lines of 7100 come 100 frames later.
  int first = -1;
  for (int i = 0; i < 100 && first < 0; i++) {
    int t = StageState.StageTimer;
    unsigned before = EnemySerialCounter;
    UpdateStage();
    if (!SpawnedSince(before).empty()) first = t;
  }
  EXPECT_EQ(first, 7100);
}

TEST_F(Stage2ScriptTest, FromTheWarningTheGroundSpeedsUpTo10Point1) {
  StageState.ScrollPhase = 30;
  StageState.ScrollSpeed = 0.8;
  StageState.StageTimer = 10999;
  UpdateStage();
  EXPECT_EQ(StageState.ScrollPhase, 30);
  UpdateStage();   // frame 11000: the warning, and the switch to phase 40
  EXPECT_EQ(StageState.ScrollPhase, 40);
  EXPECT_EQ(StageState.ScrollSpeed, 0.8);
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelWarning});
  int steps = 0;
  double last = StageState.ScrollSpeed;
  for (int i = 0; i < 200; i++) {
    UpdateStage();
    if (StageState.ScrollSpeed != last) steps++;
    last = StageState.ScrollSpeed;
  }
  EXPECT_EQ(steps, 93);
  EXPECT_NEAR(StageState.ScrollSpeed, 10.1, 1e-9);
  EXPECT_GE(StageState.ScrollSpeed, 10.0);
  EXPECT_EQ(StageState.BackScroll, 0.0);
}

TEST_F(Stage2ScriptTest, PracticeBossStartNeverHoldsAndMeetsOnlyTheBossApproach) {
  PracticeStart = 12;
  Config[ConfigBgm] = 1;
  CurrentBgm = 0;
  StartRun();
  ASSERT_EQ(StageState.StageTimer, 10800);
  std::vector<std::pair<int, Spawned>> spawns;
  int warningFrame = -1, fadeFrame = -1;
  for (int i = 0; i <= 700; i++) {
    int t = StageState.StageTimer;
    unsigned before = EnemySerialCounter;
    UpdateStage();
    for (const Spawned& s : SpawnedSince(before)) spawns.push_back({t, s});
    for (int p : OpenPanelKinds()) {
      EXPECT_NE(p, PanelStageStart);
      if (p == PanelWarning && warningFrame < 0) warningFrame = t;
    }
    if (BgmFadeRequest && fadeFrame < 0) fadeFrame = t;
    if (i == 0) {
      EXPECT_EQ(ScreenFade.FadeActive, 1);
      EXPECT_EQ(StageState.ScrollPhase, 30);
      EXPECT_EQ(StageState.GroundScroll, 10800 * 0.8 + 0.8);
    }
    EXPECT_EQ(StageState.StageTimerHold, 0);
  }
  EXPECT_EQ(CurrentBgm, 0);
  EXPECT_EQ(fadeFrame, 10900);
  EXPECT_EQ(warningFrame, 11000);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].first, 11400);
  EXPECT_EQ(spawns[0].second, (Spawned{210, 180, 640, 0}));
}

// The stage's lines, run by the driver frame by frame: the first enemies come
// at frame 260 and the boss last, at 11400 from y 640 below the screen; the
// mid-boss enters at 6900 from x 520, right of the play field; every other
// line places its enemy over the play field (x 0 to 360). No line acts on
// frame 7000, so holding it repeats nothing.
TEST_F(Stage2ScriptTest, TableRowsStayInTheStageAndOnTheScreenEdges) {
  struct At {
    int Frame;
    Spawned What;
  };
  std::vector<At> spawns;
  for (int t = 0; t <= 11600; t++) {
    // The held frame runs again and again while the mid-boss lives.
    for (int again = 0; again < (t == 7000 ? 5 : 1); again++) {
      for (const Spawned& s : RunFrame(t)) spawns.push_back({t, s});
    }
  }
  ASSERT_FALSE(spawns.empty());
  EXPECT_EQ(spawns.front().Frame, 260);
  EXPECT_EQ(spawns.back().Frame, 11400);
  EXPECT_EQ(spawns.back().What.Kind, 210);
  int midbosses = 0;
  for (const At& a : spawns) {
    SCOPED_TRACE(testing::Message() << "frame " << a.Frame << " " << a.What);
    EXPECT_NE(a.Frame, 7000);
    if (a.What.Kind == 110) {
      midbosses++;
      EXPECT_EQ(a.Frame, 6900);
      EXPECT_EQ(a.What.X, 520);
    } else if (a.What.Kind == 210) {
      EXPECT_EQ(a.What.X, 180);
      EXPECT_EQ(a.What.Y, 640);
    } else {
      EXPECT_GE(a.What.X, 0);
      EXPECT_LE(a.What.X, 360);
      EXPECT_LT(a.What.Y, 480);
    }
  }
  EXPECT_EQ(midbosses, 1);
}

}  // namespace
