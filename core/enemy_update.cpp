// The per-frame update of one enemy: dispatch by kind, the state skeleton, the
// inline mid-boss and boss drivers, and the shared tail every kind ends with.
#include <cmath>

#include "bosses/boss_operations.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy.h"
#include "core/game_scene.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "stages/enemy_kinds.h"

namespace {

// ---- shared pieces ----------------------------------------------------------

// The escape test never marks these: the stage-4 boss, the extra boss, the
// ground marks (which mark themselves) and the ending riser.
bool IsEscapeExempt(int kind) {
  return kind == 230 || kind == 250 || kind == 310 || kind == 311 || kind == 410;
}

void RunSharedTail(Enemy* e) {
  e->PosX += e->VelX;
  e->PosY += e->VelY;
  if (e->Kind != 20) {
    if (0 < e->PosY && e->PosY < 480 && 140 < e->PosX && e->PosX < 500) e->Presence = 1;
    if (e->Presence == 1 && !IsEscapeExempt(e->Kind) &&
        (e->PosY < -e->Height || e->PosY > e->Height + 480 || e->PosX < 140 - e->Width ||
         e->PosX > e->Width + 500)) {
      e->Presence = 2;
    }
  }
  // Escaped: gone without death, items or score. Kind 24 handles its own leaving.
  if (e->Presence == 2 && e->Kind != 24) ClearEnemy(e);
  if (e->Phase >= 0 && e->Phase < EnemyPhases && e->PhaseTimeLimit[e->Phase] > 0) {
    e->PhaseTimeLimit[e->Phase]--;
  }
  if (e->Phase == PhaseDying) {
    e->TintState = 2;
    e->FlashTimer = 0;
  } else if (e->FlashTimer > 0) {
    e->FlashTimer--;
    e->TintState = 3;
  } else {
    e->TintState = 0;
  }
}

void RunKind0Step(Enemy* e) { Stage4BossPattern4(e); }

// ---- inline mid-boss and boss kinds ------------------------------------------

void UpdateStage2MidbossInline(Enemy* e) {
  if (e->Phase == 0) Stage2MidbossEntry(e);
  if (e->Phase == 1) Stage2MidbossPhase1(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Stage2MidbossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, 17);
  Stage2MidbossMove(e);
}

void UpdateStage1BossPreform(Enemy* e) {
  if (e->Phase == 0) {
    e->ActionFrames++;
    if (e->ActionFrames > 200) {
      if (e->Scale < 1.0) e->Scale += 0.005;
      if (e->VelY > -6.0) e->VelY -= 0.1;
    }
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    ApplyScoreRule(e);
    ClearEnemy(e);
  }
}

void UpdateStage3BossInline(Enemy* e) {
  Stage3BossBreakGaugeBurst(e);
  if (e->Phase == 0) {
    if (e->ActionStep == 0) {
      e->MoveMode = 100;
      e->VelY = 8;
      OpenBossGauge(e);
      PlayBgm(8);
      e->ActionStep = 10;
    } else if ((e->ActionStep == 10 && e->MoveMode == 0) || e->ActionStep == 15) {
      e->MoveMode = 10;
      e->ActionStep = 0;
      e->Phase = 1;
      e->ShotCollisionMode = 0;
      BossFightActive = 1;
    }
  }
  if (e->Phase == 1) Stage3BossPhase1(e);
  if (e->Phase == 2) Stage3BossPhase2(e);
  if (e->Phase == 3) Stage3BossPhase3(e);
  if (e->Phase == 4) e->Phase = 10;
  if (e->Phase == 10) Stage3BossDeath(e);
  if (!e->Alive) return;
  Stage3BossMove(e);
  e->AnchorX[0] = e->PosX - 100;
  e->AnchorY[0] = e->PosY + 20;
  e->AnchorX[1] = e->PosX + 100;
  e->AnchorY[1] = e->PosY + 20;
  e->MuzzleX[0] = e->PosX - 108;
  e->MuzzleY[0] = e->PosY + 80;
  e->MuzzleX[1] = e->PosX + 108;
  e->MuzzleY[1] = e->PosY + 80;
  e->MuzzleX[2] = e->PosX - 60;
  e->MuzzleY[2] = e->PosY + 16;
  e->MuzzleX[3] = e->PosX + 60;
  e->MuzzleY[3] = e->PosY + 16;
  e->MuzzleX[4] = e->PosX;
  e->MuzzleY[4] = e->PosY + 36;
}

void EndExtraBossEmitter(Enemy* e) {
  SpawnEffect(16, e->PosX, e->PosY, 90.0, 1.0);
  ApplyScoreRule(e);
  ClearEnemy(e);
}

void EndWithScoreRule(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}

void UpdateExtraBossTurretInline(Enemy* e) {
  RunStateSkeleton(e, UpdateExtraBossTurret, EndWithScoreRule);
  if (!e->Alive) return;
  const int t = e->AnimationCounter;
  for (int i = 0; i < 24; i++) {
    double a = (15 * i + 0.2 * t) * RadPerDegree;
    e->PartX[i] = 320 + 160 * e->Scale * std::cos(a);
    e->PartY[i] = 240 + 360 * e->Scale * std::sin(a);
    e->Part2X[i] = 320 + 300 * e->Scale * std::cos(a);
    e->Part2Y[i] = 240 + 240 * e->Scale * std::sin(a);
  }
}

// ---- special objects with their frame written here ---------------------------

void UpdateEndingRiserCase(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) UpdateEndingRiser(e);
}

