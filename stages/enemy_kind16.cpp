// EnemyKind16 (kind 16): a small stage-2 craft that flies down at a fixed
// speed, slides sideways toward the player, turns its body toward him and
// fires three-bullet fans while it is in the upper part of the screen.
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

struct Kind16Row {
  int Interval;
  double Spread;
  double Speeds[2];   // a second speed fires the fan again
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind16Row Kind16Rows[3] = {
    {80, 3, {2.7, 0}},
    {60, 5, {3.7, 0}},
    {40, 5, {4.3, 4.0}},
};

const double DiveSpeed = 3.0;
const double FireAbove = 400;

void Kind16Step(Enemy* e) {
  TurnKindGun(e);
  // Slides toward the player's column: fully when he is level, not at all below.
  e->VelX = 2 * std::cos(AngleToPlayer(e->PosX, e->PosY) * RadPerDegree);
  e->VelY = DiveSpeed;
  if (e->Presence == 1 && e->PosY < FireAbove) EnemyKind16Pattern(e);
}

void Kind16Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

void PlaceKind16Points(Enemy* e) {
  const int s = FoldedHeadingSnap(e);
  auto at = [](int degrees) { return degrees * RadPerDegree; };
  e->MuzzleX[0] = e->PosX + 40 * std::cos(at(s));
  e->MuzzleY[0] = e->PosY + 32 * std::sin(at(s));
  e->PartX[0] = e->PosX + 48 * std::cos(at(s + 212));
  e->PartY[0] = e->PosY + 40 * std::sin(at(s + 212));
  e->PartX[1] = e->PosX + 48 * std::cos(at(s + 148));
  e->PartY[1] = e->PosY + 40 * std::sin(at(s + 148));
}

}  // namespace

int EnemyKind16Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  const Kind16Row& row = Kind16Rows[ModeColumn()];
  if (c % row.Interval == 0) {
    e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    const double a = e->SlotAngle[0];
    for (double speed : row.Speeds) {
      if (speed == 0) break;
      SpawnEnemyBullet(5, nullptr, e->MuzzleX[0], e->MuzzleY[0], a - row.Spread, speed, 0, 0);
      SpawnEnemyBullet(5, nullptr, e->MuzzleX[0], e->MuzzleY[0], a, speed, 0, 0);
      SpawnEnemyBullet(5, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + row.Spread, speed, 0, 0);
    }
  }
  e->SlotCounterB[0] = c + 1;
  return 0;
}

void UpdateEnemyKind16(Enemy* e) {
  RunStateSkeleton(e, Kind16Step, Kind16Death);
  if (e->Alive) PlaceKind16Points(e);
}

void DrawEnemyKind16(Enemy* e) {
  const int f = FoldedHeadingFrame(e);
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 80), 0.5, 0.0,
                   ImageOf(PicEmy016_1, f), 1);
  SetBlendMode(BlendAlpha, 255);
  for (int i = 0; i < 2; i++) {
    SetBlendMode(BlendAlpha, 200);
    DrawImageRotated(TruncToInt(e->PartX[i]), TruncToInt(e->PartY[i]), 0.5, 0.0, flame, 1);
    SetBlendMode(BlendAlpha, 255);
  }
  DrawEnemySprite(ImageOf(PicEmy016, f), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
