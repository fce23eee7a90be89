// The stage-5 mid-boss (kind 140): its frame, points, chains, program,
// movement, death and hit rectangles. Its patterns are in
// stage5_midboss_patterns.cpp. It is drawn from the points.
#include "bosses/stage5_midboss.h"

#include <cmath>
#include <cstring>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

// The per-frame chain step, full chain lengths, arm slide, pattern frame limits and death frames.
enum {
  ChainStep = 2,
  CentreChainFull = 400, SideChainFull = 360, ArmSpread = 50,
  Pattern4Frames = 800, Pattern6Frames = 900,
  DeathExplodeBelow = 160, DeathEndFrame = 200,
};

// The slides and chain lengths are kept in the anchor arrays at the Midboss* indices.
double& LeftSlide(Enemy* e) { return e->AnchorX[MidbossLeftSlide]; }
double& RightSlide(Enemy* e) { return e->AnchorX[MidbossRightSlide]; }
double& CentreLength(Enemy* e) { return e->AnchorY[MidbossCentreLength]; }
double& LeftLength(Enemy* e) { return e->AnchorY[MidbossLeftLength]; }
double& RightLength(Enemy* e) { return e->AnchorY[MidbossRightLength]; }

void SetPoint(double* xs, double* ys, int i, double x, double y) {
  xs[i] = x;
  ys[i] = y;
}

// Places muzzle m at an offset from the given anchor's current point.
void SetMuzzle(Enemy* e, int m, int anchor, double dx, double dy) {
  e->MuzzleX[m] = e->AnchorX[anchor] + dx;
  e->MuzzleY[m] = e->AnchorY[anchor] + dy;
}

// The headings the chain step writes; nothing of this kind reads them.
void StepChain(double* xs, double* ys, double targetX, double targetY, double reach) {
  // Scratch space for the headings, dropped on return.
  double headings[8];
  StepTowardClamped(xs, ys, headings, targetX, targetY, ChainStep, reach);
}

// One random explosion within half the width and 30 less than half the height of the body, with
// sound and debris.
void DeathExplosion(Enemy* e) {
  const int dx = RandomSpreadAbs(e->Width / 2);
  const int dy = RandomSpreadAbs(e->Height / 2 - 30);
  SpawnEffect(e->ExplosionType, e->PosX + dx, e->PosY + dy, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisBurst(e->PosX, e->PosY, 80, 60);
}

// Drops items, plus a bomb item unless UnrankedVariant is set. Blows up every link of the three
// chains, sets BonusWaveFlag and clears the enemy.
void DeathEnd(Enemy* e) {
  DropItems(e, e->ItemCount);
  if (!UnrankedVariant) AddBombItem(e);
  SpawnExplosionRing(e, e->ExplosionType);
  for (int k = 0; k < 8; k++) {
    SpawnEffect(e->ExplosionType, e->PartX[k], e->PartY[k], 90, 1.0);
    SpawnEffect(e->ExplosionType, e->Part2X[k], e->Part2Y[k], 90, 1.0);
    SpawnEffect(e->ExplosionType, e->Part3X[k], e->Part3Y[k], 90, 1.0);
  }
  for (int i = 0; i < 60; i++) SpawnDebrisPiece(e->PosX, e->PosY, 160, 120);
  StageState.BonusWaveFlag = 1;
  PlaySoundEffect(SoundExplo);
  ApplyScoreRule(e);
  ClearEnemy(e);
}

void LayHitRect(Enemy* e, int r, double x, double y, double half) {
  e->HitLeft[r] = x - half;
  e->HitRight[r] = x + half;
  e->HitTop[r] = y - half;
  e->HitBottom[r] = y + half;
}

}  // namespace

// Sets the arm ends and hanging heads from the position, slides and lengths. It then pins each
// chain's link 7 at its root, steps it toward its head within the current length, and places the
// muzzles on the new anchors last.
void PlaceStage5MidbossPoints(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  const double sL = LeftSlide(e), sR = RightSlide(e);
  SetPoint(e->AnchorX, e->AnchorY, 3, x - 100 + sL, y);
  SetPoint(e->AnchorX, e->AnchorY, 4, x + 100 + sR, y);
  SetPoint(e->AnchorX, e->AnchorY, 1, x - 116 + sL, y + 80 + LeftLength(e));
  SetPoint(e->AnchorX, e->AnchorY, 2, x + 116 + sR, y + 80 + RightLength(e));
  SetPoint(e->AnchorX, e->AnchorY, 0, x, y + 40 + CentreLength(e));
  SetPoint(e->PartX, e->PartY, 7, x - 116 + sL, y + 80);
  SetPoint(e->Part2X, e->Part2Y, 7, x + 116 + sR, y + 80);
  SetPoint(e->Part3X, e->Part3Y, 7, x, y);
  StepChain(e->PartX, e->PartY, e->AnchorX[1], e->AnchorY[1], LeftLength(e));
  StepChain(e->Part2X, e->Part2Y, e->AnchorX[2], e->AnchorY[2], RightLength(e));
  StepChain(e->Part3X, e->Part3Y, e->AnchorX[0], e->AnchorY[0], CentreLength(e));
  SetMuzzle(e, 0, 0, 0, 48);
  SetMuzzle(e, 1, 1, 0, 40);
  SetMuzzle(e, 2, 2, 0, 40);
  SetMuzzle(e, 3, 3, 28, -12);
  SetMuzzle(e, 4, 4, -28, -12);
  SetMuzzle(e, 5, 3, -16, 52);
  SetMuzzle(e, 6, 4, 16, 52);
}

