// Enemy drawing.
#pragma once

#include "core/enemy.h"

// Draws the enemy by its kind, then its life gauge.
void DrawEnemy(Enemy* enemy);
// A rotated, scaled, alpha-blended picture with the dying (2) or hit (3) tint;
// angle in degrees.
void DrawEnemySprite(int picture, int tint, double x, double y, double scale, double angle,
                     double alpha);
// A picture with no tint, turned by `degrees`, at the given opacity; the
// blend is back at full opacity afterwards.
void DrawUntinted(int picture, double x, double y, double scale, double degrees, int alpha);
// DrawEnemySprite with the enemy's tint, at full opacity.
void DrawTinted(const Enemy* enemy, int picture, double x, double y, double scale = 1.0,
                double degrees = 0.0);
// The small life gauge while GaugeTimer runs; counts the timer down.
void DrawEnemyLifeGauge(Enemy* enemy);
// Width in pixels (0..56) of the gauge's fill for `life` of `maxLife`.
int LifeGaugeFill(int life, int maxLife);
