// EnemyKind30 (kind 30): a large carrier of stage 5. It glides in sideways
// from the side in Param1, sways while three streams fire (two sweeping guns,
// two aimed guns taking turns, a forward spread) until its 600th frame, then
// drifts out the way it came without firing.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/large_aircraft.h"

namespace {

// One row per mode for the three streams. The sweep guns fire every SweepInterval frames. The
// aimed guns fire the first AimLimit of every 10 slots. The spread fires from muzzle 0 toward the
// heading at a fixed 4.5.
struct Kind30Row {
  int SweepInterval;
  int SweepCount;    // per gun, 10 degrees apart
  double SweepSpeed;
  int AimLimit;
  int AimCount;      // 2 degrees apart
  double AimSpeed;
  int SpreadCount;
  double SpreadSpacing;
};
// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind30Row Kind30Rows[3] = {
    {7, 1, 3.0, 5, 1, 4.0, 3, 2},
    {3, 1, 3.5, 7, 1, 4.5, 3, 2},
    {5, 3, 3.5, 7, 3, 4.7, 7, 12},
};

// The glide starts at 9.5 pixels a frame and sheds 0.18 a frame. After 53 frames of braking the
// speed reaches about 0.04 past zero, and on the next frame it is set to 0 and the move mode drops
// to 0.
const int StayFrames = 600;
const double GlideStart = 9.5;
const double GlideBrake = 0.18;

// (x, y) of each muzzle from the centre for Param1 0; side 1 mirrors x.
const double MuzzleOffsets[4][2] = {{-80, 32}, {-32, -64}, {-96, -48}, {68, 44}};

// Any Param1 other than 0 or 1 gives -1. Such a carrier places no muzzles, does not glide and is
// not drawn.
int Kind30Side(const Enemy* e) {
  if (e->Param1 == 0) return 0;
  if (e->Param1 == 1) return 1;
  return -1;
}

void PlaceKind30Muzzles(Enemy* e) {
  const int side = Kind30Side(e);
  if (side < 0) return;
  for (int i = 0; i < 4; i++) {
    const double dx = side == 0 ? MuzzleOffsets[i][0] : -MuzzleOffsets[i][0];
    e->MuzzleX[i] = e->PosX + dx;
    e->MuzzleY[i] = e->PosY + MuzzleOffsets[i][1];
  }
}

}  // namespace

void EnemyKind30Move(Enemy* e) {
  // t reads ActionFrames2 as degrees, so the drift wobble in modes 30 and 40 repeats every 360
  // frames. Mode 0 zeroes the count.
  const double t = e->ActionFrames2 * RadPerDegree;
  switch (e->MoveMode) {
    case 0: e->ActionFrames2 = 0; break;
    case 10: {
      const int side = Kind30Side(e);
      if (side == 0) {
        if (e->MoveStep == 0) {
          e->VelX = -GlideStart;
          e->MoveStep = 10;
        }
        if (e->VelX < 0) {
          e->VelX += GlideBrake;
        } else {
          e->VelX = 0;
          e->MoveMode = 0;
        }
      } else if (side == 1) {
        if (e->MoveStep == 0) {
          e->VelX = GlideStart;
          e->MoveStep = 10;
        }
        if (e->VelX > 0) {
          e->VelX -= GlideBrake;
        } else {
          e->VelX = 0;
          e->MoveMode = 0;
        }
      }
      break;
    }
    case 20: RunSwayDrift(e); break;
    // Side 0 glided leftward, so it leaves moving right. Mode 40 is the mirror for side 1.
    case 30:
      e->VelX = 0.7;
      e->VelY = 0.1 * std::cos(t);
      e->ActionFrames2++;
      break;
    case 40:
      e->VelX = -0.7;
      e->VelY = 0.1 * std::cos(t);
      e->ActionFrames2++;
      break;
    default: break;
  }
}

