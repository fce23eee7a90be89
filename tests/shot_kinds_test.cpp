// Player shots: the kind table with each kind's end, list order, movement
// rules, the off-screen test and the pause.
#include <cmath>
#include <map>

#include "shot_fixture.h"

namespace {
using namespace shot_test;

// Tallies the live effects by type; a type with none live is left out of the map, so an empty map
// is what a case with no end effects must match.
std::map<int, int> EffectCounts() {
  std::map<int, int> n;
  EffectList.ForEachAlive([&](Effect& e) { n[e.Type]++; });
  return n;
}

// One row of the kind table: what a spawn of that kind must hold, and what destroying it must
// leave behind.
struct KindCase {
  int Kind;
  double Width, Height;
  int Damage, Gain, Priority;
  // What DestroyPlayerShot leaves: the effects by type and the random draws.
  std::map<int, int> Effects;
  int Draws;
};

// Group I: impact T and three type-20 sparks; II: impact 15 and three type-14
// sparks; III: impact T and three type-13 sparks; IV: impact 15 only.
std::map<int, int> GroupI(int t) { return {{t, 1}, {20, 3}}; }
const std::map<int, int> GroupII = {{15, 1}, {14, 3}};
std::map<int, int> GroupIII(int t) { return {{t, 1}, {13, 3}}; }
const std::map<int, int> GroupIV = {{15, 1}};
// Kinds with this end spawn no effect and take no random draw when destroyed, so their Draws is 0.
const std::map<int, int> NoEnd = {};

TEST_F(ShotWorld, EveryKindStartsFromItsRowAndEndsWithItsGroup) {
  const KindCase cases[] = {
      {0, 32, 36, 16, 2, 0, GroupI(9), 7},      {1, 32, 64, 40, 2, 0, GroupI(11), 7},
      {2, 32, 64, 14, 1, 0, GroupI(11), 7},     {3, 32, 64, 24, 0, 0, GroupIII(10), 6},
      {4, 80, 96, 52, 0, 0, GroupIII(12), 6},   {5, 64, 96, 21, 0, 0, GroupIII(12), 7},
      {6, 64, 64, 5, 0, 0, NoEnd, 0},           {7, 48, 48, 30, 0, 0, NoEnd, 0},
      {8, 0, 0, 0, 0, 0, NoEnd, 0},             {9, 32, 64, 16, 2, 100, GroupI(11), 7},
      {10, 48, 96, 24, 0, 100, GroupI(12), 7},  {11, 64, 480, 26, 1, 100, NoEnd, 0},
      {12, 96, 480, 34, 0, 100, NoEnd, 0},      {13, 64, 4, 0, 0, 90, NoEnd, 0},
      {14, 16, 16, 0, 0, 110, NoEnd, 0},        {15, 96, 4, 0, 0, 90, NoEnd, 0},
      {16, 16, 16, 0, 0, 110, NoEnd, 0},        {17, 0, 0, 0, 0, 0, NoEnd, 0},
      {18, 48, 64, 21, 2, 0, GroupI(11), 7},    {19, 64, 80, 25, 0, 0, GroupI(12), 7},
      {20, 32, 64, 16, 1, 0, GroupI(11), 7},    {21, 48, 80, 19, 0, 0, GroupI(12), 7},
      {22, 48, 64, 8, 1, 0, GroupI(11), 7},     {23, 48, 64, 17, 1, 0, GroupI(11), 7},
      {24, 64, 80, 12, 0, 0, GroupI(12), 7},    {25, 64, 80, 21, 0, 0, GroupI(12), 7},
      {26, 32, 64, 18, 1, 0, GroupI(9), 7},     {27, 40, 80, 25, 0, 0, GroupI(12), 7},
      {28, 32, 64, 12, 2, 0, GroupI(9), 7},     {29, 40, 72, 17, 0, 0, GroupI(12), 7},
      {30, 48, 48, 15, 2, 0, GroupII, 7},       {31, 48, 48, 10, 1, 0, GroupIV, 0},
      {32, 20, 480, 10, 1, 100, NoEnd, 0},      {33, 20, 6, 0, 0, 90, NoEnd, 0},
      {34, 64, 64, 11, 1, 0, GroupII, 7},       {35, 64, 64, 20, 0, 0, GroupII, 7},
      {36, 64, 64, 15, 0, 0, GroupIV, 0},       {37, 32, 480, 13, 0, 100, NoEnd, 0},
      {38, 32, 6, 0, 0, 90, NoEnd, 0},          {39, 72, 72, 16, 0, 0, GroupII, 7},
      {40, 0, 0, 0, 0, 0, NoEnd, 0},            {41, 40, 40, 6, 1, 100, GroupIV, 0},
      {42, 288, 288, 30, 3, 0, NoEnd, 0},
  };
  // Ties the table to the kind count, so a kind added without a row, or a row left over, fails
  // here before any case runs.
  ASSERT_EQ(sizeof cases / sizeof cases[0], static_cast<size_t>(PlayerShotKindCount));
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.Kind);
    // Each kind starts from an empty world, so effects and draws from the previous kind's end do
    // not add to this one's counts.
    ResetShotWorld();
    // Speed 0 keeps the shot where it spawned; Shoot returns null when no live record of the kind
    // sits at (300, 240).
    PlayerShot* s = Shoot(c.Kind, 300, 240, 250, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Width, c.Width);
    EXPECT_EQ(s->Height, c.Height);
    EXPECT_EQ(s->Damage, c.Damage);
    EXPECT_EQ(s->GaugeGain, c.Gain);
    EXPECT_EQ(s->DrawPriority, c.Priority);
    EXPECT_EQ(s->Scale, 1.0);
    EXPECT_EQ(s->Alpha, 255);
    // DrawsDuring counts the random draws made inside the lambda, so only the destroy's own draws
    // reach the comparison.
    int draws = DrawsDuring([&] { DestroyPlayerShot(s); });
    EXPECT_EQ(s->Alive, 0);
    EXPECT_EQ(draws, c.Draws);
    EXPECT_EQ(EffectCounts(), c.Effects);
  }
}

