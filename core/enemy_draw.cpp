// Enemy drawing: the shared sprite primitives with their tints, the small
// life gauge, and DrawEnemy's dispatch by kind.
#include "core/enemy_draw.h"

#include <cmath>
#include <cstdint>

#include "bosses/boss_operations.h"
#include "core/angles.h"
#include "core/object_lists.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"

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
  switch (e->Kind) {
    // Regular kinds and special objects: each kind's case comes with the kind.
    case 0: DrawEnemyKind0(e); break;
    case 1: case 7: DrawSmallFighter(e); break;
    case 2: DrawTripleGunship(e); break;
    case 3: DrawSwivelTurret(e); break;
    case 4: DrawEnemyKind4(e); break;
    case 5: DrawEnemyKind5(e); break;
    case 6: DrawEnemyKind6(e); break;
    case 8: DrawTurretUnit(e); break;
    case 9: case 22: DrawEnemyKind9(e); break;   // the stage-1 large-aircraft pictures
    case 10: DrawEnemyKind10(e); break;
    case 11: DrawEnemyKind11(e); break;
    case 12: DrawEnemyKind12(e); break;
    case 13: DrawEnemyKind13(e); break;
    case 14: DrawEnemyKind14(e); break;
    case 15: DrawEnemyKind15(e); break;
    case 16: DrawEnemyKind16(e); break;
    case 17: DrawEnemyKind17(e); break;
    case 18: DrawEnemyKind18(e); break;
    case 19: DrawEnemyKind19(e); break;
    case 21: DrawEnemyKind21(e); break;
    case 24: DrawEnemyKind24(e); break;
    case 23: DrawEnemyKind23(e); break;
    case 25: DrawEnemyKind25(e); break;
    case 26: DrawEnemyKind26(e); break;
    case 27: DrawEnemyKind27(e); break;
    case 28: DrawEnemyKind28(e); break;
    case 29: DrawEnemyKind29(e); break;
    case 30: DrawEnemyKind30(e); break;
    case 31: DrawEnemyKind31(e); break;
    case 32: DrawEnemyKind32(e); break;
    case 33: DrawEnemyKind33(e); break;
    case 34: DrawEnemyKind34(e); break;
    case 310: case 311: DrawGroundMark(e); break;
    case 312: DrawGroundWreck(e); break;
    case 320: DrawBoxObject(e); break;
    case 410: DrawEndingRiser(e); break;
    case 420: DrawEndingShip(e); break;
    case 430: DrawBackdropObject(e); break;

    // Mid-bosses and bosses.
    case 100: DrawStage1Midboss(e); break;
    case 101: DrawStage1MidbossPart(e); break;
    case 110: DrawStage2Midboss(e); break;
    case 120: DrawStage3Midboss(e); break;
    case 121: DrawStage3MidbossPod(e); break;
    case 130: DrawStage4Midboss(e); break;
    case 140: DrawStage5Midboss(e); break;
    case 200: DrawStage1Boss(e); break;
    case 201: DrawStage1BossPreform(e); break;
    case 202: DrawStage1BossPart(e); break;
    case 210: DrawStage2Boss(e); break;
    case 220: DrawStage3Boss(e); break;
    case 221: DrawStage3BossDrone(e); break;
    case 230: DrawStage4Boss(e); break;
    case 240: DrawStage5Boss(e); break;
    case 241: DrawOrbRing(e); break;
    case 250: DrawExtraBoss(e); break;
    case 251: DrawExtraBossEmitter(e); break;
    case 252: DrawExtraBossMine(e); break;
    case 253: DrawExtraBossTurret(e); break;

    // 20, 300, 400 and every kind without a picture: only the gauge.
    default: break;
  }
  DrawEnemyLifeGauge(e);
}
