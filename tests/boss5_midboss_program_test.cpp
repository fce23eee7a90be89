// The stage-5 mid-boss's program between its volleys, update by update: the
// descent, the sway, every step of phase 1 with the frame it begins on, the
// five lengths it changes (the chains and the arm slides), the three chains'
// joints, and the leave, against a model of the design's rules.
#include <vector>

#include "boss_model_support.h"
#include "bosses/stage5_midboss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class Stage5MidbossProgram : public BossTest {};

// A chain of eight joints (0 the tip, 7 the base, placed by the caller): the
// tip steps 2 toward the target on each axis where it lies at least 2 away,
// is pulled back onto the circle of radius `reach` about the base, and the
// joints 1 to 6 take the midpoints of their neighbours in turn.
void StepChain(double* xs, double* ys, double tx, double ty, double reach) {
  if (tx - xs[0] >= 2) xs[0] += 2;
  else if (tx - xs[0] <= -2) xs[0] -= 2;
  if (ty - ys[0] >= 2) ys[0] += 2;
  else if (ty - ys[0] <= -2) ys[0] -= 2;
  const double dx = xs[0] - xs[7], dy = ys[0] - ys[7];
  const double d = std::sqrt(dx * dx + dy * dy);
  if (d > reach) {
    xs[0] = xs[7] + dx * reach / d;
    ys[0] = ys[7] + dy * reach / d;
  }
  for (int i = 1; i <= 6; i++) {
    xs[i] = (xs[i - 1] + xs[i + 1]) / 2;
    ys[i] = (ys[i - 1] + ys[i + 1]) / 2;
  }
}

