// The ending riser (kind 410): the player's ship rising out of the last
// battle. It climbs, hovers, fades the screen to white with its departure
// sound, speeds off upward and then hands over to the ending's picture stage.
#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_draw.h"
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"

namespace {

enum { StepRise = 0, StepHover = 10, StepDepart = 20, StepEndStage = 30 };

// True (and the counter back at 0) on the frame the step's count reaches n.
bool CountTo(Enemy* e, int n) {
  if (e->SequencerFrames == n) {
    e->SequencerFrames = 0;
    return true;
  }
  e->SequencerFrames++;
  return false;
}

void DrawLit(int handle, double x, double y) {
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1.0, 0.0, handle, 1);
  SetBlendMode(BlendAlpha, 255);
}

}  // namespace

void UpdateEndingRiser(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == StepRise) {
    e->VelY = -1.0;
    if (CountTo(e, 300)) step = StepHover;
  }
  if (step == StepHover) {
    e->VelY = 0.2;
    if (CountTo(e, 120)) {
      step = StepDepart;
      // The ending plays its sound whatever the sound settings say.
      const int sound = SelectedShip == 4 ? SoundEveDecide : SoundDeparture;
      PlaySoundEffect(sound);
      StartScreenFade(0, 0, 3);
    }
  }
  if (step == StepDepart) {
    if (e->VelY > -10.0) e->VelY -= 0.2;
    if (CountTo(e, 200)) step = StepEndStage;
  }
  if (step == StepEndStage) {
    ClearEffects();
    ResetStageTimers();
    StageState.StageNumber = 19;
    ApplyScoreRule(e);
    ClearEnemy(e);
  }
}

void DrawEndingRiser(Enemy* e) {
  const int t = e->AnimationCounter;
  const int s = RunRecord[1];
  const double x = e->PosX, y = e->PosY;
  const int row = (t / 8) % 2;
  const bool variant = UnrankedVariant != 0;
  if (s == 4) {
    DrawLit(ImageOf(PicShip4_burn, (t / 4) % 32), x, y + 32);
    DrawLit(ImageOf(variant ? PicShip4_v : PicShip4, ((t / 6) % 4) * 13 + 6), x, y);
  } else {
    int flame = PicMyship_burn, ship = PicMyship;
    if (s == 0) ship = variant ? PicShip0_v : PicMyship;
    if (s == 1) {
      flame = PicMyship2_burn;
      ship = variant ? PicShip1_v : PicMyship2;
    }
    if (s == 2) ship = variant ? PicShip2_v : PicShip2;
    if (s == 3) {
      flame = PicMyship4_burn;
      ship = variant ? PicShip3_v : PicShip3;
    }
    DrawLit(ImageOf(flame, row * 7 + 3), x, y);
    DrawEnemySprite(ImageOf(ship, 3), e->TintState, x, y, 1.0, 0.0, 255);
  }
  e->AnimationCounter++;
}

void RunEndingRiser(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) UpdateEndingRiser(e);
}
