// BoxObject (kind 320): a hidden container ground enemies leave behind. It
// shows itself when the ship comes within 64 pixels; shot open, it releases
// medals for as long as it stays on screen, or, marked 17, one extra life. A
// box marked 33 rides an anchor of its parent and goes with it.
#include <cmath>

#include "core/effect.h"
#include "core/item.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

enum { BoxHidden = 0, BoxOpen = 1, BoxBroken = 2, BoxSpent = 3 };

const double RevealDistance = 64;
const int MedalInterval = 8;

bool RidesParent(const Enemy* e) { return e->Param1 == 33; }
bool HoldsExtraLife(const Enemy* e) { return e->Param1 == 17; }

}  // namespace

void UpdateBoxObject(Enemy* e) {
  if (RidesParent(e)) {
    Enemy* parent = e->Parent.Get();
    if (parent == nullptr) {
      FinishDeath(e);
      return;
    }
    // Anchors 1..4; a slot outside them leaves the box where it is.
    if (e->Param2 >= 0 && e->Param2 <= 3) {
      const int k = TruncToInt(e->Param2) + 1;
      e->PosX = parent->AnchorX[k];
      e->PosY = parent->AnchorY[k];
    }
  } else {
    e->VelY = StageState.ScrollSpeed;
  }
  if (e->Phase == BoxHidden) {
    e->ShotCollisionMode = CollideNothing;
    const double dx = PlayerX - e->PosX;
    const double dy = PlayerY - e->PosY;
    if (std::sqrt(dx * dx + dy * dy) <= RevealDistance) {
      SpawnEffect(4, e->PosX, e->PosY, 270, 1.0);
      SpawnEffect(29, e->PosX, e->PosY, 270, 0.5);
      PlaySoundEffect(SoundOpen13);
      e->Phase = BoxOpen;
    }
  }
  if (e->Phase == BoxOpen) e->ShotCollisionMode = CollideShotsOnly;
  if (e->Phase == BoxBroken) {
    SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 270, 1.5);
    e->ShotCollisionMode = CollideNothing;
    e->Phase = BoxSpent;
    if (HoldsExtraLife(e)) AddSingleItem(ItemExtraLife, e->PosX, e->PosY - 48);
    PlaySoundEffect(SoundExplo);
  }
  if (e->Phase == BoxSpent && !HoldsExtraLife(e)) {
    if (e->SlotCounterB[0] % MedalInterval == 0 && CurrentPlayerState == PlayerInPlay) {
      AddSingleItem(ItemMedal, e->PosX, e->PosY - 48);
    }
    e->SlotCounterB[0]++;
  }
}

void DrawBoxObject(Enemy* e) {
  int frame = 0;
  int alpha = 0;
  if (e->Phase == BoxOpen) {
    alpha = 255;
  } else if (e->Phase == BoxBroken || e->Phase == BoxSpent) {
    frame = 1;
    alpha = 255;
  }
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY), 1.0, 0.0, ImageOf(PicBox, frame), 1);
  SetBlendMode(BlendAlpha, 255);
}
