// EnemyKind9 (kind 9): a large aircraft that glides in sideways, fires aimed
// bursts from its wing guns, opens its wings and head to fire from its
// centre, closes again, and climbs away after two cycles. Destroyed, it burns
// for 130 frames.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

// Each burst has seven slots 5 frames apart, and only the first Limit of them fire. In column 0,
// slots 0 to 3 fire at 2.5, 3.0, 3.5 and 4.0, and slots 4 to 6 stay silent.
struct Kind9BurstRow {
  int Limit;        // volley slots that fire, of the seven in a burst
  int Fan;
  double Spacing;
  double Speed;     // + 0.5 per volley slot
};

// By ModeColumn.
const Kind9BurstRow Kind9Bursts[3] = {
    {4, 1, 0, 2.5},
    {7, 1, 0, 3.5},
    {7, 3, 3, 5.0},
};

// The bursts per firing phase. The gun steps through muzzles 0 to 3, so 8 bursts fire each wing
// gun twice.
const int Kind9BurstCount = 8;
const int BurstSlots = 7;

// The centre gun's single shots around the aim with a random spread.
void FireKind9Singles(Enemy* e, int spread, double speed) {
  // Each of the two shots draws its own random offset around SlotAngle[4], which the caller aims
  // first.
  for (int i = 0; i < 2; i++) {
    const int r = RandomSpread(spread);
    SpawnEnemyBullet(7, nullptr, e->MuzzleX[4], e->MuzzleY[4], e->SlotAngle[4] + r, speed, 0, 0);
  }
}

const LargeDeathRow Kind9Death = {9, DyingSinks, 0.5, 90, 130, 4, 0.0, false, nullptr};

// Covers steps 20, 25, 30, 40 and 50, the whole firing loop, during which the ship sways in place.
bool InLoopSteps(const Enemy* e) { return e->MoveStep >= 20 && e->MoveStep <= 50; }

}  // namespace

// Returns the count of finished bursts b. b % 4 picks the muzzle for each burst, and that muzzle
// is re-aimed at every shot.
int EnemyKind9Pattern1(Enemy* e) {
  const int c = e->SlotCounterA[0];
  int v = e->SlotCounterC[0];
  int b = e->SlotCounterC[1];
  const Kind9BurstRow& row = Kind9Bursts[ModeColumn()];
  if (c % 5 == 0) {
    if (v < row.Limit) {
      const int m = b % 4;
      e->SlotAngle[m] = AngleToPlayer(e->MuzzleX[m], e->MuzzleY[m]);
      FireFan(7, nullptr, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[m], row.Fan, row.Spacing,
              row.Speed + 0.5 * v);
      PlayEnemyShotSound();
    }
    v++;
  }
  // v changes only on fifth frames, so it wraps right after the seventh slot, which makes a burst
  // 35 frames long.
  if (v == BurstSlots) {
    b++;
    v = 0;
  }
  e->SlotCounterC[0] = v;
  e->SlotCounterC[1] = b;
  e->SlotCounterA[0] = c + 1;
  return b;
}

// Fires every second frame until 15 volleys in Heaven or 20 otherwise, each volley 0.25 faster
// than the last. The 20th Original volley flies at 2.5 + 0.25 * 19 = 7.25. In Hell an 11-bullet
// ring at 4.5 goes out with each pair.
void EnemyKind9Pattern2(Enemy* e) {
  const int c = e->SlotCounterA[0];
  const int v = e->SlotCounterD[0];
  const int mode = ModeColumn();
  const int limit = mode == ModeHeaven ? 15 : 20;
  if (c % 2 == 0 && v < limit) {
    e->SlotAngle[4] = AngleToPlayer(e->MuzzleX[4], e->MuzzleY[4]);
    if (mode == ModeHeaven) {
      FireKind9Singles(e, 20, 2.0 + 0.25 * v);
    } else if (mode == ModeHell) {
      const int r = RandomSpread(5);
      FireRing(7, e, e->MuzzleX[4], e->MuzzleY[4], e->SlotAngle[4] + r, 11, 4.5);
      FireKind9Singles(e, 20, 3.5 + 0.25 * v);
    } else {
      FireKind9Singles(e, 25, 2.5 + 0.25 * v);
    }
    PlayEnemyShotSound();
    e->SlotCounterD[0] = v + 1;
  }
  e->SlotCounterA[0] = c + 1;
}

