// The regular kinds of stages 4 and 5: entry timing, volleys per mode,
// pattern ends and deaths, run through enemy passes without a stage driver.
#include <cmath>

#include "kind_fixture.h"
#include "stages/large_aircraft.h"

namespace kind_test {
namespace {

// Adds nothing to KindTest; it only gives the stage-4 and stage-5 cases their own suite name.
class KindslateTest : public KindTest {};

// Totals every logged bullet by its Type across all frames, so a type never fired has no entry and
// reading it through operator[] on the returned copy gives 0.
std::map<int, int> TypeCounts(const std::map<int, std::vector<Shot>>& log) {
  std::map<int, int> out;
  for (const auto& kv : log)
    for (const Shot& s : kv.second) out[s.Type]++;
  return out;
}

// Frames of the log on which a bullet of `type` left.
std::vector<int> FramesWith(const std::map<int, std::vector<Shot>>& log, int type) {
  // Frames come out in ascending order because std::map walks its keys in order.
  std::vector<int> out;
  for (const auto& kv : log) {
    for (const Shot& s : kv.second) {
      if (s.Type == type) {
        out.push_back(kv.first);
        // Stops at the first match, so a frame with several bullets of the type is listed once.
        break;
      }
    }
  }
  return out;
}

// Differences between neighbouring frames, one fewer than the input and empty for zero or one
// frame; {31, 37, 43} gives {6, 6}.
std::vector<int> Gaps(const std::vector<int>& frames) {
  std::vector<int> out;
  for (size_t i = 1; i < frames.size(); i++) out.push_back(frames[i] - frames[i - 1]);
  return out;
}

TEST_F(KindslateTest, EnemyKind31BrakesFiresBothStreamsOneBurstAndClimbsAway) {
  struct Case {
    int Mode;
    // Totals of bullet types 4, 8 and 7 over the whole run, per mode; mode 3 expects the same as
    // mode 1.
    int SideFans, WingStreams, Burst;
  };
  const Case cases[] = {{0, 30, 18, 31}, {1, 40, 30, 40}, {2, 80, 60, 90}, {3, 40, 30, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    ClearOutputs();
    SetMode(c.Mode);
    Enemy* e = Spawn(31, 100, 120, 0);
    int stopFrame = 0;
    auto log = FireLog(400, 1, [&](int f) {
      // Only the first frame whose callback sees ActionStep at 15 or more is kept, less one,
      // because stopFrame is nonzero after that.
      if (stopFrame == 0 && e->ActionStep >= 15) stopFrame = f - 1;
    });
    auto counts = TypeCounts(log);
    EXPECT_EQ(counts[4], c.SideFans);
    EXPECT_EQ(counts[8], c.WingStreams);
    EXPECT_EQ(counts[7], c.Burst);
    const auto side = FramesWith(log, 4);
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(side.front(), stopFrame);   // the first fans leave on the frame it stops
    EXPECT_EQ(FramesWith(log, 7).size(), 1u);
    // Together with the next test, ties the wing slot to the 52nd call after the stop.
    EXPECT_EQ(FramesWith(log, 8).front() - side.front(), 52);
    // Kind 31 has left the enemy list within the 400 frames.
    EXPECT_TRUE(EnemiesOf(31).empty());   // climbed out of the play field
  }
}

TEST_F(KindslateTest, EnemyKind31WingStreamsDrawOneOffsetPerFan) {
  Enemy* e = Spawn(31, 100, 120, 0);
  while (e->ActionStep != 15) Frame();
  Frames(51);   // calls 2..52: no wing slot yet
  EXPECT_EQ(DrawsDuring([] { Frame(); }), 4);   // two fans, each rr(3)
}

TEST_F(KindslateTest, EnemyKind31WithAnUnknownSideNeverStopsOrFires) {
  // Side 5 keeps ActionStep at 10, short of the step 15 the other tests fire from.
  Enemy* e = Spawn(31, 320, 120, 5);
  auto log = FireLog(300);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(e->ActionStep, 10);
}

TEST_F(KindslateTest, EnemyKind29SweepsTwiceAFrameThenSinksFiringNoseFans) {
  Enemy* e = Spawn(29, 320, -100);
  auto log = FireLog(300);
  const auto sweep = FramesWith(log, 4);
  ASSERT_EQ(sweep.size(), 20u);
  // Nineteen gaps alternating 2 and 3, so the 20 sweep volleys span 9 × 5 + 2 = 47 frames.
  const std::vector<int> expect = {2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2, 3, 2};
  EXPECT_EQ(Gaps(sweep), expect);
  EXPECT_EQ(log[sweep.front()].size(), 4u);   // ORIGINAL: four bullets a volley
  const auto nose = FramesWith(log, 17);
  ASSERT_FALSE(nose.empty());
  EXPECT_EQ(nose.front(), sweep.front() + 72);
  EXPECT_EQ(log[nose.front()].size(), 5u);
  EXPECT_DOUBLE_EQ(e->VelY, 0.7);
  // Five volleys 7 frames apart, a new burst 70 frames after the first.
  const std::vector<int> burst = {7, 7, 7, 7, 42};
  const auto noseGaps = Gaps(nose);
  ASSERT_GE(noseGaps.size(), 5u);
  // Only the first five nose gaps are checked; later bursts may follow.
  EXPECT_EQ(std::vector<int>(noseGaps.begin(), noseGaps.begin() + 5), burst);
}

TEST_F(KindslateTest, EnemyKind29StopsFiringOnceLowButStaysHittable) {
  Enemy* e = Spawn(29, 320, -100);
  Frames(200);
  // Moving it straight to y 420 tests the low cut-off without waiting for it to sink there.
  e->PosY = 420;
  ClearOutputs();
  auto log = FireLog(60);
  EXPECT_TRUE(log.empty());
  EXPECT_NE(e->ShotCollisionMode, CollideNothing);
  KillOnThisFrame(e);
  const int score = Score;
  Frame();   // the phase rule sees the hit; the death runs on the next frame
  EXPECT_EQ(Score, score);
  Frame();
  EXPECT_EQ(Score, score + 2000);
  EXPECT_TRUE(EnemiesOf(29).empty());
}

TEST_F(KindslateTest, EnemyKind26AimsFiresFiveSlotsRestsAndNeverFiresLow) {
  struct Case {
    int Mode;
    size_t Volleys;
    size_t PerVolley;
  };
  // Each row is mode, volleys per cycle and bullets per volley.
  const Case cases[] = {{0, 3, 3}, {1, 5, 3}, {2, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    ClearOutputs();
    SetMode(c.Mode);
    Enemy* e = Spawn(26, 320, 200);
    auto log = FireLog(150);
    auto frames = FramesOf(log);
    ASSERT_GE(frames.size(), c.Volleys + 1);
    EXPECT_EQ(frames.front(), 31);
    for (size_t i = 1; i < c.Volleys; i++) EXPECT_EQ(frames[i] - frames[i - 1], 6);
    // The next cycle opens 85 frames after the first volley; in mode 0 that is frames 31, 37, 43,
    // then 116.
    EXPECT_EQ(frames[c.Volleys] - frames[0], 85);
    EXPECT_EQ(log[frames.front()].size(), c.PerVolley);
    for (const Shot& s : log[frames.front()]) EXPECT_EQ(s.Type, 1);
    KillOnThisFrame(e);
    Frames(2);
    // Two remains in all, counted over kinds 311 and 320 together.
    EXPECT_EQ(EnemiesOf(311).size() + EnemiesOf(320).size(), 2u);
    ClearEnemies();
  }
  // Spawned at y 300 it fires nothing in 200 frames.
  Spawn(26, 320, 300);
  EXPECT_TRUE(FireLog(200).empty());
}

TEST_F(KindslateTest, EnemyKind27FiresAlongTheSnappedTurret) {
  SetMode(0);
  const double a = 44 * RadPerDegree;
  // The ship sits 150 pixels from the gun at 44 degrees, yet every bullet must leave at 30.
  PlaceShip(320 + 150 * std::cos(a), 100 + 150 * std::sin(a));
  Spawn(27, 320, 100, 99);   // no route: it stands
  auto log = FireLog(300);
  auto frames = FramesOf(log);
  ASSERT_EQ(frames.size(), 10u);
  EXPECT_EQ(frames.front(), 91);
  for (const auto& kv : log)
    for (const Shot& s : kv.second) EXPECT_DOUBLE_EQ(s.Angle, 30);
}

TEST_F(KindslateTest, EnemyKind27RoutesSetHeadingAndSpeed) {
  StageState.ScrollSpeed = 0.9;
  // Route 11 heads up at 270.
  Enemy* up = Spawn(27, 320, 200, 11);
  Frames(2);
  EXPECT_DOUBLE_EQ(up->Facing, 270);
  // The scroll's 0.9 down minus its own 0.7 up leaves a net drift of 0.2.
  EXPECT_NEAR(up->VelY, 0.9 - 0.7, 1e-9);   // still drifts down over the scroll
  Frames(820);
  EXPECT_GT(up->Facing, 270);                // turning right after 820 frames
  Frames(100);
  // The turn ends at 360, with the route step at 40.
  EXPECT_DOUBLE_EQ(up->Facing, 360);
  EXPECT_EQ(up->MoveStep, 40);
}

TEST_F(KindslateTest, EnemyKind30SweepsInPairsAndAnUnknownSideNeverFires) {
  Spawn(30, 640, 150, 0);
  auto log = FireLog(600);
  const auto sweep = FramesWith(log, 12);
  ASSERT_GT(sweep.size(), 10u);
  const auto gaps = Gaps(sweep);
  // Any two neighbouring gaps among the first eight add up to 9, so sweeps come in pairs.
  for (size_t i = 0; i + 1 < 8; i++) EXPECT_EQ(gaps[i] + gaps[i + 1], 9);
  EXPECT_FALSE(FramesWith(log, 5).empty());
  EXPECT_FALSE(FramesWith(log, 17).empty());
  ClearEnemies();
  ClearOutputs();
  // Side 2 never fires in 600 frames and gets its speed of -0.7 only on the second frame.
  Enemy* odd = Spawn(30, 320, 150, 2);
  EXPECT_TRUE(FireLog(600).empty());
  EXPECT_EQ(odd->VelX, 0);
  Frames(2);
  EXPECT_DOUBLE_EQ(odd->VelX, -0.7);
}

TEST_F(KindslateTest, SharedDeathRunsAHundredFramesThenScoresOnce) {
  // Side 2 is used so that no firing mixes into the death.
  Enemy* e = Spawn(30, 320, 200, 2);
  Frames(5);
  KillOnThisFrame(e);
  const int score = Score;
  Frame();
  for (int i = 0; i < 100; i++) {
    Frame();
    // For 100 frames after the marking frame it stays listed and scores nothing.
    ASSERT_EQ(EnemiesOf(30).size(), 1u) << i;
  }
  EXPECT_EQ(Score, score);
  EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
  Frame();
  EXPECT_TRUE(EnemiesOf(30).empty());
  // The score of 10000 and the 15 items all land on the following frame.
  EXPECT_EQ(Score, score + 10000);
  EXPECT_EQ(Items().size(), 15u);
}

TEST_F(KindslateTest, EnemyKind33CarriesFourTurretsThatDieWithItWithoutScore) {
  Enemy* f = Spawn(33, 320, -240);
  Frames(2);
  auto turrets = EnemiesOf(34);
  ASSERT_EQ(turrets.size(), 4u);
  for (int i = 0; i < 4; i++) {
    const Enemy* t = f->Child[i].Get();
    ASSERT_NE(t, nullptr);
    // Children 0 and 2 sit 44 left, 1 and 3 sit 44 right; 0 and 1 sit 40 above, 2 and 3 sit 50
    // below.
    EXPECT_DOUBLE_EQ(t->PosX, f->PosX + (i % 2 == 0 ? -44 : 44));
    EXPECT_DOUBLE_EQ(t->PosY, f->PosY + (i < 2 ? -40 : 50));
  }
  // Shots pass through it while PosY is 88 or less; one frame later only shots hit it.
  while (f->PosY <= 88) {
    EXPECT_EQ(f->ShotCollisionMode, CollideNothing);
    Frame();
  }
  Frame();
  EXPECT_EQ(f->ShotCollisionMode, CollideShotsOnly);
  // One turret shot down on its own leaves its socket empty.
  Enemy* t0 = f->Child[0].Get();
  KillOnThisFrame(t0);
  int score = Score;
  Frames(2);
  // A turret killed alone scores 1500 and empties its child slot.
  EXPECT_EQ(Score, score + 1500);
  EXPECT_EQ(f->Child[0].Get(), nullptr);
  EXPECT_DOUBLE_EQ(f->MuzzleX[1], f->AnchorX[1]);
  ClearOutputs();
  KillOnThisFrame(f);
  score = Score;
  Frames(2);
  EXPECT_TRUE(EnemiesOf(34).empty());
  // Killing the fortress takes its remaining turrets with it and adds no score, leaving four
  // kind-320 remains and nine items.
  EXPECT_EQ(EnemiesOf(320).size(), 4u);
  EXPECT_EQ(Items().size(), 9u);
  EXPECT_EQ(Score, score);
}

TEST_F(KindslateTest, EnemyKind33PassesCloseTheirArmsAndStopAfterThree) {
  struct Case {
    int Mode;
    int Interval;
    size_t PerVolley;
  };
  const Case cases[] = {{0, 6, 2}, {1, 3, 2}, {2, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    ClearEnemies();
    ClearOutputs();
    SetMode(c.Mode);
    Enemy* f = Spawn(33, 320, 150);
    // Room for three passes of 50 slots at the mode's interval, plus 50 frames.
    auto log = FireLog(3 * 50 * c.Interval + 50);
    // The fortress's nose bullets, by frame (the turrets fire from elsewhere).
    std::map<int, std::vector<Shot>> nose;
    for (const auto& kv : log)
      for (const Shot& s : kv.second)
        if (s.Type == 17 && std::fabs(s.X - 320) < 1) nose[kv.first].push_back(s);
    // The count of nose frames is 108 in each mode.
    EXPECT_EQ(nose.size(), 108u);
    const auto& first = nose.begin()->second;
    ASSERT_EQ(first.size(), c.PerVolley);
    // The first volley spreads over 180 degrees with two bullets and 540 with four.
    EXPECT_NEAR(first.back().Angle - first.front().Angle, (c.PerVolley == 2 ? 1 : 3) * 180.0,
                1e-9);
    const auto frames = FramesOf(nose);
    EXPECT_EQ(frames[1] - frames[0], c.Interval);
    // After three passes the sequencer rests at step 30.
    EXPECT_EQ(f->SequencerStep, 30);
  }
}

}  // namespace
}  // namespace kind_test
