// What the ranking, the replay select, the result screen and the ship select
// draw in each of their states, call by call: picture, place, scale and
// opacity, then the fade box and the side panels.
#include <cstring>
#include <string>
#include <vector>

#include "core/stage_state.h"
#include "menu_draw_rows.h"

namespace {
using namespace menu_rows;
using namespace screens_test;

// One stored replay as the tests write it and expect it listed: Slot is the zero-based file slot,
// shown on screen as Slot + 1, and the other fields fill the header entries of the same names.
struct Replay {
  int Slot;
  const char* Name;
  int Mode, Ship, Score, Stage, Misses, AutoGuard, Practice, Variant, Year, Month, Day;
};

class ScreenPictures : public MenuDrawTest {
 protected:
  static void WriteReplays(const std::vector<Replay>& replays) {
    for (const Replay& r : replays) {
      // The header starts all zero, so every entry not copied from the Replay, such as continues,
      // is written as 0.
      int h[RunRecordSize] = {};
      h[ReplayMode] = r.Mode;
      h[ReplayShip] = r.Ship;
      h[ReplayScore] = r.Score;
      h[ReplayStage] = r.Stage;
      h[ReplayMisses] = r.Misses;
      h[ReplayAutoGuard] = r.AutoGuard;
      h[ReplayPractice] = r.Practice;
      h[ReplayVariant] = r.Variant;
      h[ReplayYear] = r.Year;
      h[ReplayMonth] = r.Month;
      h[ReplayDay] = r.Day;
      WriteReplay(r.Slot, r.Name, h);
    }
  }
};

// Indexed by ship type 0 to 4, for the ranking rows, the replay details and the result panel
// alike.
const char* const ShipNames[5] = {"SOLACE", "TWINKLE", "VIPER", "DESPAIR", "EVE"};

// ---- ranking -----------------------------------------------------------------------

struct Entry {
  const char* Name;
  int Score, Ship, Stage;
};

// Overwrites the first five entries of one group and mode; entries must hold at least five items,
// since they are read without a check. Each entry is zeroed before its three name bytes are
// copied, and its mode field is set to the table's mode.
void PutEntries(int group, int mode, const std::vector<Entry>& entries) {
  for (int k = 0; k < 5; k++) {
    ScoreEntry& e = ScoreTable[group][mode][k];
    e = ScoreEntry{};
    std::memcpy(e.Name, entries[k].Name, 3);
    e.Fields[ScoreFieldScore] = entries[k].Score;
    e.Fields[ScoreFieldShip] = entries[k].Ship;
    e.Fields[ScoreFieldStage] = entries[k].Stage;
    e.Fields[ScoreFieldMode] = mode;
  }
}

// The ship's icon: frame 3 of its ship frames (the pictures of types 2 and 3
// are our own).
std::string RankingIcon(int ship, int y, int opacity) {
  // Ships 0 and 1 expect their own sheet at frame 3; any other ship's row is matched with * in
  // place of the picture and the opacity given through Clamp255.
  if (ship == 0) return Pic("myship.png", 396, y, 1.0, opacity, 3);
  if (ship == 1) return Pic("myship2.png", 396, y, 1.0, opacity, 3);
  return Fmt("rot * 396,%d s1 r0 a%d t1", y, Clamp255(opacity));
}

// Replays the ranking's animation for the expected rows: the header and the row windows zoom in
// 0.1 per frame, and the five rows' text opacities start 50 apart, so each row fades in after the
// one above it.
struct RankingLook {
  double HeaderZoom = 0, RowsZoom = 0;
  int Opacity[5] = {0, -50, -100, -150, -200};
  // One frame's animation after the step; `changed` when the step changed the view.
  void Step(bool changed) {
    // A change resets the rows before the zoom step, so the frame of the change already draws the
    // row windows at 0.2, while the header keeps its zoom.
    if (changed) {
      const int start[5] = {0, -50, -100, -150, -200};
      for (int k = 0; k < 5; k++) Opacity[k] = start[k];
      RowsZoom = 0.1;
    }
    // Opacity only rises on a step that begins with RowsZoom exactly 1.0, the value the clamp
    // below sets; row 0 then needs 17 steps of 15 to reach 255, and row 4, starting at -200, needs
    // 31.
    if (RowsZoom == 1.0) {
      for (int& o : Opacity) o = o + 15 > 255 ? 255 : o + 15;
    }
    RowsZoom = RowsZoom < 1.0 ? RowsZoom + 0.1 : 1.0;
    HeaderZoom = HeaderZoom < 1.0 ? HeaderZoom + 0.1 : 1.0;
  }
};

// Builds the rows one ranking frame should draw, in the scene's order: back, header window and
// title, mode and group names, then for each place its window at the shared RowsZoom and full
// opacity and its texts at that row's opacity, 72 pixels per place, so place 3 has its window at y
// 284.
Rows RankingRows(const RankingLook& look, const char* mode, const char* group,
                 const std::vector<Entry>& entries) {
  const char* const places[5] = {" 1ST", " 2ND", " 3RD", " 4TH", " 5TH"};
  Rows rows = {TitleBack(255), Pic("wnd.png", 320, 40, look.HeaderZoom, 200),
               Pic("ranking.png", 320, 40, look.HeaderZoom, 255)};
  AddCentred(rows, mode, 320, 80);
  AddCentred(rows, group, 440, 80);
  for (int k = 0; k < 5; k++) {
    const Entry& e = entries[k];
    const int o = look.Opacity[k];
    rows.push_back(Pic("wnd6.png", 320, 140 + 72 * k, look.RowsZoom, 255));
    AddText(rows, places[k], 160, 132 + 72 * k, o);
    AddEndingAt(rows, std::to_string(e.Score), 340, 120 + 72 * k, o);
    rows.push_back(RankingIcon(e.Ship, 140 + 72 * k, o));
    AddCentred(rows, ShipNames[e.Ship], 396, 144 + 72 * k, o);
    AddText(rows, "STAGE    ", 226, 144 + 72 * k, o);
    // Stages 0 to 5 show their number, 6 shows ALL and 7 shows ALL!; any other stage, such as
    // EEL's 9 below, leaves only the STAGE label.
    if (e.Stage <= 5) {
      AddCentred(rows, std::to_string(e.Stage), 314, 144 + 72 * k, o);
    } else if (e.Stage == 6) {
      AddText(rows, "ALL", 296, 144 + 72 * k, o);
    } else if (e.Stage == 7) {
      AddText(rows, "ALL!", 294, 144 + 72 * k, o);
    }
    AddCentred(rows, e.Name, 456, 132 + 72 * k, o);
  }
  return rows;
}

TEST_F(ScreenPictures, RankingWindowsOpenRowsFadeInAndRestartOnAChange) {
  // The ORIGINAL page covers every stage branch: ALL, ALL!, a number, 0 and 9.
  const std::vector<Entry> original = {{"ACE", 2500000, 0, 6},
                                       {"BOB", 1200000, 1, 7},
                                       {"CAT", 98765, 2, 3},
                                       {"DOG", 4321, 3, 0},
                                       {"EEL", 50, 1, 9}};
  const std::vector<Entry> heaven = {{"FOX", 777777, 1, 5},
                                     {"GNU", 66666, 0, 1},
                                     {"HEN", 5555, 0, 2},
                                     {"IBX", 444, 1, 4},
                                     {"JAY", 3, 0, 6}};
  const std::vector<Entry> solace = {{"KIT", 900, 0, 7},
                                     {"LYN", 80, 0, 6},
                                     {"MOL", 7, 0, 5},
                                     {"NEW", 6, 0, 0},
                                     {"OWL", 5, 0, 3}};
  // Group ScoreGroupTotal with modes 1 and 0 fills the first two pages, and group 1 with mode 0
  // the page DOWN reaches; SaveScores puts them on disk before the scene opens.
  PutEntries(ScoreGroupTotal, 1, original);
  PutEntries(ScoreGroupTotal, 0, heaven);
  PutEntries(1, 0, solace);
  SaveScores();
  PreviousSceneId = SceneTitle;
  const std::vector<Rows> frames = FramesOfScene(SceneRanking, RankingScene, 100, [] {
    ScriptPadWord(40, Right);   // ORIGINAL to HEAVEN: only the two are offered
    ScriptPadWord(45, 0);
    ScriptPadWord(60, Down);    // TOTAL to SOLACE
    ScriptPadWord(61, 0);
  });
  ASSERT_EQ(frames.size(), 100u);
  RankingLook look;
  // Frame k is compared after k + 1 steps, so frame 0 already shows the first zoom step.
  for (int k = 0; k < 100; k++) {
    // RIGHT held over frames 40 to 44 counts as one change, at frame 40 only; frames 41 to 44 are
    // expected to go on animating from it.
    look.Step(k == 40 || k == 60);
    // Checked: the opening zoom, every ninth frame, and the three frames from each change.
    const bool wanted = k < 14 || k % 9 == 0 || (k >= 40 && k <= 42) || (k >= 60 && k <= 62);
    if (!wanted) continue;
    SCOPED_TRACE(k);
    // Up to frame 39 the expected page is ORIGINAL in TOTAL, from 40 HEAVEN in TOTAL, and from 60
    // HEAVEN in SOLACE's group.
    Rows want = k < 40   ? RankingRows(look, "ORIGINAL", "TOTAL", original)
                : k < 60 ? RankingRows(look, "HEAVEN", "TOTAL", heaven)
                         : RankingRows(look, "HEAVEN", "SOLACE", solace);
    AddWalls(want, 0);
    ExpectRows(frames[k], want);
  }
}

// ---- replay select -----------------------------------------------------------------

const Replay* FindReplay(const std::vector<Replay>& replays, int slot) {
  for (const Replay& r : replays) {
    if (r.Slot == slot) return &r;
  }
  return nullptr;
}

// Normal runs show 6 as ALL and 7 as ALL!; practice runs map 1 to 5 to "STn " with a trailing
// space, 11 to 15 to BOSS1 to BOSS5 (13 gives BOSS3), 16 to BOSS?, and anything else to ERROR.
std::string StageColumn(const Replay& r) {
  if (r.Practice == 0) {
    if (r.Stage == 6) return "ALL";
    if (r.Stage == 7) return "ALL!";
    return std::to_string(r.Stage);
  }
  if (r.Stage >= 1 && r.Stage <= 5) return "ST" + std::to_string(r.Stage) + " ";
  if (r.Stage >= 11 && r.Stage <= 15) return "BOSS" + std::to_string(r.Stage - 10);
  if (r.Stage == 16) return "BOSS?";
  return "ERROR";
}

// The list as the replay select and the result's save dialog draw it.
void AddReplayList(Rows& rows, const std::vector<Replay>& replays, int first, int row,
                   int counter) {
  const char* const modes[4] = {"HEAVEN  ", "ORIGINAL", "HELL    ", "ACCEL   "};
  AddText(rows, "MODE", 200, 220);
  AddText(rows, "SCORE", 336, 220);
  AddText(rows, "STAGE", 432, 220);
  rows.push_back(Pic("cursor1.png", 320, 252 + 32 * row, 1.0, Pulse(3 * counter)));
  for (int i = first; i < first + 7; i++) {
    // Index 99 is RETURN, which has no slot and is written only when the window starts at 93,
    // where it falls on the seventh row at y 436.
    if (i == 99) {
      if (first == 93) AddText(rows, "RETURN", 284, 436);
      continue;
    }
    const int y = 244 + 32 * (i - first);
    const Replay* r = FindReplay(replays, i);
    const int font = r != nullptr && r->Variant == 1 ? 1 : 0;
    const std::string number = std::to_string(i + 1);
    // The slot number ends near x 172: slot index 9 prints 10 at x 152, and index 0 prints 1 at
    // 162. Variant replays draw their whole row in font 1.
    AddText(rows, number, 172 - 10 * static_cast<int>(number.size()), y, 255, font);
    if (r == nullptr) {
      AddText(rows, "........NO DATA........", 182, y, 150);
      continue;
    }
    AddEndingAt(rows, std::to_string(r->Score), 396, y, 255, font);
    AddText(rows, modes[r->Mode], 188, y, 255, font);
    AddCentred(rows, StageColumn(*r), 462, y, 255, font);
  }
}

// The details window is always drawn; RETURN (99) adds nothing more, and a slot with no Replay
// adds NO DATA.
void AddReplayDetails(Rows& rows, const std::vector<Replay>& replays, int selection) {
  rows.push_back(Pic("wnd5.png", 320, 132, 1.0, 200));
  if (selection == 99) return;
  const Replay* r = FindReplay(replays, selection);
  if (r == nullptr) {
    AddText(rows, "NO DATA", 278, 124);
    return;
  }
  const char* const labels[5] = {"PLAYER", "DATE", "MISS ", "MACHINE", "AUTO GUARD"};
  for (int k = 0; k < 5; k++) AddText(rows, labels[k], 188, 76 + 24 * k);
  AddCentred(rows, r->Name, 396, 76);
  // The values do not overlap; the date comes with the name.
  AddEndingAt(rows, std::to_string(r->Year), 384, 100);
  AddText(rows, "/", 384, 100);
  AddEndingAt(rows, std::to_string(r->Month), 420, 100);
  AddText(rows, "/", 420, 100);
  AddEndingAt(rows, std::to_string(r->Day), 456, 100);
  // No misses show as NO MISS here, without the result panel's exclamation mark.
  AddCentred(rows, r->Misses > 0 ? std::to_string(r->Misses) : "NO MISS", 396, 124);
  AddCentred(rows, ShipNames[r->Ship], 396, 148);
  AddCentred(rows, r->AutoGuard == 0 ? "OFF" : "ON", 396, 172);
}

TEST_F(ScreenPictures, ReplaySelectListDetailsAndTheWindowAtItsEnd) {
  // Slots 0, 1, 3, 5 and 6 cover a variant row, practice stages 13 and 16 and a nine-digit score;
  // slots 2 and 4 have no Replay here, so both are expected as NO DATA, even though slot 4's file
  // exists.
  const std::vector<Replay> replays = {
      {0, "ACE", 1, 0, 1234567, 6, 3, 1, 0, 0, 2024, 5, 17},
      {1, "PRA", 2, 1, 88000, 13, 0, 0, 1, 0, 1999, 12, 3},
      {3, "VAR", 3, 4, 5, 4, 1, 1, 0, 1, 2001, 2, 28},
      {5, "BSX", 0, 2, 424242, 16, 12, 0, 1, 0, 2010, 10, 10},
      {6, "TOP", 0, 3, 999999999, 7, 0, 1, 0, 0, 2020, 1, 9},
  };
  WriteReplays(replays);
  WriteText("replay/replay5.dat", "CUT 1 x");   // slot 4: a header that stops short
  SceneFrameCounter = 0;
  const std::vector<Rows> frames = FramesOfScene(SceneReplaySelect, ReplaySelectScene, 50, [] {
    ScriptPadWord(31, Down);   // read from frame 31: the first slot's move
    ScriptPadWord(33, 0);
    ScriptPadWord(45, Bomb);   // to RETURN with the window at its end
    ScriptPadWord(46, 0);
  });
  ASSERT_EQ(frames.size(), 50u);
  struct Case {
    int Frame, Selection, First;
  };
  // Selection 0 stays up to frame 31, the DOWN read at frame 31 shows slot 1 from 32, and BOMB at
  // 45 puts the cursor on RETURN with the window starting at 93.
  for (const Case& c : {Case{0, 0, 0}, Case{17, 0, 0}, Case{32, 1, 0}, Case{44, 1, 0},
                        Case{45, 99, 93}, Case{49, 99, 93}}) {
    SCOPED_TRACE(c.Frame);
    Rows want = {TitleBack(150)};
    // The cursor row is the selection minus the window's first slot, 99 - 93 = 6 for RETURN; the
    // pulse counter runs one ahead of the frame index.
    AddReplayList(want, replays, c.First, c.Selection - c.First, c.Frame + 1);
    AddReplayDetails(want, replays, c.Selection);
    AddText(want, "REPLAY", 284, 24);
    AddWalls(want, 0);
    ExpectRows(frames[c.Frame], want);
  }
}

// ---- result --------------------------------------------------------------------------

struct RunCase {
  const char* Name;
  int Mode, Ship, Score, Stage, Misses, AutoGuard, Practice, Continues, Variant;
  const char* TotalRank;   // "" when no ranks are shown
  const char* ShipRank;
};

// The dialog's look frame by frame from its rules: state, zoom, opacity.
struct DialogLook {
  int State = 0;
  double Zoom = 0;
  int Opacity = 0;
  void Step(bool offer) {
    switch (State) {
      case 0:
        Opacity = 0;
        Zoom = 0;
        State = 1;
        break;
      case 1:
        if (Zoom < 1.0) Zoom += 0.1;
        if (Zoom >= 1.0) {
          Zoom = 1.0;
          State = 2;
        }
        break;
      case 2:
        Opacity += 15;
        if (Opacity >= 255) {
          Opacity = 255;
          State = offer ? 3 : 6;
        }
        break;
      default:
        break;
    }
  }
};

// Window pictures follow the dialog zoom at fixed opacity, and all texts follow its opacity. The
// date always reads 2000/12/31, the values SetRun writes.
void AddResultPanel(Rows& rows, const RunCase& r, const DialogLook& d) {
  const double z = d.Zoom;
  const int o = d.Opacity;
  rows.push_back(Pic("wnd.png", 320, 40, z, 200));
  rows.push_back(Pic("result.png", 320, 40, z, 255));
  rows.push_back(Pic("wnd10.png", 320, 210, z, 200));
  rows.push_back(Pic("wnd2.png", 320, 400, z, 200));
  const char* const labels[8] = {"DATA", "NAME", "CHARACTER", "SCORE", "MODE ", "STAGE", "MISS",
                                 "AUTO GUARD"};
  for (int k = 0; k < 8; k++) AddText(rows, labels[k], 188, 110 + 20 * k, o);
  if (r.Practice == 0) {
    AddText(rows, "TOTAL RANK", 188, 270, o);
    AddText(rows, "CHAR RANK", 188, 290, o);
  }
  AddEndingAt(rows, "2000", 384, 110, o);
  AddText(rows, "/", 384, 110, o);
  AddEndingAt(rows, "12", 420, 110, o);
  AddText(rows, "/", 420, 110, o);
  AddEndingAt(rows, "31", 456, 110, o);
  // A run with a continue prints NON in the name column instead of the name.
  if (r.Continues >= 1) {
    AddText(rows, "NON", 372, 130, o);
  } else {
    AddCentred(rows, r.Name, 390, 130, o);
  }
  AddCentred(rows, ShipNames[r.Ship], 390, 150, o);
  AddCentred(rows, std::to_string(r.Score), 390, 170, o);
  const char* const modes[4] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};
  AddCentred(rows, modes[r.Mode], 390, 190, o);
  // Practice stages above 10 count from 1 again: 13 shows as 3, and 16 as ALL.
  const int stage = r.Stage > 10 ? r.Stage - 10 : r.Stage;
  if (stage <= 5) {
    AddCentred(rows, std::to_string(stage), 390, 210, o);
  } else if (stage == 6) {
    AddText(rows, "ALL", 372, 210, o);
  } else if (stage == 7) {
    AddText(rows, "ALL!", 366, 210, o);
  }
  AddCentred(rows, r.Misses > 0 ? std::to_string(r.Misses) : "NO MISS!", 390, 230, o);
  AddCentred(rows, r.AutoGuard == 0 ? "OFF" : "ON", 390, 250, o);
  if (r.Practice == 0) {
    AddCentred(rows, r.TotalRank, 390, 270, o);
    AddCentred(rows, r.ShipRank, 390, 290, o);
  }
}

