// The stage-4 boss's bursts as the player meets them: the first emission of
// the side-stop burst, the climb burst and the pods of phase 3, bullet by
// bullet for every mode, with the expected bullets worked out here from the
// pattern rules; and the pods' patrol rules.
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "bosses/stage4_boss.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;

constexpr double DegToRad = 0.01745329238474369;
constexpr double Pi = 3.1415927410125732;

struct Shot {
  int Type;
  double X, Y, Angle, Speed;
};

double AimFrom(double x, double y) { return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / Pi; }

// RandomUpTo(n) - RandomUpTo(n), first draw first.
int Spread(int n) {
  const int a = RandomUpTo(n);
  const int b = RandomUpTo(n);
  return a - b;
}

// n bullets at turn + (k + 1/2) 360 / n, k = 1..n.
void Ring(std::vector<Shot>* out, int type, double x, double y, int n, double turn, double speed) {
  for (int k = 1; k <= n; k++) out->push_back({type, x, y, turn + (k + 0.5) * 360.0 / n, speed});
}

std::vector<Shot> LiveShots(int onlyType = -1, int orType = -1) {
  std::vector<Shot> shots;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
    if (onlyType < 0 || b.Type == onlyType || b.Type == orType) {
      shots.push_back({b.Type, b.PosX, b.PosY, b.Angle, b.Speed});
    }
  });
  return shots;
}

void ExpectSameShots(const std::vector<Shot>& got, const std::vector<Shot>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].Type, want[i].Type);
    EXPECT_NEAR(got[i].X, want[i].X, 1e-9);
    EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9);
    EXPECT_NEAR(got[i].Angle, want[i].Angle, 1e-9);
    EXPECT_NEAR(got[i].Speed, want[i].Speed, 1e-12);
  }
}

// ACCEL fires the side-stop and climb bursts as HEAVEN, the pods as ORIGINAL.
const char* const ModeNames[4] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

class Stage4BossBursts : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    PlayerX = 320;
    PlayerY = 400;
    PlayerAimX = 320;
    PlayerAimY = 396;
  }

  // The boss after its entry, put straight into `phase` at the home point.
  Enemy* BossInPhase(int phase) {
    Enemy* e = Spawn(230, 180, -120);
    for (int i = 0; i < 46; i++) UpdateEnemies();
    e->Phase = phase;
    ZeroPatternWork(e);
    e->PosX = 320;
    e->PosY = 90;
    e->VelX = 0;
    e->VelY = 0;
    e->Facing = 90;
    e->MoveMode = phase == 3 ? Boss4SwayUpDown : Boss4Sway;
    e->ShotCollisionMode = CollideShotsAndBody;
    return e;
  }

  // One enemy pass with the bullet list emptied first, so the list then
  // holds exactly what this frame fired; `before` is the generator's state
  // at the start of the frame.
  static void Frame(RandomState* before) {
    ClearEnemyBullets();
    GetRandomState(before);
    UpdateEnemies();
  }

  // Replays the frame's draws from `before` through `expect`, then checks
  // that the frame drew exactly those.
  template <typename F>
  static std::vector<Shot> Expected(const RandomState& before, F expect) {
    RandomState after, mine;
    GetRandomState(&after);
    SetRandomState(before);
    std::vector<Shot> want;
    expect(&want);
    GetRandomState(&mine);
    EXPECT_TRUE(SameRandomState(mine, after)) << "the frame drew other numbers";
    SetRandomState(after);
    return want;
  }

  // Every bullet of the list survives one bullet pass.
  static int SurvivorsOfOnePass() {
    EnemyBulletList.Pass([](EnemyBullet& b) { UpdateEnemyBullet(&b); });
    return CountBullets();
  }
};

