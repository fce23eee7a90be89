// Stand-ins for the regular enemy kinds until they are built: a kind keeps its
// record inert (it stands where it was spawned and does nothing); a death ends
// the record with the score rule, so a killed stand-in does not linger.
#include "stages/enemy_kinds.h"

void EnemyKind11Step(Enemy*) {}
void EnemyKind11Death(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}
void EnemyKind13Step(Enemy*) {}
void EnemyKind13Death(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}
void SwayEnemyKind13(Enemy*) {}
void EnemyKind19Step(Enemy*) {}
void EnemyKind19Death(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}
void EnemyKind22Step(Enemy*) {}
void EnemyKind22Death(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}
void PlaceEnemyKind22Points(Enemy*) {}
void UpdateEndingRiser(Enemy*) {}
void UpdateEnemyKind10(Enemy*) {}
void UpdateEnemyKind12(Enemy*) {}
void UpdateEnemyKind14(Enemy*) {}
void UpdateEnemyKind15(Enemy*) {}
void UpdateEnemyKind16(Enemy*) {}
void UpdateEnemyKind17(Enemy*) {}
void UpdateEnemyKind18(Enemy*) {}
void UpdateChainEmitter(Enemy*) {}
void UpdateEnemyKind21(Enemy*) {}
void UpdateEnemyKind23(Enemy*) {}
void UpdateEnemyKind24(Enemy*) {}
void UpdateEnemyKind25(Enemy*) {}
void UpdateEnemyKind26(Enemy*) {}
void UpdateEnemyKind27(Enemy*) {}
void UpdateEnemyKind28(Enemy*) {}
void UpdateEnemyKind29(Enemy*) {}
void UpdateEnemyKind30(Enemy*) {}
void UpdateEnemyKind31(Enemy*) {}
void UpdateEnemyKind32(Enemy*) {}
void UpdateEnemyKind33(Enemy*) {}
void UpdateEnemyKind34(Enemy*) {}
void RunEndingShip(Enemy*) {}
void DrawEnemyKind13(Enemy*) {}
void DrawEnemyKind24(Enemy*) {}
void DrawEndingRiser(Enemy*) {}
void DrawEndingShip(Enemy*) {}
