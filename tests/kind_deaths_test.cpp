// The one-frame deaths of the stage-1 kinds: each runs in the frame after the
// killing hit and leaves its items, effects, children, RevengeShot and score,
// drawing exactly its random numbers.
#include "kind_fixture.h"

namespace {
using namespace kind_test;

// Each row is one kind, mode and burst case. Items is the item count and Effects maps effect type
// to count, both for the dying frame. Draws counts the random numbers that frame takes. Children
// lists the kinds of enemies born in that frame and is compared in any order. Score is the gain.
struct DeathRow {
  int Kind;
  int Mode;
  bool InBurst;
  size_t Items;
  std::map<int, int> Effects;
  int Draws;
  std::vector<int> Children;
  int BulletType;   // the death bullet, -1 for none
  int Score;
};

class KindDeathTest : public KindTest {};

TEST_F(KindDeathTest, EachKindDiesTheFrameAfterTheHitWithItsRemains) {
  // Outside a burst, mode 2 expects a death bullet for kinds 1, 4, 7 and 8. The same case in a
  // burst expects none and a different first effect type. Kind 6's draws are 13 + 30 * 6 = 193,
  // beside its 30 effects of type 19.
  const DeathRow rows[] = {
      {1, 1, false, 1, {{21, 1}, {19, 3}}, 7, {}, -1, 100},
      {1, 2, false, 1, {{21, 1}, {19, 3}}, 7, {}, 6, 100},
      {1, 2, true, 1, {{22, 1}, {19, 3}}, 7, {}, -1, 100},
      {2, 1, false, 3, {{24, 1}}, 7, {}, -1, 500},
      {2, 1, true, 3, {{25, 1}}, 7, {}, -1, 500},
      {3, 2, false, 4, {{24, 1}, {19, 20}}, 129, {320, 311}, -1, 1000},
      {4, 1, false, 1, {{21, 1}, {19, 3}}, 7, {310}, -1, 100},
      {4, 2, false, 1, {{21, 1}, {19, 3}}, 7, {310}, 1, 100},
      {4, 2, true, 1, {{22, 1}, {19, 3}}, 7, {310}, -1, 100},
      {6, 1, false, 6, {{24, 1}, {19, 30}}, 13 + 30 * 6, {}, -1, 800},
      {7, 1, false, 1, {{21, 1}, {19, 3}}, 7, {}, -1, 100},   // one item, not three
      {7, 2, false, 1, {{21, 1}, {19, 3}}, 7, {}, 6, 100},
      {7, 2, true, 1, {{22, 1}, {19, 3}}, 7, {}, -1, 100},
      {8, 1, false, 1, {{21, 1}}, 1, {310}, -1, 100},     // one unused draw
      {8, 2, false, 1, {{21, 1}}, 1, {310}, 8, 100},
      {8, 0, true, 1, {{22, 1}}, 1, {310}, -1, 100},
  };
  for (const DeathRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " mode " << row.Mode << " burst "
                                    << row.InBurst);
    // Both lists are emptied per row, so every count and child belongs to this row alone.
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    PlaceShip(320, 440);
    Enemy* e = Spawn(row.Kind, 300, 200);
    EnemyRef ref = EnemyRef::To(e);
    // A plain pass comes first, so the kill lands on an enemy that has already run once.
    Frame();
    KillOnThisFrame(e);
    // The burst is on only for the killing frame. The death must therefore follow the
    // KilledInBurst flag stored then, not the burst state of the dying frame.
    BurstActive = row.InBurst ? 1 : 0;
    Frame();   // the killing frame: the phase rule marks it, nothing dies yet
    BurstActive = 0;
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_EQ(e->Phase, PhaseKilled);
    EXPECT_EQ(e->KilledInBurst, row.InBurst ? 1 : 0);
    EXPECT_TRUE(Items().empty());
    // Outputs are cleared after the killing frame, so what is counted next comes only from the
    // dying frame. Score and the serial counter are kept here to measure deltas.
    ClearOutputs();
    const int score = Score;
    const unsigned lastSerial = EnemySerialCounter;
    // DrawsDuring replays the generator from its earlier state until it matches the state after
    // the frame. The number of steps is the number of draws.
    const int draws = DrawsDuring([] { Frame(); });
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Items().size(), row.Items);
    EXPECT_EQ(EffectCounts(), row.Effects);
    EXPECT_EQ(draws, row.Draws);
    EXPECT_EQ(Score - score, row.Score);
    std::vector<int> children;
    // Only enemies whose serial exceeds the counter taken before the dying frame count as its
    // children.
    EnemyList.ForEachAlive([&](Enemy& c) {
      if (c.Serial > lastSerial) children.push_back(c.Kind);
    });
    std::sort(children.begin(), children.end());
    std::vector<int> want = row.Children;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(children, want);
    std::vector<Shot> b = Bullets();
    // A BulletType of -1 means no bullet at all. Any other value needs exactly one bullet of that
    // type.
    if (row.BulletType < 0) {
      EXPECT_TRUE(b.empty());
    } else {
      ASSERT_EQ(b.size(), 1u);
      EXPECT_EQ(b[0].Type, row.BulletType);
    }
  }
}

// The facing is forced to 33.5 before both the killing and the dying frame. The ship sits 10
// pixels below, yet the shot keeps 33.5 exactly, at speed 3.3 in mode 2 on stage 2.
TEST_F(KindDeathTest, HoverFighterDeathShotFliesAlongItsFacingWhereverTheShipIs) {
  SetMode(2);
  StageState.StageNumber = 2;
  PlaceShip(300, 210);   // close by: no distance test for this kind
  Enemy* e = Spawn(1, 300, 200);
  Frame();
  e->Facing = 33.5;
  KillOnThisFrame(e);
  Frame();
  ClearOutputs();
  // The facing is set again because the killing-frame pass can change it.
  e->Facing = 33.5;
  Frame();
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_EQ(Bullets()[0].Angle, 33.5);
  EXPECT_DOUBLE_EQ(Bullets()[0].Speed, 3.3);
}

// With the scroll at 3, 100 passes carry the enemy out of the field. It goes without score, items
// or a type-21 effect.
TEST_F(KindDeathTest, AnEscapedEnemyIsRemovedWithoutScoreOrItems) {
  StageState.ScrollSpeed = 3;
  Enemy* e = Spawn(4, 300, 400);
  EnemyRef ref = EnemyRef::To(e);
  const int score = Score;
  Frames(100);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(Score, score);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(EffectCounts()[21], 0);
}

}  // namespace