class ResultPictures : public ScreenPictures {
 protected:
  // The ranking before the run: TOTAL and each ship's group of every mode
  // hold 500000 down to 100000, except the ship groups of ORIGINAL.
  static void PrepareRanking() {
    for (int group = 0; group < 6; group++) {
      for (int mode = 0; mode < 4; mode++) {
        // Traced for the runs below: ACE's 150000 in ORIGINAL beats only 100000 in TOTAL, so 5TH,
        // but every ship entry of ORIGINAL, so 1ST; LOW's 99 in HEAVEN beats nothing, so OUT OF
        // RANK.
        const bool low = group > 0 && mode == 1;
        PutEntries(group, mode,
                   {{"AAA", low ? 5000 : 500000, 0, 1}, {"BBB", low ? 4000 : 400000, 0, 1},
                    {"CCC", low ? 3000 : 300000, 0, 1}, {"DDD", low ? 2000 : 200000, 0, 1},
                    {"EEE", low ? 1000 : 100000, 0, 1}});
      }
    }
    SaveScores();
  }
  // Name is copied as four bytes, three letters and the terminator, so every RunCase name must be
  // three characters long.
  static void SetRun(const RunCase& r) {
    RunRecord[ReplayMode] = r.Mode;
    RunRecord[ReplayShip] = r.Ship;
    RunRecord[ReplayScore] = r.Score;
    RunRecord[ReplayStage] = r.Stage;
    RunRecord[ReplayMisses] = r.Misses;
    RunRecord[ReplayAutoGuard] = r.AutoGuard;
    RunRecord[ReplayPractice] = r.Practice;
    RunRecord[ReplayContinues] = r.Continues;
    RunRecord[ReplayYear] = 2000;
    RunRecord[ReplayMonth] = 12;
    RunRecord[ReplayDay] = 31;
    UnrankedVariant = r.Variant;
    PracticeRun = r.Practice;
    std::memcpy(PlayerName, r.Name, 4);
  }
};

