// The stage-5 mid-boss's and boss's patterns and the orb ring over whole
// cycles, every frame of them in every mode: each frame's bullets (type,
// start point, direction, speed, parameters) and random draws against a model
// of the pattern written here from the design's rules.
#include <vector>

#include "boss_host_support.h"
#include "boss_model_support.h"
#include "bosses/stage5_boss.h"
#include "bosses/stage5_midboss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class Stage5Cycles : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    PlayerAimX = 260;
    PlayerAimY = 430;
  }
};

// ---- the mid-boss --------------------------------------------------------------

// Still at (320, 36) with the given lengths, its chains left to settle.
Enemy* MidbossHost(double centre, double sides, double slide) {
  Enemy* e = Spawn(140, 180, -120);
  e->PosY = 36;
  e->AnchorY[MidbossCentreLength] = centre;
  e->AnchorY[MidbossLeftLength] = sides;
  e->AnchorY[MidbossRightLength] = sides;
  e->AnchorX[MidbossLeftSlide] = -slide;
  e->AnchorX[MidbossRightSlide] = slide;
  for (int i = 0; i < 300; i++) PlaceStage5MidbossPoints(e);
  return e;
}

struct Points {
  double X[7], Y[7];                 // muzzles
  double CX[8], CY[8];               // centre chain
  double LX[8], LY[8], RX[8], RY[8]; // left and right chains
  explicit Points(const Enemy* e) {
    for (int k = 0; k < 7; k++) {
      X[k] = e->MuzzleX[k];
      Y[k] = e->MuzzleY[k];
    }
    for (int j = 0; j < 8; j++) {
      CX[j] = e->Part3X[j], CY[j] = e->Part3Y[j];
      LX[j] = e->PartX[j], LY[j] = e->PartY[j];
      RX[j] = e->Part2X[j], RY[j] = e->Part2Y[j];
    }
  }
};

// Patterns 1 and 2: ticks every 5 frames (8 in HEAVEN and ACCEL), volleys on
// the first 2 of 7; pattern 2 aims the side heads too. Five cycles.
TEST_F(Stage5Cycles, MidbossPatterns1And2FiveCycles) {
  for (int aimed = 0; aimed <= 1; aimed++) {
    for (int m = 0; m < 4; m++) {
      SCOPED_TRACE(testing::Message() << "pattern " << aimed + 1 << ", mode " << m);
      DifficultyMode = m;
      Enemy* e = MidbossHost(0, 0, 0);
      const Points pt(e);
      const int clock = HeavenOrAccel(m) ? 8 : 5;
      int f = 0, t = 0, c = 0, done = 0;
      double a[3] = {};
      const int calls = HeavenOrAccel(m) ? 273 : 171;
      RunCycle(
          calls, [&] { done = (aimed ? Stage5MidbossPattern2 : Stage5MidbossPattern1)(e); },
          [&](int) {
            Bullets b;
            if (f % clock == 0) {
              if (t == 0) {
                a[0] = AimFrom(e->PosX, e->PosY);
                a[1] = aimed ? AimFrom(pt.X[1], pt.Y[1]) : 90;
                a[2] = aimed ? AimFrom(pt.X[2], pt.Y[2]) : 90;
              }
              if (t < 2) {
                const int n = Hell(m) ? 11 : m == 1 ? 7 : 5;
                const double step = Hell(m) ? 25 : m == 1 ? 20 : 24;
                for (int k = 0; k < 3; k++) Fan(b, 11, pt.X[k], pt.Y[k], n, step, a[k], 3);
                if (Hell(m)) {
                  for (int k = 0; k < 3; k++) Fan(b, 5, pt.X[k], pt.Y[k], 11, 20, a[k], 2);
                }
              }
              t++;
            }
            if (t == 7) {
              t = 0;
              c++;
            }
            f++;
            return b;
          });
      EXPECT_EQ(done, 5);
      ClearEnemy(e);
    }
  }
}

