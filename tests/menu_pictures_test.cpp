// What the title, the configuration screen, the splash, the name entry and
// the practice stage select draw in each of their states, call by call:
// picture, place, scale and opacity, then the fade box and the side panels.
#include <string>
#include <vector>

#include "game/game_top.h"
#include "menu_draw_rows.h"

namespace {
using namespace menu_rows;
using namespace screens_test;

// Adds nothing to MenuDrawTest; each case below starts with distinct handles, the default settings
// and WALL 0.
class MenuPictures : public MenuDrawTest {};

// ---- title -------------------------------------------------------------------------

const char* const TitleRowTexts[6] = {"GAME START", "PRACTICE", "REPLAY", "RANKING", "CONFIG",
                                      "EXIT"};

// The first page (states 0 and 30) at pulse counter t.
Rows TitleFirstPage(int t) {
  // The title's background and logo at full opacity, the logo scaled 1.5 and centred at 332,140.
  Rows rows = {TitleBack(255), Pic("title.png", 332, 140, 1.5, 255)};
  // The prompt's glyph i is centred at 224 + 12 i; its opacity comes from Pulse(3 t), e.g. t 0
  // gives 155, and stays between 55 and 255.
  AddGlyphsCentredOn(rows, "PRESS SHOT BUTTON", 224, 12, 300, 1.0, Pulse(3 * t));
  // Only blanks and '_' are skipped, so the dots of the version text are drawn as glyphs too.
  AddText(rows, "VER.1.00", 140, 460, 255);
  return rows;
}

// The menu (states 10, 15, 20); the cursor bar only in 10.
Rows TitleMenu(int t, int cursor, bool withCursor) {
  // With the menu open, the background and logo drop to opacity 150.
  Rows rows = {TitleBack(150), Pic("title.png", 332, 140, 1.5, 150)};
  // The cursor bar sits 7 below its row's text top (247 against 240) and pulses on the same
  // counter as the first page.
  if (withCursor) rows.push_back(Pic("cursor1.png", 320, 247 + 32 * cursor, 1.0, Pulse(3 * t)));
  for (int row = 0; row < 6; row++) AddText(rows, TitleRowTexts[row], 240, 240 + 32 * row, 255);
  return rows;
}

// Frame k is drawn with the scene's counter at k, so the counter doubles as the pulse value.
TEST_F(MenuPictures, TitleFirstPageFadesInWithThePulsingPrompt) {
  // SplitFrames cuts after each right-hand wall line, so one frame of the scene must give exactly
  // one entry.
  const std::vector<Rows> frames = FramesOfScene(SceneTitle, TitleScene, 25);
  ASSERT_EQ(frames.size(), 25u);
  for (int k : {0, 1, 7, 16, 17, 24}) {
    SCOPED_TRACE(k);
    Rows want = TitleFirstPage(k);
    // The black box loses 15 a frame: k 16 gives 15, k 17 gives 0 and so no box line at all.
    AddFadeBox(want, false, FadeInAlpha(15, k + 1));
    AddWalls(want, 0);
    ExpectRows(frames[k], want);
  }
}

TEST_F(MenuPictures, TitleMenuCursorRowsAndTheDecisionsFade) {
  // Back from the ranking the title opens on its menu.
  PreviousSceneId = SceneRanking;
  // UP is held over frames 19 to 22; SHOT is a single-frame press on 30.
  const std::vector<Rows> frames = FramesOfScene(SceneTitle, TitleScene, 34, [] {
    ScriptPadWord(19, Up);   // read once the fade-in is done: from GAME START to EXIT
    ScriptPadWord(23, 0);
    ScriptPadWord(30, Shot);
    ScriptPadWord(31, 0);
  });
  ASSERT_EQ(frames.size(), 34u);
  struct Case {
    int Frame, Cursor;
    bool Cursored;
    int Box;   // black box alpha
  };
  // Frame 5 has box 255 - 15*5 = 180; from the SHOT on 30 the cursor bar is gone and the
  // fade-out's black box adds 15 a frame, so frame 33 has 45.
  const Case cases[] = {
      {0, 0, true, 255}, {5, 0, true, FadeInAlpha(15, 6)}, {18, 0, true, 0},
      {25, 5, true, 0},  {30, 5, false, 0},                {31, 5, false, FadeOutAlpha(15, 2)},
      {33, 5, false, FadeOutAlpha(15, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Frame);
    Rows want = TitleMenu(c.Frame, c.Cursor, c.Cursored);
    AddFadeBox(want, false, c.Box);
    AddWalls(want, 0);
    ExpectRows(frames[c.Frame], want);
  }
}

// A replay in slot 0 for the demo to play.
TEST_F(MenuPictures, TitleDemoStartFadesThePageToWhite) {
  int h[RunRecordSize] = {};
  h[ReplayMode] = 1;
  WriteReplay(0, "ACE", h);
  const std::vector<Rows> frames = FramesOfScene(SceneTitle, TitleScene, 26, [] {
    // A single-frame BOMB on 22, after the first page has started counting the pad.
    ScriptPadWord(22, Bomb);
    ScriptPadWord(23, 0);
  });
  ASSERT_EQ(frames.size(), 26u);
  for (int k : {22, 23, 25}) {
    SCOPED_TRACE(k);
    Rows want = TitleFirstPage(k);
    // k - 21 makes frame 22 the fade's first step, with alpha 0 and no box; frame 23 then has a
    // white box at 15 and frame 25 at 45.
    AddFadeBox(want, true, FadeOutAlpha(15, k - 21));
    AddWalls(want, 0);
    ExpectRows(frames[k], want);
  }
}

// ---- configuration -------------------------------------------------------------------

const char* const ConfigLabels[13] = {
    "SHOT         ", "BOMB         ", "BURST        ", "FULL AUTO    ", "PAUSE        ",
    "AUTO GUARD   ", "SE           ", "BGM          ", "WALL         ", "ENEMY SHOT SE",
    "RESET CONFIG ", "RESET RANKING", "RETURN       "};

// The settings and screen counters one expected configuration screen is built from; the field
// order is the order of the brace lists below.
struct ConfigView {
  int Masks[5];
  int AutoGuard, Se, Bgm, Wall, EnemyShotSe;
  int Cursor, Frame;
  int ConfigFlash, RankingHold, RankingFlash;
};

// Only the masks 16 << b for b in 0..7 name a button: 2048 is BUTTON 7, while 4096 (16 << 8) gives
// NULL.
std::string ButtonText(int mask) {
  for (int b = 0; b < 8; b++) {
    if (mask == (16 << b)) return "BUTTON " + std::to_string(b);
  }
  return "NULL";
}
// Walls 0 to 6 have names; any other value, such as 9, reads NULL.
std::string WallText(int wall) {
  const char* const names[7] = {"DEFAULT", "BLACK", "SOLACE", "TWINKLE", "VIPER", "DESPAIR", "EVE"};
  return wall >= 0 && wall < 7 ? names[wall] : "NULL";
}

// What DrawConfigScreen draws for a view (the flashes as they are before the draw).
Rows ConfigRows(const ConfigView& v) {
  // The bar is 8 below its row's text top (96 against 88).
  Rows rows = {Pic("cursor1.png", 320, 96 + 24 * v.Cursor, 1.0, Pulse(3 * v.Frame))};
  AddText(rows, "CONFIG", 284, 24);
  for (int row = 0; row < 13; row++) AddText(rows, ConfigLabels[row], 180, 88 + 24 * row);
  // Button names are centred on 420: "BUTTON 0" has 8 glyphs, so it starts at 420 - 48 = 372.
  for (int row = 0; row < 5; row++) AddCentred(rows, ButtonText(v.Masks[row]), 420, 88 + 24 * row);
  AddCentred(rows, v.AutoGuard == 1 ? "ON" : "OFF", 428, 208);
  AddCentred(rows, std::to_string(v.Se), 428, 232);
  AddCentred(rows, v.Bgm == 0 ? "OFF" : "ON", 428, 256);
  AddCentred(rows, WallText(v.Wall), 428, 280);
  AddCentred(rows, v.EnemyShotSe == 1 ? "ON" : "OFF", 428, 304);
  // The reset flash draws at its value minus 2, e.g. 255 gives 253.
  if (v.ConfigFlash > 0) AddCentred(rows, "OK!", 428, 328, v.ConfigFlash - 2);
  // The ranking flash draws at its value minus 3; a flash of 3 or less counts as out, and the hold
  // count shows in its place.
  const int ranking = v.RankingFlash > 0 ? v.RankingFlash - 3 : 0;
  if (ranking > 0) {
    AddCentred(rows, "OK!", 428, 352, ranking);
  } else if (v.RankingHold > 0) {
    AddCentred(rows, std::to_string(v.RankingHold), 428, 352);
  }
  return rows;
}

TEST_F(MenuPictures, ConfigurationRowsShowCursorValuesAndFlashes) {
  const ConfigView views[] = {
      // The defaults.
      {{16, 32, 64, 128, 256}, 1, 90, 1, 0, 1, 0, 1, 0, 0, 0},
      // Swapped and unknown masks, everything off, the cursor on RETURN.
      {{32, 16, 2048, 4096, 256}, 0, 7, 0, 3, 0, 12, 5, 0, 0, 0},
      // Both resets flashing; the ranking's "OK!" hides the hold count.
      {{16, 32, 64, 128, 1024}, 1, 100, 1, 6, 1, 10, 30, 255, 37, 100},
      // The ranking flash runs out in this draw: the hold count shows again.
      {{16, 32, 64, 512, 256}, 0, 0, 1, 9, 1, 11, 61, 201, 5, 3},
      {{16, 32, 64, 128, 256}, 1, 55, 1, 5, 0, 6, 44, 0, 37, 0},
  };
  for (const ConfigView& v : views) {
    SCOPED_TRACE(testing::Message() << "cursor " << v.Cursor << " wall " << v.Wall);
    for (int i = 0; i < 5; i++) Config[i] = v.Masks[i];
    Config[ConfigAutoGuard] = v.AutoGuard;
    Config[ConfigSeVolume] = v.Se;
    Config[ConfigBgm] = v.Bgm;
    Config[ConfigWall] = v.Wall;
    Config[ConfigEnemyShotSe] = v.EnemyShotSe;
    // Emptied first so counters not set here cannot carry over from the previous view.
    ConfigScreen = ConfigScreenRecord{};
    ConfigScreen.Cursor = v.Cursor;
    ConfigScreen.FrameCounter = v.Frame;
    ConfigScreen.ResetConfigFlash = v.ConfigFlash;
    ConfigScreen.RankingHoldCount = v.RankingHold;
    ConfigScreen.ResetRankingFlash = v.RankingFlash;
    ExpectRows(LinesOf(DrawConfigScreen), ConfigRows(v));
  }
}

// The whole screen: the background at 150 under the rows, no fade, the side
// panels; DOWN moves the cursor from its first frame and then every 7.
TEST_F(MenuPictures, ConfigurationFrameOverTheDimBackground) {
  // DOWN is held from frame 2 to frame 10.
  const std::vector<Rows> frames = FramesOfScene(SceneConfig, ConfigScene, 12, [] {
    ScriptPadWord(2, Down);
    ScriptPadWord(11, 0);
  });
  ASSERT_EQ(frames.size(), 12u);
  struct Case {
    int Frame, Cursor;
  };
  // The cursor moves on DOWN's first frame (2) and again 7 frames later (9).
  for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{8, 1}, Case{9, 2}, Case{11, 2}}) {
    SCOPED_TRACE(c.Frame);
    // Here the screen's counter runs one ahead of the frame index, so frame 0 pulses at counter 1.
    ConfigView v = {{16, 32, 64, 128, 256}, 1, 90, 1, 0, 1, c.Cursor, c.Frame + 1, 0, 0, 0};
    // The whole screen puts the dim background under the rows and draws no fade box.
    Rows want = {TitleBack(150)};
    for (const std::string& r : ConfigRows(v)) want.push_back(r);
    AddWalls(want, 0);
    ExpectRows(frames[c.Frame], want);
  }
}

