// EnemyKind4 (kind 4): a small ground gun riding the ground scroll; it turns
// toward the player and fires two volleys at a time while it is high enough
// on the screen.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

void EnemyKind4Step(Enemy* e) {
  if (e->PosY < 280 && e->Presence == 1) EnemyKind4Pattern(e);
}

// Volley slots of one cycle.
int CycleLength() {
  if (BurstActive) return 5;
  return ModeColumn() == ModeHell ? 10 : 15;
}

}  // namespace

void EnemyKind4Pattern(Enemy* e) {
  int v = e->SlotCounterD[0];
  if (e->SlotCounterA[0] % 10 == 0) {
    if (v < 2) {
      const int s = SnapDown15(e->SlotAngle[0]);
      const int mode = ModeColumn();
      if (mode == ModeHeaven) {
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[0], e->MuzzleY[0], s, 2.0, 0, 0);
      } else if (mode == ModeHell) {
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[0], e->MuzzleY[0], s, 3.5, 0, 0);
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[0], e->MuzzleY[0], s, 3.0, 0, 0);
      } else {
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[0], e->MuzzleY[0], s, 3.0, 0, 0);
      }
    }
    v++;
  }
  e->SlotCounterA[0]++;
  // The cycle shortens when the burst starts: a slot already past the new
  // length starts the next cycle rather than counting on for ever.
  if (v >= CycleLength()) v = 0;
  e->SlotCounterD[0] = v;
}

void EnemyKind4Death(Enemy* e) {
  DropSingleItem(e);
  SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
  SpawnEnemy(310, e->PosX - 140, e->PosY);
  SpawnDebrisRing(e);
  PlaySoundEffect(SoundEbaku3);
  FireRevengeShot(e);
  FinishDeath(e);
}

void UpdateEnemyKind4(Enemy* e) {
  RunStateSkeleton(e, EnemyKind4Step, EnemyKind4Death);
  if (!e->Alive) return;
  e->SlotAngle[0] = TurnWholeDegrees(e->SlotAngle[0], AngleToPlayer(e->PosX, e->PosY));
  e->VelY = StageState.ScrollSpeed;
  const int s = SnapDown15(e->SlotAngle[0]);
  e->MuzzleX[0] = e->PosX + 16 * std::cos(s * RadPerDegree);
  e->MuzzleY[0] = e->PosY + 16 * std::sin(s * RadPerDegree);
}

void DrawEnemyKind4(Enemy* e) {
  const int k = WrapFrame(TruncToInt(e->SlotAngle[0] / 15), 24);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 8), 1.0, 0.0,
                   ImageOf(PicEmy004_1, k), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy004, k), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
}
