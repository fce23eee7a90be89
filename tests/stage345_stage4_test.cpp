// Stage 4's timeline and scroll as the stage driver runs them: busy frames
// in their spawn order, the long bonus block of sweeping gunships after the
// mid-boss, the boss approach, and the far layer's speeds frame by frame,
// including the slow-down after the boss's death.
#include <cmath>

#include "core/fade_text.h"
#include "core/music_state.h"
#include "stage345_support.h"

namespace {

using namespace stage345;

class Stage4Timeline : public StageTimelineTest {
 protected:
  void SetUp() override {
    StageTimelineTest::SetUp();
    EnterStage(4);
  }
};

TEST_F(Stage4Timeline, BusyFramesSpawnTheirLinesInTableOrder) {
  ExpectFrames({
      // The gunship of 460 is listed before that of 400, then two homing streams.
      {400, {{2, 60, -60, 0}, {7, 32, -32, 0}}},
      {460, {{2, 300, -60, 0}, {7, 32, -32, 0}, {7, 328, -32, 0}}},
      {480, {{7, 328, -32, 0}, {300, 180, -300, 100}}},
      {1000, {{1, 50, -60, 0}, {1, 200, -140, 0}, {24, 180, -80, 0}}},
      {1200, {{24, 180, -80, 1}}},
      {2750, {{26, 240, -60, 0}, {26, 320, -60, 0}}},
      {2800, {{27, -60, -20, 0}}},
      {5300, {{130, 180, -120, 0}}},
      {8600, {{27, 420, -150, 10}}},
      {9200, {{27, 90, -60, 11}, {1, 250, -80, 0}, {1, 250, -160, 0}}},
      {9700, {{2, 70, -60, 0}, {2, 180, -60, 0}, {2, 310, -60, 0}}},
      {9800, {{2, 100, -60, 0}, {2, 280, -60, 0}}},
      {9900, {{2, 70, -60, 0}, {2, 180, -60, 0}, {2, 310, -60, 0}}},
      {10000, {{2, 100, -60, 0}, {2, 280, -60, 0}}},
      {10100, {{2, 70, -60, 0}, {2, 180, -60, 0}, {2, 310, -60, 0}, {1, 50, -80, 0},
               {1, 50, -160, 0}}},
      {11700, {{27, 420, 0, 20}, {27, -60, 0, 30}}},
      {13200, {{1, 100, -80, 0}, {1, 100, -160, 0}, {29, 280, -100, 0}, {29, 80, -100, 0}}},
      {13700, {{2, 70, -60, 0}, {2, 180, -60, 0}, {2, 310, -60, 0}, {24, 180, -80, 0}}},
      // Two homing streams, the right one first on every frame.
      {14200, {{7, 310, -32, 0}, {7, 50, -32, 0}}},
      {14210, {{7, 260, -32, 0}, {7, 100, -32, 0}}},
      {14350, {{7, 260, -32, 0}, {7, 100, -32, 0}}},
      {14360, {}},
      {15000, {{230, 180, -120, 0}}},
  });
}

TEST_F(Stage4Timeline, FrameZeroOpensTheStage) {
  Config[ConfigBgm] = 1;
  EXPECT_EQ(RunFrame(0), SpawnList{});
  EXPECT_EQ(ScreenFade.FadeActive, 1);
  EXPECT_EQ(ScreenFade.FadeDirection, 1);
  EXPECT_EQ(ScreenFade.FadeStep, 5);
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelStageStart});
  EXPECT_EQ(CurrentBgm, 6);
}

TEST_F(Stage4Timeline, BonusBlockSweepsGunshipsAcrossTheField) {
  // Without the flag the block is silent.
  int quiet = 0;
  for (int t = 5600; t <= 8260; t++) quiet += static_cast<int>(RunFrame(t).size());
  EXPECT_EQ(quiet, 0);

  std::vector<std::pair<int, int>> gunships;   // frame, x
  std::vector<int> kind29Frames;
  for (int t = 5600; t <= 8299; t++) {
    StageState.BonusWaveFlag = 1;
    for (const Spawned& s : RunFrame(t)) {
      if (s.Kind == 2) {
        EXPECT_EQ(s.Y, -60);
        gunships.push_back({t, s.X});
      } else {
        EXPECT_EQ(s, (Spawned{29, 180, -100, 0})) << "frame " << t;
        kind29Frames.push_back(t);
      }
    }
  }
  ASSERT_EQ(gunships.size(), 69u);
  EXPECT_EQ(kind29Frames, (std::vector<int>{6000, 6400, 6800, 7200, 7600, 8000}));
  EXPECT_EQ(gunships.front(), (std::pair<int, int>{5600, 300}));
  EXPECT_EQ(gunships.back(), (std::pair<int, int>{8260, 60}));
  // x zigzags between 60 and 300 in steps of 60, one gunship every 40
  // frames but for three 20-frame steps.
  std::vector<int> shortSteps;
  for (size_t i = 1; i < gunships.size(); i++) {
    int dt = gunships[i].first - gunships[i - 1].first;
    if (dt == 20) {
      shortSteps.push_back(gunships[i].first);
    } else {
      EXPECT_EQ(dt, 40) << "after frame " << gunships[i - 1].first;
    }
    EXPECT_EQ(std::abs(gunships[i].second - gunships[i - 1].second), 60)
        << "frame " << gunships[i].first;
    EXPECT_GE(gunships[i].second, 60);
    EXPECT_LE(gunships[i].second, 300);
  }
  EXPECT_EQ(shortSteps, (std::vector<int>{6740, 7640, 7940}));

  // Frame 8300 clears the flag before its EnemyKind24; nothing of the block is left.
  StageState.BonusWaveFlag = 1;
  EXPECT_EQ(RunFrame(8300), (SpawnList{{24, 180, -80, 0}}));
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
}

