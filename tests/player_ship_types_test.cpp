// The ship types: volley and focus timing, FULL AUTO, the caps on live shots,
// option places, the nearest-enemy search, EVE's option headings and VIPER's
// lock-on.
#include <cmath>
#include <string>
#include <vector>

#include "player_test_support.h"

namespace {

// New shots per frame while SHOT is held from the first frame in play; the
// list is emptied after every frame so no cap is reached.
std::vector<int> ShotsPerHeldFrame(int frames, std::vector<int>* subStates = nullptr) {
  std::vector<int> counts(frames + 1, 0);
  PlayerTest::Pad(KeyShot);
  for (int f = 1; f <= frames; f++) {
    ClearPlayerShots();
    UpdatePlayer();
    counts[f] = PlayerTest::CountAllShots();
    if (subStates) subStates->push_back(PlayerSubState);
  }
  ClearPlayerShots();
  return counts;
}

struct TimingCase {
  int Type;
  int VolleyShots;     // per volley on held frames 1, 4, ..., 19
  int FocusFrame;      // held frame of sub-state 10
  int EntryShots;      // spawned on that frame
  int FirstFocusShot;  // held frame of the first focus volley (0: none)
  int FocusShots;      // per focus volley, every 3rd frame from then on
};

TEST_F(PlayerTest, VolleyAndFocusTimingPerType) {
  const TimingCase cases[] = {
      // The timers fall on held frames 21 on as well, so the first focus
      // volley leaves as soon as its step runs.
      {ShipSolace, 5, 25, 2, 25, 3},  {ShipTwinkle, 4, 22, 2, 0, 0},
      {ShipViper, 5, 12, 0, 22, 1},   {ShipDespair, 5, 22, 0, 22, 5},
      {ShipEve, 5, 22, 4, 22, 1},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(ShipTypeTable[c.Type].Name);
    StartInPlay(c.Type);
    EmptyPlayerTestLists();
    std::vector<int> sub;
    const int frames = 40;
    std::vector<int> got = ShotsPerHeldFrame(frames, &sub);
    std::vector<int> want(frames + 1, 0);
    for (int f = 1; f <= 19; f += 3) want[f] = c.VolleyShots;
    want[c.FocusFrame] += c.EntryShots;
    if (c.FirstFocusShot > 0) {
      for (int f = c.FirstFocusShot; f <= frames; f += 3) want[f] += c.FocusShots;
    }
    EXPECT_EQ(got, want);
    // Focus is entered at the type's count and reached on the frame above.
    const int entry = ShipTypeTable[c.Type].FocusEntryCount;
    EXPECT_EQ(sub[entry - 1], 0);
    EXPECT_EQ(sub[entry], FocusEntering);
    EXPECT_EQ(sub[c.FocusFrame - 2], FocusEntering);
    EXPECT_EQ(sub[c.FocusFrame - 1], FocusOn);
    // Let go: focus ends at once (the state step still sees the last count
    // on the first released frame).
    Frame(0);
    Frame(0);
    EXPECT_EQ(PlayerSubState, FocusOff);
  }
}

TEST_F(PlayerTest, SolaceRisesIntoFocusAndSpawnsBeamsOnItsOptions) {
  StartInPlay(ShipSolace);
  EmptyPlayerTestLists();
  ShotsPerHeldFrame(24);
  EXPECT_EQ(OptionLift, 52.0);
  EXPECT_EQ(CountShots(6), 0);
  Frame(KeyShot);
  EXPECT_EQ(OptionLift, 56.0);
  ASSERT_EQ(CountShots(6), 2);
  // The first focus volley leaves in the same frame; the beams are kind 6.
  double params[2];
  int n = 0;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if (s.ShotKind != 6) return;
    EXPECT_EQ(s.ShotParent, ShotParentPlayer);
    if (n < 2) params[n++] = s.Param1;
  });
  EXPECT_EQ(params[0], 0.0);
  EXPECT_EQ(params[1], 1.0);
  // Options: 56 above the trail point, swinging.
  const int j = (TrailIndex + 96) % 100;
  EXPECT_EQ(OptionY[0], TrailY[j] - 56.0);
}

