// The player's state machine (entry, play, explosion, wait, EVE's bomb,
// continue, departure), what a touch costs, and the operations that put the
// player block into the starting condition of each situation.
#include "core/effect.h"
#include "core/game_state.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "core/ship_type.h"
#include "platform/platform.h"

// ---- placing -------------------------------------------------------------------

static void ClearInputs() {
  InputUp = InputDown = InputLeft = InputRight = 0;
  InputShot = InputBomb = InputBurst = InputFullAuto = 0;
}

// Options, their homes and focus places, all on one point.
static void PutOptionsAt(double x, double y) {
  for (int i = 0; i < 8; i++) {
    OptionX[i] = OptionHomeX[i] = OptionFocusX[i] = x;
    OptionY[i] = OptionHomeY[i] = OptionFocusY[i] = y;
  }
}

// Headings of a ship at rest: everything points up; VIPER's aim is kept as 90
// because its picture is turned by the aim minus 90.
static void PointShipUp() {
  for (int i = 0; i < 4; i++) OptionGoalAngle[i] = OptionHeading[i] = 270.0;
  ShipShotAngle = 270.0;
  ShipAimAngle = PlayerShipType == ShipViper ? 90.0 : 270.0;
}

static void FillTrail(double x, double y) {
  for (int i = 0; i < 100; i++) {
    TrailX[i] = x;
    TrailY[i] = y;
  }
  TrailIndex = 0;
}

// What a respawn and an entry share.
static void PlaceShipBelowScreen() {
  PlayerX = 320.0;
  PlayerY = 560.0;
  PutOptionsAt(PlayerX, PlayerY);
  PointShipUp();
  OptionPhase = 0.0;
  SteerX = SteerY = FlightY = 0.0;
  FillTrail(PlayerX, PlayerY);
  PlayerSubState = 0;
  StateTimer = 0;
  ShotTimer = AutoFireTimer = ShotHoldCounter = 0;
  LockedTarget.Reset();
  BeamHitTimer = 0;
  BulletCancelTimer = 0;
  InvincibleTimer = 240;
}

void PlaceShipForRespawn() {
  PlaceShipBelowScreen();
  BankCounter = BankFrame = 0;
  Bombs = 3;
  BurstActive = 0;
  BurstState = BurstCharging;
}

void PlaceShipForEntry() {
  PlaceShipBelowScreen();
  // A burst still running when a stage or life begins is ended.
  if (BurstActive == 1) {
    BurstActive = 0;
    BurstState = BurstCharging;
    BurstGauge = 0;
  }
  CollectedItemCount = 0;
  FrameInputWord = 0;
}

void SnapOptionsToShip() {
  PutOptionsAt(PlayerX, PlayerY);
  PointShipUp();
  OptionSpread = OptionReach = OptionLift = 0.0;
  FillTrail(PlayerX, PlayerY);
  BeamHitTimer = 0;
}

void PlaceShipForSelectPreview() {
  PlayerX = 230.0;
  PlayerY = 300.0;
  SnapOptionsToShip();
  if (PlayerShipType == ShipViper) {
    ShipAimAngle = 90.0;
    static const double Around[4] = {170.0, 220.0, 270.0, 320.0};
    for (int i = 0; i < 4; i++) {
      OptionHomeX[i] = PlayerX + 80.0 * CosDegrees(Around[i]);
      OptionHomeY[i] = PlayerY + 80.0 * SinDegrees(Around[i]);
    }
  }
}

