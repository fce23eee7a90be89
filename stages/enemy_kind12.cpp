// EnemyKind12 (kind 12): a turret unit with kind 11's gun and burst that
// drifts down at a fixed speed; destroyed, it scatters a ring of eighteen
// items. No timeline spawns it.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_draw.h"
#include "core/item.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

const double DriftSpeed = 1.5;

void EnemyKind12Death(Enemy* e) {
  // A ring of items instead of DropItems, whatever its ItemCount.
  for (int a = 0; a <= 340; a += 20) {
    AddSingleItem(ItemMedal, e->PosX + 80 * std::cos(a * RadPerDegree),
                  e->PosY + 80 * std::sin(a * RadPerDegree));
  }
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

}  // namespace

void EnemyKind12Step(Enemy* e) { EnemyKind11Step(e); }

void UpdateEnemyKind12(Enemy* e) {
  RunStateSkeleton(e, EnemyKind12Step, EnemyKind12Death);
  if (e->Alive) e->VelY = DriftSpeed;
}

void DrawEnemyKind12(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy012), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
}
