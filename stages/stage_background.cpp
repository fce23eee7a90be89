// The stage backgrounds: flat pictures 360 pixels wide with their left edge
// at screen x 140. Repeating tiles move with GroundScroll or BackScroll; the
// long pictures of stages 2 and 4 are cut into strips of 360 x 480 from the
// bottom up and pass once under the play field.
#include <cmath>

#include "core/game_state.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {

// The pictures of our own, under the names the backgrounds know them by.
enum {
  Stage3Tile = PicStage3_tile,          // 480 high
  Stage4Tile = PicStage4_tile,          // 640 high
  Stage4StripsA = PicStage4_strips_a,   // up to 40 strips
  Stage4StripsB = PicStage4_strips_b,
  Stage5GroundTile = PicStage5_ground,  // 480 high
  Stage5FarTile = PicStage5_far,        // 520 high
  Stage5DeepTile = PicStage5_deep,      // 960 high
};
// For ship types other than 4; for ship type 4; its out-of-ranking variant.
const int EndingPictures[3] = {PicEnding_0, PicEnding_1, PicEnding_2};

const int PlayFieldLeft = 140;
const int StripHeight = 480;

// trunc(p) mod h, kept in 0..h-1 whatever p is.
int TileOffset(double p, int h) {
  double m = std::fmod(std::trunc(p), static_cast<double>(h));
  if (m < 0) m += h;
  if (!(m >= 0 && m < h)) return 0;
  return static_cast<int>(m);
}

// Two copies of a tile, one above the other, which together cover the play
// field's height for every offset.
void DrawTilePair(int picture, double position, int height) {
  int r = TileOffset(position, height);
  int handle = ImageOf(picture);
  DrawImage(PlayFieldLeft, r - height, handle, 1);
  DrawImage(PlayFieldLeft, r, handle, 1);
}

// The strip under the bottom of the play field and the one above it. A strip
// beyond the picture's last draws nothing (ImageOf checks the frame).
void DrawStripPair(int picture, int strip, int r) {
  DrawImage(PlayFieldLeft, r, ImageOf(picture, strip), 1);
  DrawImage(PlayFieldLeft, r - StripHeight, ImageOf(picture, strip + 1), 1);
}

// Both long pictures of a stage, from GroundScroll: the translucent one
// first, then the solid one over it.
void DrawLongPictures(int under, int underOpacity, int over) {
  double t = std::trunc(StageState.GroundScroll);
  if (!(t >= 0)) return;
  int i = static_cast<int>(t / StripHeight);
  int r = TileOffset(t, StripHeight);
  SetBlendMode(BlendAlpha, underOpacity);
  DrawStripPair(under, i, r);
  SetBlendMode(BlendAlpha, 255);
  DrawStripPair(over, i, r);
}

void DrawStage1Background() {
  DrawTilePair(PicBack_10, StageState.BackScroll, 480);
  DrawImage(PlayFieldLeft, static_cast<int>(StageState.GroundScroll) - 8292, ImageOf(PicSt1), 1);
}

void DrawStage3Background() { DrawTilePair(Stage3Tile, StageState.BackScroll, 480); }

void DrawExtraBossBackground() {
  DrawTilePair(Stage5GroundTile, StageState.GroundScroll, 480);
  if (StageState.ScrollPhase == 60) DrawTilePair(Stage5DeepTile, StageState.BackScroll, 960);
}

void DrawEndingRiseBackground() {
  DrawTilePair(Stage5GroundTile, StageState.GroundScroll, 480);
  DrawTilePair(Stage5FarTile, StageState.BackScroll, 520);
}

void DrawEndingPicture() {
  int opacity = 255;
  int picture = EndingPictures[0];
  if (RunRecord[1] == 4) {
    opacity = 200;
    picture = UnrankedVariant ? EndingPictures[2] : EndingPictures[1];
  }
  SetBlendMode(BlendAlpha, opacity);
  DrawImageRotated(320, 240, 1.0, 0.0, ImageOf(picture), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
}

}  // namespace

void DrawStage2Background() {
  DrawTilePair(PicSt2_back_main, StageState.GroundScroll, 480);
  if (StageState.GroundScroll < 9600) DrawLongPictures(PicSt2_2, 200, PicSt2);
}

void DrawStage4Background() {
  DrawTilePair(Stage4Tile, StageState.BackScroll, 640);
  if (StageState.GroundScroll < 19200) DrawLongPictures(Stage4StripsB, 150, Stage4StripsA);
}

void DrawStage5Background() {
  int phase = StageState.ScrollPhase;
  DrawTilePair(Stage5GroundTile, StageState.GroundScroll, 480);
  if (phase <= 40) DrawTilePair(Stage5FarTile, StageState.BackScroll, 520);
  if (phase == 60) DrawTilePair(Stage5DeepTile, StageState.BackScroll, 960);
  if (phase >= 30 && StageState.StageShade > 0) {
    SetBlendMode(BlendAlpha, StageState.StageShade);
    // From x 139, one pixel left of the play field.
    DrawRectangle(139, 0, 500, 480, MakeColour(0, 0, 0), 1);
    SetBlendMode(BlendAlpha, 255);
  }
}

void DrawStageBackground() {
  switch (StageState.StageNumber) {
    case 1:
    case 11:
      DrawStage1Background();
      break;
    case 2:
    case 12:
      DrawStage2Background();
      break;
    case 3:
    case 13:
      DrawStage3Background();
      break;
    case 4:
    case 14:
      DrawStage4Background();
      break;
    case 5:
    case 15:
      DrawStage5Background();
      break;
    case 16:
      DrawExtraBossBackground();
      break;
    case 18:
      DrawEndingRiseBackground();
      break;
    case 19:
      DrawEndingPicture();
      break;
    default:
      break;
  }
}
