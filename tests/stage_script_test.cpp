// Stage 1's timeline as the stage driver runs it: the spawns of busy frames
// in their order, the bonus block and its clear, the mid-boss and boss
// lines, the frame-0 cues, the hold, and the table runner's row forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/fade_text.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "game_scene_fixture.h"
#include "stages/stage_script.h"
#include "tests/stage345_support.h"

namespace {

using stage345::Spawned;
using stage345::SpawnedSince;

class StageScriptTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    ASSERT_EQ(StageState.StageNumber, 1);
  }
  // Runs one UpdateStage at `frame` and returns what it spawned.
  std::vector<Spawned> RunFrame(int frame) {
    StageState.StageTimer = frame;
    unsigned before = EnemySerialCounter;
    UpdateStage();
    return SpawnedSince(before);
  }
};

TEST_F(StageScriptTest, BusyFramesSpawnTheirLinesInTableOrder) {
  struct Case {
    int Frame;
    std::vector<Spawned> Expected;
  };
  const Case cases[] = {
      // Four EnemyKind4 of one line, then the first homing fighter of its stream.
      {760, {{4, 150, -102, 0}, {4, 180, -52, 0}, {4, 250, -32, 0}, {4, 320, -42, 0}, {7, 32, -32, 0}}},
      // Seven EnemyKind4, then the third pair of two hover-fighter series.
      {1840,
       {{4, 32, -32, 0}, {4, 80, -52, 0}, {4, 128, -72, 0}, {4, 328, -32, 0}, {4, 280, -52, 0},
        {4, 232, -72, 0}, {4, 184, -82, 0}, {1, 180, -40, 0}, {1, 230, -120, 0}}},
      {1960, {{9, -120, 120, 1}}},
      {2160, {{300, 392, 0, 0}}},
      {2800, {{100, 180, -200, 0}}},
      // Without the flag only the boxes of 3500 come.
      {3500, {{320, 80, -32, 0}, {320, 180, -32, 0}, {320, 280, -32, 0}}},
      // Lines listed out of frame order still act on their own frames.
      {4660, {{1, 100, -120, 0}, {1, 180, -180, 0}, {1, 260, -180, 0}}},
      {5000, {{1, 280, -40, 0}, {1, 130, -120, 0}, {5, -130, 150, 0}}},
      {5300, {{2, 280, -60, 0}, {300, -32, 0, 10}}},
      {6200, {{5, 490, 150, 1}}},
      {6800, {{5, -130, 150, 0}, {7, 328, -32, 0}}},
      {7000, {{2, 280, -60, 0}, {300, 180, 0, 20}}},
      {7060,
       {{4, 180, -32, 0}, {4, 236, -32, 0}, {4, 292, -32, 0}, {4, 348, -32, 0}, {4, 124, -32, 0},
        {4, 68, -32, 0}, {4, 12, -32, 0}}},
      {7800, {{1, 80, -40, 0}, {1, 230, -120, 0}, {1, 280, -60, 0}, {1, 130, -140, 0}}},
      {8500, {{200, 180, -120, 0}}},
      {8501, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunFrame(c.Frame), c.Expected) << "frame " << c.Frame;
  }
}

TEST_F(StageScriptTest, BonusBlockSpawnsOnlyWhileTheFlagIsSetAndFrame3800ClearsIt) {
  StageState.BonusWaveFlag = 1;
  std::vector<Spawned> at3500 = {{7, 180, -32, 0},  {2, 80, -60, 0},   {2, 260, -60, 0},
                                 {320, 80, -32, 0}, {320, 180, -32, 0}, {320, 280, -32, 0}};
  EXPECT_EQ(RunFrame(3500), at3500);
  EXPECT_EQ(RunFrame(3700), (std::vector<Spawned>{{7, 100, -32, 0}, {2, 80, -60, 0}, {2, 260, -60, 0}}));
  EXPECT_EQ(StageState.BonusWaveFlag, 1);
  // The frame's bonus lines act, then the cue clears the flag.
  EXPECT_EQ(RunFrame(3800), (std::vector<Spawned>{{7, 220, -32, 0}, {2, 180, -60, 0}}));
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
  EXPECT_EQ(RunFrame(3820), std::vector<Spawned>{});

  // A mid-boss that dies between 3800 and 3880 still brings the later lines.
  StageState.BonusWaveFlag = 1;
  EXPECT_EQ(RunFrame(3860), (std::vector<Spawned>{{7, 100, -32, 0}}));
  EXPECT_EQ(StageState.BonusWaveFlag, 1);   // nothing clears it after 3800
}

