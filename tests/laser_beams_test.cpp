// Beams and lasers: the ship laser's reach and where enemies stop it, the
// segments' flags, the parent rule, the burst, the option lasers, the beams'
// rectangles, the damage each takes from an enemy every frame, the sparks of
// a stopped laser and the laser's drawing.
#include <cmath>
#include <vector>

#include "core/resources.h"
#include "emission_fixture.h"
#include "game_scene_fixture.h"
#include "shot_fixture.h"
#include "shot_pictures.h"

namespace {
using namespace shot_test;

PlayerShot* FireShipLaser() {
  SpawnPlayerShotWithParent(11, ShotParentPlayer, PlayerX, PlayerY, 0.0, 0.0, 0.0);
  return FirstShot(11);
}

PlayerShot* FireOptionLaser(int option) {
  SpawnPlayerShotWithParent(32, ShotParentPlayer, OptionX[option], OptionY[option], 0.0, 0.0,
                            option);
  PlayerShot* found = nullptr;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if ((s.ShotKind == 32 || s.ShotKind == 37) && s.Param1 == option) found = &s;
  });
  return found;
}

PlayerShot* Segment(int kind, int index, int owner = 0) {
  PlayerShot* found = nullptr;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if (s.ShotKind != kind) return;
    if (kind == 13 && s.Param1 == index) found = &s;
    if (kind == 33 && s.Speed == index && s.Param1 == owner) found = &s;
  });
  return found;
}

// Moves an enemy so that its lowest rectangle ends 3.5 pixels below the top
// of segment 10 (y 328 for a ship at y 400): it overlaps segments 10 and up.
void PlaceOverSegmentTen(Enemy* e) {
  double bottom = -1e9;
  for (int i = 0; i < e->HitRectCount; i++) {
    if (e->HitBottom[i] != 0 && e->HitBottom[i] > bottom) bottom = e->HitBottom[i];
  }
  e->PosY += 326.5 - bottom;
  LayoutEnemyHitRects(e);
}

class LaserTest : public ShotWorld {
 protected:
  void SetUp() override {
    ShotWorld::SetUp();
    PlaceShipAndOptions();
  }
  static void PlaceShipAndOptions() {
    PlayerX = 320;
    PlayerY = 400;
    OptionX[0] = 250; OptionY[0] = 380;
    OptionX[1] = 390; OptionY[1] = 380;
    OptionX[2] = 200; OptionY[2] = 420;
    OptionX[3] = 440; OptionY[3] = 420;
  }
  // A fresh world with the ship and its options in their places.
  static void ResetLaserWorld() {
    ResetShotWorld();
    PlaceShipAndOptions();
  }
};

TEST_F(LaserTest, AnUnstoppedShipLaserReachesFiveHundredAndFiftyTwoPixelsUp) {
  PlayerShot* laser = FireShipLaser();
  UpdatePlayerShots();
  EXPECT_EQ(laser->ShotState, 10);
  EXPECT_EQ(CountShots(13), 120);
  EXPECT_EQ(laser->BeamLength, 120);
  EXPECT_EQ(laser->HitLeft, 288);
  EXPECT_EQ(laser->HitRight, 352);
  EXPECT_EQ(laser->HitTop, 400 - 552);
  EXPECT_EQ(laser->HitBottom, 400);
  // The segments hang 4 pixels apart above the ship, the first 32 up.
  for (int i : {0, 1, 60, 119}) {
    SCOPED_TRACE(i);
    PlayerShot* seg = Segment(13, i);
    ASSERT_NE(seg, nullptr);
    EXPECT_EQ(seg->PosX, 320);
    EXPECT_EQ(seg->PosY, 400 - 32 - 4 * i);
    EXPECT_EQ(seg->HitLeft, 288);
    EXPECT_EQ(seg->HitTop, seg->PosY - 2);
    EXPECT_EQ(seg->HitBottom, seg->PosY + 2);
  }
  // The laser follows the ship and never spawns its segments twice.
  PlayerX = 300;
  UpdatePlayerShots();
  EXPECT_EQ(CountShots(13), 120);
  EXPECT_EQ(laser->HitLeft, 268);
  EXPECT_EQ(Segment(13, 5)->PosX, 300);
}