TEST_F(ResultPictures, PanelZoomsInTextsFadeInThenTheQuestionOrThePrompt) {
  const RunCase runs[] = {
      {"ACE", 1, 1, 150000, 4, 2, 1, 0, 0, 0, "5TH", "1ST"},
      {"ZED", 3, 4, 7000, 13, 0, 0, 1, 1, 0, "", ""},
      {"BOO", 1, 0, 450000, 16, 0, 1, 0, 0, 0, "2ND", "1ST"},
      {"VAR", 1, 2, 450000, 7, 1, 0, 0, 0, 1, "OUT OF RANK", "OUT OF RANK"},
      {"LOW", 0, 3, 99, 2, 5, 1, 0, 0, 0, "OUT OF RANK", "OUT OF RANK"},
  };
  for (const RunCase& r : runs) {
    SCOPED_TRACE(r.Name);
    ResetScreenGlobals();
    PrepareRanking();
    SetRun(r);
    // Only a run without continues is offered the save; ZED, with one, gets the prompt.
    const bool offer = r.Continues == 0;
    const std::vector<Rows> frames = FramesOfScene(SceneResult, ResultScene, 45, [] {
      ScriptPadWord(35, Up);   // the answer from YES to NO
      ScriptPadWord(37, 0);
    });
    ASSERT_EQ(frames.size(), 45u);
    DialogLook look;
    for (int k = 0; k < 45; k++) {
      look.Step(offer);
      // Checked: the first three frames, every fifth, frames 10 to 13 and frames 28 and 29.
      const bool wanted = k < 3 || k % 5 == 0 || (k >= 10 && k <= 13) || k == 28 || k == 29;
      if (!wanted) continue;
      SCOPED_TRACE(k);
      Rows want = {TitleBack(150)};
      AddResultPanel(want, r, look);
      if (look.State == 3) {
        // The UP read at frame 35 is expected to show NO as the answer from frame 36 on.
        const int answer = k >= 36 ? 1 : 0;
        AddText(want, "DO YOU SAVE REPLAY?", 206, 362, look.Opacity);
        AddText(want, "YES", 302, 394, answer == 0 ? 255 : 100);
        AddText(want, "NO ", 302, 422, answer == 1 ? 255 : 100);
      }
      if (look.State == 6) AddText(want, "PRESS SHOT BUTTON", 218, 394, Pulse(3 * k));
      // The fade box is expected at FadeInAlpha(15, k + 1), counting one per frame from the
      // scene's first.
      AddFadeBox(want, false, FadeInAlpha(15, k + 1));
      AddWalls(want, 0);
      ExpectRows(frames[k], want);
    }
  }
}

