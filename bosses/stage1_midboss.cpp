// The stage-1 mid-boss (kind 100) and its parts (kind 101). Each part takes
// its Child slot in the mid-boss, rides along with it and, destroyed, gives
// the slot back.
#include "bosses/stage1_midboss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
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

namespace {

// The part's one death frame, its slot already given back.
void RunPartDeath(Enemy* e) {
  const int type = ExplosionTypeOf(e);
  const int slot = PartSlot(e);
  e->ShotCollisionMode = CollideNothing;
  if (slot == MidbossCentrePiece) {
    // The centre piece takes every bullet on the screen with it.
    StartSweep(SweepDeathCancel);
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
  // A part of no slot was never a target: it ends as quietly as it lived.
  if (slot >= 0) ApplyScoreRule(e);
  ClearEnemy(e);
}

}  // namespace

void UpdateStage1MidbossPart(Enemy* e) {
  const int s = PartSlot(e);
  if (e->Phase == 0) {
    e->Phase = 1;
    Enemy* parent = e->Parent.Get();
    if (parent != nullptr && s >= 0) parent->Child[s] = EnemyRef::To(e);
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    Enemy* parent = e->Parent.Get();
    if (parent != nullptr && s >= 0 && parent->Child[s].Get() == e) parent->Child[s].Reset();
    RunPartDeath(e);
  }
  if (!e->Alive || !e->Parent.IsSet()) return;
  Enemy* parent = e->Parent.Get();
  if (parent == nullptr) {
    // The mid-boss is gone: nothing places the part any more, so it ends
    // without score or items.
    ClearEnemy(e);
    return;
  }
  const double px = parent->PosX;
  const double py = parent->PosY;
  const int t = e->MoveFrames3;
  if (s == MidbossLeftPod) {
    e->PosX = px - 110;
    e->PosY = py + 80;
  } else if (s == MidbossRightPod) {
    e->PosX = px + 110;
    e->PosY = py + 80;
  } else if (s == MidbossCentrePiece) {
    e->PosX = px + 10 * std::cos(2 * t * RadPerDegree);
    e->PosY = py + 8 * std::sin(t * RadPerDegree) - 30;
  }
  e->MoveFrames3++;
}

void DrawStage1MidbossPart(Enemy* e) {
  static const PictureId Pictures[3] = {PicEmy101, PicEmy102, PicEmy103};
  const int s = PartSlot(e);
  if (s >= 0) DrawEnemySprite(ImageOf(Pictures[s]), e->TintState, e->PosX, e->PosY, 1.0, 0.0, 255);
}

void DrawStage1Midboss(Enemy* e) { DrawTinted(e, ImageOf(PicEmy100), e->PosX, e->PosY); }
