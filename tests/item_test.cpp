// Items: the medal's pop-in, fall, homing and worth by age; the prize items'
// hop; pick-up by kind.
#include <cmath>

#include "bullet_fixture.h"

namespace {
using namespace bullet_test;

// Uses the WorldTest setup, and ResetWorld clears the items, effects and ship values between
// cases.
class ItemRules : public WorldTest {};

TEST_F(ItemRules, MedalPopsInOverElevenFramesAndFallsFromTheTwelfth) {
  AddMedal(300.0, 100.0, 0.0);
  Item* m = ItemList.First();
  // In the pop-in the item stays in state 3 and its scale grows by 0.1 each update while it has no
  // fall speed.
  for (int u = 1; u <= 10; u++) {
    UpdateItem(m);
    EXPECT_EQ(m->MoveState, 3) << u;
    EXPECT_NEAR(m->Scale, 0.1 * u, 1e-9) << u;
    EXPECT_EQ(m->VelY, 0.0);
  }
  EXPECT_LT(m->Scale, 1.0);  // ten steps of 0.1 stay just below 1
  UpdateItem(m);
  // The eleventh update overshoots the scale to 1.1.
  EXPECT_NEAR(m->Scale, 1.1, 1e-9);
  EXPECT_EQ(m->MoveState, 3);
  // On the twelfth update the scale settles at 1.0, the state becomes the fall (5) and the first
  // 0.15 of speed is added and moved: 100 + 0.15 = 100.15.
  UpdateItem(m);
  EXPECT_EQ(m->Scale, 1.0);
  EXPECT_EQ(m->MoveState, 5);
  EXPECT_NEAR(m->VelY, 0.15, 1e-12);
  EXPECT_NEAR(m->PosY, 100.15, 1e-9);
  // The pick-up box is kept 40 pixels from the centre on each side.
  EXPECT_EQ(m->BoxTop, m->PosY - 40);
  EXPECT_EQ(m->BoxRight, m->PosX + 40);
}

TEST_F(ItemRules, MedalHomesOnceItFallsFasterThanTwoWhileTheShipTakesItems) {
  // Only ship states 2 and 6 let the medal start homing.
  const struct { int State; bool Homes; } cases[] = {
      {2, true}, {6, true}, {0, false}, {1, false}, {3, false}, {4, false}, {10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.State);
    ResetWorld();
    CurrentPlayerState = c.State;
    AddMedal(300.0, 100.0, 0.0);
    Item* m = ItemList.First();
    int homing = 0;
    for (int u = 1; u <= 40 && !homing; u++) {
      UpdateItem(m);
      if (m->MoveState == 10) homing = u;
    }
    if (c.Homes) {
      EXPECT_EQ(homing, 25);  // falls from update 12, faster than 2.0 after 14 steps
      // Homing moves at a fixed speed of 8.
      EXPECT_NEAR(std::hypot(m->VelX, m->VelY), 8.0, 1e-9);
      // UpdateItem has already moved the medal, so subtracting its velocity gives the point the
      // heading was aimed from.
      const double toShip = std::atan2(PlayerAimY - (m->PosY - m->VelY),
                                       PlayerAimX - (m->PosX - m->VelX));
      EXPECT_NEAR(std::atan2(m->VelY, m->VelX), toShip, 1e-6);
    } else {
      EXPECT_EQ(homing, 0);
    }
  }
  // Homing stops when the ship is hit: back to the fall, at rest.
  ResetWorld();
  AddMedal(300.0, 100.0, 0.0);
  Item* m = ItemList.First();
  // Homing starts on update 25, and one more update runs in that state.
  for (int u = 0; u < 26; u++) UpdateItem(m);
  ASSERT_EQ(m->MoveState, 10);
  CurrentPlayerState = 3;
  UpdateItem(m);
  EXPECT_EQ(m->MoveState, 5);
  EXPECT_EQ(m->VelX, 0.0);
  EXPECT_EQ(m->VelY, 0.0);
}

TEST_F(ItemRules, MedalWorthFallsWithAge) {
  struct Case {
    int Age;
    int Value;
    double Scale;
  };
  // The worth and scale change only at the step ages 25, 30 through 55; at other ages, such as 26,
  // 56 and 5000, the preset 3 and 1.0 stay as they were.
  const Case cases[] = {
      {0, 8, 1.0},  {24, 8, 1.0}, {25, 7, 0.9}, {26, 3, 1.0},  // between steps the worth stays
      {30, 6, 0.9}, {35, 5, 0.8}, {40, 4, 0.7}, {45, 3, 0.6}, {50, 2, 0.5},
      {55, 1, 0.4}, {56, 3, 1.0}, {5000, 3, 1.0},
  };
  CurrentPlayerState = 1;  // no homing
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Age);
    ItemList.Clear();
    AddMedal(300.0, 100.0, 0.0);
    Item* m = ItemList.First();
    // The item is forced into the fall with preset values, so any change can only come from
    // AnimateItem at this age.
    m->MoveState = 5;
    m->Scale = 1.0;
    m->Value = 3;
    m->Age = c.Age;
    AnimateItem(m);
    EXPECT_EQ(m->Value, c.Value);
    EXPECT_EQ(m->Scale, c.Scale);
    // AnimateItem reads the age and then increases it by one.
    EXPECT_EQ(m->Age, c.Age + 1);
  }
  // Untouched from its drop, a medal is worth 8 for its first 25 frames after the pop-in.
  ItemList.Clear();
  CurrentPlayerState = 1;
  AddMedal(300.0, 100.0, 0.0);
  Item* m = ItemList.First();
  int sevenAt = 0;
  for (int u = 1; u <= 200; u++) {
    UpdateItem(m);
    if (m->Value == 7 && !sevenAt) sevenAt = u;
  }
  EXPECT_EQ(sevenAt, 13 + 25);  // ages from the first fall frame after the pop-in
  // After age 55 the worth stays at 1 for the rest of the 200 updates.
  EXPECT_EQ(m->Value, 1);
}

