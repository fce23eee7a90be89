// The stage-4 mid-boss's and boss's patterns over whole cycles, every frame
// of them in every mode: each frame's bullets (type, start point, direction,
// speed) and random draws against a model of the pattern written here from
// the design's rules.
#include <vector>

#include "boss_host_support.h"
#include "boss_model_support.h"
#include "bosses/boss_operations.h"
#include "bosses/stage4_boss.h"
#include "bosses/stage4_midboss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class Stage4Cycles : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    PlayerAimX = 250;
    PlayerAimY = 420;
    PlayerX = 250;
    PlayerY = 424;
  }
};

// ---- the mid-boss ------------------------------------------------------------

struct Muzzles {
  double X[9], Y[9];
  explicit Muzzles(const Enemy* e) {
    for (int k = 0; k <= 8; k++) {
      X[k] = e->MuzzleX[k];
      Y[k] = e->MuzzleY[k];
    }
  }
  double Aim(int k) const { return AimFrom(X[k], Y[k]); }
};

// Pattern 1: ticks every 5 frames, 12 to a wave, volleys on the first 5
// (HEAVEN) or 10; the body's aim per wave, jittered per volley; the wing
// angles per wave. Done on call 536.
TEST_F(Stage4Cycles, MidbossPattern1NineWaves) {
  const double L[9] = {130, 110, 90, 150, 130, 110, 110, 90, 70};
  const double R[9] = {50, 70, 90, 70, 90, 110, 30, 50, 70};
  InEveryMode([&](int m) {
    Enemy* e = Stage4MidbossHost();
    const Muzzles mz(e);
    int F = 0, t = 0, w = 0;
    double a0 = 0;
    int done = 0;
    const int fired = RunCycle(
        536, [&] { done = Stage4MidbossPattern1(e); },
        [&](int) {
          Bullets b;
          if (F % 5 == 0) {
            if (t == 0) a0 = mz.Aim(0);
            if (t < (Heaven(m) ? 5 : 10)) {
              if (Hell(m)) {
                const int j1 = Spread(13);
                One(b, 7, mz.X[0], mz.Y[0], a0 + j1, 5);
                const int j2 = Spread(13);
                One(b, 7, mz.X[0], mz.Y[0], a0 + j2, 4.6);
                for (int k = 1; k <= 8; k++) Fan(b, 7, mz.X[k], mz.Y[k], 3, 2, k <= 4 ? L[w] : R[w], 5);
              } else {
                const double v = Heaven(m) ? 4 : 5;
                const int j = Spread(15);
                One(b, 7, mz.X[0], mz.Y[0], a0 + j, v);
                for (int k = 1; k <= 8; k++) One(b, 7, mz.X[k], mz.Y[k], k <= 4 ? L[w] : R[w], v);
              }
            }
            if (++t == 12) {
              w++;
              t = 0;
            }
          }
          F++;
          return b;
        });
    EXPECT_EQ(fired, 9 * (Heaven(m) ? 5 : 10));
    EXPECT_EQ(done, 9);
    ClearEnemy(e);
  });
}

// Pattern 2: aimed fans from all nine muzzles, the step 37 - 7w, the speed
// 5.2 + 0.3t + 0.5w, 15 ticks to a wave. Done on call 371.
TEST_F(Stage4Cycles, MidbossPattern2FiveWaves) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4MidbossHost();
    const Muzzles mz(e);
    int F = 0, t = 0, w = 0;
    double aim[9] = {};
    const int fired = RunCycle(
        371, [&] { Stage4MidbossPattern2(e); },
        [&](int) {
          Bullets b;
          if (F % 5 == 0) {
            if (t == 0) {
              for (int k = 0; k <= 8; k++) aim[k] = mz.Aim(k);
            }
            if (t < (Heaven(m) ? 5 : 10)) {
              for (int k = 0; k <= 8; k++) {
                Fan(b, 9, mz.X[k], mz.Y[k], Hell(m) ? 5 : 3, 37 - 7 * w, aim[k], 5.2 + 0.3 * t + 0.5 * w);
              }
            }
            if (++t == 15) {
              w++;
              t = 0;
            }
          }
          F++;
          return b;
        });
    EXPECT_EQ(fired, 5 * (Heaven(m) ? 5 : 10));
    ClearEnemy(e);
  });
}

