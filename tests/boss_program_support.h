// The step programs of the mid-bosses and bosses followed update by update:
// the step each update should be in (a table of marks: from this update on,
// this step), and a small motion model worked from the stated move rules that
// gives the position after each update.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "boss_fixture.h"

namespace boss_program {

constexpr double SinglePi = 3.1415927410125732;
constexpr double DegRad = 0.01745329238474369;

inline double Sin(double deg) { return std::sin(deg * DegRad); }
inline double Cos(double deg) { return std::cos(deg * DegRad); }

// From update First on the program is in Step.
struct Mark {
  int First;
  int Step;
};
// Marks from durations: the program starts `first` in `step`, and each
// following pair is (frames after the previous mark, step).
inline std::vector<Mark> MarksFrom(int first, int step, const std::vector<std::pair<int, int>>& next) {
  std::vector<Mark> marks = {{first, step}};
  for (auto& p : next) marks.push_back({marks.back().First + p.first, p.second});
  return marks;
}
inline int StepAt(const std::vector<Mark>& marks, int update) {
  int step = -1;
  for (const Mark& m : marks) {
    if (m.First <= update) step = m.Step;
  }
  return step;
}

// A move of `step` pixels toward (tx, ty) as the glides make it: the heading
// in degrees with the single-precision pi, plus 360 below 0, back to radians
// with the single-precision factor; on the point when no further than `step`.
inline bool GlideToward(double* x, double* y, double tx, double ty, double step) {
  const double dx = tx - *x, dy = ty - *y;
  if (std::sqrt(dx * dx + dy * dy) <= step) {
    *x = tx;
    *y = ty;
    return true;
  }
  double a = std::atan2(dy, dx) * 180.0 / SinglePi;
  if (a < 0) a += 360;
  *x += step * std::cos(a * DegRad);
  *y += step * std::sin(a * DegRad);
  return false;
}

// The turret turn: at most 2 degrees the shorter way, whole degrees.
inline double TurnTurret(double angle, double target) {
  if (target < 0) target += 360;
  double a = angle < 0 ? angle + 360 : angle;
  const double d = target - a;
  double n;
  if (std::fabs(std::trunc(d)) >= 180) {
    n = d > 0 ? a - 2 : a + 2;
  } else if (d < 0) {
    n = std::max(target, a - 2);
  } else if (d > 0) {
    n = std::min(target, a + 2);
  } else {
    n = a;
  }
  if (n >= 360) n -= 360;
  return std::trunc(n);
}

inline double AimDegrees(double x, double y) {
  return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / SinglePi;
}

// Position within 1e-9; a message names what differs.
inline bool SamePoint(const char* what, double x, double y, double wantX, double wantY) {
  if (std::fabs(x - wantX) <= 1e-9 && std::fabs(y - wantY) <= 1e-9) return true;
  ADD_FAILURE() << what << " at (" << x << ", " << y << "), wanted (" << wantX << ", " << wantY
                << ")";
  return false;
}

inline bool SameInt(const char* what, int got, int want) {
  if (got == want) return true;
  ADD_FAILURE() << what << " " << got << ", wanted " << want;
  return false;
}

inline bool Alive(const Enemy* e, unsigned serial) { return e->Alive && e->Serial == serial; }

}  // namespace boss_program
