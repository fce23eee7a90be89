// EnemyKind31 (kind 31): a winged fighter of stage 5. It shoots in from the
// side in Param1, brakes to a stop, fires aimed side fans and two wing
// streams, spreads its wings, sways and fires one large burst, folds its
// wings and climbs away ever faster.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/large_aircraft.h"

namespace {

// Stream 1 by ModeRow (HEAVEN, ORIGINAL, HELL, ACCEL): bullets per fan
// and speed; ACCEL aims each fan from its own point.
struct Kind31SideRow {
  int Count;
  double Speed;
};
// Indexed by ModeRow(), so ACCEL (row 3) has its own entry: it uses ORIGINAL's count and speed but
// takes a separate aim for each wing gun in EnemyKind31Pattern1.
const Kind31SideRow Kind31Sides[4] = {{3, 3.4}, {4, 4.0}, {8, 4.0}, {4, 4.0}};

// Stream 2 by ModeColumn (HEAVEN, ORIGINAL/ACCEL, HELL).
struct Kind31WingRow {
  // Limit is the number of wing volley slots that actually fire. Count, Spacing and Speed shape
  // each fan.
  int Limit;
  int Count;
  double Spacing;
  double Speed;
};
const Kind31WingRow Kind31Wings[3] = {{3, 3, 5, 3.5}, {5, 3, 5, 4.5}, {5, 6, 3, 4.5}};

// One fan of the burst. Offset is added in degrees to the aim at the player, so HEAVEN's table
// gives a 15-bullet centre fan and two 8-bullet fans at 60 degrees either side.
struct BurstFan {
  int Count;
  double Offset;
  double Spacing;
  double Speed;
};
const BurstFan BurstHeaven[] = {{15, 0, 12, 2.0}, {8, -60, 8, 2.2}, {8, 60, 8, 2.2}};
const BurstFan BurstOriginal[] = {{20, 0, 10, 2.0}, {10, -60, 5, 2.5}, {10, 60, 5, 2.5}};
// HELL doubles every fan: two centre fans at 2.0 and 2.4, and side fans at 2.5 and 3.5.
const BurstFan BurstHell[] = {{25, 0, 9, 2.0},   {25, 0, 9, 2.4},   {10, -60, 5, 2.5},
                              {10, 60, 5, 2.5},  {10, -60, 5, 3.5}, {10, 60, 5, 3.5}};

// EnemyKind31Pattern1 returns its wing volley counter. The wing stream opens at call 52 and counts
// every 4th call, so with counters from zero the sixth slot comes at call 72. HEAVEN fires only 3
// of those slots; the other modes fire 5.
const int WingStreamsEnd = 6;
// Frame of the hold at which the single burst fires. The hold itself ends when SequencerFrames
// reaches HoldFrames.
const int HoldBurstFrame = 30;
const int HoldFrames = 100;
// Largest wing spread in pixels. Each wing anchor moves that far outward from its closed distance
// of 40.
const int WingOpen = 10;

// Recomputed every frame, so the wing guns follow both movement and the spread in PartX[0]. For
// example, with the wings fully open (10), the anchors sit at PosX-50 and PosX+50, and the wing
// muzzles sit 12 pixels inward from them and 44 below.
void PlaceKind31Points(Enemy* e) {
  const double a = e->PartX[0];
  e->AnchorX[0] = e->PosX - 40 - a;
  e->AnchorY[0] = e->PosY;
  e->AnchorX[1] = e->PosX + 40 + a;
  e->AnchorY[1] = e->PosY;
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY + 8;
  e->MuzzleX[1] = e->AnchorX[0] + 12;
  e->MuzzleY[1] = e->PosY + 44;
  e->MuzzleX[2] = e->AnchorX[1] - 12;
  e->MuzzleY[2] = e->PosY + 44;
}

void Kind31Death(Enemy* e) {
  DropOwnItems(e);
  // Effect 25 is used when the kill came during a burst, 24 otherwise.
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisField(e, 30);
  FinishDeath(e);
}

}  // namespace

