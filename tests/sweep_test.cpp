// Sweeps: how long each kind runs, which bullets it ends, what it leaves, and
// the marking of a dead parent's children.
#include "bullet_fixture.h"

namespace {
using namespace bullet_test;

class SweepRules : public WorldTest {};

// The game scene's sweep pass.
void SweepPass() { SweepList.Pass([](SweepRecord& s) { RunSweep(&s); }); }

// Resets the record first so fields not set here start from ResetSweep's values. The box and
// parent serial default to 0, which kinds 1, 11 and 12 ignore in the tests below.
void StartSweep(int kind, unsigned parentSerial = 0, double x1 = 0, double x2 = 0, double y1 = 0,
                double y2 = 0) {
  SweepRecord s;
  ResetSweep(&s);
  s.Active = 1;
  s.Kind = kind;
  s.ParentSerial = parentSerial;
  s.BoxX1 = x1;
  s.BoxX2 = x2;
  s.BoxY1 = y1;
  s.BoxY2 = y2;
  AddSweep(&s);
}

// Counts effects of type 16 whose EffectArg matches. The tests read arg 1 as medal puffs and arg 0
// as plain ones.
int PuffsWithMedal(int arg) {
  int n = 0;
  EffectList.ForEach([&](Effect& e) {
    if (e.Type == 16 && e.EffectArg == arg) n++;
  });
  return n;
}

TEST_F(SweepRules, SweepKindsRunTheirNumberOfFrames) {
  const struct { int Kind, Frames; } cases[] = {
      {1, 11}, {11, 31}, {12, 31}, {31, 1}, {33, 1},
      {0, 1}, {2, 1}, {32, 1}, {-4, 1}, {1000, 1},  // kinds the game never starts end at once
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetWorld();
    StartSweep(c.Kind, 5, 100, 200, 100, 200);
    int frames = 0;
    // Caps the passes at 100 so a sweep that never ends fails the check instead of hanging the
    // test. Kind 1 stays active for 11 passes, so frames reaches 11.
    while (SweepList.First() != nullptr && SweepList.First()->Active && frames < 100) {
      SweepPass();
      frames++;
    }
    EXPECT_EQ(frames, c.Frames);
    SweepPass();
    EXPECT_EQ(SweepList.Count(), 0u);  // freed by the next pass
  }
}

TEST_F(SweepRules, SweepFramesCountAsEachKindSays) {
  // A burst (kind 1) and a death sweep (kind 11) run side by side in one list, so each counts its
  // own frames. After 11 passes the burst is done but reports 10.
  StartSweep(1);
  StartSweep(11);
  for (int f = 0; f < 11; f++) SweepPass();
  SweepRecord* burst = SweepList.First();
  SweepRecord* death = SweepList.NextOf(burst);
  EXPECT_EQ(burst->Active, 0);
  EXPECT_EQ(burst->SweepFrames, 10);  // not counted on its last frame
  EXPECT_EQ(death->SweepFrames, 11);
  for (int f = 0; f < 20; f++) SweepPass();
  EXPECT_EQ(death->Active, 0);
  EXPECT_EQ(death->SweepFrames, 31);  // counted on every frame
}

TEST_F(SweepRules, SweepKindsEndTheirBullets) {
  struct Case {
    int Kind;
    int SmallEnded, LargeEnded;
    int MedalPuffs, PlainPuffs;
  };
  // Listed: 3 small bullets, all 8 large types, 1 small one off the screen.
  const Case cases[] = {
      {1, 4, 0, 3, 0},
      {11, 4, 8, 11, 0},
      {12, 4, 8, 0, 11},
  };
  const int large[] = {14, 16, 18, 24, 25, 26, 29, 30};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Kind);
    ResetWorld();
    Spawn(0, 200, 100, 0, 0);
    Spawn(12, 250, 150, 0, 0);
    Spawn(33, 300, 200, 0, 0);
    for (int t : large) Spawn(t, 300, 300, 0, 0);
    // This bullet is made dead and off-screen by hand, so every case counts it among the 4 small
    // ended. The puff counts show no puff for it: kind 1 gives 3 medal puffs, not 4.
    EnemyBullet* away = Spawn(5, 300, 600, 0, 0);
    away->OffScreen = 1;
    away->Alive = 0;
    StartSweep(c.Kind);
    // One pass does all the ending. For kind 11, 3 small plus 8 large give 11 medal puffs; kind 12
    // ends the same bullets with plain puffs.
    SweepPass();
    int small = 0, big = 0;
    EnemyBulletList.ForEach([&](EnemyBullet& b) {
      if (b.Alive) return;
      if (IsLargeBulletType(b.Type)) big++; else small++;
    });
    EXPECT_EQ(small, c.SmallEnded);
    EXPECT_EQ(big, c.LargeEnded);
    EXPECT_EQ(PuffsWithMedal(1), c.MedalPuffs);
    EXPECT_EQ(PuffsWithMedal(0), c.PlainPuffs);
  }
}

