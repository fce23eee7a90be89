// The software renderer, checked on the pixels of the back buffer.
#include <cmath>

#include "tests/platform_test_support.h"

namespace {

using PlatformRender = PlatformScreenTest;

// One row of the blend table: the blend mode and opacity, the transparency flag passed to
// DrawImage, the brightness per channel, the single source pixel, the background it is drawn over
// and the colour expected at that pixel.
struct BlendCase {
  const char* Name;
  int Mode, Opacity, Trans;
  int BrightR, BrightG, BrightB;
  uint32_t Source;      // ARGB
  unsigned Background;  // RGB
  int Expected;         // RGB
};

TEST_F(PlatformRender, BlendModesOpacityAndBrightness) {
  const BlendCase cases[] = {
      {"opaque alpha", BlendAlpha, 255, 1, 255, 255, 255, 0xFFFF0000u, 0x0000FF, 0xFF0000},
      {"half opacity", BlendAlpha, 128, 1, 255, 255, 255, 0xFFFF0000u, 0x0000FF, 0x80007F},
      {"picture alpha", BlendAlpha, 255, 1, 255, 255, 255, 0x80FF0000u, 0x0000FF, 0x80007F},
      {"opacity 300 is 255", BlendAlpha, 300, 1, 255, 255, 255, 0x80FF0000u, 0x0000FF, 0x80007F},
      {"opacity 256 is 255", BlendAlpha, 256, 1, 255, 255, 255, 0xFFFF0000u, 0x0000FF, 0xFF0000},
      {"negative opacity is 0", BlendAlpha, -5, 1, 255, 255, 255, 0xFFFF0000u, 0x0000FF, 0x0000FF},
      {"no trans ignores alpha", BlendAlpha, 255, 0, 255, 255, 255, 0x00FF0000u, 0x0000FF, 0xFF0000},
      {"trans hides alpha 0", BlendAlpha, 255, 1, 255, 255, 255, 0x00FF0000u, 0x0000FF, 0x0000FF},
      {"additive saturates", BlendAdd, 255, 1, 255, 255, 255, 0xFFC04020u, 0x606060, 0xFFA080},
      {"additive opacity", BlendAdd, 128, 1, 255, 255, 255, 0xFF800000u, 0x101010, 0x501010},
      {"none ignores opacity", BlendNone, 100, 1, 255, 255, 255, 0xFFFF0000u, 0x0000FF, 0xFF0000},
      {"brightness multiplies", BlendAlpha, 255, 1, 255, 128, 0, 0xFFFFFFFFu, 0x000000, 0xFF8000},
      {"brightness and opacity", BlendAlpha, 128, 0, 128, 255, 255, 0xFFFF0000u, 0x000000, 0x400000},
  };
  // Each case first fills the background with BlendNone at full brightness, so the fill is exact,
  // and only then applies the case's mode, opacity and brightness. For example, "additive opacity"
  // adds 0x80 red at opacity 128, about 0x40, to 0x10, which gives 0x50.
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetBlendMode(BlendNone, 255);
    SetDrawBrightness(255, 255, 255);
    DrawRectangle(0, 0, 4, 4, c.Background, 1);
    // A 1 x 1 picture drawn at (1, 1), so pixel (2, 1) must keep the background; that shows the
    // draw touched no neighbour.
    int picture = MakePicture(1, 1, [&](int, int) { return c.Source; });
    SetBlendMode(c.Mode, c.Opacity);
    SetDrawBrightness(c.BrightR, c.BrightG, c.BrightB);
    EXPECT_EQ(DrawImage(1, 1, picture, c.Trans), 0);
    EXPECT_EQ(ReadScreenPixel(1, 1), c.Expected);
    EXPECT_EQ(ReadScreenPixel(2, 1), static_cast<int>(c.Background));
  }
}

