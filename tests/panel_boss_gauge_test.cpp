// The boss gauge: bar lengths from the owner's phase lives, the fill speed,
// the frame unfolding and folding, and an owner that is gone.
#include <vector>

#include "panel_test_support.h"

namespace {

class BossGaugeTest : public PanelTest {
 protected:
  Enemy* SpawnBoss(const std::vector<int>& life, const std::vector<int>& max) {
    SpawnEnemy(1, 180, 100);
    Enemy* e = LastSpawnedEnemy();
    for (int k = 0; k < EnemyPhases; k++) {
      e->PhaseLife[k] = 0;
      e->PhaseMaxLife[k] = 0;
    }
    for (size_t k = 0; k < life.size(); k++) e->PhaseLife[k] = life[k];
    for (size_t k = 0; k < max.size(); k++) e->PhaseMaxLife[k] = max[k];
    return e;
  }
  GamePanel* OpenGauge(Enemy* owner) {
    OpenBossGauge(owner);
    return FirstOfKind(PanelBossGauge);
  }
  // Runs the gauge until its frame has unfolded (state 30); returns the updates.
  int Unfold(GamePanel* p) {
    int n = 0;
    while (p->State != 30 && n < 200) {
      Step();
      n++;
    }
    return n;
  }
};

TEST_F(BossGaugeTest, BarLengthsFromPhaseLives) {
  struct Case {
    std::vector<int> Life, Max;
    std::vector<int> Bars;
  };
  const Case cases[] = {
      {{1000}, {1000}, {320}},
      {{500}, {1000}, {160}},
      {{1}, {3}, {111}},                 // 1000 / (3000 / 320 = 9)
      {{1}, {1}, {333}},                 // truncation: 1000 / (1000 / 320 = 3)
      {{0, 1000}, {1000, 1000}, {0, 320}},
      {{1000}, {0}, {0}},
      {{-5}, {100}, {0}},
      // Lives past 2,147,483 would overflow "x 1000" in 32 bits.
      {{3000000}, {3000000}, {320}},
      {{1500000, 40000000}, {3000000, 40000000}, {160, 320}},
      {{40000, 60000, 60000}, {40000, 60000, 60000}, {320, 320, 320}},
      // Phases beyond the eighth have no bar.
      {{9, 9, 9, 9, 9, 9, 9, 9, 9}, {9, 9, 9, 9, 9, 9, 9, 9, 9}, {321, 321, 321, 321, 321, 321, 321, 321}},
  };
  for (const Case& c : cases) {
    ClearPanels();
    Enemy* boss = SpawnBoss(c.Life, c.Max);
    GamePanel* p = OpenGauge(boss);
    Unfold(p);
    Step();
    int total = 0;
    for (int k = 0; k < 8; k++) {
      int expected = k < static_cast<int>(c.Bars.size()) ? c.Bars[k] : 0;
      EXPECT_EQ(p->BarLength[k], expected) << k;
      total += expected;
    }
    // Fills at 16 pixels a frame and then shows the total exactly.
    int frames = 0;
    while (p->GaugeShown != total && frames < 200 && p->State == 30) {
      int before = p->GaugeShown;
      Step();
      frames++;
      if (p->GaugeShown != total) { EXPECT_EQ(p->GaugeShown - before, 16); }
    }
    EXPECT_EQ(p->GaugeShown, total);
    boss->Alive = 0;
    EnemyList.FreeDead();
  }
}

TEST_F(BossGaugeTest, FillsAtSixteenAFrameAndShowsALossAtOnce) {
  Enemy* boss = SpawnBoss({40000, 60000, 60000}, {40000, 60000, 60000});
  GamePanel* p = OpenGauge(boss);
  EXPECT_EQ(HudState.GaugeUp, 0);
  Step();
  EXPECT_EQ(HudState.GaugeUp, 1);
  EXPECT_EQ(p->ColumnHeight[0], 5.0);
  // 1 update opening, 36 unfolding (column 359 starts at frame 24 and needs 12).
  EXPECT_EQ(Unfold(p), 36);
  for (int i = 0; i < 360; i++) {
    EXPECT_EQ(p->ColumnAlpha[i], 255);
    EXPECT_EQ(p->ColumnHeight[i], 1.0);
  }
  std::vector<int> shown;
  for (int i = 0; i < 62; i++) {
    Step();
    shown.push_back(p->GaugeShown);
  }
  EXPECT_EQ(shown[0], 16);
  EXPECT_EQ(shown[59], 960);
  EXPECT_EQ(shown[60], 960);
  // The current phase loses half its life: the top row shrinks at once.
  boss->PhaseLife[0] = 20000;
  Step();
  EXPECT_EQ(p->GaugeShown, 800);
  // Paused, nothing moves.
  boss->PhaseLife[0] = 0;
  Paused = 1;
  GamePanel before = *p;
  Step();
  EXPECT_EQ(std::memcmp(&before, p, sizeof before), 0);
  Paused = 0;
}

TEST_F(BossGaugeTest, FoldsAwayWhenAllLifeIsGone) {
  Enemy* boss = SpawnBoss({100, 100}, {100, 100});
  GamePanel* p = OpenGauge(boss);
  Unfold(p);
  Step();
  boss->PhaseLife[0] = 0;
  Step();
  EXPECT_EQ(p->State, 30);   // phase 1 still has life
  boss->PhaseLife[1] = 0;
  Step();
  EXPECT_EQ(p->State, 40);
  // 53 folding updates: column 359 starts at frame 36 and needs 17 steps of 15.
  int folding = 0;
  while (p->State == 40) {
    Step();
    folding++;
    EXPECT_EQ(p->GaugeShown, 0);
  }
  EXPECT_EQ(folding, 53);
  EXPECT_EQ(p->State, 50);
  EXPECT_EQ(p->ColumnAlpha[0], 0);
  EXPECT_NEAR(p->ColumnHeight[359], 2.7, 1e-9);
  EXPECT_EQ(HudState.GaugeUp, 1);
  Step();
  EXPECT_EQ(HudState.GaugeUp, 0);
  EXPECT_EQ(p->Active, 0);
  EXPECT_TRUE(boss->Alive);   // the gauge folds while the death sequence goes on
}

// An owner freed before its lives reached 0 reads as dead: the gauge folds
// and never reads the freed record (or whatever took its place).
TEST_F(BossGaugeTest, AGoneOwnerFoldsTheGauge) {
  for (int when : {0, 1}) {
    SCOPED_TRACE(when);
    ClearPanels();
    ClearEnemies();
    Enemy* boss = SpawnBoss({500}, {1000});
    GamePanel* p = OpenGauge(boss);
    if (when == 0) {
      ClearEnemies();   // gone before the frame has unfolded
      Unfold(p);
    } else {
      Unfold(p);
      Step();
      EXPECT_EQ(p->BarLength[0], 160);
      ClearEnemies();
    }
    // A new enemy lands in the freed record with full life.
    Enemy* other = SpawnBoss({1000}, {1000});
    (void)other;
    Step();
    EXPECT_EQ(p->BarLength[0], 0);
    EXPECT_EQ(p->State, 40);
    while (p->Active) Step();
    EXPECT_EQ(HudState.GaugeUp, 0);
  }
  // An owner that was never alive is gone from the start.
  ClearPanels();
  GamePanel* p = OpenGauge(nullptr);
  Unfold(p);
  Step();
  EXPECT_EQ(p->State, 40);
}

TEST_F(BossGaugeTest, BarsStackOneRowPer320PixelsAndTheFrameStretches) {
  StartDrawing();
  // bosslife.png: five rows of 320 x 12, each a colour of its own.
  std::vector<uint32_t> pixels(320 * 60);
  for (int y = 0; y < 60; y++) {
    for (int x = 0; x < 320; x++) pixels[y * 320 + x] = 0xFF000000u | ((y / 12 + 1) * 40u) << 8;
  }
  int sheet = CreateImageFromPixels(pixels.data(), 320, 60);
  for (int k = 0; k < 5; k++) SetPicture(PicBosslife, k, CutSubImage(0, 12 * k, 320, 12, sheet));
  int column = SolidPicture(1, 32, 0xFFFF0000u);
  for (int i = 0; i < 360; i++) SetPicture(PicBosslife_waku, i, column);
  GamePanel* p = Open(PanelBossGauge);
  p->State = 30;
  struct Case {
    int Shown;
    std::vector<std::pair<int, int>> XRow;   // screen x and the row seen there (-1 none)
  };
  const Case cases[] = {
      {700, {{159, 2}, {218, 2}, {219, 1}, {478, 1}, {479, -1}}},
      {960, {{159, 2}, {478, 2}}},
      {1700, {{159, 4}, {478, 4}}},
      {100, {{159, 0}, {258, 0}, {259, -1}}},
  };
  for (const Case& c : cases) {
    p->GaugeShown = c.Shown;
    ClearScreen();
    DrawPanel(p);
    for (auto [x, row] : c.XRow) {
      int expected = row < 0 ? 0 : ((row + 1) * 40) << 8;
      EXPECT_EQ(ReadScreenPixel(x, 25), expected) << c.Shown << " x " << x;
    }
  }
  // The frame: column i at x 139 + i, 32 pixels high about y 32 at height 1.
  p->GaugeShown = 0;
  for (int i = 0; i < 360; i++) {
    p->ColumnAlpha[i] = 255;
    p->ColumnHeight[i] = 1.0;
  }
  p->ColumnHeight[100] = 2.0;
  ClearScreen();
  DrawPanel(p);
  EXPECT_EQ(ReadScreenPixel(139, 16), 0xFF0000);
  EXPECT_EQ(ReadScreenPixel(139, 47), 0xFF0000);
  EXPECT_EQ(ReadScreenPixel(139, 50), 0);
  EXPECT_EQ(ReadScreenPixel(239, 2), 0xFF0000);    // stretched to y 0..64
  EXPECT_EQ(ReadScreenPixel(239, 60), 0xFF0000);
  EXPECT_EQ(ReadScreenPixel(138, 30), 0);
  EXPECT_EQ(ReadScreenPixel(499, 30), 0);
}

}  // namespace
