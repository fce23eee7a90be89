// One frame of the player: the controls (pad, replay log or the ship-select
// preview) and their recording, the burst, extends, steering, the move, the
// options, hits, volleys, bombs and the burst start, in that order.
#include <cstring>

#include "core/effect.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/replay_file.h"
#include "core/resources.h"
#include "core/ship_type.h"
#include "core/sweep.h"
#include "platform/platform.h"

// Ship-select preview: no pad; FULL AUTO for 180 frames, then SHOT for 301.
static void ReadPreviewControls() {
  // Only the unranked variant previews with the burst on and the variant pictures; in every other
  // case the burst is switched off again on each preview frame.
  const int variant = UnrankedVariant == 1 ? 1 : 0;
  VariantPictures = variant;
  BurstActive = static_cast<unsigned char>(variant);
  // While the ship departs, firing stops and PreviewTimer is left as it is, because this return
  // comes before the count.
  if (CurrentPlayerState == PlayerDeparting) {
    InputShot = 0;
    InputFullAuto = 0;
    AutoFireTimer = 0;
    return;
  }
  if (PreviewTimer == 0) {
    InputShot = 0;
    InputFullAuto = 1;
  } else if (PreviewTimer == 180) {
    InputShot = 1;
    InputFullAuto = 0;
  }
  // PreviewTimer runs 0..480 and then wraps to 0, so the next frame switches back to FULL AUTO and
  // the cycle repeats.
  if (PreviewTimer == 480) {
    PreviewTimer = 0;
  } else {
    PreviewTimer++;
  }
}

// Each input becomes 0 or 1 whichever of its bits is set. The directions use fixed pad bits, while
// the four buttons use the masks passed in, so one word can decode differently under another mask
// set. A mask of 0 never sets its input.
static void DecodeControls(uint32_t word, int shotMask, int bombMask, int burstMask,
                           int fullAutoMask) {
  InputDown = (word & PadDown) ? 1 : 0;
  InputLeft = (word & PadLeft) ? 1 : 0;
  InputRight = (word & PadRight) ? 1 : 0;
  InputUp = (word & PadUp) ? 1 : 0;
  InputShot = (word & static_cast<uint32_t>(shotMask)) ? 1 : 0;
  InputBomb = (word & static_cast<uint32_t>(bombMask)) ? 1 : 0;
  InputBurst = (word & static_cast<uint32_t>(burstMask)) ? 1 : 0;
  InputFullAuto = (word & static_cast<uint32_t>(fullAutoMask)) ? 1 : 0;
}

// In ship select the early return skips the log and leaves InputFrame where it was. Elsewhere, in
// playback too, InputFrame advances once per read, so log index and frame count stay in step.
static void ReadControls() {
  if (CurrentScene == SceneShipSelect) {
    ReadPreviewControls();
    return;
  }
  uint32_t word;
  if (ReplayPlayback) {
    // A frame the log does not hold reads as no input.
    word = InputFrame >= 0 && InputFrame < InputLogSize ? static_cast<uint32_t>(InputLog[InputFrame])
                                                        : 0u;
    // Decoded with the masks of the run that was recorded.
    DecodeControls(word, RunRecord[ReplayMaskShot], RunRecord[ReplayMaskBomb],
                   RunRecord[ReplayMaskBurst], RunRecord[ReplayMaskFullAuto]);
  } else {
    word = static_cast<uint32_t>(ReadPadState(InputPad1AndKeyboard));
    DecodeControls(word, ButtonMasks[MaskShot], ButtonMasks[MaskBomb], ButtonMasks[MaskBurst],
                   ButtonMasks[MaskFullAuto]);
  }
  // Kept in playback as well, so later code sees the same word live and in a replay.
  FrameInputWord = word;
  if (!ReplayPlayback) {
    // A fresh log for every run: a short replay saved later must not carry
    // words of an earlier run.
    if (InputFrame == 0) std::memset(InputLog, 0, sizeof InputLog);
    // A run that was paused records nothing more, though InputFrame still counts. A frame past the
    // end of the log makes FrameInputWord 0.
    if (!PausedThisRun) {
      if (InputFrame >= 0 && InputFrame < InputLogSize) {
        InputLog[InputFrame] = static_cast<int>(word);
      } else {
        FrameInputWord = 0;
      }
    }
  }
  InputFrame++;
}

