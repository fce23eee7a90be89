// The ranking screen: the five best runs of one mode and one group at a
// time. Modes and groups open up as the progress table fills.
#include <cstdio>

#include "core/game_state.h"
#include "core/music_state.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "core/ship_type.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"

RankingViewRecord RankingView;

namespace {

// Indexed by RankingView.Mode.
const char* const ModeLabels[ScoreModes] = {"HEAVEN", "ORIGINAL", "HELL", "ACELL"};
const char* const PlaceLabels[ScorePlaces] = {" 1ST", " 2ND", " 3RD", " 4TH", " 5TH"};
// Each row gains 15 opacity per frame from these starts, so the rows arrive in turn. Row 0 reaches
// 255 after 17 frames, and row 4, starting at -200, after 31.
constexpr int RowOpacityStart[5] = {0, -50, -100, -150, -200};
constexpr int RankingLockOut = 7;

// ProgressTable slot 6 (all stages cleared) of ship s in mode m.
int Cleared(int ship, int mode) {
  return ProgressTable[ProgressIndex(ship, mode, ProgressSlotAllCleared)];
}

// True when the ship's all-cleared value is at least `least` in any one of the four modes.
bool ClearedInAnyMode(int ship, int least) {
  for (int mode = 0; mode < 4; mode++) {
    if (Cleared(ship, mode) >= least) return true;
  }
  return false;
}

// The ship icon: frame 3 of the ship's frames, EVE's own icon.
int ShipIcon(int ship) {
  switch (ship) {
    case 0: return ImageOf(PicMyship, 3);
    case 1: return ImageOf(PicMyship2, 3);
    case 2: return ImageOf(PicShip2, 3);
    case 3: return ImageOf(PicShip3, 3);
    case 4: return ImageOf(PicRank_icon_eve);
    // Any other ship value draws image 0.
    default: return 0;
  }
}

// Only one step past either end is handled: -1 becomes last and last + 1 becomes 0.
int Wrap(int value, int last) {
  if (value < 0) return last;
  if (value > last) return 0;
  return value;
}

// Every page change replays the zoom-in and the staggered fade.
void RestartRows() {
  for (int k = 0; k < 5; k++) RankingView.RowOpacity[k] = RowOpacityStart[k];
  RankingView.RowsZoom = 0.1;
}

void ReadRankingInput() {
  RankingViewRecord& r = RankingView;
  if (!StepLockOutSkipWhileSet(InputRepeatDelay)) return;
  int pad = ReadMenuPad();
  bool changed = true;
  // The else-if chain allows only one direction per frame. Shot is read separately, so it also
  // counts on a frame that changed the page.
  if (ReadMenuPress(HoldLeft, pad)) {
    r.Mode = Wrap(r.Mode - 1, r.LastMode);
  } else if (ReadMenuPress(HoldRight, pad)) {
    r.Mode = Wrap(r.Mode + 1, r.LastMode);
  } else if (ReadMenuPress(HoldUp, pad)) {
    r.Group = Wrap(r.Group - 1, r.LastGroup);
  } else if (ReadMenuPress(HoldDown, pad)) {
    r.Group = Wrap(r.Group + 1, r.LastGroup);
  } else {
    changed = false;
  }
  if (changed) {
    PlaySoundEffect(SoundCursor);
    InputRepeatDelay = RankingLockOut;
    RestartRows();
  }
  if (ReadMenuPress(HoldShot, pad)) {
    PlaySoundEffect(SoundDecide);
    StartScreenFade(0, 1, 15, r.Fade);
    SceneState = 20;
  }
}

// Rows fade in one after another once they have zoomed open.
void AnimateRankingRows() {
  RankingViewRecord& r = RankingView;
  // The rows fade only once the zoom has settled. The clamp below sets it to exactly 1.0 after it
  // passes, so this comparison does become true, one frame after the zoom finishes.
  if (r.RowsZoom == 1.0) {
    for (int& o : r.RowOpacity) {
      o += 15;
      if (o > 255) o = 255;
    }
  }
  r.RowsZoom = r.RowsZoom < 1.0 ? r.RowsZoom + 0.1 : 1.0;
  r.HeaderZoom = r.HeaderZoom < 1.0 ? r.HeaderZoom + 0.1 : 1.0;
}

void DrawRankingRow(int k, const ScoreEntry& e) {
  const RankingViewRecord& r = RankingView;
  const int o = r.RowOpacity[k];
  SetBlendMode(BlendAlpha, 255);
  // Rows sit 72 px apart, starting from y 140.
  DrawImageRotated(320, 140 + 72 * k, r.RowsZoom, 0.0, ImageOf(PicWnd6), 1);
  DrawMenuText(PlaceLabels[k], 160, 132 + 72 * k, o);
  char text[16];
  std::snprintf(text, sizeof text, "%d", e.Fields[ScoreFieldScore]);
  DrawTextRight(text, 340 - 140, 120 + 72 * k, o, 0, 0);
  const int ship = e.Fields[ScoreFieldShip];
  SetBlendMode(BlendAlpha, o);
  DrawImageRotated(396, 140 + 72 * k, 1.0, 0.0, ShipIcon(ship), 1);
  SetBlendMode(BlendAlpha, 255);
  if (const char* name = ShipName(ship)) DrawMenuTextCentred(name, 396, 144 + 72 * k, o);
  DrawMenuText("STAGE    ", 226, 144 + 72 * k, o);
  const int stage = e.Fields[ScoreFieldStage];
  // Stage 6 reads ALL and stage 7 ALL!; anything above 7 draws no stage value.
  if (stage <= 5) {
    std::snprintf(text, sizeof text, "%d", stage);
    DrawMenuTextCentred(text, 314, 144 + 72 * k, o);
  } else if (stage == 6) {
    DrawMenuText("ALL", 296, 144 + 72 * k, o);
  } else if (stage == 7) {
    DrawMenuText("ALL!", 294, 144 + 72 * k, o);
  }
  // The stored name has no terminator, so three characters are copied into a terminated buffer.
  char name[4] = {e.Name[0], e.Name[1], e.Name[2], '\0'};
  DrawMenuTextCentred(name, 456, 132 + 72 * k, o);
}

}  // namespace

