// The panel framework: opening panels in kind order, the per-frame pass, the
// dispatch by kind, and the text and input helpers the panels share.
#include <cmath>
#include <cstring>

#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/object_lists.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/state_hash.h"
#include "platform/platform.h"

namespace {

// Every field 0, Active 1, the kind in both kind fields.
void InsertPanel(int kind, Enemy* owner) {
  // One static buffer is reused for each insert and zeroed each time. Every field of a new panel
  // therefore starts at 0 unless it is set below.
  static GamePanel fresh;
  std::memset(static_cast<void*>(&fresh), 0, sizeof fresh);
  fresh.Active = 1;
  fresh.OrderKind = kind;
  fresh.Kind = kind;
  // Only the boss gauge passes an owner. Other kinds keep the zeroed Owner.
  if (owner != nullptr) fresh.Owner = EnemyRef::To(owner);
  // Before the first panel of a lower kind: among equal kinds the older comes first.
  PanelList.InsertBeforeFirst(fresh, [kind](const GamePanel& o) { return o.OrderKind < kind; });
}

}  // namespace

// Equal kinds keep opening order, because the new panel goes before the first panel of a lower
// kind, after all of its own kind.
void OpenPanel(int kind) { InsertPanel(kind, nullptr); }

void OpenBossGauge(Enemy* owner) { InsertPanel(PanelBossGauge, owner); }

// A panel is drawn only if its update left it active, so a panel that closes in its update is not
// drawn on that frame.
void RunPanels() {
  PanelList.Pass([](GamePanel& p) {
    UpdatePanel(&p);
    if (p.Active) DrawPanel(&p);
  });
}

// Kind values with no case are neither updated nor drawn, and they stay in the list.
void UpdatePanel(GamePanel* panel) {
  switch (panel->Kind) {
    case PanelPause: UpdatePauseMenu(panel); break;
    case PanelContinue: UpdateContinuePanel(panel); break;
    case PanelStageStart: UpdateStageStart(panel); break;
    case PanelWarning: UpdateWarning(panel); break;
    case PanelStageClear: UpdateStageClear(panel); break;
    case PanelBossGauge: UpdateBossGauge(panel); break;
    case PanelDemonstration: UpdateDemonstration(panel); break;
    case PanelEnding: UpdateEndingPanel(panel); break;
    default: break;
  }
}

void DrawPanel(GamePanel* panel) {
  switch (panel->Kind) {
    case PanelPause: DrawPauseMenu(panel); break;
    case PanelContinue: DrawContinuePanel(panel); break;
    case PanelStageStart: DrawStageStart(panel); break;
    case PanelWarning: DrawWarning(panel); break;
    case PanelStageClear: DrawStageClear(panel); break;
    case PanelBossGauge: DrawBossGauge(panel); break;
    case PanelDemonstration: DrawDemonstration(panel); break;
    case PanelEnding: DrawEndingPanel(panel); break;
    default: break;
  }
}

void ClearPanels() { PanelList.Clear(); }

// Every panel field is fed in list order. Two states hash alike only if their panels match field
// by field and stand in the same order.
void HashPanels(StateHasher& h) {
  PanelList.ForEach([&](GamePanel& p) {
    h.AddValue(p.Active); h.AddValue(p.State); h.AddValue(p.Frame); h.AddValue(p.Cursor);
    h.AddValue(p.ShadeAlpha); h.AddValue(p.RepeatDelay); h.AddValue(p.OrderKind);
    h.AddValue(p.Kind); h.AddRef(p.Owner); h.AddValue(p.ColumnAlpha); h.AddValue(p.ColumnHeight);
    h.AddValue(p.GaugeShown); h.AddValue(p.BarLength); h.AddValue(p.LineScale);
    h.AddValue(p.LineAlpha); h.AddValue(p.Slide); h.AddValue(p.DrawCounter);
    h.AddValue(p.BonusShown); h.AddValue(p.MedalCount); h.AddValue(p.Multiplier);
    h.AddValue(p.BonusTotal);
  });
}

// ---- shared helpers ---------------------------------------------------------------

int PulseOpacity(double degrees, double amplitude, double centre) {
  // Takes degrees, not radians. For example, PulseOpacity(90, 100, 155) gives 255, and 270 gives
  // 55.
  return static_cast<int>(std::sin(degrees * RadPerDegree) * amplitude + centre);
}

