// Item drops and aim helpers shared by every enemy kind.
#pragma once

#include "core/enemy.h"

// Scatters n medals around the enemy (n above 360 drops one per degree step of 1).
void DropItems(Enemy* enemy, unsigned n);
// Drops the enemy's own ItemCount medals (none for a negative count).
void DropOwnItems(Enemy* enemy);
// Drops n medals on a ring of radius 30 + RandomUpTo(spread) around the enemy.
void DropItemsAround(Enemy* enemy, unsigned n, int spread);
// Degrees (-180..180) from (x, y) to the player's aim point.
double AngleToPlayer(double x, double y);
// A heading (degrees) turned toward a target by at most `step` the shorter
// way round, kept in whole degrees within 0..360.
double TurnWholeDegreesToward(double heading, double target, double step);
// The angle snapped to 12 or 24 directions; other angles and counts unchanged.
double SnapAngle(int directions, double angle);
// Moves a chain of eight points (point 7 the root) toward a target within a
// radius; angles receives the headings. Returns 0.
int StepTowardClamped(double* xs, double* ys, double* angles, double targetX, double targetY,
                      double step, double radius);
