// The stage-2 mid-boss's and boss's patterns over a whole cycle, every frame
// exact in every mode: widening volleys, alternating side guns and turrets,
// the sweeps to and fro, the layers that start late, the random sprays
// replayed.
#include <cmath>
#include <memory>
#include <vector>

#include "boss_cycle_support.h"
#include "bosses/stage2_boss.h"
#include "bosses/stage2_midboss.h"

namespace {
using namespace boss_test;
using namespace boss_cycle;

// Adds nothing to BossTest; it only names the fixture for the stage-2 cycle tests.
class Stage2Cycles : public BossTest {};

// Wraps a pattern function as the Enemy* callable a row takes, discarding whatever the pattern
// returns.
template <class P>
auto Call(P p) {
  return [p](Enemy* e) { p(e); };
}
// Binds the variant number k, giving one callable per variant of boss patterns 2 and 3.
auto Call(int (*p)(Enemy*, int), int k) {
  return [p, k](Enemy* e) { p(e, k); };
}

// ---- the mid-boss ------------------------------------------------------------

// Still at the centre, turret down, the guns spread; `mode` its MoveMode.
std::function<Enemy*()> MidbossHost(int moveMode) {
  return [moveMode] { return Stage2MidbossMoving(moveMode); };
}

// In Hell only, every 8 frames each of the 12 guns fires one shot with a drawn speed and angle.
// Every 90 frames, volley v fires 2v + 1 fans in the modes HeavenOrAccel picks and 2v + 3
// elsewhere, so frame 180 gives 5 or 7 fans of 13 shots from gun 0.
FrameModel MidbossPattern1(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    if (Hell(m) && f % 8 == 0) {
      for (int gun = 1; gun <= 12; gun++) {
        // Speed is drawn before angle, gun by gun; reordering these draws would pair the drawn
        // values with other shots.
        const int sp = Draw(5);
        const int a = Draw(360);
        Add(s, From(e, gun, One(4, a, 2.0 + 0.2 * sp)));
      }
    }
    if (f % 90 == 0) {
      const int v = f / 90;
      const int fans = HeavenOrAccel(m) ? 2 * v + 1 : 2 * v + 3;
      for (int i = 0; i < fans; i++) {
        // Both offsets are drawn once per fan, so its 13 shots share one offset and one spacing; j
        // - 6 spans -6 to 6 around 90 + h.
        const int g = Spread(3);
        const int h = Spread(7);
        const double gap = (HeavenOrAccel(m) ? 19 : 15) + g;
        for (int j = 0; j <= 12; j++) {
          Add(s, From(e, 0, One(12, 90 + h + (j - 6) * gap, 2.4 + 0.3 * i)));
        }
      }
    }
    return s;
  };
}

// Twenty volleys, v = 0 to 19, then nothing. Speed rises 0.5 per volley, so Heaven's last shots
// leave at 5 + 9.5 = 14.5.
FrameModel MidbossPattern2(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const int every = Heaven(m) ? 6 : 4;
    if (f % every != 0 || f / every >= 20) return s;
    const int v = f / every;
    for (int gun = 1; gun <= 12; gun++) {
      const double a = AimFrom(e, gun);
      if (Heaven(m)) Add(s, From(e, gun, One(7, a, 5 + 0.5 * v)));
      else if (Hell(m)) Add(s, From(e, gun, Fan(7, 5, 20, a, 6 + 0.5 * v)));
      else Add(s, From(e, gun, Fan(7, 3, 30, a, 6 + 0.5 * v)));
    }
    return s;
  };
}

