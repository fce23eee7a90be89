#include "core/headless_status.h"

#include <cinttypes>
#include <cstdio>

#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "core/state_hash.h"
#include "platform/platform.h"

std::string HeadlessStatusLine() {
  // While a run is going the live values; afterwards where the last run stood
  // when it ended (the end of a run resets the live ones).
  int stage = LastRunSummary.StageNumber;
  int timer = LastRunSummary.StageTimer;
  long long score = LastRunSummary.Score;
  int lives = LastRunSummary.Lives;
  if (StageState.StageNumber != 0) {
    stage = StageState.StageNumber;
    timer = StageState.StageTimer;
    score = Score;
    lives = Lives;
  }
  char line[256];
  std::snprintf(line, sizeof line,
                "frames=%d scene=%d stage=%d timer=%d score=%lld lives=%d warnings=%d hash=%016" PRIx64,
                FramesPumped(), CurrentScene, stage, timer, score, lives, WarningBoxCount(),
                HashGameState());
  return line;
}
