// Emitting and bouncing bullet types: the side dropper, the two wall bouncers,
// the aimed fan emitter, the slow starter and the edge burster.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {
// Param2 + 3 bullets; kept to 0..360 so a stray parameter cannot stall a frame.
int FanSize(double param2) {
  // The result is Param2 + 3, so Param2 = 2 gives a fan of 5. NaN or a non-positive result gives
  // 0.
  const double n = param2 + 3;
  if (!(n > 0)) return 0;
  if (n > 360) return 360;
  return static_cast<int>(n);
}

// Converts the velocity direction to degrees using the single-precision pi, so the drawn angle
// follows the bounces.
void FaceVelocity(EnemyBullet* b) { b->Angle = std::atan2(b->VelY, b->VelX) * 180.0 / FloatPi; }
}  // namespace

void UpdateSideDropper(EnemyBullet* b) {
  int every = 8;
  if (DifficultyMode == 0) every = 12;
  if (DifficultyMode == 2) every = 7;
  // Drops a pair perpendicular to the heading every 12 frames in mode 0, 7 in mode 2 and 8
  // otherwise.
  if (b->WaitTimer % every == 0) {
    const double speed = DifficultyMode == 2 ? 2.2 : 2.0;
    SpawnChildBullet(b, 8, b->Angle - 90, speed);
    SpawnChildBullet(b, 8, b->Angle + 90, speed);
  }
  b->WaitTimer++;
}

void UpdateSideWallBouncer(EnemyBullet* b) {
  if (b->PosX < 140 && b->BulletCounts[0] < 4) {
    // When Param1 is 1, the third bounce (count 2) also loses a fifth of the sideways speed.
    if (b->BulletCounts[0] == 2 && b->Param1 == 1.0) b->VelX *= 0.8;
    b->VelX = -b->VelX;
    b->BulletCounts[0]++;
  }
  if (b->PosX > 500 && b->BulletCounts[0] < 4) {
    if (b->BulletCounts[0] == 2 && b->Param1 == 1.0) b->VelX *= 0.8;
    b->VelX = -b->VelX;
    b->BulletCounts[0]++;
  }
  FaceVelocity(b);
  // Its own ACCEL speed-up (+0.02) runs in place of the common one.
}

void UpdateBulletType27(EnemyBullet* b) {
  if (b->BulletTimers[0] % 4 == 0) {
    // The bullet re-aims every 4th frame even after its 10 volleys are spent.
    AimBulletAtPlayer(b);
    if (b->BulletCounts[0] < 10) {
      const int k = b->BulletCounts[0];
      const int n = FanSize(b->Param2);
      const double speed = (DifficultyMode == 0 ? 2.0 : 3.0) + 0.3 * k;
      if (b->Param1 == 0.0) {
        // The fan is centred on the aim. With n = 3 the offsets are -40, 0 and +40.
        for (int i = 0; i < n; i++) SpawnChildBullet(b, 7, b->Angle + 40 * i - 20 * (n - 1), speed);
      } else if (b->Param1 == 1.0) {
        const double snapped = SnapAngle(24, b->Angle);
        for (int i = 0; i < n; i++) SpawnChildBullet(b, 7, snapped + 50 * i - 25 * (n - 1), speed);
      } else if (b->Param1 == 2.0) {
        const double snapped = SnapAngle(12, b->Angle);
        for (int i = 0; i < n; i++) SpawnChildBullet(b, 7, snapped + 50 * i - 25 * (n - 1), speed);
      }
      b->BulletCounts[0]++;
    }
  }
  b->BulletTimers[0]++;
}

void UpdateWallBouncer(EnemyBullet* b) {
  // The limit of 2 is shared by all four walls, so a third wall contact passes through.
  if (b->BulletCounts[0] < 2 && b->PosX < 148) {
    b->VelX = -b->VelX;
    b->BulletCounts[0]++;
  }
  if (b->BulletCounts[0] < 2 && b->PosX > 492) {
    b->VelX = -b->VelX;
    b->BulletCounts[0]++;
  }
  if (b->BulletCounts[0] < 2 && b->PosY < 8) {
    b->VelY = -b->VelY;
    b->BulletCounts[0]++;
  }
  if (b->BulletCounts[0] < 2 && b->PosY > 472) {
    b->VelY = -b->VelY;
    b->BulletCounts[0]++;
  }
  FaceVelocity(b);
}

void UpdateSlowStarter(EnemyBullet* b) {
  // Speed rises by 0.02 a frame only while it is below 2.0, so the last step can end slightly
  // above 2.0.
  if (b->Speed < 2.0) ChangeBulletSpeed(b, b->Speed + 0.02);
}

void UpdateBulletType31(EnemyBullet* b) {
  if (b->Speed >= 3.0) {
    b->Speed = 3.0;
  } else {
    ChangeBulletSpeed(b, b->Speed + 0.02);
  }
  // Leaving the box 140..500 by 0..480 turns this bullet into a burst.
  if (b->PosX < 140 || b->PosX > 500 || b->PosY < 0 || b->PosY > 480) {
    b->BulletCounts[0] = RandomUpTo(5);
    AimBulletAtPlayer(b);
    // The step is 360/19. Each of the three rings, offset by -2, 0 and +2 degrees, has 19 bullets,
    // 57 children in all. The ring speed is 1.0 plus 0.2 per step of the random count.
    const double step = 18.94736842105263;
    const double speed = 1.0 + 0.2 * b->BulletCounts[0];
    const double offsets[3] = {-2.0, 0.0, 2.0};
    for (double offset : offsets) {
      double angle = b->Angle + offset;
      for (int k = 1; k <= 19; k++) {
        angle += step;
        SpawnChildBullet(b, 19, angle, speed);
      }
    }
    b->Angle = 0.0;
    b->Speed = 0.0;
    VanishEnemyBullet(b);
  }
}
