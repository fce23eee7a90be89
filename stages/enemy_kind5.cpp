// EnemyKind5 (kind 5): a heavy ground unit that drives in from the side its
// spawn parameter names, stops, and fires rings and aimed spreads from two
// turrets in two attack cycles. Destroyed, it burns for 100 frames and leaves
// a box and three large scorch marks.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

struct Kind5RingRow {
  int Count;
  // Only the first Rings speeds are used. HELL fires the same 21-bullet ring twice, at 4.5 and at
  // 4.2.
  double Speeds[2];   // a second speed fires the same ring again
  int Rings;
};

struct Kind5SpreadRow {
  int Fan;
  double Spacing;
  // Volleys are numbered from 0, so HELL's tenth volley flies at 3.5 + 3.6 = 7.1.
  double Speed;       // + 0.4 per volley
};

// By ModeColumn.
const Kind5RingRow Kind5Rings[3] = {
    {11, {3.2, 0}, 1},
    {17, {4.2, 0}, 1},
    {21, {4.5, 4.2}, 2},
};
const Kind5SpreadRow Kind5Spreads[3] = {
    {1, 0, 2.0},
    {3, 30, 2.5},
    {5, 25, 3.5},
};

// Each burst is three slots 6 calls apart: two ring slots and one empty one, or 18 calls in all.
// Six bursts end the ring phase.
const int Kind5Bursts = 6;
// The unit drives under its own power for this many frames, after which it only moves with the
// ground scroll.
const int DriveFrames = 200;

// Param1 0 drives at 330 degrees, to the right and up. Any other value drives at 210 degrees, to
// the left and up.
bool DrivesRight(const Enemy* e) { return e->Param1 == 0; }

void FireKind5Spread(Enemy* e, int muzzle, int volley) {
  const Kind5SpreadRow& row = Kind5Spreads[ModeColumn()];
  PlayEnemyShotSound();
  const int r = RandomSpread(5);
  FireFan(9, nullptr, e->MuzzleX[muzzle], e->MuzzleY[muzzle], e->SlotAngle[muzzle] + r, row.Fan,
          row.Spacing, row.Speed + 0.4 * volley);
}

void SpawnKind5Remains(Enemy* e) {
  SpawnEnemy(320, TruncToInt(e->PosX - 140), TruncToInt(e->PosY));
  const double x = e->PosX - 140;
  const double side = DrivesRight(e) ? 1 : -1;
  // Three scorch marks 60 pixels apart in a diagonal line, sloping the opposite way for a unit
  // that drives left.
  SpawnEnemyWithParam(311, x + 60 * side, e->PosY - 20, 1.5);
  SpawnEnemyWithParam(311, x, e->PosY, 1.5);
  SpawnEnemyWithParam(311, x - 60 * side, e->PosY + 20, 1.5);
}

const LargeDeathRow Kind5Death = {5, DyingFallsWithGround, 0.0, 60, 100, 4, 0.0, false,
                                  SpawnKind5Remains};

}  // namespace

// Bursts alternate turrets by parity: even bursts use muzzle 0 and odd bursts use muzzle 1. Both
// aims are refreshed at the start of every burst. The first ring of a burst is type 3 and the
// second is type 2.
int EnemyKind5Pattern1(Enemy* e) {
  const int c = e->SlotCounterA[0];
  int v = e->SlotCounterC[0];
  int b = e->SlotCounterC[1];
  if (c % 6 == 0) {
    if (v == 0) {
      e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
      e->SlotAngle[1] = AngleToPlayer(e->MuzzleX[1], e->MuzzleY[1]);
    }
    if (v < 2) {
      PlayEnemyShotSound();
      const Kind5RingRow& row = Kind5Rings[ModeColumn()];
      const int m = b % 2;
      const int type = v == 0 ? 3 : 2;
      for (int i = 0; i < row.Rings; i++) {
        FireRing(type, e, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[m], row.Count, row.Speeds[i]);
      }
    }
    v++;
  }
  if (v == 3) {
    b++;
    v = 0;
  }
  e->SlotCounterC[0] = v;
  e->SlotCounterC[1] = b;
  e->SlotCounterA[0] = c + 1;
  return b;
}

