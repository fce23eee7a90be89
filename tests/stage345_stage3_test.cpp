// Stage 3's timeline and scroll as the stage driver runs them: busy frames
// in their spawn order, the five bonus blocks and their clears, the line
// chosen by AllPodsFlag, the opening and the boss approach, and the far
// layer's speeds frame by frame as doubles add them up.
#include <map>

#include "core/fade_text.h"
#include "core/music_state.h"
#include "stage345_support.h"

namespace {

using namespace stage345;

class Stage3Timeline : public StageTimelineTest {
 protected:
  void SetUp() override {
    StageTimelineTest::SetUp();
    EnterStage(3);
  }
};

TEST_F(Stage3Timeline, BusyFramesSpawnTheirLinesInTableOrder) {
  ExpectFrames({
      // A hover line, the fourth of a series, then an EnemyKind18.
      {560, {{1, 230, -60, 0}, {1, 50, -120, 0}, {18, 280, -60, 0}}},
      {600, {{17, 300, -110, 0}, {18, 60, -60, 0}}},
      // The stream of 1070 (its fourth, odd k) comes before the crossing flight.
      {1100, {{7, 328, -32, 0}, {21, -80, 100, 0}}},
      {1250, {{21, 440, 50, 1}}},
      {2200, {{22, -120, 120, 1}}},
      {3900, {{22, 480, 120, 0}}},
      {5200, {{120, 180, -120, 0}}},
      // Two EnemyKind17 around a chain emitter pair and a crossing flight.
      {8300, {{17, 60, -110, 0}, {17, 300, -110, 0}, {20, 400, 100, 0}, {21, -80, 50, 0}}},
      {8900, {{18, 60, -60, 0}, {20, 400, 100, 0}, {20, 400, 150, 0}}},
      {9100, {{18, 220, -60, 0}, {7, 280, -32, 0}, {20, -40, 100, 1}, {20, -40, 150, 1}}},
      // Two homing fighters each on 9400 and 9410, one of a stream and one alone.
      {9400, {{7, 360, -32, 0}, {7, 360, -32, 0}}},
      {9410, {{7, 300, -32, 0}, {7, 300, -32, 0}}},
      {10000, {{22, -120, 120, 1}}},
      {10700, {{1, 50, -60, 0}, {1, 50, -120, 0}}},
      {12000, {{22, 480, 120, 0}}},
      {13000, {{17, 80, -110, 0}, {17, 280, -110, 0}, {18, 180, -60, 0}, {7, 280, -32, 0}}},
      {13400, {{20, -40, 150, 1}, {20, 400, 100, 0}, {18, 300, -60, 0}}},
      {14100, {{220, 180, -120, 0}}},
      {14101, {}},
  });
}

TEST_F(Stage3Timeline, FrameZeroOpensTheStageWithTheBackdrop) {
  Config[ConfigBgm] = 1;
  EXPECT_EQ(RunFrame(0), (SpawnList{{430, 180, 600, 0}}));
  EXPECT_EQ(ScreenFade.FadeActive, 1);
  EXPECT_EQ(ScreenFade.FadeDirection, 1);
  EXPECT_EQ(ScreenFade.FadeColour, 0);
  EXPECT_EQ(ScreenFade.FadeStep, 5);
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelStageStart});
  EXPECT_EQ(CurrentBgm, 5);
}

// The backdrop placed on frame 0 changes its drift on the timeline's frames
// 6400 (down), 12000 (up) and 13700 (climbing away), each on that very frame.
TEST_F(Stage3Timeline, BackdropChangesItsDriftOnFrames6400And12000And13700) {
  std::map<int, double> velY;
  for (int frame = 0; frame <= 13701; frame++) {
    const int t = StageState.StageTimer;
    ASSERT_EQ(t, frame);
    UpdateStage();
    // Only the backdrop is kept, so the pass runs it alone.
    EnemyList.ForEachAlive([](Enemy& e) {
      if (e.Kind != 430) ClearEnemy(&e);
    });
    UpdateEnemies();
    Enemy* backdrop = FindAliveKind(430);
    ASSERT_NE(backdrop, nullptr) << "frame " << t;
    velY[t] = backdrop->VelY;
  }
  const struct {
    int Frame;
    double VelY;
  } rows[] = {
      {0, -0.1}, {6399, -0.1}, {6400, 0.1}, {11999, 0.1}, {12000, -0.1}, {13699, -0.1},
      {13700, -0.1 - 0.05}, {13701, -0.1 - 0.05 - 0.05},
  };
  for (const auto& row : rows) EXPECT_EQ(velY[row.Frame], row.VelY) << "frame " << row.Frame;
}

