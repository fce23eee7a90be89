// EnemyKind32 (kind 32): a large carrier of stage 5 with two lives. It glides
// in and sways while crossing streams and a heavy opening shot run; when its
// first life is gone its armour blows off, it recoils up the screen and
// returns for a second life of rotating triple spreads. Its final death opens
// the bonus waves of the stage.
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/large_aircraft.h"

namespace {

// When WorkValue[8] reaches this value, MoveMode 30 starts the slow climb away. The counter grows
// on every update that does not end in death.
const int LifeFrames = 1200;
// Pattern 1 slots come every 5 calls from call 25, so the 35th slot falls at call 195. Each cycle
// therefore lasts 196 calls before it flips to the other side.
const int CycleSlots = 35;
// Frames the second life waits after its transition before pattern 2 begins.
const int CalmFrames = 120;
// Frame of the death sequence at which the final explosion happens and the enemy is finished.
const int DeathFrames = 150;

// Pattern 2's groups: muzzle, type, turn per volley (+-15), extra angle,
// base speed, sign of the swell, HELL only.
struct SpreadGroup {
  // Muzzle 2 and muzzle 3 are the left and right body guns set in PlaceKind32Points. Groups marked
  // HellOnly are skipped outside HELL, so other modes fire 4 groups and HELL fires 8.
  int Muzzle;
  int Type;
  int Turn;
  double Extra;
  double Speed;
  int Swell;
  bool HellOnly;
};
const SpreadGroup SpreadGroups[8] = {
    {2, 12, 15, 0, 4, 1, false},    {3, 12, -15, 0, 4, -1, false},
    {2, 12, 15, 0, 3, 1, true},     {3, 12, -15, 0, 3, -1, true},
    {2, 13, 15, 20, 3, 1, false},   {3, 13, -15, -20, 3, -1, false},
    {2, 13, 15, 20, 2.5, 1, true},  {3, 13, -15, -20, 2.5, -1, true},
};

void SweepBullets() { StartSweep(SweepDeathCancel); }

// The ring of nine, the centre explosion and 60 debris.
void BlowUp(Enemy* e, int blast) {
  // Angles 0 to 320 in steps of 40 give nine effects on a 90-pixel ring, each turned to its own
  // angle.
  for (int a = 0; a <= 320; a += 40) {
    SpawnEffect(blast, e->PosX + 90 * std::cos(a * RadPerDegree),
                e->PosY + 90 * std::sin(a * RadPerDegree), a, 1.0);
  }
  SpawnEffect(blast, e->PosX, e->PosY, 90, 1.0);
  SpawnDebrisField(e, 60);
  PlaySoundEffect(SoundExplo);
}

void PlaceKind32Points(Enemy* e) {
  // MoveFrames advances on every call here. This drives the pod wobble: 6 pixels sideways at twice
  // the angle rate and 3 pixels vertically at three times the rate.
  const double t = e->MoveFrames * RadPerDegree;
  e->AnchorX[0] = e->PosX - 48 + 6 * std::cos(2 * t);
  e->AnchorY[0] = e->PosY + 64 + 3 * std::sin(3 * t);
  e->AnchorX[1] = e->PosX + 48 - 6 * std::cos(2 * t);
  e->AnchorY[1] = e->PosY + 64 + 3 * std::sin(3 * t);
  e->MoveFrames++;
  e->MuzzleX[0] = e->AnchorX[0] - 44;
  e->MuzzleY[0] = e->AnchorY[0] + 32;
  e->MuzzleX[1] = e->AnchorX[1] + 44;
  e->MuzzleY[1] = e->AnchorY[1] + 32;
  e->MuzzleX[2] = e->PosX - 52;
  e->MuzzleY[2] = e->PosY - 24;
  e->MuzzleX[3] = e->PosX + 52;
  e->MuzzleY[3] = e->PosY - 24;
}

// One stream of pattern 1 from the gun of the side.
void FireStream(Enemy* e, int type, double angle, double speed) {
  // Even cycles fire from the left body gun at the given angle. Odd cycles fire from the right
  // body gun at the mirrored angle, so 30 becomes 150. HELL turns each shot into a three-bullet
  // fan 10 degrees wide.
  const bool odd = e->SlotCounterD[4] % 2 != 0;
  const int m = odd ? 3 : 2;
  const double a = odd ? 180 - angle : angle;
  const int n = ModeColumn() == ModeHell ? 3 : 1;
  FireFan(type, nullptr, e->MuzzleX[m], e->MuzzleY[m], a, n, 10, speed);
}

void MoveKind32(Enemy* e) {
  switch (e->MoveMode) {
    // Resetting ActionFrames2 here makes each later climb (mode 30) start its sway from angle 0.
    case 0: e->ActionFrames2 = 0; break;
    case 10:
      RunEntryGlide(e, 8.0, 0.16);
      // The glide ends by setting MoveMode to 0. MoveStep is then cleared so the recoil in mode 40
      // can set up its start speed.
      if (e->MoveMode == 0) e->MoveStep = 0;
      break;
    case 20: RunSwayDrift(e); break;
    case 30:
      e->VelX = 0.1 * std::cos(e->ActionFrames2 * RadPerDegree);
      e->VelY = -0.7;
      e->ActionFrames2++;
      break;
    case 40:
      // The recoil starts upward at 4 and slows by 0.16 per frame, so it lasts about 25 frames. It
      // then returns to mode 0, which EnemyKind32Phase2 waits for.
      if (e->MoveStep == 0) {
        e->VelY = -4.0;
        e->MoveStep = 10;
      }
      if (e->VelY < 0) {
        e->VelY += 0.16;
      } else {
        e->MoveMode = 0;
        e->VelY = 0;
      }
      break;
    default: break;
  }
}

}  // namespace

