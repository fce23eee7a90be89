// Enemy drawing: the tints of the shared sprite, the life gauge's width,
// placement and timer, and the inline kinds' pictures and counters.
#include <climits>
#include <cstdlib>

#include "core/enemy_draw.h"
#include "platform/call_log.h"
#include "game_scene_fixture.h"
#include "shot_fixture.h"
#include "shot_pictures.h"

namespace {
using namespace shot_test;

// Each row gives the life, the starting life and the expected filled width of the 56-pixel bar;
// partial widths truncate, so 99 of 100 gives 55.44 and draws 55, and 1 of 100 gives 0.56 and
// draws 0.
TEST(EnemyLifeGauge, TheFillWidthStaysWithinTheBarAndNeverDividesByZero) {
  struct Case {
    int Life, Max, Width;
  };
  const Case cases[] = {
      {100, 100, 56},   {50, 100, 28},   {1, 100, 0},      {99, 100, 55},
      {0, 100, 0},      {-5, 100, 0},    {150, 100, 56},   // more life than the start: full
      {7, 0, 56},       {0, 0, 0},       {10, -100, 56},   // no starting life: full while alive
      {3000000, 3000000, 56}, {1500000, 3000000, 28},      // beyond int in life x 1000
      {INT_MAX, INT_MAX, 56}, {INT_MAX, 1, 56},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Life << " of " << c.Max);
    // The widths must hold at every extreme, including INT_MAX life against a starting life of 1,
    // where the bar is simply full.
    EXPECT_EQ(LifeGaugeFill(c.Life, c.Max), c.Width);
  }
}

// The scene draws every gauge twice a frame: with its enemy, and above them all.
void DrawLikeTheScene(Enemy* e) {
  // Both calls take one off the gauge timer, so a frame of the scene costs the timer two.
  DrawEnemy(e);
  DrawEnemyLifeGauge(e);
}

TEST_F(ShotWorld, AHitShowsTheGaugeForTwentyFramesAndASecondHitRestartsThem) {
  Enemy* e = AddTarget(4, 320, 200, 1000);
  auto hit = [&] {
    Shoot(0, 320, 200);
    HitEnemyWithShots(e);
  };
  auto shownFrames = [&] {
    int frames = 0;
    // The cap of 100 makes a timer that never reaches zero fail the count instead of hanging the
    // test.
    for (int i = 0; i < 100 && e->GaugeTimer > 0; i++) {
      DrawLikeTheScene(e);
      frames++;
    }
    return frames;
  };
  hit();
  // A hit sets the timer to 40, and two draws per frame empty it in 40 / 2 = 20 frames.
  EXPECT_EQ(e->GaugeTimer, 40);
  EXPECT_EQ(shownFrames(), 20);
  hit();
  // Twelve frames take 24 off, leaving 16, so the third hit must restart the timer at 40 to get 20
  // frames again rather than 8.
  for (int i = 0; i < 12; i++) DrawLikeTheScene(e);
  hit();
  EXPECT_EQ(shownFrames(), 20);
  // With no life left the gauge is not drawn but the timer still runs down.
  e->GaugeTimer = 40;
  // Zero life in phase 1 hides the bar, but the count-down must still run at two per frame.
  e->PhaseLife[1] = 0;
  EXPECT_EQ(shownFrames(), 20);
}

