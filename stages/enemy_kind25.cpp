// EnemyKind25 (kind 25): a large aircraft of stage 4. It glides in from
// above and sways while it alternates twin rotating emitters and aimed double
// fans for three cycles, then climbs away.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/large_aircraft.h"

namespace {

// One row per mode for the twin rotating emitters. Pattern1 opens a slot every 5 frames and fires
// in the first Slots of every 7. Each firing slot sends a fan of Count bullets from each emitter
// in every Step degrees. For example, Step 30 gives 12 directions per emitter, and the HELL Step
// of 24 gives 15.
struct EmitterRow {
  int Slots;       // slots fired per 7-slot period
  int Step;        // degrees between directions
  int Count;
  double Spacing;
  double Speed;
};
// By ModeRow: HEAVEN, ORIGINAL, HELL, ACCEL.
const EmitterRow EmitterRows[4] = {
    {3, 30, 2, 2, 3.3}, {5, 30, 2, 3, 4.3}, {5, 24, 3, 1, 4.3}, {3, 30, 2, 2, 3.3}};

struct DoubleFan {
  int Type;
  double Speed;
};
struct AimedRow {
  int Interval;
  int Count;
  double Spacing;
  int Fans;
  DoubleFan Fan[4];
};
// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const AimedRow AimedRows[3] = {
    {18, 7, 21, 2, {{12, 3.5}, {13, 2.5}}},
    {13, 11, 17, 2, {{12, 4.5}, {13, 3.5}}},
    {13, 15, 15, 4, {{12, 4.5}, {13, 3.5}, {12, 3.0}, {13, 2.5}}},
};

const int EmitterPeriods = 5;
const int AimedVolleys = 10;
const int RestFrames = 60;
const int Cycles = 3;

}  // namespace

// Returns the number of finished 7-slot periods, and the caller moves on once that reaches
// EmitterPeriods. One period is 35 frames, so five periods take 175 frames.
int EnemyKind25Pattern1(Enemy* e) {
  const EmitterRow& row = EmitterRows[ModeRow()];
  const int c = e->SlotCounterB[0];
  int s = e->SlotCounterD[0];
  const int r = e->SlotCounterD[1];
  if (c % 5 == 0) {
    if (s < row.Slots) {
      // The left emitter wobbles on a 20-pixel circle with +5r and turns its bullets by -11r,
      // while the right one mirrors both signs. Each new period therefore twists the pair in
      // opposite directions. For example, at r = 2 the left fan leaves at o + 38 and the right at
      // o - 38.
      for (int o = 0; o < 360; o += row.Step) {
        const double lx = e->PosX - 64 + 20 * std::cos((o + 5 * r) * RadPerDegree);
        const double ly = e->PosY - 40 + 20 * std::sin((o + 15 * r + 60) * RadPerDegree);
        FireFan(0, nullptr, lx, ly, o - 11 * r + 60, row.Count, row.Spacing, row.Speed);
        const double rx = e->PosX + 64 + 20 * std::cos((o - 5 * r) * RadPerDegree);
        const double ry = e->PosY - 40 + 20 * std::sin((o - 15 * r - 60) * RadPerDegree);
        FireFan(0, nullptr, rx, ry, o + 11 * r - 60, row.Count, row.Spacing, row.Speed);
      }
      PlayEnemyShotSound();
    }
    s++;
  }
  e->SlotCounterB[0] = c + 1;
  // This check sits outside the slot test, but s only changes inside it, so a period closes on the
  // frame its seventh slot is counted.
  if (s == 7) {
    // SlotCounterD[1] is never cleared in this file, so the rotation carries on across cycles.
    // Only SlotCounterD[2] is zeroed when a period batch ends.
    e->SlotCounterD[1] = r + 1;
    e->SlotCounterD[2]++;
    s = 0;
  }
  e->SlotCounterD[0] = s;
  return e->SlotCounterD[2];
}

// Every Interval frames, it fires Fans aimed fans from the body centre, each with its own bullet
// type and speed, and counts the volleys in SlotCounterD[10]. SlotCounterB[0] is shared with
// Pattern1 and is not reset in this file, so the first volley can wait up to Interval - 1 frames.
int EnemyKind25Pattern2(Enemy* e) {
  const AimedRow& row = AimedRows[ModeColumn()];
  const int c = e->SlotCounterB[0];
  if (c % row.Interval == 0) {
    const double a = AngleToPlayer(e->PosX, e->PosY);
    for (int i = 0; i < row.Fans; i++) {
      FireFan(row.Fan[i].Type, nullptr, e->PosX, e->PosY, a, row.Count, row.Spacing,
              row.Fan[i].Speed);
    }
    PlayEnemyShotSound();
    e->SlotCounterD[10]++;
  }
  e->SlotCounterB[0] = c + 1;
  return e->SlotCounterD[10];
}

// Each step block can hand over to the next within the same frame. The order runs 20, 25, 30, 35
// and back to 20, and the third aimed batch goes straight to 40 with no rest after it. That gives
// three emitter batches and three aimed batches.
void UpdateEnemyKind25(Enemy* e) {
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
    if (e->SequencerStep == 20 && EnemyKind25Pattern1(e) == EmitterPeriods) {
      e->SlotCounterD[2] = 0;
      e->SequencerStep = 25;
    }
    if (e->SequencerStep == 25) {
      // ActionFrames climbs from 0 to 60 before the check passes, so a rest lasts 61 frames. The
      // frame that ends it also runs the next step.
      if (e->ActionFrames == RestFrames) {
        e->ActionFrames = 0;
        e->SequencerStep = 30;
      } else {
        e->ActionFrames++;
      }
    }
    if (e->SequencerStep == 30 && EnemyKind25Pattern2(e) == AimedVolleys) {
      e->SlotCounterD[10] = 0;
      e->CycleCount++;
      e->SequencerStep = e->CycleCount == Cycles ? 40 : 35;
    }
    if (e->SequencerStep == 35) {
      // The rest hands back to the emitters on the next frame.
      if (e->ActionFrames == RestFrames) {
        e->ActionFrames = 0;
        e->SequencerStep = 20;
      } else {
        e->ActionFrames++;
      }
    } else if (e->SequencerStep == 40) {
      e->MoveMode = AircraftClimb;
    }
  }
  // The death runs alongside RunAircraftMove, so the aircraft keeps moving while EnemyDeathShared
  // works, until Alive goes false.
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    EnemyDeathShared(e);
    if (!e->Alive) return;
  }
  RunAircraftMove(e);
}

void DrawEnemyKind25(Enemy* e) { DrawAircraftBody(e, PicEmy025, PicEmy025_kage, -48, 0.0); }
