// The stage-4 mid-boss (kind 130): arrival, four formation flights each
// followed by a pattern, the leave, and the death.
#include "bosses/stage4_midboss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_draw.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

// Step 70 tests SequencerFrames before raising it, starting from 0, so pattern 4 runs for 1001
// calls before the leave.
enum { Units = 8, FlightMinFrames = 90, LeaveAfterCalls = 1000 };
enum { FormationWings = 0, FormationV = 1, FormationLine = 2 };

const DeathTiming MidbossDeathTiming = {60, 100};

// Unit k's point per formation: offsets from the body, except the line,
// which is fixed on the screen.
struct FormationPoint {
  double X, Y;
};
// Rows are wings, V and line, and column k-1 holds unit k. In the wings the inner units sit
// highest, at y -60; the V mirrors this. The line is a fixed row at screen y 60.
const FormationPoint Formations[3][Units] = {
    {{-50, -60}, {-90, -40}, {-130, -20}, {-170, 0}, {50, -60}, {90, -40}, {130, -20}, {170, 0}},
    {{-170, -60}, {-130, -40}, {-90, -20}, {-50, 0}, {170, -60}, {130, -40}, {90, -20}, {50, 0}},
    {{298, 60}, {253, 60}, {208, 60}, {163, 60}, {342, 60}, {387, 60}, {432, 60}, {477, 60}},
};

void FormationTarget(const Enemy* e, int formation, int k, double* x, double* y) {
  const FormationPoint& p = Formations[formation][k - 1];
  if (formation == FormationLine) {
    *x = p.X;
    *y = p.Y;
  } else {
    *x = e->PosX + p.X;
    *y = e->PosY + p.Y;
  }
}

void PinUnits(Enemy* e, int formation) {
  for (int k = 1; k <= Units; k++) FormationTarget(e, formation, k, &e->AnchorX[k], &e->AnchorY[k]);
}

// One frame of a flight; true in the frame that ends it.
bool FlyUnits(Enemy* e, int formation) {
  // Targets are recomputed every frame into PartX/PartY, because the body keeps moving and the
  // wings and V follow it.
  for (int k = 1; k <= Units; k++) FormationTarget(e, formation, k, &e->PartX[k], &e->PartY[k]);
  int counted = 0;
  for (int k = 1; k <= Units; k++) {
    const double tx = e->PartX[k], ty = e->PartY[k];
    // An arrived unit is locked onto its moving target and counted. One that comes within 5 px
    // snaps there but is first counted next frame, so a flight ends one frame after the last
    // arrival at the earliest.
    if (e->UnitArrived[k] == 1.0) {
      e->AnchorX[k] = tx;
      e->AnchorY[k] = ty;
      counted++;
      continue;
    }
    const double dx = tx - e->AnchorX[k];
    const double dy = ty - e->AnchorY[k];
    if (std::sqrt(dx * dx + dy * dy) <= 5) {
      // Counted from the next frame on.
      e->AnchorX[k] = tx;
      e->AnchorY[k] = ty;
      e->UnitArrived[k] = 1.0;
      continue;
    }
    // Each unit steps 5 px toward its target. It cannot overshoot, because within 5 px it snaps
    // instead of stepping.
    double a = std::atan2(dy, dx) * 180.0 / FloatPi;
    if (a < 0) a += 360;
    e->AnchorX[k] += std::cos(a * RadPerDegree) * 5;
    e->AnchorY[k] += std::sin(a * RadPerDegree) * 5;
  }
  // Both a minimum of 90 frames and all eight units counted are needed. Clearing UnitArrived lets
  // the next flight start every unit afresh.
  if (e->SequencerFrames >= FlightMinFrames && counted == Units) {
    e->SequencerFrames = 0;
    for (int k = 1; k <= Units; k++) e->UnitArrived[k] = 0.0;
    return true;
  }
  e->SequencerFrames++;
  return false;
}

void PlaceMuzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY;
  for (int k = 1; k <= Units; k++) {
    e->MuzzleX[k] = e->AnchorX[k];
    // Unit muzzles sit 16 px below their units; muzzle 0 is the body itself.
    e->MuzzleY[k] = e->AnchorY[k] + 16;
  }
}

// Step 10 waits for the move code to switch Arrive to Stop. Resetting step to 0 hands phase 1 its
// first flight.
void RunEntry(Enemy* e) {
  int& step = e->ActionStep;
  if (step == 0) {
    OpenBossGauge(e);
    e->MoveMode = Midboss4Arrive;
    step = 10;
  } else if (step == 10 && e->MoveMode == Midboss4Stop) {
    e->Phase = 1;
    e->MoveMode = Midboss4Sway;
    ResetPatternWork(e);
    step = 0;
  }
}

void DrawShadow(int picture, double x, double y) {
  // The alpha is set back to 255 so later sprites draw opaque.
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), 0.25, 0.0, ImageOf(picture), 1);
  SetBlendMode(BlendAlpha, 255);
}

}  // namespace