TEST_F(Stage4BossBursts, ClimbBurstFiresOnTheClimbsThirtiethFrameOnScreen) {
  struct Row {
    int Mode;
    int Volleys, RingSize, RingsPerVolley, Bullets;
  };
  const Row rows[] = {
      {0, 5, 21, 1, 105}, {1, 10, 27, 1, 270}, {2, 10, 27, 2, 540}, {3, 5, 21, 1, 105},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ModeNames[row.Mode]);
    DifficultyMode = row.Mode;
    Enemy* e = BossInPhase(5);
    RandomState before;
    int climbFrame = 0, firedOn = 0;
    std::vector<Shot> got, want;
    int survivors = -1;
    for (int frame = 1; frame <= 3000 && firedOn == 0; frame++) {
      const double x = e->PosX, y = e->PosY;
      const bool climbing = e->MoveMode == Boss4Dash && e->MoveStep == 30;
      Frame(&before);
      if (e->MoveMode == Boss4Dash && e->MoveStep == 30) climbFrame = climbing ? climbFrame + 1 : 1;
      got = LiveShots(0);
      if (got.empty()) continue;
      firedOn = climbFrame;
      want = Expected(before, [&](std::vector<Shot>* out) {
        const double a = AimFrom(x, y);
        for (int i = 0; i < row.Volleys; i++) {
          const int j = Spread(13);
          Ring(out, 0, x, y, row.RingSize, a + j, 1.5 + 0.3 * i);
          if (row.RingsPerVolley == 2) {
            const int j2 = Spread(13);
            Ring(out, 0, x, y, row.RingSize, a + j2, 1.7 + 0.3 * i);
          }
        }
      });
      EXPECT_LT(y, 480.0);
      survivors = SurvivorsOfOnePass();
    }
    EXPECT_EQ(firedOn, 30);
    EXPECT_EQ(static_cast<int>(got.size()), row.Bullets);
    ExpectSameShots(got, want);
    EXPECT_EQ(survivors, row.Bullets);
    ClearEnemy(e);
    ClearEnemyBullets();
  }
}

TEST_F(Stage4BossBursts, SideStopBurstFiresOnTheStopsFirstFrame) {
  struct Row {
    int Mode;
    int BigRing, SmallRing;
    bool Doubled;
    int Bullets;
  };
  const Row rows[] = {
      {0, 21, 14, false, 175}, {1, 27, 20, false, 235}, {2, 27, 20, true, 470}, {3, 21, 14, false, 175},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ModeNames[row.Mode]);
    DifficultyMode = row.Mode;
    Enemy* e = BossInPhase(5);
    RandomState before;
    int stopsSeen = 0, firedOnStopFrame = 0;
    std::vector<Shot> got, want;
    for (int frame = 1; frame <= 3000 && stopsSeen == 0; frame++) {
      const double x = e->PosX, y = e->PosY;
      const bool running = e->MoveMode == Boss4Dash && e->MoveStep == 10;
      Frame(&before);
      got = LiveShots(12, 13);
      const bool stopBegan = running && e->MoveStep == 20;
      if (!stopBegan) {
        EXPECT_TRUE(got.empty()) << "frame " << frame;
        continue;
      }
      stopsSeen++;
      // The stop begins on the run's first frame outside the play field.
      EXPECT_TRUE(x < 140 || x > 500);
      firedOnStopFrame = got.empty() ? 0 : 1;
      want = Expected(before, [&](std::vector<Shot>* out) {
        const double a = AimFrom(x, y);
        for (int i = 0; i < 5; i++) {
          const int j = Spread(3);
          Ring(out, 12, x, y, row.BigRing, a + j, 3.0 + 0.3 * i);
          if (row.Doubled) {
            const int j2 = Spread(3);
            Ring(out, 12, x, y, row.BigRing, a + j2, 3.5 + 0.3 * i);
          }
        }
        for (int i = 0; i < 5; i++) {
          const int j = Spread(10);
          Ring(out, 13, x, y, row.SmallRing, a + j, 1.0 + 0.2 * i);
          if (row.Doubled) {
            const int j2 = Spread(10);
            Ring(out, 13, x, y, row.SmallRing, a + j2, 1.5 + 0.2 * i);
          }
        }
      });
    }
    EXPECT_EQ(stopsSeen, 1);
    EXPECT_EQ(firedOnStopFrame, 1);
    EXPECT_EQ(static_cast<int>(got.size()), row.Bullets);
    ExpectSameShots(got, want);
    ClearEnemy(e);
    ClearEnemyBullets();
  }
}

