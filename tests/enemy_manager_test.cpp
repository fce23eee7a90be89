// The enemy manager: where spawns land, ClearEnemy, the phase rule, the
// shared tail of every update, the score rule and the inline boss kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/enemy.h"
#include "core/panel.h"
#include "game_scene_fixture.h"

namespace {

// A kind with no start values and no behaviour: only the shared tail runs.
const int PlainKind = 50;

// Spawns through SpawnEnemyWithParam and reads the new record back with LastSpawnedEnemy, so a
// test can set its fields directly after the spawn.
Enemy* Spawn(int kind, double x, double y, double p1 = 0.0) {
  SpawnEnemyWithParam(kind, x, y, p1);
  return LastSpawnedEnemy();
}

// Collects the serials in list order. ForEach also visits cleared records, and these show as
// serial 0, which the cleared-record test below relies on.
std::vector<unsigned> Serials() {
  std::vector<unsigned> s;
  EnemyList.ForEach([&](Enemy& e) { s.push_back(e.Serial); });
  return s;
}

// Each test runs inside its own StartRun/EndRun pair. Serials restart at 1 for each run, so the
// serial numbers written beside the spawns below count from 1.
class EnemyManagerTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
  }
  void TearDown() override {
    EndRun();
    GameSceneTest::TearDown();
  }
};

// The list is ordered by ascending layer, and ties keep spawn order. Layers 100, 60, 50, 60, 100
// become 50 (serial 3), then 60 (2, 4), then 100 (1, 5).
TEST_F(EnemyManagerTest, SpawnsKeepTheListStablySortedByLayer) {
  Spawn(1, 0, 0);     // serial 1, layer 100
  Spawn(3, 0, 0);     // 2, layer 60
  Spawn(310, 0, 0);   // 3, layer 50
  Spawn(4, 0, 0);     // 4, layer 60
  Spawn(7, 0, 0);     // 5, layer 100
  EXPECT_EQ(Serials(), (std::vector<unsigned>{3, 2, 4, 1, 5}));
}

// A spawn made inside Pass is inserted at its layer at once, but the pass only reaches it if it
// lands after the record being visited. Serial 5 (layer 50) goes between 1 and 2, so this pass
// never visits it; 4 and 6 land after 2 and are visited.
TEST_F(EnemyManagerTest, SpawnsDuringThePassLandAtTheirLayerAndAreVisitedAfterTheCursorOnly) {
  Spawn(310, 0, 0);   // 1, layer 50
  Spawn(3, 0, 0);     // 2, layer 60
  Spawn(9, 0, 0);     // 3, layer 80
  std::vector<unsigned> visited;
  EnemyList.Pass([&](Enemy& e) {
    visited.push_back(e.Serial);
    if (e.Serial == 2) {
      Spawn(4, 0, 0);    // 4, layer 60: behind serial 2, this pass
      Spawn(20, 0, 0);   // 5, layer 50: in front of serial 2, next pass
      Spawn(7, 0, 0);    // 6, layer 100: at the end, this pass
    }
  });
  EXPECT_EQ(visited, (std::vector<unsigned>{1, 2, 4, 3, 6}));
  EXPECT_EQ(Serials(), (std::vector<unsigned>{1, 5, 2, 4, 3, 6}));
}

// ClearEnemy leaves the record in the list with serial 0 until the next update. Serial 5 (layer
// 80) lands right after serial 1 (layer 60), ahead of the zeroed record, because the zeroed
// record's layer is not counted.
TEST_F(EnemyManagerTest, AClearedRecordKeepsItsPlaceUntilThePassFreesIt) {
  Spawn(3, 0, 0);     // 1, layer 60
  Enemy* b = Spawn(9, 0, 0);   // 2, layer 80
  Spawn(1, 0, 0);     // 3, layer 100
  ClearEnemy(b);
  Spawn(310, 0, 0);   // 4, layer 50
  Spawn(9, 0, 0);     // 5, layer 80
  // The dead record is passed over: the new one lands by the live layers.
  EXPECT_EQ(Serials(), (std::vector<unsigned>{4, 1, 5, 0, 3}));
  // The update frees the cleared record. The live records keep their order.
  UpdateEnemies();
  EXPECT_EQ(Serials(), (std::vector<unsigned>{4, 1, 5, 3}));
}

