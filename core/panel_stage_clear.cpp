// The stage clear (kind 4), opened by a boss's death: 180 frames of play, then
// the field is emptied and the medals are tallied into a bonus; after the
// last stage the lives in stock turn into points. The ship flies off through
// a white fade, and the panel starts the next stage, the ending, or ends the run.
// It stands still while paused.
#include <cstdint>
#include <cstdio>

#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_bullet.h"
#include "core/fade_text.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/hud.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {

enum {
  ClearTally = 0, ClearPlaying = 1, ClearOpeningLines = 5, ClearCounting = 6, ClearBonusShown = 7,
  ClearLifeBonus = 10, ClearWaiting = 80, ClearClosingLines = 90, ClearDeparting = 100,
  ClearFlyingOff = 250, ClearHandOver = 300,
};
enum { LastStage = 5, EndingFirstStage = 18 };
enum { LifeBonus = 10000000 };

// The stage just cleared: 1-5, or 1-6 for the practice starts 11-16 (6 the extra boss).
int ClearedStage() {
  int s = StageState.StageNumber;
  return s > 10 ? s - 10 : s;
}

void ShrinkToZero(double& v, double step) {
  if (v > 0) {
    v -= step;
  } else {
    v = 0;
  }
}

// Where a run that ends here goes: the attract demo back to the title (the
// replay select would start another demo at once), a replay to the replay
// select, a practice run to name entry.
int RunEndScene() {
  if (AttractDemo) return SceneTitle;
  if (ReplayPlayback) return SceneReplaySelect;
  return SceneNameEntry;
}

void HandOver() {
  if (PracticeRun) {
    ChangeScene(RunEndScene());
    return;
  }
  int next = StageState.StageNumber + 1;
  if (next <= LastStage) {
    ResetHudState(&HudState);
    ResetStageTimers();
    PlaceShipForEntry();
    CurrentPlayerState = PlayerNextStage;
    PlayerSubState = 0;
    StateTimer = 0;
    StageState.StageNumber = next;
  } else {
    StageState.StageNumber = next;
    if (ReplayPlayback) {
      ChangeScene(RunEndScene());
    } else {
      EnterEndingSequence();
    }
  }
  if (!AttractDemo && !ReplayPlayback) MarkProgress(PlayerShipType, DifficultyMode, next);
}

}  // namespace

void EnterEndingSequence() {
  // The ending stages read the run's ship from the record and the selection,
  // and the variant as the run had it; the ship itself has flown off (state 10).
  ResetStageTimers();
  StageState.StageNumber = EndingFirstStage;
  RunRecord[1] = PlayerShipType;
  SelectedShip = PlayerShipType;
}

