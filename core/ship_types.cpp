// The ship types' table, the steps their volleys and options share, the
// lock-on tracking and the nearest-enemy search, and the dispatch by type.
#include <cmath>

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "core/ship_type.h"

// One row per ship type, indexed by the type number; values follow the field order of ShipTypeRow.
const ShipTypeRow ShipTypeTable[ShipTypeCount] = {
    // name       normal slow aimY div lim trail entry ship    option  cap sound focus
    {"SOLACE",    4.0, 2.5, 4.0, 5, 3, 1, 10, 0, 3, 0, 3, 35, SoundShot, SoundShot2},
    {"TWINKLE",   5.0, 2.2, 4.0, 5, 3, 1, 20, 9, 10, 9, 10, 20, SoundShot3, -1},
    {"VIPER",     6.0, 3.0, 4.0, 5, 3, 0, 10, 18, 19, 20, 21, 5, SoundHit67, SoundBosu10B},
    {"DESPAIR",   7.0, 2.0, 0.0, 5, 3, 0, 20, 26, 27, 26, 27, 25, SoundHit71, SoundHitS11C},
    {"EVE",       4.0, 2.5, 8.0, 4, 6, 1, 20, 30, 35, 31, 36, 15, SoundEveShot, SoundPush35C},
};

const char* ShipName(int type) {
  return type >= 0 && type < ShipTypeCount ? ShipTypeTable[type].Name : nullptr;
}

const ShipTypeRow& CurrentShipRow() {
  // An out-of-range PlayerShipType falls back to row 0, so callers always get a valid row.
  if (PlayerShipType < 0 || PlayerShipType >= ShipTypeCount) return ShipTypeTable[0];
  return ShipTypeTable[PlayerShipType];
}

double CosDegrees(double degrees) { return std::cos(degrees * RadPerDegree); }
double SinDegrees(double degrees) { return std::sin(degrees * RadPerDegree); }

double HeadingTo(double x, double y, double tx, double ty) {
  // atan2 of (dy, dx), so 0 points along +x and 90 along +y; 270, the volleys' usual heading,
  // points along -y.
  return std::atan2(ty - y, tx - x) * 180.0 / FloatPi;
}

// Each loop removes or adds one turn at a time. For example, -30 becomes 330, and 720 becomes 0.
double WrapDegrees(double a) {
  while (a >= 360.0) a -= 360.0;
  while (a < 0.0) a += 360.0;
  return a;
}

double TurnToward(double a, double target, double step) {
  // d is brought into (-180, 180], so a target exactly opposite turns by +step. For example, a =
  // 10 and target = 350 give d = -20; with step 5 the result is 5.
  double d = target - a;
  while (d > 180.0) d -= 360.0;
  while (d <= -180.0) d += 360.0;
  if (d > step) {
    a += step;
  } else if (d < -step) {
    a -= step;
  } else {
    // Within one step the angle lands exactly on the target instead of passing it.
    a += d;
  }
  return WrapDegrees(a);
}

void FlyOptionToward(double& x, double& y, double tx, double ty) {
  double dx = tx - x;
  double dy = ty - y;
  // Snapping within 15 px keeps the option from overshooting and jittering around its goal.
  if (std::sqrt(dx * dx + dy * dy) <= 15.0) {
    x = tx;
    y = ty;
    return;
  }
  double h = HeadingTo(x, y, tx, ty);
  x += 15.0 * CosDegrees(h);
  y += 15.0 * SinDegrees(h);
}

// enemy must not be null; it is read without a check.
void EnemyAimPoint(const Enemy* enemy, double& x, double& y) {
  if (enemy->Kind == 33) {
    x = enemy->AnchorX[0];
    y = enemy->AnchorY[0];
  } else if (enemy->Kind == 120) {
    x = enemy->PosX;
    y = enemy->PosY - 16.0;
  } else {
    x = enemy->PosX;
    y = enemy->PosY;
  }
}

// Walks the whole live list on each call.
int CountLiveShots(int kind) {
  int n = 0;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if (s.ShotKind == kind) n++;
  });
  return n;
}

namespace {
// Whether this player step's volley or focus step has already had its say on
// each timer (lowered it, or held it where the timers stand still).
bool ShotTimerSettled = false;
// Both flags are cleared by BeginShotTimerStep and set by the volley or focus step, so
// EndShotTimerStep lowers each timer at most once per step.
bool AutoFireTimerSettled = false;
}  // namespace

