// Items in motion, update by update over their first 120 updates: every
// kind's position, velocity, motion state and picture frame in each of its
// motion states. The expected tracks are written out below from the item
// rules (closed forms where the motion has one, a step of the homing rule
// where it does not), never read from the item code.
#include <cmath>

#include "bullet_fixture.h"
#include "emission_fixture.h"

namespace {
using namespace bullet_test;
using emission_test::DegToRad;
using emission_test::DrawPi;

// Where an item should be after an update, and how it should be moving.
struct Want {
  double X, Y, VelX, VelY;
  int State;
  int Frame;
};

// One homing step: the heading to the aim point in degrees, then `speed`
// along it, then the move.
void HomeStep(Want& w, double speed) {
  const double heading = std::atan2(PlayerAimY - w.Y, PlayerAimX - w.X) * 180.0 / DrawPi;
  w.VelX = std::cos(heading * DegToRad) * speed;
  w.VelY = std::sin(heading * DegToRad) * speed;
  w.X += w.VelX;
  w.Y += w.VelY;
}

void ExpectAt(const Item* it, const Want& w, int update) {
  SCOPED_TRACE(::testing::Message() << "update " << update);
  EXPECT_NEAR(it->PosX, w.X, 1e-9);
  EXPECT_NEAR(it->PosY, w.Y, 1e-9);
  EXPECT_NEAR(it->VelX, w.VelX, 1e-9);
  EXPECT_NEAR(it->VelY, w.VelY, 1e-9);
  EXPECT_EQ(it->MoveState, w.State);
  EXPECT_EQ(it->AnimFrame, w.Frame);
  // The pick-up box follows, 40 to each side.
  EXPECT_EQ(it->BoxLeft, it->PosX - 40);
  EXPECT_EQ(it->BoxRight, it->PosX + 40);
  EXPECT_EQ(it->BoxTop, it->PosY - 40);
  EXPECT_EQ(it->BoxBottom, it->PosY + 40);
}

class ItemMotion : public WorldTest {};

// ---- the medal -------------------------------------------------------------

// Worth and scale by the age read on update u: the age counts from the first
// fall update after the 11-update pop-in, read before it rises.
int MedalWorth(int u) {
  const int age = std::max(0, u - 13);
  if (age < 25) return 8;
  return 7 - (std::min(age, 55) - 25) / 5;
}
double MedalAgedScale(int u) {
  const int age = std::max(0, u - 13);
  static const double scales[] = {0.9, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4};
  return age < 25 ? 1.0 : scales[(std::min(age, 55) - 25) / 5];
}

TEST_F(ItemMotion, MedalsPopInFallFasterAndHomeOnceTheirFallPassesTwo) {
  struct Case {
    const char* Name;
    double Speed;       // the drop's speed at heading 90 (0: left at rest)
    int ShipState;
    int HomesOn;        // the update homing starts, 0 never
  };
  const Case cases[] = {
      {"a sweep's medal, at rest", 0.0, 2, 25},   // 0.15 x 14 = 2.1 is the first fall above 2
      {"an enemy's drop, falling 1", 1.0, 2, 18},  // 1 + 0.15 x 7 = 2.05
      {"a drop during the bomb", 1.0, 6, 18},
      {"the ship entering", 0.0, 1, 0},
      {"the ship departing", 1.0, 0, 0},
      {"the ship gone", 1.0, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetWorld();
    CurrentPlayerState = c.ShipState;
    const double x0 = 200.0, y0 = 60.0;
    const double vx0 = std::cos(90 * DegToRad) * c.Speed, vy0 = std::sin(90 * DegToRad) * c.Speed;
    Item* m = AddPlainItem(ItemMedal, x0, y0, vx0, vy0);
    Want w{x0, y0, vx0, vy0, 0, 0};
    for (int u = 1; u <= 120; u++) {
      UpdateItem(m);
      const int frame = (u - 1) % 50;
      if (u <= 11) {
        // Pop-in: the drop's own velocity carries it.
        w = {x0 + u * vx0, y0 + u * vy0, vx0, vy0, 3, frame};
        EXPECT_NEAR(m->Scale, u <= 10 ? 0.1 * u : 1.1, 1e-9) << u;
      } else if (c.HomesOn == 0 || u < c.HomesOn) {
        const int k = u - 11;   // fall updates so far
        w = {x0 + u * vx0, y0 + u * vy0 + 0.15 * k * (k + 1) / 2, vx0, vy0 + 0.15 * k, 5, frame};
        EXPECT_EQ(m->Scale, MedalAgedScale(u)) << u;
      } else {
        HomeStep(w, 8.0);
        w.State = 10;
        w.Frame = frame;
        EXPECT_EQ(m->Scale, MedalAgedScale(u)) << u;
      }
      ExpectAt(m, w, u);
      EXPECT_EQ(m->Age, std::max(0, u - 12)) << u;
      EXPECT_EQ(m->Value, MedalWorth(u)) << u;
    }
  }
}

TEST_F(ItemMotion, MedalWorthAndScaleStepDownEveryFiveUpdatesOfAge) {
  // Untouched, the worth falls on these updates (ages 25 to 55 from update 13).
  struct Row {
    int Update, Value;
    double Scale;
  };
  const Row rows[] = {
      {37, 8, 1.0}, {38, 7, 0.9}, {42, 7, 0.9}, {43, 6, 0.9}, {48, 5, 0.8},
      {53, 4, 0.7}, {58, 3, 0.6}, {63, 2, 0.5}, {67, 2, 0.5}, {68, 1, 0.4}, {120, 1, 0.4},
  };
  CurrentPlayerState = 1;
  Item* m = AddPlainItem(ItemMedal, 200.0, 10.0);
  int u = 0;
  for (const Row& r : rows) {
    while (u < r.Update) {
      UpdateItem(m);
      u++;
    }
    SCOPED_TRACE(r.Update);
    EXPECT_EQ(m->Value, r.Value);
    EXPECT_EQ(m->Scale, r.Scale);
    EXPECT_EQ(m->Age, r.Update - 12);
  }
}

TEST_F(ItemMotion, AMedalThatStopsHomingFallsFromRestAndHomesFourteenUpdatesLater) {
  Item* m = AddPlainItem(ItemMedal, 200.0, 60.0);
  for (int u = 1; u <= 30; u++) UpdateItem(m);
  ASSERT_EQ(m->MoveState, 10);
  // The ship is hit on update 31: back to the fall, at rest, in place.
  CurrentPlayerState = 3;
  const double x = m->PosX, y = m->PosY;
  UpdateItem(m);
  ExpectAt(m, {x, y, 0.0, 0.0, 5, 30}, 31);
  // Back in play from update 32: 0.15 more a frame, homing once above 2.
  CurrentPlayerState = 2;
  for (int k = 1; k <= 13; k++) {
    UpdateItem(m);
    ExpectAt(m, {x, y + 0.15 * k * (k + 1) / 2, 0.0, 0.15 * k, 5, (30 + k) % 50}, 31 + k);
  }
  Want w{x, y + 0.15 * 91, 0.0, 0.0, 10, 44};
  HomeStep(w, 8.0);
  UpdateItem(m);
  ExpectAt(m, w, 45);
  EXPECT_EQ(m->Age, 45 - 12);
}

// ---- bomb and extra life ---------------------------------------------------

TEST_F(ItemMotion, PrizeItemsHopSevenUpEaseOffThenSwayDownAtPointOneToPointFive) {
  for (int kind : {ItemBomb, ItemExtraLife}) {
    SCOPED_TRACE(kind);
    ResetWorld();
    const double x0 = 250.0, y0 = 300.0;
    Item* it = AddPlainItem(kind, x0, y0, 1.5, 0.0);   // the hop clears any sideways speed
    double y = y0;
    for (int u = 1; u <= 120; u++) {
      UpdateItem(it);
      double vy;
      int state;
      if (u <= 16) {
        vy = -7.0 + 0.5 * (u - 1);   // -7, then 0.5 more a frame up to 0.5
        state = 10;
      } else if (u == 17) {
        vy = 0.5;                    // the frame it turns to the sway, unchanged
        state = 20;
      } else {
        vy = 0.3 + 0.2 * std::sin(5 * (u - 18) * DegToRad);
        state = 20;
      }
      y += vy;
      ExpectAt(it, {x0, y, 0.0, vy, state, 0}, u);
      EXPECT_EQ(it->StateCounter, u <= 17 ? 0 : u - 17) << u;
      EXPECT_EQ(it->AnimCounter, 0);
      EXPECT_EQ(it->Value, 0);
    }
  }
  // The figures of the track: the top of the hop, the first sway frames and
  // one whole sway of 72 frames (0.3 a frame on average) to update 89.
  const struct { int Update; double Y, VelY; } rows[] = {
      {1, 293.0, -7.0},       {15, 247.5, 0.0},       {16, 248.0, 0.5},
      {17, 248.5, 0.5},       {18, 248.8, 0.3},       {36, 256.590377, 0.5},
      {54, 264.180753, 0.3},  {72, 267.190377, 0.1},  {90, 248.5 + 72 * 0.3 + 0.3, 0.3},
  };
  ResetWorld();
  Item* it = AddPlainItem(ItemBomb, 250.0, 300.0);
  int u = 0;
  for (const auto& r : rows) {
    while (u < r.Update) {
      UpdateItem(it);
      u++;
    }
    SCOPED_TRACE(r.Update);
    EXPECT_NEAR(it->VelY, r.VelY, 1e-7);
    EXPECT_NEAR(it->PosY, r.Y, 1e-6);
  }
}

// ---- score items -----------------------------------------------------------

TEST_F(ItemMotion, ScoreItemsFallOneAndFourHundredthsMoreEachUpdateWithAQuarterRateFrame) {
  // The ship far to the side: never within 160 pixels.
  PlayerX = PlayerAimX = 480.0;
  Item* it = AddPlainItem(ItemScore, 150.0, 0.0, 2.0, 0.0);
  for (int u = 1; u <= 120; u++) {
    UpdateItem(it);
    ExpectAt(it, {150.0, u + 0.02 * u * (u - 1), 0.0, 1.0 + 0.04 * (u - 1), 0, ((u - 1) / 4) % 24},
             u);
    EXPECT_NEAR(it->FallSpeed, 0.04 * u, 1e-9) << u;
    EXPECT_EQ(it->Value, 3) << u;
  }
  EXPECT_NEAR(it->PosY, 405.6, 1e-9);
}

TEST_F(ItemMotion, AScoreItemHomesFromTheFrameTheShipsCentreIsInReach) {
  // Ship centre (320, 400), aim point (320, 396): the fall reaches y 241.12
  // (159 from the centre, 155 from the aim) before update 89.
  Item* it = AddPlainItem(ItemScore, 320.0, 0.0);
  for (int u = 1; u <= 88; u++) {
    UpdateItem(it);
    ASSERT_EQ(it->MoveState, 0) << u;
  }
  EXPECT_NEAR(it->PosY, 88 + 0.02 * 88 * 87, 1e-9);
  UpdateItem(it);   // 89: in reach; this update still falls
  Want w{320.0, 89 + 0.02 * 89 * 88, 0.0, 1.0 + 0.04 * 88, 10, 22};
  ExpectAt(it, w, 89);
  for (int u = 90; u <= 94; u++) {
    UpdateItem(it);
    HomeStep(w, 8.0);
    w.Frame = ((u - 1) / 4) % 24;
    ExpectAt(it, w, u);
  }
  EXPECT_NEAR(it->FallSpeed, 0.04 * 89, 1e-9);   // kept while homing
  // The ship explodes: back to the fall at rest; the fall picks up its speed.
  CurrentPlayerState = 3;
  UpdateItem(it);
  w.VelX = w.VelY = 0.0;
  w.State = 0;
  w.Frame = 23;
  ExpectAt(it, w, 95);
  UpdateItem(it);   // falls at 1 + its kept speed and, still in reach, turns back to homing
  w.VelY = 1.0 + 0.04 * 89;
  w.Y += w.VelY;
  w.State = 10;
  w.Frame = 23;
  ExpectAt(it, w, 96);
  EXPECT_NEAR(it->FallSpeed, 0.04 * 90, 1e-9);
}

// ---- small items -----------------------------------------------------------

TEST_F(ItemMotion, SmallItemsGainATenthAFrameKeepTheirDriftAndFlipFramesEveryTwo) {
  CurrentPlayerState = 1;   // no homing
  Item* it = AddPlainItem(ItemSmall, 180.0, 20.0, 0.5, 0.0);
  for (int u = 1; u <= 120; u++) {
    UpdateItem(it);
    ExpectAt(it, {180.0 + 0.5 * u, 20.0 + 0.1 * u * (u + 1) / 2, 0.5, 0.1 * u, 0, ((u - 1) / 2) % 24},
             u);
    EXPECT_EQ(it->Age, u);
    EXPECT_EQ(it->Value, 1);
    EXPECT_EQ(it->StateCounter, u);
  }
}

TEST_F(ItemMotion, ASmallItemHomesOnItsEleventhUpdateAndAgainElevenAfterADropBack) {
  Item* it = AddPlainItem(ItemSmall, 180.0, 20.0, 0.5, 0.0);
  Want w{180.0, 20.0, 0.5, 0.0, 0, 0};
  for (int u = 1; u <= 11; u++) {
    UpdateItem(it);
    w.VelY = 0.1 * u;
    w.X += w.VelX;
    w.Y += w.VelY;
    w.State = u < 11 ? 0 : 10;
    w.Frame = ((u - 1) / 2) % 24;
    ExpectAt(it, w, u);
    EXPECT_EQ(it->StateCounter, u < 11 ? u : 0);
  }
  for (int u = 12; u <= 20; u++) {
    UpdateItem(it);
    HomeStep(w, 8.0);
    w.Frame = ((u - 1) / 2) % 24;
    ExpectAt(it, w, u);
  }
  // The ship departs (state 0): a small item stops homing, at rest.
  CurrentPlayerState = 0;
  UpdateItem(it);
  w.VelX = w.VelY = 0.0;
  w.State = 0;
  w.Frame = 10;
  ExpectAt(it, w, 21);
  CurrentPlayerState = 2;
  for (int k = 1; k <= 11; k++) {
    UpdateItem(it);
    w.VelY = 0.1 * k;
    w.Y += w.VelY;
    w.State = k < 11 ? 0 : 10;
    w.Frame = ((20 + k) / 2) % 24;
    ExpectAt(it, w, 21 + k);
  }
  UpdateItem(it);
  HomeStep(w, 8.0);
  w.Frame = 16;
  ExpectAt(it, w, 33);
}

// ---- which ship states start and stop homing, by kind ----------------------

TEST_F(ItemMotion, HomingStartsAndStopsByKindAndShipState) {
  struct Case {
    int Kind;
    int ShipState;
    bool Keeps;   // an item already homing goes on homing
  };
  const Case cases[] = {
      {ItemMedal, 0, true},  {ItemMedal, 1, false},  {ItemMedal, 2, true},  {ItemMedal, 3, false},
      {ItemMedal, 4, false}, {ItemMedal, 6, true},   {ItemMedal, 8, true},  {ItemMedal, 9, true},
      {ItemMedal, 10, false},
      {ItemScore, 0, true},  {ItemScore, 1, false},  {ItemScore, 2, true},  {ItemScore, 3, false},
      {ItemScore, 4, false}, {ItemScore, 6, true},   {ItemScore, 8, true},  {ItemScore, 10, false},
      {ItemSmall, 0, false}, {ItemSmall, 1, false},  {ItemSmall, 2, true},  {ItemSmall, 3, false},
      {ItemSmall, 4, false}, {ItemSmall, 6, true},   {ItemSmall, 8, false}, {ItemSmall, 9, false},
      {ItemSmall, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.Kind << " ship state " << c.ShipState);
    ResetWorld();
    Item* it = AddPlainItem(c.Kind, 320.0, 250.0);
    int u = 0;
    while (it->MoveState != 10 && u < 40) {
      UpdateItem(it);
      u++;
    }
    ASSERT_EQ(it->MoveState, 10);
    UpdateItem(it);
    CurrentPlayerState = c.ShipState;
    Want w{it->PosX, it->PosY, 0.0, 0.0, 0, 0};
    UpdateItem(it);
    if (c.Keeps) {
      HomeStep(w, 8.0);
      w.State = 10;
    } else {
      w.State = c.Kind == ItemMedal ? 5 : 0;
    }
    EXPECT_NEAR(it->PosX, w.X, 1e-9);
    EXPECT_NEAR(it->PosY, w.Y, 1e-9);
    EXPECT_NEAR(it->VelX, w.VelX, 1e-9);
    EXPECT_NEAR(it->VelY, w.VelY, 1e-9);
    EXPECT_EQ(it->MoveState, w.State);
  }
}

TEST_F(ItemMotion, OnlyTheShipInPlayOrBombingDrawsMedalsAndSmallItemsButAnyDrawsScoreItems) {
  for (int state : {0, 1, 2, 3, 4, 6, 8, 9, 10}) {
    for (int kind : {ItemMedal, ItemScore, ItemSmall}) {
      SCOPED_TRACE(::testing::Message() << "kind " << kind << " ship state " << state);
      ResetWorld();
      CurrentPlayerState = state;
      Item* it = AddPlainItem(kind, 320.0, 300.0);   // within 160 of the ship
      int homing = 0;
      for (int u = 1; u <= 60 && !homing; u++) {
        UpdateItem(it);
        if (it->MoveState == 10) homing = u;
      }
      const bool takes = state == 2 || state == 6;
      const int want = kind == ItemScore ? 1 : !takes ? 0 : kind == ItemMedal ? 25 : 11;
      EXPECT_EQ(homing, want);
    }
  }
}

}  // namespace
