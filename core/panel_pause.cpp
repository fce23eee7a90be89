// The pause menu (kind 0): holds the game; RETURN resumes, RETRY, TITLE and
// (in practice) STAGE SELECT fade out and end the run.
#include "core/fade_text.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "platform/platform.h"

namespace {

// States 20 to 50 are set straight from the chosen row's NextState and wait there; 100 to 120 are
// final one-frame steps that each end in ClosePause. DrawPauseMenu draws the menu text only in
// PauseChoosing.
enum {
  PauseOpening = 0, PauseChoosing = 10, PauseReturn = 20, PauseRetry = 30, PauseTitle = 40,
  PauseStageSelect = 50, PauseClose = 100, PauseToTitle = 110, PauseToStageSelect = 120,
};

// One row per menu line: its text, its y, the state its choice leads to and
// the fade that state waits for (colour -1: none).
struct PauseRowInfo {
  const char* Text;
  int Y;
  int NextState;
  // Passed to StartScreenFade as its second argument; a negative value makes TakePauseRow start no
  // fade and leave the music playing.
  int FadeColour;  // 0 white, 1 black
  int FadeStep;
};
// Indexed by Cursor, so row order is menu order; STAGE SELECT is last so that PauseRowCount can
// hide it by returning 3.
const PauseRowInfo PauseRows[4] = {
    {"RETURN", 180, PauseReturn, -1, 0},
    {"RETRY", 220, PauseRetry, 0, 10},
    {"TITLE", 260, PauseTitle, 1, 5},
    {"STAGE SELECT", 300, PauseStageSelect, 1, 5},
};

// Cursor wraps within this count in StepMenuKeys. For example, outside a practice run UP on row 0
// lands on row 2, TITLE, never on STAGE SELECT.
int PauseRowCount() { return PracticeRun ? 4 : 3; }

void TakePauseRow(GamePanel* p) {
  int row = p->Cursor;
  // A cursor outside the visible rows takes no choice, and the panel stays in PauseChoosing.
  if (row < 0 || row >= PauseRowCount()) return;
  const PauseRowInfo& r = PauseRows[row];
  // Every row with a fade also stops the music and zeroes CurrentBgm, so the run's BGM is not left
  // playing under the fade.
  if (r.FadeColour >= 0) {
    StartScreenFade(0, r.FadeColour, r.FadeStep);
    CurrentBgm = 0;
    StopMusicPlayback();
  }
  p->State = r.NextState;
}

// Both flags are cleared here, so every way out of the menu un-pauses the game, even the paths
// that change scene.
void ClosePause(GamePanel* p) {
  PauseShown = 0;
  Paused = 0;
  p->Active = 0;
}

}  // namespace

void UpdatePauseMenu(GamePanel* p) {
  switch (p->State) {
    case PauseOpening:
      // Paused is the flag the stage start, warning and stage clear panels test to stand still.
      // PausedThisRun is only ever set here.
      Paused = 1;
      PausedThisRun = 1;
      PauseShown = 1;
      p->ShadeAlpha = 100;
      p->State = PauseChoosing;
      break;
    case PauseChoosing:
      if (StepMenuKeys(p, PauseRowCount())) TakePauseRow(p);
      break;
    // RETURN starts no fade, so the game resumes and the shade disappears at once; the panel then
    // closes on the next frame.
    case PauseReturn:
      Paused = 0;
      p->ShadeAlpha = 0;
      p->State = PauseClose;
      break;
    case PauseRetry:
      // RetryRequest is raised only once the fade reports phase 2. The game is not restarted under
      // a screen that is still fading.
      if (ScreenFade.FadePhase == 2) {
        RetryRequest = 1;
        p->State = PauseClose;
      }
      break;
    case PauseTitle:
      if (ScreenFade.FadePhase == 2) p->State = PauseToTitle;
      break;
    case PauseStageSelect:
      if (ScreenFade.FadePhase == 2) p->State = PauseToStageSelect;
      break;
    case PauseClose:
      ClosePause(p);
      break;
    case PauseToTitle:
      ChangeScene(SceneTitle);
      ClosePause(p);
      break;
    case PauseToStageSelect:
      ChangeScene(SceneStageSelect);
      ClosePause(p);
      break;
    default:
      break;
  }
}

void DrawPauseMenu(GamePanel* p) {
  SetBlendMode(BlendAlpha, p->ShadeAlpha);
  // The shade is drawn in every state. During the fades that follow a choice, only the shade
  // shows, because the text below is skipped.
  DrawRectangle(140, 0, 500, 480, MakeColour(0, 0, 0), 1);
  SetBlendMode(BlendAlpha, 255);
  if (p->State != PauseChoosing) return;
  DrawTextCentredScaled("PAUSE", 320, 120, 255, 0, 2.0);
  for (int row = 0; row < PauseRowCount(); row++) {
    bool chosen = row == p->Cursor;
    // These are rewritten on each draw from the cursor. The chosen row is drawn at 1.5 scale and
    // full opacity, the others at 1.0 and 100.
    p->LineScale[row] = chosen ? 1.5 : 1.0;
    p->LineAlpha[row] = chosen ? 255 : 100;
    DrawTextCentredScaled(PauseRows[row].Text, 320, PauseRows[row].Y, p->LineAlpha[row], 0,
                          p->LineScale[row]);
  }
}
