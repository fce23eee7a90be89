// The bosses' patterns (stages 1, 2, 3 and 5 and the extra boss) and their
// children that fire, first volleys exact: for each pattern and each layer of
// it that starts on its own, in every difficulty mode, the frame of its volley
// counted from the pattern's start, and every bullet's type, direction and
// speed as the design's formulas give them.
#include <vector>

#include "boss_emission_support.h"
#include "bosses/extra_boss.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage2_boss.h"
#include "bosses/stage3_boss.h"
#include "bosses/stage5_boss.h"

namespace {
using namespace boss_test;
using namespace boss_emission;

class BossFirstVolleys : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // Zeroed only after the base setup has run, so the base cannot leave a different value; every
    // row of every test starts with InvincibleTimer at 0.
    InvincibleTimer = 0;
  }
};

// Each Call overload turns a pattern routine into the one-argument action a row takes and drops
// any return value; the form taking k binds k, so one routine can run as several variants, as the
// stage 2 loops do.
auto Call(int (*p)(Enemy*)) {
  return [p](Enemy* e) { p(e); };
}
auto Call(int (*p)(Enemy*, int), int k) {
  return [p, k](Enemy* e) { p(e, k); };
}
auto Call(void (*p)(Enemy*)) {
  return [p](Enemy* e) { p(e); };
}
// Ignores the enemy it is given and updates the whole enemy list, so rows for spawned children
// (drones, orbs, turrets, mines, the drone's return shot) run through the general update and not
// through a single pattern call.
void UpdateAll(Enemy*) { UpdateEnemies(); }

// A fan of a real number of bullets: i = 0, 1, ... while i < n, centred with n.
Shots RealFan(int type, double n, double step, double c, double speed) {
  Shots s;
  // With n = 2.5, step 12 and c 45, i runs 0, 1 and 2 because 2 < 2.5, and the offset taken off is
  // 12 * 1.5 / 2 = 9, giving 36, 48 and 60 degrees. The count is the ceiling of n, while the
  // centring uses n itself.
  for (int i = 0; i < n; i++) s.push_back({type, c + step * i - step * (n - 1) / 2, speed});
  return s;
}

// ---- stage 1 ---------------------------------------------------------------

TEST_F(BossFirstVolleys, Stage1) {
  // Two aimed type-9 fans of 4 and 5 bullets from index 4, both 0.5 faster per volley, so volley 1
  // in mode 0 flies at 2.7 and 3.7. Hell modes widen them to 6 and 7 bullets at 35-degree steps.
  auto pattern3 = [](int m, Enemy* e, int volley) {
    const double r4 = AimFrom(e, 4);
    const double up = 0.5 * volley;
    if (m == 0) {
      Shots s = Fan(9, 4, 30, r4, 2.2 + up);
      Add(s, Fan(9, 5, 30, r4, 3.2 + up));
      return s;
    }
    if (!Hell(m)) {
      Shots s = Fan(9, 4, 30, r4, 3.2 + up);
      Add(s, Fan(9, 5, 30, r4, 4.2 + up));
      return s;
    }
    Shots s = Fan(9, 6, 35, r4, 3.5 + up);
    Add(s, Fan(9, 7, 35, r4, 4.5 + up));
    return s;
  };
  // d1 is the volley index. The type-3 centre turns 10 degrees per volley and the type-2 one 13,
  // so volley 1 aims at AimFrom(e, 2) + 80 and + 77. The c loop adds two type-3 shots 0.2 apart in
  // speed, and Hell modes add a 3-degree pair at each.
  auto stream4 = [](int m, Enemy* e, int d1) {
    const double a = AimFrom(e, 2) + 90 - 10 * d1;
    const double b = AimFrom(e, 2) + 90 - 13 * d1;
    const double u = m == 0 ? 2.0 : 3.0;
    Shots s;
    for (int c = 0; c <= 1; c++) {
      Add(s, One(3, a, 0.2 * c + u));
      if (Hell(m)) Add(s, Fan(3, 2, 3, a, 0.2 * c + 3.2));
    }
    Add(s, One(2, b, 2.0));
    if (Hell(m)) Add(s, One(2, b, 2.2));
    return s;
  };
  // The tables are indexed by the mode m, so m must be 0 to 3. w mirrors the two fans about 90
  // degrees: with d3 = 0 it is 0 and both fans share the centre 90, while d3 = 1 moves them apart
  // by 30 * Sin(30) each way.
  auto upper5 = [](int m, int d3) {
    const int n[4] = {4, 6, 9, 6};
    const double step[4] = {30, 25, 21, 25};
    const double v[4] = {2.0, 3.0, 3.2, 3.0};
    const double w = 30 * Sin(30.0 * d3);
    Shots s = Fan(7, n[m], step[m], 90 + w, v[m]);
    Add(s, Fan(7, n[m], step[m], 90 - w, v[m]));
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1 lower guns", Stage1BossHost, Call(Stage1BossPattern1), OfType({1}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // Hell modes fire 3-bullet fans from indices 0 and 1 and other modes single shots, at the
         // per-mode speed from the table.
         const int k = Hell(m) ? 3 : 1;
         const double v[4] = {2.5, 3.0, 4.0, 3.0};
         Shots s = Fan(1, k, 3, AimFrom(e, 0), v[m]);
         Add(s, Fan(1, k, 3, AimFrom(e, 1), v[m]));
         return s;
       }},
      {"pattern 1 side guns", Stage1BossHost, Call(Stage1BossPattern1), OfType({6}), 0,
       ByMode(240, 200, 200, 200),
       [](int m, Enemy* e, const Volley&) {
         // The two Spread values are taken d2 then d3, before any bullet is built, and this order
         // is part of what the expectation reproduces.
         const int d2 = Spread(60);
         const int d3 = Spread(60);
         // Each pass turns both guns by another 120 degrees, so 3 passes go round the circle once
         // and Hell's 6 passes go round twice. In Hell each gun adds two one-plus-pair layers at
         // two speed sets, which is 6 bullets per gun per pass against 3 elsewhere.
         const int passes = Hell(m) ? 6 : 3;
         Shots s;
         for (int p = 0; p < passes; p++) {
           for (int gun = 2; gun <= 3; gun++) {
             const double b = AimFrom(e, gun) + (gun == 2 ? d2 : d3) + 120 * p;
             if (m == 0) {
               Add(s, One(6, b, 1.8));
               Add(s, Fan(6, 2, 8, b, 1.6));
             } else if (!Hell(m)) {
               Add(s, One(6, b, 2.8));
               Add(s, Fan(6, 2, 8, b, 2.6));
             } else {
               Add(s, One(6, b, 3.0));
               Add(s, Fan(6, 2, 8, b, 2.8));
               Add(s, One(6, b, 2.8));
               Add(s, Fan(6, 2, 8, b, 2.6));
             }
           }
         }
         return s;
       }},
      {"pattern 2 first burst", Stage1BossHost, Call(Stage1BossPattern2), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return Stage1BossRingBurst(m, false); }},
      {"pattern 2 second burst", Stage1BossHost, Call(Stage1BossPattern2), Any, 1, At(40),
       [=](int m, Enemy*, const Volley&) { return Stage1BossRingBurst(m, true); }},
      {"pattern 3", Stage1BossHost, Call(Stage1BossPattern3), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return pattern3(m, e, 0); }},
      {"pattern 3, second volley", Stage1BossHost, Call(Stage1BossPattern3), Any, 1, At(3),
       [=](int m, Enemy* e, const Volley&) { return pattern3(m, e, 1); }},
      {"pattern 4 lower guns", Stage1BossHost, Call(Stage1BossPattern4), OfType({7}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         const double v[4] = {3.0, 4.0, 4.5, 4.0};
         return Fan(7, Hell(m) ? 3 : 1, 2, AimFrom(e, 0), v[m]);
       }},
      {"pattern 4 side stream", Stage1BossHost, Call(Stage1BossPattern4), OfType({2, 3}), 0,
       ByMode(204, 201, 201, 201), [=](int m, Enemy* e, const Volley&) { return stream4(m, e, 0); }},
      {"pattern 4 side stream, second volley", Stage1BossHost, Call(Stage1BossPattern4),
       OfType({2, 3}), 1, ByMode(210, 204, 204, 204),
       [=](int m, Enemy* e, const Volley&) { return stream4(m, e, 1); }},
      {"pattern 5 upper guns", Stage1BossHost, Call(Stage1BossPattern5), OfType({7}), 0, At(0),
       [=](int m, Enemy*, const Volley&) { return upper5(m, 0); }},
      {"pattern 5 upper guns, second burst", Stage1BossHost, Call(Stage1BossPattern5), OfType({7}), 3,
       ByMode(50, 50, 40, 50), [=](int m, Enemy*, const Volley&) { return upper5(m, 1); }},
      {"pattern 5 centre stream", Stage1BossHost, Call(Stage1BossPattern5), OfType({9}), 0, At(201),
       [](int m, Enemy* e, const Volley&) {
         const double r0 = AimFrom(e, 4);
         Shots s = Fan(9, 1, 25, r0, m == 0 ? 2.0 : 3.0);
         if (Hell(m)) Add(s, Fan(9, 2, 25, r0, 3.2));
         return s;
       }},
      {"pattern 6 rings", Stage1BossHost, Call(Stage1BossPattern6), OfType({1}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         Shots gun;
         if (m == 0) {
           // Mode 0 pairs a 10-bullet ring with one turned 18 degrees, half its spacing. Other
           // modes use 12 bullets and 15 degrees, and Hell adds a 14-bullet pair turned 180/14.
           // Times(2, gun) expects that whole set twice.
           gun = Ring(1, 10, 0, 3.0);
           Add(gun, Ring(1, 10, 18, 3.4));
         } else {
           gun = Ring(1, 12, 0, 4.0);
           Add(gun, Ring(1, 12, 15, 4.4));
           if (Hell(m)) {
             Add(gun, Ring(1, 14, 0, 4.2));
             Add(gun, Ring(1, 14, 180.0 / 14, 4.6));
           }
         }
         return Times(2, gun);
       }},
      {"pattern 6 triple fan", Stage1BossHost, Call(Stage1BossPattern6), OfType({9}), 0, At(30),
       [](int m, Enemy* e, const Volley&) {
         const double r4 = AimFrom(e, 4);
         Shots s;
         // A wide 13-bullet fan at 13-degree steps, then narrow 8- and 9-bullet fans 2 degrees
         // apart, one even count and one odd, at rising speeds. Hell widens all three by two
         // bullets.
         if (m == 0) {
           s = Fan(9, 13, 13, r4, 2.0);
           Add(s, Fan(9, 8, 2, r4, 2.4));
           Add(s, Fan(9, 9, 2, r4, 2.6));
         } else if (!Hell(m)) {
           s = Fan(9, 13, 13, r4, 3.0);
           Add(s, Fan(9, 8, 2, r4, 3.4));
           Add(s, Fan(9, 9, 2, r4, 3.6));
         } else {
           s = Fan(9, 15, 11, r4, 3.2);
           Add(s, Fan(9, 10, 2, r4, 3.6));
           Add(s, Fan(9, 11, 2, r4, 3.8));
         }
         return s;
       }},
      {"pattern 6 stream", Stage1BossHost, Call(Stage1BossPattern6), OfType({7}), 0, At(75),
       [](int m, Enemy* e, const Volley&) {
         const double r4 = AimFrom(e, 4);
         // Mode 0 fires a single 9-bullet fan. Other modes fire a 13-bullet fan at 6.3, and Hell
         // adds copies turned 2 degrees each way at 6.2.
         if (m == 0) return Fan(7, 9, 19, r4, 4.3);
         Shots s = Fan(7, 13, 15, r4, 6.3);
         if (Hell(m)) {
           Add(s, Fan(7, 13, 15, r4 + 2, 6.2));
           Add(s, Fan(7, 13, 15, r4 - 2, 6.2));
         }
         return s;
       }},
  };
  // Each row gives a host, the action run per frame, a bullet filter, a volley index, the frame
  // for each mode and the expected shots; the whole table is handed over in one call.
  RunRows(rows);
}

