// The stage-2 mid-boss (kind 110): entry, the one attack phase with its side
// laps, the glides between its stations, and a death that leaves item boxes
// and scorch marks on the ground and lets the stage timeline go on.
#include "bosses/stage2_midboss.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

// Glide and leave modes, spawned kinds and death timings. Bursts come every fifth frame below
// frame 90, 18 in all, and the end falls at frame 150.
enum {
  GlideCentre = 20, GlideLeft = 30, GlideRight = 40, LeaveLeft = 50,
  BoxKind = 320, GroundMarkKind = 311,
  DeathEndFrame = 150, DeathExplodeBelow = 90,
};

struct Station {
  int Mode;
  double X, Y;
};
// Stations for the three glide modes, on one line at y = 90.
const Station Stations[] = {{GlideCentre, 320, 90}, {GlideLeft, 170, 90}, {GlideRight, 470, 90}};

// Gun offsets from the centre: left guns 1..6, then right guns 7..12.
const double SideGunX[Stage2MidbossSideGuns] = {-126, -128, -132, -110, -108, -106,
                                                126,  128,  132,  110,  108,  106};
// These pair with SideGunX by index, and gun g fires from muzzle g + 1. For example, gun 0, muzzle
// 1, sits at (-126, -16) from the centre.
const double SideGunY[Stage2MidbossSideGuns] = {-16, 4, 28, 28, 4, -16, -16, 4, 28, 28, 4, -16};

struct BoxPoint {
  int X, Y;
};
// Only the first Count entries of Points are used.
struct BoxRow {
  int Below;           // for fights shorter than this many drawn frames
  int Count;
  BoxPoint Points[9];
};
// Fewer boxes the longer the fight took; rows by ascending bound.
const BoxRow BoxRows[] = {
    {1600, 9, {{80, -160}, {180, -160}, {280, -160}, {80, -100}, {180, -100}, {280, -100},
               {80, -40}, {180, -40}, {280, -40}}},
    {1800, 8, {{80, -160}, {180, -160}, {280, -160}, {80, -100}, {280, -100},
               {80, -40}, {180, -40}, {280, -40}}},
    {2000, 7, {{80, -160}, {180, -160}, {280, -160}, {180, -100},
               {80, -40}, {180, -40}, {280, -40}}},
    {2200, 6, {{80, -160}, {280, -160}, {80, -100}, {280, -100}, {80, -40}, {280, -40}}},
    {2400, 5, {{80, -160}, {280, -160}, {180, -100}, {80, -40}, {280, -40}}},
    {2600, 4, {{80, -160}, {280, -160}, {80, -40}, {280, -40}}},
    {2800, 3, {{80, -160}, {180, -100}, {280, -40}}},
    {3000, 2, {{80, -100}, {280, -100}}},
    {0x7fffffff, 1, {{180, -100}}},
};

// Returns the first row whose bound exceeds the counter. The last row is taken without a test. For
// example, 1599 gives 9 boxes, 1600 gives 8, and 1900 gives 7.
const BoxRow& BoxRowFor(int drawCounter) {
  const int n = sizeof BoxRows / sizeof BoxRows[0];
  for (int i = 0; i < n - 1; i++) {
    if (drawCounter < BoxRows[i].Below) return BoxRows[i];
  }
  return BoxRows[n - 1];
}

// Unlike a raw atan2, the result is folded into 0 to 360.
double AimFromCentre(const Enemy* e) {
  double t = std::atan2(PlayerAimY - e->PosY, PlayerAimX - e->PosX) * 180.0 / FloatPi;
  if (t < 0) t += 360;
  return t;
}

// The picture and muzzle 0 show the heading folded onto the lower half.
void FoldTurret(Enemy* e) {
  const double a = e->TurretAngle[0];
  // For example, 270 folds to 90 and 200 to 160. TurretAngle[1] holds the folded heading.
  e->TurretAngle[1] = a > 180 ? 360 - a : a;
}

// Muzzle 0 rides an ellipse 80 across and 72 down along the fold. For example, a fold of 90 puts
// it at (PosX, PosY + 72). Muzzles 1 to 12 are the fixed side guns.
void PlaceMuzzles(Enemy* e) {
  const double f = e->TurretAngle[1] * RadPerDegree;
  e->MuzzleX[0] = e->PosX + 80 * std::cos(f);
  e->MuzzleY[0] = e->PosY + 72 * std::sin(f);
  for (int g = 0; g < Stage2MidbossSideGuns; g++) {
    e->MuzzleX[g + 1] = e->PosX + SideGunX[g];
    e->MuzzleY[g + 1] = e->PosY + SideGunY[g];
  }
}

