// The mode select's pictures frame by frame through the platform's record of
// draw calls: the backdrop, the header window, the four rows with their
// zooms and opacities, the pulsing cursor frame, the description window and
// the description lines, from the opening through cursor moves to the choice.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/game_state.h"
#include "look_support.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"

namespace {
using namespace look_test;

// Degrees to radians through the single-precision value of pi/180.
const double DegreeFactor = static_cast<float>(3.14159265358979323846 / 180.0);

struct ModeRowWant {
  int Picture;
  int Y;
  std::vector<std::string> Lines;
};

// HEAVEN 160 and ORIGINAL 220 as designed; HELL and ACCEL where the layout
// puts them, clear of the description window.
const ModeRowWant Rows[4] = {
    {PicHeaven, 160,
     {"-\u3000ヘブンモード\u3000-", "敵の攻撃が穏やかなモードです。", "ちょっと苦手な人はここから。"}},
    {PicOriginal, 220, {"-\u3000オリジナルモード\u3000-", "このゲームの基本となるモードです。"}},
    {PicHell, 256,
     {"-\u3000ヘルモード -", "敵の攻撃がとても激しい ", "上級者向けのモードです。",
      "WELCOME TO BULLET HELL!!"}},
    {PicAccel, 292, {"-\u3000アクセルモード\u3000-", "敵の攻撃が加速していくモードです。"}},
};

// The screen as the design runs it, one frame at a time.
struct ModeSelectModel {
  int State = 0;
  double Row[4] = {};
  double Header = 0, Panel = 0;
  int Cursor = 1;
  int Alpha = 0;
  int T = 0;

  // The state step; `move` is -1 (UP acts), +1 (DOWN acts) or 0.
  void Step(int move, bool shot) {
    switch (State) {
      case 0:
        for (double& z : Row) z = 0.0;
        Header = Panel = 0.0;
        State = 5;
        break;
      case 5:
        for (double& z : Row) z = z < 0.8 ? z + 0.1 : 0.8;
        if (Header < 1.0) Header += 0.1;
        if (Panel < 1.0) Panel += 0.1;
        if (!(Panel < 1.0)) State = 10;
        break;
      case 10:
        if (move != 0) {
          Cursor = (Cursor + move + 4) % 4;
          Alpha = 0;
        }
        if (shot) State = 30;
        break;
      default:
        break;
    }
  }

  // The frame's picture rows (zooms move first in state 10), then the
  // description lines; advances what the drawing advances.
  std::vector<Want> Draw(std::vector<std::pair<std::string, int>>* lines) {
    const bool input = State == 10;
    std::vector<Want> w;
    w.push_back(Rot(PicTitleback, 0, 320, 240, 1.0, 0, 100));
    w.push_back(Rot(PicWnd, 0, 320, 40, Header, 0, 200));
    for (int k = 0; k < 4; k++) {
      if (input) {
        if (k == Cursor) {
          Row[k] = Row[k] < 1.0 ? Row[k] + 0.05 : 1.0;
        } else {
          Row[k] = Row[k] > 0.8 ? Row[k] - 0.05 : 0.8;
        }
      }
      const bool lit = input && k == Cursor;
      w.push_back(Rot(PicWnd1, 0, 320, Rows[k].Y, Row[k], 0, lit ? 200 : 100));
      w.push_back(Rot(Rows[k].Picture, 0, 320, Rows[k].Y, Row[k], 0, lit ? 255 : 155));
    }
    if (input) {
      const int pulse = static_cast<int>(100 + 50 * std::sin(T * DegreeFactor));
      w.push_back(Rot(PicWnd3, 0, 320, Rows[Cursor].Y, Row[Cursor], 0, pulse));
    }
    w.push_back(Rot(PicMode_select, 0, 320, 40, Panel, 0, 255));
    w.push_back(Rot(PicWnd2, 0, 320, 380, Panel, 0, 200));
    lines->clear();
    if (input) {
      for (const std::string& line : Rows[Cursor].Lines) lines->push_back({line, Alpha});
      Alpha = std::min(Alpha + 15, 255);
    }
    T += 5;
    return w;
  }
};

class ModeSelectLook : public LookTest {
 protected:
  void SetUp() override {
    LookTest::SetUp();
    if (IsSkipped()) return;
    ClearHeadlessScript();
    CurrentScene = SceneModeSelect;
    AttractDemo = 0;
    Config[ConfigBgm] = 0;
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
    for (int& c : InputHoldCounters) c = 0;
    InputRepeatDelay = 0;
    SceneState = 0;
  }
  void TearDown() override {
    ClearHeadlessScript();
    CurrentScene = SceneTitle;
    SceneState = 0;
    LookTest::TearDown();
  }
};

// Input: DOWN, UP or SHOT down from a frame for two frames; a direction acts
// on its second frame, SHOT on its first.
struct Press {
  int Frame;
  int Pad;
};

TEST_F(ModeSelectLook, EveryFrameDrawsTheRowsTheStateGives) {
  const int Shot = 16;
  const Press presses[] = {
      {30, PadDown}, {50, PadDown}, {70, PadDown}, {90, PadUp}, {110, PadUp}, {130, Shot},
  };
  auto padAt = [&](int frame) {
    for (const Press& p : presses) {
      if (frame == p.Frame || frame == p.Frame + 1) return p.Pad;
    }
    return 0;
  };
  OpenModeSelect();
  ModeSelectModel model;
  std::vector<std::pair<std::string, int>> lines;
  int chosen = -1;
  for (int frame = 0; frame < 136; frame++) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const int pad = padAt(frame);
    int move = 0;
    for (const Press& p : presses) {
      if (frame == p.Frame + 1 && p.Pad != Shot) move = p.Pad == PadDown ? 1 : -1;
    }
    const bool shot = pad == Shot && padAt(frame - 1) != Shot;
    if (shot && model.State == 10) chosen = model.Cursor;
    model.Step(move, shot);
    const std::vector<Want> want = model.Draw(&lines);

    ScriptPadWord(FramesPumped(), pad);
    ASSERT_EQ(PumpMessages(), 0);
    Restart();
    ASSERT_TRUE(RunModeSelectFrame());
    ASSERT_EQ(SceneState, model.State);
    ASSERT_EQ(MenuCursor, model.Cursor);

    const std::vector<DrawCall>& got = LoggedDrawCalls();
    ASSERT_GE(got.size(), want.size() + lines.size());
    ExpectCallList(std::vector<DrawCall>(got.begin(), got.begin() + want.size()), want);
    for (size_t i = 0; i < lines.size(); i++) {
      const DrawCall& c = got[want.size() + i];
      EXPECT_EQ(c.Op, DrawOpText) << "line " << i;
      EXPECT_EQ(c.Handle, ModeSelect.Font) << "line " << i;
      EXPECT_EQ(c.X, 200) << "line " << i;
      EXPECT_EQ(c.Y, 330 + 20 * static_cast<int>(i)) << "line " << i;
      EXPECT_EQ(c.Text, lines[i].first) << "line " << i;
      EXPECT_EQ(c.Colour, WhiteColour) << "line " << i;
      EXPECT_EQ(c.Opacity, lines[i].second) << "line " << i;
    }
    // Nothing else of the screen's own: the side panels come next.
    if (got.size() > want.size() + lines.size()) {
      EXPECT_NE(got[want.size() + lines.size()].Op, DrawOpText);
    }
  }
  // UP twice from HEAVEN (after DOWN three times from ORIGINAL) lands on HELL.
  EXPECT_EQ(chosen, 2);
  EXPECT_EQ(DifficultyMode, 2);
}

}  // namespace