// ---- stage 2 ---------------------------------------------------------------

TEST_F(BossFirstVolleys, Stage2) {
  // Five centres lie 30 degrees apart from -60 to +60 about the aim, and each gets a lead shot
  // plus k + 2 widening pairs. With k = 0 outside Hell that is 1 + 2 * 2 = 5 bullets per centre
  // and 25 in all. Pair speeds fall by 0.2 per step in HeavenOrAccel modes and by 0.5 otherwise.
  auto pattern2 = [](int m, Enemy* e, int k) {
    const double a = AimFrom(e, 0);
    Shots s;
    for (int d = -60; d <= 60; d += 30) {
      const double c = a + d;
      if (HeavenOrAccel(m)) {
        Add(s, One(9, c, 3.0));
        for (int i = 1; i <= k + 2; i++) Add(s, Fan(9, 2, 2.0 * i, c, 3.0 - 0.2 * i));
      } else if (!Hell(m)) {
        Add(s, One(9, c, 5));
        for (int i = 1; i <= k + 2; i++) Add(s, Fan(9, 2, 3.0 * i, c, 5 - 0.5 * i));
      } else {
        // Hell fires three leads at 7, 6 and 5 and, for each i, three pairs 2i, 3i and 4i degrees
        // wide. With k = 0 that makes 3 + 2 * 6 = 15 bullets per centre.
        for (double v : {7.0, 6.0, 5.0}) Add(s, One(9, c, v));
        for (int i = 1; i <= k + 2; i++) {
          Add(s, Fan(9, 2, 2.0 * i, c, 7 - 0.5 * i));
          Add(s, Fan(9, 2, 3.0 * i, c, 6 - 0.5 * i));
          Add(s, Fan(9, 2, 4.0 * i, c, 5 - 0.5 * i));
        }
      }
    }
    return s;
  };
  auto pattern3 = [](int m, Enemy* e, int k) {
    const double top = AimFrom(e, 0);
    // a is drawn before b, so Spread(15) comes before Spread(3). Speed rises 0.4 per variant: k =
    // 2 in any mode but 0 gives 4.2 + 0.8 = 5.0.
    const double a = top + Spread(15);
    const double v = (m == 0 ? 3.2 : 4.2) + 0.4 * k;
    Shots s = Times(2, Hell(m) ? Fan(12, 5, 7, a, v) : Fan(12, 3, 7, a, v));
    const double b = top + Spread(3);
    const double vb = m == 0 ? 5 : 6;
    // The type-9 fan has k + 1 bullets at k-degree steps, so variant 0 is a single shot. Hell
    // repeats it 30 degrees to each side.
    Add(s, Fan(9, k + 1, k, b, vb));
    if (Hell(m)) {
      Add(s, Fan(9, k + 1, k, b - 30, vb));
      Add(s, Fan(9, k + 1, k, b + 30, vb));
    }
    return s;
  };
  auto sideTurrets5 = [](int m, int a1) {
    // a1 is the volley index. Volley 0 fires straight at 110 and 70, and later volleys bend these
    // by a1 * Sin(10 * a1) and a1 * Sin(-10 * a1). Hell splits each direction into a pair 1 degree
    // either side, at 3.2.
    const double r1 = 110 + a1 * Sin(10.0 * a1);
    const double r2 = 70 + a1 * Sin(-10.0 * a1);
    if (Hell(m)) return Shots{{0, r1 - 1, 3.2}, {0, r1 + 1, 3.2}, {0, r2 - 1, 3.2}, {0, r2 + 1, 3.2}};
    return Shots{{0, r1, 3.0}, {0, r2, 3.0}};
  };
  auto upperGuns7 = [](int m, double r1) {
    // The second volley uses r1 = 175, or 171 in mode 3, against 180 for the first.
    if (m == 0) return One(13, r1, 2.0);
    if (!Hell(m)) return Fan(13, 3, 5, r1, 3.0);
    Shots s = Fan(13, 5, 5, r1, 3.0);
    Add(s, Fan(13, 5, 5, r1, 3.2));
    return s;
  };
  std::vector<Row> rows = {
      {"pattern 1 side program", Stage2BossHost, Call(Stage2BossPattern1), OfType({8}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 1);
         // Hell fires four type-8 bullets at 4.7. Other modes fire a pair, slower in mode 0.
         if (Hell(m)) return Fan(8, 4, 3, a, 4.7);
         return Fan(8, 2, 3, a, m == 0 ? 3.5 : 4.5);
       }},
      {"pattern 1 side program, random shots", Stage2BossHost, Call(Stage2BossPattern1), OfType({6}),
       0, ByMode(49, 35, 35, 35),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 1);
         // Each shot makes its own Draw(17) call, in the order the shots are added, so Hell's two
         // shots take successive draws.
         if (!Hell(m)) return One(6, a + Draw(17), m == 0 ? 3.5 : 4.5);
         Shots s = One(6, a + Draw(17), 4.5);
         Add(s, One(6, a + Draw(17), 4.2));
         return s;
       }},
      {"pattern 1 top program", Stage2BossHost, Call(Stage2BossPattern1), OfType({3}), 0, At(245),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 0);
         if (m == 0) return Fan(3, 11, 15, a, 2.5);
         if (!Hell(m)) return Fan(3, 13, 13, a, 2.8);
         Shots s = Fan(3, 13, 13, a, 3.2);
         Add(s, Fan(3, 12, 13, a, 2.0));
         return s;
       }},
      {"pattern 4 turrets", Stage2BossHost, Call(Stage2BossPattern4), OfType({7, 8}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         if (!Hell(m)) {
           // Outside Hell there are two 3-bullet fans at 120-degree steps centred on 0 and 60, six
           // directions 60 degrees apart. Hell fires 4-bullet fans at 90-degree steps, as type 7
           // at 2.5 and as type 8 at 2.3.
           Shots s = Fan(8, 3, 120, 0, 2.5);
           Add(s, Fan(8, 3, 120, 60, 2.5));
           return s;
         }
         Shots s = Fan(7, 4, 90, 0, 2.5);
         Add(s, Fan(7, 4, 90, 60, 2.5));
         Add(s, Fan(8, 4, 90, 0, 2.3));
         Add(s, Fan(8, 4, 90, 60, 2.3));
         return s;
       }},
      {"pattern 4 upper guns", Stage2BossHost, Call(Stage2BossPattern4), OfType({12}), 0,
       ByMode(168, 161, 161, 161),
       [](int m, Enemy*, const Volley&) {
         // In Hell, two 4-bullet fans at 90-degree steps with centres 45 apart give eight
         // directions 45 degrees apart. Other modes fire only the four axis directions.
         if (Hell(m)) {
           Shots s = Fan(12, 4, 90, 0, 3.2);
           Add(s, Fan(12, 4, 90, 45, 3.2));
           return s;
         }
         return Shots{{12, -90, 3.2}, {12, 90, 3.2}, {12, 0, 3.2}, {12, 180, 3.2}};
       }},
      {"pattern 4 top turret", Stage2BossHost, Call(Stage2BossPattern4), OfType({9}), 0, At(406),
       [](int m, Enemy* e, const Volley&) {
         const double r0 = AimFrom(e, 0);
         return Hell(m) ? Fan(9, 9, 20, r0, 3.0) : Fan(9, 5, 30, r0, 2.5);
       }},
      {"pattern 5 lower guns", Stage2BossHost, Call(Stage2BossPattern5), OfType({5}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // Aimed from the host's own PosX, PosY rather than from an index. Times(2, ...) expects
         // each fan twice.
         const double a = AimFrom(e->PosX, e->PosY);
         if (m == 0) return Times(2, Fan(5, 5, 23, a, 2.0));
         Shots s = Times(2, Fan(5, 6, 25, a, 2.5));
         if (Hell(m)) Add(s, Times(2, Fan(5, 4, 25, a, 2.2)));
         return s;
       }},
      {"pattern 5 side turrets", Stage2BossHost, Call(Stage2BossPattern5), OfType({0}), 0,
       ByMode(204, 201, 201, 201), [=](int m, Enemy*, const Volley&) { return sideTurrets5(m, 0); }},
      {"pattern 5 side turrets, second volley", Stage2BossHost, Call(Stage2BossPattern5), OfType({0}),
       1, ByMode(208, 204, 204, 204), [=](int m, Enemy*, const Volley&) { return sideTurrets5(m, 1); }},
      {"pattern 6 rings", Stage2BossHost, Call(Stage2BossPattern6), OfType({1}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         // A single type-1 ring, with only its count and speed changing by mode.
         if (m == 0) return Ring(1, 20, 0, 1.5);
         return Hell(m) ? Ring(1, 38, 0, 1.6) : Ring(1, 30, 0, 1.5);
       }},
      {"pattern 6 charged shots", Stage2BossHost, Call(Stage2BossPattern6), OfType({14}), 0, At(240),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 0);
         // Hell widens the single charged shot into three, 40 degrees apart.
         return Hell(m) ? Fan(14, 3, 40, a, 2.0) : One(14, a, 2.0);
       }},
      {"pattern 7 sweep", Stage2BossHost, Call(Stage2BossPattern7), OfType({16}), 0, At(10),
       [](int, Enemy*, const Volley&) { return One(16, 15, 1.0); }},
      {"pattern 7 sweep, second shot", Stage2BossHost, Call(Stage2BossPattern7), OfType({16}), 1,
       ByMode(85, 65, 65, 65), [](int, Enemy*, const Volley&) { return One(16, 30, 1.0); }},
      {"pattern 7 upper guns", Stage2BossHost, Call(Stage2BossPattern7), OfType({13}), 0, At(205),
       [=](int m, Enemy*, const Volley&) { return upperGuns7(m, 180); }},
      {"pattern 7 upper guns, second volley", Stage2BossHost, Call(Stage2BossPattern7), OfType({13}), 1,
       At(210), [=](int m, Enemy*, const Volley&) { return upperGuns7(m, m == 3 ? 171 : 175); }},
  };
  // Variant rows are appended after the table is built, which is why rows is not const here. Each
  // lambda captures k by value, so every row keeps its own variant.
  for (int k : {0, 2, 4}) {
    rows.push_back({"pattern 2 variant " + std::to_string(k), Stage2BossHost, Call(Stage2BossPattern2, k),
                    Any, 0, At(0),
                    [=](int m, Enemy* e, const Volley&) { return pattern2(m, e, k); }});
  }
  for (int k : {0, 1, 2}) {
    rows.push_back({"pattern 3 variant " + std::to_string(k), Stage2BossHost, Call(Stage2BossPattern3, k),
                    Any, 0, At(0),
                    [=](int m, Enemy* e, const Volley&) { return pattern3(m, e, k); }});
  }
  RunRows(rows);
}