// The turret sweep by MoveMode: 30 toward the left station, 40 toward the
// right one, anything else leaves the turret down (90).
std::function<FrameModel(int, Enemy*)> MidbossPattern3(int moveMode) {
  // Binds MoveMode first, so one row per MoveMode can share this model. Volleys come every 3
  // frames for v = 0 to 20 in Heaven and 0 to 30 otherwise; MoveMode 30 turns the angle from 180
  // down to 0, and MoveMode 40 from 0 up to 180.
  return [moveMode](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      if (f % 3 != 0) return s;
      const int v = f / 3;
      if (v > (Heaven(m) ? 20 : 30)) return s;
      double t = 90;
      if (moveMode == 30) t = Heaven(m) ? (20 - v) * 9 : (30 - v) * 6;
      if (moveMode == 40) t = Heaven(m) ? v * 9 : v * 6;
      // Heaven returns here with two shots at t ± 5 and never reaches the trio below.
      if (Heaven(m)) return From(e, 0, Shots{{15, t - 5, 5}, {15, t + 5, 5}});
      s = {{15, t - 20, 5}, {15, t, 5}, {15, t + 20, 5}};
      if (Hell(m) && v % 3 == 0) Add(s, Shots{{12, t - 20, 5}, {12, t, 5}, {12, t + 20, 5}});
      return From(e, 0, s);
    };
  };
}

// Fires with no end inside the cycle. In Hell each gun's second pair of draws follows its first,
// so the draws interleave gun by gun.
FrameModel MidbossPattern4(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    if (f % (Heaven(m) ? 6 : 3) != 0) return s;
    for (int gun = 1; gun <= 12; gun++) {
      const int sp = Draw(5);
      const int a = Draw(360);
      Add(s, From(e, gun, One(7, a, (Heaven(m) ? 2.0 : 3.0) + 0.2 * sp)));
      if (Hell(m)) {
        const int sp2 = Draw(5);
        const int a2 = Draw(360);
        Add(s, From(e, gun, One(8, a2, 2.8 + 0.2 * sp2)));
      }
    }
    return s;
  };
}

FrameModel MidbossPattern5(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const int every = Heaven(m) ? 30 : 15;
    if (f % every != 0) return s;
    const int v = f / every;
    const int n[4] = {5, 7, 11, 7};
    const double o = Heaven(m) ? 36 : 180.0 / n[m];
    const double speed = (Hell(m) ? 4.0 : 3.0) + 0.1 * v;
    for (int pair = 1; pair <= 6; pair++) {
      // Even volleys use fixed angles and odd ones aim from each gun: v = 1 gives aim ± 27, and v
      // = 2 gives 54 and -54.
      const double left = v % 2 == 0 ? 27 * v : AimFrom(e, pair) + 27 * v;
      const double right = v % 2 == 0 ? -27 * v : AimFrom(e, pair + 6) - 27 * v;
      Add(s, From(e, pair, Ring(7, n[m], left + o, speed)));
      Add(s, From(e, pair + 6, Ring(7, n[m], right + o, speed)));
    }
    return s;
  };
}

// Each row gives the host, the real pattern call, the call count (per mode where the modes differ)
// and the model. Pattern 3 runs for MoveMode 30, 40 and 0, and the last keeps the turret at 90.
TEST_F(Stage2Cycles, MidbossPatterns) {
  const std::vector<CycleRow> rows = {
      {"pattern 1", MidbossHost(30), Call(Stage2MidbossPattern1), Calls(361), MidbossPattern1},
      {"pattern 2", MidbossHost(30), Call(Stage2MidbossPattern2), CallsByMode(175, 117, 117, 117),
       MidbossPattern2},
      {"pattern 3 toward the left station", MidbossHost(30), Call(Stage2MidbossPattern3), Calls(100),
       MidbossPattern3(30)},
      {"pattern 3 toward the right station", MidbossHost(40), Call(Stage2MidbossPattern3),
       Calls(100), MidbossPattern3(40)},
      {"pattern 3 at rest", MidbossHost(0), Call(Stage2MidbossPattern3), Calls(100),
       MidbossPattern3(0)},
      {"pattern 4", MidbossHost(30), Call(Stage2MidbossPattern4), Calls(60), MidbossPattern4},
      {"pattern 5", MidbossHost(30), Call(Stage2MidbossPattern5), CallsByMode(721, 361, 361, 361),
       MidbossPattern5},
  };
  RunCycleRows(rows);
}

