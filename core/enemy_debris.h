// The debris of enemy deaths and breaks (effect type 19), shared by the
// regular kinds and the bosses. Every random draw is listed in its order.
#pragma once

#include "core/enemy.h"

// Three sparks flying apart around (x, y), each within +-spreadX, +-spreadY
// (a spread of 0 draws nothing). Draws: a base angle, then per spark its
// speed, its angle, its y offset and its x offset.
void SpawnDebrisBurst(double x, double y, int spreadX, int spreadY);

// One falling piece within +-spreadX, +-spreadY of (x, y), heading anywhere
// or, `upward`, within 80 degrees of straight up. Draws: speed, heading, y, x.
void SpawnDebrisPiece(double x, double y, int spreadX, int spreadY, bool upward = false);

// One piece of wreckage up to 19 pixels off (x, y) in a direction of whole
// tens of degrees. Draws: speed, heading, y reach, y direction, x reach, x
// direction.
void SpawnWreckPiece(double x, double y);

// One beat of a death: a blast of type `blast` at a random point near (x, y)
// within the enemy's size less its margins, the explosion sound, and a debris
// burst over 1/`divisor` of its size. Draws: blast x, blast y, then the burst.
void SpawnDeathBurst(const Enemy* e, int blast, double x, double y, int divisor);