// ---- stage 3 ---------------------------------------------------------------

// Where pattern 2 leaves the work for pattern 3 (no reset between them).
Enemy* Stage3HostAfterPattern2() {
  // The counter is preset here instead of running pattern 2 first.
  Enemy* e = Stage3BossHost();
  e->SlotCounterB[0] = 951;
  return e;
}

Enemy* Stage3Drone(int program) {
  // A fresh host launches one drone at (300, 200) with the given program, and the row then works
  // on that drone, the last enemy spawned.
  Enemy* boss = Stage3BossHost();
  LaunchStage3BossDrone(boss, 300, 200, program, 90);
  return LastSpawnedEnemy();
}

TEST_F(BossFirstVolleys, Stage3) {
  // rates has one row for mode 0 and one shared by every other mode, with one entry per stream g.
  // speeds is indexed by stream and not by mode.
  const double rates[2][4] = {{15, 16, 17, 18}, {10, 11, 12, 13}};
  const double speeds[4] = {2.0, 2.1, 2.2, 2.3};
  auto streamA = [=](int m, int i) {
    Shots s;
    for (int g = 0; g < 4; g++) {
      // Stream g turns rates[..][g] degrees per volley i, so volley 1 in mode 1 aims at 10, 11, 12
      // and 13 degrees. Hell replaces each single shot with a pair 10 degrees apart.
      const double a = rates[m == 0 ? 0 : 1][g] * i;
      Add(s, Hell(m) ? Fan(0, 2, 10, a, speeds[g]) : One(0, a, speeds[g]));
    }
    return s;
  };
  auto crossing3 = [](int m, int k) {
    const int n = Hell(m) ? 5 : 3;
    // The fans start at 130 and 50, and each moves 2 degrees further from 90 per volley k. Hell
    // fires 5 bullets per fan instead of 3.
    Shots s = Fan(1, n, 10, 130 + 2 * k, 8.0);
    Add(s, Fan(1, n, 10, 50 - 2 * k, 8.0));
    return s;
  };
  auto swing4 = [](int m, Enemy* e, int u) {
    // The centre swings by 20 * Sin(17 * u) and speed drops 0.05 per volley, so volley 0 is aimed
    // straight at 5.0. Steps are 15 degrees in HeavenOrAccel modes and 13 otherwise, and Hell adds
    // an 18-bullet fan 1.0 slower.
    const double c = AimFrom(e, 4) + 20 * Sin(17.0 * u);
    const double slow = 0.05 * u;
    if (HeavenOrAccel(m)) return Fan(17, 17, 15, c, 5.0 - slow);
    if (!Hell(m)) return Fan(17, 17, 13, c, 5.0 - slow);
    Shots s = Fan(17, 19, 12, c, 5.0 - slow);
    Add(s, Fan(17, 18, 12, c, 4.0 - slow));
    return s;
  };
  auto rings5 = [](int m, Enemy* e, int k) {
    // A type-3 ring sits between two type-2 rings turned 2 degrees either side, all 0.5 faster per
    // volley; volley 1 in mode 0 gives 9-bullet rings at 4.5, 4.8 and 4.5. Hell's extra 13-bullet
    // type-7 ring turns 3 degrees per volley.
    const double a = AimFrom(e, 4);
    const int n = m == 0 ? 9 : Hell(m) ? 15 : 11;
    Shots s = Ring(2, n, a + 2, 4.0 + 0.5 * k);
    Add(s, Ring(3, n, a, 4.3 + 0.5 * k));
    Add(s, Ring(2, n, a - 2, 4.0 + 0.5 * k));
    if (Hell(m)) Add(s, Ring(7, 13, a + 3 * k, 2.3));   // while moving right (mode 60)
    return s;
  };
  auto pairs6 = [](int m, Enemy* e, int w) {
    // Two type-8 pairs about the aim, one 180 - 10w degrees wide and one 10w + 10, so from volley
    // 0 to volley 1 the widths go from 180 and 10 to 170 and 20. Hell adds a slower copy of each
    // pair 3 degrees wider.
    const double a = AimFrom(e, 4);
    const double v = HeavenOrAccel(m) ? 3.0 : Hell(m) ? 3.5 : 4.0;
    Shots s = Fan(8, 2, 180 - 10 * w, a, v);
    Add(s, Fan(8, 2, 10 * w + 10, a, v));
    if (Hell(m)) {
      Add(s, Fan(8, 2, 183 - 10 * w, a, 3.0));
      Add(s, Fan(8, 2, 10 * w + 13, a, 3.0));
    }
    return s;
  };
  auto fans6 = [](int m, Enemy* e, int count) {
    const double a = AimFrom(e, 4);
    // Odd volleys add one bullet, 7 then 8 outside Hell and 11 then 12 in it. Hell fires the fan
    // twice, as types 12 and 13.
    const int n = (Hell(m) ? 11 : 7) + count % 2;
    if (HeavenOrAccel(m)) return Fan(12, n, 21, a, 3.0);
    if (!Hell(m)) return Fan(12, n, 18, a, 3.0);
    Shots s = Fan(12, n, 15, a, 2.7);
    Add(s, Fan(13, n, 15, a, 2.6));
    return s;
  };
  auto rings7 = [](int m, Enemy* e, int count) {
    const double a = AimFrom(e, 4);
    const int n = m == 0 ? 19 : Hell(m) ? 29 : 27;
    // On odd counts the ring turns by half its spacing, 180 / n, so successive rings interleave; a
    // 27-bullet ring turns 180/27 degrees.
    const double h = count % 2 ? 180.0 / n : 0;
    Shots s = Ring(6, n, a + h, m == 0 ? 2.5 : 3.0);
    if (Hell(m)) Add(s, Ring(6, n, a + h, 2.8));
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1", Stage3BossHost, Call(Stage3BossPattern1), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return streamA(m, 0); }},
      {"pattern 1, second volley", Stage3BossHost, Call(Stage3BossPattern1), Any, 1,
       ByMode(7, 5, 5, 5), [=](int m, Enemy*, const Volley&) { return streamA(m, 1); }},
      {"pattern 1 with the second stream", Stage3BossHost, Call(Stage3BossPattern1), Any, 0, At(105),
       [=](int m, Enemy*, const Volley&) {
         // The volley number is frame 105 divided by the stream's spacing, 7 frames in mode 0 and
         // 5 otherwise, wrapped at 30: 105 / 7 = 15 and 105 / 5 = 21. At this frame four shots at
         // 180 join the turning streams, and Hell pairs each of them 20 degrees apart.
         Shots s = streamA(m, 105 / (m == 0 ? 7 : 5) % 30);
         for (int g = 0; g < 4; g++) Add(s, Hell(m) ? Fan(0, 2, 20, 180, speeds[g]) : One(0, 180, speeds[g]));
         return s;
       },
       1200, ByMode(15, 21, 21, 21)},
      {"pattern 2 side fans", Stage3BossHost, Call(Stage3BossPattern2), OfType({7}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         Shots s;
         // Four side fans centred at 120, 60, 130 and 50 degrees. The mode changes only their
         // count, spread and speed.
         for (double c : {120, 60, 130, 50}) {
           Add(s, Hell(m) ? Fan(7, 6, 18, c, 4.4) : Fan(7, 4, 20, c, m == 0 ? 3.4 : 4.4));
         }
         return s;
       }},
      {"pattern 2 aimed fans", Stage3BossHost, Call(Stage3BossPattern2), OfType({11}), 0, At(120),
       [](int m, Enemy* e, const Volley&) {
         // Mode 0 fires 3 aimed bullets, Hell 9 and the other modes 7; every mode but 0 fires at
         // 5.0.
         const double a = AimFrom(e, 4);
         if (m == 0) return Fan(11, 3, 20, a, 4.0);
         return Hell(m) ? Fan(11, 9, 13, a, 5.0) : Fan(11, 7, 15, a, 5.0);
       }},
      {"pattern 3 after pattern 2", Stage3HostAfterPattern2, Call(Stage3BossPattern3), Any, 0,
       At(4), [=](int m, Enemy*, const Volley&) { return crossing3(m, 0); }},
      {"pattern 3, second volley", Stage3HostAfterPattern2, Call(Stage3BossPattern3), Any, 1, At(9),
       [=](int m, Enemy*, const Volley&) { return crossing3(m, 1); }},
      {"pattern 4 pairs", Stage3BossHost, Call(Stage3BossPattern4), OfType({8}), 0, At(201),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         for (int g = 0; g < 4; g++) {
           // Each of the four muzzles aims at the point (320, 400). atan2 returns radians, which
           // 180 / SinglePi turns into degrees. Each aim gets a type-8 pair 160 degrees wide, and
           // Hell adds a second pair 158 wide.
           const double d =
               std::atan2(400 - e->MuzzleY[g], 320 - e->MuzzleX[g]) * 180.0 / SinglePi;
           Add(s, Fan(8, 2, 160, d, 8.0));
           if (Hell(m)) Add(s, Fan(8, 2, 158, d, 8.0));
         }
         return s;
       }},
      {"pattern 4 swinging fan", Stage3BossHost, Call(Stage3BossPattern4), OfType({17}), 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return swing4(m, e, 0); }},
      {"pattern 4 swinging fan, second volley", Stage3BossHost, Call(Stage3BossPattern4), OfType({17}),
       1, ByMode(20, 15, 13, 20), [=](int m, Enemy* e, const Volley&) { return swing4(m, e, 1); }},
      {"pattern 4 wide fan", Stage3BossHost, Call(Stage3BossPattern4), OfType({9}), 0,
       ByMode(420, 300, 275, 420),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 4);
         return m == 0 ? Fan(9, 19, 18, a, 3.0) : Fan(9, 21, 16, a, 3.0);
       }},
      {"pattern 5", Stage3BossHost, Call(Stage3BossPattern5), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return rings5(m, e, 0); }},
      {"pattern 5, second volley", Stage3BossHost, Call(Stage3BossPattern5), Any, 1, At(4),
       [=](int m, Enemy* e, const Volley&) { return rings5(m, e, 1); }},
      {"pattern 6 pairs", Stage3BossHost, Call(Stage3BossPattern6), OfType({8}), 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return pairs6(m, e, 0); }},
      {"pattern 6 pairs, second volley", Stage3BossHost, Call(Stage3BossPattern6), OfType({8}), 1,
       ByMode(6, 3, 3, 6), [=](int m, Enemy* e, const Volley&) { return pairs6(m, e, 1); }},
      {"pattern 6 fans", Stage3BossHost, Call(Stage3BossPattern6), OfType({12, 13}), 0,
       ByMode(125, 140, 140, 125), [=](int m, Enemy* e, const Volley&) { return fans6(m, e, 0); }},
      {"pattern 6 fans, second volley", Stage3BossHost, Call(Stage3BossPattern6), OfType({12, 13}), 1,
       ByMode(150, 160, 160, 150), [=](int m, Enemy* e, const Volley&) { return fans6(m, e, 1); }},
      {"pattern 7", Stage3BossHost, Call(Stage3BossPattern7), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) {
         const int n = m == 0 ? 6 : Hell(m) ? 12 : 8;
         // The opening volley adds a type-7 ring of 6, 8 or 12 bullets by mode to the type-6 ring
         // of count 0.
         Shots s = Ring(7, n, AimFrom(e, 4), 4.0);
         Add(s, rings7(m, e, 0));
         return s;
       }},
      {"pattern 7 second type-6 ring", Stage3BossHost, Call(Stage3BossPattern7), OfType({6}), 1, At(14),
       [=](int m, Enemy* e, const Volley&) { return rings7(m, e, 1); }},
      {"pattern 7 burst", Stage3BossHost, Call(Stage3BossPattern7), OfType({12}), 0, At(150),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 4);
         // Mode 0 fires one 31-bullet ring and other modes one of 41. Hell fires three 41-bullet
         // rings at 4.5, 4.3 and 4.1.
         if (m == 0) return Ring(12, 31, a, 3.3);
         if (!Hell(m)) return Ring(12, 41, a, 4.3);
         Shots s = Ring(12, 41, a, 4.5);
         Add(s, Ring(12, 41, a, 4.3));
         Add(s, Ring(12, 41, a, 4.1));
         return s;
       }},
      {"pattern 7 fast rings", Stage3BossHost, Call(Stage3BossPattern7), OfType({22}), 0, At(249),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 4);
         // Each offset is half the ring's spacing: 30 for 6 bullets, 22.5 for 8 and 18 for 10.
         if (m == 0) return Ring(22, 6, a + 30, 6.0);
         return Hell(m) ? Ring(22, 10, a + 18, 8.0) : Ring(22, 8, a + 22.5, 8.0);
       }},
      {"drone pattern 1", [] { return Stage3Drone(1); }, Call(Stage3BossDronePattern1), Any, 0, At(0),
       [](int m, Enemy* d, const Volley&) {
         // Drone volleys are aimed from the drone's own PosX, PosY and not from the boss.
         const double a = AimFrom(d->PosX, d->PosY);
         if (m == 0) return Fan(5, 5, 21, a, 4.0);
         if (!Hell(m)) return Fan(5, 9, 18, a, 4.0);
         Shots s = Fan(5, 11, 15, a, 4.3);
         Add(s, Fan(5, 11, 15, a, 4.0));
         return s;
       }},
      {"drone pattern 2", [] { return Stage3Drone(2); }, Call(Stage3BossDronePattern2), Any, 0, At(0),
       [](int m, Enemy* d, const Volley&) {
         const double a = AimFrom(d->PosX, d->PosY);
         // Type-1 fans at 3-degree steps: 5 bullets in mode 0 and 7 otherwise, with Hell adding 9
         // more at 3.7.
         if (m == 0) return Fan(1, 5, 3, a, 3.5);
         Shots s = Fan(1, 7, 3, a, 4.0);
         if (Hell(m)) Add(s, Fan(1, 9, 3, a, 3.7));
         return s;
       }},
      {"drone shot down: return shot",
       [] {
         Enemy* d = Stage3Drone(1);
         // With PhaseLife[1] at 0, the row runs general updates and expects a type-6 shot at frame
         // 1, not a pattern volley.
         d->PhaseLife[1] = 0;
         return d;
       },
       UpdateAll, OfType({6}), 0, At(1),
       [](int m, Enemy*, const Volley& v) {
         // The return shot is aimed from where the first recorded bullet actually appeared,
         // v.Made[0], so the expectation does not need the drone's position when it fired.
         const double a = AimFrom(v.Made[0].X, v.Made[0].Y);
         return Hell(m) ? Fan(6, 7, 20, a, 3.3) : One(6, a, 3.0);
       }},
  };
  RunRows(rows);
}