int EnemyKind32Pattern1(Enemy* e) {
  const int mode = ModeColumn();
  const bool odd = e->SlotCounterD[4] % 2 != 0;
  // Once per cycle: a single heavy shot from the outer pod on the side in use, at 100 degrees from
  // the left pod or 80 from the right.
  if (e->SlotCounterD[0] == 0) {
    const int m = odd ? 1 : 0;
    e->SlotAngle[0] = odd ? 80 : 100;
    SpawnEnemyBullet(24, nullptr, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[0], 3.0, 0, 0);
    e->SlotCounterD[0] = 1;
  }
  e->SlotCounterB[0]++;
  const int b = e->SlotCounterB[1];
  if (b % 5 == 0 && b > 20) {
    const int k = e->SlotCounterD[1];
    // Slot k fires stream one at 3k degrees for k up to 29; HEAVEN skips this stream. Streams two
    // and three add 5 and 10 degrees (8 in HELL) for k from 10 to 29. For example, k = 20 gives
    // 60, 65 and 70 degrees. In HEAVEN the shot sound comes from stream two instead.
    if (k <= 29 && mode != ModeHeaven) {
      FireStream(e, 4, 3.0 * k, 4.0);
      PlayEnemyShotSound();
    }
    e->SlotCounterD[1]++;
    if (k >= 10 && k <= 29) {
      FireStream(e, 4, 3.0 * k + 5, 4.5);
      if (mode == ModeHeaven) PlayEnemyShotSound();
    }
    e->SlotCounterD[2]++;
    if (k >= 10 && k <= 29) FireStream(e, 6, 3.0 * k + (mode == ModeHell ? 8 : 10), 5.0);
    e->SlotCounterD[3]++;
  }
  e->SlotCounterB[1] = b + 1;
  // SlotCounterD[3] counts slots. When it reaches CycleSlots, the side flips through
  // SlotCounterD[4] and all slot counters restart, which makes the heavy shot fire again.
  if (e->SlotCounterD[3] >= CycleSlots) {
    e->SlotCounterD[4]++;
    e->SlotCounterB[1] = 0;
    for (int i = 0; i <= 3; i++) e->SlotCounterD[i] = 0;
  }
  return 0;
}

int EnemyKind32Pattern2(Enemy* e) {
  const int mode = ModeColumn();
  // Fires a volley every 7, 5 or 4 calls in HEAVEN, ORIGINAL/ACCEL and HELL respectively.
  const int p = mode == ModeHeaven ? 7 : (mode == ModeHell ? 4 : 5);
  if (e->SlotCounterB[0] % p == 0) {
    const int n = e->SlotCounterD[1];
    // The swell adds 2·sin(17n°) on the left and subtracts it on the right. At n = 5, sin 85° ≈
    // 0.996, so the left base-4 group flies at about 6.0 and the right one at about 2.0.
    const double s = std::sin(17.0 * n * RadPerDegree);
    for (const SpreadGroup& g : SpreadGroups) {
      if (g.HellOnly && mode != ModeHell) continue;
      const double a = g.Turn * n + g.Extra;
      const double speed = g.Speed + g.Swell * 2 * s;
      // Three bullets 120 degrees apart per group. Each volley turns the left groups +15 degrees
      // and the right groups -15, which makes the spreads rotate.
      for (int d = -120; d <= 120; d += 120) {
        SpawnEnemyBullet(g.Type, nullptr, e->MuzzleX[g.Muzzle], e->MuzzleY[g.Muzzle], a + d, speed,
                         0, 0);
      }
    }
    PlayEnemyShotSound();
    e->SlotCounterD[1] = n + 1;
  }
  e->SlotCounterB[0]++;
  return 0;
}

