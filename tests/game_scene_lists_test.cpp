// The list rules every object list follows: where a spawn during a walk lands
// and when it is visited, stable order for equal keys, freeing on the next
// pass, links that read as gone, and which lists free while the game is paused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/object_list.h"
#include "game_scene_fixture.h"

namespace {

struct Rec {
  unsigned char Alive;
  unsigned Serial;
  int Key;
  int Id;
};

Rec Make(int key, int id) { return Rec{1, static_cast<unsigned>(id), key, id}; }

std::vector<int> Ids(ObjectList<Rec>& list) {
  std::vector<int> ids;
  list.ForEach([&](Rec& r) { ids.push_back(r.Id); });
  return ids;
}

// Descending key, as the priority lists keep it.
void InsertByPriority(ObjectList<Rec>& list, const Rec& r) {
  int key = r.Key;
  list.InsertBeforeFirst(r, [key](const Rec& o) { return o.Key < key; });
}

// Ascending key, as the enemy list keeps its layers.
void InsertByLayer(ObjectList<Rec>& list, const Rec& r) {
  list.InsertOrdered(r, [](const Rec& existing, const Rec& added) { return existing.Key > added.Key; });
}

struct SpawnCase {
  const char* Name;
  std::vector<int> Keys;   // records 1..n by ascending layer
  int SpawnAtId;           // the record whose update spawns
  int SpawnKey;
  std::vector<int> FirstPass;
  std::vector<int> SecondPass;
};

TEST(ObjectListRules, SpawnDuringAPassIsVisitedThisFrameOnlyWhenItLandsAfterTheCursor) {
  const SpawnCase cases[] = {
      {"append behind everything", {10, 20, 30}, 2, 40, {1, 2, 3, 99}, {1, 2, 3, 99}},
      {"equal layer lands behind the cursor", {10, 20, 30}, 2, 20, {1, 2, 99, 3}, {1, 2, 99, 3}},
      {"lower layer lands before the cursor", {10, 20, 30}, 2, 15, {1, 2, 3}, {1, 99, 2, 3}},
      {"lowest layer lands at the head", {10, 20, 30}, 3, 0, {1, 2, 3}, {99, 1, 2, 3}},
      {"spawn by the last record", {10, 20, 30}, 3, 30, {1, 2, 3, 99}, {1, 2, 3, 99}},
  };
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ObjectList<Rec> list;
    for (size_t i = 0; i < c.Keys.size(); i++) InsertByLayer(list, Make(c.Keys[i], static_cast<int>(i + 1)));
    std::vector<int> visited;
    bool spawned = false;
    list.Pass([&](Rec& r) {
      visited.push_back(r.Id);
      if (r.Id == c.SpawnAtId && !spawned) {
        spawned = true;
        InsertByLayer(list, Make(c.SpawnKey, 99));
      }
    });
    EXPECT_EQ(visited, c.FirstPass);
    visited.clear();
    list.Pass([&](Rec& r) { visited.push_back(r.Id); });
    EXPECT_EQ(visited, c.SecondPass);
  }
}

TEST(ObjectListRules, EqualKeysKeepSpawnOrderInBothOrderedForms) {
  ObjectList<Rec> byPriority;
  ObjectList<Rec> byLayer;
  const int keys[] = {100, 200, 100, 300, 200, 100};
  for (int i = 0; i < 6; i++) {
    InsertByPriority(byPriority, Make(keys[i], i + 1));
    InsertByLayer(byLayer, Make(keys[i], i + 1));
  }
  EXPECT_EQ(Ids(byPriority), (std::vector<int>{4, 2, 5, 1, 3, 6}));
  EXPECT_EQ(Ids(byLayer), (std::vector<int>{1, 3, 6, 2, 5, 4}));
}

TEST(ObjectListRules, PriorityInsertionGoesBeforeTheFirstLowerWalkingFromTheHead) {
  // An unsorted list: the walk stops at the first lower record it meets.
  ObjectList<Rec> list;
  list.Append(Make(100, 1));
  list.Append(Make(50, 2));
  list.Append(Make(200, 3));
  InsertByPriority(list, Make(90, 9));
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 9, 2, 3}));
  // Nothing lower: at the end.
  ObjectList<Rec> high;
  high.Append(Make(120, 1));
  high.Append(Make(300, 2));
  InsertByPriority(high, Make(120, 9));
  EXPECT_EQ(Ids(high), (std::vector<int>{1, 2, 9}));
}

TEST(ObjectListRules, AnEndedRecordStaysUntilTheNextPassFreesIt) {
  ObjectList<Rec> list;
  Rec* a = list.Append(Make(0, 1));
  list.Append(Make(0, 2));
  list.Pass([](Rec& r) {
    if (r.Id == 1) r.Alive = 0;
  });
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));   // a draw walk still sees it
  int alive = 0;
  list.ForEachAlive([&](Rec&) { alive++; });
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(a->Id, 1);                              // the memory is still the record's
  list.FreeDead();
  EXPECT_EQ(Ids(list), (std::vector<int>{2}));
}