void BeginShotTimerStep() {
  ShotTimerSettled = false;
  AutoFireTimerSettled = false;
}

void EndShotTimerStep() {
  if (!ShotTimerSettled && ShotTimer > 0) ShotTimer--;
  if (!AutoFireTimerSettled && AutoFireTimer > 0) AutoFireTimer--;
}

// Marks only ShotTimer, so AutoFireTimer still falls at the end of the step.
void HoldShotTimer() { ShotTimerSettled = true; }

bool StepVolleyTimers(int countedKind, int cap) {
  // Both flags are set before the cap check, so an early return also keeps EndShotTimerStep from
  // lowering either timer.
  ShotTimerSettled = true;
  AutoFireTimerSettled = true;
  // Too many shots still on screen: both timers wait for them to leave.
  if (CountLiveShots(countedKind) > cap) return false;
  // AutoFireTimer is lowered before the input is read. A press resets it to 20, so the volley
  // keeps going 20 frames after SHOT is let go.
  if (AutoFireTimer > 0) AutoFireTimer--;
  bool due;
  if (InputShot == 1) {
    AutoFireTimer = 20;
    due = true;
  } else {
    due = AutoFireTimer > 0;
  }
  bool fire = false;
  if (due && ShotTimer == 0) {
    ShotTimer = 3;
    fire = true;
  }
  // FULL AUTO takes over only once 20 frames have passed without SHOT.
  if (AutoFireTimer == 0 && InputFullAuto == 1 && ShotTimer == 0) {
    ShotTimer = 3;
    fire = true;
  }
  if (ShotTimer > 0) ShotTimer--;
  return fire;
}

bool StepFocusTimer() {
  ShotTimerSettled = true;
  bool fire = false;
  // The same every-third-frame cadence as the volley, without the cap or the input test.
  if (ShotTimer == 0) {
    ShotTimer = 3;
    fire = true;
  }
  if (ShotTimer > 0) ShotTimer--;
  return fire;
}

void PlayVolleySound(int sound) {
  // A negative sound, such as TWINKLE's FocusSound of -1, plays nothing.
  if (CurrentScene == SceneShipSelect || sound < 0) return;
  PlaySoundEffect(sound);
}

int VolleyShipKind() {
  const ShipTypeRow& row = CurrentShipRow();
  return BurstActive == 1 ? row.BurstShipKind : row.ShipKind;
}

int VolleyOptionKind() {
  const ShipTypeRow& row = CurrentShipRow();
  return BurstActive == 1 ? row.BurstOptionKind : row.OptionKind;
}

void EndFocusStep() {
  // ShotHoldCounter is still last frame's count here.
  if (ShotHoldCounter == CurrentShipRow().FocusEntryCount) {
    PlayerSubState = FocusEntering;
  } else if (ShotHoldCounter == 0) {
    PlayerSubState = FocusOff;
  }
}

// ---- lock-on ---------------------------------------------------------------------

static bool LockHolds(const Enemy* e) {
  // A lock lasts only while the target exists, can be hit by shots, has a Presence other than 2,
  // and is in a phase other than 0, 2, 4, 6 or 10.
  if (e == nullptr) return false;
  if (e->ShotCollisionMode == CollideNothing || e->Presence == 2) return false;
  switch (e->Phase) {
    case 0: case 2: case 4: case 6: case 10:
      return false;
    default:
      return true;
  }
}

