// EnemyKind13 (kind 13): a stage-2 aircraft that dives in, brakes to a
// hover and bobs while its whole body turns toward the player; three times
// it fires a burst from its two nose guns, then it climbs away.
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
#include "stages/stage2_kinds.h"

namespace {

// Limit is how many fire calls of a burst shoot, Count how many bullets each of the two guns fires
// per call, and Offsets the first Count angle offsets added to the aim.
struct Kind13Row {
  int Limit;
  int Count;
  double Offsets[3];
  double Speed;
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind13Row Kind13Rows[3] = {
    {5, 1, {0, 0, 0}, 3.0},
    {7, 2, {-1.5, 1.5, 0}, 4.0},
    {7, 3, {-5, 0, 5}, 4.3},
};

// The pattern fires on every 5th call and a burst ends at its 10th fire call; from zeroed counters
// that is at c = 45, after 46 frames.
const int BurstInterval = 5;
const int BurstEnd = 10;
const int HoverFrames = 20;
const int Bursts = 3;
const int FireAbove = 300;

// Guns and exhausts sit on an ellipse around the folded heading snapped to 15 degrees. For
// example, TurretAngle[1] = 100 gives s = 105, so the guns are at 133 and 77 degrees and the
// exhausts at 317 and 253, behind the nose.
void PlaceKind13Points(Enemy* e) {
  const int s = FoldedHeadingSnap(e);
  auto at = [](int degrees) { return degrees * RadPerDegree; };
  e->MuzzleX[0] = e->PosX + 96 * std::cos(at(s + 28));
  e->MuzzleY[0] = e->PosY + 80 * std::sin(at(s + 28));
  e->MuzzleX[1] = e->PosX + 96 * std::cos(at(s - 28));
  e->MuzzleY[1] = e->PosY + 80 * std::sin(at(s - 28));
  e->PartX[0] = e->PosX + 72 * std::cos(at(s + 212));
  e->PartY[0] = e->PosY + 64 * std::sin(at(s + 212));
  e->PartX[1] = e->PosX + 72 * std::cos(at(s + 148));
  e->PartY[1] = e->PosY + 64 * std::sin(at(s + 148));
  e->ExhaustAngle = s + 270;
}

}  // namespace

int EnemyKind13Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  if (c % BurstInterval == 0) {
    // Aimed along the unfolded heading: toward the player also when he is above.
    if (k == 0) e->SlotAngle[0] = e->TurretAngle[0];
    const Kind13Row& row = Kind13Rows[ModeColumn()];
    if (k < row.Limit) {
      for (int m = 0; m < 2; m++) {
        for (int i = 0; i < row.Count; i++) {
          SpawnEnemyBullet(8, nullptr, e->MuzzleX[m], e->MuzzleY[m],
                           e->SlotAngle[0] + row.Offsets[i], row.Speed, 0, 0);
        }
      }
    }
    k++;
  }
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  // The caller compares this fire-call count with BurstEnd to end the burst.
  return k;
}

void EnemyKind13Step(Enemy* e) {
  // During a burst the body, guns and exhausts hold still.
  if (e->ActionStep != 30) {
    TurnKindGun(e);
    PlaceKind13Points(e);
  }
  // Step 0 only sets the dive speed and moves on in the same frame. Braking by 0.25 then takes 40
  // frames to reach 0 from 10.
  if (e->ActionStep == 0) {
    e->VelY = 10;
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10) {
    if (e->VelY > 0) {
      e->VelY -= 0.25;
    } else {
      e->VelY = 0;
      e->ActionStep = 20;
    }
  }
  if (e->ActionStep == 20) {
    if (e->ActionFrames == HoverFrames && e->PosY < FireAbove) {
      // WorkValue[8] counts the bursts already started, so the hover after the third burst leads
      // into the climb instead.
      if (e->WorkValue[8] == Bursts) {
        e->ActionStep = 40;
      } else {
        e->ActionStep = 30;
        // ActionFrames is not counted during a burst, so the next hover counts its 20 frames
        // afresh.
        e->ActionFrames = 0;
        e->WorkValue[8] += 1;
      }
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 30) {
    if (EnemyKind13Pattern(e) == BurstEnd) {
      ResetPatternWork(e);
      e->ActionStep = 20;
    }
  } else if (e->ActionStep == 40) {
    // Step 40 has no end here: the upward speed keeps growing by 0.1 each frame.
    e->VelY -= 0.1;
  }
}

void SwayEnemyKind13(Enemy* e) {
  if (e->ActionStep != 20) return;
  // This runs after the step, so while hovering it replaces the zero speed with a bob whose period
  // is 360 frames. MoveFrames keeps running across hovers.
  e->VelY = 0.2 * std::sin(e->MoveFrames * RadPerDegree);
  e->MoveFrames++;
}

void EnemyKind13Death(Enemy* e) {
  DropOwnItems(e);
  SpawnDebrisRing(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisField(e, 20);
  FinishDeath(e);
}

// The shadow is drawn at half size, 120 pixels lower. Each flame is turned 36 degrees out from the
// exhaust angle.
void DrawEnemyKind13(Enemy* e) {
  const int f = FoldedHeadingFrame(e);
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 120), 0.5, 0.0,
                   ImageOf(PicEmy013_1, f), 1);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PartX[0]), TruncToInt(e->PartY[0]), 1.0,
                   (e->ExhaustAngle + 36) * FloatPi / 180, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PartX[1]), TruncToInt(e->PartY[1]), 1.0,
                   (e->ExhaustAngle - 36) * FloatPi / 180, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy013, f), e->TintState, e->PosX, e->PosY, 1.25, 0, 255);
  e->AnimationCounter++;
}

void UpdateEnemyKind13(Enemy* e) {
  RunStateSkeleton(e, EnemyKind13Step, EnemyKind13Death);
  if (e->Alive) SwayEnemyKind13(e);
}
