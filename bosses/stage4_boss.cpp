// The stage-4 boss (kind 230): entry, the three attack phases with their
// breaks, the death and the drawing.
#include "bosses/stage4_boss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {

// BossBgm is the track passed to PlayBossMusic at entry. DeathEndFrame is the DeathFrames value of
// the final explosion.
enum { BossBgm = 9, DeathEndFrame = 300 };

// These turn degree angles into unit vectors; heading 90 gives (0, 1).
double DirX(double a) { return std::cos(a * RadPerDegree); }
double DirY(double a) { return std::sin(a * RadPerDegree); }

void RunEntry(Enemy* e) {
  // Step 0 runs once: it sets heading 90, opens the gauge, starts the music and gives a VelY of 8.
  // Step 10 brakes 0.18 a frame, about 45 frames, then starts the sway and phase 1 with
  // SequencerStep back at 0 for its program.
  int& step = e->SequencerStep;
  if (step == 0) {
    e->Facing = 90;
    OpenBossGauge(e);
    PlayBossMusic(BossBgm);
    e->VelY = 8;
    step = 10;
  }
  if (step == 10) {
    if (e->VelY > 0) {
      e->VelY -= 0.18;
    } else {
      e->VelY = 0;
      e->MoveMode = Boss4Sway;
      e->Phase = 1;
      step = 0;
      e->ShotCollisionMode = CollideShotsAndBody;
    }
  }
}

void TurnHomeHeading(Enemy* e) {
  // Turns two degrees a frame, so a heading 180 off takes 90 frames.
  if (e->Facing != 90) TurnHeadingToward(e, 90, 2);
}

// The last step of a break: once the heading is back at 90, the next phase.
void EndBreak(Enemy* e, int nextPhase) {
  // The heading is stored in whole degrees, so the exact test against 90 can be met. Until then
  // the break holds in CollideStopShots.
  if (e->Facing != 90) return;
  e->ShotCollisionMode = CollideShotsAndBody;
  e->Phase = nextPhase;
  e->TimedOut = 0;
  e->ActionStep = 0;
  e->SequencerStep = 0;
  e->SequencerFrames = 0;
}

// Break step 10: home to (320, 90), then the given move.
void RunBreakReturn(Enemy* e, int thenMode) {
  // ActionFrames 0 marks the first frame, which starts ReturnHome. Arrive sets MoveMode to 0 on
  // arrival, and this check sees it on the next frame.
  if (e->ActionFrames == 0) e->MoveMode = Boss4ReturnHome;
  e->ActionFrames++;
  if (e->MoveMode == 0) {
    e->MoveMode = thenMode;
    e->ActionFrames = 0;
    e->ActionStep = 20;
  }
}

void DrawGlow(int frame, double x, double y) {
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 1.0, 0.0, frame, 1);
}

}  // namespace

void TurnHeadingToward(Enemy* e, double target, double step) {
  e->Facing = TurnWholeDegreesToward(e->Facing, target, step);
}

void Stage4BossPlaceAnchors(Enemy* e) {
  e->AnchorX[0] = e->PosX;
  e->AnchorY[0] = e->PosY;
  // In phases 0 and 1, wing anchors 4 and 5 sit 100 from the centre at 60 degrees either side of
  // the heading. Later they are zeroed, and the wings are no longer drawn.
  if (e->Phase <= 1) {
    e->AnchorX[4] = e->PosX + 100 * DirX(e->Facing + 60);
    e->AnchorY[4] = e->PosY + 100 * DirY(e->Facing + 60);
    e->AnchorX[5] = e->PosX + 100 * DirX(e->Facing - 60);
    e->AnchorY[5] = e->PosY + 100 * DirY(e->Facing - 60);
  } else {
    e->AnchorX[4] = e->AnchorY[4] = e->AnchorX[5] = e->AnchorY[5] = 0;
  }
}

void Stage4BossPlaceMuzzles(Enemy* e) {
  // Muzzle 0 is 32 ahead along the heading. Wing muzzles 4 and 5 are 120 out at 55 degrees either
  // side.
  e->MuzzleX[0] = e->PosX + 32 * DirX(e->Facing);
  e->MuzzleY[0] = e->PosY + 32 * DirY(e->Facing);
  if (e->Phase <= 1) {
    e->MuzzleX[4] = e->PosX + 120 * DirX(e->Facing + 55);
    e->MuzzleY[4] = e->PosY + 120 * DirY(e->Facing + 55);
    e->MuzzleX[5] = e->PosX + 120 * DirX(e->Facing - 55);
    e->MuzzleY[5] = e->PosY + 120 * DirY(e->Facing - 55);
  } else {
    e->MuzzleX[4] = e->MuzzleY[4] = e->MuzzleX[5] = e->MuzzleY[5] = 0;
  }
}

