// TripleGunship (kind 2): flies in from above, brakes, and sinks slowly while
// its three guns fire aimed bursts.
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

// One row of burst settings; every muzzle fires along the angle aimed at the burst's first volley,
// and each later volley is 0.5 faster.
struct GunshipBurstRow {
  int Limit;          // volleys of a burst
  int Fan;            // bullets per muzzle
  double Spacing;
  double SideSpeed;   // muzzles 0 and 1
  double CentreSpeed; // muzzle 2
};

// [pattern 1 or 2][ModeColumn]
const GunshipBurstRow GunshipBursts[2][3] = {
    {{3, 1, 0, 2.5, 2.8}, {5, 1, 0, 3.5, 3.8}, {5, 3, 5, 4.5, 4.8}},
    {{3, 3, 3, 3.5, 3.8}, {5, 3, 5, 4.5, 4.8}, {5, 5, 3, 4.5, 4.8}},
};

const int BurstSlots = 15;   // a new burst every 15 volley slots (75 frames)

// SlotCounterA counts frames, and every fifth frame is a volley slot; SlotCounterC counts slots
// within the current burst.
void RunGunshipBurst(Enemy* e, const GunshipBurstRow& row) {
  if (e->SlotCounterA[0] % 5 == 0) {
    const int v = e->SlotCounterC[0];
    if (v == 0) {
      for (int i = 0; i < 3; i++) e->SlotAngle[i] = AngleToPlayer(e->MuzzleX[i], e->MuzzleY[i]);
    }
    // For example, pattern 1 on HEAVEN fires at side speeds 2.5, 3.0 and 3.5, then stays silent
    // for slots 3 to 14.
    if (v < row.Limit) {
      for (int i = 0; i < 3; i++) {
        const double speed = (i == 2 ? row.CentreSpeed : row.SideSpeed) + 0.5 * v;
        FireFan(4, nullptr, e->MuzzleX[i], e->MuzzleY[i], e->SlotAngle[i], row.Fan, row.Spacing,
                speed);
      }
    }
    // The slot count advances even on silent slots, so the gap between bursts is the same for
    // every Limit.
    e->SlotCounterC[0] = v + 1;
  }
  // At 15 slots the count goes back to 0, so the next volley slot aims again.
  if (e->SlotCounterC[0] == BurstSlots) e->SlotCounterC[0] = 0;
  e->SlotCounterA[0]++;
}

void TripleGunshipDeath(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

}  // namespace

void TripleGunshipPattern1(Enemy* e) { RunGunshipBurst(e, GunshipBursts[0][ModeColumn()]); }
void TripleGunshipPattern2(Enemy* e) { RunGunshipBurst(e, GunshipBursts[1][ModeColumn()]); }

// Phase 1 enters at 8 px a frame and brakes by 0.2 a frame until VelY is no longer positive (about
// 40 frames). The same frame falls through to the sink-and-fire step.
void UpdateTripleGunship(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->MoveStep == 0) {
      e->VelY = 8;
      e->MoveStep = 10;
    }
    if (e->MoveStep == 10) {
      if (e->VelY > 0) {
        e->VelY -= 0.2;
      } else {
        e->MoveStep = 20;
      }
    }
    if (e->MoveStep == 20) {
      e->VelY = 0.5;
      e->MoveFrames++;
      if (KindStageNumber() == 4) {
        TripleGunshipPattern2(e);
      } else {
        TripleGunshipPattern1(e);
      }
    }
  }
  if (e->Phase == 2) {
    e->Phase = 10;
    TripleGunshipDeath(e);
  } else if (e->Phase == 10) {
    TripleGunshipDeath(e);
  }
  // Muzzles are placed after the pattern runs, so each volley uses the muzzle positions from the
  // previous frame.
  if (!e->Alive) return;
  e->MuzzleX[0] = e->PosX - 28;
  e->MuzzleY[0] = e->PosY + 30;
  e->MuzzleX[1] = e->PosX + 28;
  e->MuzzleY[1] = e->PosY + 30;
  e->MuzzleX[2] = e->PosX;
  e->MuzzleY[2] = e->PosY + 16;
}

void DrawTripleGunship(Enemy* e) {
  // AnimationCounter advances only here, so the flame swaps images every two draw calls.
  const int flame = ImageOf(PicEmy_st1boss_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(TruncToInt(e->PosX - 20), TruncToInt(e->PosY - 40), 0.5, FloatPi, flame, 1);
  DrawImageRotated(TruncToInt(e->PosX + 20), TruncToInt(e->PosY - 40), 0.5, FloatPi, flame, 1);
  if (KindStageNumber() == 4) {
    DrawEnemySprite(ImageOf(PicEmy002_2), e->TintState, e->PosX, e->PosY + 80, 0.5, 0, 155);
  }
  DrawEnemySprite(ImageOf(PicEmy002), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