TEST_F(ResultPictures, SlotListThenSaved) {
  const RunCase run = {"ACE", 2, 0, 123456, 5, 0, 0, 0, 0, 0, "3RD", "1ST"};
  PrepareRanking();
  SetRun(run);
  // One stored replay in slot 2, listed as 3, so the selection reaches it with the DOWN at frame
  // 52.
  const std::vector<Replay> stored = {{2, "OLD", 0, 1, 42, 3, 1, 1, 0, 0, 1998, 7, 4}};
  WriteReplays(stored);
  const std::vector<Rows> frames = FramesOfScene(SceneResult, ResultScene, 60, [] {
    ScriptPadWord(30, Shot);   // YES: the slot list
    ScriptPadWord(31, 0);
    ScriptPadWord(40, Down);   // slot 2, then slot 3
    ScriptPadWord(42, 0);
    ScriptPadWord(52, Down);
    ScriptPadWord(54, 0);
    ScriptPadWord(56, Shot);   // saved into slot 3
    ScriptPadWord(57, 0);
  });
  ASSERT_EQ(frames.size(), 60u);
  struct Case {
    int Frame, Selection;
  };
  // The list opens on frame 30 with its pulse counter at 1 (frame - 29); DOWN at 40 shows slot 1
  // from 41, and the two-frame DOWN at 52 moves once, to slot 2 from 53. SHOT at 56 falls on the
  // list's 27th frame, past the twenty-frame wait, so frame 56 already shows SAVED!.
  for (const Case& c : {Case{30, 0}, Case{31, 0}, Case{41, 1}, Case{53, 2}, Case{55, 2}}) {
    SCOPED_TRACE(c.Frame);
    Rows want = {TitleBack(150)};
    AddReplayList(want, stored, 0, c.Selection, c.Frame - 29);
    AddReplayDetails(want, stored, c.Selection);
    AddWalls(want, 0);
    ExpectRows(frames[c.Frame], want);
  }
  // SAVED! is drawn alone in a window centred on the screen, without the list or the details.
  for (int k : {56, 59}) {
    SCOPED_TRACE(k);
    Rows want = {TitleBack(150), Pic("wnd.png", 320, 240, 1.0, 200)};
    AddText(want, "SAVED!", 284, 234);
    AddWalls(want, 0);
    ExpectRows(frames[k], want);
  }
}

