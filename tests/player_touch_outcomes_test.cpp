// What a touch or a pick-up leaves behind on the screen and in the speakers:
// the guard pop-up above the ship, the explosion of each ship type, the
// pick-up sounds, the extend banner; and the hit box a touch is tested with.
#include <cmath>

#include "core/item.h"
#include "core/resources.h"
#include "platform/call_log.h"
#include "player_test_support.h"

namespace {

// Each sound slot's handle becomes SoundBase plus its id, so a logged call maps back to its slot.
constexpr int SoundBase = 910000;

class TouchOutcomes : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The real handles are kept in saved_ and put back in TearDown, since SoundHandles is global.
    for (int id = 0; id < SoundSlotCount; id++) {
      saved_[id] = SoundHandles[id];
      SoundHandles[id] = SoundBase + id;
    }
    // Logging starts only after the handles are swapped, so every recorded call carries the test
    // handles.
    StartCallLog();
  }
  void TearDown() override {
    // Logging is stopped and cleared before the handles are restored and the base fixture tears
    // down.
    StopCallLog();
    ClearCallLog();
    for (int id = 0; id < SoundSlotCount; id++) SoundHandles[id] = saved_[id];
    PlayerTest::TearDown();
  }
  static int Played(int id) {
    int n = 0;
    // The bool comparison adds 0 or 1 for each logged call.
    for (const SoundCall& s : LoggedSoundCalls()) n += s.Handle == SoundBase + id;
    return n;
  }
  // Every logged sound call is counted, so a test can check that no other sound played.
  static int PlayedAny() { return static_cast<int>(LoggedSoundCalls().size()); }

 private:
  int saved_[SoundSlotCount] = {};
};

