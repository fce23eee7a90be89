// Frame counts of the panels and screens, each counted from its opening or
// from the choice that starts it, as written numbers: the pause menu's fades
// to the retry and to the title, the continue offer's windows, the tally's
// opening lines and the title's attract-demo timer.
#include <functional>
#include <string>

#include "core/game_scene.h"
#include "core/stage_state.h"
#include "panel_test_support.h"
#include "tests/menu_test_support.h"

namespace {

class PanelFrameCounts : public PanelTest {};

// The number of whole game frames, after the one on which SHOT chooses `row`
// of the pause menu, up to the one on which `done` first holds.
int PauseFramesAfterChoosing(int row, const std::function<bool()>& done) {
  OpenPanel(PanelPause);
  GamePanel* p = nullptr;
  PanelList.ForEach([&](GamePanel& q) { p = &q; });
  int frames = 0;
  bool chosen = false;
  while (frames < 400) {
    int word = 0;
    if (!chosen && p->State == 10 && p->Frame > 60) {
      p->Cursor = row;
      word = ButtonMasks[MaskShot];
    }
    ScriptPadWord(FramesPumped(), word);
    PumpMessages();
    UpdateGameFrame();
    DrawGameFrame();
    if (chosen) frames++;
    if (word != 0) chosen = true;
    if (chosen && done()) return frames;
  }
  return -1;
}

TEST_F(PanelFrameCounts, PanelsTakeTheirStatedFrames) {
  struct Row {
    const char* Name;
    std::function<int()> Count;
    int Frames;
  };
  const Row rows[] = {
      // A fade of step s is done on its 2 + ceil(255 / s)th step; the panel
      // sees it on the next frame (panels run before the fade is stepped).
      {"RETRY: the white fade of step 10, then the retry", [] {
         return PauseFramesAfterChoosing(1, [] { return RetryRequest == 1; });
       }, 28},
      {"TITLE: the black fade of step 5, a frame for state 110, then the title", [] {
         return PauseFramesAfterChoosing(2, [] { return CurrentScene == SceneTitle; });
       }, 54},
      {"STAGE SELECT in practice: the same as TITLE", [] {
         PracticeRun = 1;
         const int n = PauseFramesAfterChoosing(3, [] { return CurrentScene == SceneStageSelect; });
         PracticeRun = 0;
         return n;
       }, 54},
      // 120 frames of play; from update 121 the shade rises by 10 and the
      // update that brings it to 120 also starts the first window line (as
      // the stage-start window, a value that passes its end moves on at
      // once). That line passes 1.0 on its 11th addition, 10 updates later;
      // the next update sets it to 1.0 and starts the second line, which
      // passes 1.0 and opens the choice 10 updates after that.
      {"continue: updates from opening until the offer can be chosen", [this] {
         GamePanel* p = Open(PanelContinue);
         int n = 0;
         while (p->State != 30 && n < 1000) {
           Step();
           n++;
         }
         return n;
       }, 120 + 12 + 10 + 1 + 10},
      // The three lines of the tally open one after the other the same way:
      // 11 growing updates each, the next line starting on the update that
      // sets the line before to 1.0; the state leaves when the third is 1.0.
      {"stage clear: updates of the opening lines", [this] {
         StageState.StageNumber = 1;
         GamePanel* p = Open(PanelStageClear);
         int n = 0;
         while (p->State != 5 && n < 1000) Step(), n++;
         n = 0;
         while (p->State == 5 && n < 1000) {
           Step();
           n++;
         }
         return n;
       }, 11 + 11 + 11 + 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    EndRun();
    ClearScreenFade();
    for (int& k : InputHoldCounters) k = 0;
    CurrentScene = SceneGame;
    RetryRequest = 0;
    StartRun();
    ClearPanels();
    EXPECT_EQ(r.Count(), r.Frames);
  }
  RetryRequest = 0;
  CurrentScene = SceneGame;
}

class TitleFrameCounts : public MenuTest {};

TEST_F(TitleFrameCounts, TheFirstPageStartsTheDemoOnItsTwelveHundredthFrame) {
  WriteReplayHeader(5, 50);
  OpenTitleScreen();
  int frames = 0;
  while (SceneState == TitleFirstPage && frames < 3000) {
    ASSERT_TRUE(Run([] { return RunTitleFrame(); }, 0, 1));
    frames++;
  }
  EXPECT_EQ(frames, 1200);
  EXPECT_EQ(AttractDemo, 1);
}

}  // namespace
