// Whole runs through the game scene: a recorded run played back from its
// InputLog ends in the same state, whatever the current button settings and
// the live pad say, for every ship type; and a shorter run recorded after a
// longer one plays back without the longer one's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/stage_state.h"
#include "core/state_hash.h"
#include "game_scene_fixture.h"

namespace {

struct PadStep {
  int Frame;
  int Word;
};

// Weaving, firing, holding for focus, bombing, letting go.
const std::vector<PadStep> Script = {
    {0, 0},
    {60, PadUp | 16},
    {90, PadLeft | 16},
    {130, PadRight | PadDown | 16},
    {200, PadRight},
    {215, 16 | 32},          // SHOT and BOMB
    {230, PadUp | PadLeft | 128},   // FULL AUTO
    {300, 16},
    {360, PadDown | 64},     // BURST (no gauge: refused)
    {380, 0},
};

// The state of play, without the flags that tell a replay from a live run
// (ReplayPlayback, the RunRecord, the pause key's hold counter).
uint64_t HashOfPlay() {
  StateHasher h;
  RandomState rs;
  GetRandomState(&rs);
  h.AddValue(rs.Words);
  h.AddValue(rs.Index);
  HashPlayerBlock(h);
  HashStageState(h);
  HashEnemies(h);
  HashEnemyBullets(h);
  HashEffects(h);
  HashItems(h);
  HashPlayerShots(h);
  HashPanels(h);
  HashSweeps(h);
  return h.Value;
}

class PlayerReplayTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    savedAutoGuard_ = Config[ConfigAutoGuard];
  }
  void TearDown() override {
    Config[ConfigAutoGuard] = savedAutoGuard_;
    GameSceneTest::TearDown();
  }
  int savedAutoGuard_ = 0;
  void SpawnTargets() {
    SpawnEnemy(1, 180, 60);
    SpawnEnemy(1, 120, 40);
    SpawnEnemy(2, 240, 80);
  }
  uint64_t RunFrames(int frames) {
    SpawnTargets();
    for (int f = 0; f < frames; f++) {
      PumpMessages();
      UpdateGameFrame();
    }
    return HashOfPlay();
  }
  uint64_t Record(int ship, int frames, const std::vector<PadStep>& script, int autoGuard = 1) {
    StartPlatform(0);
    ClearHeadlessScript();
    for (const PadStep& s : script) ScriptPadWord(s.Frame, s.Word);
    ResetRunFlagsForTest();
    Config[ConfigAutoGuard] = autoGuard;
    SelectedShip = ship;
    StartRun();
    uint64_t h = RunFrames(frames);
    EndRun();
    // The settings change before the replay is watched.
    Config[ConfigAutoGuard] = 1 - autoGuard;
    return h;
  }
  uint64_t PlayBack(int ship, int frames) {
    StartPlatform(0);
    ClearHeadlessScript();
    // The live pad pulls the other way and the settings have changed since.
    ScriptPadWord(0, PadDown | PadRight | (1 << 12));
    // The replay's header: the RunRecord the recorded run left.
    int header[RunRecordSize];
    std::copy(RunRecord, RunRecord + RunRecordSize, header);
    ResetRunFlagsForTest();
    for (int i = 0; i < 4; i++) ButtonMasks[i] = 1 << (12 + i);
    ButtonMasks[MaskPause] = 1 << 20;
    std::copy(header, header + RunRecordSize, RunRecord);
    ReplayPlayback = 1;
    SelectedShip = ship;
    StartRun();
    uint64_t h = RunFrames(frames);
    EndRun();
    ReplayPlayback = 0;
    return h;
  }
};

TEST_F(PlayerReplayTest, PlaybackEndsInTheRecordedStateForEveryShip) {
  for (int ship = 0; ship < ShipTypeCount; ship++) {
    SCOPED_TRACE(ship);
    const uint64_t live = Record(ship, 420, Script);
    EXPECT_EQ(InputLog[215], 16 | 32);
    EXPECT_EQ(PlayBack(ship, 420), live);
    EXPECT_EQ(InputLog[215], 16 | 32);   // playback leaves the log alone
  }
}

TEST_F(PlayerReplayTest, AShortRunRecordedAfterALongOneCarriesNoOldWords) {
  // A long run full of input, then a short one whose tail is idle.
  std::vector<PadStep> busy = {{0, PadLeft | 16}, {100, PadRight | 32}, {500, PadUp | 16}};
  Record(ShipDespair, 600, busy);
  ASSERT_NE(InputLog[550], 0);
  std::vector<PadStep> brief = {{0, PadUp | 16}, {50, 0}};
  const uint64_t live = Record(ShipDespair, 600, brief);
  EXPECT_EQ(InputLog[550], 0);
  EXPECT_EQ(PlayBack(ShipDespair, 600), live);
}

}  // namespace
