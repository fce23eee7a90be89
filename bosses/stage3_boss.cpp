// The stage-3 boss (kind 220): its frame, phase programs, moves, break-gauge
// burst, break, death and drawing, and its drones (kind 221).
//
// Fields: entry and break sub-step ActionStep; the phase programs' step
// SequencerStep and step frames SequencerFrames; the sway counter MoveFrames;
// the side moves' speed, frames and vertical offset WorkValue[0..2]; phase 3's
// side and turn flags WorkValue[3], [4] and its pass counter CycleCount.
// A drone: its step ActionStep, its step frames SequencerFrames, its speed
// MoveSpeed.
#include "bosses/stage3_boss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

enum { DroneKind = 221 };
// DroneFly turns into DroneStopped on the drone's next update; DroneBrake slows the drone first
// and then stops it.
enum { DroneFly = 1, DroneBrake = 2, DroneStopped = 11 };

const DeathTiming BossDeathTiming = {240, 300};

double& SideSpeed(Enemy* e) { return e->WorkValue[0]; }
double& SideFrames(Enemy* e) { return e->WorkValue[1]; }
double& SideOffset(Enemy* e) { return e->WorkValue[2]; }
double& SideFlag(Enemy* e) { return e->WorkValue[3]; }
double& TurnFlag(Enemy* e) { return e->WorkValue[4]; }

// The side moves: to (440, 120 + r) or (200, 120 + r), braking from 8.
void MoveToSide(Enemy* e, double tx) {
  // A SideFrames of 0 marks a move's first frame, so speed and vertical offset are picked once and
  // the whole move aims at one point: r1 = 20 and r2 = 5 give a target y of 135.
  if (SideFrames(e) == 0) {
    SideSpeed(e) = 8.0;
    const int r1 = RandomUpTo(30);
    const int r2 = RandomUpTo(30);
    SideOffset(e) = r1 - r2;
  }
  const double ty = 120 + SideOffset(e);
  SideFrames(e) += 1;
  // The speed drops 0.1 a frame until it is 0.5 or less. From 8.0 that takes 75 frames, and after
  // that the boss crawls on.
  if (SideSpeed(e) > 0.5) SideSpeed(e) -= 0.1;
  if (StepToward(&e->PosX, &e->PosY, tx, ty, SideSpeed(e))) {
    e->VelX = 0;
    e->VelY = 0;
    SideSpeed(e) = 0;
    SideFrames(e) = 0;
    e->MoveMode = Stage3BossIdle;
  }
}

// Phase 1, step 40: drones stream out while the boss flies off the top.
void RunDroneRun(Enemy* e) {
  // SlotCounterA[0] counts this step's frames and is not reset here. Drones stream only after
  // frame 50, and in HEAVEN only on every third frame.
  int& c = e->SlotCounterA[0];
  if (c > 50 && (DifficultyMode != ModeHeaven || c % 3 == 0)) {
    const int r1 = RandomUpTo(70);
    const int r2 = RandomUpTo(70);
    LaunchStage3BossDrone(e, e->MuzzleX[4], e->MuzzleY[4], 2, 90 + r1 - r2);
    if (c % 2 == 0) PlayEnemyShotSound();
  }
  c++;
}

// Waits N on the step frames; true (counter back at 0) when over.
bool Wait(Enemy* e, int frames) { return StepWait(e, frames); }

// Phase 3, steps 20 and 30: across to one side with pattern 5.
bool RunCrossing(Enemy* e, int mode) {
  // The first frame starts the side move. Once MoveToSide sets Idle the boss sways, and the step
  // ends only on the call where pattern 5 reports exactly 1 while the boss is swaying.
  if (e->SequencerFrames == 0) e->MoveMode = mode;
  e->SequencerFrames++;
  if (e->MoveMode == Stage3BossIdle) e->MoveMode = Stage3BossSway;
  if (Stage3BossPattern5(e) == 1 && e->MoveMode == Stage3BossSway) {
    ResetPatternWork(e);
    e->SequencerFrames = 0;
    return true;
  }
  return false;
}

}  // namespace

void LaunchStage3BossDrone(Enemy* boss, double x, double y, int program, double heading) {
  SpawnChildEnemy(DroneKind, boss, x - 140, y, program, heading);
}

