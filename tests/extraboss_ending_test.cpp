// The ending actors: the riser's timeline into stage 19 and the ending
// ship's departure.
#include <cmath>

#include "boss_fixture.h"
#include "core/fade_text.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class EndingActors : public BossTest {};

// Stage 18's riser, spawned at (180, 400), first moves down on update 301, starts the fade on 421
// and is removed on 621, leaving stage 19 with its timer reset to 0.
TEST_F(EndingActors, RiserHoversFadesAndEndsStage18On621) {
  StageState.StageNumber = 18;
  Enemy* e = Spawn(410, 180, 400);
  int hover = 0, fade = 0, end = 0;
  // The loop stops on the removal, so end holds that update's number; 700 caps a run in which the
  // riser never goes.
  for (int f = 1; f <= 700 && end == 0; f++) {
    UpdateEnemies();
    if (hover == 0 && e->VelY > 0) hover = f;
    if (fade == 0 && ScreenFade.FadeActive == 1) fade = f;
    if (!e->Alive) end = f;
  }
  EXPECT_EQ(hover, 301);
  EXPECT_EQ(fade, 421);
  EXPECT_EQ(end, 621);
  EXPECT_EQ(ScreenFade.FadeColour, 0);
  EXPECT_EQ(ScreenFade.FadeStep, 3);
  EXPECT_EQ(StageState.StageNumber, 19);
  EXPECT_EQ(StageState.StageTimer, 0);
}

TEST_F(EndingActors, ShipLeavesOn650TurnedBy50AndScores1000) {
  struct Row {
    int Ship;
    double Radius0;
  };
  // For each ship value, the radius of part 0 from the centre after one update.
  const Row rows[] = {{0, 40}, {1, 44}, {2, 44}, {3, 72}};
  for (const Row& row : rows) {
    Enemy* e = Spawn(420, 240, 360, row.Ship);
    UpdateEnemies();
    const double dx = e->PartX[0] - e->PosX, dy = e->PartY[0] - e->PosY;
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), row.Radius0, 1e-9) << row.Ship;
    // The score is taken after the first update, so the difference holds only what the run to the
    // removal adds.
    const int before = Score;
    int gone = 0;
    double facing = 0;
    for (int f = 2; f <= 800 && gone == 0; f++) {
      // The facing is read before each update, so the value left after the loop is the one going
      // into the removing update.
      facing = e->Facing;
      UpdateEnemies();
      if (!e->Alive) gone = f;
    }
    EXPECT_EQ(gone, 650) << row.Ship;
    EXPECT_DOUBLE_EQ(facing, -49.0) << row.Ship;   // the last turn comes with the removal
    EXPECT_EQ(Score - before, 1000) << row.Ship;
  }
}

}  // namespace
