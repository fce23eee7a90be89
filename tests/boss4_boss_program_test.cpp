// The stage-4 boss's program between its volleys, update by update: the
// entry and the phase-1 steps with the frame each begins on and the sway;
// the break after phase 1 with the return home and the heading turn, phase
// 3's flight over the top with the pods and their release; the break after
// phase 3 and the first dash pass of phase 5; the death's drift, turns and
// explosions. Every position, heading and step against a model of the
// design's movement rules.
#include <vector>

#include "boss_model_support.h"
#include "bosses/stage4_boss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class Stage4BossProgram : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    DifficultyMode = 1;
    PlayerX = 250;
    PlayerY = 424;
    PlayerAimX = 250;
    PlayerAimY = 420;
  }
  // After its entry, in phase 1 at update 46.
  Enemy* Fighting() {
    Enemy* e = Spawn(230, 180, -120);
    for (int i = 0; i < 46; i++) UpdateEnemies();
    return e;
  }
};

int Failures(int* count) { return (*count)++; }

// From the spawn at screen (320, -120): the entry, then phase 1's program
// through its first round and into the second (ORIGINAL, where pattern 4
// takes 20 groups of 180 frames). The wait steps hand over on their N+1-th
// frame; the patterns end on their calls 748, 239 and 1001 and on the call
// that completes the 20th group (3598); step 35 turns the heading back to 90
// at 2 degrees a frame and ends after 241 frames.
TEST_F(Stage4BossProgram, EntryAndPhaseOneStepsWithTheSway) {
  Enemy* e = Spawn(230, 180, -120);
  std::vector<Mark> expected = {{1, 0, 10}, {46, 1, 0}};
  int u = 46;
  auto wait = [&](int n, int next) {
    u += n;
    expected.push_back({u, 1, next});
  };
  auto calls = [&](int n, int next) {
    u += n - 1;
    expected.push_back({u, 1, next});
  };
  wait(120, 10);
  calls(748, 15);
  wait(120, 20);
  calls(239, 25);
  wait(90, 30);
  calls(1001, 35);
  calls(241, 40);
  calls(20 * 180 - 2, 50);
  wait(300, 0);
  u += 1;   // the hand-back takes effect on the next frame
  wait(120, 10);
  const int last = u + 5;

  double x = 320, y = -120, vx = 0, vy = 0;
  int t = -1;   // the sway's degrees, from the frame the fight starts
  double facingBefore = e->Facing;
  std::vector<Mark> seen;
  int lastPhase = e->Phase, lastStep = e->SequencerStep, bad = 0;
  for (int upd = 1; upd <= last; upd++) {
    const int stepBefore = e->Phase == 1 ? e->SequencerStep : -1;
    UpdateEnemies();
    ClearEnemyBullets();
    if (upd == 1) {
      vy = 8;
    }
    if (t < 0) {
      if (vy > 0) {
        vy -= 0.18;
      } else {
        vy = 0;
        t = 0;
      }
    }
    if (t >= 0) {
      vx = 0.3 * Cos(t);
      vy = 0.2 * Sin(t);
      t++;
    }
    x += vx;
    y += vy;
    if (e->Phase != lastPhase || e->SequencerStep != lastStep) {
      seen.push_back({upd, e->Phase, e->SequencerStep});
      lastPhase = e->Phase;
      lastStep = e->SequencerStep;
    }
    if (upd == 46) {
      EXPECT_NEAR(y, 53.7, 1e-9);
    }
    if ((std::fabs(e->PosX - x) > 1e-9 || std::fabs(e->PosY - y) > 1e-9) && Failures(&bad) < 3) {
      ADD_FAILURE() << "update " << upd << ": at " << e->PosX << ", " << e->PosY << ", expected " << x
                    << ", " << y;
    }
    // Step 35: back toward 90 by at most 2 whole degrees a frame.
    if (stepBefore == 35) {
      const double want = TurnToward(facingBefore, 90, 2);
      if (e->Facing != want && Failures(&bad) < 3) {
        ADD_FAILURE() << "update " << upd << ": heading " << e->Facing << ", expected " << want;
      }
    }
    facingBefore = e->Facing;
  }
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(e->Facing, 90.0);
}

