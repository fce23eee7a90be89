// The extra boss's patterns and its children's fire over whole cycles, every
// frame: each frame's bullets (type, start point, direction, speed,
// parameters) and random draws against a model of the pattern written here
// from the design's rules. The patterns fire alike in every mode.
#include <vector>

#include "boss_host_support.h"
#include "boss_model_support.h"
#include "bosses/extra_boss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class ExtraBossCycles : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    InvincibleTimer = 0;
    PlayerAimX = 280;
    PlayerAimY = 420;
  }
};

const double GX[3] = {320, 260, 380};
const double GY[3] = {60, 80, 80};
double GunAim(int k) { return AimFrom(GX[k], GY[k]); }

// Pattern 1 for the 1441 calls of its step: the main volley every 4 (10 - k)
// frames, a level up every ten volleys; the sweeping stream every 5 frames
// after 100, 40 shots a side; the aimed spread every 120 frames after 200.
TEST_F(ExtraBossCycles, Pattern1WholeStep) {
  InEveryMode([&](int m) {
    Enemy* e = ExtraBossHost();
    int f = 0, v = 0, k = 0, s = 0, h = 0, u = 0, q = 0;
    RunCycle(
        1441, [&] { ExtraBossPattern1(e); },
        [&](int) {
          Bullets b;
          if (f % (4 * (10 - k)) == 0) {
            const double a = GunAim(0);
            Fan(b, 7, GX[0], GY[0], 21, 10, a, 3.5 + 0.2 * k);
            Fan(b, 7, GX[0], GY[0], 21, 10, a, 3.0 + 0.2 * k);
            if (v % 5 == 0) Fan(b, 12, GX[0], GY[0], 21, 10, a, 3.0 + 0.2 * k);
            v++;
            if (v % 10 == 1 && k < 6) k++;
          }
          if (f % 5 == 0 && f > 100) {
            if (h % 2 == 1) One(b, 3, GX[1], GY[1], 7.0 * s, 4);
            else One(b, 3, GX[2], GY[2], 180 - 7.0 * s, 4);
            s++;
          }
          if (s == 40) {
            h++;
            s = 0;
          }
          f++;
          if (f % 120 == 0 && f > 200) {
            Fan(b, 18, GX[0], GY[0], 5, 36, GunAim(0), 2.5 + 0.3 * q);
            u++;
            if (u % 10 == 1 && q < 5) q++;
          }
          return b;
        });
    EXPECT_EQ(k, 6);
    ClearEnemy(e);
  });
}

// Pattern 2 over three cycles: fifteen rings every 5 frames (the first with
// parameter 0), big rings every 15 frames (five of forty, half a step turned
// on odd ones), each aimed anew when its count starts over.
TEST_F(ExtraBossCycles, Pattern2ThreeCycles) {
  Enemy* e = ExtraBossHost();
  int f = 0, v = 0, c = 0, w = 0, done = 0;
  double a = 0;
  RunCycle(
      450, [&] { done = ExtraBossPattern2(e); },
      [&](int) {
        Bullets b;
        if (f % 5 == 0) {
          if (v == 0) a = GunAim(0);
          if (v < 15) Ring(b, 28, GX[0], GY[0], 15, a, 3.5, v == 0 ? 0 : 1);
          v++;
        }
        if (v == 30) {
          c++;
          v = 0;
        }
        if (f % 15 == 0) {
          if (w == 0) a = GunAim(0);
          if (w < 5) Ring(b, 4, GX[0], GY[0], 35, a + (w % 2 ? 180.0 / 35 : 0), 2);
          w++;
        }
        f++;
        if (w == 40) w = 0;
        return b;
      });
  EXPECT_EQ(done, 3);
}

// Pattern 3 with no companion: a ring of 31 every 15 frames, half a step
// turned on odd volleys, the aim taken once.
TEST_F(ExtraBossCycles, Pattern3Rings) {
  Enemy* e = ExtraBossHost();
  int f = 0, v = 0;
  double a = 0;
  RunCycle(
      100, [&] { ExtraBossPattern3(e); },
      [&](int) {
        Bullets b;
        if (f % 15 == 0) {
          if (v == 0) a = GunAim(0);
          Ring(b, 19, GX[0], GY[0], 31, a + (v % 2 ? 180.0 / 31 : 0), 2.5);
          v++;
        }
        f++;
        return b;
      });
}

