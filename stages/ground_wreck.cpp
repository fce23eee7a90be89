// GroundWreck (kind 312): the wreck EnemyKind24's death leaves, riding the
// ground scroll. It is drawn at the middle of the play field whatever its x.
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

void UpdateGroundWreck(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) e->VelY = StageState.ScrollSpeed;
  if (e->Phase == 2) e->Phase = 10;
}

void DrawGroundWreck(Enemy* e) {
  const int shade = ImageOf(PicEmy312_shade);
  const int wreck = ImageOf(PicEmy312_wreck);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(320, TruncToInt(e->PosY - 2), 1.0, 0.0, shade, 1);
  DrawImageRotated(320, TruncToInt(e->PosY + 38), 1.0, 0.0, shade, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, TruncToInt(e->PosY - 10), 1.0, 0.0, wreck, 1);
  DrawImageRotated(320, TruncToInt(e->PosY + 30), 1.0, 0.0, wreck, 1);
}
