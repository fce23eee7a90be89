// The decelerating bullet types: they slow down to a stop, then burst, scatter,
// or turn toward the player.
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {
double DecelerationOf(int type) { return type == 15 ? 0.07 : 0.05; }

// What happens on the frame the speed reaches 0 or less.
void StopBullet(EnemyBullet* b) {
  switch (b->Type) {
    case 20: case 21: case 24:
      b->VelX = 0.0;
      b->VelY = 0.0;
      break;
    case 32: {
      AimBulletAtPlayer(b);
      int first = RandomUpTo(3);
      int second = RandomUpTo(3);
      b->Angle += first - second;
      SetBulletHeading(b, 4.5);
      break;
    }
    default:  // 15 waits with whatever velocity the last slow-down left
      break;
  }
}

void Type15Wait(EnemyBullet* b) {
  if (b->WaitTimer == 20) {
    AimBulletAtPlayer(b);
    b->Speed = 4.5;
    SetBulletHeading(b, 4.5);
    if (DifficultyMode == 3) {
      b->MoveState = 30;
      ChangeBulletSpeed(b, b->Speed + 0.1);
    } else {
      b->MoveState = 40;
    }
  } else {
    b->WaitTimer++;
  }
}

// Types 20 and 21: wait 30 frames, then an aimed burst.
void BurstWait(EnemyBullet* b) {
  if (b->WaitTimer != 30) {
    b->WaitTimer++;
    return;
  }
  AimBulletAtPlayer(b);
  if (b->Type == 20) {
    for (int i = 0; i < 7; i++) SpawnChildBullet(b, 1, b->Angle - 9 + 3 * i, 4.0);
  } else {
    for (int i = 0; i < 11; i++) SpawnChildBullet(b, 5, b->Angle - 85 + 17 * i, 4.5);
  }
  VanishEnemyBullet(b);
}

void Scatter(EnemyBullet* b) {
  const int perFrame = DifficultyMode == 2 ? 2 : 1;
  for (int i = 0; i < perFrame; i++) {
    int r1 = RandomUpTo(20);
    int r2 = RandomUpTo(360);
    SpawnChildBullet(b, 1, r2, 2.0 + 0.1 * r1);
  }
  b->BulletCounts[0]++;
  const int last = DifficultyMode == 0 ? 50 : 80;
  if (b->BulletCounts[0] >= last) VanishEnemyBullet(b);
}

void StoppedStep(EnemyBullet* b) {
  switch (b->Type) {
    case 15: Type15Wait(b); break;
    case 20: case 21: BurstWait(b); break;
    case 24: Scatter(b); break;
    default: break;  // 32 only flies on
  }
}
}  // namespace

void UpdateDeceleratingBullet(EnemyBullet* b) {
  switch (b->MoveState) {
    case 0:
      ChangeBulletSpeed(b, b->Speed - DecelerationOf(b->Type));
      if (b->Speed > 0.0) return;
      StopBullet(b);
      b->MoveState = 10;
      if (b->Type != 32) StoppedStep(b);
      break;
    case 10:
      StoppedStep(b);
      break;
    case 30:  // type 15 in ACCEL after its launch
      ChangeBulletSpeed(b, b->Speed + 0.1);
      break;
    default:
      break;
  }
}
