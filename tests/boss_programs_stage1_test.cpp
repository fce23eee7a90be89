// The stage-1 mid-boss's and boss's step programs update by update: the step
// each frame is in, from the waits and the patterns' stated call counts, and
// the position from the move rules (arrival, sway, leave, return home, the
// docking knocks), with the mid-boss's centre piece and the boss's docking
// parts beside them.
#include <vector>

#include "boss_program_support.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage1_midboss.h"

namespace {
using namespace boss_test;
using namespace boss_program;

class Stage1Programs : public BossTest {};

// ---- the mid-boss ------------------------------------------------------------

// The mid-boss model's moves: arrival, stop, sway, leave.
struct MidbossMotion {
  double X = 320, Y = -200, VelX = 0, VelY = 0;
  int Mode = 1, MoveStep = 0, T = 0;
  void Move() {
    if (Mode == 1) {
      if (MoveStep == 0) {
        VelY = 10;
        MoveStep = 10;
      }
      if (VelY > 0) VelY -= 0.2;
      if (!(VelY > 0)) {
        VelY = 0;
        Mode = 11;
      }
    }
    if (Mode == 2) {
      VelX = Cos(T / 2) * 0.2;
      VelY = Sin(3 * T) * 0.2;
    }
    if (Mode == 3) {
      VelX = Cos(T / 2) * 0.4;
      VelY = -1.5;
      T++;
    }
    if (Mode == 11) {
      MoveStep = 0;
      VelX = VelY = 0;
      T = 0;
    }
    T++;
    X += VelX;
    Y += VelY;
  }
};

TEST_F(Stage1Programs, MidbossStepsPathAndCentrePieceUntilItLeaves) {
  Enemy* e = Spawn(100, 180, -200);
  const unsigned serial = e->Serial;
  // 51 frames of arrival; the sequencer sees the stop on the next frame.
  const int sway = 52;
  const std::vector<Mark> marks =
      MarksFrom(1, 0, {{sway - 1, 10}, {491 - 1, 15}, {60, 20}, {88 - 1, 25}, {150, 30}});
  MidbossMotion m;
  int phaseFrames = 0, stoppedOn = 0;
  bool centreShown = false, podShown = false;   // the escape test needs them seen first
  double prevX = m.X, prevY = m.Y;
  int update = 1;
  for (; update <= 2000; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    prevX = m.X;
    prevY = m.Y;
    UpdateEnemies();
    ClearEnemyBullets();
    // Step 0 hands over to the sway once the arrival has stopped; after
    // 1200 frames of phase 1 it leaves.
    if (m.Mode == 11) m.Mode = 2;
    if (phaseFrames == 1200) {
      phaseFrames = 1201;
      m.Mode = 3;
    } else {
      phaseFrames++;
    }
    m.Move();
    if (m.Mode == 11 && stoppedOn == 0) stoppedOn = update;
    if (m.Y < -200) break;   // the escape test
    ASSERT_TRUE(Alive(e, serial));
    bool ok = SameInt("step", e->SequencerStep, StepAt(marks, update));
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    ok = SamePoint("mid-boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    // The centre piece is placed from where the mid-boss stood a frame
    // before (it comes first in the enemy list), its wobble count from 0;
    // leaving, each part is gone once it is its height above the screen.
    if (update >= 2) {
      const int t = update - 2;
      const double cx = prevX + 10 * Cos(2 * t), cy = prevY + 8 * Sin(t) - 30;
      if (cy > 0) centreShown = true;
      if (prevY + 80 > 0) podShown = true;
      const Enemy* c = e->Child[MidbossCentrePiece].Get();
      ok = SameInt("centre piece there", c != nullptr, !centreShown || cy >= -160) && ok;
      if (c != nullptr) ok = SamePoint("centre piece", c->PosX, c->PosY, cx, cy) && ok;
      const Enemy* pod = e->Child[MidbossLeftPod].Get();
      ok = SameInt("left pod there", pod != nullptr, !podShown || prevY + 80 >= -200) && ok;
      if (pod != nullptr) {
        ok = SamePoint("left pod", pod->PosX, pod->PosY, prevX - 110, prevY + 80) && ok;
      }
    }
    if (!ok) break;
  }
  EXPECT_EQ(stoppedOn, 51);
  EXPECT_GT(update, 1201);
  EXPECT_LT(update, 2000);
  // Cleared by the escape test on the update the model takes it past -200.
  EXPECT_FALSE(Alive(e, serial));
}

// ---- the boss -----------------------------------------------------------------

// The boss's moves: 0 still, 10 sway, 20 home to (320, 100) at 1 px.
struct BossMotion {
  double X = 320, Y = -120, VelX = 0, VelY = 0;
  int Mode = 0, T = 0;
  void Move() {
    if (Mode == 0) T = 0;
    if (Mode == 10) {
      VelX = Cos(T) * 0.3;
      VelY = Sin(T) * 0.2;
      T++;
    }
    if (Mode == 20) {
      if (MoveToward(&X, &Y, 320, 100, 1)) Mode = 0;
    }
  }
  void Tail() {
    X += VelX;
    Y += VelY;
  }
};

// Entry: VelY 8 braking by 0.15 from its first frame; the fight starts with
// the sway on the frame the speed is found spent.
void RunBossEntry(BossMotion& m, int* phase, int update) {
  if (*phase != 0) return;
  if (update == 1) m.VelY = 8;
  if (m.VelY > 0) {
    m.VelY -= 0.15;
  } else {
    m.VelY = 0;
    m.Mode = 10;
    *phase = 1;
  }
}

TEST_F(Stage1Programs, BossEntryAndPhase1ProgramRoundToItsSecondLap) {
  Enemy* e = Spawn(200, 180, -120);
  BossMotion m;
  int phase = 0, fightFrom = 0;
  // Phase 1: wait 200, pattern 1 for 580, wait 120, pattern 2's 41 calls,
  // wait 60, pattern 3 for 300, pattern 4's 1129 calls, then again: the
  // step is back at 0 after the last call, and its wait begins the frame after.
  std::vector<Mark> marks;
  for (int update = 1; update <= 2700; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    UpdateEnemies();
    ClearEnemyBullets();
    RunBossEntry(m, &phase, update);
    if (phase == 1 && fightFrom == 0) {
      fightFrom = update;
      marks = MarksFrom(update, 0, {{200, 30}, {580, 35}, {120, 40}, {41 - 1, 55}, {60, 60},
                                    {300, 70}, {1129 - 1, 0}, {1 + 200, 30}});
    }
    m.Move();
    m.Tail();
    bool ok = SameInt("phase", e->Phase, phase);
    if (phase == 1) ok = SameInt("step", e->SequencerStep, StepAt(marks, update)) && ok;
    ok = SamePoint("boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
  }
  EXPECT_EQ(fightFrom, 55);
}

// The break: the old parts blow off, home at 1 px (the last sway velocity
// still adding), the left part slides in and knocks the body right, the right
// part knocks it left, home again, and phase 3's program from its start to
// its second lap.
TEST_F(Stage1Programs, BossBreakDockingAndPhase3Program) {
  Enemy* e = Spawn(200, 180, -120);
  BossMotion m;
  int phase = 0;
  const int endPhase1 = 300;   // its life is taken before this update
  int step = 0, counter = 0, phase3From = 0;
  double partL = -400, partR = 400;
  std::vector<Mark> marks;
  for (int update = 1; update <= 3500; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    if (update == endPhase1) e->PhaseLife[1] = 0;
    UpdateEnemies();
    ClearEnemyBullets();
    RunBossEntry(m, &phase, update);
    if (phase == 2) {
      if (step == 0) {
        m.Mode = 20;
        step = 3;
      }
      if (step == 3) {
        if (counter == 100) {
          counter = 0;
          step = 5;
        } else {
          counter++;
        }
      }
      if (step == 5 && m.Mode == 0) {
        m.VelX = m.VelY = 0;
        step = 10;
      }
      if (step == 10) {
        if (partL < 0) {
          partL += 20;
        } else {
          m.VelX = 15;
          step = 20;
        }
      }
      if (step == 20) {
        if (m.VelX > 0) m.VelX -= 0.55;
        else step = 30;
      }
      if (step == 30) {
        if (partR > 0) {
          partR -= 20;
        } else {
          m.VelX = -15;
          step = 40;
        }
      }
      if (step == 40) {
        if (m.VelX < 0) {
          m.VelX += 0.5;
        } else {
          step = 50;
          m.Mode = 20;
        }
      }
      if (step == 50 && m.Mode == 0) {
        m.VelX = m.VelY = 0;
        m.Mode = 10;
        phase = 3;
        step = 0;
        phase3From = update;
        // Wait 120, pattern 5 for 580, wait 120, pattern 6's 103 calls,
        // wait 120, the launches for 2000, then again.
        marks = MarksFrom(update, 0, {{120, 3}, {580, 5}, {120, 20}, {103 - 1, 25}, {120, 30},
                                      {2000, 0}, {1 + 120, 3}});
      }
    }
    m.Move();
    m.Tail();
    // The phase rule ends phase 1 in this update's pass; the sway counter
    // goes with the rest of the phase's work.
    if (update == endPhase1) {
      phase = 2;
      m.T = 0;
    }
    bool ok = SameInt("phase", e->Phase, phase);
    if (phase == 2) {
      ok = SameInt("break step", e->ActionStep, step) && ok;
      ok = SamePoint("docking parts", e->PartX[0], e->PartX[1], partL, partR) && ok;
    }
    if (phase == 3) ok = SameInt("phase-3 step", e->ActionStep, StepAt(marks, update)) && ok;
    ok = SamePoint("boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
    if (phase3From > 0 && update > marks.back().First + 5) break;
  }
  EXPECT_GT(phase3From, endPhase1 + 100);
}

}  // namespace