// Pattern 3: drops from units 1, 3, 6, 8 on even waves and 2, 4, 5, 7 on odd
// ones (10 ticks to a wave in HEAVEN, 7 else); from frame 124 the body
// series, series s firing on its first 7 + 3s of 15 + 3s frames.
TEST_F(Stage4Cycles, MidbossPattern3DropsAndBodySeries) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4MidbossHost();
    const Muzzles mz(e);
    int F = 0, t = 0, w = 0, c = 0, s = 0;
    RunCycle(
        541, [&] { Stage4MidbossPattern3(e); },
        [&](int) {
          Bullets b;
          if (F % 5 == 0) {
            if (t < 5) {
              const int even[4] = {1, 3, 6, 8}, odd[4] = {2, 4, 5, 7};
              const int* g = w % 2 == 0 ? even : odd;
              for (int i = 0; i < 4; i++) One(b, 5, mz.X[g[i]], mz.Y[g[i]], 90, Heaven(m) ? 3 : 4);
              if (Hell(m)) {
                for (int i = 0; i < 4; i++) One(b, 5, mz.X[g[i]], mz.Y[g[i]], 90, 5);
              }
            }
            if (++t == (Heaven(m) ? 10 : 7)) {
              w++;
              t = 0;
            }
          }
          if (F > 120 && F % 4 == 0) {
            if (c < 3 * s + 7) {
              const double a = mz.Aim(0);
              if (Hell(m)) {
                One(b, 12, mz.X[0], mz.Y[0], a, 5 + 0.5 * s);
                Fan(b, 13, mz.X[0], mz.Y[0], 4, (Sin(27.0 * c) + 1) * 2, a, 5 + 0.5 * s);
              } else {
                One(b, 12, mz.X[0], mz.Y[0], a, 4 + 0.5 * s);
                Fan(b, 13, mz.X[0], mz.Y[0], 2, (Sin(27.0 * c) + 1) * 3, a, 4 + 0.5 * s);
              }
            }
            if (++c == 3 * (s + 5)) {
              c = 0;
              s++;
            }
          }
          F++;
          return b;
        });
    EXPECT_EQ(s, 5);
    ClearEnemy(e);
  });
}

// Pattern 4: unit pairs every 6 frames, aimed anew with a random offset per
// wave (7 ticks in HEAVEN and ACCEL, 5 in ORIGINAL, 4 in HELL); from frame
// 185 the body fans, each series 2 (15 - s) ticks long.
TEST_F(Stage4Cycles, MidbossPattern4UnitPairsAndBodyFans) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4MidbossHost();
    const Muzzles mz(e);
    int F = 0, t = 0, c = 0, s = 0;
    double aim[9] = {};
    RunCycle(
        1001, [&] { Stage4MidbossPattern4(e); },
        [&](int) {
          Bullets b;
          if (F % 6 == 0) {
            if (t == 0) {
              for (int k = 1; k <= 8; k++) {
                const int j = Spread(40);
                aim[k] = mz.Aim(k) - j;
              }
            }
            if (t < 2) {
              const double pair[4] = {1, 2, 3, 4}, triple[4] = {1, 2, 3, 3};
              for (int k = 1; k <= 8; k++) {
                if (Hell(m)) Fan(b, 8, mz.X[k], mz.Y[k], 3, triple[(k - 1) % 4], aim[k], 2.4);
                else Fan(b, 8, mz.X[k], mz.Y[k], 2, pair[(k - 1) % 4], aim[k], 2.4);
              }
            }
            if (++t == (HeavenOrAccel(m) ? 7 : Hell(m) ? 4 : 5)) t = 0;
          }
          if (F > 180 && F % 5 == 0) {
            if (c < 10) {
              std::vector<double> v = {3.2, 3.5};
              if (m == 1) v = {4.2, 4.5};
              if (Hell(m)) v = {4.2, 4.5, 4.8, 5.1, 5.4};
              for (double sp : v) Fan(b, 3, mz.X[0], mz.Y[0], 2, 25.0 * c, 90, sp);
            }
            if (++c == 2 * (15 - s)) {
              c = 0;
              if (s < 10) s++;
            }
          }
          F++;
          return b;
        });
    EXPECT_GE(s, 4);
    ClearEnemy(e);
  });
}

