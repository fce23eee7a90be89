// The stage-4 boss (kind 230): an aircraft with a heading of its own, two
// gun wings in phase 1, three pods it releases in phase 3 and dash passes in
// phase 5.
//
// Its own names for work fields: ScriptStep (the breaks) is ActionStep,
// StepFrames is SequencerFrames, BreakFrames (also the dashes' wall counter)
// is ActionFrames, MoveWaitFrames is ActionFrames2, LeftPodState is
// MoveStep2 and the bottom pod's state is MoveStep.
#pragma once

#include "core/enemy.h"

enum {
  Boss4Sway = 2, Boss4SwayUpDown = 3, Boss4PodFlight = 6, Boss4PodsOut = 7, Boss4PodPatrol = 8,
  Boss4Rise = 9, Boss4Dash = 10, Boss4ReturnHome = 11, Boss4Drift = 12,
};

// Turns Facing toward `target` by at most `step` degrees the shorter way and
// stores it as a whole number.
void TurnHeadingToward(Enemy* e, double target, double step);

void Stage4BossPhase1(Enemy* e);
void Stage4BossPhase2(Enemy* e);
void Stage4BossPhase3(Enemy* e);
void Stage4BossPhase4(Enemy* e);
void Stage4BossPhase5(Enemy* e);
void Stage4BossDeath(Enemy* e);
void Stage4BossMove(Enemy* e);

// Bullet patterns: one call per frame while their step runs.
int Stage4BossPattern1(Enemy* e);   // series done (over at 7)
int Stage4BossPattern2(Enemy* e);   // waves done (over at 3)
int Stage4BossPattern3(Enemy* e);   // 0
// Stage4BossPattern4 is in bosses/boss_operations.h (kind 0 runs it too).
int Stage4BossPattern5(Enemy* e);   // 0
int Stage4BossPattern6(Enemy* e);   // 0; one burst at a side stop
int Stage4BossPattern7(Enemy* e);   // 0
int Stage4BossPattern8(Enemy* e);   // ticks of the pairs (over at 100)
int Stage4BossPattern9(Enemy* e);   // 0; one burst in the climb

// Fans and rings of these patterns.
// n bullets at start + step x i.
void FireFanFrom(int type, double x, double y, int n, double start, double step, double speed);
// n bullets at turn + (k + 1/2) x 360 / n, k = 1..n.
void FireOffsetRing(int type, double x, double y, int n, double turn, double speed);