// With the ship at (320, 400): the bottom pod lines up at once and fires
// on patrol frames 90 to 209; the left pod, riding down from y 240, lines
// up at y 398 on frame 79 and fires on frames 109 to 198; the right pod
// rides up and does not fire; the heading follows the ship until frame 240.
// The pattern starts on patrol frame 122, so its first call fires the
// bottom pod, the left pod and one aimed shot of the following heading.
TEST_F(Stage4BossBursts, PodsFirstEmissionComesFromTheHoldersInTheirFiringState) {
  struct Row {
    int Mode;
    bool Heaven, Hell;
    double PodSpeed;
    int Bullets;
  };
  const Row rows[] = {
      {0, true, false, 3.0, 5}, {1, false, false, 4.0, 7}, {2, false, true, 4.0, 20}, {3, false, false, 4.0, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ModeNames[row.Mode]);
    DifficultyMode = row.Mode;
    Enemy* e = BossInPhase(3);
    RandomState before;
    int patrolFrame = 0, firstOn = 0;
    std::vector<Shot> got, want;
    for (int frame = 1; frame <= 2000 && firstOn == 0; frame++) {
      const double x = e->PosX, y = e->PosY, facing = e->Facing;
      const double pod1x = e->AnchorX[1], pod1y = e->AnchorY[1];
      const double pod3x = e->AnchorX[3], pod3y = e->AnchorY[3];
      Frame(&before);
      if (patrolFrame > 0 || e->MoveMode == Boss4PodPatrol) patrolFrame++;
      got = LiveShots();
      if (got.empty()) continue;
      firstOn = patrolFrame;
      want = Expected(before, [&](std::vector<Shot>* out) {
        auto point = [&](double px, double py, double angle) {
          if (row.Hell) {
            for (int i = 0; i < 3; i++) out->push_back({7, px, py, angle - 5 + 5 * i, row.PodSpeed});
          } else {
            out->push_back({7, px, py, angle, row.PodSpeed});
          }
        };
        for (int dx = -20; dx <= 20; dx += 20) {
          if (!(row.Heaven && dx == 0)) point(pod3x + dx, pod3y - 40, 270);
        }
        for (int dy = -40; dy <= 0; dy += 20) {
          if (!(row.Heaven && dy == -20)) point(pod1x + 40, pod1y + dy, 0);
        }
        const double mx = x + 32 * std::cos(facing * DegToRad);
        const double my = y + 32 * std::sin(facing * DegToRad);
        const int j = Spread(20);
        out->push_back({13, mx, my, facing + j, row.Heaven ? 3.0 : 3.5});
        if (row.Hell) {
          const int j2 = Spread(20);
          out->push_back({13, mx, my, facing + j2, 4.0});
        }
      });
    }
    EXPECT_EQ(firstOn, 122);
    EXPECT_EQ(static_cast<int>(got.size()), row.Bullets);
    ExpectSameShots(got, want);
    ClearEnemy(e);
    ClearEnemyBullets();
  }
}