TEST_F(PlayerTest, TappedShotFiresForTwentyFramesAndFullAutoOnlyAfterThem) {
  StartInPlay(ShipSolace);
  EmptyPlayerTestLists();
  std::vector<int> fired;
  auto run = [&](int frames, uint32_t word) {
    for (int i = 0; i < frames; i++) {
      const int before = CountShots(0);
      Frame(word);
      fired.push_back(CountShots(0) > before ? 1 : 0);
      ClearPlayerShots();
    }
  };
  run(1, KeyShot);
  run(30, 0);
  // The tap keeps the volley going while its 20-frame timer runs.
  std::vector<int> want(31, 0);
  for (int f = 0; f <= 18; f += 3) want[f] = 1;
  EXPECT_EQ(fired, want);

  fired.clear();
  run(1, KeyShot);
  run(30, KeyFullAuto);
  // FULL AUTO adds nothing while the tap's timer runs, then keeps the beat.
  for (int f = 0; f < 31; f++) EXPECT_EQ(fired[f], f % 3 == 0 ? 1 : 0) << f;
}

// Volleys of SOLACE after SHOT is let go, for several hold lengths: a tap
// leaves its 20 frames of volleys, the frames before focus (21-24) run the
// 20-frame timer down, and a long focus leaves no tail.
TEST_F(PlayerTest, NoVolleyFollowsTwentyFramesAfterTheLastVolleyStepWithShot) {
  const struct {
    int Held;
    std::vector<int> Volleys;  // frames with a volley after the release (1: first held)
  } cases[] = {
      {5, {7, 10, 13, 16, 19, 22}},
      {20, {22, 25, 28, 31, 34, 37}},
      {24, {25, 28, 31, 34, 37}},
      {30, {31, 34, 37}},
      {60, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Held);
    StartInPlay(ShipSolace);
    EmptyPlayerTestLists();
    std::vector<int> got;
    for (int f = 1; f <= c.Held + 40; f++) {
      const bool shot = f <= c.Held;
      ClearPlayerShots();
      Frame(shot ? KeyShot : 0u);
      if (!shot && CountShots(0) > 0) got.push_back(f);
    }
    EXPECT_EQ(got, c.Volleys);
  }
}

struct CapCase {
  int Type;
  int Burst;
  int CountedKind;
  int Cap;
};

TEST_F(PlayerTest, VolleyWaitsWhileTooManyShotsOfTheCountedKindLive) {
  const CapCase cases[] = {
      {ShipSolace, 0, 0, 35},  {ShipSolace, 1, 3, 35},  {ShipTwinkle, 0, 9, 20},
      {ShipTwinkle, 1, 10, 20}, {ShipViper, 0, 18, 5},  {ShipViper, 1, 19, 5},
      {ShipDespair, 0, 26, 25}, {ShipDespair, 1, 27, 25}, {ShipEve, 0, 30, 15},
      {ShipEve, 1, 35, 15},
  };
  for (const CapCase& c : cases) {
    SCOPED_TRACE(std::string(ShipTypeTable[c.Type].Name) + (c.Burst ? " burst" : ""));
    StartInPlay(c.Type);
    EmptyPlayerTestLists();
    BurstActive = static_cast<unsigned char>(c.Burst);
    BurstState = c.Burst ? BurstRunning : BurstCharging;
    BurstGauge = c.Burst ? 1900 : 0;
    // Parked far above the screen; the pass is never run here.
    for (int i = 0; i < c.Cap + 1; i++) SpawnPlayerShot(c.CountedKind, 300, -5000, 270, 0);
    ShotTimer = 2;
    AutoFireTimer = 5;
    Frames(4, KeyShot);
    EXPECT_EQ(CountAllShots(), c.Cap + 1);
    EXPECT_EQ(ShotTimer, 2);   // the timers wait too
    EXPECT_EQ(AutoFireTimer, 5);
    // One fewer: the volley goes on.
    int removed = 0;
    PlayerShotList.ForEachAlive([&](PlayerShot& s) {
      if (removed == 0) {
        s.Alive = 0;
        removed = 1;
      }
    });
    Frames(3, KeyShot);
    EXPECT_GT(CountAllShots(), c.Cap);
    EXPECT_EQ(AutoFireTimer, 20);
  }
}

