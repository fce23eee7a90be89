// The short "GAME OVER" splash between a run and the name entry.
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"

SplashRecord Splash;

// Stops the music and zeroes the record, so both opacities and Wait start at 0 and the steps begin
// in state 0.
void OpenSplash() {
  CurrentBgm = 0;
  StopMusicPlayback();
  Splash = SplashRecord{};
  SceneState = 0;
}

void StepSplash() {
  SplashRecord& s = Splash;
  // Each state lasts a fixed number of frames. State 0 takes 50 frames (0 to 200 by 4), state 10
  // takes 85 (0 to 255 by 3) and state 20 takes 100, while state 30 fades both pictures and state
  // 40 waits for the screen fade.
  switch (SceneState) {
    case 0:
      if (s.FrameOpacity < 200) {
        s.FrameOpacity += 4;
      } else {
        SceneState = 10;
      }
      break;
    case 10:
      if (s.GameOverOpacity < 255) {
        s.GameOverOpacity += 3;
      } else {
        SceneState = 20;
      }
      break;
    case 20:
      if (s.Wait == 100) {
        SceneState = 30;
      } else {
        s.Wait++;
      }
      break;
    case 30:
      // From 200 by 2, the frame needs 100 frames to reach 0, while the game-over picture, from
      // 255 by 3, is gone after 85; the clamps keep both at 0.
      if (s.FrameOpacity > 0) s.FrameOpacity -= 2;
      if (s.GameOverOpacity > 0) s.GameOverOpacity -= 3;
      if (s.FrameOpacity < 0) s.FrameOpacity = 0;
      if (s.GameOverOpacity < 0) s.GameOverOpacity = 0;
      // The fade is keyed to the frame alone, which is always the later of the two pictures to
      // vanish.
      if (s.FrameOpacity == 0) {
        StartScreenFade(0, 1, 3, s.Fade);
        SceneState = 40;
      }
      break;
    case 40:
      // Once the scene changes, the loop's CurrentScene test ends the splash on its next pass.
      if (s.Fade.FadePhase == 2 && CurrentScene == SceneSplash) ChangeScene(SceneNameEntry);
      break;
    default:
      break;
  }
}

void DrawSplash() {
  SetBlendMode(BlendAlpha, Splash.FrameOpacity);
  DrawImageRotated(320, 140, 1.0, 0.0, ImageOf(PicWnd7), 1);
  SetBlendMode(BlendAlpha, Splash.GameOverOpacity);
  DrawImageRotated(320, 140, 1.0, 0.0, ImageOf(PicGameover), 1);
  SetBlendMode(BlendAlpha, 255);
}

void SplashScene() {
  OpenSplash();
  while (CurrentScene == SceneSplash && PumpMessages() == 0) {
    ClearScreen();
    StepSplash();
    DrawSplash();
    // Both pictures have faded out before the fade starts: it only times the pause.
    StepScreenFade(Splash.Fade);
    DrawSidePanels();
    FlipScreen();
    CheckQuitKeys();
  }
}
