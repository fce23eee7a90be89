// Stand-in for the enemy drawing until it is built: nothing is drawn, but the
// life gauge's timer runs as it will.
#include "core/enemy_draw.h"

void DrawEnemy(Enemy* enemy) { DrawEnemyLifeGauge(enemy); }

void DrawEnemySprite(int, int, double, double, double, double, double) {}

void DrawEnemyLifeGauge(Enemy* enemy) {
  if (enemy->Kind == 400 || enemy->Kind == 221) return;
  if (enemy->Kind == 24) {
    enemy->GaugeBaseX = static_cast<int>(enemy->AnchorX[0]);
    enemy->GaugeBaseY = static_cast<int>(enemy->AnchorY[0]);
  } else {
    enemy->GaugeBaseX = static_cast<int>(enemy->PosX);
    enemy->GaugeBaseY = static_cast<int>(enemy->PosY);
  }
  if (enemy->GaugeTimer <= 0) return;
  enemy->GaugeTimer--;
}
