// Ship type 1, "TWINKLE": two options swinging beside the ship; in focus
// they close onto it and the ship holds a beam and a laser instead of volleys.
#include "core/player.h"
#include "core/player_shot.h"
#include "core/ship_type.h"

void StepShip1Options() {
  switch (PlayerSubState) {
    // Out of focus the options are fully opaque and widen 4 a frame up to 48, which takes 12
    // frames from 0.
    case FocusOff:
      OptionAlpha = 255;
      if (OptionSpread < 48.0) OptionSpread += 4.0;
      break;
    case FocusEntering:
      // FocusEntering lasts a single step: the kind 17 and kind 11 weapons are spawned once,
      // parented to the player, and the state moves on to FocusOn.
      PlayerSubState = FocusOn;
      SpawnPlayerShotWithParent(17, ShotParentPlayer, PlayerX, PlayerY, 0.0, 0.0, 0.0);
      SpawnPlayerShotWithParent(11, ShotParentPlayer, PlayerX, PlayerY, 0.0, 0.0, 0.0);
      break;
    case FocusOn:
      // Narrows 16 a frame. The clamp catches an overshoot; for example, 20 goes to 4, then -12,
      // which is set to 0, and the options are then drawn at alpha 100.
      if (OptionSpread > 0.0) OptionSpread -= 16.0;
      if (OptionSpread <= 0.0) {
        OptionSpread = 0.0;
        OptionAlpha = 100;
      }
      break;
    default:
      break;
  }
  // The phase turns 6 degrees a frame in every state, one turn per 60 frames.
  OptionPhase += 6.0;
  if (OptionPhase > 360.0) OptionPhase -= 360.0;
  EndFocusStep();
}

void PlaceShip1Options() {
  // Mirrored the same way as SOLACE's options; at spread 0 both sit on the ship's x, 40 above it.
  OptionX[0] = PlayerX + OptionSpread * CosDegrees(OptionPhase + 180.0);
  OptionY[0] = PlayerY - 40.0;
  OptionX[1] = PlayerX + OptionSpread * CosDegrees(-OptionPhase);
  OptionY[1] = PlayerY - 40.0;
}

void FireShip1Shots() {
  const int k = VolleyShipKind();
  if (!StepVolleyTimers(k, CurrentShipRow().VolleyCap)) return;
  SpawnPlayerShot(k, OptionX[0], OptionY[0], 270.0, 20.0);
  // The two centre shots sit at opposite sines of the phase, 12 px either side, so they cross each
  // other as the phase turns.
  SpawnPlayerShot(k, PlayerX + 12.0 * SinDegrees(OptionPhase), PlayerY - 24.0, 270.0, 20.0);
  SpawnPlayerShot(k, PlayerX + 12.0 * SinDegrees(OptionPhase + 180.0), PlayerY - 24.0, 270.0,
                  20.0);
  SpawnPlayerShot(k, OptionX[1], OptionY[1], 270.0, 20.0);
  PlayVolleySound(CurrentShipRow().VolleySound);
}
