// Stand-ins for the mid-boss and boss operations until they are built: each
// keeps its record inert; a death ends the record with the score rule.
#include "bosses/boss_operations.h"

void Stage2MidbossEntry(Enemy*) {}
void Stage2MidbossPhase1(Enemy*) {}
void Stage2MidbossDeath(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}
void Stage2MidbossMove(Enemy*) {}
void UpdateStage3Midboss(Enemy*) {}
void UpdateStage3MidbossPod(Enemy*) {}
void LayoutStage3MidbossPodHitRects(Enemy*) {}
void UpdateStage4Midboss(Enemy*) {}
void UpdateStage5Midboss(Enemy*) {}
void LayoutStage5MidbossHitRects(Enemy*) {}
void DrawStage3Midboss(Enemy*) {}
void DrawStage4Midboss(Enemy*) {}
void UpdateStage2Boss(Enemy*) {}
void Stage3BossPhase1(Enemy*) {}
void Stage3BossPhase2(Enemy*) {}
void Stage3BossPhase3(Enemy*) {}
void Stage3BossDeath(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}
void Stage3BossMove(Enemy*) {}
void Stage3BossBreakGaugeBurst(Enemy*) {}
void UpdateStage3BossDrone(Enemy*) {}
int Stage4BossPattern4(Enemy*) { return 0; }
void Stage4BossPlaceAnchors(Enemy*) {}
void Stage4BossPlaceMuzzles(Enemy*) {}
void UpdateStage4Boss(Enemy*) {}
void UpdateStage5Boss(Enemy*) {}
void UpdateOrbRing(Enemy*) {}
void UpdateExtraBoss(Enemy*) {}
void UpdateExtraBossEmitter(Enemy*) {}
void UpdateExtraBossMine(Enemy*) {}
void UpdateExtraBossTurret(Enemy*) {}
void DrawStage2Boss(Enemy*) {}
void DrawStage4Boss(Enemy*) {}
void DrawStage5Boss(Enemy*) {}
void DrawExtraBoss(Enemy*) {}
