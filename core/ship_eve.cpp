// Ship type 4, "EVE": two trailing options that turn toward the nearest
// enemy within a cone; in focus beams on the ship and lasers on the options.
// Its bomb is a state of its own (core/player_states.cpp).
#include "core/player.h"
#include "core/player_shot.h"
#include "core/ship_type.h"

void StepShip4Options() {
  // Unfocused, spread and reach both shrink by 5 and clamp at 0. Focused, only spread grows, by 5
  // up to 30.
  switch (PlayerSubState) {
    case FocusOff:
      OptionSpread -= 5.0;
      if (OptionSpread < 0.0) OptionSpread = 0.0;
      OptionReach -= 5.0;
      if (OptionReach < 0.0) OptionReach = 0.0;
      break;
    case FocusEntering:
      PlayerSubState = FocusOn;
      // On the entering frame, kind 40 is spawned twice on the ship and kind 32 once on each
      // option, all parented to the player. Within each pair, the last argument is 0 or 1.
      SpawnPlayerShotWithParent(40, ShotParentPlayer, PlayerX, PlayerY, 0.0, 0.0, 0.0);
      SpawnPlayerShotWithParent(40, ShotParentPlayer, PlayerX, PlayerY, 0.0, 0.0, 1.0);
      SpawnPlayerShotWithParent(32, ShotParentPlayer, OptionX[0], OptionY[0], 0.0, 0.0, 0.0);
      SpawnPlayerShotWithParent(32, ShotParentPlayer, OptionX[1], OptionY[1], 0.0, 0.0, 1.0);
      break;
    case FocusOn:
      if (OptionSpread < 30.0) OptionSpread += 5.0;
      break;
    default:
      break;
  }
  EndFocusStep();
}

void PlaceShip4Options() {
  // This is TrailIndex - 4 wrapped into 0..99, so an index of 2 reads trail entry 98.
  const int j = (TrailIndex + 96) % 100;
  // At spread 0, the options sit level at 180 and 0 degrees. At 30, they sit at 210 and -30,
  // raised by half the radius toward smaller y.
  const double r = 50.0 + OptionReach;
  OptionX[0] = TrailX[j] + r * CosDegrees(OptionSpread + 180.0);
  OptionY[0] = TrailY[j] + r * SinDegrees(OptionSpread + 180.0);
  OptionX[1] = TrailX[j] + r * CosDegrees(-OptionSpread);
  OptionY[1] = TrailY[j] + r * SinDegrees(-OptionSpread);
}

// The options' guns sweep toward the nearest enemy but never leave 240..300.
static void AimShip4Options() {
  for (int i = 0; i < 2; i++) {
    OptionGoalAngle[i] = FindNearestEnemy(OptionX[i], OptionY[i]);
    // Turns at most 1 degree a frame toward the goal. A heading outside 240..300 snaps back to
    // straight up.
    OptionHeading[i] = TurnToward(OptionHeading[i], OptionGoalAngle[i], 1.0);
    if (OptionHeading[i] < 240.0 || OptionHeading[i] > 300.0) OptionHeading[i] = 270.0;
  }
}

void FireShip4Shots() {
  AimShip4Options();
  const int shipKind = VolleyShipKind();
  if (!StepVolleyTimers(shipKind, CurrentShipRow().VolleyCap)) return;
  // The option kind is looked up only after the timers allow a volley.
  const int optionKind = VolleyOptionKind();
  SpawnPlayerShot(optionKind, OptionX[0], OptionY[0], OptionHeading[0], 20.0);
  // The ship's three shots fan out at 265, 270 and 275 degrees from three muzzles.
  SpawnPlayerShot(shipKind, PlayerX - 10.0, PlayerY - 12.0, 265.0, 20.0);
  SpawnPlayerShot(shipKind, PlayerX, PlayerY - 24.0, 270.0, 20.0);
  SpawnPlayerShot(shipKind, PlayerX + 10.0, PlayerY - 12.0, 275.0, 20.0);
  SpawnPlayerShot(optionKind, OptionX[1], OptionY[1], OptionHeading[1], 20.0);
  PlayVolleySound(CurrentShipRow().VolleySound);
}

void FireShip4FocusShots() {
  if (!StepFocusTimer()) return;
  // Only the ship fires here: kind 39 during a burst, else 34.
  SpawnPlayerShot(BurstActive == 1 ? 39 : 34, PlayerX, PlayerY - 24.0, 270.0, 20.0);
  PlayVolleySound(CurrentShipRow().FocusSound);
}
