// HoverFighter (kind 1): flies in from above, brakes, hovers firing along its
// facing while it turns toward the player, then turns up and leaves. Its
// exhaust points and its drawing serve the HomingFighter as well.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

// Degrees per frame, used while braking, hovering and leaving.
const double FighterTurn = 10;
const int AttackFrames = 180;

void TurnTowardPlayer(Enemy* e) {
  e->Facing = TurnFacingToward(e->Facing, AngleToPlayer(e->PosX, e->PosY), FighterTurn);
}

}  // namespace

// The intervals are 5 * (19 - s), 5 * (9 - s) and 5 * (13 - s) for Heaven, Hell and Original,
// which on stage 1 gives 90, 40 and 60 frames. Hell fires two bullets along the same facing at
// different speeds.
void HoverFighterPattern(Enemy* e) {
  const int s = KindStageNumber();
  const int c = e->SlotCounterA[0];
  const int mode = ModeColumn();
  if (mode == ModeHeaven) {
    if (IsVolleyCall(c, 5 * (19 - s))) {
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 3.0 + 0.2 * (s - 1), 0, 0);
    }
  } else if (mode == ModeHell) {
    if (IsVolleyCall(c, 5 * (9 - s))) {
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 3.5 + 0.5 * (s - 1), 0, 0);
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 4.0 + 0.5 * (s - 1), 0, 0);
    }
  } else {
    if (IsVolleyCall(c, 5 * (13 - s))) {
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 4.0 + 0.5 * (s - 1), 0, 0);
    }
  }
  e->SlotCounterA[0] = c + 1;
}

// Starts at VelY 10 and sheds 0.2 a frame, about 50 frames, while turning toward the player. Step
// 20 drifts at 0.2 and fires for 181 frames. Step 30 turns toward 270 and leaves at speed 4.
void HoverFighterStep(Enemy* e) {
  if (e->MoveStep == 0) {
    e->VelY = 10;
    e->MoveStep = 10;
  }
  if (e->MoveStep == 10) {
    if (e->VelY > 0) {
      e->VelY -= 0.2;
    } else {
      e->VelY = 0;
      e->MoveStep = 20;
    }
    TurnTowardPlayer(e);
  }
  if (e->MoveStep == 20) {
    e->VelY = 0.2;
    HoverFighterPattern(e);
    if (e->MoveFrames == AttackFrames) {
      e->MoveStep = 30;
      e->MoveFrames = 0;
    } else {
      e->MoveFrames++;
    }
    TurnTowardPlayer(e);
  }
  if (e->MoveStep == 30) {
    e->Facing = TurnFacingToward(e->Facing, 270, FighterTurn);
    e->VelX = 4 * std::cos(e->Facing * RadPerDegree);
    // Once Facing reaches 270, VelY is -4, so the fighter moves toward smaller y.
    e->VelY = 4 * std::sin(e->Facing * RadPerDegree);
  }
}

void HoverFighterDeath(Enemy* e) {
  const int blast = e->KilledInBurst ? 22 : 21;
  // Fires a parting shot along Facing only in Hell and only when not killed in a burst. Its speed
  // is 3.0 plus 0.3 per stage after the first.
  if (!e->KilledInBurst && ModeColumn() == ModeHell) {
    SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 3.0 + 0.3 * (KindStageNumber() - 1),
                     0, 0);
  }
  DropSingleItem(e);
  SpawnEffect(blast, e->PosX, e->PosY, 90, 1.0);
  SpawnDebrisRing(e);
  PlaySoundEffect(SoundEbaku3);
  FinishDeath(e);
}

void PlaceHoverFighterExhausts(Enemy* e) {
  // Facing is snapped down to a multiple of 15, then turned by 180 to point behind. For example,
  // Facing 97 gives 270, with exhausts at 310 and 230 degrees on an ellipse 24 wide and 16 tall.
  const int x = 180 + SnapDown15(e->Facing);
  e->PartX[0] = e->PosX + 24 * std::cos((x + 40) * RadPerDegree);
  e->PartY[0] = e->PosY + 16 * std::sin((x + 40) * RadPerDegree);
  e->PartX[1] = e->PosX + 24 * std::cos((x - 40) * RadPerDegree);
  e->PartY[1] = e->PosY + 16 * std::sin((x - 40) * RadPerDegree);
  e->ExhaustAngle = x;
}

void DrawSmallFighter(Enemy* e) {
  // There are 24 frames of 15 degrees each. Facing 100 picks frame 6, and WrapFrame keeps negative
  // facings in range.
  const int k = WrapFrame(TruncToInt(e->Facing) / 15, 24);
  const int stage = KindStageNumber();
  // Only stages 2 and 4 draw this half-size copy, 80 lower and at alpha 155.
  if (stage == 2 || stage == 4) {
    SetBlendMode(BlendAlpha, 155);
    DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 80), 0.5, 0.0,
                     ImageOf(PicEmy001_1, k), 1);
    SetBlendMode(BlendAlpha, 255);
  }
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PartX[0]), TruncToInt(e->PartY[0]), 0.5,
                   (e->ExhaustAngle + 40) * FloatPi / 180, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PartX[1]), TruncToInt(e->PartY[1]), 0.5,
                   (e->ExhaustAngle - 40) * FloatPi / 180, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy001, k), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  // The counter advances once per draw, so the flame image changes every 2 draws.
  e->AnimationCounter++;
}

void UpdateHoverFighter(Enemy* e) {
  RunStateSkeleton(e, HoverFighterStep, HoverFighterDeath);
  if (e->Alive) PlaceHoverFighterExhausts(e);
}
