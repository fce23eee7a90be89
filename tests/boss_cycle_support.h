// Whole cycles of the mid-boss and boss patterns: a pattern is called frame
// by frame on a still host, and every frame's new bullets (and drone
// launches) are compared with what the test's own reading of the pattern
// says that frame fires: type, direction, speed and start point. The reading
// is called once per frame, in order, with the generator as it stood at the
// start of that frame, so its draws replay the pattern's.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boss_emission_support.h"

namespace boss_cycle {
using namespace boss_emission;

// A drone launch is written down as a bullet of this type: its heading as the
// angle, its program as the speed, its start point as the point.
constexpr int DroneLaunch = -221;

// The shots leave from muzzle m of e.
inline Shots From(const Enemy* e, int m, Shots s) {
  for (Shot& x : s) {
    x.X = e->MuzzleX[m];
    x.Y = e->MuzzleY[m];
  }
  return s;
}
inline Shots Placed(double x, double y, Shots s) {
  for (Shot& b : s) {
    b.X = x;
    b.Y = y;
  }
  return s;
}

// What the pattern fires on frame f (counted from its first call).
using FrameModel = std::function<Shots(int f)>;

struct CycleRow {
  std::string Name;
  std::function<Enemy*()> Host;
  std::function<void(Enemy*)> Step;
  std::function<int(int mode)> Frames;
  std::function<FrameModel(int mode, Enemy* host)> Model;
  std::function<bool(const Shot&)> Keep = Any;
};

inline std::function<int(int)> Calls(int n) {
  return [n](int) { return n; };
}
inline std::function<int(int)> CallsByMode(int heaven, int original, int hell, int accel) {
  return [=](int mode) {
    const int n[4] = {heaven, original, hell, accel};
    return n[mode];
  };
}

// The volley made equals the one wanted as a multiset of (type, direction,
// speed, start point); false after the first few differences.
inline bool SameVolley(const Shots& made, const Shots& want) { return MatchShots(made, want, true); }

// The bullets and drones one call of `step` made.
inline Shots StepAndCollect(const std::function<void()>& step) {
  ClearEnemyBullets();
  const unsigned lastSerial = EnemySerialCounter;
  step();
  Shots made = NewShots();
  EnemyList.ForEachAlive([&](Enemy& d) {
    if (d.Kind == 221 && d.Serial > lastSerial) {
      made.push_back({DroneLaunch, d.Param2, d.Param1, d.PosX, d.PosY});
    }
  });
  return made;
}

// Every row in every mode, each from an empty enemy list and a fixed aim;
// stops a row's mode at its first differing frame. Each row must fire.
inline void RunCycleRows(const std::vector<CycleRow>& rows) {
  for (const CycleRow& row : rows) {
    for (int mode = 0; mode < 4; mode++) {
      SCOPED_TRACE(row.Name + ", mode " + std::to_string(mode));
      StartRowMode(mode, 4321);
      Enemy* host = row.Host();
      ASSERT_NE(host, nullptr);
      FrameModel model = row.Model(mode, host);
      const int frames = row.Frames(mode);
      int volleys = 0;
      for (int f = 0; f < frames; f++) {
        RandomState before, after;
        GetRandomState(&before);
        Shots made = StepAndCollect([&] { row.Step(host); });
        Shots kept;
        for (const Shot& s : made) {
          if (row.Keep(s)) kept.push_back(s);
        }
        GetRandomState(&after);
        SetRandomState(before);
        const Shots want = model(f);
        SetRandomState(after);
        if (kept.empty() && want.empty()) continue;
        volleys++;
        SCOPED_TRACE("frame " + std::to_string(f));
        if (!SameVolley(kept, want)) break;
      }
      EXPECT_GT(volleys, 0);
      ClearEnemyBullets();
    }
  }
}

}  // namespace boss_cycle
