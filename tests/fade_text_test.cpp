// The screen fade and the four bitmap-text layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/fade_text.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "tests/resources_test_support.h"

namespace {

using resources_test::ScratchFolderTest;
using resources_test::WritePng;

// ---- screen fade ------------------------------------------------------------------

TEST(ScreenFadeSteps, ReachesItsEndValueAndStaysThere) {
  struct Case {
    int direction, step;
    int doneOnStep;     // the step that sets phase 2
    int alphaBefore;    // the alpha one step earlier (may overshoot by less than a step)
  };
  const Case cases[] = {
      {1, 3, 87, 0},  {1, 5, 53, 0},  {1, 10, 28, -5},  {1, 15, 19, 0},
      {0, 3, 87, 255}, {0, 5, 53, 255}, {0, 10, 28, 260}, {0, 15, 19, 255},
  };
  for (const Case& c : cases) {
    ScreenFadeRecord f{};
    f.FadeAlpha = 77;
    StartScreenFade(c.direction, 1, c.step, f);
    int start = c.direction == 1 ? 255 : 0;
    int end = c.direction == 1 ? 0 : 255;
    int sign = c.direction == 1 ? -1 : 1;
    for (int s = 1; s < c.doneOnStep; s++) {
      StepScreenFade(f);
      ASSERT_EQ(f.FadePhase, 1) << c.direction << "/" << c.step << " step " << s;
      ASSERT_EQ(f.FadeAlpha, start + sign * c.step * (s - 1)) << c.direction << "/" << c.step;
    }
    EXPECT_EQ(f.FadeAlpha, c.alphaBefore) << c.direction << "/" << c.step;
    for (int s = 0; s < 3; s++) {
      StepScreenFade(f);
      EXPECT_EQ(f.FadePhase, 2) << c.direction << "/" << c.step;
      EXPECT_EQ(f.FadeAlpha, end) << c.direction << "/" << c.step;
      EXPECT_EQ(f.FadeActive, 1);
    }
  }
}

TEST(ScreenFadeSteps, ColourValueAndIdleRecords) {
  ScreenFadeRecord f{};
  StartScreenFade(0, 0, 5, f);
  StepScreenFade(f);
  EXPECT_EQ(f.FadeColourValue, MakeColour(255, 255, 255));
  f.FadeColour = 1;
  StepScreenFade(f);
  EXPECT_EQ(f.FadeColourValue, MakeColour(0, 0, 0));
  f.FadeColour = 7;   // any other colour keeps the value
  f.FadeColourValue = 1234;
  StepScreenFade(f);
  EXPECT_EQ(f.FadeColourValue, 1234u);

  // Inactive: nothing moves.
  ScreenFadeRecord idle{};
  idle.FadeDirection = 1;
  idle.FadeStep = 5;
  idle.FadeAlpha = 100;
  idle.FadePhase = 1;
  StepScreenFade(idle);
  EXPECT_EQ(idle.FadeAlpha, 100);
  EXPECT_EQ(idle.FadeColourValue, 0u);

  // Another direction: only the colour value is set.
  ScreenFadeRecord odd{};
  StartScreenFade(2, 0, 5, odd);
  StepScreenFade(odd);
  EXPECT_EQ(odd.FadePhase, 0);
  EXPECT_EQ(odd.FadeAlpha, 0);
  EXPECT_EQ(odd.FadeColourValue, MakeColour(255, 255, 255));

  // The global record is the default.
  ClearScreenFade();
  StartScreenFade(1, 1, 15);
  StepScreenFade();
  EXPECT_EQ(ScreenFade.FadeAlpha, 255);
  ClearScreenFade();
  EXPECT_EQ(ScreenFade.FadeActive, 0);
}

using ScreenFadeBoxTest = ScratchFolderTest;

TEST_F(ScreenFadeBoxTest, BoxCoversThePlayFieldOnlyWhileAlphaIsAboveZero) {
  const int white = 0xFFFFFF;
  ScreenFadeRecord f{};
  auto drawOverWhite = [&]() {
    ClearScreen();
    SetBlendMode(BlendAlpha, 255);
    DrawRectangle(0, 0, 640, 480, MakeColour(255, 255, 255), 1);
    DrawScreenFadeBox(f);
  };

  // A fade to black of step 5: its first step is still clear.
  StartScreenFade(0, 1, 5, f);
  StepScreenFade(f);
  drawOverWhite();
  EXPECT_EQ(ReadScreenPixel(320, 240), white);
  for (int s = 2; s <= 53; s++) StepScreenFade(f);
  ASSERT_EQ(f.FadePhase, 2);
  drawOverWhite();
  EXPECT_EQ(ReadScreenPixel(140, 0), 0);
  EXPECT_EQ(ReadScreenPixel(499, 479), 0);
  EXPECT_EQ(ReadScreenPixel(139, 240), white);
  EXPECT_EQ(ReadScreenPixel(500, 240), white);

  // The overshoot of step 10 (alpha 260) draws the box at full opacity.
  StartScreenFade(0, 1, 10, f);
  for (int s = 1; s <= 27; s++) StepScreenFade(f);
  ASSERT_EQ(f.FadeAlpha, 260);
  drawOverWhite();
  EXPECT_EQ(ReadScreenPixel(320, 240), 0);

  // From black to clear: gone once finished, and an inactive record draws nothing.
  StartScreenFade(1, 1, 15, f);
  for (int s = 1; s <= 19; s++) StepScreenFade(f);
  ASSERT_EQ(f.FadePhase, 2);
  drawOverWhite();
  EXPECT_EQ(ReadScreenPixel(320, 240), white);
  f = ScreenFadeRecord{};
  f.FadeAlpha = 255;
  drawOverWhite();
  EXPECT_EQ(ReadScreenPixel(320, 240), white);
}

// ---- glyph positions ----------------------------------------------------------------

TEST(TextLayoutPositions, RightAndCentredTopLefts) {
  // "SCORE" right-aligned to play-field 48.
  for (int i = 0; i < 5; i++) EXPECT_EQ(TextRightGlyphX(5, i, 48, 0, 0), 128 + 12 * i);
  // Left-aligned: from play-field x, whatever the font.
  EXPECT_EQ(TextRightGlyphX(4, 0, 10, 1, 0), 150);
  EXPECT_EQ(TextRightGlyphX(4, 3, 10, 1, 1), 186);
  // Font 0 overhangs x by the glyphs' 4-pixel overlap; font 1 reserves 16 a
  // character but still steps 12, so its text ends 4 n pixels sooner.
  EXPECT_EQ(TextRightGlyphX(3, 2, 100, 0, 0) + 16, 244);
  EXPECT_EQ(TextRightGlyphX(3, 2, 100, 0, 1) + 16, 244 - 4 * 3);
  // Any other font draws from the second table but reserves 12, as font 0.
  EXPECT_EQ(TextRightGlyphX(3, 2, 100, 0, 2) + 16, 244);
  // Centred: a 3-character text at 180 starts at screen 302.
  EXPECT_EQ(TextCentredGlyphX(3, 0, 180), 302);
  EXPECT_EQ(TextCentredGlyphX(3, 2, 180), 326);
}

TEST(TextLayoutPositions, ScaledCentres) {
  // Right-aligned: the last centre lies 6 s left of play-field x.
  for (double s : {0.5, 1.0, 2.0, 3.0}) {
    EXPECT_EQ(TextScaledGlyphX(4, 3, 100, 0, s), static_cast<int>(240 - 6 * s)) << s;
    EXPECT_EQ(TextScaledGlyphX(4, 0, 100, 1, s), static_cast<int>(240 + 6 * s)) << s;
  }
  // Truncation toward zero, not down: -10 + 1.5 = -8.5 gives -8.
  EXPECT_EQ(TextScaledGlyphX(1, 0, -150, 1, 0.25), -8);
  // Centred on screen x: a single glyph sits exactly on x at every scale.
  for (double s : {0.3, 0.5, 1.0, 1.37, 2.0, 2.9}) {
    for (int mode : {0, 1, 2}) EXPECT_EQ(TextCentredScaledGlyphX(1, 0, 320, mode, s), 320);
  }
  // Symmetric about x, 16 apart with the digit font, 12 with the others.
  EXPECT_EQ(TextCentredScaledGlyphX(3, 0, 320, 1, 1.0), 304);
  EXPECT_EQ(TextCentredScaledGlyphX(3, 2, 320, 1, 1.0), 336);
  EXPECT_EQ(TextCentredScaledGlyphX(4, 0, 320, 0, 2.0), 284);
  EXPECT_EQ(TextCentredScaledGlyphX(4, 3, 320, 2, 2.0), 356);
  EXPECT_EQ(TextCentredScaledGlyphX(2, 0, 0, 0, 0.5), -3);   // -3.0
  EXPECT_EQ(TextCentredScaledGlyphX(2, 0, 0, 0, 0.25), -1);  // -1.5 toward zero
}

// ---- drawn text -----------------------------------------------------------------------

// Each 16 x 16 glyph cell of a sheet gets its own colour: base | column << 8 | (row + 1).
uint32_t CellColour(uint32_t base, int x, int y) {
  return base | (static_cast<uint32_t>(x / 16) << 8) | static_cast<uint32_t>(y / 16 + 1);
}
const uint32_t Font3 = 0x400000, Font4 = 0x800000, Font2 = 0xC00000;

int GlyphColour(uint32_t base, char c) {
  int col = 0, row = 0;
  if (c >= 'A' && c <= 'Z') col = c - 'A';
  if (c >= '0' && c <= '9') {
    col = c - '0';
    row = base == Font2 ? 0 : 1;
  }
  const char* signs = "!'*,./?";
  if (const char* p = std::strchr(signs, c)) {
    col = 10 + static_cast<int>(p - signs);
    row = 1;
  }
  return static_cast<int>(CellColour(base, col * 16, row * 16));
}

class TextDrawTest : public ScratchFolderTest {
 protected:
  void SetUp() override {
    ScratchFolderTest::SetUp();
    ASSERT_TRUE(WritePng(Img("font3.png"), 416, 32, [](int x, int y) { return CellColour(Font3, x, y); }));
    ASSERT_TRUE(WritePng(Img("font4.png"), 416, 32, [](int x, int y) { return CellColour(Font4, x, y); }));
    ASSERT_TRUE(WritePng(Img("font2.png"), 160, 16, [](int x, int y) { return CellColour(Font2, x, y); }));
    LoadImages();
    ClearScreen();
    SetBlendMode(BlendAlpha, 255);
  }
  // The colour along row y from screen x0 to x1 (inclusive), one entry per pixel.
  std::string Row(int x0, int x1, int y) {
    std::string out;
    for (int x = x0; x <= x1; x++) out += std::to_string(ReadScreenPixel(x, y)) + " ";
    return out;
  }
};

TEST_F(TextDrawTest, RightAlignedScorePlacesEachGlyph) {
  DrawTextRight("SCORE", 48, 0, 255, 0, 0);
  const int xs[] = {128, 140, 152, 164, 176};
  const char* text = "SCORE";
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(ReadScreenPixel(xs[i], 0), GlyphColour(Font3, text[i])) << i;
    EXPECT_EQ(ReadScreenPixel(xs[i] + 11, 15), GlyphColour(Font3, text[i])) << i;
  }
  EXPECT_EQ(ReadScreenPixel(127, 5), 0);
  EXPECT_EQ(ReadScreenPixel(191, 5), GlyphColour(Font3, 'E'));
  EXPECT_EQ(ReadScreenPixel(192, 5), 0);
  EXPECT_EQ(ReadScreenPixel(150, 16), 0);
}