// Patterns 3 and 5: ticks every 3 frames, five volleys of sideways pairs a
// cycle (9 or 7 ticks for pattern 3, 12 or 10 for pattern 5), faster by 0.3
// a volley.
TEST_F(Stage5Cycles, MidbossPatterns3And5SidewaysPairs) {
  for (int sides = 0; sides <= 1; sides++) {
    for (int m = 0; m < 4; m++) {
      SCOPED_TRACE(testing::Message() << "pattern " << (sides ? 5 : 3) << ", mode " << m);
      DifficultyMode = m;
      Enemy* e = MidbossHost(100, 100, 0);
      const Points pt(e);
      const int cycle = sides ? (Heaven(m) ? 12 : 10) : (Heaven(m) ? 9 : 7);
      int f = 0, t = 0;
      RunCycle(
          3 * cycle * 3, [&] { (sides ? Stage5MidbossPattern5 : Stage5MidbossPattern3)(e); },
          [&](int) {
            Bullets b;
            if (f % 3 == 0) {
              if (t < 5) {
                const double v = (Hell(m) ? 2.4 : 1.4) + 0.3 * t;
                for (int p = 0; p < (Hell(m) ? 3 : 1); p++) {
                  for (int k : sides ? std::vector<int>{1, 2} : std::vector<int>{0}) {
                    One(b, 12, pt.X[k], pt.Y[k], -5.0 * p, v);
                    One(b, 12, pt.X[k], pt.Y[k], 180 + 5.0 * p, v);
                  }
                }
              }
              t++;
            }
            if (t == cycle) t = 0;
            f++;
            return b;
          });
      ClearEnemy(e);
    }
  }
}

// Pattern 4, the hanging centre chain, its 801 calls: A pairs from the eight
// joints (HELL turning with B's count), B the turning stream after frame 120,
// C aimed shots from the arm tops and the lower arms in turn after 400.
TEST_F(Stage5Cycles, MidbossPattern4ThreeParts) {
  InEveryMode([&](int m) {
    Enemy* e = MidbossHost(400, 0, 0);
    const Points pt(e);
    int f = 0, ta = 0, n = 0, tc = 0, side = 0;
    double ca[2] = {};
    RunCycle(
        801, [&] { Stage5MidbossPattern4(e); },
        [&](int) {
          Bullets b;
          // A.
          const int fires = HeavenOrAccel(m) ? 2 : 5;
          const int cycleA = Heaven(m) || m == 1 ? 10 : Hell(m) ? 8 : 7;
          if (f % 5 == 0) {
            if (ta < fires) {
              const double w = Hell(m) ? 10 * Sin(3.0 * n) : 0;
              for (int j = 0; j < 8; j++) {
                One(b, 7, pt.CX[j], pt.CY[j], w, Hell(m) ? 2.4 : 2);
                One(b, 7, pt.CX[j], pt.CY[j], w + 180, Hell(m) ? 2.4 : 2);
              }
            }
            ta++;
          }
          if (ta == cycleA) ta = 0;
          // B.
          const int clockB = Heaven(m) ? 30 : Accel(m) ? 25 : 20;
          if (f % clockB == 0 && f > 120) {
            for (int j = 0; j < 8; j++) One(b, 4, pt.CX[j], pt.CY[j], 13.0 * n + (j % 2 ? 270 : 90), 1.6);
            n++;
          }
          // C.
          const int m0 = side % 2 == 0 ? 3 : 5;
          if (f % 5 == 0 && f > 400) {
            if (tc == 0) {
              ca[0] = AimFrom(pt.X[m0], pt.Y[m0]);
              ca[1] = AimFrom(pt.X[m0 + 1], pt.Y[m0 + 1]);
            }
            if (tc < (HeavenOrAccel(m) ? 5 : 7)) {
              for (int i = 0; i < 2; i++) Fan(b, 7, pt.X[m0 + i], pt.Y[m0 + i], Hell(m) ? 3 : 1, 2, ca[i], 4);
            }
            tc++;
          }
          if (tc == 20) {
            tc = 0;
            side++;
          }
          f++;
          return b;
        });
    ClearEnemy(e);
  });
}

