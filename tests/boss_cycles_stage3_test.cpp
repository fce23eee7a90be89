// The stage-3 mid-boss's and boss's patterns over a whole cycle, every frame
// exact in every mode: the pods that fire while they live, the rings that
// grow with the pods lost, the turning streams and laps, the drones launched
// beside the volleys (their draws replayed), the barrages' later stages.
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "boss_cycle_support.h"
#include "bosses/stage3_boss.h"
#include "bosses/stage3_midboss.h"

namespace {
using namespace boss_test;
using namespace boss_cycle;

// Adds nothing to BossTest; it only names the stage-3 fixture.
class Stage3Cycles : public BossTest {};

template <class P>
auto Call(P p) {
  return [p](Enemy* e) { p(e); };
}

// ---- the mid-boss ------------------------------------------------------------

// Arrived with its eight pods; the pods of `lost` are gone and the pattern
// work reads `destroyed` pods lost.
std::function<Enemy*()> MidbossHost(std::set<int> lost = {}, int destroyed = 0) {
  // lost and destroyed are set independently: the row "pattern 1, five pods lost" clears no pod
  // yet stores 5 in Param2.
  return [lost, destroyed] {
    Enemy* e = Stage3MidbossArrived();
    for (int k : lost) ClearEnemy(Stage3MidbossPod(e, k));
    e->Param2 = destroyed;
    ResetPatternWork(e);
    return e;
  };
}

// The period is 30 - 2d and the ring size is 2d + 11, or 2d + 13 in Hell. With d = 5, that gives
// 21 shots every 20 frames, spaced 360 / n from aim + 90; Hell adds a slower ring at the same
// angles.
std::function<FrameModel(int, Enemy*)> MidbossPattern1(int d) {
  return [d](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      if (f % (30 - 2 * d) != 0) return s;
      const double a = AimFrom(e, 0);
      const int n = Hell(m) ? 2 * d + 13 : 2 * d + 11;
      for (int j = 1; j <= n; j++) Add(s, One(13, a + 90 + (j + 0.5) * 360.0 / n, 3.0));
      if (Hell(m)) {
        for (int j = 1; j <= n; j++) Add(s, One(13, a + 90 + (j + 0.5) * 360.0 / n, 2.5));
      }
      return From(e, 0, s);
    };
  };
}

// Ticks come every 6 frames from 126, and of each 8 ticks only the first 2 (Heaven) or 3 fire:
// outside Heaven that is 126, 132 and 138, then 174. Pods 5 to 8 fire unless lost.
std::function<FrameModel(int, Enemy*)> MidbossPattern2(std::set<int> lost) {
  return [lost](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      if (f % 6 != 0 || f <= 120) return s;
      const int index = (f - 126) / 6 % 8;
      if (index >= (Heaven(m) ? 2 : 3)) return s;
      for (int k = 5; k <= 8; k++) {
        if (lost.count(k)) continue;
        const double a = AimFrom(e, k);
        if (Heaven(m)) Add(s, From(e, k, One(0, a, 2.2)));
        else if (Hell(m)) Add(s, From(e, k, Fan(0, 3, 3, a, 3.2)));
        else Add(s, From(e, k, One(0, a, 3.2)));
      }
      return s;
    };
  };
}

// Ticks come every 6 frames from 204, in three groups of 20, and each group fires its first d + 2
// ticks (6 when d = 4). Pods 1 and 2 fire unless lost, and speed rises 0.2 per unit of d.
std::function<FrameModel(int, Enemy*)> MidbossPattern3(std::set<int> lost, int d) {
  return [lost, d](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      if (f % 6 != 0 || f <= 200) return s;
      const int tick = (f - 204) / 6;
      if (tick / 20 >= 3 || tick % 20 >= d + 2) return s;
      for (int k = 1; k <= 2; k++) {
        if (lost.count(k)) continue;
        const double a = AimFrom(e, k);
        if (HeavenOrAccel(m)) {
          Add(s, From(e, k, Fan(11, 3, 3, a, 2.2 + 0.2 * d)));
        } else if (Hell(m)) {
          for (double c : {a - 30, a, a + 30}) Add(s, From(e, k, Fan(11, 5, 3, c, 3.5 + 0.2 * d)));
        } else {
          Add(s, From(e, k, Fan(11, 5, 3, a, 3.2 + 0.2 * d)));
        }
      }
      return s;
    };
  };
}