// The break before a phase: the heading back to 90, the break move (11)
// once, then move `next` and script 20 when it ends.
void ModelBreak(double& facing, int& script, int& bf, int& mode, int next) {
  if (facing != 90) facing = TurnToward(facing, 90, 2);
  if (script == 0) script = 10;
  if (script == 10) {
    if (bf == 0) mode = 11;
    bf++;
    if (mode == 0) {
      mode = next;
      bf = 0;
      script = 20;
    }
  }
}

// The break after phase 1, from (200, 150) heading 60: home to (320, 90) at
// 3 pixels a frame while the heading turns back by 2; then phase 3: the
// vertical sway for the 60-frame wait, the climb over the top (VelY down by
// 0.3 a frame until above -200), 60 frames there, the dive from 10 braking by
// 0.18 (55 frames, 272.8 pixels) with the pods riding at (-120, 0), (120, 0)
// and (0, 100), the pods out at 3 a frame to (140, 240), (500, 240) and
// (320, 460), the patrol, and the pattern step after 120 more frames.
TEST_F(Stage4BossProgram, BreakThenPhaseThreeFlightAndPodsUpdateByUpdate) {
  Enemy* e = Fighting();
  e->PosX = 200;
  e->PosY = 150;
  e->Facing = 60;
  e->PhaseLife[1] = 0;
  UpdateEnemies();   // the phase rule: 1 -> 2
  ASSERT_EQ(e->Phase, 2);
  double x = e->PosX, y = e->PosY, vx = e->VelX, vy = e->VelY, facing = e->Facing;
  int phase = 2, script = 0, bf = 0, seq = 0, c = 0;
  int mode = e->MoveMode, sub = 0, mwf = 0, mf = 0;
  double px[4] = {}, py[4] = {};
  bool arrived[4] = {};
  int left = 0, right = 0, heading = 0, hf = 0;
  int diveFrames = 0;
  double diveFrom = 0;
  int phase3At = 0, patrolAt = 0, step40At = 0, bad = 0;
  for (int upd = 1; upd <= 500 && step40At == 0; upd++) {
    UpdateEnemies();
    ClearEnemyBullets();
    // The handlers.
    if (phase == 2) {
      ModelBreak(facing, script, bf, mode, 3);
      if (script == 20 && facing == 90) {
        phase = 3;
        phase3At = upd;
      }
    }
    if (phase == 3) {
      if (seq == 0) {
        if (c == 60) {
          c = 0;
          mode = 6;
          seq = 20;
        } else {
          c++;
        }
      }
      if (seq == 20 && mode == 8) seq = 30;
      if (seq == 30) {
        if (c == 120) {
          c = 0;
          seq = 40;
          step40At = upd;
        } else {
          c++;
        }
      }
    }
    // The movement.
    if (mode == 3) {
      vy = 0.2 * Sin(mf);
      mf++;
    }
    if (mode == 11) {
      vx = vy = 0;
      if (MoveToward(&x, &y, 320, 90, 3)) {
        mode = 0;
        sub = mwf = mf = 0;
      }
    }
    if (mode == 6) {
      if (sub == 0) {
        vy -= 0.3;
        vx = 0;
        if (y < -200) {
          vy = 0;
          sub = 10;
        }
      }
      if (sub == 10) {
        if (mwf == 60) {
          mwf = 1;
          vy = 10;
          sub = 20;
          diveFrom = y;
        } else {
          mwf++;
        }
      }
      if (sub == 20) {
        vy -= 0.18;
        if (vy < 0) {
          vy = 0;
          sub = 0;
          mode = 7;
          EXPECT_EQ(diveFrames, 55);
          EXPECT_NEAR(y - diveFrom, 272.8, 1e-9);
          for (bool& a : arrived) a = false;
        } else {
          diveFrames++;
        }
      }
      if (mode == 6 && (sub == 10 || sub == 20)) {
        px[1] = x - 120, py[1] = y;
        px[2] = x + 120, py[2] = y;
        px[3] = x, py[3] = y + 100;
      }
    }
    if (mode == 7) {
      const double tx[4] = {0, 140, 500, 320}, ty[4] = {0, 240, 240, 460};
      int counted = 0;
      for (int p = 1; p <= 3; p++) {
        if (arrived[p]) {
          px[p] = tx[p];
          py[p] = ty[p];
          counted++;
        } else if (MoveToward(&px[p], &py[p], tx[p], ty[p], 3)) {
          arrived[p] = true;
        }
      }
      if (counted == 3) {
        mode = 8;
        patrolAt = upd;
      }
    }
    if (mode == 8) {
      if (sub == 0) {
        vx = vy = 0;
        sub = 10;
        left = 10;
        right = 20;
        heading = 10;
      }
      // The ship is far from every pod's line for these frames.
      if (px[3] > PlayerX) px[3] -= 2;
      else if (px[3] < PlayerX) px[3] += 2;
      mf++;
      py[1] += left == 10 ? 2 : -2;
      py[2] += right == 10 ? 2 : -2;
      if (heading == 10) {
        facing = TurnToward(facing, Direction(PlayerAimX - x, PlayerAimY - y), 2);
        hf++;
      }
    }
    x += vx;
    y += vy;

    // The patrol's pods and heading are followed for its first 30 frames,
    // while the ship lines up with none of them.
    if (patrolAt > 0 && upd - patrolAt >= 30) continue;
    bool ok = std::fabs(e->PosX - x) < 1e-9 && std::fabs(e->PosY - y) < 1e-9 && e->Facing == facing &&
              e->Phase == phase && e->MoveMode == mode &&
              (phase == 2 ? e->ActionStep == script : e->SequencerStep == seq);
    for (int p = 1; p <= 3; p++) {
      ok = ok && std::fabs(e->AnchorX[p] - px[p]) < 1e-9 && std::fabs(e->AnchorY[p] - py[p]) < 1e-9;
    }
    if (!ok && Failures(&bad) < 3) {
      ADD_FAILURE() << "update " << upd << ": phase " << e->Phase << " mode " << e->MoveMode << " at "
                    << e->PosX << ", " << e->PosY << " heading " << e->Facing << " pods (" << e->AnchorX[1]
                    << ", " << e->AnchorY[1] << ") (" << e->AnchorX[3] << ", " << e->AnchorY[3]
                    << "); expected phase " << phase << " mode " << mode << " at " << x << ", " << y
                    << " heading " << facing << " pods (" << px[1] << ", " << py[1] << ") (" << px[3]
                    << ", " << py[3] << ")";
    }
  }
  EXPECT_GT(phase3At, 0);
  EXPECT_GT(patrolAt, phase3At);
  // The step after the pods' patrol began: seen on the next frame, then the
  // 120-frame wait.
  EXPECT_EQ(step40At, patrolAt + 1 + 120);
  EXPECT_EQ(e->SequencerStep, 40);
}

