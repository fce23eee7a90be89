// EnemyKind29 (kind 29): a gunship of stage 4. It glides in, sways while its
// two side guns sweep crossing streams, then sinks slowly toward the bottom
// firing aimed fans from its nose until it is low on the screen.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/large_aircraft.h"

namespace {

// One bullet of a sweep volley: from muzzle `Muzzle` at Base + Turn x 13e.
struct SweepShot {
  int Muzzle;
  double Base;
  int Turn;
  double Speed;
};
// HEAVEN and ACCEL fire only the crossing pair: muzzle 1 starts at 0 and turns +13 degrees per
// slot, and muzzle 2 starts at 180 and turns -13. For example, at slot 5 they fire at 65 and 115.
// ORIGINAL adds two slower counter-sweeps from 150 and 30, and HELL doubles every stream at a
// second speed.
const SweepShot SweepHeaven[] = {{1, 0, 1, 3.0}, {2, 180, -1, 3.0}};
const SweepShot SweepAccel[] = {{1, 0, 1, 3.5}, {2, 180, -1, 3.5}};
const SweepShot SweepOriginal[] = {{1, 0, 1, 3.5}, {2, 180, -1, 3.5}, {1, 150, -1, 2.1},
                                   {2, 30, 1, 2.1}};
const SweepShot SweepHell[] = {{1, 0, 1, 3.5},   {2, 180, -1, 3.5}, {1, 0, 1, 3.7},
                               {2, 180, -1, 3.7}, {1, 150, -1, 2.1}, {2, 30, 1, 2.1},
                               {1, 150, -1, 2.3}, {2, 30, 1, 2.3}};
// Count must equal the length of the array that Shots points to, because the loop in Pattern1
// reads exactly Count entries.
struct SweepTable {
  const SweepShot* Shots;
  int Count;
};
// By ModeRow: HEAVEN, ORIGINAL, HELL, ACCEL.
const SweepTable Sweeps[4] = {{SweepHeaven, 2}, {SweepOriginal, 4}, {SweepHell, 8}, {SweepAccel, 2}};

struct NoseFan {
  int Count;
  double Spacing;
  double Speed;
};
// By ModeColumn; a Count of 0 ends the row.
const NoseFan NoseFans[3][2] = {
    {{3, 32, 3.0}, {0, 0, 0}},
    {{3, 32, 3.5}, {2, 32, 3.2}},
    {{5, 29, 3.5}, {4, 29, 3.2}},
};

// Sweep slots 0 to 19 fire, and the counter keeps running silently up to SweepEnd.
const int SweepSlots = 20;
const int SweepEnd = 30;
// The nose fans stop for good once the sinking gunship passes this line, since nothing here raises
// it again.
const double NoseFireAbove = 400;

void Kind29Death(Enemy* e) {
  e->ShotCollisionMode = CollideNothing;
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  SpawnDebrisField(e, 60);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

// Mode 30 is this kind's own slow sink: 0.7 pixels a frame downward, with a sideways wobble of at
// most 0.1 that uses ActionFrames2 as degrees, so it repeats every 360 frames. AircraftStill
// zeroes ActionFrames2.
void MoveKind29(Enemy* e) {
  switch (e->MoveMode) {
    case AircraftStill: e->ActionFrames2 = 0; break;
    case AircraftGlide: RunEntryGlide(e, 8.5, 0.22); break;
    case AircraftSway: RunSwayDrift(e); break;
    case 30:
      e->VelX = 0.1 * std::cos(e->ActionFrames2 * RadPerDegree);
      e->VelY = 0.7;
      e->ActionFrames2++;
      break;
    default: break;
  }
}

// Muzzle 0 is the nose, 24 pixels below the centre. Muzzles 1 and 2 are the left and right side
// guns, 44 pixels out and 48 pixels down.
void PlaceKind29Muzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY + 24;
  e->MuzzleX[1] = e->PosX - 44;
  e->MuzzleY[1] = e->PosY + 48;
  e->MuzzleX[2] = e->PosX + 44;
  e->MuzzleY[2] = e->PosY + 48;
}

}  // namespace

int EnemyKind29Pattern1(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int v = e->SlotCounterD[0];
  if (c % 5 == 0) {
    if (v < SweepSlots) {
      const SweepTable& t = Sweeps[ModeRow()];
      for (int i = 0; i < t.Count; i++) {
        const SweepShot& s = t.Shots[i];
        SpawnEnemyBullet(4, nullptr, e->MuzzleX[s.Muzzle], e->MuzzleY[s.Muzzle],
                         s.Base + s.Turn * 13.0 * v, s.Speed, 0, 0);
      }
    }
    v++;
  }
  e->SlotCounterD[0] = v;
  e->SlotCounterB[0] = c + 1;
  return v;
}

// It opens a slot every 7 frames and aims once at slot 0. Slots 0 to 4 fire and 5 to 9 are silent,
// then a burst ends and SlotCounterD[1] counts it, so one burst is 70 frames. UpdateEnemyKind29
// ignores the returned count.
int EnemyKind29Pattern2(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int v = e->SlotCounterD[0];
  if (c % 7 == 0) {
    if (v == 0) e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
    if (v < 5) {
      const NoseFan* fans = NoseFans[ModeColumn()];
      // The Count of 0 stops the loop, so HEAVEN fires one fan and the other modes fire two.
      for (int i = 0; i < 2 && fans[i].Count > 0; i++) {
        FireFan(17, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], fans[i].Count,
                fans[i].Spacing, fans[i].Speed);
      }
    }
    v++;
  }
  if (v == 10) {
    e->SlotCounterD[1]++;
    v = 0;
  }
  e->SlotCounterD[0] = v;
  e->SlotCounterB[0] = c + 1;
  return e->SlotCounterD[1];
}

void UpdateEnemyKind29(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->SequencerStep == 0) {
      e->MoveMode = AircraftGlide;
      e->SequencerStep = 10;
    }
    if (e->SequencerStep == 10 && e->MoveMode == AircraftStill) {
      e->MoveMode = AircraftSway;
      e->SequencerStep = 20;
    }
    if (e->SequencerStep == 20) {
      EnemyKind29Pattern1(e);
      if (EnemyKind29Pattern1(e) == SweepEnd) {
        e->MoveMode = 30;
        e->SequencerStep = 30;
        e->SequencerFrames = 0;
        ResetPatternWork(e);
      } else {
        e->SequencerFrames++;
      }
    }
    if (e->SequencerStep == 30 && e->PosY < NoseFireAbove) EnemyKind29Pattern2(e);
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    Kind29Death(e);
    return;
  }
  MoveKind29(e);
  PlaceKind29Muzzles(e);
}

void DrawEnemyKind29(Enemy* e) {
  DrawAircraftBody(e, PicEmy029, PicEmy029_kage, -8, e->ExhaustAngle * RadPerDegree);
}