void ResetPlayer() {
  PlayerShipType = 0;
  PlayerX = PlayerY = 0.0;
  LockPointX = LockPointY = 0.0;
  // The aim point and the option opacity are cleared too, so that a run starts
  // from the same block whatever ran before it (replays depend on it).
  PlayerAimX = PlayerAimY = 0.0;
  OptionAlpha = 0;
  FrameInputWord = 0;
  PutOptionsAt(0.0, 0.0);
  for (int i = 0; i < 4; i++) OptionGoalAngle[i] = OptionHeading[i] = 0.0;
  ShipShotAngle = ShipAimAngle = 0.0;
  OptionSpread = OptionReach = OptionLift = 0.0;
  OptionPhase = 0.0;
  SteerX = SteerY = FlightY = 0.0;
  FillTrail(0.0, 0.0);
  PlayerSubState = StateTimer = 0;
  ShotTimer = AutoFireTimer = ShotHoldCounter = 0;
  LockedTarget.Reset();
  BeamHitTimer = 0;
  BankCounter = BankFrame = 0;
  Bombs = 3;
  BurstActive = 0;
  BurstState = BurstCharging;
  BurstGauge = 0;
  CollectedItemCount = 0;
  BulletCancelTimer = 0;
  InvincibleTimer = 0;
  Score = 0;
  Lives = 2;
  InputFrame = 0;
  PreviewTimer = 0;
  ShipWidth = ShipHeight = 64;
  CurrentPlayerState = PlayerEntering;
  PlayerDrawCounter = 0;
  BombCooldown = 0;
  ExtendCount = 0;
  MissCount = 0;
  PlayerContinueCount = 0;
  AutoGuardOn = 0;
  VariantPictures = 0;
  BurstLockTimer = 0;
  ClearInputs();
  PlayerBoxLeft = PlayerBoxRight = PlayerBoxTop = PlayerBoxBottom = 0.0;
}

// ---- the state machine ------------------------------------------------------------

static void EnterState(int state) {
  CurrentPlayerState = state;
  PlayerSubState = 0;
  StateTimer = 0;
}

static void RaiseBulletCancel(int frames) {
  if (BulletCancelTimer < frames) BulletCancelTimer = frames;
}

static void StepDeparting() {
  if (PlayerSubState == 0) {
    BankCounter = 0;
    SnapOptionsToShip();
    PlaySoundEffect(PlayerShipType == ShipEve ? SoundEveDecide : SoundDeparture);
    PlayerSubState = 10;
  }
  if (PlayerSubState == 10) {
    // Accelerates upward; the screen limits do not hold it back.
    FlightY -= 0.25;
    if (PlayerY < -ShipHeight) {
      CurrentPlayerState = PlayerGone;
      FlightY = 0.0;
      PlayerSubState = 0;
    }
  }
}

static void StepExploding() {
  if (PlayerSubState == 0) {
    if (PlayerShipType == ShipEve) {
      for (int a = 0; a <= 340; a += 20) {
        // Within each fragment the speed's number is drawn before the angle's.
        int speed = RandomUpTo(20);
        int turn = RandomUpTo(20);
        SpawnEffect(18, PlayerX, PlayerY, a + turn, speed / 10.0 + 2.0);
        speed = RandomUpTo(20);
        turn = RandomUpTo(20);
        SpawnEffect(18, PlayerX, PlayerY, a + turn, speed / 10.0 + 1.0);
      }
      PlaySoundEffect(SoundEveDead);
    } else {
      SpawnEffect(17, PlayerX, PlayerY, 0.0, 0.0);
      PlaySoundEffect(SoundExplo);
    }
    PlayerSubState = 10;
  }
  if (PlayerSubState == 10) {
    if (StateTimer == 30) {
      if (Lives >= 0) {
        EnterState(PlayerWaiting);
      } else {
        EnterState(PlayerGone);
        OpenPanel(PanelContinue);
      }
    } else {
      StateTimer++;
    }
  }
}

static void StepEntering() {
  if (PlayerSubState == 0) {
    PlaceShipForEntry();
    FlightY = -10.0;
    PlayerSubState = 10;
    if (UnrankedVariant == 1) {
      // The out-of-ranking variant plays every life with the burst on and no bombs.
      VariantPictures = 1;
      BurstActive = 1;
      Bombs = 0;
    } else {
      VariantPictures = 0;
    }
  }
  if (PlayerSubState == 10) {
    if (FlightY < 0.0) {
      FlightY += 0.25;
    } else {
      FlightY = 0.0;
      PlayerSubState = 20;
    }
  }
  if (PlayerSubState == 20) {
    if (StateTimer == 10) {
      StateTimer = 0;
      PlayerSubState = 0;
      CurrentPlayerState = PlayerInPlay;
      SnapOptionsToShip();
    } else {
      StateTimer++;
    }
  }
}