// ---- stage 5 ---------------------------------------------------------------

// Pattern 2 follows pattern 1 without a reset: 105 slots of 5 frames, the
// last one on call 521.
Enemy* Stage5HostAfterPattern1() {
  Enemy* e = Stage5BossHost();
  // calls starts at 1 because the loop condition makes the first call itself. The 2000 cap ends
  // the loop if pattern 1 never returns 5, so the EXPECT fails instead of the test hanging.
  int calls = 1;
  while (Stage5BossPattern1(e) != 5 && calls < 2000) calls++;
  EXPECT_EQ(calls, 521);
  // Pattern 1's bullets are cleared so they are not counted among pattern 2's volleys.
  ClearEnemyBullets();
  return e;
}

// A stage-5 boss record that does nothing of its own, parent of an orb ring.
Enemy* OrbRing(int turn) {
  Enemy* boss = Stage5BossHost();
  boss->Kind = 9999;
  boss->Phase = 7;
  // The ring is spawned as kind 241, 140 to the left of the index-5 muzzle, with turn as its first
  // parameter, and the row works on that child.
  SpawnChildEnemy(241, boss, boss->MuzzleX[5] - 140, boss->MuzzleY[5], turn, 0);
  return LastSpawnedEnemy();
}

TEST_F(BossFirstVolleys, Stage5) {
  auto wing1 = [](int m, Enemy* e, int s) {
    // Two type-1 fans of 4 and 5 bullets and a type-6 fan that gains one bullet on odd volleys, 7
    // then 8. Hell repeats all three faster, with the type-1 fans at 19-degree steps.
    const double a = AimFrom(e, 1);
    Shots out = Fan(1, 4, 20, a, 4.0);
    Add(out, Fan(1, 5, 20, a, 4.5));
    Add(out, Fan(6, 7 + s % 2, 15, a, 4.5));
    if (Hell(m)) {
      Add(out, Fan(1, 4, 19, a, 5.0));
      Add(out, Fan(1, 5, 19, a, 5.5));
      Add(out, Fan(6, 9 + s % 2, 15, a, 5.5));
    }
    return out;
  };
  auto rings3 = [](int m, Enemy* e, int v) {
    const double a = AimFrom(e, 5);
    // The count grows with the group index, v + k bullets: group 1 outside HeavenOrAccel and Hell
    // modes gives 14-bullet rings. The type-8 ring turns half a spacing on odd groups and gains d
    // speed per group, reaching 2.8 in that case.
    const int k = HeavenOrAccel(m) ? 9 : Hell(m) ? 15 : 13;
    const double d = HeavenOrAccel(m) ? 0.2 : 0.3;
    Shots s = Ring(12, v + k, a, 2.5);
    if (Hell(m)) Add(s, Ring(12, v + k, a, 2.9));
    Add(s, Ring(8, v + k, a + (v % 2 ? 180.0 / (v + k) : 0), 2.5 + d * v));
    return s;
  };
  auto crossing7 = [](int m, bool odd) {
    // Odd volleys swap sides: the type-1 fan moves from 120 to 60, and the type-11 fan from 65 to
    // 115.
    const double c1 = odd ? 60 : 120, c11 = odd ? 115 : 65;
    if (m == 0) {
      Shots s = Fan(1, 11, 11, c1, 2.4);
      Add(s, Fan(11, 11, 3, c11, 3.0));
      return s;
    }
    Shots s = Fan(1, 15, 9, c1, 3.4);
    Add(s, Fan(11, 15, 3, c11, 4.0));
    if (Hell(m)) {
      Add(s, Fan(1, 15, 9, c1, 3.8));
      Add(s, Fan(11, 15, 3, c11, 4.4));
    }
    return s;
  };
  auto ring8 = [](int m, int s) {
    // The second ring turns by half its spacing, 180 / n: 45 degrees for 4 bullets, 30 for 6 and
    // 20 for 9.
    const int n = m == 0 ? 4 : Hell(m) ? 9 : 6;
    return Ring(27, n, 90 + (s ? 180.0 / n : 0), 4.5);
  };
  // The orbs' volley at frame f (k volleys before it) of a ring turning `turn`.
  auto orbs = [](int m, int turn, int f, int k) {
    Shots s;
    for (int i = 0; i < 12; i++) {
      // From frame 1 on, orb i sits at 30i degrees plus 0.7 per frame after the first, signed by
      // the turn, and fires at right angles to its place plus 5 degrees per earlier volley. For
      // turn 0 at frame 7 with k = 1, orb 0 is at 4.2 and fires at 4.2 + 95 = 99.2 degrees.
      const double placed = f == 0 ? 0 : (turn == 0 ? 0.7 : -0.7) * (f - 1) + 30 * i;
      const double a = turn == 0 ? placed + 90 + 5 * k : placed - 90 - 5 * k;
      if (Hell(m)) Add(s, Shots{{7, a, 1.6}, {7, a, 1.5}});
      else Add(s, One(7, a, 1.4));
    }
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1", Stage5BossHost, Call(Stage5BossPattern1), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return wing1(m, e, 0); }},
      {"pattern 1, second volley", Stage5BossHost, Call(Stage5BossPattern1), Any, 1, At(5),
       [=](int m, Enemy* e, const Volley&) { return wing1(m, e, 1); }},
      {"pattern 2 sweeping fans", Stage5HostAfterPattern1, Call(Stage5BossPattern2), OfType({2}), 0,
       ByMode(19, 7, 7, 19),
       [](int m, Enemy*, const Volley&) {
         // Twin fans centred on 45 and 135, with 3 + 4 bullets in HeavenOrAccel modes and 3 + 6
         // otherwise.
         const int n = 3 + (HeavenOrAccel(m) ? 4 : 6);
         const double sp = HeavenOrAccel(m) ? 11 : 9;
         Shots s = Fan(2, n, sp, 45, 3.4);
         Add(s, Fan(2, n, sp, 135, 3.4));
         if (Hell(m)) {   // fan clock 528 is also a multiple of 24
           const double slow = 3 * Cos(90) + 6;
           // slow comes from a cosine, so it need not be a whole number; RealFan takes such a
           // count.
           Add(s, RealFan(2, slow, 12, 45, 1.2));
           Add(s, RealFan(2, slow, 12, 135, 1.2));
         }
         return s;
       }},
      {"pattern 2 walls", Stage5HostAfterPattern1, Call(Stage5BossPattern2), OfType({3}), 0, At(2),
       [](int m, Enemy* e, const Volley&) {
         // Four walls of w bullets 2 degrees apart, at 20 and 60 degrees either side of the aim.
         // Hell adds each wall again at 3.1.
         const double a = AimFrom(e, 0);
         const int w = HeavenOrAccel(m) ? 9 : 13;
         Shots s;
         for (double o : {-60, -20, 20, 60}) Add(s, Fan(3, w, 2, a + o, HeavenOrAccel(m) ? 2.0 : 3.0));
         if (Hell(m)) {
           for (double o : {-60, -20, 20, 60}) Add(s, Fan(3, w, 2, a + o, 3.1));
         }
         return s;
       }},
      {"pattern 2 wing fans", Stage5HostAfterPattern1, Call(Stage5BossPattern2), OfType({9}), 0,
       At(456),
       [](int m, Enemy* e, const Volley&) {
         const int n = (HeavenOrAccel(m) ? 5 : Hell(m) ? 9 : 7) + 1;   // the second wing burst
         const double sp = HeavenOrAccel(m) ? 21 : Hell(m) ? 16 : 18;
         const double v = HeavenOrAccel(m) ? 3.0 : 3.5;
         // Each wing fan is aimed from its own point, index 1 or index 2.
         Shots s = Fan(9, n, sp, AimFrom(e, 1), v);
         Add(s, Fan(9, n, sp, AimFrom(e, 2), v));
         return s;
       }},
      {"pattern 3", Stage5BossHost, Call(Stage5BossPattern3), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return rings3(m, e, 0); }},
      {"pattern 3, second group", Stage5BossHost, Call(Stage5BossPattern3), Any, 10, At(30),
       [=](int m, Enemy* e, const Volley&) { return rings3(m, e, 1); }},
      {"pattern 4 wing emitters", Stage5BossHost, Call(Stage5BossPattern4), OfType({25}), 0, At(0),
       [](int, Enemy*, const Volley&) { return One(25, 90, 2.0); }},
      {"pattern 4 top emitters", Stage5BossHost, Call(Stage5BossPattern4), OfType({26}), 0, At(180),
       [](int, Enemy*, const Volley&) { return One(26, 90, 4.0); }},
      {"pattern 5 flowers", Stage5BossHost, Call(Stage5BossPattern5), OfType({12}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         const int n = Hell(m) ? 8 : 6;
         // Outside Hell six shots fly at 30 + 60j, that is 90, 150, ... up to 390 degrees. Hell
         // fires eight at 22.5 + 45j. Times(2, s) expects the set twice.
         const double step = Hell(m) ? 45 : 60, t = Hell(m) ? 22.5 : 30;
         const double v = HeavenOrAccel(m) ? 4.0 : Hell(m) ? 4.2 : 5.0;
         Shots s;
         for (int j = 1; j <= n; j++) Add(s, One(12, t + step * j, v));
         return Times(2, s);
       }},
      {"pattern 5 rings", Stage5BossHost, Call(Stage5BossPattern5), OfType({13}), 0,
       ByMode(425, 405, 405, 425),
       [](int m, Enemy*, const Volley&) {
         // Six type-13 directions, or eight in Hell, at 2.0 in modes 0 and 3 and at 3.0 otherwise,
         // expected twice.
         return Times(2, Ring(13, Hell(m) ? 8 : 6, 0, m == 0 || m == 3 ? 2.0 : 3.0));
       }},
      {"pattern 5 aimed shots", Stage5BossHost, Call(Stage5BossPattern5), OfType({1}), 0, At(404),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 5);
         // Hell fires three aimed shots 2 degrees apart. Other modes fire one, slower in
         // HeavenOrAccel modes.
         return Hell(m) ? Fan(1, 3, 2, a, 4.5) : One(1, a, HeavenOrAccel(m) ? 3.5 : 4.5);
       }},
      {"pattern 5 lines", Stage5BossHost, Call(Stage5BossPattern5),
       [](const Shot& s) { return s.Type == 12 && SameDirection(s.Angle, 180); }, 0, At(810),
       [](int m, Enemy*, const Volley&) {
         // The filter keeps only type-12 shots heading 180, so the flowers, also type 12, stay out
         // of this volley. The line is n shots on one heading at 3.0, 3.2 and so on, rising by
         // 0.2.
         const int n = HeavenOrAccel(m) ? 5 : Hell(m) ? 15 : 12;
         Shots s;
         for (int i = 0; i < n; i++) Add(s, One(12, 180, 3.0 + 0.2 * i));
         return s;
       }},
      {"pattern 6 arm columns", Stage5BossHost, Call(Stage5BossPattern6), OfType({1}), 0, At(205),
       [](int, Enemy*, const Volley&) { return Times(6, Shots{{1, -90, 5.0}, {1, 90, 5.0}}); }},
      {"pattern 6 wing rings", Stage5BossHost, Call(Stage5BossPattern6), OfType({6, 9}), 0,
       ByMode(419, 449, 449, 449),
       [](int m, Enemy* e, const Volley&) {
         // Mode 3 draws no Spread and aims straight. The type-9 ring is turned half a spacing off
         // the type-6 ring, 180/12 = 15 degrees for 12 bullets, and Hell adds a 17-bullet pair of
         // rings.
         const double a = AimFrom(e, 1) + (m == 3 ? 0 : Spread(20));
         const int n[4] = {12, 16, 18, 14};
         Shots s = Ring(9, n[m], a + 180.0 / n[m], 2.3);
         Add(s, Ring(6, n[m], a, 2.0));
         if (Hell(m)) {
           Add(s, Ring(9, 17, a + 180.0 / 17, 2.5));
           Add(s, Ring(6, 17, a, 2.2));
         }
         return s;
       }},
      {"pattern 6 centre rings", Stage5BossHost, Call(Stage5BossPattern6), OfType({12}), 0, At(409),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 5);
         // Each ring turns by half its spacing: 22.5 degrees for 8 bullets and 30 for 6.
         return Hell(m) ? Ring(12, 8, a + 22.5, 2.5) : Ring(12, 6, a + 30, 1.5);
       }},
      {"pattern 7", Stage5BossHost, Call(Stage5BossPattern7), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return crossing7(m, false); }},
      {"pattern 7, second volley", Stage5BossHost, Call(Stage5BossPattern7), Any, 1,
       ByMode(40, 30, 30, 30), [=](int m, Enemy*, const Volley&) { return crossing7(m, true); }},
      {"pattern 8", Stage5BossHost, Call(Stage5BossPattern8), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return ring8(m, 0); }},
      {"pattern 8, second ring", Stage5BossHost, Call(Stage5BossPattern8), Any, 1, At(45),
       [=](int m, Enemy*, const Volley&) { return ring8(m, 1); }},
      {"orb ring turning one way", [] { return OrbRing(0); }, UpdateAll, Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return orbs(m, 0, 0, 0); }},
      {"orb ring turning one way, second volley", [] { return OrbRing(0); }, UpdateAll, Any, 1,
       ByMode(15, 7, 8, 10),
       [=](int m, Enemy*, const Volley& v) { return orbs(m, 0, v.Frame, 1); }},
      {"orb ring turning the other way", [] { return OrbRing(1); }, UpdateAll, Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return orbs(m, 1, 0, 0); }},
      {"orb ring turning the other way, second volley", [] { return OrbRing(1); }, UpdateAll, Any, 1,
       ByMode(15, 7, 8, 10),
       [=](int m, Enemy*, const Volley& v) { return orbs(m, 1, v.Frame, 1); }},
  };
  RunRows(rows);
}