void UpdateStageClear(GamePanel* p) {
  if (Paused == 1) return;
  switch (p->State) {
    case ClearTally: {
      p->MedalCount = CollectedItemCount;
      p->Multiplier = 50 * (ClearedStage() + 1);
      // Kept within the score cap, so the count-up never overflows.
      int64_t bonus = static_cast<int64_t>(p->MedalCount) * p->Multiplier;
      if (bonus > ScoreCap) bonus = ScoreCap;
      if (bonus < 0) bonus = 0;
      p->BonusTotal = static_cast<int>(bonus);
      p->State = ClearPlaying;
      break;
    }
    case ClearPlaying:
      if (p->Frame == 120) PlayBgm(BgmClear);
      if (p->Frame == 180) {
        ClearEnemies();
        ClearEffects();
        ClearEnemyBullets();
        StageClearShown = 1;
        p->Frame = 0;
        p->State = ClearOpeningLines;
      } else {
        p->Frame++;
      }
      break;
    case ClearOpeningLines:
      if (GrowLine(p->LineScale[0])) GrowLine(p->LineScale[1]);
      if (p->LineScale[1] == 1.0) GrowLine(p->LineScale[2]);
      if (p->LineScale[2] == 1.0) p->State = ClearCounting;
      break;
    case ClearCounting:
      if (p->BonusShown + 11111 < p->BonusTotal) {
        p->BonusShown += 111111;
        if (p->BonusShown >= p->BonusTotal) {
          p->BonusShown = p->BonusTotal;
          p->State = ClearBonusShown;
        }
      } else {
        p->BonusShown = p->BonusTotal;
        p->State = ClearBonusShown;
      }
      break;
    case ClearBonusShown:
      if (p->Frame == 180) {
        AddScore(p->BonusShown);
        p->BonusShown = 0;
        PlaySoundEffect(SoundDecide);
        p->Frame = 0;
        p->State = (StageState.StageNumber == LastStage && !PracticeRun) ? ClearLifeBonus : ClearWaiting;
      } else {
        p->Frame++;
      }
      break;
    case ClearLifeBonus:
      if (Lives < 1) {
        p->Frame = 0;
        p->State = ClearWaiting;
        break;
      }
      if (p->Frame > 120 && p->Frame % 60 == 0) {
        PlaySoundEffect(SoundLBonus);
        Lives--;
        AddScore(LifeBonus);
      }
      p->Frame++;
      break;
    case ClearWaiting:
      if (p->Frame == 100) {
        p->Frame = 0;
        p->State = ClearClosingLines;
      } else {
        p->Frame++;
      }
      break;
    case ClearClosingLines:
      ShrinkToZero(p->LineScale[0], 0.1);
      ShrinkToZero(p->LineScale[1], 0.1);
      ShrinkToZero(p->LineScale[2], 0.1);
      ShrinkToZero(HudState.SlideIn, 0.02);
      if (p->LineScale[0] == 0 && p->LineScale[1] == 0 && p->LineScale[2] == 0 &&
          HudState.SlideIn == 0) {
        p->State = ClearDeparting;
      }
      break;
    case ClearDeparting:
      BgmFadeRequest = 1;
      StartScreenFade(0, 0, 3);
      SnapOptionsToShip();
      CurrentPlayerState = PlayerDeparting;
      PlayerSubState = 0;
      StateTimer = 0;
      p->Frame = 0;
      p->State = ClearFlyingOff;
      break;
    case ClearFlyingOff:
      if (ScreenFade.FadePhase == 2 && BgmFadeRequest == 0 && CurrentPlayerState == PlayerGone) {
        StartScreenFade(1, 0, 3);
        p->State = ClearHandOver;
      }
      break;
    case ClearHandOver:
      HandOver();
      StageClearShown = 0;
      p->Active = 0;
      break;
    default:
      break;
  }
}

void DrawStageClear(GamePanel* p) {
  char text[16];
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 100, p->LineScale[0], 0, ImageOf(PicWnd), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
  DrawTextCentredScaled("STAGE CLEAR!", 320, 100, 255, 0, p->LineScale[0] * 1.5);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 220, p->LineScale[1], 0, ImageOf(PicWnd2), 1, 0, 0);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(248, 198, p->LineScale[1] * 0.5, 0, ItemFrames[(p->DrawCounter / 2) % 50], 1, 0, 0);
  if (p->LineScale[1] == 1.0) {
    std::snprintf(text, sizeof text, "%d", p->MedalCount);
    DrawTextScaled(text, 196, 198, 0, 1.0);
    DrawTextScaled("X", 220, 198, 0, 1.0);
    std::snprintf(text, sizeof text, "%d", p->Multiplier);
    for (int i = 0; text[i] != '\0'; i++) {
      DrawImageRotated(378 + 12 * i, 198, 1.0, 0, GlyphTable[static_cast<int>(text[i])], 1, 0, 0);
    }
  }
  std::snprintf(text, sizeof text, "%d", p->BonusShown);
  DrawTextScaled(text, 282, 240, 0, p->LineScale[2] * 2);
  p->DrawCounter++;
}