TEST_F(Stage3Timeline, BonusBlocksSpawnOnlyWhileTheFlagIsSet) {
  // The long block after the mid-boss: at 6400 two streams start together.
  EXPECT_EQ(RunFrame(6400), SpawnList{});
  StageState.BonusWaveFlag = 1;
  EXPECT_EQ(RunFrame(6400), (SpawnList{{18, 60, -60, 0}, {7, 280, -32, 0}, {7, 80, -32, 0}}));
  EXPECT_EQ(RunFrame(6410), (SpawnList{{7, 320, -32, 0}, {7, 40, -32, 0}}));
  EXPECT_EQ(RunFrame(7400), (SpawnList{{18, 60, -60, 0}, {7, 280, -32, 0}, {7, 80, -32, 0}}));
  EXPECT_EQ(RunFrame(6500),
            (SpawnList{{17, 80, -110, 0}, {17, 280, -110, 0}, {18, 300, -60, 0}, {7, 280, -32, 0}}));
  // The other blocks, each at one of its frames.
  EXPECT_EQ(RunFrame(2800), (SpawnList{{21, 440, 50, 1}, {17, 60, -110, 0}}));
  EXPECT_EQ(RunFrame(4700), (SpawnList{{21, -240, 50, 0}, {21, 600, 50, 1}}));
  EXPECT_EQ(RunFrame(11000), (SpawnList{{20, -40, 150, 1}, {20, -40, 100, 1}, {17, 100, -110, 0}}));
  EXPECT_EQ(RunFrame(12800), (SpawnList{{21, 520, 50, 1}, {21, 560, 100, 1}, {21, 600, 150, 1},
                                        {17, 80, -110, 0}, {17, 280, -110, 0}, {18, 180, -60, 0}}));
  StageState.BonusWaveFlag = 0;
  EXPECT_EQ(RunFrame(2800), (SpawnList{{17, 60, -110, 0}}));
  EXPECT_EQ(RunFrame(12800), (SpawnList{{17, 80, -110, 0}, {17, 280, -110, 0}, {18, 180, -60, 0}}));
}

TEST_F(Stage3Timeline, FlagIsClearedOnItsFramesAndSeenFromTheNextFrame) {
  for (int clearFrame : {4000, 5200, 8000, 11500, 13000}) {
    StageState.BonusWaveFlag = 1;
    RunFrame(clearFrame - 1);
    EXPECT_EQ(StageState.BonusWaveFlag, 1) << "frame " << clearFrame - 1;
    RunFrame(clearFrame);
    EXPECT_EQ(StageState.BonusWaveFlag, 0) << "frame " << clearFrame;
  }
  // The mid-boss's death sets the flag during the enemy pass of frame 7000:
  // that frame's lines have gone by, the block acts from the next on.
  StageState.BonusWaveFlag = 0;
  EXPECT_EQ(RunFrame(7000), SpawnList{});
  StageState.BonusWaveFlag = 1;
  EXPECT_EQ(RunFrame(7010), (SpawnList{{7, 320, -32, 0}}));
}

TEST_F(Stage3Timeline, Frame8000ChoosesItsLineByAllPodsFlagAfterTheClear) {
  for (int pods = 0; pods < 2; pods++) {
    StageState.AllPodsFlag = static_cast<unsigned char>(pods);
    StageState.BonusWaveFlag = 1;
    EXPECT_EQ(RunFrame(8000), (SpawnList{{17, 180, -110, static_cast<double>(pods)}}))
        << "AllPodsFlag " << pods;
    EXPECT_EQ(StageState.BonusWaveFlag, 0);
    EXPECT_EQ(StageState.AllPodsFlag, pods);   // kept until the stage ends
  }
}

