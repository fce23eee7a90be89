// The orb ring (kind 241): twelve orbs that spread from the stage-5 boss's
// centre on a turning ring and fire along its turn. It never moves itself;
// it ends when every orb has left the widened playfield, or at once when the
// boss's death marks it.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage5_boss.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"

namespace {

enum { Orbs = 12, RadiusEntry = 12, EffectVanish = 16 };

// The orb fire interval by difficulty: HEAVEN, ORIGINAL, HELL, ACCEL.
const int OrbFireInterval[] = {15, 7, 8, 10};

bool OrbOutside(const Enemy* e, int i) {
  const int x = static_cast<int>(e->PartX[i]);
  const int y = static_cast<int>(e->PartY[i]);
  return y < -24 || y > 504 || x < 116 || x > 524;
}

}  // namespace

// Fire clock f = SlotCounterB[0], volleys k = SlotCounterD[0].
void OrbRingPattern(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& k = e->SlotCounterD[0];
  const int mode = ModeRow();
  if (f % OrbFireInterval[mode] == 0) {
    for (int i = 0; i < Orbs; i++) {
      const double a = e->Param1 == 0 ? e->OrbAngle[i] + 90 + 5 * k : e->OrbAngle[i] - 90 - 5 * k;
      if (DifficultyMode == ModeHell) {
        FireBossBullet(7, e->PartX[i], e->PartY[i], a, 1.6);
        FireBossBullet(7, e->PartX[i], e->PartY[i], a, 1.5);
      } else {
        FireBossBullet(7, e->PartX[i], e->PartY[i], a, 1.4);
      }
    }
    k++;
  }
  f++;
}

void UpdateOrbRing(Enemy* e) {
  double& radius = e->PartX[RadiusEntry];
  if (e->TimedOut) e->Phase = 10;
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    radius += 2;
    OrbRingPattern(e);
    int outside = 0;
    for (int i = 0; i < Orbs; i++) outside += OrbOutside(e, i);
    if (outside == Orbs) {
      ApplyScoreRule(e);
      ClearEnemy(e);
      return;
    }
  }
  if (e->Phase == 10) {
    e->ShotCollisionMode = CollideNothing;
    for (int i = 0; i < Orbs; i++) {
      SpawnEffect(EffectVanish, static_cast<int>(e->PartX[i]), static_cast<int>(e->PartY[i]), 90, 1.0);
    }
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  const double turn = 17 * e->Param2;
  for (int i = 0; i < Orbs; i++) {
    e->OrbAngle[i] = 0.7 * e->MoveFrames + 30 * i;
    const double a = (turn + e->OrbAngle[i]) * RadPerDegree;
    e->PartX[i] = e->PosX + radius * std::cos(a);
    e->PartY[i] = e->PosY + radius * std::sin(a);
  }
  if (e->Param1 == 0) {
    e->MoveFrames++;
  } else {
    e->MoveFrames--;
  }
}

void DrawOrbRing(Enemy* e) {
  const int t = e->AnimationCounter;
  for (int i = 0; i < 12; i++) {
    DrawUntinted(ImageOf(PicEb14, e->AnimationFrame), e->PartX[i], e->PartY[i], 0.5, 0.0, 255);
  }
  e->AnimationFrame = (t / 4) % 4;
  e->AnimationCounter++;
}
