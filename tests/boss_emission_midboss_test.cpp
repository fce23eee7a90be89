// The mid-bosses' patterns, first volleys exact: for each pattern (and each
// layer of it that starts on its own), in every difficulty mode, the frame of
// its volley counted from the pattern's start, and every bullet's type,
// direction and speed as the design's formulas give them.
#include <string>
#include <vector>

#include "boss_emission_support.h"
#include "bosses/stage1_midboss.h"
#include "bosses/stage2_midboss.h"
#include "bosses/stage3_midboss.h"
#include "bosses/stage4_midboss.h"
#include "bosses/stage5_midboss.h"

namespace {
using namespace boss_test;
using namespace boss_emission;

// Adds nothing to BossTest, so unlike the branch fixture it leaves InvincibleTimer as BossTest's
// own SetUp leaves it.
class MidbossFirstVolleys : public BossTest {};

// ---- stage 1 ---------------------------------------------------------------

TEST_F(MidbossFirstVolleys, Stage1) {
  // Wraps a pattern function that returns an int in a callable that drops the return value, so
  // every row holds the same kind of call; it accepts only a plain function taking Enemy* and
  // returning int.
  auto call = [](int (*p)(Enemy*)) { return [p](Enemy* e) { p(e); }; };
  // Each row names a host factory, the pattern call, a bullet filter, which matching volley to
  // check (0 for the first, 1 for the second), the frame from the pattern's start (one value for
  // all modes, or one per mode) and the expected shots for mode m.
  const std::vector<Row> rows = {
      {"pattern 1 body fans", Stage1MidbossHost, call(Stage1MidbossPattern1), OfType({13}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // All fans centre on muzzle 0's aim; HELL doubles the volley with two 13-bullet fans 20
         // apart at 3.3 and 3.0, and the other modes fire one 7-bullet fan 30 apart.
         const double r2 = AimFrom(e, 0);
         if (Hell(m)) {
           Shots s = Fan(13, 13, 20, r2, 3.3);
           Add(s, Fan(13, 13, 20, r2, 3.0));
           return s;
         }
         return Fan(13, 7, 30, r2, 3.0);
       }},
      {"pattern 1 body fans, second volley", Stage1MidbossHost, call(Stage1MidbossPattern1), OfType({13}),
       1, At(10),
       [](int m, Enemy* e, const Volley&) {
         // Ten frames on, each fan has one bullet more than the first volley (14 against 13, 8
         // against 7), with spacings and speeds unchanged.
         const double r2 = AimFrom(e, 0);
         if (Hell(m)) {
           Shots s = Fan(13, 14, 20, r2, 3.3);
           Add(s, Fan(13, 14, 20, r2, 3.0));
           return s;
         }
         return Fan(13, 8, 30, r2, 3.0);
       }},
      {"pattern 1 pods", Stage1MidbossHost, call(Stage1MidbossPattern1), OfType({11}), 0, At(65),
       [](int m, Enemy* e, const Volley&) {
         // Per-mode tables indexed by m in 0..3: mode 2 fires a 3-bullet fan at 4.5, and every
         // other mode fires a single pod bullet, aimed from muzzle 2 at frame 65.
         const int k[4] = {1, 1, 3, 1};
         const double v[4] = {3.0, 4.0, 4.5, 4.0};
         return Fan(11, k[m], 20, AimFrom(e, 2), v[m]);
       }},
      {"pattern 2 first stream", Stage1MidbossHost, call(Stage1MidbossPattern2), OfType({13}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         // A stream of j bullets along one direction with speeds 0.3 apart; in mode 1, for
         // example, five bullets at 3.0, 3.3, 3.6, 3.9 and 4.2 head along 180.
         const int j = m == 0 ? 2 : 5;
         const double a = m == 0 ? 2.0 : 3.0;
         Shots s;
         for (int i = 0; i < j; i++) {
           Add(s, One(13, 180, 0.3 * i + a));
           // HELL interleaves a second bullet at 190 after each of the first stream's bullets,
           // starting from 3.3.
           if (Hell(m)) Add(s, One(13, 190, 0.3 * i + 3.3));
         }
         return s;
       }},
      {"pattern 2 second stream", Stage1MidbossHost, call(Stage1MidbossPattern2), OfType({12}), 0, At(33),
       [](int m, Enemy*, const Volley&) {
         // The second stream fires along 12 at frame 33; with the extra 0.1, mode 1's speeds run
         // 3.6, 3.9, 4.2, 4.5, 4.8.
         const int j = m == 0 ? 2 : 5;
         const double b = m == 0 ? 2.5 : 3.5;
         Shots s;
         for (int i = 0; i < j; i++) {
           // The first volley of this stream has E1 = 1 already.
           if (Hell(m)) {
             // In HELL, each step adds a bullet along 2 (written as 12 - 10) before the one along
             // 12, at base speeds 3.7 and 3.5.
             Add(s, One(12, 12 - 10, 0.3 * i + 3.7 + 0.1));
             Add(s, One(12, 12, 0.3 * i + 3.5 + 0.1));
           } else {
             Add(s, One(12, 12, 0.3 * i + b + 0.1));
           }
         }
         return s;
       }},
      {"pattern 3", Stage1MidbossHost, call(Stage1MidbossPattern3), Any, 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // The filter is Any, so every bullet of the volley counts; mode 0 has its own fan shape,
         // and HELL stacks a 16-bullet fan on a 15-bullet one.
         const double r0 = AimFrom(e, 0);
         if (m == 0) return Fan(9, 11, 19, r0, 4.2);
         if (!Hell(m)) return Fan(9, 15, 15, r0, 5.2);
         Shots s = Fan(9, 16, 19, r0, 5.2);
         Add(s, Fan(9, 15, 19, r0, 4.7));
         return s;
       }},
      {"pattern 3, second volley", Stage1MidbossHost, call(Stage1MidbossPattern3), Any, 1, At(3),
       [](int m, Enemy* e, const Volley&) {
         // Three frames later the shapes repeat, and every speed is 0.5 higher than in the first
         // volley.
         const double r0 = AimFrom(e, 0);
         if (m == 0) return Fan(9, 11, 19, r0, 4.7);
         if (!Hell(m)) return Fan(9, 15, 15, r0, 5.7);
         Shots s = Fan(9, 16, 19, r0, 5.7);
         Add(s, Fan(9, 15, 19, r0, 5.2));
         return s;
       }},
      {"pattern 4 rings", Stage1MidbossHost, call(Stage1MidbossPattern4), OfType({12}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // Each ring is turned by half its spacing: 180/21 is half of 360/21, and HELL's 30-bullet
         // rings, spaced 12, turn by 6.
         const double r0 = AimFrom(e, 1);
         if (m == 0) return Ring(12, 21, r0 + 180.0 / 21, 2.2);
         if (!Hell(m)) return Ring(12, 27, r0 + 180.0 / 27, 3.2);
         Shots s = Ring(12, 30, r0 + 6, 3.5);
         Add(s, Ring(12, 30, r0 + 6, 3.2));
         return s;
       }},
      {"pattern 4 fans", Stage1MidbossHost, call(Stage1MidbossPattern4), OfType({11}), 0,
       ByMode(110, 180, 140, 180),
       [](int m, Enemy* e, const Volley&) {
         // Fans aim from muzzle 0 while the rings aim from muzzle 1; their first frame depends on
         // the mode, from 110 in mode 0 to 180 in modes 1 and 3.
         const double r1 = AimFrom(e, 0);
         if (m == 0) return Fan(11, 3, 13, r1, 2.7);
         if (!Hell(m)) return Fan(11, 5, 13, r1, 3.7);
         Shots s = Fan(11, 7, 13, r1, 4.0);
         Add(s, Fan(11, 7, 13, r1, 3.7));
         return s;
       }},
      {"pattern 5", Stage1MidbossHost, call(Stage1MidbossPattern5), Any, 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // For each base speed, one speed draw is followed by one angle draw, and the three shots
         // share them; HELL runs the 1.9 base before the 1.5 one.
         const double r0 = AimFrom(e, 1);
         std::vector<double> bases = {m == 0 ? 1.2 : 1.5};
         if (Hell(m)) bases = {1.9, 1.5};
         Shots s;
         for (double base : bases) {
           const double v = Draw(50) / 20 + base;
           const int r = Draw(120);
           // Offsets 180, 300 and 420 space the three shots 120 apart, with 420 past a full turn.
           for (int o : {180, 300, 420}) Add(s, One(33, r0 + r + o, v));
         }
         return s;
       }},
  };
  RunRows(rows);
}

