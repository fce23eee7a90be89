// Ship type 0, "SOLACE": two options trailing the ship; in focus they rise
// and swing, each holding a beam, under a weaving centre volley.
#include "core/player.h"
#include "core/player_shot.h"
#include "core/ship_type.h"

void StepShip0Options() {
  // In FocusOff the options settle back: the tilt grows 2 a frame up to 32, the lift drops 4 a
  // frame down to 0, and the phase heads back to 0.
  if (PlayerSubState == FocusOff) {
    // OptionHeading[0] is the options' tilt here.
    OptionHeading[0] += 2.0;
    if (OptionHeading[0] >= 32.0) OptionHeading[0] = 32.0;
    OptionLift -= 4.0;
    if (OptionLift < 0.0) OptionLift = 0.0;
    // Back toward 0 the shorter way.
    if (OptionPhase < 180.0) {
      OptionPhase -= 10.0;
      if (OptionPhase < 0.0) OptionPhase = 0.0;
    } else {
      // Above 180 the phase climbs and wraps past 360. For example, 355 + 10 = 365 becomes 5, and
      // the next frame takes the lower branch down to 0.
      OptionPhase += 10.0;
      if (OptionPhase > 360.0) OptionPhase -= 360.0;
    }
  }
  if (PlayerSubState == FocusEntering) {
    if (OptionLift < 56.0) OptionLift += 4.0;
    // The lift moves in steps of 4 and is clamped at 0, so from 0 it reaches 56 exactly, after 14
    // frames. On that frame focus starts and two kind-6 beams are parented to the player at the
    // two options, with Param1 0 and 1.
    if (OptionLift == 56.0) {
      PlayerSubState = FocusOn;
      SpawnPlayerShotWithParent(6, ShotParentPlayer, OptionX[0], OptionY[0], 270.0, 0.0, 0.0);
      SpawnPlayerShotWithParent(6, ShotParentPlayer, OptionX[1], OptionY[1], 270.0, 0.0, 1.0);
    }
  }
  // Also runs on the frame that just switched to FocusOn, so the phase keeps turning 8 degrees a
  // frame and the tilt falls 2 a frame toward 0.
  if (PlayerSubState == FocusEntering || PlayerSubState == FocusOn) {
    OptionPhase += 8.0;
    if (OptionPhase > 360.0) OptionPhase -= 360.0;
    OptionHeading[0] -= 2.0;
    if (OptionHeading[0] < 0.0) OptionHeading[0] = 0.0;
  }
  // Runs last, so a change it makes to PlayerSubState is acted on in the next step.
  EndFocusStep();
}

void PlaceShip0Options() {
  // The ship's place of three frames ago.
  const int j = (TrailIndex + 96) % 100;
  // cos(phase + 180) is -cos(phase) and cos(-phase) is cos(phase), so the options mirror each
  // other at plus and minus 50·cos(phase). At phase 0, option 0 is 50 to the left and option 1 is
  // 50 to the right.
  OptionX[0] = TrailX[j] + 50.0 * CosDegrees(OptionPhase + 180.0);
  OptionY[0] = TrailY[j] - OptionLift;
  OptionX[1] = TrailX[j] + 50.0 * CosDegrees(-OptionPhase);
  OptionY[1] = TrailY[j] - OptionLift;
}

void FireShip0Shots() {
  const int k = VolleyShipKind();
  if (!StepVolleyTimers(k, CurrentShipRow().VolleyCap)) return;
  // A five-way fan at 20 per frame: the options fire at 246 and 294, and the ship fires at 262,
  // 270 and 278, 8 degrees apart.
  SpawnPlayerShot(k, OptionX[0], OptionY[0], 246.0, 20.0);
  SpawnPlayerShot(k, PlayerX - 12.0, PlayerY, 262.0, 20.0);
  SpawnPlayerShot(k, PlayerX, PlayerY - 24.0, 270.0, 20.0);
  SpawnPlayerShot(k, PlayerX + 12.0, PlayerY, 278.0, 20.0);
  SpawnPlayerShot(k, OptionX[1], OptionY[1], 294.0, 20.0);
  PlayVolleySound(CurrentShipRow().VolleySound);
}

void FireShip0FocusShots() {
  if (!StepFocusTimer()) return;
  const int optionKind = BurstActive == 1 ? 5 : 2;
  const int shipKind = BurstActive == 1 ? 4 : 1;
  SpawnPlayerShot(optionKind, OptionX[0], OptionY[0], 270.0, 20.0);
  // The centre shot weaves 5 px either side as ShotHoldCounter advances 10 degrees a count, a full
  // cycle every 36 counts.
  SpawnPlayerShot(shipKind, PlayerX + 5.0 * SinDegrees(10.0 * ShotHoldCounter), PlayerY - 24.0,
                  270.0, 20.0);
  SpawnPlayerShot(optionKind, OptionX[1], OptionY[1], 270.0, 20.0);
  PlayVolleySound(CurrentShipRow().FocusSound);
}
