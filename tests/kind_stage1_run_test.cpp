// Stage 1 played from its start with the ship holding SHOT and sweeping left
// and right: the stage-1 kinds of its waves appear, fire, die and leave their
// remains, and the timeline reaches the mid-boss cue. Two runs with the same
// input play the same.
#include <set>

#include "core/player_shot.h"
#include "core/state_hash.h"
#include "kind_fixture.h"

namespace {
using namespace kind_test;

struct RunSummary {
  std::set<int> KindsSeen;
  std::set<int> KindsDied;     // seen in their dying phase
  size_t MostBullets = 0;
  int MidbossFrame = -1;       // the timeline frame that brought the mid-boss
  int Score = 0;
  uint64_t Hash = 0;
};

// The state of play: the lists, the ship, the stage and the generator
// (not the records a finished run leaves for the next).
uint64_t PlayHash() {
  StateHasher h;
  HashEnemies(h);
  HashEnemyBullets(h);
  HashEffects(h);
  HashItems(h);
  HashSweeps(h);
  HashPlayerShots(h);
  HashPlayerBlock(h);
  HashStageState(h);
  RandomState rs;
  GetRandomState(&rs);
  h.AddValue(rs.Words);
  h.AddValue(rs.Index);
  return h.Value;
}

class KindStage1RunTest : public GameSceneTest {
 protected:
  // The pad: SHOT held throughout; left for 60 frames, still for 30, right
  // for 60, still for 30, and again.
  static void ScriptSweepingShip(int frames) {
    for (int f = 0; f < frames; f += 180) {
      ScriptPadWord(f, PadButton0 | PadLeft);
      ScriptPadWord(f + 60, PadButton0);
      ScriptPadWord(f + 90, PadButton0 | PadRight);
      ScriptPadWord(f + 150, PadButton0);
    }
  }

  RunSummary PlayStage1(int frames) {
    ClearHeadlessScript();
    StartPlatform(0);
    DifficultyMode = 1;
    SelectedShip = 0;
    ScriptSweepingShip(frames);
    StartRun();
    RunSummary out;
    for (int f = 0; f < frames; f++) {
      if (PumpMessages() != 0) break;
      Lives = 3;   // no continue screen in the way of the timeline
      const int timer = StageState.StageTimer;
      UpdateGameFrame();
      DrawGameFrame();
      EnemyList.ForEachAlive([&](Enemy& e) {
        out.KindsSeen.insert(e.Kind);
        if (e.Phase == PhaseKilled || e.Phase == PhaseDying) out.KindsDied.insert(e.Kind);
        if (e.Kind == 100 && out.MidbossFrame < 0) out.MidbossFrame = timer;
      });
      out.MostBullets = std::max(out.MostBullets, EnemyBulletList.Count());
    }
    out.Score = Score;
    out.Hash = PlayHash();
    EndRun();
    return out;
  }
};

TEST_F(KindStage1RunTest, WavesPlayThroughToTheMidbossCue) {
  RunSummary run = PlayStage1(3400);
  for (int kind : {1, 2, 3, 4, 6, 7, 8, 9, 300, 310, 311, 320}) {
    EXPECT_EQ(run.KindsSeen.count(kind), 1u) << "kind " << kind << " never appeared";
  }
  // The ship's volleys kill fighters, gunships and ground guns on the way.
  for (int kind : {1, 4, 7}) {
    EXPECT_EQ(run.KindsDied.count(kind), 1u) << "kind " << kind << " never died";
  }
  EXPECT_GT(run.MostBullets, 20u);
  EXPECT_EQ(run.MidbossFrame, 2800);
  EXPECT_GT(run.Score, 10000);
}

TEST_F(KindStage1RunTest, TheSameInputPlaysTheSameStage) {
  RunSummary a = PlayStage1(1500);
  RunSummary b = PlayStage1(1500);
  EXPECT_EQ(a.Hash, b.Hash);
  EXPECT_EQ(a.Score, b.Score);
}

}  // namespace