void TrackLockedTarget() {
  Enemy* e = LockedTarget.Get();
  if (LockHolds(e)) {
    EnemyAimPoint(e, LockPointX, LockPointY);
    // The fan's radius is the target's Height, capped at 200.
    double r = e->Height;
    if (r > 200.0) r = 200.0;
    if (CurrentScene == SceneShipSelect) {
      ShipAimAngle = 90.0;
    } else {
      // Adding 180 reverses the heading, giving the direction from the lock point toward option
      // 1's home, so the fan opens on the ship's side of the target.
      ShipAimAngle = HeadingTo(OptionHomeX[1], OptionHomeY[1], LockPointX, LockPointY) + 180.0;
    }
    // The four focus points sit on radius r at 30, 10, -10 and -30 degrees around that direction,
    // and each option's goal angle faces the lock point.
    static const double Fan[4] = {30.0, 10.0, -10.0, -30.0};
    for (int i = 0; i < 4; i++) {
      OptionFocusX[i] = LockPointX + r * CosDegrees(ShipAimAngle + Fan[i]);
      OptionFocusY[i] = LockPointY + r * SinDegrees(ShipAimAngle + Fan[i]);
      OptionGoalAngle[i] = HeadingTo(OptionFocusX[i], OptionFocusY[i], LockPointX, LockPointY);
    }
    // The fan for this frame is still set, but the lock is dropped once focus ends or the target
    // is dying or can no longer be hit.
    if (PlayerSubState != FocusOn || e->Phase == PhaseDying ||
        e->ShotCollisionMode == CollideNothing) {
      LockedTarget.Reset();
      LockPointX = 0.0;
      LockPointY = 0.0;
    }
    return;
  }
  // With no lock, the focus points form an arch around the ship (the outer pair 30 px to the
  // sides, the inner pair 10 px to the sides and 40 px above), all facing 270.
  LockedTarget.Reset();
  OptionFocusX[0] = PlayerX - 30.0;
  OptionFocusY[0] = PlayerY;
  OptionFocusX[1] = PlayerX - 10.0;
  OptionFocusY[1] = PlayerY - 40.0;
  OptionFocusX[2] = PlayerX + 10.0;
  OptionFocusY[2] = PlayerY - 40.0;
  OptionFocusX[3] = PlayerX + 30.0;
  OptionFocusY[3] = PlayerY;
  for (int i = 0; i < 4; i++) OptionGoalAngle[i] = 270.0;
  // The aim eases back to 90 by 5 degrees a frame and is cut to whole degrees. For example, 200
  // gives d = -110, so the result is 195.
  ShipAimAngle = std::trunc(TurnToward(WrapDegrees(ShipAimAngle), 90.0, 5.0));
}

double FindNearestEnemy(double x, double y) {
  // Enemies 10000 or more away are never chosen.
  double best = 10000.0;
  double bestX = 0.0, bestY = 0.0;
  bool found = false;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (e.Presence != 1 || e.Phase == PhaseDying || e.ShotCollisionMode == CollideNothing) return;
    double ex, ey;
    EnemyAimPoint(&e, ex, ey);
    double d = std::sqrt((ex - x) * (ex - x) + (ey - y) * (ey - y));
    // The strict less-than keeps the earlier enemy in list order when two are at the same
    // distance.
    if (d < best) {
      best = d;
      bestX = ex;
      bestY = ey;
      found = true;
    }
  });
  // With no candidate, 270 is returned, the heading the volleys fire along.
  if (!found) return 270.0;
  // Unlike HeadingTo, the result is wrapped into 0..360.
  return WrapDegrees(HeadingTo(x, y, bestX, bestY));
}

// ---- dispatch by type ------------------------------------------------------------

void StepShipFocus() {
  // This and the three dispatchers below do nothing for a PlayerShipType outside the five types.
  switch (PlayerShipType) {
    case ShipSolace: StepShip0Options(); break;
    case ShipTwinkle: StepShip1Options(); break;
    case ShipViper: StepShip2Options(); break;
    case ShipDespair: StepShip3Options(); break;
    case ShipEve: StepShip4Options(); break;
    default: break;
  }
}

void PlaceShipOptions() {
  switch (PlayerShipType) {
    case ShipSolace: PlaceShip0Options(); break;
    case ShipTwinkle: PlaceShip1Options(); break;
    case ShipViper: PlaceShip2Options(); break;
    case ShipDespair: PlaceShip3Options(); break;
    case ShipEve: PlaceShip4Options(); break;
    default: break;
  }
}

void FireShipShots() {
  switch (PlayerShipType) {
    case ShipSolace: FireShip0Shots(); break;
    case ShipTwinkle: FireShip1Shots(); break;
    case ShipViper: FireShip2Shots(); break;
    case ShipDespair: FireShip3Shots(); break;
    case ShipEve: FireShip4Shots(); break;
    default: break;
  }
}

void FireShipFocusShots() {
  switch (PlayerShipType) {
    case ShipSolace: FireShip0FocusShots(); break;
    case ShipViper: FireShip2FocusShots(); break;
    case ShipDespair: FireShip3FocusShots(); break;
    case ShipEve: FireShip4FocusShots(); break;
    case ShipTwinkle:
      // No focus volley: its focus weapons were spawned on entry, and the
      // volley timer waits for the focus to end.
      HoldShotTimer();
      break;
    default: break;
  }
}