// In the unranked variant the state is pinned to Running and the gauge is not drained here.
// Charging turns Full only when the gauge equals BurstGaugeFull exactly. Full lasts one frame,
// Ready waits for BurstActive, and Running drains 2 per frame: a gauge of 11 gives 9, 7, 5, 3, 1,
// -1, which is clamped to 0.
static void StepBurst() {
  if (UnrankedVariant == 1) {
    BurstState = BurstRunning;
    return;
  }
  switch (BurstState) {
    case BurstCharging:
      if (BurstGauge == BurstGaugeFull) BurstState = BurstFull;
      break;
    case BurstFull:
      SpawnEffect(30, PlayerX, PlayerY, 0.0, 0.0);
      PlaySoundEffect(SoundBurstMax);
      BurstState = BurstReady;
      break;
    case BurstReady:
      if (BurstActive == 1) {
        PlaySoundEffect(SoundBurst);
        SpawnEffect(31, PlayerX, PlayerY, 0.0, 0.0);
        BurstState = BurstRunning;
      }
      break;
    case BurstRunning:
      BurstGauge -= 2;
      if (BurstGauge <= 0) {
        BurstGauge = 0;
        BurstActive = 0;
        BurstState = BurstCharging;
      }
      break;
    default:
      break;
  }
}

static void GiveExtend() {
  PlaySoundEffect(SoundExtend);
  SpawnEffect(3, PlayerX, PlayerY - 40.0, 270.0, 1.0);
  Lives++;
  ExtendCount++;
}

// Each extend needs ExtendCount to match, so each is given once. A score that jumps past both
// limits in one frame gives both, because the first raises the count to 1 before the second is
// checked.
static void StepExtends() {
  if (Score >= FirstExtendScore && ExtendCount == 0) GiveExtend();
  if (Score >= SecondExtendScore && ExtendCount == 1) GiveExtend();
}

// Holding shot for 20 frames or more wins over EVE's bomb speed.
double PlayerSteerSpeed() {
  const ShipTypeRow& row = CurrentShipRow();
  if (ShotHoldCounter >= 20) return row.SlowSpeed;
  if (PlayerShipType == ShipEve && CurrentPlayerState == PlayerEveBomb) return 2.5;
  return row.NormalSpeed;
}

// Diagonals move d on each axis: with s = 5 that is 3.5 each, about 4.95 overall. Up and down with
// no side held fall through every branch and stop the ship; up, down and left match up-left.
void SteerPlayer() {
  if (InputShot == 1) {
    ShotHoldCounter++;
  } else {
    ShotHoldCounter = 0;
  }
  const double s = PlayerSteerSpeed();
  const double d = s * 0.7;
  // First match wins: left beats right in the diagonals.
  if (InputUp && InputLeft) {
    SteerX = -d; SteerY = -d;
  } else if (InputUp && InputRight) {
    SteerX = d; SteerY = -d;
  } else if (InputDown && InputLeft) {
    SteerX = -d; SteerY = d;
  } else if (InputDown && InputRight) {
    SteerX = d; SteerY = d;
  } else if (InputUp && !InputDown) {
    SteerX = 0.0; SteerY = -s;
  } else if (InputDown && !InputUp) {
    SteerX = 0.0; SteerY = s;
  } else if (InputLeft && !InputRight) {
    SteerX = -s; SteerY = 0.0;
  } else if (InputRight && !InputLeft) {
    SteerX = s; SteerY = 0.0;
  } else {
    SteerX = 0.0; SteerY = 0.0;
  }
  // Bank, judged by last frame's tilt; both sides held apply both rules.
  const int limit = CurrentShipRow().BankFrameLimit;
  // BankFrame is set from BankCounter after steering, so the limit check uses last frame's tilt.
  // With both sides held, the two steps cancel unless one side has reached its limit. Once neither
  // side is held, the counter returns to 0 by one per frame.
  if (InputLeft == 1 && BankFrame > -limit) BankCounter--;
  if (InputRight == 1 && BankFrame < limit) BankCounter++;
  if (InputLeft != 1 && InputRight != 1) {
    if (BankCounter > 0) {
      BankCounter--;
    } else if (BankCounter < 0) {
      BankCounter++;
    }
  }
}

// For a 64 by 64 ship, x stays in 160..480 and y in 32..456.
static void KeepShipOnScreen() {
  const int halfW = ShipWidth / 2;
  const int halfH = ShipHeight / 2;
  const double left = halfW + 128;
  const double right = 512 - halfW;
  const double top = halfH;
  const double bottom = 488 - halfH;
  if (PlayerX < left) PlayerX = left;
  if (PlayerX > right) PlayerX = right;
  if (PlayerY < top) PlayerY = top;
  if (PlayerY > bottom) PlayerY = bottom;
}

