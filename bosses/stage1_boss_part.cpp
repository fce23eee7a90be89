// Kind 202: the part ring the stage-1 boss launches in its phase 3. An unseen
// centre carrying nine orbs on a turning ellipse; it flies out sideways,
// drops, then rises away, spraying bullets from every orb. Nothing can hit it.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage1_boss.h"
#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"

namespace {

enum { Orbs = 9, RingType = 7, AimedType = 9 };

// trunc(Param1) > 0: the right-hand part (drifts right, ring turns clockwise).
bool RightHand(const Enemy* e) { return static_cast<int>(e->Param1) > 0; }

void PlaceRing(Enemy* e) {
  const double s = RightHand(e) ? 1 : -1;
  const double turn = e->WorkValue[8];
  for (int k = 0; k < Orbs; k++) {
    e->PartAngle[k] = 40 * k + 3 * s * turn;
    e->PartX[k] = e->PosX + 120 * e->Scale * std::cos(e->PartAngle[k] * RadPerDegree);
    e->PartY[k] = e->PosY + 40 * e->Scale * std::sin(e->PartAngle[k] * RadPerDegree);
  }
  e->WorkValue[8] += 1.0;
}

}  // namespace

void UpdateStage1BossPart(Enemy* e) {
  // The boss's break or death marks its rings.
  if (e->TimedOut == 1) e->Phase = 10;
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    // One step a frame: the ring starts at its centre and fires only once grown.
    if (e->ActionStep == 0) {
      e->ActionStep = 10;
      e->Scale = 0;
      e->VelY = 6.0;
      e->VelX = RightHand(e) ? 2.0 : -2.0;
    } else if (e->ActionStep == 10) {
      if (e->Scale < 1.0) {
        e->Scale += 0.1;
      } else {
        e->Scale = 1.0;
        e->ActionStep = 20;
      }
    } else if (e->ActionStep == 20) {
      Stage1BossPartPattern(e);
    }
    e->VelY -= 0.2;
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  PlaceRing(e);
}

// c = SlotCounterB[0] counts the calls, v = SlotCounterD[0] the aimed volleys
// (each 0.5 faster than the one before).
void Stage1BossPartPattern(Enemy* e) {
  int& c = e->SlotCounterB[0];
  int& v = e->SlotCounterD[0];
  const bool heaven = DifficultyMode == ModeHeaven;
  const bool hell = DifficultyMode == ModeHell;
  const int ringEvery = heaven ? 6 : 4;
  const int aimEvery = heaven ? 8 : 4;

  if (c % ringEvery == 0) {
    for (int k = 0; k < Orbs; k++) {
      if (hell) {
        FireBossBullet(RingType, e->PartX[k], e->PartY[k], e->PartAngle[k], 3.5);
        FireBossBullet(RingType, e->PartX[k], e->PartY[k], e->PartAngle[k], 3.0);
      } else {
        FireBossBullet(RingType, e->PartX[k], e->PartY[k], e->PartAngle[k], 3.0);
      }
    }
    PlayEnemyShotSound();
  }
  if (c > 20 && c % aimEvery == 0) {
    const double speed = (heaven ? 2.0 : 3.0) + 0.5 * v;
    for (int k = 0; k < Orbs; k++) {
      e->SlotAngle[k] = AngleToPlayer(e->PartX[k], e->PartY[k]);
      if (hell) {
        FireBossBullet(AimedType, e->PartX[k], e->PartY[k], e->SlotAngle[k] - 35, speed);
        FireBossBullet(AimedType, e->PartX[k], e->PartY[k], e->SlotAngle[k], speed);
        FireBossBullet(AimedType, e->PartX[k], e->PartY[k], e->SlotAngle[k] + 35, speed);
      } else {
        FireBossBullet(AimedType, e->PartX[k], e->PartY[k], e->SlotAngle[k], speed);
      }
    }
    v++;
  }
  c++;
}

// Nine orbs of the ring picture, pulsing through its four frames.
void DrawStage1BossPart(Enemy* e) {
  const int t = e->AnimationCounter;
  for (int i = 0; i < 9; i++) {
    DrawUntinted(ImageOf(PicEb14, e->AnimationFrame), e->PartX[i], e->PartY[i], e->Scale * 0.5, 0.0,
                 255);
  }
  e->AnimationFrame = (t / 4) % 4;
  e->AnimationCounter++;
}
