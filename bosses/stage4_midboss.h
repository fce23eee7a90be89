// The stage-4 mid-boss (kind 130): a body with eight option units that fly in
// formation around it. The units are points of the mid-boss (anchors 1..8),
// not enemies: a shot on a unit hurts the body.
#pragma once

#include "core/enemy.h"

// Move modes of kind 130.
enum {
  Midboss4Arrive = 1, Midboss4Sway = 2, Midboss4Leave = 3, Midboss4Stop = 11, Midboss4Sink = 12,
};

void Stage4MidbossMove(Enemy* e);
void Stage4MidbossPlaceParts(Enemy* e);
void Stage4MidbossPhase1(Enemy* e);
void Stage4MidbossDeath(Enemy* e);

// One call per frame each; state in the pattern work.
int Stage4MidbossPattern1(Enemy* e);   // wing volleys; the waves done (over at 9)
int Stage4MidbossPattern2(Enemy* e);   // aimed fans; the waves done (over at 5)
int Stage4MidbossPattern3(Enemy* e);   // line drops and body sprays; the body series (over at 5)
int Stage4MidbossPattern4(Enemy* e);   // unit pairs and body fans; the waves done