// ---- stage 2 ---------------------------------------------------------------

TEST_F(MidbossFirstVolleys, Stage2) {
  auto call = [](int (*p)(Enemy*)) { return [p](Enemy* e) { p(e); }; };
  // Six muzzle pairs each fire two rings of n[m] bullets; in mode 1 that is 6 x 2 x 7 = 84
  // bullets, and mode 0's fixed 72 and 36 equal 360/5 and 180/5.
  auto pattern5 = [](int m, Enemy* e, bool odd) {
    const int n[4] = {5, 7, 11, 7};
    const double w = m == 0 ? 72 : 360.0 / n[m];
    const double o = m == 0 ? 36 : 180.0 / n[m];
    const double speed = (Hell(m) ? 4.0 : 3.0) + (odd ? 0.1 : 0.0);
    Shots s;
    for (int pair = 1; pair <= 6; pair++) {
      // Only the second volley aims: each left ring turns by 27 past muzzle pair's aim and each
      // right ring by 27 short of it, at 0.1 more speed; the first volley's rings sit at absolute
      // angles.
      const double left = odd ? AimFrom(e, pair) + 27 : 0;
      const double right = odd ? AimFrom(e, pair + 6) - 27 : 0;
      for (int k = 1; k <= n[m]; k++) Add(s, One(7, left + o + w * k, speed));
      for (int k = 1; k <= n[m]; k++) Add(s, One(7, right + o + w * k, speed));
    }
    return s;
  };
  auto pattern3 = [](int m, int v) {
    // Centre angle by volley index v: mode 0 gives 180 then 171, and the other modes give 180 then
    // 174.
    const double t = m == 0 ? (20 - v) * 9 : (30 - v) * 6;
    if (m == 0) return Shots{{15, t - 5, 5}, {15, t + 5, 5}};
    Shots s = {{15, t - 20, 5}, {15, t, 5}, {15, t + 20, 5}};
    // Only volleys whose index is a multiple of 3 add HELL's type-12 triple, so the first volley
    // has it and the second does not.
    if (Hell(m) && v % 3 == 0) Add(s, Shots{{12, t - 20, 5}, {12, t, 5}, {12, t + 20, 5}});
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1", Stage2MidbossHost, call(Stage2MidbossPattern1), Any, 0, At(0),
       [](int m, Enemy*, const Volley&) {
         // HELL first fires one random shot per gun, drawing the speed step before the angle; this
         // order of draws is repeated here for each gun.
         Shots s;
         if (Hell(m)) {
           for (int gun = 1; gun <= 12; gun++) {
             const int sp = Draw(5);
             const int a = Draw(360);
             Add(s, One(4, a, 2.0 + 0.2 * sp));
           }
         }
         // Modes 0 and 3 fire one fan and the others fire three; each fan has 13 bullets around 90
         // plus its own offset h, and each further fan is 0.3 faster.
         const bool light = m == 0 || m == 3;
         const int fans = light ? 1 : 3;
         for (int i = 0; i < fans; i++) {
           const int g = Spread(3);
           const int h = Spread(7);
           const double gap = (light ? 19 : 15) + g;
           for (int j = 0; j <= 12; j++) Add(s, One(12, 90 + h + (j - 6) * gap, 2.4 + 0.3 * i));
         }
         return s;
       }},
      {"pattern 2", Stage2MidbossHost, call(Stage2MidbossPattern2), Any, 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         for (int gun = 1; gun <= 12; gun++) {
           // Each of the twelve guns aims from its own muzzle.
           const double a = AimFrom(e, gun);
           if (m == 0) Add(s, One(7, a, 5.0));
           else if (Hell(m)) Add(s, Fan(7, 5, 20, a, 6.0));
           else Add(s, Fan(7, 3, 30, a, 6.0));
         }
         return s;
       }},
      {"pattern 3", Stage2MidbossHost, call(Stage2MidbossPattern3), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return pattern3(m, 0); }},
      {"pattern 3, second volley", Stage2MidbossHost, call(Stage2MidbossPattern3), Any, 1, At(3),
       [=](int m, Enemy*, const Volley&) { return pattern3(m, 1); }},
      {"pattern 4", Stage2MidbossHost, call(Stage2MidbossPattern4), Any, 0, At(0),
       [](int m, Enemy*, const Volley&) {
         Shots s;
         for (int gun = 1; gun <= 12; gun++) {
           // For each gun, the draws come in order: speed and angle for the type-7 shot, then
           // HELL's speed and angle for the type-8 shot, before the next gun's draws.
           const int sp = Draw(5);
           const int a = Draw(360);
           Add(s, One(7, a, (m == 0 ? 2.0 : 3.0) + 0.2 * sp));
           if (Hell(m)) {
             const int sp2 = Draw(5);
             const int a2 = Draw(360);
             Add(s, One(8, a2, 2.8 + 0.2 * sp2));
           }
         }
         return s;
       }},
      {"pattern 5", Stage2MidbossHost, call(Stage2MidbossPattern5), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return pattern5(m, e, false); }},
      {"pattern 5, second volley", Stage2MidbossHost, call(Stage2MidbossPattern5), Any, 1,
       ByMode(30, 15, 15, 15), [=](int m, Enemy* e, const Volley&) { return pattern5(m, e, true); }},
  };
  RunRows(rows);
}