// Volleys come every 4 frames for 20 (Heaven) or 30 ticks from pods 3 and 4, each aimed from its
// own muzzle. Count and spacing come from the mode's entry.
std::function<FrameModel(int, Enemy*)> MidbossPattern4(std::set<int> lost) {
  return [lost](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      if (f % 4 != 0 || f / 4 >= (Heaven(m) ? 20 : 30)) return s;
      const int n[4] = {5, 7, 9, 7};
      const double step[4] = {25, 21, 17, 21};
      for (int k = 3; k <= 4; k++) {
        if (lost.count(k)) continue;
        Add(s, From(e, k, Fan(17, n[m], step[m], AimFrom(e, k), Heaven(m) ? 5.2 : 6.2)));
      }
      return s;
    };
  };
}

// o is k times a factor between 9 and 13, and the two fans go to aim ± o, so at k = 0 they
// coincide. After frame 120 an aimed shot follows every every[m] frames.
FrameModel MidbossPattern5(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const double a = AimFrom(e, 0);
    if (f % (Heaven(m) ? 6 : 4) == 0) {
      const int k = f / (Heaven(m) ? 6 : 4);
      const double o = (2 * Sin(17.0 * k) + 11) * k;
      const int n[4] = {3, 6, 9, 6};
      const double step[4] = {70, 60, 40, 60};
      const double v = Heaven(m) ? 2.4 : 3.0;
      Add(s, From(e, 0, Fan(8, n[m], step[m], a + o, v)));
      Add(s, From(e, 0, Fan(8, n[m], step[m], a - o, v)));
    }
    const int every[4] = {80, 60, 40, 60};
    if (f % every[m] == 0 && f > 120) {
      Add(s, From(e, 0, One(12, a, 4.0)));
      if (Hell(m)) Add(s, From(e, 0, One(12, a, 4.2)));
    }
    return s;
  };
}

TEST_F(Stage3Cycles, MidbossPatterns) {
  // With someLost, pattern 2 keeps pods 6 and 8, pattern 3 keeps pod 1 and pattern 4 keeps pod 3;
  // pattern 5 runs with all eight pods cleared.
  const std::set<int> none, someLost = {2, 4, 5, 7};
  const std::vector<CycleRow> rows = {
      {"pattern 1, all pods", MidbossHost(), Call(Stage3MidbossPattern1), Calls(21 * 30 + 1),
       MidbossPattern1(0)},
      {"pattern 1, five pods lost", MidbossHost({}, 5), Call(Stage3MidbossPattern1),
       Calls(21 * 20 + 1), MidbossPattern1(5)},
      {"pattern 2, all pods", MidbossHost(), Call(Stage3MidbossPattern2), Calls(300),
       MidbossPattern2(none)},
      {"pattern 2, some lost", MidbossHost(someLost, 4), Call(Stage3MidbossPattern2), Calls(300),
       MidbossPattern2(someLost)},
      {"pattern 3, all pods", MidbossHost(), Call(Stage3MidbossPattern3), Calls(600),
       MidbossPattern3(none, 0)},
      {"pattern 3, some lost", MidbossHost(someLost, 4), Call(Stage3MidbossPattern3), Calls(600),
       MidbossPattern3(someLost, 4)},
      {"pattern 4, all pods", MidbossHost(), Call(Stage3MidbossPattern4), Calls(161),
       MidbossPattern4(none)},
      {"pattern 4, some lost", MidbossHost(someLost, 4), Call(Stage3MidbossPattern4), Calls(161),
       MidbossPattern4(someLost)},
      {"pattern 5", MidbossHost({1, 2, 3, 4, 5, 6, 7, 8}, 8), Call(Stage3MidbossPattern5),
       Calls(400), MidbossPattern5},
  };
  RunCycleRows(rows);
}

// ---- the boss -----------------------------------------------------------------

// Its muzzles placed at home; `moveMode` says which way it crosses.
std::function<Enemy*()> BossHost(int moveMode, int patternFrames = 0) {
  // patternFrames goes into SlotCounterB[0]; pattern 3's row passes 951 so that it follows pattern
  // 2's calls.
  return [moveMode, patternFrames] {
    Enemy* e = Stage3BossMoving(moveMode);
    e->SlotCounterB[0] = patternFrames;
    return e;
  };
}

