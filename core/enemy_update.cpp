// The per-frame update of one enemy: the kind's update from its row, the
// state skeleton and the shared tail every kind ends with.
#include "core/enemy.h"
#include "core/enemy_kind_table.h"
#include "core/player.h"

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

// The kind's part of the frame first. Work that follows a kind's skeleton is
// skipped once the record has been cleared in this frame.
void UpdateEnemy(Enemy* e) {
  const EnemyKindRow& row = EnemyKindRowOf(e->Kind);
  if (row.Update != nullptr) row.Update(e);
  RunSharedTail(e);
}
