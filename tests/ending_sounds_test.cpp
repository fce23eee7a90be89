// The ending's sounds: the explosions of its first stage, which stop at
// frame 400 while the explosions go on; the riser's departure (EVE's own
// sound for ship type 4); the ending ship's departure in the second stage.
#include <cstring>
#include <vector>

#include "core/enemy.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "game_scene_fixture.h"
#include "platform/call_log.h"
#include "stages/stage_script.h"

namespace {

class EndingSounds : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    std::memcpy(saved_, SoundHandles, sizeof SoundHandles);
    for (int id = 0; id < SoundSlotCount; id++) SoundHandles[id] = Base + id;
  }
  void TearDown() override {
    StopCallLog();
    ClearCallLog();
    std::memcpy(SoundHandles, saved_, sizeof SoundHandles);
    EndRun();
    GameSceneTest::TearDown();
  }
  static constexpr int Base = 930000;
  int saved_[SoundSlotCount] = {};
};

TEST_F(EndingSounds, ExplosionsSoundUntilFrame400ThenTheDepartures) {
  for (int ship : {0, 1, 4}) {
    SCOPED_TRACE(ship);
    ClearEnemies();
    ClearEffects();
    ResetStageTimers();
    StageState.StageNumber = 18;
    SelectedShip = ship;
    RunRecord[1] = ship;
    Paused = 0;
    int stage19Frames = 0, stage18Frames = 0;
    int explosions = 0, departures = 0, eveDepartures = 0, others = 0;
    std::vector<int> explosionFrames;
    int departureFrame = -1, endingShipFrame = -1;
    for (int f = 0; f < 1400 && stage19Frames <= 700; f++) {
      const int stage = StageState.StageNumber;
      const int t = StageState.StageTimer;
      StartCallLog();
      UpdateStage();
      UpdateEnemies();
      StopCallLog();
      for (const SoundCall& s : LoggedSoundCalls()) {
        const int id = s.Handle - Base;
        if (id == SoundExplo) {
          explosions++;
          if (stage == 18) explosionFrames.push_back(t);
        } else if (id == SoundDeparture) {
          departures++;
          if (stage == 18) departureFrame = t;
          if (stage == 19) endingShipFrame = stage19Frames;
        } else if (id == SoundEveDecide) {
          eveDepartures++;
          if (stage == 18) departureFrame = t;
        } else {
          others++;
        }
      }
      if (stage == 18) stage18Frames++;
      if (stage == 19) stage19Frames++;
    }
    std::vector<int> want;
    for (int t = 0; t < 400; t += 5) want.push_back(t);
    EXPECT_EQ(explosionFrames, want);
    EXPECT_EQ(explosions, 80);
    EXPECT_EQ(stage18Frames, 621);
    // The riser's departure on its 421st frame (its first is the stage's frame 0).
    EXPECT_EQ(departureFrame, 420);
    EXPECT_EQ(eveDepartures, ship == 4 ? 1 : 0);
    // The ending ship of types 0 to 3 leaves with its sound on its 601st frame;
    // type 4 has none.
    EXPECT_EQ(departures, ship == 4 ? 0 : 2);
    EXPECT_EQ(endingShipFrame, ship == 4 ? -1 : 600);
    EXPECT_EQ(others, 0);
  }
}

}  // namespace