// ---- the boss -----------------------------------------------------------------

FrameModel BossPattern1(int m, Enemy* e) {
  // Layer 1 fires from gun 1 or 2, swapping every 25 ticks. Ticks 0 to 6 of each 25 give aimed
  // fans, ticks 7 to 16 give single shots offset by Draw(a0 + 10), widening from Draw(17) to
  // Draw(26), and ticks 17 to 24 give nothing.
  return [=](int f) {
    Shots s;
    const int every = Heaven(m) ? 7 : 5;
    if (f % every == 0) {
      const int tick = f / every;
      const int a0 = tick % 25;
      const int gun = (tick / 25) % 2 == 0 ? 1 : 2;
      const double aim = AimFrom(e, gun);
      const double speed = Heaven(m) ? 3.5 : 4.5;
      if (a0 <= 6) {
        Add(s, From(e, gun, Hell(m) ? Fan(8, 4, 3, aim, 4.7) : Fan(8, 2, 3, aim, speed)));
      } else if (a0 <= 16) {
        Add(s, From(e, gun, One(6, aim + Draw(a0 + 10), speed)));
        if (Hell(m)) Add(s, From(e, gun, One(6, aim + Draw(a0 + 10), 4.2)));
      }
    }
    if (f % 5 == 0 && f > 240) {
      // Cycle c: c + 1 fans on its first ticks, c + 15 ticks in all.
      int tick = (f - 245) / 5, c = 0;
      // Peels off whole cycles, with tick counted from frame 245. Cycle 0 covers frames 245 to 315
      // and fires at 245 only; cycle 1 starts at 320 and fires at 320 and 325. Each cycle is 0.5
      // faster.
      while (tick >= c + 15) {
        tick -= c + 15;
        c++;
      }
      if (tick < c + 1) {
        const double aim = AimFrom(e, 0);
        if (Heaven(m)) {
          Add(s, From(e, 0, Fan(3, 11, 15, aim, 2.5 + 0.5 * c)));
        } else if (Hell(m)) {
          Add(s, From(e, 0, Fan(3, 13, 13, aim, 3.2 + 0.5 * c)));
          Add(s, From(e, 0, Fan(3, 12, 13, aim, 2.0 + 0.5 * c)));
        } else {
          Add(s, From(e, 0, Fan(3, 13, 13, aim, 2.8 + 0.5 * c)));
        }
      }
    }
    return s;
  };
}

// Five centres sit 30 apart, from aim - 60 to aim + 60. Each gets a centre shot and k + 2 two-shot
// fans that widen and slow as i grows, and one From from gun 0 covers the whole volley. For k = 2
// outside HeavenOrAccel and Hell, volley 0 has widths 3, 6, 9 and 12 at speeds 4.5, 4, 3.5 and 3.
std::function<FrameModel(int, Enemy*)> BossPattern2(int k) {
  return [k](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      const int every = HeavenOrAccel(m) ? 60 : 50;
      if (f % every != 0) return s;
      const int a0 = f / every;
      const double a = AimFrom(e, 0);
      for (int d = -60; d <= 60; d += 30) {
        const double c = a + d;
        if (HeavenOrAccel(m)) {
          Add(s, One(9, c, 3.0 + 0.3 * a0));
          for (int i = 1; i <= k + 2; i++) Add(s, Fan(9, 2, 2.0 * i, c, 3.0 - 0.2 * i + 0.3 * a0));
        } else if (!Hell(m)) {
          Add(s, One(9, c, 5 + 0.5 * a0));
          for (int i = 1; i <= k + 2; i++) Add(s, Fan(9, 2, 3.0 * i, c, 5 - 0.5 * i + 0.5 * a0));
        } else {
          for (double v : {7.0, 6.0, 5.0}) Add(s, One(9, c, v + 0.5 * a0));
          for (int i = 1; i <= k + 2; i++) {
            Add(s, Fan(9, 2, 2.0 * i, c, 7 - 0.5 * i + 0.5 * a0));
            Add(s, Fan(9, 2, 3.0 * i, c, 6 - 0.5 * i + 0.5 * a0));
            Add(s, Fan(9, 2, 4.0 * i, c, 5 - 0.5 * i + 0.5 * a0));
          }
        }
      }
      return From(e, 0, s);
    };
  };
}