TEST_F(SweepRules, DeathSweepEndsBulletsFiredWhileItRuns) {
  StartSweep(11);
  SweepPass();
  // The first pass plus these 30 make 31, kind 11's length. A bullet spawned before each pass is
  // ended by that same pass, alternating a small and a large type.
  for (int f = 1; f < 31; f++) {
    EnemyBullet* b = Spawn(f % 2 ? 1 : 29, 300, 200, 0, 0);  // fired during the enemy pass
    SweepPass();
    EXPECT_EQ(b->Alive, 0) << f;
  }
  EXPECT_EQ(SweepList.First()->Active, 0);
  EnemyBullet* late = Spawn(1, 300, 200, 0, 0);
  SweepPass();
  EXPECT_EQ(late->Alive, 1);
}

TEST_F(SweepRules, BoxSweepEndsTheSmallBulletsInsideItsBoxOnce) {
  struct Case {
    const char* Name;
    double X1, X2, Y1, Y2;
    int Ended;
  };
  // Small bullets at x 150 and 200 (y 100), a large one at 200, one outside at 400.
  const Case cases[] = {
      {"box over both", 100, 250, 50, 150, 2},
      {"box over one", 180, 250, 50, 150, 1},
      {"box edge meets a bullet's box edge", 202, 250, 50, 150, 0},
      {"a box edge exactly 0 cancels nothing", 0, 250, 50, 150, 0},
      {"a box top exactly 0 cancels nothing", 100, 250, 0, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ResetWorld();
    Spawn(1, 150, 100, 0, 0);
    Spawn(1, 200, 100, 0, 0);
    Spawn(25, 200, 100, 0, 0);
    Spawn(1, 400, 100, 0, 0);
    StartSweep(31, 0, c.X1, c.X2, c.Y1, c.Y2);
    SweepPass();
    // Of the 4 spawned, those of types 1 and 25 still listed survived. The rest are the small
    // bullets ended, since the type 25 one must always remain.
    EXPECT_EQ(static_cast<int>(4 - Bullets(1).size() - Bullets(25).size()), c.Ended);
    EXPECT_EQ(Bullets(25).size(), 1u);
    EXPECT_EQ(PuffsWithMedal(1), c.Ended);
    EXPECT_EQ(SweepList.First()->Active, 0);
  }
}

TEST_F(SweepRules, ParentSweepTimesOutTheChildrenOfThatSerial) {
  Enemy* parent = AddBareEnemy(300, 100);
  Enemy* child1 = AddBareEnemy(280, 100);
  Enemy* child2 = AddBareEnemy(320, 100);
  Enemy* stranger = AddBareEnemy(200, 100);
  Enemy* orphan = AddBareEnemy(200, 200);
  child1->ParentSerial = parent->Serial;
  child2->ParentSerial = parent->Serial;
  stranger->ParentSerial = 99;
  orphan->ParentSerial = 0;

  // Only enemies whose ParentSerial equals the sweep's serial are marked. The parent itself,
  // serial 99 and serial 0 are left.
  StartSweep(33, parent->Serial);
  SweepPass();
  EXPECT_EQ(child1->TimedOut, 1);
  EXPECT_EQ(child2->TimedOut, 1);
  EXPECT_EQ(stranger->TimedOut, 0);
  EXPECT_EQ(orphan->TimedOut, 0);
  EXPECT_EQ(parent->TimedOut, 0);

  // Serial 0 names no parent: the enemies without one are left alone.
  StartSweep(33, 0);
  SweepPass();
  EXPECT_EQ(orphan->TimedOut, 0);
  EXPECT_EQ(parent->TimedOut, 0);

  // No match: it just ends.
  StartSweep(33, 12345);
  SweepPass();
  // The sweep started last ends after its one pass even when no enemy matched.
  EXPECT_EQ(SweepList.Last()->Active, 0);
}

}  // namespace