// VIPER at the bottom of the screen on FULL AUTO: its shots take 25 moves to
// leave, so a sixth live one stops the volley and both timers until the
// first leaves; the volley then goes on where it stopped.
TEST_F(PlayerTest, ViperOnFullAutoLowOnTheScreenWaitsForItsShotsToLeave) {
  StartInPlay(ShipViper);
  EmptyPlayerTestLists();
  Frames(120, PadDown);
  ASSERT_EQ(PlayerY, 456.0);
  ASSERT_EQ(ShotTimer + AutoFireTimer, 0);
  Pad(PadDown | KeyFullAuto);
  std::vector<int> volleys;
  for (int f = 1; f <= 90; f++) {
    const int before = CountShots(18);
    UpdatePlayer();
    if (CountShots(18) > before) volleys.push_back(f);
    UpdatePlayerShots();
  }
  const std::vector<int> want = {1,  4,  7,  10, 13, 16, 28, 31, 34, 37, 40,
                                 43, 55, 58, 61, 64, 67, 70, 82, 85, 88};
  EXPECT_EQ(volleys, want);
}

// TWINKLE has no focus volley: in its focus ShotTimer stands still while
// AutoFireTimer runs down from the last volley step with SHOT (held frame 20).
TEST_F(PlayerTest, TwinkleFocusLeavesShotTimerWhereItIs) {
  StartInPlay(ShipTwinkle);
  EmptyPlayerTestLists();
  ShotsPerHeldFrame(30);
  ASSERT_EQ(PlayerSubState, FocusOn);
  EXPECT_EQ(AutoFireTimer, 10);
  ShotTimer = 2;
  Frames(4, KeyShot);
  EXPECT_EQ(ShotTimer, 2);
  EXPECT_EQ(AutoFireTimer, 6);
  // Let go: the volley step takes the timer up again.
  Frame(0);
  EXPECT_EQ(ShotTimer, 1);
}

