// The continue offer (kind 1), opened when the last ship is lost. The game
// plays on for 120 frames, then stands still while the offer is up; YES
// brings the ship back, NO, the time-out, no credit or a replay end the run.
#include <cstdio>

#include "core/fade_text.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

enum {
  ContinueOpening = 0, ContinueWaiting = 5, ContinueShading = 10, ContinueRunOver = 14,
  ContinueClose = 15, ContinueOpeningLines = 20, ContinueChoosing = 30, ContinueAccepted = 40,
};
enum { ContinueYes = 0, ContinueNo = 1, ContinueRows = 2 };
enum { ContinueGraceFrames = 120, ContinueTimeout = 1200 };

// Line 1 first, line 0 only once line 1 has gone; true once both are 0.
bool ShrinkContinueLines(GamePanel* p) {
  bool next;
  if (p->LineScale[1] > 0) {
    p->LineScale[1] -= 0.1;
    next = p->LineScale[1] == 0;
  } else {
    p->LineScale[1] = 0;
    next = true;
  }
  if (!next) return false;
  if (p->LineScale[0] > 0) p->LineScale[0] -= 0.1;
  if (p->LineScale[0] > 0) return false;
  p->LineScale[0] = 0;
  return true;
}

int RunOverScene() {
  if (AttractDemo) return SceneTitle;
  if (ReplayPlayback) return SceneReplaySelect;
  if (PracticeRun) return SceneNameEntry;
  return SceneSplash;
}

}  // namespace

// Each block runs when State holds its value at that moment, so a state
// entered by an earlier block also runs in the same frame.
void UpdateContinuePanel(GamePanel* p) {
  if (p->State == ContinueOpening) {
    ContinueShown = 1;
    p->State = ContinueWaiting;
  }
  if (p->State == ContinueWaiting) {
    if (p->Frame == ContinueGraceFrames) {
      p->Frame = 0;
      Paused = 1;
      p->State = (ReplayPlayback == 1 || Credits == 0) ? ContinueRunOver : ContinueShading;
    } else {
      p->Frame++;
    }
  }
  if (p->State == ContinueShading) {
    if (p->ShadeAlpha < 120) p->ShadeAlpha += 10;
    if (p->ShadeAlpha >= 120) {
      p->ShadeAlpha = 120;
      p->State = ContinueOpeningLines;
    }
  }
  if (p->State == ContinueOpeningLines) {
    if (GrowLine(p->LineScale[0]) && GrowLineToEnd(p->LineScale[1])) p->State = ContinueChoosing;
  }
  if (p->State == ContinueChoosing) {
    if (StepMenuKeys(p, ContinueRows)) {
      if (p->Cursor == ContinueYes) {
        p->State = ContinueAccepted;
      } else {
        p->State = ContinueRunOver;
        BgmFadeRequest = 1;
      }
    }
    if (p->Frame == ContinueTimeout) {
      p->Frame = 0;
      p->State = ContinueRunOver;
    }
  }
  if (p->State == ContinueAccepted) {
    if (ShrinkContinueLines(p)) {
      ContinueCount++;
      if (!PracticeRun) Credits--;
      CurrentPlayerState = PlayerContinued;
      PlayerSubState = 0;
      StateTimer = 0;
      p->State = ContinueClose;
    }
  }
  if (p->State == ContinueRunOver) {
    ShrinkContinueLines(p);
    if (p->ShadeAlpha < 255) p->ShadeAlpha += 2;
    if (p->ShadeAlpha >= 255) {
      p->ShadeAlpha = 255;
      ChangeScene(RunOverScene());
      p->State = ContinueClose;
    }
  }
  if (p->State == ContinueClose) {
    ContinueShown = 0;
    Paused = 0;
    p->Active = 0;
  }
}

void DrawContinuePanel(GamePanel* p) {
  SetBlendMode(BlendAlpha, p->ShadeAlpha);
  DrawRectangle(140, 0, 500, 480, MakeColour(0, 0, 0), 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 190, p->LineScale[0], 0, ImageOf(PicWnd_continue), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, 130, p->LineScale[1], 0, ImageOf(PicContinue), 1, 0, 0);
  DrawTextCentredScaled("YES", 320, 188, p->Cursor == ContinueYes ? 255 : 100, 0, p->LineScale[1]);
  DrawTextCentredScaled("NO ", 320, 218, p->Cursor == ContinueNo ? 255 : 100, 0, p->LineScale[1]);
  if (!PracticeRun) {
    char credits[16];
    std::snprintf(credits, sizeof credits, "%d", Credits);
    DrawTextCentredScaled("CREDIT ", 320, 268, 255, 0, p->LineScale[1]);
    DrawTextCentredScaled(credits, 372, 268, 255, 0, p->LineScale[1]);
  }
}
