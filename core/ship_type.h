// What the five ship types share: their table of constants and the steps
// every type's volley, options and headings are made of.
#pragma once

#include "core/angles.h"
#include "core/enemy.h"

// One row per ship type.
struct ShipTypeRow {
  const char* Name;
  double NormalSpeed;       // steering speed
  double SlowSpeed;         // once SHOT has been held 20 frames
  double AimOffsetY;        // PlayerAimY = PlayerY - this
  int BankDivisor;          // BankFrame = BankCounter / this
  int BankFrameLimit;       // BankFrame spans -limit..limit
  int TrailAlways;          // 1: the trail grows every frame; 0: only while moving
  int FocusEntryCount;      // SHOT held this long (previous frame) enters focus
  int ShipKind, BurstShipKind;       // volley from the ship
  int OptionKind, BurstOptionKind;   // volley from the options
  int VolleyCap;            // more live shots of the counted kind skip the volley
  int VolleySound;
  int FocusSound;           // -1: no focus volley
};

extern const ShipTypeRow ShipTypeTable[];
// The name of ship type `type`, or nullptr for a value outside 0..4.
const char* ShipName(int type);
// The row of PlayerShipType (type 0's row for a value outside 0..4).
const ShipTypeRow& CurrentShipRow();

double CosDegrees(double degrees);
double SinDegrees(double degrees);
// Heading in degrees (-180..180) from (x, y) to (tx, ty).
double HeadingTo(double x, double y, double tx, double ty);
// The angle brought into 0..360 (360 itself becomes 0).
double WrapDegrees(double a);
// Turns a toward target by at most step degrees the shorter way (half a turn
// either way counts as turning up); the result is kept in 0..360.
double TurnToward(double a, double target, double step);
// Moves (x, y) 15 pixels straight toward (tx, ty), or onto it from 15 or less.
void FlyOptionToward(double& x, double& y, double tx, double ty);
// The point enemies are aimed at by the ship's helpers: the first anchor point
// of kind 33, 16 above the centre of kind 120, else the centre.
void EnemyAimPoint(const Enemy* enemy, double& x, double& y);

// Live player shots of one kind.
int CountLiveShots(int kind);
// ShotTimer and AutoFireTimer fall by one in every player step while
// positive, except that neither moves on a frame with too many shots live and
// ShotTimer stands still in TWINKLE's focus. The volley and focus steps lower
// or hold them where they run; the end of the step lowers whichever they did
// not settle (the frames before focus, the states that do not fire, the
// focus's AutoFireTimer).
void BeginShotTimerStep();
void EndShotTimerStep();
// Keeps ShotTimer where it is for the rest of this player step.
void HoldShotTimer();
// The timer step every type's volley shares: returns true when a volley
// leaves this frame. While more than `cap` shots of `countedKind` live it
// does nothing, and neither timer moves in this step.
bool StepVolleyTimers(int countedKind, int cap);
// The focus volley's timer (ShotTimer only): true when it fires this frame.
bool StepFocusTimer();
// A volley or focus sound (none in the ship-select preview).
void PlayVolleySound(int sound);
// The volley kinds of the current ship type, by BurstActive.
int VolleyShipKind();
int VolleyOptionKind();
// Ends the FocusMode step of every type: entering at the entry count, off
// once SHOT was let go.
void EndFocusStep();
