// The stage-1 mid-boss (kind 100) and the death of its parts (kind 101).
// The enemy update registers each part in the mid-boss's Child slot and
// places it every frame; what is left to the part here is its death.
#include "bosses/stage1_midboss.h"

#include "bosses/boss_framework.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

enum { MidbossPartKind = 101, LeaveAfterFrames = 1200 };

const DeathTiming MidbossDeathTiming = {150, 170};

// Step 0 waits for the arrival to stop; the rest is the table.
const SequencerRow Phase1Steps[] = {
    {10, SeqPatternUntil, 0, Stage1MidbossPattern1, 5, 15},
    {15, SeqWait, 60, nullptr, 0, 20},
    {20, SeqPatternUntil, 0, Stage1MidbossPattern2, 20, 25},
    {25, SeqPatternFor, 150, Stage1MidbossPattern3, 0, 30},
    {30, SeqPatternForever, 0, Stage1MidbossPattern4, 0, 30},
    // Nothing leads here: step 30 fires for good.
    {40, SeqPatternForever, 0, Stage1MidbossPattern5, 0, 40},
};

int PartSlot(const Enemy* e) {
  if (e->Param1 == 0.0) return MidbossLeftPod;
  if (e->Param1 == 1.0) return MidbossRightPod;
  if (e->Param1 == 2.0) return MidbossCentrePiece;
  return -1;   // not a part of the mid-boss: it just ends
}

}  // namespace

void UpdateStage1Midboss(Enemy* e) {
  if (e->Phase == 0) {
    OpenBossGauge(e);
    for (int slot = 0; slot < 3; slot++) {
      SpawnChildEnemy(MidbossPartKind, e, e->PosX, e->PosY, slot, 0);
    }
    e->Phase = 1;
    e->MoveMode = MidbossArrive;
  }
  if (e->Phase == 1) Stage1MidbossPhase1(e);
  if (e->Phase == 2) {
    e->MoveFrames = 0;
    e->MoveMode = MidbossSink;
    e->Phase = 10;
  }
  if (e->Phase == 10) Stage1MidbossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
  RunMidbossMove(e);
  PlaceStage1MidbossMuzzles(e);
}

void Stage1MidbossPhase1(Enemy* e) {
  if (e->SequencerStep == 0 && e->MoveMode == MidbossStop) {
    e->MoveMode = MidbossSway;
    e->SequencerStep = 10;
  }
  RunSequencer(e, &e->SequencerStep, Phase1Steps, sizeof Phase1Steps / sizeof Phase1Steps[0]);
  // After 1200 frames it leaves, still firing; the escape test ends it.
  if (e->ActionFrames == LeaveAfterFrames) {
    e->ActionFrames = LeaveAfterFrames + 1;
    e->MoveMode = MidbossLeave;
  } else {
    e->ActionFrames++;
  }
}

void Stage1MidbossDeath(Enemy* e) { RunMidbossDeath(e, MidbossDeathTiming, true); }

void PlaceStage1MidbossMuzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY + 80;
  e->MuzzleX[1] = e->PosX;
  e->MuzzleY[1] = e->PosY + 24;
  // A pod's muzzle keeps its last place once the pod is gone.
  if (const Enemy* left = e->Child[MidbossLeftPod].Get()) {
    e->MuzzleX[2] = left->PosX + 16;
    e->MuzzleY[2] = left->PosY + 54;
  }
  if (const Enemy* right = e->Child[MidbossRightPod].Get()) {
    e->MuzzleX[3] = right->PosX - 16;
    e->MuzzleY[3] = right->PosY + 54;
  }
}

// The part's one death frame; the enemy update has already emptied its slot.
void UpdateStage1MidbossPart(Enemy* e) {
  const int type = ExplosionTypeOf(e);
  const int slot = PartSlot(e);
  e->ShotCollisionMode = CollideNothing;
  if (slot == MidbossCentrePiece) {
    // The centre piece takes every bullet on the screen with it.
    SweepRecord s;
    ResetSweep(&s);
    s.Active = 1;
    s.Kind = 11;
    AddSweep(&s);
    DropItems(e, e->ItemCount);
    SpawnExplosionRing(e, type);
    for (int i = 0; i < 40; i++) SpawnFinalDebris(e);
    PlaySoundEffect(SoundExplo);
  } else if (slot >= 0) {
    DropItemsAround(e, e->ItemCount, e->Width / 3);
    for (int i = 0; i < 30; i++) SpawnFinalDebris(e);
    SpawnEffect(type, e->PosX, e->PosY, 90, 1.0);
    PlaySoundEffect(SoundExplo);
  }
  ApplyScoreRule(e);
  ClearEnemy(e);
}
