// The ending ship (kind 420): the player's ship with its two options,
// bobbing under the ending texts; after 600 frames it climbs away, turning
// and shrinking until it is gone.
#include <cmath>

#include "core/angles.h"
#include "core/enemy.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

enum { StepBobbing = 0, StepLeaving = 10, MoveBob = 2, MoveClimb = 3 };

// Option placement per ship type: angle from the facing and radius.
struct OptionRow {
  double Angle0, Radius0, Angle1, Radius1;
};
const OptionRow OptionRows[4] = {
    {90, 40, 10, 90},
    {105, 44, 15, 64},
    {125, 44, 10, 84},
    {105, 72, 25, 92},
};

// Ship and option pictures per type; the second of each pair is the
// out-of-ranking variant's.
struct EndingPictureRow {
  int Body, BodyVariant, Option, OptionVariant;
};
const EndingPictureRow EndingPictures[4] = {
    {PicMyship, PicShip0_v, PicSolace_bit, PicShip0_v_bit},
    {PicMyship2, PicShip1_v, PicViper_bit, PicShip1_v_bit},
    {PicShip2, PicShip2_v, PicShip2_bit, PicShip2_v_bit},
    {PicShip3, PicShip3_v, PicShip3_bit, PicShip3_v_bit},
};

int ShipTypeOf(const Enemy* e) {
  const int s = TruncToInt(e->Param1);
  return s >= 0 && s < 4 ? s : -1;
}

// Drawn in the hit tint's colour.
void DrawTinted(int handle, const Enemy* e, double x, double y) {
  SetDrawBrightness(255, 120, 40);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(TruncToInt(x), TruncToInt(y), e->Scale, e->Facing * FloatPi / 180.0, handle, 1);
  SetBlendMode(BlendAlpha, 255);
  SetDrawBrightness(255, 255, 255);
}

}  // namespace

void UpdateEndingShip(Enemy* e) {
  const int s = ShipTypeOf(e);
  if (s < 0) return;
  const OptionRow& row = OptionRows[s];
  const double a0 = (e->Facing + row.Angle0) * RadPerDegree;
  const double a1 = (e->Facing + row.Angle1) * RadPerDegree;
  e->PartX[0] = e->PosX + row.Radius0 * e->Scale * std::cos(a0);
  e->PartY[0] = e->PosY + row.Radius0 * e->Scale * std::sin(a0);
  e->PartX[1] = e->PosX + row.Radius1 * e->Scale * std::cos(a1);
  e->PartY[1] = e->PosY + row.Radius1 * e->Scale * std::sin(a1);
}

void RunEndingShip(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    int& step = e->SequencerStep;
    if (step == StepBobbing) {
      if (e->SequencerFrames == 600) {
        PlaySoundEffect(SoundDeparture);
        e->MoveMode = MoveClimb;
        step = StepLeaving;
        e->SequencerFrames = 0;
      } else {
        e->SequencerFrames++;
      }
    }
    if (step == StepLeaving) {
      if (e->Scale > 0) {
        e->Facing -= 1.0;
        e->Scale -= 0.02;
      }
      if (e->Scale <= 0) {
        e->Scale = 0;
        ApplyScoreRule(e);
        ClearEnemy(e);
        return;
      }
    }
  }
  if (e->MoveMode == MoveBob) {
    e->VelY = 0.2 * std::sin(3 * e->MoveFrames * RadPerDegree);
    e->MoveFrames++;
  }
  if (e->MoveMode == MoveClimb) {
    e->VelY = -4.0;
    e->VelX -= 0.2;
  }
  UpdateEndingShip(e);
}

void DrawEndingShip(Enemy* e) {
  const int t = e->AnimationCounter;
  const int s = ShipTypeOf(e);
  const bool variant = UnrankedVariant != 0;
  if (s >= 0) {
    const EndingPictureRow& row = EndingPictures[s];
    DrawTinted(ImageOf(variant ? row.BodyVariant : row.Body, 3), e, e->PosX, e->PosY);
    const int option = variant ? row.OptionVariant : row.Option;
    // Options with a single frame keep it.
    const int frame = ((t / 2) % 2) % PictureFrames[option];
    DrawTinted(ImageOf(option, frame), e, e->PartX[0], e->PartY[0]);
    DrawTinted(ImageOf(option, frame), e, e->PartX[1], e->PartY[1]);
  }
  e->AnimationCounter++;
}