// Runs every 3 calls. Turret 0 fires ten volleys at calls 0 to 27. Turret 1 starts once turret 0
// has fired eight, at call 21, and runs to call 48, so the two overlap. Each turret fixes its aim
// on its own first volley.
void EnemyKind5Pattern2(Enemy* e) {
  const int c = e->SlotCounterA[0];
  if (c % 3 == 0) {
    if (e->SlotCounterC[0] == 0) e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
    if (e->SlotCounterC[0] < 10) {
      FireKind5Spread(e, 0, e->SlotCounterC[0]);
      e->SlotCounterC[0]++;
    }
    if (e->SlotCounterC[1] == 0) e->SlotAngle[1] = AngleToPlayer(e->MuzzleX[1], e->MuzzleY[1]);
    if (e->SlotCounterC[0] > 7 && e->SlotCounterC[1] < 10) {
      FireKind5Spread(e, 1, e->SlotCounterC[1]);
      e->SlotCounterC[1]++;
    }
  }
  e->SlotCounterA[0] = c + 1;
}

void EnemyKind5Step(Enemy* e) {
  // MoveFrames times each step and is cleared on most transitions. MoveFrames2 times the drive
  // independently of the firing steps.
  if (e->MoveStep == 0) {
    e->MoveFrames = 0;
    e->MoveSpeed = 1.5;
    e->Presence = 1;   // on screen from the start
    e->MoveStep = 10;
  }
  if (e->MoveStep == 10 && e->MoveFrames == 120) {
    e->MoveFrames = 0;
    e->MoveStep = 20;
  }
  if (e->MoveStep == 20) {
    if (EnemyKind5Pattern1(e) == Kind5Bursts) {
      ResetPatternWork(e);
      e->MoveStep = 25;
      e->MoveFrames = 0;
    }
  }
  if (e->MoveStep == 25 && e->MoveFrames == 30) {
    e->MoveFrames = 0;
    e->MoveStep = 30;
  }
  if (e->MoveStep == 30) {
    EnemyKind5Pattern2(e);
    // After 120 frames of spreads the unit goes back to rings. After two such rounds, step 40 is
    // entered and firing stops.
    if (e->MoveFrames == 120) {
      e->MoveStep = 20;
      ResetPatternWork(e);
      e->MoveStep2++;
    }
  }
  if (e->MoveStep2 == 2) e->MoveStep = 40;
  if (e->MoveFrames2 < DriveFrames) {
    const double a = (DrivesRight(e) ? 330 : 210) * RadPerDegree;
    e->VelX = e->MoveSpeed * std::cos(a);
    e->VelY = e->MoveSpeed * std::sin(a);
  } else {
    e->VelX = 0;
    e->VelY = 0;
  }
  e->MoveFrames2++;
  // The scroll is added after the drive speed, so the unit rides the ground both while driving and
  // after it stops.
  e->VelY += StageState.ScrollSpeed;
  e->MoveFrames++;
}

void EnemyKind5Death(Enemy* e) { RunLargeDeath(e, Kind5Death); }

void PlaceEnemyKind5Muzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX - 36;
  e->MuzzleX[1] = e->PosX + 36;
  // Muzzle heights swap with the driving direction: the gun that is higher by 30 pixels is always
  // the same physical turret.
  e->MuzzleY[0] = e->PosY + (DrivesRight(e) ? -30 : -60);
  e->MuzzleY[1] = e->PosY + (DrivesRight(e) ? -60 : -30);
}

void DrawEnemyKind5(Enemy* e) {
  const bool right = DrivesRight(e);
  DrawEnemySprite(ImageOf(right ? PicEmy005_r_kage : PicEmy005_l_kage), e->TintState, e->PosX + 10,
                  e->PosY + 10, 1.0, 0, 155);
  DrawEnemySprite(ImageOf(right ? PicEmy005_r : PicEmy005_l), e->TintState, e->PosX, e->PosY, 1.0,
                  0, 255);
}

void UpdateEnemyKind5(Enemy* e) {
  RunStateSkeleton(e, EnemyKind5Step, EnemyKind5Death);
  // Muzzles are placed after RunStateSkeleton returns, so anything fired this frame uses the
  // previous frame's muzzle positions.
  if (e->Alive) PlaceEnemyKind5Muzzles(e);
}