void EnemyKind32Phase2(Enemy* e) {
  // First call: clear the bullets, explode and start the recoil. When the recoil has ended, the
  // second life begins in sway mode with every counter cleared, so the calm counts from zero.
  if (e->SequencerStep == 0) {
    SweepBullets();
    BlowUp(e, e->KilledInBurst ? 25 : 24);
    e->SequencerStep = 10;
    e->MoveMode = 40;
  } else if (e->SequencerStep == 10 && e->MoveMode == 0) {
    e->MoveMode = 20;
    e->Phase = 3;
    ResetPatternWork(e);
    e->SequencerStep = e->SequencerFrames = e->ActionStep = e->MoveStep2 = e->MoveStep = 0;
    e->ActionFrames2 = e->ActionFrames = e->MoveFrames = 0;
  }
}

void EnemyKind32Death(Enemy* e) {
  if (e->SequencerStep == 0) {
    e->MoveMode = 20;
    e->ShotCollisionMode = CollideNothing;
    SweepBullets();
    e->ExplosionType = e->KilledInBurst ? 25 : 24;
    e->SequencerStep = 10;
  }
  const int f = e->SequencerFrames;
  // Small bursts every 5 frames for frames 0 to 85, which gives 18 in all, then a pause until
  // DeathFrames.
  if (f % 5 == 0 && f < 90) {
    SpawnDeathBurst(e, e->ExplosionType, e->PosX, e->PosY, 4);
  }
  if (f == DeathFrames) {
    DropOwnItems(e);
    BlowUp(e, e->ExplosionType);
    StageState.BonusWaveFlag = 1;
    FinishDeath(e);
    return;
  }
  // Not reached on the final frame, because FinishDeath returns first.
  e->SequencerFrames = f + 1;
}

void UpdateEnemyKind32(Enemy* e) {
  PlaceKind32Points(e);
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->SequencerStep == 0) {
      e->MoveMode = 10;
      e->SequencerStep = 10;
    }
    if (e->SequencerStep == 10 && e->MoveMode == 0) {
      e->MoveMode = 20;
      e->SequencerStep = 20;
    }
    if (e->SequencerStep == 20) {
      // Once the life timer starts the climb, this step fires pattern 1 one last time and then
      // stops.
      if (e->MoveMode == 30) e->SequencerStep = 30;
      EnemyKind32Pattern1(e);
    }
  } else if (e->Phase == 2) {
    EnemyKind32Phase2(e);
  }
  // The second life starts its calm in the frame the transition ends.
  if (e->Phase == 3) {
    if (e->SequencerStep == 0) {
      if (e->SequencerFrames == CalmFrames) {
        e->SequencerStep = 10;
      } else {
        e->SequencerFrames++;
      }
    }
    if (e->SequencerStep == 10) {
      EnemyKind32Pattern2(e);
      if (e->MoveMode == 30) e->SequencerStep = 20;
    }
  }
  if (e->Phase == 4) e->Phase = 10;
  if (e->Phase == 10) {
    EnemyKind32Death(e);
    // Stops here after the final death, so a finished enemy is not moved.
    if (!e->Alive) return;
  }
  if (e->WorkValue[8] == LifeFrames) e->MoveMode = 30;
  e->WorkValue[8] += 1;
  MoveKind32(e);
}

void DrawEnemyKind32(Enemy* e) {
  const int k = (e->AnimationCounter / 2) % 2;
  const int fire = ImageOf(PicEmy_st1boss_fire, k);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(TruncToInt(e->PosX - 88), TruncToInt(e->PosY - 88), 0.75, 2.9670598109563193,
                   fire, 1);
  SetBlendMode(BlendAlpha, 255);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(TruncToInt(e->PosX + 88), TruncToInt(e->PosY - 88), 0.75, 3.316125671068827,
                   fire, 1);
  SetBlendMode(BlendAlpha, 255);
  SetDrawBrightness(255, 255, 255);
  // Pods are drawn before the body so the body covers them.
  DrawEnemySprite(ImageOf(PicEmy032_l), e->TintState, e->AnchorX[0], e->AnchorY[0], 1.0, 0, 255);
  DrawEnemySprite(ImageOf(PicEmy032_r), e->TintState, e->AnchorX[1], e->AnchorY[1], 1.0, 0, 255);
  DrawEnemySprite(ImageOf(PicEmy032), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
