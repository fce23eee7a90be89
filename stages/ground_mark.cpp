// GroundMark (kinds 310 and 311): the scorch marks ground enemies leave. They
// ride the ground scroll and are never hit; they mark themselves as gone once
// they are below the screen.
#include "core/stage_state.h"
#include "platform/platform.h"
#include "core/resources.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

void UpdateGroundMark(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    e->VelY = StageState.ScrollSpeed;
    if (e->PosY > 480 + e->Height / 2) e->Presence = 2;
  }
  if (e->Phase == 2) e->Phase = 10;
}

void DrawGroundMark(Enemy* e) {
  SetBlendMode(BlendAlpha, 255);
  if (e->Kind == 310) {
    DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY), 1.0, 0.0, ImageOf(PicAto, 0), 1);
  } else {
    DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY), e->Param1, 0.0, ImageOf(PicAto2), 1);
  }
}
