// The ship's hit test: small and large bullets, invincibility, one bullet a
// frame, and enemy bodies by collision mode.
#include "bullet_fixture.h"

namespace {
using namespace bullet_test;

// Each case starts from ResetWorld: ship in state 2 with box 319..321 by 395..397, two lives and
// no invincibility.
class BulletPlayerHit : public WorldTest {};

TEST_F(BulletPlayerHit, SmallBulletVanishesOnTheShipLargeOneStaysBothHit) {
  struct Case {
    int Type;
    bool Vanishes;
  };
  // Either kind costs a life. Only the small types are ended on contact and leave a type 16 puff.
  const Case cases[] = {
      {0, true}, {1, true}, {17, true}, {31, true}, {33, true},
      {14, false}, {16, false}, {18, false}, {24, false}, {25, false}, {26, false},
      {29, false}, {30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    ResetWorld();
    // Spawned on the aim point, so the bullet box overlaps the ship box.
    EnemyBullet* b = Spawn(c.Type, PlayerAimX, PlayerAimY, 0.0, 0.0);
    HitTestPlayer();
    EXPECT_EQ(b->Alive == 0, c.Vanishes);
    EXPECT_EQ(CountEffects(16), c.Vanishes ? 1 : 0);
    EXPECT_EQ(Lives, 1);  // a miss either way
    EXPECT_EQ(MissCount, 1);
    EXPECT_EQ(CurrentPlayerState, 3);
  }
}

TEST_F(BulletPlayerHit, OnlyTheFirstTouchingBulletCountsEachFrame) {
  EnemyBullet* first = Spawn(0, PlayerAimX, PlayerAimY, 0.0, 0.0);
  EnemyBullet* second = Spawn(0, PlayerAimX, PlayerAimY, 0.0, 0.0);
  // Invincibility lets the bullets be ended without any life lost, so the one-bullet-a-frame rule
  // shows on its own. The ship box is widened to 48 each way so both bullets overlap it.
  InvincibleTimer = 100;
  PlayerBoxLeft = PlayerAimX - 48;
  PlayerBoxRight = PlayerAimX + 48;
  PlayerBoxTop = PlayerAimY - 48;
  PlayerBoxBottom = PlayerAimY + 48;
  HitTestPlayer();
  EXPECT_EQ(first->Alive, 0);
  EXPECT_EQ(second->Alive, 1);
  EXPECT_EQ(Lives, 2);  // invincible: no life lost
  EXPECT_EQ(CurrentPlayerState, 2);
  HitTestPlayer();  // the next frame takes the next one
  EXPECT_EQ(second->Alive, 0);
  EXPECT_EQ(CountEffects(16), 2);
  EXPECT_EQ(Lives, 2);
}

TEST_F(BulletPlayerHit, HitTestRunsOnlyWhileTheShipIsInPlay) {
  // Only state 2 counts as in play; every other state tested skips the whole hit test.
  for (int state : {0, 1, 3, 4, 6, 10}) {
    SCOPED_TRACE(state);
    ResetWorld();
    CurrentPlayerState = state;
    EnemyBullet* b = Spawn(0, PlayerAimX, PlayerAimY, 0.0, 0.0);
    HitTestPlayer();
    EXPECT_EQ(b->Alive, 1);
    EXPECT_EQ(Lives, 2);
  }
}

TEST_F(BulletPlayerHit, EndedOrGrazingBulletsDoNotTouch) {
  EnemyBullet* ended = Spawn(0, PlayerAimX, PlayerAimY, 0.0, 0.0);
  ended->Alive = 0;
  Spawn(0, PlayerAimX + 3.0, PlayerAimY, 0.0, 0.0);  // hit box 321..325 meets the ship's right edge
  // The boxes only share the edge at 321, and that is not a touch: overlap must be strict.
  HitTestPlayer();
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(CurrentPlayerState, 2);
}

TEST_F(BulletPlayerHit, EnemyBodiesTouchByCollisionMode) {
  const struct { int Mode; bool Touches; } cases[] = {
      {0, true}, {1, false}, {2, true}, {3, false}, {4, true},
  };
  // Enemy rect 1 (300..340 by 380..420) covers the ship box. Even modes touch and odd modes do
  // not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    ResetWorld();
    Enemy* e = AddBareEnemy(320.0, 380.0);
    e->ShotCollisionMode = c.Mode;
    e->HitRectCount = 2;
    e->HitLeft[1] = 300.0;
    e->HitRight[1] = 340.0;
    e->HitTop[1] = 380.0;
    e->HitBottom[1] = 420.0;
    HitTestPlayer();
    EXPECT_EQ(Lives, c.Touches ? 1 : 2);
  }
  // Not while invincible, and not past HitRectCount.
  ResetWorld();
  Enemy* e = AddBareEnemy(320.0, 380.0);
  e->ShotCollisionMode = 0;
  // With HitRectCount 1 only the zeroed rect 0 is tested, so rect 1 is ignored.
  e->HitRectCount = 1;
  e->HitLeft[1] = 300.0;
  e->HitRight[1] = 340.0;
  e->HitTop[1] = 380.0;
  e->HitBottom[1] = 420.0;
  HitTestPlayer();
  EXPECT_EQ(Lives, 2);
  e->HitRectCount = 2;
  InvincibleTimer = 5;
  HitTestPlayer();
  EXPECT_EQ(Lives, 2);
}

TEST_F(BulletPlayerHit, ABurstAbsorbsTheTouchAndTheBodyTestIsSkipped) {
  BurstActive = 1;
  Enemy* e = AddBareEnemy(320.0, 380.0);
  e->ShotCollisionMode = 0;
  e->HitRectCount = 1;
  e->HitLeft[0] = 300.0;
  e->HitRight[0] = 340.0;
  e->HitTop[0] = 380.0;
  e->HitBottom[0] = 420.0;
  Spawn(1, PlayerAimX, PlayerAimY, 0.0, 0.0);
  // The bullet touch spends the burst: no life is lost and invincibility is granted. The
  // overlapping enemy body is then skipped, so no miss follows in the same frame.
  HitTestPlayer();
  EXPECT_EQ(Lives, 2);
  EXPECT_EQ(BurstActive, 0);
  EXPECT_GT(InvincibleTimer, 0);
  EXPECT_EQ(CurrentPlayerState, 2);
}

}  // namespace
