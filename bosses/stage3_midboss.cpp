// The stage-3 mid-boss (kind 120) and its pods (kind 121): entry, the phase-1
// program, the movement, the death, and the pods' life beside the body.
#include "bosses/stage3_midboss.h"

#include <cmath>
#include <cstring>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

// LeaveAfterFrames is the StayTimer value at which the body starts to leave. DeathEndFrame is the
// death frame of the final explosion, after the bursts that come every 5 frames below 90.
enum { PodKind = 121, EntryWait = 5, LeaveAfterFrames = 2500, DeathEndFrame = 150 };
// MoveStop is applied again each frame until the program changes mode. It zeroes velocity,
// MoveStep and MoveFrames, so the next sway starts from a frame count of 1.
enum { MoveEnter = 1, MoveSway = 2, MoveLeave = 3, MoveStop = 11, MoveSink = 12 };

// One row per pod slot (index 0 unused).
struct PodRow {
  double Dx, Dy;          // place from the body's centre (slots 3 and 4 swing in x)
  // Slot 3 has +30 and slot 4 has -30, so the two upper pods swing as mirror images. Each moves
  // between Dx-30 and Dx+30 over 180 frames of the pod's own MoveFrames.
  double SwingX;          // 30 cos(2t) added (left) or taken away (right)
  // Read by LayoutStage3MidbossPodHitRects. Row 0 gives a pod without a slot a zero-size
  // rectangle.
  double HalfW, HalfH;    // hit rectangle
  double MuzzleDx, MuzzleDy;
  // Slots 3 and 4 have 0, so only the side and lower pods leave a mark once lost.
  double MarkScale;       // burn mark of an empty slot, 0 for none
};
// Indexed by slot, so the 0 that PodSlot returns still reads a valid all-zero row.
const PodRow PodRows[Stage3MidbossPodSlots + 1] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-120, -20, 0, 30, 30, 0, -8, 1.0},
    {120, -20, 0, 30, 30, 0, -8, 1.0},
    {-100, -110, 30, 50, 20, 0, 48, 0},
    {100, -110, -30, 50, 20, 0, 48, 0},
    {-88, 68, 0, 20, 20, 0, 16, 0.6},
    {-36, 120, 0, 20, 20, 0, 16, 0.6},
    {36, 120, 0, 20, 20, 0, 16, 0.6},
    {88, 68, 0, 20, 20, 0, 16, 0.6},
};

// The pod's slot from its spawn parameter, 0 when it is none of 1..8.
int PodSlot(const Enemy* pod) {
  // Param1 is a double and is compared exactly, so a value such as 2.5 yields 0.
  const double p = pod->Param1;
  for (int k = 1; k <= Stage3MidbossPodSlots; k++) {
    if (p == k) return k;
  }
  return 0;
}

}  // namespace

// The pod writes this link itself on its first update and empties it when it dies.
Enemy* Stage3MidbossPod(const Enemy* e, int slot) {
  if (slot < 1 || slot > Stage3MidbossPodSlots) return nullptr;
  return e->Child[slot].Get();
}

