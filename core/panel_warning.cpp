// The boss warning (kind 3): stops the stage music, sounds "warn" four times
// while the pulsing window is up, then closes. It stands still while paused.
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {
enum { WarningOpening = 0, WarningShowing = 10, WarningClosing = 20 };
// Frame runs from 0 to 300 inclusive, so "warn" sounds on frames 0, 90, 180 and 270: four times.
enum { WarningFrames = 300, WarningSoundPeriod = 90 };
}  // namespace

void UpdateWarning(GamePanel* p) {
  // While paused, the warning freezes, sound timing included.
  if (Paused == 1) return;
  switch (p->State) {
    case WarningOpening:
      CurrentBgm = 0;
      StopMusicPlayback();
      p->State = WarningShowing;
      break;
    case WarningShowing:
      if (p->Frame % WarningSoundPeriod == 0) PlaySoundEffect(SoundWarn);
      // The window grows by 0.1 per frame until it reaches full size, and then it holds there.
      GrowLine(p->LineScale[0]);
      if (p->Frame == WarningFrames) {
        p->Frame = 0;
        p->State = WarningClosing;
      } else {
        p->Frame++;
      }
      break;
    case WarningClosing:
      // The window shrinks by 0.1 per frame. The panel ends on the frame the scale reaches 0 or
      // less, after clamping it to 0.
      if (p->LineScale[0] > 0) p->LineScale[0] -= 0.1;
      if (p->LineScale[0] <= 0) {
        p->LineScale[0] = 0;
        p->Active = 0;
      }
      break;
    default:
      break;
  }
}

void DrawWarning(GamePanel* p) {
  // Nothing is drawn in WarningOpening, the one frame that stops the music.
  if (p->State < WarningShowing) return;
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 200, p->LineScale[0], 0, ImageOf(PicWnd13), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
  // Frame times 10 degrees gives one full pulse every 36 frames, between opacity 55 and 255. In
  // WarningClosing, Frame stays at 0, so the opacity holds at 155.
  SetBlendMode(BlendAlpha, PulseOpacity(p->Frame * 10.0, 100, 155));
  DrawImageRotated(320, 200, p->LineScale[0], 0, ImageOf(PicWarning), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
}