TEST_F(StageScriptTest, WholeStageSpawnsEveryLineOnceAndTheBossesWhereTheyBelong) {
  // Once without the flag, once with it set from the mid-boss's frame on.
  for (int withBonus = 0; withBonus < 2; withBonus++) {
    StartRun();
    std::map<int, int> byKind;
    int total = 0;
    for (int t = 0; t <= 9000; t++) {
      if (withBonus && t > 2800 && t <= 3800) StageState.BonusWaveFlag = 1;
      ASSERT_EQ(StageState.StageTimer, t);
      unsigned before = EnemySerialCounter;
      UpdateStage();
      for (const Spawned& s : SpawnedSince(before)) {
        byKind[s.Kind]++;
        total++;
        if (s.Kind == 100) { EXPECT_EQ(t, 2800); }
        if (s.Kind == 200) {
          EXPECT_EQ(t, 8500);
          EXPECT_EQ(s, (Spawned{200, 180, -120, 0}));
        }
      }
    }
    // The flag is cleared at 3800, so the block's lines of 3820 to 3880 stay out.
    EXPECT_EQ(total, withBonus ? 276 : 254) << "bonus " << withBonus;
    EXPECT_EQ(byKind[1], 129);
    EXPECT_EQ(byKind[2], withBonus ? 30 : 24);
    EXPECT_EQ(byKind[4], 37);
    EXPECT_EQ(byKind[7], withBonus ? 51 : 35);
    EXPECT_EQ(byKind[100], 1);
    EXPECT_EQ(byKind[200], 1);
    EXPECT_EQ(byKind[320], 5);
  }
}

TEST_F(StageScriptTest, FrameZeroOpensTheStage) {
  Config[ConfigBgm] = 1;
  EXPECT_EQ(RunFrame(0), std::vector<Spawned>{});
  EXPECT_EQ(ScreenFade.FadeActive, 1);
  EXPECT_EQ(ScreenFade.FadeDirection, 1);
  EXPECT_EQ(ScreenFade.FadeColour, 0);
  EXPECT_EQ(ScreenFade.FadeStep, 5);
  EXPECT_EQ(ScreenFade.FadePhase, 0);
  std::vector<int> panels;
  PanelList.ForEachAlive([&](GamePanel& p) { panels.push_back(p.Kind); });
  EXPECT_EQ(panels, std::vector<int>{PanelStageStart});
  EXPECT_EQ(CurrentBgm, 3);
  EXPECT_EQ(StageState.StageTimer, 1);
}

TEST_F(StageScriptTest, PracticeStartMeetsOnlyTheBossApproach) {
  PracticeRun = 1;
  PracticeStart = 11;
  Config[ConfigBgm] = 1;
  CurrentBgm = 0;
  StartRun();
  ASSERT_EQ(StageState.StageTimer, 7900);
  std::vector<std::pair<int, Spawned>> spawns;
  int warningFrame = -1, fadeFrame = -1;
  for (int i = 0; i <= 700; i++) {
    int t = StageState.StageTimer;
    unsigned before = EnemySerialCounter;
    UpdateStage();
    for (const Spawned& s : SpawnedSince(before)) spawns.push_back({t, s});
    PanelList.ForEachAlive([&](GamePanel& p) {
      if (p.Kind == PanelWarning && warningFrame < 0) warningFrame = t;
      EXPECT_NE(p.Kind, PanelStageStart);
    });
    if (BgmFadeRequest && fadeFrame < 0) fadeFrame = t;
    if (i == 0) {
      // Its first frame fades in and jumps to the cruise.
      EXPECT_EQ(ScreenFade.FadeActive, 1);
      EXPECT_EQ(StageState.ScrollPhase, 20);
      EXPECT_EQ(StageState.BackScrollSpeed, 0.5);
      EXPECT_EQ(StageState.GroundScroll, 7900 * 0.8 + 0.8);
    }
  }
  EXPECT_EQ(CurrentBgm, 0);   // no stage music
  EXPECT_EQ(fadeFrame, 8000);
  EXPECT_EQ(warningFrame, 8100);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].first, 8500);
  EXPECT_EQ(spawns[0].second, (Spawned{200, 180, -120, 0}));
}

