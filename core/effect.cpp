// Effects: type table, spawns, the per-frame pass and the bomb blast.
#include "core/effect.h"

#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "core/box_touch.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/state_hash.h"

double EffectFallSpeed = 10.0;
int LiveEffectCount[EffectTypeSlots];


// width, height, draw priority
const EffectTypeRow EffectTypes[EffectTypeCount] = {
    {0, 0, 0},          // 0: no such type
    {92, 32, 5},        // 1 "GUARD!" text
    {160, 48, 10},      // 2 bomb banner
    {0, 0, 300},        // 3 extend banner
    {0, 0, 400},        // 4 treasure
    {32, 32, 20},       // 5 score pop-up
    {32, 32, 600},      // 6 count-up without text
    {16, 16, 700},      // 7 shrinking spark
    {16, 16, 800},      // 8
    {32, 32, 900},      // 9 small flash
    {80, 80, 1000},     // 10 item drop
    {32, 32, 1100},     // 11
    {80, 80, 1200},     // 12
    {16, 16, 1300},     // 13 shot spark
    {16, 16, 1400},     // 14
    {0, 0, 1500},       // 15
    {0, 0, 1600},       // 16 bullet vanish (appended)
    {288, 288, 1700},   // 17 large flash
    {64, 64, 1800},     // 18
    {120, 120, 1900},   // 19 debris
    {0, 0, 2000},       // 20 small debris
    {96, 96, 2100},     // 21 explosion
    {96, 96, 2200},     // 22 explosion with bomb blast
    {96, 96, 2300},     // 23
    {192, 192, 2400},   // 24 large explosion
    {192, 192, 2500},   // 25 large explosion with bomb blast
    {192, 192, 2600},   // 26
    {40, 40, 2700},     // 27 falling mark
    {0, 0, 2800},       // 28 count-up with text
    {96, 96, 2900},     // 29 ground flame
    {80, 80, 20},       // 30 ring closing on the ship
    {0, 0, 3100},       // 31 ring opening on the ship
    {0, 0, 3200},       // 32 red flash
    {0, 0, 3300},       // 33 white flash
    {0, 0, 3400},       // 34 slow white flash
};

namespace {
bool KnownEffectType(int type) { return type >= 1 && type < EffectTypeCount; }
bool CountedEffectType(int type) { return type >= 0 && type < EffectTypeSlots; }

double BlastHalfSize(int type) { return type == 25 ? 96.0 : 48.0; }

void PlaceBlastArea(Effect* e) {
  const double half = BlastHalfSize(e->Type);
  e->BlastLeft = e->PosX - half;
  e->BlastRight = e->PosX + half;
  e->BlastTop = e->PosY - half;
  e->BlastBottom = e->PosY + half;
}

bool IsBlastType(int type) { return type == 22 || type == 25; }
}  // namespace

void InitEffect(Effect* e, int type, int value, int target, double x, double y, double angle,
                double speed) {
  e->Alive = 1;
  e->PosX = x;
  e->PosY = y;
  e->Angle = angle;
  e->Angle2 = angle;
  e->VelX = std::cos(angle * RadPerDegree) * speed;
  e->VelY = std::sin(angle * RadPerDegree) * speed;
  e->Alpha = 255;
  e->Scale = 1.0;
  e->Type = type;
  e->EffectArg = value;
  e->EffectTarget = target;
  e->DrawPriority = type * 100;
  if (KnownEffectType(type)) {
    e->DrawPriority = EffectTypes[type].Priority;
    e->Width = EffectTypes[type].Width;
    e->Height = EffectTypes[type].Height;
  }
  if (IsBlastType(type)) e->BlastFrames = 4;
  if (CountedEffectType(type)) LiveEffectCount[type]++;
  if (IsBlastType(type)) PlaceBlastArea(e);
}

void SpawnValueEffect(int type, int value, int target, double x, double y, double angle,
                      double speed) {
  Effect e;
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  InitEffect(&e, type, value, target, x, y, angle, speed);
  if (type == 16) {
    // Vanish puffs go last, whatever the priorities there.
    EffectList.Append(e);
    return;
  }
  const int priority = e.DrawPriority;
  EffectList.InsertBeforeFirst(e,
                               [priority](const Effect& o) { return o.DrawPriority < priority; });
}

void SpawnEffect(int type, double x, double y, double angle, double speed) {
  SpawnValueEffect(type, 0, 0, x, y, angle, speed);
}

void BlastCancelBullets(Effect* e) {
  if (e->BlastFrames <= 0) return;
  if (e->BlastFrames % 2 == 0 && IsBlastType(e->Type)) {
    // Every record, the ones already ended this frame included.
    EnemyBulletList.ForEach([e](EnemyBullet& b) {
      // The blast spares the large orbs but not type 24.
      if (IsLargeOrbType(b.Type)) return;
      if (!BoxesTouch(b.HitLeft, b.HitRight, b.HitTop, b.HitBottom, e->BlastLeft, e->BlastRight,
                   e->BlastTop, e->BlastBottom)) {
        return;
      }
      b.Alive = 0;
      if (!b.OffScreen) SpawnEffect(16, b.PosX, b.PosY, b.Angle, b.Speed);
      AddMedal(b.PosX, b.PosY, 1.0);
    });
  }
  e->BlastFrames--;
}

void UpdateEffects() {
  EffectList.PassWithRelease(
      [](Effect& e) {
        if (Paused) return;
        UpdateEffect(&e);
        if (e.Alive && IsBlastType(e.Type)) PlaceBlastArea(&e);
        if (e.Alive) BlastCancelBullets(&e);
      },
      [](Effect& e) {
        if (CountedEffectType(e.Type) && LiveEffectCount[e.Type] > 0) LiveEffectCount[e.Type]--;
      });
}

void ClearEffects() {
  EffectList.Clear();
  // The counts must start every run at zero, or replays drift.
  for (int& c : LiveEffectCount) c = 0;
}

void HashEffects(StateHasher& h) {
  EffectList.ForEach([&](Effect& e) {
    h.AddValue(e.Alive); h.AddValue(e.PosX); h.AddValue(e.PosY); h.AddValue(e.VelX);
    h.AddValue(e.VelY); h.AddValue(e.Angle); h.AddValue(e.Angle2); h.AddValue(e.Alpha);
    h.AddValue(e.Scale); h.AddValue(e.BlastLeft); h.AddValue(e.BlastRight);
    h.AddValue(e.BlastTop); h.AddValue(e.BlastBottom); h.AddValue(e.DrawPriority);
    h.AddValue(e.Type); h.AddValue(e.Width); h.AddValue(e.Height); h.AddValue(e.SubState);
    h.AddValue(e.EffectState); h.AddValue(e.AnimCounter); h.AddValue(e.AnimFrame);
    h.AddValue(e.Spin); h.AddValue(e.EffectArg); h.AddValue(e.EffectTarget);
    h.AddValue(e.ShownNumber); h.AddValue(e.ShownText); h.AddValue(e.ArgText);
    h.AddValue(e.BlastFrames); h.AddValue(e.EffectWork); h.AddValue(e.TargetScale);
    h.AddValue(e.Grow); h.AddValue(e.TextMode);
  });
  h.AddValue(LiveEffectCount);
  h.AddValue(EffectFallSpeed);
}