// ---- stage 3 ---------------------------------------------------------------

TEST_F(MidbossFirstVolleys, Stage3) {
  auto call = [](int (*p)(Enemy*)) { return [p](Enemy* e) { p(e); }; };
  auto swirl = [](int m, Enemy* e, int k) {
    const double a = AimFrom(e, 0);
    // With k = 0 the offset is 0, so the first volley's two mirrored fans lie on top of each
    // other; at k = 1 they split about muzzle 0's aim.
    const double o = (2 * Sin(17.0 * k) + 11) * k;
    const int n[4] = {3, 6, 9, 6};
    const double step[4] = {70, 60, 40, 60};
    const double speed = m == 0 ? 2.4 : 3.0;
    Shots s = Fan(8, n[m], step[m], a + o, speed);
    Add(s, Fan(8, n[m], step[m], a - o, speed));
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1", Stage3MidbossHost, call(Stage3MidbossPattern1), Any, 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         const double a = AimFrom(e, 0);
         const int n = Hell(m) ? 13 : 11;
         Shots s;
         // Ring of 11 bullets, or 13 in HELL, turned 90 from the aim and by half a step, since j
         // runs from 1 with 0.5 added.
         for (int j = 1; j <= n; j++) Add(s, One(13, a + 90 + (j + 0.5) * 360.0 / n, 3.0));
         if (Hell(m)) {
           for (int j = 1; j <= n; j++) Add(s, One(13, a + 90 + (j + 0.5) * 360.0 / n, 2.5));
         }
         return s;
       }},
      {"pattern 2", Stage3MidbossHost, call(Stage3MidbossPattern2), Any, 0, At(126),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         // Muzzles 5 to 8 each fire, from frame 126.
         for (int k = 5; k <= 8; k++) {
           const double a = AimFrom(e, k);
           if (m == 0) Add(s, One(0, a, 2.2));
           else if (Hell(m)) Add(s, Fan(0, 3, 3, a, 3.2));
           else Add(s, One(0, a, 3.2));
         }
         return s;
       }},
      {"pattern 3", Stage3MidbossHost, call(Stage3MidbossPattern3), Any, 0, At(204),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         for (int k = 1; k <= 2; k++) {
           const double a = AimFrom(e, k);
           // Modes 0 and 3 share one shape, mode 1 has its own, and the remaining branch fires
           // three 5-bullet fans 30 apart from each of muzzles 1 and 2.
           if (m == 0 || m == 3) Add(s, Fan(11, 3, 3, a, 2.2));
           else if (m == 1) Add(s, Fan(11, 5, 3, a, 3.2));
           else for (double c : {a - 30, a, a + 30}) Add(s, Fan(11, 5, 3, c, 3.5));
         }
         return s;
       }},
      {"pattern 4", Stage3MidbossHost, call(Stage3MidbossPattern4), Any, 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         const int n[4] = {5, 7, 9, 7};
         const double step[4] = {25, 21, 17, 21};
         Shots s;
         // Muzzles 3 and 4 fire fans with per-mode counts and spacings, as in mode 2's nine
         // bullets 17 apart.
         for (int k = 3; k <= 4; k++) Add(s, Fan(17, n[m], step[m], AimFrom(e, k), m == 0 ? 5.2 : 6.2));
         return s;
       }},
      {"pattern 5 swirl", Stage3MidbossHost, call(Stage3MidbossPattern5), OfType({8}), 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return swirl(m, e, 0); }},
      {"pattern 5 swirl, second volley", Stage3MidbossHost, call(Stage3MidbossPattern5), OfType({8}), 1,
       ByMode(6, 4, 4, 4), [=](int m, Enemy* e, const Volley&) { return swirl(m, e, 1); }},
      {"pattern 5 aimed shot", Stage3MidbossHost, call(Stage3MidbossPattern5), OfType({12}), 0,
       ByMode(160, 180, 160, 180),
       [](int m, Enemy* e, const Volley&) {
         // Fired from frame 160 or 180; HELL adds a 4.2 bullet along the same aim.
         Shots s = One(12, AimFrom(e, 0), 4.0);
         if (Hell(m)) Add(s, One(12, AimFrom(e, 0), 4.2));
         return s;
       }},
  };
  RunRows(rows);
}

