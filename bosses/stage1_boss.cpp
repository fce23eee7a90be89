// The stage-1 boss (kind 200): it descends, fights phase 1, docks its side
// parts in the break of phase 2, fights phase 3 with the part-ring launches,
// and dies into the stage-clear panel.
#include "bosses/stage1_boss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "core/effect.h"
#include "core/enemy_draw.h"
#include "core/panel.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

enum { BossPartKind = 202, BossBgm = 8 };

const DeathTiming BossDeathTiming = {240, 300};

const SequencerRow Phase1Steps[] = {
    {0, SeqWait, 200, nullptr, 0, 30},
    {30, SeqPatternFor, 580, Stage1BossPattern1, 0, 35},
    {35, SeqWait, 120, nullptr, 0, 40},
    {40, SeqPatternUntil, 0, Stage1BossPattern2, 1, 55},
    {55, SeqWait, 60, nullptr, 0, 60},
    {60, SeqPatternFor, 300, Stage1BossPattern3, 0, 70},
    {70, SeqPatternUntilCounted, 0, Stage1BossPattern4, 10, 0},
};

const SequencerRow Phase3Steps[] = {
    {0, SeqWait, 120, nullptr, 0, 3},
    {3, SeqPatternFor, 580, Stage1BossPattern5, 0, 5},
    {5, SeqWait, 120, nullptr, 0, 20},
    {20, SeqPatternUntil, 0, Stage1BossPattern6, 10, 25},
    {25, SeqWait, 120, nullptr, 0, 30},
    {30, SeqPatternFor, 2000, Stage1BossLaunchParts, 0, 0},
};

// Phase 0: drop in at 8 px a frame, brake by 0.15, then fight.
void RunEntry(Enemy* e) {
  if (e->ActionStep == 0) {
    e->VelY = 8;
    OpenBossGauge(e);
    PlayBossMusic(BossBgm);
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10) {
    if (e->VelY > 0) {
      e->VelY -= 0.15;
    } else {
      e->VelY = 0;
      e->MoveMode = BossSway;
      e->ActionStep = 15;
      e->Phase = 1;
      e->ShotCollisionMode = CollideShotsAndBody;
    }
  }
}

}  // namespace

void UpdateStage1Boss(Enemy* e) {
  if (e->Phase == 0) RunEntry(e);
  if (e->Phase == 1) Stage1BossPhase1(e);
  if (e->Phase == 2) Stage1BossPhase2(e);
  if (e->Phase == 3) Stage1BossPhase3(e);
  if (e->Phase == 4) e->Phase = 10;
  if (e->Phase == 10) Stage1BossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
  RunBossMove(e);
  PlaceStage1BossPoints(e);
}

void Stage1BossPhase1(Enemy* e) {
  RunSequencer(e, &e->SequencerStep, Phase1Steps, sizeof Phase1Steps / sizeof Phase1Steps[0]);
}

// The break: the old side parts blow off, the boss goes home, the docked
// parts slide in one after the other (each knocking the body sideways), and
// it goes home again to start phase 3.
void Stage1BossPhase2(Enemy* e) {
  int& step = e->ActionStep;
  if (step == 0) {
    StartSidePartsBreak(e, BossReturnHome);
    step = 3;
  }
  if (step == 3 && StepWait(e, 100)) step = 5;
  // Until home is reached the sway velocity of the break's start still applies.
  if (step == 5 && e->MoveMode == BossStill) {
    e->VelX = 0;
    e->VelY = 0;
    step = 10;
  }
  if (step == 10) {
    if (e->PartX[0] < 0) {
      e->PartX[0] += 20;
    } else {
      e->VelX = 15;
      PlaySoundEffect(SoundParts);
      step = 20;
    }
  }
  if (step == 20) {
    if (e->VelX > 0) {
      e->VelX -= 0.55;
    } else {
      step = 30;
    }
  }
  if (step == 30) {
    if (e->PartX[1] > 0) {
      e->PartX[1] -= 20;
    } else {
      e->VelX = -15;
      PlaySoundEffect(SoundParts);
      step = 40;
    }
  }
  if (step == 40) {
    if (e->VelX < 0) {
      e->VelX += 0.5;
    } else {
      step = 50;
      e->MoveMode = BossReturnHome;
    }
  }
  if (step == 50 && e->MoveMode == BossStill) EndPhaseBreak(e, BossSway, 3);
}