// Runs two streams, each with its own call counter (SlotCounterB) and volley counter
// (SlotCounterD). Each stream fixes its aim on its first volley and keeps that aim for later
// volleys.
int EnemyKind31Pattern1(Enemy* e) {
  const int mode = ModeRow();
  const int c1 = e->SlotCounterB[0];
  if (c1 % 4 == 0) {
    const int e1 = e->SlotCounterD[0];
    const Kind31SideRow& side = Kind31Sides[mode];
    const bool accel = mode == 3;
    // In ACCEL the side stream stores its aims in SlotAngle[1] and SlotAngle[2], which the wing
    // stream also uses. The two do not clash, because the side stream's five volleys end at call
    // 16 and the wing stream takes its aims at call 52.
    if (e1 == 0) {
      if (accel) {
        e->SlotAngle[1] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
        e->SlotAngle[2] = AngleToPlayer(e->MuzzleX[1], e->MuzzleY[1]);
      } else {
        e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
      }
    }
    // Only volleys 0 to 4 fire, at calls 0, 4, ... 16. Outside ACCEL the two fans split one body
    // aim 30 degrees to each side.
    if (e1 < 5) {
      const double left = accel ? e->SlotAngle[1] : e->SlotAngle[0] - 30;
      const double right = accel ? e->SlotAngle[2] : e->SlotAngle[0] + 30;
      FireFan(4, nullptr, e->MuzzleX[1], e->MuzzleY[1], left, side.Count, 20, side.Speed);
      FireFan(4, nullptr, e->MuzzleX[2], e->MuzzleY[2], right, side.Count, 20, side.Speed);
    }
    e->SlotCounterD[0] = e1 + 1;
  }
  e->SlotCounterB[0] = c1 + 1;

  const int c2 = e->SlotCounterB[1];
  // Waits until after call 50, well past the end of the side stream.
  if (c2 > 50 && c2 % 4 == 0) {
    const int e2 = e->SlotCounterD[1];
    const Kind31WingRow& wing = Kind31Wings[ModeColumn()];
    if (e2 == 0) {
      e->SlotAngle[1] = AngleToPlayer(e->AnchorX[0], e->AnchorY[0]);
      e->SlotAngle[2] = AngleToPlayer(e->AnchorX[1], e->AnchorY[1]);
    }
    if (e2 < wing.Limit) {
      // Each side gets its own random spread added to its fixed aim.
      const int j = RandomSpread(3);
      FireFan(8, nullptr, e->MuzzleX[1], e->MuzzleY[1], e->SlotAngle[1] + j, wing.Count,
              wing.Spacing, wing.Speed);
      const int j2 = RandomSpread(3);
      FireFan(8, nullptr, e->MuzzleX[2], e->MuzzleY[2], e->SlotAngle[2] + j2, wing.Count,
              wing.Spacing, wing.Speed);
    }
    e->SlotCounterD[1] = e2 + 1;
  }
  e->SlotCounterB[1] = c2 + 1;
  // The caller compares this count with WingStreamsEnd to leave step 15.
  return e->SlotCounterD[1];
}

// Fires the whole burst in one call from the body muzzle, centred on a fresh aim at the player.
// The aim is also stored in SlotAngle[0]. It always returns 0.
int EnemyKind31Pattern2(Enemy* e) {
  const double a = AngleToPlayer(e->PosX, e->PosY);
  e->SlotAngle[0] = a;
  const BurstFan* fans = BurstOriginal;
  int n = 3;
  if (ModeColumn() == ModeHeaven) fans = BurstHeaven;
  if (ModeColumn() == ModeHell) {
    fans = BurstHell;
    n = 6;
  }
  for (int i = 0; i < n; i++) {
    FireFan(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + fans[i].Offset, fans[i].Count,
            fans[i].Spacing, fans[i].Speed);
  }
  return 0;
}

