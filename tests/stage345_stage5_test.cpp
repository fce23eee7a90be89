// Stage 5's timeline, scroll and shade as the stage driver runs them: busy
// frames in their spawn order, the four bonus blocks and their clears, the
// boss that comes with the music fade, and the controller's phases frame by
// frame: the far layer's speeds as doubles add them up, the shade falling
// and lifting, the extra boss's phase, and the practice start at the boss.
#include "core/fade_text.h"
#include "core/music_state.h"
#include "stage345_support.h"

namespace {

using namespace stage345;

// Each test starts on stage 5's entry state, because SetUp enters the stage before the test body
// runs.
class Stage5Timeline : public StageTimelineTest {
 protected:
  void SetUp() override {
    StageTimelineTest::SetUp();
    EnterStage(5);
  }
};

// Each entry is a frame and the spawns expected on it, in order, as kind, x, y and p1. The empty
// list at 16601 checks that nothing spawns on the frame after the boss.
TEST_F(Stage5Timeline, BusyFramesSpawnTheirLinesInTableOrder) {
  ExpectFrames({
      {200, {{33, 180, -240, 0}}},
      // EnemyKind31 from the left carries no p1, from the right p1 1.
      {660, {{31, -80, 100, 0}}},
      {740, {{31, 440, 100, 1}}},
      {1200, {{30, -160, 120, 1}}},
      {2600, {{30, 520, 100, 0}}},
      {2800, {{31, -250, 80, 0}, {33, 80, -240, 0}, {33, 280, -240, 0}}},
      {5000, {{7, 80, -32, 0}, {31, -220, 40, 0}, {15, 180, -60, 0}}},
      {5200, {{31, -220, 80, 0}, {15, 180, -60, 0}}},
      {5300, {{15, 80, -60, 0}}},
      {6000, {{140, 180, -120, 0}}},
      {9000, {{20, -40, 100, 1}, {20, -40, 150, 1}, {17, 80, -110, 0}, {17, 280, -110, 0}}},
      {9300, {{20, -40, 100, 1}, {20, -40, 150, 1}, {20, 400, 100, 0}, {20, 400, 150, 0}}},
      {9600, {{32, 180, -120, 0}}},
      {10700, {{17, 80, -110, 0}, {17, 280, -110, 0}, {20, -40, 150, 1}, {20, 400, 100, 0}}},
      {12300, {{33, 180, -240, 0}, {31, -240, 140, 0}}},
      {13800, {{1, 310, -60, 0}}},
      {13840, {{1, 160, -140, 0}}},
      {14000, {{32, 180, -120, 0}, {17, 80, -110, 0}}},
      {16600, {{240, 180, -240, 0}}},
      {16601, {}},
  });
}

TEST_F(Stage5Timeline, FrameZeroOpensTheStage) {
  // Setting ConfigBgm before frame 0 lets the test see the stage's track, 7, chosen on that frame.
  // The practice runs leave it unset and end with CurrentBgm 0.
  Config[ConfigBgm] = 1;
  EXPECT_EQ(RunFrame(0), SpawnList{});
  EXPECT_EQ(ScreenFade.FadeActive, 1);
  EXPECT_EQ(ScreenFade.FadeDirection, 1);
  EXPECT_EQ(ScreenFade.FadeStep, 5);
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelStageStart});
  EXPECT_EQ(CurrentBgm, 7);
}

// The same frames run once without the flag and once with it. Frames 10300 and 14500 keep their
// EnemyKind17 lines either way, so only the kind-20 lines belong to the block there.
TEST_F(Stage5Timeline, BonusBlocksSpawnOnlyWhileTheFlagIsSet) {
  const std::vector<FrameCase> withFlag = {
      {7300, {{15, 180, -60, 0}, {31, 480, 150, 1}}},
      {8500, {{15, 180, -60, 0}, {31, 480, 150, 1}}},
      {8510, {{7, 140, -32, 0}}},
      {10300, {{20, -40, 150, 1}, {20, 400, 100, 0}, {17, 80, -110, 0}, {17, 280, -110, 0}}},
      {11900, {{20, -40, 150, 1}, {20, 400, 100, 0}}},
      // The EnemyKind17 line comes before the block of 14500.
      {14500, {{17, 180, -110, 0}, {20, -40, 100, 1}, {20, 400, 150, 0}}},
  };
  const std::vector<FrameCase> withoutFlag = {
      {7300, {}},
      {8500, {}},
      {8510, {}},
      {10300, {{17, 80, -110, 0}, {17, 280, -110, 0}}},
      {11900, {}},
      {14500, {{17, 180, -110, 0}}},
  };
  // This runs first, while the flag still has the fixture's starting value.
  ExpectFrames(withoutFlag);
  for (const FrameCase& c : withFlag) {
    // The flag is set again before every case, so each frame sees it set whatever the previous run
    // did.
    StageState.BonusWaveFlag = 1;
    EXPECT_EQ(RunFrame(c.Frame), c.Expected) << "frame " << c.Frame;
  }
  // A flag set on the frame before a clear frame survives that frame and is gone after the clear
  // frame itself.
  for (int clearFrame : {9000, 11200, 13300, 16000}) {
    StageState.BonusWaveFlag = 1;
    RunFrame(clearFrame - 1);
    EXPECT_EQ(StageState.BonusWaveFlag, 1) << "frame " << clearFrame - 1;
    RunFrame(clearFrame);
    EXPECT_EQ(StageState.BonusWaveFlag, 0) << "frame " << clearFrame;
  }
}