void UpdateStage4Midboss(Enemy* e) {
  // Order matters: velocity first, then the parts from the position, then the muzzles from the
  // anchors, then the phase logic. Patterns therefore fire from this frame's points. Phase 0 can
  // turn into phase 1 and run its first frame in the same call.
  Stage4MidbossMove(e);
  Stage4MidbossPlaceParts(e);
  PlaceMuzzles(e);
  if (e->Phase == 0) RunEntry(e);
  if (e->Phase == 1) Stage4MidbossPhase1(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Stage4MidbossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
}

void Stage4MidbossMove(Enemy* e) {
  const int mode = e->MoveMode;
  if (mode == Midboss4Arrive) {
    if (e->MoveStep == 0) {
      e->VelY = 9;
      e->MoveStep = 10;
    }
    // The stop is tested after the braking, in the same frame.
    if (e->VelY > 0) e->VelY -= 0.2;
    // VelY falls from 9 by 0.2 each frame, so the arrival lasts about 45 frames.
    if (!(e->VelY > 0)) {
      e->VelY = 0;
      e->MoveMode = Midboss4Stop;
    }
  } else if (mode == Midboss4Sway) {
    // The x angle turns at half a degree per frame and the y angle at 3, so the sideways drift is
    // six times slower than the bob.
    e->VelX = std::cos((e->MoveFrames / 2) * RadPerDegree) * 0.2;
    e->VelY = std::sin((3 * e->MoveFrames) * RadPerDegree) * 0.2;
    e->MoveFrames++;
  } else if (mode == Midboss4Leave) {
    e->VelX = std::cos((e->MoveFrames / 2) * RadPerDegree) * 0.2;
    e->MoveFrames++;
    e->VelY = -0.5;
  } else if (mode == Midboss4Stop) {
    e->VelX = 0;
    e->VelY = 0;
  } else if (mode == Midboss4Sink) {
    e->VelX = 0;
    e->VelY = 0.5;
  }
}

// Outside the flights the units are pinned to the formation of the step.
void Stage4MidbossPlaceParts(Enemy* e) {
  // The body's ring anchor, 80 above it, is placed in every phase. Units are pinned only during
  // the pattern steps, because in the flight steps FlyUnits moves them.
  e->AnchorX[0] = e->PosX;
  e->AnchorY[0] = e->PosY - 80;
  if (e->Phase != 1) return;
  switch (e->ActionStep) {
    case 10: case 70: case 80: PinUnits(e, FormationWings); break;
    case 30: PinUnits(e, FormationV); break;
    case 50: PinUnits(e, FormationLine); break;
    default: break;
  }
}

void Stage4MidbossPhase1(Enemy* e) {
  int& step = e->ActionStep;
  // The tests are not chained with else, so a step that changes runs its next stage in the same
  // frame. For example, a flight that ends calls pattern 1 at once.
  if (step == 0 && FlyUnits(e, FormationWings)) step = 10;
  if (step == 10 && Stage4MidbossPattern1(e) == 9) {
    ResetPatternWork(e);
    step = 20;
  }
  if (step == 20 && FlyUnits(e, FormationV)) step = 30;
  if (step == 30 && Stage4MidbossPattern2(e) == 5) {
    ResetPatternWork(e);
    step = 40;
  }
  if (step == 40 && FlyUnits(e, FormationLine)) step = 50;
  if (step == 50 && Stage4MidbossPattern3(e) == 5) {
    ResetPatternWork(e);
    step = 60;
  }
  if (step == 60 && FlyUnits(e, FormationWings)) step = 70;
  if (step == 70) {
    Stage4MidbossPattern4(e);
    if (e->SequencerFrames == LeaveAfterCalls) {
      e->SequencerFrames = 0;
      step = 80;
      e->MoveMode = Midboss4Leave;
    } else {
      e->SequencerFrames++;
    }
  }
  // Leaving in formation: the escape test ends it without score.
  if (step == 80) e->MoveMode = Midboss4Leave;
}

void Stage4MidbossDeath(Enemy* e) {
  if (e->DeathFrames == 0) {
    // On the first death frame shots stop colliding, the body sinks, and each unit gets an
    // explosion.
    e->ShotCollisionMode = CollideNothing;
    e->MoveMode = Midboss4Sink;
    const int type = ExplosionTypeOf(e);
    for (int k = 1; k <= Units; k++) SpawnEffect(type, e->AnchorX[k], e->AnchorY[k], 90, 1.0);
  }
  RunMidbossDeath(e, MidbossDeathTiming, true);
}

void DrawStage4Midboss(Enemy* e) {
  DrawShadow(PicEmy130_kage, e->PosX, e->PosY + 80);
  // Phase 10 skips the units, since they exploded at death.
  if (e->Phase != 10) {
    for (int k = 1; k <= Units; k++) {
      DrawShadow(PicEmy130_unit_kage, e->AnchorX[k], e->AnchorY[k] + 80);
      DrawEnemySprite(ImageOf(PicEmy130_unit), e->TintState, static_cast<int>(e->AnchorX[k]),
                      static_cast<int>(e->AnchorY[k]), 0.5, 0.0, 255);
    }
  }
  // The flame frame alternates every two frames. The loop draws it 40 px right, then 40 px left,
  // 48 above the body.
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  for (int side = 1; side >= -1; side -= 2) {
    SetBlendMode(BlendAlpha, 200);
    DrawImageRotated(static_cast<int>(e->PosX + 40 * side), static_cast<int>(e->PosY - 48), 1.0,
                     0.0, flame, 1);
    SetBlendMode(BlendAlpha, 255);
  }
  DrawEnemySprite(ImageOf(PicEmy130), e->TintState, static_cast<int>(e->PosX),
                  static_cast<int>(e->PosY), 0.75, 0.0, 255);
  e->AnimationCounter++;
}
