// The stage-clear tally: multiplier, count-up, life bonus, the hand-over to
// the next stage, the ending or the end of the run, and the progress marks.
#include <vector>

#include "core/effect.h"
#include "core/enemy_bullet.h"
#include "core/stage_state.h"
#include "panel_test_support.h"

namespace {

class StageClearTest : public PanelTest {
 protected:
  // Runs updates until the panel leaves `state` (or `limit` updates); returns the count.
  int RunState(GamePanel* p, int state, int limit = 5000) {
    int n = 0;
    while (p->Active && p->State == state && n < limit) {
      Step();
      n++;
    }
    return n;
  }
  void ClearProgress() {
    for (int& v : ProgressTable) v = 0;
  }
};

TEST_F(StageClearTest, MultiplierByStageCleared) {
  struct Case {
    int Stage, Multiplier;
  };
  const Case cases[] = {
      {1, 100}, {2, 150}, {3, 200}, {4, 250}, {5, 300},
      {11, 100}, {12, 150}, {13, 200}, {14, 250}, {15, 300}, {16, 350},
  };
  for (const Case& c : cases) {
    ClearPanels();
    StageState.StageNumber = c.Stage;
    CollectedItemCount = 37;
    GamePanel* p = Open(PanelStageClear);
    Step();
    EXPECT_EQ(p->Multiplier, c.Multiplier) << c.Stage;
    EXPECT_EQ(p->MedalCount, 37);
    EXPECT_EQ(p->BonusTotal, 37 * c.Multiplier);
  }
}

// The bonus counts up by 111111 a frame while more than 11111 is left, then
// shows its value.
TEST_F(StageClearTest, BonusCountUp) {
  struct Case {
    int Total;
    std::vector<int> Shown;   // BonusShown after each frame of counting
  };
  const Case cases[] = {
      {0, {0}},
      {11111, {11111}},
      {11112, {11112}},
      {111112, {111111, 111112}},
      {122223, {111111, 122223}},
      {222222, {111111, 222222}},
      {1000000, {111111, 222222, 333333, 444444, 555555, 666666, 777777, 888888, 999999, 1000000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Total);
    ClearPanels();
    GamePanel* p = Open(PanelStageClear);
    p->State = 6;
    p->BonusTotal = c.Total;
    std::vector<int> shown;
    while (p->State == 6) {
      Step();
      shown.push_back(p->BonusShown);
    }
    EXPECT_EQ(shown, c.Shown);
    EXPECT_EQ(p->State, 7);
  }
}

// A bonus too large for the score is kept at the score's cap.
TEST_F(StageClearTest, HugeMedalCountsStayWithinTheScoreCap) {
  StageState.StageNumber = 5;
  CollectedItemCount = 2000000000;
  GamePanel* p = Open(PanelStageClear);
  Step();
  EXPECT_EQ(p->BonusTotal, ScoreCap);
  p->State = 6;
  while (p->State == 6) Step();
  EXPECT_EQ(p->BonusShown, ScoreCap);
}

// The whole tally from the boss's death: 180 frames of play, lines opening,
// the count-up, 180 frames showing, the bonus into the score; with 0 medals.
TEST_F(StageClearTest, TimelineWithNoMedals) {
  WatchSounds();
  StageState.StageNumber = 2;
  CollectedItemCount = 0;
  Score = 500;
  SpawnEnemy(1, 100, 100);
  SpawnEffect(4, 300, 200, 0, 0);
  GamePanel* p = Open(PanelStageClear);
  EXPECT_EQ(RunState(p, 0), 1);
  CurrentBgm = BgmBoss;
  for (int i = 0; i < 121; i++) Step();
  EXPECT_EQ(CurrentBgm, BgmClear);   // the clear music from frame 120
  EXPECT_EQ(EnemyList.Count(), 1u);
  EXPECT_EQ(StageClearShown, 0);
  EXPECT_EQ(RunState(p, 1), 60);
  EXPECT_EQ(StageClearShown, 1);
  EXPECT_EQ(EnemyList.Count(), 0u);
  EXPECT_EQ(EffectList.Count(), 0u);
  int opening = RunState(p, 5);
  EXPECT_GT(opening, 20);
  EXPECT_EQ(p->LineScale[0], 1.0);
  EXPECT_EQ(p->LineScale[1], 1.0);
  EXPECT_EQ(p->LineScale[2], 1.0);
  EXPECT_EQ(RunState(p, 6), 1);
  EXPECT_EQ(SoundsPlayed(SoundDecide), 0);
  EXPECT_EQ(RunState(p, 7), 181);
  EXPECT_EQ(Score, 500);
  EXPECT_EQ(SoundsPlayed(SoundDecide), 1);
  EXPECT_EQ(p->State, 80);   // not the last stage: no life bonus
  EXPECT_EQ(RunState(p, 80), 101);
}

TEST_F(StageClearTest, LivesTurnIntoPointsAfterTheLastStage) {
  struct Case {
    int Stage, Practice, Lives, Score;
    std::vector<int> ScoreFrames;   // Frame of the life-bonus state at each life turned into points
    int ScoreAfter;
  };
  const Case cases[] = {
      {5, 0, 3, 100, {180, 240, 300}, 30000100},
      {5, 0, 0, 100, {}, 100},
      {5, 0, 2, 995000000, {180, 240}, ScoreCap},
      {4, 0, 3, 100, {}, 100},
      {15, 1, 3, 100, {}, 100},
      {5, 1, 3, 100, {}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Stage << " " << c.Practice << " " << c.Lives);
    ClearPanels();
    StageState.StageNumber = c.Stage;
    PracticeRun = c.Practice;
    Lives = c.Lives;
    WatchSounds();
    GamePanel* p = Open(PanelStageClear);
    p->State = 7;
    p->Frame = 180;
    Step();
    Score = c.Score;
    std::vector<int> frames;
    int updates = 0;
    while (p->State == 10 && updates < 1000) {
      int before = Lives;
      int frame = p->Frame;
      Step();
      updates++;
      if (Lives != before) frames.push_back(frame);
    }
    EXPECT_EQ(frames, c.ScoreFrames);
    EXPECT_EQ(Score, c.ScoreAfter);
    EXPECT_EQ(p->State, 80);
    EXPECT_EQ(SoundsPlayed(SoundLBonus), static_cast<int>(frames.size()));
    if (!frames.empty()) {
      // The state moves on in the frame after the last life is gone.
      EXPECT_EQ(updates, frames.back() + 2);
      EXPECT_EQ(Lives, 0);
    }
  }
  PracticeRun = 0;
}

// State 300 hands over: the next stage, the ending, or the end of the run
// (name entry, the replay select, or the title after the attract demo); the
// progress is marked only outside the demo and playback.
TEST_F(StageClearTest, HandOverAndProgressMarks) {
  struct Case {
    int Stage, Practice, Playback, Demo, Continues;
    int StageAfter, Scene, PlayerState;
    int Slot, Mark;   // progress slot of (ship 2, mode 1) and its value
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0, 2, SceneGame, PlayerNextStage, 2, 1},
      {4, 0, 0, 0, 1, 5, SceneGame, PlayerNextStage, 5, 1},
      {1, 0, 1, 0, 0, 2, SceneGame, PlayerNextStage, 2, 0},
      {3, 0, 1, 1, 0, 4, SceneGame, PlayerNextStage, 4, 0},
      {5, 0, 0, 0, 0, 18, SceneGame, PlayerGone, 6, 2},   // the ending follows
      {5, 0, 0, 0, 2, 18, SceneGame, PlayerGone, 6, 1},
      {5, 0, 1, 0, 0, 6, SceneReplaySelect, PlayerGone, 6, 0},
      {3, 1, 0, 0, 0, 3, SceneNameEntry, PlayerGone, 4, 0},
      {13, 1, 1, 0, 0, 13, SceneReplaySelect, PlayerGone, 4, 0},
      // The attract demo goes back to the title, as every end of the demo does.
      {5, 0, 1, 1, 0, 6, SceneTitle, PlayerGone, 6, 0},
      {13, 1, 1, 1, 0, 13, SceneTitle, PlayerGone, 4, 0},
      {2, 1, 1, 1, 0, 2, SceneTitle, PlayerGone, 3, 0},
      {16, 1, 0, 0, 0, 16, SceneNameEntry, PlayerGone, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Stage << c.Practice << c.Playback << c.Demo);
    ClearPanels();
    ClearProgress();
    CurrentScene = SceneGame;
    PracticeRun = c.Practice;
    ReplayPlayback = c.Playback;
    AttractDemo = c.Demo;
    ContinueCount = c.Continues;
    PlayerShipType = 2;
    SelectedShip = 2;
    DifficultyMode = 1;
    UnrankedVariant = 1;
    RunRecord[1] = 0;
    CurrentPlayerState = PlayerGone;
    StageState = StageStateRecord{};
    StageState.StageNumber = c.Stage;
    StageState.StageTimer = 9999;
    StageState.ScrollSpeed = 2.0;
    StageClearShown = 1;
    HudState.HudFrame = 77;
    GamePanel* p = Open(PanelStageClear);
    p->State = 300;
    Step();
    EXPECT_EQ(p->Active, 0);
    EXPECT_EQ(StageClearShown, 0);
    EXPECT_EQ(StageState.StageNumber, c.StageAfter);
    EXPECT_EQ(CurrentScene, c.Scene);
    EXPECT_EQ(CurrentPlayerState, c.PlayerState);
    EXPECT_EQ(ProgressTable[ProgressIndex(2, 1, c.Slot)], c.Mark);
    if (c.PlayerState == PlayerNextStage || c.StageAfter == 18) {
      // The stage block starts afresh for the next stage.
      EXPECT_EQ(StageState.StageTimer, 0);
      EXPECT_EQ(StageState.ScrollSpeed, 0.0);
    }
    if (c.PlayerState == PlayerNextStage) { EXPECT_EQ(HudState.HudFrame, 0); }
    if (c.StageAfter == 18) {
      EXPECT_EQ(RunRecord[1], 2);
      EXPECT_EQ(SelectedShip, 2);
      EXPECT_EQ(UnrankedVariant, 1);
    }
  }
  PracticeRun = ReplayPlayback = AttractDemo = 0;
  UnrankedVariant = 0;
  CurrentScene = SceneGame;
}

TEST_F(StageClearTest, TallyDrawsMedalsTimesMultiplierAndTheBonus) {
  StartDrawing();
  GamePanel* p = Open(PanelStageClear);
  p->State = 7;
  p->LineScale[0] = p->LineScale[1] = p->LineScale[2] = 1.0;
  p->MedalCount = 42;
  p->Multiplier = 150;
  p->BonusShown = 6300;
  ClearScreen();
  DrawPanel(p);
  // Medal count right-aligned to play-field x 196 (screen 336): glyph centres 318, 330.
  EXPECT_EQ(GlyphAt(318, 198), '4');
  EXPECT_EQ(GlyphAt(330, 198), '2');
  EXPECT_EQ(GlyphAt(354, 198), 'X');
  EXPECT_EQ(GlyphAt(378, 198), '1');
  EXPECT_EQ(GlyphAt(390, 198), '5');
  EXPECT_EQ(GlyphAt(402, 198), '0');
  // The bonus at scale 2, right-aligned to play-field x 282: last glyph centred at 410.
  EXPECT_EQ(GlyphAt(410, 240), '0');
  EXPECT_EQ(GlyphAt(410 - 24 * 3, 240), '6');
  // "STAGE CLEAR!" at scale 1.5: 12 glyphs 18 apart about 320.
  EXPECT_EQ(GlyphAt(320 - 99, 100), 'S');
  // The numbers of the middle line only once it is fully open.
  p->LineScale[1] = 0.9;
  ClearScreen();
  DrawPanel(p);
  EXPECT_EQ(GlyphAt(354, 198), 0);
}

// From a boss's death in the last stage to the ending's first frame, through
// the game scene: the ship flies off, the field fades to white, and stage 18
// starts with a zeroed stage block and the run's ship in the record.
TEST_F(StageClearTest, TheLastStageLeadsIntoTheEnding) {
  EndRun();
  SelectedShip = 3;
  DifficultyMode = 2;
  StartRun();
  StageState.StageNumber = 5;
  StageState.StageTimer = 40000;   // past every line of the script
  ClearProgress();
  Lives = 1;
  // The ship in play, as when the boss died.
  for (int i = 0; i < 80; i++) {
    Pad(0);
    UpdateGameFrame();
    DrawGameFrame();
  }
  ASSERT_EQ(CurrentPlayerState, PlayerInPlay);
  OpenPanel(PanelStageClear);
  int frames = 0;
  while (StageState.StageNumber == 5 && frames < 3000) {
    Pad(0);
    UpdateGameFrame();
    DrawGameFrame();
    frames++;
  }
  ASSERT_EQ(StageState.StageNumber, 18);
  EXPECT_EQ(StageState.StageTimer, 0);
  EXPECT_EQ(StageState.ScrollPhase, 0);
  EXPECT_EQ(RunRecord[1], 3);
  EXPECT_EQ(SelectedShip, 3);
  EXPECT_EQ(CurrentPlayerState, PlayerGone);
  EXPECT_EQ(CurrentScene, SceneGame);
  EXPECT_EQ(StageClearShown, 0);
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(ProgressTable[ProgressIndex(3, 2, ProgressSlotAllCleared)], 2);
  // The next frame runs the ending's first stage.
  Pad(0);
  UpdateGameFrame();
  DrawGameFrame();
  EXPECT_EQ(StageState.StageTimer, 1);
  EXPECT_EQ(StageState.BackScrollSpeed, 15.0);
}

}  // namespace
