// The long programs of kinds 25, 28 and 32: when each stops attacking or
// climbs away, and kind 32's second life after its calm, volley by volley.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "emission_fixture.h"

namespace emission_test {
namespace {

using kind_test::KindTest;

class LateKinds : public KindTest {
 protected:
  void Fresh(int mode) {
    ClearEnemies();
    ClearOutputs();
    EnemySerialCounter = 0;
    SeedRandom(13);
    SetMode(mode);
    StageState.StageNumber = 5;
    PlaceShip(260, 420);
  }
};

const char* const ModeNames[] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

// Frames that fired a bullet of `type` (any type for -1), over `frames`
// passes; `each` runs after every pass.
std::vector<int> FramesFiring(int type, int frames, const std::function<void(int)>& each = {}) {
  std::vector<int> out;
  for (int f = 1; f <= frames; f++) {
    // The bullets are not updated here, so last frame's can go.
    ClearEnemyBullets();
    UpdateEnemies();
    bool fired = false;
    EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
      if (type < 0 || b.Type == type) fired = true;
    });
    if (fired) out.push_back(f);
    if (each) each(f);
  }
  return out;
}

TEST_F(LateKinds, Kind25ClimbsAwayOnTheFrameOfItsThirtiethAimedFan) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(ModeNames[mode]);
    Fresh(mode);
    Enemy* e = Spawn(25, 320, -60);
    int climb = 0;
    int modeAtClimb = 0;
    const std::vector<int> fans = FramesFiring(12, 1500, [&](int f) {
      if (climb == 0 && e->Alive && e->VelY == -1.0) {
        climb = f;
        modeAtClimb = e->MoveMode;
      }
    });
    ASSERT_EQ(fans.size(), 30u);
    // Three runs of ten, N frames apart inside a run.
    const int every = mode == 0 ? 18 : 13;
    for (int run = 0; run < 3; run++) {
      for (int i = 1; i < 10; i++) EXPECT_EQ(fans[run * 10 + i] - fans[run * 10 + i - 1], every);
    }
    EXPECT_EQ(climb, fans.back());
    EXPECT_EQ(modeAtClimb, 30);
  }
  // Nothing at all leaves once it climbs.
  Fresh(1);
  Spawn(25, 320, -60);
  const std::vector<int> fans = FramesFiring(12, 1500);
  ASSERT_EQ(fans.size(), 30u);
  Fresh(1);
  Spawn(25, 320, -60);
  const std::vector<int> any = FramesFiring(-1, 1500);
  ASSERT_FALSE(any.empty());
  EXPECT_EQ(any.back(), fans.back());
}

TEST_F(LateKinds, Kind28ClimbsAfter1500FramesOfAttackAndKeepsFiring) {
  Fresh(1);
  Enemy* e = Spawn(28, 320, -60);
  const int start = FoundSpentOn(8.5, 0.2) + 1;  // the first frame of its attack
  int climb = 0;
  FramesFiring(12, start + 1500, [&](int f) {
    if (climb == 0 && e->Alive && e->VelY == -1.0) climb = f;
  });
  EXPECT_EQ(climb, start + 1500);
  ClearOutputs();
  EXPECT_FALSE(FramesFiring(12, 60).empty());
  EXPECT_FALSE(FramesFiring(7, 60).empty());
}

TEST_F(LateKinds, Kind32GivesUpItsFirstLifeAfter1200Frames) {
  for (int mode = 0; mode < 4; mode++) {
    SCOPED_TRACE(ModeNames[mode]);
    Fresh(mode);
    Enemy* e = Spawn(32, 320, -60);
    int climb = 0;
    const std::vector<int> fired = FramesFiring(-1, 1300, [&](int f) {
      if (climb == 0 && e->Alive && e->VelY == -0.7) climb = f;
    });
    EXPECT_EQ(climb, 1201);
    ASSERT_FALSE(fired.empty());
    // Its first life fires until the climb begins, and no later than the
    // frame after (the step that stops the pattern still calls it once).
    EXPECT_GT(fired.back(), 1150);
    EXPECT_LE(fired.back(), 1202);
    EXPECT_EQ(e->Phase, 1);
  }
}

TEST_F(LateKinds, Kind32SecondLifeFiresAfterACalmOf120FramesWithHellGroups) {
  for (int mode = 0; mode < 4; mode++) {
    SCOPED_TRACE(ModeNames[mode]);
    Fresh(mode);
    Enemy* e = Spawn(32, 320, -60);
    Frames(FoundSpentOn(8.0, 0.16) + 1);
    KillOnThisFrame(e);
    int guard = 0;
    while (e->Phase != 3 && guard++ < 300) Frame();
    ASSERT_EQ(e->Phase, 3);
    ClearOutputs();
    const int every[] = {7, 5, 4, 5};
    for (int n : {0, 1}) {
      SCOPED_TRACE(n);
      const Emission got = RunToEmission(e, 200);
      // 120 calm frames after the frame of the change, then a volley every P.
      EXPECT_EQ(got.Frame, n == 0 ? 121 : every[mode]);
      const double s = Sin(17 * n), a = 15.0 * n;
      const double lx = got.EnemyX - 52, rx = got.EnemyX + 52, y = got.EnemyY - 24;
      struct Group {
        double X;
        int Type;
        double A, V;
        bool HellOnly;
      };
      const Group groups[] = {
          {lx, 12, a, 4 + 2 * s, false},         {rx, 12, -a, 4 - 2 * s, false},
          {lx, 12, a, 3 + 2 * s, true},          {rx, 12, -a, 3 - 2 * s, true},
          {lx, 13, a + 20, 3 + 2 * s, false},    {rx, 13, -a - 20, 3 - 2 * s, false},
          {lx, 13, a + 20, 2.5 + 2 * s, true},   {rx, 13, -a - 20, 2.5 - 2 * s, true},
      };
      Wants w;
      for (const Group& g : groups) {
        if (g.HellOnly && mode != 2) continue;
        for (double o : {-120.0, 0.0, 120.0}) w.push_back({g.Type, g.A + o, g.V, g.X, y});
      }
      ExpectBullets(got.Got, w);
    }
  }
}

}  // namespace
}  // namespace emission_test
