// What the large aircraft of stages 4 and 5 (kinds 25, 28, 29, 30, 32) share:
// the glide in from above, the sway, the climb away, their 101-frame death
// and the draw of a body with a shadow and two exhaust flames.
#pragma once

#include "core/enemy.h"

enum { AircraftStill = 0, AircraftGlide = 10, AircraftSway = 20, AircraftClimb = 30 };

// MoveMode 10: the first frame sets VelY to `start`, then it brakes by `step`
// until it stops and MoveMode goes back to 0.
void RunEntryGlide(Enemy* e, double start, double step);
// MoveMode 20: the slow figure on the sway clock ActionFrames2.
void RunSwayDrift(Enemy* e);
// The movement program of kinds 25 and 28 by MoveMode (0, glide, sway, climb).
void RunAircraftMove(Enemy* e);

// One frame of the shared death; returns the frame count after this frame.
// The record is cleared on frame 100.
int EnemyDeathShared(Enemy* e);

// Shadow at +80 (half size), two flames at +-40 and `flameY`, then the body.
void DrawAircraftBody(Enemy* e, int body, int shadow, double flameY, double flameAngle);