// Each holder fires only in its firing state: over a long patrol with the
// ship moving about, every pod volley comes from a pod that was firing.
TEST_F(Stage4BossBursts, PodsFireOnlyFromTheirFiringState) {
  DifficultyMode = 1;
  Enemy* e = BossInPhase(3);
  RandomState before;
  int bottomVolleys = 0, leftVolleys = 0, rightVolleys = 0, wallVolleys = 0;
  for (int frame = 1; frame <= 2400; frame++) {
    PlayerX = 200 + 120 * std::sin(frame * 0.013);
    PlayerY = 300 + 140 * std::sin(frame * 0.021);   // below the boss
    PlayerAimX = PlayerX;
    PlayerAimY = PlayerY - 4;
    const int bottom = e->MoveStep, left = e->MoveStep2, right = e->RightPodState;
    const int heading = e->HeadingState;
    Frame(&before);
    int up = 0, across = 0, back = 0, along = 0;
    for (const Shot& s : LiveShots(7)) {
      if (s.Angle == 270) up++;
      else if (s.Angle == 0) across++;
      else if (s.Angle == 180) back++;
      else along++;
    }
    if (up > 0) {
      EXPECT_EQ(bottom, 30) << frame;
      bottomVolleys++;
    }
    if (across > 0) {
      EXPECT_EQ(left, 40) << frame;
      leftVolleys++;
    }
    if (back > 0) {
      EXPECT_EQ(right, 40) << frame;
      rightVolleys++;
    }
    if (along > 0) {
      EXPECT_EQ(heading, 30) << frame;
      wallVolleys++;
    }
  }
  EXPECT_GT(bottomVolleys, 0);
  EXPECT_GT(leftVolleys, 0);
  EXPECT_GT(rightVolleys, 0);
  EXPECT_GT(wallVolleys, 0);
}