// Pattern 6, the hanging side chains, its 901 calls: A swaying streams from
// the sixteen side joints (the sway turning once a cycle after frame 400, or
// 300 in HELL), C aimed shots from the arms after frame 200.
TEST_F(Stage5Cycles, MidbossPattern6TwoParts) {
  InEveryMode([&](int m) {
    Enemy* e = MidbossHost(0, 360, 50);
    const Points pt(e);
    int f = 0, ta = 0, n = 0, tc = 0, side = 0;
    double ca[2] = {};
    RunCycle(
        901, [&] { Stage5MidbossPattern6(e); },
        [&](int) {
          Bullets b;
          const int fires = Hell(m) ? 5 : m == 1 ? 3 : 2;
          const int cycleA = HeavenOrAccel(m) ? 10 : 8;
          if (f % 6 == 0) {
            if (ta < fires) {
              const double v = Hell(m) ? 2.3 : 2;
              for (int j = 0; j < 8; j++) {
                One(b, 7, pt.LX[j], pt.LY[j], -40 * Sin(5.0 * n), v);
                One(b, 7, pt.RX[j], pt.RY[j], 180 + 40 * Sin(5.0 * n + 180), v);
              }
            }
            ta++;
          }
          if (ta == cycleA) {
            ta = 0;
            if (f > (Hell(m) ? 300 : 400)) n++;
          }
          const int m0 = side % 2 == 0 ? 3 : 5;
          if (f % 5 == 0 && f > 200) {
            if (tc == 0) {
              ca[0] = AimFrom(pt.X[m0], pt.Y[m0]);
              ca[1] = AimFrom(pt.X[m0 + 1], pt.Y[m0 + 1]);
            }
            if (tc < (HeavenOrAccel(m) ? 5 : 7)) {
              for (int i = 0; i < 2; i++) {
                if (Hell(m)) Fan(b, 7, pt.X[m0 + i], pt.Y[m0 + i], 3, m0 == 3 ? 2 : 10, ca[i], 4);
                else One(b, 7, pt.X[m0 + i], pt.Y[m0 + i], ca[i], HeavenOrAccel(m) ? 3 : 4);
              }
            }
            tc++;
          }
          if (tc == (Hell(m) ? 17 : 20)) {
            tc = 0;
            side++;
          }
          f++;
          return b;
        });
    ClearEnemy(e);
  });
}

// ---- the boss -------------------------------------------------------------------

// The boss's guns at (320, 180) with its arms at rest: the top gun, the
// right and left wing guns, the arm guns and the centre.
const double GX[6] = {320, 320 + 148, 320 - 148, 320 - 130, 320 + 130, 320};
const double GY[6] = {180 - 168, 180 - 104, 180 - 104, 180 + 40 - 8, 180 + 40 - 8, 180 - 20};
double GunAim(int k) { return AimFrom(GX[k], GY[k]); }

// A fan of a real number of bullets: i = 0, 1, ... while i < n, centred with n.
void RealFan(Bullets& b, int type, int gun, double n, double step, double centre, double speed) {
  for (int i = 0; i < n; i++) One(b, type, GX[gun], GY[gun], centre + step * i - step * (n - 1) / 2, speed);
}