// The break after phase 3 from (300, 140) heading 100, then phase 5's first
// dash pass: the sway through the 120-frame wait, the rise (VelY down by 0.3
// a frame) until above -120, 90 frames waiting at (180, -120) with VelY 15,
// the drop braking by 0.8, pattern 8's 291 frames and 90 more swaying, the
// turn to 15 degrees by 8 a frame, the run from speed 2 gaining 0.05 a frame,
// the side stops of 11 frames, the turns back, the climb below y 570 (from
// 4, slowing by 0.5) and the next pass waiting at (460, -120).
TEST_F(Stage4BossProgram, BreakThenPhaseFiveDashPassUpdateByUpdate) {
  Enemy* e = Fighting();
  e->Phase = 3;
  ZeroPatternWork(e);
  e->MoveMode = Boss4PodPatrol;
  e->MoveStep = 10;
  e->MoveStep2 = 10;
  e->RightPodState = 20;
  e->HeadingState = 10;
  e->AnchorX[1] = 140, e->AnchorY[1] = 300;
  e->AnchorX[2] = 500, e->AnchorY[2] = 200;
  e->AnchorX[3] = 300, e->AnchorY[3] = 460;
  e->PosX = 300;
  e->PosY = 140;
  e->Facing = 100;
  e->SequencerStep = 40;
  e->PhaseLife[3] = 0;
  UpdateEnemies();   // the phase rule: 3 -> 4
  ASSERT_EQ(e->Phase, 4);
  double x = e->PosX, y = e->PosY, vx = e->VelX, vy = e->VelY, facing = e->Facing;
  int phase = 4, script = 0, bf = 0, seq = 0, c = 0;
  int mode = e->MoveMode, sub = 0, mwf = 0, mf = 0, wall = 0, p8 = 0;
  double ds = 0, wvx = 0, wvy = 0, pass = 0;
  std::vector<Mark> subs;   // (update, pass, sub-step) of every change
  int lastSub = -1, stops = 0, bad = 0, upd = 1;
  auto sway = [&] {
    vx = 0.3 * Cos(mf);
    vy = 0.2 * Sin(mf);
    mf++;
  };
  int coll = -1;
  for (; upd <= 4000 && !(pass == 1 && sub == 0 && mwf == 5); upd++) {
    UpdateEnemies();
    ClearEnemyBullets();
    if (phase == 4) {
      ModelBreak(facing, script, bf, mode, 2);
      if (script == 20 && facing == 90) phase = 5;
    }
    if (phase == 5 && seq == 0) {
      if (c == 120) {
        c = 0;
        mode = 9;
        seq = 10;
      } else {
        c++;
      }
    }
    if (mode == 2) sway();
    if (mode == 11) {
      vx = vy = 0;
      if (MoveToward(&x, &y, 320, 90, 3)) {
        mode = 0;
        sub = mwf = mf = 0;
      }
    }
    if (mode == 9) {
      vx = 0;
      vy -= 0.3;
      if (y < -120) {
        mode = 10;
        vy = 0;
        sub = mwf = 0;
      }
    }
    if (mode == 10) {
      const bool odd = static_cast<int>(pass) % 2 != 0;
      const double aim = odd ? 165 : 15;
      if (sub == 0) {
        if (mwf == 0) coll = 0;
        x = odd ? 460 : 180;
        y = -120;
        vy = 15;
        if (mwf == 90) {
          mwf = 0;
          sub = 3;
        } else {
          mwf++;
        }
      }
      if (sub == 3) {
        if (vy > 0) {
          vy -= 0.8;
        } else {
          vy = 0;
          sub = 4;
          EXPECT_NEAR(y, 13, 1e-9) << "where the drop ends";
        }
      }
      bool swayed = false;
      if (sub == 4) {
        if (++p8 == 291) {
          sub = 5;
          p8 = 0;
        }
        sway();
        swayed = true;
      }
      if (sub == 5) {
        if (mwf == 90) {
          mwf = 0;
          sub = 6;
        } else {
          mwf++;
        }
        if (!swayed) sway();
      }
      if (sub == 6) {
        facing = TurnToward(facing, aim, 8);
        if (facing == aim) sub = 7;
      }
      if (sub == 7) {
        vx = 2 * Cos(aim);
        vy = 2 * Sin(aim);
        ds = 2;
        facing = std::atan2(vy, vx) * 180.0 / SinglePi;
        sub = 10;
      }
      if (sub == 10) {
        vx = ds * Cos(facing);
        vy = ds * Sin(facing);
        ds += 0.05;
        if (x < 140 || x > 500) {
          sub = 20;
          wall = 0;
        }
        if (y > 570) {
          sub = 30;
          coll = 1;
          vy = 4;
        }
      }
      bool turnedBack = false;
      if (sub == 20) {
        if (wall == 0) {
          wvx = vx;
          wvy = vy;
          vx = vy = 0;
          stops++;
        }
        if (wall == 10) {
          sub = 25;
          wall = 0;
        }
        wall++;
      }
      if (sub == 25) {
        const double target = Direction(-wvx, wvy);
        facing = TurnToward(facing, target, 8);
        if (std::trunc(facing) == std::trunc(target)) {
          ds = 2;
          vx = -wvx;
          vy = wvy;
          sub = 10;
          turnedBack = true;
        }
      }
      if (sub == 30 && !turnedBack) {
        vy -= 0.5;
        vx = 0;
        facing = TurnToward(facing, 90, 8);
        wall++;
        if (y < 0) {
          sub = 0;
          pass += 1;
          wall = 0;
        }
      }
    }
    x += vx;
    y += vy;
    if (mode == 10 && sub != lastSub) {
      subs.push_back({upd, static_cast<int>(pass), sub});
      lastSub = sub;
    }
    const bool ok = std::fabs(e->PosX - x) < 1e-9 && std::fabs(e->PosY - y) < 1e-9 &&
                    std::fabs(e->Facing - facing) < 1e-9 && e->Phase == phase && e->MoveMode == mode &&
                    (phase == 4 ? e->ActionStep == script : e->SequencerStep == seq) &&
                    (mode != 10 || (e->MoveStep == sub && e->DashPass == pass));
    if (!ok && Failures(&bad) < 3) {
      ADD_FAILURE() << "update " << upd << ": phase " << e->Phase << " mode " << e->MoveMode << " sub "
                    << e->MoveStep << " at " << e->PosX << ", " << e->PosY << " heading " << e->Facing
                    << "; expected phase " << phase << " mode " << mode << " sub " << sub << " at " << x
                    << ", " << y << " heading " << facing;
    }
    if (mode == 10 && e->ShotCollisionMode != (coll ? CollideNothing : CollideShotsAndBody) &&
        Failures(&bad) < 3) {
      ADD_FAILURE() << "update " << upd << ": collision mode " << e->ShotCollisionMode;
    }
  }
  // One whole pass: the stops at the sides, and the second pass waiting on
  // the right.
  EXPECT_GE(stops, 3);
  EXPECT_EQ(pass, 1.0);
  EXPECT_EQ(e->PosX, 460.0);
  // The pass's sub-steps and how long the fixed ones last.
  ASSERT_GE(subs.size(), 8u);
  EXPECT_EQ(subs[0].Step, 0);
  EXPECT_EQ(subs[1].Step, 3);
  EXPECT_EQ(subs[1].Update - subs[0].Update, 90);   // 91 frames above the top
  EXPECT_EQ(subs[2].Step, 4);
  EXPECT_EQ(subs[2].Update - subs[1].Update, 19);   // the drop's 20th frame
  EXPECT_EQ(subs[3].Step, 5);
  EXPECT_EQ(subs[3].Update - subs[2].Update, 290);
  EXPECT_EQ(subs[4].Step, 6);
  EXPECT_EQ(subs[4].Update - subs[3].Update, 90);
  EXPECT_EQ(subs[5].Step, 10);
  EXPECT_EQ(subs[5].Update - subs[4].Update, 9);   // 90 down to 15 by 8: ten turns
  EXPECT_EQ(subs[7].Step, 25);
  EXPECT_EQ(subs[7].Update - subs[6].Update, 10);   // 11 frames at the side
}

