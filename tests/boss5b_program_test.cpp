// The stage-5 boss's program between its volleys, update by update: the
// entry and phase 1's steps with the frame each begins on; the breaks (the
// lower section's fall, the returns home at 1 pixel a frame, the change to
// the second form with its three waits), the arms lowered and circling in
// phase 5, phase 7's program with the orb rings launched on their shortening
// intervals; the death's sway, sink and explosions. Positions, points and
// steps against a model of the design's rules.
#include <vector>

#include "boss_model_support.h"
#include "bosses/stage5_boss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class Stage5BossProgram : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    DifficultyMode = 1;
    PlayerAimX = 300;
    PlayerAimY = 420;
    InvincibleTimer = 0;
  }
  // Fighting phase 1 at (320, 180).
  Enemy* Fighting() {
    Enemy* e = Spawn(240, 180, -240);
    for (int i = 0; i < 941; i++) UpdateEnemies();
    ClearEnemyBullets();
    return e;
  }
};

// From the spawn at screen (320, -240), ORIGINAL: 840 frames down at 0.5, the
// gauge on arrival, the fight 100 frames later; then phase 1's waits of 60,
// 60, 200, 200 and 300 frames around its patterns (pattern 1 to its 521st
// call, pattern 2 for 601, pattern 3 to its 358th, pattern 4 for 2001), and
// the program's second round. The boss does not move in phase 1.
TEST_F(Stage5BossProgram, EntryAndPhaseOneSteps) {
  Enemy* e = Spawn(240, 180, -240);
  std::vector<Mark> expected = {{841, 0, 10}, {941, 1, 0}};
  int u = 941;
  auto to = [&](int frames, int next) {
    u += frames;
    expected.push_back({u, 1, next});
  };
  to(60, 10);
  to(521 - 1, 15);
  to(60, 20);
  to(601 - 1, 25);
  to(200, 30);
  to(358 - 1, 35);
  to(200, 40);
  to(2001 - 1, 45);
  to(300, 0);
  u += 1;   // the hand-back takes effect on the next frame
  to(60, 10);
  std::vector<Mark> seen;
  int lastPhase = 0, lastStep = 0, bad = 0;
  double y = -240;
  for (int upd = 1; upd <= u + 3; upd++) {
    UpdateEnemies();
    ClearEnemyBullets();
    if (y < 180) y += 0.5;
    if (e->Phase != lastPhase || e->SequencerStep != lastStep) {
      seen.push_back({upd, e->Phase, e->SequencerStep});
      lastPhase = e->Phase;
      lastStep = e->SequencerStep;
    }
    if ((e->PosX != 320 || e->PosY != y) && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": at " << e->PosX << ", " << e->PosY << ", expected 320, " << y;
    }
  }
  EXPECT_EQ(seen, expected);
}

// The model of the boss's body and the offsets its program moves.
struct Body {
  double X = 320, Y = 180, VX = 0, VY = 0;
  int Mode = 0, T = 0;
  double Drop = 0, ArmDrop = 0, OrbitX = 0, ArmX = 0, ArmY = 0;
  int ArmAngle = 0;
  void Move(int step) {
    if (Mode == 2) {
      if (T > 300) VX = 0.3 * Cos(T);
      VY = 0.2 * Sin(3 * T);
      T++;
    } else if (Mode == 4) {
      VX = 0.3 * Cos(T);
      VY = 0.2 * Sin(3 * T);
      if (step >= 20) {
        ArmX = OrbitX * Cos(ArmAngle);
        ArmY = ArmDrop * Sin(ArmAngle);
        if (OrbitX < 80) OrbitX += 1;
        ArmAngle++;
      }
      T++;
    } else if (Mode == 5 || Mode == 11) {
      VX = VY = 0;
      if (MoveToward(&X, &Y, 320, Mode == 5 ? 120 : 180, 1)) {
        T = 0;
        Mode = 0;
      }
    }
  }
};

bool Wait(int* c, int n) {
  if (*c == n) {
    *c = 0;
    return true;
  }
  (*c)++;
  return false;
}

