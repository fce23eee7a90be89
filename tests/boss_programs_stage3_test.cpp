// The stage-3 mid-boss's and boss's step programs update by update: the
// entries, the steps from the waits and the patterns' stated tick rules and
// call counts, the sways, the mid-boss's leave and its pods' places, the
// boss's glides, its flight off the top and back, the break, and phase 3's
// crossings to random heights (the draws replayed).
#include <functional>
#include <vector>

#include "boss_program_support.h"
#include "bosses/stage3_boss.h"
#include "bosses/stage3_midboss.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_program;

class Stage3Programs : public BossTest {};

// ---- the mid-boss ------------------------------------------------------------

// Frames of step 0 with all pods alive: pattern 3's third burst of 20 ticks
// (every 6 frames after frame 200) and pattern 2's tick index (8 a cycle,
// every 6 frames after frame 120) at 3 or more.
int MidbossStep0Frames() {
  int bursts = 0, burstTick = 0, index = 0;
  for (int f = 0;; f++) {
    if (f % 6 == 0 && f > 120) index = (index + 1) % 8;
    if (f % 6 == 0 && f > 200 && bursts < 3 && ++burstTick == 20) {
      bursts++;
      burstTick = 0;
    }
    if (bursts == 3 && index >= 3) return f + 1;
  }
}

struct MidbossMotion {
  double X = 320, Y = -120, VelX = 0, VelY = 0;
  int Mode = 1, MoveStep = 0, T = 0;
  void Move() {
    if (Mode == 1) {
      if (MoveStep == 0) {
        VelY = 10;
        MoveStep = 1;
      }
      if (VelY > 0) {
        VelY -= 0.21;
      } else {
        VelY = 0;
        Mode = 11;
      }
    }
    if (Mode == 2) {
      VelX = 0.2 * Cos(T / 2);
      VelY = 0.2 * Sin(3 * T);
    }
    if (Mode == 3) {
      VelX = 0.4 * Cos(T / 2);
      VelY = -1.5;
      T++;
    }
    if (Mode == 11) {
      VelX = VelY = 0;
      MoveStep = 0;
      T = 0;
    }
    T++;
    X += VelX;
    Y += VelY;
  }
};