// ---- the extra boss ----------------------------------------------------------

Enemy* ExtraInPhase(int phase) {
  Enemy* e = ExtraBossHost();
  // Phase and SequencerStep are set directly, so the phase routine runs without stepping through
  // the phases before it.
  e->Phase = phase;
  e->SequencerStep = 10;
  return e;
}
// A still parent (its own program switched off) in `phase`, and one child.
Enemy* ExtraChild(int phase, int kind, double x, double y, double p1, double p2) {
  Enemy* boss = ExtraBossHost();
  boss->Kind = 9999;
  boss->Phase = phase;
  // The child spawns at (x, y) with p1 and p2 as its parameters, and is returned as the last enemy
  // spawned.
  SpawnChildEnemy(kind, boss, x, y, p1, p2);
  return LastSpawnedEnemy();
}
// An emitter flying at the left wall: it fires its pair and bounces at once.
Enemy* EmitterAtTheWall() {
  Enemy* e = ExtraChild(1, 251, 0, 200, 5, 150);
  e->SequencerStep = 20;
  e->PosX = 139;
  e->PosY = 200;
  return e;
}

// The frame a mine launched at speed 4 stops, slowing by 0.05 per frame from
// its first update.
int MineStopFrame() {
  double s = 4;
  // Speed is cut before the test, so f counts updates from 0, and the first update that reaches
  // zero or below is returned. The subtraction is repeated rather than computing 4 / 0.05, so the
  // result follows the floating-point rounding of the running total.
  for (int f = 0;; f++) {
    s -= 0.05;
    if (s <= 0) return f;
  }
}