// ---- the boss ----------------------------------------------------------------

// The boss's guns for a heading: the nose 32 ahead, the wing guns 120 out at
// heading + 55 (gun 4) and heading - 55 (gun 5); muzzles 1 and 2 are never
// placed and stay at the screen's corner.
struct Guns {
  double X[6] = {}, Y[6] = {};
  Guns(const Enemy* e, double facing) {
    X[0] = e->PosX + 32 * Cos(facing);
    Y[0] = e->PosY + 32 * Sin(facing);
    X[4] = e->PosX + 120 * Cos(facing + 55);
    Y[4] = e->PosY + 120 * Sin(facing + 55);
    X[5] = e->PosX + 120 * Cos(facing - 55);
    Y[5] = e->PosY + 120 * Sin(facing - 55);
  }
  double Aim(int k) const { return AimFrom(X[k], Y[k]); }
};

// Pattern 1: the nose volley every 60 frames (side fans alternating a - 60
// and a + 60), and from frame 126 series of three rings from wing gun 4 and
// gun 5 in turn, 10 ring ticks of 9 frames to a series. Done on call 748.
TEST_F(Stage4Cycles, BossPattern1NoseVolleysAndRingSeries) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4BossHost();
    const Guns g(e, 90);
    int t = 0, v = 0, s = 0, n = 0, c = 0, done = 0;
    double r = 0;
    RunCycle(
        748, [&] { done = Stage4BossPattern1(e); },
        [&](int) {
          Bullets b;
          if (t % 60 == 0) {
            const double a = g.Aim(0);
            if (Hell(m)) {
              for (int i = 0; i < 4; i++) FanFrom(b, 3, g.X[0], g.Y[0], 19, a - 90, 10, 4.0 + 0.2 * i);
            } else {
              for (int i = 0; i < 2; i++) FanFrom(b, 3, g.X[0], g.Y[0], 15, a - 84, 12, 4.0 + 0.2 * i);
            }
            const double c2 = v % 2 == 1 ? a + 60 : a - 60;
            if (Heaven(m)) {
              for (int i = 0; i < 4; i++) FanFrom(b, 2, g.X[0], g.Y[0], 6, c2 - 37.5, 15, 2.2 + 0.2 * i);
            } else if (Hell(m)) {
              for (int i = 0; i < 6; i++) FanFrom(b, 2, g.X[0], g.Y[0], 12, c2 - 66, 12, 3.2 + 0.2 * i);
            } else {
              for (int i = 0; i < 4; i++) FanFrom(b, 2, g.X[0], g.Y[0], 8, c2 - 42, 12, 3.2 + 0.2 * i);
            }
            v++;
          }
          if (t % 9 == 0 && t > 120) {
            if (s < 3) {
              if (s == 0) r = AimFrom(0, 0);
              const int gun = n % 2 == 0 ? 4 : 5;
              if (Heaven(m)) {
                Ring(b, 17, g.X[gun], g.Y[gun], 17, r, 2.0 + 0.2 * n);
              } else {
                Ring(b, 17, g.X[gun], g.Y[gun], 21, r, 2.5 + 0.2 * n);
                if (Hell(m)) Ring(b, 17, g.X[gun], g.Y[gun], 21, n % 2 == 0 ? r + 5 : r - 5, 2.7 + 0.2 * n);
              }
            }
            s++;
          }
          if (s == 10) {
            n++;
            c++;
            s = 0;
          }
          t++;
          return b;
        });
    EXPECT_EQ(done, 7);
    ClearEnemy(e);
  });
}