// ---- ship select -----------------------------------------------------------------------

// The ship select's own pictures from "back_9.png" on; what the preview
// draws before them is the game's.
Rows PanelsFrom(const Rows& frame) {
  // Returns the rows from the first back_9 row on, or an empty Rows when there is none.
  for (size_t i = 0; i < frame.size(); i++) {
    if (frame[i].rfind("rot back_9.png#0 ", 0) == 0) return Rows(frame.begin() + i, frame.end());
  }
  return {};
}

// Zoom is the windows' zoom, Type the ship under the cursor, Offset the portrait's slide in
// pixels, Frame the count for the pulses, and Variant whether the variant is chosen.
struct ShipLook {
  double Zoom;
  int Type, Offset, Frame;
  bool Variant;
  int Box;   // white box alpha
};

Rows ShipSelectPanels(const ShipLook& s) {
  const double z = s.Zoom;
  Rows rows = {Pic("back_9.png", 320, 240, 1.0, 255), Pic("wnd.png", 320, 40, z, 200),
               Pic("machine_select.png", 320, 40, z, 255)};
  // EVE's portrait stands lower and further right; the pictures of types 2
  // to 4 and of the variants are our own.
  const int px = (s.Type == 4 ? 510 : 480) + s.Offset, py = s.Type == 4 ? 300 : 220;
  // Variants and types 2 to 4 expect * in place of the portrait picture, at the same place and
  // zoom.
  if (s.Variant || s.Type >= 2) {
    rows.push_back(Fmt("rot * %d,%d s%.17g r0 a255 t1", px, py, z));
  } else {
    rows.push_back(Pic(s.Type == 0 ? "solace.png" : "twinkle.png", px, py, z, 255));
  }
  rows.push_back(Pic("wnd_csel_name.png", 410, 330, z, 255));
  rows.push_back(Pic("character_select_logo.png", 410, 330, z, 255, s.Type));
  rows.push_back(Pic("wnd4.png", 320, 400, z, 200));
  // Five icons 64 apart, centred in the play field; the cursor at the type's icon.
  for (int ship = 0; ship < 5; ship++) {
    // Icons sit at x 192, 256, 320, 384 and 448 for ships 0 to 4; the cursor uses the same formula
    // with the type.
    const int x = 320 + 64 * (ship - 2);
    // Ships 0 and 1 expect frame 3 of their sheet, except the chosen type while its variant is on,
    // which joins the * rows.
    if (ship <= 1 && !(s.Variant && ship == s.Type)) {
      const char* icon = ship == 0 ? "myship.png#3" : "myship2.png#3";
      rows.push_back(Fmt("rot %s %d,400 s* r0 a255 t1", icon, x));
    } else {
      rows.push_back(Fmt("rot * %d,400 s* r0 a255 t1", x));
    }
  }
  rows.push_back(Fmt("rot cursor2.png#0 %d,400 s* r0 a%d t1", 320 + 64 * (s.Type - 2),
                     Pulse(10 * s.Frame)));
  // The out-of-ranking text shows only for a variant and pulses at two per frame, the cursor at
  // ten.
  if (s.Variant) AddText(rows, "THIS TYPE IS OUT OF RANKING.", 152, 456, Pulse(2 * s.Frame));
  AddFadeBox(rows, true, s.Box);
  AddWalls(rows, 0);
  return rows;
}

