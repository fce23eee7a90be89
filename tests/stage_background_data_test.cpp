// The stage backgrounds drawn from the generated data set: every stage
// covers the play field at every scroll position tried, and where two tile
// copies or two strips meet the picture runs on without a visible seam.
// (kestrin-shots backgrounds draws a contact sheet of them to look at.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {

const std::filesystem::path GameDir = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir";

class StageBackgroundData : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(GameDir / "data" / "img" / "stage5_deep.png")) {
      GTEST_SKIP() << "the generated data set is not built";
    }
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(GameDir);
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 1;
    ConfigureHeadless(o);
    ASSERT_EQ(InitPlatform(), 0);
    started_ = true;
    LoadImages();
    ResetStageTimers();
  }
  void TearDown() override {
    if (started_) {
      EndPlatform();
      ConfigureHeadless(HeadlessOptions());
      std::filesystem::current_path(oldDir_);
    }
    ResetStageTimers();
    RunRecord[1] = 0;
    UnrankedVariant = 0;
  }
  void Draw(int stage, int phase, double ground, double back) {
    StageState.StageNumber = stage;
    StageState.ScrollPhase = phase;
    StageState.GroundScroll = ground;
    StageState.BackScroll = back;
    SetDrawTarget(-2);
    SetBlendMode(BlendAlpha, 255);
    ClearScreen();
    DrawStageBackground();
  }
  // Mean difference of the colour channels between screen rows y and y + 1
  // across the play field.
  static double RowStep(int y) {
    long sum = 0;
    for (int x = 140; x < 500; x++) {
      int a = ReadScreenPixel(x, y), b = ReadScreenPixel(x, y + 1);
      for (int s = 0; s < 24; s += 8) sum += std::abs(((a >> s) & 255) - ((b >> s) & 255));
    }
    return sum / (360.0 * 3);
  }
  // The step across the seam at screen row `seam` is no larger than the
  // steps of most rows of the same picture.
  static void ExpectNoSeam(int seam) {
    std::vector<double> steps;
    for (int y = 0; y < 479; y++) {
      if (y != seam - 1) steps.push_back(RowStep(y));
    }
    std::sort(steps.begin(), steps.end());
    double usual = steps[steps.size() * 95 / 100];
    EXPECT_LE(RowStep(seam - 1), usual + 2.0) << "seam at screen row " << seam;
  }
  static int UncoveredPixels() {
    int n = 0;
    for (int y = 0; y < 480; y += 3)
      for (int x = 140; x < 500; x += 3)
        if (ReadScreenPixel(x, y) == 0) n++;
    return n;
  }
  std::filesystem::path oldDir_;
  bool started_ = false;
};

TEST_F(StageBackgroundData, EveryStageCoversThePlayField) {
  struct Case {
    int Stage, Phase;
    double Ground, Back;
  };
  const Case cases[] = {
      {1, 20, 0, 0},      {1, 20, 5000.4, 777.7}, {11, 20, 7900, 12.5}, {2, 30, 0, 0},
      {2, 30, 4567.8, 0}, {2, 30, 9500, 0},       {12, 40, 12000, 0},   {3, 20, 0, 0},
      {3, 20, 0, 9876.5}, {4, 20, 0, 0},          {4, 30, 11000, 4321}, {14, 40, 19500, 20000},
      {5, 20, 100, 200},  {5, 55, 8000, 0},       {15, 60, 8000, 9000}, {16, 60, 450, 3000},
      {18, 0, 320, 4500},
  };
  for (const Case& c : cases) {
    Draw(c.Stage, c.Phase, c.Ground, c.Back);
    EXPECT_EQ(UncoveredPixels(), 0) << "stage " << c.Stage << " at " << c.Ground << ", " << c.Back;
  }
  for (int ship : {0, 4}) {
    RunRecord[1] = ship;
    Draw(19, 10, 0, 0);
    EXPECT_EQ(UncoveredPixels(), 0) << "ending picture for ship " << ship;
  }
}

TEST_F(StageBackgroundData, TilesAndStripsMeetWithoutASeam) {
  struct Case {
    int Stage, Phase;
    double Ground, Back;
    int Seam;   // screen row where two copies or two strips meet
  };
  const Case cases[] = {
      {1, 20, 9000, 240, 240},     // the sea tile (ground picture passed)
      {2, 30, 10000 + 200, 0, 200}, // the desert tile
      {2, 30, 4800 + 300, 0, 300},  // strips 10 and 11 of the long pictures
      {3, 20, 0, 100, 100},        {3, 20, 0, 479, 479},
      {4, 20, 20000, 320, 320},    // the sea tile under stage 4
      {4, 20, 6 * 480 + 150, 640 * 3 + 100, 150},   // fleet strips 6 and 7
      {4, 20, 21 * 480 + 400, 640 * 3 + 100, 400},
      {5, 55, 240, 0, 240},        // the hull alone
      {5, 20, 1000, 260, 260},     // the veil over the hull
      {5, 60, 1000, 333, 333},     // the streaks over the hull
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.Stage << " at " << c.Ground << ", " << c.Back);
    Draw(c.Stage, c.Phase, c.Ground, c.Back);
    ExpectNoSeam(c.Seam);
  }
}

}  // namespace