// Pattern 2: on even frames, waves of 40 from gun 4, gun 5, then both, the
// spread w = 4 (45 - c) closing; HELL's random shots first. Done on call 239.
TEST_F(Stage4Cycles, BossPattern2WingStreams) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4BossHost();
    const Guns g(e, 90);
    int t = 0, s = 0, c = 0, r = 0;
    double a[6] = {};
    RunCycle(
        239, [&] { Stage4BossPattern2(e); },
        [&](int) {
          Bullets b;
          if (t % 2 == 0) {
            if (s == 0) {
              a[4] = g.Aim(4);
              a[5] = g.Aim(5);
            }
            if (c < (Heaven(m) ? 35 : 40)) {
              std::vector<int> guns;
              if (r == 0 || r == 2) guns.push_back(4);
              if (r == 1 || r == 2) guns.push_back(5);
              const double w = 4.0 * (45 - c);
              if (Hell(m)) {
                for (int k : guns) {
                  const int j = Spread(60);
                  One(b, 1, g.X[k], g.Y[k], a[k] + j, 3.0);
                }
              }
              for (int k : guns) {
                if (Heaven(m)) {
                  One(b, 1, g.X[k], g.Y[k], a[k], 3.0 + 0.1 * s);
                  FanFrom(b, 1, g.X[k], g.Y[k], 2, a[k] - w / 2, w, 3.0 + 0.1 * s);
                } else {
                  One(b, 1, g.X[k], g.Y[k], a[k], 4.0 + 0.1 * s);
                  FanFrom(b, 1, g.X[k], g.Y[k], 4, a[k] - 1.5 * w, w, 4.0 + 0.1 * s);
                }
              }
            }
            if (s < 55) s++;
            c++;
          }
          if (c == 40) {
            r++;
            s = c = 0;
          }
          t++;
          return b;
        });
    EXPECT_EQ(r, 3);
    ClearEnemy(e);
  });
}

// Pattern 3 with its guns following the heading: the spin rate k rises every
// 20 fans (the direction drawn anew each frame while k is 0), the fans every
// P = 15 - k (HEAVEN) or 8 - k frames from the wing guns at heading -+ 60;
// from frame 245 rings from the nose, (7 - m) 5 ticks to a cycle.
TEST_F(Stage4Cycles, BossPattern3SpinAndRings) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4BossHost();
    double facing = 90;
    int t = 0, t2 = 0, k = 0, d = 0, fans = 0, q = 0, rings = 0;
    RunCycle(
        1001,
        [&] {
          Stage4BossPlaceAnchors(e);
          Stage4BossPlaceMuzzles(e);
          Stage4BossPattern3(e);
        },
        [&](int) {
          Bullets b;
          const Guns g(e, facing);   // placed before the turn
          if (k == 0) d = Draw(2);
          facing += d == 0 ? -k : k;
          const int P = (Heaven(m) ? 15 : 8) - k;
          if (t % P == 0) {
            const double b4 = facing - 60, b5 = facing + 60;
            if (Hell(m)) {
              FanFrom(b, 1, g.X[4], g.Y[4], 4, b4 - 15, 10, 5.0 - 0.5 * k);
              FanFrom(b, 1, g.X[5], g.Y[5], 4, b5 - 15, 10, 5.0 - 0.5 * k);
            } else {
              const double sp = Heaven(m) ? 3.0 - 0.2 * k : 5.0 - 0.5 * k;
              FanFrom(b, 1, g.X[4], g.Y[4], 3, b4 - 10, 10, sp);
              FanFrom(b, 1, g.X[5], g.Y[5], 3, b5 - 10, 10, sp);
            }
            fans++;
          }
          if (fans == 20) {
            if (k < (m == 1 || m == 3 ? 5 : 6)) k++;
            fans = 0;
          }
          t++;
          if (t2 % 5 == 0 && t2 > 240) {
            if (q < (Heaven(m) ? 2 : 3)) {
              HalfRing(b, 7, g.X[0], g.Y[0], Heaven(m) ? 21 : 27, 0, (Hell(m) ? 2.5 : 2.0) + 0.2 * rings);
            }
            if (++q == (7 - rings) * 5) {
              q = 0;
              if (rings < 6) rings++;
            }
          }
          t2++;
          return b;
        });
    EXPECT_EQ(e->Facing, facing);
    ClearEnemy(e);
  });
}