// EVE's bomb is the PlayerEveBomb state, which fires over the following frames. Other ships drop
// one shot 120 above. The bullet cancel is raised to at least 90 and never lowered.
static void DropBomb() {
  InvincibleTimer = 240;
  if (BulletCancelTimer < 90) BulletCancelTimer = 90;
  Bombs--;
  if (PlayerShipType == ShipEve) {
    BombCooldown = 200;
    CurrentPlayerState = PlayerEveBomb;
    PlayerSubState = 0;
    StateTimer = 0;
  } else {
    PlaySoundEffect(SoundBomb);
    BombCooldown = 160;
    SpawnPlayerShot(42, PlayerX, PlayerY - 120.0, 270.0, 0.0);
  }
}

// StepBurst picks up BurstActive on a later frame, once its state has reached Ready. The 30-frame
// bomb cooldown keeps a bomb from following at once.
static void StartBurst() {
  // For its short life the sweep turns enemy bullets into medal-dropping puffs.
  StartSweep(SweepBurstCancel);
  BurstActive = 1;
  BombCooldown = 30;
  InvincibleTimer = 120;
}

// Invincibility and bullet cancel count down before the state update. While exploding, waiting or
// gone, the ship neither moves nor is hit nor fires.
static void StepPlayer() {
  ReadControls();
  // A negative timer is set to 0 here.
  if (InvincibleTimer > 0) {
    InvincibleTimer--;
  } else {
    InvincibleTimer = 0;
  }
  StepBurst();
  StepExtends();
  TrackLockedTarget();
  if (BulletCancelTimer > 0) BulletCancelTimer--;
  UpdatePlayerState();
  if (CurrentPlayerState == PlayerExploding || CurrentPlayerState == PlayerWaiting ||
      CurrentPlayerState == PlayerGone) {
    return;
  }
  // Entering and departing skip steering, so only FlightY moves the ship then. During EVE's bomb
  // the ship steers at 2.5.
  if (CurrentPlayerState != PlayerDeparting && CurrentPlayerState != PlayerEntering) SteerPlayer();
  const ShipTypeRow& row = CurrentShipRow();
  // The integer division truncates toward zero: a counter of -7 with divisor 4 gives frame -1.
  BankFrame = BankCounter / row.BankDivisor;

  PlayerX += SteerX;
  PlayerY += SteerY + FlightY;
  // Taken before the screen limits.
  PlayerAimX = PlayerX;
  PlayerAimY = PlayerY - row.AimOffsetY;

  // A 100-place ring that is written only while the ship moves, unless the ship type always
  // trails.
  if (row.TrailAlways || SteerX != 0.0 || SteerY != 0.0 || FlightY != 0.0) {
    TrailX[TrailIndex] = PlayerX;
    TrailY[TrailIndex] = PlayerY;
    TrailIndex = (TrailIndex + 1) % 100;
  }
  PlaceShipOptions();
  // Cleared after use; SteerPlayer sets both again on the frames it runs.
  SteerX = 0.0;
  SteerY = 0.0;

  // Unclamped while departing, so the ship can pass above the top until StepDeparting sees it
  // under -ShipHeight.
  if (CurrentPlayerState != PlayerDeparting) KeepShipOnScreen();

  // The box is centred on the aim point: 96 wide while invincible, 2 wide otherwise.
  const double half = InvincibleTimer > 0 ? 48.0 : 1.0;
  PlayerBoxLeft = PlayerAimX - half;
  PlayerBoxRight = PlayerAimX + half;
  PlayerBoxTop = PlayerAimY - half;
  PlayerBoxBottom = PlayerAimY + half;

  HitTestPlayer();
  CollectItems();

  if (CurrentPlayerState == PlayerDeparting || CurrentPlayerState == PlayerEntering ||
      CurrentPlayerState == PlayerEveBomb) {
    return;
  }
  // Normal shots fire up to 20 frames of holding, the 20th included. From the 21st, focus shots
  // fire only in the FocusOn substate.
  if (ShotHoldCounter <= 20) {
    FireShipShots();
  } else if (PlayerSubState == FocusOn) {
    FireShipFocusShots();
  }
  if (InputBomb == 1 && BombCooldown == 0 && !StageClearShown && Bombs != 0) DropBomb();
  // BurstLockTimer, set for 60 frames when the auto guard spends a bomb, blocks the burst for that
  // time.
  if (InputBurst == 1 && !StageClearShown && UnrankedVariant != 1 && BurstLockTimer == 0 &&
      BurstGauge == BurstGaugeFull) {
    StartBurst();
  }
}

// While paused nothing advances, InputFrame included, so the log skips no frames.
void UpdatePlayer() {
  if (Paused) return;
  BeginShotTimerStep();
  StepPlayer();
  EndShotTimerStep();
}