TEST_F(ShotWorld, TheSparksOfAGroupIIIEndStopAtOneHundredLiveTypeThirteenEffects) {
  struct Case {
    int Kind;
    int LiveBefore;
    int SparksAdded;
    int Draws;
  };
  // Each spark costs two draws: with 98 live only two more fit, giving 2 sparks and 4 draws, and
  // at 100 nothing is drawn. Kind 4 sees 150 live and adds none.
  const Case cases[] = {
      {3, 0, 3, 6}, {3, 97, 3, 6}, {3, 98, 2, 4}, {3, 99, 1, 2}, {3, 100, 0, 0},
      {4, 150, 0, 0},
      // Kind 5 always takes its one unused draw first.
      {5, 99, 1, 3}, {5, 100, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " with " << c.LiveBefore);
    ResetShotWorld();
    // The cap reads the live type-13 count, so plain effects are spawned to fill it; the next line
    // checks LiveEffectCount follows them.
    for (int i = 0; i < c.LiveBefore; i++) SpawnEffect(13, 100, 100, 0, 0);
    ASSERT_EQ(LiveEffectCount[13], c.LiveBefore);
    PlayerShot* s = Shoot(c.Kind, 300, 240);
    int draws = DrawsDuring([&] { DestroyPlayerShot(s); });
    EXPECT_EQ(draws, c.Draws);
    EXPECT_EQ(CountEffects(13), c.LiveBefore + c.SparksAdded);
    // The impact itself is never held back.
    EXPECT_EQ(CountEffects(c.Kind == 3 ? 10 : 12), 1);
  }
}