// Pattern 4: every third frame a volley of bouncing bullets from one wing
// gun (groups of 60 ticks, 40 in HELL, alternating the guns) with one random
// shot owned by the boss; from frame 405 nose rings, 15 of every 40 ticks,
// and the aimed burst while the ship is above y 200.
TEST_F(Stage4Cycles, BossPattern4GroupsAndRings) {
  for (double shipY : {150.0, 200.0}) {
    for (int m = 0; m < 4; m++) {
      SCOPED_TRACE(testing::Message() << "mode " << m << ", ship y " << shipY);
      DifficultyMode = m;
      PlayerY = shipY;
      PlayerAimY = shipY - 4;
      Enemy* e = Stage4BossHost();
      const Guns g(e, 90);
      int t = 0, t2 = 0, s = 0, grp = 0, q = 0;
      RunCycle(
          700, [&] { Stage4BossPattern4(e); },
          [&](int) {
            Bullets b;
            if (t % 3 == 0) {
              if (s < (Heaven(m) ? 15 : 20)) {
                const int gun = grp % 2 == 0 ? 4 : 5;
                const double c = grp % 2 == 0 ? 90 + 80 : 90 - 80;
                double base = 3.0;
                if (Heaven(m)) {
                  FanFrom(b, 23, g.X[gun], g.Y[gun], 2, c - 3, 6, 4.0);
                  base = 2.0;
                } else if (Hell(m)) {
                  FanFrom(b, 23, g.X[gun], g.Y[gun], 5, c - 8, 4, 3.3);
                } else {
                  FanFrom(b, 23, g.X[gun], g.Y[gun], 3, c - 4, 4, 4.0);
                }
                const int r1 = Draw(6);
                const int j = Spread(20);
                One(b, 23, g.X[gun], g.Y[gun], std::trunc(c + j), 0.1 * r1 + base, 1);
              }
              s++;
            }
            if (s == (Hell(m) ? 40 : 60)) {
              grp++;
              s = 0;
            }
            t++;
            if (t2 % 5 == 0 && t2 > 400) {
              if (q < 15) {
                const int n = Heaven(m) ? 21 : Hell(m) ? 31 : 27;
                HalfRing(b, 8, g.X[0], g.Y[0], n, 0, Heaven(m) ? 3.0 : Hell(m) ? 4.5 : 3.5);
                if (shipY < 200) {
                  const double c0 = g.Aim(0);
                  const int j = Spread(10);
                  FanFrom(b, 8, g.X[0], g.Y[0], 7, c0 + j - 21, 7, 11.0);
                }
              }
              if (++q == 40) q = 0;
            }
            t2++;
            return b;
          });
      ClearEnemy(e);
    }
  }
}

// Pattern 5 with every holder firing (bottom pod 30, side pods 40, heading
// 30), then with the heading following (10): the pods every 10 frames from
// their points, the wall along the heading every 5 frames from the body
// ring points, the aimed shot every P frames.
TEST_F(Stage4Cycles, BossPattern5PodsAndHeading) {
  for (int heading : {30, 10}) {
    for (int m = 0; m < 4; m++) {
      SCOPED_TRACE(testing::Message() << "mode " << m << ", heading state " << heading);
      DifficultyMode = m;
      Enemy* e = Stage4BossHost();
      e->Phase = 3;
      e->Facing = 70;
      Stage4BossPlaceAnchors(e);
      Stage4BossPlaceMuzzles(e);
      const double pods[4][2] = {{0, 0}, {140, 300}, {500, 180}, {260, 460}};
      for (int p = 1; p <= 3; p++) {
        e->AnchorX[p] = pods[p][0];
        e->AnchorY[p] = pods[p][1];
      }
      e->MoveStep = 30;
      e->MoveStep2 = 40;
      e->RightPodState = 40;
      e->HeadingState = heading;
      const double nx = 320 + 32 * Cos(70), ny = 90 + 32 * Sin(70);
      int t = 0;
      auto point = [&](Bullets& b, double x, double y, double a, double v) {
        if (Hell(m)) FanFrom(b, 7, x, y, 3, a - 5, 5, v);
        else One(b, 7, x, y, a, v);
      };
      RunCycle(
          140, [&] { Stage4BossPattern5(e); },
          [&](int) {
            Bullets b;
            const double pv = Heaven(m) ? 3.0 : 4.0;
            if (t % 10 == 0) {
              for (int dx : {-20, 0, 20}) {
                if (!(Heaven(m) && dx == 0)) point(b, 260 + dx, 460 - 40, 270, pv);
              }
              for (int dy : {-40, -20, 0}) {
                if (!(Heaven(m) && dy == -20)) point(b, 140 + 40, 300 + dy, 0, pv);
              }
              for (int dy : {-40, -20, 0}) {
                if (!(Heaven(m) && dy == -20)) point(b, 500 - 40, 180 + dy, 180, pv);
              }
            }
            if (heading == 30 && t % 5 == 0) {
              for (int k = -40; k <= 40; k += 20) {
                if (Heaven(m) && (k == -20 || k == 20)) continue;
                point(b, 320 + 80 * Cos(70 + k), 90 + 60 * Sin(70 + k), 70, Heaven(m) ? 5.0 : 7.0);
              }
            }
            const int P = Heaven(m) ? 35 : Hell(m) ? 13 : 15;
            if (heading == 10 && t % P == 0) {
              const int j = Spread(20);
              One(b, 13, nx, ny, 70 + j, Heaven(m) ? 3.0 : 3.5);
              if (Hell(m)) {
                const int j2 = Spread(20);
                One(b, 13, nx, ny, 70 + j2, 4.0);
              }
            }
            t++;
            return b;
          });
      ClearEnemy(e);
    }
  }
}

