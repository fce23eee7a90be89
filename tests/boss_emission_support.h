// First-emission rows for the mid-boss and boss patterns: one helper drives a
// pattern (or a whole enemy) frame by frame and keeps the new enemy bullets of
// each frame; the expected volleys are built from the design's formulas with
// the small builders below and compared as a multiset (type exact, angle as a
// direction, speed).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "boss_rules_support.h"
#include "boss_fixture.h"
#include "boss_host_support.h"

namespace boss_emission {

struct Shot {
  int Type;
  double Angle;
  double Speed;
  double X = 0, Y = 0;
};
using Shots = std::vector<Shot>;

struct Volley {
  int Frame = -1;
  Shots Made;
  RandomState Before;   // the generator at the start of the frame
};

using namespace boss_rules;
using boss_rules::AimFrom;   // overloaded below
// Degrees from muzzle `muzzle` of e to the player's aim point.
inline double AimFrom(const Enemy* e, int muzzle) {
  return AimFrom(e->MuzzleX[muzzle], e->MuzzleY[muzzle]);
}

inline void Add(Shots& to, const Shots& more) { to.insert(to.end(), more.begin(), more.end()); }
inline Shots One(int type, double angle, double speed) { return {{type, angle, speed}}; }
// n bullets step apart, centred on c.
inline Shots Fan(int type, int n, double step, double c, double speed) {
  Shots s;
  for (int i = 0; i < n; i++) s.push_back({type, c + step * (i - (n - 1) / 2.0), speed});
  return s;
}
// n bullets at base + 360 k / n, k = 1..n.
inline Shots Ring(int type, int n, double base, double speed) {
  Shots s;
  for (int k = 1; k <= n; k++) s.push_back({type, base + 360.0 / n * k, speed});
  return s;
}
// The stage-1 boss's ring bursts (pattern 2) by mode: rings of types 12, 13,
// 12 (twice over in HELL), the 12s turned half a step; the second burst faster.
inline Shots Stage1BossRingBurst(int m, bool second) {
  struct Rings {
    int N;
    std::vector<double> First, Second;
  };
  const Rings light = {20, {1.0, 1.6, 3.0}, {2.4, 3.0, 4.4}};
  const Rings original = {30, {1.4, 2.0, 3.4}, {3.4, 4.0, 5.4}};
  const Rings hell = {35, {1.4, 2.0, 3.4, 1.6, 2.2, 3.6}, {3.4, 4.0, 5.4, 3.6, 4.2, 5.6}};
  const Rings& r = HeavenOrAccel(m) ? light : Hell(m) ? hell : original;
  const std::vector<double>& speeds = second ? r.Second : r.First;
  Shots s;
  for (size_t i = 0; i < speeds.size(); i++) {
    const bool b = i % 3 == 1;   // a, b, a (, a, b, a)
    Add(s, Ring(b ? 13 : 12, r.N, b ? 0 : 180.0 / r.N, speeds[i]));
  }
  return s;
}
inline Shots Times(int count, const Shots& s) {
  Shots out;
  for (int i = 0; i < count; i++) Add(out, s);
  return out;
}

inline bool Any(const Shot&) { return true; }
inline std::function<bool(const Shot&)> OfType(std::vector<int> types) {
  return [types](const Shot& s) {
    for (int t : types) {
      if (s.Type == t) return true;
    }
    return false;
  };
}
inline std::function<bool(const Shot&)> FromPoint(int type, std::vector<std::pair<double, double>> at) {
  return [type, at](const Shot& s) {
    if (s.Type != type) return false;
    for (auto& p : at) {
      if (std::fabs(s.X - p.first) < 1e-9 && std::fabs(s.Y - p.second) < 1e-9) return true;
    }
    return false;
  };
}

// The live enemy bullets, in list order.
inline Shots NewShots() {
  Shots out;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
    out.push_back({b.Type, b.Angle, b.Speed, b.PosX, b.PosY});
  });
  return out;
}

// Runs `step` once per frame (frame 0 first) for at most `frames` frames and
// keeps, per frame, the new bullets that pass `keep`; stops after `wanted`
// frames that made any.
template <class Step, class Keep>
std::vector<Volley> Volleys(Step step, int frames, Keep keep, int wanted) {
  std::vector<Volley> out;
  for (int f = 0; f < frames && static_cast<int>(out.size()) < wanted; f++) {
    ClearEnemyBullets();
    Volley v;
    v.Frame = f;
    GetRandomState(&v.Before);
    step();
    for (const Shot& s : NewShots()) {
      if (keep(s)) v.Made.push_back(s);
    }
    if (!v.Made.empty()) out.push_back(v);
  }
  ClearEnemyBullets();
  return out;
}

inline std::string Describe(const Shot& s) {
  std::ostringstream o;
  o << "(type " << s.Type << ", angle " << s.Angle << ", speed " << s.Speed << ")";
  return o.str();
}

