// The charging bullet types: a large orb grows while it stands still (riding
// its owner for 14, 16 and 29), then launches and sprays smaller bullets.
// An owner that is gone leaves the orb where it is.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {
// Follows muzzle 0 of the owner. When the owner is gone the bullet keeps its last position, so an
// orb whose owner died charges and launches from where it stood.
void RideOwnerMuzzle(EnemyBullet* b) {
  Enemy* owner = b->Owner.Get();
  if (owner == nullptr) return;
  b->PosX = owner->MuzzleX[0];
  b->PosY = owner->MuzzleY[0];
}

void StopMoving(EnemyBullet* b) {
  b->VelX = 0.0;
  b->VelY = 0.0;
}
}  // namespace

// Each charge state is tested with its own if, not else-if, so a bullet that moves to the next
// state runs that state's code on the same frame.
void UpdateBulletType14(EnemyBullet* b) {
  if (b->ChargeState == 0) {
    // Growing by 0.05 a frame takes about 20 frames to reach full size. The velocity is zeroed
    // every frame so the orb only rides its owner.
    if (b->Scale < 1.0) {
      b->Scale += 0.05;
      StopMoving(b);
    } else {
      b->Scale = 1.0;
      b->ChargeState = 10;
    }
    RideOwnerMuzzle(b);
  }
  if (b->ChargeState == 10) {
    // The orb launches on the first frame its timer passes 20. The timer is then reset so the
    // spray below counts from 0.
    if (b->BulletTimers[0] > 20) {
      SetBulletHeading(b, b->Speed);
      b->BulletTimers[0] = 0;
      b->ChargeState = 20;
    } else {
      b->BulletTimers[0]++;
    }
    RideOwnerMuzzle(b);
  }
  if (b->ChargeState == 20) {
    ChangeBulletSpeed(b, b->Speed + 0.06);
    // Two children go out every 4th frame, for 10 volleys. The angle jitter is the difference of
    // two draws, so it is centred on the heading. The speed falls from 3.5 by 0.1 per step of r1;
    // r1 = 7 gives 2.8.
    if (b->BulletTimers[0] % 4 == 0 && b->BulletCounts[0] < 10) {
      for (int i = 0; i < 2; i++) {
        int r1 = RandomUpTo(20);
        int r2 = RandomUpTo(10);
        int r3 = RandomUpTo(10);
        SpawnChildBullet(b, 9, b->Angle + r2 - r3, 3.5 - 0.1 * r1);
      }
      b->BulletCounts[0]++;
    }
    b->BulletTimers[0]++;
  }
}

void UpdateBulletType16(EnemyBullet* b) {
  if (b->ChargeState == 0) {
    if (b->Scale < 1.0) {
      b->Scale += 0.05;
      StopMoving(b);
    } else {
      b->Scale = 1.0;
      b->ChargeState = 10;
      // Unlike type 14, this orb sets its heading and launches as soon as it reaches full size,
      // with no wait.
      SetBulletHeading(b, b->Speed);
    }
    RideOwnerMuzzle(b);
  }
  if (b->ChargeState == 10) {
    ChangeBulletSpeed(b, b->Speed + 0.06);
    const int every = DifficultyMode == 0 ? 10 : 7;
    if (b->BulletTimers[0] % every == 0) {
      // Children only appear while the orb is above y 400. The volley count still rises below that
      // line, so the offset keeps stepping.
      if (b->PosY < 400) {
        const int k = b->BulletCounts[0];
        // Param1 0 turns the perpendicular pair clockwise by 5 degrees per volley; any other value
        // turns it the other way. At k = 3 the offset is +15 or -15.
        const double o = b->Param1 == 0.0 ? 5.0 * k : -5.0 * k;
        static const double Heaven[] = {2.0};
        static const double Original[] = {3.0};
        static const double Hell[] = {3.2, 3.5, 3.8};
        const double* speeds = Original;
        int count = 1;
        // Mode 0 uses the Heaven table and mode 2 the three Hell speeds. Every other mode fires
        // one pair at 3.0.
        if (DifficultyMode == 0) speeds = Heaven;
        if (DifficultyMode == 2) {
          speeds = Hell;
          count = 3;
        }
        for (int i = 0; i < count; i++) {
          SpawnChildBullet(b, 7, b->Angle + 90 + o, speeds[i]);
          SpawnChildBullet(b, 7, b->Angle - 90 + o, speeds[i]);
        }
      }
      b->BulletCounts[0]++;
    }
    b->BulletTimers[0]++;
  }
}