// A TimerAfter of 39 shows that one gauge draw counted down once; 40 means the kind skipped the
// gauge entirely.
TEST_F(ShotWorld, TheGaugeBaseFollowsThePositionOrTheFirstAnchorAndSomeKindsHaveNone) {
  struct Case {
    int Kind;
    int BaseX, BaseY;
    int TimerAfter;
  };
  const Case cases[] = {
      {4, 320, 200, 39},
      {24, 111, 66, 39},    // its first anchor, truncated
      {400, 0, 0, 40},      // no gauge, no count-down
      {221, 0, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetShotWorld();
    // The fractional position and anchor show that the base is truncated, so 320.9 becomes 320 and
    // 111.8 becomes 111.
    Enemy* e = AddTarget(c.Kind, 320.9, 200.7);
    e->AnchorX[0] = 111.8;
    e->AnchorY[0] = 66.2;
    e->GaugeTimer = 40;
    DrawEnemyLifeGauge(e);
    EXPECT_EQ(e->GaugeBaseX, c.BaseX);
    EXPECT_EQ(e->GaugeBaseY, c.BaseY);
    EXPECT_EQ(e->GaugeTimer, c.TimerAfter);
  }
}

// The frame is (counter / 4) mod the frame count, read before the increment, so after 30 draws the
// last value read is 29 and 29 / 4 = 7; division truncates toward zero, so -9 / 4 is -2.
TEST_F(ShotWorld, InlineKindsRunTheirAnimationCountersOncePerDraw) {
  struct Case {
    int Kind;
    int StartCounter;
    int Draws;
    int FrameAfter;
  };
  const Case cases[] = {
      {100, 0, 30, 0},   // a still picture: no counter
      {110, 0, 30, 0},
      {202, 0, 30, 3},   // (29 / 4) mod 4
      {241, 0, 30, 3},
      {220, 0, 30, 7},   // (29 / 4) mod 9, taken before the count
      {220, -9, 1, 2},   // |(-9 / 4) mod 9|
      {221, 0, 30, 7},   // (29 / 4) mod 12
      {251, 0, 30, 0},
      {252, 0, 30, 0},
      {253, 0, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetShotWorld();
    Enemy* e = AddTarget(c.Kind, 320, 200);
    e->AnimationCounter = c.StartCounter;
    for (int i = 0; i < c.Draws; i++) DrawEnemy(e);
    // Kind 100 leaves the counter alone; every other row raises it by one per draw, even kinds
    // whose frame stays 0.
    EXPECT_EQ(e->AnimationCounter, c.Kind == 100 ? c.StartCounter : c.StartCounter + c.Draws);
    EXPECT_EQ(e->AnimationFrame, c.FrameAfter);
  }
}

// ---- pixels -------------------------------------------------------------------

class EnemyDrawPixels : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartPlatform(1);
    // A fresh shot world before each test keeps enemies and shots from earlier tests out of the
    // pixels.
    ResetShotWorld();
  }
  void TearDown() override {
    ResetShotWorld();
    // Full brightness and plain alpha blending are restored so later tests draw untinted, whatever
    // a test left set.
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendAlpha, 255);
    GameSceneTest::TearDown();
  }
};

TEST_F(EnemyDrawPixels, TheSpriteIsTintedWhileDyingOrFlashingAndTheStateIsRestored) {
  std::vector<uint32_t> white(16 * 16, 0xFFFFFFFF);
  const int pic = CreateImageFromPixels(white.data(), 16, 16);
  struct Case {
    int Tint;
    int Colour;
  };
  // Tint 2 gives the dying colour and tint 3 the flash; tints 0, 1 and 7 draw the white picture
  // unchanged.
  const Case cases[] = {{0, 0xFFFFFF}, {2, 0xFF7828}, {3, 0xFFA400}, {1, 0xFFFFFF}, {7, 0xFFFFFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Tint);
    ClearScreen();
    // The arguments after the tint are x, y, scale, angle and opacity.
    DrawEnemySprite(pic, c.Tint, 100.9, 100.9, 1.0, 0.0, 255.0);
    EXPECT_EQ(ReadScreenPixel(100, 100), c.Colour);
    // Brightness and blend are back to normal for whatever comes next.
    DrawImage(300, 300, pic, 1);
    EXPECT_EQ(ReadScreenPixel(305, 305), 0xFFFFFF);
  }
  // The opacity is truncated and blends over what is below.
  ClearScreen();
  // An opacity of 127.9 truncates to 127, so white over the black screen gives a grey near 127;
  // the tolerance of 2 allows for blend rounding.
  DrawEnemySprite(pic, 0, 100, 100, 1.0, 0.0, 127.9);
  const int grey = ReadScreenPixel(100, 100) & 0xFF;
  EXPECT_NEAR(grey, 127, 2);
}