TEST_F(PlayerTest, OptionsRestBesideTheShip) {
  const struct {
    int Type;
    double Left, Right, Above;
  } cases[] = {{ShipSolace, -50, 50, 0}, {ShipEve, -50, 50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    StartInPlay(c.Type);
    Frames(10, 0);
    EXPECT_NEAR(OptionX[0], PlayerX + c.Left, 1e-9);
    EXPECT_NEAR(OptionX[1], PlayerX + c.Right, 1e-9);
    EXPECT_NEAR(OptionY[0], PlayerY - c.Above, 1e-5);
    EXPECT_NEAR(OptionY[1], PlayerY - c.Above, 1e-5);
  }
  // TWINKLE: 40 above, swinging over 48 pixels to each side.
  StartInPlay(ShipTwinkle);
  double minX = 1e9, maxX = -1e9;
  for (int i = 0; i < 60; i++) {
    Frame(0);
    EXPECT_EQ(OptionY[0], PlayerY - 40);
    minX = std::min(minX, OptionX[0] - PlayerX);
    maxX = std::max(maxX, OptionX[0] - PlayerX);
  }
  EXPECT_NEAR(minX, -48, 0.5);
  EXPECT_NEAR(maxX, 48, 0.5);
  // EVE in focus: raised 30 degrees.
  StartInPlay(ShipEve);
  Frames(40, KeyShot);
  EXPECT_EQ(OptionSpread, 30.0);
  const int j = (TrailIndex + 96) % 100;
  EXPECT_NEAR(OptionY[0], TrailY[j] - 25.0, 1e-4);
  EXPECT_NEAR(OptionX[1], TrailX[j] + 50 * std::cos(30 * 0.01745329238474369), 1e-9);
}

TEST_F(PlayerTest, ViperOptionsFollowThePathLikeASnake) {
  StartInPlay(ShipViper);
  Frames(60, PadLeft);
  Frames(60, PadUp);
  // Homes are the path 11, 21, 31 and 41 trail steps back; the options reach
  // them at 15 pixels a frame.
  for (int i = 0; i < 4; i++) {
    const int j = (TrailIndex + 100 - (11 + 10 * i)) % 100;
    EXPECT_EQ(OptionHomeX[i], TrailX[j]);
    EXPECT_EQ(OptionHomeY[i], TrailY[j]);
    EXPECT_EQ(OptionX[i], OptionHomeX[i]);
    EXPECT_EQ(OptionY[i], OptionHomeY[i]);
  }
  // Standing still the trail stops, and so does the snake.
  const double y3 = OptionY[3];
  Frames(20, 0);
  EXPECT_EQ(OptionY[3], y3);
}

TEST_F(PlayerTest, DespairShotsConvergeAboveTheShipAndFanOutInFocus) {
  StartInPlay(ShipDespair);
  Frames(30, 0);
  for (int i = 0; i < 4; i++) {
    const double want = std::atan2(PlayerY - 180 - OptionY[i], PlayerX - OptionX[i]) * 180.0 /
                        3.1415927410125732;
    EXPECT_DOUBLE_EQ(OptionGoalAngle[i], want);
  }
  Frames(60, KeyShot);
  const double fan[4] = {280, 260, 290, 250};
  const double dx[4] = {40, -40, 80, -80};
  const double dy[4] = {-40, -40, 0, 0};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(OptionGoalAngle[i], fan[i]);
    EXPECT_EQ(OptionX[i], PlayerX + dx[i]);
    EXPECT_EQ(OptionY[i], PlayerY + dy[i]);
  }
  EXPECT_EQ(OptionReach, 96.0);
}

// An enemy that the ship's helpers see: in the field, active, hittable.
Enemy* PlaceEnemy(int kind, double x, double y) {
  SpawnEnemy(kind, x - 140, y);
  Enemy* e = LastSpawnedEnemy();
  e->PosX = x;
  e->PosY = y;
  e->Presence = 1;
  e->Phase = 1;
  e->ShotCollisionMode = 0;
  return e;
}

TEST_F(PlayerTest, FindNearestEnemyPicksTheClosestHittableOne) {
  EXPECT_EQ(FindNearestEnemy(300, 300), 270.0);
  Enemy* far = PlaceEnemy(1, 300, 100);     // straight up, 200 away
  Enemy* near = PlaceEnemy(1, 400, 300);    // right, 100 away
  EXPECT_DOUBLE_EQ(FindNearestEnemy(300, 300), 0.0);
  // Straight up reads 270 (up to single-precision pi).
  near->ShotCollisionMode = 1;
  EXPECT_NEAR(FindNearestEnemy(300, 300), 270.0, 1e-4);
  near->ShotCollisionMode = 3;
  near->Phase = 10;
  EXPECT_NEAR(FindNearestEnemy(300, 300), 270.0, 1e-4);
  near->Phase = 1;
  near->Presence = 2;
  EXPECT_NEAR(FindNearestEnemy(300, 300), 270.0, 1e-4);
  near->Presence = 1;
  // A tie goes to the first in the list.
  PlaceEnemy(1, 200, 300);
  EXPECT_DOUBLE_EQ(FindNearestEnemy(300, 300), 0.0);
  far->PosY = 299;   // nearer now; heading into 0..360
  far->PosX = 300 - 1;
  EXPECT_NEAR(FindNearestEnemy(300, 300), 225.0, 1e-4);
  // Kind 120 is aimed 16 above its centre, kind 33 at its first anchor.
  ClearEnemies();
  Enemy* boss = PlaceEnemy(1, 300, 216);
  boss->Kind = 120;
  EXPECT_NEAR(FindNearestEnemy(400, 200), 180.0, 1e-4);
  boss->Alive = 0;
  Enemy* carrier = PlaceEnemy(1, 100, 100);
  carrier->Kind = 33;
  carrier->AnchorX[0] = 300;
  carrier->AnchorY[0] = 400;
  EXPECT_NEAR(FindNearestEnemy(300, 300), 90.0, 1e-4);
}

