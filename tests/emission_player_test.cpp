// The player's side read exactly: each ship type's volley, focus volley,
// focus-entry shots and bomb, normal and during the burst, shot by shot:
// kind, start point, heading, speed and damage, and the beat they repeat on.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "player_test_support.h"

namespace {

const double DegToRad = 0.01745329238474369;
double Sin(double deg) { return std::sin(deg * DegToRad); }

struct Shot {
  int Kind;
  double X, Y, Angle, Speed;
  int Damage;
  double P1;
};

std::vector<Shot> NewShots(size_t had) {
  std::vector<Shot> out;
  size_t i = 0;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if (i++ >= had) out.push_back({s.ShotKind, s.PosX, s.PosY, s.Angle, s.Speed, s.Damage, s.Param1});
  });
  return out;
}

// Shots come out of the list by draw priority; compare in a fixed order.
void SortShots(std::vector<Shot>& v) {
  std::stable_sort(v.begin(), v.end(), [](const Shot& a, const Shot& b) {
    if (a.Kind != b.Kind) return a.Kind < b.Kind;
    if (a.X != b.X) return a.X < b.X;
    if (a.Y != b.Y) return a.Y < b.Y;
    return a.Angle < b.Angle;
  });
}

void ExpectShots(std::vector<Shot> got, std::vector<Shot> want) {
  SortShots(got);
  SortShots(want);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    SCOPED_TRACE(::testing::Message() << "shot " << i << " kind " << want[i].Kind);
    EXPECT_EQ(got[i].Kind, want[i].Kind);
    EXPECT_NEAR(got[i].X, want[i].X, 1e-9);
    EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9);
    EXPECT_NEAR(got[i].Angle, want[i].Angle, 1e-9);
    EXPECT_NEAR(got[i].Speed, want[i].Speed, 1e-9);
    EXPECT_EQ(got[i].Damage, want[i].Damage);
    EXPECT_EQ(got[i].P1, want[i].P1);
  }
}

// Damage of each shot kind, from the kind table.
int DamageOf(int kind) {
  switch (kind) {
    case 0: return 16;
    case 1: return 40;
    case 2: return 14;
    case 3: return 24;
    case 4: return 52;
    case 5: return 21;
    case 9: return 16;
    case 10: return 24;
    case 18: return 21;
    case 19: return 25;
    case 20: return 16;
    case 21: return 19;
    case 22: return 8;
    case 24: return 12;
    case 26: return 18;
    case 27: return 25;
    case 28: return 12;
    case 29: return 17;
    case 30: return 15;
    case 31: return 10;
    case 34: return 11;
    case 35: return 20;
    case 36: return 15;
    case 39: return 16;
    case 41: return 6;
    case 42: return 30;
    default: return 0;
  }
}

Shot At(int kind, double x, double y, double angle, double speed = 20, double p1 = 0) {
  return {kind, x, y, angle, speed, DamageOf(kind), p1};
}

void SetBurst(int on) {
  BurstActive = static_cast<unsigned char>(on);
  BurstState = on ? BurstRunning : BurstCharging;
  BurstGauge = on ? 2000 : 0;
}

// The volley the block's present state calls for, by the ship-type table.
std::vector<Shot> WantVolley(int type, int burst) {
  const double x = PlayerX, y = PlayerY;
  std::vector<Shot> w;
  switch (type) {
    case ShipSolace: {
      const int k = burst ? 3 : 0;
      return {At(k, OptionX[0], OptionY[0], 246), At(k, x - 12, y, 262), At(k, x, y - 24, 270),
              At(k, x + 12, y, 278), At(k, OptionX[1], OptionY[1], 294)};
    }
    case ShipTwinkle: {
      const int k = burst ? 10 : 9;
      return {At(k, OptionX[0], OptionY[0], 270), At(k, x + 12 * Sin(OptionPhase), y - 24, 270),
              At(k, x + 12 * Sin(OptionPhase + 180), y - 24, 270),
              At(k, OptionX[1], OptionY[1], 270)};
    }
    case ShipViper:
      w.push_back(At(burst ? 19 : 18, x, y - 24, 270));
      for (int i = 0; i < 4; i++) w.push_back(At(burst ? 21 : 20, OptionX[i], OptionY[i], 270));
      break;
    case ShipDespair:
      w.push_back(At(burst ? 27 : 26, x, y - 24, 270));
      for (int i = 0; i < 4; i++) {
        w.push_back(At(burst ? 27 : 26, OptionX[i], OptionY[i], OptionGoalAngle[i]));
      }
      break;
    case ShipEve: {
      const int ship = burst ? 35 : 30, opt = burst ? 36 : 31;
      return {At(opt, OptionX[0], OptionY[0], OptionHeading[0]), At(ship, x - 10, y - 12, 265),
              At(ship, x, y - 24, 270), At(ship, x + 10, y - 12, 275),
              At(opt, OptionX[1], OptionY[1], OptionHeading[1])};
    }
  }
  return w;
}

