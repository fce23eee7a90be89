// The stage-start banner (kind 2, "ARE YOU READY?"): the stage's window
// zooms in, the text slides in from the right, waits, and slides out while
// the window closes. 231 frames in all; it stands still while paused.
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {
// The state values are compared only against p->State; the gaps between them carry no meaning
// here.
enum {
  StartWaiting = 0, StartZooming = 3, StartHolding = 5, StartSlidingIn = 10, StartLeaving = 20,
};
}  // namespace

// Frame is not reset on entering StartHolding. Its 60 therefore counts from the start of the zoom,
// so the hold shortens when the zoom takes more frames.
void UpdateStageStart(GamePanel* p) {
  // While the pause menu holds the game, no state advances. The panel is still drawn at its
  // current look.
  if (Paused == 1) return;
  switch (p->State) {
    case StartWaiting:
      // Set again on each waiting frame. It is cleared only when the panel closes at the end of
      // StartLeaving.
      StageStartShown = 1;
      if (p->Frame == 30) {
        p->Frame = 1;
        p->State = StartZooming;
      } else {
        p->Frame++;
      }
      break;
    case StartZooming:
      if (GrowLineToEnd(p->LineScale[0])) {
        // The text row starts 100 px right of its resting place, and its opacity starts at 0 for
        // the slide-in.
        p->Slide = 100.0;
        p->LineAlpha[0] = 0;
        p->State = StartHolding;
      }
      p->Frame++;
      break;
    case StartHolding:
      if (p->Frame == 60) {
        p->Frame = 1;
        p->State = StartSlidingIn;
      } else {
        p->Frame++;
      }
      break;
    case StartSlidingIn:
      // Opacity climbs by 5 to 200, which takes 40 frames. The slide of 100 shrinks by 5 and is
      // gone in 20 frames; the state itself lasts until Frame reaches 120.
      if (p->LineAlpha[0] < 200) p->LineAlpha[0] += 5;
      if (p->Slide > 0) p->Slide -= 5.0;
      if (p->Frame == 120) {
        p->Frame = 1;
        p->State = StartLeaving;
      } else {
        p->Frame++;
      }
      break;
    case StartLeaving:
      if (p->LineAlpha[0] > 0) p->LineAlpha[0] -= 10;
      if (p->Slide < 400) p->Slide += 10.0;
      if (p->LineScale[0] > 0) {
        p->LineScale[0] -= 0.1;
      } else {
        p->LineScale[0] = 0;
      }
      // As a trace: opacity falls from 200 by 10 and reaches 0 on the 20th frame. By then Slide
      // has risen from 0 to exactly 200 and the scale has long hit 0, so all three tests pass
      // together.
      if (p->LineAlpha[0] <= 0 && p->Slide <= 200 && p->LineScale[0] <= 0) {
        StageStartShown = 0;
        p->Active = 0;
      }
      p->Frame++;
      break;
    default:
      break;
  }
}

void DrawStageStart(GamePanel* p) {
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 160, p->LineScale[0], 0, ImageOf(PicWnd11), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
  int stage = StageState.StageNumber;
  // Stages outside 1 to 5, such as the practice numbers above 10, draw picture 0 in place of a
  // stage picture.
  int picture = stage >= 1 && stage <= 5 ? StageStartImages[stage] : 0;
  DrawImageRotated(320, 160, p->LineScale[0], 0, picture, 1, 0, 0);
  SetBlendMode(BlendAlpha, p->LineAlpha[0]);
  DrawImageRotated(static_cast<int>(p->Slide + 320), 240, 1.0, 0, ImageOf(PicWnd12), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, p->LineAlpha[0]);
  // The text rides with the window: its x is Slide plus 236, so it stays 84 px left of the
  // window's centre at every slide offset.
  DrawGlyphRow("ARE YOU READY?", static_cast<int>(p->Slide + 180) + 56, 232);
  SetBlendMode(BlendAlpha, 255);
}
