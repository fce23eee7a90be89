// Ship type 2, "VIPER": four options following the ship's path like a snake;
// in focus they fan out around the enemy its lock-on shot hit first.
#include "core/game_state.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "core/ship_type.h"

void StepShip2Options() {
  // FocusEntering lasts one step here and spawns nothing on entry.
  if (PlayerSubState == FocusEntering) PlayerSubState = FocusOn;
  EndFocusStep();
}

void PlaceShip2Options() {
  static const int Behind[4] = {11, 21, 31, 41};
  if (CurrentScene != SceneShipSelect) {
    for (int i = 0; i < 4; i++) {
      // The homes are 11, 21, 31 and 41 trail slots back; adding 100 keeps the index non-negative.
      // For example, TrailIndex 5 gives option 0 slot 94.
      const int j = (TrailIndex + 100 - Behind[i]) % 100;
      OptionHomeX[i] = TrailX[j];
      OptionHomeY[i] = TrailY[j];
    }
  }
  // The options fly to the fan only while focused and in play; in any other state they return to
  // their homes at 15 px a frame.
  const bool focus = PlayerSubState == FocusOn && CurrentPlayerState == PlayerInPlay;
  for (int i = 0; i < 4; i++) {
    if (focus) {
      FlyOptionToward(OptionX[i], OptionY[i], OptionFocusX[i], OptionFocusY[i]);
      // Options turn 10 degrees a frame toward their goal angles; their headings are not changed
      // outside focus.
      OptionHeading[i] = TurnToward(OptionHeading[i], OptionGoalAngle[i], 10.0);
    } else {
      FlyOptionToward(OptionX[i], OptionY[i], OptionHomeX[i], OptionHomeY[i]);
    }
  }
}

void FireShip2Shots() {
  const int shipKind = VolleyShipKind();
  if (!StepVolleyTimers(shipKind, CurrentShipRow().VolleyCap)) return;
  const int optionKind = VolleyOptionKind();
  SpawnPlayerShot(shipKind, PlayerX, PlayerY - 24.0, 270.0, 20.0);
  for (int i = 0; i < 4; i++) SpawnPlayerShot(optionKind, OptionX[i], OptionY[i], 270.0, 20.0);
  PlayVolleySound(CurrentShipRow().VolleySound);
}

void FireShip2FocusShots() {
  if (!StepFocusTimer()) return;
  // Without a lock, each third frame fires only the lock-on shot (kind 22, or 24 under burst),
  // with its own sound.
  if (LockedTarget.Get() == nullptr) {
    // The lock-on shot: the first enemy it hits becomes the target.
    SpawnPlayerShot(BurstActive == 1 ? 24 : 22, PlayerX, PlayerY - 24.0, 270.0, 20.0);
    PlayVolleySound(SoundBosu10B);
    return;
  }
  const int k = BurstActive == 1 ? 25 : 23;
  // ShipAimAngle points from the target toward option 1's home, so subtracting 180 points back
  // toward the target. The ship's shot starts 24 px along that heading.
  const double a = ShipAimAngle - 180.0;
  SpawnPlayerShot(k, PlayerX + 24.0 * CosDegrees(a), PlayerY + 24.0 * SinDegrees(a), a, 20.0);
  // Each option fires along its own heading, which turns toward its goal angle while it flies.
  for (int i = 0; i < 4; i++) SpawnPlayerShot(k, OptionX[i], OptionY[i], OptionHeading[i], 20.0);
  PlayVolleySound(SoundHitP04);
}