// The side laps of step 20: six trips to the right station and back.
void RunSideLaps(Enemy* e) {
  // Step 0 sets off for the left station. Steps 15 and 25 each hold 60 frames, firing pattern 4,
  // then clear the pattern work and glide across. Steps 20 and 30 wait for arrival. At step 30, a
  // LapCount of 5 ends the laps; any other count adds one and goes round again.
  if (e->SideStep == 0) {
    e->MoveMode = GlideLeft;
    e->SideStep = 15;
  }
  if (e->SideStep == 15) {
    if (StepWait(e, 60)) {
      e->MoveMode = GlideRight;
      ResetPatternWork(e);
      e->SideStep = 20;
    }
    Stage2MidbossPattern4(e);
  }
  if (e->SideStep == 20 && e->MoveMode == 0) e->SideStep = 25;
  if (e->SideStep == 25) {
    if (StepWait(e, 60)) {
      e->MoveMode = GlideLeft;
      ResetPatternWork(e);
      e->SideStep = 30;
    }
    Stage2MidbossPattern4(e);
  }
  if (e->SideStep == 30 && e->MoveMode == 0) {
    if (e->LapCount == 5) {
      e->ActionStep = 30;
    } else {
      e->LapCount++;
      e->SideStep = 15;
    }
  }
  // Pattern 3 fires only while the boss is gliding between the side stations.
  if (e->MoveMode == GlideLeft || e->MoveMode == GlideRight) Stage2MidbossPattern3(e);
}

void AddBomb(const Enemy* e) {
  // Left of the play field the bomb would be out of reach.
  const double x = e->PosX < 140 ? 180 : e->PosX;
  AddBombItemAt(x, e->PosY);
}

void AddGroundMarks(const Enemy* e) {
  SpawnEnemyWithParam(GroundMarkKind, e->PosX - 140, e->PosY + 80, 2.0);
  for (int a = 0; a <= 330; a += 30) {
    // The random reach comes from the enemy's own size instead of fixed numbers.
    const int ey = RandomUpTo(e->Height / 2);
    const int fx = RandomUpTo(e->Width / 2);
    SpawnEnemyWithParam(GroundMarkKind, e->PosX - 140 + fx * std::cos(a * RadPerDegree),
                        e->PosY + ey * std::sin(a * RadPerDegree), 1.0);
  }
}

}  // namespace

// Negative inputs are raised by 360 once, so -90 becomes 270. When the two headings are 180 or
// more apart, the turn goes the other way round through 0. For example, a = 350 and target = 10
// give d = -340, so the result is 352. Otherwise the turn is 2 degrees a call, landing exactly on
// the target when closer; 88 toward 90 gives 90. The result is truncated to whole degrees.
double TurnTurretToward(double angle, double target) {
  if (target < 0) target += 360;
  double a = angle;
  if (a < 0) a += 360;
  const double d = target - a;
  double turned;
  if (std::abs(static_cast<int>(d)) >= 180) {
    // The shorter way crosses 0.
    turned = d > 0 ? a - 2 : a + 2;
  } else if (d < 0) {
    turned = target > a - 2 ? target : a - 2;
  } else if (d > 0) {
    turned = target < a + 2 ? target : a + 2;
  } else {
    turned = a;
  }
  if (turned >= 360) turned -= 360;
  return static_cast<int>(turned);
}

// The turret tracks the player from the first frame. Step 0 opens the gauge and drives left at 15,
// losing 0.25 a frame, so it comes to a stop after 60 frames and glides to the centre.
void Stage2MidbossEntry(Enemy* e) {
  e->TurretAngle[0] = TurnTurretToward(e->TurretAngle[0], AimFromCentre(e));
  FoldTurret(e);
  if (e->ActionStep == 0) {
    OpenBossGauge(e);
    e->VelX = -15;
    e->ActionStep = 5;
  }
  if (e->ActionStep == 5) {
    e->VelX += 0.25;
    if (e->VelX >= 0) {
      e->VelX = 0;
      e->MoveMode = GlideCentre;
      e->ActionStep = 10;
    }
  }
  if (e->ActionStep == 10) {
    // SequencerFrames counts every frame of step 10. The step ends on a frame when the glide is
    // over and the count reads 120.
    if (e->MoveMode != 0 || e->SequencerFrames != 120) {
      e->SequencerFrames++;
    } else {
      e->SequencerFrames = 0;
      e->ActionStep = 11;
      e->ShotCollisionMode = CollideShotsOnly;
      e->Phase = 1;
    }
  }
}

