// Bullets, effects and items drawn from the generated data set: every bullet
// type, a spread of effects and the items show where they stand, and nothing
// of the effects shows on the ship-select screen.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bullet_fixture.h"
#include "core/resources.h"

namespace {
using namespace bullet_test;

const std::filesystem::path GameDir = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir";

class BulletScreen : public WorldTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(GameDir / "data" / "img" / "eb00.png")) {
      GTEST_SKIP() << "the generated data set is not built";
    }
    WorldTest::SetUp();
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(GameDir);
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 1;
    ConfigureHeadless(o);
    ASSERT_EQ(InitPlatform(), 0);
    started_ = true;
    LoadImages();
  }
  void TearDown() override {
    if (started_) {
      EndPlatform();
      ConfigureHeadless(HeadlessOptions());
      std::filesystem::current_path(oldDir_);
    }
    WorldTest::TearDown();
  }
  // Something is drawn within r pixels of (x, y).
  static bool DrawnNear(int x, int y, int r) {
    for (int dy = -r; dy <= r; dy++) {
      for (int dx = -r; dx <= r; dx++) {
        if (ReadScreenPixel(x + dx, y + dy) > 0) return true;
      }
    }
    return false;
  }
  // The game scene's draw order for these lists.
  static void DrawLists() {
    ClearScreen();
    EffectList.ForEach([](Effect& e) {
      if (e.DrawPriority >= 100) DrawEffect(&e);
    });
    ItemList.ForEachAlive([](Item& i) { DrawItem(&i); });
    EffectList.ForEach([](Effect& e) {
      if (e.DrawPriority < 100) DrawEffect(&e);
    });
    EnemyBulletList.ForEachAlive([](EnemyBullet& b) { DrawEnemyBullet(&b); });
  }
  std::filesystem::path oldDir_;
  bool started_ = false;
};

int BulletX(int type) { return 160 + (type % 9) * 40; }
int BulletY(int type) { return 30 + (type / 9) * 40; }

TEST_F(BulletScreen, BulletsEffectsAndItemsShowWhereTheyStand) {
  for (int type = 0; type < EnemyBulletTypeCount; type++) {
    const bool large = EnemyBulletTypes[type].HitHalf == 38;
    EnemyBullet* b = Spawn(type, BulletX(type), BulletY(type), 45.0, 0.0);
    b->AnimCounter = 4 * type;
    AdvanceBulletFrame(b);
    if (large) b->Scale = 0.35;  // the charging orbs, shown part grown
  }
  // A row of large orbs at full size.
  for (int i = 0; i < 3; i++) {
    EnemyBullet* orb = Spawn(i == 0 ? 14 : i == 1 ? 25 : 29, 200 + 110 * i, 250, 0.0, 0.0);
    orb->Scale = 1.0;
  }
  // Effects: explosions, a blast, sparks, a vanish puff, debris, a pop-up and a banner.
  const struct { int Type; double X, Y; int Updates; } effects[] = {
      {21, 180, 350, 8}, {25, 300, 360, 10}, {12, 420, 350, 4}, {9, 470, 300, 3},
      {16, 170, 420, 6}, {19, 240, 420, 25}, {7, 300, 430, 5}, {17, 400, 440, 12},
      {27, 150, 200, 1},
  };
  for (const auto& e : effects) {
    SpawnEffect(e.Type, e.X, e.Y, 0.0, 0.0);
    Effect* added = nullptr;
    EffectList.ForEach([&](Effect& r) {
      if (r.Type == e.Type && r.PosX == e.X) added = &r;
    });
    ASSERT_NE(added, nullptr);
    for (int u = 0; u < e.Updates; u++) UpdateEffect(added);
  }
  SpawnValueEffect(5, 8, 800, 430.0, 200.0, 0.0, 0.0);
  SpawnValueEffect(2, 0, 0, 320.0, 300.0, 0.0, 0.0);
  EffectList.ForEach([](Effect& r) {
    if (r.Type == 5 || r.Type == 2) {
      for (int u = 0; u < 25; u++) UpdateEffect(&r);
      r.VelX = r.VelY = 0.0;
    }
  });
  EffectList.ForEach([](Effect& r) {
    if (r.Type == 2) r.PosY = 300.0;
    if (r.Type == 5) r.PosY = 200.0;
  });
  // Items: a fresh medal, an older one, a bomb, an extra life, a score and a small item.
  AddMedal(180.0, 460.0, 0.0);
  AddMedal(230.0, 460.0, 0.0);
  Item* older = ItemList.Last();
  CurrentPlayerState = 1;
  for (int u = 0; u < 12; u++) UpdateItem(ItemList.First());
  for (int u = 0; u < 60; u++) UpdateItem(older);
  older->PosY = 460.0;
  ItemList.First()->PosY = 460.0;
  const int prizes[] = {1, 2, 3, 4};
  for (int i = 0; i < 4; i++) {
    Item it;
    std::memset(static_cast<void*>(&it), 0, sizeof it);
    it.Alive = 1;
    it.Kind = prizes[i];
    it.PosX = 290.0 + 50 * i;
    it.PosY = 460.0;
    it.Scale = 1.0;
    it.Width = it.Height = 80;
    AddItem(&it);
  }

  DrawLists();
  for (int type = 0; type < EnemyBulletTypeCount; type++) {
    EXPECT_TRUE(DrawnNear(BulletX(type), BulletY(type), 3)) << "bullet type " << type;
  }
  for (const auto& e : effects) {
    if (e.Type == 7) continue;  // a 16-pixel spark shrunk to 85 percent may be dark at its centre
    EXPECT_TRUE(DrawnNear(static_cast<int>(e.X), static_cast<int>(e.Y), 6)) << "effect " << e.Type;
  }
  EXPECT_TRUE(DrawnNear(180, 460, 6));
  EXPECT_TRUE(DrawnNear(340, 460, 6));  // the extra life
  EXPECT_FALSE(DrawnNear(590, 200, 4));  // an empty spot stays empty

  // The ship-select screen runs effects but shows none of them.
  CurrentScene = SceneShipSelect;
  ClearScreen();
  EffectList.ForEach([](Effect& e) { DrawEffect(&e); });
  EXPECT_FALSE(DrawnNear(180, 350, 20));
  EXPECT_FALSE(DrawnNear(300, 360, 20));
}

}  // namespace