// The stage-5 boss in HELL without a miss clears itself on its last death
// frame and then calls in the extra boss (layer 70). The cleared record sorts
// first and the pass goes on behind it: the extra boss runs its first frame
// (it opens its gauge) in that pass, and the records around the boss are
// updated once each.
TEST_F(EnemyManagerTest, ASpawnByARecordThatClearedItselfIsUpdatedInTheSamePass) {
  DifficultyMode = 2;
  MissCount = 0;
  StageState.StageNumber = 5;
  // The layers 90 and 50 set around the boss's 60 give the order 2, 3, 1, so one plain record is
  // updated before the boss and one after it.
  Enemy* behind = Spawn(PlainKind, 180, 200);   // 1
  behind->DrawLayer = 90;
  Enemy* ahead = Spawn(PlainKind, 180, 200);    // 2
  ahead->DrawLayer = 50;
  Enemy* boss = Spawn(240, 180, 470);           // 3, layer 60
  ASSERT_EQ(Serials(), (std::vector<unsigned>{2, 3, 1}));
  // Presence 1 and VelY 1 make a single update move each record by exactly 1. A PosY of 201
  // therefore shows that it was updated once, neither skipped nor run twice.
  for (Enemy* e : {ahead, behind}) {
    e->Presence = 1;
    e->VelY = 1.0;
  }
  // Phase 10, step 10 and 400 frames put the boss on the frame where it clears itself and spawns
  // kind 250.
  boss->Phase = 10;
  boss->SequencerStep = 10;      // its death sequence under way
  boss->SequencerFrames = 400;   // the sinking done
  UpdateEnemies();
  EXPECT_EQ(boss->Alive, 0);
  Enemy* extra = nullptr;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (e.Kind == 250) extra = &e;
  });
  ASSERT_NE(extra, nullptr);
  // Only the extra boss's first frame opens a gauge, so exactly one gauge shows that frame ran in
  // this same pass.
  int gauges = 0;
  PanelList.ForEachAlive([&](GamePanel& p) { gauges += p.Kind == PanelBossGauge; });
  EXPECT_EQ(gauges, 1);
  EXPECT_EQ(ahead->PosY, 201.0);
  EXPECT_EQ(behind->PosY, 201.0);
}

// A record's place is recomputed only when a spawn reorders the list by the layers the records
// have now. After the boss moves to 110, spawn 3 gives 3 (60), 2 (100), 1 (110). After the boss
// moves to 80, spawn 4 gives 3, 1 (80), 2, 4.
TEST_F(EnemyManagerTest, AKindThatChangedItsLayerTakesItsPlaceAtTheNextSpawn) {
  Enemy* boss = Spawn(250, 180, 100);   // 1, layer 70
  Spawn(1, 0, 0);                       // 2, layer 100
  boss->DrawLayer = 110;
  EXPECT_EQ(Serials(), (std::vector<unsigned>{1, 2}));
  Spawn(3, 0, 0);                       // 3, layer 60
  EXPECT_EQ(Serials(), (std::vector<unsigned>{3, 2, 1}));
  boss->DrawLayer = 80;
  Spawn(1, 0, 0);                       // 4, layer 100
  EXPECT_EQ(Serials(), (std::vector<unsigned>{3, 1, 2, 4}));
}

TEST_F(EnemyManagerTest, SerialsStartAtOneEachRunAndAreNeverReused) {
  for (int i = 1; i <= 5; i++) EXPECT_EQ(Spawn(1, 0, 0)->Serial, static_cast<unsigned>(i));
  // ClearEnemies empties the list, but the serial counter keeps going, so the next serial is 6.
  // Only StartRun resets it.
  ClearEnemies();
  EXPECT_EQ(Spawn(1, 0, 0)->Serial, 6u);
  Enemy* parent = Spawn(100, 180, 100);
  // The child stores both the parent's serial and a reference to the parent record.
  SpawnChildEnemy(101, parent, 0, 0, 1, 0);
  EXPECT_EQ(LastSpawnedEnemy()->ParentSerial, parent->Serial);
  EXPECT_EQ(LastSpawnedEnemy()->Parent.Get(), parent);
  StartRun();
  EXPECT_EQ(Spawn(1, 0, 0)->Serial, 1u);
}

