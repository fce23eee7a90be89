// Enemy drawing.
#pragma once

#include "core/enemy.h"

// Draws the enemy by its kind, then its life gauge.
void DrawEnemy(Enemy* enemy);
// A rotated, scaled, alpha-blended picture with the dying (2) or hit (3) tint;
// angle in degrees.
void DrawEnemySprite(int picture, int tint, double x, double y, double scale, double angle,
                     double alpha);
// The small life gauge while GaugeTimer runs; counts the timer down.
void DrawEnemyLifeGauge(Enemy* enemy);
// Width in pixels (0..56) of the gauge's fill for `life` of `maxLife`.
int LifeGaugeFill(int life, int maxLife);
