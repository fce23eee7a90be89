// The bullet types that sow bullets or change themselves, read exactly: the
// frame of each child emission and every child's type, angle, speed and start
// point in each mode, and the speed and turn rules of the types that only
// change their own state. The expected rows come from the behaviour formulas,
// worked out here (random draws replayed from the generator's state).
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bullet_fixture.h"
#include "emission_fixture.h"

namespace emission_test {
namespace {

using bullet_test::WorldTest;

class BulletTypeEmissions : public WorldTest {};

const char* const ModeNames[] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

// One update of the bullet with what it sowed.
struct Step {
  int Frame;
  double X, Y;      // the bullet before the update
  double Angle;     // its angle before the update
  RandomState Rng;  // the generator before the update
  std::vector<Bullet> Got;
};

// Updates the bullet alone (children are not updated) for at most `frames`
// frames or until it has gone; returns the frames that sowed bullets.
std::vector<Step> Sow(EnemyBullet* b, int frames, int* lastFrame = nullptr) {
  std::vector<Step> out;
  for (int f = 1; f <= frames && b->Alive; f++) {
    Step s{f, b->PosX, b->PosY, b->Angle, {}, {}};
    GetRandomState(&s.Rng);
    std::set<const EnemyBullet*> had;
    EnemyBulletList.ForEach([&](EnemyBullet& c) { had.insert(&c); });
    UpdateEnemyBullet(b);
    EnemyBulletList.ForEach([&](EnemyBullet& c) {
      if (had.count(&c) == 0 && c.Alive) s.Got.push_back({c.Type, c.PosX, c.PosY, c.Angle, c.Speed});
    });
    if (lastFrame != nullptr) *lastFrame = f;
    if (!s.Got.empty()) out.push_back(s);
  }
  return out;
}

// The frame on which a speed lowered by `d` each frame from `v0` is first 0 or below.
int StopFrame(double v0, double d) {
  double v = v0;
  int f = 0;
  do {
    v -= d;
    f++;
  } while (v > 0);
  return f;
}

struct Row {
  std::string Name;
  int Type, Mode;
  double X, Y, Angle, Speed, P1 = 0, P2 = 0;
  bool WithOwner = false;
  int Frames;                      // frames run
  std::vector<int> EmitFrames;     // every frame that sows, in order
  std::function<Wants(const Step&, int index)> Expect;
  int GoneAfter = 0;               // the frame after which the bullet is gone (0: it lives on)
  bool AnyOrder = false;           // children are placed by priority, not appended
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (int m = 0; m < 4; m++) {
    const std::string mode = ModeNames[m];
    const bool accel = m == 3;
    // Types 20 and 21: stop, wait 30 frames, burst at the aim and vanish; in
    // ACCEL they never stop.
    const int stop = StopFrame(1.0, 0.05);
    rows.push_back({"20 " + mode, 20, m, 250, 100, 90, 1.0, 0, 0, false, stop + 40,
                    accel ? std::vector<int>{} : std::vector<int>{stop + 30},
                    [](const Step& s, int) {
                      const double a = AimFrom(s.X, s.Y);
                      Wants w;
                      for (int i = 0; i < 7; i++) w.push_back({1, a - 9 + 3 * i, 4.0, s.X, s.Y});
                      return w;
                    },
                    accel ? 0 : stop + 30});
    rows.push_back({"21 " + mode, 21, m, 250, 100, 90, 1.0, 0, 0, false, stop + 40,
                    accel ? std::vector<int>{} : std::vector<int>{stop + 30},
                    [](const Step& s, int) {
                      const double a = AimFrom(s.X, s.Y);
                      Wants w;
                      for (int i = 0; i < 11; i++) w.push_back({5, a - 85 + 17 * i, 4.5, s.X, s.Y});
                      return w;
                    },
                    accel ? 0 : stop + 30});
    // Type 22: side pairs from its first update on, every N frames.
    {
      const int every[] = {12, 8, 7, 8};
      const int n = every[m];
      const double v = m == 2 ? 2.2 : 2.0;
      rows.push_back({"22 " + mode, 22, m, 300, 100, 30, 1.0, 0, 0, false, 1 + 2 * n,
                      {1, 1 + n, 1 + 2 * n},
                      [v](const Step& s, int) {
                        return Wants{{8, 30 - 90, v, s.X, s.Y}, {8, 30 + 90, v, s.X, s.Y}};
                      }});
    }
    // Type 24: stops on its first update and scatters every frame, one
    // bullet (two in HELL) of two draws each, until its 50th or 80th frame.
    {
      const int last = m == 0 ? 50 : 80;
      std::vector<int> frames;
      for (int f = 1; f <= last; f++) frames.push_back(f);
      const int per = m == 2 ? 2 : 1;
      rows.push_back({"24 " + mode, 24, m, 300, 200, 90, 0.05, 0, 0, false, last + 5, frames,
                      [per](const Step& s, int) {
                        Replay r(s.Rng);
                        Wants w;
                        for (int i = 0; i < per; i++) {
                          const int r1 = r.Up(20);
                          const int r2 = r.Up(360);
                          w.push_back({1, static_cast<double>(r2), 2.0 + 0.1 * r1, s.X, s.Y});
                        }
                        return w;
                      },
                      last});
    }
    // Type 27: ten aimed fans four frames apart, by Param1; speeds rise 0.3
    // a fan.
    {
      const double base = m == 0 ? 2.0 : 3.0;
      const struct {
        double P1, P2;
      } kinds[] = {{0, 0}, {0, 2}, {1, 1}, {2, 0}};
      for (const auto& k : kinds) {
        const double p1 = k.P1;
        const int n = static_cast<int>(k.P2) + 3;
        std::vector<int> frames;
        for (int i = 0; i < 10; i++) frames.push_back(1 + 4 * i);
        rows.push_back({"27 p1 " + std::to_string(static_cast<int>(p1)) + " n " +
                            std::to_string(n) + " " + mode,
                        27, m, 300, 100, 10, 0.5, p1, k.P2, false, 60, frames,
                        [p1, n, base](const Step& s, int k) {
                          const double a = AimFrom(s.X, s.Y);
                          Wants w;
                          for (int i = 0; i < n; i++) {
                            double angle = a + 40 * i - 20 * (n - 1);
                            if (p1 == 1) angle = Snap(24, a) + 50 * i - 25 * (n - 1);
                            if (p1 == 2) angle = Snap(12, a) + 50 * i - 25 * (n - 1);
                            w.push_back({7, angle, base + 0.3 * k, s.X, s.Y});
                          }
                          return w;
                        }});
      }
    }
    // Type 31: bursts where it first stands beyond the bottom edge: three
    // rings of 19 at 1 + 0.2 r, two degrees apart around the aim.
    rows.push_back({"31 " + mode, 31, m, 300, 470, 90, 3.0, 0, 0, false, 10, {5},
                    [](const Step& s, int) {
                      Replay r(s.Rng);
                      const double v = 1.0 + 0.2 * r.Up(5);
                      const double a = AimFrom(s.X, s.Y);
                      Wants w;
                      for (double off : {-2.0, 0.0, 2.0}) {
                        for (int k = 1; k <= 19; k++) {
                          w.push_back({19, a + off + 360.0 * k / 19, v, s.X, s.Y});
                        }
                      }
                      return w;
                    },
                    5});
  }
  return rows;
}

TEST_F(BulletTypeEmissions, EverySowingTypesChildrenByFrameAndMode) {
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.Name);
    bullet_test::ResetWorld();
    DifficultyMode = r.Mode;
    PlayerAimX = 260;
    PlayerAimY = 420;
    EnemyBullet* b = bullet_test::Spawn(r.Type, r.X, r.Y, r.Angle, r.Speed, r.P1, r.P2);
    int last = 0;
    const std::vector<Step> got = Sow(b, r.Frames, &last);
    std::vector<int> frames;
    for (const Step& s : got) frames.push_back(s.Frame);
    EXPECT_EQ(frames, r.EmitFrames);
    for (size_t i = 0; i < got.size() && i < r.EmitFrames.size(); i++) {
      SCOPED_TRACE(::testing::Message() << "emission " << i);
      ExpectBullets(got[i].Got, r.Expect(got[i], static_cast<int>(i)));
    }
    if (r.GoneAfter > 0) {
      EXPECT_EQ(last, r.GoneAfter);
      EXPECT_EQ(b->Alive, 0);
    } else {
      EXPECT_EQ(b->Alive, 1);
    }
  }
}