void DrawGlyphRow(const char* text, int x, int y) {
  if (text == nullptr) return;
  for (int i = 0; text[i] != '\0'; i++) {
    if (text[i] == ' ') continue;
    // Each character takes a 12 px step even when it is a space. Spaces only skip the drawing, so
    // padded strings keep their width.
    DrawImage(x + 12 * i, y, GlyphOf(GlyphTable, text[i]), 1);
  }
}

void DrawGlyphRowCentred(const char* text, int y) {
  if (text == nullptr) return;
  int n = static_cast<int>(std::strlen(text));
  // Half of 12 px per character is 6n. For example, "SOME DAY." has 9 characters and starts at x =
  // 266.
  DrawGlyphRow(text, 320 - 6 * n, y);
}

// Returns true on a growing step only if the sum lands exactly on 1.0. A scale that passes 1.0 is
// clamped, and it reports true on the following call.
bool GrowLine(double& scale) {
  if (scale < 1.0) {
    scale += 0.1;
    return scale == 1.0;
  }
  scale = 1.0;
  return true;
}

// Unlike GrowLine, this clamps and reports true on the same step that reaches or passes 1.0.
bool GrowLineToEnd(double& scale) {
  if (scale < 1.0) scale += 0.1;
  if (scale < 1.0) return false;
  scale = 1.0;
  return true;
}

bool ShotPressed() {
  bool down = (ReadPadState(InputPad1AndKeyboard) & ButtonMasks[MaskShot]) != 0;
  StepHoldCounter(InputHoldCounters[4], down);
  // True only on a frame where SHOT is down and hold counter 4 reads 1 after the step. It shares
  // counter 4 with StepMenuKeys and the demo banner.
  return down && InputHoldCounters[4] == 1;
}

void HoldButtonsAlreadyDown() {
  struct HeldButton {
    int Mask;     // index into ButtonMasks
    int Counter;  // index into InputHoldCounters
  };
  static const HeldButton Buttons[4] = {
      {MaskShot, 4}, {MaskBurst, 5}, {MaskBomb, 6}, {MaskFullAuto, 7},
  };
  int pad = ReadPadState(InputPad1AndKeyboard);
  for (const HeldButton& b : Buttons) {
    // A held button's counter is set to 2, not 1, and a released one's to 0. The checks for a
    // counter of 1 then do not fire for a button already down when the panel opens.
    InputHoldCounters[b.Counter] = (pad & ButtonMasks[b.Mask]) != 0 ? 2 : 0;
  }
}

// Up and down act when their counter reads 2, then lock further moves for 6 frames. UP wins when
// both are held. SHOT is accepted only once more than 60 frames have passed since the panel opened
// or since the last accepted SHOT.
bool StepMenuKeys(GamePanel* panel, int rows) {
  panel->Frame++;
  int pad = ReadPadState(InputPad1AndKeyboard);
  if (panel->RepeatDelay > 0) {
    panel->RepeatDelay--;
  } else {
    bool upActed = false;
    if ((pad & PadUp) != 0) {
      StepHoldCounter(InputHoldCounters[0], true);
      if (InputHoldCounters[0] == 2) {
        PlaySoundEffect(SoundCursor);
        panel->Cursor--;
        // Wraps: with 3 rows, UP from row 0 gives row 2. Going down, row 2 wraps back to row 0.
        if (panel->Cursor < 0) panel->Cursor = rows - 1;
        panel->RepeatDelay = 6;
        upActed = true;
      }
    } else {
      InputHoldCounters[0] = 0;
    }
    if (!upActed) {
      if ((pad & PadDown) != 0) {
        StepHoldCounter(InputHoldCounters[1], true);
        if (InputHoldCounters[1] == 2) {
          PlaySoundEffect(SoundCursor);
          panel->Cursor++;
          if (panel->Cursor > rows - 1) panel->Cursor = 0;
          panel->RepeatDelay = 6;
        }
      } else {
        InputHoldCounters[1] = 0;
      }
    }
  }
  if ((pad & ButtonMasks[MaskShot]) != 0) {
    StepHoldCounter(InputHoldCounters[4], true);
    // Frame is reset on acceptance, so a second choice needs another 61 frames of this function
    // being called.
    if (InputHoldCounters[4] == 1 && panel->Frame > 60) {
      PlaySoundEffect(SoundDecide);
      panel->Frame = 0;
      return true;
    }
  } else {
    InputHoldCounters[4] = 0;
  }
  return false;
}
