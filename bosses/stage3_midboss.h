// The stage-3 mid-boss (kind 120) and its eight pods (kind 121). The pods are
// enemies of their own, placed around the body; they serve as its muzzles,
// and the more of them are gone, the harder the body fires.
#pragma once

#include "core/enemy.h"

// Pod slots 1..8 are the Child links of the same index; muzzle k is pod k's.
enum { Stage3MidbossPodSlots = 8 };

void Stage3MidbossPhase1(Enemy* e);
void Stage3MidbossDeath(Enemy* e);
void Stage3MidbossMove(Enemy* e);
void PlaceStage3MidbossPoints(Enemy* e);
void Stage3MidbossPodDeath(Enemy* e);
// The pod of slot k while it still lives, else null (slots outside 1..8: null).
Enemy* Stage3MidbossPod(const Enemy* e, int slot);

// One call per frame each; state in the pattern work, each in its own slots
// since pattern 1 runs beside the others.
int Stage3MidbossPattern1(Enemy* e);   // the body's ring; never ends
int Stage3MidbossPattern2(Enemy* e);   // lower pods; returns the tick index (0..7)
int Stage3MidbossPattern3(Enemy* e);   // side pods; returns the bursts done (ends at 3)
int Stage3MidbossPattern4(Enemy* e);   // upper pods; returns 1 when done
int Stage3MidbossPattern5(Enemy* e);   // the body's final program