// The ActionStep values are checked in rising order within one call, so a step that switches to
// the next value also runs that next step in the same frame. Order: 0 sets the entry speed, 10
// brakes, 15 fires the streams, 20 opens the wings, 30 sways and bursts, 40 folds the wings, 50
// climbs.
void EnemyKind31Step(Enemy* e) {
  // Param1 0 enters moving right and 1 moves left. Any other value gives -1, for which no speed is
  // set and step 10 never advances.
  const int side = e->Param1 == 0 ? 0 : (e->Param1 == 1 ? 1 : -1);
  if (e->ActionStep == 0) {
    if (side == 0) e->VelX = 12.0;
    if (side == 1) e->VelX = -12.0;
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10) {
    if (side == 0) {
      // Loses 0.2 per frame from 12, so braking takes about 60 frames before the speed is clamped
      // to 0.
      if (e->VelX > 0) {
        e->VelX -= 0.2;
      } else {
        e->VelX = 0;
        e->ActionStep = 15;
      }
    } else if (side == 1) {
      if (e->VelX < 0) {
        e->VelX += 0.2;
      } else {
        e->VelX = 0;
        e->ActionStep = 15;
      }
    }
  }
  if (e->ActionStep == 15) {
    if (EnemyKind31Pattern1(e) == WingStreamsEnd) {
      ResetPatternWork(e);
      e->ActionStep = 20;
    }
  }
  if (e->ActionStep == 20) {
    // Opens one pixel per frame. After ten frames PartX[0] is set exactly to WingOpen.
    if (e->PartX[0] < WingOpen) {
      e->PartX[0] += 1;
    } else {
      e->PartX[0] = WingOpen;
      e->ActionStep = 30;
    }
  }
  if (e->ActionStep == 30) {
    if (e->SequencerFrames == HoldBurstFrame) EnemyKind31Pattern2(e);
    // The counter stops at HoldFrames. The burst at frame 30 therefore fires exactly once.
    if (e->SequencerFrames == HoldFrames) {
      e->ActionStep = 40;
    } else {
      e->SequencerFrames++;
      // A gentle sideways sway of at most 0.2 pixels per frame. Its period is 180 frames, because
      // the angle advances 2 degrees per frame.
      e->VelX = 0.2 * std::cos(2 * e->MoveFrames * RadPerDegree);
      e->MoveFrames++;
    }
  }
  if (e->ActionStep == 40) {
    if (e->PartX[0] > 0) {
      e->PartX[0] -= 1;
    } else {
      e->PartX[0] = 0;
      e->ActionStep = 50;
    }
  }
  if (e->ActionStep == 50) {
    // Upward speed grows by 0.1 every frame with no limit, while the craft keeps a fixed drift of
    // 2 toward the side it was heading.
    e->VelY -= 0.1;
    if (side == 0) e->VelX = 2.0;
    if (side == 1) e->VelX = -2.0;
  }
}

void UpdateEnemyKind31(Enemy* e) {
  // Points are placed before the step, so the guns fire from this frame's position and wing
  // spread.
  PlaceKind31Points(e);
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) EnemyKind31Step(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Kind31Death(e);
}

void DrawEnemyKind31(Enemy* e) {
  // The flame frame flips every two draw calls. Both flames are drawn at half scale and alpha 200,
  // rotated by pi, 20 pixels either side of centre and 40 below.
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX + 20), TruncToInt(e->PosY + 40), 0.5, FloatPi, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX - 20), TruncToInt(e->PosY + 40), 0.5, FloatPi, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy031), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  DrawEnemySprite(ImageOf(PicEmy031_l), e->TintState, e->AnchorX[0], e->AnchorY[0], 1.0, 0, 255);
  DrawEnemySprite(ImageOf(PicEmy031_r), e->TintState, e->AnchorX[1], e->AnchorY[1], 1.0, 0, 255);
  e->AnimationCounter++;
}