TEST_F(ItemRules, PrizeItemsHopThenSwayDown) {
  // The pick-up test shows that kind 1 gives a bomb and kind 2 gives a life.
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    ResetWorld();
    Item* it = AddPlainItem(kind, 300.0, 300.0);
    UpdateItem(it);
    // The first update sets the speed to -7 and then moves by it: 300 - 7 = 293.
    EXPECT_EQ(it->VelY, -7.0);
    EXPECT_EQ(it->PosY, 293.0);
    int sway = 0;
    for (int u = 2; u < 40 && !sway; u++) {
      UpdateItem(it);
      if (it->MoveState == 20) sway = u;
    }
    EXPECT_EQ(sway, 17);  // -7 rises by 0.5 to 0.5 in 15 steps, then a frame unchanged
    EXPECT_EQ(it->VelY, 0.5);
    // The starting values lie outside the sway's range, so the first sway speed replaces both of
    // them.
    double lowest = 1, highest = 0;
    // At 5 degrees a frame one sway lasts 72 frames, so 144 updates cover two whole sways of 0.3
    // plus or minus 0.2.
    for (int u = 0; u < 144; u++) {
      UpdateItem(it);
      lowest = std::min(lowest, it->VelY);
      highest = std::max(highest, it->VelY);
    }
    EXPECT_NEAR(lowest, 0.1, 1e-6);
    EXPECT_NEAR(highest, 0.5, 1e-6);
  }
}

TEST_F(ItemRules, ScoreAndSmallItemsFallThenHome) {
  // Kind 3 homes within 160 pixels of the ship.
  Item* score = AddPlainItem(3, 320.0, 200.0);
  int homing = 0;
  for (int u = 1; u < 100 && !homing; u++) {
    UpdateItem(score);
    EXPECT_EQ(score->Value, 3);
    if (score->MoveState == 10) homing = u;
  }
  EXPECT_GT(homing, 0);
  // Reach is measured to the ship's centre, PlayerX and PlayerY.
  EXPECT_LE(std::hypot(PlayerX - score->PosX, PlayerY - score->PosY), 160.0);
  UpdateItem(score);
  // The update after homing starts moves at speed 8.
  EXPECT_NEAR(std::hypot(score->VelX, score->VelY), 8.0, 1e-9);
  // Kind 4 homes after 10 frames while the ship is in play.
  Item* small = AddPlainItem(4, 200.0, 100.0);
  for (int u = 1; u <= 10; u++) UpdateItem(small);
  EXPECT_EQ(small->MoveState, 0);
  UpdateItem(small);
  EXPECT_EQ(small->MoveState, 10);
  EXPECT_EQ(small->Value, 1);
  EXPECT_EQ(small->Age, 11);
  // After two updates under ship state 4, the small item is back in the fall state.
  CurrentPlayerState = 4;
  UpdateItem(small);
  UpdateItem(small);
  EXPECT_EQ(small->MoveState, 0);
}

TEST_F(ItemRules, UnknownItemKindsOnlyDrift) {
  // These kinds match no item rule, so the item only moves by its velocity and its animation
  // counter is not advanced.
  for (int kind : {-1, 5, 77}) {
    SCOPED_TRACE(kind);
    ItemList.Clear();
    Item* it = AddPlainItem(kind, 300.0, 300.0);
    it->VelX = 1.0;
    UpdateItem(it);
    EXPECT_EQ(it->PosX, 301.0);
    EXPECT_EQ(it->AnimCounter, 0);
    DrawItem(it);  // draws nothing
  }
}

