// The stage-4 boss's movement: sways, returns home, the pod flight and
// patrol of phase 3, and the dash passes of phase 5. Runs last in the
// boss's frame; the enemy update then adds the velocity.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage4_boss.h"
#include "core/angles.h"
#include "core/player.h"

namespace {

// Pods are anchors 1..3: left, right and bottom.
enum { Pods = 3 };
// These are the side-pod states. The bottom pod uses the same values 10, 20 and 30 for tracking,
// warning and firing.
enum { PodDown = 10, PodUp = 20, PodWarn = 30, PodFire = 40 };
enum { HeadFollow = 10, HeadWarn = 20, HeadFire = 30 };
// Dash sub-steps, kept in MoveStep.
enum { DashWait = 0, DashDrop = 3, DashFire = 4, DashHold = 5, DashAim = 6, DashLaunch = 7,
       DashRun = 10, DashSide = 20, DashTurn = 25, DashClimb = 30 };

double DirX(double a) { return std::cos(a * RadPerDegree); }
double DirY(double a) { return std::sin(a * RadPerDegree); }

void Arrive(Enemy* e) {
  // MoveMode 0 is the signal RunBreakReturn waits for. The move counters are zeroed for the next
  // mode.
  e->MoveStep = 0;
  e->ActionFrames2 = 0;
  e->MoveFrames = 0;
  e->MoveMode = 0;
}

void MoveHome(Enemy* e, double tx, double ty, double s) {
  // The position is stepped directly and velocity is zeroed, so the enemy update adds nothing.
  e->VelX = 0;
  e->VelY = 0;
  if (StepToward(&e->PosX, &e->PosY, tx, ty, s)) Arrive(e);
}

void Sway(Enemy* e) {
  // One degree a frame, a 360-frame loop.
  e->VelX = 0.3 * std::cos(e->MoveFrames * RadPerDegree);
  e->VelY = 0.2 * std::sin(e->MoveFrames * RadPerDegree);
  e->MoveFrames++;
}

// A wait of n frames on *counter; true (counter back at 0) when it is over.
bool CountWait(int* counter, int n) {
  // From 0 it takes n + 1 calls: with n = 30, the 31st call sees 30, resets and returns true.
  if (*counter == n) {
    *counter = 0;
    return true;
  }
  (*counter)++;
  return false;
}

void RidePods(Enemy* e) {
  // Pods ride 120 left and right of the body and 100 below it.
  e->AnchorX[1] = e->PosX - 120;
  e->AnchorY[1] = e->PosY;
  e->AnchorX[2] = e->PosX + 120;
  e->AnchorY[2] = e->PosY;
  e->AnchorX[3] = e->PosX;
  e->AnchorY[3] = e->PosY + 100;
}

void RunPodFlight(Enemy* e) {
  // Sub 0 climbs off the top, accelerating 0.3 a frame until above -200. Sub 10 waits 60 frames.
  // Sub 20 drops back from VelY 10, braking 0.18 a frame for about 56 frames while carrying the
  // pods.
  int& sub = e->MoveStep;
  if (sub == 0) {
    e->VelY -= 0.3;
    e->VelX = 0;
    if (e->PosY < -200) {
      e->VelY = 0;
      sub = 10;
    }
  }
  if (sub == 10) {
    if (e->ActionFrames2 == 60) {
      e->ActionFrames2 = 1;
      e->VelY = 10;
      sub = 20;
    } else {
      e->ActionFrames2++;
    }
  }
  if (sub == 20) {
    e->VelY -= 0.18;
    if (e->VelY < 0) {
      e->VelY = 0;
      // MoveStep goes back to 0 so that RunPodPatrol's first frame sets up the patrol states.
      sub = 0;
      e->MoveMode = Boss4PodsOut;
      // Targets for RunPodsOut: left (140, 240), right (500, 240) and bottom (320, 460).
      e->PartX[1] = 140;
      e->PartY[1] = 240;
      e->PartX[2] = 500;
      e->PartY[2] = 240;
      e->PartX[3] = 320;
      e->PartY[3] = 460;
      for (int p = 1; p <= Pods; p++) e->PodArrived[p] = 0;
    }
  }
  // Tested after the switch, so the pods are not carried on the frame the release begins.
  if (e->MoveMode == Boss4PodFlight && (sub == 10 || sub == 20)) RidePods(e);
}

void RunPodsOut(Enemy* e) {
  int counted = 0;
  for (int p = 1; p <= Pods; p++) {
    // A pod flagged on arrival is snapped to its target and counted from the next frame. Patrol
    // therefore starts at least one frame after the last arrival.
    if (e->PodArrived[p] == 1.0) {
      e->AnchorX[p] = e->PartX[p];
      e->AnchorY[p] = e->PartY[p];
      counted++;
    } else if (StepToward(&e->AnchorX[p], &e->AnchorY[p], e->PartX[p], e->PartY[p], 3)) {
      e->PodArrived[p] = 1.0;
    }
  }
  if (counted == Pods) e->MoveMode = Boss4PodPatrol;
}

// A side pod riding up and down its edge, stopping to warn and fire when
// the ship lines up with it.
void RunSidePod(Enemy* e, int pod, int* state, int* frames, double* resume) {
  // The pod rides 2 a frame between 0 and 480. On a reversal, the opposite branch runs on the same
  // frame.
  double& y = e->AnchorY[pod];
  if (*state == PodDown) {
    y += 2;
    if (y > 480) *state = PodUp;
  }
  if (*state == PodUp) {
    y -= 2;
    if (y < 0) *state = PodDown;
  }
  if (*state == PodDown || *state == PodUp) {
    (*frames)++;
    // Stops only with the player within 4 of the pod's y and more than 60 riding frames since the
    // last stop. The riding direction is saved for the resume.
    if (y - 4 < PlayerY && PlayerY < y + 4 && *frames > 60) {
      *resume = *state;
      *state = PodWarn;
      *frames = 0;
    }
  }
  // With CountWait starting from 0, the warning lasts 31 frames and the firing 91, counting the
  // frame of entry each time.
  if (*state == PodWarn && CountWait(frames, 30)) *state = PodFire;
  if (*state == PodFire && CountWait(frames, 90)) {
    *state = static_cast<int>(*resume);
    *frames = 0;
  }
}

void RunPodPatrol(Enemy* e) {
  int& bottom = e->MoveStep;
  // On the patrol's first frame, velocity is zeroed and the states are set: bottom pod tracking,
  // left riding down, right riding up, heading following.
  if (bottom == 0) {
    e->VelX = 0;
    e->VelY = 0;
    bottom = 10;
    e->MoveStep2 = PodDown;
    e->RightPodState = PodUp;
    e->HeadingState = HeadFollow;
  }
  int& c = e->MoveFrames;
  if (bottom == 10) {
    double& x = e->AnchorX[3];
    // Tracks the player's x at 2 a frame. MoveFrames counts the frames since tracking resumed.
    if (x > PlayerX) x -= 2;
    else if (x < PlayerX) x += 2;
    c++;
    // Warns after at least 60 tracking frames once within 4 of the player's x. The warning then
    // takes 31 frames and the firing 121.
    if (x - 4 < PlayerX && PlayerX < x + 4 && c >= 60) {
      bottom = 20;
      c = 0;
    }
  }
  if (bottom == 20 && CountWait(&c, 30)) bottom = 30;
  if (bottom == 30 && CountWait(&c, 120)) bottom = 10;

  RunSidePod(e, 1, &e->MoveStep2, &e->LeftPodFrames, &e->LeftPodResume);
  RunSidePod(e, 2, &e->RightPodState, &e->RightPodFrames, &e->RightPodResume);

  int& h = e->HeadingFrames;
  if (e->HeadingState == HeadFollow) {
    // Follows the aim point at 2 degrees a frame for 241 frames, then holds the heading through a
    // 61-frame warning and a 121-frame firing.
    TurnHeadingToward(e, DegreesOf(PlayerAimX - e->PosX, PlayerAimY - e->PosY), 2);
    if (h == 240) {
      e->HeadingState = HeadWarn;
      h = 0;
    } else {
      h++;
    }
  }
  if (e->HeadingState == HeadWarn && CountWait(&h, 60)) e->HeadingState = HeadFire;
  if (e->HeadingState == HeadFire && CountWait(&h, 120)) e->HeadingState = HeadFollow;
}

void RunRise(Enemy* e) {
  // Accelerates upward 0.3 a frame. Above -120 the dash starts at DashWait with its wait counter
  // at 0.
  e->VelX = 0;
  e->VelY -= 0.3;
  if (e->PosY < -120) {
    e->MoveMode = Boss4Dash;
    e->VelY = 0;
    e->MoveStep = 0;
    e->ActionFrames2 = 0;
  }
}

void RunDash(Enemy* e) {
  int& sub = e->MoveStep;
  int& wall = e->ActionFrames;
  // Even passes start at x 180 and run at 15 degrees; odd passes start at 460 and run at 165, so
  // the sides alternate.
  const bool oddSide = static_cast<int>(e->DashPass) % 2 != 0;
  const double aim = oddSide ? 165 : 15;
  if (sub == DashWait) {
    if (e->ActionFrames2 == 0) e->ShotCollisionMode = CollideShotsAndBody;
    // Held at y -120 on each waiting frame. VelY 15 moves it only once the drop starts, after 91
    // frames.
    e->PosX = oddSide ? 460 : 180;
    e->PosY = -120;
    e->VelY = 15;
    if (CountWait(&e->ActionFrames2, 90)) sub = DashDrop;
  }
  if (sub == DashDrop) {
    if (e->VelY > 0) {
      // Brakes 0.8 a frame, so the drop takes about 19 frames.
      e->VelY -= 0.8;
    } else {
      e->VelY = 0;
      sub = DashFire;
    }
  }
  bool swayed = false;
  if (sub == DashFire) {
    if (Stage4BossPattern8(e) == 100) {
      sub = DashHold;
      ResetPatternWork(e);
    }
    // The swayed flag prevents a second Sway, and a double MoveFrames step, on the frame the
    // firing hands over to the hold.
    Sway(e);
    swayed = true;
  }
  if (sub == DashHold) {
    if (CountWait(&e->ActionFrames2, 90)) sub = DashAim;
    if (!swayed) Sway(e);
  }
  if (sub == DashAim) {
    // Eight degrees a frame. The aim is a whole number, so the exact test can be met.
    TurnHeadingToward(e, aim, 8);
    if (e->Facing == aim) sub = DashLaunch;
  }
  if (sub == DashLaunch) {
    e->VelX = 2 * DirX(aim);
    e->VelY = 2 * DirY(aim);
    e->DashSpeed = 2;
    // Recomputes the heading from the velocity, which gives the aim again.
    e->Facing = std::atan2(e->VelY, e->VelX) * 180.0 / FloatPi;
    sub = DashRun;
  }
  if (sub == DashRun) {
    e->VelX = e->DashSpeed * DirX(e->Facing);
    e->VelY = e->DashSpeed * DirY(e->Facing);
    // Speed grows 0.05 a frame along the heading. Crossing x 140 or 500 stops at the side, and
    // passing y 570 starts the climb; the climb wins if both happen.
    e->DashSpeed += 0.05;
    if (e->PosX < 140 || e->PosX > 500) {
      sub = DashSide;
      wall = 0;
    }
    if (e->PosY > 570) {
      sub = DashClimb;
      e->ShotCollisionMode = CollideNothing;
      e->VelY = 4;
    }
  }
  if (sub == DashSide) {
    if (wall == 0) {
      // The wall velocity is kept for the mirrored turn.
      e->WallVelX = e->VelX;
      e->WallVelY = e->VelY;
      e->VelX = 0;
      e->VelY = 0;
      Stage4BossPattern6(e);
    }
    // Pattern 6 fires once, on the stop's first frame. The stop lasts until the counter reads 10.
    if (wall == 10) {
      sub = DashTurn;
      wall = 0;
    }
    // Reads 1 as the turn begins, and the climb keeps counting from it.
    wall++;
  }
  if (sub == DashTurn) {
    // This is the mirrored heading. For example, running at 15 degrees into the right edge gives
    // 165, reached at 8 a frame in 19 frames. The test uses trunc because the target need not be
    // whole.
    const double target = DegreesOf(-e->WallVelX, e->WallVelY);
    TurnHeadingToward(e, target, 8);
    if (std::trunc(e->Facing) == std::trunc(target)) {
      e->DashSpeed = 2;
      e->VelX = -e->WallVelX;
      e->VelY = e->WallVelY;
      // The run resumes next frame; this frame's velocity carries it inside.
      sub = DashRun;
      return;
    }
  }
  if (sub == DashClimb) {
    // Rises with VelY starting at 4 and braking 0.5 a frame, x held and heading turned back to 90.
    // Above y 0 the next pass begins.
    e->VelY -= 0.5;
    e->VelX = 0;
    TurnHeadingToward(e, 90, 8);
    // The counter enters the climb at the 1 the last side stop left, so the
    // burst comes on the climb's 30th frame, back on screen.
    if (wall == 30) Stage4BossPattern9(e);
    wall++;
    if (e->PosY < 0) {
      sub = DashWait;
      e->DashPass += 1;
      wall = 0;
    }
  }
}

}  // namespace