// Gun g turns first + g degrees per tick (10 to 13, or 15 to 18 in Heaven), wrapping every 30
// ticks. Layer 2 mirrors this from 180, starting at frame 105, which is a multiple of both 5 and
// 7, so j starts at 0 in every mode.
FrameModel BossPattern1(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    const int every = Heaven(m) ? 7 : 5;
    if (f % every != 0) return s;
    const int i = f / every % 30;
    const double first = Heaven(m) ? 15 : 10;
    for (int g = 0; g < 4; g++) {
      const double v = 2.0 + 0.1 * g;
      const double a = (first + g) * i;
      Add(s, From(e, g, Hell(m) ? Fan(0, 2, 10, a, v) : One(0, a, v)));
    }
    if (f > 100) {
      const int j = (f - 105) / every % 30;
      for (int g = 0; g < 4; g++) {
        const double v = 2.0 + 0.1 * g;
        const double b = 180 - (first + g) * j;
        Add(s, From(e, g, Hell(m) ? Fan(0, 2, 20, b, v) : One(0, b, v)));
      }
    }
    return s;
  };
}

FrameModel BossPattern2(int m, Enemy* e) {
  struct State {
    int Fans = 0, Aimed = 0, Offset = 0;
  };
  auto st = std::make_shared<State>();
  // The shared state carries each round across calls.
  return [=](int f) {
    State& z = *st;
    Shots s;
    // The four guns fire fans mirrored about 90 while Aimed is below 15. The 11th fan falls on
    // frame 120, which is also a multiple of 10, and the aimed block runs after it, so the aimed
    // stream starts in that same frame.
    if (f % 12 == 0 && z.Aimed < 15) {
      const double o = z.Offset;
      const double centres[4] = {120 - o, 60 + o, 130 - o, 50 + o};
      for (int g = 0; g < 4; g++) {
        if (Hell(m)) Add(s, From(e, g, Fan(7, 6, 18, centres[g], 4.4)));
        else Add(s, From(e, g, Fan(7, 4, 20, centres[g], Heaven(m) ? 3.4 : 4.4)));
      }
      z.Fans++;
    }
    if (f % 10 == 0 && z.Fans >= 11) {
      if (z.Aimed < 10) {
        const double a = AimFrom(e, 4);
        if (Heaven(m)) Add(s, From(e, 4, Fan(11, 3, 20, a, 4.0)));
        else if (Hell(m)) Add(s, From(e, 4, Fan(11, 9, 13, a, 5.0)));
        else Add(s, From(e, 4, Fan(11, 7, 15, a, 5.0)));
      }
      // Aimed keeps counting after its 10 volleys; at 20 the round resets with the centres moved
      // 30 further, with no limit.
      z.Aimed++;
    }
    if (z.Aimed == 20) {
      z.Offset += 30;
      z.Fans = 0;
      z.Aimed = 0;
    }
    return s;
  };
}

// Pattern 3 counts on from pattern 2's 951 calls: its ticks fall on the
// multiples of 5 from 955.
FrameModel BossPattern3(int m, Enemy* e) {
  // Call 4 is frame 955, where k = 0, and the two fans move apart by 2 degrees per tick. Gun 0's
  // drone heading is drawn before gun 1's.
  return [=](int call) {
    Shots s;
    const int f = 951 + call;
    if (f % 5 != 0) return s;
    const int k = (f - 955) / 5;
    const int n = Hell(m) ? 5 : 3;
    Add(s, From(e, 4, Fan(1, n, 10, 130 + 2 * k, 8.0)));
    Add(s, From(e, 4, Fan(1, n, 10, 50 - 2 * k, 8.0)));
    if (k < (Heaven(m) ? 15 : 30)) {
      for (int gun = 0; gun <= 1; gun++) {
        const double heading = 270 + Spread(70);
        Add(s, From(e, gun, One(DroneLaunch, heading, 1)));
      }
    }
    return s;
  };
}

