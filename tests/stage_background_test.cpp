// The stage backgrounds on the software renderer: tiles wrap without a seam
// at every offset, the long pictures pass strip by strip and end cleanly,
// a strip beyond the last draws nothing, stage 5's shade and the ending
// picture's choice and opacity.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/resources.h"
#include "game_scene_fixture.h"
#include "platform/platform.h"

namespace {

// Pixel colours that say which picture and which row of it was drawn:
// red and green the row (0..65535), blue the picture's mark.
uint32_t RowColour(int row, int mark) {
  return 0xFF000000u | (static_cast<uint32_t>(row >> 8) << 16) |
         (static_cast<uint32_t>(row & 255) << 8) | static_cast<uint32_t>(mark);
}
int RowOf(int pixel) { return ((pixel >> 16) & 255) * 256 + ((pixel >> 8) & 255); }
int MarkOf(int pixel) { return pixel & 255; }

class StageBackgroundTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartPlatform(1);
    std::memcpy(saved_, ImageHandles, sizeof saved_);
    for (int& h : ImageHandles) h = 0;
    StartRun();
  }
  void TearDown() override {
    std::memcpy(ImageHandles, saved_, sizeof saved_);
    GameSceneTest::TearDown();
  }
  // A 360-wide picture whose rows carry their own number, cut into `frames`
  // strips of 480 from the bottom up when frames > 1 (frame 0 the bottom).
  void MakePicture(int picture, int height, int mark, int frames = 1) {
    std::vector<uint32_t> px(static_cast<size_t>(360) * height);
    for (int y = 0; y < height; y++)
      for (int x = 0; x < 360; x++) px[static_cast<size_t>(y) * 360 + x] = RowColour(y, mark);
    int whole = CreateImageFromPixels(px.data(), 360, height);
    ASSERT_GT(whole, 0);
    int* slots = &ImageHandles[PictureSlots.First[picture]];
    if (frames == 1) {
      slots[0] = whole;
      return;
    }
    ASSERT_EQ(frames, PictureFrames[picture]);
    for (int k = 0; k < frames; k++) slots[k] = CutSubImage(0, (frames - 1 - k) * 480, 360, 480, whole);
  }
  // The background over a screen of one colour (0xRRGGBB).
  void Draw(unsigned underlay = 0) {
    SetDrawTarget(-2);
    SetBlendMode(BlendAlpha, 255);
    ClearScreen();
    DrawRectangle(0, 0, 640, 480, underlay, 1);
    DrawStageBackground();
  }
  // Every screen row of the play field shows the tile row (sy - r) mod h.
  void ExpectTileRows(int mark, double position, int h) {
    int r = static_cast<int>(position) % h;
    for (int sy = 0; sy < 480; sy++) {
      int want = ((sy - r) % h + h) % h;
      int px = ReadScreenPixel(300, sy);
      ASSERT_EQ(MarkOf(px), mark) << "screen row " << sy << " at " << position;
      ASSERT_EQ(RowOf(px), want) << "screen row " << sy << " at " << position;
      ASSERT_EQ(ReadScreenPixel(140, sy), px);
      ASSERT_EQ(ReadScreenPixel(499, sy), px);
    }
  }
  int saved_[ImageSlotCount];
};

TEST_F(StageBackgroundTest, TilesCoverThePlayFieldWithoutASeamAtEveryOffset) {
  struct Case {
    int Stage;
    int Picture;
    int Height;
    bool ByBack;   // moved by BackScroll, else GroundScroll
  };
  const Case cases[] = {
      {1, PicBack_10, 480, true},        {2, PicSt2_back_main, 480, false},
      {3, PicStage3_tile, 480, true},    {4, PicStage4_tile, 640, true},
      {5, PicStage5_ground, 480, false}, {16, PicStage5_ground, 480, false},
      {18, PicStage5_ground, 480, false},
  };
  const double positions[] = {0.0, 0.7, 1.0, 239.5, 479.0, 479.9, 480.0, 639.9, 1234.5, 98765.25};
  for (const Case& c : cases) {
    for (int& h : ImageHandles) h = 0;
    MakePicture(c.Picture, c.Height, 7);
    StageState.StageNumber = c.Stage;
    StageState.ScrollPhase = 0;
    for (double p : positions) {
      StageState.GroundScroll = c.ByBack ? 20000.0 : p;   // stages 2 and 4: past their long pictures
      StageState.BackScroll = c.ByBack ? p : 0.0;
      Draw();
      SCOPED_TRACE(testing::Message() << "stage " << c.Stage << " position " << p);
      ExpectTileRows(7, p, c.Height);
    }
  }
}

