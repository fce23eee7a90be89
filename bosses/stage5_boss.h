// The stage-5 boss (kind 240): a first form with a lower section, an upper
// section with wing guns, a body and two arms; the lower section falls off in
// the first break, the arms circle in phase 5, and the third break turns it
// into a second form (body, core, claws) that launches orb rings (kind 241).
//
// Points it keeps every frame: anchors 0..7 (lower, upper, body, left arm,
// right arm, left claw, right claw, core) and muzzles 0..5 (top gun, right
// wing gun, left wing gun, left arm gun, right arm gun, centre).
#pragma once

#include "core/enemy.h"

// Stage-5 boss move modes.
enum {
  Boss5Still = 0, Boss5Sway = 2, Boss5ArmOrbit = 4, Boss5ReturnHigh = 5, Boss5ReturnLow = 11,
  Boss5Sink = 12,
};

void PlaceStage5BossPoints(Enemy* e);
void Stage5BossPhase1(Enemy* e);
void Stage5BossPhase2(Enemy* e);
void Stage5BossPhase4(Enemy* e);
void Stage5BossPhase6(Enemy* e);
void Stage5BossPhase7(Enemy* e);
void Stage5BossDeath(Enemy* e);
void Stage5BossBreakGaugeBurst(Enemy* e);
void Stage5BossMove(Enemy* e);
// Phase 7's launcher: five volleys of five orb rings; returns the volleys done.
int Stage5BossLaunchRings(Enemy* e);

// One call per frame each; state in the pattern work.
int Stage5BossPattern1(Enemy* e);   // the bursts finished (done at 5)
int Stage5BossPattern2(Enemy* e);   // 0; runs 601 calls
int Stage5BossPattern3(Enemy* e);   // the groups finished (done at 12)
int Stage5BossPattern4(Enemy* e);   // 0; runs 2001 calls
int Stage5BossPattern5(Enemy* e);   // phase 3
int Stage5BossPattern6(Enemy* e);   // phase 5
int Stage5BossPattern7(Enemy* e);   // the volleys fired (done at 10)
int Stage5BossPattern8(Enemy* e);   // the cycles finished (done at 3)

// The orb ring's fire.
void OrbRingPattern(Enemy* e);