void Stage1BossPhase3(Enemy* e) {
  RunSequencer(e, &e->ActionStep, Phase3Steps, sizeof Phase3Steps / sizeof Phase3Steps[0]);
}

// Launch timer c = SlotCounterB[0], launches in the group k = SlotCounterD[0],
// finished groups m = SlotCounterD[1] (at most 3): one every 30 x (6 - m) frames,
// alternately from the right (drifting left) and the left upper gun.
int Stage1BossLaunchParts(Enemy* e) {
  int& c = e->SlotCounterB[0];
  int& k = e->SlotCounterD[0];
  int& m = e->SlotCounterD[1];
  if (c == 30 * (6 - m)) {
    if (k % 2 == 0) {
      SpawnChildEnemy(BossPartKind, e, e->MuzzleX[6] - 140, e->MuzzleY[6], 0, 0);
    } else {
      SpawnChildEnemy(BossPartKind, e, e->MuzzleX[5] - 140, e->MuzzleY[5], 1, 0);
    }
    k++;
    c = 0;
    PlayEnemyShotSound();
  }
  if (k == 3) {
    k = 0;
    if (m < 3) m++;
  }
  c++;
  return 0;
}

void Stage1BossDeath(Enemy* e) { RunBossDeath(e, BossDeathTiming, true); }

void PlaceStage1BossPoints(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  e->AnchorX[0] = x - 100;
  e->AnchorY[0] = y + 20;
  e->AnchorX[1] = x + 100;
  e->AnchorY[1] = y + 20;
  e->MuzzleX[0] = x - 32;
  e->MuzzleY[0] = y + 108;
  e->MuzzleX[1] = x + 32;
  e->MuzzleY[1] = y + 108;
  e->MuzzleX[2] = x - 120;
  e->MuzzleY[2] = y + 20;
  e->MuzzleX[3] = x + 120;
  e->MuzzleY[3] = y + 20;
  e->MuzzleX[4] = x;
  e->MuzzleY[4] = y + 20;
  e->MuzzleX[5] = x - 100;
  e->MuzzleY[5] = y - 20;
  e->MuzzleX[6] = x + 100;
  e->MuzzleY[6] = y - 20;
}

void DrawStage1Boss(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  const int flame = ImageOf(PicEmy_st1boss_fire, (e->AnimationCounter / 2) % 2);
  for (int side = -1; side <= 1; side += 2) {
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendAlpha, 255);
    DrawImageRotated(static_cast<int>(x + 68 * side), static_cast<int>(y + 120), 1.0, 0.0, flame, 1);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(BlendAlpha, 255);
  }
  DrawEnemySprite(ImageOf(PicEmy_st1boss_main), e->TintState, x, y, 1.0, 0.0, 255);
  if (e->Phase <= 1) {
    DrawEnemySprite(ImageOf(PicEmy_st1boss_parts1_l), e->TintState, x - 100, y + 20, 1.0, 0.0, 255);
    DrawEnemySprite(ImageOf(PicEmy_st1boss_parts1_r), e->TintState, x + 100, y + 20, 1.0, 0.0, 255);
  } else {
    DrawEnemySprite(ImageOf(PicEmy_st1boss_parts2_l), e->TintState, x - 130 + e->PartX[0], y + 20,
                    1.0, 0.0, 255);
    DrawEnemySprite(ImageOf(PicEmy_st1boss_parts2_r), e->TintState, x + 130 + e->PartX[1], y + 20,
                    1.0, 0.0, 255);
  }
  e->AnimationCounter++;
}

// ---- kind 201: the pre-form ------------------------------------------------------------

void UpdateStage1BossPreform(Enemy* e) {
  if (e->Phase == 0) {
    e->ActionFrames++;
    if (e->ActionFrames > 200) {
      if (e->Scale < 1.0) e->Scale += 0.005;
      if (e->VelY > -6.0) e->VelY -= 0.1;
    }
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    ApplyScoreRule(e);
    ClearEnemy(e);
  }
}

void DrawStage1BossPreform(Enemy* e) {
  DrawTinted(e, ImageOf(PicEmy_st1boss_main_pre), e->PosX, e->PosY, e->Scale);
}