// The shot's end is replayed from the same seed: one draw for the base angle, then a speed draw
// and a spread draw per spark, in that order, matching what DestroyPlayerShot takes.
TEST_F(ShotWorld, GroupOneSparksFanOutFromOneBaseAngle) {
  PlayerShot* s = Shoot(0, 300, 240, 270, 0);
  SeedRandom(99);
  const int base = RandomUpTo(120);
  int spread[3], speed[3];
  for (int k = 0; k < 3; k++) {
    speed[k] = RandomUpTo(40);
    spread[k] = RandomUpTo(30);
  }
  // Seeding again with 99 makes the destroy see the very draws just recorded.
  SeedRandom(99);
  DestroyPlayerShot(s);
  std::vector<const Effect*> sparks;
  EffectList.ForEachAlive([&](Effect& e) {
    if (e.Type == 20) sparks.push_back(&e);
  });
  ASSERT_EQ(sparks.size(), 3u);
  for (int k = 0; k < 3; k++) {
    SCOPED_TRACE(k);
    // Equal priorities keep spawn order.
    EXPECT_DOUBLE_EQ(sparks[k]->Angle, base + 120 * k + spread[k]);
    // The speed is a whole tenth-step: integer division, then one half.
    EXPECT_NEAR(std::hypot(sparks[k]->VelX, sparks[k]->VelY), speed[k] / 10.0 + 0.5, 1e-9);
  }
}