TEST_F(Stage3Programs, MidbossStepsPathPodsAndLeave) {
  Enemy* e = Spawn(120, 180, -120);
  const unsigned serial = e->Serial;
  const int step0 = MidbossStep0Frames();
  EXPECT_EQ(step0, 571);
  MidbossMotion m;
  std::vector<Mark> marks;
  int phase = 0, stay = 0, phase1From = 0, update = 1;
  bool shown[9] = {};
  for (; update <= 4000; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    UpdateEnemies();
    ClearEnemyBullets();
    if (phase == 0 && m.Mode == 11) {
      m.VelY = 0;
      m.Mode = 2;
      phase = 1;
      phase1From = update;
      // Step 0 for its frames, wait 60, pattern 4's 161 calls, wait 60 and
      // back to step 0 (run from the next frame), three times over.
      marks = MarksFrom(update, 0, {});
      for (int lap = 0; lap < 4; lap++) {
        const int first = lap == 0 ? step0 - 1 : step0;
        for (auto p : {std::make_pair(first, 5), std::make_pair(60, 10),
                       std::make_pair(161 - 1, 20), std::make_pair(60, 0)}) {
          marks.push_back({marks.back().First + p.first, p.second});
        }
      }
    }
    if (phase == 1) {
      if (stay == 2500) m.Mode = 3;
      else stay++;
    }
    m.Move();
    if (m.Y < -240) break;   // the escape test
    ASSERT_TRUE(Alive(e, serial));
    bool ok = SameInt("phase", e->Phase, phase);
    // How escaped pods count is open; the steps are followed until the
    // first (an upper one) has left.
    const bool podsAll = !shown[3] || m.Y - 110 >= -40;
    if (phase == 1 && podsAll) {
      ok = SameInt("step", e->SequencerStep, StepAt(marks, update)) && ok;
    }
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    ok = SamePoint("mid-boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    // The pods are placed after the body in the same pass, their swing
    // count from 0 on their first update.
    const int t = update - 1;
    const double podX[9] = {0, -120, 120, -100 + 30 * Cos(2 * t), 100 - 30 * Cos(2 * t), -88, -36, 36, 88};
    const double podY[9] = {0, -20, -20, -110, -110, 68, 120, 120, 68};
    for (int k : {1, 3, 4, 6}) {
      const double y = m.Y + podY[k];
      if (y > 0) shown[k] = true;
      const Enemy* pod = Stage3MidbossPod(e, k);
      ok = SameInt("pod there", pod != nullptr, !shown[k] || y >= -40) && ok;
      if (pod != nullptr) ok = SamePoint("pod", pod->PosX, pod->PosY, m.X + podX[k], y) && ok;
    }
    if (!ok) break;
  }
  EXPECT_EQ(phase1From, 50);
  EXPECT_GT(update, 50 + 2500);
  EXPECT_LT(update, 4000);
  EXPECT_FALSE(Alive(e, serial));
}

// ---- the boss -----------------------------------------------------------------

struct BossModel {
  double X = 320, Y = -120, VelX = 0, VelY = 0;
  int Mode = 0, T = 0;
  double SideSpeed = 0, SideFrames = 0, SideOffset = 0;
  // The two draws of a side move's height, replayed when it starts.
  std::function<int()> SideDraw;

  void ToSide(double tx) {
    if (SideFrames == 0) {
      SideSpeed = 8.0;
      SideOffset = SideDraw();
    }
    SideFrames += 1;
    if (SideSpeed > 0.5) SideSpeed -= 0.1;
    if (MoveToward(&X, &Y, tx, 120 + SideOffset, SideSpeed)) {
      VelX = VelY = 0;
      SideSpeed = SideFrames = 0;
      Mode = 0;
    }
  }
  // The entry: the dive (move 100) from the first update, the sway (10)
  // once it ends; true on that update.
  bool Enter(int update) {
    if (update == 1) {
      Mode = 100;
    } else if (Mode == 0) {
      Mode = 10;
      return true;
    }
    return false;
  }
  // Down at `speed` from mode `start`, slowing by 0.15 a frame to a stop.
  void Dive(int start, double speed) {
    if (Mode == start) {
      VelY = speed;
      Mode = start + 1;
    }
    if (Mode == start + 1) {
      if (VelY > 0) {
        VelY -= 0.15;
      } else {
        VelY = 0;
        Mode = 0;
      }
    }
  }
  void Move() {
    if (Mode == 0) {
      T = 0;
      VelX = VelY = 0;
    }
    if (Mode == 10) {
      VelX = 0.3 * Cos(T);
      VelY = 0.2 * Sin(T);
      T++;
    }
    if (Mode == 20 && MoveToward(&X, &Y, 320, 60, 2)) Mode = 0;
    if (Mode == 30 && MoveToward(&X, &Y, 320, 240, 1)) {
      VelX = VelY = 0;
      Mode = 0;
    }
    if (Mode == 40) {
      if (Y > -120) {
        VelX = 0;
        VelY -= 0.1;
      } else {
        VelY = 0;
        Mode = 0;
      }
    }
    Dive(50, 6);
    if (Mode == 60) ToSide(440);
    if (Mode == 70) ToSide(200);
    Dive(100, 8);
    X += VelX;
    Y += VelY;
  }
};

// The phase-1 program; the patterns' stated call counts end their steps
// (pattern 1's second lap on call 401, pattern 2's third on call 951).
struct Phase1Model : StepClock {
  int Step = 0;
  void Update(BossModel& m) {
    if (Step == 0 && Wait(100)) Step = 10;
    if (Step == 10 && Until(401)) {
      Counter = 0;
      Step = 15;
    }
    if (Step == 15 && Wait(120)) Step = 20;
    if (Step == 20 && Until(951)) Step = 25;
    if (Step == 25 && Wait(120)) Step = 30;
    if (Step == 30) {
      if (Counter == 0) m.Mode = 30;
      Counter++;
      if (m.Mode == 0) {
        m.Mode = 10;
        Counter = 0;
        Step = 35;
      }
    }
    if (Step == 35 && Wait(30)) {
      m.Mode = 40;
      Step = 40;
    }
    if (Step == 40 && m.Mode == 0) {
      m.Mode = 50;
      Counter = 0;
      Step = 45;
    }
    if (Step == 45) {
      if (m.Mode == 0) m.Mode = 10;
      if (Counter >= 280 && m.Mode == 10) {
        Counter = 0;
        Step = 50;
      } else {
        Counter++;
      }
    }
    if (Step == 50) {
      if (Counter == 1000) {
        Counter = 0;
        m.Mode = 20;
        Step = 60;
      } else {
        Counter++;
      }
    }
    if (Step == 60) {
      if (Counter >= 120 && m.Mode == 0) {
        m.Mode = 10;
        Counter = 0;
        Step = 0;
      } else {
        Counter++;
      }
    }
  }
};

TEST_F(Stage3Programs, BossEntryAndPhase1ProgramRoundToItsSecondLap) {
  Enemy* e = Spawn(220, 180, -120);
  BossModel m;
  Phase1Model p;
  int phase = 0, phase1From = 0, laps = 0, lastStep = 0;
  for (int update = 1; update <= 6000; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    UpdateEnemies();
    ClearEnemyBullets();
    if (phase == 0 && m.Enter(update)) {
      phase = 1;
      phase1From = update;
    }
    if (phase == 1) p.Update(m);
    m.Move();
    bool ok = SameInt("phase", e->Phase, phase);
    if (phase == 1) ok = SameInt("step", e->SequencerStep, p.Step) && ok;
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    ok = SamePoint("boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
    if (lastStep == 60 && p.Step == 0 && ++laps == 1) {
      // Into the second lap as far as its first pattern.
      for (int i = 0; i < 110 && ok; i++) {
        UpdateEnemies();
        ClearEnemyBullets();
        p.Update(m);
        m.Move();
        ok = SameInt("step", e->SequencerStep, p.Step) && SamePoint("boss", e->PosX, e->PosY, m.X, m.Y);
      }
      break;
    }
    lastStep = p.Step;
  }
  EXPECT_EQ(phase1From, 56);
  EXPECT_EQ(laps, 1);
}

// Phase 3: the break sends it home, then a whole cycle: to the player's side,
// two crossings each way with pattern 5, home, pattern 7, the crossings
// again, home, pattern 6 for 1500 frames, and round to the next cycle.
TEST_F(Stage3Programs, BossBreakAndPhase3Cycle) {
  Enemy* e = Spawn(220, 180, -120);
  PlayerX = 400;   // right of the middle: the first move goes right
  BossModel m;
  Phase1Model p;
  int phase = 0, sub = 0, step = 0, counter = 0, pass = 0, calls = 0, cycles = 0;
  double turn = 0, side = 0;
  const int endPhase1 = 200;
  // A side move draws its height after what the update drew before it: on a
  // crossing's first frame, pattern 5's first drone (its heading, then its
  // speed as it is made).
  RandomState frameStart;
  int drawsBefore = 0;
  m.SideDraw = [&] {
    RandomState now;
    GetRandomState(&now);
    SetRandomState(frameStart);
    for (int i = 0; i < drawsBefore; i++) RandomUpTo(1);
    const int a = RandomUpTo(30);
    const int b = RandomUpTo(30);
    SetRandomState(now);
    return a - b;
  };
  auto wait = [&](int n) {
    if (counter == n) {
      counter = 0;
      return true;
    }
    counter++;
    return false;
  };
  // Steps 20 and 30: across with pattern 5, whose 96th call ends the step.
  auto crossing = [&](int mode) {
    if (counter == 0) {
      m.Mode = mode;
      drawsBefore = 3;
    }
    counter++;
    if (m.Mode == 0) m.Mode = 10;
    if (++calls == 96 && m.Mode == 10) {
      calls = 0;
      counter = 0;
      return true;
    }
    return false;
  };
  int update = 1;
  for (; update <= 8000 && cycles < 1; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    if (update == endPhase1) e->PhaseLife[1] = 0;
    GetRandomState(&frameStart);
    drawsBefore = 0;
    UpdateEnemies();
    ClearEnemyBullets();
    if (phase == 0 && m.Enter(update)) phase = 1;
    if (phase == 1) p.Update(m);
    if (phase == 2) {
      if (sub == 0) {
        m.Mode = 20;
        sub = 10;
      }
      if (sub == 10) {
        if (counter == 0) m.Mode = 20;
        counter++;
        if (m.Mode == 0) {
          counter = 0;
          m.VelX = m.VelY = 0;
          m.Mode = 10;
          phase = 3;
          sub = 0;
        }
      }
    }
    if (phase == 3) {
      if (step == 0 && wait(120)) {
        side = PlayerX > 320 ? 0 : 1;
        step = 3;
      }
      if (step == 3) {
        if (counter == 0) m.Mode = side == 0 ? 60 : 70;
        counter += 2;
        if (m.Mode == 0) {
          step = 5;
          m.Mode = 10;
          counter = 0;
        }
      }
      if (step == 5 && wait(60)) step = 20;
      if (step == 20 && crossing(side == 0 ? 70 : 60)) step = 25;
      if (step == 25 && wait(60)) step = 30;
      if (step == 30 && crossing(side == 0 ? 60 : 70)) step = 35;
      if (step == 35 && wait(60)) {
        if (pass == 1) {
          pass = 0;
          step = 40;
        } else {
          pass++;
          step = 20;
        }
      }
      if (step == 40) {
        if (counter == 0) m.Mode = 20;
        counter++;
        if (m.Mode == 0) {
          m.Mode = 10;
          counter = 0;
          step = turn == 0 ? 50 : 55;
        }
      }
      // Pattern 7 returns 1 on its 541st call.
      if (step == 50 && ++calls == 541) {
        calls = 0;
        turn = 1;
        step = 5;
      }
      if (step == 55 && wait(120)) step = 60;
      if (step == 60) {
        if (counter == 1500) {
          turn = 0;
          counter = 0;
          step = 0;
          cycles++;
        } else {
          counter++;
        }
      }
    }
    m.Move();
    // The phase rule ends phase 1 in this update's pass and clears the
    // program's counters and the sway count.
    if (update == endPhase1) {
      phase = 2;
      m.T = 0;
    }
    bool ok = SameInt("phase", e->Phase, phase);
    if (phase == 1) ok = SameInt("phase-1 step", e->SequencerStep, p.Step) && ok;
    if (phase == 2) ok = SameInt("break step", e->ActionStep, sub) && ok;
    if (phase == 3) ok = SameInt("phase-3 step", e->SequencerStep, step) && ok;
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    ok = SamePoint("boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
  }
  EXPECT_EQ(cycles, 1);
}

}  // namespace