// Kind 240 is used because it sets a nonzero phase-7 life, so the effect of the clearing can be
// seen.
TEST_F(EnemyManagerTest, ClearEnemyZeroesEverythingButTheRectangleCountAndTimeLimits) {
  Enemy* e = Spawn(240, 180, 100);
  EXPECT_NE(e->PhaseMaxLife[7], 0);
  ClearEnemy(e);
  Enemy expected;
  // The whole expected record is zeroed, padding included, because memcmp compares every byte.
  // Only HitRectCount (16) and all PhaseTimeLimit entries (-1, meaning no limit) differ from zero
  // after ClearEnemy.
  std::memset(static_cast<void*>(&expected), 0, sizeof expected);
  expected.HitRectCount = 16;
  for (int& l : expected.PhaseTimeLimit) l = -1;
  EXPECT_EQ(std::memcmp(static_cast<void*>(e), static_cast<void*>(&expected), sizeof expected), 0);
  EXPECT_EQ(e->Alive, 0);
  // The cleared record's parent reference reads as gone.
  EXPECT_TRUE(e->Parent.Gone());
}

// One row per PhaseRule case: the phase, life, time limit, timed-out flag and burst flag going in,
// and the phase, life and flags expected after.
struct PhaseCase {
  const char* Name;
  int Phase, Life, Limit;
  unsigned char TimedOut;
  unsigned char Burst;
  int PhaseAfter, LifeAfter;
  unsigned char TimedOutAfter, KilledInBurstAfter;
};

TEST(EnemyPhaseRule, RaisesThePhaseWhenItsLifeIsGone) {
  // The odd phases 1, 3 and 5 advance only when their life is exactly 0, and so does phase 8.
  // Phases 0, 2, 4, 6 and 10 hold. A limit that reaches 0 sets TimedOut and zeroes the life. A
  // TimedOut flag alone also zeroes the life, and then an odd phase advances.
  const PhaseCase cases[] = {
      {"killed in state 1", 1, 0, -1, 0, 0, 2, 0, 0, 0},
      {"life left", 1, 5, -1, 0, 0, 1, 5, 0, 0},
      {"killed during the burst", 1, 0, -1, 0, 1, 2, 0, 0, 1},
      {"entry phase 0 waits", 0, 0, -1, 0, 0, 0, 0, 0, 0},
      {"break phase 2 waits", 2, 0, -1, 0, 0, 2, 0, 0, 0},
      {"break phase 4 waits", 4, 0, -1, 0, 0, 4, 0, 0, 0},
      {"break phase 6 waits", 6, 0, -1, 0, 0, 6, 0, 0, 0},
      {"death phase 10 stays", 10, 0, -1, 0, 0, 10, 0, 0, 0},
      {"phase 8 passes on", 8, 0, -1, 0, 0, 9, 0, 0, 0},
      {"limit reaches 0", 3, 5000, 0, 0, 0, 4, 0, 1, 0},
      {"limit left", 3, 5000, 1, 0, 0, 3, 5000, 0, 0},
      {"timed out holds life at 0", 5, 5000, -1, 1, 0, 6, 0, 1, 0},
      {"timed out in a break", 2, 7, -1, 1, 0, 2, 0, 1, 0},
      {"negative life is not 0", 1, -3, -1, 0, 0, 1, -3, 0, 0},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Enemy e;
    ClearEnemy(&e);
    e.Alive = 1;
    e.Phase = c.Phase;
    // Only the entry for the starting phase is filled in, and the life check also reads that
    // entry, even after an advance.
    e.PhaseLife[c.Phase] = c.Life;
    e.PhaseTimeLimit[c.Phase] = c.Limit;
    e.TimedOut = c.TimedOut;
    // KilledInBurst starts as the opposite of the expected value, so the rule must visibly write
    // it when the phase advances.
    e.KilledInBurst = 1 - c.Burst;
    // BurstActive is a global and this test has no fixture, so it is reset after the loop.
    BurstActive = c.Burst;
    PhaseRule(&e);
    EXPECT_EQ(e.Phase, c.PhaseAfter);
    EXPECT_EQ(e.PhaseLife[c.Phase], c.LifeAfter);
    EXPECT_EQ(e.TimedOut, c.TimedOutAfter);
    // KilledInBurst is only checked when the phase changed, because only an advance writes it.
    if (c.PhaseAfter != c.Phase) { EXPECT_EQ(e.KilledInBurst, c.KilledInBurstAfter); }
  }
  BurstActive = 0;
}