namespace {
// Types 25 and 26: grow where spawned, wait 20 frames, then sink and emit.
void ChargeAndSink(EnemyBullet* b, double sinkSpeed) {
  if (b->ChargeState == 0) {
    if (b->Scale < 1.0) {
      // Growth here is 0.03 a frame, slower than types 14 and 16, and there is no owner to ride.
      b->Scale += 0.03;
      StopMoving(b);
    } else {
      b->Scale = 1.0;
      b->ChargeState = 5;
    }
  }
  if (b->ChargeState == 5) {
    if (b->WaitTimer == 20) {
      // Only the velocity is set, not Angle, so EmitBackSpread works from the angle the bullet was
      // spawned with.
      b->VelX = std::cos(90 * RadPerDegree) * sinkSpeed;
      b->VelY = std::sin(90 * RadPerDegree) * sinkSpeed;
      b->ChargeState = 10;
    } else {
      b->WaitTimer++;
    }
  }
}

void EmitSpiral(EnemyBullet* b) {
  const int k = b->BulletCounts[0];
  const bool forward = b->Param1 == 0.0;
  switch (DifficultyMode) {
    case 0:
      // Each volley steps 9 degrees. With k = 10 a forward spiral fires at 360 and a reverse one
      // at 180; both start at 270 when k = 0.
      SpawnChildBullet(b, 12, forward ? (k + 30) * 9 : (30 - k) * 9, 2.3);
      break;
    case 2:
      for (int i = 0; i < 3; i++) {
        SpawnChildBullet(b, 13, forward ? 230 + 9 * k + 20 * i : 260 - 9 * k + 30 * i, 3.0);
      }
      for (int i = 0; i < 3; i++) {
        SpawnChildBullet(b, 12, forward ? 250 + 9 * k + 20 * i : 240 - 9 * k + 30 * i, 3.3);
      }
      break;
    default:
      SpawnChildBullet(b, 13, forward ? 250 + 9 * k : 290 - 9 * k, 3.0);
      SpawnChildBullet(b, 12, forward ? 270 + 9 * k : 270 - 9 * k, 3.3);
      break;
  }
}

void EmitBackSpread(EnemyBullet* b) {
  const int k = b->BulletCounts[0];
  // The spread points back along the bullet's angle. It turns 5 degrees per volley, the way chosen
  // by Param1.
  const double base = b->Param1 == 0.0 ? b->Angle - 180 + 5 * k : b->Angle + 180 - 5 * k;
  switch (DifficultyMode) {
    case 0:
      for (int i = 0; i < 2; i++) SpawnChildBullet(b, 7, base - 5 + 10 * i, 3.0);
      break;
    case 2:
      for (int i = 0; i < 6; i++) SpawnChildBullet(b, 7, base - 25 + 10 * i, 4.0);
      break;
    default:
      for (int i = 0; i < 3; i++) SpawnChildBullet(b, 7, base - 10 + 10 * i, 4.0);
      break;
  }
}
}  // namespace

void UpdateBulletType25(EnemyBullet* b) {
  ChargeAndSink(b, 2.0);
  if (b->ChargeState == 10) {
    if (b->BulletTimers[0] % 3 == 0) {
      // A volley comes every 3rd frame, at most 40 of them. The count keeps rising after that, so
      // the bullet then falls silent.
      if (b->BulletCounts[0] < 40) EmitSpiral(b);
      b->BulletCounts[0]++;
    }
    b->BulletTimers[0]++;
  }
}

void UpdateBulletType26(EnemyBullet* b) {
  ChargeAndSink(b, 3.0);
  if (b->ChargeState == 10) {
    if (b->BulletTimers[0] % 4 == 0) {
      if (b->PosY < 400) EmitBackSpread(b);
      b->BulletCounts[0]++;
    }
    b->BulletTimers[0]++;
  }
}

void UpdateBulletType29(EnemyBullet* b) {
  // States 0 and 10 hold the orb 80 above its owner. This overrides the downward velocity set when
  // growth ends until state 20 begins.
  if (b->ChargeState < 11) {
    if (Enemy* owner = b->Owner.Get()) {
      b->PosX = owner->PosX;
      b->PosY = owner->PosY - 80;
    }
  }
  if (b->ChargeState == 0) {
    if (b->Scale < 1.0) {
      b->Scale += 0.02;
    } else {
      b->VelY = 1.0;
      b->Scale = 1.0;
      b->ChargeState = 10;
    }
  }
  if (b->ChargeState == 10) {
    if (b->BulletTimers[0] == 90) {
      PlaySoundEffect(SoundDon10A);
      b->ChargeState = 20;
      // A random phase spreads the pair spawns, one every 25 frames, so several orbs do not fire
      // together.
      b->BulletTimers[1] = RandomUpTo(15);
    } else {
      b->BulletTimers[0]++;
    }
  }
  if (b->ChargeState == 20) {
    ChangeBulletSpeed(b, b->Speed + 0.05);
    if (b->BulletTimers[0] % 25 == b->BulletTimers[1]) {
      SpawnEnemyBulletSorted(b->PosX, b->PosY, 0.0, 0.1, 0.0, 0.0);
      SpawnEnemyBulletSorted(b->PosX, b->PosY, 180.0, 0.1, 0.0, 0.0);
    }
    b->BulletTimers[0]++;
  }
}
