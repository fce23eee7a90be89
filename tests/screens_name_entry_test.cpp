// The name entry on a scripted pad: the grid's moves, the three letters,
// END, BOMB, the lock-out that also holds back the buttons, the time limit,
// and a whole entry through the scene function.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class NameEntryTest : public ScreensTest {
 protected:
  static void Step(int pad) {
    Frame(pad, [] {
      StepNameEntry();
      StepScreenFade(NameEntry.Fade);
    });
  }
  void OpenAndWait() {
    OpenNameEntry();
    int frames = 0;
    while (SceneState != 10 && frames < 200) {
      Step(0);
      frames++;
    }
    ASSERT_EQ(SceneState, 10);
  }
  // Waits out the lock-out and lets every input go.
  static void Settle() {
    while (InputRepeatDelay > 0) Step(0);
    Step(0);
  }
  static void PressButton(int pad) {
    Settle();
    Step(pad);
  }
  static void PushDirection(int pad) {
    Settle();
    Step(pad);
    Step(pad);
  }
  static std::string Slots() { return std::string(NameEntry.Slots, 3); }
};

TEST_F(NameEntryTest, CursorMovesOverTheGridAndEnd) {
  struct Case {
    int from;
    int pad;
    int to;
  };
  const Case cases[] = {
      {0, Left, 7},    {7, Right, 0},   {8, Left, 15},   {12, Right, 13}, {39, Right, 32},
      {0, Up, 40},     {3, Up, 43},     {36, Down, 44},  {44, Up, 36},    {44, Down, 4},
      {44, Left, 44},  {44, Right, 44}, {35, Down, 43},  {8, Down, 16},
      {9, Down | Left, 16},  // a diagonal makes both moves
  };
  OpenAndWait();
  for (const Case& c : cases) {
    Settle();
    MenuCursor = c.from;
    Step(c.pad);
    EXPECT_EQ(MenuCursor, c.from) << "no move on the first frame down";
    Step(c.pad);
    EXPECT_EQ(MenuCursor, c.to) << c.from << " pad " << c.pad;
    EXPECT_EQ(InputRepeatDelay, 7);
  }
}

TEST_F(NameEntryTest, ThreeLettersLeadToEndAndMovingAwayTakesTheThirdBack) {
  OpenAndWait();
  MenuCursor = 0;
  PressButton(Shot);
  EXPECT_EQ(Slots(), "A__");
  MenuCursor = 25;
  PressButton(Shot);
  MenuCursor = 38;
  PressButton(Shot);
  EXPECT_EQ(Slots(), "AZ/");
  EXPECT_EQ(NameEntry.Count, 3);
  EXPECT_EQ(MenuCursor, NameEntryEndCell);
  // LEFT on END moves nothing and keeps the name.
  PushDirection(Left);
  EXPECT_EQ(MenuCursor, NameEntryEndCell);
  EXPECT_EQ(Slots(), "AZ/");
  // UP leaves END: the third letter goes.
  PushDirection(Up);
  EXPECT_EQ(MenuCursor, 32);
  EXPECT_EQ(Slots(), "AZ_");
  EXPECT_EQ(NameEntry.Count, 2);
  PushDirection(Down);
  EXPECT_EQ(MenuCursor, 40);
  PressButton(Shot);
  EXPECT_EQ(SceneState, 20);
  Step(0);
  EXPECT_STREQ(NameEntry.NameText, "AZ_");
}

TEST_F(NameEntryTest, EndFixesWhatWasEntered) {
  struct Case {
    std::vector<int> cells;
    const char* name;
  };
  const Case cases[] = {{{}, "___"}, {{26}, "0__"}, {{36, 37}, ",._"}};
  for (const Case& c : cases) {
    CurrentScene = SceneNameEntry;
    OpenAndWait();
    for (int cell : c.cells) {
      MenuCursor = cell;
      PressButton(Shot);
    }
    MenuCursor = 47;
    PressButton(Shot);
    ASSERT_EQ(SceneState, 20);
    // 60 frames of wait, a fade-out, then the name is stored.
    int frames = 0;
    while (CurrentScene != SceneResult && frames < 200) {
      Step(0);
      frames++;
    }
    EXPECT_STREQ(PlayerName, c.name);
    EXPECT_EQ(PreviousSceneId, SceneNameEntry);
  }
}

