// The building blocks of the regular kinds: the turn rules, fans and rings,
// the single item, the debris of small deaths and the RevengeShot.
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

struct TurnCase {
  double Facing, Target;
  double Expected;
};

TEST(KindTurnRule, WholeDegreesClampWrapAndTruncate) {
  const TurnCase cases[] = {
      {0, 10, 2},          // at most 2 degrees
      {10, 0, 8},
      {10, 9.5, 9},        // reaches the target, then truncated
      {10, 11.7, 11},
      {100, 100, 100},     // on target: no turn
      {0, 179.9, 2},       // |trunc(d)| 179: the direct way
      {0, 180, -2},        // |trunc(d)| 180: toward smaller angles, past 0
      {1, -10, -1},        // the short way crosses 0: -1 is stored
      {-1, -10, 357},      // -1 reads as 359
      {-2, 90, 0},         // -2 reads as 358 and turns up past 360
      {359, 5, 1},         // 361 wraps to 1
      {358.5, 1, 0},       // 360.5 wraps to 0.5, truncated
      {-170.5, 30, 187},   // a spawn facing with a fraction: 189.5 - 2
      {30, -170.5, 32},    // the target is read as 189.5
  };
  for (const TurnCase& c : cases) {
    EXPECT_EQ(TurnWholeDegrees(c.Facing, c.Target), c.Expected)
        << "facing " << c.Facing << " target " << c.Target;
  }
}

TEST(KindTurnRule, FightersTurnByTheirStepWithoutTruncation) {
  const TurnCase cases[] = {
      {90, 95.5, 95.5}, {90, 120, 100}, {90, 60, 80}, {5, 350, -5},
      {355, 10, 5},     {0, -90, -10},  {270, 270, 270},
  };
  for (const TurnCase& c : cases) {
    EXPECT_DOUBLE_EQ(TurnFacingToward(c.Facing, c.Target, 10), c.Expected)
        << "facing " << c.Facing << " target " << c.Target;
  }
}

TEST(KindAngles, SnappedFacingsAndPictureFramesStayInRange) {
  EXPECT_EQ(SnapDown15(44.9), 30);
  EXPECT_EQ(SnapDown15(-1), 0);
  EXPECT_EQ(SnapDown15(-16), -15);
  EXPECT_EQ(WrapFrame(-6, 24), 18);   // a facing of -90 shows the 270 frame
  EXPECT_EQ(WrapFrame(0, 24), 0);
  EXPECT_EQ(WrapFrame(24, 24), 0);
  EXPECT_EQ(WrapFrame(-24, 24), 0);
  EXPECT_EQ(TruncToInt(1e300), 2147483647);
  EXPECT_EQ(TruncToInt(std::nan("")), 0);
  // A zero interval fires on every call instead of dividing by zero.
  EXPECT_TRUE(IsVolleyCall(7, 0));
  EXPECT_TRUE(IsVolleyCall(70, -35));
  EXPECT_FALSE(IsVolleyCall(7, 5));
}

class KindModelTest : public KindTest {};

TEST_F(KindModelTest, FansRunLowestFirstAndRingsStartOneStepOn) {
  FireFan(4, nullptr, 300, 100, 90, 5, 3, 2.5);
  FireRing(3, nullptr, 300, 100, 10, 4, 3.0);
  std::vector<Shot> b = Bullets();
  ASSERT_EQ(b.size(), 9u);
  const double fan[5] = {84, 87, 90, 93, 96};
  for (int i = 0; i < 5; i++) {
    EXPECT_DOUBLE_EQ(b[i].Angle, fan[i]);
    EXPECT_EQ(b[i].Type, 4);
    EXPECT_EQ(b[i].Speed, 2.5);
  }
  const double ring[4] = {100, 190, 280, 370};
  for (int i = 0; i < 4; i++) EXPECT_DOUBLE_EQ(b[5 + i].Angle, ring[i]);
}

TEST_F(KindModelTest, SingleItemIsTheMedalOfAOneItemDrop) {
  Enemy* e = Spawn(1, 300, 200);
  const int draws = DrawsDuring([&] { DropSingleItem(e); });
  EXPECT_EQ(draws, 0);
  ASSERT_EQ(Items().size(), 1u);
  const Item* i = Items()[0];
  EXPECT_EQ(i->Kind, ItemMedal);
  EXPECT_EQ(i->PosX, 300);
  EXPECT_EQ(i->PosY, 200);
  EXPECT_EQ(i->BoxLeft, 260);
  EXPECT_EQ(i->BoxBottom, 240);
  EXPECT_EQ(i->Width, 80);
  EXPECT_EQ(i->Angle, 90.0);
  EXPECT_EQ(i->Scale, 1.0);
  EXPECT_NEAR(i->VelY, 1.0, 1e-12);
  // The same item as DropItems makes for a count of 1.
  DropItems(e, 1);
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(std::memcmp(Items()[0], Items()[1], sizeof(Item)), 0);
}

