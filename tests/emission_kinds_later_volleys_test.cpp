// The regular kinds' volleys that come after their first: kind 5's second
// pattern, kind 9's centre gun, kind 31's one-off burst, and the HELL
// revenge shots of the small kinds' deaths, each exact in every mode (frame,
// count, type, angle, speed, start point) as the design's formulas give them.
#include <cmath>
#include <string>
#include <vector>

#include "bullet_fixture.h"
#include "emission_fixture.h"

namespace emission_test {
namespace {

using kind_test::KindTest;

const char* const ModeNames[] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

std::function<bool(const Bullet&)> OfType(int type) {
  return [type](const Bullet& b) { return b.Type == type; };
}

struct Row {
  std::string Name;
  int Kind, Mode, Stage;
  double X, Y, P1;     // screen x
  int From, Frame;     // the first frame looked at; the frame of the volley
  std::function<bool(const Bullet&)> Keep;
  std::function<Wants(const Emission&)> Expect;
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (int m = 0; m < 4; m++) {
    const std::string mode = ModeNames[m];
    const bool orig = m == 1 || m == 3;
    // EnemyKind5 driving right: six bursts of pattern 1 end on its 103rd call
    // (frame 121 + 102); 30 frames on, pattern 2's first call fires gun 0.
    const int p2 = 121 + 102 + 30;
    auto fan5 = [m, orig](Wants& w, double centre, double v, double x, double y) {
      if (m == 0) AddFan(w, 9, centre, 1, 0, 2.0 + 0.4 * v, x, y);
      if (m == 2) AddFan(w, 9, centre, 5, 25, 3.5 + 0.4 * v, x, y);
      if (orig) AddFan(w, 9, centre, 3, 30, 2.5 + 0.4 * v, x, y);
    };
    rows.push_back({"kind 5 pattern 2 " + mode, 5, m, 1, 320, 120, 0, p2 - 20, p2, {},
                    [fan5](const Emission& e) {
                      const double x = e.PrevX - 36, y = e.PrevY - 30;
                      Replay r(e.Rng);
                      Wants w;
                      fan5(w, AimFrom(x, y) + r.Rr(5), 0, x, y);
                      return w;
                    }});
    // Gun 1 joins once gun 0 has fired eight volleys (call 21), aimed then.
    rows.push_back({"kind 5 pattern 2 second gun " + mode, 5, m, 1, 320, 120, 0, p2 + 20,
                    p2 + 21, {}, [fan5](const Emission& e) {
                      const double x0 = e.PrevX - 36, y0 = e.PrevY - 30;
                      const double x1 = e.PrevX + 36, y1 = e.PrevY - 60;
                      Replay r(e.Rng);
                      Wants w;
                      fan5(w, AimFrom(x0, y0) + r.Rr(5), 7, x0, y0);
                      fan5(w, AimFrom(x1, y1) + r.Rr(5), 0, x1, y1);
                      return w;
                    }});
    // EnemyKind9 gliding in to the left: eight bursts of 35 calls end on
    // call 276; 30 frames of waiting, 10 of opening, then the centre gun on
    // the 31st frame counted after the opening.
    {
      const int first = SpentAfterStepOn(10.5, 0.2);
      const int centre = first + 275 + 30 + 9 + 31;
      rows.push_back({"kind 9 centre " + mode, 9, m, 1, 600, 120, 0, first + 276, centre, {},
                      [m](const Emission& e) {
                        const double x = e.PrevX, y = e.PrevY - 16;
                        const double a = AimFrom(x, y);
                        Replay r(e.Rng);
                        Wants w;
                        if (m == 2) AddRing(w, 7, a + r.Rr(5), 11, 4.5, x, y);
                        const int spread = m == 0 ? 20 : m == 2 ? 20 : 25;
                        const double v = m == 0 ? 2.0 : m == 2 ? 3.5 : 2.5;
                        for (int i = 0; i < 2; i++) w.push_back({7, a + r.Rr(spread), v, x, y});
                        return w;
                      }});
    }
    // EnemyKind31 from the left: stop, 73 calls of pattern 1, ten frames of
    // opening and the frame that finds the wings open (as the brake, it hands
    // over on the frame after its last change), then the hold's 31st frame
    // fires the burst from muzzle 0.
    {
      const int f31 = FoundSpentOn(12, 0.2);
      const int burst = f31 + 72 + 10 + 30;
      rows.push_back({"kind 31 burst " + mode, 31, m, 5, -40, 120, 0, f31 + 73, burst, OfType(7),
                      [m](const Emission& e) {
                        const double x = e.EnemyX, y = e.EnemyY + 8;
                        const double a = AimFrom(e.EnemyX, e.EnemyY);
                        Wants w;
                        if (m == 0) {
                          AddFan(w, 7, a, 15, 12, 2.0, x, y);
                          AddFan(w, 7, a - 60, 8, 8, 2.2, x, y);
                          AddFan(w, 7, a + 60, 8, 8, 2.2, x, y);
                        } else if (m == 2) {
                          AddFan(w, 7, a, 25, 9, 2.0, x, y);
                          AddFan(w, 7, a, 25, 9, 2.4, x, y);
                          AddFan(w, 7, a - 60, 10, 5, 2.5, x, y);
                          AddFan(w, 7, a + 60, 10, 5, 2.5, x, y);
                          AddFan(w, 7, a - 60, 10, 5, 3.5, x, y);
                          AddFan(w, 7, a + 60, 10, 5, 3.5, x, y);
                        } else {
                          AddFan(w, 7, a, 20, 10, 2.0, x, y);
                          AddFan(w, 7, a - 60, 10, 5, 2.5, x, y);
                          AddFan(w, 7, a + 60, 10, 5, 2.5, x, y);
                        }
                        return w;
                      }});
    }
  }
  return rows;
}

TEST_F(KindTest, LaterVolleysOfKinds5And9AndKind31sBurst) {
  for (const Row& r : Rows()) {
    SCOPED_TRACE(r.Name);
    ClearEnemies();
    ClearOutputs();
    EnemySerialCounter = 0;
    SeedRandom(13);
    SetMode(r.Mode);
    StageState.StageNumber = r.Stage;
    PlaceShip(260, 420);
    Enemy* e = Spawn(r.Kind, r.X, r.Y, r.P1);
    const Emission got = RunToEmission(e, r.Frame + 5, r.From, r.Keep);
    EXPECT_EQ(got.Frame, r.Frame);
    if (got.Frame == 0) continue;
    ExpectBullets(got.Got, r.Expect(got));
  }
}

// The small kinds' revenge shot in HELL: from the centre it died at, by kind
// and stage, toward the aim point (kind 1 along its facing; kind 8 cut to
// whole degrees); none in the other modes.
TEST_F(KindTest, RevengeShotsOfTheSmallKindsExact) {
  struct Revenge {
    int Kind, Stage, Mode;
    double X, Y, P1;
    int Type;  // -1: none
    std::function<double(double aim, double facing)> Angle;
    double Speed;
  };
  auto aim = [](double a, double) { return a; };
  auto facing = [](double, double f) { return f; };
  auto whole = [](double a, double) { return std::trunc(a); };
  const Revenge rows[] = {
      {1, 1, 2, 320, 100, 0, 6, facing, 3.0},
      {1, 4, 2, 320, 100, 0, 6, facing, 3.0 + 0.3 * 3},
      {1, 4, 1, 320, 100, 0, -1, facing, 0},
      {1, 4, 3, 320, 100, 0, -1, facing, 0},
      {4, 1, 2, 320, 150, 0, 1, aim, 3.0},
      {4, 2, 2, 320, 150, 0, 1, aim, 3.0},
      {7, 1, 2, 320, 100, 0, 6, aim, 3.0},
      {7, 5, 2, 320, 100, 0, 6, aim, 3.0 + 0.3 * 4},
      {7, 5, 0, 320, 100, 0, -1, aim, 0},
      {8, 1, 2, 320, 100, -1, 8, whole, 3.0},
      {8, 4, 2, 320, 100, -1, 8, whole, 3.0 + 0.3 * 3},
      {8, 4, 1, 320, 100, -1, -1, whole, 0},
  };
  for (const Revenge& r : rows) {
    SCOPED_TRACE(::testing::Message() << "kind " << r.Kind << " stage " << r.Stage << " mode "
                                      << r.Mode);
    ClearEnemies();
    ClearOutputs();
    EnemySerialCounter = 0;
    SeedRandom(13);
    SetMode(r.Mode);
    StageState.StageNumber = r.Stage;
    PlaceShip(263, 431);
    Enemy* e = Spawn(r.Kind, r.X, r.Y, r.P1);
    Frames(3);
    KillOnThisFrame(e);
    Frame();
    ClearOutputs();
    e->Facing = 101.3;
    const double x = e->PosX, y = e->PosY;
    Frame();
    EXPECT_EQ(e->Alive, 0);
    const std::vector<kind_test::Shot> got = kind_test::Bullets();
    if (r.Type < 0) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].Type, r.Type);
    EXPECT_NEAR(got[0].Angle, r.Angle(AimFrom(x, y), 101.3), 1e-9);
    EXPECT_NEAR(got[0].Speed, r.Speed, 1e-12);
    EXPECT_NEAR(got[0].X, x, 1e-9);
    EXPECT_NEAR(got[0].Y, y, 1e-9);
  }
}

}  // namespace
}  // namespace emission_test
