// The large charging bullets' child emissions read exactly: the frame of each
// emission and every child's type, angle and speed, worked out from the
// emission formulas for each mode and each Param1.
#include <cmath>
#include <string>
#include <vector>

#include "bullet_fixture.h"
#include "emission_fixture.h"

namespace emission_test {
namespace {

using bullet_test::WorldTest;

class ChargingBullets : public WorldTest {};

// Updates of a charge that grows by `step` until its scale reaches 1 (the
// frame that finds it there is the next one).
int GrowthUpdates(double step) {
  double scale = 0;
  int n = 0;
  while (scale < 1.0) {
    scale += step;
    n++;
  }
  return n;
}

// Steps the bullet alone (its children are not updated, so they keep their
// spawn values) and returns each frame's children, by frame, for `frames`
// frames, with the generator's state before each frame.
struct Emitted {
  int Frame;
  RandomState Rng;
  std::vector<Bullet> Got;
};

std::vector<Emitted> Emissions(EnemyBullet* b, int frames) {
  std::vector<Emitted> out;
  for (int f = 1; f <= frames; f++) {
    Emitted s{f, {}, {}};
    GetRandomState(&s.Rng);
    size_t had = 0;
    EnemyBulletList.ForEach([&](EnemyBullet&) { had++; });
    UpdateEnemyBullet(b);
    size_t i = 0;
    EnemyBulletList.ForEach([&](EnemyBullet& c) {
      if (i++ >= had) s.Got.push_back({c.Type, c.PosX, c.PosY, c.Angle, c.Speed});
    });
    if (!s.Got.empty()) out.push_back(s);
  }
  return out;
}

const char* const ModeNames[] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

TEST_F(ChargingBullets, Type25SpiralsEveryEmissionOfItsTurnByMode) {
  for (int mode = 0; mode < 4; mode++) {
    for (int p1 : {0, 1}) {
      SCOPED_TRACE(std::string(ModeNames[mode]) + " p1 " + std::to_string(p1));
      bullet_test::ResetWorld();
      DifficultyMode = mode;
      EnemyBullet* b = bullet_test::Spawn(25, 300, 40, 90, 0, p1);
      const std::vector<Emitted> got = Emissions(b, 300);
      ASSERT_EQ(got.size(), 40u);  // one full turn, then no more
      const int first = GrowthUpdates(0.03) + 1 + 20;
      for (int k = 0; k < 40; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got[k].Frame, first + 3 * k);
        const bool fwd = p1 == 0;
        Wants w;
        if (mode == 0) {
          w.push_back({12, fwd ? (k + 30) * 9.0 : (30 - k) * 9.0, 2.3});
        } else if (mode == 2) {
          for (int i = 0; i < 3; i++) w.push_back({13, fwd ? 230 + 9.0 * k + 20 * i : 260 - 9.0 * k + 30 * i, 3.0});
          for (int i = 0; i < 3; i++) w.push_back({12, fwd ? 250 + 9.0 * k + 20 * i : 240 - 9.0 * k + 30 * i, 3.3});
        } else {
          w.push_back({13, fwd ? 250 + 9.0 * k : 290 - 9.0 * k, 3.0});
          w.push_back({12, fwd ? 270 + 9.0 * k : 270 - 9.0 * k, 3.3});
        }
        ExpectBullets(got[k].Got, w);
      }
    }
  }
}

TEST_F(ChargingBullets, Type26SpreadsBackwardTurningFiveDegreesAnEmission) {
  for (int mode = 0; mode < 4; mode++) {
    for (int p1 : {0, 1}) {
      SCOPED_TRACE(std::string(ModeNames[mode]) + " p1 " + std::to_string(p1));
      bullet_test::ResetWorld();
      DifficultyMode = mode;
      const double heading = 80;
      EnemyBullet* b = bullet_test::Spawn(26, 300, 20, heading, 0, p1);
      const std::vector<Emitted> got = Emissions(b, GrowthUpdates(0.03) + 21 + 4 * 11);
      ASSERT_EQ(got.size(), 12u);
      const int first = GrowthUpdates(0.03) + 1 + 20;
      for (int k = 0; k < 12; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got[k].Frame, first + 4 * k);
        const double base = p1 == 0 ? heading - 180 + 5 * k : heading + 180 - 5 * k;
        Wants w;
        if (mode == 0) AddFan(w, 7, base, 2, 10, 3.0);
        if (mode == 1 || mode == 3) AddFan(w, 7, base, 3, 10, 4.0);
        if (mode == 2) AddFan(w, 7, base, 6, 10, 4.0);
        ExpectBullets(got[k].Got, w);
      }
    }
  }
}

TEST_F(ChargingBullets, Type16SendsSidePairsTurningByFiveEachEmission) {
  for (int mode = 0; mode < 4; mode++) {
    for (int p1 : {0, 1}) {
      SCOPED_TRACE(std::string(ModeNames[mode]) + " p1 " + std::to_string(p1));
      bullet_test::ResetWorld();
      DifficultyMode = mode;
      const double heading = 100;
      EnemyBullet* b = bullet_test::Spawn(16, 300, 20, heading, 0.2, p1);
      const int every = mode == 0 ? 10 : 7;
      const int first = GrowthUpdates(0.05) + 1;
      const std::vector<Emitted> got = Emissions(b, first + 5 * every);
      ASSERT_EQ(got.size(), 6u);
      for (int k = 0; k < 6; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(got[k].Frame, first + every * k);
        const double o = p1 == 0 ? 5.0 * k : -5.0 * k;
        std::vector<double> speeds = {3.0};
        if (mode == 0) speeds = {2.0};
        if (mode == 2) speeds = {3.2, 3.5, 3.8};
        Wants w;
        for (double v : speeds) {
          w.push_back({7, heading + 90 + o, v});
          w.push_back({7, heading - 90 + o, v});
        }
        ExpectBullets(got[k].Got, w);
      }
    }
  }
}

TEST_F(ChargingBullets, Type14LaunchesThenSpraysTenPairsOfRandomSpread) {
  for (int mode = 0; mode < 4; mode++) {
    SCOPED_TRACE(ModeNames[mode]);
    bullet_test::ResetWorld();
    DifficultyMode = mode;
    Enemy* owner = bullet_test::AddBareEnemy(300, 100);
    const double heading = 75;
    EnemyBullet* b = bullet_test::Spawn(14, 300, 120, heading, 1.0, 0, 0, owner);
    // Grown on the update after the last growth; 21 more updates in the
    // charged state; the launch update sprays at once.
    const int first = GrowthUpdates(0.05) + 1 + 21;
    const std::vector<Emitted> got = Emissions(b, first + 60);
    ASSERT_EQ(got.size(), 10u);
    for (int k = 0; k < 10; k++) {
      SCOPED_TRACE(k);
      EXPECT_EQ(got[k].Frame, first + 4 * k);
      RandomState keep;
      GetRandomState(&keep);
      SetRandomState(got[k].Rng);
      Wants w;
      for (int i = 0; i < 2; i++) {
        const int r1 = static_cast<int>(RandomUpTo(20));
        const int r2 = static_cast<int>(RandomUpTo(10));
        const int r3 = static_cast<int>(RandomUpTo(10));
        w.push_back({9, heading + r2 - r3, 3.5 - 0.1 * r1});
      }
      SetRandomState(keep);
      ExpectBullets(got[k].Got, w);
    }
  }
}

}  // namespace
}  // namespace emission_test
