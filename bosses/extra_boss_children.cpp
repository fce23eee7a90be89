// The extra boss's children: the emitter (251) that rides above the boss and
// then bounces between the walls, the mine (252) that coasts to a stop and
// bursts, and the turret (253) whose firing points circle the playfield.
//
// Launch velocity of the emitter: OffsetX/OffsetY (set at creation); DashSpeed
// of the mine: MoveSpeed; their frame counters are SlotCounterA[0].
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/extra_boss.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

// Both bounces use these walls: the emitter flips VelX and bursts, and the mine only flips VelX.
bool OutsideSideWalls(const Enemy* e) { return e->PosX < 140 || e->PosX > 500; }

// The mine's end: an explosion, never score or bullets.
void EndMine(Enemy* e) {
  e->ShotCollisionMode = CollideNothing;
  SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundEbaku3);
  ApplyScoreRule(e);
  ClearEnemy(e);
}

void EndExtraBossEmitter(Enemy* e) {
  SpawnEffect(16, e->PosX, e->PosY, 90.0, 1.0);
  ApplyScoreRule(e);
  ClearEnemy(e);
}

// Coasting: the speed falls by 0.05 a frame until it stops; walls bounce it.
void MoveMine(Enemy* e) {
  // MoveMode 1 stops at once. In mode 2, velocity is divided by the old speed and multiplied by
  // the new one, which keeps the heading while the speed drops; a speed of 4 stops after 80
  // frames. The zero check avoids dividing by a spent speed.
  if (e->MoveMode == 1) e->MoveMode = ExtraMoveStill;
  if (e->MoveMode == 2) {
    double s = e->MoveSpeed;
    if (s != 0) {
      e->VelX /= s;
      e->VelY /= s;
    }
    s -= 0.05;
    if (s <= 0) {
      s = 0;
      e->MoveMode = ExtraMoveStill;
    }
    e->MoveSpeed = s;
    e->VelX *= s;
    e->VelY *= s;
    if (OutsideSideWalls(e)) e->VelX = -e->VelX;
  }
}

}  // namespace

// Step 10 holds the emitter 80 above the boss. It copies the boss's position while the parent
// exists and keeps the last copy otherwise, while Scale grows 0.02 a frame to 1. Step 15 waits
// until SequencerFrames reaches 90, then launches with the velocity set at creation.
void UpdateExtraBossEmitter(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0) step = 10;
  if (step == 10) {
    if (const Enemy* boss = e->Parent.Get()) {
      e->PartX[0] = boss->PosX;
      e->PartY[0] = boss->PosY;
    }
    e->PosX = e->PartX[0];
    e->PosY = e->PartY[0] - 80;
    if (e->Scale < 1) e->Scale += 0.02;
    if (e->Scale >= 1) {
      e->Scale = 1;
      ResetPatternWork(e);
      step = 15;
    }
  }
  if (step == 15) {
    if (e->SequencerFrames == 90) {
      PlaySoundEffect(SoundDon10A);
      step = 20;
      e->SequencerFrames = 0;
      e->VelX = e->OffsetX;
      e->VelY = e->OffsetY;
    } else {
      e->SequencerFrames++;
    }
  }
  if (step == 20) {
    int& f = e->SlotCounterA[0];
    if (f % 2 == 0) {
      const double a = AngleToPlayer(e->PosX, e->PosY);
      for (int shot = 0; shot < 2; shot++) {
        const int s = RandomUpTo(20);
        const int o = RandomSpread(40);
        FireBossBullet(8, e->PosX, e->PosY, a + o, 1.5 + 0.1 * s);
      }
    }
    f++;
    if (OutsideSideWalls(e)) {
      e->VelX = -e->VelX;
      step = 30;
    }
  }
  // Every bounce adds five rings to the burst.
  if (step == 30) {
    // Each ring is 25 bullets 14.4 degrees apart, with odd rings turned 7.2. Ring c flies at 1.5 +
    // 0.3 c. RushSpeed counts bounces, so from 0 the first bounce fires 5 rings up to speed 2.7
    // and the second fires 10 up to 4.2.
    const double a = AngleToPlayer(e->PosX, e->PosY);
    const int rings = static_cast<int>(5 * (e->RushSpeed + 1));
    for (int c = 0; c < rings; c++) {
      const double turn = c % 2 != 0 ? 7.2 : 0.0;
      for (int j = 1; j <= 25; j++) FireBossBullet(6, e->PosX, e->PosY, a + turn + 14.4 * j, 1.5 + 0.3 * c);
    }
    e->SequencerFrames = 0;
    step = 20;
    e->RushSpeed += 1;
  }
}

