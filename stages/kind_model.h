// The building blocks every regular enemy kind is made of: angle rules, the
// turn toward the player, fans and rings of bullets, the single item, the
// debris of small and large deaths, the RevengeShot of HELL, and the large
// death sequence of the big stage-1 units.
#pragma once

#include "core/angles.h"
#include "core/enemy.h"
#include "core/enemy_debris.h"
#include "core/enemy_patterns.h"
#include "core/item.h"

// trunc(v) as an int, with values beyond the int range held at its ends (NaN 0).
int TruncToInt(double v);
// 15 x trunc(angle / 15): the facing a kind fires along and picks its picture by.
int SnapDown15(double angle);
// A picture frame computed from an angle, brought into 0..frames-1 (a facing of
// -90 is the frame that shows 270).
int WrapFrame(int frame, int frames);

// The difficulty column of the three-column tables (ModeHeaven, ModeOriginal,
// ModeHell): ORIGINAL and ACCEL share one.
int ModeColumn();
// s = StageNumber as the fighters' formulas read it.
int KindStageNumber();

// A pattern's call counter fires on multiples of its interval. An interval of
// 0 would divide by zero: it fires on every call; a negative one is read as
// its size.
bool IsVolleyCall(int counter, int interval);

// Turns `facing` toward `target` by at most `step` degrees the short way
// (both read in 0..360); the result is below 360 and may be slightly negative.
double TurnFacingToward(double facing, double target, double step);
// The gun turn of the turrets: at most 2 degrees, whole degrees (may hold -1
// or -2 for a frame).
double TurnWholeDegrees(double facing, double target);

// n bullets centred on `centre`, `spacing` degrees apart, lowest angle first.
void FireFan(int type, Enemy* owner, double x, double y, double centre, int n, double spacing,
             double speed);
// n bullets at around + 360k/n for k = 1..n, in that order.
void FireRing(int type, Enemy* owner, double x, double y, double around, int n, double speed);

// The single medal of a small kind's death, at its centre.
void DropSingleItem(Enemy* e);

// Three debris sparks around one random base angle.
void SpawnDebrisRing(Enemy* e);
// `pieces` debris spread over the enemy's size, as the turret's death makes them.
void SpawnDebrisField(Enemy* e, int pieces);

// The RevengeShot of the kind's row (kinds 4, 7, 8, 19): in HELL, not killed
// in the burst, and with the ship far enough from the centre.
void FireRevengeShot(Enemy* e);

// The end of every death: the score rule and ClearEnemy.
void FinishDeath(Enemy* e);

// The multi-frame death of the large units: kinds 5, 9, 10, 14, 22, 23 and the
// large aircraft of stages 4 and 5.
enum DyingMotion {
  DyingFallsWithGround,   // still on the ground: VelY ScrollSpeed, tinted
  DyingSinks,             // VelY DyingVelY, tinted
  DyingKeepsMotion,       // velocity and tint left to the kind
};
struct LargeDeathRow {
  int Kind;
  DyingMotion Motion;
  double DyingVelY;
  int ExplosionsUntil;   // explosions while f is below this
  int EndFrame;
  int DebrisDivisor;     // the explosions' debris spread over 1/this of the size
  double BurnHeight;     // the explosions, the ring and the debris centre this far up
  bool LeavesWreck;      // the end leaves the record in phase 3 instead of ending it
  void (*SpawnChildren)(Enemy* e);
};
// One frame of the death; returns the frame count after this frame.
int RunLargeDeath(Enemy* e, const LargeDeathRow& row);
