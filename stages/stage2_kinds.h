// The steps, patterns and shared pieces of the stage-2 regular kinds (and of
// the kinds of stages 3 to 5 built alongside them, 17 to 24) that the enemy
// update reaches only through the kinds' own functions (stages/enemy_kinds.h
// has the ones it calls).
#pragma once

#include "core/enemy.h"

// The gun turn of the turret kinds (11, 12, 13, 16, 17): TurretAngle[0] turns
// at most 2 whole degrees toward the player, TurretAngle[1] is it folded into
// 0..180.
void TurnKindGun(Enemy* e);
// The picture frame (0..12) of a folded heading snapped to 15 degrees, and
// the snapped heading itself.
int FoldedHeadingFrame(const Enemy* e);
int FoldedHeadingSnap(const Enemy* e);
// Kind 11's gun frame (0..12), drawn by kind 17 as well.
int EnemyKind11GunFrame(const Enemy* e);

// Each returns what its caller waits for, as named.
int EnemyKind10Step(Enemy* e);          // always 0
void EnemyKind10Death(Enemy* e);
int EnemyKind14Step(Enemy* e);          // always 0
void EnemyKind14Death(Enemy* e);
int EnemyKind11Pattern1(Enemy* e);      // fire frames of the burst (10 ends it)
void EnemyKind12Step(Enemy* e);
int EnemyKind13Pattern(Enemy* e);       // fire frames of the burst (10 ends it)
int EnemyKind15Pattern(Enemy* e);       // cycles completed (4 ends it)
int EnemyKind16Pattern(Enemy* e);       // always 0
void EnemyKind17Step(Enemy* e);
int EnemyKind17Pattern1(Enemy* e);      // always 0
int EnemyKind17Pattern2(Enemy* e);      // cycles completed (5 ends it)
int EnemyKind18Pattern(Enemy* e);       // not used
int EnemyKind19Pattern(Enemy* e);       // not used
void EnemyKind21Step(Enemy* e);
int EnemyKind21Pattern1(Enemy* e);      // fire frames of the streams (20 ends them)
int EnemyKind21Pattern2(Enemy* e);      // fire frames of the volleys (15 ends them)
int EnemyKind22Pattern1(Enemy* e);      // cycles completed (3 ends them)
int EnemyKind22Pattern2(Enemy* e);      // not used
int EnemyKind24Step(Enemy* e);          // always 0
void EnemyKind24Death(Enemy* e);
