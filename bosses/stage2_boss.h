// The stage-2 boss (kind 210): a warship with three swivelling turrets
// (0 top, 1 left, 2 right) and four fixed guns. It climbs out of the top,
// dives back in, fights two timed phases around a break and dies into the
// stage-clear panel.
#pragma once

#include "core/enemy.h"

// Muzzles: 0..2 the turrets' mouths, 3 and 4 the upper left and right guns,
// 5 and 6 the lower left and right guns.
void Stage2BossPhase1(Enemy* e);
void Stage2BossPhase2(Enemy* e);       // the break
void Stage2BossPhase3(Enemy* e);
void Stage2BossDeath(Enemy* e);        // every frame of phase 10
void Stage2BossMove(Enemy* e);
void PlaceStage2BossPoints(Enemy* e);  // anchors and muzzles from the position

// One call per frame each; state in the pattern work: F and G SlotCounterB[0]
// and [1], A0..A4 SlotCounterD[0..4], R0..R4 SlotAngle[0..4] (R0..R2 are also
// the phase-3 turret targets).
int Stage2BossPattern1(Enemy* e);            // returns A3 (done at 7)
int Stage2BossPattern2(Enemy* e, int k);     // returns A0 (done at 3)
int Stage2BossPattern3(Enemy* e, int k);     // returns A0 (done at 7)
int Stage2BossPattern4(Enemy* e);
int Stage2BossPattern5(Enemy* e);
int Stage2BossPattern6(Enemy* e);            // returns A1 (done at 3)
int Stage2BossPattern7(Enemy* e);