// Companion 1: four closing pairs every 3 frames, then swaying 20 sin m the
// side the first draw gives.
TEST_F(ExtraBossCycles, Pattern4ClosingPairsThenSway) {
  for (int seed = 0; seed < 4; seed++) {
    SCOPED_TRACE(seed);
    SeedRandom(100 + seed);
    Enemy* e = ExtraBossHost();
    int g = 0, v = 0, d = 0, m = 0;
    double sway = 0;
    RunCycle(
        300, [&] { ExtraBossPattern4(e); },
        [&](int) {
          Bullets b;
          if (g % 3 == 0) {
            if (v == 0) d = Draw(2);
            for (int j = 0; j < 4; j++) {
              const double span = 5.0 * (57 + 4 * j - v);
              One(b, 8, GX[0], GY[0], 90 + sway - span / 2, 8);
              One(b, 8, GX[0], GY[0], 90 + sway + span / 2, 8);
            }
            if (v < 55) v++;
            if (v == 55) {
              sway = 20 * Sin(m);
              if (d == 0) sway = -sway;
              m++;
            }
          }
          g++;
          return b;
        });
    ClearEnemy(e);
  }
}

// Companion 3: two random triples from the body every other frame, the spin
// turning a degree a frame after frame 200.
TEST_F(ExtraBossCycles, Pattern5TriplesAndSpin) {
  for (int seed = 0; seed < 2; seed++) {
    SCOPED_TRACE(seed);
    SeedRandom(200 + seed);
    Enemy* e = ExtraBossHost();
    int g = 0, dir = 0;
    double spin = 0;
    RunCycle(
        260, [&] { ExtraBossPattern5(e); },
        [&](int) {
          Bullets b;
          if (g == 0) dir = Draw(1);
          if (g % 2 == 0) {
            for (int triple = 0; triple < 2; triple++) {
              const int s = Draw(50);
              const int o = Spread(15);
              for (int d : {-120, 0, 120}) One(b, 8, 320, 60, spin + 30 + o + d, 1 + 0.1 * s);
            }
          }
          if (g > 200) spin += dir == 1 ? 1 : -1;
          g++;
          return b;
        });
    ClearEnemy(e);
  }
}

// Companion 2: aimed fans every 3 frames, one bullet wider every 16 volleys
// (up to 12) and 0.1 faster each volley up to 40.
TEST_F(ExtraBossCycles, PhaseFiveFanWidens) {
  Enemy* e = ExtraBossHost();
  int f = 0, v = 0, n = 0, s = 0, tally = 0;
  double a = 0;
  RunCycle(
      501, [&] { ExtraBossPhase5Fan(e); },
      [&](int) {
        Bullets b;
        if (f % 3 == 0) {
          if (v == 0) a = GunAim(0);
          Fan(b, 8, GX[0], GY[0], 3 + n, 5, a, 4 + 0.1 * s);
          tally++;
          if (tally % 16 == 0 && n < 9) n++;
          v++;
          if (s < 40) s++;
        }
        f++;
        return b;
      });
}

// An emitter launched from a boss right of x 320: it grows in 80 above the
// boss, waits 90 frames, flies off at speed 5 toward 150 degrees firing two
// random aimed shots every other frame, and bursts 5, 10, 15 ... rings at
// each bounce off a side, until it leaves below.
TEST_F(ExtraBossCycles, EmitterWholeFlight) {
  Enemy* boss = ExtraBossHost();
  boss->Kind = 9999;   // a parent that does nothing of its own
  boss->Phase = 1;
  boss->PosX = 400;
  SpawnChildEnemy(251, boss, 400 - 140, 60 - 80, 5, 150);
  const EnemyRef em = EnemyRef::To(LastSpawnedEnemy());
  double x = 400, y = -20, vx = 0, vy = 0, scale = 0;
  int step = 10, wait = 0, f = 0, bursts = 0;
  bool gone = false;
  RunCycle(
      800, [&] { UpdateEnemies(); },
      [&](int) {
        Bullets b;
        if (gone) return b;
        if (step == 10) {
          x = 400;
          y = 60 - 80;
          if (scale < 1) scale += 0.02;
          if (scale >= 1) step = 15;
        }
        if (step == 15) {
          if (wait == 90) {
            step = 20;
            vx = 5 * Cos(150);
            vy = 5 * Sin(150);
          } else {
            wait++;
          }
        }
        if (step == 20) {
          if (f % 2 == 0) {
            const double a = AimFrom(x, y);
            for (int shot = 0; shot < 2; shot++) {
              const int s = Draw(20);
              const int o = Spread(40);
              One(b, 8, x, y, a + o, 1.5 + 0.1 * s);
            }
          }
          f++;
          if (x < 140 || x > 500) {
            vx = -vx;
            const double a = AimFrom(x, y);
            for (int c = 0; c < 5 * (bursts + 1); c++) {
              for (int j = 1; j <= 25; j++) One(b, 6, x, y, a + (c % 2 ? 7.2 : 0) + 14.4 * j, 1.5 + 0.3 * c);
            }
            bursts++;
          }
        }
        x += vx;
        y += vy;
        // The escape margin below: its height (112) under the screen.
        if (y > 480 + 112) gone = true;
        return b;
      });
  EXPECT_TRUE(gone);
  EXPECT_EQ(em.Get(), nullptr);
  EXPECT_GE(bursts, 2);
}

