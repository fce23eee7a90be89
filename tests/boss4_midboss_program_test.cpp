// The stage-4 mid-boss's program between its volleys, update by update: the
// arrival, the four flights and four patterns with the frame each step begins
// on, the sway and the leave as positions, the units in flight and pinned to
// their formations, and the death's timeline and sink.
#include <vector>

#include "boss_model_support.h"
#include "bosses/stage4_midboss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class Stage4MidbossProgram : public BossTest {};

// Formations A (wings) and B (V) as offsets from the body, C (line) on the
// screen, units 1..8.
const double FormA[8][2] = {{-50, -60}, {-90, -40}, {-130, -20}, {-170, 0},
                            {50, -60},  {90, -40},  {130, -20},  {170, 0}};
const double FormB[8][2] = {{-170, -60}, {-130, -40}, {-90, -20}, {-50, 0},
                            {170, -60},  {130, -40},  {90, -20},  {50, 0}};
const double FormC[8][2] = {{298, 60}, {253, 60}, {208, 60}, {163, 60},
                            {342, 60}, {387, 60}, {432, 60}, {477, 60}};

void Target(int formation, int k, double x, double y, double* tx, double* ty) {
  if (formation == 2) {
    *tx = FormC[k][0];
    *ty = FormC[k][1];
    return;
  }
  const double (*f)[2] = formation == 0 ? FormA : FormB;
  *tx = x + f[k][0];
  *ty = y + f[k][1];
}

// The program from its spawn at screen (320, -120) until the escape test
// removes it above the screen: every step's first update, the body's place
// after every update, and the units, flown 5 pixels a frame and pinned in the
// pattern steps.
TEST_F(Stage4MidbossProgram, StepsPositionsAndUnitsUpdateByUpdate) {
  DifficultyMode = 1;
  PlayerAimX = 330;
  PlayerAimY = 420;
  Enemy* e = Spawn(130, 180, -120);
  const EnemyRef ref = EnemyRef::To(e);

  // Phase 1 in the 46th update; flights of 91 frames; the patterns end on
  // their calls 536, 371 and 541, and the last runs 1001 calls.
  const int flight = 91;
  const int calls[4] = {536, 371, 541, 1001};
  std::vector<Mark> expected = {{1, 0, 10}, {46, 1, 0}};
  int u = 46;
  for (int p = 0; p < 4; p++) {
    u += flight - 1;
    expected.push_back({u, 1, 20 * p + 10});
    u += calls[p] - 1;
    expected.push_back({u, 1, 20 * p + 20});
  }
  const int leaveFrom = u;   // step 80 sets the leave after this frame's move
  auto stepAfter = [&](int upd) {   // the sequencer's step after an update (-1 in phase 0)
    int s = -1;
    for (const Mark& m : expected) {
      if (m.Update <= upd && m.Phase == 1) s = m.Step;
    }
    return s;
  };
  auto isFlight = [](int s) { return s == 0 || s == 20 || s == 40 || s == 60; };

  // Model: the body, and the units (all on the spawn point at first).
  double x = 320, y = -120, vx = 0, vy = 0;
  int mode = 0, moveStep = 0, mf = 0;
  double ux[8], uy[8];
  bool arrived[8] = {};
  for (int k = 0; k < 8; k++) {
    ux[k] = 320;
    uy[k] = -120;
  }
  std::vector<Mark> seen;
  int lastPhase = e->Phase, lastStep = e->ActionStep;
  int removedOn = 0, badBody = 0, badUnits = 0;
  for (int upd = 1; upd <= 4000; upd++) {
    UpdateEnemies();
    ClearEnemyBullets();
    // The model's frame: movement, the units' pinning, the sequencer.
    if (mode == 1) {
      if (moveStep == 0) {
        vy = 9;
        moveStep = 10;
      }
      if (vy > 0) vy -= 0.2;
      if (!(vy > 0)) {
        vy = 0;
        mode = 11;
      }
    } else if (mode == 2 || mode == 3) {
      vx = Cos(mf / 2) * 0.2;
      vy = mode == 2 ? Sin(3 * mf) * 0.2 : -0.5;
      mf++;
    }
    const int before = stepAfter(upd - 1), after = stepAfter(upd);
    const int pinned = before == 10 || before == 70 || before == 80 ? 0
                       : before == 30                               ? 1
                       : before == 50                               ? 2
                                                                    : -1;
    if (pinned >= 0) {
      for (int k = 0; k < 8; k++) Target(pinned, k, x, y, &ux[k], &uy[k]);
    }
    // The flight this update runs: the one going on, or the one a pattern
    // that ended hands over to.
    const int flying = isFlight(before) ? before : isFlight(after) && after != before ? after : -1;
    if (flying >= 0) {
      const int form = flying == 20 ? 1 : flying == 40 ? 2 : 0;
      for (int k = 0; k < 8; k++) {
        double tx, ty;
        Target(form, k, x, y, &tx, &ty);
        if (arrived[k]) {
          ux[k] = tx;
          uy[k] = ty;
        } else if (std::hypot(tx - ux[k], ty - uy[k]) <= 5) {
          ux[k] = tx;
          uy[k] = ty;
          arrived[k] = true;
        } else {
          const double a = Direction(tx - ux[k], ty - uy[k]);
          ux[k] += Cos(a) * 5;
          uy[k] += Sin(a) * 5;
        }
      }
      if (flying == before && after != before) {
        for (bool& a : arrived) a = false;
      }
    }
    if (upd == 1) mode = 1;
    if (upd == 46) mode = 2;
    if (upd == leaveFrom) mode = 3;
    x += vx;
    y += vy;

    if (ref.Get() == nullptr) {
      removedOn = upd;
      break;
    }
    if (e->Phase != lastPhase || e->ActionStep != lastStep) {
      seen.push_back({upd, e->Phase, e->ActionStep});
      lastPhase = e->Phase;
      lastStep = e->ActionStep;
    }
    if ((std::fabs(e->PosX - x) > 1e-9 || std::fabs(e->PosY - y) > 1e-9) && badBody++ < 3) {
      ADD_FAILURE() << "update " << upd << ": body at " << e->PosX << ", " << e->PosY
                    << ", expected " << x << ", " << y;
    }
    for (int k = 0; k < 8; k++) {
      if ((std::fabs(e->AnchorX[k + 1] - ux[k]) > 1e-9 || std::fabs(e->AnchorY[k + 1] - uy[k]) > 1e-9) &&
          badUnits++ < 3) {
        ADD_FAILURE() << "update " << upd << " (step " << e->ActionStep << "): unit " << k + 1
                      << " at " << e->AnchorX[k + 1] << ", " << e->AnchorY[k + 1] << ", expected "
                      << ux[k] << ", " << uy[k];
      }
    }
  }
  EXPECT_EQ(seen, expected);
  // Removed by the escape test on the update that takes it more than its
  // height (160) above the top.
  EXPECT_GT(removedOn, leaveFrom);
  EXPECT_LT(y, -160.0);
  EXPECT_GE(y + 0.5, -160.0);
}

