// The HUD: its slides, the burst gauge, the score lines and what the demo
// and the out-of-ranking variant leave out.
#include <string>
#include <vector>

#include "core/score_file.h"
#include "platform/call_log.h"
#include "panel_test_support.h"

namespace {

class HudTest : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetHudState(&HudState);
    StageStartShown = 0;
    StageClearShown = 0;
    PlayerY = 300;
  }
  void TearDown() override {
    StageStartShown = 0;
    StageClearShown = 0;
    UnrankedVariant = 0;
    PanelTest::TearDown();
  }
};

TEST_F(HudTest, SlidesMoveOnePixelAFrameWithinTheirRanges) {
  struct Case {
    const char* Name;
    int* Value;
    int From;
    int Target;
    void (*Set)(bool on);
  };
  const Case cases[] = {
      {"gauge up", &HudState.GaugeSlide, 0, -16, [](bool on) { HudState.GaugeUp = on ? 1 : 0; }},
      {"ship low", &HudState.BombSlide, 0, 20, [](bool on) { PlayerY = on ? 445 : 444; }},
      {"stage clear", &HudState.ClearSlide, 0, -100, [](bool on) { StageClearShown = on ? 1 : 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetHudState(&HudState);
    c.Set(true);
    int step = c.Target < 0 ? -1 : 1;
    for (int i = 1; i <= std::abs(c.Target) + 5; i++) {
      DrawHud();
      int expected = std::abs(i) <= std::abs(c.Target) ? step * i : c.Target;
      ASSERT_EQ(*c.Value, expected) << i;
    }
    c.Set(false);
    for (int i = 1; i <= std::abs(c.Target) + 5; i++) {
      DrawHud();
      int expected = i <= std::abs(c.Target) ? c.Target - step * i : 0;
      ASSERT_EQ(*c.Value, expected) << i;
    }
  }
  // The bombs' slide stands still for the out-of-ranking variant and the demo.
  for (int which : {0, 1}) {
    ResetHudState(&HudState);
    UnrankedVariant = which == 0;
    AttractDemo = which == 1;
    PlayerY = 470;
    for (int i = 0; i < 5; i++) DrawHud();
    EXPECT_EQ(HudState.BombSlide, 0);
    EXPECT_EQ(HudState.HudFrame, 5);
  }
  UnrankedVariant = 0;
  AttractDemo = 0;
}

// The whole HUD slides in over 50 frames once neither the stage-start banner
// nor the stage-clear tally is up; the offset lags the progress by a frame.
TEST_F(HudTest, SlidesBackInOverFiftyFrames) {
  StageStartShown = 1;
  for (int i = 0; i < 10; i++) DrawHud();
  EXPECT_EQ(HudState.SlideIn, 0.0);
  EXPECT_EQ(HudState.SlideOffset, 64.0);
  StageStartShown = 0;
  std::vector<int> offsets;
  for (int i = 0; i < 52; i++) {
    DrawHud();
    offsets.push_back(static_cast<int>(HudState.SlideOffset));
  }
  EXPECT_EQ(offsets[0], 64);
  EXPECT_EQ(offsets[1], 62);   // (1 - 0.02) x 64 = 62.72
  EXPECT_EQ(offsets[49], 1);
  EXPECT_EQ(offsets[50], 0);
  EXPECT_EQ(HudState.SlideIn, 1.0);
  StageClearShown = 1;
  HudState.SlideIn = 0.5;
  DrawHud();
  EXPECT_EQ(HudState.SlideIn, 0.5);
}

TEST_F(HudTest, BurstGaugeWidthAndColour) {
  struct Case {
    int Gauge, Width;
  };
  const Case cases[] = {{0, 0}, {12, 0}, {13, 1}, {1000, 78}, {1999, 155}, {2000, 156}};
  for (const Case& c : cases) EXPECT_EQ(BurstBarWidth(c.Gauge), c.Width) << c.Gauge;

  StartDrawing();
  struct DrawCase {
    int Gauge, Burst, Variant, Demo;
    int Colour;   // at the bar's last pixel, 0 nothing
  };
  const DrawCase draws[] = {
      {2000, 0, 0, 0, 0x289CFF},   // green = width 156
      {2000, 1, 0, 0, 0x28E6FF},   // green 230 while a burst runs
      {1000, 0, 0, 0, 0},          // shorter bar: nothing at x 313
      {2000, 0, 1, 0, 0},
      {2000, 0, 0, 1, 0},
  };
  for (const DrawCase& d : draws) {
    SCOPED_TRACE(testing::Message() << d.Gauge << d.Burst << d.Variant << d.Demo);
    ResetHudState(&HudState);
    HudState.SlideIn = 1.0;
    BurstGauge = d.Gauge;
    BurstActive = d.Burst;
    UnrankedVariant = d.Variant;
    AttractDemo = d.Demo;
    ClearScreen();
    DrawHud();
    EXPECT_EQ(ReadScreenPixel(158 + 155, 470), d.Colour);
    EXPECT_EQ(ReadScreenPixel(158 + 156, 470), 0);
  }
  BurstGauge = 0;
  BurstActive = 0;
  UnrankedVariant = 0;
  AttractDemo = 0;
}

TEST_F(HudTest, ReadyBannerOnlyWithAFullGauge) {
  StartDrawing();
  HudState.SlideIn = 1.0;
  for (int gauge : {1999, 2000}) {
    BurstGauge = gauge;
    HudState.HudFrame = 30;   // sin 90 degrees: the pulse at its top
    ClearScreen();
    DrawHud();
    EXPECT_EQ(NearGlyph(194 + 6, 456 + 12, 'R'), gauge == 2000);
  }
  BurstGauge = 0;
}

TEST_F(HudTest, ScoreLinesAndModeName) {
  StartDrawing();
  struct Case {
    int Score, Best, Mode, Practice, Playback;
    std::string Hi;       // the high-score number, "" when not shown
    const char* ModeText;
  };
  const Case cases[] = {
      {1234, 50000, 1, 0, 0, "50000", "ORIGINAL"},
      {70000, 50000, 0, 0, 0, "70000", "HEAVEN"},
      {5, 9, 2, 1, 0, "", "HELL"},
      {5, 9, 3, 0, 1, "", "ACCEL"},
      {5, 0, 4, 0, 0, "5", "UNKNOWN"},
      {5, 0, -1, 0, 0, "5", "UNKNOWN"},
  };
  int saved[ScoreModes];
  for (int m = 0; m < ScoreModes; m++) saved[m] = ScoreTable[ScoreGroupTotal][m][0].Fields[ScoreFieldScore];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ModeText);
    ResetHudState(&HudState);
    HudState.SlideIn = 1.0;
    Score = c.Score;
    DifficultyMode = c.Mode;
    PracticeRun = c.Practice;
    ReplayPlayback = c.Playback;
    if (c.Mode >= 0 && c.Mode < ScoreModes) ScoreTable[ScoreGroupTotal][c.Mode][0].Fields[ScoreFieldScore] = c.Best;
    ClearScreen();
    DrawHud();
    EXPECT_EQ(RowAt(188, 0, 5), "SCORE");
    std::string score = std::to_string(c.Score);
    int n = static_cast<int>(score.size());
    EXPECT_EQ(RowAt(248 - 12 * n, 16, n), score);
    if (c.Hi.empty()) {
      EXPECT_NE(RowAt(278, 0, 7), "HISCORE");
    } else {
      EXPECT_EQ(RowAt(278, 0, 7), "HISCORE");
      int m = static_cast<int>(c.Hi.size());
      EXPECT_EQ(RowAt(362 - 12 * m, 16, m), c.Hi);
    }
    EXPECT_EQ(RowAt(284, 0, 6) == "REPLAY", c.Playback == 1);
    std::string mode = c.ModeText;
    int k = static_cast<int>(mode.size());
    EXPECT_EQ(RowAt(446 - 6 * k, 0, k), mode);
  }
  for (int m = 0; m < ScoreModes; m++) ScoreTable[ScoreGroupTotal][m][0].Fields[ScoreFieldScore] = saved[m];
  PracticeRun = 0;
  ReplayPlayback = 0;
  DifficultyMode = 1;
}

