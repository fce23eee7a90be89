// Ship type 3, "DESPAIR": four options circling above the ship, their shots
// converging over it; in focus they spread into a fixed wide fan.
#include "core/player.h"
#include "core/player_shot.h"
#include "core/ship_type.h"

void StepShip3Options() {
  // Unfocused, spread grows by 4 up to 48 and reach shrinks by 4 down to 8. The phase turns 6
  // degrees a frame and wraps past 360.
  if (PlayerSubState == FocusOff) {
    OptionAlpha = 255;
    if (OptionSpread < 48.0) OptionSpread += 4.0;
    if (OptionReach > 8.0) OptionReach -= 4.0;
    OptionPhase += 6.0;
    if (OptionPhase > 360.0) OptionPhase -= 360.0;
  }
  // Placed before the FocusOn check so the entering frame already takes a focus step.
  if (PlayerSubState == FocusEntering) PlayerSubState = FocusOn;
  if (PlayerSubState == FocusOn) {
    // In focus, reach grows by 4 up to 96 and the circling stops at phase 0.
    if (OptionReach < 96.0) OptionReach += 4.0;
    OptionPhase = 0.0;
  }
  EndFocusStep();
}

void PlaceShip3Options() {
  const double cx = PlayerX;
  const double cy = PlayerY - 40.0;
  // Spread sets each ellipse's horizontal half-width and reach its vertical one, around a point 40
  // above the ship; the two outer options use 1.5 times both.
  const double angle[4] = {OptionPhase + 180.0, -OptionPhase, OptionPhase + 270.0,
                           -OptionPhase + 270.0};
  for (int i = 0; i < 4; i++) {
    const double scale = i < 2 ? 1.0 : 1.5;
    OptionHomeX[i] = cx + OptionSpread * scale * CosDegrees(angle[i]);
    OptionHomeY[i] = cy + OptionReach * scale * SinDegrees(angle[i]);
  }
  OptionFocusX[0] = PlayerX + 40.0;
  OptionFocusY[0] = PlayerY - 40.0;
  OptionFocusX[1] = PlayerX - 40.0;
  OptionFocusY[1] = PlayerY - 40.0;
  OptionFocusX[2] = PlayerX + 80.0;
  OptionFocusY[2] = PlayerY;
  OptionFocusX[3] = PlayerX - 80.0;
  OptionFocusY[3] = PlayerY;
  // The fixed fan applies only while focused and in play; in any other state the options return to
  // the ellipse.
  if (PlayerSubState == FocusOn && CurrentPlayerState == PlayerInPlay) {
    static const double FanAngle[4] = {280.0, 260.0, 290.0, 250.0};
    for (int i = 0; i < 4; i++) {
      FlyOptionToward(OptionX[i], OptionY[i], OptionFocusX[i], OptionFocusY[i]);
      OptionGoalAngle[i] = FanAngle[i];
    }
  } else {
    // Shots meet 180 pixels above the ship.
    for (int i = 0; i < 4; i++) {
      FlyOptionToward(OptionX[i], OptionY[i], OptionHomeX[i], OptionHomeY[i]);
      // An option at (PlayerX + 48, PlayerY - 40) aims at (PlayerX, PlayerY - 180), so all four
      // streams cross there.
      OptionGoalAngle[i] = HeadingTo(OptionX[i], OptionY[i], PlayerX, PlayerY - 180.0);
    }
  }
  ShipShotAngle = 270.0;
}

void FireShip3Shots() {
  const int k = VolleyShipKind();
  // Returns without firing until the volley timers allow a shot.
  if (!StepVolleyTimers(k, CurrentShipRow().VolleyCap)) return;
  SpawnPlayerShot(k, PlayerX, PlayerY - 24.0, 270.0, 20.0);
  for (int i = 0; i < 4; i++) SpawnPlayerShot(k, OptionX[i], OptionY[i], OptionGoalAngle[i], 20.0);
  PlayVolleySound(CurrentShipRow().VolleySound);
}

void FireShip3FocusShots() {
  if (!StepFocusTimer()) return;
  // Burst swaps shot kind 28 for 29 on the ship and all four options alike.
  const int k = BurstActive == 1 ? 29 : 28;
  SpawnPlayerShot(k, PlayerX, PlayerY - 24.0, ShipShotAngle, 20.0);
  for (int i = 0; i < 4; i++) SpawnPlayerShot(k, OptionX[i], OptionY[i], OptionGoalAngle[i], 20.0);
  PlayVolleySound(CurrentShipRow().FocusSound);
}