TEST_F(Stage3Timeline, WholeStageSpawnsEveryLineOnce) {
  struct Case {
    int Bonus;
    int Total;
    std::map<int, int> ByKind;
  };
  const Case cases[] = {
      {0, 259, {{1, 48}, {7, 99}, {17, 25}, {18, 40}, {20, 12}, {21, 24}, {22, 4}, {23, 4},
                {120, 1}, {220, 1}, {430, 1}}},
      {1, 506, {{1, 48}, {7, 253}, {17, 35}, {18, 91}, {20, 20}, {21, 48}, {22, 4}, {23, 4},
                {120, 1}, {220, 1}, {430, 1}}},
  };
  for (const Case& c : cases) {
    StageTotals totals = RunWholeStage(3, 14300, c.Bonus);
    EXPECT_EQ(totals.Total, c.Total) << "bonus " << c.Bonus;
    EXPECT_EQ(totals.ByKind, c.ByKind) << "bonus " << c.Bonus;
  }
}

TEST_F(Stage3Timeline, ScrollBrakesCruisesAndClimbsAsDoublesGiveIt) {
  int subtractions = 0;
  double braked = StepWhile(15.0, -0.2, [](double v) { return v > 0.5; }, &subtractions);
  ASSERT_EQ(subtractions, 73);
  int additions = 0;
  double climbed = StepWhile(0.5, 0.1, [](double v) { return v < 10; }, &additions);
  ASSERT_EQ(additions, 96);

  int firstPhase10 = -1, firstPhase20 = -1, firstPhase30 = -1, lastClimb = -1;
  double ground = 0.0, back = 0.0;
  for (int t = 0; t <= 14300; t++) {
    double speedBefore = StageState.BackScrollSpeed;
    UpdateStage();
    int phase = StageState.ScrollPhase;
    if (phase == 10 && firstPhase10 < 0) firstPhase10 = t;
    if (phase == 20 && firstPhase20 < 0) firstPhase20 = t;
    if (phase == 30 && firstPhase30 < 0) firstPhase30 = t;
    if (phase == 30 && StageState.BackScrollSpeed > speedBefore) lastClimb = t;
    ASSERT_EQ(StageState.ScrollSpeed, 0.8) << "frame " << t;
    if (t <= 400) {
      ASSERT_EQ(StageState.BackScrollSpeed, 15.0) << "frame " << t;
      ground = t * 0.8;
    }
    if (t == 400 + subtractions) {
      EXPECT_EQ(StageState.BackScrollSpeed, braked);
    }
    ground += 0.8;
    back += StageState.BackScrollSpeed;
    ASSERT_EQ(StageState.GroundScroll, ground) << "frame " << t;
    ASSERT_EQ(StageState.BackScroll, back) << "frame " << t;
  }
  EXPECT_EQ(firstPhase10, 400);
  EXPECT_EQ(firstPhase20, 401 + subtractions);
  EXPECT_EQ(firstPhase30, 14000);
  EXPECT_EQ(lastClimb, 14000 + additions);
  EXPECT_EQ(StageState.BackScrollSpeed, climbed);
  EXPECT_NEAR(climbed, 10.1, 1e-9);
}

TEST_F(Stage3Timeline, PracticeStartMeetsOnlyTheBossApproach) {
  StartPractice(13);
  ASSERT_EQ(StageState.StageTimer, 13500);
  int phase30 = -1;
  const PracticeLog log = RunPractice(700, [&](int i, int t) {
    if (StageState.ScrollPhase == 30 && phase30 < 0) phase30 = t;
    if (i == 0) {
      EXPECT_EQ(ScreenFade.FadeActive, 1);
      EXPECT_EQ(StageState.ScrollPhase, 20);
      EXPECT_EQ(StageState.BackScrollSpeed, 0.5);
      EXPECT_EQ(StageState.GroundScroll, 13500 * 0.8 + 0.8);
    }
  });
  const auto& spawns = log.Spawns;
  EXPECT_EQ(CurrentBgm, 0);
  EXPECT_EQ(log.FadeFrame, 13600);
  EXPECT_EQ(log.WarningFrame, 13700);
  EXPECT_EQ(phase30, 14000);
  // No backdrop: only the boss.
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].first, 14100);
  EXPECT_EQ(spawns[0].second, (Spawned{220, 180, -120, 0}));
}

}  // namespace