// Pattern 7 on a dash run: walls along the heading from the body ring points
// every 15 frames (HEAVEN, three points) or 5 (five points; HELL fans of 3).
TEST_F(Stage4Cycles, BossPattern7RunWalls) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4BossHost();
    e->Phase = 5;
    e->Facing = 15;
    e->PosX = 250;
    e->PosY = 200;
    Stage4BossPlaceAnchors(e);
    int t = 0;
    RunCycle(
        60, [&] { Stage4BossPattern7(e); },
        [&](int) {
          Bullets b;
          if (t % (Heaven(m) ? 15 : 5) == 0) {
            const int reach = Heaven(m) ? 20 : 40;
            for (int k = -reach; k <= reach; k += 20) {
              const double x = 250 + 80 * Cos(15 + k), y = 200 + 60 * Sin(15 + k);
              if (Hell(m)) FanFrom(b, 7, x, y, 3, 15 - 10, 10, 7.0);
              else One(b, 7, x, y, 15, 7.0);
            }
          }
          t++;
          return b;
        });
    ClearEnemy(e);
  });
}

// Pattern 8 after a drop: fans from four points around the nose every 25
// (HEAVEN) or 15 frames, the points 9 sin 17n out; from frame 92 pairs of
// three widths closing from 210 degrees by 2 a tick. Done on call 291.
TEST_F(Stage4Cycles, BossPattern8FansAndClosingPairs) {
  InEveryMode([&](int m) {
    Enemy* e = Stage4BossHost();
    const Guns g(e, 90);
    int t = 0, n = 0, t2 = 0, r = 0, done = 0;
    RunCycle(
        291, [&] { done = Stage4BossPattern8(e); },
        [&](int) {
          Bullets b;
          if (t % (Heaven(m) ? 25 : 15) == 0) {
            const int j = Spread(30);
            const double a = g.Aim(0) + j;
            const double d = 9 * Sin(17.0 * n);
            const double off[4][2] = {{-d, -d}, {-d, d}, {d, -d}, {d, d}};
            for (int pass = 0; pass < (Hell(m) ? 2 : 1); pass++) {
              for (auto& o : off) {
                const double x = g.X[0] + o[0], y = g.Y[0] + o[1];
                if (Heaven(m)) FanFrom(b, 1, x, y, 9, a - 84, 21, 3.0 + 0.2 * n);
                else if (Hell(m)) FanFrom(b, 1, x, y, 15, a - 105, 15, (pass ? 4.0 : 3.0) + 0.2 * n);
                else FanFrom(b, 1, x, y, 11, a - 90, 18, 3.0 + 0.2 * n);
              }
            }
            n++;
          }
          t++;
          if (t2 % 2 == 0 && t2 > 90) {
            const double w = 2.0 * (105 - r);
            if (w > (Heaven(m) ? 25 : 10)) {
              for (double ww : {w, w + 10, w + 20}) FanFrom(b, 9, g.X[0], g.Y[0], 2, 90 - ww / 2, ww, 7.0);
            }
            r++;
          }
          t2++;
          return b;
        });
    EXPECT_EQ(done, 100);
    ClearEnemy(e);
  });
}

}  // namespace