// From phase 1, each attack phase ended by zeroing its life: the first break
// (301 frames, the lower section 1 pixel lower a frame, the sway taking no
// sideways speed before its frame 300), phase 3, the second break home to
// (320, 180), phase 5 with the arms lowered over 60 frames and circling, the
// third break home to (320, 120) with its waits of 60 (then the red flash),
// 90 and 120 frames, and phase 7's program once through with its 25 orb rings.
TEST_F(Stage5BossProgram, BreaksArmsAndPhaseSevenUpdateByUpdate) {
  Enemy* e = Fighting();
  e->PhaseLife[1] = 0;
  UpdateEnemies();   // the phase rule: 1 -> 2
  ASSERT_EQ(e->Phase, 2);
  Body b;
  int phase = 2, step = 0, c = 0, phaseFrame = 0, bad = 0;
  int firstBreak = 0, flashOn = 0, armsDown = 0;
  int f = 0, r = 0, v = 0, n = 0, p7calls = 0, p8calls = 0;
  std::vector<std::vector<double>> rings, ringsSeen;   // update, p1, p2, x, y
  std::vector<Mark> seen, model;
  int lastSeen = -1, lastModel = -1;
  for (int upd = 1; upd <= 9000; upd++) {
    if ((phase == 3 && phaseFrame == 100) || (phase == 5 && phaseFrame == 300)) {
      e->PhaseLife[phase] = 0;
    }
    const int flashes0 = CountEffects(32);
    UpdateEnemies();
    ClearEnemyBullets();
    EnemyList.ForEachAlive([&](Enemy& ring) {
      if (ring.Kind == 241 && ring.Phase == 1 && ring.PartX[12] == 2) {   // launched this frame
        ringsSeen.push_back({static_cast<double>(upd), ring.Param1, ring.Param2, ring.PosX, ring.PosY});
      }
    });
    const int phaseBefore = phase;
    const double x = b.X, y = b.Y;   // the points' place this frame
    if (phase == 7) b.T++;
    if (phase == 2) {
      if (step == 0) {
        b.Mode = 2;
        step = 10;
      }
      b.Drop += 1;
      if (b.Drop > 300) {
        phase = 3;
        step = c = 0;
        firstBreak = phaseFrame + 1;
      }
    }
    if (phase == 3 && step == 0 && Wait(&c, 60)) step = 10;
    if (phase == 4) {
      if (step == 0) {
        step = 10;
        b.Mode = 11;
      } else if (step == 10 && b.Mode == 0) {
        b.Mode = 4;
        phase = 5;
        step = c = 0;
      }
    }
    if (phase == 5) {
      if (step == 0 && Wait(&c, 60)) step = 10;
      if (step == 10) {
        armsDown++;
        if (b.ArmDrop < 60) b.ArmDrop += 1;
        if (b.ArmDrop >= 60) step = 20;
      }
    }
    if (phase == 6) {
      if (step == 0) {
        step = 10;
        b.Mode = 5;
      } else if (step == 10 && b.Mode == 0) {
        step = 20;
        b.Mode = 2;
      }
      if (step == 20 && Wait(&c, 60)) {
        step = 25;
        flashOn = phaseFrame + 1;
      }
      if (step == 25 && Wait(&c, 90)) step = 30;
      if (step == 30 && Wait(&c, 120)) {
        phase = 7;
        step = c = 0;
      }
    }
    if (phase == 7) {
      if (step == 0 && Wait(&c, 120)) step = 10;
      if (step == 10 && ++p7calls == 271) step = 15;
      if (step == 15 && Wait(&c, 60)) step = 20;
      if (step == 20 && ++p8calls == 361) step = 25;
      if (step == 25 && Wait(&c, 60)) step = 30;
      if (step == 30) {
        if (f % (160 - 15 * v) == 0 && f > 60) {
          rings.push_back({static_cast<double>(upd), static_cast<double>(r % 2), static_cast<double>(n), x, y - 20});
          r++;
        }
        if (r == 5) {
          if (v != 4) v++;
          n++;
          f = r = 0;
        }
        f++;
        if (n == 5) step = 35;
      }
      if (step == 35 && Wait(&c, 200)) step = 0;
    }
    b.Move(step);
    b.X += b.VX;
    b.Y += b.VY;
    phaseFrame = phase == phaseBefore ? phaseFrame + 1 : 1;
    if (e->Phase == phase + 1 && (phase == 3 || phase == 5)) {
      // The phase rule ended the phase; it zeroes the step and the counters.
      phase++;
      step = c = 0;
      b.T = 0;
      phaseFrame = 0;
    }
    if (step != lastModel) {
      model.push_back({upd, phase, step});
      lastModel = step;
    }
    if (e->SequencerStep != lastSeen) {
      seen.push_back({upd, e->Phase, e->SequencerStep});
      lastSeen = e->SequencerStep;
    }
    bool ok = std::fabs(e->PosX - b.X) < 1e-9 && std::fabs(e->PosY - b.Y) < 1e-9 && e->Phase == phase &&
              e->MoveMode == b.Mode && std::fabs(e->AnchorY[0] - (y + 150 + b.Drop - (phaseBefore == 2 ? 1 : 0))) < 1e-9;
    if (phase == 5 || phaseBefore == 5) {
      ok = ok && std::fabs(e->PartY[5] - b.ArmDrop) < 1e-9 && std::fabs(e->PartY[6] - b.ArmDrop) < 1e-9 &&
           std::fabs(e->PartX[3] - b.ArmX) < 1e-9 && std::fabs(e->PartX[4] - b.ArmX) < 1e-9 &&
           std::fabs(e->PartY[3] - b.ArmY) < 1e-9 && e->ArmAngle == b.ArmAngle && e->PartX[6] == b.OrbitX;
    }
    if (!ok && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": phase " << e->Phase << " step " << e->SequencerStep << " mode "
                    << e->MoveMode << " at " << e->PosX << ", " << e->PosY << " lower " << e->AnchorY[0]
                    << " arms " << e->PartX[3] << ", " << e->PartY[3] << "; expected phase " << phase << " step "
                    << step << " mode " << b.Mode << " at " << b.X << ", " << b.Y << " arms " << b.ArmX << ", "
                    << b.ArmY;
    }
    if (CountEffects(32) > flashes0 && flashOn != phaseFrame && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": a red flash on frame " << phaseFrame << " of phase " << phase;
    }
    // Once through phase 7's program and back at its first step.
    if (rings.size() == 25 && phase == 7 && step == 0 && phaseBefore == 7 && c == 5) break;
  }
  EXPECT_EQ(firstBreak, 301);
  EXPECT_EQ(armsDown, 60);
  EXPECT_GT(flashOn, 60);
  EXPECT_EQ(seen, model);
  ASSERT_EQ(rings.size(), 25u);
  ASSERT_EQ(ringsSeen.size(), rings.size());
  for (size_t i = 0; i < rings.size(); i++) {
    for (int k = 0; k < 5; k++) EXPECT_NEAR(ringsSeen[i][k], rings[i][k], 1e-9) << "ring " << i << ", value " << k;
  }
  // The intervals: 160, 145, 130, 115, 100 frames, five rings each.
  for (int i = 1; i < 25; i++) {
    const int gap = static_cast<int>(rings[i][0] - rings[i - 1][0]);
    EXPECT_EQ(gap, 160 - 15 * (i / 5)) << "ring " << i;
  }
}