// The patrol rules on one frame of the movement step: the side pods bounce
// between y 0 and 480 and line up with the ship strictly within 4 pixels
// after more than 60 frames; the bottom pod follows the ship's x and lines
// up after at least 60.
TEST_F(Stage4BossBursts, PodsLineUpStrictlyWithinFourPixelsAfterTheirFrameThresholds) {
  struct Row {
    const char* Name;
    int Pod;            // 1 left, 3 bottom
    double Start;       // the pod's y (side) or x (bottom) before the frame
    double Ship;        // PlayerY (side) or PlayerX (bottom)
    int Frames;         // the pod's frame counter before the frame
    bool Warns;
  };
  const Row rows[] = {
      {"side: 3.9 below after 61", 1, 300, 302 + 3.9, 60, true},
      {"side: 3.9 above after 61", 1, 300, 302 - 3.9, 60, true},
      {"side: exactly 4 below", 1, 300, 306, 60, false},
      {"side: exactly 4 above", 1, 300, 298, 60, false},
      {"side: lined up after only 60", 1, 300, 302, 59, false},
      {"bottom: 3.9 right after 60", 3, 300, 302 + 3.9, 59, true},
      {"bottom: exactly 4 right", 3, 300, 306, 59, false},
      {"bottom: lined up after only 59", 3, 300, 302, 58, false},
      {"bottom: reaches the ship", 3, 300, 300, 59, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    Enemy* e = Spawn(230, 180, -120);
    e->MoveMode = Boss4PodPatrol;
    e->MoveStep = 10;
    e->MoveStep2 = 10;
    e->RightPodState = 20;
    e->HeadingState = 10;
    e->AnchorX[1] = 140;
    e->AnchorY[1] = 240;
    e->AnchorX[2] = 500;
    e->AnchorY[2] = 240;
    e->AnchorX[3] = 320;
    e->AnchorY[3] = 460;
    PlayerX = 140;   // away from the bottom pod
    PlayerY = 40;    // away from the side pods
    if (row.Pod == 1) {
      e->AnchorY[1] = row.Start;
      e->LeftPodFrames = row.Frames;
      PlayerY = row.Ship;
    } else {
      e->AnchorX[3] = row.Start;
      e->MoveFrames = row.Frames;
      PlayerX = row.Ship;
    }
    Stage4BossMove(e);
    if (row.Pod == 1) {
      EXPECT_EQ(e->AnchorY[1], row.Start + 2);
      EXPECT_EQ(e->MoveStep2, row.Warns ? 30 : 10);
      EXPECT_EQ(e->LeftPodFrames, row.Warns ? 1 : row.Frames + 1);
    } else {
      EXPECT_EQ(e->AnchorX[3], row.Ship == row.Start ? row.Start : row.Start + 2);
      EXPECT_EQ(e->MoveStep, row.Warns ? 20 : 10);
    }
    ClearEnemy(e);
  }

  // Bounces: riding down the left pod turns at 480 and steps up in the same
  // frame; riding up the right pod turns below 0.
  Enemy* e = Spawn(230, 180, -120);
  e->MoveMode = Boss4PodPatrol;
  e->MoveStep = 10;
  e->MoveStep2 = 10;
  e->RightPodState = 20;
  e->HeadingState = 10;
  e->AnchorX[3] = 320;
  PlayerX = 320;
  PlayerY = -100;
  e->AnchorY[1] = 480;
  e->AnchorY[2] = 0;
  Stage4BossMove(e);
  EXPECT_EQ(e->MoveStep2, 20);
  EXPECT_EQ(e->AnchorY[1], 480.0);
  EXPECT_EQ(e->RightPodState, 10);
  EXPECT_EQ(e->AnchorY[2], -2.0);
  Stage4BossMove(e);
  EXPECT_EQ(e->AnchorY[1], 478.0);
  EXPECT_EQ(e->AnchorY[2], 0.0);
}

// Warning and firing last 30 and 90 frames for a side pod, 30 and 120 for
// the bottom pod, 60 and 120 for the heading, which follows for 241 frames.
TEST_F(Stage4BossBursts, PatrolStatesLastTheirFrames) {
  Enemy* e = Spawn(230, 180, -120);
  e->MoveMode = Boss4PodPatrol;
  e->AnchorX[1] = 140;
  e->AnchorY[1] = 240;
  e->AnchorX[2] = 500;
  e->AnchorY[2] = 240;
  e->AnchorX[3] = 320;
  e->AnchorY[3] = 460;
  PlayerX = 320;
  PlayerY = 302;   // the left pod lines up on frame 31 (y 302) but only fires after frame 60
  std::vector<int> left, bottom, heading;
  for (int frame = 1; frame <= 500; frame++) {
    Stage4BossMove(e);
    left.push_back(e->MoveStep2);
    bottom.push_back(e->MoveStep);
    heading.push_back(e->HeadingState);
  }
  auto runs = [](const std::vector<int>& states) {
    std::vector<std::pair<int, int>> r;   // (state, frames)
    for (int s : states) {
      if (r.empty() || r.back().first != s) r.push_back({s, 0});
      r.back().second++;
    }
    return r;
  };
  // Bottom: follows 59 frames, warns from frame 60 for 30, fires 120,
  // follows again.
  const auto b = runs(bottom);
  ASSERT_GE(b.size(), 4u);
  EXPECT_EQ(b[0], std::make_pair(10, 59));
  EXPECT_EQ(b[1], std::make_pair(20, 30));
  EXPECT_EQ(b[2], std::make_pair(30, 120));
  EXPECT_EQ(b[3].first, 10);
  // Heading: follows 240 frames, warns 60, fires 120.
  const auto h = runs(heading);
  ASSERT_GE(h.size(), 3u);
  EXPECT_EQ(h[0], std::make_pair(10, 240));
  EXPECT_EQ(h[1], std::make_pair(20, 60));
  EXPECT_EQ(h[2], std::make_pair(30, 120));
  // Left pod: rides down to 480 and back up (it passes y 302 on frame 31
  // too soon), lines up again on its way up, warns 30 frames, fires 90, then
  // resumes riding up.
  const auto l = runs(left);
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0].first, 10);
  EXPECT_EQ(l[1].first, 20);
  EXPECT_EQ(l[2], std::make_pair(30, 30));
  EXPECT_EQ(l[3], std::make_pair(40, 90));
  EXPECT_EQ(l[4].first, 20);
}

}  // namespace
