// Steering: directions, speeds and the slow-down under SHOT, the bank
// counter's range, the screen limits and the aim point of each ship type,
// and the entry climb.
#include <cmath>

#include "player_test_support.h"

namespace {

constexpr uint32_t Up = PadUp, Down = PadDown, Left = PadLeft, Right = PadRight;

struct DirectionCase {
  uint32_t Held;
  int X, Y;   // in units of s (straight) or d = 0.7 s (diagonal): -1, 0, 1
  bool Diagonal;
};

TEST_F(PlayerTest, SteeringDirectionsFirstMatchWins) {
  const DirectionCase cases[] = {
      {0, 0, 0, false},
      {Up, 0, -1, false},
      {Down, 0, 1, false},
      {Left, -1, 0, false},
      {Right, 1, 0, false},
      {Up | Left, -1, -1, true},
      {Up | Right, 1, -1, true},
      {Down | Left, -1, 1, true},
      {Down | Right, 1, 1, true},
      // Opposite directions held together.
      {Up | Down, 0, 0, false},
      {Left | Right, 0, 0, false},
      {Up | Down | Left, -1, -1, true},
      {Up | Down | Right, 1, -1, true},
      {Up | Left | Right, -1, -1, true},
      {Down | Left | Right, -1, 1, true},
      {Up | Down | Left | Right, -1, -1, true},
  };
  PlayerShipType = ShipSolace;
  CurrentPlayerState = PlayerInPlay;
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(c.Held);
    InputUp = (c.Held & Up) != 0;
    InputDown = (c.Held & Down) != 0;
    InputLeft = (c.Held & Left) != 0;
    InputRight = (c.Held & Right) != 0;
    InputShot = 0;
    SteerPlayer();
    const double unit = c.Diagonal ? 4.0 * 0.7 : 4.0;
    EXPECT_EQ(SteerX, c.X * unit);
    EXPECT_EQ(SteerY, c.Y * unit);
  }
}

struct SpeedCase {
  int Type;
  int State;
  double Normal, Slow;
};

TEST_F(PlayerTest, SpeedPerTypeSlowsFromTheTwentiethFrameOfShot) {
  const SpeedCase cases[] = {
      {ShipSolace, PlayerInPlay, 4.0, 2.5},   {ShipTwinkle, PlayerInPlay, 5.0, 2.2},
      {ShipViper, PlayerInPlay, 6.0, 3.0},    {ShipDespair, PlayerInPlay, 7.0, 2.0},
      {ShipEve, PlayerInPlay, 4.0, 2.5},      {ShipEve, PlayerEveBomb, 2.5, 2.5},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetPlayer();
    PlayerShipType = c.Type;
    CurrentPlayerState = c.State;
    InputRight = 1;
    InputShot = 1;
    for (int held = 1; held <= 25; held++) {
      SteerPlayer();
      EXPECT_EQ(ShotHoldCounter, held);
      EXPECT_EQ(SteerX, held < 20 ? c.Normal : c.Slow) << "held frame " << held;
    }
    InputShot = 0;
    SteerPlayer();
    EXPECT_EQ(ShotHoldCounter, 0);
    EXPECT_EQ(SteerX, c.Normal);
  }
}

struct BankCase {
  int Type;
  int CounterLimit;
  int FrameLimit;
};

TEST_F(PlayerTest, BankRangePerTypeAndItsReturn) {
  const BankCase cases[] = {
      {ShipSolace, 15, 3}, {ShipTwinkle, 15, 3}, {ShipViper, 15, 3},
      {ShipDespair, 15, 3}, {ShipEve, 24, 6},
  };
  for (const BankCase& c : cases) {
    SCOPED_TRACE(c.Type);
    StartInPlay(c.Type);
    Frames(60, Left);
    EXPECT_EQ(BankCounter, -c.CounterLimit);
    EXPECT_EQ(BankFrame, -c.FrameLimit);
    // Both sides held at full tilt: only the side that still has room acts.
    Frame(Left | Right);
    EXPECT_EQ(BankCounter, -c.CounterLimit + 1);
    Frames(5, Left | Right);
    EXPECT_EQ(BankCounter, -c.CounterLimit + 1);
    Frames(80, Right);
    EXPECT_EQ(BankCounter, c.CounterLimit);
    EXPECT_EQ(BankFrame, c.FrameLimit);
    // Released: one step a frame back to level.
    Frames(c.CounterLimit - 1, 0);
    EXPECT_EQ(BankCounter, 1);
    Frames(3, 0);
    EXPECT_EQ(BankCounter, 0);
    EXPECT_EQ(BankFrame, 0);
  }
}