// Pattern 1's five bursts (521 calls), then pattern 2 on the work it leaves
// (601 calls): sweeping fans, walls, and two bursts of wing fans after 450.
TEST_F(Stage5Cycles, BossPatterns1Then2) {
  InEveryMode([&](int m) {
    Enemy* e = Stage5BossHost();
    int c = 0, s = 0, w = 0;
    double aim[3] = {};
    RunCycle(
        521, [&] { Stage5BossPattern1(e); },
        [&](int) {
          Bullets b;
          const int volleys = Heaven(m) ? 2 * w + 3 : 3 * w + 5;
          if (c % 5 == 0) {
            if (s < volleys) {
              const int gun = w % 2 == 0 ? 1 : 2;
              if (s == 0) aim[gun] = GunAim(gun);
              const double a = aim[gun];
              Fan(b, 1, GX[gun], GY[gun], 4, 20, a, 4.0);
              Fan(b, 1, GX[gun], GY[gun], 5, 20, a, 4.5);
              Fan(b, 6, GX[gun], GY[gun], 7 + s % 2, 15, GunAim(gun), 4.5);
              if (Hell(m)) {
                Fan(b, 1, GX[gun], GY[gun], 4, 19, a, 5.0);
                Fan(b, 1, GX[gun], GY[gun], 5, 19, a, 5.5);
                Fan(b, 6, GX[gun], GY[gun], 9 + s % 2, 15, GunAim(gun), 5.5);
              }
            }
            s++;
          }
          if (s == 3 * (w + 5)) {
            w++;
            s = 0;
          }
          c++;
          return b;
        });
    ASSERT_EQ(w, 5);
    // Pattern 2 starts with the fan clock at 521, the sweep count at 0 and
    // the wall parity at 5.
    int fan = c, wall = 0, wing = 0, k = 0, p = w, h = 0, bursts = 0;
    RunCycle(
        601, [&] { Stage5BossPattern2(e); },
        [&](int) {
          Bullets b;
          if (fan % (HeavenOrAccel(m) ? 20 : 12) == 0) {
            const double n = 3 * Cos(7.0 * k) + (HeavenOrAccel(m) ? 4 : 6);
            const double sp = HeavenOrAccel(m) ? 11 : 9;
            RealFan(b, 2, 0, n, sp, 45 + 30 * Sin(17.0 * k), 3.4);
            RealFan(b, 2, 0, n, sp, 135 - 30 * Sin(17.0 * k), 3.4);
            if (Hell(m) && fan % 24 == 0) {
              const double slow = 3 * Cos(7.0 * k + 90) + 6;
              RealFan(b, 2, 0, slow, 12, 45 + 30 * Sin(17.0 * k), 1.2);
              RealFan(b, 2, 0, slow, 12, 135 - 30 * Sin(17.0 * k), 1.2);
            }
            k++;
          }
          fan++;
          if (wall % (5 * (18 - h)) == 2) {
            const double a = GunAim(0);
            const int size = HeavenOrAccel(m) ? 9 : 13;
            const std::vector<double> five = {-78, -39, 0, 39, 78}, four = {-60, -20, 20, 60};
            for (int set = 0; set < (Hell(m) ? 2 : 1); set++) {
              const double v = set ? 3.1 : HeavenOrAccel(m) ? 2.0 : 3.0;
              for (double o : p % 2 == 0 ? five : four) Fan(b, 3, GX[0], GY[0], size, 2, a + o, v);
            }
            p++;
          }
          if (wall % 90 == 0 && h < 10) h++;
          wall++;
          if (wing % 4 == 0 && wing > 450 && bursts < 3) {
            if (h == 0) {
              aim[1] = GunAim(1);
              aim[2] = GunAim(2);
            }
            if (h < (HeavenOrAccel(m) ? 3 : 5)) {
              const int n = (HeavenOrAccel(m) ? 5 : Hell(m) ? 9 : 7) + bursts % 2;
              const double sp = HeavenOrAccel(m) ? 21 : Hell(m) ? 16 : 18;
              const double v = (HeavenOrAccel(m) ? 3.0 : 3.5) + 0.3 * h;
              Fan(b, 9, GX[1], GY[1], n, sp, aim[1], v);
              Fan(b, 9, GX[2], GY[2], n, sp, aim[2], v);
            }
            h++;
          }
          if (h == 7) {
            bursts++;
            h = 0;
          }
          wing++;
          return b;
        });
    ClearEnemy(e);
  });
}