TEST_F(KindModelTest, DebrisRingDrawsBaseThenSpeedAndSpreadPerPiece) {
  Enemy* e = Spawn(1, 300, 200);
  SeedRandom(99);
  SpawnDebrisRing(e);
  SeedRandom(99);
  const int base = RandomUpTo(120);
  std::vector<double> angles, speeds;
  for (int k = 0; k < 360; k += 120) {
    const int a = RandomUpTo(40);
    const int b = RandomUpTo(30);
    angles.push_back(k + b + base);
    speeds.push_back(a / 10.0 + 0.5);
  }
  int i = 0;
  EffectList.ForEachAlive([&](Effect& fx) {
    ASSERT_LT(i, 3);
    EXPECT_EQ(fx.Type, 19);
    EXPECT_DOUBLE_EQ(fx.Angle, angles[i]);
    EXPECT_NEAR(std::hypot(fx.VelX, fx.VelY), speeds[i], 1e-9);
    i++;
  });
  EXPECT_EQ(i, 3);
  EXPECT_EQ(DrawsDuring([&] { SpawnDebrisRing(e); }), 7);
}

TEST_F(KindModelTest, DebrisFieldDrawsNoSpreadForAZeroSize) {
  Enemy* e = Spawn(3, 300, 200);   // 180 x 180: six draws a piece
  EXPECT_EQ(DrawsDuring([&] { SpawnDebrisField(e, 20); }), 120);
  e->Width = 1;                   // half of 1 is 0: no x spread, no draws for it
  EXPECT_EQ(DrawsDuring([&] { SpawnDebrisField(e, 10); }), 40);
  EXPECT_EQ(EffectCounts()[19], 30);
}

struct RevengeCase {
  int Kind;
  int Mode;
  bool InBurst;
  double ShipX, ShipY;   // the ship's centre; the unit stands at (300, 200)
  int Type;              // -1: no shot
  double Speed;
};

TEST_F(KindModelTest, RevengeShotOnlyInHellOutsideTheBurstAndBeyondItsReach) {
  StageState.StageNumber = 3;
  const RevengeCase cases[] = {
      {4, 2, false, 300, 300, 1, 3.0},
      {4, 1, false, 300, 300, -1, 0},
      {4, 0, false, 300, 300, -1, 0},
      {4, 3, false, 300, 300, -1, 0},
      {4, 2, true, 300, 300, -1, 0},
      {4, 2, false, 300, 232, -1, 0},          // 32 = half of 64: not beyond
      {4, 2, false, 300, 232.5, 1, 3.0},
      {7, 2, false, 300, 300, 6, 3.6},         // 3.0 + 0.3 x 2
      {7, 2, false, 340, 200, -1, 0},          // within 40
      {8, 2, false, 300, 260, -1, 0},          // within the full width, 72
      {8, 2, false, 300, 273, 8, 3.6},
  };
  for (const RevengeCase& c : cases) {
    ClearOutputs();
    ClearEnemies();
    SetMode(c.Mode);
    BurstActive = c.InBurst ? 1 : 0;
    PlaceShip(c.ShipX, c.ShipY);
    Enemy* e = Spawn(c.Kind, 300, 200);
    e->KilledInBurst = c.InBurst ? 1 : 0;
    FireRevengeShot(e);
    std::vector<Shot> b = Bullets();
    if (c.Type < 0) {
      EXPECT_TRUE(b.empty()) << "kind " << c.Kind << " mode " << c.Mode;
      continue;
    }
    ASSERT_EQ(b.size(), 1u) << "kind " << c.Kind << " mode " << c.Mode;
    EXPECT_EQ(b[0].Type, c.Type);
    EXPECT_NEAR(b[0].Speed, c.Speed, 1e-12);
    EXPECT_EQ(b[0].X, 300);
    EXPECT_EQ(b[0].Y, 200);
    EXPECT_EQ(e->SlotAngle[0], AngleToPlayer(300, 200));
  }
  BurstActive = 0;
}

TEST_F(KindModelTest, TurretUnitRevengeShotFliesAtAWholeDegree) {
  SetMode(2);
  PlaceShip(383, 277);   // an aim with a fraction
  Enemy* e = Spawn(8, 300, 200);
  FireRevengeShot(e);
  ASSERT_EQ(Bullets().size(), 1u);
  const double aim = AngleToPlayer(300, 200);
  EXPECT_NE(aim, std::trunc(aim));
  EXPECT_EQ(Bullets()[0].Angle, std::trunc(aim));
}

}  // namespace
