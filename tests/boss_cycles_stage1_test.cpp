// The stage-1 mid-boss's and boss's patterns over a whole cycle, every frame
// exact in every mode: the later streams, the pods' and the guns' turns, the
// speeds that grow volley by volley, the random side volleys replayed.
#include <algorithm>
#include <memory>
#include <vector>

#include "boss_cycle_support.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage1_midboss.h"

namespace {
using namespace boss_test;
using namespace boss_cycle;

class Stage1Cycles : public BossTest {};

// Wraps a pattern so that it fits CycleRow::Step, which takes an Enemy* and returns nothing; the
// pattern's completion code is dropped, and the row's Frames count alone decides how many calls
// are made.
template <class P>
auto Call(P p) {
  return [p](Enemy* e) { p(e); };
}

// ---- the mid-boss ------------------------------------------------------------

// Arrived with its parts; `left` and `right` say which pods are kept.
std::function<Enemy*()> MidbossHost(bool left, bool right) {
  // The host is rebuilt for each row and mode. A pod that is not kept is removed through its child
  // slot before ResetPatternWork, so the first modelled call meets a host that already has its
  // final set of pods.
  return [left, right] {
    Enemy* e = Stage1MidbossArrived();
    if (!left) ClearEnemy(e->Child[0].Get());
    if (!right) ClearEnemy(e->Child[1].Get());
    ResetPatternWork(e);
    return e;
  };
}

// The body slot j of pattern 1 as (cycle, slot in the cycle): cycle c has
// c + 8 slots.
void BodySlot(int j, int* cycle, int* slot) {
  // Example: j = 17 takes away the 8 slots of cycle 0, leaving 9, which equals cycle 1's 8 + 1
  // slots, so it leaves 0 and gives cycle 2, slot 0. j = 10 gives cycle 1, slot 2.
  int c = 0;
  while (j >= c + 8) {
    j -= c + 8;
    c++;
  }
  *cycle = c;
  *slot = j;
}

std::function<FrameModel(int, Enemy*)> MidbossPattern1(bool left, bool right) {
  return [left, right](int m, Enemy* e) -> FrameModel {
    return [=](int c) {
      const int shots[4] = {3, 5, 5, 5};
      const int width[4] = {1, 1, 3, 1};
      const double speed[4] = {3.0, 4.0, 4.5, 4.0};
      Shots s;
      // Pod slots from C 65 on, ten to a turn, the left pod's turn first.
      if (c % 5 == 0 && c > 60) {
        const int slot = (c - 65) / 5;
        const int e0 = slot % 10, e1 = slot / 10;
        const bool leftTurn = e1 % 2 == 0;
        const int muzzle = leftTurn ? 2 : 3;
        if (e0 < shots[m] && (leftTurn ? left : right)) {
          Add(s, From(e, muzzle, Fan(11, width[m], 20, AimFrom(e, muzzle), speed[m])));
        }
      }
      // The body fires every 10 frames, and only in the first cycle + 3 slots of each cycle. Frame
      // 100 is j = 10, cycle 1, slot 2; since 2 < 4 it fires at speed 3.5. The fan width
      // alternates with the slot's parity.
      if (c % 10 == 0) {
        int cycle, slot;
        BodySlot(c / 10, &cycle, &slot);
        if (slot < cycle + 3) {
          const double r2 = AimFrom(e, 0);
          if (Hell(m)) {
            Add(s, From(e, 0, Fan(13, 13 + slot % 2, 20, r2, 0.5 * cycle + 3.3)));
            Add(s, From(e, 0, Fan(13, 13 + slot % 2, 20, r2, 0.5 * cycle + 3.0)));
          } else {
            Add(s, From(e, 0, Fan(13, 7 + slot % 2, 30, r2, 0.5 * cycle + 3.0)));
          }
        }
      }
      return s;
    };
  };
}

// There is one volley every third frame, and e0 is its index. The first stream runs for e0 below
// 20, its angle falling 11 a volley. The second starts at e0 = 11 with e1 = e0 - 10, its angle
// rising 12 a volley. The last call of the row's 88 (c = 87, e1 = 19) is the second stream's last
// volley. Every shot is placed at muzzle 1 at the end.
FrameModel MidbossPattern2(int m, Enemy* e) {
  return [=](int c) {
    Shots s;
    if (c % 3 != 0) return s;
    const int e0 = c / 3;
    const int e1 = std::max(0, e0 - 10);
    const int lines = Heaven(m) ? 2 : 5;
    const double a = Heaven(m) ? 2.0 : 3.0;
    const double b = Heaven(m) ? 2.5 : 3.5;
    for (int j = 0; j < lines; j++) {
      if (e0 < 20) {
        Add(s, One(13, 180 - 11 * e0, 0.3 * j + a + 0.1 * e0));
        if (Hell(m)) Add(s, One(13, 190 - 11 * e0, 0.3 * j + 3.3 + 0.1 * e0));
      }
      if (e0 > 10 && e1 < 20) {
        if (Hell(m)) {
          Add(s, One(12, 12 * e1 - 10, 0.3 * j + 3.7 + 0.1 * e1));
          Add(s, One(12, 12 * e1, 0.3 * j + 3.5 + 0.1 * e1));
        } else {
          Add(s, One(12, 12 * e1, 0.3 * j + b + 0.1 * e1));
        }
      }
    }
    return From(e, 1, s);
  };
}

// Five volleys in Heaven and seven otherwise, on frames 0, 3, 6 and so on, each 0.5 faster than
// the one before. After frame 18 or 12 the model returns nothing for the rest of the 151 calls.
FrameModel MidbossPattern3(int m, Enemy* e) {
  return [=](int c) {
    Shots s;
    const int volleys = Heaven(m) ? 5 : 7;
    if (c % 3 != 0 || c / 3 >= volleys) return s;
    const double up = 0.5 * (c / 3);
    const double r0 = AimFrom(e, 0);
    if (Heaven(m)) {
      s = Fan(9, 11, 19, r0, 4.2 + up);
    } else if (Hell(m)) {
      s = Fan(9, 16, 19, r0, 5.2 + up);
      Add(s, Fan(9, 15, 19, r0, 4.7 + up));
    } else {
      s = Fan(9, 15, 15, r0, 5.2 + up);
    }
    return From(e, 0, s);
  };
}

// Both tables are indexed by mode, in the order Heaven, Original, Hell, accel. Rings from muzzle 1
// start on frame 0. A fan needs a multiple above 90, so Original's first fan comes on frame 180,
// Heaven's on 110 and Hell's on 140.
FrameModel MidbossPattern4(int m, Enemy* e) {
  return [=](int c) {
    const int ringEvery[4] = {60, 40, 20, 40};
    const int fanEvery[4] = {110, 90, 70, 90};
    Shots s;
    if (c % ringEvery[m] == 0) {
      const double r0 = AimFrom(e, 1);
      if (Heaven(m)) {
        Add(s, From(e, 1, Ring(12, 21, r0 + 180.0 / 21, 2.2)));
      } else if (Hell(m)) {
        Add(s, From(e, 1, Ring(12, 30, r0 + 6, 3.5)));
        Add(s, From(e, 1, Ring(12, 30, r0 + 6, 3.2)));
      } else {
        Add(s, From(e, 1, Ring(12, 27, r0 + 180.0 / 27, 3.2)));
      }
    }
    if (c % fanEvery[m] == 0 && c > 90) {
      const double r1 = AimFrom(e, 0);
      if (Heaven(m)) {
        Add(s, From(e, 0, Fan(11, 3, 13, r1, 2.7)));
      } else if (Hell(m)) {
        Add(s, From(e, 0, Fan(11, 7, 13, r1, 4.0)));
        Add(s, From(e, 0, Fan(11, 7, 13, r1, 3.7)));
      } else {
        Add(s, From(e, 0, Fan(11, 5, 13, r1, 3.7)));
      }
    }
    return s;
  };
}

// The draws must be made in the pattern's own order, speed then angle, for each base; Hell takes
// its 1.9 base first. RunCycleRows rewinds the generator to the frame's start, so these draws
// repeat the pattern's. The three shots are 120 degrees apart.
FrameModel MidbossPattern5(int m, Enemy* e) {
  return [=](int c) {
    Shots s;
    if (c % (Heaven(m) ? 8 : 3) != 0) return s;
    const double r0 = AimFrom(e, 1);
    std::vector<double> bases = {Heaven(m) ? 1.2 : 1.5};
    if (Hell(m)) bases = {1.9, 1.5};
    for (double base : bases) {
      const double v = Draw(50) / 20 + base;
      const int r = Draw(120);
      for (int o : {180, 300, 420}) Add(s, One(33, r0 + r + o, v));
    }
    return From(e, 1, s);
  };
}

TEST_F(Stage1Cycles, MidbossPatterns) {
  const std::vector<CycleRow> rows = {
      {"pattern 1, both pods", MidbossHost(true, true), Call(Stage1MidbossPattern1), Calls(491),
       MidbossPattern1(true, true)},
      {"pattern 1, right pod only", MidbossHost(false, true), Call(Stage1MidbossPattern1),
       Calls(491), MidbossPattern1(false, true)},
      {"pattern 2", MidbossHost(true, true), Call(Stage1MidbossPattern2), Calls(88),
       MidbossPattern2},
      {"pattern 3", MidbossHost(true, true), Call(Stage1MidbossPattern3), Calls(151),
       MidbossPattern3},
      {"pattern 4", MidbossHost(true, true), Call(Stage1MidbossPattern4), Calls(400),
       MidbossPattern4},
      {"pattern 5", MidbossHost(true, true), Call(Stage1MidbossPattern5), Calls(40),
       MidbossPattern5},
  };
  RunCycleRows(rows);
}

// ---- the boss -----------------------------------------------------------------

Shots SideVolley(int m, double b) {
  Shots s;
  if (Heaven(m)) {
    s = One(6, b, 1.8);
    Add(s, Fan(6, 2, 8, b, 1.6));
  } else if (Hell(m)) {
    s = One(6, b, 3.0);
    Add(s, Fan(6, 2, 8, b, 2.8));
    Add(s, One(6, b, 2.8));
    Add(s, Fan(6, 2, 8, b, 2.6));
  } else {
    s = One(6, b, 2.8);
    Add(s, Fan(6, 2, 8, b, 2.6));
  }
  return s;
}

// Guns 0 and 1 fire together every 5 frames in bursts of 10 slots. Only the first shots[m] slots
// fire, each 0.2 faster than the last. The side volleys need c + 1 > 200, so they begin on frame
// 200 in Original and Hell and on frame 240 in Heaven. d2 is drawn before d3, as in the pattern.
// In Hell, p up to 5 covers each of the three directions twice.
FrameModel BossPattern1(int m, Enemy* e) {
  return [=](int c) {
    const int shots[4] = {3, 5, 5, 5};
    const double base[4] = {2.5, 3.0, 4.0, 3.0};
    const int sideEvery[4] = {60, 40, 20, 40};
    const int k = Hell(m) ? 3 : 1;
    Shots s;
    if (c % 5 == 0) {
      const int d0 = (c / 5) % 10;
      if (d0 < shots[m]) {
        for (int gun = 0; gun <= 1; gun++) {
          Add(s, From(e, gun, Fan(1, k, 3, AimFrom(e, gun), 0.2 * d0 + base[m])));
        }
      }
    }
    if (c % sideEvery[m] == 0 && c + 1 > 200) {
      const int d2 = Spread(60);
      const int d3 = Spread(60);
      for (int p = 0; p < (Hell(m) ? 6 : 3); p++) {
        Add(s, From(e, 2, SideVolley(m, AimFrom(e, 2) + d2 + 120 * p)));
        Add(s, From(e, 3, SideVolley(m, AimFrom(e, 3) + d3 + 120 * p)));
      }
    }
    return s;
  };
}

FrameModel BossPattern2(int m, Enemy* e) {
  // The muzzle chosen on frame 0 has to be seen again on frame 40. The lambda captures by copy and
  // is not mutable, and std::function may copy it, so the choice lives behind a shared pointer.
  auto first = std::make_shared<int>(0);
  return [=](int c) {
    if (c == 0) {
      *first = 2 + Draw(1);
      return From(e, *first, Stage1BossRingBurst(m, false));
    }
    if (c == 40) return From(e, *first == 2 ? 3 : 2, Stage1BossRingBurst(m, true));
    return Shots{};
  };
}

FrameModel BossPattern3(int m, Enemy* e) {
  return [=](int c) {
    const int volleys = Heaven(m) ? 10 : 20;
    if (c % 3 != 0 || c / 3 >= volleys) return Shots{};
    const double r4 = AimFrom(e, 4);
    const double up = 0.5 * (c / 3);
    Shots s;
    if (Heaven(m)) {
      s = Fan(9, 4, 30, r4, 2.2 + up);
      Add(s, Fan(9, 5, 30, r4, 3.2 + up));
    } else if (Hell(m)) {
      s = Fan(9, 6, 35, r4, 3.5 + up);
      Add(s, Fan(9, 7, 35, r4, 4.5 + up));
    } else {
      s = Fan(9, 4, 30, r4, 3.2 + up);
      Add(s, Fan(9, 5, 30, r4, 4.2 + up));
    }
    return From(e, 4, s);
  };
}

// The aimed bursts take 8 slots of 5 frames, and the gun switches between 0 and 1 each burst. Each
// stream gun fires 31 volleys before the other takes over; volley 31 gives d1 = 0 and gun 3. Gun
// 3's sign of -1 mirrors the sweep, which starts 90 degrees from the aim and closes by 10 and 13
// degrees a volley.
FrameModel BossPattern4(int m, Enemy* e) {
  return [=](int c) {
    const int shots[4] = {3, 5, 5, 5};
    const double speed[4] = {3.0, 4.0, 4.5, 4.0};
    const int every = Heaven(m) ? 6 : 3;
    const int firstStream = Heaven(m) ? 204 : 201;   // the first multiple past 200
    const double u = Heaven(m) ? 2.0 : 3.0;
    Shots s;
    if (c % 5 == 0) {
      const int d0 = (c / 5) % 8, d3 = (c / 5) / 8;
      const int gun = d3 % 2 == 0 ? 0 : 1;
      if (d0 < shots[m]) Add(s, From(e, gun, Fan(7, Hell(m) ? 3 : 1, 2, AimFrom(e, gun), speed[m])));
    }
    if (c % every == 0 && c >= firstStream) {
      const int volley = (c - firstStream) / every;
      const int d1 = volley % 31, d2 = volley / 31;
      const int gun = d2 % 2 == 0 ? 2 : 3;
      const double sign = gun == 2 ? 1 : -1;
      const double a = AimFrom(e, gun) + sign * (90 - 10 * d1);
      const double b = AimFrom(e, gun) + sign * (90 - 13 * d1);
      Shots v;
      for (int k = 0; k <= 1; k++) {
        Add(v, One(3, a, 0.2 * k + u));
        if (Hell(m)) Add(v, Fan(3, 2, 3, a, 0.2 * k + 3.2));
      }
      Add(v, One(2, b, 2.0));
      if (Hell(m)) Add(v, One(2, b, 2.2));
      Add(s, From(e, gun, v));
    }
    return s;
  };
}

// The two wing guns, 5 and 6, fire mirrored fans for the first 3 slots of each burst. Their offset
// w = 30 sin(30 d3) swings from burst to burst. In the stream, frame 201 is group 0, slot 0, and
// frame 261 is slot 20, which is group 1, slot 0 with a fan of 2.
FrameModel BossPattern5(int m, Enemy* e) {
  return [=](int c) {
    const int n[4] = {4, 6, 9, 6};
    const double spread[4] = {30, 25, 21, 25};
    const double speed[4] = {2.0, 3.0, 3.2, 3.0};
    const int burst[4] = {10, 10, 8, 10};
    const int groupBase[4] = {5, 7, 7, 7};
    const double streamSpeed[4] = {2.0, 3.0, 3.0, 3.0};
    Shots s;
    if (c % 5 == 0) {
      const int d0 = (c / 5) % burst[m], d3 = (c / 5) / burst[m];
      if (d0 < 3) {
        const double w = 30 * Sin(30.0 * d3);
        Add(s, From(e, 5, Fan(7, n[m], spread[m], 90 + w, speed[m])));
        Add(s, From(e, 6, Fan(7, n[m], spread[m], 90 - w, speed[m])));
      }
    }
    if (c % 3 == 0 && c > 200) {
      // Group g has 4g + 20 slots, the first 4g + L of them firing.
      int slot = (c - 201) / 3, g = 0;
      while (slot >= 4 * g + 20) {
        slot -= 4 * g + 20;
        g++;
      }
      if (slot < 4 * g + groupBase[m]) {
        const double r0 = AimFrom(e, 4);
        Add(s, From(e, 4, Fan(9, g + 1, 25, r0, 0.5 * slot + streamSpeed[m])));
        if (Hell(m)) Add(s, From(e, 4, Fan(9, g + 2, 25, r0, 0.5 * slot + 3.2)));
      }
    }
    return s;
  };
}

// The rings fire on frames 0 to 30 from both wing guns, each volley 0.5 faster, and the seventh
// volley (frame 30) adds the muzzle-4 fan. The second part starts at c = 75, since c / 5 + 1 > 15.
// It fires on 75, 78 and so on up to 102, ten volleys, which end on the row's last call.
FrameModel BossPattern6(int m, Enemy* e) {
  return [=](int c) {
    Shots s;
    const double r4 = AimFrom(e, 4);
    if (c % 5 == 0 && c / 5 < 7) {
      const int d0 = c / 5;
      const double up = 0.5 * d0;
      Shots gun;
      if (Heaven(m)) {
        gun = Ring(1, 10, 0, 3.0 + up);
        Add(gun, Ring(1, 10, 18, 3.4 + up));
      } else {
        gun = Ring(1, 12, 0, 4.0 + up);
        Add(gun, Ring(1, 12, 15, 4.4 + up));
        if (Hell(m)) {
          Add(gun, Ring(1, 14, 0, 4.2 + up));
          Add(gun, Ring(1, 14, 180.0 / 14, 4.6 + up));
        }
      }
      Add(s, From(e, 5, gun));
      Add(s, From(e, 6, gun));
      if (d0 == 6) {
        Shots t;
        if (Heaven(m)) {
          t = Fan(9, 13, 13, r4, 2.0);
          Add(t, Fan(9, 8, 2, r4, 2.4));
          Add(t, Fan(9, 9, 2, r4, 2.6));
        } else if (Hell(m)) {
          t = Fan(9, 15, 11, r4, 3.2);
          Add(t, Fan(9, 10, 2, r4, 3.6));
          Add(t, Fan(9, 11, 2, r4, 3.8));
        } else {
          t = Fan(9, 13, 13, r4, 3.0);
          Add(t, Fan(9, 8, 2, r4, 3.4));
          Add(t, Fan(9, 9, 2, r4, 3.6));
        }
        Add(s, From(e, 4, t));
      }
    }
    // D0 has passed 15 from the call with A0 = 75; ten volleys every third call.
    if (c % 3 == 0 && c / 5 + 1 > 15 && (c - 75) / 3 < 10) {
      Shots t;
      if (Heaven(m)) {
        t = Fan(7, 9, 19, r4, 4.3);
      } else {
        t = Fan(7, 13, 15, r4, 6.3);
        if (Hell(m)) {
          Add(t, Fan(7, 13, 15, r4 + 2, 6.2));
          Add(t, Fan(7, 13, 15, r4 - 2, 6.2));
        }
      }
      Add(s, From(e, 4, t));
    }
    return s;
  };
}

// Pattern 4 runs 2059 calls in Heaven, whose streams come every 6 frames, and 1129 in the other
// modes.
TEST_F(Stage1Cycles, BossPatterns) {
  const std::vector<CycleRow> rows = {
      {"pattern 1", Stage1BossHost, Call(Stage1BossPattern1), Calls(581), BossPattern1},
      {"pattern 2", Stage1BossHost, Call(Stage1BossPattern2), Calls(41), BossPattern2},
      {"pattern 3", Stage1BossHost, Call(Stage1BossPattern3), Calls(301), BossPattern3},
      {"pattern 4", Stage1BossHost, Call(Stage1BossPattern4), CallsByMode(2059, 1129, 1129, 1129),
       BossPattern4},
      {"pattern 5", Stage1BossHost, Call(Stage1BossPattern5), Calls(581), BossPattern5},
      {"pattern 6", Stage1BossHost, Call(Stage1BossPattern6), Calls(103), BossPattern6},
  };
  RunCycleRows(rows);
}

}  // namespace