TEST_F(Stage4Timeline, WholeStageSpawnsEveryLineOnce) {
  std::map<int, int> common = {{1, 104}, {2, 42}, {3, 9},    {7, 112},  {24, 5},
                               {25, 3},  {26, 10}, {27, 5},  {28, 2},   {29, 6},
                               {130, 1}, {230, 1}, {300, 5}};
  StageTotals plain = RunWholeStage(4, 15100, 0);
  EXPECT_EQ(plain.Total, 305);
  EXPECT_EQ(plain.ByKind, common);
  StageTotals bonus = RunWholeStage(4, 15100, 1);
  common[2] += 69;
  common[29] += 6;
  EXPECT_EQ(bonus.Total, 380);
  EXPECT_EQ(bonus.ByKind, common);
}

TEST_F(Stage4Timeline, ScrollCruisesClimbsAndSlowsAfterTheBossAsDoublesGiveIt) {
  int additions = 0;
  double climbed = StepWhile(0.8, 0.1, [](double v) { return v < 10; }, &additions);
  int subtractions = 0;
  double slowed = StepWhile(climbed, -0.01, [](double v) { return v > 0.5; }, &subtractions);
  ASSERT_EQ(additions, 93);
  ASSERT_EQ(subtractions, 961);

  int firstPhase30 = -1, lastClimb = -1;
  double ground = 0.0, back = 0.0;
  for (int t = 0; t <= 15200; t++) {
    double speedBefore = StageState.BackScrollSpeed;
    UpdateStage();
    if (t == 0) {
      EXPECT_EQ(StageState.ScrollPhase, 20);
    }
    if (StageState.ScrollPhase == 30 && firstPhase30 < 0) firstPhase30 = t;
    if (StageState.BackScrollSpeed > speedBefore && t > 0) lastClimb = t;
    ASSERT_EQ(StageState.ScrollSpeed, 0.8) << "frame " << t;
    if (t < 14700) {
      ASSERT_EQ(StageState.BackScrollSpeed, 0.8) << "frame " << t;
    }
    ground += 0.8;
    back += StageState.BackScrollSpeed;
    ASSERT_EQ(StageState.GroundScroll, ground) << "frame " << t;
    ASSERT_EQ(StageState.BackScroll, back) << "frame " << t;
  }
  EXPECT_EQ(firstPhase30, 14700);
  EXPECT_EQ(lastClimb, 14700 + additions);
  EXPECT_EQ(StageState.BackScrollSpeed, climbed);

  // The boss's death sets phase 40: the far layer slows by 0.01 a frame to
  // just under 0.5 and stays there.
  StageState.ScrollPhase = 40;
  int lastSlow = -1;
  for (int i = 0; i < subtractions + 50; i++) {
    double speedBefore = StageState.BackScrollSpeed;
    UpdateStage();
    if (StageState.BackScrollSpeed < speedBefore) lastSlow = i;
  }
  EXPECT_EQ(lastSlow, subtractions - 1);
  EXPECT_EQ(StageState.BackScrollSpeed, slowed);
  EXPECT_EQ(StageState.ScrollPhase, 40);
}

TEST_F(Stage4Timeline, PracticeStartMeetsOnlyTheBossApproach) {
  StartPractice(14);
  ASSERT_EQ(StageState.StageTimer, 14400);
  const PracticeLog log = RunPractice(700, [&](int i, int /*t*/) {
    if (i == 0) {
      // Through phase 0 like a normal start; the far layer starts from 0.
      EXPECT_EQ(ScreenFade.FadeActive, 1);
      EXPECT_EQ(StageState.ScrollPhase, 20);
      EXPECT_EQ(StageState.BackScroll, 0.8);
      EXPECT_EQ(StageState.GroundScroll, 14400 * 0.8 + 0.8);
    }
  });
  const auto& spawns = log.Spawns;
  EXPECT_EQ(CurrentBgm, 0);
  EXPECT_EQ(log.FadeFrame, 14500);
  EXPECT_EQ(log.WarningFrame, 14600);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].first, 15000);
  EXPECT_EQ(spawns[0].second, (Spawned{230, 180, -120, 0}));
}

}  // namespace