TEST_F(PlayerTest, EveOptionHeadingsSweepWithinTheirCone) {
  StartInPlay(ShipEve);
  EmptyPlayerTestLists();
  // Straight below option 0: it climbs from 270 to 300 and jumps back.
  PlaceEnemy(1, OptionX[0], 470);
  std::vector<double> headings;
  Pad(0);   // the volley step aims the options, fire or not
  for (int i = 0; i < 35; i++) {
    UpdatePlayer();
    headings.push_back(OptionHeading[0]);
    ClearPlayerShots();
  }
  EXPECT_EQ(headings[0], 271.0);
  EXPECT_EQ(headings[29], 300.0);
  EXPECT_EQ(headings[30], 270.0);
  EXPECT_EQ(headings[31], 271.0);
  // Options fire along their headings.
  ClearEnemies();
  PlaceEnemy(1, OptionX[1] + 100, OptionY[1] - 300);
  Frames(10, KeyShot);
  const double goal = OptionGoalAngle[1];
  EXPECT_GT(goal, 270.0);
  EXPECT_LT(goal, 300.0);
}

TEST_F(PlayerTest, ViperLocksOnWhileFocusedAndReleasesWithShot) {
  StartInPlay(ShipViper);
  EmptyPlayerTestLists();
  Enemy* target = PlaceEnemy(1, PlayerX, PlayerY - 200);
  target->Height = 64;
  Frames(21, KeyShot);
  ASSERT_EQ(PlayerSubState, FocusOn);
  // No lock: one lock-on shot per focus volley.
  ClearPlayerShots();
  Frames(3, KeyShot);
  EXPECT_EQ(CountShots(22), 1);
  // The shots' hit test makes the lock; the ship then aims from home 1.
  LockedTarget = EnemyRef::To(target);
  ClearPlayerShots();
  Frames(3, KeyShot);
  EXPECT_EQ(LockPointX, target->PosX);
  EXPECT_EQ(LockPointY, target->PosY);
  const double aim =
      std::atan2(LockPointY - OptionHomeY[1], LockPointX - OptionHomeX[1]) * 180.0 /
          3.1415927410125732 + 180.0;
  EXPECT_DOUBLE_EQ(ShipAimAngle, aim);
  EXPECT_NEAR(OptionFocusX[0], LockPointX + 64 * std::cos((aim + 30) * 0.01745329238474369), 1e-9);
  EXPECT_EQ(CountShots(22), 0);
  EXPECT_EQ(CountShots(23), 5);   // one volley: the ship and four options
  // An enemy in a break phase holds no lock.
  target->Phase = 2;
  Frame(KeyShot);
  EXPECT_EQ(LockedTarget.Get(), nullptr);
  target->Phase = 1;
  LockedTarget = EnemyRef::To(target);
  Frame(KeyShot);
  EXPECT_EQ(LockedTarget.Get(), target);
  // Released with SHOT (focus ends on the second frame, the lock on the next).
  Frames(3, 0);
  EXPECT_EQ(LockedTarget.Get(), nullptr);
  EXPECT_EQ(LockPointX, 0.0);
  // Without a lock the aim turns back to 90 by 5 degrees a frame, whole degrees.
  ShipAimAngle = 130.4;
  Frame(0);
  EXPECT_EQ(ShipAimAngle, 125.0);
  ShipAimAngle = 2;
  Frame(0);
  EXPECT_EQ(ShipAimAngle, 7.0);
  Frames(30, 0);
  EXPECT_EQ(ShipAimAngle, 90.0);
  EXPECT_EQ(OptionFocusX[0], PlayerX - 30);
  EXPECT_EQ(OptionGoalAngle[3], 270.0);
}

}  // namespace