// The far corner is exclusive: (10, 10)-(20, 15) fills x 10..19 and y 10..14, and a fill flag of 0
// draws only the one-pixel outline.
TEST_F(PlatformRender, RectangleFarCornerIsExclusive) {
  DrawRectangle(10, 10, 20, 15, 0xFFFFFF, 1);
  EXPECT_EQ(ReadScreenPixel(10, 10), 0xFFFFFF);
  EXPECT_EQ(ReadScreenPixel(19, 14), 0xFFFFFF);
  EXPECT_EQ(ReadScreenPixel(20, 14), 0);
  EXPECT_EQ(ReadScreenPixel(19, 15), 0);
  EXPECT_EQ(ReadScreenPixel(9, 10), 0);

  DrawRectangle(30, 30, 40, 35, 0x00FF00, 0);
  EXPECT_EQ(ReadScreenPixel(35, 30), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(35, 34), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(30, 32), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(39, 32), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(35, 32), 0);
  EXPECT_EQ(ReadScreenPixel(40, 32), 0);
  EXPECT_EQ(ReadScreenPixel(35, 35), 0);

  // A blended outline draws each corner once, so corners match the edges.
  SetBlendMode(BlendAlpha, 128);
  // At opacity 128 a corner drawn twice would come out brighter than its edge, so equal pixels
  // show each corner was blended once.
  DrawRectangle(50, 50, 60, 60, 0xFFFFFF, 0);
  EXPECT_EQ(ReadScreenPixel(50, 50), ReadScreenPixel(55, 50));
  EXPECT_EQ(ReadScreenPixel(59, 59), ReadScreenPixel(59, 55));
  // A rectangle reaching off the screen is clipped, not wrapped.
  SetBlendMode(BlendAlpha, 255);
  // The rectangle runs past the right edge at x 640; if rows wrapped, the overflow would land at
  // the start of a later row, such as (0, 471).
  DrawRectangle(630, 470, 700, 500, 0x0000FF, 1);
  EXPECT_EQ(ReadScreenPixel(639, 479), 0x0000FF);
  EXPECT_EQ(ReadScreenPixel(0, 471), 0);
}

// Each placement maps picture pixel (u, v) to the screen pixel it must land on. TurnX is passed
// after the transparency flag and flips the picture horizontally, as the "turned x" row expects.
TEST_F(PlatformRender, RotatedDrawPlacesCentreScaleAndTurn) {
  int picture = MakePicture(4, 2, Distinct);
  struct Placement {
    const char* Name;
    double Scale, Angle;
    int TurnX;
    int (*ScreenX)(int u, int v);
    int (*ScreenY)(int u, int v);
  };
  const Placement placements[] = {
      // Centre (100, 100): the 4 x 2 picture covers x 98..101, y 99..100.
      {"plain", 1.0, 0.0, 0, [](int u, int) { return 98 + u; }, [](int, int v) { return 99 + v; }},
      {"turned x", 1.0, 0.0, 1, [](int u, int) { return 101 - u; }, [](int, int v) { return 99 + v; }},
      // A negative scale mirrors through the centre.
      {"scale -1", -1.0, 0.0, 0, [](int u, int) { return 101 - u; }, [](int, int v) { return 100 - v; }},
      // A quarter turn clockwise: the top row becomes the right column.
      {"quarter turn", 1.0, 1.5707963267948966, 0, [](int, int v) { return 100 - v; },
       [](int u, int) { return 98 + u; }},
      {"double size", 2.0, 0.0, 0, [](int u, int) { return 96 + 2 * u; }, [](int, int v) { return 98 + 2 * v; }},
  };
  for (const Placement& p : placements) {
    SCOPED_TRACE(p.Name);
    ClearScreen();
    EXPECT_EQ(DrawImageRotated(100, 100, p.Scale, p.Angle, picture, 1, p.TurnX, 0), 0);
    int drawn = 0;
    // Distinct always sets blue to 0x40, so every drawn pixel is non-zero and can be counted in
    // the 20 x 20 window around the centre.
    for (int y = 90; y < 110; y++)
      for (int x = 90; x < 110; x++) drawn += ReadScreenPixel(x, y) != 0 ? 1 : 0;
    // Coverage grows with the square of the scale: 8 pixels at scale 1 or -1, and 32 at scale 2.
    EXPECT_EQ(drawn, static_cast<int>(8 * p.Scale * p.Scale));
    for (int v = 0; v < 2; v++)
      for (int u = 0; u < 4; u++)
        EXPECT_EQ(ReadScreenPixel(p.ScreenX(u, v), p.ScreenY(u, v)), Rgb(Distinct(u, v))) << u << "," << v;
  }
}