TEST_F(Stage5Timeline, WholeStageSpawnsEveryLineOnce) {
  std::map<int, int> plainKinds = {{1, 32}, {7, 71},  {15, 20}, {17, 12}, {20, 36},  {30, 6},
                                   {31, 17}, {32, 3}, {33, 7},  {140, 1}, {240, 1}};
  std::map<int, int> bonusKinds = {{1, 32}, {7, 143}, {15, 50}, {17, 12}, {20, 56},  {30, 6},
                                   {31, 26}, {32, 3}, {33, 7},  {140, 1}, {240, 1}};
  // The bonus run adds 131 spawns (337 - 206): 72 of kind 7, 30 of kind 15, 20 of kind 20 and 9 of
  // kind 31. Kinds 1, 17, 30, 32, 33, 140 and 240 are unchanged.
  StageTotals plain = RunWholeStage(5, 17000, 0);
  EXPECT_EQ(plain.Total, 206);
  EXPECT_EQ(plain.ByKind, plainKinds);
  StageTotals bonus = RunWholeStage(5, 17000, 1);
  EXPECT_EQ(bonus.Total, 337);
  EXPECT_EQ(bonus.ByKind, bonusKinds);
}

TEST_F(Stage5Timeline, BossComesWithTheMusicFadeAndTheWarningFollows) {
  Config[ConfigBgm] = 1;
  RunFrame(16599);
  EXPECT_EQ(BgmFadeRequest, 0);
  // The music fade request rises on the boss's own frame. The warning panel opens 300 frames
  // later, at 16900 and not at 16899.
  EXPECT_EQ(RunFrame(16600), (SpawnList{{240, 180, -240, 0}}));
  EXPECT_EQ(BgmFadeRequest, 1);
  EXPECT_TRUE(OpenPanelKinds().empty());
  RunFrame(16899);
  EXPECT_TRUE(OpenPanelKinds().empty());
  RunFrame(16900);
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelWarning});
}