// Phases run in order within one frame, so a phase 2 becomes 10 and the death starts on that same
// frame. Entry spawns the pods, then waits at ActionStep EntryWait until the descent has reached
// MoveStop.
void UpdateStage3Midboss(Enemy* e) {
  if (e->Phase == 0) {
    if (e->ActionStep == 0) {
      OpenBossGauge(e);
      for (int slot = 1; slot <= Stage3MidbossPodSlots; slot++) {
        // The spawn parameter is the slot, which PodSlot reads back. The pod's first update
        // overwrites this spawn place with the body's position plus its row offset.
        SpawnChildEnemy(PodKind, e, e->PosX - 140, e->PosY, slot, 0);
      }
      e->MoveMode = MoveEnter;
      e->ActionStep = EntryWait;
    } else if (e->ActionStep == EntryWait && e->MoveMode == MoveStop) {
      e->SequencerFrames = 0;
      e->VelY = 0;
      e->MoveMode = MoveSway;
      e->ActionStep = 0;
      e->Phase = 1;
    }
  }
  if (e->Phase == 1) Stage3MidbossPhase1(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Stage3MidbossDeath(e);
  // Once Alive is false, as after the death's final frame, the gauge burst, movement and points
  // are skipped.
  if (!e->Alive) return;
  BreakGaugeBurst(e, 17);
  Stage3MidbossMove(e);
  PlaceStage3MidbossPoints(e);
}

void Stage3MidbossPhase1(Enemy* e) {
  int& step = e->SequencerStep;
  int live = 0;
  for (int k = 1; k <= Stage3MidbossPodSlots; k++) live += Stage3MidbossPod(e, k) != nullptr;
  // Param2 is the destroyed-pod count the patterns read. For example, 3 pods alive gives 5, so
  // pattern 1 fires every 30 - 10 = 20 frames in rings of 21 (23 in Hell).
  e->Param2 = Stage3MidbossPodSlots - live;

  // Pattern 1 runs beside steps 0 to 20 and stops in the final program of steps 30 and 40.
  if (step <= 20) Stage3MidbossPattern1(e);
  if (step == 0) {
    Stage3MidbossPattern2(e);
    Stage3MidbossPattern3(e);
    // The pod cycle ends once pattern 3 has done its 3 bursts and pattern 2's tick has reached 3
    // or more.
    if (e->SlotCounterC[2] >= 3 && e->SlotCounterB[1] >= 3) {
      ResetPatternWork(e);
      step = 5;
    }
    // Once the last pod is gone the final program takes over for good.
    if (e->Param2 == Stage3MidbossPodSlots) {
      // This is checked after the cycle test, so it overrides step 5 on the same frame. A last pod
      // lost during steps 5 to 20 takes effect only when the cycle returns to 0.
      step = 30;
      ResetPatternWork(e);
    }
  }
  // Steps 5, 10 and 20 pause, run pattern 4 from the upper pods until it reports done, and pause
  // again. The work is then reset and the cycle starts over.
  if (step == 5 && StepWait(e, 60)) step = 10;
  if (step == 10 && Stage3MidbossPattern4(e) == 1) step = 20;
  if (step == 20 && StepWait(e, 60)) {
    step = 0;
    ResetPatternWork(e);
  }
  if (step == 30 && StepWait(e, 120)) step = 40;
  if (step == 40) Stage3MidbossPattern5(e);

  // Past its stay it drifts off the top, still fighting; the escape ends it.
  if (e->StayTimer == LeaveAfterFrames) {
    // StayTimer stops at 2500, so this is set again on every later phase-1 frame.
    e->MoveMode = MoveLeave;
  } else {
    e->StayTimer += 1;
  }
}

void Stage3MidbossMove(Enemy* e) {
  // t is read before this frame's increment.
  const int t = e->MoveFrames;
  if (e->MoveMode == MoveEnter) {
    if (e->MoveStep == 0) {
      e->VelY = 10;
      e->MoveStep = 1;
    }
    if (e->VelY > 0) {
      e->VelY -= 0.21;
    } else {
      e->VelY = 0;
      e->MoveMode = MoveStop;
    }
  }
  if (e->MoveMode == MoveSway) {
    // Integer t / 2 advances the sway angle one degree every two frames.
    e->VelX = 0.2 * std::cos((t / 2) * RadPerDegree);
    e->VelY = 0.2 * std::sin((3 * t) * RadPerDegree);
  }
  if (e->MoveMode == MoveLeave) {
    e->VelX = 0.4 * std::cos((t / 2) * RadPerDegree);
    e->VelY = -1.5;
    // Together with the increment at the end, this counts twice a frame, so the leaving sway's
    // angle moves one degree per frame.
    e->MoveFrames++;
  }
  if (e->MoveMode == MoveSink) {
    e->VelX = 0.2 * std::cos((t / 2) * RadPerDegree);
    e->VelY = 0.2;
  }
  if (e->MoveMode == MoveStop) {
    e->VelX = 0;
    e->VelY = 0;
    e->MoveStep = 0;
    e->MoveFrames = 0;
  }
  e->MoveFrames++;
}

void PlaceStage3MidbossPoints(Enemy* e) {
  // Point 0 and muzzle 0 follow the body, with muzzle 0 16 above its centre. Muzzles 1..8 come
  // from each living pod's position plus its row offset.
  e->PartX[0] = e->PosX;
  e->PartY[0] = e->PosY;
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY - 16;
  // A lost pod's muzzle keeps its last place; the patterns skip it.
  for (int k = 1; k <= Stage3MidbossPodSlots; k++) {
    if (const Enemy* pod = Stage3MidbossPod(e, k)) {
      e->MuzzleX[k] = pod->PosX + PodRows[k].MuzzleDx;
      e->MuzzleY[k] = pod->PosY + PodRows[k].MuzzleDy;
    }
  }
}

void Stage3MidbossDeath(Enemy* e) {
  // c counts death frames from SequencerFrames. Bursts come on c = 0, 5, ..., 85, 18 in all, and c
  // = 150 ends the death.
  const int c = e->SequencerFrames;
  const int type = ExplosionTypeOf(e);
  e->TintState = 2;
  e->ShotCollisionMode = CollideNothing;
  e->MoveMode = MoveSink;
  // Stage3MidbossMove replaces this zeroed velocity later in the same frame; in MoveSink it drifts
  // the body down at 0.2.
  e->VelX = 0;
  e->VelY = 0;
  if (c == 0) StartSweep(SweepDeathCancel);
  if (c % 5 == 0 && c < 90) {
    SpawnDeathBurst(e, type, e->PosX, e->PosY, 3);
  }
  if (c == DeathEndFrame) {
    DropItems(e, e->ItemCount);
    if (!UnrankedVariant) AddBombItem(e);
    SpawnExplosionRing(e, type);
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    // Param2 keeps the count from the last phase-1 frame, so the flag is set only if all eight
    // pods were destroyed before the death.
    if (e->Param2 == Stage3MidbossPodSlots) StageState.AllPodsFlag = 1;
    StageState.BonusWaveFlag = 1;
    PlaySoundEffect(SoundExplo);
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  e->SequencerFrames++;
}

void DrawStage3Midboss(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy120), e->TintState, e->PosX, e->PosY, 1.0, 0.0, 255);
  const int mark = ImageOf(PicAto2);
  for (int k = 1; k <= Stage3MidbossPodSlots; k++) {
    if (PodRows[k].MarkScale == 0 || Stage3MidbossPod(e, k) != nullptr) continue;
    SetBlendMode(BlendAlpha, 255);
    // Marks go at the body's position plus the slot's offset, without the upper pods' swing.
    DrawImageRotated(static_cast<int>(e->PosX + PodRows[k].Dx),
                     static_cast<int>(e->PosY + PodRows[k].Dy), PodRows[k].MarkScale, 0.0, mark, 1);
    SetBlendMode(BlendAlpha, 255);
  }
}