// From the spawn at screen (320, -120) until the escape test removes it,
// ORIGINAL (patterns 1 and 2 end on their 171st call).
TEST_F(Stage5MidbossProgram, ProgramLengthsChainsAndPositionsUpdateByUpdate) {
  DifficultyMode = 1;
  PlayerAimX = 300;
  PlayerAimY = 430;
  Enemy* e = Spawn(140, 180, -120);
  const EnemyRef ref = EnemyRef::To(e);
  const int patternCalls = 171;

  double x = 320, y = -120, vx = 0, vy = 0;
  int mode = 0, moveStep = 0, t = 0;
  double sL = 0, sR = 0, lc = 0, ll = 0, lr = 0;
  double chain[3][2][8];   // left, right, centre; x and y; joints
  for (auto& c : chain) {
    for (int j = 0; j < 8; j++) {
      c[0][j] = 320;
      c[1][j] = -120;
    }
  }
  int step = 0, counter = 0, calls = 0;
  std::vector<Mark> seen, model;
  int lastStep = -1, lastModel = -1, bad = 0, removedOn = 0;
  int grow = 0, hold = 0, shrink = 0, spread = 0, sideGrow = 0, sideHold = 0, sideShrink = 0, close = 0;
  for (int upd = 1; upd <= 5000; upd++) {
    UpdateEnemies();
    ClearEnemyBullets();
    // Geometry and chains from the position before the move.
    const double ax[3] = {x, x - 116 + sL, x + 116 + sR};
    const double ay[3] = {y + 40 + lc, y + 80 + ll, y + 80 + lr};
    chain[0][0][7] = x - 116 + sL, chain[0][1][7] = y + 80;
    chain[1][0][7] = x + 116 + sR, chain[1][1][7] = y + 80;
    chain[2][0][7] = x, chain[2][1][7] = y;
    StepChain(chain[0][0], chain[0][1], ax[1], ay[1], ll);
    StepChain(chain[1][0], chain[1][1], ax[2], ay[2], lr);
    StepChain(chain[2][0], chain[2][1], ax[0], ay[0], lc);
    // Phase 1's program (the first update also opens phase 1).
    if (step == 0) {
      mode = 1;
      step = 5;
    }
    if (step == 5 && mode == 11) {
      mode = 2;
      step = 10;
    }
    if (step == 10 && ++calls == patternCalls) {
      calls = 0;
      step = 15;
    }
    if (step == 15) {
      if (counter == 30) {
        counter = 0;
        step = 20;
      } else {
        counter++;
      }
    }
    if (step == 20 && ++calls == patternCalls) {
      calls = 0;
      step = 30;
    }
    if (step == 30) {
      if (lc < 400) {
        lc += 2;
        grow++;
      } else {
        step = 40;
      }
    }
    if (step == 40) {
      hold++;
      if (counter == 800) {
        counter = 0;
        step = 50;
      } else {
        counter++;
      }
    }
    if (step == 50) {
      if (lc > 0) {
        lc -= 2;
        shrink++;
      } else {
        step = 60;
      }
    }
    if (step == 60) {
      spread++;
      if (sR < 50) sR += 2;
      if (sL > -50) sL -= 2;
      if (sL == -50 && sR == 50) step = 70;
    }
    if (step == 70) {
      if (ll < 360) {
        ll += 2;
        sideGrow++;
      } else {
        step = 80;
      }
      lr = ll;
    }
    if (step == 80) {
      sideHold++;
      if (counter == 900) {
        counter = 0;
        step = 90;
      } else {
        counter++;
      }
    }
    if (step == 90) {
      if (ll > 0) {
        ll -= 5;
        sideShrink++;
      } else {
        step = 100;
      }
      lr = ll;
    }
    if (step == 100) {
      close++;
      if (sR > 0) sR -= 2;
      if (sL < 0) sL += 2;
      if (sL == 0 && sR == 0) {
        mode = 4;
        step = 110;
      }
    }
    // The movement.
    if (mode == 1) {
      if (moveStep == 0) {
        vy = 8;
        moveStep = 10;
      }
      if (vy > 0) vy -= 0.2;
      if (!(vy > 0)) {
        vy = 0;
        mode = 11;
      }
    } else if (mode == 2) {
      vx = 0.2 * Cos(t);
      vy = 0.2 * Sin(3 * t);
      t++;
    } else if (mode == 4) {
      vy = -1;
    }
    x += vx;
    y += vy;

    if (ref.Get() == nullptr) {
      removedOn = upd;
      break;
    }
    if (step != lastModel) {
      model.push_back({upd, 1, step});
      lastModel = step;
    }
    if (e->SequencerStep != lastStep) {
      seen.push_back({upd, e->Phase, e->SequencerStep});
      lastStep = e->SequencerStep;
    }
    bool ok = std::fabs(e->PosX - x) < 1e-9 && std::fabs(e->PosY - y) < 1e-9 &&
              e->AnchorX[MidbossLeftSlide] == sL && e->AnchorX[MidbossRightSlide] == sR &&
              e->AnchorY[MidbossCentreLength] == lc && e->AnchorY[MidbossLeftLength] == ll &&
              e->AnchorY[MidbossRightLength] == lr;
    const double* gx[3] = {e->PartX, e->Part2X, e->Part3X};
    const double* gy[3] = {e->PartY, e->Part2Y, e->Part3Y};
    for (int c = 0; c < 3; c++) {
      for (int j = 0; j < 8; j++) {
        ok = ok && std::fabs(gx[c][j] - chain[c][0][j]) < 1e-6 && std::fabs(gy[c][j] - chain[c][1][j]) < 1e-6;
      }
    }
    if (!ok && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << " (step " << e->SequencerStep << "): at " << e->PosX << ", "
                    << e->PosY << " slides " << e->AnchorX[MidbossLeftSlide] << " "
                    << e->AnchorX[MidbossRightSlide] << " lengths " << e->AnchorY[MidbossCentreLength]
                    << " " << e->AnchorY[MidbossLeftLength] << " centre tip " << e->Part3X[0] << ", "
                    << e->Part3Y[0] << "; expected " << x << ", " << y << " slides " << sL << " " << sR
                    << " lengths " << lc << " " << ll << " centre tip " << chain[2][0][0] << ", "
                    << chain[2][1][0];
    }
  }
  EXPECT_EQ(seen, model);
  // How long each part of the program lasts.
  EXPECT_EQ(grow, 200);
  EXPECT_EQ(hold, 801);
  EXPECT_EQ(shrink, 200);
  EXPECT_EQ(spread, 25);
  EXPECT_EQ(sideGrow, 180);
  EXPECT_EQ(sideHold, 901);
  EXPECT_EQ(sideShrink, 72);
  EXPECT_EQ(close, 25);
  ASSERT_GE(model.size(), 3u);
  EXPECT_EQ(model[1].Step, 10);
  EXPECT_EQ(model[2].Update - model[1].Update, patternCalls - 1);
  // Gone once more than its height (240) above the top.
  EXPECT_GT(removedOn, 0);
  EXPECT_LT(y, -240.0);
  EXPECT_GE(y + 1, -240.0);
}

}  // namespace