// The steps run as a chain of ifs, so a step reached this frame also runs this frame. Step 60
// returns to 0 and the phase repeats.
void Stage3BossPhase1(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0 && Wait(e, 100)) step = 10;
  // Pattern 1 ends at lap 2. Its work and the step frames are cleared before the 120-frame wait.
  if (step == 10 && Stage3BossPattern1(e) == 2) {
    ResetPatternWork(e);
    e->SequencerFrames = 0;
    step = 15;
  }
  if (step == 15 && Wait(e, 120)) step = 20;
  // Pattern 3 carries on from what pattern 2 leaves: no reset here.
  if (step == 20 && Stage3BossPattern2(e) == 3) step = 25;
  if (step == 25 && Wait(e, 120)) step = 30;
  // The glide to the centre starts on the step's first frame. Pattern 3 fires only while it lasts,
  // and the step ends when the move code reports arrival as Idle.
  if (step == 30) {
    if (e->SequencerFrames == 0) e->MoveMode = Stage3BossCentre;
    e->SequencerFrames++;
    if (e->MoveMode == Stage3BossCentre) Stage3BossPattern3(e);
    if (e->MoveMode == Stage3BossIdle) {
      ResetPatternWork(e);
      e->MoveMode = Stage3BossSway;
      e->SequencerFrames = 0;
      step = 35;
    }
  }
  if (step == 35 && Wait(e, 30)) {
    e->MoveMode = Stage3BossFlyOff;
    step = 40;
  }
  // The fly-off ends in Idle once PosY is -120 or less. The boss then drops back with VelY 6,
  // braking 0.15 a frame for about 40 frames.
  if (step == 40) {
    RunDroneRun(e);
    if (e->MoveMode == Stage3BossIdle) {
      e->MoveMode = Stage3BossDrop;
      e->SequencerFrames = 0;
      ResetPatternWork(e);
      step = 45;
    }
  }
  if (step == 45) {
    if (e->MoveMode == Stage3BossIdle) e->MoveMode = Stage3BossSway;
    if (e->SequencerFrames >= 280 && e->MoveMode == Stage3BossSway) {
      e->SequencerFrames = 0;
      step = 50;
    } else {
      e->SequencerFrames++;
    }
  }
  if (step == 50) {
    Stage3BossPattern4(e);
    // Pattern 4 runs for 1001 calls: the frames count 0 to 999, and the call at 1000 ends the
    // step.
    if (e->SequencerFrames == 1000) {
      e->SequencerFrames = 0;
      e->MoveMode = Stage3BossHome;
      ResetPatternWork(e);
      step = 60;
    } else {
      e->SequencerFrames++;
    }
  }
  if (step == 60) {
    // Step 0 starts the cycle again only when the return home begun at step 50 has ended and 120
    // frames have passed.
    if (e->SequencerFrames >= 120 && e->MoveMode == Stage3BossIdle) {
      e->MoveMode = Stage3BossSway;
      e->SequencerFrames = 0;
      step = 0;
    } else {
      e->SequencerFrames++;
    }
  }
}

void Stage3BossPhase2(Enemy* e) {
  int& sub = e->ActionStep;
  if (sub == 0) {
    StartSidePartsBreak(e, Stage3BossHome);
    sub = 10;
  }
  if (sub == 10) {
    if (e->SequencerFrames == 0) e->MoveMode = Stage3BossHome;
    e->SequencerFrames++;
    if (e->MoveMode == Stage3BossIdle) {
      e->SequencerFrames = 0;
      EndPhaseBreak(e, Stage3BossSway, 3);
    }
  }
}

