// Whole cycles of the boss patterns: a pattern (or a whole enemy) is stepped
// frame by frame, and every new enemy bullet of every frame is compared with
// what a small model of the pattern, written in the test from the design's
// rules, says that frame fires: type, start point, direction, speed and
// parameters. The model runs from the generator as it was at the frame's
// start, so its draws replay the frame's, and it must draw exactly as many.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "boss_rules_support.h"
#include "boss_fixture.h"

namespace boss_model {

using namespace boss_rules;

struct Bullet {
  int Type;
  double X, Y, Angle, Speed;
  double P1 = 0, P2 = 0;
};
using Bullets = std::vector<Bullet>;

inline void One(Bullets& to, int type, double x, double y, double angle, double speed,
                double p1 = 0, double p2 = 0) {
  to.push_back({type, x, y, angle, speed, p1, p2});
}
// n bullets `step` apart centred on `centre`.
inline void Fan(Bullets& to, int type, double x, double y, int n, double step, double centre,
                double speed) {
  for (int i = 0; i < n; i++) One(to, type, x, y, centre + step * (i - (n - 1) / 2.0), speed);
}
// n bullets from `start`, `step` apart.
inline void FanFrom(Bullets& to, int type, double x, double y, int n, double start, double step,
                    double speed) {
  for (int i = 0; i < n; i++) One(to, type, x, y, start + step * i, speed);
}
// n bullets at base + 360 k / n, k = 1..n.
inline void Ring(Bullets& to, int type, double x, double y, int n, double base, double speed,
                 double p1 = 0) {
  for (int k = 1; k <= n; k++) One(to, type, x, y, base + 360.0 * k / n, speed, p1);
}
// n bullets at turn + (k + 1/2) 360 / n, k = 1..n.
inline void HalfRing(Bullets& to, int type, double x, double y, int n, double turn, double speed) {
  for (int k = 1; k <= n; k++) One(to, type, x, y, turn + (k + 0.5) * 360.0 / n, speed);
}

inline bool Same(const Bullet& a, const Bullet& b) {
  return a.Type == b.Type && std::fabs(a.X - b.X) < 1e-6 && std::fabs(a.Y - b.Y) < 1e-6 &&
         SameDirection(a.Angle, b.Angle) && std::fabs(a.Speed - b.Speed) < 1e-9 &&
         std::fabs(a.P1 - b.P1) < 1e-9 && std::fabs(a.P2 - b.P2) < 1e-9;
}
inline std::string Describe(const Bullet& b) {
  std::ostringstream o;
  o << "(type " << b.Type << " at " << b.X << ", " << b.Y << ", angle " << b.Angle << ", speed "
    << b.Speed;
  if (b.P1 != 0 || b.P2 != 0) o << ", p " << b.P1 << " " << b.P2;
  o << ")";
  return o.str();
}

// "" when the two sets are equal as multisets, else what differs.
inline std::string Compare(const Bullets& got, const Bullets& want) {
  std::ostringstream o;
  if (got.size() != want.size()) o << got.size() << " bullets, expected " << want.size() << "; ";
  std::vector<bool> used(got.size(), false);
  int told = 0;
  for (const Bullet& w : want) {
    bool found = false;
    for (size_t i = 0; i < got.size() && !found; i++) {
      if (!used[i] && Same(got[i], w)) used[i] = found = true;
    }
    if (!found && told++ < 3) o << "missing " << Describe(w) << "; ";
  }
  for (size_t i = 0; i < got.size(); i++) {
    if (!used[i] && told++ < 6) o << "unexpected " << Describe(got[i]) << "; ";
  }
  return o.str();
}

inline Bullets NewBullets() {
  Bullets out;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
    out.push_back({b.Type, b.PosX, b.PosY, b.Angle, b.Speed, b.Param1, b.Param2});
  });
  return out;
}

// Steps `frames` frames (frame 0 first). Before each the bullet list is
// emptied and the generator kept; after it `model(frame)` runs from that
// generator state and must give the frame's bullets and its draws. The first
// `report` frames that differ are reported. Returns the frames that fired.
template <class Step, class Model>
int RunCycle(int frames, Step step, Model model, int report = 3) {
  int fired = 0, bad = 0;
  for (int f = 0; f < frames; f++) {
    ClearEnemyBullets();
    RandomState before, after, replayed;
    GetRandomState(&before);
    step();
    GetRandomState(&after);
    const Bullets got = NewBullets();
    SetRandomState(before);
    const Bullets want = model(f);
    GetRandomState(&replayed);
    SetRandomState(after);
    if (!got.empty()) fired++;
    std::string diff = Compare(got, want);
    if (!boss_test::SameRandomState(replayed, after)) diff += "the frame drew other numbers; ";
    if (!diff.empty() && bad++ < report) ADD_FAILURE() << "frame " << f << ": " << diff;
  }
  ClearEnemyBullets();
  return fired;
}

// Runs `body(mode)` in each of the four modes, the mode set and traced.
template <class Body>
void InEveryMode(Body body) {
  for (int m = 0; m < 4; m++) {
    SCOPED_TRACE(m);
    DifficultyMode = m;
    body(m);
  }
}

// A change of (phase, step) seen after an update.
struct Mark {
  int Update, Phase, Step;
  bool operator==(const Mark& o) const {
    return Update == o.Update && Phase == o.Phase && Step == o.Step;
  }
};
inline std::ostream& operator<<(std::ostream& o, const Mark& m) {
  return o << "(update " << m.Update << ": phase " << m.Phase << ", step " << m.Step << ")";
}

}  // namespace boss_model