struct LimitCase {
  int Type;
  double MinX, MaxX, MinY, MaxY;
  double AimOffset;
};

TEST_F(PlayerTest, ScreenLimitsAndAimPointPerType) {
  const LimitCase cases[] = {
      {ShipSolace, 160, 480, 32, 456, 4},  {ShipTwinkle, 160, 480, 32, 456, 4},
      {ShipViper, 160, 480, 32, 456, 4},   {ShipDespair, 160, 480, 32, 456, 0},
      {ShipEve, 152, 488, 28, 460, 8},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.Type);
    StartInPlay(c.Type);
    const double d = ShipTypeTable[c.Type].NormalSpeed * 0.7;
    Frames(300, Up | Left);
    EXPECT_EQ(PlayerX, c.MinX);
    EXPECT_EQ(PlayerY, c.MinY);
    // The aim point is taken from the move, before the limits pull the ship back.
    EXPECT_EQ(PlayerAimX, c.MinX - d);
    EXPECT_EQ(PlayerAimY, c.MinY - d - c.AimOffset);
    Frames(300, Down | Right);
    EXPECT_EQ(PlayerX, c.MaxX);
    EXPECT_EQ(PlayerY, c.MaxY);
    EXPECT_EQ(PlayerAimX, c.MaxX + d);
    EXPECT_EQ(PlayerAimY, c.MaxY + d - c.AimOffset);
    // Hit box: 2 x 2 around the aim point while not invincible.
    EXPECT_EQ(PlayerBoxLeft, PlayerAimX - 1);
    EXPECT_EQ(PlayerBoxBottom, PlayerAimY + 1);
    // Standing still the aim point is the ship's own.
    Frame(0);
    EXPECT_EQ(PlayerAimX, PlayerX);
    EXPECT_EQ(PlayerAimY, PlayerY - c.AimOffset);
  }
}

TEST_F(PlayerTest, EntryClimbEndsAtItsHeightAndPlayBeginsOnFrame51) {
  const struct {
    int Type;
    double Bottom, End;
  } cases[] = {{ShipSolace, 456, 270.75}, {ShipViper, 456, 270.75}, {ShipEve, 460, 274.75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetPlayer();
    PlayerShipType = c.Type;
    ShipWidth = c.Type == ShipEve ? 48 : 64;
    ShipHeight = c.Type == ShipEve ? 56 : 64;
    // Controls do nothing during the entry.
    Frame(Up | KeyShot);
    EXPECT_EQ(CurrentPlayerState, PlayerEntering);
    EXPECT_EQ(PlayerX, 320);
    EXPECT_EQ(PlayerY, c.Bottom);
    EXPECT_EQ(InvincibleTimer, 240);
    Frames(49, Up | KeyShot);
    EXPECT_EQ(CurrentPlayerState, PlayerEntering);
    EXPECT_EQ(PlayerY, c.End);
    EXPECT_EQ(FlightY, 0.0);
    EXPECT_EQ(CountAllShots(), 0);
    // Frame 51 is the first in play, and it already steers.
    Frame(Up);
    EXPECT_EQ(CurrentPlayerState, PlayerInPlay);
    EXPECT_EQ(PlayerY, c.End - ShipTypeTable[c.Type].NormalSpeed);
  }
}

TEST_F(PlayerTest, TrailGrowsEveryFrameOrOnlyWhileMovingByType) {
  for (int type = 0; type < ShipTypeCount; type++) {
    SCOPED_TRACE(type);
    StartInPlay(type);
    const int before = TrailIndex;
    Frames(5, 0);
    const bool always = type == ShipSolace || type == ShipTwinkle || type == ShipEve;
    EXPECT_EQ(TrailIndex, always ? (before + 5) % 100 : before);
    Frames(5, Left);
    EXPECT_EQ(TrailIndex, always ? (before + 10) % 100 : (before + 5) % 100);
  }
}

}  // namespace