void Stage3BossPhase3(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0 && Wait(e, 120)) {
    // With the player right of x = 320 the flag is 0 and the boss moves right first. Its crossings
    // then go left and right for flag 0, and the reverse for flag 1.
    SideFlag(e) = PlayerX > 320 ? 0 : 1;
    step = 3;
  }
  if (step == 3) {
    if (e->SequencerFrames == 0) {
      e->MoveMode = SideFlag(e) == 0 ? Stage3BossToRight : Stage3BossToLeft;
    }
    e->SequencerFrames += 2;
    if (e->MoveMode == Stage3BossIdle) {
      step = 5;
      e->MoveMode = Stage3BossSway;
      ResetPatternWork(e);
      e->SequencerFrames = 0;
    }
  }
  if (step == 5 && Wait(e, 60)) step = 20;
  if (step == 20 && RunCrossing(e, SideFlag(e) == 0 ? Stage3BossToLeft : Stage3BossToRight)) {
    step = 25;
  }
  if (step == 25 && Wait(e, 60)) step = 30;
  if (step == 30 && RunCrossing(e, SideFlag(e) == 0 ? Stage3BossToRight : Stage3BossToLeft)) {
    step = 35;
  }
  if (step == 35 && Wait(e, 60)) {
    // CycleCount 0 and then 1 give two passes of steps 20 to 35, which is four crossings, before
    // the return home.
    if (e->CycleCount == 1) {
      e->CycleCount = 0;
      step = 40;
    } else {
      e->CycleCount++;
      step = 20;
    }
  }
  if (step == 40) {
    if (e->SequencerFrames == 0) e->MoveMode = Stage3BossHome;
    e->SequencerFrames++;
    if (e->MoveMode == Stage3BossIdle) {
      e->MoveMode = Stage3BossSway;
      e->SequencerFrames = 0;
      // TurnFlag alternates the two endings. Flag 0 runs pattern 7 and goes back to step 5 for
      // more crossings. Flag 1 waits, runs pattern 6 for 1500 frames and restarts at step 0 with
      // the flag cleared.
      step = TurnFlag(e) == 0 ? 50 : 55;
    }
  }
  // The step ends after pattern 7's first full round.
  if (step == 50 && Stage3BossPattern7(e) == 1) {
    TurnFlag(e) = 1;
    ResetPatternWork(e);
    step = 5;
  }
  if (step == 55 && Wait(e, 120)) step = 60;
  if (step == 60) {
    Stage3BossPattern6(e);
    if (e->SequencerFrames == 1500) {
      TurnFlag(e) = 0;
      e->SequencerFrames = 0;
      ResetPatternWork(e);
      step = 0;
    } else {
      e->SequencerFrames++;
    }
  }
}

void Stage3BossDeath(Enemy* e) {
  const int c = e->DeathFrames;
  if (c == 0) {
    e->MoveMode = Stage3BossCentre;
    // Only on the first death frame does the glide to the centre start and the explosion type get
    // fixed.
    e->ExplosionType = ExplosionTypeOf(e);
  }
  if (RunBossDeath(e, BossDeathTiming, true)) return;
  // Once the glide to the centre is over it sways again.
  if (c % 5 == 0 && c < BossDeathTiming.ExplodeBelow && e->MoveMode == Stage3BossIdle) {
    e->MoveMode = Stage3BossSway;
  }
}

void Stage3BossMove(Enemy* e) {
  // The modes are tested in order within one call. Drop and Entry therefore hand over at once:
  // Entry sets VelY 8 and Entering trims it to 7.85 in the same call. An Idle set further down is
  // acted on only next frame.
  if (e->MoveMode == Stage3BossIdle) {
    e->MoveFrames = 0;
    e->VelX = 0;
    e->VelY = 0;
  }
  if (e->MoveMode == Stage3BossSway) {
    // MoveFrames is read as degrees, so the sway traces a loop of 360 frames. Idle zeroes
    // MoveFrames, so each sway starts with VelX 0.3 and VelY 0.
    e->VelX = 0.3 * std::cos(e->MoveFrames * RadPerDegree);
    e->VelY = 0.2 * std::sin(e->MoveFrames * RadPerDegree);
    e->MoveFrames++;
  }
  if (e->MoveMode == Stage3BossHome) {
    if (StepToward(&e->PosX, &e->PosY, 320, 60, 2)) e->MoveMode = Stage3BossIdle;
  }
  if (e->MoveMode == Stage3BossCentre) {
    if (StepToward(&e->PosX, &e->PosY, 320, 240, 1)) {
      e->VelX = 0;
      e->VelY = 0;
      e->MoveMode = Stage3BossIdle;
    }
  }
  if (e->MoveMode == Stage3BossFlyOff) {
    if (e->PosY > -120) {
      e->VelX = 0;
      e->VelY -= 0.1;
    } else {
      e->VelY = 0;
      e->MoveMode = Stage3BossIdle;
    }
  }
  if (e->MoveMode == Stage3BossDrop) {
    e->VelY = 6;
    e->MoveMode = Stage3BossDropping;
  }
  if (e->MoveMode == Stage3BossDropping) {
    if (e->VelY > 0) {
      e->VelY -= 0.15;
    } else {
      e->VelY = 0;
      e->MoveMode = Stage3BossIdle;
    }
  }
  if (e->MoveMode == Stage3BossToRight) MoveToSide(e, 440);
  if (e->MoveMode == Stage3BossToLeft) MoveToSide(e, 200);
  if (e->MoveMode == Stage3BossEntry) {
    e->VelY = 8;
    e->MoveMode = Stage3BossEntering;
  }
  if (e->MoveMode == Stage3BossEntering) {
    if (e->VelY > 0) {
      e->VelY -= 0.15;
    } else {
      e->VelY = 0;
      e->MoveMode = Stage3BossIdle;
    }
  }
}

