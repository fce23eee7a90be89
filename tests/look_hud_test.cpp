// The HUD's pieces by their draw calls on the generated data set: the ships in
// stock, the guard marker, the bombs, the burst gauge with its flowing strips
// and banner, the score lines, the mode name and the medal counter, in each
// state that moves or hides them.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/hud.h"
#include "core/player.h"
#include "core/score_file.h"
#include "game_scene_fixture.h"
#include "look_support.h"

namespace look_test {
namespace {

// Fixture for the HUD rows. Reset writes a best score of 5000 into the total table, so the entry
// found there is saved first and written back after the test.
class HudLook : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    // Read before Reset overwrites it.
    savedHi_ = ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore];
    Reset();
  }
  void TearDown() override {
    // Run again so the last row's changes do not outlast the test, and done before the saved best
    // score is put back.
    Reset();
    ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore] = savedHi_;
    LookTest::TearDown();
  }
  // The state every row starts from: ORIGINAL, ship type 0 with 2 lives and
  // 2 bombs, the burst gauge at 640, score 1234 under a best of 5000, 7 medals,
  // the HUD in place at HudFrame 7, the ship high on the screen.
  static void Reset() {
    ResetRunFlagsForTest();
    ResetHudState(&HudState);
    // 1.0 means fully slid in. The row that uses 0.5 moves the top pieces up by 32 pixels, the
    // bottom pieces down by 32 and the medal counter left by 32.
    HudState.SlideIn = 1.0;
    // The pulse angle is 3 x 7 = 21 degrees. One DrawHud advances HudFrame to 8.
    HudState.HudFrame = 7;
    StageStartShown = 0;
    StageClearShown = 0;
    PlayerShipType = 0;
    // A ship this high leaves the bottom row where it is. The row that sets 450 moves it down.
    PlayerY = 400;
    Lives = 2;
    Bombs = 2;
    AutoGuardOn = 0;
    // 640 out of 2000 fills 640 / 2000 x 156 = 49.9 pixels, so the bar is 49 wide. The full gauge
    // of 2000 gives 156.
    BurstGauge = 640;
    BurstActive = 0;
    Score = 1234;
    CollectedItemCount = 7;
    // Above the score of 1234, so HISCORE shows 5000 unless a row raises the score past it.
    ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore] = 5000;
  }
  int savedHi_ = 0;
};