TEST_F(BossFirstVolleys, ExtraBoss) {
  auto main1 = [](Enemy* e, int k, bool fifth) {
    // Two 21-bullet type-7 fans at 10-degree steps, 0.5 apart in speed and 0.2 faster per volley
    // k. Only a volley with fifth set adds a type-12 copy.
    const double a = AimFrom(e, 0);
    Shots s = Fan(7, 21, 10, a, 3.5 + 0.2 * k);
    Add(s, Fan(7, 21, 10, a, 3.0 + 0.2 * k));
    if (fifth) Add(s, Fan(12, 21, 10, a, 3.0 + 0.2 * k));
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1 main volley", ExtraBossHost, Call(ExtraBossPattern1), OfType({7, 12}), 0, At(0),
       [=](int, Enemy* e, const Volley&) { return main1(e, 0, true); }},
      {"pattern 1 main volley, second", ExtraBossHost, Call(ExtraBossPattern1), OfType({7, 12}), 1,
       At(36), [=](int, Enemy* e, const Volley&) { return main1(e, 1, false); }},
      {"pattern 1 sweep", ExtraBossHost, Call(ExtraBossPattern1), OfType({3}), 0, At(105),
       [](int, Enemy*, const Volley&) { return One(3, 180, 4); }},
      {"pattern 1 spread", ExtraBossHost, Call(ExtraBossPattern1), OfType({18}), 0, At(239),
       [](int, Enemy* e, const Volley&) { return Fan(18, 5, 36, AimFrom(e, 0), 2.5); }},
      {"pattern 2", ExtraBossHost, Call(ExtraBossPattern2), Any, 0, At(0),
       [](int, Enemy* e, const Volley&) {
         // A 15-bullet type-28 ring and a 35-bullet type-4 ring, both aimed from index 0. The
         // second type-4 ring, at frame 15, turns by half a spacing, 180/35.
         const double a = AimFrom(e, 0);
         Shots s = Ring(28, 15, a, 3.5);
         Add(s, Ring(4, 35, a, 2));
         return s;
       }},
      {"pattern 2 big ring, second", ExtraBossHost, Call(ExtraBossPattern2), OfType({4}), 1, At(15),
       [](int, Enemy* e, const Volley&) { return Ring(4, 35, AimFrom(e, 0) + 180.0 / 35, 2); }},
      {"pattern 3", ExtraBossHost, Call(ExtraBossPattern3), Any, 0, At(0),
       [](int, Enemy* e, const Volley&) { return Ring(19, 31, AimFrom(e, 0), 2.5); }},
      {"pattern 3, second volley", ExtraBossHost, Call(ExtraBossPattern3), Any, 1, At(15),
       [](int, Enemy* e, const Volley&) { return Ring(19, 31, AimFrom(e, 0) + 180.0 / 31, 2.5); }},
      {"pattern 4", ExtraBossHost, Call(ExtraBossPattern4), Any, 0, At(0),
       [](int, Enemy*, const Volley&) {
         // The value of Draw(2) is not used; only its place in the order of draws matters. The
         // four pairs are centred on 90 with widths 5 * (57 + 4j): 285, 305, 325 and 345 degrees.
         Draw(2);
         Shots s;
         for (int j = 0; j < 4; j++) Add(s, Fan(8, 2, 5.0 * (57 + 4 * j), 90, 8));
         return s;
       }},
      {"pattern 5", ExtraBossHost, Call(ExtraBossPattern5), Any, 0, At(0),
       [](int, Enemy*, const Volley&) {
         // Draw(1) is likewise unused. Each triple then takes a speed draw and then a Spread draw,
         // in that order, and fires three bullets 120 degrees apart about 30 + o at 1 + 0.1 * sp.
         Draw(1);
         Shots s;
         for (int triple = 0; triple < 2; triple++) {
           const int sp = Draw(50);
           const int o = Spread(15);
           for (double d : {-120, 0, 120}) Add(s, One(8, 30 + o + d, 1 + 0.1 * sp));
         }
         return s;
       }},
      {"phase-5 fan", ExtraBossHost, Call(ExtraBossPhase5Fan), Any, 0, At(0),
       [](int, Enemy* e, const Volley&) { return Fan(8, 3, 5, AimFrom(e, 0), 4.0); }},
      {"phase-5 fan, second volley", ExtraBossHost, Call(ExtraBossPhase5Fan), Any, 1, At(3),
       [](int, Enemy* e, const Volley&) { return Fan(8, 3, 5, AimFrom(e, 0), 4.1); }},
      {"phase 3 falling bomb", [] { return ExtraInPhase(3); }, Call(ExtraBossPhase3), Any, 0,
       At(600), [](int, Enemy*, const Volley&) { return One(29, 90, 0); }},
      {"phase 7 slow bullets", [] { return ExtraInPhase(7); }, Call(ExtraBossPhase7), Any, 0, At(0),
       [](int, Enemy* e, const Volley&) { return One(31, AimFrom(e->PosX, e->PosY), 0.1); }},
      {"phase 7 slow bullets, second", [] { return ExtraInPhase(7); }, Call(ExtraBossPhase7), Any, 1,
       At(90), [](int, Enemy* e, const Volley&) { return One(31, AimFrom(e->PosX, e->PosY), 0.1); }},
      {"emitter at its first bounce", EmitterAtTheWall, Call(UpdateExtraBossEmitter), Any, 0, At(0),
       [](int, Enemy* e, const Volley&) {
         // Two shots, each drawing a speed and then an offset. Then five rings of 25 bullets 14.4
         // degrees apart, with odd rings turned 7.2, half a spacing, and speed rising 0.3 per ring
         // from 1.5.
         const double a = AimFrom(e->PosX, e->PosY);
         Shots s;
         for (int shot = 0; shot < 2; shot++) {
           const int sp = Draw(20);
           const int o = Spread(40);
           Add(s, One(8, a + o, 1.5 + 0.1 * sp));
         }
         for (int c = 0; c < 5; c++) {
           for (int j = 1; j <= 25; j++) Add(s, One(6, a + (c % 2 ? 7.2 : 0) + 14.4 * j, 1.5 + 0.3 * c));
         }
         return s;
       }},
      {"turret", [] { return ExtraChild(3, 253, 40, 240, 0, 0); }, UpdateAll, Any, 0, At(228),
       [](int, Enemy*, const Volley&) {
         // 24 rounds of two draws each: one speed for a horizontal pair at 0 and 180, then one for
         // a vertical pair at 90 and 270.
         Shots s;
         for (int k = 0; k < 24; k++) {
           const int s1 = Draw(4);
           Add(s, Shots{{19, 0, 0.5 + 0.1 * s1}, {19, 180, 0.5 + 0.1 * s1}});
           const int s2 = Draw(4);
           Add(s, Shots{{19, 90, 0.5 + 0.1 * s2}, {19, 270, 0.5 + 0.1 * s2}});
         }
         return s;
       }},
      {"mine", [] { return ExtraChild(7, 252, 180, 100, 4, 90); }, UpdateAll, Any, 0,
       At(MineStopFrame() + 201),
       [](int, Enemy*, const Volley& v) {
         // The volley is aimed from the first recorded bullet's position. A nonzero Draw(2) turns
         // the five shots, 72 degrees apart, by 36, half a spacing.
         const double a = AimFrom(v.Made[0].X, v.Made[0].Y);
         const double o = Draw(2) != 0 ? 36 : 0;
         Shots s;
         for (int j = 1; j <= 5; j++) Add(s, One(31, a + o + 72 * j, 0.1));
         return s;
       }},
  };
  RunRows(rows);
}

}  // namespace