FrameModel BossPattern4(int m, Enemy* e) {
  return [=](int f) {
    Shots s;
    // Starts at frame 201. Each of guns 0 to 3 aims at the point (320, 400), and its two-shot fan
    // narrows from 160 to 30 (Heaven) or 20 as k caps.
    if (f % 3 == 0 && f > 200) {
      const int k = std::min((f - 201) / 3, Heaven(m) ? 130 : 140);
      for (int g = 0; g < 4; g++) {
        const double d =
            std::atan2(400 - e->MuzzleY[g], 320 - e->MuzzleX[g]) * 180.0 / SinglePi;
        Add(s, From(e, g, Fan(8, 2, 160 - k, d, 8.0)));
        if (Hell(m)) Add(s, From(e, g, Fan(8, 2, 158 - k, d, 8.0)));
      }
    }
    // Swing fans come every 13 (Hell), 15 (Original) or 20 frames. Their centre wobbles by 20 *
    // Sin(17u), and they slow 0.05 per fan until reaching 3.0 at u = 40.
    const int swing = Hell(m) ? 13 : Original(m) ? 15 : 20;
    const double a = AimFrom(e, 4);
    if (f % swing == 0) {
      const int u = f / swing;
      const int sp = std::min(u, 40);
      const double c = a + 20 * Sin(17.0 * u);
      if (Hell(m)) {
        Add(s, From(e, 4, Fan(17, 19, 12, c, 5.0 - 0.05 * sp)));
        Add(s, From(e, 4, Fan(17, 18, 12, c, 4.0 - 0.05 * sp)));
      } else {
        Add(s, From(e, 4, Fan(17, 17, Original(m) ? 13 : 15, c, 5.0 - 0.05 * sp)));
      }
    }
    // The swinging fans made so far, this call's included.
    const int swung = std::min(f / swing + 1, 40);
    // swung > 20 means f is at least 20 * swing, which is 400 for swing 20, so with the 30-frame
    // gap the first wide fan comes at 420.
    if (f % (Hell(m) ? 25 : 30) == 0 && swung > 20) {
      Add(s, From(e, 4, Heaven(m) ? Fan(9, 19, 18, a, 3.0) : Fan(9, 21, 16, a, 3.0)));
    }
    return s;
  };
}

std::function<FrameModel(int, Enemy*)> BossPattern5(bool toRight) {
  return [toRight](int m, Enemy* e) -> FrameModel {
    return [=](int f) {
      Shots s;
      // Rings speed up 0.5 per tick, and Hell's extra ring turns 3 degrees per tick toward the
      // crossing side. This layer goes through From before the drone is added with its own From,
      // so no shot passes through From twice.
      if (f % 4 == 0 && f / 4 < (Heaven(m) ? 7 : 10)) {
        const int k = f / 4;
        const double a = AimFrom(e, 4);
        const int n = Heaven(m) ? 9 : Hell(m) ? 15 : 11;
        Add(s, Ring(2, n, a + 2, 4.0 + 0.5 * k));
        Add(s, Ring(3, n, a, 4.3 + 0.5 * k));
        Add(s, Ring(2, n, a - 2, 4.0 + 0.5 * k));
        if (Hell(m)) Add(s, Ring(7, 13, toRight ? a + 3 * k : a - 3 * k, 2.3));
        s = From(e, 4, s);
      }
      if (f % 5 == 0 && f / 5 < 13) {
        // The heading's Spread(30) is drawn before the speed's Draw(20), giving 13 drones, one
        // every 5 frames.
        const double heading = (toRight ? 180 : 0) + Spread(30);
        Draw(20);   // the drone's own speed, drawn as it is made
        Add(s, From(e, 4, One(DroneLaunch, heading, 3)));
      }
      return s;
    };
  };
}

FrameModel BossPattern6(int m, Enemy* e) {
  struct State {
    int Fans = 0, Cut = 0;
  };
  auto st = std::make_shared<State>();
  return [=](int f) {
    State& z = *st;
    Shots s;
    const double a = AimFrom(e, 4);
    // w cycles from 0 to 17: one pair closes from width 180 to 10 while the other opens from 10 to
    // 180.
    const int every = HeavenOrAccel(m) ? 6 : 3;
    if (f % every == 0) {
      const int w = f / every % 18;
      const double v = HeavenOrAccel(m) ? 3.0 : Original(m) ? 4.0 : 3.5;
      Add(s, Fan(8, 2, 180 - 10 * w, a, v));
      Add(s, Fan(8, 2, 10 * w + 10, a, v));
      if (Hell(m)) {
        Add(s, Fan(8, 2, 183 - 10 * w, a, 3.0));
        Add(s, Fan(8, 2, 10 * w + 13, a, 3.0));
      }
    }
    // The period (25 or 20) - Cut shrinks by one after every fifth fan, down to 15 or 10. The fan
    // size alternates between 7 and 8 (11 and 12 in Hell) with the parity of Fans.
    if (f % ((HeavenOrAccel(m) ? 25 : 20) - z.Cut) == 0 && f > 120) {
      const int n = (Hell(m) ? 11 : 7) + z.Fans % 2;
      if (Hell(m)) {
        Add(s, Fan(12, n, 15, a, 2.7));
        Add(s, Fan(13, n, 15, a, 2.6));
      } else {
        Add(s, Fan(12, n, HeavenOrAccel(m) ? 21 : 18, a, 3.0));
      }
      z.Fans++;
      if (z.Fans % 5 == 0 && z.Cut < 10) z.Cut++;
    }
    return From(e, 4, s);
  };
}

