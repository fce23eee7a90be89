// Shared by the stage timeline tests: what a frame of the timeline spawned,
// in spawn order, and a fixture that enters a stage the way the stage-clear
// panel does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "core/enemy.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "game_scene_fixture.h"
#include "stages/stage_script.h"

namespace stage345 {

struct Spawned {
  int Kind;
  int X, Y;   // play-field x, screen y, as the script gives them
  double P1;
  bool operator==(const Spawned& o) const {
    return Kind == o.Kind && X == o.X && Y == o.Y && P1 == o.P1;
  }
};

inline std::ostream& operator<<(std::ostream& os, const Spawned& s) {
  return os << "{kind " << s.Kind << " at (" << s.X << ", " << s.Y << ") p1 " << s.P1 << "}";
}

using SpawnList = std::vector<Spawned>;

// The enemies with a serial above `after`, in spawn order.
inline SpawnList SpawnedSince(unsigned after) {
  std::vector<const Enemy*> found;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (e.Serial > after) found.push_back(&e);
  });
  std::sort(found.begin(), found.end(),
            [](const Enemy* a, const Enemy* b) { return a->Serial < b->Serial; });
  SpawnList out;
  for (const Enemy* e : found) {
    // Kinds 3 and 26 turn their Param1 into an aim angle at once; they take no p1.
    double p1 = (e->Kind == 3 || e->Kind == 26) ? 0.0 : e->Param1;
    out.push_back({e->Kind, static_cast<int>(e->PosX) - 140, static_cast<int>(e->PosY), p1});
  }
  return out;
}

inline std::vector<int> OpenPanelKinds() {
  std::vector<int> kinds;
  PanelList.ForEachAlive([&](GamePanel& p) { kinds.push_back(p.Kind); });
  return kinds;
}

// One frame of a timeline and what it should spawn.
struct FrameCase {
  int Frame;
  SpawnList Expected;
};

// What a practice start met: the spawns with their frames, and the first
// frames of the warning panel and of the music fade (-1 for never).
struct PracticeLog {
  std::vector<std::pair<int, Spawned>> Spawns;
  int WarningFrame = -1, FadeFrame = -1;
};

// Spawn totals of a whole stage run: all of them and by kind.
struct StageTotals {
  int Total = 0;
  std::map<int, int> ByKind;
};

class StageTimelineTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
  }
  // A stage entered the way UpdateStageClear enters it.
  void EnterStage(int number) {
    StartRun();
    ResetStageTimers();
    StageState.StageNumber = number;
  }
  // Runs one UpdateStage at `frame` and returns what it spawned.
  SpawnList RunFrame(int frame) {
    StageState.StageTimer = frame;
    unsigned before = EnemySerialCounter;
    UpdateStage();
    return SpawnedSince(before);
  }
  void ExpectFrames(const std::vector<FrameCase>& cases) {
    for (const FrameCase& c : cases) {
      EXPECT_EQ(RunFrame(c.Frame), c.Expected) << "frame " << c.Frame;
    }
  }
  // A practice run from `start` with the music on and none playing yet.
  static void StartPractice(int start) {
    PracticeRun = 1;
    PracticeStart = start;
    Config[ConfigBgm] = 1;
    CurrentBgm = 0;
    StartRun();
  }
  // Frames 0 to `frames` of the run: the stage-start panel never opens;
  // eachFrame(i, t) checks frame i (timeline frame t) after its UpdateStage.
  PracticeLog RunPractice(int frames, const std::function<void(int, int)>& eachFrame) {
    PracticeLog log;
    for (int i = 0; i <= frames; i++) {
      int t = StageState.StageTimer;
      unsigned before = EnemySerialCounter;
      UpdateStage();
      for (const Spawned& s : SpawnedSince(before)) log.Spawns.push_back({t, s});
      for (int kind : OpenPanelKinds()) {
        if (kind == PanelWarning && log.WarningFrame < 0) log.WarningFrame = t;
        EXPECT_NE(kind, PanelStageStart);
      }
      if (BgmFadeRequest && log.FadeFrame < 0) log.FadeFrame = t;
      eachFrame(i, t);
      if (::testing::Test::HasFatalFailure()) break;
    }
    return log;
  }
  // Frames 0 to `last` in turn, with BonusWaveFlag forced to `bonus` before
  // each (as if a bonus enemy had just died) or left alone.
  StageTotals RunWholeStage(int stage, int last, int bonus) {
    EnterStage(stage);
    StageTotals totals;
    for (int t = 0; t <= last; t++) {
      StageState.BonusWaveFlag = static_cast<unsigned char>(bonus);
      EXPECT_EQ(StageState.StageTimer, t);
      unsigned before = EnemySerialCounter;
      UpdateStage();
      for (const Spawned& s : SpawnedSince(before)) {
        totals.Total++;
        totals.ByKind[s.Kind]++;
      }
    }
    return totals;
  }
};

// The far layer's speed after adding `step` to `from` while the test holds,
// as the controllers add it up frame by frame; `count` gets the number of
// additions.
template <typename Keep>
double StepWhile(double from, double step, Keep keep, int* count) {
  double v = from;
  int n = 0;
  while (keep(v)) {
    v += step;
    n++;
  }
  *count = n;
  return v;
}

}  // namespace stage345