std::vector<Shot> WantFocusVolley(int type, int burst) {
  const double x = PlayerX, y = PlayerY;
  switch (type) {
    case ShipSolace:
      return {At(burst ? 5 : 2, OptionX[0], OptionY[0], 270),
              At(burst ? 4 : 1, x + 5 * Sin(10.0 * ShotHoldCounter), y - 24, 270),
              At(burst ? 5 : 2, OptionX[1], OptionY[1], 270)};
    case ShipViper:
      return {At(burst ? 24 : 22, x, y - 24, 270)};
    case ShipDespair: {
      std::vector<Shot> w = {At(burst ? 29 : 28, x, y - 24, 270)};
      const double goal[] = {280, 260, 290, 250};
      for (int i = 0; i < 4; i++) w.push_back(At(burst ? 29 : 28, OptionX[i], OptionY[i], goal[i]));
      return w;
    }
    case ShipEve:
      return {At(burst ? 39 : 34, x, y - 24, 270)};
  }
  return {};
}

const char* const Names[] = {"SOLACE", "TWINKLE", "VIPER", "DESPAIR", "EVE"};

TEST_F(PlayerTest, EachTypesVolleyShotByShotNormalAndInTheBurst) {
  for (int type = 0; type < ShipTypeCount; type++) {
    for (int burst : {0, 1}) {
      SCOPED_TRACE(std::string(Names[type]) + (burst ? " burst" : ""));
      StartInPlay(type);
      EmptyPlayerTestLists();
      SetBurst(burst);
      // The volley leaves on the first held frame and then every third.
      std::vector<int> fired;
      for (int f = 1; f <= 10; f++) {
        const size_t had = static_cast<size_t>(CountAllShots());
        Frame(KeyShot);
        const std::vector<Shot> got = NewShots(had);
        if (!got.empty()) fired.push_back(f);
        if (f == 1 || f == 4) ExpectShots(got, WantVolley(type, burst));
      }
      EXPECT_EQ(fired, (std::vector<int>{1, 4, 7, 10}));
    }
  }
}

