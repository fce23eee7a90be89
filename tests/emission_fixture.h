// Emissions read exactly: a kind is spawned alone and stepped by enemy
// passes, and every new EnemyBullet of each frame is taken down with its
// type, start point, angle and speed, next to where the enemy stood before
// that frame and the generator's state. The expected rows are worked out by
// the small helpers below from the design's own formulas, never from the
// kinds' tables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kind_fixture.h"

namespace emission_test {

const double DegToRad = 0.01745329238474369;
const double DrawPi = 3.1415927410125732;
const double Unchecked = std::numeric_limits<double>::quiet_NaN();

// Degrees from (x, y) to the aim point.
inline double AimFrom(double x, double y) {
  return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / DrawPi;
}

inline double Cos(double deg) { return std::cos(deg * DegToRad); }
inline double Sin(double deg) { return std::sin(deg * DegToRad); }

// 12 or 24 directions, half-open ranges; anything outside passes unchanged.
inline double Snap(int dirs, double a) {
  const double step = 360.0 / dirs;
  const double low = step / 2;
  if (a < low || a >= 360.0 - low) return a;
  return step * std::floor((a + low) / step);
}

// The turret turn: at most m degrees the short way toward t, cut to whole
// degrees when `whole` is set.
inline double Turn(double c, double t, double m, bool whole = true) {
  if (c < 0) c += 360;
  if (t < 0) t += 360;
  const double d = t - c;
  double n;
  if (std::fabs(std::trunc(d)) < 180) {
    n = d < 0 ? std::max(t, c - m) : d > 0 ? std::min(t, c + m) : c;
  } else {
    n = d > 0 ? c - m : c + m;
  }
  if (n >= 360) n -= 360;
  return whole ? std::trunc(n) : n;
}

inline double TurnTimes(double start, double t, double m, int times) {
  double f = start;
  for (int i = 0; i < times; i++) f = Turn(f, t, m);
  return f;
}

inline double Fold(double a) { return a <= 180 ? a : std::fabs(a - 360); }

// Frame (from 1) on which a speed set on frame 1 and lowered by `step` while
// above `floor` (tested before the change) is first found at or below it.
inline int FoundSpentOn(double v0, double step, double floor = 0.0) {
  double v = v0;
  for (int f = 1; f < 10000; f++) {
    if (v > floor) {
      v -= step;
    } else {
      return f;
    }
  }
  return -1;
}

// Frame on which the speed, lowered first and tested after, is 0 or below.
inline int SpentAfterStepOn(double v0, double step) {
  double v = v0;
  for (int f = 1; f < 10000; f++) {
    v -= step;
    if (v <= 0) return f;
  }
  return -1;
}

struct Bullet {
  int Type;
  double X, Y, Angle, Speed;
};

// One frame of a run with what it fired.
struct Emission {
  int Frame = 0;
  double EnemyX = 0, EnemyY = 0;  // the followed enemy before this frame
  double PrevX = 0, PrevY = 0;    // and before the frame before
  RandomState Rng{};              // the generator before this frame
  std::vector<Bullet> Got;
};

struct Want {
  int Type;
  double Angle, Speed;
  double X = Unchecked, Y = Unchecked;
};
using Wants = std::vector<Want>;

inline void AddFan(Wants& w, int type, double centre, int n, double spacing, double speed,
                   double x = Unchecked, double y = Unchecked) {
  for (int i = 0; i < n; i++) {
    w.push_back({type, centre - spacing * (n - 1) / 2.0 + spacing * i, speed, x, y});
  }
}

inline void AddRing(Wants& w, int type, double a, int n, double speed, double x = Unchecked,
                    double y = Unchecked) {
  for (int k = 1; k <= n; k++) w.push_back({type, a + 360.0 * k / n, speed, x, y});
}

// The aim from the start point of the i-th bullet fired (a muzzle's aim).
inline double AimOf(const Emission& e, size_t i) {
  if (i >= e.Got.size()) return Unchecked;
  return AimFrom(e.Got[i].X, e.Got[i].Y);
}

// Runs enemy passes until a frame from `from` on fires a bullet that passes
// `keep`, or `limit` frames have run; `follow` is the enemy whose position is
// taken down. Returns that frame's bullets (only those kept); Frame 0 if none.
inline Emission RunToEmission(Enemy* follow, int limit, int from = 1,
                              const std::function<bool(const Bullet&)>& keep = {}) {
  Emission out;
  double prevX = follow->PosX, prevY = follow->PosY;
  for (int f = 1; f <= limit; f++) {
    Emission e;
    e.Frame = f;
    e.EnemyX = follow->PosX;
    e.EnemyY = follow->PosY;
    e.PrevX = prevX;
    e.PrevY = prevY;
    GetRandomState(&e.Rng);
    size_t had = 0;
    EnemyBulletList.ForEachAlive([&](EnemyBullet&) { had++; });
    UpdateEnemies();
    size_t i = 0;
    EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
      if (i++ < had) return;
      Bullet got{b.Type, b.PosX, b.PosY, b.Angle, b.Speed};
      if (f >= from && (!keep || keep(got))) e.Got.push_back(got);
    });
    prevX = e.EnemyX;
    prevY = e.EnemyY;
    if (!e.Got.empty()) return e;
  }
  return out;
}

// Every field of a row against what was fired, in order; angles and speeds
// to 1e-9, start points to 1e-6 where the row gives them.
inline void ExpectBullets(const std::vector<Bullet>& got, const Wants& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(::testing::Message() << "bullet " << i);
    EXPECT_EQ(got[i].Type, want[i].Type);
    EXPECT_NEAR(got[i].Angle, want[i].Angle, 1e-9);
    EXPECT_NEAR(got[i].Speed, want[i].Speed, 1e-9);
    if (!std::isnan(want[i].X)) {
      EXPECT_NEAR(got[i].X, want[i].X, 1e-6);
    }
    if (!std::isnan(want[i].Y)) {
      EXPECT_NEAR(got[i].Y, want[i].Y, 1e-6);
    }
  }
}

// Draws replayed from a saved generator state; the generator is put back on
// leaving. Each draw is its own statement, first draw first.
struct Replay {
  explicit Replay(const RandomState& from) {
    GetRandomState(&keep_);
    SetRandomState(from);
  }
  ~Replay() { SetRandomState(keep_); }
  int Up(int n) { return static_cast<int>(RandomUpTo(n)); }
  // RandomUpTo(n) - RandomUpTo(n).
  int Rr(int n) {
    const int a = Up(n);
    const int b = Up(n);
    return a - b;
  }
  RandomState keep_;
};

}  // namespace emission_test
