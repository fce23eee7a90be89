// The patterns and steps of the stage-1 regular kinds that the enemy update
// reaches only through the kinds' own functions (stages/enemy_kinds.h has the
// ones it calls).
#pragma once

#include "core/enemy.h"

// Each returns what its caller waits for: the volleys or bursts finished.
int SwivelTurretPattern(Enemy* e);        // volleys of the cycle (5 ends it)
void HoverFighterPattern(Enemy* e);
void HomingFighterPattern(Enemy* e);
void TripleGunshipPattern1(Enemy* e);
void TripleGunshipPattern2(Enemy* e);
void EnemyKind4Pattern(Enemy* e);
void EnemyKind6Pattern(Enemy* e);
int EnemyKind5Pattern1(Enemy* e);         // bursts finished (6 ends the step)
void EnemyKind5Pattern2(Enemy* e);
int EnemyKind9Pattern1(Enemy* e);         // bursts finished (8 ends the step)
void EnemyKind9Pattern2(Enemy* e);
void TurretUnitMove(Enemy* e);
void TurretUnitDeath(Enemy* e);
void EnemyKind4Death(Enemy* e);
void HomingFighterDeath(Enemy* e);