static void StepEveBomb() {
  if (PlayerSubState == 0) {
    if (StateTimer % 3 == 0) {
      PlaySoundEffect(SoundEveBomb);
      // Per angle, option 0's shot and then option 1's.
      for (int a = 300; a >= 230; a -= 7) {
        SpawnPlayerShotWithParam(41, OptionX[0], OptionY[0],
                                 a + 5.0 * SinDegrees(2.0 * StateTimer), 15.0, 0.0);
        SpawnPlayerShotWithParam(41, OptionX[1], OptionY[1],
                                 a + 5.0 * SinDegrees(-2.0 * StateTimer), 15.0, 0.0);
      }
    }
    if (StateTimer == 170) {
      StateTimer = 0;
      PlayerSubState = 10;
    } else {
      StateTimer++;
    }
  }
  if (PlayerSubState == 10) {
    // The closing blast: angle by angle, each at seven speeds.
    for (int a = 230; a <= 310; a += 10) {
      for (int speed = 7; speed <= 13; speed++) {
        SpawnPlayerShotWithParam(34, PlayerX, PlayerY - 24.0, a, speed, 0.0);
      }
    }
    PlaySoundEffect(SoundEveBomb2);
    EnterState(PlayerInPlay);
    ShotHoldCounter = ShotTimer = AutoFireTimer = 0;
  }
}

static void StepWaiting() {
  if (StateTimer == 10) {
    EnterState(PlayerEntering);
    PlaceShipForRespawn();
    RaiseBulletCancel(180);
  } else {
    StateTimer++;
  }
}

static void StepContinued() {
  Lives = 2;
  CollectedItemCount = 0;
  Score = 0;
  PlaceShipForRespawn();
  EnterState(PlayerEntering);
  RaiseBulletCancel(180);
  PlayerContinueCount++;
  // The score restarts at the number of continues taken.
  AddScore(PlayerContinueCount);
}

void UpdatePlayerState() {
  // Each block sees the state the blocks before it left.
  if (CurrentPlayerState == PlayerDeparting) StepDeparting();
  if (CurrentPlayerState == PlayerExploding) StepExploding();
  if (CurrentPlayerState == PlayerEntering) StepEntering();
  if (CurrentPlayerState == PlayerInPlay) StepShipFocus();
  if (CurrentPlayerState == PlayerEveBomb) StepEveBomb();
  if (CurrentPlayerState == PlayerWaiting) StepWaiting();
  if (CurrentPlayerState == PlayerContinued) StepContinued();
  if (CurrentPlayerState == PlayerNextStage) EnterState(PlayerEntering);
  if (BombCooldown > 0) BombCooldown--;
  if (BurstLockTimer > 0) BurstLockTimer--;
}

void PlayerHit() {
  if (BurstActive == 1 && UnrankedVariant != 1) {
    // A running burst absorbs the touch and ends.
    RaiseBulletCancel(60);
    InvincibleTimer = 120;
    SpawnEffect(1, PlayerX, PlayerY - 40.0, 270.0, 1.0);
    PlaySoundEffect(SoundAuto);
    BurstActive = 0;
    BurstGauge = 0;
    BurstState = BurstCharging;
    return;
  }
  if (AutoGuardOn == 1 && Bombs > 0) {
    Bombs--;
    InvincibleTimer = 120;
    RaiseBulletCancel(60);
    SpawnEffect(1, PlayerX, PlayerY - 40.0, 270.0, 1.0);
    BombCooldown = 60;
    BurstLockTimer = 60;
    PlaySoundEffect(SoundAuto);
    return;
  }
  MissCount++;
  Lives--;
  InvincibleTimer = 0;
  EnterState(PlayerExploding);
}