// The turret from its creation: 129 updates fading in, 100 waiting, then
// volleys from its two ellipses (160 by 360 and 300 by 240 about the
// playfield's centre, 24 points 15 degrees apart) every 110 frames, 100 from
// its frame 300, 90 from 500, 80 from 700, 70 from 900.
TEST_F(ExtraBossCycles, TurretVolleysOnTheirShorteningInterval) {
  Enemy* boss = ExtraBossHost();
  boss->Kind = 9999;
  boss->Phase = 3;
  SpawnChildEnemy(253, boss, 40, 240, 0, 0);
  int f = -228, interval = 0, volleys = 0;   // the frame counter of step 20
  RunCycle(
      229 + 1100, [&] { UpdateEnemies(); },
      [&](int) {
        Bullets b;
        if (f >= 0) {
          if (f == 0) interval = 110;
          if (f == 300) interval = 100;
          if (f == 500) interval = 90;
          if (f == 700) interval = 80;
          if (f == 900) interval = 70;
          if (f % interval == 0) {
            for (int k = 0; k < 24; k++) {
              const double u = 15.0 * k;   // the draws have not turned it
              const int s1 = Draw(4);
              One(b, 19, 320 + 160 * Cos(u), 240 + 360 * Sin(u), 0, 0.5 + 0.1 * s1);
              One(b, 19, 320 + 160 * Cos(u), 240 + 360 * Sin(u), 180, 0.5 + 0.1 * s1);
              const int s2 = Draw(4);
              One(b, 19, 320 + 300 * Cos(u), 240 + 240 * Sin(u), 90, 0.5 + 0.1 * s2);
              One(b, 19, 320 + 300 * Cos(u), 240 + 240 * Sin(u), 270, 0.5 + 0.1 * s2);
            }
            volleys++;
          }
        }
        f++;
        return b;
      });
  // 0, 110, 220, 300, 400, 540, 630, 720, 800, 880, 910, 980, 1050.
  EXPECT_EQ(volleys, 13);
}

// A mine launched at speed 4 toward the left wall: it slows by 0.05 a frame
// (its direction kept), bounces off the wall, stops, and 200 frames after
// stopping bursts into five slow bullets at the player, 72 degrees apart,
// turned by 36 on a nonzero draw.
TEST_F(ExtraBossCycles, MineCoastsBouncesStopsAndBursts) {
  Enemy* boss = ExtraBossHost();
  boss->Kind = 9999;   // a parent that does nothing of its own
  boss->Phase = 7;
  SpawnChildEnemy(252, boss, 160 - 140, 200, 4, 170);
  const EnemyRef mine = EnemyRef::To(LastSpawnedEnemy());
  double x = 160, y = 200, vx = 4 * Cos(170), vy = 4 * Sin(170), speed = 4;
  bool moving = true, bounced = false, gone = false;
  int still = -1, burstOn = 0, bad = 0;
  RunCycle(
      400, [&] { UpdateEnemies(); },
      [&](int frame) {
        Bullets b;
        if (gone) return b;
        if (!moving && ++still == 201) {
          const double a = AimFrom(x, y);
          const double o = Draw(2) != 0 ? 36 : 0;
          for (int j = 1; j <= 5; j++) One(b, 31, x, y, a + o + 72 * j, 0.1);
          gone = true;
          burstOn = frame;
          return b;
        }
        if (moving) {
          vx /= speed;
          vy /= speed;
          speed -= 0.05;
          if (speed <= 0) {
            speed = 0;
            moving = false;
            still = 0;
          }
          vx *= speed;
          vy *= speed;
          if (x < 140 || x > 500) {
            vx = -vx;
            bounced = true;
          }
        }
        x += vx;
        y += vy;
        const Enemy* m = mine.Get();
        if (m != nullptr && (std::fabs(m->PosX - x) > 1e-9 || std::fabs(m->PosY - y) > 1e-9) && bad++ < 3) {
          ADD_FAILURE() << "frame " << frame << ": mine at " << m->PosX << ", " << m->PosY << ", expected " << x
                        << ", " << y;
        }
        return b;
      });
  EXPECT_TRUE(bounced);
  EXPECT_TRUE(gone);
  EXPECT_EQ(mine.Get(), nullptr);
  EXPECT_GT(burstOn, 280);
}

}  // namespace