void UpdateStage4Boss(Enemy* e) {
  // Anchors and muzzles are placed first, from last frame's position and heading, so the phase
  // fires from them. Phase 6 turns into the death on the same frame, and movement comes last.
  Stage4BossPlaceAnchors(e);
  Stage4BossPlaceMuzzles(e);
  if (e->Phase == 0) RunEntry(e);
  if (e->Phase == 1) Stage4BossPhase1(e);
  if (e->Phase == 2) Stage4BossPhase2(e);
  if (e->Phase == 3) Stage4BossPhase3(e);
  if (e->Phase == 4) Stage4BossPhase4(e);
  if (e->Phase == 5) Stage4BossPhase5(e);
  if (e->Phase == 6) e->Phase = 10;
  if (e->Phase == 10) Stage4BossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
  Stage4BossMove(e);
}

void Stage4BossPhase1(Enemy* e) {
  int& step = e->SequencerStep;
  // Phase 1 is a cycle: pause 120, pattern 1 until 7 series, pause, pattern 2 until 3 waves,
  // pause, pattern 3 for 1000 frames, heading back home, pattern 4 until it reports 20, pause 300,
  // and round again.
  if (step == 0 && StepWait(e, 120)) step = 10;
  if (step == 10 && Stage4BossPattern1(e) == 7) {
    ResetPatternWork(e);
    step = 15;
  }
  if (step == 15 && StepWait(e, 120)) step = 20;
  if (step == 20) {
    const int waves = Stage4BossPattern2(e);
    // Counted by hand while pattern 2 runs and zeroed before step 25.
    e->SequencerFrames++;
    if (waves == 3) {
      ResetPatternWork(e);
      e->SequencerFrames = 0;
      step = 25;
    }
  }
  if (step == 25 && StepWait(e, 90)) step = 30;
  if (step == 30) {
    Stage4BossPattern3(e);
    if (StepWait(e, 1000)) {
      ResetPatternWork(e);
      step = 35;
    }
  }
  if (step == 35) {
    // The spin of pattern 3 is undone before pattern 4.
    TurnHeadingToward(e, 90, 2);
    // Needs both 240 frames and heading 90. A shorter-way turn at 2 degrees needs at most 90
    // frames, so the wait is 240 frames.
    if (e->SequencerFrames >= 240 && e->Facing == 90) {
      e->SequencerFrames = 0;
      step = 40;
    } else {
      e->SequencerFrames++;
    }
  }
  if (step == 40 && Stage4BossPattern4(e) == 20) step = 50;
  if (step == 50 && StepWait(e, 300)) {
    ResetPatternWork(e);
    step = 0;
  }
}

void Stage4BossPhase2(Enemy* e) {
  TurnHomeHeading(e);
  int& step = e->ActionStep;
  // Step 0 runs once on entering the break: shots are stopped, bullets swept, children timed out
  // and a debris ring spawned. From phase 2 on the wing points are zeroed.
  if (step == 0) {
    e->ShotCollisionMode = CollideStopShots;
    AddBulletSweep(e);
    MarkChildrenTimedOut(e);
    SpawnExplosionRing(e, ExplosionTypeOf(e));
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    PlaySoundEffect(SoundExplo);
    step = 10;
    e->ActionFrames = 0;
  }
  // Step 10 homes to (320, 90) and then sways up and down. Step 20 waits for heading 90 and opens
  // phase 3.
  if (step == 10) RunBreakReturn(e, Boss4SwayUpDown);
  if (step == 20) EndBreak(e, 3);
}

void Stage4BossPhase3(Enemy* e) {
  int& step = e->SequencerStep;
  // After 60 frames the pod flight starts. Step 20 waits for the movement to reach PodPatrol with
  // all pods out; 120 frames later pattern 5 runs for the rest of the phase.
  if (step == 0 && StepWait(e, 60)) {
    ResetPatternWork(e);
    e->MoveMode = Boss4PodFlight;
    step = 20;
  }
  if (step == 20 && e->MoveMode == Boss4PodPatrol) step = 30;
  if (step == 30 && StepWait(e, 120)) step = 40;
  if (step == 40) Stage4BossPattern5(e);
}

void Stage4BossPhase4(Enemy* e) {
  TurnHomeHeading(e);
  int& step = e->ActionStep;
  if (step == 0) {
    e->ShotCollisionMode = CollideStopShots;
    AddBulletSweep(e);
    MarkChildrenTimedOut(e);
    const int type = ExplosionTypeOf(e);
    SpawnEffect(type, e->PosX, e->PosY, 90, 1.0);
    // These explosions use the pods' anchors before they are zeroed below. Along with them come 60
    // wreck pieces at the body and at each pod, 240 in all.
    for (int pod = 1; pod <= 3; pod++) SpawnEffect(type, e->AnchorX[pod], e->AnchorY[pod], 90, 1.0);
    for (int i = 0; i < 60; i++) {
      SpawnWreckPiece(e->PosX, e->PosY);
      for (int pod = 1; pod <= 3; pod++) SpawnWreckPiece(e->AnchorX[pod], e->AnchorY[pod]);
    }
    PlaySoundEffect(SoundExplo);
    for (int pod = 1; pod <= 3; pod++) e->AnchorX[pod] = e->AnchorY[pod] = 0;
    step = 10;
  }
  if (step == 10) RunBreakReturn(e, Boss4Sway);
  if (step == 20) EndBreak(e, 5);
}