// Layer 1 fires only its first seven volleys. Guns 3 and 4 share one Spread(15) centre, and each
// variant step adds 0.4 to the speed.
std::function<FrameModel(int, Enemy*)> BossPattern3(int k) {
  return [k](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      const int every = Heaven(m) ? 25 : 15;
      const double top = AimFrom(e, 0);
      if (f % every == 0 && f / every < 7) {
        const double a = top + Spread(15);
        const double v = (Heaven(m) ? 3.2 : 4.2) + 0.4 * k;
        for (int gun = 3; gun <= 4; gun++) {
          Add(s, From(e, gun, Hell(m) ? Fan(12, 5, 7, a, v) : Fan(12, 3, 7, a, v)));
        }
      }
      // The volley count after this call's first layer.
      if (f % 5 == 0 && f / every + 1 < 7) {
        // Layer 2 fires only below frame 6 * every, which is 90 or 150. On frames where both
        // layers fire, its Spread(3) is drawn after layer 1's Spread(15).
        const double b = top + Spread(3);
        const double v = Heaven(m) ? 5 : 6;
        Add(s, From(e, 0, Fan(9, k + 1, k, b, v)));
        if (Hell(m)) {
          Add(s, From(e, 0, Fan(9, k + 1, k, b - 30, v)));
          Add(s, From(e, 0, Fan(9, k + 1, k, b + 30, v)));
        }
      }
      return s;
    };
  };
}

// Gun 1's centre turns +11 per tick from 0 and gun 2's turns -11 from 60, mirrored about 30.
FrameModel BossPattern4(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const int every = Heaven(m) ? 12 : 7;
    if (f % every == 0) {
      const int a0 = f / every;
      const double left = 11.0 * a0, right = 60 - 11.0 * a0;
      if (Hell(m)) {
        Add(s, From(e, 1, Fan(7, 4, 90, left, 2.5)));
        Add(s, From(e, 2, Fan(7, 4, 90, right, 2.5)));
        Add(s, From(e, 1, Fan(8, 4, 90, left, 2.3)));
        Add(s, From(e, 2, Fan(8, 4, 90, right, 2.3)));
      } else {
        Add(s, From(e, 1, Fan(8, 3, 120, left, 2.5)));
        Add(s, From(e, 2, Fan(8, 3, 120, right, 2.5)));
      }
      if (f > 160) {
        // Layer 2's ticks from the first past 160: A2 runs 0, 1..5, 1..5, ...
        const int first = (160 / every + 1) * every;
        const int a1 = (f - first) / every;
        const int a2 = a1 == 0 ? 0 : (a1 - 1) % 5 + 1;
        const double v = 3.2 + 0.3 * a2;
        const double bases[2] = {1.0 * a1, (Hell(m) ? 45.0 : 90.0) - a1};
        for (int g = 0; g < 2; g++) {
          if (Hell(m)) Add(s, From(e, 3 + g, Fan(12, 4, 90, bases[g], v)));
          else Add(s, From(e, 3 + g, Shots{{12, bases[g] - 90, v}, {12, bases[g] + 90, v}}));
        }
      }
    }
    if (f % 7 == 0 && f > 400) {
      // A3 runs 0..20, then 1..20 again, A4 rising after each 20 up to 5.
      const int r = (f - 406) / 7;
      // Runs on its own 7-frame clock from 406. r = 40 gives a3 = 20, a4 = 1, and r = 41 gives a3
      // = 1, a4 = 2. Only a3 below 7 fires, so the first run has 7 volleys and later runs have 6.
      const int a3 = r <= 20 ? r : (r - 21) % 20 + 1;
      const int a4 = std::min(5, r <= 20 ? 0 : (r - 21) / 20 + 1);
      if (a3 < 7) {
        const double r0 = AimFrom(e, 0);
        if (Hell(m)) Add(s, From(e, 0, Fan(9, 9, 20, r0, 3.0 + 0.4 * a4)));
        else Add(s, From(e, 0, Fan(9, 5, 30, r0, 2.5 + 0.4 * a4)));
      }
    }
    return s;
  };
}