TEST_F(TextDrawTest, CharactersWithoutGlyphsKeepTheirPlace) {
  // Left-aligned at play-field 0: A at 140, 'b' a 12-pixel gap, '_' and ' ' too, C at 188.
  DrawTextRight("Ab_ C?", 0, 100, 255, 1, 0);
  EXPECT_EQ(ReadScreenPixel(140, 100), GlyphColour(Font3, 'A'));
  EXPECT_EQ(ReadScreenPixel(155, 100), GlyphColour(Font3, 'A'));
  for (int x = 156; x < 188; x++) EXPECT_EQ(ReadScreenPixel(x, 100), 0) << x;
  EXPECT_EQ(ReadScreenPixel(188, 100), GlyphColour(Font3, 'C'));
  EXPECT_EQ(ReadScreenPixel(200, 100), GlyphColour(Font3, '?'));
  // Bytes beyond ASCII are gaps too.
  ClearScreen();
  DrawTextRight("\xC3\xA9Z", 0, 0, 255, 1, 0);
  EXPECT_EQ(ReadScreenPixel(140, 5), 0);
  EXPECT_EQ(ReadScreenPixel(164, 5), GlyphColour(Font3, 'Z'));
}

TEST_F(TextDrawTest, FontsAndModesPickTheirTables) {
  DrawTextRight("A", 100, 0, 255, 1, 1);
  EXPECT_EQ(ReadScreenPixel(240, 0), GlyphColour(Font4, 'A'));
  DrawTextRight("A", 100, 20, 255, 1, 5);
  EXPECT_EQ(ReadScreenPixel(240, 20), GlyphColour(Font4, 'A'));
  DrawTextCentred("ABC", 180, 40, 255, 1);
  EXPECT_EQ(ReadScreenPixel(302, 40), GlyphColour(Font4, 'A'));
  EXPECT_EQ(ReadScreenPixel(326, 40), GlyphColour(Font4, 'C'));
  EXPECT_EQ(ReadScreenPixel(301, 40), 0);
  DrawTextCentred("ABC", 180, 60, 255, 2);   // no such font: nothing
  EXPECT_EQ(Row(290, 350, 60).find_first_not_of("0 "), std::string::npos);
  DrawTextCentredScaled("A", 320, 100, 255, 3, 1.0);   // no such mode: nothing
  EXPECT_EQ(ReadScreenPixel(320, 100), 0);
  // Mode 1 draws digits only, 16 apart.
  DrawTextCentredScaled("1A2", 320, 200, 255, 1, 1.0);
  EXPECT_EQ(ReadScreenPixel(296, 192), GlyphColour(Font2, '1'));
  EXPECT_EQ(ReadScreenPixel(319, 200), 0);
  EXPECT_EQ(ReadScreenPixel(328, 192), GlyphColour(Font2, '2'));
  // Null and empty texts draw nothing.
  DrawTextRight(nullptr, 0, 0, 255, 0, 0);
  DrawTextCentred("", 0, 0, 255, 0);
  DrawTextScaled(nullptr, 0, 0, 0, 1.0);
  DrawTextCentredScaled(nullptr, 0, 0, 255, 0, 1.0);
}