// From phase 7 the rule moves up one phase per call until it reaches 10 and then stops there.
// Phases such as -1, 16 and 1000 pass through unchanged.
TEST(EnemyPhaseRule, BossPhasesSevenToTenTakeThreeFramesAndPhasesOutOfRangeDoNothing) {
  Enemy e;
  ClearEnemy(&e);
  e.Alive = 1;
  e.Phase = 7;
  std::vector<int> phases;
  for (int f = 0; f < 5; f++) {
    PhaseRule(&e);
    phases.push_back(e.Phase);
  }
  EXPECT_EQ(phases, (std::vector<int>{8, 9, 10, 10, 10}));
  for (int p : {-1, 16, 1000}) {
    e.Phase = p;
    PhaseRule(&e);
    EXPECT_EQ(e.Phase, p);
  }
}

TEST(EnemyPhaseRule, APhaseAdvanceZeroesOnlyThePatternWork) {
  Enemy e;
  // The 0x11 filler makes every field the advance zeroes stand out against the fields it leaves
  // alone.
  std::memset(static_cast<void*>(&e), 0x11, sizeof e);
  e.Alive = 1;
  e.Phase = 3;
  e.PhaseLife[3] = 0;
  e.PhaseTimeLimit[3] = -1;
  e.TimedOut = 0;
  // The references get a defined empty state rather than filler bytes.
  e.Parent.Reset();
  for (EnemyRef& c : e.Child) c.Reset();
  BurstActive = 0;
  // The expected record is a byte copy of the input, with only the phase, KilledInBurst and the
  // pattern counters, steps, frames and slot arrays set to zero.
  Enemy expected;
  std::memcpy(static_cast<void*>(&expected), static_cast<void*>(&e), sizeof e);
  expected.Phase = 4;
  expected.KilledInBurst = 0;
  expected.PatternCounter = expected.SequencerStep = expected.SequencerFrames = 0;
  expected.MoveStep = expected.MoveStep2 = expected.ActionStep = 0;
  expected.MoveFrames = expected.ActionFrames = expected.ActionFrames2 = 0;
  for (int i = 0; i < 16; i++) {
    expected.SlotCounterA[i] = expected.SlotCounterB[i] = 0;
    expected.SlotCounterC[i] = expected.SlotCounterD[i] = 0;
    expected.SlotAngle[i] = 0.0;
  }
  PhaseRule(&e);
  EXPECT_EQ(std::memcmp(static_cast<void*>(&e), static_cast<void*>(&expected), sizeof e), 0);
  // These three fields keep the filler, so ActionStep2, MoveFrames3 and DeathFrames are not part
  // of the work an advance resets.
  EXPECT_EQ(e.ActionStep2, 0x11111111);
  EXPECT_EQ(e.MoveFrames3, 0x11111111);
  EXPECT_EQ(e.DeathFrames, 0x11111111);
}

// One row per shared-tail case: the kind, the position, the Presence before and the expected
// Presence and liveness after.
struct TailCase {
  const char* Name;
  int Kind;
  double X, Y;
  int PresenceBefore;
  int PresenceAfter;
  bool Alive;
};