inline std::string DescribeAt(const Shot& s, bool points) {
  if (!points) return Describe(s);
  std::ostringstream o;
  o << Describe(s) << " from (" << s.X << ", " << s.Y << ")";
  return o.str();
}

// The volley made equals the one wanted as a multiset of (type, direction,
// speed), and of start point too with `points`; the first few differences
// are reported.
inline bool MatchShots(const Shots& made, const Shots& want, bool points) {
  bool ok = made.size() == want.size();
  if (!ok) ADD_FAILURE() << "bullet count " << made.size() << ", wanted " << want.size();
  std::vector<bool> used(made.size(), false);
  int misses = 0;
  for (const Shot& w : want) {
    bool found = false;
    for (size_t i = 0; i < made.size() && !found; i++) {
      const Shot& m = made[i];
      if (used[i] || m.Type != w.Type || !SameDirection(m.Angle, w.Angle)) continue;
      if (std::fabs(m.Speed - w.Speed) > 1e-9) continue;
      if (points && (std::fabs(m.X - w.X) > 1e-6 || std::fabs(m.Y - w.Y) > 1e-6)) continue;
      used[i] = found = true;
    }
    if (!found) {
      ok = false;
      if (misses++ < 4) ADD_FAILURE() << "missing " << DescribeAt(w, points);
    }
  }
  for (size_t i = 0; i < made.size(); i++) {
    if (!used[i]) {
      ok = false;
      if (misses++ < 8) ADD_FAILURE() << "unexpected " << DescribeAt(made[i], points);
    }
  }
  return ok;
}

// The volley equals `expected` as a multiset of (type, direction, speed).
inline void ExpectShots(const Shots& made, const Shots& expected) {
  MatchShots(made, expected, false);
}

// One table row: how to set up and drive the pattern, which bullets it is
// about, which of their volleys, and what the design says that volley is.
struct Row {
  using HostFn = std::function<Enemy*()>;
  using StepFn = std::function<void(Enemy*)>;
  using KeepFn = std::function<bool(const Shot&)>;
  using FrameFn = std::function<int(int mode)>;
  using ExpectFn = std::function<Shots(int mode, Enemy* host, const Volley& v)>;
  Row(std::string name, HostFn host, StepFn step, KeepFn keep, int index, FrameFn frame,
      ExpectFn expect, int frames = 1200, FrameFn indexOf = nullptr)
      : Name(std::move(name)), Host(std::move(host)), Step(std::move(step)), Keep(std::move(keep)),
        Index(index), Frame(std::move(frame)), Expect(std::move(expect)), Frames(frames),
        IndexOf(std::move(indexOf)) {}
  std::string Name;
  std::function<Enemy*()> Host;
  std::function<void(Enemy*)> Step;
  std::function<bool(const Shot&)> Keep;
  int Index;   // 0 the first volley, 1 the second, ...
  std::function<int(int mode)> Frame;
  std::function<Shots(int mode, Enemy* host, const Volley& v)> Expect;
  int Frames;
  std::function<int(int mode)> IndexOf;   // when the volley's number depends on the mode
};

// A row's run in `mode`: empty lists, a fixed aim, the generator seeded
// `seed` + mode.
inline void StartRowMode(int mode, int seed) {
  ClearEnemies();
  ClearEnemyBullets();
  DifficultyMode = mode;
  PlayerAimX = 250;
  PlayerAimY = 420;
  SeedRandom(seed + mode);
}

// Every row in every mode, each from an empty enemy list and a fixed aim.
inline void RunRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    for (int mode = 0; mode < 4; mode++) {
      SCOPED_TRACE(row.Name + ", mode " + std::to_string(mode));
      StartRowMode(mode, 1234);
      Enemy* host = row.Host();
      ASSERT_NE(host, nullptr);
      const int index = row.IndexOf ? row.IndexOf(mode) : row.Index;
      const std::vector<Volley> got =
          Volleys([&] { row.Step(host); }, row.Frames, row.Keep, index + 1);
      ASSERT_GT(static_cast<int>(got.size()), index) << "too few volleys";
      const Volley& v = got[index];
      EXPECT_EQ(v.Frame, row.Frame(mode)) << "frame of the volley";
      RandomState after;
      GetRandomState(&after);
      SetRandomState(v.Before);
      const Shots expected = row.Expect(mode, host, v);
      SetRandomState(after);
      ExpectShots(v.Made, expected);
    }
  }
}

inline std::function<int(int)> At(int frame) {
  return [frame](int) { return frame; };
}
inline std::function<int(int)> ByMode(int heaven, int original, int hell, int accel) {
  return [=](int mode) {
    const int f[4] = {heaven, original, hell, accel};
    return f[mode];
  };
}

}  // namespace boss_emission