TEST_F(StageBackgroundTest, Stage1GroundPicturePassesOnceOverTheSea) {
  MakePicture(PicBack_10, 480, 1);
  MakePicture(PicSt1, 8772, 2);
  StageState.StageNumber = 1;
  StageState.GroundScroll = 0.0;
  Draw();
  // Its bottom 480 rows fill the play field on the first frame.
  EXPECT_EQ(RowOf(ReadScreenPixel(200, 0)), 8292);
  EXPECT_EQ(RowOf(ReadScreenPixel(200, 479)), 8771);
  StageState.GroundScroll = 8500.6;
  Draw();
  // Its top edge is at y 208: the sea above it.
  EXPECT_EQ(MarkOf(ReadScreenPixel(200, 207)), 1);
  EXPECT_EQ(MarkOf(ReadScreenPixel(200, 208)), 2);
  EXPECT_EQ(RowOf(ReadScreenPixel(200, 208)), 0);
}

TEST_F(StageBackgroundTest, LongPicturesPassStripByStripAndStopAtTheirTop) {
  struct Case {
    int Stage;
    int Base, BaseHeight, Under, Over, Strips;
    double End;
  };
  const Case cases[] = {
      {2, PicSt2_back_main, 480, PicSt2_2, PicSt2, 20, 9600.0},
      {4, PicStage4_tile, 640, PicStage4_strips_b, PicStage4_strips_a, 40, 19200.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.Stage);
    for (int& h : ImageHandles) h = 0;
    MakePicture(c.Base, c.BaseHeight, 1);
    MakePicture(c.Under, c.Strips * 480, 2, c.Strips);
    MakePicture(c.Over, c.Strips * 480, 3, c.Strips);
    StageState.StageNumber = c.Stage;
    int top = c.Strips * 480;   // rows of the long picture

    // At 0 the bottom strip fills the play field.
    StageState.GroundScroll = 0.0;
    Draw();
    EXPECT_EQ(MarkOf(ReadScreenPixel(300, 0)), 3);
    EXPECT_EQ(RowOf(ReadScreenPixel(300, 0)), top - 480);
    EXPECT_EQ(RowOf(ReadScreenPixel(300, 479)), top - 1);

    // Between strips the picture runs on without a seam.
    for (double g : {100.0, 479.0, 480.0, 4321.9}) {
      StageState.GroundScroll = g;
      Draw();
      int shift = static_cast<int>(g);
      for (int sy = 0; sy < 480; sy += 7) {
        int px = ReadScreenPixel(300, sy);
        ASSERT_EQ(MarkOf(px), 3) << g << " row " << sy;
        ASSERT_EQ(RowOf(px), top - 480 + sy - shift) << g << " row " << sy;
      }
    }

    // Near the end the top strip slides down with nothing of it above.
    StageState.GroundScroll = c.End - 100.0;
    Draw();
    EXPECT_EQ(MarkOf(ReadScreenPixel(300, 379)), 1) << "base shows above the top";
    EXPECT_EQ(MarkOf(ReadScreenPixel(300, 380)), 3);
    EXPECT_EQ(RowOf(ReadScreenPixel(300, 380)), 0);

    // From the end only the base.
    StageState.GroundScroll = c.End;
    Draw();
    for (int sy = 0; sy < 480; sy += 31) EXPECT_EQ(MarkOf(ReadScreenPixel(300, sy)), 1);
  }
}

TEST_F(StageBackgroundTest, TranslucentStripsShowTheirOpacityOverTheBase) {
  // Black base, white under-strips, no over-strips: the under layer alone shows.
  std::vector<uint32_t> black(360 * 640, 0xFF000000u), white(360 * 480 * 40, 0xFFFFFFFFu);
  for (int stage : {2, 4}) {
    for (int& h : ImageHandles) h = 0;
    int base = CreateImageFromPixels(black.data(), 360, stage == 2 ? 480 : 640);
    int strips = CreateImageFromPixels(white.data(), 360, stage == 2 ? 9600 : 19200);
    int n = stage == 2 ? 20 : 40;
    int basePic = stage == 2 ? PicSt2_back_main : PicStage4_tile;
    int underPic = stage == 2 ? PicSt2_2 : PicStage4_strips_b;
    ImageHandles[PictureSlots.First[basePic]] = base;
    for (int k = 0; k < n; k++) {
      ImageHandles[PictureSlots.First[underPic] + k] = CutSubImage(0, (n - 1 - k) * 480, 360, 480, strips);
    }
    StageState.StageNumber = stage;
    StageState.GroundScroll = 50.0;
    Draw();
    int grey = ReadScreenPixel(300, 200) & 255;
    EXPECT_NEAR(grey, stage == 2 ? 200 : 150, 1) << "stage " << stage;
  }
}

