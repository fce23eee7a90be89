// The enemy-shot sound of the regular kinds: on which of their fire frames it
// plays, mode by mode, once per volley however many bullets or guns the
// volley has; never with the ENEMY SHOT SE setting off, never for the kinds
// that fire in silence.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/resources.h"
#include "emission_fixture.h"
#include "platform/call_log.h"

namespace {
using emission_test::Bullet;
using namespace kind_test;

// One enemy pass: what it fired and how often the enemy-shot sound played.
struct Pass {
  int Frame;
  std::vector<Bullet> Got;
  int Sounds;
};

bool Has(const std::vector<Bullet>& got, const std::function<bool(const Bullet&)>& test) {
  for (const Bullet& b : got) {
    if (test(b)) return true;
  }
  return false;
}
bool HasType(const std::vector<Bullet>& got, int type) {
  return Has(got, [type](const Bullet& b) { return b.Type == type; });
}
// The number of different start points among a frame's bullets (one per gun).
int Guns(const std::vector<Bullet>& got) {
  std::vector<std::pair<double, double>> seen;
  for (const Bullet& b : got) {
    bool known = false;
    for (const auto& p : seen) {
      known = known || (std::fabs(p.first - b.X) < 1e-6 && std::fabs(p.second - b.Y) < 1e-6);
    }
    if (!known) seen.push_back({b.X, b.Y});
  }
  return static_cast<int>(seen.size());
}

// The sounds a frame should play, from its bullets; `volleys` counts the
// kind's volleys so far for rules that skip every other one.
using SoundRule = std::function<int(const std::vector<Bullet>& got, int mode, int& volleys)>;

struct KindCase {
  const char* Name;
  int Kind, Stage;
  double X, Y, P1;
  int Frames;
  SoundRule Rule;
};

const SoundRule EveryFireFrame = [](const std::vector<Bullet>& got, int, int&) {
  return got.empty() ? 0 : 1;
};
const SoundRule Silent = [](const std::vector<Bullet>&, int, int&) { return 0; };

std::vector<KindCase> SoundingKinds() {
  return {
      // Rings from one turret, then aimed spreads from both guns: each gun's
      // volley has its sound.
      {"kind 5", 5, 1, 150, 300, 0, 420,
       [](const std::vector<Bullet>& got, int, int&) { return Guns(got); }},
      // One gun at a time, every volley (HEAVEN's short bursts fire fewer).
      {"kind 9", 9, 1, 600, 120, 0, 620, EveryFireFrame},
      // The nose pairs sound each time in HEAVEN and ACCEL, every second pair
      // in ORIGINAL and HELL (its counter a multiple of 8); the flank rings never.
      {"kind 10", 10, 2, 320, -50, 0, 420,
       [](const std::vector<Bullet>& got, int mode, int& pairs) {
         if (!HasType(got, 7)) return 0;
         const int pair = pairs++;
         return mode == 0 || mode == 3 || pair % 2 == 0 ? 1 : 0;
       }},
      // Wing streams sound in HEAVEN and ACCEL, the nose fans in ORIGINAL and HELL.
      {"kind 14", 14, 2, 320, -60, 0, 300,
       [](const std::vector<Bullet>& got, int mode, int&) {
         const bool quiet = mode == 1 || mode == 2;
         return (HasType(got, 7) && !quiet ? 1 : 0) + (HasType(got, 12) && quiet ? 1 : 0);
       }},
      // Four wing fans make one volley; so do the four centre rings.
      {"kind 22", 22, 3, 40, 120, 1, 460, EveryFireFrame},
      {"kind 25", 25, 4, 320, -60, 0, 520, EveryFireFrame},
      // The nose stream sounds, the wing streams do not.
      {"kind 28", 28, 4, 320, -60, 0, 300,
       [](const std::vector<Bullet>& got, int, int&) { return HasType(got, 12) ? 1 : 0; }},
      // Only the forward spread sounds.
      {"kind 30", 30, 5, 570, 120, 0, 300,
       [](const std::vector<Bullet>& got, int, int&) { return HasType(got, 17) ? 1 : 0; }},
      // Stream 0 sounds (not fired in HEAVEN); in HEAVEN stream 1 sounds instead.
      {"kind 32", 32, 5, 320, -60, 0, 400,
       [](const std::vector<Bullet>& got, int mode, int&) {
         const double speed = mode == 0 ? 4.5 : 4.0;
         return Has(got, [speed](const Bullet& b) { return b.Type == 4 && b.Speed == speed; }) ? 1
                                                                                             : 0;
       }},
      // The nose streams from muzzle 0 (the fortress's x) sound; its turrets' do not.
      {"kind 33", 33, 5, 320, 150, 0, 400,
       [](const std::vector<Bullet>& got, int, int&) {
         return Has(got, [](const Bullet& b) { return std::fabs(b.X - 320) < 1e-6; }) ? 1 : 0;
       }},
      // The stage-1 boss's orb rings: the ring shots of the nine orbs sound
      // once; the aimed volleys are silent.
      {"stage-1 boss ring", 202, 1, 320, 100, 1, 150,
       [](const std::vector<Bullet>& got, int, int&) { return HasType(got, 7) ? 1 : 0; }},
  };
}

std::vector<KindCase> SilentKinds() {
  return {
      {"kind 11", 11, 2, 320, 100, 0, 200, Silent},  {"kind 12", 12, 2, 320, 100, 0, 200, Silent},
      {"kind 13", 13, 2, 320, 20, 0, 200, Silent},   {"kind 15", 15, 2, 320, 20, 0, 200, Silent},
      {"kind 16", 16, 2, 320, 60, 0, 200, Silent},   {"kind 17", 17, 3, 320, 150, 0, 200, Silent},
      {"kind 18", 18, 3, 320, -60, 0, 200, Silent},  {"kind 26", 26, 4, 320, 150, 0, 200, Silent},
      {"kind 27", 27, 4, 320, 150, -1, 200, Silent}, {"kind 29", 29, 4, 320, -60, 0, 250, Silent},
      {"kind 31", 31, 5, -40, 120, 0, 250, Silent},
  };
}

class EnemyShotSound : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    std::memcpy(savedSounds_, SoundHandles, sizeof SoundHandles);
    for (int id = 0; id < SoundSlotCount; id++) SoundHandles[id] = SoundBase + id;
    savedSwitch_ = Config[ConfigEnemyShotSe];
    Config[ConfigEnemyShotSe] = 1;
  }
  void TearDown() override {
    StopCallLog();
    ClearCallLog();
    std::memcpy(SoundHandles, savedSounds_, sizeof SoundHandles);
    Config[ConfigEnemyShotSe] = savedSwitch_;
    KindTest::TearDown();
  }

  // Spawns the case's kind alone in `mode` and runs `frames` enemy passes.
  static std::vector<Pass> Listen(const KindCase& c, int mode) {
    ClearEnemies();
    ClearOutputs();
    EnemySerialCounter = 0;
    SeedRandom(13);
    SetMode(mode);
    StageState.StageNumber = c.Stage;
    PlaceShip(260, 420);
    Spawn(c.Kind, c.X, c.Y, c.P1);
    std::vector<Pass> passes;
    for (int f = 1; f <= c.Frames; f++) {
      size_t had = 0;
      EnemyBulletList.ForEachAlive([&](EnemyBullet&) { had++; });
      StartCallLog();
      UpdateEnemies();
      StopCallLog();
      Pass p{f, {}, 0};
      size_t i = 0;
      EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
        if (i++ >= had) p.Got.push_back({b.Type, b.PosX, b.PosY, b.Angle, b.Speed});
      });
      for (const SoundCall& s : LoggedSoundCalls()) p.Sounds += s.Handle == SoundBase + SoundEShot;
      passes.push_back(p);
    }
    ClearCallLog();
    return passes;
  }

  // Every frame of the case against its rule; returns the sounds wanted in all.
  static int CheckRule(const KindCase& c, int mode) {
    SCOPED_TRACE(testing::Message() << c.Name << " mode " << mode);
    int volleys = 0, fired = 0, wanted = 0;
    for (const Pass& p : Listen(c, mode)) {
      const int want = c.Rule(p.Got, mode, volleys);
      EXPECT_EQ(p.Sounds, want) << "frame " << p.Frame << " with " << p.Got.size() << " bullets";
      fired += p.Got.empty() ? 0 : 1;
      wanted += want;
    }
    EXPECT_GT(fired, 0);
    return wanted;
  }

  static constexpr int SoundBase = 920000;
  int savedSounds_[SoundSlotCount] = {};
  int savedSwitch_ = 1;
};

TEST_F(EnemyShotSound, PlaysOnTheVolleysTheRulesOfEachKindAndModeName) {
  for (const KindCase& c : SoundingKinds()) {
    for (int mode = 0; mode < 4; mode++) {
      EXPECT_GT(CheckRule(c, mode), 0) << c.Name << " mode " << mode;
    }
  }
}

TEST_F(EnemyShotSound, KindsThatFireInSilence) {
  for (const KindCase& c : SilentKinds()) {
    for (int mode = 0; mode < 4; mode++) CheckRule(c, mode);
  }
}

TEST_F(EnemyShotSound, NoneWithTheSettingOff) {
  Config[ConfigEnemyShotSe] = 0;
  for (const KindCase& c : SoundingKinds()) {
    SCOPED_TRACE(c.Name);
    int fired = 0, sounds = 0;
    for (const Pass& p : Listen(c, 2)) {
      fired += p.Got.empty() ? 0 : 1;
      sounds += p.Sounds;
    }
    EXPECT_GT(fired, 0);
    EXPECT_EQ(sounds, 0);
  }
}

}  // namespace