// ---- stage 4 ---------------------------------------------------------------

TEST_F(MidbossFirstVolleys, Stage4) {
  auto call = [](int (*p)(Enemy*)) { return [p](Enemy* e) { p(e); }; };
  // Pattern 1's volley for the wing angles of wave w.
  auto wings = [](int m, Enemy* e, int w) {
    // Wing angles for waves 0 to 8: muzzles 1 to 4 take L[w] and muzzles 5 to 8 take R[w], so wave
    // 0 fires at 130 and 50.
    const double L[9] = {130, 110, 90, 150, 130, 110, 110, 90, 70};
    const double R[9] = {50, 70, 90, 70, 90, 110, 30, 50, 70};
    const double a0 = AimFrom(e, 0);
    Shots s;
    if (Hell(m)) {
      // HELL's two aimed shots each draw their own spread, in this order, before any wing fans.
      const int j1 = Spread(13);
      Add(s, One(7, a0 + j1, 5));
      const int j2 = Spread(13);
      Add(s, One(7, a0 + j2, 4.6));
      for (int k = 1; k <= 8; k++) Add(s, Fan(7, 3, 2, k <= 4 ? L[w] : R[w], 5));
      return s;
    }
    const double v = m == 0 ? 4 : 5;
    // One spread is drawn for the single aimed shot, and the eight wing shots go after it.
    Add(s, One(7, a0 + Spread(15), v));
    for (int k = 1; k <= 8; k++) Add(s, One(7, k <= 4 ? L[w] : R[w], v));
    return s;
  };
  auto bodySeries = [](int m, Enemy* e, int c) {
    const double a0 = AimFrom(e, 0);
    const double v = Hell(m) ? 5 : 4;
    Shots s = One(12, a0, v);
    // At c = 0 the sine term is 0, so the fan spacing is 2 in HELL and 3 otherwise; the type-12
    // shot always flies straight along the aim.
    if (Hell(m)) Add(s, Fan(13, 4, (Sin(27.0 * c) + 1) * 2, a0, v));
    else Add(s, Fan(13, 2, (Sin(27.0 * c) + 1) * 3, a0, v));
    return s;
  };
  auto bodyPairs = [](int m, int c) {
    // Mode 1 raises the pair speeds, and HELL, checked last, replaces them with five speeds.
    std::vector<double> speeds = {3.2, 3.5};
    if (m == 1) speeds = {4.2, 4.5};
    if (Hell(m)) speeds = {4.2, 4.5, 4.8, 5.1, 5.4};
    Shots s;
    // At c = 0 the spacing is 0, so each pair overlaps along 90; the second shot opens to 25.
    for (double v : speeds) Add(s, Fan(3, 2, 25.0 * c, 90, v));
    return s;
  };
  const std::vector<Row> rows = {
      {"pattern 1", Stage4MidbossHost, call(Stage4MidbossPattern1), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return wings(m, e, 0); }},
      {"pattern 2", Stage4MidbossHost, call(Stage4MidbossPattern2), Any, 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         // Nine muzzles, 0 to 8, each fire a fan 37 apart; the second volley five frames later is
         // the same at 5.5.
         for (int k = 0; k <= 8; k++) Add(s, Fan(9, Hell(m) ? 5 : 3, 37, AimFrom(e, k), 5.2));
         return s;
       }},
      {"pattern 2, second volley", Stage4MidbossHost, call(Stage4MidbossPattern2), Any, 1, At(5),
       [](int m, Enemy* e, const Volley&) {
         Shots s;
         for (int k = 0; k <= 8; k++) Add(s, Fan(9, Hell(m) ? 5 : 3, 37, AimFrom(e, k), 5.5));
         return s;
       }},
      {"pattern 3 unit drops", Stage4MidbossHost, call(Stage4MidbossPattern3), OfType({5}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         // Four copies of the same downward bullet, and HELL adds four more at speed 5.
         Shots four = Times(4, One(5, 90, m == 0 ? 3 : 4));
         if (Hell(m)) Add(four, Times(4, One(5, 90, 5)));
         return four;
       }},
      {"pattern 3 body series", Stage4MidbossHost, call(Stage4MidbossPattern3), OfType({12, 13}), 0,
       At(124), [=](int m, Enemy* e, const Volley&) { return bodySeries(m, e, 0); }},
      {"pattern 3 body series, second shot", Stage4MidbossHost, call(Stage4MidbossPattern3),
       OfType({12, 13}), 1, At(128), [=](int m, Enemy* e, const Volley&) { return bodySeries(m, e, 1); }},
      {"pattern 4 unit pairs", Stage4MidbossHost, call(Stage4MidbossPattern4), OfType({8}), 0, At(0),
       [](int m, Enemy* e, const Volley&) {
         // Fan spacing cycles by (k - 1) % 4, so muzzle 5 uses the same spacing as muzzle 1;
         // HELL's row ends in 3 where the other ends in 4.
         const double steps[2][4] = {{1, 2, 3, 4}, {1, 2, 3, 3}};
         double dir[9];
         // Each muzzle's direction subtracts one spread draw, taken in muzzle order before any fan
         // is built.
         for (int k = 1; k <= 8; k++) dir[k] = AimFrom(e, k) - Spread(40);
         Shots s;
         for (int k = 1; k <= 8; k++) {
           Add(s, Fan(8, Hell(m) ? 3 : 2, steps[Hell(m) ? 1 : 0][(k - 1) % 4], dir[k], 2.4));
         }
         return s;
       }},
      {"pattern 4 body pairs", Stage4MidbossHost, call(Stage4MidbossPattern4), OfType({3}), 0, At(185),
       [=](int m, Enemy*, const Volley&) { return bodyPairs(m, 0); }},
      {"pattern 4 body pairs, second shot", Stage4MidbossHost, call(Stage4MidbossPattern4), OfType({3}), 1,
       At(190), [=](int m, Enemy*, const Volley&) { return bodyPairs(m, 1); }},
  };
  // The fixed rows are copied so that the eight wave rows can be appended.
  std::vector<Row> table = rows;
  // The first volley of every wave, with that wave's wing angles.
  for (int w = 1; w <= 8; w++) {
    // Wave w starts 60w frames in and uses its own wing angles; the last argument gives w*5 in
    // mode 0 and w*10 otherwise, so wave 3 gives 15 or 30.
    table.push_back({"pattern 1, wave " + std::to_string(w), Stage4MidbossHost,
                     call(Stage4MidbossPattern1), Any, 0, At(60 * w),
                     [=](int m, Enemy* e, const Volley&) { return wings(m, e, w); }, 1200,
                     [w](int m) { return w * (m == 0 ? 5 : 10); }});
  }
  RunRows(table);
}

