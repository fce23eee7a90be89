// Enemy hit rectangles and shot hits: the overlap rule, the collision modes
// for shots and the ship's body, damage and gauges, each shot kind's
// reaction, the order rules of the walk, the phase-dependent layouts and the
// copy for the body test.
#include <vector>

#include "shot_fixture.h"

namespace {
using namespace shot_test;

// An enemy of a kind with no layout of its own and one rectangle set by hand.
Enemy* AddBox(double l, double t, double r, double b, int life = 1000) {
  Enemy* e = AddTarget(50, 300, 200, life);
  e->HitRectCount = 1;
  e->HitLeft[0] = l;
  e->HitTop[0] = t;
  e->HitRight[0] = r;
  e->HitBottom[0] = b;
  return e;
}

PlayerShot* ShotWithRect(int kind, double l, double t, double r, double b) {
  PlayerShot* s = Shoot(kind, (l + r) / 2 + 0.25, (t + b) / 2 + 0.25);
  s->HitLeft = l;
  s->HitTop = t;
  s->HitRight = r;
  s->HitBottom = b;
  return s;
}

TEST_F(ShotWorld, AHitNeedsAStrictOverlapAndNoCoordinateOfExactlyZero) {
  struct Case {
    const char* Name;
    double Shot[4];   // left, top, right, bottom
    double Rect[4];
    bool Hit;
  };
  const Case cases[] = {
      {"overlap", {290, 190, 310, 210}, {280, 180, 320, 220}, true},
      {"one pixel in from the left", {260, 190, 281, 210}, {280, 180, 320, 220}, true},
      {"touching the left edge", {260, 190, 280, 210}, {280, 180, 320, 220}, false},
      {"touching the right edge", {320, 190, 340, 210}, {280, 180, 320, 220}, false},
      {"touching the top edge", {290, 160, 310, 180}, {280, 180, 320, 220}, false},
      {"touching the bottom edge", {290, 220, 310, 240}, {280, 180, 320, 220}, false},
      {"the rectangle's left at 0", {10, 190, 30, 210}, {0, 180, 40, 220}, false},
      {"the rectangle's top at 0", {10, 10, 30, 30}, {5, 0, 40, 40}, false},
      {"the shot's top at 0", {290, 0, 310, 210}, {280, 180, 320, 220}, false},
      {"the shot's right at 0", {-20, 190, 0, 210}, {-40, 180, 40, 220}, false},
      {"negative coordinates are present", {-20, 190, -5, 210}, {-40, 180, -1, 220}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetShotWorld();
    Enemy* e = AddBox(c.Rect[0], c.Rect[1], c.Rect[2], c.Rect[3]);
    PlayerShot* s = ShotWithRect(0, c.Shot[0], c.Shot[1], c.Shot[2], c.Shot[3]);
    HitEnemyWithShots(e);
    EXPECT_EQ(e->PhaseLife[1], c.Hit ? 1000 - 16 : 1000);
    EXPECT_EQ(s->Alive == 0, c.Hit);
  }
  // A kind laid out at x +- 32 around x 32 has its left edge at 0: never hit.
  ResetShotWorld();
  Enemy* e = AddTarget(0, 32, 200);
  EXPECT_EQ(e->HitLeft[0], 0);
  Shoot(0, 40, 200);
  HitEnemyWithShots(e);
  EXPECT_EQ(e->PhaseLife[1], 1000);
}

TEST_F(ShotWorld, TheCollisionModeDecidesWhoTestsTheRectangles) {
  struct Case {
    int Mode;
    bool Damaged;       // shots take life
    bool ShotReacts;    // the shot ends as on a hit
    bool BodyTouches;   // the ship's body test
  };
  const Case cases[] = {
      {CollideShotsAndBody, true, true, true},
      {CollideNothing, false, false, false},
      {CollideBodyOnly, false, false, true},
      {CollideShotsOnly, true, true, false},
      {CollideStopShots, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    ResetShotWorld();
    Enemy* e = AddTarget(4, 320, 400, 1000, c.Mode);   // over the ship
    PlayerShot* s = Shoot(0, 320, 390);
    HitEnemyWithShots(e);
    EXPECT_EQ(e->PhaseLife[1] < 1000, c.Damaged);
    EXPECT_EQ(e->GaugeTimer, c.Damaged ? 40 : 0);
    EXPECT_EQ(e->FlashTimer, c.Damaged ? 2 : 0);
    EXPECT_EQ(s->Alive == 0, c.ShotReacts);
    HitTestPlayer();
    EXPECT_EQ(MissCount, c.BodyTouches ? 1 : 0);
  }
  // An enemy whose death has started is passed over whatever its mode.
  ResetShotWorld();
  Enemy* e = AddTarget(4, 320, 200);
  e->Phase = PhaseDying;
  e->PhaseLife[10] = 50;
  PlayerShot* s = Shoot(0, 320, 200);
  HitEnemyWithShots(e);
  EXPECT_EQ(s->Alive, 1);
  EXPECT_EQ(e->PhaseLife[10], 50);
}

TEST_F(ShotWorld, HitsLowerTheBreakGaugeOnlyInTheBurstAndFillTheBurstGaugeUpTo2000) {
  struct Case {
    int Burst;
    int Break;
    int Gauge;
    int Shots;   // kind 0: damage 16, gain 2
    int LifeAfter, BreakAfter, GaugeAfter;
  };
  const Case cases[] = {
      {0, 500, 0, 1, 984, 500, 2},
      {1, 500, 0, 1, 984, 484, 2},
      {1, 500, 0, 3, 952, 452, 6},
      {1, 10, 0, 1, 984, 0, 2},          // the break gauge stops at 0
      {0, -5, 0, 1, 984, 0, 2},          // and is held there
      {0, 0, 1999, 1, 984, 0, 2000},
      {0, 0, 2000, 2, 968, 0, 2000},
      {0, 0, 1995, 3, 952, 0, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "burst " << c.Burst << " break " << c.Break << " gauge "
                                    << c.Gauge << " shots " << c.Shots);
    ResetShotWorld();
    BurstActive = static_cast<unsigned char>(c.Burst);
    BurstGauge = c.Gauge;
    Enemy* e = AddTarget(4, 320, 200);
    e->BreakGauge = c.Break;
    for (int i = 0; i < c.Shots; i++) Shoot(0, 310 + i, 200);
    HitEnemyWithShots(e);
    EXPECT_EQ(e->PhaseLife[1], c.LifeAfter);
    EXPECT_EQ(e->BreakGauge, c.BreakAfter);
    EXPECT_EQ(BurstGauge, c.GaugeAfter);
  }
}

TEST_F(ShotWorld, EachShotKindReactsToAHitInItsOwnWay) {
  struct Case {
    int Kind;
    bool Ends;
    bool Flagged;      // a laser segment told it was stopped
    bool BeamHit;      // BeamHitTimer set
    bool Locks;        // becomes the lock-on target
    bool Damages;
  };
  const Case cases[] = {
      {0, true, false, false, false, true},
      {31, true, false, false, false, true},
      {6, false, false, true, false, true},
      {17, false, false, true, false, false},   // no damage until its first step
      {40, false, false, true, false, false},
      {11, false, false, false, false, true},
      {12, false, false, false, false, true},
      {32, false, false, false, false, true},
      {37, false, false, false, false, true},
      {42, false, false, false, false, true},
      {13, false, true, false, false, false},
      {15, false, true, false, false, false},
      {33, false, true, false, false, false},
      {38, false, true, false, false, false},
      {22, true, false, false, true, true},
      {24, true, false, false, true, true},
      {14, false, false, false, false, false},   // never hits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetShotWorld();
    Enemy* e = AddTarget(27, 320, 200);
    SpawnPlayerShotWithParent(c.Kind, ShotParentPlayer, 320, 200, 270, 0, 0);
    PlayerShot* s = FirstShot(c.Kind);
    s->HitLeft = 310; s->HitTop = 190; s->HitRight = 330; s->HitBottom = 210;
    HitEnemyWithShots(e);
    EXPECT_EQ(s->Alive == 0, c.Ends);
    EXPECT_EQ(s->HitFlag == 1, c.Flagged);
    EXPECT_EQ(BeamHitTimer == 10, c.BeamHit);
    EXPECT_EQ(LockedTarget.Get() == e, c.Locks);
    EXPECT_EQ(e->PhaseLife[1] < 1000, c.Damages);
    EXPECT_EQ(e->GaugeTimer, c.Kind == 14 ? 0 : 40);
  }
  // A lock-on shot keeps a target that still lives.
  ResetShotWorld();
  Enemy* first = AddTarget(4, 100, 100);
  Enemy* second = AddTarget(4, 320, 200);
  LockedTarget = EnemyRef::To(first);
  Shoot(22, 320, 200);
  HitEnemyWithShots(second);
  EXPECT_EQ(LockedTarget.Get(), first);
  // ... and takes the new one once the old one is gone.
  ClearEnemy(first);
  Shoot(22, 321, 200);
  HitEnemyWithShots(second);
  EXPECT_EQ(LockedTarget.Get(), second);
}

TEST_F(ShotWorld, AShotHitsAnEnemyOnceEvenOverTwoOfItsRectangles) {
  Enemy* e = AddTarget(2, 320, 200);   // [0] x +- 32, [1] x - 64..x - 32
  PlayerShot* s = ShotWithRect(1, 280, 190, 300, 210);   // over [0] and [1]
  HitEnemyWithShots(e);
  EXPECT_EQ(e->PhaseLife[1], 1000 - 40);
  EXPECT_EQ(s->Alive, 0);
}

TEST_F(ShotWorld, AKillStopsTheTestAndLaterShotsFlyOn) {
  Enemy* e = AddTarget(4, 320, 200, 20);
  PlayerShot* a = Shoot(0, 318, 200);
  PlayerShot* b = Shoot(0, 320, 200);
  PlayerShot* c = Shoot(0, 322, 200);
  HitEnemyWithShots(e);
  EXPECT_EQ(e->PhaseLife[1], 0);     // 20 - 16 - 16, held at 0
  EXPECT_EQ(e->GaugeTimer, 0);
  EXPECT_EQ(a->Alive, 0);
  EXPECT_EQ(b->Alive, 0);
  EXPECT_EQ(c->Alive, 1);
  // With no life left, only the first shot in the list is tested.
  HitEnemyWithShots(e);
  EXPECT_EQ(c->Alive, 1);
  PlayerShot* d = Shoot(9, 320, 200);   // priority 100: first in the list
  Shoot(0, 320, 201);
  HitEnemyWithShots(e);
  EXPECT_EQ(d->Alive, 0);
  EXPECT_EQ(c->Alive, 1);
}

// The walk takes every shot of the list for every enemy: a shot ended by
// an earlier enemy of the same pass, or by its own move in the last shot
// pass, is still in the list and still hits, once per enemy.
TEST_F(ShotWorld, EveryEnemyUnderAShotTakesItsHitEvenAfterTheShotHasEnded) {
  struct Case {
    const char* Name;
    int Kind;
    bool EndedBefore;   // the shot left the screen in the last shot pass
    bool Ends;          // its reaction ends it
  };
  const Case cases[] = {
      {"a shot that ends on its hit", 0, false, true},
      {"the bomb, which pierces", 42, false, false},
      {"a shot that left the screen last pass", 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // One enemy alone: the damage and the draws of one reaction.
    ResetShotWorld();
    Enemy* alone = AddTarget(4, 320, 200);
    PlayerShot* s = Shoot(c.Kind, 320, 200);
    const int damage = s->Damage;
    if (c.EndedBefore) s->Alive = 0;
    const int drawsAlone = DrawsDuring([] { PlayFrame(); });
    EXPECT_EQ(alone->PhaseLife[1], 1000 - damage);
    // Two enemies over each other: each takes the hit, and the reaction
    // runs once for each.
    ResetShotWorld();
    Enemy* front = AddTarget(4, 320, 200);
    Enemy* back = AddTarget(4, 322, 200);
    s = Shoot(c.Kind, 320, 200);
    if (c.EndedBefore) s->Alive = 0;
    const int drawsBoth = DrawsDuring([] { PlayFrame(); });
    EXPECT_GT(damage, 0);
    EXPECT_EQ(front->PhaseLife[1], 1000 - damage);
    EXPECT_EQ(back->PhaseLife[1], 1000 - damage);
    EXPECT_EQ(back->GaugeTimer, 40);
    EXPECT_EQ(drawsBoth, 2 * drawsAlone);
    if (c.Ends) {
      EXPECT_GT(drawsAlone, 0);
    }
  }
}

struct Rect {
  int Index;
  double L, R, T, B;
};

TEST_F(ShotWorld, PhaseAndParameterDependentKindsLayOutTheirRectanglesAsTabled) {
  const double x = 200, y = 150;
  // Anchor k sits at (100 + 10k, 50 + 5k); part point k at (300 + 10k, 250 + 5k).
  auto ax = [](int k) { return 100.0 + 10 * k; };
  auto ay = [](int k) { return 50.0 + 5 * k; };
  const double keep = 7777;   // rectangles a row does not name keep their values
  struct Case {
    int Kind;
    int Phase;
    double P1;
    std::vector<Rect> Rects;
  };
  const Case cases[] = {
      {5, 1, 0, {{0, x - 80, x + 64, y - 64, y + 48}, {1, x + 64, x + 96, y - 80, y + 16}, {2, keep, keep, keep, keep}}},
      {5, 1, 1, {{0, x - 64, x + 80, y - 64, y + 48}, {1, x - 96, x - 64, y - 80, y + 16}}},
      {30, 1, 0, {{0, x - 64, x + 64, y - 60, y + 60}, {1, x - 104, x - 40, y + 24, y + 88}, {2, x + 32, x + 96, y - 96, y + 32}}},
      {30, 1, 2, {{1, x + 40, x + 104, y + 24, y + 88}, {2, x - 96, x - 32, y - 96, y + 32}}},
      {101, 1, 0, {{0, x - 72, x + 32, y - 48, y + 16}, {1, x, x + 32, y + 24, y + 56}}},
      {101, 1, 1, {{0, x + 8, x + 32, y - 48, y + 16}, {1, x - 32, x, y + 24, y + 56}}},
      {101, 1, 2, {{0, x - 140, x + 140, y - 32, y + 48}, {1, keep, keep, keep, keep}}},
      {101, 1, 3, {{0, keep, keep, keep, keep}, {1, keep, keep, keep, keep}}},
      {200, 1, 0, {{0, x - 80, x + 80, y - 28, y + 68}, {1, x - 132, x - 68, y - 4, y + 52},
                   {2, x - 168, x - 128, y + 46, y + 66}, {3, x + 68, x + 132, y - 4, y + 52},
                   {4, x + 128, x + 168, y + 46, y + 66}}},
      {200, 2, 0, {{0, x - 80, x + 80, y - 28, y + 68}, {1, x - 176, x - 80, y - 32, y + 64},
                   {2, 0, 0, 0, 0}, {3, x + 80, x + 176, y - 32, y + 64}, {4, 0, 0, 0, 0}}},
      {220, 0, 0, {{0, x - 80, x + 80, y - 28, y + 68}, {1, x - 132, x - 68, y + 20, y + 76},
                   {2, x - 168, x - 128, y + 70, y + 90}, {3, x + 68, x + 132, y + 20, y + 76},
                   {4, x + 128, x + 168, y + 70, y + 90}}},
      {220, 3, 0, {{0, x - 48, x + 48, y - 28, y + 68}, {1, x - 112, x - 48, y + 36, y + 68},
                   {2, 0, 0, 0, 0}, {3, x + 48, x + 112, y + 36, y + 68},
                   {4, x - 16, x + 16, y - 68, y - 22}}},
      {230, 3, 0, {{0, x - 56, x + 56, y - 56, y + 56}, {1, ax(1) - 8, ax(1) + 40, ay(1) - 64, ay(1) + 32},
                   {2, ax(2) - 40, ax(2) + 8, ay(2) - 64, ay(2) + 32}, {3, ax(3) - 48, ax(3) + 48, ay(3) - 36, ay(3) + 36},
                   {4, ax(4) - 24, ax(4) + 8, ay(4) - 16, ay(4) + 16}, {5, ax(5) - 8, ax(5) + 24, ay(5) - 16, ay(5) + 16}}},
      {230, 4, 0, {{3, ax(3) - 48, ax(3) + 48, ay(3) - 36, ay(3) + 36}, {4, 0, 0, 0, 0}, {5, 0, 0, 0, 0}}},
      {240, 5, 0, {{0, ax(1) - 120, ax(1) + 120, ay(1) - 36, ay(1) + 36},
                   {1, ax(1) - 172, ax(1) - 100, ay(1) - 28, ay(1) + 68},
                   {2, ax(1) + 100, ax(1) + 172, ay(1) - 28, ay(1) + 68},
                   {3, ax(2) - 64, ax(2) + 64, ay(2) - 56, ay(2) + 56},
                   {4, ax(3) - 40, ax(3) + 40, ay(3) - 56, ay(3) + 40},
                   {5, ax(4) - 40, ax(4) + 40, ay(4) - 56, ay(4) + 40},
                   {6, keep, keep, keep, keep}, {7, keep, keep, keep, keep}}},
      {240, 6, 0, {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0},
                   {3, ax(2) - 64, ax(2) + 64, ay(2) - 56, ay(2) + 56}, {4, 0, 0, 0, 0}, {5, 0, 0, 0, 0},
                   {6, keep, keep, keep, keep}, {7, keep, keep, keep, keep}}},
      {240, 7, 0, {{0, 0, 0, 0, 0}, {3, ax(2) - 64, ax(2) + 64, ay(2) - 56, ay(2) + 56},
                   {6, ax(5) - 80, ax(5), ay(5) - 48, ay(5) + 32},
                   {7, ax(6), ax(6) + 80, ay(6) - 48, ay(6) + 32}}},
      {250, 5, 0, {{0, x - 32, x + 32, y - 24, y + 24}, {1, x + 8, x + 56, y, y + 32}, {2, x - 56, x - 8, y, y + 32}}},
      {250, 6, 0, {{0, x - 32, x + 32, y - 24, y + 24}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}},
      {130, 1, 0, {{0, x - 40, x + 40, y - 32, y + 32}, {1, ax(1) - 16, ax(1) + 16, ay(1) - 16, ay(1) + 16},
                   {2, ax(2) - 32, ax(2) + 32, ay(2) - 32, ay(2) + 32},
                   {8, ax(8) - 32, ax(8) + 32, ay(8) - 32, ay(8) + 32}, {9, keep, keep, keep, keep}}},
      {241, 1, 0, {{0, 288, 312, 238, 262}, {11, 398, 422, 293, 317}, {12, keep, keep, keep, keep}}},
      {24, 1, 0, {{0, ax(0) - 80, ax(0) + 80, ay(0) - 64, ay(0) + 64}}},
      {9, 1, 0, {{0, x - 32, x + 32, y - 40, y + 16}, {1, 276, 324, 218, 282},
                 {2, 286, 358, 239, 287}, {3, 272, 344, 244, 292}}},
      {50, 1, 0, {{0, keep, keep, keep, keep}}},   // a kind without rectangles writes none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " phase " << c.Phase << " p1 " << c.P1);
    ResetShotWorld();
    Enemy* e = AddTarget(50, x, y);
    for (int i = 0; i < EnemyHitRects; i++) {
      e->HitLeft[i] = e->HitRight[i] = e->HitTop[i] = e->HitBottom[i] = keep;
    }
    for (int k = 0; k < 16; k++) {
      e->AnchorX[k] = ax(k);
      e->AnchorY[k] = ay(k);
    }
    for (int k = 0; k < 36; k++) {
      e->PartX[k] = 300 + 10 * k;
      e->PartY[k] = 250 + 5 * k;
    }
    e->Kind = c.Kind;
    e->Phase = c.Phase;
    e->Param1 = c.P1;
    LayoutEnemyHitRects(e);
    for (const Rect& r : c.Rects) {
      SCOPED_TRACE(r.Index);
      EXPECT_EQ(e->HitLeft[r.Index], r.L);
      EXPECT_EQ(e->HitRight[r.Index], r.R);
      EXPECT_EQ(e->HitTop[r.Index], r.T);
      EXPECT_EQ(e->HitBottom[r.Index], r.B);
    }
  }
}

TEST_F(ShotWorld, TheBodyTestCopiesAtMostFortyEightRectangles) {
  struct Case {
    int Count;
    int Copied;
  };
  const Case cases[] = {{-3, 0}, {0, 0}, {3, 3}, {48, 48}, {49, 48}, {1000, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Count);
    ResetShotWorld();
    Enemy* e = AddTarget(50, 300, 200);
    for (int i = 0; i < EnemyHitRects; i++) {
      e->HitLeft[i] = 1 + i;
      e->HitTop[i] = 100 + i;
      e->HitRight[i] = 200 + i;
      e->HitBottom[i] = 300 + i;
    }
    e->HitRectCount = c.Count;
    // Room past the 48 entries shows any write beyond them.
    double l[64], t[64], r[64], b[64];
    for (int i = 0; i < 64; i++) l[i] = t[i] = r[i] = b[i] = -1;
    CopyEnemyHitRects(e, l, t, r, b);
    for (int i = 0; i < 64; i++) {
      const bool copied = i < c.Copied;
      ASSERT_EQ(l[i], copied ? 1 + i : -1) << i;
      ASSERT_EQ(t[i], copied ? 100 + i : -1) << i;
      ASSERT_EQ(r[i], copied ? 200 + i : -1) << i;
      ASSERT_EQ(b[i], copied ? 300 + i : -1) << i;
    }
  }
}

}  // namespace