// Type 29 rides 80 pixels above its owner while it grows, waits 90 frames,
// draws its phase and lays pairs of slow starters when its timer mod 25
// meets it.
TEST_F(BulletTypeEmissions, Type29LaysPairsOnItsDrawnPhase) {
  for (int m = 0; m < 4; m++) {
    SCOPED_TRACE(ModeNames[m]);
    bullet_test::ResetWorld();
    DifficultyMode = m;
    Enemy* owner = bullet_test::AddBareEnemy(300.5, 300.25);
    EnemyBullet* b = bullet_test::Spawn(29, 250, 100, 90, 0.0, 0, 0, owner);
    double scale = 0;
    int grown = 0;
    while (scale < 1.0) {
      scale += 0.02;
      grown++;
    }
    const int draw = grown + 1 + 90;  // the update that finds the timer at 90
    // Before the draw: the frames ride on the owner and sow nothing.
    for (int f = 1; f < draw; f++) {
      UpdateEnemyBullet(b);
      if (f < grown) {
        EXPECT_DOUBLE_EQ(b->PosX, 300.5);
        EXPECT_DOUBLE_EQ(b->PosY, 300.25 - 80);
      }
    }
    EXPECT_EQ(b->ChargeState, 10);
    RandomState before;
    GetRandomState(&before);
    int phase;
    {
      Replay r(before);
      phase = r.Up(15);
    }
    const std::vector<Step> got = Sow(b, 60);
    EXPECT_EQ(b->ChargeState, 20);
    // Timer values 90, 91, ... on the updates from `draw` on.
    std::vector<int> want;
    for (int j = 0; j < 60; j++) {
      if ((90 + j) % 25 == phase) want.push_back(j + 1);
    }
    std::vector<int> frames;
    for (const Step& s : got) frames.push_back(s.Frame);
    EXPECT_EQ(frames, want);
    for (const Step& s : got) {
      std::vector<Bullet> pair = s.Got;
      std::sort(pair.begin(), pair.end(),
                [](const Bullet& a, const Bullet& c) { return a.Angle < c.Angle; });
      ExpectBullets(pair, {{30, 0, 0.1, s.X, s.Y}, {30, 180, 0.1, s.X, s.Y}});
    }
  }
}