TEST_F(PlatformRender, SmallNegativeScaleDrawsSmallMirroredPicture) {
  // Left half red, right half green; at -0.5 the green half shows on the left.
  int picture = MakePicture(40, 40, [](int x, int) { return x < 20 ? 0xFFFF0000u : 0xFF00FF00u; });
  // At -0.5 the 40 x 40 picture covers x 310..329 around 320, mirrored. So the green right half
  // lands left of the centre, and x 308 and 331 lie outside.
  DrawImageRotated(320, 240, -0.5, 0.0, picture, 1);
  EXPECT_EQ(ReadScreenPixel(312, 240), 0x00FF00);
  EXPECT_EQ(ReadScreenPixel(328, 240), 0xFF0000);
  EXPECT_EQ(ReadScreenPixel(331, 240), 0);
  EXPECT_EQ(ReadScreenPixel(308, 240), 0);
  // A zoom of about -0.1 still draws a few pixels, and zero draws nothing.
  ClearScreen();
  // At -0.0999 the picture shrinks to about 4 pixels across, yet the centre pixel is still drawn.
  DrawImageRotated(320, 240, -0.0999, 0.0, picture, 1);
  EXPECT_NE(ReadScreenPixel(320, 240), 0);
  ClearScreen();
  DrawImageRotated(320, 240, 0.0, 0.0, picture, 1);
  EXPECT_EQ(ReadScreenPixel(320, 240), 0);
}

TEST_F(PlatformRender, RegionDrawsClipToPictureAndScreen) {
  int picture = MakePicture(8, 8, Distinct);
  const int marker = 0x123456;
  SetBlendMode(BlendNone, 255);
  DrawRectangle(0, 0, 20, 20, marker, 1);
  // Source columns 4..9 of which 8 and 9 lie outside; rows -2..3 of which -2 and -1 do.
  DrawImageRegion(-2, 5, 4, -2, 6, 6, picture, 0);
  EXPECT_EQ(ReadScreenPixel(0, 7), Rgb(Distinct(6, 0)));
  EXPECT_EQ(ReadScreenPixel(1, 10), Rgb(Distinct(7, 3)));
  EXPECT_EQ(ReadScreenPixel(2, 7), marker);
  EXPECT_EQ(ReadScreenPixel(0, 6), marker);
  EXPECT_EQ(ReadScreenPixel(0, 11), marker);
  // Mirrored regions keep the clipped part at its mirrored place.
  DrawRectangle(0, 0, 20, 20, marker, 1);
  // Mirrored in x, the source columns 6..9 are laid out as 9, 8, 7, 6 across x 10..13. The clipped
  // columns 9 and 8 leave x 10 and 11 untouched, and column 7 lands at x 12.
  DrawImageRegion(10, 10, 6, 0, 4, 1, picture, 0, 1, 0);
  EXPECT_EQ(ReadScreenPixel(10, 10), marker);
  EXPECT_EQ(ReadScreenPixel(11, 10), marker);
  EXPECT_EQ(ReadScreenPixel(12, 10), Rgb(Distinct(7, 0)));
  EXPECT_EQ(ReadScreenPixel(13, 10), Rgb(Distinct(6, 0)));
  // Across the bottom right corner of the screen.
  EXPECT_EQ(DrawImage(636, 478, picture, 0), 0);
  EXPECT_EQ(ReadScreenPixel(639, 479), Rgb(Distinct(3, 1)));
  // Coordinates far off the screen still return success.
  EXPECT_EQ(DrawImage(-100000, 2000000000, picture, 0), 0);
}