// ---- splash --------------------------------------------------------------------------

TEST_F(MenuPictures, SplashPicturesFadeInHoldAndOut) {
  const std::vector<Rows> frames = FramesOfScene(SceneSplash, SplashScene, 300);
  ASSERT_EQ(frames.size(), 300u);
  // The states of the splash, frame by frame, from its rules.
  int first = 0, second = 0, wait = 0, state = 0;
  for (int k = 0; k < 300; k++) {
    if (state == 0) {
      if (first < 200) first += 4; else state = 10;
    } else if (state == 10) {
      if (second < 255) second += 3; else state = 20;
    } else if (state == 20) {
      if (wait == 100) state = 30; else wait++;
    } else if (state == 30) {
      if (first > 0) first -= 2;
      if (second > 0) second -= 3;
      if (first <= 0) state = 40;
    }
    // Every 13th frame plus frames around the state changes: the second picture's first step (51),
    // the wait's first frame (137) and the fade's second and third frames (239, 240).
    if (k % 13 != 0 && k != 51 && k != 137 && k != 239 && k != 240) continue;
    SCOPED_TRACE(k);
    // Both pictures are centred at 320,140, the first under the second; Pic clamps their opacity
    // to 0..255.
    Rows want = {Pic("wnd7.png", 320, 140, 1.0, first), Pic("gameover.png", 320, 140, 1.0, second)};
    AddWalls(want, 0);
    ExpectRows(frames[k], want);
  }
}

