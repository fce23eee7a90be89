// EnemyKind28 (kind 28): a large aircraft of stage 4. It glides in from above
// and sways for 1500 frames while an aimed stream leaves its nose and
// rotating streams leave its wing points in turn; then it climbs away, still
// firing.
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

// One row per mode. The nose fires the first NoseLimit slots of each 17-slot burst, and the speed
// rises 0.4 per slot. For example, ORIGINAL's tenth slot flies at 4.5 + 0.4 × 9 = 8.1. With
// Widening, each shot is a fan of r + 1 bullets 2 degrees apart, where r cycles 0, 1, 2 from burst
// to burst.
struct Kind28Row {
  int NoseLimit;
  bool Widening;     // fans of r + 1 instead of single bullets
  bool ThreeWay;     // fans at -40, 0, +40
  double NoseSpeed;  // + 0.4 per slot
  int WingInterval;
  int WingStep;
  bool TwoSpeeds;    // 2.8 then 2.6 instead of one at 2.3
};
// By ModeRow: HEAVEN, ORIGINAL, HELL, ACCEL.
const Kind28Row Kind28Rows[4] = {
    {5, false, false, 4.0, 10, 60, false},
    {10, true, false, 4.5, 5, 40, false},
    {10, true, true, 4.5, 5, 36, true},
    {8, false, false, 4.0, 8, 60, false},
};

// A nose burst opens a slot every 3 frames, so 17 slots take 51 frames.
const int BurstSlots = 17;
const int WingsAfter = 120;
const int AttackFrames = 1500;

// Muzzle 0 is the nose, muzzle 1 is the wing 104 pixels to the right, and muzzle 2 is the wing 104
// pixels to the left. They are placed after the move, so the pattern fires from the previous
// frame's positions.
void PlaceKind28Muzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY + 88;
  e->MuzzleX[1] = e->PosX + 104;
  e->MuzzleY[1] = e->PosY + 56;
  e->MuzzleX[2] = e->PosX - 104;
  e->MuzzleY[2] = e->PosY + 56;
}

}  // namespace

int EnemyKind28Pattern(Enemy* e) {
  const Kind28Row& row = Kind28Rows[ModeRow()];
  int c = e->SlotCounterB[0];
  int s = e->SlotCounterD[0];
  int r = e->SlotCounterD[1];
  if (c % 3 == 0) {
    // The aim is fixed once per burst at its first slot, and the whole burst follows it.
    if (s == 0) e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
    if (s < row.NoseLimit) {
      const double speed = row.NoseSpeed + 0.4 * s;
      const double a = e->SlotAngle[0];
      const int n = row.Widening ? r + 1 : 1;
      if (row.ThreeWay) {
        FireFan(12, nullptr, e->MuzzleX[0], e->MuzzleY[0], a - 40, n, 2, speed);
        FireFan(12, nullptr, e->MuzzleX[0], e->MuzzleY[0], a, n, 2, speed);
        FireFan(12, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + 40, n, 2, speed);
      } else {
        FireFan(12, nullptr, e->MuzzleX[0], e->MuzzleY[0], a, n, 2, speed);
      }
      PlayEnemyShotSound();
    }
    s++;
  }
  c++;
  // r is returned, but UpdateEnemyKind28 ignores the value.
  if (s == BurstSlots) {
    s = 0;
    r++;
    if (r > 2) r = 0;
  }
  // Wing rings start once the counter passes WingsAfter. Each ring fires from one wing point.
  // SlotCounterD[11] switches wings every 15 rings, starting with the right wing because the left
  // is used only on odd counts. In ORIGINAL, a wing fires 15 rings 5 frames apart, so 75 frames,
  // with 360 / 40 = 9 directions each.
  if (c > WingsAfter && c % row.WingInterval == 0) {
    const int g = e->SlotCounterD[10];
    const bool left = e->SlotCounterD[11] % 2 != 0;
    for (int o = 0; o < 360; o += row.WingStep) {
      double x, y;
      if (left) {
        x = e->MuzzleX[2] + 20 * std::cos((o - 5 * g) * RadPerDegree);
        y = e->MuzzleY[2] + 20 * std::sin((o - 15 * g + 60) * RadPerDegree);
      } else {
        x = e->MuzzleX[1] + 20 * std::cos((o + 5 * g) * RadPerDegree);
        y = e->MuzzleY[1] + 20 * std::sin((o + 15 * g + 60) * RadPerDegree);
      }
      // Each ring turns 12 degrees from the one before, the same way on both wings, while the ring
      // origins orbit in mirrored directions.
      const double angle = o - 12 * g + 60;
      if (row.TwoSpeeds) {
        SpawnEnemyBullet(7, nullptr, x, y, angle, 2.8, 0, 0);
        SpawnEnemyBullet(7, nullptr, x, y, angle, 2.6, 0, 0);
      } else {
        SpawnEnemyBullet(7, nullptr, x, y, angle, 2.3, 0, 0);
      }
    }
    e->SlotCounterD[10] = g + 1;
    if ((g + 1) % 15 == 0) e->SlotCounterD[11]++;
  }
  e->SlotCounterB[0] = c;
  e->SlotCounterD[0] = s;
  e->SlotCounterD[1] = r;
  return r;
}

void UpdateEnemyKind28(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->SequencerStep == 0) {
      e->MoveMode = AircraftGlide;
      e->SequencerStep = 10;
    }
    if (e->SequencerStep == 10 && e->MoveMode == AircraftStill) {
      e->MoveMode = AircraftSway;
      e->SequencerStep = 20;
    }
    if (e->SequencerStep == 20) {
      EnemyKind28Pattern(e);
      // SequencerStep stays 20, so the pattern keeps firing during the climb, and the climb mode
      // is set again on every frame after the 1500th.
      if (e->SequencerFrames == AttackFrames) {
        e->MoveMode = AircraftClimb;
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
  RunAircraftMove(e);
  PlaceKind28Muzzles(e);
}

void DrawEnemyKind28(Enemy* e) { DrawAircraftBody(e, PicEmy028, PicEmy028_kage, -96, 0.0); }
