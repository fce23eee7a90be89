// The stage-2 mid-boss's and boss's step programs update by update: the
// entry, the sequencer's waits and the patterns' stated call counts, the side
// laps, the glides between stations (3 or 2 px a frame, a sway's velocity
// still adding), the sways, the leave, the turrets' 2-degree turns, the break
// and the boss's phase-3 program.
#include <vector>

#include "boss_program_support.h"
#include "bosses/stage2_boss.h"
#include "bosses/stage2_midboss.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;
using namespace boss_program;

class Stage2Programs : public BossTest {};

// ---- the mid-boss ------------------------------------------------------------

// The mid-boss's program, one update at a time.
struct MidbossModel : StepClock {
  double X = 660, Y = 90, VelX = 0, VelY = 0, Turret = 0;
  int Phase = 0, Step = 0, Mode = 0, Side = 0, Lap = 0;
  double Scroll = 0;

  void Update() {
    if (Phase == 0) {
      Turret = TurnTurret(Turret, AimFrom(X, Y));
      if (Step == 0) {
        VelX = -15;
        Step = 5;
      }
      if (Step == 5) {
        VelX += 0.25;
        if (VelX >= 0) {
          VelX = 0;
          Mode = 20;
          Step = 10;
        }
      }
      if (Step == 10) {
        if (Mode != 0 || Counter != 120) {
          Counter++;
        } else {
          Counter = 0;
          Step = 11;
          Phase = 1;
        }
      }
    }
    if (Phase == 1) {
      if (Step <= 16) Turret = TurnTurret(Turret, AimFrom(X, Y));
      else if (Step == 17) Turret = TurnTurret(Turret, 0);
      // Pattern 1's fifth volley on its 361st call, pattern 5's 25th on
      // its 361st, pattern 2's count reaching 30 on its 117th.
      if (Step == 11 && Until(361)) Step = 12;
      if (Step == 12 && Wait(120)) Step = 13;
      if (Step == 13 && Until(361)) Step = 14;
      if (Step == 14 && Wait(40)) Step = 15;
      if (Step == 15 && Until(117)) Step = 16;
      if (Step == 16 && Wait(30)) {
        Mode = 30;
        Step = 17;
      }
      if (Step == 17) {
        if (Mode == 0 && Counter >= 60 && Turret == 0) {
          Counter = 0;
          Step = 20;
        } else {
          Counter++;
        }
      }
      if (Step == 20) {
        if (Side == 0) {
          Mode = 30;
          Side = 15;
        }
        if (Side == 15 && Wait(60)) {
          Mode = 40;
          Side = 20;
        }
        if (Side == 20 && Mode == 0) Side = 25;
        if (Side == 25 && Wait(60)) {
          Mode = 30;
          Side = 30;
        }
        if (Side == 30 && Mode == 0) {
          if (Lap == 5) {
            Step = 30;
          } else {
            Lap++;
            Side = 15;
          }
        }
      }
      if (Step == 30) Mode = 50;
    }
    // The move: glides of 3 px to the centre, left and right stations.
    const double stations[3][3] = {{20, 320, 90}, {30, 170, 90}, {40, 470, 90}};
    for (auto& s : stations) {
      if (Mode == s[0] && MoveToward(&X, &Y, s[1], s[2], 3)) Mode = 0;
    }
    if (Mode == 50) {
      VelX = -3;
      VelY = Scroll;
    }
    X += VelX;
    Y += VelY;
  }
};

