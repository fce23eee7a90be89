// The branches of the boss and mid-boss patterns that a first volley does
// not reach, exact in every mode: the stage-1 mid-boss's right pod on its
// turn, the stage-2 boss's right side gun, the stage-5 boss's set of five
// walls and the stage-5 mid-boss's arm shots from its lower side.
#include <utility>
#include <vector>

#include "boss_emission_support.h"
#include "bosses/stage1_midboss.h"
#include "bosses/stage2_boss.h"
#include "bosses/stage5_boss.h"
#include "bosses/stage5_midboss.h"

namespace {
using namespace boss_test;
using namespace boss_emission;

class PatternBranches : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    InvincibleTimer = 0;
  }
};

template <class P>
auto Call(P p) {
  return [p](Enemy* e) { p(e); };
}

// Pattern 2 of the stage-5 boss follows pattern 1 without a reset, which
// leaves its burst count 5 in the wall parity.
Enemy* Stage5BossAfterPattern1() {
  Enemy* e = Stage5BossHost();
  int calls = 1;
  while (Stage5BossPattern1(e) != 5 && calls < 2000) calls++;
  ClearEnemyBullets();
  return e;
}

TEST_F(PatternBranches, FirstVolleysOfTheLaterBranches) {
  // Bullets leaving from a host's muzzles (the hosts stand still).
  auto fromMuzzles = [](Enemy* (*host)(), int type, std::vector<int> muzzles) {
    Enemy* probe = host();
    std::vector<std::pair<double, double>> at;
    for (int k : muzzles) at.push_back({probe->MuzzleX[k], probe->MuzzleY[k]});
    ClearEnemies();
    return FromPoint(type, at);
  };
  const auto rightPod = fromMuzzles(Stage1MidbossHost, 11, {3});
  const auto lowerArms = fromMuzzles(Stage5MidbossHost, 7, {5, 6});
  const std::vector<Row> rows = {
      // Ten pod slots of the left pod (C 65 to 110), then the right pod's
      // first, aimed anew from muzzle 3.
      {"stage-1 mid-boss pattern 1, right pod", Stage1MidbossHost,
       Call(Stage1MidbossPattern1), rightPod, 0, At(115),
       [](int m, Enemy* e, const Volley&) {
         const int k[4] = {1, 1, 3, 1};
         const double v[4] = {3.0, 4.0, 4.5, 4.0};
         return Fan(11, k[m], 20, AimFrom(e, 3), v[m]);
       }},
      // 25 side steps on the left turret, then the right turret's first
      // pair from muzzle 2 (the eighth type-8 volley).
      {"stage-2 boss pattern 1, right side gun", Stage2BossHost, Call(Stage2BossPattern1),
       OfType({8}), 7, ByMode(175, 125, 125, 125),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 2);
         if (Hell(m)) return Fan(8, 4, 3, a, 4.7);
         return Fan(8, 2, 3, a, m == 0 ? 3.5 : 4.5);
       }},
      {"stage-2 boss pattern 1, right side gun's random shots", Stage2BossHost,
       Call(Stage2BossPattern1), OfType({6}), 10, ByMode(175 + 49, 125 + 35, 125 + 35, 125 + 35),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 2);
         if (!Hell(m)) return One(6, a + Draw(17), m == 0 ? 3.5 : 4.5);
         Shots s = One(6, a + Draw(17), 4.5);
         Add(s, One(6, a + Draw(17), 4.2));
         return s;
       }},
      // Wall clock 87: 87 mod 5 (18 - 1) is 2, and the parity is now even.
      {"stage-5 boss pattern 2, five walls", Stage5BossAfterPattern1, Call(Stage5BossPattern2),
       OfType({3}), 1, At(87),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 0);
         const int w = HeavenOrAccel(m) ? 9 : 13;
         Shots s;
         for (double o : {-78, -39, 0, 39, 78}) {
           Add(s, Fan(3, w, 2, a + o, HeavenOrAccel(m) ? 2.0 : 3.0));
         }
         if (Hell(m)) {
           for (double o : {-78, -39, 0, 39, 78}) Add(s, Fan(3, w, 2, a + o, 3.1));
         }
         return s;
       }},
      // Part C of pattern 4: ticks from 405 on, the side flips after 20
      // ticks (frame 500), the lower arms' first volley on the next tick.
      {"stage-5 mid-boss pattern 4, lower arms", Stage5MidbossHost, Call(Stage5MidbossPattern4),
       lowerArms, 0, At(505),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         for (int k = 5; k <= 6; k++) {
           if (Hell(m)) Add(s, Fan(7, 3, 2, AimFrom(e, k), 4));
           else Add(s, One(7, AimFrom(e, k), 4));
         }
         return s;
       }},
      // Part C of pattern 6: ticks from 205 on, the side flips after 20
      // ticks (17 in HELL).
      {"stage-5 mid-boss pattern 6, lower arms", Stage5MidbossHost, Call(Stage5MidbossPattern6),
       lowerArms, 0, ByMode(305, 305, 290, 305),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         for (int k = 5; k <= 6; k++) {
           if (Hell(m)) Add(s, Fan(7, 3, 10, AimFrom(e, k), 4));
           else Add(s, One(7, AimFrom(e, k), HeavenOrAccel(m) ? 3 : 4));
         }
         return s;
       }},
  };
  RunRows(rows);
}

}  // namespace
