// The stage-2 mid-boss (kind 110): a hovering gunship with one swivelling
// turret and six fixed guns a side. It enters from the right, fights one
// phase while the stage timeline is held, and leaves left if it survives.
#pragma once

#include "core/enemy.h"

// Muzzle 0 is the turret's mouth, 1..6 the left guns, 7..12 the right guns.
enum { Stage2MidbossSideGuns = 12 };

// A turret heading turned at most 2 degrees the shorter way toward `target`;
// the result is a whole number of degrees (the stage-2 boss turns with it too).
double TurnTurretToward(double angle, double target);

// The boxes put on the ground at the start of the death, fewer the longer the
// fight took; returns 0.
int Stage2MidbossPlaceItemBoxes(Enemy* e);
// The box count for a fight of `drawCounter` frames (1..9).
int Stage2MidbossBoxCount(int drawCounter);

// One call per frame each; state in the pattern work (F SlotCounterB[0],
// V SlotCounterD[0]).
int Stage2MidbossPattern1(Enemy* e);   // widening fans from the turret; returns V (done at 5)
int Stage2MidbossPattern2(Enemy* e);   // aimed side-gun streams; 1 once V reaches 30
int Stage2MidbossPattern3(Enemy* e);   // the turret's sweep while it glides; returns V
int Stage2MidbossPattern4(Enemy* e);   // random side-gun spray; returns V
int Stage2MidbossPattern5(Enemy* e);   // turning rings from the gun pairs; returns V (done at 25)
