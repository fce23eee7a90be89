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

#include "boss_rules_support.h"
#include "boss_fixture.h"

namespace boss_program {

using namespace boss_rules;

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

// The turret turn: at most 2 degrees the shorter way, whole degrees; a
// target below 0 is read 360 on.
inline double TurnTurret(double angle, double target) {
  return TurnToward(angle, target < 0 ? target + 360 : target, 2);
}

// The counters a program keeps: Counter for a wait of n updates, Calls for
// a pattern step that ends on its n-th call.
struct StepClock {
  int Counter = 0, Calls = 0;
  bool Wait(int n) {
    if (Counter == n) {
      Counter = 0;
      return true;
    }
    Counter++;
    return false;
  }
  bool Until(int n) {
    if (++Calls < n) return false;
    Calls = 0;
    return true;
  }
};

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
