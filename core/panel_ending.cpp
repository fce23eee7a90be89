// The ending texts (kind 7), opened in the last ending stage: three blocks of
// lines fade in and out in turn, then the screen fades to black and the run
// goes on to the splash screen. Never frozen.
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {

enum {
  EndingOpening = 0, EndingFadingIn = 10, EndingFirstIn = 20, EndingFirstShown = 25,
  EndingSecondIn = 30, EndingSecondShown = 40, EndingFirstOut = 41, EndingThirdIn = 50,
  EndingThirdShown = 55, EndingFadeOut = 60, EndingFadingOut = 70, EndingLeave = 80,
};
// The stage a run that saw the ending has reached: all stages cleared.
enum { AllStagesCleared = 6 };

// The text set and the music of each ship type's ending.
struct EndingShipRow {
  int TextSet;
  int Bgm;
};
const EndingShipRow EndingByShip[5] = {
    {0, BgmEnding}, {0, BgmEnding}, {0, BgmEnding}, {0, BgmEnding}, {1, BgmEnding2},
};

// One line of the ending: the set it belongs to (-1 both), the block whose
// opacity it takes (LineAlpha index), its text and its y.
struct EndingLine {
  int TextSet;
  int Block;
  const char* Text;
  int Y;
};
const EndingLine EndingLines[] = {
    {0, 0, "MISSION COMPLETED!!", 50},
    {0, 1, "DEFEATED ALL THE ENEMIES.", 120},
    {0, 1, "PEACE WILL COME AGAIN... ", 160},
    {1, 0, "I HOPE WE MEET AGAIN", 80},
    {1, 0, "SOME DAY.           ", 120},
    {1, 1, "AND SHE RETURNED TO  ", 160},
    {1, 1, "THE ORIGINAL WORLD...", 200},
    {-1, 2, "THANK YOU FOR PLAYING!", 240},
    {-1, 2, "PRESENTED BY R.Z", 280},
};

const EndingShipRow& EndingRow() {
  int ship = RunRecord[1];
  return EndingByShip[ship >= 0 && ship < 5 ? ship : 0];
}

// Raises an opacity by 5 toward 255; true once it is there.
bool RaiseToFull(int& alpha) {
  if (alpha < 255) alpha += 5;
  if (alpha < 255) return false;
  alpha = 255;
  return true;
}

}  // namespace

void UpdateEndingPanel(GamePanel* p) {
  // SHOT is followed on every frame, so that only a fresh press moves a block
  // on: not the SHOT still held from play, nor one held from the block before.
  bool shot = false;
  if (p->State == EndingOpening) {
    HoldButtonsAlreadyDown();
  } else {
    shot = ShotPressed();
  }
  switch (p->State) {
    case EndingOpening:
      PlayBgm(EndingRow().Bgm);
      StartScreenFade(1, 0, 5);
      p->Frame++;
      p->State = EndingFadingIn;
      break;
    case EndingFadingIn:
      if (ScreenFade.FadePhase == 2) p->State = EndingFirstIn;
      p->Frame++;
      break;
    case EndingFirstIn:
      if (p->LineAlpha[0] < 255) p->Frame++;
      if (RaiseToFull(p->LineAlpha[0])) {
        p->Frame = 1;
        p->State = EndingFirstShown;
      }
      break;
    case EndingFirstShown:
      if (p->Frame == 200 || shot) {
        p->Frame = 1;
        p->State = EndingSecondIn;
      } else {
        p->Frame++;
      }
      break;
    case EndingSecondIn:
      if (RaiseToFull(p->LineAlpha[1])) {
        p->Frame = 1;
        p->State = EndingSecondShown;
      }
      break;
    case EndingSecondShown:
      if (p->Frame == 300 || shot) {
        p->Frame = 1;
        p->State = EndingFirstOut;
      } else {
        p->Frame++;
      }
      break;
    case EndingFirstOut:
      if (p->LineAlpha[0] > 0) p->LineAlpha[0] -= 5;
      if (p->LineAlpha[1] > 0) p->LineAlpha[1] -= 5;
      if (p->LineAlpha[0] <= 0 && p->LineAlpha[1] <= 0) p->State = EndingThirdIn;
      p->Frame++;
      break;
    case EndingThirdIn:
      if (RaiseToFull(p->LineAlpha[2])) {
        p->Frame = 1;
        p->State = EndingThirdShown;
      }
      break;
    case EndingThirdShown:
      if (p->Frame == 600 || shot) {
        p->Frame = 1;
        p->State = EndingFadeOut;
      } else {
        p->Frame++;
      }
      break;
    case EndingFadeOut:
      BgmFadeRequest = 1;
      StartScreenFade(0, 1, 3);
      p->Frame++;
      p->State = EndingFadingOut;
      break;
    case EndingFadingOut:
      if (ScreenFade.FadePhase == 2) p->State = EndingLeave;
      p->Frame++;
      break;
    case EndingLeave:
      // The run's record keeps "all stages cleared", not the ending's own stage number.
      StageState.StageNumber = AllStagesCleared;
      ChangeScene(SceneSplash);
      p->Active = 0;
      break;
    default:
      break;
  }
}

void DrawEndingPanel(GamePanel* p) {
  int set = EndingRow().TextSet;
  for (int block = 0; block < 3; block++) {
    SetBlendMode(BlendAlpha, p->LineAlpha[block]);
    if (block == 2) DrawImageRotated(332, 120, 1.0, 0, ImageOf(PicTitle), 1, 0, 0);
    for (const EndingLine& line : EndingLines) {
      if (line.Block != block || (line.TextSet != set && line.TextSet != -1)) continue;
      DrawGlyphRowCentred(line.Text, line.Y);
    }
    SetBlendMode(BlendAlpha, 255);
  }
}
