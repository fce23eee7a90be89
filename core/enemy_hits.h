// Enemy hit rectangles and player-shot hits.
#pragma once

#include "core/enemy.h"

// Writes the rectangles of the enemy's kind.
void LayoutEnemyHitRects(Enemy* enemy);
// Tests every player shot against the enemy: damage, break gauge, burst gain,
// hit flash and the shot's reaction.
void HitEnemyWithShots(Enemy* enemy);
// Copies the first HitRectCount rectangles into four arrays of 48 doubles each.
void CopyEnemyHitRects(const Enemy* enemy, double* lefts, double* tops, double* rights,
                       double* bottoms);