TEST_F(PlatformRender, CutsStayInsideTheirPicture) {
  int parent = MakePicture(8, 8, Distinct);
  struct CutCase {
    int X, Y, W, H;
    int ExpectW, ExpectH;  // 0: no handle
  };
  // Cuts are clipped to the parent. (6, 6, 4, 4) keeps 2 x 2, and (-2, -2, 4, 4) keeps 2 x 2. A
  // cut that starts at the parent's edge, lies wholly outside or has zero width gets no handle,
  // and a huge size clips to the full 8 x 8.
  const CutCase cases[] = {
      {2, 2, 4, 4, 4, 4}, {6, 6, 4, 4, 2, 2}, {-2, -2, 4, 4, 2, 2}, {8, 0, 2, 2, 0, 0},
      {-2, -2, 1, 1, 0, 0}, {0, 0, 0, 5, 0, 0}, {0, 0, 2000000000, 2000000000, 8, 8},
  };
  for (const CutCase& c : cases) {
    int cut = CutSubImage(c.X, c.Y, c.W, c.H, parent);
    // Both start at -1, so a GetImageSize that wrote nothing would fail the size checks.
    int w = -1, h = -1;
    if (c.ExpectW == 0) {
      EXPECT_EQ(cut, -1) << c.X << "," << c.Y;
      continue;
    }
    ASSERT_GT(cut, 0);
    EXPECT_EQ(GetImageSize(cut, &w, &h), 0);
    EXPECT_EQ(w, c.ExpectW);
    EXPECT_EQ(h, c.ExpectH);
  }
  // A region larger than the cut shows only the cut, never the parent around it.
  int cut = CutSubImage(2, 2, 4, 4, parent);
  // The region asks for 8 x 8 but the cut is 4 x 4, so only x and y 50..53 are drawn. Cut pixel
  // (0, 0) is parent pixel (2, 2).
  DrawImageRegion(50, 50, 0, 0, 8, 8, cut, 0);
  EXPECT_EQ(ReadScreenPixel(50, 50), Rgb(Distinct(2, 2)));
  EXPECT_EQ(ReadScreenPixel(53, 53), Rgb(Distinct(5, 5)));
  EXPECT_EQ(ReadScreenPixel(54, 50), 0);
  EXPECT_EQ(ReadScreenPixel(50, 54), 0);
  // A cut of a cut counts from the cut and is clipped to it.
  int inner = CutSubImage(2, 2, 4, 4, cut);
  int w = 0, h = 0;
  GetImageSize(inner, &w, &h);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  ClearScreen();
  DrawImage(0, 0, inner, 0);
  EXPECT_EQ(ReadScreenPixel(0, 0), Rgb(Distinct(4, 4)));
  EXPECT_EQ(ReadScreenPixel(1, 1), Rgb(Distinct(5, 5)));
  EXPECT_EQ(ReadScreenPixel(2, 0), 0);
}

TEST_F(PlatformRender, NothingHandlesDrawNothingAndSucceed) {
  // Handles 0 and -1 mean no picture: draws with them succeed without drawing, and cutting from
  // them gives -1.
  for (int handle : {0, -1}) {
    EXPECT_EQ(DrawImage(0, 0, handle, 1), 0);
    EXPECT_EQ(DrawImageRotated(0, 0, 1.0, 0.0, handle, 1), 0);
    EXPECT_EQ(DrawImageRegion(0, 0, 0, 0, 4, 4, handle, 1), 0);
    EXPECT_EQ(DrawImageQuad(0, 0, 4, 0, 4, 4, 0, 4, handle, 1), 0);
    EXPECT_EQ(DrawCircularGauge(10, 10, 50.0, handle), 0);
    EXPECT_EQ(CutSubImage(0, 0, 1, 1, handle), -1);
  }
  // An unknown handle fails with -1, and nothing reaches the screen.
  EXPECT_EQ(DrawImage(0, 0, 987654, 1), -1);
  EXPECT_EQ(ReadScreenPixel(0, 0), 0);
}

TEST_F(PlatformRender, QuadStretchesAColumnAndLeavesNoSeam) {
  // A one-pixel column stretched to twice its height, as the boss gauge frame does.
  int column = MakePicture(1, 4, Distinct);
  // The quad spans x 10..11 and y 10..18, one column 8 rows tall, so screen row 10 + y shows
  // source row y / 2. The right and bottom edges are exclusive.
  DrawImageQuad(10, 10, 11, 10, 11, 18, 10, 18, column, 1);
  for (int y = 0; y < 8; y++) EXPECT_EQ(ReadScreenPixel(10, 10 + y), Rgb(Distinct(0, y / 2))) << y;
  EXPECT_EQ(ReadScreenPixel(11, 10), 0);
  EXPECT_EQ(ReadScreenPixel(10, 18), 0);
  EXPECT_EQ(ReadScreenPixel(10, 9), 0);
  // An axis-aligned quad of the picture's own size equals a plain draw.
  int picture = MakePicture(4, 4, Distinct);
  DrawImageQuad(20, 20, 24, 20, 24, 24, 20, 24, picture, 1);
  for (int v = 0; v < 4; v++)
    for (int u = 0; u < 4; u++) EXPECT_EQ(ReadScreenPixel(20 + u, 20 + v), Rgb(Distinct(u, v)));
  // Blended over black, every covered pixel of a skewed quad is blended once.
  int white = MakePicture(8, 8, [](int, int) { return 0xFFFFFFFFu; });
  SetBlendMode(BlendAlpha, 128);
  // White at opacity 128 over black gives 0x808080. A pixel covered twice, for example along a
  // seam between the quad's triangles, would come out brighter and fail the ASSERT.
  DrawImageQuad(100, 100, 140, 110, 150, 160, 95, 150, white, 1);
  int covered = 0;
  for (int y = 95; y < 165; y++) {
    for (int x = 90; x < 155; x++) {
      int p = ReadScreenPixel(x, y);
      if (p == 0) continue;
      covered++;
      ASSERT_EQ(p, 0x808080) << x << "," << y;
    }
  }
  // The lower bound keeps the per-pixel check from passing when almost nothing was drawn.
  EXPECT_GT(covered, 1500);
}