TEST_F(TextDrawTest, ScaledGlyphsAreCentredOnTheirPoints) {
  // One glyph at scale 2 centred on (320, 300): 32 x 32 from (304, 284).
  DrawTextCentredScaled("K", 320, 300, 255, 0, 2.0);
  int k = GlyphColour(Font3, 'K');
  EXPECT_EQ(ReadScreenPixel(304, 284), k);
  EXPECT_EQ(ReadScreenPixel(335, 315), k);
  EXPECT_EQ(ReadScreenPixel(303, 300), 0);
  EXPECT_EQ(ReadScreenPixel(336, 300), 0);
  EXPECT_EQ(ReadScreenPixel(320, 283), 0);
  // Right-aligned at play-field 200 (screen 340): the last centre is at 340 - 6 s.
  DrawTextScaled("XY", 200, 400, 0, 1.0);
  EXPECT_EQ(ReadScreenPixel(334 - 8, 400), GlyphColour(Font3, 'Y'));
  EXPECT_EQ(ReadScreenPixel(334 + 7, 400), GlyphColour(Font3, 'Y'));
  EXPECT_EQ(ReadScreenPixel(334 + 8, 400), 0);
  EXPECT_EQ(ReadScreenPixel(322 - 8, 400), GlyphColour(Font3, 'X'));
}

TEST_F(TextDrawTest, OpacityIsRestoredAfterwards) {
  DrawTextRight("A", 0, 0, 0, 1, 0);   // invisible
  EXPECT_EQ(ReadScreenPixel(140, 0), 0);
  DrawImage(0, 0, GlyphTable['B'], 1);   // drawn at full opacity again
  EXPECT_EQ(ReadScreenPixel(0, 0), GlyphColour(Font3, 'B'));
}

TEST(ViewTables, ResetClearsEverything) {
  ViewRowZoom[49] = 1.5;
  ViewRowAlpha[0] = -50;
  ViewCounters[5] = 9;
  ResetViewTables();
  EXPECT_EQ(ViewRowZoom[49], 0.0);
  EXPECT_EQ(ViewRowAlpha[0], 0.0);
  EXPECT_EQ(ViewCounters[5], 0);
}

}  // namespace
