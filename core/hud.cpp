// The HUD, drawn once a frame after the life gauges and before the panels.
// Top elements leave upward or leftward by SlideOffset, the bottom row downward.
#include "core/hud.h"

#include <cstdio>

#include "core/fade_text.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "core/state_hash.h"
#include "platform/platform.h"

HudStateRecord HudState;

namespace {

// The stock picture of each ship type: the untilted frame of its sheet at half
// size; ship type 4 has a stock picture of its own, half its sheet's size,
// drawn at full size.
struct StockPictureRow {
  int Picture;
  int Frame;
  double Scale;
};
// Indexed by PlayerShipType, which DrawStockAndGuard range-checks first; the ship type 4 row uses
// frame 0 at scale 1.0.
const StockPictureRow StockPictures[ShipTypeCount] = {
    {PicMyship, 3, 0.5}, {PicMyship2, 3, 0.5}, {PicShip2, 3, 0.5}, {PicShip3, 3, 0.5},
    {PicShip4_stock, 0, 1.0},
};

const char* const ModeNames[4] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

// Truncates toward zero, so negative slide offsets such as -0.7 become 0 rather than -1.
int Trunc(double v) { return static_cast<int>(v); }

// A number right-aligned so its last glyph ends at `right` + 12.
void DrawNumberRight(int value, int right, int y) {
  char text[16];
  int n = std::snprintf(text, sizeof text, "%d", value);
  DrawGlyphRow(text, right - 12 * n, y);
}

// Place 1 of the all-ships ranking of the mode; 0 for a mode without a ranking.
int HighScoreOf(int mode) {
  if (mode < 0 || mode >= ScoreModes) return 0;
  return ScoreTable[ScoreGroupTotal][mode][0].Fields[ScoreFieldScore];
}

// Moves one pixel per call toward 20 while the ship is below y 444, and back toward 0 otherwise,
// so a full drop takes 20 frames.
void StepBombSlide() {
  if (PlayerY > 444) {
    if (HudState.BombSlide < 20) HudState.BombSlide++;
  } else {
    if (HudState.BombSlide > 0) HudState.BombSlide--;
  }
}

}  // namespace

// Integer division: a gauge of 2000 gives 2000000 / 12820 = 156, and the bar grows one pixel per
// roughly 12.8 gauge units.
int BurstBarWidth(int burstGauge) { return burstGauge * 1000 / 12820; }

const char* ModeName(int mode) { return mode >= 0 && mode < 4 ? ModeNames[mode] : "UNKNOWN"; }

void DrawHud() {
  HudStateRecord& h = HudState;
  // Taken from last frame's SlideIn, before it advances: SlideIn 0 puts the HUD 64 px out. At 0.02
  // a frame it takes about 50 frames, and the else branch pins it to exactly 1.0 so the offset
  // reaches 0.
  h.SlideOffset = (1.0 - h.SlideIn) * 64;
  // SlideIn only advances here, and only while neither banner is up; this function never lowers
  // it.
  if (!StageStartShown && !StageClearShown) {
    if (h.SlideIn < 1.0) {
      h.SlideIn += 0.02;
    } else {
      h.SlideIn = 1.0;
    }
  }
  // One pixel per frame, so the score lines take 16 frames to rise fully and 16 to return.
  if (h.GaugeUp == 1) {
    if (h.GaugeSlide > -16) h.GaugeSlide--;
  } else {
    if (h.GaugeSlide < 0) h.GaugeSlide++;
  }
  DrawStockAndGuard();
  // Bombs sit 24 px apart from x 324 and also drop by BombSlide; they are not drawn in the
  // unranked variant or the demo.
  if (!UnrankedVariant && !AttractDemo) {
    StepBombSlide();
    for (int i = 0; i < Bombs; i++) {
      DrawImage(324 + 24 * i, Trunc(h.SlideOffset) + 446 + h.BombSlide, ImageOf(PicBomb), 1);
    }
  }
  DrawReadyBanner();
  DrawScorePanel();
  if (!AttractDemo) {
    // y is -SlideOffset, so with SlideIn at 0 the mode name sits 64 px above the screen.
    DrawTextCentred(ModeName(DifficultyMode), 306, -Trunc(h.SlideOffset), 255, 0);
    // The medal icon moves to a new frame every 2 HUD frames through the 50 item frames, and it
    // moves left with ClearSlide.
    DrawImageRotated(Trunc(h.ClearSlide + 152 - h.SlideOffset), 72, 0.5, 0,
                     ItemFrames[(h.HudFrame / 2) % 50], 1, 0, 0);
    char medals[16];
    std::snprintf(medals, sizeof medals, "%d", CollectedItemCount);
    DrawGlyphRow(medals, 140 + Trunc(h.ClearSlide - h.SlideOffset), 88);
  }
  // Updated after drawing, one pixel per frame, so the medal counter needs 100 frames to fully
  // leave.
  if (StageClearShown == 1) {
    if (h.ClearSlide > -100) h.ClearSlide--;
  } else {
    if (h.ClearSlide < 0) h.ClearSlide++;
  }
  // Advanced last, so every pulse and animation in this frame reads the same HudFrame.
  h.HudFrame++;
}

