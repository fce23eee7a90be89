// Kind 0's two ends: destroyed (in a burst or not) and timed out after its
// 9999 frames. Either way it dies in one frame with a ring of 18 medals, one
// explosion, the explosion sound and the stage-clear panel; only a kill by
// damage passes the score rule.
#include <cmath>

#include "core/panel.h"
#include "core/resources.h"
#include "kind_fixture.h"
#include "platform/call_log.h"

namespace kind_test {
namespace {

const double Rad = 0.01745329238474369;

class KindZeroTest : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    ClearPanels();
    for (int id = 0; id < SoundSlotCount; id++) {
      saved_[id] = SoundHandles[id];
      SoundHandles[id] = SoundBase + id;
    }
  }
  void TearDown() override {
    StopCallLog();
    ClearCallLog();
    for (int id = 0; id < SoundSlotCount; id++) SoundHandles[id] = saved_[id];
    ClearPanels();
    KindTest::TearDown();
  }
  static int Played(int id) {
    int n = 0;
    for (const SoundCall& s : LoggedSoundCalls()) n += s.Handle == SoundBase + id;
    return n;
  }
  static int StageClearPanels() {
    int n = 0;
    PanelList.ForEachAlive([&](GamePanel& p) { n += p.Active && p.Kind == PanelStageClear; });
    return n;
  }
  // The enemy passes of a long life; its bullets are dropped as it goes.
  static void LongFrames(int n) {
    for (int i = 0; i < n; i++) {
      Frame();
      ClearEnemyBullets();
    }
  }

 private:
  static constexpr int SoundBase = 700000;
  int saved_[SoundSlotCount] = {};
};

struct EndCase {
  const char* Name;
  bool TimeOut;
  bool InBurst;
  int Explosion;   // the effect type it leaves
  int Score;       // what the death adds, with a kill score of 7000
};

TEST_F(KindZeroTest, DiesInOneFrameWithItsRingOfMedalsAndTheStageClear) {
  const EndCase cases[] = {
      {"destroyed", false, false, 24, 7000},
      {"destroyed in a burst", false, true, 25, 7000},
      {"timed out", true, false, 24, 0},
  };
  const double x = 300, y = 200;
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ClearEnemies();
    ClearOutputs();
    ClearPanels();
    Score = 0;
    Enemy* e = Spawn(0, x, y);
    EnemyRef ref = EnemyRef::To(e);
    // Its own score is 0; a score of its own shows whether the rule passes.
    e->KillScore = 7000;
    if (c.TimeOut) {
      // The limit of 9999 frames runs out on the 9999th update of phase 1,
      // its first; the phase rule of that frame times it out.
      LongFrames(9998);
      ASSERT_EQ(e->Phase, 1);
      EXPECT_EQ(e->TimedOut, 0);
      LongFrames(1);
      ASSERT_EQ(e->Phase, PhaseKilled);
      EXPECT_EQ(e->TimedOut, 1);
    } else {
      LongFrames(1);
      KillOnThisFrame(e);
      BurstActive = c.InBurst ? 1 : 0;
      LongFrames(1);   // the killing frame: the phase rule marks it
      BurstActive = 0;
      ASSERT_EQ(e->Phase, PhaseKilled);
      EXPECT_EQ(e->KilledInBurst, c.InBurst ? 1 : 0);
    }
    ASSERT_NE(ref.Get(), nullptr);
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(StageClearPanels(), 0);
    ClearOutputs();
    StartCallLog();
    Frame();   // the whole death
    StopCallLog();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Score, c.Score);
    // 18 medals on the 80-pixel ring, 20 degrees apart, falling at 1.
    const std::vector<const Item*> items = Items();
    ASSERT_EQ(items.size(), 18u);
    for (int k = 0; k < 18; k++) {
      SCOPED_TRACE(k);
      const Item* i = items[k];
      const double ix = x + 80 * std::cos(20 * k * Rad), iy = y + 80 * std::sin(20 * k * Rad);
      EXPECT_EQ(i->Kind, ItemMedal);
      EXPECT_EQ(i->PosX, ix);
      EXPECT_EQ(i->PosY, iy);
      EXPECT_EQ(i->Angle, 90.0);
      EXPECT_EQ(i->Scale, 1.0);
      EXPECT_EQ(i->VelX, std::cos(90 * Rad));
      EXPECT_EQ(i->VelY, std::sin(90 * Rad));
      EXPECT_EQ(i->BoxLeft, ix - 40);
      EXPECT_EQ(i->BoxRight, ix + 40);
      EXPECT_EQ(i->BoxTop, iy - 40);
      EXPECT_EQ(i->BoxBottom, iy + 40);
    }
    // One explosion at its centre, heading down at 1.
    int effects = 0;
    EffectList.ForEachAlive([&](Effect& f) {
      effects++;
      EXPECT_EQ(f.Type, c.Explosion);
      EXPECT_EQ(f.PosX, x);
      EXPECT_EQ(f.PosY, y);
      EXPECT_EQ(f.Angle, 90.0);
    });
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(Played(SoundExplo), 1);
    EXPECT_EQ(LoggedSoundCalls().size(), 1u);
    EXPECT_EQ(StageClearPanels(), 1);
  }
}

}  // namespace
}  // namespace kind_test