void EnemyKind9Step(Enemy* e) {
  double& ox = e->PartX[3];
  double& oy = e->PartY[3];
  if (e->MoveStep == 0) {
    // Param1 of 1 starts at 10.5 and brakes by 0.2 a frame, about 53 frames, and 0 mirrors it. Any
    // other value starts at -10.5, takes the else branch below and stops in this same frame.
    e->VelX = e->Param1 == 1 ? 10.5 : -10.5;
    e->MoveStep = 10;
  }
  if (e->MoveStep == 10) {
    if (e->Param1 == 0) {
      e->VelX += 0.2;
      if (e->VelX >= 0) {
        e->VelX = 0;
        e->MoveStep = 20;
      }
    } else {
      e->VelX -= 0.2;
      if (e->VelX <= 0) {
        e->VelX = 0;
        e->MoveStep = 20;
      }
    }
  }
  if (e->MoveStep == 20) {
    // The step 25 pause lasts until MoveFrames, cleared here and raised at the end of each step,
    // reaches 30.
    if (EnemyKind9Pattern1(e) == Kind9BurstCount) {
      e->MoveStep = 25;
      e->MoveFrames = 0;
      ResetPatternWork(e);
    }
  }
  if (e->MoveStep == 25 && e->MoveFrames == 30) {
    e->MoveFrames = 0;
    e->MoveStep = 30;
  }
  if (e->MoveStep == 30) {
    // The offsets grow by 3 and 5 a frame and land exactly on 30 and 40 after 10 and 8 frames. The
    // equality test waits until both have arrived.
    if (ox < 30) ox += 3;
    if (oy < 40) oy += 5;
    if (ox == 30 && oy == 40) {
      e->MoveStep = 40;
      e->MoveFrames = 0;
    }
  }
  if (e->MoveStep == 40) {
    // The centre gun starts after 30 frames of settling, and the step ends at frame 120.
    if (e->MoveFrames > 30) EnemyKind9Pattern2(e);
    if (e->MoveFrames == 120) {
      ResetPatternWork(e);
      e->MoveStep = 50;
    }
  }
  if (e->MoveStep == 50) {
    // Closing runs at the same rates back down to exactly 0.
    if (ox > 0) ox -= 3;
    if (oy > 0) oy -= 5;
    if (ox == 0 && oy == 0) {
      // MoveStep2 counts open-close cycles. The second cycle sends the ship to step 70, and the
      // first sends it back to bursts.
      e->MoveStep2++;
      e->MoveFrames = 0;
      e->MoveStep = e->MoveStep2 == 2 ? 70 : 20;
    }
  }
  if (e->MoveStep == 70) e->VelY = -2;
  if (InLoopSteps(e)) {
    // Overwrites the velocity on every loop frame, 0.2 either way. x has a 180-frame period and y
    // a 360-frame period, and both restart whenever MoveFrames is cleared.
    e->VelX = 0.2 * std::cos(2 * e->MoveFrames * RadPerDegree);
    e->VelY = 0.2 * std::sin(e->MoveFrames * RadPerDegree);
  }
  e->MoveFrames++;
}

void EnemyKind9Death(Enemy* e) { RunLargeDeath(e, Kind9Death); }

// PartX[3] and PartY[3] hold the opening offsets. The head rises by oy and each wing moves out by
// ox, so fully open wings sit 90 from the centre. Muzzles 0 to 3 ride the wings, and muzzle 4 is
// the centre gun.
void PlaceEnemyKind9Points(Enemy* e) {
  const double ox = e->PartX[3];
  const double oy = e->PartY[3];
  e->PartX[0] = e->PosX;
  e->PartY[0] = e->PosY - 40 - oy;
  e->PartX[1] = e->PosX - 60 - ox;
  e->PartY[1] = e->PosY;
  e->PartX[2] = e->PosX + 60 + ox;
  e->PartY[2] = e->PosY;
  e->MuzzleX[0] = e->PartX[1] - 20;
  e->MuzzleY[0] = e->PosY + 10;
  e->MuzzleX[1] = e->PartX[2] + 20;
  e->MuzzleY[1] = e->PosY - 8;
  e->MuzzleX[2] = e->PartX[1] + 16;
  e->MuzzleY[2] = e->PosY - 8;
  e->MuzzleX[3] = e->PartX[2] - 16;
  e->MuzzleY[3] = e->PosY + 10;
  e->MuzzleX[4] = e->PosX;
  e->MuzzleY[4] = e->PosY - 16;
}

void DrawEnemyKind9(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy_st1big_body), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  DrawEnemySprite(ImageOf(PicEmy_st1big_head), e->TintState, e->PartX[0], e->PartY[0], 1.0, 0, 255);
  DrawEnemySprite(ImageOf(PicEmy_st1big_l_wing), e->TintState, e->PartX[1], e->PartY[1], 1.0, 0,
                  255);
  DrawEnemySprite(ImageOf(PicEmy_st1big_r_wing), e->TintState, e->PartX[2], e->PartY[2], 1.0, 0,
                  255);
}

void UpdateEnemyKind9(Enemy* e) {
  RunStateSkeleton(e, EnemyKind9Step, EnemyKind9Death);
  // Points are placed after the step, so the guns fire from the previous frame's points.
  if (e->Alive) PlaceEnemyKind9Points(e);
}