void DrawStockAndGuard() {
  if (AttractDemo) return;
  const HudStateRecord& h = HudState;
  SetBlendMode(BlendAlpha, 255);
  // A ship type outside the table draws no stock, though the guard marker can still appear.
  if (PlayerShipType >= 0 && PlayerShipType < ShipTypeCount) {
    const StockPictureRow& row = StockPictures[PlayerShipType];
    int picture = ImageOf(row.Picture, row.Frame);
    for (int i = 0; i < Lives; i++) {
      DrawImageRotated(156 + 24 * i, Trunc(48 - h.SlideOffset), row.Scale, 0, picture, 1, 0, 0);
    }
  }
  if (Bombs > 0 && AutoGuardOn == 1) {
    SetBlendMode(BlendAlpha, PulseOpacity(h.HudFrame * 3.0, 100, 155));
    DrawGlyphRow("GUARD", 148, Trunc(40 - h.SlideOffset));
    SetBlendMode(BlendAlpha, 255);
  }
}

void DrawReadyBanner() {
  if (UnrankedVariant) return;
  const HudStateRecord& h = HudState;
  int w = BurstBarWidth(BurstGauge);
  // Built before the demo check; its second argument follows the bar width (0 to 156), or is 230
  // while a burst is active.
  unsigned colour = MakeColour(40, BurstActive ? 230 : w, 255);
  if (AttractDemo) return;
  // The whole bottom row moves down with both the bomb slide and the slide-out.
  double bottomRow = h.BombSlide + h.SlideOffset;
  DrawRectangle(158, Trunc(455 + bottomRow), 158 + w, Trunc(473 + bottomRow), colour, 1);
  // While a burst is active the frame alternates every 4 HUD frames.
  int frame = BurstActive ? (h.HudFrame / 4) % 2 : 0;
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(236, Trunc(464 + bottomRow), 1.0, 0, ImageOf(PicBurst_waku, frame), 1, 0, 0);
  // The animated gauge and the READY!! text appear only at exactly BurstGaugeFull.
  if (BurstGauge != BurstGaugeFull) return;
  // 78 pieces 2 px apart, from x 159 to 313, each one frame ahead of its left neighbour, so the
  // pattern scrolls as HudFrame grows.
  for (int c = 0; c < 78; c++) {
    DrawImageRotated(159 + 2 * c, Trunc(464 + bottomRow), 1.0, 0,
                     ImageOf(PicBurst_gauge, (h.HudFrame + c) % 78), 1, 0, 0);
  }
  SetBlendMode(BlendAlpha, PulseOpacity(h.HudFrame * 3.0, 55, 200));
  DrawGlyphRow("READY!!", 194, Trunc(456 + bottomRow));
  SetBlendMode(BlendAlpha, 255);
}

void DrawScorePanel() {
  if (AttractDemo) return;
  const HudStateRecord& h = HudState;
  SetBlendMode(BlendAlpha, 255);
  int top = Trunc(h.GaugeSlide - h.SlideOffset);
  int second = Trunc(h.GaugeSlide + 16 - h.SlideOffset);
  DrawGlyphRow("SCORE", 188, top);
  DrawNumberRight(Score, 248, second);
  if (!PracticeRun && !ReplayPlayback) {
    int hi = HighScoreOf(DifficultyMode);
    DrawGlyphRow("HISCORE", 278, top);
    // The larger of the live score and the place-1 score, so a new record shows as it is being
    // set.
    DrawNumberRight(Score > hi ? Score : hi, 362, second);
  }
  if (ReplayPlayback) DrawGlyphRow("REPLAY", 284, -Trunc(h.SlideOffset));
}

void ResetHudState(HudStateRecord* hud) {
  hud->HudFrame = 0;
  hud->GaugeSlide = 0;
  hud->BombSlide = 0;
  hud->GaugeUp = 0;
  hud->ClearSlide = 0;
  hud->SlideOffset = 0.0;
  hud->SlideIn = 0.0;
}

void HashHud(StateHasher& h) {
  h.AddValue(HudState.HudFrame); h.AddValue(HudState.GaugeSlide); h.AddValue(HudState.BombSlide);
  h.AddValue(HudState.GaugeUp); h.AddValue(HudState.ClearSlide);
  h.AddValue(HudState.SlideOffset); h.AddValue(HudState.SlideIn);
}