// The types that only change themselves: their speed rules and their turn
// after a bounce, frame by frame.
TEST_F(BulletTypeEmissions, SelfChangingTypesSpeedAndTurnRules) {
  struct Row {
    std::string Name;
    int Type, Mode;
    double X, Y, Angle, Speed, P1;
    int Frames;
    std::function<double(double speed)> NextSpeed;  // one frame's rule
  };
  const Row rows[] = {
      // Type 23 in ACCEL gains 0.02 of its own instead of the general 0.1.
      {"23 ACCEL", 23, 3, 300, 240, 45, 2.0, 0, 5, [](double v) { return v + 0.02; }},
      {"23 ORIGINAL", 23, 1, 300, 240, 45, 2.0, 0, 5, [](double v) { return v; }},
      // Type 30 speeds up by 0.02 while below 2.
      {"30 ORIGINAL", 30, 1, 300, 240, 45, 1.93, 0, 6,
       [](double v) { return v < 2.0 ? v + 0.02 : v; }},
      // Type 31 is held at 3 once at or above it, else gains 0.02; in ACCEL
      // the general 0.1 comes after.
      {"31 ORIGINAL from 2.95", 31, 1, 300, 240, 45, 2.95, 0, 6,
       [](double v) { return v >= 3.0 ? 3.0 : v + 0.02; }},
      {"31 ORIGINAL from 3.5", 31, 1, 300, 240, 45, 3.5, 0, 3,
       [](double v) { return v >= 3.0 ? 3.0 : v + 0.02; }},
      {"31 ACCEL", 31, 3, 300, 240, 45, 2.95, 0, 4,
       [](double v) { return (v >= 3.0 ? 3.0 : v + 0.02) + 0.1; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    bullet_test::ResetWorld();
    DifficultyMode = r.Mode;
    EnemyBullet* b = bullet_test::Spawn(r.Type, r.X, r.Y, r.Angle, r.Speed, r.P1);
    double v = r.Speed;
    for (int f = 1; f <= r.Frames; f++) {
      SCOPED_TRACE(f);
      UpdateEnemyBullet(b);
      v = r.NextSpeed(v);
      EXPECT_NEAR(b->Speed, v, 1e-12);
    }
  }
  // Type 23 turns to its new heading at each side bounce; the third, with
  // Param1 1, slows its x speed to 0.8.
  bullet_test::ResetWorld();
  EnemyBullet* b = bullet_test::Spawn(23, 300, 240, 150, 2.0, 1);
  const double vx0 = b->VelX, vy0 = b->VelY;
  const struct {
    double X;
    double VelX;
  } bounces[] = {{130, -vx0}, {510, vx0}, {130, -vx0 * 0.8}, {510, vx0 * 0.8}};
  for (const auto& s : bounces) {
    b->PosX = s.X;
    UpdateEnemyBullet(b);
    EXPECT_NEAR(b->VelX, s.VelX, 1e-12);
    EXPECT_NEAR(b->VelY, vy0, 1e-12);
    EXPECT_NEAR(b->Angle, std::atan2(b->VelY, b->VelX) * 180.0 / DrawPi, 1e-9);
  }
}

}  // namespace
}  // namespace emission_test