TEST_F(StageScriptTest, HeldTimerRepeatsTheHeldFramesLines) {
  StageState.StageTimer = 1840;
  StageState.StageTimerHold = 1;
  for (int i = 0; i < 3; i++) {
    unsigned before = EnemySerialCounter;
    UpdateStage();
    EXPECT_EQ(SpawnedSince(before).size(), 9u) << "held frame " << i;
    EXPECT_EQ(StageState.StageTimer, 1840);
  }
  StageState.StageTimerHold = 0;
  UpdateStage();
  EXPECT_EQ(StageState.StageTimer, 1841);
  unsigned before = EnemySerialCounter;
  UpdateStage();
  EXPECT_TRUE(SpawnedSince(before).empty());
}

// The row forms on a table of their own.
const ScriptLine FormTable[] = {
    Alternate(10, 5, 3, 7, 32, 80, -32),
    Cycle4(10, 5, 5, 18, 60, 180, 300, 181, -60),
    SeriesWithParam(20, 10, 1, 21, -80, -100, 100, 40, 1),
    BonusBegin(),
    At(20, 3, 1, 2),
    BonusEnd(),
    ClearBonus(20),
    IfAllPods(20, 17, 180, -110, 1),
    At(20, 4, 5, 6),
};

TEST_F(StageScriptTest, RowFormsGiveTheirLinesAndGatesReadTheirFlags) {
  auto run = [](int frame) {
    StageState.StageTimer = frame;
    unsigned before = EnemySerialCounter;
    RunScriptTable(FormTable);
    return SpawnedSince(before);
  };
  EXPECT_EQ(run(10), (std::vector<Spawned>{{7, 32, -32, 0}, {18, 60, -60, 0}}));
  EXPECT_EQ(run(15), (std::vector<Spawned>{{7, 80, -32, 0}, {18, 180, -60, 0}}));
  EXPECT_EQ(run(25), (std::vector<Spawned>{{7, 80, -32, 0}, {18, 181, -60, 0}}));
  EXPECT_EQ(run(30), (std::vector<Spawned>{{18, 60, -60, 0}, {21, -180, 140, 1}}));
  EXPECT_EQ(run(35), (std::vector<Spawned>{{18, 180, -60, 0}}));
  EXPECT_EQ(run(40), std::vector<Spawned>{});
  EXPECT_EQ(run(9), std::vector<Spawned>{});

  StageState.BonusWaveFlag = 1;
  StageState.AllPodsFlag = 1;
  EXPECT_EQ(run(20), (std::vector<Spawned>{{7, 32, -32, 0},
                                           {18, 300, -60, 0},
                                           {21, -80, 100, 1},
                                           {3, 1, 2, 0},
                                           {17, 180, -110, 1},
                                           {4, 5, 6, 0}}));
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
  StageState.AllPodsFlag = 0;
  EXPECT_EQ(run(20), (std::vector<Spawned>{{7, 32, -32, 0},
                                           {18, 300, -60, 0},
                                           {21, -80, 100, 1},
                                           {17, 180, -110, 0},
                                           {4, 5, 6, 0}}));
}

TEST_F(StageScriptTest, SpawnAtFrameTakesItsArgumentsInItsOwnOrder) {
  StageState.StageTimer = 50;
  unsigned before = EnemySerialCounter;
  SpawnAtFrame(StageState.StageTimer, 49, 10, 20, 7);
  SpawnAtFrameWithParam(51, 10, 20, 7, 3);
  EXPECT_TRUE(SpawnedSince(before).empty());
  // (timer, frame, x, y, kind) and (frame, x, y, kind, p1).
  SpawnAtFrame(StageState.StageTimer, 50, 10, 20, 7);
  SpawnAtFrameWithParam(50, 30, 40, 9, 1);
  EXPECT_EQ(SpawnedSince(before), (std::vector<Spawned>{{7, 10, 20, 0}, {9, 30, 40, 1}}));
}

}  // namespace