TEST_F(LaserTest, EnemiesThatStopTheLaserCutItFortyPixelsAboveTheStoppedSegment) {
  struct Case {
    const char* Name;
    int Kind;
    int Life;
    int Mode;
    int Length;   // BeamLength the frame after
  };
  const Case cases[] = {
      {"a small fighter never stops it", 1, 1000, CollideShotsAndBody, 120},
      {"kind 4 never stops it", 4, 1000, CollideShotsAndBody, 120},
      {"kind 7 never stops it", 7, 1000, CollideShotsAndBody, 120},
      {"kind 8 never stops it", 8, 1000, CollideShotsAndBody, 120},
      {"kind 19 never stops it", 19, 1000, CollideShotsAndBody, 120},
      {"a large enemy with life left stops it", 2, 1000, CollideShotsAndBody, 10},
      {"kind 0 stops it", 0, 1000, CollideShotsAndBody, 10},
      {"a ground unit stops it", 0, 1000, CollideShotsOnly, 10},
      {"a shot-stopping object stops it", 0, 1000, CollideStopShots, 10},
      {"an enemy the shots pass through does not", 0, 1000, CollideNothing, 120},
      {"one the laser itself kills does not", 0, 20, CollideShotsAndBody, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetShotWorld();
    PlayerX = 320;
    PlayerY = 400;
    PlayerShot* laser = FireShipLaser();
    UpdatePlayerShots();
    Enemy* e = AddTarget(c.Kind, 320, 200, c.Life, c.Mode);
    PlaceOverSegmentTen(e);
    PlayFrame();
    EXPECT_EQ(laser->BeamLength, c.Length);
    EXPECT_EQ(laser->HitTop, 400 - (4 * c.Length + 32) - 40);
    if (c.Length == 10) {
      EXPECT_EQ(laser->HitTop, Segment(13, 10)->PosY - 40);
    }
    EXPECT_EQ(Segment(13, 9)->HitFlag, 0);
  }
}

TEST_F(LaserTest, AStoppedSegmentKeepsItsFlagThreeFramesAndBeamsFive) {
  struct Case {
    int Kind;
    int FramesFlagged;   // steps that still find the flag set
  };
  const Case cases[] = {{13, 2}, {15, 2}, {33, 2}, {38, 2}, {6, 4}, {17, 4}, {40, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetShotWorld();
    SpawnPlayerShotWithParent(c.Kind, ShotParentPlayer, 320, 300, 0.0, 0.0, 0.0);
    PlayerShot* s = FirstShot(c.Kind);
    s->HitFlag = 1;
    std::vector<int> counters;
    int steps = 0;
    while (s->HitFlag && steps < 20) {
      counters.push_back(s->ShotCounter);
      MovePlayerShot(s);
      steps++;
    }
    // Counter 0, 1, .., limit while flagged, then both cleared.
    EXPECT_EQ(steps, c.FramesFlagged + 1);
    EXPECT_EQ(counters.back(), c.FramesFlagged);
    EXPECT_EQ(s->ShotCounter, 0);
  }
}

TEST_F(LaserTest, EndingTheFocusModeEndsTheLaserAndEverySegmentInThatFrame) {
  for (int state : {0, 1}) {
    SCOPED_TRACE(state ? "focus ends" : "ship leaves play");
    ResetShotWorld();
    PlayerShot* laser = FireShipLaser();
    Shoot(0, 300, 300, 270, 0);
    UpdatePlayerShots();
    ASSERT_EQ(CountShots(13), 120);
    if (state) PlayerSubState = 0; else CurrentPlayerState = 0;
    int effectsBefore = static_cast<int>(EffectList.Count());
    UpdatePlayerShots();
    EXPECT_EQ(laser->Alive, 0);
    EXPECT_EQ(CountShots(13), 0);
    EXPECT_EQ(CountShots(0), 1);
    EXPECT_EQ(static_cast<int>(EffectList.Count()), effectsBefore);   // no end effects
    UpdatePlayerShots();
    EXPECT_EQ(PlayerShotList.Count(), 1u);
  }
}

TEST_F(LaserTest, TheBurstTurnsTheLaserIntoItsWideFormOnTheNextStep) {
  PlayerShot* laser = FireShipLaser();
  UpdatePlayerShots();
  EXPECT_EQ(laser->ShotKind, 11);
  EXPECT_EQ(laser->Damage, 26);
  EXPECT_EQ(laser->GaugeGain, 1);
  BurstActive = 1;
  UpdatePlayerShots();
  EXPECT_EQ(laser->ShotKind, 12);
  EXPECT_EQ(laser->Damage, 34);
  EXPECT_EQ(laser->GaugeGain, 0);
  EXPECT_EQ(laser->Width, 96);
  EXPECT_EQ(laser->HitLeft, 272);
  EXPECT_EQ(laser->HitRight, 368);
  EXPECT_EQ(Segment(13, 0)->HitLeft, 272);
  BurstActive = 0;
  UpdatePlayerShots();
  EXPECT_EQ(laser->ShotKind, 11);
  EXPECT_EQ(laser->HitLeft, 288);
}

TEST_F(LaserTest, AStoppedLaserThrowsThreeSparksEveryThirdDrawnFrame) {
  struct Case {
    int Burst;
    int DrawCounter;
    int SparkType;
    int Sparks;
    int Draws;
  };
  const Case cases[] = {{0, 0, 7, 3, 24}, {0, 1, 7, 0, 0}, {0, 3, 7, 3, 24}, {1, 6, 8, 3, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "burst " << c.Burst << " counter " << c.DrawCounter);
    ResetShotWorld();
    BurstActive = static_cast<unsigned char>(c.Burst);
    PlayerShot* laser = FireShipLaser();
    UpdatePlayerShots();
    Segment(13, 30)->HitFlag = 1;
    laser->DrawCounter = c.DrawCounter;
    int draws = DrawsDuring([&] { MoveLaserShot(laser); });
    EXPECT_EQ(laser->BeamLength, 30);
    EXPECT_EQ(draws, c.Draws);
    EXPECT_EQ(CountEffects(c.SparkType), c.Sparks);
    // The sparks fly up around the stopped segment, lifted 40 pixels.
    EffectList.ForEachAlive([&](Effect& fx) {
      EXPECT_NEAR(fx.PosX, 320, c.Burst ? 96 : 64);
      EXPECT_NEAR(fx.PosY, 400 - 32 - 120 + 40, 48);
      EXPECT_GE(fx.Angle, 90 - 40);
      EXPECT_LE(fx.Angle, 90 + 40);
    });
  }
}

TEST_F(LaserTest, SegmentsWithIndicesOutsideTheTablesAreIgnored) {
  PlayerShot* laser = FireShipLaser();
  UpdatePlayerShots();
  for (double index : {-1.0, 160.0, 5000.0, 1e300, -1e300}) {
    SpawnPlayerShotWithParent(13, ShotParentPlayer, 320, 300, 0.0, 0.0, index);
  }
  PlayerShotList.ForEachAlive([](PlayerShot& s) {
    if (s.ShotKind == 13) s.HitFlag = 1;
  });
  UpdatePlayerShots();
  // The in-range segments were flagged too: the laser stops at the first.
  EXPECT_EQ(laser->BeamLength, 0);
  EXPECT_EQ(laser->SegmentX[159], 0);
  EXPECT_EQ(laser->HitTop, 400 - 32 - 40);
}

TEST_F(LaserTest, OptionLasersHangFromTheirOptionsWithEightySegments) {
  PlayerShot* left = FireOptionLaser(0);
  PlayerShot* right = FireOptionLaser(1);
  UpdatePlayerShots();
  EXPECT_EQ(CountShots(33), 160);
  EXPECT_EQ(left->BeamLength, 80);
  EXPECT_EQ(left->PosX, 250);
  EXPECT_EQ(left->PosY, 380 - 260);
  EXPECT_EQ(right->PosX, 390);
  // Kind 32: half-width 10 around its option, from 6 x 81 + 40 above it down to 20 above it.
  EXPECT_EQ(left->HitLeft, 240);
  EXPECT_EQ(left->HitRight, 260);
  EXPECT_EQ(left->HitTop, 380 - 6 * 81 - 40);
  EXPECT_EQ(left->HitBottom, 360);
  EXPECT_EQ(Segment(33, 10, 1)->PosX, 390);
  EXPECT_EQ(Segment(33, 10, 1)->PosY, 380 - 32 - 60);
  EXPECT_EQ(Segment(33, 10, 1)->HitLeft, 380);
  // A stopped segment of one laser stops only that laser.
  Segment(33, 10, 1)->HitFlag = 1;
  UpdatePlayerShots();
  EXPECT_EQ(left->BeamLength, 80);
  EXPECT_EQ(right->BeamLength, 10);
  EXPECT_EQ(right->HitTop, 380 - 6 * 11 - 40);
  EXPECT_EQ(CountEffects(14), 3);
  // In the burst: kind 37, unshortened, 16 to each side of its position.
  BurstActive = 1;
  UpdatePlayerShots();
  EXPECT_EQ(left->ShotKind, 37);
  EXPECT_EQ(left->Damage, 13);
  EXPECT_EQ(left->HitLeft, 234);
  EXPECT_EQ(left->HitTop, 380 - 500);
  EXPECT_EQ(left->HitBottom, 380 - 20);
  EXPECT_EQ(Segment(33, 0, 0)->HitLeft, 234);
}

TEST_F(LaserTest, OnlyTheBurstOptionSegmentLeavesByTheTopOfTheScreen) {
  OptionY[0] = 100;
  for (int kind : {33, 38}) {
    SCOPED_TRACE(kind);
    SpawnPlayerShotWithParent(kind, ShotParentPlayer, 0, 0, 0.0, 79, 0.0);
  }
  UpdatePlayerShots();
  // Index 79: y = 100 - 32 - 474 = -406, above the -6 limit.
  EXPECT_EQ(CountShots(33), 1);
  EXPECT_EQ(CountShots(38), 0);
}

TEST_F(LaserTest, BeamsSitOnTheirSpotWithRectanglesAndDamageByTheBurst) {
  struct Case {
    int Kind;
    double P1;
    int Burst;
    double X, Y;   // PosX, PosY (kind 40: the point it guards)
    int Damage;
    double Left, Top, Right, Bottom;
  };
  const Case cases[] = {
      {6, 0, 0, 250, 380, 5, 226, 356, 274, 404},
      {6, 1, 1, 390, 380, 7, 366, 356, 414, 404},
      {17, 0, 0, 320, 352, 12, 256, 328, 384, 392},
      {17, 0, 1, 320, 340, 20, 240, 310, 400, 390},
      {40, 2, 0, 200, 420, 6, 184, 388, 216, 420},
      {40, 3, 1, 440, 420, 10, 420, 384, 460, 424},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " p1 " << c.P1 << " burst "
                                    << c.Burst);
    ResetShotWorld();
    PlayerX = 320; PlayerY = 400;
    OptionX[0] = 250; OptionY[0] = 380;
    OptionX[1] = 390; OptionY[1] = 380;
    OptionX[2] = 200; OptionY[2] = 420;
    OptionX[3] = 440; OptionY[3] = 420;
    BurstActive = static_cast<unsigned char>(c.Burst);
    SpawnPlayerShotWithParent(c.Kind, ShotParentPlayer, 0, 0, 270.0, 0.0, c.P1);
    PlayerShot* s = FirstShot(c.Kind);
    UpdatePlayerShots();
    if (c.Kind == 40) {
      EXPECT_EQ(s->PointX[static_cast<int>(c.P1)], c.X);
      EXPECT_EQ(s->PointY[static_cast<int>(c.P1)], c.Y);
    } else {
      EXPECT_EQ(s->PosX, c.X);
      EXPECT_EQ(s->PosY, c.Y);
    }
    EXPECT_EQ(s->VelX, 0);
    EXPECT_EQ(s->VelY, 0);
    EXPECT_EQ(s->Damage, c.Damage);
    EXPECT_EQ(s->HitLeft, c.Left);
    EXPECT_EQ(s->HitTop, c.Top);
    EXPECT_EQ(s->HitRight, c.Right);
    EXPECT_EQ(s->HitBottom, c.Bottom);
  }
}

// ---- damage, frame by frame -------------------------------------------------

// A large enemy (kind 2: its lowest edge at y + 28) with plenty of life and
// break gauge, that edge half a pixel under the top of a segment hanging at
// `segmentY` with half-height `half`: it stops that segment and none below.
Enemy* AddTargetOverSegment(double x, double segmentY, double half) {
  Enemy* e = AddTarget(2, x, 100, 100000);
  e->BreakGauge = 100000;
  e->PosY = segmentY - half + 0.5 - 28;
  LayoutEnemyHitRects(e);
  return e;
}

TEST_F(LaserTest, LasersAndBeamsTakeTheirDamageFromAnEnemyOnceEveryFrame) {
  struct Case {
    int Kind;
    double P1;
    int Burst;
    double TargetX, TargetY;   // the enemy's centre, within the shot's reach
    int Damage, Gain;          // per frame
  };
  const Case cases[] = {
      {11, 0, 0, 320, 200, 26, 1},   // the ship laser
      {11, 0, 1, 320, 200, 34, 0},   // in the burst, as kind 12
      {32, 0, 0, 250, 200, 10, 1},   // the option lasers
      {32, 1, 0, 390, 150, 10, 1},
      {32, 0, 1, 250, 200, 13, 0},   // in the burst, as kind 37
      {32, 1, 1, 390, 150, 13, 0},
      {6, 0, 0, 250, 380, 5, 0},     // the option beams
      {6, 1, 1, 390, 380, 7, 0},
      {17, 0, 0, 320, 350, 12, 0},   // the ship beam
      {17, 0, 1, 320, 340, 20, 0},
      {40, 2, 0, 200, 404, 6, 0},    // the four-option beam at option 2
      {40, 3, 1, 440, 404, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " p1 " << c.P1 << " burst "
                                    << c.Burst);
    ResetLaserWorld();
    BurstActive = static_cast<unsigned char>(c.Burst);
    SpawnPlayerShotWithParent(c.Kind, ShotParentPlayer, 0, 0, 270.0, 0.0, c.P1);
    UpdatePlayerShots();   // the shot takes its place (and a laser its segments)
    Enemy* e = AddTarget(2, c.TargetX, c.TargetY, 100000);
    e->BreakGauge = 100000;
    for (int f = 1; f <= 60; f++) {
      e->GaugeTimer = 0;
      e->FlashTimer = 0;
      PlayFrame();
      ASSERT_EQ(e->PhaseLife[1], 100000 - c.Damage * f) << "frame " << f;
      EXPECT_EQ(BurstGauge, c.Gain * f) << "frame " << f;
      EXPECT_EQ(e->BreakGauge, c.Burst ? 100000 - c.Damage * f : 100000) << "frame " << f;
      EXPECT_EQ(e->GaugeTimer, 40);
      EXPECT_EQ(e->FlashTimer, 2);
    }
  }
}

TEST_F(LaserTest, OnItsFirstFrameALaserOrBeamHitsWithItsSpawnRowAndPlace) {
  // The player step spawns it before the enemies are tested, so the first
  // test sees the kind's row and the rectangle laid out at the spawn: a ship
  // laser of no length yet (72 pixels above the ship), a beam where it was
  // put down.
  struct Case {
    int Kind;
    int Burst;
    double X, Y;            // the spawn point
    double TargetX, TargetY;
    int Damage, Gain;       // on that first frame
  };
  const Case cases[] = {
      {11, 0, 320, 400, 320, 350, 26, 1},
      {11, 1, 320, 400, 320, 350, 26, 1},   // still kind 11 until its first step
      {6, 1, 250, 380, 250, 380, 5, 0},
      {17, 1, 320, 400, 320, 400, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " burst " << c.Burst);
    ResetLaserWorld();
    BurstActive = static_cast<unsigned char>(c.Burst);
    Enemy* e = AddTarget(2, c.TargetX, c.TargetY, 100000);
    SpawnPlayerShotWithParent(c.Kind, ShotParentPlayer, c.X, c.Y, 270.0, 0.0, 0.0);
    PlayFrame();
    EXPECT_EQ(e->PhaseLife[1], 100000 - c.Damage);
    EXPECT_EQ(BurstGauge, c.Gain);
    EXPECT_EQ(e->GaugeTimer, 40);
  }
}

// ---- the sparks of a stopped laser ------------------------------------------

TEST_F(LaserTest, AStoppedLaserThrowsItsSparksFromTheStoppedSegmentWithTheDrawsReplayed) {
  struct Case {
    int Kind;          // 11 ship laser, 32 option laser
    double P1;         // the option
    int Burst;
    int Stopped;       // the segment the enemy stops
    int DrawCounter;
    int SparkType, Spread;
  };
  const Case cases[] = {
      {11, 0, 0, 10, 0, 7, 64},  {11, 0, 1, 25, 3, 8, 96}, {11, 0, 0, 40, 5, 7, 0},
      {32, 0, 0, 20, 0, 14, 20}, {32, 1, 1, 5, 9, 14, 32}, {32, 1, 0, 33, 6, 14, 20},
      {32, 0, 1, 12, 7, 14, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " p1 " << c.P1 << " burst "
                                    << c.Burst << " counter " << c.DrawCounter);
    ResetLaserWorld();
    const bool ship = c.Kind == 11;
    const int k = static_cast<int>(c.P1);
    // Where the stopped segment hangs: 32 above the ship or option, then 4 or
    // 6 pixels a segment.
    const double segX = ship ? PlayerX : OptionX[k];
    const double segY = ship ? PlayerY - 32 - 4 * c.Stopped : OptionY[k] - 32 - 6 * c.Stopped;
    SpawnPlayerShotWithParent(c.Kind, ShotParentPlayer, 0, 0, 0.0, 0.0, c.P1);
    PlayerShot* laser = FirstShot(c.Kind);
    UpdatePlayerShots();
    BurstActive = static_cast<unsigned char>(c.Burst);
    AddTargetOverSegment(segX, segY, ship ? 2 : 3);
    laser->DrawCounter = c.DrawCounter;
    ClearEffects();
    RandomState before;
    GetRandomState(&before);
    PlayFrame();
    RandomState after;
    GetRandomState(&after);
    ASSERT_EQ(laser->BeamLength, c.Stopped);
    std::vector<const Effect*> sparks;
    EffectList.ForEachAlive([&](Effect& fx) { sparks.push_back(&fx); });
    if (c.DrawCounter % 3 != 0) {
      EXPECT_TRUE(sparks.empty());
      EXPECT_TRUE(kind_test::SameRandomState(before, after));
      continue;
    }
    ASSERT_EQ(sparks.size(), 3u);
    emission_test::Replay r(before);
    for (int n = 0; n < 3; n++) {
      SCOPED_TRACE(n);
      const int a = r.Rr(360);
      const int d = r.Rr(c.Spread);
      const int s = r.Rr(5);
      const int t = r.Rr(40);
      const Effect* fx = sparks[n];
      EXPECT_EQ(fx->Type, c.SparkType);
      EXPECT_NEAR(fx->PosX, segX + emission_test::Cos(a) * d, 1e-9);
      EXPECT_NEAR(fx->PosY, segY + emission_test::Sin(a) * d * 0.5 + 40, 1e-9);
      EXPECT_EQ(fx->Angle, t + 90);
      EXPECT_NEAR(fx->VelX, emission_test::Cos(t + 90) * (s + 7), 1e-9);
      EXPECT_NEAR(fx->VelY, emission_test::Sin(t + 90) * (s + 7), 1e-9);
    }
    // Those 24 draws and no others.
    RandomState replayed;
    GetRandomState(&replayed);
    EXPECT_TRUE(kind_test::SameRandomState(replayed, after));
  }
}

// ---- drawing ----------------------------------------------------------------

class LaserDrawTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartPlatform(1);
    ResetShotWorld();
    PlayerX = 320;
    PlayerY = 400;
  }
  void TearDown() override {
    ResetShotWorld();
    GameSceneTest::TearDown();
  }
};