TEST_F(StageBackgroundTest, Stage5LayersFollowThePhaseAndTheShadeCoversFromX139) {
  MakePicture(PicStage5_ground, 480, 1);
  // Far and deep layers with see-through halves, so the layers under them show.
  std::vector<uint32_t> far(360 * 520, 0), deep(360 * 960, 0);
  for (int y = 0; y < 520; y++)
    for (int x = 0; x < 180; x++) far[y * 360 + x] = RowColour(y, 2);
  for (int y = 0; y < 960; y++)
    for (int x = 180; x < 360; x++) deep[y * 360 + x] = RowColour(y, 3);
  ImageHandles[PictureSlots.First[PicStage5_far]] = CreateImageFromPixels(far.data(), 360, 520);
  ImageHandles[PictureSlots.First[PicStage5_deep]] = CreateImageFromPixels(deep.data(), 360, 960);
  StageState.StageNumber = 5;
  StageState.BackScroll = 100.0;
  StageState.GroundScroll = 30.0;
  struct Case {
    int Phase, Shade;
    int Left, Right;   // marks at screen x 200 and 440; 0 for black
    bool Box;
  };
  const Case cases[] = {
      {20, 255, 2, 1, false},  // no shade before phase 30
      {30, 0, 2, 1, false},    {30, 255, 0, 0, true}, {40, 255, 0, 0, true},
      {50, 255, 0, 0, true},   {55, 0, 1, 1, false},  {60, 0, 1, 3, false},
  };
  const unsigned underlay = 0x102030;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.Phase << " shade " << c.Shade);
    StageState.ScrollPhase = c.Phase;
    StageState.StageShade = c.Shade;
    Draw(underlay);
    int left = ReadScreenPixel(200, 240), right = ReadScreenPixel(440, 240);
    EXPECT_EQ(c.Left == 0 ? left : MarkOf(left), c.Left);
    EXPECT_EQ(c.Right == 0 ? right : MarkOf(right), c.Right);
    // The box starts one pixel left of the play field; beyond it nothing is drawn.
    EXPECT_EQ(ReadScreenPixel(139, 10), c.Box ? 0 : static_cast<int>(underlay));
    EXPECT_EQ(ReadScreenPixel(138, 10), static_cast<int>(underlay));
  }
  // A half shade darkens the ground by half: row 210 of the tile at screen y 240.
  StageState.ScrollPhase = 50;
  StageState.StageShade = 128;
  Draw(underlay);
  int px = ReadScreenPixel(440, 240);
  EXPECT_NEAR((px >> 8) & 255, 210 * 127 / 255, 2);
  EXPECT_NEAR(ReadScreenPixel(139, 10) & 255, 0x30 * 127 / 255, 2);
}

TEST_F(StageBackgroundTest, EndingPictureByShipTypeAndVariantWithItsOpacity) {
  const int pictures[3] = {PicEnding_0, PicEnding_1, PicEnding_2};
  for (int i = 0; i < 3; i++) {
    std::vector<uint32_t> px(360 * 480, 0xFF000000u | (0x40u * (i + 1)) << 8 | 0xFFu);
    ImageHandles[PictureSlots.First[pictures[i]]] = CreateImageFromPixels(px.data(), 360, 480);
  }
  struct Case {
    int Ship, Variant;
    int Green;   // 0x40 times the picture number, scaled by its opacity
    int Blue;
  };
  const Case cases[] = {
      {0, 0, 0x40, 255}, {3, 1, 0x40, 255}, {4, 0, 0x80 * 200 / 255, 200}, {4, 1, 0xC0 * 200 / 255, 200},
  };
  StageState.StageNumber = 19;
  for (const Case& c : cases) {
    RunRecord[1] = c.Ship;
    UnrankedVariant = c.Variant;
    Draw();
    int p = ReadScreenPixel(320, 240);
    EXPECT_NEAR((p >> 8) & 255, c.Green, 1) << "ship " << c.Ship << " variant " << c.Variant;
    EXPECT_NEAR(p & 255, c.Blue, 1) << "ship " << c.Ship << " variant " << c.Variant;
    // Centred: the picture spans x 140..499.
    EXPECT_NE(ReadScreenPixel(140, 0), 0);
    EXPECT_EQ(ReadScreenPixel(139, 0), 0);
  }
}

TEST_F(StageBackgroundTest, MissingPicturesDrawNothing) {
  for (int stage : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 18, 19}) {
    StageState.StageNumber = stage;
    StageState.ScrollPhase = 30;
    StageState.StageShade = 0;
    StageState.GroundScroll = 123.0;
    StageState.BackScroll = 456.0;
    Draw(0x405060);
    for (int sy = 0; sy < 480; sy += 60) EXPECT_EQ(ReadScreenPixel(300, sy), 0x405060) << "stage " << stage;
  }
  // Failed loads (-1) too.
  for (int& h : ImageHandles) h = -1;
  StageState.StageNumber = 4;
  Draw(0x405060);
  EXPECT_EQ(ReadScreenPixel(300, 240), 0x405060);
}

}  // namespace