TEST_F(NameEntryTest, BombTakesTheLastLetterBack) {
  OpenAndWait();
  PressButton(Bomb);
  EXPECT_EQ(Slots(), "___");
  EXPECT_EQ(NameEntry.Count, 0);
  EXPECT_EQ(InputRepeatDelay, 7);  // nothing to remove, but the lock-out runs
  MenuCursor = 1;
  PressButton(Shot);
  PressButton(Shot);
  PressButton(Shot);
  EXPECT_EQ(Slots(), "BBB");
  EXPECT_EQ(MenuCursor, NameEntryEndCell);
  PressButton(Bomb);
  EXPECT_EQ(Slots(), "BB_");
  EXPECT_EQ(NameEntry.Count, 2);
  PressButton(Bomb);
  PressButton(Bomb);
  PressButton(Bomb);
  EXPECT_EQ(Slots(), "___");
  EXPECT_EQ(NameEntry.Count, 0);
}

TEST_F(NameEntryTest, TheLockOutAlsoHoldsBackTheButtons) {
  OpenAndWait();
  Settle();
  // SHOT tapped on every other frame: letters come at least 8 frames apart.
  std::vector<int> letterFrames;
  for (int f = 0; f < 24; f++) {
    const int before = NameEntry.Count;
    Step(f % 2 == 0 ? Shot : 0);
    if (NameEntry.Count != before) letterFrames.push_back(f);
  }
  EXPECT_EQ(letterFrames, (std::vector<int>{0, 10, 20}));
  EXPECT_EQ(Slots(), "AAA");
}

TEST_F(NameEntryTest, HeldShotEntersOneLetter) {
  OpenAndWait();
  Settle();
  for (int f = 0; f < 40; f++) Step(Shot);
  EXPECT_EQ(Slots(), "A__");
}

TEST_F(NameEntryTest, TheTimeLimitEntersKsn) {
  for (bool typed : {false, true}) {
    OpenAndWait();
    int frames = 0;
    if (typed) {
      Step(Shot);
      frames++;
    }
    while (SceneState == 10 && frames < 5000) {
      Step(0);
      frames++;
    }
    EXPECT_EQ(frames, 3601);
    EXPECT_EQ(Slots(), "KSN");
    EXPECT_EQ(MenuCursor, NameEntryEndCell);
    while (CurrentScene != SceneResult && frames < 5000) {
      Step(0);
      frames++;
    }
    EXPECT_STREQ(PlayerName, "KSN");
    CurrentScene = SceneNameEntry;
  }
}

TEST_F(NameEntryTest, FadesInFromWhiteStraightFromTheGame) {
  struct Case {
    int previous;
    int colour;
  };
  for (const Case& c : {Case{SceneGame, 0}, Case{SceneSplash, 1}}) {
    PreviousSceneId = c.previous;
    OpenNameEntry();
    Step(0);
    EXPECT_EQ(NameEntry.Fade.FadeDirection, 1);
    EXPECT_EQ(NameEntry.Fade.FadeColour, c.colour);
    EXPECT_EQ(NameEntry.Fade.FadeStep, 5);
  }
}

TEST_F(NameEntryTest, SceneRunsAWholeEntry) {
  CurrentScene = SceneNameEntry;
  PreviousSceneId = SceneSplash;
  LimitFrames(1000);
  // 53 frames of fade-in; then SHOT three times on "A" and once on END.
  for (int f : {60, 75, 90, 105}) {
    ScriptPadWord(f, Shot);
    ScriptPadWord(f + 1, 0);
  }
  NameEntryScene();
  EXPECT_EQ(CurrentScene, SceneResult);
  EXPECT_STREQ(PlayerName, "AAA");
  // END at frame 105, the name fixed at 106, 60 frames of wait, 28 of fade.
  EXPECT_EQ(FramesPumped(), 106 + 60 + 28 + 2);
}

}  // namespace