// Only the first 2 (Heaven) or 3 ticks of each 10 fire. Guns 5 and 6 fire at directions mirrored
// about the aim from the boss's own position, apart by 30 * Sin(30 * a3), which changes every 10
// ticks; at a3 = 0 both fire straight at the aim.
FrameModel BossPattern5(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const int every[4] = {7, 5, 4, 5};
    if (f % every[m] == 0) {
      const int tick = f / every[m];
      const int a0 = tick % 10, a3 = tick / 10;
      if (a0 < (Heaven(m) ? 2 : 3)) {
        const double a = AimFrom(e->PosX, e->PosY);
        const double w = Sin(30.0 * a3);
        const double dirs[2] = {a + 30 * w, a - 30 * w};
        for (int g = 0; g < 2; g++) {
          if (Heaven(m)) Add(s, From(e, 5 + g, Fan(5, 5, 23, dirs[g], 2.0)));
          else Add(s, From(e, 5 + g, Fan(5, 6, 25, dirs[g], 2.5)));
          if (Hell(m)) Add(s, From(e, 5 + g, Fan(5, 4, 25, dirs[g], 2.2)));
        }
      }
    }
    const int weave = Heaven(m) ? 4 : 3;
    // a1 counts from the first multiple of weave past 200, which is 204 or 201. r[side] swings
    // around 110 or 70 by at most a1 degrees, so the weave widens as it goes.
    if (f % weave == 0 && f > 200) {
      const int a1 = (f - (200 / weave + 1) * weave) / weave;
      const double r[3] = {0, 110 + a1 * Sin(10.0 * a1), 70 + a1 * Sin(-10.0 * a1)};
      for (int side = 1; side <= 2; side++) {
        if (Hell(m)) Add(s, From(e, side, Shots{{0, r[side] - 1, 3.2}, {0, r[side] + 1, 3.2}}));
        else Add(s, From(e, side, One(0, r[side], 3.0)));
      }
    }
    return s;
  };
}

FrameModel BossPattern6(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const int every[4] = {40, 20, 15, 20};
    if (f % every[m] == 0) {
      // Gun 3 fires on even ticks and gun 4 on odd ones; gun 0's aimed shots come at frames 240,
      // 360 and 480.
      const int gun = (f / every[m]) % 10 % 2 == 0 ? 3 : 4;
      if (Heaven(m)) Add(s, From(e, gun, Ring(1, 20, 0, 1.5)));
      else if (Hell(m)) Add(s, From(e, gun, Ring(1, 38, 0, 1.6)));
      else Add(s, From(e, gun, Ring(1, 30, 0, 1.5)));
    }
    if (f % 120 == 0 && f > 200) {
      const double a = AimFrom(e, 0);
      Add(s, From(e, 0, Hell(m) ? Fan(14, 3, 40, a, 2.0) : One(14, a, 2.0)));
    }
    return s;
  };
}