TEST_F(Stage5Timeline, ScrollAndShadeGoThroughTheirPhasesAsDoublesGiveThem) {
  // Stepping 15.0 down by 0.1 nominally takes 145 steps, but in doubles it takes 146. Likewise 0.8
  // up by 0.1 to 15 takes 143 steps rather than 142. Frames 347 and 9144 are 201 + 146 and 9001 +
  // 143.
  int subtractions = 0;
  StepWhile(15.0, -0.1, [](double v) { return v > 0.5; }, &subtractions);
  int additions = 0;
  StepWhile(0.8, 0.1, [](double v) { return v < 15; }, &additions);
  ASSERT_EQ(subtractions, 146);   // phase 15 from frame 347
  ASSERT_EQ(additions, 143);      // phase 20 from frame 9144

  std::map<int, int> firstFrame;   // phase -> first frame that ends in it
  double ground = 0.0, back = 0.0;
  // Each frame, GroundScroll is expected to equal (t + 1) * 0.5. Through frame 200 this is rebuilt
  // as a product, and after that it is summed 0.5 at a time. Both forms are exact for halves.
  // BackScroll is expected to add the speed as it stands after the update.
  for (int t = 0; t <= 16800; t++) {
    UpdateStage();
    int phase = StageState.ScrollPhase;
    if (!firstFrame.count(phase)) firstFrame[phase] = t;
    ASSERT_EQ(StageState.ScrollSpeed, 0.5) << "frame " << t;
    if (t <= 200) {
      ASSERT_EQ(StageState.BackScrollSpeed, 15.0) << "frame " << t;
      ground = t * 0.5;
    }
    ground += 0.5;
    back += StageState.BackScrollSpeed;
    ASSERT_EQ(StageState.GroundScroll, ground) << "frame " << t;
    ASSERT_EQ(StageState.BackScroll, back) << "frame " << t;
    // The cruise and the race between the slow-downs.
    if (t > 201 + subtractions && t <= 9000) {
      ASSERT_EQ(StageState.BackScrollSpeed, 0.8) << "frame " << t;
    }
    if (t > 9001 + additions && t < 16756) {
      ASSERT_EQ(StageState.BackScrollSpeed, 15.0) << "frame " << t;
    }
    // The shade: one step a frame down from 16001 to 16255, held, then up.
    int shade = 0;
    // Worked example: frame 16100 gives shade 100, frame 16400 gives 255, and frame 16600 gives
    // 155.
    if (t > 16000 && t <= 16255) shade = t - 16000;
    if (t > 16255 && t <= 16500) shade = 255;
    if (t > 16500 && t <= 16755) shade = 255 - (t - 16500);
    ASSERT_EQ(StageState.StageShade, shade) << "frame " << t;
  }
  // Reading the phases: 10 begins the race at 200, 15 the slow-down, 16 and 20 the climb back to
  // 15.0, 30 the falling shade, 40 the held shade, 50 the lifting shade, and 55 from 16756.
  const std::map<int, int> expected = {
      {0, 0},         {10, 200},      {15, 201 + subtractions}, {16, 9000},
      {20, 9001 + additions},         {30, 16000},   {40, 16255}, {50, 16500}, {55, 16756},
  };
  EXPECT_EQ(firstFrame, expected);
  EXPECT_EQ(StageState.BackScrollSpeed, 0.0);

  // The extra boss: from rest, 0.01 a frame while below 10.
  int climbs = 0;
  // Nominally 1000 steps of 0.01 reach 10, but in doubles it takes 1001. That leaves the final
  // speed just above 10, within 0.011.
  double climbed = StepWhile(0.0, 0.01, [](double v) { return v < 10; }, &climbs);
  ASSERT_EQ(climbs, 1001);
  // Phase 60 is forced directly. The speed must stop rising after the last counted step and then
  // hold for 20 more frames.
  StageState.ScrollPhase = 60;
  int lastClimb = -1;
  for (int i = 0; i < climbs + 20; i++) {
    double before = StageState.BackScrollSpeed;
    UpdateStage();
    if (StageState.BackScrollSpeed > before) lastClimb = i;
  }
  EXPECT_EQ(lastClimb, climbs - 1);
  EXPECT_EQ(StageState.BackScrollSpeed, climbed);
  EXPECT_NEAR(climbed, 10.0, 0.011);
  // After the extra boss the controller only moves the layers.
  StageState.ScrollPhase = 70;
  double backBefore = StageState.BackScroll;
  UpdateStage();
  EXPECT_EQ(StageState.ScrollPhase, 70);
  EXPECT_EQ(StageState.BackScrollSpeed, climbed);
  EXPECT_EQ(StageState.BackScroll, backBefore + climbed);
  EXPECT_EQ(StageState.StageShade, 0);
}

TEST_F(Stage5Timeline, PracticeStartHasNoShadeNoFarLayerAndMeetsTheBoss) {
  // Practice 15 starts the timer at 16500. Only the first frame is in phase 50, and 55 follows
  // from the second.
  StartPractice(15);
  ASSERT_EQ(StageState.StageTimer, 16500);
  const PracticeLog log = RunPractice(500, [&](int i, int /*t*/) {
    if (i == 0) {
      EXPECT_EQ(ScreenFade.FadeActive, 1);
      EXPECT_EQ(StageState.ScrollPhase, 50);
      EXPECT_EQ(StageState.GroundScroll, 0.5);   // from 0, not from the frame number
    }
    if (i == 1) {
      EXPECT_EQ(StageState.ScrollPhase, 55);
    }
    ASSERT_EQ(StageState.StageShade, 0);
    ASSERT_EQ(StageState.BackScrollSpeed, 0.0);
    ASSERT_EQ(StageState.BackScroll, 0.0);
  });
  const auto& spawns = log.Spawns;
  EXPECT_EQ(StageState.ScrollPhase, 55);
  // A final value of 501 * 0.5 shows the ground layer summed 0.5 per update from zero.
  EXPECT_EQ(StageState.GroundScroll, 501 * 0.5);
  EXPECT_EQ(CurrentBgm, 0);
  EXPECT_EQ(log.FadeFrame, 16600);
  EXPECT_EQ(log.WarningFrame, 16900);
  ASSERT_EQ(spawns.size(), 1u);
  EXPECT_EQ(spawns[0].first, 16600);
  EXPECT_EQ(spawns[0].second, (Spawned{240, 180, -240, 0}));
}

}  // namespace