// Pattern 3's twelve groups (358 calls): aimed rings opening each group, and
// the streams from the first group's last aim, half a step turned on odd
// groups, one bullet more and faster each group.
TEST_F(Stage5Cycles, BossPattern3RingStreams) {
  InEveryMode([&](int m) {
    Enemy* e = Stage5BossHost();
    int clock = 0, q = 0, v = 0;
    double stream = 0;
    RunCycle(
        358, [&] { Stage5BossPattern3(e); },
        [&](int) {
          Bullets b;
          if (clock % 3 == 0) {
            const int n = v + (HeavenOrAccel(m) ? 9 : Hell(m) ? 15 : 13);
            if (v == 0) stream = GunAim(5);
            if (q == 0) {
              Ring(b, 12, GX[5], GY[5], n, GunAim(5), 2.5);
              if (Hell(m)) Ring(b, 12, GX[5], GY[5], n, GunAim(5), 2.9);
            }
            Ring(b, 8, GX[5], GY[5], n, stream + (v % 2 ? 180.0 / n : 0), 2.5 + (HeavenOrAccel(m) ? 0.2 : 0.3) * v);
            if (++q == 10) {
              v++;
              q = 0;
            }
          }
          clock++;
          return b;
        });
    EXPECT_EQ(v, 12);
    ClearEnemy(e);
  });
}

// Pattern 4's 2001 calls, alike in every mode: the wing emitters every 90
// frames from the left gun and the right in turn, the top emitters at the
// interval 5 (18 - h), one level shorter after every third.
TEST_F(Stage5Cycles, BossPattern4Emitters) {
  InEveryMode([&](int m) {
    Enemy* e = Stage5BossHost();
    int c = 0, clock = 0, sides = 0, shots = 0, h = 0;
    RunCycle(
        2001, [&] { Stage5BossPattern4(e); },
        [&](int) {
          Bullets b;
          if (c % 90 == 0) {
            if (sides % 2 == 0) One(b, 25, GX[2], GY[2], 90, 2.0, 0);
            else One(b, 25, GX[1], GY[1], 90, 2.0, 1);
            sides++;
          }
          if (clock % (5 * (18 - h)) == 0 && clock > 90) {
            One(b, 26, GX[0], GY[0], 90, 4.0, shots % 2);
            shots++;
            if (shots % 3 == 0 && h < 6) {
              h++;
              clock = 0;
            }
          }
          clock++;
          c++;
          return b;
        });
    EXPECT_EQ(h, 6);
    ClearEnemy(e);
  });
}

// Pattern 5 for 1120 calls: flowers from the first (turning against each
// other after 200), rings after 400 (turning after 600), aimed bursts after
// 400 scattered by up to m, lines after 800 sweeping 15 degrees a shot and
// changing sides after 20.
TEST_F(Stage5Cycles, BossPattern5FourParts) {
  InEveryMode([&](int m) {
    Enemy* e = Stage5BossHost();
    const bool light = HeavenOrAccel(m);
    const int PA = light ? 18 : 12, NA = Hell(m) ? 8 : 6, PB = light ? 25 : 15, NB = Hell(m) ? 8 : 6;
    const double SA = Hell(m) ? 45 : 60, T = Hell(m) ? 22.5 : 30;
    const double VA = light ? 4.0 : Hell(m) ? 4.2 : 5.0, VB = light ? 2.0 : 3.0;
    const int MC = light ? 5 : 7, ND = light ? 5 : Hell(m) ? 15 : 12;
    int c = 0, k1 = 0, k2 = 0, shot = 0, n = 0, side = 0;
    double aim = 0;
    RunCycle(
        1120, [&] { Stage5BossPattern5(e); },
        [&](int) {
          Bullets b;
          if (c % PA == 0) {
            for (int j = 1; j <= NA; j++) One(b, 12, GX[1], GY[1], T + SA * j - 4 * k1, VA);
            for (int j = 1; j <= NA; j++) One(b, 12, GX[2], GY[2], T + SA * j + 4 * k1, VA);
            if (c > 200) k1++;
          }
          if (c % PB == 0 && c > 400) {
            Ring(b, 13, GX[1], GY[1], NB, -2.5 * k2, VB);
            Ring(b, 13, GX[2], GY[2], NB, -2.5 * k2, VB);
            if (c > 600) k2++;
          }
          if (c % 4 == 0 && c > 400) {
            if (shot == 0) aim = GunAim(5);
            if (shot < MC) {
              const int r = shot == 0 ? 0 : Spread(shot);
              if (Hell(m)) FanFrom(b, 1, GX[5], GY[5], 3, aim + r - 2, 2, 4.5);
              else One(b, 1, GX[5], GY[5], aim + r, light ? 3.5 : 4.5);
            }
            shot++;
          }
          if (shot == 20) shot = 0;
          if (c % 15 == 0 && c > 800) {
            for (int i = 0; i < ND; i++) {
              if (side % 2 == 0) One(b, 12, GX[2], GY[2], 180 + 15 * n, 3.0 + 0.2 * i);
              else One(b, 12, GX[1], GY[1], -15 * n, 3.0 + 0.2 * i);
            }
            if (++n == 20) {
              side++;
              n = 0;
            }
          }
          c++;
          return b;
        });
    EXPECT_EQ(side, 1);
    ClearEnemy(e);
  });
}