// The turret follows the player up to step 16, turns toward 0 in step 17, and is then left alone.
// The steps run pattern 1 until it returns 5, wait 120 frames, run pattern 5 until 25, wait 40,
// run pattern 2 until 1, wait 30, glide left, run the side laps and then leave.
void Stage2MidbossPhase1(Enemy* e) {
  if (e->ActionStep <= 16) {
    e->TurretAngle[0] = TurnTurretToward(e->TurretAngle[0], AimFromCentre(e));
  } else if (e->ActionStep == 17) {
    e->TurretAngle[0] = TurnTurretToward(e->TurretAngle[0], 0);
  }
  FoldTurret(e);
  PlaceMuzzles(e);

  if (e->ActionStep == 11 && Stage2MidbossPattern1(e) == 5) e->ActionStep = 12;
  if (e->ActionStep == 12 && StepWait(e, 120)) {
    e->ActionStep = 13;
    ResetPatternWork(e);
  }
  if (e->ActionStep == 13 && Stage2MidbossPattern5(e) == 25) {
    ResetPatternWork(e);
    e->ActionStep = 14;
  }
  if (e->ActionStep == 14 && StepWait(e, 40)) e->ActionStep = 15;
  if (e->ActionStep == 15 && Stage2MidbossPattern2(e) == 1) {
    ResetPatternWork(e);
    e->ActionStep = 16;
  }
  if (e->ActionStep == 16 && StepWait(e, 30)) {
    e->MoveMode = GlideLeft;
    e->ActionStep = 17;
  }
  if (e->ActionStep == 17) {
    // Exact equality with 0 holds because TurnTurretToward lands on its target in whole degrees.
    if (e->MoveMode == 0 && e->SequencerFrames >= 60 && e->TurretAngle[0] == 0) {
      e->SequencerFrames = 0;
      e->ActionStep = 20;
    } else {
      e->SequencerFrames++;
    }
  }
  if (e->ActionStep == 20) RunSideLaps(e);
  if (e->ActionStep == 30) {
    // The program is over: it rides the ground out to the left.
    e->MoveMode = LeaveLeft;
    // Released on every frame of step 30, just as the death releases it on its last frame.
    StageState.StageTimerHold = 0;
  }
}

void Stage2MidbossMove(Enemy* e) {
  for (const Station& s : Stations) {
    if (e->MoveMode == s.Mode) {
      // StepToward moves 3 pixels a call, and its true result ends the glide.
      if (StepToward(&e->PosX, &e->PosY, s.X, s.Y, 3)) e->MoveMode = 0;
      return;
    }
  }
  // Leaving sets velocities instead of a target: 3 a frame to the left, and down at the stage's
  // scroll speed.
  if (e->MoveMode == LeaveLeft) {
    e->VelX = -3;
    e->VelY = StageState.ScrollSpeed;
  }
}

int Stage2MidbossBoxCount(int drawCounter) { return BoxRowFor(drawCounter).Count; }

int Stage2MidbossPlaceItemBoxes(Enemy* e) {
  // AnimationCounter advances once per draw, so the fight's length is measured in drawn frames.
  // The box points are fixed screen positions, not offsets from the boss.
  const BoxRow& row = BoxRowFor(e->AnimationCounter);
  for (int i = 0; i < row.Count; i++) SpawnEnemy(BoxKind, row.Points[i].X, row.Points[i].Y);
  return 0;
}

void Stage2MidbossDeath(Enemy* e) {
  // MoveFrames serves as the death clock. The move mode is cleared on every frame, so nothing else
  // steps the boss.
  const int t = e->MoveFrames;
  e->MoveMode = 0;
  e->VelX = 0;
  e->TintState = 2;
  e->ShotCollisionMode = CollideNothing;
  const int blast = ExplosionTypeOf(e);
  if (t == 0) {
    StartSweep(SweepDeathCancel);
    // Boxes are placed on the first death frame, while the counter still reflects the fight's
    // length.
    Stage2MidbossPlaceItemBoxes(e);
  }
  if (t % 5 == 0 && t < DeathExplodeBelow) {
    SpawnDeathBurst(e, blast, e->PosX, e->PosY, 3);
  }
  if (t == DeathEndFrame) {
    DropItems(e, e->ItemCount);
    if (!UnrankedVariant) AddBomb(e);
    SpawnExplosionRing(e, blast);
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    AddGroundMarks(e);
    StageState.StageTimerHold = 0;
    PlaySoundEffect(SoundExplo);
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  e->MoveFrames++;
}

void UpdateStage2Midboss(Enemy* e) {
  if (e->Phase == 0) Stage2MidbossEntry(e);
  if (e->Phase == 1) Stage2MidbossPhase1(e);
  // Phase 2 becomes 10 at once, so the death starts in the same call.
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Stage2MidbossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, 17);
  Stage2MidbossMove(e);
}

void DrawStage2Midboss(Enemy* e) {
  const int t = e->AnimationCounter;
  // The bob is 2 pixels with a 6-frame period. The shadow is drawn 40 pixels lower at alpha 155.
  const double bob = 2 * std::sin(60.0 * t * RadPerDegree);
  DrawUntinted(ImageOf(PicEmy110_1), e->PosX, e->PosY + bob + 40, 1.0, 0.0, 155);
  DrawTinted(e, ImageOf(PicEmy110), e->PosX, e->PosY + bob);
  // The turret's fold is 0..180 degrees: 13 pictures, 14 degrees apart.
  int frame = static_cast<int>(e->TurretAngle[1] / 14);
  if (frame < 0) frame = 0;
  if (frame > 12) frame = 12;
  DrawTinted(e, ImageOf(PicEmy110_p, frame), e->PosX, e->PosY + bob);
  e->AnimationCounter++;
}
