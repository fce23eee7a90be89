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
    // The glide ends on frame 51, so pattern 1's call n falls on frame 51 + n.
    // The step that stops the pattern on frame 1202 still calls it: call 1151,
    // the 171st of its sixth 196-call cycle, is the cycle's last stream slot
    // (slot 29), which fires in every mode.
    ASSERT_EQ(FoundSpentOn(8.0, 0.16), 51);
    EXPECT_EQ(fired.back(), 1202);
    EXPECT_EQ(e->Phase, 1);
  }
}

// The limit counts across the transition: a first life ended on frame 1190
// starts a recoil (about 25 frames) on 1191, and the climb that frame 1201
// starts replaces it. The recoil never ends, so the carrier stays in state 2,
// fires nothing more and leaves the play field without its second life: no
// items, no score, no bonus waves.
TEST_F(LateKinds, Kind32WhoseLimitComesDuringItsTransitionClimbsAwayInIt) {
  Fresh(1);
  Enemy* e = Spawn(32, 320, -60);
  EnemyRef ref = EnemyRef::To(e);
  for (int f = 1; f < 1190; f++) {
    Frame();
    ClearEnemyBullets();
  }
  KillOnThisFrame(e);
  Frame();   // 1190: the phase rule ends the first life
  ASSERT_EQ(e->Phase, 2);
  ClearOutputs();
  const int score = Score;
  StageState.BonusWaveFlag = 0;
  Frame();   // 1191: the armour blows off, the recoil starts
  EXPECT_EQ(e->MoveMode, 40);
  EXPECT_DOUBLE_EQ(e->VelY, -4.0 + 0.16);
  Frames(9);   // to 1200, still recoiling
  EXPECT_EQ(e->MoveMode, 40);
  EXPECT_LT(e->VelY, 0);
  ClearOutputs();
  Frame();   // 1201
  EXPECT_EQ(e->MoveMode, 30);
  EXPECT_EQ(e->VelY, -0.7);
  int left = 0, offProgram = 0;
  const std::vector<int> fired = FramesFiring(-1, 1000, [&](int f) {
    const Enemy* c = ref.Get();
    if (c == nullptr) {
      if (left == 0) left = f;
    } else if (c->Phase != 2 || c->MoveMode != 30) {
      offProgram++;
    }
  });
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(offProgram, 0);
  EXPECT_GT(left, 0);
  EXPECT_EQ(Score, score);
  EXPECT_TRUE(kind_test::Items().empty());
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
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
      // State 3 runs in the frame the transition ends: its 120 calm frames
      // count from there, so the first volley leaves 120 frames later; then
      // a volley every P.
      EXPECT_EQ(got.Frame, n == 0 ? 120 : every[mode]);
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