void Stage4BossMove(Enemy* e) {
  if (e->MoveMode == Boss4Sway) Sway(e);
  if (e->MoveMode == Boss4SwayUpDown) {
    // Only the vertical part sways; VelX is left as it was.
    e->VelY = 0.2 * std::sin(e->MoveFrames * RadPerDegree);
    e->MoveFrames++;
  }
  if (e->MoveMode == Boss4ReturnHome) MoveHome(e, 320, 90, 3);
  if (e->MoveMode == Boss4Drift) {
    // Velocity is zeroed once, then the body drifts to (320, 120) at 0.5 a frame until Arrive ends
    // the mode.
    if (e->MoveStep == 0) {
      e->VelX = 0;
      e->VelY = 0;
      e->MoveStep = 10;
    }
    if (e->MoveStep == 10) MoveHome(e, 320, 120, 0.5);
  }
  // Modes are tested in turn, so a switch made by one branch runs the next on the same frame:
  // flight to pods-out, pods-out to patrol, and rise to dash.
  if (e->MoveMode == Boss4PodFlight) RunPodFlight(e);
  if (e->MoveMode == Boss4PodsOut) RunPodsOut(e);
  if (e->MoveMode == Boss4PodPatrol) RunPodPatrol(e);
  if (e->MoveMode == Boss4Rise) RunRise(e);
  if (e->MoveMode == Boss4Dash) RunDash(e);
}
