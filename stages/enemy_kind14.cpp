// EnemyKind14 (kind 14): a large aircraft of stage 2. It brakes into place,
// sways on a small figure of eight while its wings fire sweeping streams and
// its nose a breathing fan, and climbs away after 800 frames. Destroyed, it
// burns for 150 frames.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/sweep.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind14Row {
  int StreamInterval;
  double StreamSpeed;   // + 0.2 per shot of the sweep step
  bool SecondStreams;   // HELL's extra streams at 2.8 + 0.3 per shot
  bool StreamSound;
  int FanInterval;
  int FanCount;
  double FanSpeed;
  bool FanSound;
};

// By DifficultyMode: HEAVEN, ORIGINAL, HELL, ACCEL.
const Kind14Row Kind14Rows[4] = {
    {6, 2.5, false, true, 21, 3, 3.0, false},
    {3, 3.0, false, false, 17, 5, 4.0, true},
    {3, 3.0, true, false, 15, 7, 4.3, true},
    {6, 2.5, false, true, 21, 5, 3.0, false},
};

const Kind14Row& Kind14RowOfMode() {
  const int m = ModeRow();
  return Kind14Rows[m];
}

const int FansFrom = 120;       // the nose fans start above this call count
const int SwayFrames = 800;

double SinDeg(double a) { return std::sin(a * RadPerDegree); }

void PlaceKind14Muzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY - 12;
  e->MuzzleX[1] = e->PosX + 96;
  e->MuzzleY[1] = e->PosY - 28;
  e->MuzzleX[2] = e->PosX - 96;
  e->MuzzleY[2] = e->PosY - 28;
}

// The large death with the sparks spread over a third of the size.
const LargeDeathRow Kind14Death = {14, DyingSinks, 0.5, 90, 150, 3, 0.0, false, nullptr};

void MoveKind14(Enemy* e) {
  if (e->MoveStep == 0) {
    e->VelY = 10.0;
    e->MoveStep = 10;
  }
  if (e->MoveStep == 10) {
    e->VelY -= 0.25;
    if (e->VelY <= 0) {
      e->VelY = 0;
      e->MoveStep = 20;
    }
  }
  if (e->MoveStep == 20) {
    EnemyKind14Step(e);
    if (e->MoveFrames > SwayFrames) e->MoveStep = 30;
  }
  const double t = e->MoveFrames;
  if (e->MoveStep == 30) {
    e->VelY = -2.0;
  } else if (e->MoveStep == 20) {
    e->VelX = 0.2 * std::cos(-2 * t * RadPerDegree);
    e->VelY = 0.2 * SinDeg(t);
  }
  e->MoveFrames++;
}

}  // namespace

int EnemyKind14Step(Enemy* e) {
  const Kind14Row& row = Kind14RowOfMode();
  int c = e->SlotCounterB[0];
  // Wing streams sweeping to and fro.
  if (IsVolleyCall(c, row.StreamInterval)) {
    int j = e->SlotCounterD[0];
    int m = e->SlotCounterD[1];
    const double speed = row.StreamSpeed + 0.2 * m;
    SpawnEnemyBullet(7, nullptr, e->MuzzleX[1], e->MuzzleY[1], 90 + 50 * SinDeg(17 * j), speed, 0,
                     0);
    SpawnEnemyBullet(7, nullptr, e->MuzzleX[2], e->MuzzleY[2], 90 + 50 * SinDeg(90 - 17 * j), speed,
                     0, 0);
    if (row.SecondStreams) {
      const double second = 2.8 + 0.3 * m;
      SpawnEnemyBullet(7, nullptr, e->MuzzleX[1], e->MuzzleY[1], 90 + 50 * SinDeg(19 * j), second,
                       0, 0);
      SpawnEnemyBullet(7, nullptr, e->MuzzleX[2], e->MuzzleY[2], 90 + 50 * SinDeg(90 - 19 * j),
                       second, 0, 0);
    }
    if (row.StreamSound) PlayEnemyShotSound();
    m++;
    if (m == 3) {
      j++;
      m = 0;
    }
    e->SlotCounterD[0] = j;
    e->SlotCounterD[1] = m;
  }
  c++;
  e->SlotCounterB[0] = c;
  // The nose fan breathes between 1 and 31 degrees; all fans keep the first aim.
  if (IsVolleyCall(c, row.FanInterval) && c > FansFrom) {
    const int w = e->SlotCounterD[2];
    if (w == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    const double spacing = 16 - 15 * std::cos(15 * w * RadPerDegree);
    FireFan(12, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.FanCount, spacing,
            row.FanSpeed);
    e->SlotCounterD[2] = w + 1;
    if (row.FanSound) PlayEnemyShotSound();
  }
  return 0;
}

void EnemyKind14Death(Enemy* e) { RunLargeDeath(e, Kind14Death); }

void UpdateEnemyKind14(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) MoveKind14(e);
  if (e->Phase == 2) {
    e->Phase = 10;
    EnemyKind14Death(e);
  } else if (e->Phase == 10) {
    EnemyKind14Death(e);
  }
  if (e->Alive) PlaceKind14Muzzles(e);
}

void DrawEnemyKind14(Enemy* e) {
  const int flame = ImageOf(PicEmy_st1boss_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 100);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 160), 1.0, 0.0,
                   ImageOf(PicEmy014_2), 1);
  SetBlendMode(BlendAlpha, 255);
  // The flames point back up the screen.
  DrawImageRotated(TruncToInt(e->PosX - 40), TruncToInt(e->PosY - 100), 1.0, FloatPi, flame, 1);
  DrawImageRotated(TruncToInt(e->PosX + 40), TruncToInt(e->PosY - 100), 1.0, FloatPi, flame, 1);
  DrawEnemySprite(ImageOf(PicEmy014), e->TintState, e->PosX, e->PosY, 1.25, 0, 255);
  e->AnimationCounter++;
}