// Glyph i of a text at (x + 12 i, y), blanks skipped.
std::vector<Want> Text(const std::string& s, int x, int y, int opacity = 255) {
  // Each glyph sits 12 pixels right of the one before. Blanks keep their place but produce no
  // call, so the glyphs after a blank keep their spacing.
  std::vector<Want> calls;
  for (size_t i = 0; i < s.size(); i++) {
    if (s[i] != ' ') calls.push_back(Glyph(s[i], x + 12 * static_cast<int>(i), y, opacity));
  }
  return calls;
}
std::vector<Want> Stock(int picture, int frame, int lives, int y) {
  std::vector<Want> calls;
  // One ship per life, 24 pixels apart from x 156, at half scale. Two lives put them at 156 and
  // 180.
  for (int i = 0; i < lives; i++) calls.push_back(Rot(picture, frame, 156 + 24 * i, y, 0.5));
  return calls;
}
std::vector<Want> BombRow(int bombs, int y) {
  std::vector<Want> calls;
  // Bombs are plain draws, 24 pixels apart from x 324. Zero bombs give no calls.
  for (int i = 0; i < bombs; i++) calls.push_back(Plain(PicBomb, 0, 324 + 24 * i, y));
  return calls;
}
// The bar, its frame and, for a full gauge, the 78 strips from `hudFrame` on.
std::vector<Want> Gauge(int width, int green, int frame, int dy, bool full = false,
                        int hudFrame = 7) {
  // The bar runs from x 158 to 158 + width over y 455 to 473, and its green matches the width in
  // most rows. The frame is centred at (236, 464). Everything moves down by dy.
  std::vector<Want> calls = {Box(158, 455 + dy, 158 + width, 473 + dy, MakeColour(40, green, 255), 255),
                             Rot(PicBurst_waku, frame, 236, 464 + dy)};
  if (full) {
    // Strip c is drawn at x 159 + 2c with frame (hudFrame + c) mod 78. With hudFrame 7, strip 0
    // shows frame 7 and strip 71 wraps to frame 0, so the strips use the frame from before the
    // draw advances it.
    for (int c = 0; c < 78; c++) {
      calls.push_back(Rot(PicBurst_gauge, (hudFrame + c) % 78, 159 + 2 * c, 464 + dy));
    }
  }
  return calls;
}
std::vector<Want> Medal(int x, int frame) {
  Want w;
  w.Picture = PicItem;
  w.Frame = frame;
  w.X = x;
  w.Y = 72;
  w.Scale = 0.5;
  return {w};
}
// Joins in the order given, so each row's list keeps the HUD's draw order.
std::vector<Want> Join(std::initializer_list<std::vector<Want>> parts) {
  std::vector<Want> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

TEST_F(HudLook, EachPieceDrawsWhereAndHowItsStateSays) {
  // sin(21 degrees) = 0.3584: the guard marker at trunc(0.3584 x 100 + 155) =
  // 190, the banner at trunc(0.3584 x 55 + 200) = 219 (HudFrame 7, 3 x 7 = 21).
  // The score panel of every row in place: "SCORE" and the score, "HISCORE"
  // and the higher of the score and the best.
  auto scores = [](int dy, int hi) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", hi);
    const int n = static_cast<int>(std::string(text).size());
    return Join({Text("SCORE", 188, dy), Text("1234", 200, 16 + dy), Text("HISCORE", 278, dy),
                 Text(text, 362 - 12 * n, 16 + dy)});
  };
  // "HELL" at 422 is centred on 446 the same way: 422 + 12 x 2 = 446.
  const std::vector<Want> mode = Text("ORIGINAL", 398, 0);  // centred on 446
  struct Row {
    const char* Name;
    std::function<void()> Set;
    std::vector<Want> Calls;
  };
  // The offsets the rows show: BombSlide 5 moves the bottom row down 6 (446 to 452), and BombSlide
  // 20 moves it down 19 (to 465). GaugeSlide -5 with the boss gauge up moves the score lines up 6.
  // ClearSlide -40 moves the medal counter from 152 to 112.
  const Row rows[] = {
      {"in place", [] {},
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(49, 49, 0, 0), scores(0, 5000),
             mode, Medal(152, 3), Text("7", 140, 88)})},
      {"ship type 1, the score past the best", [] { PlayerShipType = 1; Score = 9999; Lives = 1; },
       Join({Stock(PicMyship2, 3, 1, 48), BombRow(2, 446), Gauge(49, 49, 0, 0),
             Text("SCORE", 188, 0), Text("9999", 200, 16), Text("HISCORE", 278, 0),
             Text("9999", 314, 16), mode, Medal(152, 3), Text("7", 140, 88)})},
      {"ship type 2 (a sheet of our own)", [] { PlayerShipType = 2; },
       Join({Stock(PicShip2, 3, 2, 48), BombRow(2, 446), Gauge(49, 49, 0, 0), scores(0, 5000),
             mode, Medal(152, 3), Text("7", 140, 88)})},
      {"ship type 3 (a sheet of our own)", [] { PlayerShipType = 3; Bombs = 0; },
       Join({Stock(PicShip3, 3, 2, 48), Gauge(49, 49, 0, 0), scores(0, 5000), mode, Medal(152, 3),
             Text("7", 140, 88)})},
      {"auto guard with bombs: the pulsing marker", [] { AutoGuardOn = 1; },
       Join({Stock(PicMyship, 3, 2, 48), Text("GUARD", 148, 40, 190), BombRow(2, 446),
             Gauge(49, 49, 0, 0), scores(0, 5000), mode, Medal(152, 3), Text("7", 140, 88)})},
      {"auto guard without bombs: no marker", [] { AutoGuardOn = 1; Bombs = 0; },
       Join({Stock(PicMyship, 3, 2, 48), Gauge(49, 49, 0, 0), scores(0, 5000), mode,
             Medal(152, 3), Text("7", 140, 88)})},
      {"a full gauge: strips and the banner", [] { BurstGauge = 2000; },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(156, 156, 0, 0, true),
             Text("READY!!", 194, 456, 219), scores(0, 5000), mode, Medal(152, 3),
             Text("7", 140, 88)})},
      {"a burst: the blinking frame", [] { BurstActive = 1; },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(49, 230, 1, 0), scores(0, 5000),
             mode, Medal(152, 3), Text("7", 140, 88)})},
      {"the ship low: the bottom row one pixel further down", [] {
         PlayerY = 450;
         HudState.BombSlide = 5;
       },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 452), Gauge(49, 49, 0, 6), scores(0, 5000),
             mode, Medal(152, 3), Text("7", 140, 88)})},
      {"the ship back up: one pixel back", [] { HudState.BombSlide = 20; },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 465), Gauge(49, 49, 0, 19), scores(0, 5000),
             mode, Medal(152, 3), Text("7", 140, 88)})},
      {"half slid out: 32 pixels up, down and left", [] {
         HudState.SlideIn = 0.5;
         StageStartShown = 1;
       },
       Join({Stock(PicMyship, 3, 2, 16), BombRow(2, 478), Gauge(49, 49, 0, 32), scores(-32, 5000),
             Text("ORIGINAL", 398, -32), Medal(120, 3), Text("7", 108, 88)})},
      {"a boss gauge up: the score lines one more pixel up", [] {
         HudState.GaugeUp = 1;
         HudState.GaugeSlide = -5;
       },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(49, 49, 0, 0), scores(-6, 5000),
             mode, Medal(152, 3), Text("7", 140, 88)})},
      {"the tally: the medal counter moved left", [] {
         HudState.ClearSlide = -40;
         StageClearShown = 1;
       },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(49, 49, 0, 0), scores(0, 5000),
             mode, Medal(112, 3), Text("7", 100, 88)})},
      {"a replay: no best, the marker", [] { ReplayPlayback = 1; },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(49, 49, 0, 0), Text("SCORE", 188, 0),
             Text("1234", 200, 16), Text("REPLAY", 284, 0), mode, Medal(152, 3),
             Text("7", 140, 88)})},
      {"practice: no best", [] { PracticeRun = 1; DifficultyMode = 2; },
       Join({Stock(PicMyship, 3, 2, 48), BombRow(2, 446), Gauge(49, 49, 0, 0), Text("SCORE", 188, 0),
             Text("1234", 200, 16), Text("HELL", 422, 0), Medal(152, 3), Text("7", 140, 88)})},
      {"the out-of-ranking variant: no bombs, no gauge", [] { UnrankedVariant = 1; },
       Join({Stock(PicMyship, 3, 2, 48), scores(0, 5000), mode, Medal(152, 3),
             Text("7", 140, 88)})},
      {"the attract demo: nothing", [] { AttractDemo = 1; BurstGauge = 2000; AutoGuardOn = 1; },
       {}},
  };
  // Every row starts from Reset, then its own Set, then a cleared record before one DrawHud.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    Reset();
    r.Set();
    Restart();
    DrawHud();
    ExpectCalls(r.Calls);
    // The frame advances even in the attract demo row, which draws nothing.
    EXPECT_EQ(HudState.HudFrame, 8);
  }
  // The picture and frame pairs the rows expect must be loaded and must differ from each other, so
  // no expectation can pass with one picture standing in for another.
  ExpectLoadedAndDistinct({{PicMyship, 3}, {PicMyship2, 3}, {PicShip2, 3}, {PicShip3, 3},
                           {PicBomb, 0}, {PicBurst_waku, 0}, {PicBurst_waku, 1},
                           {PicBurst_gauge, 7}, {PicItem, 3}});
}

}  // namespace
}  // namespace look_test