// The death from (250, 200) heading 40: it drifts toward (320, 120) at 0.5 a
// frame from its first frame, explodes and turns its heading by 2 on every
// 6th frame below 240, and on frame 300 the ring of ten ends it.
TEST_F(Stage4BossProgram, DeathDriftTurnsAndExplosions) {
  Enemy* e = Fighting();
  const EnemyRef ref = EnemyRef::To(e);
  e->Phase = 6;
  e->PosX = 250;
  e->PosY = 200;
  e->Facing = 40;
  e->VelX = e->VelY = 0;
  double x = 250, y = 200, facing = 40;
  bool home = false;
  int t = 0, bad = 0;
  for (; t <= 400 && ref.Get() != nullptr; t++) {
    const int had = CountEffects(24);
    UpdateEnemies();
    const int made = CountEffects(24) - had;
    if (t % 6 == 0 && t < 240 && facing != 90) facing = TurnToward(facing, 90, 2);
    if (!home) home = MoveToward(&x, &y, 320, 120, 0.5);
    const int want = t == 300 ? 10 : (t % 6 == 0 && t < 240) ? 1 : 0;
    if (made != want && Failures(&bad) < 3) {
      ADD_FAILURE() << "death frame " << t << ": " << made << " explosions, expected " << want;
    }
    if (ref.Get() == nullptr) break;
    if ((std::fabs(e->PosX - x) > 1e-9 || std::fabs(e->PosY - y) > 1e-9 || e->Facing != facing) &&
        Failures(&bad) < 3) {
      ADD_FAILURE() << "death frame " << t << ": at " << e->PosX << ", " << e->PosY << " heading "
                    << e->Facing << ", expected " << x << ", " << y << " heading " << facing;
    }
  }
  EXPECT_EQ(t, 300);
  EXPECT_TRUE(home);
}

}  // namespace