TEST_F(LaserDrawTest, OnlyTheSegmentsInReachAreDrawnAndAnUnstoppedLaserHasNoTip) {
  PictureSwap strip(PicMybullet30, 64, 4, 0xFF00FF00);
  PictureSwap tip(PicEffect25, 96, 112, 0xFFFF0000);
  PictureSwap root(PicEffect31, 128, 96, 0x00000000);
  PlayerShot* laser = FireShipLaser();
  UpdatePlayerShots();
  // The laser reads its segments before they move: their places show a frame later.
  UpdatePlayerShots();
  ClearScreen();
  DrawPlayerShot(laser);
  EXPECT_EQ(laser->DrawCounter, 1);
  EXPECT_EQ(ReadScreenPixel(320, 400 - 32 - 4 * 50), 0x00FF00);
  // No tip under the left side panel (the unfilled entry past the last segment).
  EXPECT_EQ(ReadScreenPixel(10, 10), 0);
  EXPECT_EQ(ReadScreenPixel(40, 20), 0);

  Segment(13, 10)->HitFlag = 1;
  UpdatePlayerShots();
  ASSERT_EQ(laser->BeamLength, 10);
  ClearScreen();
  DrawPlayerShot(laser);
  EXPECT_EQ(ReadScreenPixel(320, 400 - 32 - 4 * 1), 0x00FF00);        // segment 1, below the tip
  EXPECT_EQ(ReadScreenPixel(320, 400 - 32 - 4 * 60), 0);               // segment 60: out of reach
  EXPECT_EQ(ReadScreenPixel(320, 400 - 32 - 4 * 10 - 24), 0xFF0000);   // the tip
}