// The death from phase 7: the phase rule's 8, then the death's first frame;
// an explosion every 5th frame, the sway (its counter from 0, no sideways
// speed before 300) until frame 200, then the sink, 0.025 a frame faster and
// 0.0015 smaller each frame, until the frame that finds it below y 460
// explodes 34 times and ends it.
TEST_F(Stage5BossProgram, DeathSwaySinkAndExplosions) {
  Enemy* e = Fighting();
  const EnemyRef ref = EnemyRef::To(e);
  e->Phase = 7;
  e->MoveMode = Boss5Sway;
  e->VelX = 0.25;
  e->PhaseLife[7] = 0;
  UpdateEnemies();   // the phase rule: 7 -> 8
  ASSERT_EQ(e->Phase, 8);
  double x = e->PosX, y = e->PosY, vx = e->VelX, vy = e->VelY, scale = e->Scale;
  int t = 0, c = 0, mode = 2, bad = 0, deathFrames = 0;
  bool ended = false;
  for (int upd = 1; upd <= 1000 && !ended; upd++) {
    const int fx0 = CountEffects(24);
    UpdateEnemies();
    const int fx = CountEffects(24) - fx0;
    int want = c % 5 == 0 && c < 400 ? 1 : 0;
    if (c == 200) mode = 12;
    c++;
    deathFrames++;
    if (y > 460) {
      want += 9 + 1 + 24;
      ended = true;
    }
    if (mode == 2) {
      if (t > 300) vx = 0.3 * Cos(t);
      vy = 0.2 * Sin(3 * t);
      t++;
    } else {
      vx = 0;
      vy += 0.025;
      scale -= 0.0015;
    }
    x += vx;
    y += vy;
    if (fx != want && bad++ < 3) ADD_FAILURE() << "death frame " << c - 1 << ": " << fx << " explosions, expected " << want;
    if (ended) break;
    if ((std::fabs(e->PosX - x) > 1e-9 || std::fabs(e->PosY - y) > 1e-9 || std::fabs(e->Scale - scale) > 1e-12) &&
        bad++ < 3) {
      ADD_FAILURE() << "death frame " << c - 1 << ": at " << e->PosX << ", " << e->PosY << " scale " << e->Scale
                    << ", expected " << x << ", " << y << " scale " << scale;
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_GT(deathFrames, 300);
}

}  // namespace
