// The overlap test of bullets, blasts, sweeps, the ship and items: strict on
// every side, and a box with any coordinate exactly 0 never touches.
#pragma once

inline bool BoxesTouch(double left1, double right1, double top1, double bottom1, double left2,
                       double right2, double top2, double bottom2) {
  if (left1 == 0 || right1 == 0 || top1 == 0 || bottom1 == 0 || left2 == 0 || right2 == 0 ||
      top2 == 0 || bottom2 == 0) {
    return false;
  }
  return right1 > left2 && left1 < right2 && bottom1 > top2 && top1 < bottom2;
}