// ---- the pods ------------------------------------------------------------------------

void UpdateStage3MidbossPod(Enemy* e) {
  const int slot = PodSlot(e);
  Enemy* parent = e->Parent.Get();
  // A pod without a body (or without a slot) has nothing to serve: it ends quietly.
  if (slot == 0 || parent == nullptr) {
    ClearEnemy(e);
    return;
  }
  if (e->Phase == 0) {
    e->Phase = 1;
    // The pod links itself into its parent's Child slot, so Stage3MidbossPod finds it from this
    // frame on.
    parent->Child[slot] = EnemyRef::To(e);
  }
  // A pod still in phase 1 dies with its body and is marked timed out. Its death then skips the
  // items and the sweep.
  if (e->Phase == 1 && parent->Phase == 10) {
    e->TimedOut = 1;
    e->Phase = 10;
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    // Unlinks only if the slot still points at this pod.
    if (parent->Child[slot].Get() == e) parent->Child[slot] = EnemyRef();
    Stage3MidbossPodDeath(e);
    return;
  }
  const PodRow& row = PodRows[slot];
  // For example, slot 3 sits at Dx + 30 = -70 at MoveFrames 0, at -100 at 45, and at -130 at 90.
  const double swing = row.SwingX * std::cos(2 * e->MoveFrames * RadPerDegree);
  e->PosX = parent->PosX + row.Dx + swing;
  e->PosY = parent->PosY + row.Dy;
  e->MoveFrames++;
}

void Stage3MidbossPodDeath(Enemy* e) {
  const int slot = PodSlot(e);
  const Enemy* parent = e->Parent.Get();
  // Items, and for the upper pods 3 and 4 a bullet sweep, come only when the pod dies on its own,
  // not with the body.
  if (parent == nullptr || parent->Phase != 10) {
    if (slot == 3 || slot == 4) StartSweep(SweepDeathCancel);
    DropItemsAround(e, e->ItemCount, e->Width / 3);
  }
  for (int i = 0; i < 20; i++) SpawnFinalDebris(e);
  SpawnEffect(ExplosionTypeOf(e), e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  ApplyScoreRule(e);
  ClearEnemy(e);
}

void LayoutStage3MidbossPodHitRects(Enemy* e) {
  const int slot = PodSlot(e);
  // Slot 0 reads row 0 and gets a zero-size rectangle at the pod's centre.
  const PodRow& row = PodRows[slot];
  e->HitLeft[0] = e->PosX - row.HalfW;
  e->HitRight[0] = e->PosX + row.HalfW;
  e->HitTop[0] = e->PosY - row.HalfH;
  e->HitBottom[0] = e->PosY + row.HalfH;
}

void DrawStage3MidbossPod(Enemy* e) {
  const double p = e->Param1;
  // Slots 1 and 2 draw at 0.6, slots 3 and 4 at 1.0, and any other parameter at 0.75.
  if (p == 1 || p == 2) DrawTinted(e, ImageOf(PicEmy121_2), e->PosX, e->PosY, 0.6);
  else if (p == 3 || p == 4) DrawTinted(e, ImageOf(PicEmy121_1), e->PosX, e->PosY, 1.0);
  else DrawTinted(e, ImageOf(PicEmy121_3), e->PosX, e->PosY, 0.75);
}