void UpdateExtraBossTurret(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0) {
    // The exact test below works because each value is pinned to its limit once past it. Alpha
    // from 0 climbs to 256 and is pinned to 255 on the next frame.
    e->Scale = e->Scale < 1 ? e->Scale + 0.01 : 1.0;
    e->Alpha = e->Alpha < 255 ? e->Alpha + 2 : 255;
    if (e->Scale == 1.0 && e->Alpha == 255) step = 10;
  }
  if (step == 10 && StepWait(e, 100)) step = 20;
  if (step == 20) {
    int& f = e->SlotCounterA[0];
    int& interval = e->SlotCounterA[1];
    // The volley interval tightens from 110 frames to 70, stepping at counts 300, 500, 700 and
    // 900. Each volley is 96 bullets: the inner points shoot left and right, the outer points up
    // and down.
    if (f == 0) interval = 110;
    if (f == 300) interval = 100;
    if (f == 500) interval = 90;
    if (f == 700) interval = 80;
    if (f == 900) interval = 70;
    if (f % interval == 0) {
      for (int k = 0; k < 24; k++) {
        const int s1 = RandomUpTo(4);
        FireBossBullet(19, e->PartX[k], e->PartY[k], 0, 0.5 + 0.1 * s1);
        FireBossBullet(19, e->PartX[k], e->PartY[k], 180, 0.5 + 0.1 * s1);
        const int s2 = RandomUpTo(4);
        FireBossBullet(19, e->Part2X[k], e->Part2Y[k], 90, 0.5 + 0.1 * s2);
        FireBossBullet(19, e->Part2X[k], e->Part2Y[k], 270, 0.5 + 0.1 * s2);
      }
    }
    f++;
  }
  const Enemy* boss = e->Parent.Get();
  // The turret ends itself when the boss enters phase 4, the break after the turret's phase.
  if (boss && boss->Phase == 4) e->Phase = 10;
}

// Step 10 notices MoveMine's stop one frame late, since the check comes before MoveMine. About 200
// frames later, five bullets go out 72 degrees apart around the player's direction, turned by 36
// at random, and the mine ends.
void UpdateExtraBossMine(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    int& step = e->SequencerStep;
    if (step == 0) {
      e->MoveMode = 2;
      step = 10;
    }
    if (step == 10 && e->MoveMode == ExtraMoveStill) step = 20;
    if (step == 20) {
      if (e->SequencerFrames == 200) {
        const double a = AngleToPlayer(e->PosX, e->PosY);
        const int pick = RandomUpTo(2);
        const double o = pick != 0 ? 36 : 0;
        for (int j = 1; j <= 5; j++) FireBossBullet(31, e->PosX, e->PosY, a + o + 72 * j, 0.1);
        e->Phase = 10;
      } else {
        e->SequencerFrames++;
      }
    }
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    EndMine(e);
    return;
  }
  MoveMine(e);
  const Enemy* boss = e->Parent.Get();
  // A boss in phase 2 or 10 ends the mine on its next frame with TimedOut set.
  if (boss && (boss->Phase == 2 || boss->Phase == 10)) {
    e->Phase = 10;
    e->TimedOut = 1;
  }
}

// ---- the children's frames and drawing ------------------------------------------------------

void RunExtraBossEmitter(Enemy* e) { RunStateSkeleton(e, UpdateExtraBossEmitter, EndExtraBossEmitter); }

void RunExtraBossTurret(Enemy* e) {
  RunStateSkeleton(e, UpdateExtraBossTurret, EndWithScoreRule);
  if (!e->Alive) return;
  const int t = e->AnimationCounter;
  // The 48 points sit on two ellipses around (320, 240), 160 by 360 and 300 by 240, spaced 15
  // degrees apart and scaled by Scale, so they spread outward during the fade-in. They turn 0.2
  // degrees per AnimationCounter tick, which only DrawExtraBossTurret advances.
  for (int i = 0; i < 24; i++) {
    double a = (15 * i + 0.2 * t) * RadPerDegree;
    e->PartX[i] = 320 + 160 * e->Scale * std::cos(a);
    e->PartY[i] = 240 + 360 * e->Scale * std::sin(a);
    e->Part2X[i] = 320 + 300 * e->Scale * std::cos(a);
    e->Part2Y[i] = 240 + 240 * e->Scale * std::sin(a);
  }
}

void DrawExtraBossEmitter(Enemy* e) {
  const int t = e->AnimationCounter;
  DrawUntinted(ImageOf(PicEb14, (t / 4) % 4), e->PosX, e->PosY, e->Scale, 0.0, 255);
  e->AnimationCounter++;
}

void DrawExtraBossMine(Enemy* e) {
  const int t = e->AnimationCounter;
  DrawTinted(e, ImageOf(PicEmy221, (t / 4) % 12), e->PosX, e->PosY, 1.0, e->Facing);
  e->AnimationCounter++;
}

void DrawExtraBossTurret(Enemy* e) {
  const int t = e->AnimationCounter;
  const int orb = ImageOf(PicEb14, (t / 4) % 4);
  for (int i = 0; i < 24; i++) {
    DrawUntinted(orb, e->PartX[i], e->PartY[i], 0.2, 0.0, e->Alpha);
    DrawUntinted(orb, e->Part2X[i], e->Part2Y[i], 0.2, 0.0, e->Alpha);
  }
  e->AnimationCounter++;
}