TEST_F(EnemyDrawPixels, TheGaugeFillsFromTheLeftByTheLifeLeftAtItsOffset) {
  // The transparent 64 x 8 frame leaves only the green fill and red empty strips visible, each 56
  // x 4.
  PictureSwap frame(PicEmylife, 64, 8, 0x00000000, 0);
  PictureSwap fill(PicEmylife, 56, 4, 0xFF00FF00, 1);
  PictureSwap empty(PicEmylife, 56, 4, 0xFFFF0000, 2);
  struct Case {
    int Life;
    int OffsetX, OffsetY;
  };
  const Case cases[] = {{500, 0, 0}, {500, 10, 30}, {1000, 0, 0}, {10, -20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Life << " offset " << c.OffsetX << "," << c.OffsetY);
    ResetShotWorld();
    Enemy* e = AddTarget(50, 200.6, 150.6, 1000);
    e->PhaseLife[1] = c.Life;
    e->GaugeOffsetX = c.OffsetX;
    e->GaugeOffsetY = c.OffsetY;
    e->GaugeTimer = 40;
    ClearScreen();
    DrawEnemyLifeGauge(e);
    // The bar is centred on the truncated position plus the offset: with life 500 and offset (10,
    // 30), left = 200 + 10 - 28 = 182 and top = 150 + 30 - 2 = 178.
    const int left = 200 + c.OffsetX - 28;
    const int top = 150 + c.OffsetY - 2;
    const int w = LifeGaugeFill(c.Life, 1000);
    // The scan runs one pixel past each end so that a bar drawn too wide or shifted shows up as a
    // wrong colour outside it.
    for (int x = left - 1; x <= left + 56; x++) {
      int expected = 0;
      if (x >= left && x < left + w) expected = 0x00FF00;
      else if (x >= left + w && x < left + 56) expected = 0xFF0000;
      ASSERT_EQ(ReadScreenPixel(x, top + 1), expected) << "x " << x;
    }
    // The rows just above and below the 4-pixel strip must stay black.
    EXPECT_EQ(ReadScreenPixel(left + 5, top - 1), 0);
    EXPECT_EQ(ReadScreenPixel(left + 5, top + 4), 0);
  }
}

