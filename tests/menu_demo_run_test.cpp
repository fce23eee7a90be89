// The attract demo started from the title's BOMB, whole game headless: a BOMB
// still held as the demo's run starts is no press; only a fresh one ends it;
// a demo whose run ends at a stage clear returns to the title.
#include <string>

#include "core/game_state.h"
#include "game/game_top.h"
#include "core/object_lists.h"
#include "core/panel.h"
#include "core/replay_file.h"
#include "core/stage_state.h"
#include "menus/screens.h"
#include "tests/records_fixture.h"

namespace {

class MenuDemoRunTest : public RecordsFolderTest {
 protected:
  void SetUp() override {
    RecordsFolderTest::SetUp();
    // One complete replay for the demo to play: HEAVEN, ship 0, a still pad.
    std::string text = "ABC ";
    for (int i = 0; i < RunRecordSize; i++) text += i == 0 ? "1 " : "0 ";
    for (int i = 0; i < 600; i++) text += "0 ";
    WriteText("replay/replay1.dat", text);
    CurrentScene = SceneTitle;
    PreviousSceneId = 0;
    AttractDemo = 0;
    ReplayPlayback = 0;
    PracticeRun = 0;
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
  }
  void TearDown() override {
    SetFrameHooks(nullptr, nullptr);
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    AttractDemo = 0;
    ReplayPlayback = 0;
    CurrentScene = SceneTitle;
    RecordsFolderTest::TearDown();
  }
};

struct DemoCase {
  const char* Name;
  int BombFrom, BombTo;  // BOMB down on frames [from, to)
  int PressAt;           // a fresh BOMB press of two frames, or -1
  int Scene;             // where the game is at frame 400
};

TEST_F(MenuDemoRunTest, HeldBombKeepsTheDemoPlayingUntilAFreshPress) {
  const int Bomb = 32;
  // The first page counts BOMB from its 20th frame; the demo's run starts
  // some twenty frames after the press (fade, replay select).
  const DemoCase cases[] = {
      {"TappedAndLetGo", 30, 32, -1, SceneGame},
      {"HeldThirtyFrames", 30, 60, -1, SceneGame},
      {"HeldThirtyFramesThenPressed", 30, 60, 300, SceneTitle},
      {"HeldAllAlong", 30, 400, -1, SceneGame},
  };
  for (const DemoCase& c : cases) {
    SCOPED_TRACE(c.Name);
    CurrentScene = SceneTitle;
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 0;
    o.MaxFrames = 400;
    ConfigureHeadless(o);
    ClearHeadlessScript();
    ScriptPadWord(c.BombFrom, Bomb);
    ScriptPadWord(c.BombTo, 0);
    if (c.PressAt >= 0) {
      ScriptPadWord(c.PressAt, Bomb);
      ScriptPadWord(c.PressAt + 2, 0);
    }
    ::testing::internal::CaptureStderr();  // the folder has no pictures
    ASSERT_EQ(GameMain(), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CurrentScene, c.Scene);
    if (c.Scene == SceneGame) {
      EXPECT_EQ(AttractDemo, 1);
      EXPECT_EQ(ReplayPlayback, 1);
    } else {
      EXPECT_EQ(PreviousSceneId, SceneGame) << "back from the demo";
    }
  }
}

// The stage the demo's run stands at when its clear hands over (0: the
// replay's own start), and the frame of the hand-over.
int ClearStage = 0;
int ClearedAt = -1;

// Once the demo's run has played a few frames: the stage's boss has died and
// the clear has tallied, flown the ship off and now hands over.
void HandOverDuringTheDemo(int frame) {
  static int gameFrames = 0;
  if (frame == 0) gameFrames = 0;
  if (CurrentScene != SceneGame || AttractDemo != 1 || ClearedAt >= 0) return;
  if (++gameFrames < 30) return;
  if (ClearStage != 0) StageState.StageNumber = ClearStage;
  OpenPanel(PanelStageClear);
  PanelList.ForEachAlive([](GamePanel& p) {
    if (p.Kind == PanelStageClear) p.State = 300;
  });
  ClearedAt = frame;
}

TEST_F(MenuDemoRunTest, DemoReachingAStageClearThatEndsItsRunReturnsToTheTitle) {
  const int Bomb = 32;
  struct Case {
    const char* Name;
    int Practice, Start;   // the replay's practice flag and start
    int StageAtClear;
  };
  const Case cases[] = {
      {"PracticeBossClear", 1, 11, 0},
      {"PracticeStageClear", 1, 3, 0},
      {"LastStageClear", 0, 1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string text = "ABC ";
    for (int i = 0; i < RunRecordSize; i++) {
      int v = 0;
      if (i == ReplayPractice) v = c.Practice;
      if (i == ReplayStage) v = c.Start;
      text += std::to_string(v) + " ";
    }
    for (int i = 0; i < 600; i++) text += "0 ";
    WriteText("replay/replay1.dat", text);
    CurrentScene = SceneTitle;
    PreviousSceneId = 0;
    ClearStage = c.StageAtClear;
    ClearedAt = -1;
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 0;
    o.MaxFrames = 400;
    ConfigureHeadless(o);
    ClearHeadlessScript();
    ScriptPadWord(30, Bomb);
    ScriptPadWord(32, 0);
    SetFrameHooks(HandOverDuringTheDemo, nullptr);
    ::testing::internal::CaptureStderr();  // the folder has no pictures
    ASSERT_EQ(GameMain(), 0);
    ::testing::internal::GetCapturedStderr();
    SetFrameHooks(nullptr, nullptr);
    ASSERT_GE(ClearedAt, 0) << "the demo never played";
    // The title, and it stays: no further demo starts before its own timer.
    EXPECT_EQ(CurrentScene, SceneTitle);
    EXPECT_EQ(PreviousSceneId, SceneGame);
    EXPECT_EQ(AttractDemo, 0);
    EXPECT_EQ(ReplayPlayback, 0);
  }
}

}  // namespace
