// The enemy-shot sound of the mid-boss and boss patterns: for each pattern, in
// every mode, how many times it plays on each of the pattern's first calls.
// One sound per volley however many guns or bullets the volley has, two when
// two layers fire on one frame, none for the layers that fire in silence, and
// none at all with the ENEMY SHOT SE setting off. The expected counts come
// from each pattern's schedule, stepped by the small counters below.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "boss_host_support.h"
#include "bosses/boss_operations.h"
#include "bosses/extra_boss.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage1_midboss.h"
#include "bosses/stage2_boss.h"
#include "bosses/stage2_midboss.h"
#include "bosses/stage3_boss.h"
#include "bosses/stage3_midboss.h"
#include "bosses/stage4_boss.h"
#include "bosses/stage4_midboss.h"
#include "bosses/stage5_boss.h"
#include "bosses/stage5_midboss.h"
#include "core/resources.h"
#include "platform/call_log.h"

namespace {
using namespace boss_test;

constexpr int Heaven = 0, Original = 1, Hell = 2, Accel = 3;

// ---- hosts -------------------------------------------------------------------

Enemy* Boss4() {
  Enemy* e = Spawn(230, 180, -120);
  e->PosX = 320;
  e->PosY = 90;
  e->Facing = 90;
  Stage4BossPlaceMuzzles(e);
  ResetPatternWork(e);
  return e;
}

// ---- expected sounds ---------------------------------------------------------

// Sounds per call, call 0 first.
using Counts = std::vector<int>;
using WantFn = std::function<Counts(int mode, int calls)>;

// Sums the per-call sounds of independent layers, each a function of the
// call's frame counter with its own state.
using Layer = std::function<int(int f)>;
Counts Sum(int calls, std::vector<Layer> layers) {
  Counts c(calls, 0);
  for (int f = 0; f < calls; f++) {
    for (Layer& l : layers) c[f] += l(f);
  }
  return c;
}
Layer Every(int period, int after = -1) {
  return [=](int f) { return f % period == 0 && f > after ? 1 : 0; };
}
// A clock of `period` after frame `after` whose ticks count 0 .. cycle - 1;
// the first `firing` ticks of each cycle sound (all of them with `always`).
Layer Ticks(int period, int firing, int cycle, int after = -1, bool always = false) {
  auto t = std::make_shared<int>(0);
  return [=](int f) {
    int s = 0;
    if (f % period == 0 && f > after) {
      s = always || *t < firing ? 1 : 0;
      ++*t;
    }
    if (*t == cycle) *t = 0;
    return s;
  };
}
Layer Silent() {
  return [](int) { return 0; };
}
template <class T>
T By(int mode, T heaven, T original, T hell, T accel) {
  const T v[4] = {heaven, original, hell, accel};
  return v[mode];
}

struct Row {
  std::string Name;
  std::function<Enemy*()> Host;
  std::function<void(Enemy*)> Step;
  int Calls;
  WantFn Want;
};

std::function<void(Enemy*)> Call(int (*p)(Enemy*)) {
  return [p](Enemy* e) { p(e); };
}
std::function<void(Enemy*)> Call(int (*p)(Enemy*, int), int k) {
  return [p, k](Enemy* e) { p(e, k); };
}

std::vector<Row> MidbossRows() {
  return {
      // Pods silent; the body's five cycles of E3 + 8 slots, the first E3 + 3 sounding.
      {"stage-1 mid-boss pattern 1", Stage1MidbossHost, Call(Stage1MidbossPattern1), 491,
       [](int, int calls) {
         auto e2 = std::make_shared<int>(0), e3 = std::make_shared<int>(0);
         return Sum(calls, {[=](int f) {
                      int s = 0;
                      if (f % 10 == 0) {
                        s = *e2 < *e3 + 3 ? 1 : 0;
                        ++*e2;
                      }
                      if (*e2 == *e3 + 8) {
                        ++*e3;
                        *e2 = 0;
                      }
                      return s;
                    }});
       }},
      {"stage-1 mid-boss pattern 2", Stage1MidbossHost, Call(Stage1MidbossPattern2), 88,
       [](int, int calls) { return Sum(calls, {Every(3)}); }},
      {"stage-1 mid-boss pattern 3", Stage1MidbossHost, Call(Stage1MidbossPattern3), 40,
       [](int m, int calls) { return Sum(calls, {Ticks(3, m == Heaven ? 5 : 7, 1000)}); }},
      {"stage-1 mid-boss pattern 4", Stage1MidbossHost, Call(Stage1MidbossPattern4), 400,
       [](int m, int calls) {
         return Sum(calls, {Every(By(m, 60, 40, 20, 40)), Every(By(m, 110, 90, 70, 90), 90)});
       }},
      {"stage-1 mid-boss pattern 5", Stage1MidbossHost, Call(Stage1MidbossPattern5), 60,
       [](int m, int calls) { return Sum(calls, {Every(m == Heaven ? 8 : 3)}); }},
      {"stage-2 mid-boss pattern 1", Stage2MidbossHost, Call(Stage2MidbossPattern1), 361,
       [](int m, int calls) {
         return Sum(calls, {Every(90), m == Hell ? Every(8) : Silent()});
       }},
      {"stage-2 mid-boss pattern 2", Stage2MidbossHost, Call(Stage2MidbossPattern2), 200,
       [](int m, int calls) { return Sum(calls, {Ticks(m == Heaven ? 6 : 4, 20, 100000)}); }},
      {"stage-2 mid-boss pattern 4", Stage2MidbossHost, Call(Stage2MidbossPattern4), 120,
       [](int m, int calls) { return Sum(calls, {Every(m == Heaven ? 6 : 3)}); }},
      {"stage-2 mid-boss pattern 5", Stage2MidbossHost, Call(Stage2MidbossPattern5), 200,
       [](int m, int calls) { return Sum(calls, {Every(m == Heaven ? 30 : 15)}); }},
      {"stage-3 mid-boss pattern 1", Stage3MidbossHost, Call(Stage3MidbossPattern1), 200,
       [](int, int calls) { return Sum(calls, {Every(30)}); }},
      {"stage-3 mid-boss pattern 2", Stage3MidbossHost, Call(Stage3MidbossPattern2), 300,
       [](int, int calls) { return Counts(calls, 0); }},
      // Two live upper pods: one sound each.
      {"stage-3 mid-boss pattern 4", Stage3MidbossHost, Call(Stage3MidbossPattern4), 161,
       [](int m, int calls) {
         const int firing = m == Heaven ? 20 : 30;
         return Sum(calls, {Ticks(4, firing, 1000), Ticks(4, firing, 1000)});
       }},
      {"stage-3 mid-boss pattern 5", Stage3MidbossHost, Call(Stage3MidbossPattern5), 300,
       [](int m, int calls) {
         return Sum(calls, {Every(m == Heaven ? 6 : 4), Every(By(m, 80, 60, 40, 60), 120)});
       }},
      // Line drops silent; the body series of 3s + 15 frames, the first 3s + 7 sounding.
      {"stage-4 mid-boss pattern 3", Stage4MidbossHost, Call(Stage4MidbossPattern3), 541,
       [](int, int calls) {
         auto c = std::make_shared<int>(0), s = std::make_shared<int>(0);
         return Sum(calls, {[=](int f) {
                      if (f <= 120 || f % 4 != 0) return 0;
                      const int sound = *c < 3 * *s + 7 ? 1 : 0;
                      if (++*c == 3 * (*s + 5)) {
                        *c = 0;
                        ++*s;
                      }
                      return sound;
                    }});
       }},
      {"stage-4 mid-boss pattern 4", Stage4MidbossHost, Call(Stage4MidbossPattern4), 400,
       [](int m, int calls) {
         auto c = std::make_shared<int>(0), s = std::make_shared<int>(0);
         return Sum(calls, {Ticks(6, 2, By(m, 7, 5, 4, 7)), [=](int f) {
                              if (f <= 180 || f % 5 != 0) return 0;
                              const int sound = *c < 10 ? 1 : 0;
                              if (++*c == 2 * (15 - *s)) {
                                *c = 0;
                                if (*s < 10) ++*s;
                              }
                              return sound;
                            }});
       }},
      // Part B of the centre chain is silent.
      {"stage-5 mid-boss pattern 4", Stage5MidbossHost, Call(Stage5MidbossPattern4), 560,
       [](int m, int calls) {
         return Sum(calls, {Ticks(5, By(m, 2, 5, 5, 2), By(m, 10, 10, 8, 7)),
                            Ticks(5, By(m, 5, 7, 7, 5), 20, 400)});
       }},
      // Part C sounds on every tick, firing or not.
      {"stage-5 mid-boss pattern 6", Stage5MidbossHost, Call(Stage5MidbossPattern6), 400,
       [](int m, int calls) {
         return Sum(calls, {Ticks(6, By(m, 2, 3, 5, 2), By(m, 10, 8, 8, 10)),
                            Ticks(5, 0, m == Hell ? 17 : 20, 200, true)});
       }},
  };
}

std::vector<Row> BossRows() {
  return {
      // Bursts of N shots each 50 frames from the lower guns; the side volley
      // sounds once for both guns and all its passes.
      {"stage-1 boss pattern 1", Stage1BossHost, Call(Stage1BossPattern1), 400,
       [](int m, int calls) {
         return Sum(calls, {Ticks(5, m == Heaven ? 3 : 5, 10),
                            Every(By(m, 60, 40, 20, 40), 199)});
       }},
      {"stage-1 boss pattern 2", Stage1BossHost, Call(Stage1BossPattern2), 41,
       [](int, int calls) {
         Counts c(calls, 0);
         c[0] = c[40] = 1;
         return c;
       }},
      {"stage-1 boss pattern 3", Stage1BossHost, Call(Stage1BossPattern3), 80,
       [](int m, int calls) { return Sum(calls, {Ticks(3, m == Heaven ? 10 : 20, 1000)}); }},
      // The side streams are silent.
      {"stage-1 boss pattern 4", Stage1BossHost, Call(Stage1BossPattern4), 400,
       [](int m, int calls) { return Sum(calls, {Ticks(5, m == Heaven ? 3 : 5, 8)}); }},
      // Seven ring bursts, the triple fan with the seventh, then ten stream volleys.
      {"stage-1 boss pattern 6", Stage1BossHost, Call(Stage1BossPattern6), 103,
       [](int, int calls) {
         Counts c(calls, 0);
         for (int f = 0; f <= 30; f += 5) c[f]++;
         c[30]++;
         for (int v = 0; v < 10; v++) c[75 + 3 * v]++;
         return c;
       }},
      // Side program: 17 of 25 ticks sound; top program from G 245 in cycles.
      {"stage-2 boss pattern 1", Stage2BossHost, Call(Stage2BossPattern1), 500,
       [](int m, int calls) {
         auto a2 = std::make_shared<int>(0), a3 = std::make_shared<int>(0);
         return Sum(calls, {Ticks(m == Heaven ? 7 : 5, 17, 25), [=](int g) {
                              if (g % 5 != 0 || g <= 240) return 0;
                              const int sound = *a2 < *a3 + 1 ? 1 : 0;
                              if (++*a2 == *a3 + 15) {
                                ++*a3;
                                *a2 = 0;
                              }
                              return sound;
                            }});
       }},
      // The upper guns' triples are silent; the top fans sound until the
      // seventh triple has gone.
      {"stage-2 boss pattern 3", Stage2BossHost, Call(Stage2BossPattern3, 1), 160,
       [](int m, int calls) {
         auto volleys = std::make_shared<int>(0);
         const int p = m == Heaven ? 25 : 15;
         return Sum(calls, {[=](int f) {
                      if (f % p == 0 && *volleys < 7) ++*volleys;
                      return f % 5 == 0 && *volleys < 7 ? 1 : 0;
                    }});
       }},
      // Only the side turrets' rings sound; the upper guns and the top gun do not.
      {"stage-2 boss pattern 4", Stage2BossHost, Call(Stage2BossPattern4), 480,
       [](int m, int calls) { return Sum(calls, {Every(m == Heaven ? 12 : 7)}); }},
      // Stream B is silent.
      {"stage-3 boss pattern 1", Stage3BossHost, Call(Stage3BossPattern1), 300,
       [](int m, int calls) { return Sum(calls, {Every(m == Heaven ? 7 : 5)}); }},
      // Pairs sound every second tick; the swinging fan only below frame 200;
      // the wide fans never.
      {"stage-3 boss pattern 4", Stage3BossHost, Call(Stage3BossPattern4), 400,
       [](int m, int calls) {
         return Sum(calls, {Every(6, 200), [m](int f) {
                              return f < 200 && f % By(m, 20, 15, 13, 20) == 0 ? 1 : 0;
                            }});
       }},
      {"stage-4 boss pattern 1", Boss4, Call(Stage4BossPattern1), 400,
       [](int, int calls) { return Sum(calls, {Every(60), Ticks(9, 3, 10, 120)}); }},
      {"stage-5 boss pattern 7", Stage5BossHost, Call(Stage5BossPattern7), 300,
       [](int m, int calls) { return Sum(calls, {Every(m == Heaven ? 40 : 30)}); }},
      // Main volleys every 4 (10 - k) frames; the sweep shots are silent.
      {"extra boss pattern 1", ExtraBossHost, Call(ExtraBossPattern1), 500,
       [](int, int calls) {
         auto v = std::make_shared<int>(0), k = std::make_shared<int>(0);
         return Sum(calls, {[=](int f) {
                      if (f % (4 * (10 - *k)) != 0) return 0;
                      ++*v;
                      if (*v % 10 == 1 && *k < 6) ++*k;
                      return 1;
                    }});
       }},
  };
}

class BossShotSound : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    InvincibleTimer = 0;
    std::memcpy(saved_, SoundHandles, sizeof SoundHandles);
    for (int id = 0; id < SoundSlotCount; id++) SoundHandles[id] = Base + id;
  }
  void TearDown() override {
    StopCallLog();
    ClearCallLog();
    std::memcpy(SoundHandles, saved_, sizeof SoundHandles);
    BossTest::TearDown();
  }

  // The enemy-shot sounds of each of the row's first calls in `mode`.
  // `fired` counts the calls that made bullets.
  static Counts Listen(const Row& row, int mode, int* fired) {
    ClearEnemies();
    ClearEnemyBullets();
    DifficultyMode = mode;
    PlayerAimX = 250;
    PlayerAimY = 420;
    SeedRandom(77 + mode);
    Enemy* host = row.Host();
    Counts heard;
    if (host == nullptr) return heard;
    for (int f = 0; f < row.Calls; f++) {
      ClearEnemyBullets();
      StartCallLog();
      row.Step(host);
      StopCallLog();
      *fired += CountBullets() > 0 ? 1 : 0;
      int n = 0;
      for (const SoundCall& s : LoggedSoundCalls()) n += s.Handle == Base + SoundEShot;
      heard.push_back(n);
    }
    ClearCallLog();
    ClearEnemyBullets();
    return heard;
  }

  static void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      for (int mode = 0; mode < 4; mode++) {
        SCOPED_TRACE(row.Name + ", mode " + std::to_string(mode));
        int fired = 0;
        const Counts heard = Listen(row, mode, &fired);
        EXPECT_GT(fired, 0) << "the pattern fired nothing";
        const Counts want = row.Want(mode, row.Calls);
        ASSERT_EQ(heard.size(), want.size());
        int misses = 0;
        for (size_t f = 0; f < want.size() && misses < 4; f++) {
          if (heard[f] != want[f]) {
            misses++;
            ADD_FAILURE() << "call " << f << ": " << heard[f] << " sounds, wanted " << want[f];
          }
        }
      }
    }
  }

  static constexpr int Base = 940000;
  int saved_[SoundSlotCount] = {};
};

TEST_F(BossShotSound, MidbossPatternsSoundOncePerVolley) { Check(MidbossRows()); }

TEST_F(BossShotSound, BossPatternsSoundOncePerVolley) { Check(BossRows()); }

TEST_F(BossShotSound, NoneWithTheSettingOff) {
  Config[ConfigEnemyShotSe] = 0;
  std::vector<Row> rows = MidbossRows();
  for (const Row& r : BossRows()) rows.push_back(r);
  for (Row& r : rows) r.Want = [](int, int calls) { return Counts(calls, 0); };
  Check(rows);
}

}  // namespace
