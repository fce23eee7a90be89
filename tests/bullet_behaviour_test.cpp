// The bullet types with a behaviour of their own: timing, how many bullets
// they make, and how many random numbers they draw.
#include <cmath>
#include <functional>

#include "bullet_fixture.h"

namespace {
using namespace bullet_test;

// Adds nothing to WorldTest. Each test that loops over cases calls ResetWorld first, so bullets,
// effects and draw counts from one case never reach the next.
class BulletBehaviour : public WorldTest {};

// Pi as the nearest single-precision float, widened to double. The tests compare angles from
// AimFrom with exact or 1e-12 checks, so the degree conversion here must use this same constant.
const double DrawPi = 3.1415927410125732;

// Degrees from (x, y) to the player's aim point, in atan2's range (-180, 180]. A player straight
// below the point gives 90.
double AimFrom(double x, double y) {
  return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / DrawPi;
}

// Updates b until pred holds; returns the frame (from 1) it first held, 0 if never.
int StepUntil(EnemyBullet* b, const std::function<bool()>& pred, int limit = 1000) {
  for (int frame = 1; frame <= limit; frame++) {
    Step(b);
    // The predicate is checked only after each step. A state reached by the first Step returns 1,
    // and a predicate already true beforehand still costs one step.
    if (pred()) return frame;
  }
  // Frames count from 1, so 0 can only mean the limit ran out; callers ASSERT_GT on it before
  // relying on the frame.
  return 0;
}

size_t AllBullets(int type) { return Bullets(type, false).size(); }

// One stop-and-burst type per row. For type 20 the seven children go out at aim - 9, aim - 6, ...,
// aim + 9 at speed 4.
struct BurstCase {
  int Type;
  int ChildType;
  int Count;
  double First;   // offset of the first child from the aim
  double Spread;  // between neighbours
  double Speed;
};

TEST_F(BulletBehaviour, StopAndBurstTypesBurstThirtyFramesAfterStopping) {
  const BurstCase cases[] = {
      {20, 1, 7, -9.0, 3.0, 4.0},
      {21, 5, 11, -85.0, 17.0, 4.5},
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetWorld();
    EnemyBullet* b = Spawn(c.Type, 250.0, 100.0, 90.0, 1.0);
    const int stop = StepUntil(b, [&] { return b->MoveState == 10; });
    ASSERT_GT(stop, 0);
    // The speed falls by 0.05 a frame and the stop comes with the first value at or below 0.
    double s = 1.0;
    int expected = 0;
    do {
      s -= 0.05;
      expected++;
    } while (s > 0.0);
    EXPECT_EQ(stop, expected);
    EXPECT_EQ(b->VelX, 0.0);
    EXPECT_EQ(b->VelY, 0.0);
    // The stop frame already counts as the first frame of the wait.
    EXPECT_EQ(b->WaitTimer, 1);
    const double x = b->PosX, y = b->PosY;
    const int burst = StepUntil(b, [&] { return b->Alive == 0; });
    // The burst comes 30 steps after the stop, and the bullet stays where it stopped until then.
    EXPECT_EQ(burst, 30);
    EXPECT_EQ(b->PosX, x);
    auto children = Bullets(c.ChildType);
    ASSERT_EQ(children.size(), static_cast<size_t>(c.Count));
    // Children leave from the stop point, so the aim is taken from there.
    const double aim = AimFrom(x, y);
    for (int i = 0; i < c.Count; i++) {
      EXPECT_DOUBLE_EQ(children[i]->Angle, aim + c.First + c.Spread * i);
      EXPECT_EQ(children[i]->Speed, c.Speed);
      EXPECT_EQ(children[i]->PosX, x);
    }
    EXPECT_EQ(CountEffects(16), 1);
  }
}

TEST_F(BulletBehaviour, Type15WaitsTwentyFramesDriftingBackThenFliesAtThePlayer) {
  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    ResetWorld();
    DifficultyMode = mode;
    EnemyBullet* b = Spawn(15, 250.0, 100.0, 90.0, 0.1);
    const int stop = StepUntil(b, [&] { return b->MoveState == 10; });
    // Speed falls by 0.07 a frame. A negative speed at angle 90 gives the small upward VelY
    // checked next: the drift back.
    EXPECT_EQ(stop, 2);  // 0.1 -> 0.03 -> -0.04
    EXPECT_LT(b->VelY, 0.0);
    EXPECT_GT(b->VelY, -0.07);
    const int launch = StepUntil(b, [&] { return b->MoveState != 10; });
    EXPECT_EQ(launch, 20);
    // ACCEL (mode 3) enters state 30 and gains 0.1 a frame, 4.6 to 5.1 in five steps. Mode 1
    // enters state 40 at a fixed 4.5.
    if (mode == 3) {
      EXPECT_EQ(b->MoveState, 30);
      EXPECT_NEAR(b->Speed, 4.6, 1e-12);
      Step(b, 5);
      EXPECT_NEAR(b->Speed, 5.1, 1e-12);
    } else {
      EXPECT_EQ(b->MoveState, 40);
      EXPECT_EQ(b->Speed, 4.5);
      Step(b, 5);
      EXPECT_EQ(b->Speed, 4.5);
    }
  }
}