// Pattern 6 for 2300 calls: arm columns after 200, wing rings after 400 on a
// shortening interval (a level every five volleys, six levels at most),
// centre rings after 400 turning by 13 degrees a cycle.
TEST_F(Stage5Cycles, BossPattern6ThreeParts) {
  struct WingRing {
    int Type, Count;
    double Speed;
  };
  const std::vector<WingRing> rings[4] = {
      {{9, 12, 2.3}, {6, 12, 2.0}},
      {{9, 16, 2.3}, {6, 16, 2.0}},
      {{9, 18, 2.3}, {6, 18, 2.0}, {9, 17, 2.5}, {6, 17, 2.2}},
      {{9, 14, 2.3}, {6, 14, 2.0}},
  };
  const int Q[4] = {14, 10, 10, 10}, MC[4] = {5, 10, 12, 5}, cycle[4] = {15, 15, 15, 10};
  InEveryMode([&](int m) {
    Enemy* e = Stage5BossHost();
    int c = 0, gun = 0, volleys = 0, h = 0, slot = 0, turn = 0;
    double centre = 0;
    RunCycle(
        2300, [&] { Stage5BossPattern6(e); },
        [&](int) {
          Bullets b;
          if (c % 5 == 0 && c > 200) {
            for (int k = 3; k <= 4; k++) {
              for (int dx : {-40, 0, 40}) {
                One(b, 1, GX[k] + dx, GY[k], -90, 5.0);
                One(b, 1, GX[k] + dx, GY[k], 90, 5.0);
              }
            }
          }
          c++;
          if (c % (5 * (Q[m] - h)) == 0 && c > 400) {
            const int k = gun % 2 == 0 ? 1 : 2;
            double a = GunAim(k);
            if (!Accel(m)) a += Spread(20);
            for (const WingRing& r : rings[m]) {
              Ring(b, r.Type, GX[k], GY[k], r.Count, r.Type == 9 ? a + 180.0 / r.Count : a, r.Speed);
            }
            gun++;
            volleys++;
          }
          if (volleys == 5) {
            volleys = 0;
            if (h != 6) h++;
          }
          if (c % 10 == 0 && c > 400) {
            if (slot == 0) centre = GunAim(5);
            if (slot < MC[m]) {
              if (Hell(m)) Ring(b, 12, GX[5], GY[5], 8, centre - 13 * turn + 22.5, 2.5);
              else Ring(b, 12, GX[5], GY[5], 6, centre - 13 * turn + 30, 1.5);
            }
            slot++;
          }
          if (slot == cycle[m]) {
            turn++;
            slot = 0;
          }
          return b;
        });
    EXPECT_EQ(h, 6);
    ClearEnemy(e);
  });
}

