// The per-frame update of one enemy: dispatch by kind, the state skeleton and
// the shared tail every kind ends with.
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

// Runs the kind's part of the frame. Work that follows the skeleton is skipped
// once the record has been cleared in this frame.
void RunKindUpdate(Enemy* e) {
  switch (e->Kind) {
    case 0: UpdateEnemyKind0(e); break;
    case 1: UpdateHoverFighter(e); break;
    case 2: UpdateTripleGunship(e); break;
    case 3: UpdateSwivelTurret(e); break;
    case 4: UpdateEnemyKind4(e); break;
    case 5: UpdateEnemyKind5(e); break;
    case 6: UpdateEnemyKind6(e); break;
    case 7: UpdateHomingFighter(e); break;
    case 8: UpdateTurretUnit(e); break;
    case 9: UpdateEnemyKind9(e); break;
    case 10: UpdateEnemyKind10(e); break;
    case 11: UpdateEnemyKind11(e); break;
    case 12: UpdateEnemyKind12(e); break;
    case 13: UpdateEnemyKind13(e); break;
    case 14: UpdateEnemyKind14(e); break;
    case 15: UpdateEnemyKind15(e); break;
    case 16: UpdateEnemyKind16(e); break;
    case 17: UpdateEnemyKind17(e); break;
    case 18: UpdateEnemyKind18(e); break;
    case 19: UpdateEnemyKind19(e); break;
    case 20: UpdateChainEmitter(e); break;
    case 21: UpdateEnemyKind21(e); break;
    case 22: UpdateEnemyKind22(e); break;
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
    case 110: UpdateStage2Midboss(e); break;
    case 120: UpdateStage3Midboss(e); break;
    case 121: UpdateStage3MidbossPod(e); break;
    case 130: UpdateStage4Midboss(e); break;
    case 140: UpdateStage5Midboss(e); break;
    case 200: UpdateStage1Boss(e); break;
    case 201: UpdateStage1BossPreform(e); break;
    case 202: UpdateStage1BossPart(e); break;
    case 210: UpdateStage2Boss(e); break;
    case 220: UpdateStage3Boss(e); break;
    case 221: UpdateStage3BossDrone(e); break;
    case 230: UpdateStage4Boss(e); break;
    case 240: UpdateStage5Boss(e); break;
    case 241: UpdateOrbRing(e); break;
    case 250: UpdateExtraBoss(e); break;
    case 251: RunExtraBossEmitter(e); break;
    case 252: UpdateExtraBossMine(e); break;
    case 253: RunExtraBossTurret(e); break;
    case 300: RunFormationSpawner(e); break;
    case 310: case 311: UpdateGroundMark(e); break;
    case 312: UpdateGroundWreck(e); break;
    case 320: UpdateBoxObject(e); break;
    case 400: UpdateEnemyKind400(e); break;
    case 410: RunEndingRiser(e); break;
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

void EndWithScoreRule(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}

void UpdateEnemy(Enemy* e) {
  RunKindUpdate(e);
  RunSharedTail(e);
}