// Presence 0 means not yet entered, 1 inside, and 2 escaped. Entry needs a position strictly
// inside 140 < x < 500 and 0 < y < 480. Escape needs the position to be more than one width or
// height beyond those edges: with a width of 100 that is x < 40 or x > 600, and with a height of
// 60 it is y > 540 or y < -60. An escaping record is cleared, which is why only the Presence of
// live records is checked.
TEST_F(EnemyManagerTest, TheSharedTailMarksEntryAndEscapeAtItsBoundaries) {
  // Size 100 x 60 for every case.
  const TailCase cases[] = {
      {"left edge is not inside", PlainKind, 140, 240, 0, 0, true},
      {"just inside the left edge", PlainKind, 140.5, 240, 0, 1, true},
      {"right edge", PlainKind, 500, 240, 0, 0, true},
      {"top edge", PlainKind, 320, 0, 0, 0, true},
      {"bottom edge", PlainKind, 320, 480, 0, 0, true},
      {"just inside the bottom", PlainKind, 320, 479.9, 0, 1, true},
      {"never entered, far below", PlainKind, 320, 5000, 0, 0, true},
      {"exactly a height below", PlainKind, 320, 540, 1, 1, true},
      {"beyond a height below", PlainKind, 320, 540.5, 1, 2, false},
      {"beyond a height above", PlainKind, 320, -60.5, 1, 2, false},
      {"exactly a height above", PlainKind, 320, -60, 1, 1, true},
      {"beyond a width left", PlainKind, 39.5, 240, 1, 2, false},
      {"exactly a width left", PlainKind, 40, 240, 1, 1, true},
      {"beyond a width right", PlainKind, 600.5, 240, 1, 2, false},
      {"chain emitter keeps no presence", 20, 320, 240, 0, 0, true},
      {"kind 24 leaves by itself", 24, 320, 5000, 2, 2, true},
      {"stage-4 boss never escapes", 230, 320, 5000, 1, 1, true},
      {"extra boss never escapes", 250, -900, 240, 1, 1, true},
      {"small ground mark", 310, 320, 5000, 1, 1, true},
      {"large ground mark", 311, 320, 5000, 1, 1, true},
      {"ending riser", 410, 320, -5000, 1, 1, true},
  };
  for (const TailCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearEnemies();
    // The spawn point does not matter. Position, speed and size are overwritten so that only the
    // tail decides.
    Enemy* e = Spawn(c.Kind, 0, 0);
    e->Phase = 5;   // past the state machines of the kinds
    e->PosX = c.X;
    e->PosY = c.Y;
    e->VelX = e->VelY = 0;
    e->Width = 100;
    e->Height = 60;
    e->Presence = c.PresenceBefore;
    UpdateEnemy(e);
    EXPECT_EQ(e->Alive != 0, c.Alive);
    if (c.Alive) { EXPECT_EQ(e->Presence, c.PresenceAfter); }
  }
}

