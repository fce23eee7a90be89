// The six stage-1 to stage-3 mid-bosses and bosses through their deaths,
// update by update: how each moves while it dies (the mid-bosses' sinks, the
// stage-2 mid-boss standing, the bosses' sways, the stage-3 boss's glide to
// the centre and its sway once there) and the update that clears it.
#include <functional>
#include <string>
#include <vector>

#include "boss_program_support.h"

namespace {
using namespace boss_test;
using namespace boss_program;

class BossDeathPaths : public BossTest {};

// What the model carries through a death: the position and velocity after
// the killing update, the move count (cleared with the phase) and the mode.
struct Dying {
  double X, Y, VelX, VelY;
  int T = 0, Mode = 0;
};

struct DeathRow {
  std::string Name;
  int Kind;
  double SpawnX, SpawnY;
  int Phase;    // the phase whose life is taken,
  int Into;     // this many updates into it
  int Frames;   // death frames, the clearing one included
  int Mode;     // the move the death starts with
  // One death frame c of the model: the mode rules of the death, then the move.
  std::function<void(Dying&, int c)> Frame;
};

// The stage-3 boss's moves as far as its death uses them.
void Stage3BossMove(Dying& d) {
  if (d.Mode == 0) {
    d.T = 0;
    d.VelX = d.VelY = 0;
  }
  if (d.Mode == 10) {
    d.VelX = 0.3 * Cos(d.T);
    d.VelY = 0.2 * Sin(d.T);
    d.T++;
  }
  if (d.Mode == 30 && MoveToward(&d.X, &d.Y, 320, 240, 1)) {
    d.VelX = d.VelY = 0;
    d.Mode = 0;
  }
}

TEST_F(BossDeathPaths, EachMovesAsItDiesAndIsClearedOnItsLastFrame) {
  // The sink: 0.2 down, 0.2 cos(t div 2) across.
  auto sink = [](Dying& d, int) {
    d.VelX = Cos(d.T / 2) * 0.2;
    d.VelY = 0.2;
    d.T++;
  };
  const std::vector<DeathRow> rows = {
      {"stage-1 mid-boss", 100, 180, -200, 1, 300, 171, 12, sink},
      {"stage-2 mid-boss", 110, 520, 90, 1, 100, 151, 0,
       [](Dying& d, int) { d.VelX = 0; }},
      {"stage-3 mid-boss", 120, 180, -120, 1, 300, 151, 12, sink},
      {"stage-1 boss", 200, 180, -120, 3, 200, 301, 10,
       [](Dying& d, int) {
         d.VelX = Cos(d.T) * 0.3;
         d.VelY = Sin(d.T) * 0.2;
         d.T++;
       }},
      // Killed in phase 3's slow sway (its step 10 from about 120 frames in).
      {"stage-2 boss", 210, 180, 640, 3, 200, 301, 20,
       [](Dying& d, int) {
         d.VelX = 0.3 * Cos(d.T);
         d.VelY = 0.2 * Sin(d.T);
         d.T++;
       }},
      {"stage-3 boss", 220, 180, -120, 3, 60, 301, 30,
       [](Dying& d, int c) {
         if (c % 5 == 0 && c < 240 && d.Mode == 0) d.Mode = 10;
         Stage3BossMove(d);
       }},
  };
  for (const DeathRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ClearEnemies();
    Enemy* e = Spawn(row.Kind, row.SpawnX, row.SpawnY);
    const unsigned serial = e->Serial;
    // Bosses lose phase 1 at once and fight on in phase 3.
    int into = 0;
    for (int i = 0; i < 3000 && into < row.Into; i++) {
      if (row.Kind >= 200 && e->Phase == 1) e->PhaseLife[1] = 0;
      UpdateEnemies();
      ClearEnemyBullets();
      if (e->Phase == row.Phase) into++;
    }
    ASSERT_EQ(into, row.Into);
    const int phase = e->Phase;
    e->PhaseLife[phase] = 0;
    UpdateEnemies();   // the phase rule ends the last attack phase
    ClearEnemyBullets();
    ASSERT_EQ(e->Phase, phase + 1);
    Dying d{e->PosX, e->PosY, e->VelX, e->VelY, 0, row.Mode};
    int c = 0;
    for (; c < 400; c++) {
      SCOPED_TRACE(testing::Message() << "death frame " << c);
      UpdateEnemies();
      ClearEnemyBullets();
      if (!Alive(e, serial)) break;
      row.Frame(d, c);
      d.X += d.VelX;
      d.Y += d.VelY;
      bool ok = SameInt("phase", e->Phase, 10);
      ok = SameInt("move mode", e->MoveMode, d.Mode) && ok;
      ok = SamePoint("position", e->PosX, e->PosY, d.X, d.Y) && ok;
      if (!ok) break;
    }
    EXPECT_EQ(c + 1, row.Frames);
  }
}

}  // namespace