// ---- stage 5 ---------------------------------------------------------------

std::vector<std::pair<double, double>> ArmMuzzles(Enemy* e) {
  // Positions of muzzles 3 and 4, the arm muzzles.
  return {{e->MuzzleX[3], e->MuzzleY[3]}, {e->MuzzleX[4], e->MuzzleY[4]}};
}

TEST_F(MidbossFirstVolleys, Stage5) {
  auto call = [](int (*p)(Enemy*)) { return [p](Enemy* e) { p(e); }; };
  // Patterns 1 and 2: muzzle 0 at the body's aim, 1 and 2 at a1 and a2.
  auto heads = [](int m, Enemy* e, double a1, double a2) {
    // Aims from the body's position rather than from a muzzle; pattern 1 passes 90 for the other
    // two fans, and pattern 2 passes the aims of muzzles 1 and 2.
    const double a0 = AimFrom(e->PosX, e->PosY);
    const int n[4] = {5, 7, 11, 5};
    const double step[4] = {24, 20, 25, 24};
    Shots s = Fan(11, n[m], step[m], a0, 3);
    Add(s, Fan(11, n[m], step[m], a1, 3));
    Add(s, Fan(11, n[m], step[m], a2, 3));
    if (Hell(m)) {
      // HELL adds an 11-bullet fan, 20 apart at speed 2, on each of the three directions.
      Add(s, Fan(5, 11, 20, a0, 2));
      Add(s, Fan(5, 11, 20, a1, 2));
      Add(s, Fan(5, 11, 20, a2, 2));
    }
    return s;
  };
  // Patterns 3 and 5: sideways pairs from `heads` muzzles at tick t.
  auto pairs = [](int m, int heads, int t) {
    // Speed rises 0.3 per tick, so a HELL second volley runs at 2.7; HELL fires three left and
    // right pairs, opening by 5 each.
    const double v = (Hell(m) ? 2.4 : 1.4) + 0.3 * t;
    Shots s;
    for (int p = 0; p < (Hell(m) ? 3 : 1); p++) {
      // Each pair is repeated once per head, so pattern 5, with two heads, doubles every pair.
      Add(s, Times(heads, Shots{{12, -5.0 * p, v}, {12, 180 + 5.0 * p, v}}));
    }
    return s;
  };
  auto armAims = [](int m, Enemy* e, double v, double hellStep) {
    Shots s;
    for (int k = 3; k <= 4; k++) {
      // Only HELL fans the arm shot, with its spacing passed as hellStep; the other modes fire a
      // single aimed bullet at speed v.
      if (Hell(m)) Add(s, Fan(7, 3, hellStep, AimFrom(e, k), 4));
      else Add(s, One(7, AimFrom(e, k), v));
    }
    return s;
  };
  // The arm shots share their type with the joints' bullets: keep only the
  // bullets that leave from the arm muzzles.
  const auto armShots = [] {
    // A throwaway host gives the arm muzzle positions for the filter and is then cleared before
    // any row runs.
    Enemy* probe = Stage5MidbossHost();
    auto keep = FromPoint(7, ArmMuzzles(probe));
    ClearEnemy(probe);
    return keep;
  }();
  const std::vector<Row> rows = {
      {"pattern 1", Stage5MidbossHost, call(Stage5MidbossPattern1), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return heads(m, e, 90, 90); }},
      {"pattern 1, second volley", Stage5MidbossHost, call(Stage5MidbossPattern1), Any, 1,
       ByMode(8, 5, 5, 8), [=](int m, Enemy* e, const Volley&) { return heads(m, e, 90, 90); }},
      {"pattern 2", Stage5MidbossHost, call(Stage5MidbossPattern2), Any, 0, At(0),
       [=](int m, Enemy* e, const Volley&) { return heads(m, e, AimFrom(e, 1), AimFrom(e, 2)); }},
      {"pattern 3", Stage5MidbossHost, call(Stage5MidbossPattern3), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return pairs(m, 1, 0); }},
      {"pattern 3, second volley", Stage5MidbossHost, call(Stage5MidbossPattern3), Any, 1, At(3),
       [=](int m, Enemy*, const Volley&) { return pairs(m, 1, 1); }},
      {"pattern 5", Stage5MidbossHost, call(Stage5MidbossPattern5), Any, 0, At(0),
       [=](int m, Enemy*, const Volley&) { return pairs(m, 2, 0); }},
      {"pattern 4 joint pairs", Stage5MidbossHost, call(Stage5MidbossPattern4), OfType({7}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         // Eight copies of a pair heading along 0 and 180.
         return Times(8, Shots{{7, 0, Hell(m) ? 2.4 : 2.0}, {7, 180, Hell(m) ? 2.4 : 2.0}});
       }},
      {"pattern 4 joint turns", Stage5MidbossHost, call(Stage5MidbossPattern4), OfType({4}), 0,
       ByMode(150, 140, 140, 125),
       [](int, Enemy*, const Volley&) { return Times(4, Shots{{4, 90, 1.6}, {4, 270, 1.6}}); }},
      {"pattern 4 arm shots", Stage5MidbossHost, call(Stage5MidbossPattern4), armShots, 0, At(405),
       [=](int m, Enemy* e, const Volley&) { return armAims(m, e, 4, 2); }},
      {"pattern 6 side chains", Stage5MidbossHost, call(Stage5MidbossPattern6), OfType({7}), 0, At(0),
       [](int m, Enemy*, const Volley&) {
         const double v = Hell(m) ? 2.3 : 2.0;
         // The left and right angles are written as the sine swing terms at phases 0 and 180.
         return Times(8, Shots{{7, -40 * Sin(0), v}, {7, 180 + 40 * Sin(180), v}});
       }},
      {"pattern 6 arm shots", Stage5MidbossHost, call(Stage5MidbossPattern6), armShots, 0, At(205),
       [=](int m, Enemy* e, const Volley&) {
         // Modes 0 and 3 fire the arm shots at 3 and the others at 4, starting from frame 205.
         return armAims(m, e, (m == 0 || m == 3) ? 3 : 4, 2);
       }},
  };
  RunRows(rows);
}

}  // namespace
