// Enemy bullets: start values by type, the common update (bomb cancel, ACCEL,
// move, hit box, off-screen), the sorted spawn and unknown types.
#include <cmath>

#include "bullet_fixture.h"

namespace {
using namespace bullet_test;

// Every test here starts and ends with ResetWorld through WorldTest, so the lists are empty,
// DifficultyMode is 1 and no cancel timer runs.
class BulletCore : public WorldTest {};

// Velocities are compared with EXPECT_EQ, so this factor has to match the one the bullet code uses
// bit for bit, not just a close value of pi over 180.
const double DegToRad = 0.01745329238474369;

// One expected row per type: the square draw size, the half size of the hit box around the spawn
// point, and the draw priority.
struct InitRow {
  int Type;
  int Size;
  int Half;
  int Priority;
};

TEST_F(BulletCore, BulletStartValuesFollowTheTypeTable) {
  // For example, type 14 is 112 square with half 38, so a spawn at (300, 200) gets the box
  // 262..338 by 162..238. Types 16, 29 and 30 are the only ones off the plain priority of 100.
  const InitRow rows[] = {
      {0, 20, 2, 100},   {1, 24, 2, 100},   {2, 16, 2, 100},   {3, 24, 2, 100},
      {4, 20, 2, 100},   {5, 20, 2, 100},   {6, 20, 2, 100},   {7, 24, 2, 100},
      {8, 24, 2, 100},   {9, 24, 2, 100},   {10, 16, 2, 100},  {11, 24, 2, 100},
      {12, 24, 2, 100},  {13, 20, 2, 100},  {14, 112, 38, 100}, {15, 20, 2, 100},
      {16, 112, 38, 1000}, {17, 0, 2, 100}, {18, 112, 38, 100}, {19, 24, 2, 100},
      {20, 24, 2, 100},  {21, 24, 2, 100},  {22, 24, 2, 100},  {23, 24, 2, 100},
      {24, 0, 2, 100},   {25, 112, 38, 100}, {26, 112, 38, 100}, {27, 24, 2, 100},
      {28, 24, 2, 100},  {29, 112, 38, 110}, {30, 112, 38, 120}, {31, 32, 2, 100},
      {32, 20, 2, 100},  {33, 24, 2, 100},
      // Unknown types: no size, the small hit box, the plain priority.
      {34, 0, 2, 100},   {-1, 0, 2, 100},   {1000, 0, 2, 100},
  };
  for (const InitRow& r : rows) {
    SCOPED_TRACE(r.Type);
    // Parameters 1.5 and 2.5 are distinct so a swap between Param1 and Param2 shows.
    EnemyBullet* b = Spawn(r.Type, 300.0, 200.0, 30.0, 2.0, 1.5, 2.5);
    EXPECT_EQ(b->Alive, 1);
    EXPECT_EQ(b->Width, r.Size);
    EXPECT_EQ(b->Height, r.Size);
    EXPECT_EQ(b->DrawPriority, r.Priority);
    EXPECT_EQ(b->HitLeft, 300.0 - r.Half);
    EXPECT_EQ(b->HitRight, 300.0 + r.Half);
    EXPECT_EQ(b->HitTop, 200.0 - r.Half);
    EXPECT_EQ(b->HitBottom, 200.0 + r.Half);
    EXPECT_EQ(b->Param1, 1.5);
    EXPECT_EQ(b->Param2, 2.5);
    // Scale starts at zero for every type, the large orbs included.
    EXPECT_EQ(b->Scale, 0.0);
    EXPECT_EQ(b->Angle, 30.0);
    EXPECT_EQ(b->Speed, 2.0);
    EXPECT_FALSE(b->Owner.IsSet());
  }
}

TEST_F(BulletCore, BulletVelocityComesFromAngleAndSpeedInSinglePrecisionDegrees) {
  const struct { double Angle, Speed; } cases[] = {
      {0.0, 3.0}, {90.0, 2.0}, {180.0, 1.5}, {270.0, 4.0}, {45.0, 2.5}, {-30.0, 1.0}, {123.4, 0.0},
  };
  for (const auto& c : cases) {
    EnemyBullet* b = Spawn(0, 300.0, 200.0, c.Angle, c.Speed);
    // Exact compare: VelX is cos of the angle in radians times speed, so the 123.4 case with speed
    // 0 must give zero on both axes.
    EXPECT_EQ(b->VelX, std::cos(c.Angle * DegToRad) * c.Speed);
    EXPECT_EQ(b->VelY, std::sin(c.Angle * DegToRad) * c.Speed);
  }
  // Type 8 through its own spawn: no owner, no parameters.
  SpawnType8EnemyBullet(250.0, 100.0, 90.0, 3.0);
  // The type 8 spawn appends to the list, so Last() is the new bullet.
  EnemyBullet* b = EnemyBulletList.Last();
  EXPECT_EQ(b->Type, 8);
  EXPECT_EQ(b->Param1, 0.0);
  EXPECT_EQ(b->VelY, std::sin(90.0 * DegToRad) * 3.0);
}

TEST_F(BulletCore, BulletEndsJustBeyondItsOwnSizeOutsideThePlayField) {
  struct Case {
    int Type;
    double X, Y;
    bool Alive;
  };
  // The play field is 140..500 across and 0..480 down, as types 17 and 24 show. A limit is
  // extended by the whole size on the left, right and top, and by half on the bottom. For type 1:
  // 140-24=116, 500+24=524 and 480+12=492. For type 18: 140-112=28 and 480+56=536. A bullet
  // exactly on a limit stays alive.
  const Case cases[] = {
      // Height 24: the bottom uses half the height, the top the whole.
      {1, 116.0, 240.0, true},  {1, 115.9, 240.0, false}, {1, 524.0, 240.0, true},
      {1, 524.1, 240.0, false}, {1, 300.0, -24.0, true},  {1, 300.0, -24.1, false},
      {1, 300.0, 492.0, true},  {1, 300.0, 492.1, false},
      // Size 16.
      {2, 300.0, 488.0, true},  {2, 300.0, 488.5, false}, {2, 124.0, 240.0, true},
      // Types 17 and 24 have no size: the play field's own edges.
      {17, 140.0, 240.0, true}, {17, 139.9, 240.0, false}, {17, 500.1, 240.0, false},
      {17, 300.0, -0.1, false}, {17, 300.0, 480.0, true},  {17, 300.0, 480.1, false},
      {24, 139.9, 240.0, false}, {24, 500.0, 240.0, true},
      // A large orb of 112.
      {18, 28.0, 240.0, true},  {18, 27.9, 240.0, false}, {18, 300.0, 536.0, true},
      {18, 300.0, 536.1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.Type << " at " << c.X << "," << c.Y);
    ResetWorld();
    // Speed 0 keeps the bullet where it is placed, so the one Step tests the limit and not a move.
    EnemyBullet* b = Spawn(c.Type, c.X, c.Y, 0.0, 0.0);
    Step(b);
    EXPECT_EQ(b->Alive != 0, c.Alive);
    // OffScreen is set exactly when the edge test ends the bullet.
    EXPECT_EQ(b->OffScreen != 0, !c.Alive);
    EXPECT_EQ(CountEffects(16), 0);  // leaving the screen leaves no puff
  }
}

TEST_F(BulletCore, BulletHitBoxFollowsTheMoveWithTheMovingHalfSize) {
  // Type 24 has no draw size but still the small half of 2. Unknown type 40 falls back to 2.
  const struct { int Type; double Half; } cases[] = {
      {0, 2}, {14, 38}, {16, 38}, {18, 38}, {24, 2}, {25, 38}, {29, 38}, {30, 38}, {40, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetWorld();
    EnemyBullet* b = Spawn(c.Type, 300.0, 200.0, 0.0, 0.0);
    Step(b);
    EXPECT_EQ(b->HitLeft, b->PosX - c.Half);
    EXPECT_EQ(b->HitRight, b->PosX + c.Half);
    EXPECT_EQ(b->HitTop, b->PosY - c.Half);
    EXPECT_EQ(b->HitBottom, b->PosY + c.Half);
  }
}

TEST_F(BulletCore, AccelModeSpeedsUpEveryBulletButItsExemptTypes) {
  struct Case {
    int Type;
    double Change;  // speed change over one frame from 1.0
  };
  const Case cases[] = {
      {0, 0.1},   {7, 0.1},   {18, 0.1},  {33, 0.1},
      {15, -0.07},          // decelerates, no ACCEL step
      {24, -0.05},          // decelerates, no ACCEL step
      {23, 0.02},           // its own smaller step
      {20, 0.05}, {21, 0.05}, {32, 0.05},  // slow-down 0.05 against +0.1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetWorld();
    // Mode 3 is ACCEL: each bullet not exempt gains 0.1 speed a frame on top of its own change.
    DifficultyMode = 3;
    EnemyBullet* b = Spawn(c.Type, 300.0, 200.0, 90.0, 1.0);
    Step(b);
    EXPECT_NEAR(b->Speed, 1.0 + c.Change, 1e-12);
    if (b->Speed > 0) {
      // The heading is 90, so after the speed change all the velocity must sit on Y and equal the
      // new speed.
      EXPECT_NEAR(b->VelY, b->Speed, 1e-12);  // the heading is kept
    }
  }
  // Outside ACCEL a plain bullet keeps its speed.
  ResetWorld();
  EnemyBullet* plain = Spawn(0, 300.0, 200.0, 90.0, 1.0);
  // Ten frames in mode 1 show that the speed does not drift at all.
  Step(plain, 10);
  EXPECT_EQ(plain->Speed, 1.0);
}

// Types 20, 21 and 32 lose 0.05 a frame but gain 0.1 in ACCEL, so the speed only grows. They never
// reach their stop state (MoveState stays 0), never draw from the generator and never add bullets.
// After 60 frames the speed is 0.5 + 60 × 0.05 = 3.5.
TEST_F(BulletCore, AccelBulletsThatNeverStopNeverBurst) {
  DifficultyMode = 3;
  EnemyBullet* b20 = Spawn(20, 300.0, 100.0, 90.0, 0.5);
  EnemyBullet* b21 = Spawn(21, 200.0, 100.0, 90.0, 0.5);
  EnemyBullet* b32 = Spawn(32, 400.0, 100.0, 90.0, 0.5);
  int draws = DrawsDuring([&] {
    for (int i = 0; i < 60; i++) {
      Step(b20);
      Step(b21);
      Step(b32);
    }
  });
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(b20->MoveState, 0);
  EXPECT_EQ(b21->MoveState, 0);
  EXPECT_EQ(b32->MoveState, 0);
  EXPECT_EQ(EnemyBulletList.Count(), 3u);
  EXPECT_NEAR(b20->Speed, 0.5 + 60 * 0.05, 1e-9);
}

// Five ACCEL steps raise the speed from 0 to 0.5. Scaling a zero velocity still gives zero, so the
// bullet stays put.
TEST_F(BulletCore, AccelBulletSpawnedAtRestGainsSpeedButNeverMoves) {
  DifficultyMode = 3;
  EnemyBullet* b = Spawn(0, 300.0, 200.0, 45.0, 0.0);
  Step(b, 5);
  EXPECT_NEAR(b->Speed, 0.5, 1e-12);
  EXPECT_EQ(b->PosX, 300.0);
  EXPECT_EQ(b->PosY, 200.0);
}

TEST_F(BulletCore, SpeedChangeKeepsTheHeading) {
  EnemyBullet* b = Spawn(0, 300.0, 200.0, 30.0, 2.0);
  // From a non-zero speed the velocity is rebuilt from the stored angle and the new speed.
  ChangeBulletSpeed(b, 5.0);
  EXPECT_EQ(b->Speed, 5.0);
  EXPECT_NEAR(b->VelX, std::cos(30.0 * DegToRad) * 5.0, 1e-12);
  EXPECT_NEAR(b->VelY, std::sin(30.0 * DegToRad) * 5.0, 1e-12);
  // From speed 0 the velocity is only multiplied.
  EnemyBullet* r = Spawn(0, 300.0, 200.0, 30.0, 0.0);
  // A hand-set velocity that disagrees with angle 30 shows the scaling path. Its result of 3 and 6
  // is 1 and 2 times 3.
  r->VelX = 1.0;
  r->VelY = 2.0;
  ChangeBulletSpeed(r, 3.0);
  EXPECT_EQ(r->VelX, 3.0);
  EXPECT_EQ(r->VelY, 6.0);
}

TEST_F(BulletCore, BombCancelEndsEverySmallBulletAndSparesTheLargeSet) {
  // A running cancel timer makes the next update of each bullet apply the bomb cancel.
  BulletCancelTimer = 10;
  int small = 0;
  for (int type = 0; type < EnemyBulletTypeCount; type++) {
    EnemyBullet* b = Spawn(type, 300.0, 200.0, 90.0, 0.0);
    Step(b);
    // The eight large types survive. The other 26 of the 34 types end, each with one type 16
    // effect.
    const bool large = type == 14 || type == 16 || type == 18 || type == 24 || type == 25 ||
                       type == 26 || type == 29 || type == 30;
    EXPECT_EQ(b->Alive != 0, large) << "type " << type;
    EXPECT_EQ(IsLargeBulletType(type), large);
    if (!large) small++;
  }
  EXPECT_EQ(small, 26);
  EXPECT_EQ(CountEffects(16), small);  // one vanish puff each
  // A bomb cancel leaves no medal.
  EXPECT_EQ(ItemList.Count(), 0u);

  // A bullet already off the screen is cancelled without a puff.
  ResetWorld();
  BulletCancelTimer = 10;
  EnemyBullet* gone = Spawn(0, 300.0, 200.0, 0.0, 0.0);
  // Marked off-screen beforehand, so the cancel ends the bullet but adds no puff.
  gone->OffScreen = 1;
  Step(gone);
  EXPECT_EQ(gone->Alive, 0);
  EXPECT_EQ(CountEffects(16), 0);
}

TEST_F(BulletCore, SortedSpawnGoesBeforeTheFirstLowerPriority) {
  struct Case {
    const char* Name;
    std::vector<int> Types;  // bullets already listed
    size_t Index;            // where the type 30 lands
  };
  // The new bullet is type 30 with priority 120. It goes before the first listed bullet of lower
  // priority, or at the end if there is none. {16,30,0,29,1} has priorities 1000,120,100,110,100,
  // so it lands at 2. {29,0} starts with 110, so it lands at 0.
  const Case cases[] = {
      {"empty list", {}, 0},
      {"only priority 120 and above", {30, 16, 30}, 3},
      {"before the first priority-100 bullet", {16, 30, 0, 29, 1}, 2},
      {"before a priority-110 orb", {29, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetWorld();
    for (int t : c.Types) Spawn(t, 300.0, 200.0, 0.0, 0.0);
    SpawnEnemyBulletSorted(250.0, 150.0, 180.0, 0.1, 0.0, 0.0);
    size_t i = 0;
    // A value of 99 means the new bullet was not found.
    size_t found = 99;
    EnemyBulletList.ForEach([&](EnemyBullet& b) {
      // The new bullet is the only one at x 250; the others stand at 300.
      if (b.PosX == 250.0) found = i;
      i++;
    });
    EXPECT_EQ(found, c.Index);
  }
}

TEST_F(BulletCore, UnknownBulletTypesMoveAndEndHarmlessly) {
  for (int type : {-5, 34, 99, 100000}) {
    SCOPED_TRACE(type);
    ResetWorld();
    // Speed 50 straight down from y 200 passes the bottom limit of 480 at y 500 on the sixth
    // update.
    EnemyBullet* b = Spawn(type, 300.0, 200.0, 90.0, 50.0);
    DrawEnemyBullet(b);  // draws nothing
    for (int i = 0; i < 10 && b->Alive; i++) Step(b);
    EXPECT_EQ(b->Alive, 0);
    EXPECT_EQ(b->OffScreen, 1);
    // Step only marks the bullet dead; freeing is left to the list pass, so the record is still
    // listed.
    EXPECT_EQ(EnemyBulletList.Count(), 1u);
  }
}

TEST_F(BulletCore, BulletsSpawnedDuringThePassAreVisitedTheSameFrame) {
  // A type 22 drops a pair on its first update; the pass moves them that frame.
  Spawn(22, 300.0, 100.0, 90.0, 1.0);
  BulletPass();
  auto pair = Bullets(8);
  ASSERT_EQ(pair.size(), 2u);
  // An AnimCounter of 1 shows each child got exactly one update in the pass that created it.
  for (const EnemyBullet* b : pair) EXPECT_EQ(b->AnimCounter, 1);
}

TEST_F(BulletCore, ABulletKeepsItsOwnPositionOnceItsOwnerIsGone) {
  Enemy* owner = AddBareEnemy(300.0, 100.0);
  // With an owner set, the type 14 orb takes its position from the owner's muzzle point 0, which
  // is (300, 120) here.
  EnemyBullet* b = Spawn(14, 0.0, 0.0, 90.0, 2.0, 0.0, 0.0, owner);
  Step(b);
  EXPECT_EQ(b->PosX, 300.0);  // on the owner's first muzzle point
  EXPECT_EQ(b->PosY, 120.0);
  owner->MuzzleX[0] = 310.0;
  Step(b);
  EXPECT_EQ(b->PosX, 310.0);
  ClearEnemy(owner);  // the owner ends; its record may be reused
  EXPECT_TRUE(b->Owner.Gone());
  // With the owner gone, the bullet stays at the last muzzle position it took, (310, 120).
  Step(b, 3);
  EXPECT_EQ(b->PosX, 310.0);
  EXPECT_EQ(b->PosY, 120.0);
}

}  // namespace