TEST_F(TouchOutcomes, EachOutcomeShowsItsEffectAtItsPlaceAndPlaysItsSound) {
  struct Case {
    const char* Name;
    int Ship, Burst, AutoGuard, Bombs;
    // Expected, after the touch and one step of the state machine:
    int EffectType, EffectCount;
    double EffectDy;          // effect y minus ship y
    double Angle, Speed;      // of the single effect (-1: not checked)
    int Sound, SoundCount;
  };
  // Guards show one effect 40 above the ship, at angle 270 and speed 1, and play SoundAuto. A miss
  // shows its effect at the ship's own point. EVE's miss shows 36 effects of another type and
  // plays SoundEveDead.
  const Case cases[] = {
      {"burst guard", ShipSolace, 1, 0, 3, 1, 1, -40.0, 270.0, 1.0, SoundAuto, 1},
      {"burst guard on EVE", ShipEve, 1, 1, 2, 1, 1, -40.0, 270.0, 1.0, SoundAuto, 1},
      {"auto guard", ShipTwinkle, 0, 1, 1, 1, 1, -40.0, 270.0, 1.0, SoundAuto, 1},
      {"miss", ShipSolace, 0, 0, 3, 17, 1, 0.0, 0.0, 0.0, SoundExplo, 1},
      {"miss on VIPER", ShipViper, 0, 1, 0, 17, 1, 0.0, 0.0, 0.0, SoundExplo, 1},
      {"miss on DESPAIR", ShipDespair, 0, 0, 2, 17, 1, 0.0, 0.0, 0.0, SoundExplo, 1},
      {"miss on EVE", ShipEve, 0, 0, 3, 18, 36, 0.0, -1.0, -1.0, SoundEveDead, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetPlayer();
    EmptyPlayerTestLists();
    ClearCallLog();
    PlayerShipType = c.Ship;
    CurrentPlayerState = PlayerInPlay;
    PlayerX = 250.0;
    PlayerY = 300.0;
    BurstActive = static_cast<unsigned char>(c.Burst);
    BurstGauge = c.Burst ? 1500 : 0;
    BurstState = c.Burst ? BurstRunning : BurstCharging;
    AutoGuardOn = c.AutoGuard;
    Bombs = c.Bombs;
    PlayerHit();
    UpdatePlayerState();

    int found = 0;
    // Every living effect must have the expected type; a stray one fails here and is not counted.
    EffectList.ForEachAlive([&](Effect& e) {
      EXPECT_EQ(e.Type, c.EffectType);
      if (e.Type != c.EffectType) return;
      found++;
      EXPECT_DOUBLE_EQ(e.PosX, 250.0);
      EXPECT_DOUBLE_EQ(e.PosY, 300.0 + c.EffectDy);
      // An angle of -1 skips the direction and speed checks for EVE's 36 effects.
      if (c.Angle >= 0) {
        EXPECT_DOUBLE_EQ(e.Angle, c.Angle);
        // Speed is checked as the length of the velocity, however it splits between VelX and VelY.
        EXPECT_NEAR(std::hypot(e.VelX, e.VelY), c.Speed, 1e-9);
      }
    });
    EXPECT_EQ(found, c.EffectCount);
    EXPECT_EQ(Played(c.Sound), c.SoundCount);
    // PlayedAny equal to the expected count means no other sound played.
    EXPECT_EQ(PlayedAny(), c.SoundCount);
  }
}

TEST_F(TouchOutcomes, EachPickUpPlaysItsOwnSound) {
  struct Case {
    int Kind;
    int Sound;  // -1: silent
  };
  const Case cases[] = {
      {0, SoundItem}, {1, SoundItemBomb}, {2, SoundExtend}, {3, -1}, {4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetPlayer();
    EmptyPlayerTestLists();
    ClearCallLog();
    CurrentPlayerState = PlayerInPlay;
    // The aim point and a 2 x 2 box around 250, 300 are set by hand, so the item there touches
    // without running a frame.
    PlayerX = PlayerAimX = 250.0;
    PlayerY = PlayerAimY = 300.0;
    PlayerBoxLeft = 249.0;
    PlayerBoxRight = 251.0;
    PlayerBoxTop = 299.0;
    PlayerBoxBottom = 301.0;
    AddSingleItem(c.Kind, 250.0, 300.0, 0.0);
    CollectItems();
    // The item is taken in every row, whether it makes a sound or not.
    EXPECT_EQ(ItemList.First()->Alive, 0);
    if (c.Sound < 0) {
      EXPECT_EQ(PlayedAny(), 0);
    } else {
      EXPECT_EQ(Played(c.Sound), 1);
      EXPECT_EQ(PlayedAny(), 1);
    }
  }
}

TEST_F(TouchOutcomes, HitBoxSitsOnTheAimPointAndWidensWhileInvincible) {
  struct Case {
    int Ship, Invincible;
    double AimDy, Half;
  };
  // Half is 1 (a 2 x 2 box) with no invincibility and 48 while invincible. AimDy is the ship's aim
  // offset.
  const Case cases[] = {
      {ShipSolace, 0, -4.0, 1.0},  {ShipTwinkle, 0, -4.0, 1.0}, {ShipViper, 0, -4.0, 1.0},
      {ShipDespair, 0, 0.0, 1.0},  {ShipEve, 0, -8.0, 1.0},
      {ShipSolace, 2, -4.0, 48.0}, {ShipDespair, 100, 0.0, 48.0}, {ShipEve, 240, -8.0, 48.0},
      // The timer runs out in the frame's own countdown.
      {ShipTwinkle, 1, -4.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ship " << c.Ship << " timer " << c.Invincible);
    ResetPlayer();
    EmptyPlayerTestLists();
    PlayerShipType = c.Ship;
    ShipWidth = c.Ship == ShipEve ? 48 : 64;
    ShipHeight = c.Ship == ShipEve ? 56 : 64;
    CurrentPlayerState = PlayerInPlay;
    PlayerX = 300.0;
    PlayerY = 300.0;
    InvincibleTimer = c.Invincible;
    // The frame counts the timer down before the box is set, so a timer of 1 reaches 0 and the box
    // stays narrow.
    Frame();
    // For example, Solace with timer 2 gives left 252, right 348, top 248 and bottom 344.
    EXPECT_DOUBLE_EQ(PlayerBoxLeft, 300.0 - c.Half);
    EXPECT_DOUBLE_EQ(PlayerBoxRight, 300.0 + c.Half);
    EXPECT_DOUBLE_EQ(PlayerBoxTop, 300.0 + c.AimDy - c.Half);
    EXPECT_DOUBLE_EQ(PlayerBoxBottom, 300.0 + c.AimDy + c.Half);
  }
}

TEST_F(TouchOutcomes, AnExtendShowsItsBannerAboveTheShipAndPlaysItsSound) {
  struct Case {
    int Score, ExtendsBefore;
    int Extends;  // given this frame
  };
  // ExtendsBefore lets a row start past a threshold. 15000000 gives one extend after one already
  // taken, two after none, and 99999999 gives none after two.
  const Case cases[] = {
      {4999999, 0, 0}, {5000000, 0, 1}, {14999999, 1, 0}, {15000000, 1, 1},
      {15000000, 0, 2}, {99999999, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Score << " after " << c.ExtendsBefore);
    ResetPlayer();
    EmptyPlayerTestLists();
    ClearCallLog();
    CurrentPlayerState = PlayerInPlay;
    PlayerX = 250.0;
    PlayerY = 300.0;
    Score = c.Score;
    ExtendCount = c.ExtendsBefore;
    Frame();
    int banners = 0;
    EffectList.ForEachAlive([&](Effect& e) {
      if (e.Type != 3) return;
      banners++;
      EXPECT_DOUBLE_EQ(e.PosX, 250.0);
      // The banner sits 40 above the ship's y of 300.
      EXPECT_DOUBLE_EQ(e.PosY, 260.0);
      EXPECT_DOUBLE_EQ(e.Angle, 270.0);
      EXPECT_NEAR(std::hypot(e.VelX, e.VelY), 1.0, 1e-9);
    });
    EXPECT_EQ(banners, c.Extends);
    EXPECT_EQ(Played(SoundExtend), c.Extends);
    // Each extend adds one to the 2 lives the reset player starts with.
    EXPECT_EQ(Lives, 2 + c.Extends);
    EXPECT_EQ(ExtendCount, c.ExtendsBefore + c.Extends);
  }
}

}  // namespace