// Its own burst: a blast at each of the five guns, one on the body.
void Stage3BossBreakGaugeBurst(Enemy* e) {
  if (!StartBreakGaugeBurst(e)) return;
  for (int k = 0; k < 5; k++) {
    SpawnEffect(23, e->MuzzleX[k], e->MuzzleY[k], 90, 0.5);
    const int dx = RandomSpreadAbs(e->Width / 2);
    const int dy = RandomSpreadAbs(e->Height / 2);
    const int a = RandomUpTo(360);
    SpawnEffect(23, e->PosX + dx, e->PosY + dy, a, 1.0);
  }
  PlaySoundEffect(SoundEbaku3);
}

// ---- the drones ------------------------------------------------------------------------

void UpdateStage3BossDrone(Enemy* e) {
  // A fresh drone (Phase 0) starts its program in the same call. Step 0 starts braking and step 10
  // waits for the stop.
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    int& step = e->ActionStep;
    if (step == 0) {
      e->MoveMode = DroneBrake;
      step = 10;
    }
    if (step == 10 && e->MoveMode == DroneStopped) step = 20;
    if (step == 20) {
      // Thirty frames after stopping, the drone fires its one volley and enters Phase 10 in the
      // same call, so it is cleared on the frame it fires.
      if (e->SequencerFrames == 30) {
        if (e->Param1 == 1) {
          Stage3BossDronePattern1(e);
        } else if (e->Param1 == 2 || e->Param1 == 3) {
          Stage3BossDronePattern2(e);
        }
        e->Phase = 10;
      } else {
        e->SequencerFrames++;
      }
    }
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    // Effect 22 is used for a drone caught in a burst and 21 for any other end. Collision is
    // switched off before any back-fire.
    SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
    e->ShotCollisionMode = CollideNothing;
    // Shot down, it fires back; spent or called off by the boss, it does not.
    if (!e->TimedOut && e->PhaseLife[1] == 0) {
      const double aim = AngleToPlayer(e->PosX, e->PosY);
      if (DifficultyMode == ModeHell) {
        // In HELL, seven bullets fly 20 degrees apart, from 60 left to 60 right of the aim.
        for (int j = 0; j < 7; j++) FireBossBullet(6, e->PosX, e->PosY, aim - 60 + 20 * j, 3.3);
      } else {
        FireBossBullet(6, e->PosX, e->PosY, aim, 3.0);
      }
    }
    PlaySoundEffect(SoundEbaku3);
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  if (e->MoveMode == DroneFly) e->MoveMode = DroneStopped;
  // Velocity is divided by the old speed and multiplied by the new one, which keeps the heading
  // while MoveSpeed falls 0.05 a frame. A drone at 2.0 stops after 40 frames.
  if (e->MoveMode == DroneBrake) {
    double& v = e->MoveSpeed;
    if (v != 0) {
      e->VelX /= v;
      e->VelY /= v;
    }
    v -= 0.05;
    if (v <= 0) {
      v = 0;
      e->MoveMode = DroneStopped;
    }
    e->VelX *= v;
    e->VelY *= v;
    // The side edges of the play field turn it back.
    if (e->PosX < 140 || e->PosX > 500) e->VelX = -e->VelX;
  }
}

int Stage3BossDronePattern1(Enemy* e) {
  const double aim = AngleToPlayer(e->PosX, e->PosY);
  const double x = e->PosX, y = e->PosY;
  if (DifficultyMode == ModeHeaven) {
    FireBossFan(5, x, y, 5, 21, aim, 4.0);
  } else if (DifficultyMode == ModeHell) {
    FireBossFan(5, x, y, 11, 15, aim, 4.3);
    FireBossFan(5, x, y, 11, 15, aim, 4.0);
  } else {
    FireBossFan(5, x, y, 9, 18, aim, 4.0);
  }
  return 0;
}