TEST(ObjectListRules, ClearDuringAWalkOnlyEndsTheRecords) {
  ObjectList<Rec> list;
  for (int i = 1; i <= 3; i++) list.Append(Make(0, i));
  std::vector<int> visited;
  list.Pass([&](Rec& r) {
    visited.push_back(r.Id);
    if (r.Id == 1) list.Clear();
  });
  // The walk frees the ended records it still reaches; the current one waits
  // for the next pass.
  EXPECT_EQ(visited, (std::vector<int>{1}));
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.First()->Alive, 0);
  list.FreeDead();
  EXPECT_TRUE(list.Empty());
}

TEST(ObjectListRules, StableSortKeepsAddressesAndTheWalkFollowsTheNewOrder) {
  ObjectList<Rec> list;
  Rec* r1 = list.Append(Make(30, 1));
  list.Append(Make(10, 2));
  list.Append(Make(30, 3));
  list.Append(Make(20, 4));
  list.SortStable([](const Rec& a, const Rec& b) { return a.Key < b.Key; });
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(r1->Id, 1);
  // Sorted while walking: the walk goes on with the record after the current one.
  std::vector<int> visited;
  list.Pass([&](Rec& r) {
    visited.push_back(r.Id);
    if (r.Id == 4) {
      r.Key = 40;
      list.SortStable([](const Rec& a, const Rec& b) { return a.Key < b.Key; });
    }
  });
  EXPECT_EQ(visited, (std::vector<int>{2, 4}));
  EXPECT_EQ(Ids(list), (std::vector<int>{2, 1, 3, 4}));
}

TEST(ObjectListRules, LinksToAFreedOrReusedRecordReadAsGone) {
  ObjectList<Rec> list;
  Rec* target = list.Append(Rec{1, 7, 0, 1});
  RecordRef<Rec> link = RecordRef<Rec>::To(target);
  EXPECT_EQ(link.Get(), target);
  // Ended, not yet freed.
  target->Alive = 0;
  EXPECT_TRUE(link.Gone());
  list.FreeDead();
  EXPECT_TRUE(link.Gone());
  // The freed node is taken by the next spawn with a new serial.
  Rec* reused = list.Append(Rec{1, 8, 0, 2});
  EXPECT_EQ(reused, target);
  EXPECT_TRUE(link.Gone());
  EXPECT_EQ(link.Serial, 7u);
  // A link made to nothing, or to an ended record, never reads as a record.
  EXPECT_TRUE(RecordRef<Rec>::To(nullptr).Gone());
  reused->Alive = 0;
  EXPECT_FALSE(RecordRef<Rec>::To(reused).IsSet());
  RecordRef<Rec> none;
  EXPECT_TRUE(none.Gone());
}

// While paused every pass still frees the dead records, except the sweeps'.
TEST_F(GameSceneTest, WhilePausedEveryListButTheSweepsFreesItsDeadRecords) {
  StartRun();
  SpawnEnemy(1, 100, 100);
  Enemy* e = LastSpawnedEnemy();
  ClearEnemy(e);
  SpawnEnemyBullet(0, nullptr, 300, 200, 90, 0, 0, 0);
  EnemyBulletList.ForEach([](EnemyBullet& b) { b.Alive = 0; });
  SpawnEffect(4, 300, 200, 0, 0);
  EffectList.ForEach([](Effect& fx) { fx.Alive = 0; });
  Item item{};
  item.Alive = 0;
  item.Width = item.Height = 80;
  AddItem(&item);
  SpawnPlayerShot(0, 300, 300, 270, 0);
  PlayerShotList.ForEach([](PlayerShot& s) { s.Alive = 0; });
  OpenPanel(PanelWarning);
  PanelList.ForEach([](GamePanel& p) { p.Active = 0; });
  SweepRecord sweep;
  ResetSweep(&sweep);
  AddSweep(&sweep);   // inactive from the start
  Paused = 1;
  UpdateGameFrame();
  EXPECT_EQ(EnemyList.Count(), 0u);
  EXPECT_EQ(EnemyBulletList.Count(), 0u);
  EXPECT_EQ(EffectList.Count(), 0u);
  EXPECT_EQ(ItemList.Count(), 0u);
  EXPECT_EQ(PlayerShotList.Count(), 0u);
  EXPECT_EQ(PanelList.Count(), 0u);
  EXPECT_EQ(SweepList.Count(), 1u);
  Paused = 0;
  UpdateGameFrame();
  EXPECT_EQ(SweepList.Count(), 0u);
  EndRun();
}

}  // namespace
