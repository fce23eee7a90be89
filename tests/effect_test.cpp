// Effects: list order, lifetimes, the score pop-up and count-ups, the item
// drop puffs, the bomb blast, live counts and random draws.
#include <string>
#include <vector>

#include "bullet_fixture.h"

namespace {
using namespace bullet_test;

class EffectRules : public WorldTest {};

// A whole-list pass. Unlike UpdateEffect on a single record, it also frees ended records, as the
// count and pause tests below show.
void EffectPass() { UpdateEffects(); }

// Collects types in list order, which reflects the draw-priority ordering kept at spawn.
std::vector<int> EffectTypesInOrder() {
  std::vector<int> types;
  EffectList.ForEach([&](Effect& e) { types.push_back(e.Type); });
  return types;
}

// Finds the fresh record as one still at AnimCounter 0 and EffectState 0. The last such match in
// list order wins, and nullptr is returned if none match.
Effect* SpawnValue(int type, int value, int target, double x = 300.0, double y = 240.0) {
  SpawnValueEffect(type, value, target, x, y, 0.0, 0.0);
  Effect* found = nullptr;
  EffectList.ForEach([&](Effect& e) {
    if (e.Type == type && e.AnimCounter == 0 && e.EffectState == 0 && e.Alive) found = &e;
  });
  return found;
}

// Updates a lone effect until it ends; returns the update (from 1) that ended it.
int Lifetime(int type, int value = 0, int target = 0, int limit = 2000) {
  // Each call starts from an empty list, so First() is the lone record. Calling UpdateEffect
  // directly never frees it, so Alive can be read after it ends.
  ResetWorld();
  SpawnValueEffect(type, value, target, 300.0, 240.0, 0.0, 0.0);
  Effect* e = EffectList.First();
  for (int update = 1; update <= limit; update++) {
    UpdateEffect(e);
    if (!e->Alive) return update;
  }
  // 0 means the effect was still alive after the limit.
  return 0;
}

TEST_F(EffectRules, EffectsKeepDescendingPriorityWithPuffsAppended) {
  struct Case {
    const char* Name;
    std::vector<int> Spawns;
    std::vector<int> Order;
  };
  // Worked example for the unknown-types case: priority is the type times 100 (type 22 gets 2200
  // below), so 40, 7, 0 and -2 rank as 4000, 700, 0 and -200.
  const Case cases[] = {
      {"by priority", {5, 21, 10, 12}, {21, 12, 10, 5}},
      {"puffs go last whatever the priorities", {5, 16, 21, 16, 1}, {21, 5, 16, 16, 1}},
      {"a type 12 goes before the first priority below 1200", {10, 10, 16, 12}, {12, 10, 10, 16}},
      {"equal priorities keep spawn order", {13, 30, 13, 5}, {13, 13, 30, 5}},
      {"the special priorities", {1, 2, 5, 30, 3}, {3, 5, 30, 2, 1}},
      {"unknown types by their hundreds", {7, 40, -2, 0}, {40, 7, 0, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetWorld();
    for (int t : c.Spawns) SpawnEffect(t, 300.0, 240.0, 0.0, 0.0);
    EXPECT_EQ(EffectTypesInOrder(), c.Order);
  }
  // Two type 13 sparks stay in spawn order.
  ResetWorld();
  // Both sparks have the same priority, so their distinct PosX values show which one was spawned
  // first.
  SpawnEffect(13, 1.0, 240.0, 0.0, 0.0);
  SpawnEffect(13, 2.0, 240.0, 0.0, 0.0);
  EXPECT_EQ(EffectList.First()->PosX, 1.0);
  EXPECT_EQ(EffectList.Last()->PosX, 2.0);
}

TEST_F(EffectRules, EffectStartValues) {
  SpawnValueEffect(22, 3, 4, 300.0, 200.0, 90.0, 2.0);
  Effect* e = EffectList.First();
  EXPECT_EQ(e->Alive, 1);
  EXPECT_EQ(e->Alpha, 255);
  EXPECT_EQ(e->Scale, 1.0);
  EXPECT_EQ(e->Angle2, 90.0);
  EXPECT_EQ(e->EffectArg, 3);
  EXPECT_EQ(e->EffectTarget, 4);
  EXPECT_EQ(e->DrawPriority, 2200);
  EXPECT_EQ(e->Width, 96);
  EXPECT_EQ(e->BlastFrames, 4);
  // Type 22's blast box is ±48 around (300, 200), matching its Width of 96.
  EXPECT_EQ(e->BlastLeft, 252.0);
  EXPECT_EQ(e->BlastRight, 348.0);
  EXPECT_EQ(e->BlastTop, 152.0);
  EXPECT_EQ(e->BlastBottom, 248.0);
  SpawnEffect(25, 300.0, 200.0, 0.0, 0.0);
  // Type 25 outranks 22, so it is now First. Its box is ±96: 300 - 96 = 204 and 200 + 96 = 296.
  Effect* big = EffectList.First();
  EXPECT_EQ(big->BlastLeft, 204.0);
  EXPECT_EQ(big->BlastBottom, 296.0);
  SpawnEffect(21, 300.0, 200.0, 0.0, 0.0);
  EXPECT_EQ(EffectList.Last()->Type, 21);
  // Type 21 ranks below 22 and 25, so it lands Last, and its BlastFrames of 0 marks it as no
  // blast.
  EXPECT_EQ(EffectList.Last()->BlastFrames, 0);
}

TEST_F(EffectRules, EffectLifetimesByType) {
  struct Case {
    int Type, Value, Target;
    int Updates;  // the update that ends it; 0 never within 2000
  };
  const Case cases[] = {
      {1, 0, 0, 86},  {2, 0, 0, 86},  {3, 0, 0, 86},  {4, 0, 0, 77},
      {5, 1, 100, 49},                   // grows 21, fades from 23
      {6, 10, 0, 0},                     // 10 / 40 is 0: never counts up, never ends
      {7, 0, 0, 34},  {8, 0, 0, 34},  {13, 0, 0, 34}, {14, 0, 0, 34},
      {9, 0, 0, 15},  {11, 0, 0, 15}, {12, 0, 0, 15},
      {10, 0, 0, 21}, {16, 0, 0, 21}, {15, 0, 0, 17}, {17, 0, 0, 46},
      {20, 0, 0, 50},
      {21, 0, 0, 45}, {22, 0, 0, 45}, {23, 0, 0, 45}, {24, 0, 0, 45}, {25, 0, 0, 45},
      {26, 0, 0, 45},
      {27, 0, 0, 0},  {28, 10, 0, 0},
      {29, 0, 0, 49}, {30, 0, 0, 25}, {31, 0, 0, 22},
      {32, 0, 0, 192}, {33, 0, 0, 51}, {34, 0, 0, 128},
      // Unknown types end on their first update.
      {0, 0, 0, 1},   {35, 0, 0, 1},  {-3, 0, 0, 1},  {1000, 0, 0, 1},
  };
  // Each case spawns one effect with its value and target and counts updates until Alive drops.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    EXPECT_EQ(Lifetime(c.Type, c.Value, c.Target), c.Updates);
  }
  // The random ones within their ranges.
  for (int seed = 1; seed <= 20; seed++) {
    ResetWorld();
    SeedRandom(seed);
    int spinner = 0, debris = 0;
    SpawnEffect(18, 300.0, 240.0, 0.0, 0.0);
    Effect* e18 = EffectList.First();
    // The loop caps at 200 and 400 leave room above each range. An effect that never ends leaves
    // the result at 0, which fails the lower bound.
    for (int u = 1; u < 200 && !spinner; u++) {
      UpdateEffect(e18);
      if (!e18->Alive) spinner = u;
    }
    // Type 18's lifetime depends on its draws but stays within 56 to 78 for each of these seeds.
    EXPECT_GE(spinner, 56);
    EXPECT_LE(spinner, 78);
    ResetWorld();
    SeedRandom(seed);
    SpawnEffect(19, 300.0, 240.0, 0.0, 0.0);
    Effect* e19 = EffectList.First();
    for (int u = 1; u < 400 && !debris; u++) {
      UpdateEffect(e19);
      if (!e19->Alive) debris = u;
    }
    EXPECT_GE(debris, 21 + 71);
    EXPECT_LE(debris, 21 + 251);
  }
}

TEST_F(EffectRules, ScorePopupCountsUpGrowsThenFades) {
  struct Case {
    int Target;
    std::vector<int> Shown;  // ShownNumber after updates 1, 2, ...
    int FadeState;           // the update that enters state 20
  };
  std::vector<int> hundred = {0};
  // A target of 100 counts up by 5 a step, from update 2 to update 21. It then holds at 100
  // through update 22, where it enters state 20.
  for (int u = 2; u <= 21; u++) hundred.push_back(5 * (u - 1));
  hundred.push_back(100);
  std::vector<int> fiftyFive = {0};
  // A target of 55 counts up by 2 a step to 54 at update 28, overshoots to 56 at update 29, and
  // settles on 55 at update 30, when it starts to fade.
  for (int u = 2; u <= 28; u++) fiftyFive.push_back(2 * (u - 1));
  fiftyFive.push_back(56);
  fiftyFive.push_back(55);
  const Case cases[] = {
      {100, hundred, 22},
      {55, fiftyFive, 30},
      {0, std::vector<int>(22, 0), 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Target);
    ResetWorld();
    Effect* e = SpawnValue(5, 1, c.Target);
    ASSERT_NE(e, nullptr);
    int stateTwenty = 0;
    for (size_t u = 1; u <= 60; u++) {
      UpdateEffect(e);
      if (u <= c.Shown.size()) {
        EXPECT_EQ(e->ShownNumber, c.Shown[u - 1]) << "update " << u;
        EXPECT_EQ(std::string(e->ShownText), std::to_string(c.Shown[u - 1]));
      }
      if (e->EffectState == 20 && stateTwenty == 0) stateTwenty = static_cast<int>(u);
      // Vertical speed drops by 0.1 on every update, so the pop-up rises faster each frame: -0.1
      // after update 1, -6.0 after update 60.
      EXPECT_NEAR(e->VelY, -0.1 * u, 1e-9);
    }
    EXPECT_EQ(stateTwenty, c.FadeState);
  }
  // Twenty additions of 0.05 leave Grow just above 1; the next update makes it 1.
  ResetWorld();
  Effect* e = SpawnValue(5, 1, 100);
  // With Grow just above 1, the next update clamps it to exactly 1. Alpha holds at 255 for that
  // update and then falls by 10 per update.
  for (int u = 1; u <= 21; u++) UpdateEffect(e);
  EXPECT_GT(e->Grow, 1.0);
  UpdateEffect(e);
  EXPECT_EQ(e->Grow, 1.0);
  EXPECT_EQ(e->Alpha, 255);
  UpdateEffect(e);
  EXPECT_EQ(e->Alpha, 245);
}

TEST_F(EffectRules, ScorePopupSizeClassSetsItsScale) {
  // Size classes 1 to 8 map to target scales. Class 8 also switches to TextMode 2, and classes
  // outside 1 to 8 give a target of 0.
  const struct { int Arg; double Target; int Mode; } cases[] = {
      {1, 1.0, 0}, {2, 1.2, 0}, {3, 1.2, 0}, {4, 1.4, 0}, {5, 1.6, 0},
      {6, 1.8, 0}, {7, 2.0, 0}, {8, 3.0, 2}, {0, 0.0, 0}, {9, 0.0, 0}, {-1, 0.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Arg);
    ResetWorld();
    Effect* e = SpawnValue(5, c.Arg, 800);
    UpdateEffect(e);
    EXPECT_EQ(e->TargetScale, c.Target);
    EXPECT_EQ(e->TextMode, c.Mode);
    // Scale starts at 0 and reaches the target within the next 30 updates.
    EXPECT_EQ(e->Scale, 0.0);
    for (int u = 0; u < 30; u++) UpdateEffect(e);
    EXPECT_DOUBLE_EQ(e->Scale, c.Target);
  }
}

TEST_F(EffectRules, CountUpFinishesThenHoldsTwelveUpdatesThenFades) {
  for (int type : {6, 28}) {
    SCOPED_TRACE(type);
    ResetWorld();
    Effect* e = SpawnValue(type, 4000, 0);
    UpdateEffect(e);
    EXPECT_EQ(e->EffectState, 10);
    EXPECT_EQ(e->ShownNumber, 0);
    EXPECT_EQ(e->Scale, 0.0);
    int reached = 0;
    // This catches the first update in state 20. Type 6 with value 10 in the lifetime table shows
    // the step is value / 40, so 4000 counts in steps of 100.
    for (int u = 2; u < 100 && !reached; u++) {
      UpdateEffect(e);
      if (e->EffectState == 20) reached = u;
    }
    EXPECT_GE(reached, 41);  // 40 steps of 100
    EXPECT_EQ(e->ShownNumber, 4000);
    EXPECT_EQ(e->Scale, 1.5);  // four digits: 1.5
    int end = 0;
    for (int u = reached + 1; u < reached + 200 && !end; u++) {
      UpdateEffect(e);
      if (!e->Alive) end = u;
    }
    // After state 20 is entered, the effect holds for 12 updates and fades for 52 more, ending 64
    // updates later.
    EXPECT_EQ(end - reached, 12 + 52);
    // Only type 28 writes its number as text; type 6 leaves ShownText empty.
    if (type == 28) {
      EXPECT_STREQ(e->ShownText, "4000");
      EXPECT_STREQ(e->ArgText, "4000");
    } else {
      EXPECT_STREQ(e->ShownText, "");
    }
  }
}

TEST_F(EffectRules, ItemDropPuffLeavesAMedalAtRestOnlyWhenAsked) {
  const struct { int Type, Arg, Medals; } cases[] = {
      {16, 1, 1}, {16, 0, 0}, {10, 1, 1}, {10, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Type << "/" << c.Arg);
    ResetWorld();
    SpawnValueEffect(c.Type, c.Arg, 0, 250.0, 150.0, 0.0, 0.0);
    // Twenty passes leave no medal; the medal only appears on the 21st pass.
    for (int u = 0; u < 20; u++) EffectPass();
    EXPECT_EQ(ItemList.Count(), 0u);
    EffectPass();
    EXPECT_EQ(static_cast<int>(ItemList.Count()), c.Medals);
    if (c.Medals) {
      Item* m = ItemList.First();
      EXPECT_EQ(m->Kind, 0);
      EXPECT_EQ(m->PosX, 250.0);
      EXPECT_EQ(m->PosY, 150.0);
      EXPECT_EQ(m->VelX, 0.0);
      EXPECT_EQ(m->VelY, 0.0);
      EXPECT_EQ(m->Angle, 90.0);
      // The medal sits still at the puff's point with an 80-wide box, so 250 - 40 = 210 and 150 +
      // 40 = 190.
      EXPECT_EQ(m->BoxLeft, 210.0);
      EXPECT_EQ(m->BoxBottom, 190.0);
      EXPECT_EQ(m->Width, 80);
    }
  }
}

TEST_F(EffectRules, BombBlastCancelsOnItsFirstAndThirdUpdatesOnly) {
  // Blast half-size 48 around (300, 200).
  Spawn(0, 290.0, 190.0, 0.0, 0.0);
  Spawn(7, 310.0, 210.0, 0.0, 0.0);
  Spawn(24, 300.0, 230.0, 0.0, 0.0);   // the blast does not spare type 24
  Spawn(14, 300.0, 200.0, 0.0, 0.0);   // large orbs stay
  Spawn(30, 300.0, 200.0, 0.0, 0.0);
  Spawn(1, 354.0, 200.0, 0.0, 0.0);    // outside
  Spawn(1, 350.0, 200.0, 0.0, 0.0);    // box left 348 equals the area's right: no touch
  SpawnEffect(22, 300.0, 200.0, 0.0, 0.0);
  EffectPass();
  EXPECT_EQ(Bullets(0).size() + Bullets(7).size() + Bullets(24).size(), 0u);
  EXPECT_EQ(Bullets(14).size(), 1u);
  EXPECT_EQ(Bullets(30).size(), 1u);
  EXPECT_EQ(Bullets(1).size(), 2u);
  // Each of the three cancelled bullets leaves a type 16 puff and a medal.
  EXPECT_EQ(CountEffects(16), 3);
  EXPECT_EQ(CountItems(0), 3);
  // Blast medals already fall one pixel a frame.
  EXPECT_NEAR(ItemList.First()->VelY, 1.0, 1e-12);

  struct Wave {
    int Update;
    bool Cancelled;
  };
  const Wave waves[] = {{2, false}, {3, true}, {4, false}, {5, false}};
  // Each wave spawns a fresh bullet at the blast centre, then runs one pass. Only the pass that is
  // the blast's third update cancels it.
  for (const Wave& w : waves) {
    SCOPED_TRACE(w.Update);
    EnemyBullet* b = Spawn(2, 300.0, 200.0, 0.0, 0.0);
    EffectPass();
    EXPECT_EQ(b->Alive == 0, w.Cancelled);
  }
}

TEST_F(EffectRules, BlastTreatsBulletsAlreadyEndedThisFrameLikeAnyOther) {
  EnemyBullet* ended = Spawn(0, 300.0, 200.0, 0.0, 0.0);
  ended->Alive = 0;  // touched by the ship earlier this frame
  EnemyBullet* gone = Spawn(0, 300.0, 210.0, 0.0, 0.0);
  gone->Alive = 0;
  gone->OffScreen = 1;
  SpawnEffect(25, 300.0, 200.0, 0.0, 0.0);
  EffectPass();
  // The bullet that ended and is off screen still drops a medal but shows no puff.
  EXPECT_EQ(CountEffects(16), 1);  // none for the one off the screen
  EXPECT_EQ(CountItems(0), 2);     // a medal for each
}

TEST_F(EffectRules, LiveEffectCountFollowsTheListAndClearZeroesIt) {
  for (int i = 0; i < 3; i++) SpawnEffect(13, 300.0, 240.0, 0.0, 0.0);
  SpawnEffect(16, 300.0, 240.0, 0.0, 0.0);
  SpawnEffect(40, 300.0, 240.0, 0.0, 0.0);
  // Type -7 is skipped when counting. Type 40 is counted in its own slot.
  SpawnEffect(-7, 300.0, 240.0, 0.0, 0.0);  // not counted, no harm
  EXPECT_EQ(LiveEffectCount[13], 3);
  EXPECT_EQ(LiveEffectCount[16], 1);
  EXPECT_EQ(LiveEffectCount[40], 1);
  // Ended records are counted until the pass frees them.
  for (int u = 0; u < 34; u++) EffectPass();
  EXPECT_EQ(LiveEffectCount[13], 3);
  EffectPass();
  EXPECT_EQ(LiveEffectCount[13], 0);
  EXPECT_EQ(LiveEffectCount[16], 0);
  EXPECT_EQ(LiveEffectCount[40], 0);
  // A run that ends with live effects starts the next at zero.
  for (int i = 0; i < 5; i++) SpawnEffect(13, 300.0, 240.0, 0.0, 0.0);
  SpawnEffect(27, 300.0, 240.0, 0.0, 0.0);
  // ClearEffects also removes type 27, which never ends on its own, and zeroes every slot.
  ClearEffects();
  for (int t = 0; t < EffectTypeSlots; t++) EXPECT_EQ(LiveEffectCount[t], 0) << t;
  EXPECT_EQ(EffectList.Count(), 0u);
}

TEST_F(EffectRules, PausedEffectsStandStillButTheDeadAreFreed) {
  SpawnEffect(21, 300.0, 240.0, 0.0, 2.0);
  SpawnEffect(21, 300.0, 240.0, 0.0, 2.0);
  EffectList.First()->Alive = 0;
  Paused = 1;
  // Even while paused, the pass frees the dead record; the live one neither moves nor animates.
  EffectPass();
  EXPECT_EQ(EffectList.Count(), 1u);
  EXPECT_EQ(EffectList.First()->PosX, 300.0);
  EXPECT_EQ(EffectList.First()->AnimCounter, 0);
  EXPECT_EQ(LiveEffectCount[21], 1);
  Paused = 0;
  EffectPass();
  // Angle 0 at speed 2 moves the effect 2 pixels right on the first unpaused pass.
  EXPECT_EQ(EffectList.First()->PosX, 302.0);
}

TEST_F(EffectRules, EffectRandomDrawsHappenOnTheFirstUpdateOnly) {
  const struct { int Type, First; } cases[] = {
      {18, 1}, {19, 3}, {20, 2}, {21, 0}, {5, 0}, {32, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetWorld();
    SpawnEffect(c.Type, 300.0, 240.0, 0.0, 0.0);
    Effect* e = EffectList.First();
    // The number of random draws on the first update depends on the type (1, 3 or 2 for types 18,
    // 19 and 20). No later update draws again.
    EXPECT_EQ(DrawsDuring([&] { UpdateEffect(e); }), c.First);
    EXPECT_EQ(DrawsDuring([&] { for (int u = 0; u < 30; u++) UpdateEffect(e); }), 0);
  }
  // Debris keeps its draws: spin first, one thrown away, then the shrink rate.
  ResetWorld();
  SeedRandom(99);
  // This replays the debris draws from seed 99: spin first, one draw discarded, then the rate that
  // sets EffectWork to (rate + 2) * 0.001.
  const int spin = RandomUpTo(359);
  RandomUpTo(23);
  const int rate = RandomUpTo(5);
  SeedRandom(99);
  SpawnEffect(19, 300.0, 240.0, 0.0, 0.0);
  UpdateEffect(EffectList.First());
  EXPECT_EQ(EffectList.First()->Spin, spin);
  EXPECT_EQ(EffectList.First()->EffectWork, (rate + 2) * 0.001);
}

TEST_F(EffectRules, ShipRingsSitOnTheShip) {
  SpawnEffect(30, 100.0, 100.0, 0.0, 0.0);
  Effect* ring = EffectList.First();
  // A ring snaps to the ship's position on each update, wherever it was spawned.
  UpdateEffect(ring);
  EXPECT_EQ(ring->PosX, PlayerX);
  EXPECT_EQ(ring->PosY, PlayerY);
  // The scale starts at 5.0 and falls by 0.2 per update, giving 4.8 after update 1 and 2.6 after
  // update 12.
  EXPECT_NEAR(ring->Scale, 4.8, 1e-12);
  PlayerX = 250.0;
  UpdateEffect(ring);
  EXPECT_EQ(ring->PosX, 250.0);
  EXPECT_NEAR(ring->Scale, 4.6, 1e-12);
}

TEST_F(EffectRules, ScaleOfGrowingAndShrinkingEffectsByUpdate) {
  struct Case {
    int Type, Updates;
    double Scale;
  };
  const Case cases[] = {
      {7, 1, 0.97},  {7, 10, 0.70},  {8, 20, 0.40},  {13, 5, 0.85},  {14, 30, 0.10},
      {15, 1, 1.1},  {15, 8, 1.8},
      {30, 1, 4.8},  {30, 12, 2.6},
      {31, 1, 1.4},  {31, 5, 3.0},   {31, 20, 9.0},
      {20, 1, 0.245}, {20, 40, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.Type << " update " << c.Updates);
    ResetWorld();
    SpawnEffect(c.Type, 300.0, 240.0, 0.0, 0.0);
    Effect* e = EffectList.First();
    for (int u = 0; u < c.Updates; u++) UpdateEffect(e);
    EXPECT_TRUE(e->Alive);
    EXPECT_NEAR(e->Scale, c.Scale, 1e-9);
  }
}

}  // namespace