TEST_F(BulletBehaviour, Type24ScattersItsModesCountAndVanishes) {
  const struct { int Mode, Bullets, Frames; } cases[] = {
      {0, 50, 50}, {1, 80, 80}, {2, 160, 80}, {3, 80, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    ResetWorld();
    DifficultyMode = c.Mode;
    // 0.05 is gone after one frame's slowdown, so the scatter starts at once.
    EnemyBullet* b = Spawn(24, 300.0, 200.0, 90.0, 0.05);  // stops on its first frame
    int frames = 0;
    const int draws = DrawsDuring([&] {
      while (b->Alive && frames < 500) {
        Step(b);
        frames++;
      }
    });
    EXPECT_EQ(frames, c.Frames);
    EXPECT_EQ(static_cast<int>(AllBullets(1)), c.Bullets);
    // Each child costs two draws. Mode 2 makes 160 children in 80 frames, two a frame, so 320
    // draws.
    EXPECT_EQ(draws, 2 * c.Bullets);
    for (const EnemyBullet* child : Bullets(1)) {
      EXPECT_GE(child->Speed, 2.0);
      EXPECT_LE(child->Speed, 4.0 + 1e-9);
      EXPECT_EQ(child->Angle, std::floor(child->Angle));
    }
    EXPECT_EQ(CountEffects(16), 1);
  }
}

TEST_F(BulletBehaviour, Type32TurnsAtThePlayerWithTwoDrawsAndFliesAtItsLastSpeed) {
  EnemyBullet* b = Spawn(32, 250.0, 100.0, 90.0, 0.05);
  // Both draws come on the first step, where the bullet stops and turns.
  const int draws = DrawsDuring([&] { Step(b); });
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(b->MoveState, 10);
  const double aim = AimFrom(250.0, 100.0);
  // The turn off the exact aim is a whole number of degrees within 3. The velocity carries 4.5
  // while the Speed field is at or below 0.
  const double turn = b->Angle - aim;
  EXPECT_NEAR(turn, std::round(turn), 1e-9);
  EXPECT_LE(std::fabs(turn), 3.0);
  EXPECT_NEAR(std::hypot(b->VelX, b->VelY), 4.5, 1e-9);
  EXPECT_LE(b->Speed, 0.0);
  EXPECT_EQ(DrawsDuring([&] { Step(b, 20); }), 0);
}

TEST_F(BulletBehaviour, Type14ChargesOnItsOwnerThenSprays) {
  Enemy* owner = AddBareEnemy(300.0, 100.0);
  EnemyBullet* b = Spawn(14, 300.0, 120.0, 90.0, 1.0, 0.0, 0.0, owner);
  const int charged = StepUntil(b, [&] { return b->ChargeState == 10; });
  EXPECT_EQ(b->Scale, 1.0);
  EXPECT_EQ(b->VelY, 0.0);
  const int launch = StepUntil(b, [&] { return b->ChargeState == 20; });
  // The charge takes 20 to 22 frames, and the launch follows 21 steps later.
  EXPECT_EQ(launch, 21);  // the timer passes 20 on the 22nd frame of state 10
  EXPECT_GE(charged, 20);
  EXPECT_LE(charged, 22);
  EXPECT_EQ(AllBullets(9), 2u);  // the first pair leaves on the launch frame
  EXPECT_NEAR(b->Speed, 1.06, 1e-12);
  int draws = DrawsDuring([&] { Step(b, 100); });
  EXPECT_EQ(AllBullets(9), 20u);  // ten pairs
  // Nine more pairs after the first, 18 bullets at three draws each: 54.
  EXPECT_EQ(draws, 54);           // three draws per bullet after the first pair
  for (const EnemyBullet* c : Bullets(9, false)) {
    EXPECT_LE(std::fabs(c->Angle - 90.0), 10.0);
    EXPECT_GE(c->Speed, 1.5 - 1e-9);
    EXPECT_LE(c->Speed, 3.5);
  }
}

TEST_F(BulletBehaviour, Type16EmitsSidewaysEveryModeInterval) {
  const struct { int Mode, Every, PerEmission; } cases[] = {
      {0, 10, 2}, {1, 7, 2}, {2, 7, 6}, {3, 7, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    ResetWorld();
    DifficultyMode = c.Mode;
    EnemyBullet* b = Spawn(16, 300.0, 50.0, 90.0, 0.2, 1.0);
    const int first = StepUntil(b, [] { return AllBullets(7) > 0; });
    ASSERT_GT(first, 0);
    EXPECT_EQ(static_cast<int>(AllBullets(7)), c.PerEmission);
    const int next = StepUntil(b, [&] { return static_cast<int>(AllBullets(7)) > c.PerEmission; });
    EXPECT_EQ(next, c.Every);
    // The second emission turns by -5 (Param1 1): pairs at Angle + 85 and Angle - 95.
    auto shots = Bullets(7);
    const EnemyBullet* a = shots[c.PerEmission];
    const EnemyBullet* z = shots[c.PerEmission + 1];
    EXPECT_DOUBLE_EQ(a->Angle, 90.0 + 90 - 5);
    EXPECT_DOUBLE_EQ(z->Angle, 90.0 - 90 - 5);
  }
  // Below y 400 it counts on but emits nothing.
  ResetWorld();
  EnemyBullet* low = Spawn(16, 300.0, 420.0, 90.0, 0.0);
  Step(low, 60);
  EXPECT_EQ(AllBullets(7), 0u);
  EXPECT_GT(low->BulletCounts[0], 0);
}

TEST_F(BulletBehaviour, Types25And26ChargeWaitSinkAndEmit) {
  struct Case {
    int Type, Mode;
    int PerEmission;
    int Every;
    double Sink;
  };
  const Case cases[] = {
      {25, 0, 1, 3, 2.0}, {25, 1, 2, 3, 2.0}, {25, 2, 6, 3, 2.0}, {25, 3, 2, 3, 2.0},
      {26, 0, 2, 4, 3.0}, {26, 1, 3, 4, 3.0}, {26, 2, 6, 4, 3.0}, {26, 3, 3, 4, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.Type << " mode " << c.Mode);
    ResetWorld();
    DifficultyMode = c.Mode;
    EnemyBullet* b = Spawn(c.Type, 300.0, 40.0, 90.0, 0.0);
    // The emitted bullets may be of types 7, 12 or 13, so all three are counted together.
    auto children = [] { return AllBullets(7) + AllBullets(12) + AllBullets(13); };
    const int ready = StepUntil(b, [&] { return b->ChargeState == 5; });
    EXPECT_EQ(b->Scale, 1.0);
    EXPECT_EQ(b->PosY, 40.0);  // the charge stands still
    const int sink = StepUntil(b, [&] { return b->ChargeState == 10; });
    EXPECT_EQ(sink, 20);
    // Ready takes more than 30 frames of charging in place, and the sink starts 20 frames after
    // ready.
    EXPECT_GT(ready, 30);
    if (c.Mode == 3) {
      EXPECT_GT(b->VelY, c.Sink);  // ACCEL rescales by the Speed it gained while charging
    } else {
      EXPECT_NEAR(b->VelY, c.Sink, 1e-12);
    }
    EXPECT_EQ(static_cast<int>(children()), c.PerEmission);  // first emission on the sink frame
    const int next = StepUntil(b, [&] { return static_cast<int>(children()) > c.PerEmission; });
    EXPECT_EQ(next, c.Every);
  }
  // The spiral stops after 40 emissions (one full turn).
  ResetWorld();
  EnemyBullet* spiral = Spawn(25, 300.0, 40.0, 90.0, 0.0);
  Step(spiral, 200);
  EXPECT_EQ(AllBullets(12) + AllBullets(13), 80u);
}

TEST_F(BulletBehaviour, Type29RidesAboveItsOwnerThenLaysSortedMinePairs) {
  Enemy* owner = AddBareEnemy(300.0, 200.0);
  // A bullet listed before the mines, so the test can see where the mines are inserted.
  Spawn(0, 200.0, 200.0, 0.0, 0.0);  // a priority-100 bullet already listed
  EnemyBullet* b = Spawn(29, 0.0, 0.0, 90.0, 0.0, 0.0, 0.0, owner);
  Step(b);
  // It rides 80 above the owner: 200 - 80 = 120.
  EXPECT_EQ(b->PosX, 300.0);
  EXPECT_EQ(b->PosY, 120.0);
  StepUntil(b, [&] { return b->ChargeState == 10; });
  EXPECT_EQ(b->VelY, 1.0);
  int draws = DrawsDuring([&] { StepUntil(b, [&] { return b->ChargeState == 20; }); });
  EXPECT_EQ(draws, 1);
  // The single draw picks this phase in 0..15. For phase 15, timers 90, 115, 140, 165 and 190
  // match, giving 5 pairs and 10 mines.
  const int phase = b->BulletTimers[1];
  EXPECT_GE(phase, 0);
  EXPECT_LE(phase, 15);
  draws = DrawsDuring([&] { Step(b, 100); });
  EXPECT_EQ(draws, 0);
  // Timer values 90..190 were used: pairs where timer mod 25 equals the phase.
  int pairs = 0;
  for (int t = 90; t <= 190; t++) {
    if (t % 25 == phase) pairs++;
  }
  auto mines = Bullets(30);
  EXPECT_EQ(mines.size(), static_cast<size_t>(2 * pairs));
  // The mines go before the priority-100 bullet, in spawn order.
  EXPECT_EQ(EnemyBulletList.First()->Type, 30);
  EXPECT_EQ(EnemyBulletList.First()->Angle, 0.0);
  EXPECT_EQ(EnemyBulletList.NextOf(EnemyBulletList.First())->Angle, 180.0);
  EXPECT_EQ(EnemyBulletList.Last()->Type, 29);
}

TEST_F(BulletBehaviour, Type22DropsPairsAtItsModeInterval) {
  const struct { int Mode, Every; double Speed; } cases[] = {
      {0, 12, 2.0}, {1, 8, 2.0}, {2, 7, 2.2}, {3, 8, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    ResetWorld();
    DifficultyMode = c.Mode;
    EnemyBullet* b = Spawn(22, 300.0, 100.0, 0.0, 1.0);
    Step(b);
    ASSERT_EQ(AllBullets(8), 2u);
    // Spawned at angle 0, so each pair goes straight up and down at -90 and 90.
    EXPECT_EQ(Bullets(8)[0]->Angle, -90.0);
    EXPECT_EQ(Bullets(8)[1]->Angle, 90.0);
    EXPECT_EQ(Bullets(8)[0]->Speed, c.Speed);
    EXPECT_EQ(StepUntil(b, [] { return AllBullets(8) > 2; }), c.Every);
  }
}

TEST_F(BulletBehaviour, WallBouncersBounceTheirLimitedNumberOfTimes) {
  // Type 23: side walls only, four bounces; with Param1 1 the third slows to 0.8.
  EnemyBullet* b = Spawn(23, 300.0, 240.0, 180.0, 2.0, 1.0);
  const double xs[] = {130.0, 510.0, 130.0, 510.0, 130.0};
  // Start VelX is -2. The walls flip it to 2 and then -2. The third bounce also scales by 0.8 to
  // give 1.6, then -1.6. At four bounces the count is full, so the fifth wall leaves -1.6
  // unchanged.
  const double expectVelX[] = {2.0, -2.0, 1.6, -1.6, -1.6};
  for (int i = 0; i < 5; i++) {
    SCOPED_TRACE(i);
    b->PosX = xs[i];
    Step(b);
    EXPECT_NEAR(b->VelX, expectVelX[i], 1e-12);
    EXPECT_EQ(b->BulletCounts[0], i < 4 ? i + 1 : 4);
  }
  // Type 28: two bounces in all, in the order left, right, top, bottom.
  EnemyBullet* w = Spawn(28, 145.0, 5.0, 225.0, 2.0);
  const double vx = w->VelX, vy = w->VelY;
  Step(w);
  EXPECT_EQ(w->VelX, -vx);
  EXPECT_EQ(w->VelY, -vy);
  EXPECT_EQ(w->BulletCounts[0], 2);
  w->PosX = 495.0;
  w->PosY = 475.0;
  // With both bounces spent, the bottom-right corner flips nothing. Angle is recomputed from the
  // velocity.
  Step(w);
  EXPECT_EQ(w->VelX, -vx);
  EXPECT_NEAR(w->Angle, std::atan2(w->VelY, w->VelX) * 180.0 / DrawPi, 1e-12);
}

TEST_F(BulletBehaviour, Type27FiresTenFansThenOnlyTurns) {
  // Fan size by (Param1, Param2): (0, 0) → 3, (0, 2) → 5, (1, 1) → 4, (2, 0) → 3, (7, 0) → none.
  const struct { double P1, P2; int PerFan; } cases[] = {
      {0.0, 0.0, 3}, {0.0, 2.0, 5}, {1.0, 1.0, 4}, {2.0, 0.0, 3}, {7.0, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.P1 << "/" << c.P2);
    ResetWorld();
    EnemyBullet* b = Spawn(27, 300.0, 100.0, 0.0, 0.0, c.P1, c.P2);
    std::vector<int> fanFrames;
    for (int frame = 0; frame < 60; frame++) {
      const size_t before = AllBullets(7);
      Step(b);
      if (AllBullets(7) > before) {
        fanFrames.push_back(frame);
        EXPECT_EQ(static_cast<int>(AllBullets(7) - before), c.PerFan);
      }
    }
    if (c.PerFan == 0) {
      EXPECT_TRUE(fanFrames.empty());
    } else {
      ASSERT_EQ(fanFrames.size(), 10u);
      // Fans on steps 0, 4, ..., 36. After the tenth the bullet only keeps turning to the aim.
      for (int i = 0; i < 10; i++) EXPECT_EQ(fanFrames[i], 4 * i);
    }
    EXPECT_DOUBLE_EQ(b->Angle, AimFrom(300.0, 100.0));
  }
  // The fan of Param1 0 is centred on the aim, 40 degrees apart.
  ResetWorld();
  EnemyBullet* b = Spawn(27, 300.0, 100.0, 0.0, 0.0, 0.0, 0.0);
  Step(b);
  auto fan = Bullets(7);
  ASSERT_EQ(fan.size(), 3u);
  EXPECT_DOUBLE_EQ(fan[0]->Angle, b->Angle - 40);
  EXPECT_DOUBLE_EQ(fan[2]->Angle, b->Angle + 40);
  EXPECT_DOUBLE_EQ(fan[0]->Speed, 3.0);
}

TEST_F(BulletBehaviour, Type30SpeedsUpToTwo) {
  EnemyBullet* b = Spawn(30, 300.0, 100.0, 0.0, 0.1);
  Step(b, 200);
  EXPECT_GE(b->Speed, 2.0);
  // Acceleration stops at the first value of 2 or more, which stays under 2.02. At angle 0 all of
  // it is in VelX.
  EXPECT_LT(b->Speed, 2.02);
  EXPECT_NEAR(b->VelX, b->Speed, 1e-9);
}

TEST_F(BulletBehaviour, Type31BurstsIntoFiftySevenBulletsFromOneDrawAtTheEdge) {
  EnemyBullet* b = Spawn(31, 300.0, 470.0, 90.0, 3.0);
  int burstFrame = 0;
  const int draws = DrawsDuring([&] { burstFrame = StepUntil(b, [&] { return b->Alive == 0; }); });
  EXPECT_EQ(burstFrame, 5);  // 470, 473, 476, 479, then 482 is found below 480
  EXPECT_EQ(draws, 1);
  auto ring = Bullets(19);
  ASSERT_EQ(ring.size(), 57u);
  const double speed = ring[0]->Speed;
  // One draw picks a speed from 1.0, 1.2, ..., 2.0, so r is a whole number from 0 to 5.
  const double r = (speed - 1.0) / 0.2;
  EXPECT_NEAR(r, std::round(r), 1e-9);
  EXPECT_GE(r, -1e-9);
  EXPECT_LE(r, 5 + 1e-9);
  // Aimed from where it burst: the children's spawn point.
  const double aim = AimFrom(ring[0]->PosX, ring[0]->PosY);
  EXPECT_NEAR(ring[0]->PosY, 482.0, 1e-6);
  for (int ringIndex = 0; ringIndex < 3; ringIndex++) {
    for (int k = 1; k <= 19; k++) {
      const EnemyBullet* c = ring[ringIndex * 19 + k - 1];
      EXPECT_EQ(c->Speed, speed);
      // Three rings of 19 at offsets -2, 0 and +2 degrees. k starts at 1, so each ring's first
      // bullet is 360/19 past the aim.
      EXPECT_NEAR(c->Angle, aim + (ringIndex - 1) * 2.0 + 360.0 * k / 19, 1e-9);
    }
  }
  EXPECT_EQ(b->Speed, 0.0);
  EXPECT_EQ(CountEffects(16), 1);
}

TEST_F(BulletBehaviour, RandomDrawCountsOverABulletsLife) {
  struct Case {
    int Type, Mode;
    double X, Y, Angle, Speed;
    int Frames;
    int Draws;
  };
  const Case cases[] = {
      {14, 1, 300, 100, 90, 0.5, 200, 60},  // ten pairs, three draws per bullet
      {24, 0, 300, 200, 90, 0.05, 60, 100},
      {24, 1, 300, 200, 90, 0.05, 90, 160},
      {24, 2, 300, 200, 90, 0.05, 90, 320},
      {29, 1, 300, 200, 90, 0.0, 200, 1},
      {31, 1, 300, 470, 90, 3.0, 10, 1},
      {32, 1, 300, 200, 90, 0.05, 50, 2},
      // The others draw nothing.
      {15, 1, 300, 200, 90, 0.5, 60, 0},  {16, 2, 300, 50, 90, 0.5, 60, 0},
      {20, 1, 300, 200, 90, 0.5, 60, 0},  {21, 1, 300, 200, 90, 0.5, 60, 0},
      {22, 2, 300, 200, 0, 0.5, 60, 0},   {23, 3, 300, 200, 0, 3.0, 60, 0},
      {25, 2, 300, 40, 90, 0.0, 120, 0},  {26, 2, 300, 40, 90, 0.0, 120, 0},
      {27, 1, 300, 200, 90, 0.0, 60, 0},  {28, 1, 300, 200, 10, 4.0, 60, 0},
      {30, 1, 300, 200, 0, 0.1, 60, 0},   {0, 3, 300, 200, 0, 1.0, 60, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.Type << " mode " << c.Mode);
    ResetWorld();
    DifficultyMode = c.Mode;
    EnemyBullet* b = Spawn(c.Type, c.X, c.Y, c.Angle, c.Speed);
    const int draws = DrawsDuring([&] {
      // The loop stops when the bullet dies. Type 24 in mode 0 lives 50 of the 60 frames, drawing
      // 2 × 50 = 100.
      for (int i = 0; i < c.Frames && b->Alive; i++) Step(b);
    });
    EXPECT_EQ(draws, c.Draws);
  }
}

}  // namespace