// Runs the kind's part of the frame. Work that follows the skeleton is skipped
// once the record has been cleared in this frame.
void RunKindUpdate(Enemy* e) {
  switch (e->Kind) {
    case 0:
      RunStateSkeleton(e, RunKind0Step, EnemyKind0Death);
      if (!e->Alive) break;
      Stage4BossPlaceAnchors(e);
      Stage4BossPlaceMuzzles(e);
      break;
    case 1:
      RunStateSkeleton(e, HoverFighterStep, HoverFighterDeath);
      if (e->Alive) PlaceHoverFighterExhausts(e);
      break;
    case 2: UpdateTripleGunship(e); break;
    case 3:
      RunStateSkeleton(e, SwivelTurretStep, SwivelTurretDeath);
      if (!e->Alive) break;
      e->VelY = StageState.ScrollSpeed;
      PlaceSwivelTurretMuzzles(e);
      break;
    case 4: UpdateEnemyKind4(e); break;
    case 5:
      RunStateSkeleton(e, EnemyKind5Step, EnemyKind5Death);
      if (e->Alive) PlaceEnemyKind5Muzzles(e);
      break;
    case 6: UpdateEnemyKind6(e); break;
    case 7: UpdateHomingFighter(e); break;
    case 8: UpdateTurretUnit(e); break;
    case 9:
      RunStateSkeleton(e, EnemyKind9Step, EnemyKind9Death);
      if (e->Alive) PlaceEnemyKind9Points(e);
      break;
    case 10: UpdateEnemyKind10(e); break;
    case 11:
      RunStateSkeleton(e, EnemyKind11Step, EnemyKind11Death);
      if (e->Alive) e->VelY = StageState.ScrollSpeed;
      break;
    case 12: UpdateEnemyKind12(e); break;
    case 13:
      RunStateSkeleton(e, EnemyKind13Step, EnemyKind13Death);
      if (e->Alive) SwayEnemyKind13(e);
      break;
    case 14: UpdateEnemyKind14(e); break;
    case 15: UpdateEnemyKind15(e); break;
    case 16: UpdateEnemyKind16(e); break;
    case 17: UpdateEnemyKind17(e); break;
    case 18: UpdateEnemyKind18(e); break;
    case 19: RunStateSkeleton(e, EnemyKind19Step, EnemyKind19Death); break;
    case 20: UpdateChainEmitter(e); break;
    case 21: UpdateEnemyKind21(e); break;
    case 22:
      RunStateSkeleton(e, EnemyKind22Step, EnemyKind22Death);
      if (e->Alive) PlaceEnemyKind22Points(e);
      break;
    case 23: UpdateEnemyKind23(e); break;
    case 24: UpdateEnemyKind24(e); break;
    case 25: UpdateEnemyKind25(e); break;
    case 26: UpdateEnemyKind26(e); break;
    case 27: UpdateEnemyKind27(e); break;
    case 28: UpdateEnemyKind28(e); break;
    case 29: UpdateEnemyKind29(e); break;
    case 30: UpdateEnemyKind30(e); break;
    case 31: UpdateEnemyKind31(e); break;
    case 32: UpdateEnemyKind32(e); break;
    case 33: UpdateEnemyKind33(e); break;
    case 34: UpdateEnemyKind34(e); break;
    case 100: UpdateStage1Midboss(e); break;
    case 101: UpdateStage1MidbossPart(e); break;
    case 110: UpdateStage2MidbossInline(e); break;
    case 120: UpdateStage3Midboss(e); break;
    case 121: UpdateStage3MidbossPod(e); break;
    case 130: UpdateStage4Midboss(e); break;
    case 140: UpdateStage5Midboss(e); break;
    case 200: UpdateStage1Boss(e); break;
    case 201: UpdateStage1BossPreform(e); break;
    case 202: UpdateStage1BossPart(e); break;
    case 210: UpdateStage2Boss(e); break;
    case 220: UpdateStage3BossInline(e); break;
    case 221: UpdateStage3BossDrone(e); break;
    case 230: UpdateStage4Boss(e); break;
    case 240: UpdateStage5Boss(e); break;
    case 241: UpdateOrbRing(e); break;
    case 250: UpdateExtraBoss(e); break;
    case 251: RunStateSkeleton(e, UpdateExtraBossEmitter, EndExtraBossEmitter); break;
    case 252: UpdateExtraBossMine(e); break;
    case 253: UpdateExtraBossTurretInline(e); break;
    case 300:
      // The spawner has no death of its own: the score rule and the end.
      RunStateSkeleton(e, UpdateFormationSpawner, EndWithScoreRule);
      if (e->Alive) e->VelY = StageState.ScrollSpeed;
      break;
    case 310: case 311: UpdateGroundMark(e); break;
    case 312: UpdateGroundWreck(e); break;
    case 320: UpdateBoxObject(e); break;
    case 400:
      if (e->Phase == 0) e->Phase = 1;
      break;
    case 410: UpdateEndingRiserCase(e); break;
    case 420: RunEndingShip(e); break;
    case 430: UpdateBackdropObject(e); break;
    default: break;  // a kind without behaviour: only the shared tail
  }
}

}  // namespace

void RunStateSkeleton(Enemy* e, void (*step)(Enemy*), void (*death)(Enemy*)) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) step(e);
  if (e->Phase == 2) {
    e->Phase = 10;
    death(e);
  } else if (e->Phase == 10) {
    death(e);
  }
}

void ApplyScoreRule(Enemy* e) {
  if (e->Presence != 2 && !e->TimedOut) AddScore(e->KillScore);
}

void UpdateEnemy(Enemy* e) {
  RunKindUpdate(e);
  RunSharedTail(e);
}
