// What the enemy pass calls of the mid-bosses and bosses, through the kinds'
// rows (game/enemy_kind_rows.cpp). Each takes the record it acts on.
#pragma once

#include "core/enemy.h"

// ---- kind 0: a target that fires the stage-4 boss's fourth pattern ----------
void UpdateEnemyKind0(Enemy* e);
void EnemyKind0Death(Enemy* e);
void DrawEnemyKind0(Enemy* e);

// ---- mid-bosses ----------------------------------------------------------
void UpdateStage1Midboss(Enemy* e);        // kind 100, whole frame
void DrawStage1Midboss(Enemy* e);
void UpdateStage1MidbossPart(Enemy* e);    // kind 101, whole frame
void DrawStage1MidbossPart(Enemy* e);
void UpdateStage2Midboss(Enemy* e);        // kind 110, whole frame
void DrawStage2Midboss(Enemy* e);
void Stage2MidbossEntry(Enemy* e);         // kind 110 phase 0
void Stage2MidbossPhase1(Enemy* e);
void Stage2MidbossDeath(Enemy* e);         // every frame of phase 10; ends with ClearEnemy
void Stage2MidbossMove(Enemy* e);
// When BreakGauge is 0 and Phase is neither 0 nor 2: refill, sweep the box,
// n explosions, sound; result 1. Otherwise 0.
int BreakGaugeBurst(Enemy* e, int n);
void UpdateStage3Midboss(Enemy* e);        // kind 120
void UpdateStage3MidbossPod(Enemy* e);     // kind 121
void DrawStage3MidbossPod(Enemy* e);
void LayoutStage3MidbossPodHitRects(Enemy* e);
void UpdateStage4Midboss(Enemy* e);        // kind 130
void UpdateStage5Midboss(Enemy* e);        // kind 140
void DrawStage5Midboss(Enemy* e);
void LayoutStage5MidbossHitRects(Enemy* e);
void DrawStage3Midboss(Enemy* e);
void DrawStage4Midboss(Enemy* e);

// ---- bosses ----------------------------------------------------------------
void UpdateStage1Boss(Enemy* e);           // kind 200
void UpdateStage1BossPreform(Enemy* e);    // kind 201
void DrawStage1BossPreform(Enemy* e);
void UpdateStage1BossPart(Enemy* e);       // kind 202
void DrawStage1BossPart(Enemy* e);
void UpdateStage2Boss(Enemy* e);           // kind 210
void UpdateStage3Boss(Enemy* e);           // kind 220, whole frame
void DrawStage3Boss(Enemy* e);
void Stage3BossPhase1(Enemy* e);
void Stage3BossPhase2(Enemy* e);           // ends by setting Phase 3 and clearing TimedOut
void Stage3BossPhase3(Enemy* e);
void Stage3BossDeath(Enemy* e);            // every frame of phase 10
void Stage3BossMove(Enemy* e);             // MoveMode 100 descends, then sets MoveMode 0
void Stage3BossBreakGaugeBurst(Enemy* e);
void UpdateStage3BossDrone(Enemy* e);      // kind 221
void DrawStage3BossDrone(Enemy* e);
int Stage4BossPattern4(Enemy* e);          // also kind 0's state-1 step
void Stage4BossPlaceAnchors(Enemy* e);
void Stage4BossPlaceMuzzles(Enemy* e);
void UpdateStage4Boss(Enemy* e);           // kind 230
void UpdateStage5Boss(Enemy* e);           // kind 240
void UpdateOrbRing(Enemy* e);              // kind 241
void DrawOrbRing(Enemy* e);
void UpdateExtraBoss(Enemy* e);            // kind 250
void RunExtraBossEmitter(Enemy* e);        // kind 251, whole frame
void UpdateExtraBossEmitter(Enemy* e);     // kind 251 state-1 step
void DrawExtraBossEmitter(Enemy* e);
void UpdateExtraBossMine(Enemy* e);        // kind 252
void DrawExtraBossMine(Enemy* e);
void RunExtraBossTurret(Enemy* e);         // kind 253, whole frame: skeleton, then its points
void UpdateExtraBossTurret(Enemy* e);      // kind 253 state-1 step
void DrawExtraBossTurret(Enemy* e);
void DrawStage1Boss(Enemy* e);
void DrawStage2Boss(Enemy* e);
void DrawStage4Boss(Enemy* e);
void DrawStage5Boss(Enemy* e);
void DrawExtraBoss(Enemy* e);