TEST_F(ScreenPictures, ShipSelectWindowsPortraitIconsAndVariantText) {
  // TWINKLE's all-cleared slot is set to 2 in every mode, the progress under which the DOWN at
  // frame 30 is expected to choose its variant.
  for (int mode = 0; mode < 4; mode++) SetProgress(1, mode, ProgressSlotAllCleared, 2);
  // A zero back scroll makes the first two rows, two copies of back_13 480 apart, move 2 pixels a
  // frame from the start: frame 0 draws them at -478 and 2.
  StageState.BackScroll = 0;
  const std::vector<Rows> frames = FramesOfScene(SceneShipSelect, ShipSelectScene, 45, [] {
    ScriptPadWord(20, Right);   // to TWINKLE
    ScriptPadWord(22, 0);
    ScriptPadWord(30, Down);    // its variant
    ScriptPadWord(31, 0);
    ScriptPadWord(40, Shot);
    ScriptPadWord(41, 0);
  });
  ASSERT_EQ(frames.size(), 45u);
  double zoom = 0;
  for (int k = 0; k < 45; k++) {
    // The zoom rises 0.1 per frame and is pinned to 1.0 on the frame after it is reached.
    if (zoom < 1.0) {
      zoom += 0.1;
    } else {
      zoom = 1.0;
    }
    const int r = (2 * (k + 1)) % 480;
    SCOPED_TRACE(k);
    ASSERT_GE(frames[k].size(), 2u);
    EXPECT_EQ(frames[k][0], Fmt("img back_13.png#0 140,%d a255 t1", r - 480));
    EXPECT_EQ(frames[k][1], Fmt("img back_13.png#0 140,%d a255 t1", r));
    const bool wanted = k < 3 || k == 10 || k == 11 || k == 17 || k == 20 || k >= 26;
    if (!wanted) continue;
    ShipLook look;
    look.Zoom = zoom;
    look.Type = k >= 21 ? 1 : 0;
    // 360 again on the change (frame 21), 20 less on every frame from then on.
    const int base = k >= 21 ? 20 : -1;
    // Before the change, base -1 gives 340 on frame 0 and 0 from frame 17; after it, frame 21
    // shows 340 and frame 38 reaches 0.
    look.Offset = std::max(0, 360 - 20 * (k - base));
    look.Frame = k;
    look.Variant = k >= 30;
    // SHOT at frame 40 starts the white box, expected at FadeOutAlpha(3, 1) on that frame.
    look.Box = k >= 40 ? FadeOutAlpha(3, k - 39) : 0;
    ExpectRows(PanelsFrom(frames[k]), ShipSelectPanels(look));
  }
}

// LEFT on SOLACE wraps to EVE without a slide: the cursor jumps to its icon.
TEST_F(ScreenPictures, ShipSelectWrapsToEve) {
  StageState.BackScroll = 0;
  const std::vector<Rows> frames = FramesOfScene(SceneShipSelect, ShipSelectScene, 24, [] {
    ScriptPadWord(14, Left);
    ScriptPadWord(16, 0);
  });
  ASSERT_EQ(frames.size(), 24u);
  for (int k : {15, 16, 23}) {
    SCOPED_TRACE(k);
    ShipLook look;
    look.Zoom = 1.0;
    look.Type = 4;
    // The slide restarts at the wrap on frame 14: frame 15 expects 340 and frame 23 expects 180,
    // with the zoom long settled at 1.0.
    look.Offset = 360 - 20 * (k - 14);
    look.Frame = k;
    look.Variant = false;
    look.Box = 0;
    ExpectRows(PanelsFrom(frames[k]), ShipSelectPanels(look));
  }
}

}  // namespace