int Stage3BossDronePattern2(Enemy* e) {
  const double aim = AngleToPlayer(e->PosX, e->PosY);
  const double x = e->PosX, y = e->PosY;
  if (DifficultyMode == ModeHeaven) {
    FireBossFan(1, x, y, 5, 3, aim, 3.5);
  } else if (DifficultyMode == ModeHell) {
    FireBossFan(1, x, y, 7, 3, aim, 4.0);
    FireBossFan(1, x, y, 9, 3, aim, 3.7);
  } else {
    FireBossFan(1, x, y, 7, 3, aim, 4.0);
  }
  return 0;
}

// ---- the boss's frame and drawing ---------------------------------------------------------

void UpdateStage3Boss(Enemy* e) {
  Stage3BossBreakGaugeBurst(e);
  if (e->Phase == 0) {
    if (e->ActionStep == 0) {
      // MoveMode 100 is Stage3BossEntry, so the move code runs the entry drop from VelY 8.
      // ActionStep 10 then waits for it to end in Idle (0), while ActionStep 15 passes without the
      // wait.
      e->MoveMode = 100;
      e->VelY = 8;
      OpenBossGauge(e);
      PlayBgm(8);
      e->ActionStep = 10;
    } else if ((e->ActionStep == 10 && e->MoveMode == 0) || e->ActionStep == 15) {
      e->MoveMode = 10;
      e->ActionStep = 0;
      e->Phase = 1;
      e->ShotCollisionMode = 0;
      BossFightActive = 1;
    }
  }
  if (e->Phase == 1) Stage3BossPhase1(e);
  if (e->Phase == 2) Stage3BossPhase2(e);
  if (e->Phase == 3) Stage3BossPhase3(e);
  if (e->Phase == 4) e->Phase = 10;
  if (e->Phase == 10) Stage3BossDeath(e);
  if (!e->Alive) return;
  Stage3BossMove(e);
  // Anchors and muzzles follow the moved position. The patterns run before Move, so they fire from
  // the points set last frame. Muzzles 0 and 1 sit 108 out and 80 down, 2 and 3 sit 60 out and 16
  // down, and 4 is centred 36 down.
  e->AnchorX[0] = e->PosX - 100;
  e->AnchorY[0] = e->PosY + 20;
  e->AnchorX[1] = e->PosX + 100;
  e->AnchorY[1] = e->PosY + 20;
  e->MuzzleX[0] = e->PosX - 108;
  e->MuzzleY[0] = e->PosY + 80;
  e->MuzzleX[1] = e->PosX + 108;
  e->MuzzleY[1] = e->PosY + 80;
  e->MuzzleX[2] = e->PosX - 60;
  e->MuzzleY[2] = e->PosY + 16;
  e->MuzzleX[3] = e->PosX + 60;
  e->MuzzleY[3] = e->PosY + 16;
  e->MuzzleX[4] = e->PosX;
  e->MuzzleY[4] = e->PosY + 36;
}

void DrawStage3Boss(Enemy* e) {
  const int t = e->AnimationCounter;
  // abs keeps the frame in 0..8 even if the counter goes negative. The image changes every 4
  // counts.
  e->AnimationFrame = std::abs((t / 4) % 9);
  const int flame = ImageOf(PicEmy_st1boss_fire, (t / 2) % 2);
  for (double side : {-44.0, 44.0}) {
    SetDrawBrightness(255, 255, 255);
    DrawUntinted(flame, e->PosX + side, e->PosY + 128, 1.0, 0.0, 255);
    SetDrawBrightness(255, 255, 255);
  }
  DrawTinted(e, ImageOf(e->Phase <= 1 ? PicEmy220 : PicEmy220_2), e->PosX, e->PosY);
  e->AnimationCounter++;
}

void DrawStage3BossDrone(Enemy* e) {
  const int t = e->AnimationCounter;
  // The drone draws the frame chosen on its previous call, then picks the next one from a 12-image
  // cycle of 4 counts each.
  DrawTinted(e, ImageOf(PicEmy221, e->AnimationFrame), e->PosX, e->PosY, 1.0, e->Facing);
  e->AnimationFrame = (t / 4) % 12;
  e->AnimationCounter++;
}