// The death: explosions at the eight units and one on the body on its first
// frame, one more on every 5th frame below 60, the ring on frame 100 with
// the record's end; the body sinks at 0.5 a frame from its second frame.
TEST_F(Stage4MidbossProgram, DeathTimelineAndSink) {
  for (int burst = 0; burst <= 1; burst++) {
    SCOPED_TRACE(burst ? "killed in a burst" : "killed");
    ClearEnemies();
    EffectList.ForEachAlive([](Effect& fx) { fx.Alive = 0; });
    Enemy* e = Spawn(130, 180, -120);
    const EnemyRef ref = EnemyRef::To(e);
    for (int i = 0; i < 200; i++) UpdateEnemies();
    ASSERT_EQ(e->ActionStep, 10);
    e->PhaseLife[1] = 0;
    BurstActive = burst;
    UpdateEnemies();   // the phase rule: 1 -> 2
    BurstActive = 0;
    ASSERT_EQ(e->Phase, 2);
    const int type = burst ? 25 : 24;
    std::vector<int> made;   // the explosions of each death frame
    int frame = 0;
    for (; frame < 200 && ref.Get() != nullptr; frame++) {
      const int had = CountEffects(type);
      const double x = e->PosX, y = e->PosY;
      UpdateEnemies();
      made.push_back(CountEffects(type) - had);
      if (ref.Get() != nullptr && frame >= 1) {
        EXPECT_EQ(e->PosX, x) << "death frame " << frame;
        EXPECT_NEAR(e->PosY - y, 0.5, 1e-12) << "death frame " << frame;
      }
    }
    EXPECT_EQ(frame, 101);
    ASSERT_EQ(made.size(), 101u);
    for (int f = 0; f <= 100; f++) {
      const int want = f == 0 ? 8 + 1 : f == 100 ? 10 : (f % 5 == 0 && f < 60) ? 1 : 0;
      EXPECT_EQ(made[f], want) << "death frame " << f;
    }
  }
}

}  // namespace