int EnemyKind30Step(Enemy* e) {
  const Kind30Row& row = Kind30Rows[ModeColumn()];
  // 135 degrees is down and to the left, the direction side 0 glides, and 45 is the mirror for
  // side 1. The spread and the sweep centre both use this forward heading.
  const double b = e->Param1 == 0 ? 135 : 45;

  const int c0 = e->SlotCounterB[0];
  int a = e->SlotCounterD[0];
  if (c0 % row.SweepInterval == 0) {
    // Every third sweep slot is skipped. The swing runs through ±60 degrees, 11 degrees of phase
    // per slot. For example, at a = 4 it is 60 · sin 44° ≈ 41.7, so the guns fire at b + 41.7 and
    // b - 41.7.
    if (a % 3 != 0) {
      const double swing = 60 * std::sin(11.0 * a * RadPerDegree);
      FireFan(12, nullptr, e->MuzzleX[0], e->MuzzleY[0], b + swing, row.SweepCount, 10,
              row.SweepSpeed);
      FireFan(12, nullptr, e->MuzzleX[1], e->MuzzleY[1], b - swing, row.SweepCount, 10,
              row.SweepSpeed);
    }
    a++;
  }
  e->SlotCounterD[0] = a;
  e->SlotCounterB[0] = c0 + 1;

  const int c1 = e->SlotCounterB[1];
  int w = e->SlotCounterD[2];
  if (c1 % 5 == 0) {
    // Both aimed guns take their angle at the start of every 10-slot cycle, though only one of
    // them fires in that cycle.
    if (w == 0) {
      e->SlotAngle[2] = AngleToPlayer(e->MuzzleX[2], e->MuzzleY[2]);
      e->SlotAngle[3] = AngleToPlayer(e->MuzzleX[3], e->MuzzleY[3]);
    }
    if (w < row.AimLimit) {
      // The gun alternates each cycle through SlotCounterD[1], so the two aimed guns take turns in
      // 50-frame cycles.
      const int m = e->SlotCounterD[1] % 2 == 0 ? 2 : 3;
      FireFan(5, nullptr, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[m], row.AimCount, 2,
              row.AimSpeed);
    }
    w++;
  }
  if (w == 10) {
    e->SlotCounterD[1]++;
    w = 0;
  }
  e->SlotCounterD[2] = w;
  e->SlotCounterB[1] = c1 + 1;

  const int c3 = e->SlotCounterB[3];
  int z = e->SlotCounterD[3];
  if (c3 % 5 == 0) {
    // The spread fires 7 of every 10 slots, 5 frames apart.
    if (z < 7) {
      FireFan(17, nullptr, e->MuzzleX[0], e->MuzzleY[0], b, row.SpreadCount, row.SpreadSpacing,
              4.5);
      PlayEnemyShotSound();
    }
    z++;
  }
  if (z == 10) z = 0;
  e->SlotCounterD[3] = z;
  e->SlotCounterB[3] = c3 + 1;
  // UpdateEnemyKind30 ignores this return value.
  return a;
}

void UpdateEnemyKind30(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->SequencerStep == 0) {
      e->MoveMode = 10;
      e->SequencerStep = 10;
    }
    // SequencerFrames counts from the first frame of step 10, glide included, so the glide time
    // comes out of the 600 frames. Once the step is 20, EnemyKind30Step no longer runs, which ends
    // the firing.
    if (e->SequencerStep == 10) {
      if (e->MoveMode == 0) {
        e->MoveMode = 20;
        EnemyKind30Step(e);
      } else if (e->MoveMode == 20) {
        EnemyKind30Step(e);
      }
      if (e->SequencerFrames == StayFrames) {
        e->SequencerStep = 20;
        // Any Param1 other than 0 drifts left.
        e->MoveMode = e->Param1 == 0 ? 30 : 40;
      } else {
        e->SequencerFrames++;
      }
    }
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    EnemyDeathShared(e);
    if (!e->Alive) return;
  }
  EnemyKind30Move(e);
  PlaceKind30Muzzles(e);
}

void DrawEnemyKind30(Enemy* e) {
  const int side = Kind30Side(e);
  if (side >= 0) {
    DrawEnemySprite(ImageOf(side == 0 ? PicEmy030 : PicEmy030_1), e->TintState, e->PosX, e->PosY,
                    1.0, 0, 255);
  }
  // This counter advances on each draw, not on each update.
  e->AnimationCounter++;
}
