// The small rules the boss models share: the difficulty modes, degrees to
// radians with the single-precision factor, the aim and direction in
// degrees, the draws in their stated order, the move toward a point and the
// whole-degree heading turn.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/player.h"
#include "platform/platform.h"

namespace boss_rules {

inline bool Heaven(int mode) { return mode == 0; }
inline bool Original(int mode) { return mode == 1; }
inline bool Hell(int mode) { return mode == 2; }
inline bool Accel(int mode) { return mode == 3; }
inline bool HeavenOrAccel(int mode) { return mode == 0 || mode == 3; }

constexpr double SinglePi = 3.1415927410125732;
constexpr double DegRad = 0.01745329238474369;

inline double Sin(double deg) { return std::sin(deg * DegRad); }
inline double Cos(double deg) { return std::cos(deg * DegRad); }
// Degrees from (x, y) to the player's aim point, not normalised.
inline double AimFrom(double x, double y) {
  return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / SinglePi;
}
// The direction of (dx, dy) in degrees, 360 added below 0.
inline double Direction(double dx, double dy) {
  double a = std::atan2(dy, dx) * 180.0 / SinglePi;
  if (a < 0) a += 360;
  return a;
}
inline bool SameDirection(double a, double b) {
  return std::fabs(std::remainder(a - b, 360.0)) < 1e-6;
}

// Draws in the design's order, each its own statement.
inline int Draw(int n) { return static_cast<int>(RandomUpTo(n)); }
inline int Spread(int n) {
  const int a = Draw(n);
  const int b = Draw(n);
  return a - b;
}

// Moving toward a point at `s` pixels a frame: on it when no further than
// `s`, else `s` along the direction (360 added below 0). True on arrival.
inline bool MoveToward(double* x, double* y, double tx, double ty, double s) {
  const double dx = tx - *x, dy = ty - *y;
  if (std::sqrt(dx * dx + dy * dy) <= s) {
    *x = tx;
    *y = ty;
    return true;
  }
  const double a = Direction(dx, dy);
  *x += s * Cos(a);
  *y += s * Sin(a);
  return false;
}

// The heading turn kept in whole degrees: at most `s` the shorter way.
inline double TurnToward(double facing, double target, double s) {
  double f = facing;
  if (f < 0) f += 360;
  const double d = target - f;
  const double span = std::trunc(std::fabs(d));
  double r = f;
  if (span < 180) {
    if (d < 0) r = std::max(target, f - s);
    if (d > 0) r = std::min(target, f + s);
  } else {
    r = d > 0 ? f - s : f + s;
  }
  if (r >= 360) r -= 360;
  return std::trunc(r);
}

}  // namespace boss_rules
