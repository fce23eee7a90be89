// Stand-in for the enemy hit rectangles and shot hits until they are built:
// no rectangle is laid out and no shot hits.
#include "core/enemy_hits.h"

void LayoutEnemyHitRects(Enemy*) {}
void HitEnemyWithShots(Enemy*) {}

void CopyEnemyHitRects(const Enemy* enemy, double* lefts, double* tops, double* rights,
                       double* bottoms) {
  int n = enemy->HitRectCount;
  if (n > EnemyHitRects) n = EnemyHitRects;
  for (int i = 0; i < n; i++) {
    lefts[i] = enemy->HitLeft[i];
    tops[i] = enemy->HitTop[i];
    rights[i] = enemy->HitRight[i];
    bottoms[i] = enemy->HitBottom[i];
  }
}
