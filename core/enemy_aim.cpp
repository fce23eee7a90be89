// Item drops and aim helpers shared by the enemy kinds of every stage and boss.
#include <cmath>
#include <cstring>

#include "core/enemy_aim.h"
#include "core/angles.h"
#include "core/item.h"
#include "core/player.h"
#include "platform/platform.h"

namespace {

// The angle step of a ring of n items. More than 360 items would make the step
// 0 and the loop endless; such a count drops one item per degree instead.
unsigned SectorStep(unsigned n) { return n > 360 ? 1 : 360 / n; }

// Returns atan2 in degrees, from -180 to 180.
double AtanDegrees(double y, double x) { return std::atan2(y, x) * 180.0 / FloatPi; }

}  // namespace

// No items drops nothing, and one item drops a medal at the centre. Otherwise the ring takes
// whole-degree steps of 360 / n, which can give more than n medals. For example, n = 7 gives a
// step of 51 and medals at 0, 51 and so on up to 357, which is 8 medals. Each medal lies on an
// ellipse of a quarter of the width and height, pushed outward by a random amount. A random base
// turns the whole ring.
void DropItems(Enemy* e, unsigned n) {
  if (n == 0) return;
  if (n == 1) {
    AddSingleItem(ItemMedal, e->PosX, e->PosY);
    return;
  }
  const unsigned s = SectorStep(n);
  const int a = e->Width / 4;
  const int b = e->Height / 4;
  const int base = RandomUpTo(360) + static_cast<int>(s / 2);
  for (unsigned k = 0; k <= 359; k += s) {
    const int da = RandomUpTo(a);
    const int db = RandomUpTo(b);
    const double theta = (static_cast<int>(k) + base) * RadPerDegree;
    AddSingleItem(ItemMedal, e->PosX + std::cos(theta) * (a + da), e->PosY + std::sin(theta) * (b + db));
  }
}

// A negative ItemCount counts as zero.
void DropOwnItems(Enemy* e) {
  DropItems(e, e->ItemCount < 0 ? 0u : static_cast<unsigned>(e->ItemCount));
}

// Unlike DropItems, the ring is not turned at random; it starts at half a step. Each medal gets
// its own random radius, the same on both axes, so the ring is circular.
void DropItemsAround(Enemy* e, unsigned n, int spread) {
  if (n == 0) return;
  if (n == 1) {
    AddSingleItem(ItemMedal, e->PosX, e->PosY);
    return;
  }
  const unsigned s = SectorStep(n);
  for (unsigned k = 0; k <= 359; k += s) {
    const int r = RandomUpTo(spread) + 30;
    const double theta = (static_cast<int>(k) + static_cast<int>(s / 2)) * RadPerDegree;
    AddSingleItem(ItemMedal, e->PosX + std::cos(theta) * r, e->PosY + std::sin(theta) * r);
  }
}

double AngleToPlayer(double x, double y) { return AtanDegrees(PlayerAimY - y, PlayerAimX - x); }

// For 12 directions, only angles in [15, 345) snap. For example, 44 becomes 30 and 46 becomes 60,
// while negative angles, or angles below 15, come back unchanged. The 24-direction case works the
// same way with 15-degree sectors.
double SnapAngle(int directions, double angle) {
  if (directions == 12) {
    for (int m = 30; m <= 330; m += 30) {
      if (angle >= m - 15 && angle < m + 15) return m;
    }
  } else if (directions == 24) {
    for (int m = 15; m <= 345; m += 15) {
      if (angle >= m - 7.5 && angle < m + 7.5) return m;
    }
  }
  return angle;
}

// Point 0 moves by step on each axis unless it is already within step of the target, so it settles
// within step on each axis. For example, at x 102 with a target of 103 and a step of 2 it stays
// put. It is then pulled back inside the radius around point 7. Points 1 to 6 are each set to the
// average of point i-1, already moved, and point i+1, not yet moved.
int StepTowardClamped(double* xs, double* ys, double* angles, double targetX, double targetY,
                      double step, double radius) {
  if (targetX >= xs[0] + step) {
    xs[0] += step;
  } else if (xs[0] - step >= targetX) {
    xs[0] -= step;
  }
  if (targetY >= ys[0] + step) {
    ys[0] += step;
  } else if (ys[0] - step >= targetY) {
    ys[0] -= step;
  }
  const double dx = xs[0] - xs[7];
  const double dy = ys[0] - ys[7];
  if (std::sqrt(dx * dx + dy * dy) > radius) {
    const double a = std::atan2(dy, dx);
    xs[0] = xs[7] + std::cos(a) * radius;
    ys[0] = ys[7] + std::sin(a) * radius;
  }
  double head = AtanDegrees(ys[0] - targetY, xs[0] - targetX);
  if (head < 0) head += 360.0;
  // Adding 360 and then subtracting 180 gives the heading from point 0 toward the target, in -180
  // to 180. Point 7's angle, set next, points from 7 toward 6 in the same way.
  angles[0] = head - 180.0;
  double root = AtanDegrees(ys[7] - ys[6], xs[7] - xs[6]);
  if (root < 0) root += 360.0;
  angles[7] = root - 180.0;
  for (int i = 1; i <= 6; i++) {
    xs[i] = (xs[i - 1] + xs[i + 1]) / 2;
    ys[i] = (ys[i - 1] + ys[i + 1]) / 2;
    double a = AtanDegrees(ys[i - 1] - ys[i + 1], xs[i - 1] - xs[i + 1]);
    if (a < 0) a += 360.0;
    angles[i] = a;
  }
  return 0;
}

// A negative heading is raised by 360 once. If the gap is under 180 degrees, the heading moves
// toward the target without passing it. Otherwise it turns the other way across the wrap. For
// example, heading 350, target 10 and step 5 give 355; the next step from 355 gives 360, which
// wraps to 0. The result is truncated to whole degrees.
double TurnWholeDegreesToward(double heading, double target, double step) {
  double f = heading;
  if (f < 0) f += 360;
  const double d = target - f;
  const int span = static_cast<int>(std::fabs(d));
  double result = f;
  if (span < 180) {
    if (d < 0) result = std::fmax(target, f - step);
    if (d > 0) result = std::fmin(target, f + step);
  } else {
    result = d > 0 ? f - step : f + step;
  }
  if (result >= 360) result -= 360;
  return std::trunc(result);
}