// ---- name entry ----------------------------------------------------------------------

const char GridText[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,./_";

Rows NameEntryRows(const std::string& slots, int count, int cursor) {
  // The background at 150, the three window pictures at 200 and the heading picture at full
  // opacity.
  Rows rows = {TitleBack(150), Pic("wnd.png", 320, 40, 1.0, 200),
               Pic("nameentry.png", 320, 40, 1.0, 255), Pic("wnd8.png", 320, 120, 1.0, 200),
               Pic("wnd9.png", 320, 280, 1.0, 200)};
  // The slots are centred at 284, 324 and 364 at scale 2; an empty slot holds '_' and so draws
  // nothing.
  for (int j = 0; j < 3; j++) {
    AddGlyphsCentredOn(rows, std::string(1, slots[j]), 284 + 40 * j, 0, 120, 2.0, 255);
  }
  // The character under the cursor is previewed faintly in the next slot, e.g. count 3 puts it at
  // 404; on END (cursor 40 or more) there is no preview.
  if (cursor < 40) {
    AddGlyphsCentredOn(rows, std::string(1, GridText[cursor]), 284 + 40 * count, 0, 124, 1.5, 100);
  }
  // Eight columns 30 apart from 215 and five rows 30 apart from 210: entry 37 is centred at
  // 365,330; the '_' entry draws nothing.
  for (int n = 0; n < 40; n++) {
    AddGlyphsCentredOn(rows, std::string(1, GridText[n]), 215 + 30 * (n % 8), 0,
                       210 + 30 * ((n / 8) % 5), 1.0, 255);
  }
  AddGlyphsCentredOn(rows, "END", 308, 12, 360, 1.0, 255);
  // Any cursor of 40 or more, e.g. 47, draws the END cursor centred at 320,360.
  if (cursor < 40) {
    rows.push_back(Pic("cursor3.png", 215 + 30 * (cursor % 8), 210 + 30 * ((cursor / 8) % 5)));
  } else {
    rows.push_back(Pic("cursor4.png", 320, 360));
  }
  return rows;
}

TEST_F(MenuPictures, NameEntrySlotsPreviewGridAndCursor) {
  struct Case {
    const char* Slots;
    int Count, Cursor;
  };
  const Case cases[] = {
      {"___", 0, 0}, {"KS_", 2, 37}, {"AB_", 2, 39}, {"Z9,", 3, 44}, {"Q__", 1, 13},
      {"W__", 1, 31}, {"//.", 3, 40}, {"___", 0, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Slots << " cursor " << c.Cursor);
    // Exactly three characters are copied; the slots need no terminator.
    std::memcpy(NameEntry.Slots, c.Slots, 3);
    NameEntry.Count = c.Count;
    MenuCursor = c.Cursor;
    ExpectRows(LinesOf(DrawNameEntry), NameEntryRows(c.Slots, c.Count, c.Cursor));
  }
}

TEST_F(MenuPictures, NameEntryFadesInFromBlackAfterTheSplashAndWhiteAfterTheGame) {
  for (int from : {SceneSplash, SceneGame}) {
    SCOPED_TRACE(from);
    PreviousSceneId = from;
    // A fresh scripted pad for each scene the entry is reached from.
    const std::vector<Rows> frames = FramesOfScene(SceneNameEntry, NameEntryScene, 70, [] {
      ScriptPadWord(60, Shot);   // the entry reads from frame 54 on
      ScriptPadWord(61, 0);
    });
    ASSERT_EQ(frames.size(), 70u);
    for (int k : {0, 1, 30, 51, 52, 59, 60, 69}) {
      SCOPED_TRACE(k);
      // The SHOT's own frame already shows the first grid entry, 'A', in slot one.
      const bool entered = k >= 60;
      Rows want = NameEntryRows(entered ? "A__" : "___", entered ? 1 : 0, 0);
      // Black after the splash, white after the game, both falling by 5 a frame: frame 50 has 5
      // and frame 51 no box.
      AddFadeBox(want, from == SceneGame, FadeInAlpha(5, k + 1));
      AddWalls(want, 0);
      ExpectRows(frames[k], want);
    }
  }
}

// ---- practice stage select ------------------------------------------------------------

const char* const StageRowTexts[11] = {
    "STAGE 1     ", "STAGE 2     ", "STAGE 3     ", "STAGE 4     ", "STAGE 5     ",
    "STAGE 1 BOSS", "STAGE 2 BOSS", "STAGE 3 BOSS", "STAGE 4 BOSS", "STAGE 5 BOSS",
    "????????????"};

// Rows not yet reached draw at 155; the extra row pushes RETURN from 336 down to 360; the cursor
// bar is 8 below its row's text top.
Rows StageSelectRows(const bool open[10], bool extraRow, int cursor, int t) {
  Rows rows = {TitleBack(150)};
  AddText(rows, "STAGE SELECT", 248, 24);
  for (int row = 0; row < 10; row++) {
    AddText(rows, StageRowTexts[row], 248, 96 + 24 * row, open[row] ? 255 : 155);
  }
  if (extraRow) {
    AddText(rows, StageRowTexts[10], 248, 336);
    AddText(rows, "RETURN      ", 248, 360);
  } else {
    AddText(rows, "RETURN      ", 248, 336);
  }
  rows.push_back(Pic("cursor1.png", 320, 104 + 24 * cursor, 1.0, Pulse(3 * t)));
  return rows;
}

TEST_F(MenuPictures, StageSelectRowsDimWhereNotReachedAndTheExtraRowOnlyInHell) {
  struct Case {
    int Mode;
    bool ExtraRow;
    int LastRow;
  };
  // Mode 2 shows the extra row, so UP from row 0 lands on row 11; mode 1 lands on row 10.
  for (const Case& c : {Case{2, true, 11}, Case{1, false, 10}}) {
    SCOPED_TRACE(c.Mode);
    DifficultyMode = c.Mode;
    SelectedShip = 1;
    // Ship 1's progress is cleared first so only the slots set next can open rows.
    for (int slot = 0; slot < ProgressSlots; slot++) SetProgress(1, c.Mode, slot, 0);
    for (int slot : {2, 3, 11, 16}) SetProgress(1, c.Mode, slot, 1);
    SetProgress(1, c.Mode, 14, 2);
    SetProgress(0, c.Mode, 5, 1);   // another ship's progress opens nothing
    PreviousSceneId = SceneTitle;
    SceneFrameCounter = 0;
    const std::vector<Rows> frames = FramesOfScene(SceneStageSelect, StageSelectScene, 30, [] {
      ScriptPadWord(20, Up);   // from row 0 to the last row
      ScriptPadWord(22, 0);
    });
    ASSERT_EQ(frames.size(), 30u);
    // The rows the progress above should open: 0, 1, 2, 5 and 8.
    const bool open[10] = {true, true, true, false, false, true, false, false, true, false};
    for (int k : {0, 10, 19, 25, 29}) {
      SCOPED_TRACE(k);
      // The UP scripted on frame 20 shows its move from frame 21 on.
      Rows want = StageSelectRows(open, c.ExtraRow, k >= 21 ? c.LastRow : 0, k);
      AddFadeBox(want, false, FadeInAlpha(15, k + 1));
      AddWalls(want, 0);
      ExpectRows(frames[k], want);
    }
  }
}

}  // namespace