// A height of 10 and a speed of 300 carry the record past 490 in one frame, so it escapes. The
// score rule then pays nothing for an escape. The record is cleared but stays in the list until
// the next update frees it.
TEST_F(EnemyManagerTest, AnEscapedEnemyGivesNoScoreAndAClearedOneIsFreedNextFrame) {
  Enemy* e = Spawn(PlainKind, 180, 240);
  e->KillScore = 500;
  e->Height = 10;
  UpdateEnemies();   // enters
  e->VelY = 300;
  UpdateEnemies();   // leaves by more than its height
  EXPECT_EQ(e->Alive, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(EnemyList.Count(), 1u);
  UpdateEnemies();
  EXPECT_EQ(EnemyList.Count(), 0u);
}

// The limit is counted down before the phase rule runs in the same frame. With 3 frames, it is 1
// after two updates and 0 on the third, which sets TimedOut, zeroes the life and moves phase 1 to
// 2. A limit of -1 is never counted down.
TEST_F(EnemyManagerTest, TimeLimitCountsDownAndTimesOutInItsLastFrame) {
  Enemy* e = Spawn(PlainKind, 180, 240);
  e->Phase = 1;
  e->PhaseLife[1] = 10;
  e->PhaseTimeLimit[1] = 3;
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(e->PhaseTimeLimit[1], 1);
  EXPECT_EQ(e->Phase, 1);
  UpdateEnemies();
  EXPECT_EQ(e->PhaseTimeLimit[1], 0);
  EXPECT_EQ(e->TimedOut, 1);
  EXPECT_EQ(e->Phase, 2);
  EXPECT_EQ(e->PhaseLife[1], 0);
  // No limit stays no limit.
  e->PhaseTimeLimit[2] = -1;
  UpdateEnemies();
  EXPECT_EQ(e->PhaseTimeLimit[2], -1);
}

// A FlashTimer of 2 set after an update gives tint 3 on the next two frames and 0 after that. In
// phase 10 the dying tint 2 is used instead, and the flash timer is cleared to 0.
TEST_F(EnemyManagerTest, AHitShowsTheFlashTintForTwoFramesAndDyingShowsTheDyingTint) {
  Enemy* e = Spawn(PlainKind, 180, 240);
  e->Phase = 1;
  e->PhaseLife[1] = 10;
  UpdateEnemies();
  e->FlashTimer = 2;   // a hit, after the frame's update
  std::vector<int> tints;
  for (int f = 0; f < 4; f++) {
    UpdateEnemies();
    tints.push_back(e->TintState);
  }
  EXPECT_EQ(tints, (std::vector<int>{3, 3, 0, 0}));
  e->FlashTimer = 2;
  e->Phase = 10;
  UpdateEnemies();
  EXPECT_EQ(e->TintState, 2);
  EXPECT_EQ(e->FlashTimer, 0);
}

// While Paused is set, live records neither move nor count down their limits, but cleared records
// are still freed, leaving one record.
TEST_F(EnemyManagerTest, WhilePausedLiveEnemiesStandStillAndClearedOnesAreFreed) {
  Enemy* live = Spawn(PlainKind, 180, 240);
  live->VelY = 1;
  live->PhaseTimeLimit[0] = 50;
  Enemy* cleared = Spawn(PlainKind, 100, 100);
  ClearEnemy(cleared);
  Paused = 1;
  UpdateEnemies();
  Paused = 0;
  EXPECT_EQ(EnemyList.Count(), 1u);
  EXPECT_EQ(live->PosY, 240);
  EXPECT_EQ(live->PhaseTimeLimit[0], 50);
}

// Score is added only when Presence is not 2 and TimedOut is 0. The sum is capped: 999999000 +
// 1000 would be 1000000000, and it stays at 999999999.
TEST_F(EnemyManagerTest, ScoreRuleSkipsEscapedAndTimedOutEnemiesAndCapsTheScore) {
  Enemy e;
  ClearEnemy(&e);
  e.KillScore = 1000;
  ApplyScoreRule(&e);
  EXPECT_EQ(Score, 1000);
  e.Presence = 2;
  ApplyScoreRule(&e);
  e.Presence = 1;
  e.TimedOut = 1;
  ApplyScoreRule(&e);
  EXPECT_EQ(Score, 1000);
  Score = 999999000;
  e.TimedOut = 0;
  ApplyScoreRule(&e);
  EXPECT_EQ(Score, 999999999);
}

// Each part of kind 101 enters its slot of the parent's Child array on its first update. It then
// follows an offset from the parent: slot 0 at (-110, +80), slot 1 at x + 110, and slot 2 at y -
// 30 plus a sine term that starts at 0.
TEST_F(EnemyManagerTest, MidbossPartRegistersFollowsItsParentAndEndsWhenTheParentIsGone) {
  // A parent of no kind stands still and spawns nothing, so only the parts act.
  Enemy* boss = Spawn(99, 180, 100);
  boss->VelX = 0;
  boss->VelY = 0;
  Enemy* parts[3];
  for (int s = 0; s < 3; s++) {
    SpawnChildEnemy(101, boss, boss->PosX - 140, boss->PosY, s, 0);
    parts[s] = LastSpawnedEnemy();
  }
  boss->KillScore = 0;
  UpdateEnemies();
  for (int s = 0; s < 3; s++) EXPECT_EQ(boss->Child[s].Get(), parts[s]);
  EXPECT_EQ(parts[0]->PosX, boss->PosX - 110);
  EXPECT_EQ(parts[0]->PosY, boss->PosY + 80);
  EXPECT_EQ(parts[1]->PosX, boss->PosX + 110);
  EXPECT_EQ(parts[2]->PosY, boss->PosY + 0.0 - 30);   // sin 0
  EXPECT_EQ(parts[2]->MoveFrames3, 1);
  // A part that dies leaves its slot empty.
  parts[1]->Phase = 2;
  for (int f = 0; f < 600 && parts[1]->Alive; f++) UpdateEnemies();
  EXPECT_TRUE(boss->Child[1].Gone());
  EXPECT_FALSE(boss->Child[0].Gone());
  // The mid-boss is gone: its parts end without score.
  int score = Score;
  // Once the parent is cleared, the remaining parts end on the next update, and Score is
  // unchanged.
  ClearEnemy(boss);
  UpdateEnemies();
  EXPECT_EQ(parts[0]->Alive, 0);
  EXPECT_EQ(parts[2]->Alive, 0);
  EXPECT_EQ(Score, score);
}

// Kind 201 starts at scale 0.5 with VelY -1.5 and keeps both for 200 frames. From frame 201 on,
// each frame adds 0.005 to the scale and -0.1 to VelY.
TEST_F(EnemyManagerTest, PreformGrowsAndClimbsAfterTwoHundredFrames) {
  Enemy* e = Spawn(201, 180, 300);
  for (int f = 0; f < 200; f++) UpdateEnemies();
  EXPECT_EQ(e->Scale, 0.5);
  EXPECT_EQ(e->VelY, -1.5);
  UpdateEnemies();
  EXPECT_DOUBLE_EQ(e->Scale, 0.505);
  EXPECT_DOUBLE_EQ(e->VelY, -1.6);
}

// On the first frame the entry sets ActionStep to 10 and MoveMode 101 with a downward speed of 8,
// and the mode's braking takes 0.15 off in the same frame, giving 7.85. The frame also opens one
// gauge owned by this boss.
TEST_F(EnemyManagerTest, Stage3BossEntryOpensItsGaugeAndFightsFromStepFifteen) {
  Enemy* e = Spawn(220, 180, -120);
  UpdateEnemies();
  EXPECT_EQ(e->ActionStep, 10);
  // The descent starts at 8 and its own move brakes it in the same frame.
  EXPECT_EQ(e->MoveMode, 101);
  EXPECT_DOUBLE_EQ(e->VelY, 7.85);
  int gauges = 0;
  PanelList.ForEach([&](GamePanel& p) {
    if (p.Kind == PanelBossGauge && p.Owner.Get() == e) gauges++;
  });
  EXPECT_EQ(gauges, 1);
  EXPECT_EQ(e->Phase, 0);
  // Step 15 starts the fight: phase 1, MoveMode 10, shot collision mode 0 and BossFightActive set.
  e->ActionStep = 15;
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(e->MoveMode, 10);
  EXPECT_EQ(e->ShotCollisionMode, 0);
  EXPECT_EQ(BossFightActive, 1);
  // The points are placed before the shared tail moves the boss.
  EXPECT_EQ(e->MuzzleX[0], e->PosX - e->VelX - 108);
  EXPECT_EQ(e->AnchorY[1], e->PosY - e->VelY + 20);
}

// The turret's parts lie on circles around (320, 240), with radius 160 for PartX and 240 for
// Part2Y.
TEST_F(EnemyManagerTest, ExtraBossChildrenEndWithTheScoreRule) {
  Enemy* emitter = Spawn(251, 100, 100);
  Enemy* turret = Spawn(253, 180, 240);
  emitter->KillScore = 7;
  turret->KillScore = 5;
  turret->Scale = 1.0;
  turret->AnimationCounter = 50;
  UpdateEnemies();
  EXPECT_DOUBLE_EQ(turret->PartX[0], 320 + 160 * std::cos(10 * 0.01745329238474369));
  EXPECT_DOUBLE_EQ(turret->Part2Y[6], 240 + 240 * std::sin(100 * 0.01745329238474369));
  size_t effects = EffectList.Count();
  // Phase 2 ends both children through the score rule: their scores add up to 7 + 5 = 12, and one
  // effect is added.
  emitter->Phase = 2;
  turret->Phase = 2;
  UpdateEnemies();
  EXPECT_EQ(emitter->Alive, 0);
  EXPECT_EQ(turret->Alive, 0);
  EXPECT_EQ(EffectList.Count(), effects + 1);
  EXPECT_EQ(Score, 12);
}

}  // namespace