// ORIGINAL is always open, so the last mode is at least 1. If any of ships 0 to 3 cleared
// ORIGINAL, HELL opens. If any cleared HELL, ACCEL opens, even when no ship cleared ORIGINAL.
int LastRankingMode() {
  int last = 1;
  for (int ship = 0; ship < 4; ship++) {
    if (Cleared(ship, 1) >= 1) last = 2;
  }
  for (int ship = 0; ship < 4; ship++) {
    if (Cleared(ship, 2) >= 1) last = 3;
  }
  return last;
}

// Starts at group 2 (TOTAL and ships 0 and 1) and opens one more group for each of three
// conditions, giving 2 to 5. If only ship 0 has cleared, and only in HEAVEN, then a is 1 while b
// and c are 0, so groups 0 to 3 show.
int LastRankingGroup() {
  const int a = ClearedInAnyMode(0, 1) || ClearedInAnyMode(1, 1) ? 1 : 0;
  int b = 1;
  for (int ship = 0; ship < 3; ship++) {
    if (!ClearedInAnyMode(ship, 1)) b = 0;
  }
  int c = 1;
  for (int ship = 0; ship < 4; ship++) {
    bool clean = false;
    // c needs each of ships 0 to 3 to have the value 2 in at least one of ORIGINAL, HELL or ACCEL.
    for (int mode = 1; mode <= 3; mode++) {
      if (Cleared(ship, mode) == 2) clean = true;
    }
    if (!clean) c = 0;
  }
  return 2 + a + b + c;
}

void OpenRanking() {
  RankingViewRecord& r = RankingView;
  LoadScores();
  for (int& c : InputHoldCounters) c = 0;
  CurrentBgm = 0;
  StopMusicPlayback();
  r = RankingViewRecord{};
  r.LastMode = LastRankingMode();
  r.LastGroup = LastRankingGroup();
  // Coming from the title the screen opens on ORIGINAL; otherwise it opens on the mode just
  // played.
  r.Mode = PreviousSceneId == SceneTitle ? 1 : DifficultyMode;
  // A mode nobody set would index past the table.
  if (r.Mode < 0 || r.Mode >= ScoreModes) r.Mode = 1;
  r.Group = ScoreGroupTotal;
  SceneState = 0;
  for (int k = 0; k < 5; k++) r.RowOpacity[k] = RowOpacityStart[k];
}

void StepRanking() {
  RankingViewRecord& r = RankingView;
  switch (SceneState) {
    case 0:
      // Input waits for the first 30 frames, which the scene loop counts in FrameCounter.
      if (r.FrameCounter > 30) SceneState = 10;
      break;
    case 10:
      ReadRankingInput();
      break;
    case 20:
      // The CurrentScene check keeps a scene already changed elsewhere from being replaced.
      if (r.Fade.FadePhase == 2 && CurrentScene == SceneRanking) ChangeScene(SceneTitle);
      break;
    default:
      break;
  }
  AnimateRankingRows();
}

void DrawRanking() {
  const RankingViewRecord& r = RankingView;
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 40, r.HeaderZoom, 0.0, ImageOf(PicWnd), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, 40, r.HeaderZoom, 0.0, ImageOf(PicRanking), 1);
  DrawMenuTextCentred(ModeLabels[r.Mode], 320, 80, 255);
  // Group 0 is every ship together, group g ship type g - 1.
  const char* group = r.Group == ScoreGroupTotal ? "TOTAL" : ShipName(r.Group - 1);
  // ShipName can give nullptr, and then no group label is drawn.
  if (group != nullptr) DrawMenuTextCentred(group, 440, 80, 255);
  for (int k = 0; k < ScorePlaces; k++) {
    // ScoreTable is indexed by group, then mode, then place.
    DrawRankingRow(k, ScoreTable[r.Group][r.Mode][k]);
  }
}

void RankingScene() {
  OpenRanking();
  while (CurrentScene == SceneRanking && PumpMessages() == 0) {
    ClearScreen();
    StepRanking();
    DrawRanking();
    FinishMenuFrame(RankingView.Fade);
    // Escape quits. Space returns to the title at once, with no fade, and leaves the loop on the
    // same frame.
    if (IsKeyDown(KeyEscape) == 1) ChangeScene(SceneQuit);
    if (IsKeyDown(KeySpace) == 1) {
      ChangeScene(SceneTitle);
      break;
    }
    RankingView.FrameCounter++;
  }
}