TEST_F(ItemRules, PickUpGivesWhatEachKindGives) {
  struct Case {
    int Kind;
    int Value;
    int Score, Medals, Bombs, Lives;
    int PopupType;  // 0 none
  };
  // The ResetWorld baseline is 3 bombs and 2 lives. Kinds 0 and 3 score their value times 100 and
  // raise a type 5 pop-up, but only kind 0 adds to the medal count. Kinds 4 and 9 are removed and
  // give nothing.
  const Case cases[] = {
      {0, 8, 800, 8, 3, 2, 5},
      {0, 1, 100, 1, 3, 2, 5},
      {1, 0, 0, 0, 4, 2, 2},
      {2, 0, 0, 0, 3, 3, 3},
      {3, 3, 300, 0, 3, 2, 5},
      {4, 1, 0, 0, 3, 2, 0},
      {9, 5, 0, 0, 3, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetWorld();
    // Placed so that its box overlaps the ship's box from ResetWorld.
    Item* it = AddPlainItem(c.Kind, 330.0, 380.0);
    it->Value = c.Value;
    CollectItems();
    EXPECT_EQ(it->Alive, 0);
    EXPECT_EQ(Score, c.Score);
    EXPECT_EQ(CollectedItemCount, c.Medals);
    EXPECT_EQ(Bombs, c.Bombs);
    EXPECT_EQ(Lives, c.Lives);
    if (c.PopupType == 0) {
      EXPECT_EQ(EffectList.Count(), 0u);
      continue;
    }
    ASSERT_EQ(EffectList.Count(), 1u);
    Effect* e = EffectList.First();
    EXPECT_EQ(e->Type, c.PopupType);
    if (c.PopupType == 5) {
      // The score pop-up carries the worth and the points, and the item records the points it
      // gave.
      EXPECT_EQ(e->EffectArg, c.Value);
      EXPECT_EQ(e->EffectTarget, c.Value * 100);
      EXPECT_EQ(it->ScoreGiven, c.Value * 100);
      EXPECT_EQ(e->PosX, 330.0);
    } else {
      EXPECT_EQ(e->PosX, PlayerX);
      EXPECT_EQ(e->PosY, PlayerY - 40);
      EXPECT_EQ(e->EffectArg, 0);
    }
    EXPECT_EQ(e->Angle, 225.0);  // the ship is at x 320: not below it
  }
  // Left of the middle the pop-ups head up and right; bombs have no cap.
  ResetWorld();
  // The ship's box is narrowed around x 200 so that the item placed there overlaps it.
  PlayerX = 200.0;
  PlayerBoxLeft = 199.0;
  PlayerBoxRight = 201.0;
  Bombs = 99;
  AddPlainItem(1, 200.0, 400.0);
  CollectItems();
  EXPECT_EQ(Bombs, 100);
  EXPECT_EQ(EffectList.First()->Angle, 315.0);
}

TEST_F(ItemRules, MedalTakenAtOnceAfterPopInGivesEightHundred) {
  AddMedal(320.0, 300.0, 0.0);
  Item* m = ItemList.First();
  for (int u = 0; u < 12; u++) UpdateItem(m);
  ASSERT_EQ(m->MoveState, 5);
  // The item is moved next to the ship just after the pop-in, while its age is still below 25, so
  // it is worth 8.
  m->PosY = 390.0;
  UpdateItem(m);
  CollectItems();
  EXPECT_EQ(Score, 800);
  EXPECT_EQ(CollectedItemCount, 8);
  // The score is capped.
  ResetWorld();
  // 999999900 + 800 would go past the cap, so the score stops at 999999999.
  Score = 999999900;
  Item* late = AddPlainItem(0, 320.0, 396.0);
  late->Value = 8;
  CollectItems();
  EXPECT_EQ(Score, 999999999);
}

TEST_F(ItemRules, PickUpNeedsAStrictOverlapAwayFromZero) {
  const struct { double X, Y; bool Taken; } cases[] = {
      {320.0, 396.0, true},
      {360.0, 396.0, true},   // box left 320 < ship right 321
      {361.0, 396.0, false},  // box left 321 meets the ship's right edge
      {279.0, 396.0, false},
      {320.0, 436.0, true},
      {320.0, 437.0, false},
      {40.0, 396.0, false},   // box left exactly 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.X << "," << c.Y);
    ResetWorld();
    Item* it = AddPlainItem(0, c.X, c.Y);
    CollectItems();
    EXPECT_EQ(it->Alive == 0, c.Taken);
  }
  // A dead item is not picked up.
  ResetWorld();
  Item* dead = AddPlainItem(0, 320.0, 396.0);
  dead->Value = 8;
  dead->Alive = 0;
  CollectItems();
  EXPECT_EQ(Score, 0);
}

TEST_F(ItemRules, ScoreItemHomesFromOneHundredSixtyPixelsOfTheShip) {
  struct Case {
    double Dx, Dy;
    bool Homes;
  };
  // The offsets lie on both sides of a 160-pixel radius: (96, -128) is exactly 160 from the ship
  // and (97, -128) is about 160.6.
  const Case cases[] = {
      {0.0, -159.0, true},  {0.0, -160.0, true},  {96.0, -128.0, true},
      {-128.0, 96.0, true}, {0.0, -161.0, false}, {97.0, -128.0, false},
      {-150.0, -60.0, false}, {0.0, -250.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Dx << "," << c.Dy);
    ResetWorld();
    CurrentPlayerState = 2;
    // The centre and the aim point match, so reach and heading are taken from the same point.
    PlayerX = PlayerAimX = 300.0;
    PlayerY = PlayerAimY = 300.0;
    Item* score = AddPlainItem(3, 300.0 + c.Dx, 300.0 + c.Dy);
    UpdateItem(score);
    EXPECT_EQ(score->MoveState, c.Homes ? 10 : 0);
  }
}

}  // namespace
