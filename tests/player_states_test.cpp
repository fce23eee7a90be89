// The player's states: the miss cycle, the continue, what a touch costs,
// bombs (their repeat and the states that refuse them), EVE's bomb state,
// the burst sequence, the extends and the departure.
#include <vector>

#include "core/enemy_bullet.h"
#include "core/panel.h"
#include "player_test_support.h"

namespace {

// Frames until the state changes from `state`; -1 after `limit` frames.
int FramesUntilLeaving(int state, int limit = 400) {
  // Counting starts at 1, so the value returned is the number of UpdatePlayer calls made up to and
  // including the one that changed the state.
  for (int f = 1; f <= limit; f++) {
    UpdatePlayer();
    if (CurrentPlayerState != state) return f;
  }
  // Returning -1 makes an EXPECT_EQ on a frame count fail visibly when a state never ends, instead
  // of looping without end.
  return -1;
}

// True if any living panel has this kind. The tests use it to see whether the continue panel
// opened.
bool PanelOpen(int kind) {
  bool open = false;
  PanelList.ForEachAlive([&](GamePanel& p) {
    if (p.Kind == kind) open = true;
  });
  return open;
}

TEST_F(PlayerTest, MissCycleExplodesWaitsAndEntersWithFullBombs) {
  StartInPlay(ShipSolace);
  Bombs = 1;
  BurstGauge = 700;
  // The miss is counted at the touch itself. Lives drops from the 2 StartInPlay leaves to 1, and
  // MissCount rises, before any frame runs.
  PlayerHit();
  EXPECT_EQ(CurrentPlayerState, PlayerExploding);
  EXPECT_EQ(Lives, 1);
  EXPECT_EQ(MissCount, 1);
  // Nothing is held, so the one bomb left stays unused through the explosion and the wait.
  Pad(0);
  EXPECT_EQ(FramesUntilLeaving(PlayerExploding), 31);
  EXPECT_EQ(CountEffects(17), 1);
  EXPECT_EQ(CurrentPlayerState, PlayerWaiting);
  EXPECT_EQ(FramesUntilLeaving(PlayerWaiting), 10);
  EXPECT_EQ(CurrentPlayerState, PlayerEntering);
  // The stock is refilled to 3 on entry, whatever was left before the miss.
  EXPECT_EQ(Bombs, 3);
  EXPECT_EQ(PlayerX, 320);
  EXPECT_EQ(PlayerY, 456);   // placed at 560, held by the lower limit
  // The bullets of that one frame are cancelled.
  EXPECT_EQ(BulletCancelTimer, 180);
  // The cancel timer goes from 180 to 0 in one frame instead of counting down.
  UpdatePlayer();
  EXPECT_EQ(BulletCancelTimer, 0);
  // This is the same 240 frames of invincibility that StartInPlay waits out before hits count.
  EXPECT_EQ(InvincibleTimer, 240);
  EXPECT_EQ(BurstGauge, 700);   // the gauge outlives a miss
  // These 50 frames plus the one stepped above make 51 entering frames, the same count the
  // continue path shows.
  EXPECT_EQ(FramesUntilLeaving(PlayerEntering), 50);
  EXPECT_EQ(CurrentPlayerState, PlayerInPlay);
  EXPECT_EQ(Lives, 1);
}

TEST_F(PlayerTest, LastLifeLostOpensTheContinueAndAContinueRestartsTheScore) {
  StartInPlay(ShipTwinkle);
  // A large score set beforehand shows that a continue replaces the score instead of adding to it.
  Score = 4321000;
  // With no lives left, this touch takes Lives to -1, and the explosion ends in PlayerGone instead
  // of PlayerWaiting.
  Lives = 0;
  PlayerHit();
  Pad(0);
  EXPECT_EQ(Lives, -1);
  EXPECT_EQ(FramesUntilLeaving(PlayerExploding), 31);
  EXPECT_EQ(CurrentPlayerState, PlayerGone);
  EXPECT_TRUE(PanelOpen(PanelContinue));
  // Gone: nothing moves on.
  const int frame = InputFrame;
  // In PlayerGone the input frame counter still advances by one while the state stays put.
  UpdatePlayer();
  EXPECT_EQ(CurrentPlayerState, PlayerGone);
  EXPECT_EQ(InputFrame, frame + 1);
  // Two rounds show continues accumulating: the score becomes 1 and then 2.
  for (int k = 1; k <= 2; k++) {
    // Setting PlayerContinued with sub-state and timer at zero makes the next UpdatePlayer take
    // the continue path.
    CurrentPlayerState = PlayerContinued;
    PlayerSubState = 0;
    StateTimer = 0;
    UpdatePlayer();
    EXPECT_EQ(CurrentPlayerState, PlayerEntering);
    // A continue gives 2 lives, not the 1 left after an ordinary miss.
    EXPECT_EQ(Lives, 2);
    EXPECT_EQ(Score, k);   // the number of continues taken
    EXPECT_EQ(PlayerContinueCount, k);
    EXPECT_EQ(Bombs, 3);
    EXPECT_EQ(BulletCancelTimer, 180);
    // All 51 entering frames are counted here, because the continue frame itself switched to
    // PlayerEntering.
    EXPECT_EQ(FramesUntilLeaving(PlayerEntering), 51);
  }
}

// Each row gives the inputs (burst flag, variant flag, auto guard, bombs held), then the values
// expected straight after PlayerHit.
struct HitCase {
  const char* Name;
  int Burst, Variant, AutoGuard, Bombs;
  // Expected:
  int State, Lives, BombsLeft, BurstAfter, Invincible, Cooldown, Lock, Cancel;
};

TEST_F(PlayerTest, PlayerHitBurstGuardThenAutoGuardThenMiss) {
  // The order is burst guard, then auto guard, then miss. A non-variant burst guards without
  // spending a bomb and ends the burst. Auto guard spends a bomb and sets cooldown and lock to 60.
  // Either guard gives 120 frames of invincibility and a 60-frame cancel. For example, the auto
  // guard row goes from 2 bombs to 1, while the row without bombs explodes.
  const HitCase cases[] = {
      {"burst guard", 1, 0, 1, 2, PlayerInPlay, 2, 2, 0, 120, 7, 5, 60},
      {"variant burst does not guard", 1, 1, 0, 0, PlayerExploding, 1, 0, 1, 0, 7, 5, 0},
      {"variant falls to auto guard", 1, 1, 1, 2, PlayerInPlay, 2, 1, 1, 120, 60, 60, 60},
      {"auto guard", 0, 0, 1, 2, PlayerInPlay, 2, 1, 0, 120, 60, 60, 60},
      {"auto guard without bombs", 0, 0, 1, 0, PlayerExploding, 1, 0, 0, 0, 7, 5, 0},
      {"no guard", 0, 0, 0, 3, PlayerExploding, 1, 3, 0, 0, 7, 5, 0},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetPlayer();
    EmptyPlayerTestLists();
    CurrentPlayerState = PlayerInPlay;
    // Every row starts from a running burst with 1500 in the gauge, so the burst guard row can
    // show the gauge reset.
    BurstActive = static_cast<unsigned char>(c.Burst);
    BurstGauge = 1500;
    BurstState = BurstRunning;
    UnrankedVariant = c.Variant;
    AutoGuardOn = c.AutoGuard;
    Bombs = c.Bombs;
    // Cooldown 7 and lock 5 are distinctive, so each row shows whether the touch overwrote them
    // with 60 or left them alone.
    BombCooldown = 7;
    BurstLockTimer = 5;
    PlayerHit();
    EXPECT_EQ(CurrentPlayerState, c.State);
    EXPECT_EQ(Lives, c.Lives);
    EXPECT_EQ(Bombs, c.BombsLeft);
    EXPECT_EQ(BurstActive, c.BurstAfter);
    EXPECT_EQ(InvincibleTimer, c.Invincible);
    EXPECT_EQ(BombCooldown, c.Cooldown);
    EXPECT_EQ(BurstLockTimer, c.Lock);
    EXPECT_EQ(BulletCancelTimer, c.Cancel);
    // Only a guarded touch leaves the ship in play; every other row explodes.
    const bool guarded = c.State == PlayerInPlay;
    EXPECT_EQ(CountEffects(1), guarded ? 1 : 0);   // "GUARD!"
    EXPECT_EQ(MissCount, guarded ? 0 : 1);
    // Only the non-variant burst guard empties the gauge and returns the burst to charging.
    if (c.Burst == 1 && c.Variant == 0) {
      EXPECT_EQ(BurstGauge, 0);
      EXPECT_EQ(BurstState, BurstCharging);
    }
  }
  // UnrankedVariant is global, so it is set back before later tests run.
  UnrankedVariant = 0;
}

TEST_F(PlayerTest, HeldBombRepeatsWhenItsCooldownRunsOut) {
  const struct {
    int Type;
    int Interval;
  } cases[] = {{ShipSolace, 160}, {ShipDespair, 160}, {ShipEve, 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Type);
    StartInPlay(c.Type);
    EmptyPlayerTestLists();
    // BOMB is held for all 700 frames, so every drop after the first comes from the cooldown
    // running out, not from a new press.
    Pad(KeyBomb);
    std::vector<int> dropped;
    for (int f = 1; f <= 700; f++) {
      const int before = Bombs;
      UpdatePlayer();
      if (Bombs != before) dropped.push_back(f);
      // On the first frame EVE enters its bomb state and fires no kind 42 shot, while the others
      // fire one.
      if (f == 1) {
        EXPECT_EQ(InvincibleTimer, 240);
        EXPECT_EQ(BulletCancelTimer, 90);
        if (c.Type == ShipEve) {
          EXPECT_EQ(CurrentPlayerState, PlayerEveBomb);
          EXPECT_EQ(CountShots(42), 0);
        } else {
          EXPECT_EQ(CountShots(42), 1);
        }
      }
    }
    ASSERT_EQ(dropped.size(), 3u);   // three in stock, none after
    EXPECT_EQ(dropped[0], 1);
    // With three bombs the drops fall on frames 1, 161 and 321, or 1, 201 and 401 for EVE, all
    // inside the 700 frames.
    EXPECT_EQ(dropped[1] - dropped[0], c.Interval);
    EXPECT_EQ(dropped[2] - dropped[1], c.Interval);
    EXPECT_EQ(Bombs, 0);
  }
}

TEST_F(PlayerTest, BombIsRefusedInTheseCases) {
  const struct {
    const char* Name;
    int State;
    int Cooldown, BombsHeld, StageClear;
  } cases[] = {
      {"entering", PlayerEntering, 0, 3, 0},  {"departing", PlayerDeparting, 0, 3, 0},
      {"waiting", PlayerWaiting, 0, 3, 0},    {"gone", PlayerGone, 0, 3, 0},
      {"cooling down", PlayerInPlay, 2, 3, 0}, {"no bombs", PlayerInPlay, 0, 0, 0},
      {"stage clear shown", PlayerInPlay, 0, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    StartInPlay(ShipSolace);
    EmptyPlayerTestLists();
    CurrentPlayerState = c.State;
    PlayerSubState = c.State == PlayerEntering ? 20 : 0;
    StateTimer = 0;
    BombCooldown = c.Cooldown;
    Bombs = c.BombsHeld;
    StageClearShown = static_cast<unsigned char>(c.StageClear);
    // A single frame with BOMB pressed must leave the stock unchanged and add no kind 42 shot.
    Frame(KeyBomb);
    EXPECT_EQ(Bombs, c.BombsHeld);
    EXPECT_EQ(CountShots(42), 0);
  }
  // StageClearShown is global, so it is cleared for the tests that follow.
  StageClearShown = 0;
}

TEST_F(PlayerTest, BombInTheFrameOfAMissStillFalls) {
  for (int type : {ShipSolace, ShipEve}) {
    SCOPED_TRACE(type);
    StartInPlay(type);
    EmptyPlayerTestLists();
    // The bullet starts on the aim point, so it touches the ship in the same frame that BOMB is
    // pressed.
    SpawnEnemyBullet(0, nullptr, PlayerAimX, PlayerAimY, 90.0, 0.0, 0.0, 0.0);
    Frame(KeyBomb);
    // Lives going from 2 to 1 and Bombs from 3 to 2 show that the miss and the bomb both happen in
    // this one frame.
    EXPECT_EQ(Lives, 1);
    EXPECT_EQ(Bombs, 2);
    if (type == ShipEve) {
      // EVE's bomb state takes the place of the explosion.
      EXPECT_EQ(CurrentPlayerState, PlayerEveBomb);
    } else {
      EXPECT_EQ(CurrentPlayerState, PlayerExploding);
      EXPECT_EQ(CountShots(42), 1);
    }
  }
}

TEST_F(PlayerTest, EveBombFiresFromItsOptionsThenClosesWithABlast) {
  StartInPlay(ShipEve);
  EmptyPlayerTestLists();
  Frame(KeyBomb);
  ASSERT_EQ(CurrentPlayerState, PlayerEveBomb);
  Pad(KeyShot);
  int f = 1;
  // f begins at 1 for the bomb frame already run, so 172 means that frame plus 171 updates, the
  // last of which left PlayerEveBomb.
  while (CurrentPlayerState == PlayerEveBomb && f < 400) {
    UpdatePlayer();
    f++;
  }
  EXPECT_EQ(f, 172);
  // 57 rounds (timer 0, 3, ..., 168) of 11 angles from both options.
  EXPECT_EQ(CountShots(41), 57 * 22);
  EXPECT_EQ(CountShots(34), 63);
  EXPECT_EQ(CurrentPlayerState, PlayerInPlay);
  EXPECT_EQ(PlayerSubState, 0);
  EXPECT_EQ(ShotHoldCounter, 1);   // restarted by the bomb's end, then held again
  // No volley during the bomb; SHOT acts again on the frame it ends.
  EXPECT_EQ(CountShots(30), 3);
  EXPECT_EQ(CountShots(31), 2);
}

TEST_F(PlayerTest, BurstFillsStartsDrainsAndEnds) {
  StartInPlay(ShipSolace);
  EmptyPlayerTestLists();
  // 1998 is one step short of full: the drain check further down shows full is 2000.
  BurstGauge = 1998;
  Frame(KeyBurst);   // not full: nothing
  EXPECT_EQ(BurstActive, 0);
  EXPECT_EQ(BurstState, BurstCharging);
  BurstGauge = BurstGaugeFull;
  // A full gauge moves from charging to full on one frame and from full to ready on the next.
  Frame(0);
  EXPECT_EQ(BurstState, BurstFull);
  Frame(0);
  EXPECT_EQ(BurstState, BurstReady);
  EXPECT_EQ(CountEffects(30), 1);
  // Refused while locked, at a stage clear and for the variant.
  BurstLockTimer = 3;
  Frame(KeyBurst);
  EXPECT_EQ(BurstActive, 0);
  BurstLockTimer = 0;
  StageClearShown = 1;
  Frame(KeyBurst);
  EXPECT_EQ(BurstActive, 0);
  StageClearShown = 0;
  // With the lock and the stage clear gone, BURST starts the burst. It sets cooldown 30 and
  // invincibility 120 and adds one sweep of kind 1, while the gauge stays full.
  Frame(KeyBurst);
  EXPECT_EQ(BurstActive, 1);
  EXPECT_EQ(BombCooldown, 30);
  EXPECT_EQ(InvincibleTimer, 120);
  EXPECT_EQ(SweepList.Count(), 1u);
  EXPECT_EQ(SweepList.First()->Kind, 1);
  EXPECT_EQ(BurstGauge, BurstGaugeFull);
  // The gauge does not drain on the start frame or on the frame that makes the burst running.
  Frame(0);
  EXPECT_EQ(BurstState, BurstRunning);
  EXPECT_EQ(CountEffects(31), 1);
  EXPECT_EQ(BurstGauge, BurstGaugeFull);
  // 2 a frame: 1000 frames to empty.
  int frames = 0;
  while (BurstActive == 1 && frames < 2000) {
    Frame(KeyBurst);
    frames++;
    if (frames == 1) {
      EXPECT_EQ(BurstGauge, 1998);
    }
  }
  // 2000 drained at 2 a frame gives 1000 frames.
  EXPECT_EQ(frames, 1000);
  EXPECT_EQ(BurstGauge, 0);
  EXPECT_EQ(BurstState, BurstCharging);
}

TEST_F(PlayerTest, VariantKeepsItsBurstWithoutDraining) {
  UnrankedVariant = 1;
  StartInPlay(ShipViper);
  EXPECT_EQ(BurstActive, 1);
  EXPECT_EQ(BurstState, BurstRunning);
  EXPECT_EQ(Bombs, 0);
  EXPECT_EQ(VariantPictures, 1);
  BurstGauge = 500;
  // Ten frames leave the variant's gauge at 500.
  Frames(10, 0);
  EXPECT_EQ(BurstGauge, 500);
  UnrankedVariant = 0;
}

TEST_F(PlayerTest, ExtendsAtFiveAndFifteenMillionBothInOneFrame) {
  const struct {
    int Score;
    int Extends;
  } cases[] = {{4999999, 0}, {5000000, 1}, {14999999, 1}, {15000000, 2}, {999999999, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Score);
    StartInPlay(ShipSolace);
    EmptyPlayerTestLists();
    Score = c.Score;
    // One frame gives every threshold passed: at 15000000 both extends come together, so Lives
    // goes from 2 to 4.
    Frame(0);
    EXPECT_EQ(ExtendCount, c.Extends);
    EXPECT_EQ(Lives, 2 + c.Extends);
    EXPECT_EQ(CountEffects(3), c.Extends);
    // Five more frames with the same score add none.
    Frames(5, 0);
    EXPECT_EQ(ExtendCount, c.Extends);   // no third, no repeat
  }
}

TEST_F(PlayerTest, DepartureFliesOffTheTopAndIsGone) {
  StartInPlay(ShipDespair);
  SnapOptionsToShip();
  CurrentPlayerState = PlayerDeparting;
  PlayerSubState = 0;
  StateTimer = 0;
  // Down and SHOT are held to show they are ignored: the ship still rises by 0.25 and fires
  // nothing.
  Pad(PadDown | KeyShot);
  const double y0 = PlayerY;
  UpdatePlayer();
  EXPECT_EQ(PlayerY, y0 - 0.25);   // no steering, no limits
  EXPECT_LT(FramesUntilLeaving(PlayerDeparting), 100);
  EXPECT_EQ(CurrentPlayerState, PlayerGone);
  EXPECT_LT(PlayerY, -64);
  EXPECT_EQ(FlightY, 0.0);
  EXPECT_EQ(CountAllShots(), 0);
}

}  // namespace