TEST_F(PlayerTest, EachTypesFocusVolleyAndEntryShots) {
  struct Entry {
    int Kind;
    double P1;
  };
  for (int type = 0; type < ShipTypeCount; type++) {
    for (int burst : {0, 1}) {
      SCOPED_TRACE(std::string(Names[type]) + (burst ? " burst" : ""));
      StartInPlay(type);
      EmptyPlayerTestLists();
      SetBurst(burst);
      Pad(KeyShot);
      // Into the focus: the frame that sets sub-state 10 spawns the entry shots.
      std::vector<Shot> entry;
      for (int f = 0; f < 40 && PlayerSubState != FocusOn; f++) {
        EmptyPlayerTestLists();
        UpdatePlayer();
        if (PlayerSubState != FocusOn) continue;
        // The first focus volley may leave on the same frame: keep the shots that
        // wait to take their place (speed 0).
        for (const Shot& s : NewShots(0)) {
          if (s.Speed != 20) entry.push_back(s);
        }
      }
      ASSERT_EQ(PlayerSubState, FocusOn);
      std::vector<Entry> want;
      if (type == ShipSolace) want = std::vector<Entry>{{6, 0}, {6, 1}};
      if (type == ShipTwinkle) want = std::vector<Entry>{{17, 0}, {11, 0}};
      if (type == ShipEve) want = std::vector<Entry>{{40, 0}, {40, 1}, {32, 0}, {32, 1}};
      std::vector<Shot> entryWant;
      for (const Entry& e : want) {
        entryWant.push_back({e.Kind, 0, 0, 0, 0, DamageOf(e.Kind), e.P1});
      }
      // Entry shots are compared by kind and parameter: they take their place
      // on the ship or option at their first step.
      std::vector<Shot> kinds = entry, kindsWant = entryWant;
      ASSERT_EQ(entry.size(), entryWant.size());
      for (std::vector<Shot>* v : {&kinds, &kindsWant}) {
        std::stable_sort(v->begin(), v->end(), [](const Shot& a, const Shot& b) {
          return a.Kind != b.Kind ? a.Kind < b.Kind : a.P1 < b.P1;
        });
      }
      for (size_t i = 0; i < kinds.size(); i++) {
        EXPECT_EQ(kinds[i].Kind, kindsWant[i].Kind);
        EXPECT_EQ(kinds[i].P1, kindsWant[i].P1);
        EXPECT_EQ(kinds[i].Speed, 0.0);
      }
      // The focus volleys, once SHOT has been held past 20 frames: the type's
      // shots, every third frame.
      for (int f = 0; f < 40 && ShotHoldCounter <= 21; f++) UpdatePlayer();
      std::vector<int> fired;
      int first = 0;
      for (int f = 1; f <= 12; f++) {
        EmptyPlayerTestLists();
        UpdatePlayer();
        const std::vector<Shot> got = NewShots(0);
        std::vector<Shot> volley;
        for (const Shot& s : got) {
          if (s.Speed == 20) volley.push_back(s);
        }
        if (volley.empty()) continue;
        fired.push_back(f);
        if (first == 0) first = f;
        ExpectShots(volley, WantFocusVolley(type, burst));
      }
      if (type == ShipTwinkle) {
        EXPECT_TRUE(fired.empty());
      } else {
        ASSERT_FALSE(fired.empty());
        for (size_t i = 1; i < fired.size(); i++) EXPECT_EQ(fired[i] - fired[i - 1], 3);
      }
    }
  }
}

TEST_F(PlayerTest, BombsOfEachTypeShotByShot) {
  // Types 0-3: one bomb 120 above the ship, standing.
  for (int type = 0; type < 4; type++) {
    SCOPED_TRACE(Names[type]);
    StartInPlay(type);
    EmptyPlayerTestLists();
    Frame(KeyBomb);
    ExpectShots(NewShots(0), {At(42, PlayerX, PlayerY - 120, 270, 0)});
  }
  // EVE: eleven shots from each option every third frame of its bomb state,
  // weaving by 5 sin(2t), then on t = 170 the closing blast of 63.
  StartInPlay(ShipEve);
  EmptyPlayerTestLists();
  Frame(KeyBomb);
  ASSERT_EQ(CurrentPlayerState, PlayerEveBomb);
  int bombFrames = 0;
  for (int guard = 0; guard < 300 && CurrentPlayerState == PlayerEveBomb; guard++) {
    const int t = StateTimer;
    SCOPED_TRACE(t);
    EmptyPlayerTestLists();
    Frame(0);
    bombFrames++;
    std::vector<Shot> want;
    if (t % 3 == 0) {
      for (int a = 300; a >= 230; a -= 7) {
        want.push_back(At(41, OptionX[0], OptionY[0], a + 5 * Sin(2.0 * t), 15));
        want.push_back(At(41, OptionX[1], OptionY[1], a + 5 * Sin(-2.0 * t), 15));
      }
    }
    if (t == 170) {
      for (int a = 230; a <= 310; a += 10) {
        for (int v = 7; v <= 13; v++) want.push_back(At(34, PlayerX, PlayerY - 24, a, v));
      }
    }
    const std::vector<Shot> got = NewShots(0);
    if (t == 0 || t == 3 || t == 168 || t == 170) {
      ExpectShots(got, want);
    } else {
      ASSERT_EQ(got.size(), want.size());
    }
  }
  EXPECT_EQ(bombFrames, 171);
  EXPECT_EQ(CurrentPlayerState, PlayerInPlay);
}

}  // namespace
