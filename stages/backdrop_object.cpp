// BackdropObject (kind 430): a large, faint object the stage-3 timeline puts
// below the screen at its start. It rises into view, sinks back, rises again
// and finally climbs away ever faster.
#include <cmath>

#include "core/angles.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

enum { DriftUp = 10, DriftDown = 20, ClimbAway = 30 };

// Stage frames (counted by the object from its first frame, the stage's
// frame 0) at which it changes its drift.
struct DriftChange {
  int Frame;
  int Mode;
};
const DriftChange DriftChanges[] = {{6400, DriftDown}, {12000, DriftUp}, {13700, ClimbAway}};

}  // namespace

void UpdateBackdropObject(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->SequencerStep == 0) {
      e->MoveMode = DriftUp;
      e->SequencerStep = 10;
    }
    if (e->SequencerStep == 10) {
      // The count is the stage frame: it is tested before it rises, so the
      // changes come on the stage's frames 6400, 12000 and 13700.
      for (const DriftChange& c : DriftChanges) {
        if (e->SequencerFrames == c.Frame) e->MoveMode = c.Mode;
      }
      e->SequencerFrames++;
    }
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->MoveMode == DriftUp || e->MoveMode == DriftDown || e->MoveMode == ClimbAway) {
    if (e->MoveMode == DriftUp) e->VelY = -0.1;
    if (e->MoveMode == DriftDown) e->VelY = 0.1;
    if (e->MoveMode == ClimbAway) e->VelY -= 0.05;
    e->VelX = 0.2 * std::sin(3 * e->MoveFrames * RadPerDegree);
    e->MoveFrames++;
  }
}

void DrawBackdropObject(Enemy* e) {
  SetBlendMode(BlendAlpha, e->Alpha);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY), e->Scale, 0.0, ImageOf(PicEmy430), 1);
  SetBlendMode(BlendAlpha, 255);
}