void Stage4BossPhase5(Enemy* e) {
  int& step = e->SequencerStep;
  // After 120 frames the rise begins, and Stage4BossMove carries on into the dashes.
  if (step == 0 && StepWait(e, 120)) {
    e->MoveMode = Boss4Rise;
    step = 10;
  }
  // Only the dash runs fire; the movement of this frame comes after.
  if (step == 10 && e->MoveStep == 10) Stage4BossPattern7(e);
}

void Stage4BossDeath(Enemy* e) {
  // t counts DeathFrames. Bursts come every 6 frames below 240, 40 in all, each with a 2-degree
  // turn toward 90. The drift home starts once on t = 0, and t = 300 ends the death.
  const int t = e->DeathFrames;
  const int type = ExplosionTypeOf(e);
  e->ShotCollisionMode = CollideNothing;
  e->TintState = 2;
  if (t == 0) {
    StartBgmFade();
    AddBulletSweep(e);
    MarkChildrenTimedOut(e);
    e->MoveMode = Boss4Drift;
  }
  if (t % 6 == 0 && t < 240) {
    SpawnDeathBurst(e, type, e->PosX, e->PosY, 4);
    TurnHomeHeading(e);
  }
  if (t == DeathEndFrame) {
    // A timed-out boss leaves no items. Either way, the stage-clear panel opens and ScrollPhase
    // moves to 40.
    if (!e->TimedOut) DropItems(e, e->ItemCount);
    SpawnExplosionRing(e, type);
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    PlaySoundEffect(SoundExplo);
    OpenPanel(PanelStageClear);
    StageState.ScrollPhase = 40;
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  e->DeathFrames++;
}

void DrawStage4Boss(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  // The flame alternates its two frames every 2 draws. The two flames sit 90 out at 130 degrees
  // either side of the heading, at alpha 200.
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  for (int side = -1; side <= 1; side += 2) {
    const double a = e->Facing + 130 * side;
    SetBlendMode(BlendAlpha, 200);
    DrawImageRotated(static_cast<int>(x + 90 * DirX(a)), static_cast<int>(y + 90 * DirY(a)), 1.5, 0.0,
                     flame, 1);
    SetBlendMode(BlendAlpha, 255);
  }
  const int tint = e->TintState;
  if (e->Phase <= 1) {
    DrawEnemySprite(ImageOf(PicEmy230_wing_l), tint, static_cast<int>(e->AnchorX[4]),
                    static_cast<int>(e->AnchorY[4]), 1.0, e->Facing - 90, 255);
    DrawEnemySprite(ImageOf(PicEmy230_wing_r), tint, static_cast<int>(e->AnchorX[5]),
                    static_cast<int>(e->AnchorY[5]), 1.0, e->Facing - 90, 255);
  }
  // Bottom pod 3 is drawn first, under the side pods. Pods are drawn at their anchors in every
  // phase.
  const int pods[4] = {0, PicEmy230_pod_l, PicEmy230_pod_r, PicEmy230_pod_b};
  for (int pod : {3, 1, 2}) {
    DrawEnemySprite(ImageOf(pods[pod]), tint, static_cast<int>(e->AnchorX[pod]),
                    static_cast<int>(e->AnchorY[pod]), 1.0, 0.0, 255);
  }
  // The body shows at half size only in the dash's climb.
  const bool climbing = e->MoveMode == Boss4Dash && e->MoveStep == 30;
  DrawEnemySprite(ImageOf(PicEmy230), tint, static_cast<int>(x), static_cast<int>(y),
                  climbing ? 0.5 : 1.0, e->Facing, 255);
  // Glows mark the patrol's warning states: bottom pod step 20, side pods state 30 (PodWarn) and
  // heading state 20.
  if (e->MoveMode == Boss4PodPatrol) {
    const int glow = ImageOf(PicEmy230_glow, (e->AnimationCounter / 2) % 4);
    if (e->MoveStep == 20) {
      for (int dx = -20; dx <= 20; dx += 20) DrawGlow(glow, e->AnchorX[3] + dx, e->AnchorY[3] - 40);
    }
    if (e->MoveStep2 == 30) {
      for (int dy = -40; dy <= 0; dy += 20) DrawGlow(glow, e->AnchorX[1] + 60, e->AnchorY[1] + dy);
    }
    if (e->RightPodState == 30) {
      for (int dy = -40; dy <= 0; dy += 20) DrawGlow(glow, e->AnchorX[2] - 60, e->AnchorY[2] + dy);
    }
    if (e->HeadingState == 20) {
      for (int k = -40; k <= 40; k += 20) {
        // The heading glows lie on an ellipse 80 wide and 60 tall, at five angles 20 degrees apart
        // around the heading.
        DrawGlow(glow, e->AnchorX[0] + 80 * DirX(e->Facing + k), e->AnchorY[0] + 60 * DirY(e->Facing + k));
      }
    }
  }
  // Counted per draw; it drives the flame and glow animation.
  e->AnimationCounter++;
}