FrameModel BossPattern7(int m, Enemy* e) {
  struct State {
    double R0 = 0, R1 = 180;
    int A0 = 0, A3 = 0, Gun = 4;
  };
  // The shared state lets the copies of the returned lambda step one sweep, and each call of
  // BossPattern7 starts afresh.
  auto st = std::make_shared<State>();
  return [=](int f) {
    State& z = *st;
    Shots s;
    // Layer 1: one shedding shot per step of the sweep 0..180..0.
    const int p = ((Heaven(m) ? 15 : 11) - z.A3) * 5;
    if (f % p == 10) {
      // At the top, the flip falls through to the step-down in the same call, so 180 is shot once
      // and then 165. At the bottom, the flip leaves R0 at 0, so 0 is shot twice in a row.
      if (z.A0 == 0) {
        if (z.R0 < 180) {
          z.R0 += 15;
        } else {
          z.A0 = 10;
          z.A3 = std::min(4, z.A3 + 1);
        }
      }
      if (z.A0 == 10) {
        if (z.R0 > 0) {
          z.R0 -= 15;
        } else {
          z.A0 = 0;
          z.A3 = std::min(4, z.A3 + 1);
        }
      }
      Add(s, From(e, 0, One(16, std::trunc(z.R0), 1.0)));
    }
    // Layer 2: the right upper gun sweeps down, the left one up.
    if (f > 200 && f % 5 == 0) {
      // Layer 2 fires every 5 frames from frame 205.
      const double step = Accel(m) ? 9 : 5;
      auto volley = [&](int gun) {
        const double a = std::trunc(z.R1);
        if (Heaven(m)) {
          Add(s, From(e, gun, One(13, a, 2.0)));
        } else if (Hell(m)) {
          Add(s, From(e, gun, Fan(13, 5, 5, a, 3.0)));
          Add(s, From(e, gun, Fan(13, 5, 5, a, 3.2)));
        } else {
          Add(s, From(e, gun, Fan(13, 3, 5, a, 3.0)));
        }
      };
      // With step 5, gun 4 fires at 180, 175, ..., 0. The step to -5 clamps R1 to 0, and gun 3
      // fires at 0 in the same frame and then climbs, until gun 4 takes over at 180 on the next
      // tick.
      bool leftNow = z.Gun == 3;
      if (z.Gun == 4) {
        volley(4);
        z.R1 -= step;
        if (z.R1 < 0) {
          z.R1 = 0;
          z.Gun = 3;
          leftNow = true;   // at once, in the same frame
        }
      }
      if (leftNow) {
        volley(3);
        z.R1 += step;
        if (z.R1 > 180) {
          z.R1 = 180;
          z.Gun = 4;
        }
      }
    }
    return s;
  };
}

// Patterns 2 and 3 are appended once per variant number, which is bound into both the call and the
// model.
TEST_F(Stage2Cycles, BossPatterns) {
  std::vector<CycleRow> rows = {
      {"pattern 1", Stage2BossHost, Call(Stage2BossPattern1), Calls(871), BossPattern1},
      {"pattern 4", Stage2BossHost, Call(Stage2BossPattern4), Calls(2001), BossPattern4},
      {"pattern 5", Stage2BossHost, Call(Stage2BossPattern5), Calls(601), BossPattern5},
      {"pattern 6", Stage2BossHost, Call(Stage2BossPattern6), Calls(481), BossPattern6},
      {"pattern 7", Stage2BossHost, Call(Stage2BossPattern7), Calls(3001), BossPattern7},
  };
  for (int k : {0, 2, 4}) {
    rows.push_back({"pattern 2 variant " + std::to_string(k), Stage2BossHost, Call(Stage2BossPattern2, k),
                    CallsByMode(121, 101, 101, 121), BossPattern2(k)});
  }
  for (int k : {0, 1, 2}) {
    rows.push_back({"pattern 3 variant " + std::to_string(k), Stage2BossHost, Call(Stage2BossPattern3, k),
                    CallsByMode(151, 91, 91, 91), BossPattern3(k)});
  }
  RunCycleRows(rows);
}

}  // namespace
