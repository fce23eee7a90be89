// The attract demo started from the title's BOMB, whole game headless: a BOMB
// still held as the demo's run starts is no press; only a fresh one ends it.
#include <string>

#include "core/game_state.h"
#include "game/game_top.h"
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

}  // namespace
