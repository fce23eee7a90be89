// The stage-3 boss (kind 220) and its drones (kind 221): the boss's frame
// (entry, phase calls, move, points), its phase programs, its moves, its
// break and death, and the drones.
#pragma once

#include "core/enemy.h"

// Move modes of the boss.
enum {
  Stage3BossIdle = 0, Stage3BossSway = 10, Stage3BossHome = 20, Stage3BossCentre = 30,
  Stage3BossFlyOff = 40, Stage3BossDrop = 50, Stage3BossDropping = 51,
  Stage3BossToRight = 60, Stage3BossToLeft = 70, Stage3BossEntry = 100, Stage3BossEntering = 101,
};

// One call per frame each; state in the pattern work (f = SlotCounterB[0],
// the indices in SlotCounterD, the angles in SlotAngle).
int Stage3BossPattern1(Enemy* e);   // returns laps (the step ends at 2)
int Stage3BossPattern2(Enemy* e);   // returns laps (the step ends at 3)
int Stage3BossPattern3(Enemy* e);   // returns the new f
int Stage3BossPattern4(Enemy* e);
int Stage3BossPattern5(Enemy* e);   // returns the calls with launch index 20
int Stage3BossPattern6(Enemy* e);   // returns the pair index
int Stage3BossPattern7(Enemy* e);   // returns the rounds done
// A drone's one volley, from its own position.
int Stage3BossDronePattern1(Enemy* e);
int Stage3BossDronePattern2(Enemy* e);
// A drone of the boss from point (x, y) with its program and heading.
void LaunchStage3BossDrone(Enemy* boss, double x, double y, int program, double heading);
