// The shared movement programs and death of the large aircraft.
#include "stages/large_aircraft.h"

#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/sweep.h"
#include "platform/platform.h"
#include "stages/kind_model.h"

// The first frame is marked by MoveStep 0. It loads `start` and sets MoveStep to 10. MoveStep
// stays 10 afterwards, so a later glide brakes from the current VelY without reloading `start`.
// With 8.5 and 0.2, VelY falls by 0.2 a frame to about -0.1. On the next frame it is zeroed and
// the mode becomes still.
void RunEntryGlide(Enemy* e, double start, double step) {
  if (e->MoveStep == 0) {
    e->VelY = start;
    e->MoveStep = 10;
  }
  if (e->VelY > 0) {
    e->VelY -= step;
  } else {
    e->VelY = 0;
    e->MoveMode = AircraftStill;
  }
}

void RunSwayDrift(Enemy* e) {
  // ActionFrames2 is read as degrees, so one sway cycle takes 360 frames.
  const double t = e->ActionFrames2 * RadPerDegree;
  e->VelX = 0.3 * std::cos(t);
  e->VelY = 0.2 * std::sin(t);
  e->ActionFrames2++;
}

void RunAircraftMove(Enemy* e) {
  switch (e->MoveMode) {
    // Resetting the clock here makes a later sway or climb start at angle 0, where cos is 1.
    case AircraftStill: e->ActionFrames2 = 0; break;
    case AircraftGlide: RunEntryGlide(e, 8.5, 0.2); break;
    case AircraftSway: RunSwayDrift(e); break;
    case AircraftClimb:
      e->VelX = 0.3 * std::cos(e->ActionFrames2 * RadPerDegree);
      e->VelY = -1.0;
      e->ActionFrames2++;
      break;
    default: break;
  }
}

namespace {
// Explosions run while f is below 60 and the record ends at 100. The debris spreads over a quarter
// of the size, with no lift, no wreck and no children.
const LargeDeathRow AircraftDeath = {0, DyingKeepsMotion, 0.0, 60, 100, 4, 0.0, false, nullptr};
}  // namespace

int EnemyDeathShared(Enemy* e) { return RunLargeDeath(e, AircraftDeath); }

void DrawAircraftBody(Enemy* e, int body, int shadow, double flameY, double flameAngle) {
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 80), 0.5, 0.0, ImageOf(shadow), 1);
  SetBlendMode(BlendAlpha, 255);
  // k alternates every two frames: counters 0 and 1 give frame 0, counters 2 and 3 give frame 1.
  const int k = (e->AnimationCounter / 2) % 2;
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX + 40), TruncToInt(e->PosY + flameY), 1.0, flameAngle,
                   ImageOf(PicBack_fire, k), 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX - 40), TruncToInt(e->PosY + flameY), 1.0, flameAngle,
                   ImageOf(PicBack_fire, k), 1);
  SetBlendMode(BlendAlpha, 255);
  // The body is drawn last so it covers the flames and the shadow.
  DrawEnemySprite(ImageOf(body), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
