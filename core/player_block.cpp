// The player block's storage and its share of the state hash.
#include "core/player.h"
#include "core/state_hash.h"

// Read by the draw code. A value outside 0..ShipTypeCount-1 takes ship type 0's pictures, and
// DrawPlayer's switch draws no ship for a value it does not name.
int PlayerShipType;
double PlayerX, PlayerY;
double LockPointX, LockPointY;
double PlayerAimX, PlayerAimY;
double OptionX[8], OptionY[8];
double OptionSpread, OptionReach, OptionLift;
double OptionHomeX[8], OptionHomeY[8];
double OptionFocusX[8], OptionFocusY[8];
double OptionGoalAngle[4];
double ShipShotAngle, ShipAimAngle;
double OptionHeading[4];
int OptionAlpha;
double OptionPhase;
double SteerX, SteerY;
double FlightY;
// A ring of 100 past positions with TrailIndex as its cursor. DrawAfterImages reads back every
// other entry behind TrailIndex, wrapping modulo 100.
double TrailX[100], TrailY[100];
int TrailIndex;
int InputUp, InputDown, InputLeft, InputRight;
int InputShot, InputBomb, InputBurst, InputFullAuto;
double PlayerBoxLeft, PlayerBoxRight, PlayerBoxTop, PlayerBoxBottom;
int Score;
int Lives;
int Bombs;
int BankCounter, BankFrame;
int InputFrame;
int PreviewTimer;
int ShipWidth = 64, ShipHeight = 64;
int ShotTimer, AutoFireTimer, ShotHoldCounter;
// HitTestPlayer tests for hits only while CurrentPlayerState is 2.
int CurrentPlayerState, PlayerSubState, StateTimer;
int PlayerDrawCounter;
int InvincibleTimer;
int CollectedItemCount;
int BombCooldown;
int ExtendCount;
int MissCount, PlayerContinueCount;
EnemyRef LockedTarget;
int AutoGuardOn;
int VariantPictures;
int BeamHitTimer;
// DrawPlayer and the muzzle flashes treat only the value 1 as active.
unsigned char BurstActive;
int BurstState;
int BurstGauge;
int BurstLockTimer;
int BulletCancelTimer;
uint32_t FrameInputWord;

// The sum is formed in long long, so an int Score plus a large award cannot wrap before the cap.
// For example, 2,000,000,000 plus 500,000,000 is 2.5e9 and is capped at ScoreCap before narrowing
// back to int. Only the upper end is capped; a negative award is applied as given.
void AddScore(long long points) {
  long long s = static_cast<long long>(Score) + points;
  if (s > ScoreCap) s = ScoreCap;
  Score = static_cast<int>(s);
}

// Feeds every global of the player block to the hasher, in declaration order. A new global added
// to the block takes part in the state hash only once it has its own line here.
void HashPlayerBlock(StateHasher& h) {
  h.AddValue(PlayerShipType);
  h.AddValue(PlayerX); h.AddValue(PlayerY);
  h.AddValue(LockPointX); h.AddValue(LockPointY);
  h.AddValue(PlayerAimX); h.AddValue(PlayerAimY);
  h.AddValue(OptionX); h.AddValue(OptionY);
  h.AddValue(OptionSpread); h.AddValue(OptionReach); h.AddValue(OptionLift);
  h.AddValue(OptionHomeX); h.AddValue(OptionHomeY);
  h.AddValue(OptionFocusX); h.AddValue(OptionFocusY);
  h.AddValue(OptionGoalAngle);
  h.AddValue(ShipShotAngle); h.AddValue(ShipAimAngle);
  h.AddValue(OptionHeading);
  h.AddValue(OptionAlpha);
  h.AddValue(OptionPhase);
  h.AddValue(SteerX); h.AddValue(SteerY);
  h.AddValue(FlightY);
  h.AddValue(TrailX); h.AddValue(TrailY);
  h.AddValue(TrailIndex);
  h.AddValue(InputUp); h.AddValue(InputDown); h.AddValue(InputLeft); h.AddValue(InputRight);
  h.AddValue(InputShot); h.AddValue(InputBomb); h.AddValue(InputBurst); h.AddValue(InputFullAuto);
  h.AddValue(PlayerBoxLeft); h.AddValue(PlayerBoxRight);
  h.AddValue(PlayerBoxTop); h.AddValue(PlayerBoxBottom);
  h.AddValue(Score); h.AddValue(Lives); h.AddValue(Bombs);
  h.AddValue(BankCounter); h.AddValue(BankFrame);
  h.AddValue(InputFrame);
  h.AddValue(PreviewTimer);
  h.AddValue(ShipWidth); h.AddValue(ShipHeight);
  h.AddValue(ShotTimer); h.AddValue(AutoFireTimer); h.AddValue(ShotHoldCounter);
  h.AddValue(CurrentPlayerState); h.AddValue(PlayerSubState); h.AddValue(StateTimer);
  h.AddValue(PlayerDrawCounter);
  h.AddValue(InvincibleTimer);
  h.AddValue(CollectedItemCount);
  h.AddValue(BombCooldown);
  h.AddValue(ExtendCount);
  h.AddValue(MissCount); h.AddValue(PlayerContinueCount);
  // An EnemyRef goes through AddRef, not AddValue.
  h.AddRef(LockedTarget);
  h.AddValue(AutoGuardOn);
  h.AddValue(VariantPictures);
  h.AddValue(BeamHitTimer);
  h.AddValue(BurstActive);
  h.AddValue(BurstState);
  h.AddValue(BurstGauge);
  h.AddValue(BurstLockTimer);
  h.AddValue(BulletCancelTimer);
  h.AddValue(FrameInputWord);
}