// Pattern 7 to its tenth volley and pattern 8 to its third cycle.
TEST_F(Stage5Cycles, BossPatterns7And8) {
  InEveryMode([&](int m) {
    Enemy* e = Stage5BossHost();
    int c = 0, v = 0;
    RunCycle(
        Heaven(m) ? 361 : 271, [&] { Stage5BossPattern7(e); },
        [&](int) {
          Bullets b;
          if (c % (Heaven(m) ? 40 : 30) == 0) {
            const double wide = v % 2 == 0 ? 120 : 60, narrow = v % 2 == 0 ? 65 : 115;
            if (Heaven(m)) {
              Fan(b, 1, GX[5], GY[5], 11, 11, wide, 2.4);
              Fan(b, 11, GX[5], GY[5], 11, 3, narrow, 3.0);
            } else {
              Fan(b, 1, GX[5], GY[5], 15, 9, wide, 3.4);
              Fan(b, 11, GX[5], GY[5], 15, 3, narrow, 4.0);
              if (Hell(m)) {
                Fan(b, 1, GX[5], GY[5], 15, 9, wide, 3.8);
                Fan(b, 11, GX[5], GY[5], 15, 3, narrow, 4.4);
              }
            }
            v++;
          }
          c++;
          return b;
        });
    EXPECT_EQ(v, 10);
    ResetPatternWork(e);
    int s = 0, u = 0;
    c = 0;
    RunCycle(
        361, [&] { Stage5BossPattern8(e); },
        [&](int) {
          Bullets b;
          if (c % 45 == 0) {
            if (s < 2) {
              const int n = Heaven(m) ? 4 : Hell(m) ? 9 : 6;
              for (int j = 1; j <= n; j++) {
                One(b, 27, GX[5], GY[5], 90 + (s == 1 ? 180.0 / n : 0) + 360.0 * j / n, 4.5, u % 3, s);
              }
            }
            if (++s == 3) {
              u++;
              s = 0;
            }
          }
          c++;
          return b;
        });
    EXPECT_EQ(u, 3);
    ClearEnemy(e);
  });
}

// An orb ring of the boss's second volley (turned 17 degrees) from its
// launch until it leaves: each frame it widens by 2 and fires from the orb
// points of the frame before along the ring's turn, 5 degrees further each
// volley, every I frames by mode.
TEST_F(Stage5Cycles, OrbRingWholeFlight) {
  const int interval[4] = {15, 7, 8, 10};
  for (int turn = 0; turn <= 1; turn++) {
    for (int m = 0; m < 4; m++) {
      SCOPED_TRACE(testing::Message() << "turn " << turn << ", mode " << m);
      DifficultyMode = m;
      Enemy* boss = Stage5BossHost();
      boss->Kind = 9999;   // a parent that does nothing of its own
      SpawnChildEnemy(241, boss, 180, 170, turn, 1);
      const EnemyRef ring = EnemyRef::To(LastSpawnedEnemy());
      double px[12], py[12], angle[12] = {};
      for (int i = 0; i < 12; i++) px[i] = 320, py[i] = 170;
      double r = 0;
      int f = 0, k = 0, rc = 0, frames = 0;
      bool gone = false;
      frames = RunCycle(
          400, [&] { UpdateEnemies(); },
          [&](int) {
            Bullets b;
            if (gone) return b;
            r += 2;
            if (f % interval[m] == 0) {
              for (int i = 0; i < 12; i++) {
                const double a = turn == 0 ? angle[i] + 90 + 5 * k : angle[i] - 90 - 5 * k;
                if (Hell(m)) {
                  One(b, 7, px[i], py[i], a, 1.6);
                  One(b, 7, px[i], py[i], a, 1.5);
                } else {
                  One(b, 7, px[i], py[i], a, 1.4);
                }
              }
              k++;
            }
            f++;
            int outside = 0;
            for (int i = 0; i < 12; i++) {
              const int x = static_cast<int>(px[i]), y = static_cast<int>(py[i]);
              outside += y < -24 || y > 504 || x < 116 || x > 524;
            }
            if (outside == 12) {
              gone = true;
              return b;
            }
            for (int i = 0; i < 12; i++) {
              angle[i] = 0.7 * rc + 30 * i;
              px[i] = 320 + r * Cos(17 + angle[i]);
              py[i] = 170 + r * Sin(17 + angle[i]);
            }
            rc += turn == 0 ? 1 : -1;
            return b;
          });
      EXPECT_TRUE(gone);
      EXPECT_EQ(ring.Get(), nullptr);
      EXPECT_GT(frames, 5);
      ClearEnemies();
    }
  }
}

}  // namespace
