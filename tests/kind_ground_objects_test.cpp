// The special objects: ground marks and the wreck riding the ground, the box's
// reveal, break, medals and extra life, a box riding its parent, the preview
// target and the backdrop's drift.
#include <cmath>
#include <cstring>

#include "core/player_shot.h"
#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindGroundObjectTest : public KindTest {
 protected:
  // A plain shot of 10 damage over (x, y), as the ship's volley leaves them.
  static void ShootAt(double x, double y) {
    PlayerShot s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.Alive = 1;
    s.ShotKind = 0;
    s.Damage = 10;
    s.PosX = x;
    s.PosY = y;
    s.Width = s.Height = 16;
    s.HitLeft = x - 8;
    s.HitRight = x + 8;
    s.HitTop = y - 8;
    s.HitBottom = y + 8;
    PlayerShotList.Append(s);
  }
};

TEST_F(KindGroundObjectTest, MarksRideTheGroundAndLeaveBelowTheScreenByTheirOwnSize) {
  StageState.ScrollSpeed = 1.0;
  Enemy* small = Spawn(310, 300, 495);
  Enemy* large = Spawn(311, 300, 515, 1.5);
  Enemy* aside = Spawn(311, 0, 300, 0);   // far outside the margins: marks are exempt
  EnemyRef s = EnemyRef::To(small), l = EnemyRef::To(large), a = EnemyRef::To(aside);
  EXPECT_EQ(large->Width, 80);
  EXPECT_EQ(aside->Param1, 1.0);
  Frames(6);
  EXPECT_NE(s.Get(), nullptr);
  EXPECT_NE(l.Get(), nullptr);
  EXPECT_EQ(small->PosY, 501);
  Frame();   // 7: 501 > 500 and 521 > 520
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(l.Get(), nullptr);
  EXPECT_NE(a.Get(), nullptr);
  EXPECT_EQ(aside->PosY, 307);
  EXPECT_EQ(aside->ShotCollisionMode, CollideNothing);
}

TEST_F(KindGroundObjectTest, WreckTakesTheGroundSpeedOfItsFirstFrame) {
  StageState.ScrollSpeed = 2.0;
  Enemy* w = Spawn(312, 320, 100);
  Frame();
  EXPECT_EQ(w->Phase, PhaseKilled);   // it has no life: the phase rule ends state 1 at once
  Frame();
  EXPECT_EQ(w->Phase, PhaseDying);    // and nothing dies: it only stops taking the scroll
  StageState.ScrollSpeed = 1.0;
  Frames(8);
  EXPECT_EQ(w->PosY, 120);
  EXPECT_EQ(w->Alive, 1);
}

TEST_F(KindGroundObjectTest, BoxOpensAtExactly64PixelsFromTheShip) {
  Enemy* near = Spawn(320, 300, 200);
  Enemy* far = Spawn(320, 300, 100);
  PlaceShip(300 + 64, 200);   // 64 from the first, 118 from the second
  Frame();
  EXPECT_EQ(near->Phase, 1);
  EXPECT_EQ(near->ShotCollisionMode, CollideShotsOnly);
  EXPECT_EQ(far->Phase, 0);
  EXPECT_EQ(far->ShotCollisionMode, CollideNothing);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[4], 1);
  EXPECT_EQ(fx[29], 1);
  ClearOutputs();
  PlaceShip(300, 164.01);   // 64.01 away from the far box: still hidden
  Frame();
  EXPECT_EQ(far->Phase, 0);
  PlaceShip(300, 164);
  Frame();
  EXPECT_EQ(far->Phase, 1);
}

TEST_F(KindGroundObjectTest, AHiddenBoxTakesNoShotsAndAnOpenOneDoes) {
  Enemy* box = Spawn(320, 300, 200);
  ShootAt(300, 200);
  Frame();
  EXPECT_EQ(box->PhaseLife[0], 0);
  EXPECT_EQ(box->PhaseLife[1], 160);
  EXPECT_EQ(box->Phase, 0);
  PlayerShotList.Clear();
  PlaceShip(300, 250);
  Frame();
  ASSERT_EQ(box->Phase, 1);
  ShootAt(300, 200);
  Frame();
  EXPECT_EQ(box->PhaseLife[1], 150);
  PlayerShotList.Clear();
}

