// Sweeps over the enemy bullets and the enemies.
#include "core/sweep.h"

#include <cstring>

#include "core/box_touch.h"
#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_bullet.h"
#include "core/state_hash.h"

// Clears the record byte by byte, so every field, the doubles included, reads as 0 and no field
// keeps an earlier value.
void ResetSweep(SweepRecord* sweep) { std::memset(static_cast<void*>(sweep), 0, sizeof *sweep); }

void AddSweep(const SweepRecord* sweep) { SweepList.Append(*sweep); }

namespace {
// Every starter builds on this: an active record of the given kind with every other field 0. The
// starter fills ParentSerial or the box afterwards, and AddSweep appends a copy.
SweepRecord NewSweep(int kind) {
  SweepRecord s;
  ResetSweep(&s);
  s.Active = 1;
  s.Kind = kind;
  return s;
}
}  // namespace

void StartSweep(int kind) {
  const SweepRecord s = NewSweep(kind);
  AddSweep(&s);
}

void StartBoxSweep(double x1, double x2, double y1, double y2) {
  SweepRecord s = NewSweep(SweepBoxCancel);
  s.BoxX1 = x1;
  s.BoxX2 = x2;
  s.BoxY1 = y1;
  s.BoxY2 = y2;
  AddSweep(&s);
}

void StartChildSweep(unsigned parentSerial) {
  SweepRecord s = NewSweep(SweepMarkChildren);
  s.ParentSerial = parentSerial;
  AddSweep(&s);
}

namespace {
// The bullet loops visit every record, also those already ended this frame;
// a bullet that left the screen leaves no puff.
void CancelBullet(EnemyBullet& b, int medal) {
  b.Alive = 0;
  if (!b.OffScreen) SpawnValueEffect(16, medal, 0, b.PosX, b.PosY, b.Angle, b.Speed);
}

// Runs once a frame while the record stays active. Each pass cancels every bullet again, so
// bullets fired while the sweep lasts are caught too.
void RunTimedSweep(SweepRecord* s) {
  const int kind = s->Kind;
  EnemyBulletList.ForEach([kind](EnemyBullet& b) {
    if (kind == SweepBurstCancel && IsLargeBulletType(b.Type)) return;
    // Only a timeout gives plain puffs (medal 0). Burst and death sweeps give medal puffs (1).
    CancelBullet(b, kind == SweepTimeoutCancel ? 0 : 1);
  });
  // SweepFrames starts at 0 and is checked before it rises. A burst therefore runs on counts 0 to
  // 10 (11 passes), and the other kinds run on counts 0 to 30 (31 passes).
  const int last = kind == SweepBurstCancel ? 10 : 30;
  if (s->SweepFrames == last) {
    s->Active = 0;
    // A burst keeps SweepFrames at 10. The other kinds still count up to 31. HashSweeps feeds this
    // field, so the difference shows in the hash.
    if (kind == SweepBurstCancel) return;
  }
  s->SweepFrames++;
}

// Acts for a single frame only. It spares large bullets and cancels each bullet whose hit
// rectangle touches the box.
void RunBoxSweep(SweepRecord* s) {
  EnemyBulletList.ForEach([s](EnemyBullet& b) {
    if (IsLargeBulletType(b.Type)) return;
    if (!BoxesTouch(b.HitLeft, b.HitRight, b.HitTop, b.HitBottom, s->BoxX1, s->BoxX2, s->BoxY1,
                    s->BoxY2)) {
      return;
    }
    CancelBullet(b, 1);
  });
  s->Active = 0;
}

void RunMarkChildren(SweepRecord* s) {
  // Serial 0 is "no parent": it must not mark every orphan.
  const unsigned serial = s->ParentSerial;
  if (serial != 0) {
    EnemyList.ForEachAlive([serial](Enemy& e) {
      if (e.ParentSerial == serial) e.TimedOut = 1;
    });
  }
  s->Active = 0;
}
}  // namespace

// Kinds 1, 11 and 12 share the timed path and differ only inside it.
void RunSweep(SweepRecord* sweep) {
  switch (sweep->Kind) {
    case SweepBurstCancel:
    case SweepDeathCancel:
    case SweepTimeoutCancel:
      RunTimedSweep(sweep);
      break;
    case SweepBoxCancel:
      RunBoxSweep(sweep);
      break;
    case SweepMarkChildren:
      RunMarkChildren(sweep);
      break;
    default:
      sweep->Active = 0;
      break;
  }
}

void ClearSweeps() { SweepList.Clear(); }

void HashSweeps(StateHasher& h) {
  // Fields go in a fixed order, and every record goes in, inactive ones included. Reordering or
  // adding a field changes every hash.
  SweepList.ForEach([&](SweepRecord& s) {
    h.AddValue(s.Active); h.AddValue(s.SweepFrames); h.AddValue(s.ParentSerial);
    h.AddValue(s.Kind); h.AddValue(s.CentreX); h.AddValue(s.CentreY);
    h.AddValue(s.BoxX1); h.AddValue(s.BoxX2); h.AddValue(s.BoxY1); h.AddValue(s.BoxY2);
  });
}