TEST_F(EnemyDrawPixels, PodsTheStage3BossAndTheMidbossPickTheirPicturesAndScales) {
  PictureSwap pod1(PicEmy121_1, 40, 40, 0xFF0000FF);
  PictureSwap pod2(PicEmy121_2, 40, 40, 0xFF00FF00);
  PictureSwap pod3(PicEmy121_3, 40, 40, 0xFFFF0000);
  PictureSwap body1(PicEmy220, 40, 40, 0xFF00FFFF);
  PictureSwap body2(PicEmy220_2, 40, 40, 0xFFFFFF00);
  PictureSwap midboss(PicEmy100, 40, 40, 0xFFFFFFFF);
  struct Case {
    const char* Name;
    int Kind;
    double P1;
    int Phase;
    int Tint;
    int Colour;
    // With 40-pixel pictures, a scale of 0.6 gives a half-width of 12, 0.75 gives 15 and 1.0 gives
    // 20.
    int HalfWidth;   // the drawn half-width, from the scale
  };
  const Case cases[] = {
      {"pod slot 1: second picture at 0.6", 121, 1, 1, 0, 0x00FF00, 12},
      {"pod slot 2", 121, 2, 1, 0, 0x00FF00, 12},
      {"pod slot 3: first picture at 1.0", 121, 3, 1, 0, 0x0000FF, 20},
      {"pod slot 4", 121, 4, 1, 0, 0x0000FF, 20},
      {"pod slot 5: third picture at 0.75", 121, 5, 1, 0, 0xFF0000, 15},
      {"pod slot 8", 121, 8, 1, 0, 0xFF0000, 15},
      {"pod slot 0", 121, 0, 1, 0, 0xFF0000, 15},
      {"stage-3 boss in its first phase", 220, 0, 1, 0, 0x00FFFF, 20},
      {"stage-3 boss after it", 220, 0, 2, 0, 0xFFFF00, 20},
      {"stage-1 mid-boss flashing", 100, 0, 1, 3, 0xFFA400, 20},
      {"stage-1 mid-boss dying", 100, 0, 10, 2, 0xFF7828, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetShotWorld();
    Enemy* e = AddTarget(c.Kind, 300, 200);
    e->Param1 = c.P1;
    e->Phase = c.Phase;
    e->TintState = c.Tint;
    ClearScreen();
    DrawEnemy(e);
    EXPECT_EQ(ReadScreenPixel(300, 200), c.Colour);
    // Probing 2 pixels inside and 2 outside the expected edge checks the scale to within that
    // margin.
    EXPECT_EQ(ReadScreenPixel(300 + c.HalfWidth - 2, 200), c.Colour);
    EXPECT_EQ(ReadScreenPixel(300 + c.HalfWidth + 2, 200), 0);
  }
}

// ---- draw calls ---------------------------------------------------------------

class EnemyDrawCalls : public EnemyDrawPixels {
 protected:
  void TearDown() override {
    // Any log still running is ended before the shared teardown.
    StopCallLog();
    EnemyDrawPixels::TearDown();
  }
  // The rotated draws of one DrawEnemy.
  static std::vector<DrawCall> RotatedDraws(Enemy* e) {
    StartCallLog();
    DrawEnemy(e);
    StopCallLog();
    std::vector<DrawCall> calls;
    for (const DrawCall& c : LoggedDrawCalls()) {
      // Only rotated draws are kept, so other draw kinds inside DrawEnemy do not shift the indexes
      // checked below.
      if (c.Op == DrawOpRotated) calls.push_back(c);
    }
    return calls;
  }
};

// Kind 0 draws its two side parts, then its body in four frames that change
// every 8 draws, each as a plain sprite, and counts its draws.
TEST_F(EnemyDrawCalls, Kind0DrawsItsSidePartsAndItsAnimatedBody) {
  PictureSwap left(PicEmy250_half_l, 8, 8, 0xFF0000FF);
  PictureSwap right(PicEmy250_half_r, 8, 8, 0xFF00FF00);
  // The four body frames get distinct colours, which keeps their handles apart from each other and
  // from the side parts.
  PictureSwap body0(PicEmy250, 8, 8, 0xFF000001, 0);
  PictureSwap body1(PicEmy250, 8, 8, 0xFF000002, 1);
  PictureSwap body2(PicEmy250, 8, 8, 0xFF000003, 2);
  PictureSwap body3(PicEmy250, 8, 8, 0xFF000004, 3);
  Enemy* e = AddTarget(0, 300.7, 150.2);
  for (int draw = 0; draw < 40; draw++) {
    SCOPED_TRACE(draw);
    ASSERT_EQ(e->AnimationCounter, draw);
    const std::vector<DrawCall> calls = RotatedDraws(e);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Handle, ImageOf(PicEmy250_half_l));
    EXPECT_EQ(calls[1].Handle, ImageOf(PicEmy250_half_r));
    // The body frame changes every 8 draws and wraps after 4, so draw 17 uses frame 2 and draw 35
    // is back at frame 0.
    EXPECT_EQ(calls[2].Handle, ImageOf(PicEmy250, (draw / 8) % 4));
    EXPECT_NE(calls[0].Handle, 0);
    EXPECT_NE(calls[2].Handle, calls[0].Handle);
    // The parts sit either side of the body; the body on the position.
    EXPECT_LT(calls[0].X, 300);
    EXPECT_GT(calls[1].X, 300);
    EXPECT_EQ(calls[0].X - 300, 300 - calls[1].X);
    // The logged position is the truncated 300.7, 150.2, so the body sits at exactly (300, 150)
    // and the parts mirror about x 300.
    EXPECT_EQ(calls[2].X, 300);
    for (const DrawCall& c : calls) {
      EXPECT_EQ(c.Y, 150);
      EXPECT_EQ(c.Scale, 1.0);
      EXPECT_EQ(c.Angle, 0.0);
      EXPECT_EQ(c.Opacity, 255);
    }
  }
  EXPECT_EQ(e->AnimationCounter, 40);
}

// The stage-3 boss's two flames are drawn at full brightness and opacity
// whatever the drawing before left set.
TEST_F(EnemyDrawCalls, Stage3BossFlamesDrawAtFullBrightness) {
  PictureSwap flame(PicEmy_st1boss_fire, 8, 8, 0xFFFF8000);
  Enemy* e = AddTarget(220, 300, 200);
  // The dim brightness and opacity of 90 are set first, so full values on the flames can only come
  // from DrawEnemy setting them itself.
  SetDrawBrightness(10, 20, 30);
  SetBlendMode(BlendAlpha, 90);
  const std::vector<DrawCall> calls = RotatedDraws(e);
  int flames = 0;
  for (const DrawCall& c : calls) {
    // Only draws of the first fire frame are counted; both flames are expected to use it.
    if (c.Handle != ImageOf(PicEmy_st1boss_fire, 0)) continue;
    flames++;
    EXPECT_EQ(c.BrightR, 255);
    EXPECT_EQ(c.BrightG, 255);
    EXPECT_EQ(c.BrightB, 255);
    EXPECT_EQ(c.Opacity, 255);
  }
  EXPECT_EQ(flames, 2);
}

}  // namespace