TEST_F(ShotWorld, ShotsLineUpByDescendingPriorityKeepingSpawnOrder) {
  struct Case {
    const char* Name;
    std::vector<int> Spawns;
    std::vector<int> Order;
  };
  // In the segments case the priorities 0, 90, 100, 110, 90, 100 sort to 110, 100, 100, 90, 90, 0,
  // which is the order 14, 11, 32, 13, 33, 0, with each tie in spawn order.
  const Case cases[] = {
      {"a priority-100 shot goes before the priority-0 ones", {0, 0, 9}, {9, 0, 0}},
      {"a priority-0 shot goes to the end", {9, 0, 9, 0}, {9, 9, 0, 0}},
      {"segments go after the lasers, sparks first", {0, 13, 11, 14, 33, 32}, {14, 11, 32, 13, 33, 0}},
      {"equal priorities keep spawn order", {3, 5, 4, 0}, {3, 5, 4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetShotWorld();
    double x = 100;
    // Each spawn gets its own x, so the records are told apart by place.
    for (int k : c.Spawns) SpawnPlayerShot(k, x++, 200, 270, 0);
    EXPECT_EQ(KindsInOrder(), c.Order);
  }
  // Equal kinds stay in spawn order: their x grows along the list.
  ResetShotWorld();
  // Kinds 10, 9, 10, 9, 10 all have priority 100; only kind 10's x is then checked to rise along
  // the list.
  for (int i = 0; i < 5; i++) SpawnPlayerShot(i % 2 ? 9 : 10, 100 + i, 200, 270, 0);
  double lastX = 0;
  PlayerShotList.ForEach([&](PlayerShot& s) {
    if (s.ShotKind == 10) {
      EXPECT_GT(s.PosX, lastX);
      lastX = s.PosX;
    }
  });
}

TEST_F(ShotWorld, ASpawnTakesItsVelocityFromAngleAndSpeedAndLaysOutItsRectangle) {
  PlayerShot* s = Shoot(1, 300, 240, 0, 20);
  EXPECT_DOUBLE_EQ(s->VelX, 20.0);
  EXPECT_NEAR(s->VelY, 0.0, 1e-12);
  // The rectangle is centred on the position: kind 1 is 32 by 64, so at (300, 240) it spans 284 to
  // 316 across and 208 to 272 down.
  EXPECT_EQ(s->HitLeft, 284);
  EXPECT_EQ(s->HitRight, 316);
  EXPECT_EQ(s->HitTop, 208);
  EXPECT_EQ(s->HitBottom, 272);
  s = Shoot(2, 200, 240, 270, 20);
  EXPECT_NEAR(s->VelX, 0.0, 1e-5);
  EXPECT_DOUBLE_EQ(s->VelY, -20.0);
  UpdatePlayerShots();
  // One update at heading 270 and speed 20 moves y from 240 to 220, and the rectangle's top
  // follows to 220 - 32 = 188.
  EXPECT_DOUBLE_EQ(s->PosY, 220.0);
  EXPECT_EQ(s->HitTop, 188);
  // A kind without a size has a rectangle of no size at its position.
  s = Shoot(8, 150, 100);
  EXPECT_EQ(s->HitLeft, 150);
  EXPECT_EQ(s->HitRight, 150);
  EXPECT_EQ(s->HitTop, 100);
  EXPECT_EQ(s->HitBottom, 100);
}

TEST_F(ShotWorld, TurningKindsBendTowardStraightUpTwoDegreesAFrame) {
  struct Case {
    int Kind;
    double Start;
    std::vector<double> Angles;   // after each update
  };
  std::vector<double> fromDown;   // 88, 86, ..., 0, -2, then 356 down to 270
  for (int a = 88; a >= -2; a -= 2) fromDown.push_back(a);
  for (int a = 356; a >= 270; a -= 2) fromDown.push_back(a);
  fromDown.push_back(270);
  std::vector<double> fromRight;  // 93, 95, ... 269, 270, 270
  for (int a = 93; a <= 269; a += 2) fromRight.push_back(a);
  fromRight.push_back(270);
  fromRight.push_back(270);
  // A heading of 90 or less, or above 270, goes down by 2 and wraps from -2 to 356; 91 goes up by
  // 2; either way it stops at 270 rather than passing it, as 271 and 269 both land on 270.
  const Case cases[] = {
      {26, 90, fromDown},
      {27, 91, fromRight},
      {26, 300, {298, 296}},
      {26, 271, {270, 270}},
      {27, -60, {298, 296}},        // -60 reads as 300
      {26, 359, {357, 355}},
      {26, 450, {88, 86}},          // beyond a turn: a - 2, then 360 taken off
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " from " << c.Start);
    ResetShotWorld();
    PlayerShot* s = Shoot(c.Kind, 320, 240, c.Start, 0);
    for (size_t i = 0; i < c.Angles.size(); i++) {
      MovePlayerShot(s);
      ASSERT_DOUBLE_EQ(s->Angle, c.Angles[i]) << "update " << i + 1;
    }
  }
  // The velocity follows the new heading at the shot's speed.
  ResetShotWorld();
  PlayerShot* s = Shoot(26, 320, 240, 0, 10);
  MovePlayerShot(s);
  // After one turn the heading is -2, so the velocity is the speed 10 along -2 degrees.
  EXPECT_DOUBLE_EQ(s->VelX, std::cos(-2 * RadPerDegree) * 10);
  EXPECT_DOUBLE_EQ(s->VelY, std::sin(-2 * RadPerDegree) * 10);
}

TEST_F(ShotWorld, KindSevenRisesHangsThenEndsAfterItsSpin) {
  PlayerShot* s = Shoot(7, 320, 400, 270, 0);
  int update = 0;
  // The cap of 200 updates keeps the loop finite if state 10 is never reached.
  while (s->ShotState != 10 && update < 200) {
    MovePlayerShot(s);
    update++;
  }
  const int stopped = update;
  EXPECT_EQ(s->VelY, 0.0);
  // Forty updates of a speed falling from 4 by 0.1 sum to 40 x 4.1 / 2 = 82, leaving the shot near
  // y 318.
  EXPECT_NEAR(s->PosY, 400 - (4.0 + 0.1) * 40 / 2, 1.0);   // 4 + 3.9 + ... + 0.1
  const double hangY = s->PosY;
  while (s->Alive && update < 1000) {
    MovePlayerShot(s);
    update++;
    // State 20 is expected six updates after the stop, once the five counted frames and the
    // hand-over have passed.
    if (update == stopped + 6) {
      EXPECT_EQ(s->ShotState, 20);
    }
  }
  // Five counted frames and the hand-over, then 150 spinning frames and the end.
  EXPECT_EQ(update, stopped + 6 + 151);
  // The shot does not move from its hanging height through the whole spin.
  EXPECT_EQ(s->PosY, hangY);
}

TEST_F(ShotWorld, TheBombRisesTwentyOnePixelsAndEndsOnItsHundredAndSixthUpdate) {
  PlayerShot* s = Shoot(42, 320, 280, 270, 0);
  std::vector<int> frames;
  int update = 0;
  while (s->Alive && update < 500) {
    MovePlayerShot(s);
    update++;
    frames.push_back(s->AnimFrame);
    if (update == 21) {
      // One pixel per update for 21 updates, from y 280 to 259, after which the loop asserts it
      // stays there.
      EXPECT_NEAR(s->PosY, 280 - 21, 1e-9);
    }
    if (update > 21) {
      ASSERT_NEAR(s->PosY, 280 - 21, 1e-9) << update;
    }
  }
  EXPECT_EQ(update, 106);
  EXPECT_NEAR(s->PosY, 259, 1e-9);
  // Pictures 3-5 every three updates, then 3-11 every four.
  EXPECT_EQ(frames[0], 3);
  EXPECT_EQ(frames[3], 4);
  // frames[i] is the picture after update i + 1; index 100 gives 33 % 3 + 3 = 3, index 101 gives
  // 25 % 9 + 3 = 10, and index 104 gives 26 % 9 + 3 = 11.
  EXPECT_EQ(frames[100], (100 / 3) % 3 + 3);
  EXPECT_EQ(frames[101], (101 / 4) % 9 + 3);
  EXPECT_EQ(frames[104], 11);
  // It never leaves by the off-screen test.
  ResetShotWorld();
  // Far outside the screen, the bomb still lives after 50 full updates.
  s = Shoot(42, -500, -900, 270, 0);
  for (int i = 0; i < 50; i++) UpdatePlayerShots();
  EXPECT_EQ(s->Alive, 1);
}

TEST_F(ShotWorld, SparkKindsShrinkAwayInThirtyFourUpdates) {
  for (int kind : {14, 16}) {
    SCOPED_TRACE(kind);
    ResetShotWorld();
    PlayerShot* s = Shoot(kind, 320, 240, 270, 0);
    int update = 0;
    while (s->Alive && update < 100) {
      MovePlayerShot(s);
      update++;
    }
    EXPECT_EQ(update, 34);   // 1 - 34 x 0.03 is the first scale below 0
  }
}

TEST_F(ShotWorld, TheOffScreenTestUsesTheScreenAndTheShotsHeight) {
  struct Case {
    int Kind;
    double X, Y;
    bool Alive;
  };
  // Kind 0 is 36 high: x from 0 to 640 stays, y may go up to 36 above the top and down to 498,
  // which is 480 plus 18; kind 8, with no size, is cut off as soon as it goes above 0.
  const Case cases[] = {
      {0, 600, 240, true},  {0, 640, 240, true},  {0, 640.5, 240, false},
      {0, 0, 240, true},    {0, -0.5, 240, false},
      {0, 320, -36, true},  {0, 320, -36.5, false},   // above: its whole height
      {0, 320, 498, true},  {0, 320, 498.5, false},   // below: half its height
      {42, 700, -600, true},                         // the bomb stays
      {8, 320, 0.5, true},   {8, 320, -0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Kind << " at " << c.X << ", " << c.Y);
    ResetShotWorld();
    PlayerShot* s = Shoot(c.Kind, c.X, c.Y, 270, 0);
    // One move is enough, as the off-screen test runs inside MovePlayerShot.
    MovePlayerShot(s);
    EXPECT_EQ(s->Alive != 0, c.Alive);
  }
}

TEST_F(ShotWorld, WhilePausedShotsHoldStillButTheDeadAreFreed) {
  PlayerShot* a = Shoot(0, 300, 240, 270, 20);
  Shoot(1, 310, 240, 270, 20);
  // The first shot is marked dead while the second is still live, so the paused update must drop
  // only it.
  a->Alive = 0;
  Paused = 1;
  UpdatePlayerShots();
  EXPECT_EQ(KindsInOrder(), (std::vector<int>{1}));
  EXPECT_EQ(PlayerShotList.First()->PosY, 240.0);
  Paused = 0;
  UpdatePlayerShots();
  // Once unpaused, heading 270 at speed 20 takes the remaining shot from y 240 to 220.
  EXPECT_EQ(PlayerShotList.First()->PosY, 220.0);
  // Clearing takes out every record, live or not, leaving the list empty.
  ClearPlayerShots();
  EXPECT_TRUE(PlayerShotList.Empty());
}

}  // namespace