TEST_F(LaserDrawTest, FreeShotsAreTurnedByTheirHeadingAndSparksHideOnTheShipSelectScreen) {
  PictureSwap bolt(PicMybullet10, 8, 24, 0xFFFF0000);
  PictureSwap spark(PicEffect26, 16, 16, 0xFF00FF00);
  struct Case {
    int Kind;
    double Angle;
    int Scene;
    int Along, Across;   // colours 9 pixels along the heading and across it
  };
  const Case cases[] = {
      {0, 270, SceneGame, 0xFF0000, 0},   // pointing up: the picture as it is
      {0, 0, SceneGame, 0xFF0000, 0},     // pointing right: turned a quarter
      {14, 0, SceneGame, 0, 0},           // a spark is not turned (8 x 8 drawn half size)
      {14, 0, SceneShipSelect, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Kind << " at " << c.Angle << " in scene " << c.Scene);
    ResetShotWorld();
    CurrentScene = c.Scene;
    PlayerShot* s = Shoot(c.Kind, 200, 200, c.Angle, 0);
    s->Scale = 0.5;
    ClearScreen();
    DrawPlayerShot(s);
    const double dx = std::cos(c.Angle * RadPerDegree), dy = std::sin(c.Angle * RadPerDegree);
    EXPECT_EQ(ReadScreenPixel(200 + static_cast<int>(std::lround(9 * dx)),
                              200 + static_cast<int>(std::lround(9 * dy))), c.Along);
    EXPECT_EQ(ReadScreenPixel(200 + static_cast<int>(std::lround(9 * dy)),
                              200 - static_cast<int>(std::lround(9 * dx))), c.Across);
    EXPECT_EQ(ReadScreenPixel(200, 200), c.Kind == 14 && c.Scene == SceneGame ? 0x00FF00
                                         : c.Kind == 14 ? 0 : 0xFF0000);
  }
  CurrentScene = SceneGame;
}

}  // namespace