TEST_F(PlatformRender, CircularGaugeSweepsClockwiseFromTwelve) {
  int picture = MakePicture(20, 20, [](int, int) { return 0xFFFFFFFFu; });
  struct GaugeCase {
    double Start, End;
    bool UpperRight, LowerRight, LowerLeft, UpperLeft;
  };
  const GaugeCase cases[] = {
      {0, 100, true, true, true, true}, {0, 50, true, true, false, false},
      {0, 25, true, false, false, false}, {25, 75, false, true, true, false},
      {50, 50, false, false, false, false}, {0, 0, false, false, false, false},
  };
  for (const GaugeCase& c : cases) {
    // Start and End run 0..100 clockwise from twelve o'clock, so 0..25 lights only the upper right
    // quadrant, 25..75 the two lower ones, and an empty span such as 50..50 or 0..0 draws nothing.
    SCOPED_TRACE(testing::Message() << c.Start << ".." << c.End);
    ClearScreen();
    DrawCircularGauge(100, 100, c.End, picture, c.Start, 1.0);
    // The four sample points lie about 5 pixels diagonally from the centre, one in each quadrant.
    EXPECT_EQ(ReadScreenPixel(105, 95) != 0, c.UpperRight);
    EXPECT_EQ(ReadScreenPixel(105, 105) != 0, c.LowerRight);
    EXPECT_EQ(ReadScreenPixel(94, 105) != 0, c.LowerLeft);
    EXPECT_EQ(ReadScreenPixel(94, 95) != 0, c.UpperLeft);
  }
  // Scaled by 2 the gauge reaches 20 pixels from its centre.
  ClearScreen();
  // At scale 2 the full gauge reaches x 81, 19 pixels left of the centre, but not x 79.
  DrawCircularGauge(100, 100, 100.0, picture, 0.0, 2.0);
  EXPECT_NE(ReadScreenPixel(81, 100), 0);
  EXPECT_EQ(ReadScreenPixel(79, 100), 0);
}

TEST_F(PlatformRender, MakeColourPacksRgb) {
  EXPECT_EQ(MakeColour(255, 255, 255), 0xFFFFFFu);
  EXPECT_EQ(MakeColour(0x12, 0x34, 0x56), 0x123456u);
  // Each channel is clamped to 0..255 before packing, so 300 becomes 0xFF and -4 becomes 0.
  EXPECT_EQ(MakeColour(300, -4, 0), 0xFF0000u);
}

class PlatformNullRender : public PlatformScreenTest {
 protected:
  // Set in the constructor because SetUp reads renderMode_ when it configures the headless
  // platform; 0 chooses a mode with no readable back buffer.
  PlatformNullRender() { renderMode_ = 0; }
};

// Return codes match the software renderer, while reading a pixel gives -1 and saving a PNG fails.
TEST_F(PlatformNullRender, DrawsReturnWhatTheSoftwareRendererReturns) {
  int picture = MakePicture(4, 4, Distinct);
  EXPECT_GT(picture, 0);
  EXPECT_EQ(DrawImage(0, 0, picture, 1), 0);
  EXPECT_EQ(DrawImage(0, 0, 987654, 1), -1);
  EXPECT_EQ(DrawImageRotated(10, 10, 1.5, 0.3, picture, 1), 0);
  EXPECT_EQ(DrawRectangle(0, 0, 10, 10, 0xFFFFFF, 1), 0);
  EXPECT_GT(CutSubImage(1, 1, 2, 2, picture), 0);
  EXPECT_EQ(ReadScreenPixel(0, 0), -1);
  EXPECT_EQ(SaveScreenPng("/nonexistent/never.png"), -1);
}

}  // namespace
