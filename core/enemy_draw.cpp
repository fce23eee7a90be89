// Enemy drawing: the shared sprite primitives with their tints, the small
// life gauge, and DrawEnemy, which draws by the kind's row.
#include "core/enemy_draw.h"

#include <cstdint>

#include "core/angles.h"
#include "core/enemy_kind_table.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

void DrawUntinted(int picture, double x, double y, double scale, double degrees, int alpha) {
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(Trunc(x), Trunc(y), scale, degrees * FloatPi / 180.0, picture, 1);
  SetBlendMode(BlendAlpha, 255);
}

void DrawTinted(const Enemy* e, int picture, double x, double y, double scale, double degrees) {
  DrawEnemySprite(picture, e->TintState, x, y, scale, degrees, 255);
}

void DrawEnemySprite(int picture, int tint, double x, double y, double scale, double angle,
                     double alpha) {
  if (tint == 2) {
    SetDrawBrightness(255, 120, 40);        // dying
  } else if (tint == 3) {
    SetDrawBrightness(255, 164, 0);         // hit flash
  } else {
    SetDrawBrightness(255, 255, 255);
  }
  SetBlendMode(BlendAlpha, Trunc(alpha));
  DrawImageRotated(Trunc(x), Trunc(y), scale, angle * FloatPi / 180.0, picture, 1);
  SetBlendMode(BlendAlpha, 255);
  SetDrawBrightness(255, 255, 255);
}

int LifeGaugeFill(int life, int maxLife) {
  if (life <= 0) return 0;
  // Widened: life x 1000 passes the int range for lives above about 2 million.
  const int64_t step = static_cast<int64_t>(maxLife) * 1000 / 56;
  // A phase without a starting life shows a full bar while it has life.
  if (step <= 0) return 56;
  const int64_t w = static_cast<int64_t>(life) * 1000 / step;
  return w > 56 ? 56 : static_cast<int>(w);
}

void DrawEnemyLifeGauge(Enemy* e) {
  if (e->Kind == 400 || e->Kind == 221) return;
  if (e->Kind == 24) {
    e->GaugeBaseX = Trunc(e->AnchorX[0]);
    e->GaugeBaseY = Trunc(e->AnchorY[0]);
  } else {
    e->GaugeBaseX = Trunc(e->PosX);
    e->GaugeBaseY = Trunc(e->PosY);
  }
  if (e->GaugeTimer <= 0) return;
  const int p = PhaseIndex(e);
  const int life = e->PhaseLife[p];
  if (life > 0) {
    const int gx = e->GaugeBaseX + e->GaugeOffsetX;
    const int gy = e->GaugeBaseY + e->GaugeOffsetY;
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendAlpha, 255);
    DrawImageRegion(gx - 28, gy - 2, 0, 0, 56, 4, ImageOf(PicEmylife, 2), 1);
    const int w = LifeGaugeFill(life, e->PhaseMaxLife[p]);
    if (w > 0) DrawImageRegion(gx - 28, gy - 2, 0, 0, w, 4, ImageOf(PicEmylife, 1), 1);
    DrawImageRotated(gx, gy, 1.0, 0.0, ImageOf(PicEmylife, 0), 1);
  }
  e->GaugeTimer--;
}

void DrawEnemy(Enemy* e) {
  // Kinds without a picture (20, 300, 400) show only the gauge.
  const EnemyKindRow& row = EnemyKindRowOf(e->Kind);
  if (row.Draw != nullptr) row.Draw(e);
  DrawEnemyLifeGauge(e);
}
