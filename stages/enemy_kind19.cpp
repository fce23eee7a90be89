// EnemyKind19 (kind 19): a chain fighter of stages 3 and 5. It flies in at
// 9 pixels a frame along the edge it came from, swings round through a
// downward U-turn and flies out on the same side, firing single aimed
// bullets on a beat that ripples down its chain.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind19Row {
  int Interval;
  double Speeds[2];   // a second speed fires on the same line
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind19Row Kind19Rows[3] = {
    {24, {2.5, 0}},
    {18, {3.5, 0}},
    {16, {3.5, 3.8}},
};

const double FlightSpeed = 9;
const int StraightFrames = 30;
const double TurnStep = 7;

void SetKind19Velocity(Enemy* e, double heading) {
  e->VelX = FlightSpeed * std::cos(heading * RadPerDegree);
  e->VelY = FlightSpeed * std::sin(heading * RadPerDegree);
}

// Straight for 30 frames a little above the horizontal, then a turn of 7
// degrees a frame through straight down until it heads back out.
void FlyKind19(Enemy* e, double start, double stop, double turn) {
  if (e->ActionStep == 0) {
    e->Facing = start;
    if (e->ActionFrames == StraightFrames) {
      e->ActionStep = 10;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 10) {
    if (turn < 0 ? e->Facing > stop : e->Facing < stop) e->Facing += turn;
  }
  // From the left the heading (-10 up to 193) is taken into 0..360 for the
  // velocity only; the stored heading keeps counting from -10.
  double heading = e->Facing;
  if (turn > 0) {
    if (heading < 0) heading += 360;
    if (heading >= 360) heading -= 360;
  }
  SetKind19Velocity(e, heading);
}

}  // namespace

int EnemyKind19Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  const int q = TruncToInt(e->Param2);
  const Kind19Row& row = Kind19Rows[ModeColumn()];
  // No presence test: it fires from wherever it is.
  if (c % row.Interval == q) {
    e->SlotAngle[0] = SnapAngle(24, AngleToPlayer(e->PosX, e->PosY));
    for (double speed : row.Speeds) {
      if (speed == 0) break;
      SpawnEnemyBullet(8, nullptr, e->PosX, e->PosY, e->SlotAngle[0], speed, 0, 0);
    }
  }
  e->SlotCounterB[0] = c + 1;
  return 0;
}

void EnemyKind19Step(Enemy* e) {
  if (e->Param1 == 0) {
    FlyKind19(e, 190, -10, -TurnStep);   // from the right
  } else if (e->Param1 == 1) {
    FlyKind19(e, -10, 190, TurnStep);    // from the left
  }
  EnemyKind19Pattern(e);
}

void EnemyKind19Death(Enemy* e) {
  DropSingleItem(e);
  SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
  SpawnDebrisRing(e);
  PlaySoundEffect(SoundEbaku3);
  FireRevengeShot(e);
  FinishDeath(e);
}

void DrawEnemyKind19(Enemy* e) {
  // Headings run from -13 to 193: frames 0 to 12 of the 24.
  const int f = WrapFrame(TruncToInt(e->Facing) / 15, 24);
  DrawEnemySprite(ImageOf(PicEmy019, f), e->TintState, e->PosX, e->PosY, 0.8, 0, 255);
  e->AnimationCounter++;
}

void UpdateEnemyKind19(Enemy* e) { RunStateSkeleton(e, EnemyKind19Step, EnemyKind19Death); }
