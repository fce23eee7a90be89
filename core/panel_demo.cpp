// The demonstration banner (kind 6) over the attract demo: any of SHOT, BOMB,
// BURST or FULL AUTO pressed leaves the demo for the title. Never frozen.
#include "core/game_state.h"
#include "core/panel.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

enum { DemoWatching = 0, DemoLeaving = 10 };

// The buttons in the order they are tested, each with its hold counter.
struct DemoButton {
  int Mask;     // index into ButtonMasks
  int Counter;  // index into InputHoldCounters
};
const DemoButton DemoButtons[4] = {
    {MaskShot, 4}, {MaskBomb, 6}, {MaskBurst, 5}, {MaskFullAuto, 7},
};

}  // namespace

void UpdateDemonstration(GamePanel* p) {
  switch (p->State) {
    case DemoWatching:
      for (const DemoButton& b : DemoButtons) {
        int pad = ReadPadState(InputPad1AndKeyboard);
        StepHoldCounter(InputHoldCounters[b.Counter], (pad & ButtonMasks[b.Mask]) != 0);
        if (InputHoldCounters[b.Counter] == 1) {
          p->State = DemoLeaving;
          return;
        }
      }
      break;
    case DemoLeaving:
      ChangeScene(SceneTitle);
      p->Active = 0;
      break;
    default:
      break;
  }
}

void DrawDemonstration(GamePanel* p) {
  static const char kText[] = "DEMONSTRATION";
  int a = PulseOpacity(static_cast<double>(p->DrawCounter), 100, 155);
  for (int i = 0; kText[i] != '\0'; i++) {
    SetBlendMode(BlendAlpha, a);
    DrawImageRotated(static_cast<int>(18 * i + 212), 64, 1.5, 0, GlyphTable[static_cast<int>(kText[i])],
                     1, 0, 0);
    SetBlendMode(BlendAlpha, 255);
  }
  p->DrawCounter++;
}