FrameModel BossPattern7(int m, Enemy* e) {
  struct State {
    int F = 0, E = 0, V = 0, Rings = 0;
  };
  auto st = std::make_shared<State>();
  // Ignores the frame number and steps its own F. E counts on every third F only after 240, so it
  // first reaches 100 at F = 540, when F resets to 1. The first round takes F = 0 to 540 (541
  // calls) and the second F = 1 to 540 (540 calls), which makes the row's 1081. Rings is never
  // reset, so the ring offset's parity carries into round two.
  return [=](int) {
    State& z = *st;
    Shots s;
    const double a = AimFrom(e, 4);
    if (z.F % 3 == 0) {
      // Type-22 rings fire on even E from 2 to 28. The type-7 ring fires on every third F while E
      // is 0, speeding up 0.1 per step until V caps at 40.
      if (z.E % 2 == 0 && z.E >= 2 && z.E <= 28) {
        if (Heaven(m)) Add(s, Ring(22, 6, a + 30, 6.0));
        else if (Hell(m)) Add(s, Ring(22, 10, a + 18, 8.0));
        else Add(s, Ring(22, 8, a + 22.5, 8.0));
      }
      if (z.E == 0) Add(s, Ring(7, Heaven(m) ? 6 : Hell(m) ? 12 : 8, a, 4.0 + 0.1 * z.V));
      if (z.F > 240) z.E++;
      if (z.V < 40) z.V++;
    }
    if (z.F % 14 == 0 && z.F < 200) {
      const int n = Heaven(m) ? 19 : Hell(m) ? 29 : 27;
      const double h = z.Rings % 2 == 0 ? 0 : 180.0 / n;
      Add(s, Ring(6, n, a + h, Heaven(m) ? 2.5 : 3.0));
      if (Hell(m)) Add(s, Ring(6, n, a + h, 2.8));
      z.Rings++;
    }
    if (z.F == 150) {
      if (Heaven(m)) {
        Add(s, Ring(12, 31, a, 3.3));
      } else if (Hell(m)) {
        for (double v : {4.5, 4.3, 4.1}) Add(s, Ring(12, 41, a, v));
      } else {
        Add(s, Ring(12, 41, a, 4.3));
      }
    }
    if (z.E == 100) {
      z.E = 0;
      z.V = 0;
      z.F = 1;
    } else {
      z.F++;
    }
    return From(e, 4, s);
  };
}

TEST_F(Stage3Cycles, BossPatterns) {
  const std::vector<CycleRow> rows = {
      {"pattern 1", BossHost(Stage3BossSway), Call(Stage3BossPattern1),
       CallsByMode(519, 401, 401, 401), BossPattern1},
      {"pattern 2", BossHost(Stage3BossSway), Call(Stage3BossPattern2), Calls(951), BossPattern2},
      {"pattern 3 after pattern 2", BossHost(Stage3BossCentre, 951), Call(Stage3BossPattern3),
       Calls(200), BossPattern3},
      {"pattern 4", BossHost(Stage3BossSway), Call(Stage3BossPattern4), Calls(1001), BossPattern4},
      {"pattern 5 crossing right", BossHost(Stage3BossToRight), Call(Stage3BossPattern5),
       Calls(96), BossPattern5(true)},
      {"pattern 5 crossing left", BossHost(Stage3BossToLeft), Call(Stage3BossPattern5), Calls(96),
       BossPattern5(false)},
      {"pattern 6", BossHost(Stage3BossSway), Call(Stage3BossPattern6), Calls(1501), BossPattern6},
      {"pattern 7, two rounds", BossHost(Stage3BossSway), Call(Stage3BossPattern7), Calls(1081),
       BossPattern7},
  };
  RunCycleRows(rows);
}

}  // namespace