// Opens the gauge on the first frame and goes straight into phase 1. Phase 2, set from outside,
// becomes the death in the same frame.
void UpdateStage5Midboss(Enemy* e) {
  PlaceStage5MidbossPoints(e);
  if (e->Phase == 0) {
    OpenBossGauge(e);
    e->Phase = 1;
  }
  if (e->Phase == 1) Stage5MidbossPhase1(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Stage5MidbossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
  Stage5MidbossMove(e);
}

void Stage5MidbossMove(Enemy* e) {
  // Enters at speed 8 and brakes by 0.2 per frame, stopping after about 40 frames.
  if (e->MoveMode == MidbossArrive) {
    if (e->MoveStep == 0) {
      e->VelY = 8;
      e->MoveStep = 10;
    }
    // The braking frame that takes the speed to 0 is already the stop.
    if (e->VelY > 0) e->VelY -= 0.2;
    if (!(e->VelY > 0)) {
      e->VelY = 0;
      e->MoveMode = MidbossStop;
    }
  }
  if (e->MoveMode == MidbossSway) {
    e->VelX = std::cos(e->MoveFrames * RadPerDegree) * 0.2;
    e->VelY = std::sin((3 * e->MoveFrames) * RadPerDegree) * 0.2;
    e->MoveFrames++;
  }
  if (e->MoveMode == Midboss5Leave) e->VelY = -1;
  if (e->MoveMode == MidbossStop) {
    e->VelX = 0;
    e->VelY = 0;
  }
  if (e->MoveMode == MidbossSink) {
    e->VelX = 0;
    e->VelY = 0.5;
  }
}

// Arrives, sways, and runs patterns 1 and 2 until each returns 5. It lowers the centre chain to
// 400 with pattern 3, runs pattern 4 for 801 calls and raises the chain. It spreads the arms,
// lowers both side chains to 360 with pattern 5, runs pattern 6 for 901 calls, raises them, closes
// the arms and leaves.
void Stage5MidbossPhase1(Enemy* e) {
  int& step = e->SequencerStep;
  int& frames = e->SequencerFrames;
  if (step == 0) {
    e->MoveMode = MidbossArrive;
    step = 5;
  }
  if (step == 5 && e->MoveMode == MidbossStop) {
    e->MoveMode = MidbossSway;
    step = 10;
  }
  if (step == 10 && Stage5MidbossPattern1(e) == 5) {
    ResetPatternWork(e);
    step = 15;
  }
  if (step == 15 && StepWait(e, 30)) step = 20;
  if (step == 20 && Stage5MidbossPattern2(e) == 5) {
    ResetPatternWork(e);
    step = 30;
  }
  if (step == 30) {
    if (CentreLength(e) < CentreChainFull) {
      CentreLength(e) += 2;
      Stage5MidbossPattern3(e);
    } else {
      ResetPatternWork(e);
      // The full-length frame clears the work and makes one fresh call of pattern 3.
      Stage5MidbossPattern3(e);
      step = 40;
    }
  }
  if (step == 40) {
    Stage5MidbossPattern4(e);
    if (frames == Pattern4Frames) {
      frames = 0;
      ResetPatternWork(e);
      step = 50;
    } else {
      frames++;
    }
  }
  if (step == 50) {
    if (CentreLength(e) > 0) {
      CentreLength(e) -= 2;
      Stage5MidbossPattern3(e);
    } else {
      ResetPatternWork(e);
      step = 60;
    }
  }
  if (step == 60) {
    if (RightSlide(e) < ArmSpread) RightSlide(e) += 2;
    if (LeftSlide(e) > -ArmSpread) LeftSlide(e) -= 2;
    // Exact equality holds because the slides move by 2 from 0 to ±50.
    if (LeftSlide(e) == -ArmSpread && RightSlide(e) == ArmSpread) step = 70;
  }
  if (step == 70) {
    if (LeftLength(e) < SideChainFull) {
      LeftLength(e) += 2;
      Stage5MidbossPattern5(e);
      // The right chain copies the left's length, so the two always match.
      RightLength(e) = LeftLength(e);
    } else {
      RightLength(e) = LeftLength(e);
      ResetPatternWork(e);
      step = 80;
    }
  }
  if (step == 80) {
    Stage5MidbossPattern6(e);
    if (frames == Pattern6Frames) {
      frames = 0;
      ResetPatternWork(e);
      step = 90;
    } else {
      frames++;
    }
  }
  if (step == 90) {
    if (LeftLength(e) > 0) {
      // Raised 5 per frame; 360 is a multiple of 5, so the length lands exactly on 0.
      LeftLength(e) -= 5;
      RightLength(e) = LeftLength(e);
    } else {
      RightLength(e) = LeftLength(e);
      ResetPatternWork(e);
      step = 100;
    }
  }
  if (step == 100) {
    if (RightSlide(e) > 0) RightSlide(e) -= 2;
    if (LeftSlide(e) < 0) LeftSlide(e) += 2;
    if (LeftSlide(e) == 0 && RightSlide(e) == 0) {
      // Flies off the top; the escape test removes it without score.
      e->MoveMode = Midboss5Leave;
      step = 110;
    }
  }
}

// Sinks at 0.5 per frame, explodes every 5 frames until frame 160, and finishes at frame 200. Type
// 25 explosions are used when it was killed in a burst.
void Stage5MidbossDeath(Enemy* e) {
  int& step = e->SequencerStep;
  int& t = e->SequencerFrames;
  if (step == 0) {
    e->MoveMode = MidbossSink;
    e->ShotCollisionMode = CollideNothing;
    e->ExplosionType = e->KilledInBurst ? 25 : 24;
    StartSweep(SweepDeathCancel);
    step = 10;
  }
  if (step == 10) {
    if (t % 5 == 0 && t < DeathExplodeBelow) DeathExplosion(e);
    if (t == DeathEndFrame) {
      t = 0;
      step = 20;
    } else {
      t++;
    }
  }
  if (step == 20) DeathEnd(e);
}

// Rect 0 is the body, 1 and 3 fixed shoulder boxes, 2 and 4 the sliding arm ends, and 5 to 7 the
// heads. Rects 8 to 15 and 16 to 23 are the side chain links, and 24 to 29 the centre links 1 to
// 6.
void LayoutStage5MidbossHitRects(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  LayHitRect(e, 0, x, y - 8, 48);
  LayHitRect(e, 1, x - 88, y - 20, 32);
  LayHitRect(e, 2, e->AnchorX[3], e->AnchorY[3] + 20, 32);
  LayHitRect(e, 3, x + 88, y - 20, 32);
  LayHitRect(e, 4, e->AnchorX[4], e->AnchorY[4] + 20, 32);
  for (int h = 0; h < 3; h++) LayHitRect(e, 5 + h, e->AnchorX[h], e->AnchorY[h], 32);
  for (int k = 0; k < 8; k++) {
    LayHitRect(e, 8 + k, e->PartX[k], e->PartY[k] + 4, 20);
    LayHitRect(e, 16 + k, e->Part2X[k], e->Part2Y[k] + 4, 20);
  }
  for (int k = 1; k <= 6; k++) LayHitRect(e, 23 + k, e->Part3X[k], e->Part3Y[k] + 4, 20);
}

// Chain links are drawn first, so the heads and body cover them.
void DrawStage5Midboss(Enemy* e) {
  const int link = ImageOf(PicEmy140_link);
  for (int i = 0; i < 8; i++) {
    DrawTinted(e, link, e->PartX[i], e->PartY[i]);
    DrawTinted(e, link, e->Part2X[i], e->Part2Y[i]);
    DrawTinted(e, link, e->Part3X[i], e->Part3Y[i]);
  }
  DrawTinted(e, ImageOf(PicEmy140_2), e->AnchorX[1], e->AnchorY[1]);
  DrawTinted(e, ImageOf(PicEmy140_2), e->AnchorX[2], e->AnchorY[2]);
  DrawTinted(e, ImageOf(PicEmy140_1), e->AnchorX[0], e->AnchorY[0]);
  DrawTinted(e, ImageOf(PicEmy140), e->PosX, e->PosY - 24);
  DrawTinted(e, ImageOf(PicEmy140_3), e->AnchorX[3], e->AnchorY[3]);
  DrawTinted(e, ImageOf(PicEmy140_4), e->AnchorX[4], e->AnchorY[4]);
}