TEST_F(KindGroundObjectTest, BrokenBoxReleasesMedalsEvery8FramesOnlyInNormalPlay) {
  StageState.ScrollSpeed = 0.5;
  Enemy* box = Spawn(320, 300, 200);
  PlaceShip(300, 240);
  Frame();
  ASSERT_EQ(box->Phase, 1);
  KillOnThisFrame(box);
  Frame();
  ASSERT_EQ(box->Phase, 2);
  ClearOutputs();
  Frame();   // broken: the blast, then straight on to the first medal
  EXPECT_EQ(box->Phase, 3);
  EXPECT_EQ(box->ShotCollisionMode, CollideNothing);
  EXPECT_EQ(EffectCounts()[21], 1);
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->Kind, ItemMedal);
  EXPECT_EQ(Items()[0]->PosY, box->PosY - 0.5 - 48);
  std::vector<int> medalFrames;
  for (int f = 2; f <= 40; f++) {
    CurrentPlayerState = (f >= 8 && f <= 20) ? PlayerExploding : PlayerInPlay;
    const size_t had = Items().size();
    Frame();
    if (Items().size() > had) medalFrames.push_back(f);
  }
  CurrentPlayerState = PlayerInPlay;
  // Frames 9, 17 fall while the ship is not in play: no medal, the count runs on.
  EXPECT_EQ(medalFrames, (std::vector<int>{25, 33}));
  EXPECT_EQ(box->SlotCounterB[0], 40);
}

TEST_F(KindGroundObjectTest, TheBoxMarked17HoldsOneExtraLifeAndNoMedals) {
  Enemy* box = Spawn(320, 300, 200, 17);
  PlaceShip(300, 240);
  Frame();
  KillOnThisFrame(box);
  Frame();
  ClearOutputs();
  Frames(30);
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0]->Kind, ItemExtraLife);
  EXPECT_EQ(Items()[0]->PosX, 300);
  EXPECT_EQ(Items()[0]->PosY, 200 - 48);
  EXPECT_EQ(Items()[0]->BoxTop, 200 - 48 - 40);
}

TEST_F(KindGroundObjectTest, ABoxRidesItsParentsAnchorAndGoesWithIt) {
  Enemy* parent = Spawn(50, 300, 150);   // a kind without behaviour
  for (int k = 1; k <= 4; k++) {
    parent->AnchorX[k] = 200 + 10 * k;
    parent->AnchorY[k] = 100 + 10 * k;
  }
  SpawnChildEnemy(320, parent, 0, 0, 33, 2);
  Enemy* box = LastSpawnedEnemy();
  EnemyRef ref = EnemyRef::To(box);
  EXPECT_EQ(box->DrawLayer, 55);
  StageState.ScrollSpeed = 3.0;   // a riding box ignores the ground
  for (int f = 0; f < 5; f++) {
    parent->AnchorX[3] += 7;
    parent->AnchorY[3] -= 2;
    Frame();
    EXPECT_EQ(box->PosX, parent->AnchorX[3]);
    EXPECT_EQ(box->PosY, parent->AnchorY[3]);
  }
  const int score = Score;
  ClearEnemy(parent);
  Frame();
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(Score, score);
  EXPECT_TRUE(Items().empty());
}

TEST_F(KindGroundObjectTest, PreviewTargetStandsStillAndStopsShotsWithoutDamage) {
  Enemy* t = Spawn(400, 320, 200);
  Frames(3);
  EXPECT_EQ(t->Phase, 1);
  EXPECT_EQ(t->PosX, 320);
  EXPECT_EQ(t->PosY, 200);
  ShootAt(320, 200);
  Frame();
  EXPECT_EQ(t->PhaseLife[1], 240);
  PlayerShotList.Clear();
}

TEST_F(KindGroundObjectTest, BackdropRisesSinksRisesAndClimbsAway) {
  Enemy* b = Spawn(430, 320, 700);
  EnemyRef ref = EnemyRef::To(b);
  EXPECT_EQ(b->Alpha, 100);
  EXPECT_EQ(b->Scale, 0.5);
  // Its first update is the stage's frame 0, so update n + 1 is frame n.
  Frames(6400);   // frames 0 to 6399
  EXPECT_EQ(b->VelY, -0.1);
  EXPECT_DOUBLE_EQ(b->VelX, 0.2 * std::sin(3 * 6399 * RadPerDegree));
  Frame();   // 6400
  EXPECT_EQ(b->VelY, 0.1);
  Frames(5599);   // to 11999
  EXPECT_EQ(b->VelY, 0.1);
  Frame();   // 12000
  EXPECT_EQ(b->VelY, -0.1);
  Frames(1699);   // to 13699
  EXPECT_EQ(b->VelY, -0.1);
  Frame();   // 13700
  EXPECT_NEAR(b->VelY, -0.15, 1e-12);
  Frame();
  EXPECT_NEAR(b->VelY, -0.2, 1e-12);
  Frames(300);
  EXPECT_EQ(ref.Get(), nullptr);   // gone above the screen
}

}  // namespace