// The score lines rise by 16 pixels while a boss gauge is up; the whole top
// leaves upward by the slide offset.
TEST_F(HudTest, ScoreLinesFollowTheGaugeAndTheSlide) {
  StartDrawing();
  HudState.SlideIn = 1.0;
  HudState.GaugeSlide = -16;
  HudState.GaugeUp = 1;
  Score = 7;
  ClearScreen();
  DrawHud();
  EXPECT_EQ(GlyphAt(248 - 12 + 6, 8), '7');   // the number now at y 0
  // Half slid out behind the stage-start banner: 32 pixels up, off the screen.
  HudState.GaugeSlide = 0;
  HudState.GaugeUp = 0;
  HudState.SlideIn = 0.5;
  StageStartShown = 1;
  DrawHud();
  ClearScreen();
  DrawHud();
  EXPECT_EQ(HudState.SlideOffset, 32.0);
  EXPECT_EQ(GlyphAt(248 - 12 + 6, 8), 0);
  EXPECT_EQ(GlyphAt(248 - 12 + 6, 24), 0);
  StageStartShown = 0;
}

TEST_F(HudTest, MedalsStockAndGuard) {
  StartDrawing();
  SetPicture(PicMyship2, 3, SolidPicture(64, 64, 0xFF00FF00u));
  SetPicture(PicShip4, 6, SolidPicture(64, 64, 0xFFFF0000u));
  SetPicture(PicShip4_stock, 0, SolidPicture(32, 32, 0xFF0000FFu));
  SetPicture(PicBomb, 0, SolidPicture(32, 32, 0xFFFFFF00u));
  HudState.SlideIn = 1.0;
  CollectedItemCount = 305;
  PlayerShipType = 1;
  Lives = 3;
  Bombs = 2;
  AutoGuardOn = 1;
  HudState.HudFrame = 30;
  ClearScreen();
  DrawHud();
  EXPECT_EQ(RowAt(140, 88, 3), "305");
  // Ships centred at 156, 180, 204 on y 48, 32 pixels wide at half size.
  EXPECT_EQ(ReadScreenPixel(180, 60), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(204 + 14, 60), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(204 + 17, 60), 0);
  EXPECT_TRUE(NearGlyph(148 + 6, 40 + 4, 'G'));
  // Bombs from x 324 on y 446.
  EXPECT_EQ(ReadScreenPixel(324 + 24 + 31, 446), 0xFFFF00);
  EXPECT_EQ(ReadScreenPixel(324 + 24 + 32, 446), 0);
  // Ship type 4's own stock picture, the same size on screen at scale 1.0.
  PlayerShipType = 4;
  AutoGuardOn = 0;
  ClearScreen();
  StartCallLog();
  DrawHud();
  StopCallLog();
  int stocks = 0;
  for (const DrawCall& c : LoggedDrawCalls()) {
    if (c.Op != DrawOpRotated || c.Y != 48) continue;
    EXPECT_EQ(c.Handle, ImageOf(PicShip4_stock, 0));
    EXPECT_EQ(c.Scale, 1.0);
    EXPECT_EQ(c.X, 156 + 24 * stocks);
    stocks++;
  }
  EXPECT_EQ(stocks, 3);
  EXPECT_EQ(ReadScreenPixel(156 + 15, 60), 0x0000FF);
  EXPECT_EQ(ReadScreenPixel(156 - 17, 60), 0);
  EXPECT_FALSE(NearGlyph(148 + 6, 40 + 4, 'G'));
  // The demo draws nothing at all.
  AttractDemo = 1;
  BurstGauge = 2000;
  ReplayPlayback = 1;
  ClearScreen();
  DrawHud();
  for (int y = 0; y < 480; y += 2) {
    for (int x = 140; x < 500; x += 2) ASSERT_EQ(ReadScreenPixel(x, y), 0) << x << "," << y;
  }
  AttractDemo = 0;
  ReplayPlayback = 0;
  BurstGauge = 0;
  PlayerShipType = 0;
}

}  // namespace
