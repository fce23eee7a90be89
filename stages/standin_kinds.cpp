// Stand-ins for the regular enemy kinds until they are built: a kind keeps its
// record inert (it stands where it was spawned and does nothing); a death ends
// the record with the score rule, so a killed stand-in does not linger.
#include "stages/enemy_kinds.h"

void UpdateEndingRiser(Enemy*) {}
void UpdateEnemyKind23(Enemy*) {}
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
void DrawEndingRiser(Enemy*) {}
void DrawEndingShip(Enemy*) {}
