// The extra boss (kind 250), its phase programs, movement and patterns, and
// its three children: the emitter (251), the mine (252) and the turret (253).
#pragma once

#include "core/enemy.h"

// Move modes of the extra boss.
enum {
  ExtraMoveLeaveAndReturn = 1, ExtraMoveSway = 2, ExtraMoveWideSway = 3, ExtraMoveChase = 4,
  ExtraMoveRushRight = 10, ExtraMoveStill = 11, ExtraMoveSink = 12, ExtraMoveRushLeft = 20,
  ExtraMoveHome = 100,
};

void ExtraBossEntry(Enemy* e);            // phase 0
void ExtraBossPhase1(Enemy* e);
void ExtraBossPhase2(Enemy* e);           // the breaks after phases 1, 3 and 5
void ExtraBossPhase3(Enemy* e);
void ExtraBossPhase4(Enemy* e);
void ExtraBossPhase5(Enemy* e);
void ExtraBossPhase6(Enemy* e);
void ExtraBossPhase7(Enemy* e);
void ExtraBossDeath(Enemy* e);            // every frame of phase 10; ends with ClearEnemy
void ExtraBossMove(Enemy* e);
void ExtraBossUnfold(Enemy* e);           // halves spreading, then the wings
void PlaceExtraBossMuzzles(Enemy* e);

// Bullet patterns; ExtraBossPattern2 returns its finished cycles, the rest 0.
int ExtraBossPattern1(Enemy* e);
int ExtraBossPattern2(Enemy* e);
int ExtraBossPattern3(Enemy* e);
int ExtraBossPattern4(Enemy* e);
int ExtraBossPattern5(Enemy* e);
int ExtraBossPhase5Fan(Enemy* e);