TEST_F(Stage2Programs, MidbossEntryStepsSideLapsAndLeave) {
  StageState.ScrollSpeed = 0.5;
  StageState.StageTimerHold = 1;
  Enemy* e = Spawn(110, 520, 90);
  const unsigned serial = e->Serial;
  MidbossModel m;
  m.Scroll = 0.5;
  int update = 1, phase1From = 0, lapsFrom = 0, leaveFrom = 0;
  for (; update <= 5000; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    UpdateEnemies();
    ClearEnemyBullets();
    m.Update();
    if (m.Phase == 1 && phase1From == 0) phase1From = update;
    if (m.Step == 20 && lapsFrom == 0) lapsFrom = update;
    if (m.Step == 30 && leaveFrom == 0) leaveFrom = update;
    if (m.X < 140 - 320) break;   // the escape test
    ASSERT_TRUE(Alive(e, serial));
    bool ok = SameInt("phase", e->Phase, m.Phase);
    ok = SameInt("step", e->ActionStep, m.Step) && ok;
    ok = SameInt("side step", e->SideStep, m.Side) && ok;
    ok = SameInt("laps", e->LapCount, m.Lap) && ok;
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    // From the side laps on only the sweep pattern sets the turret.
    if (m.Step <= 17) ok = SamePoint("turret", e->TurretAngle[0], 0, m.Turret, 0) && ok;
    ok = SamePoint("mid-boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
  }
  EXPECT_EQ(phase1From, 180);
  EXPECT_GT(lapsFrom, 1206);
  EXPECT_GT(leaveFrom, lapsFrom + 6 * 300);
  EXPECT_LT(update, 5000);
  EXPECT_FALSE(Alive(e, serial));
  EXPECT_EQ(StageState.StageTimerHold, 0);
}

// ---- the boss -----------------------------------------------------------------

struct BossModel : StepClock {
  double X = 320, Y = 640, VelX = 0, VelY = 0;
  double Turret[3] = {90, 0, 0};
  double AnchorX[3] = {0, 0, 0}, AnchorY[3] = {0, 0, 0};
  int Phase = 0, Step = 0, Seq = 0, Mode = 0, T = 0;

  // Once `n` updates have passed and it is still: home (move 20), then
  // step `next`.
  void HomeAfter(int n, int next) {
    if (Counter >= n && Mode == 0) {
      Mode = 20;
      Counter = 0;
      Step = next;
    } else {
      Counter++;
    }
  }
  void Entry() {
    if (Step == 0) {
      VelY = -15;
      Step = 10;
    }
    if (Step == 10 && Y < -200) {
      VelY = 0;
      Step = 15;
    }
    if (Step == 15 && Wait(60)) {
      VelY = 20;
      Step = 20;
    }
    if (Step == 20) {
      if (VelY > 0) {
        VelY -= 0.5;
      } else {
        VelY = 0;
        Mode = 100;
        Step = 100;
      }
    }
    if (Step == 100 && Mode == 0) Phase = 1;
  }
  void TurnAtPlayer() {
    for (int t = 0; t < 3; t++) Turret[t] = TurnTurret(Turret[t], AimFrom(AnchorX[t], AnchorY[t]));
  }
  void Move() {
    if (Mode == 0) T = 0;
    if (Mode == 10 || Mode == 20) {
      VelX = (Mode == 10 ? 0.9 : 0.3) * Cos(T);
      VelY = 0.2 * Sin(T);
      T++;
    }
    if (Mode == 100 || Mode == 200) {
      if (MoveToward(&X, &Y, 320, Mode == 100 ? 120 : 60, 2)) {
        Mode = 0;
        VelX = VelY = 0;
      }
    }
    AnchorX[0] = X;
    AnchorY[0] = Y - 80;
    AnchorX[1] = X - 100;
    AnchorY[1] = Y + 5;
    AnchorX[2] = X + 100;
    AnchorY[2] = Y + 5;
    X += VelX;
    Y += VelY;
  }
};

TEST_F(Stage2Programs, BossEntryAndPhase1ProgramRoundToItsSecondLap) {
  Enemy* e = Spawn(210, 180, 640);
  BossModel m;
  std::vector<Mark> marks;
  int phase1From = 0, climbedOn = 0;
  for (int update = 1; update <= 4500; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    UpdateEnemies();
    ClearEnemyBullets();
    if (m.Phase == 0) m.Entry();
    if (m.Step == 15 && climbedOn == 0) climbedOn = update;
    if (m.Phase == 1) {
      if (phase1From == 0) {
        phase1From = update;
        // Wait 100, pattern 1's 871 calls, wait 120, then patterns 2 and 3 by
        // turns (101 and 91 calls) with waits of 60, wait 90, pattern 4 for
        // 2000, and from the start again.
        marks = MarksFrom(update, 0, {{100, 10}, {871 - 1, 20}, {120, 30}, {101 - 1, 40},
                                      {60, 50}, {91 - 1, 55}, {60, 60}, {101 - 1, 70}, {60, 80},
                                      {91 - 1, 85}, {60, 90}, {101 - 1, 100}, {60, 110},
                                      {91 - 1, 115}, {90, 120}, {2000, 0}, {1 + 100, 10}});
      }
      m.TurnAtPlayer();
      if (StepAt(marks, update) == 10 && StepAt(marks, update - 1) == 0) m.Mode = 10;
    }
    m.Move();
    bool ok = SameInt("phase", e->Phase, m.Phase);
    if (m.Phase == 0) ok = SameInt("entry step", e->ActionStep, m.Step) && ok;
    if (m.Phase == 1) {
      ok = SameInt("step", e->SequencerStep, StepAt(marks, update)) && ok;
      for (int t = 0; t < 3; t++) ok = SameInt("turret", e->TurretAngle[t], m.Turret[t]) && ok;
    }
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    ok = SamePoint("boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
    if (!marks.empty() && update > marks.back().First + 5) break;
  }
  // Up past -200 on 58, 60 frames above, a 40-frame dive to y 175, then 28
  // frames of the 2-px glide to (320, 120).
  EXPECT_EQ(climbedOn, 58);
  EXPECT_EQ(phase1From, 58 + 60 + 40 + 28);
}

TEST_F(Stage2Programs, BossBreakAndPhase3Program) {
  Enemy* e = Spawn(210, 180, 640);
  BossModel m;
  int endPhase1 = 0, phase3From = 0, stepsSeen = 0;
  int p6Calls = 0;
  for (int update = 1; update <= 7000; update++) {
    SCOPED_TRACE(testing::Message() << "update " << update);
    // Phase 1's life is taken 150 frames into its sway.
    if (update == endPhase1) e->PhaseLife[1] = 0;
    UpdateEnemies();
    ClearEnemyBullets();
    if (m.Phase == 0) m.Entry();
    if (m.Phase == 1) {
      if (endPhase1 == 0) endPhase1 = update + 250;
      m.TurnAtPlayer();
      if (m.Seq == 0 && m.Wait(100)) {
        m.Mode = 10;
        m.Seq = 10;
      }
    }
    if (m.Phase == 2) {
      if (m.Step == 0) {
        m.Mode = 100;
        m.Step = 10;
      }
      if (m.Step == 10) {
        m.Turret[0] = TurnTurret(m.Turret[0], 90);
        if (m.Counter > 100 && m.Turret[0] == 90) {
          m.Turret[1] = m.Turret[2] = 90;
          m.Counter = 0;
          m.Step = 20;
        } else {
          m.Counter++;
        }
      }
      if (m.Step == 20 && m.Mode == 0) {
        m.VelX = m.VelY = 0;
        m.Step = 30;
      }
      if (m.Step == 30) {
        m.Mode = 200;
        m.Phase = 3;
        m.Step = 0;
        phase3From = update;
      }
    }
    if (m.Phase == 3) {
      const int before = m.Step;
      if (m.Step == 0) m.HomeAfter(90, 10);
      // Pattern 5 for 600 frames.
      if (m.Step == 10) {
        if (m.Counter == 600) {
          m.Counter = 0;
          m.Mode = 100;
          m.Step = 15;
        } else {
          m.Counter++;
        }
      }
      if (m.Step == 15) m.HomeAfter(120, 20);
      // Pattern 6's third charged volley on its 481st call.
      if (m.Step == 20 && ++p6Calls == 481) {
        m.Counter = 0;
        m.Step = 25;
      }
      if (m.Step == 25 && m.Wait(180)) m.Step = 30;
      // Pattern 7 for 3000 frames.
      if (m.Step == 30) {
        if (m.Counter == 3000) {
          m.Step = 0;
          m.Counter = 0;
          m.Mode = 200;
        } else {
          m.Counter++;
        }
      }
      if (m.Step != before) stepsSeen++;
    }
    m.Move();
    // The phase rule ends phase 1 in this update's pass and clears the
    // program's counters.
    if (update == endPhase1) {
      m.Phase = 2;
      m.Step = 0;
      m.Counter = 0;
      m.T = 0;
    }
    bool ok = SameInt("phase", e->Phase, m.Phase);
    if (m.Phase >= 2) ok = SameInt("step", e->ActionStep, m.Step) && ok;
    if (m.Phase == 2) {
      for (int t = 0; t < 3; t++) ok = SameInt("turret", e->TurretAngle[t], m.Turret[t]) && ok;
    }
    ok = SameInt("move mode", e->MoveMode, m.Mode) && ok;
    ok = SamePoint("boss", e->PosX, e->PosY, m.X, m.Y) && ok;
    if (!ok) break;
    if (stepsSeen == 7) break;   // round to the second lap
  }
  EXPECT_GT(phase3From, endPhase1 + 100);
  EXPECT_EQ(stepsSeen, 7);
}

}  // namespace
