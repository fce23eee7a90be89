// The shared pieces of the regular enemy kinds.
#include "stages/kind_model.h"

#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

// NaN is the only value not equal to itself and gives 0. Values beyond the int range clamp to its
// ends, and the rest truncate toward zero, so -2.7 gives -2.
int TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

// Truncation goes toward zero, so -20 gives -15 and 20 gives 15.
int SnapDown15(double angle) { return 15 * TruncToInt(angle / 15); }

// The result stays in 0 to frames - 1 for negative frames too, so -1 with 24 frames gives 23. A
// count of zero or less gives 0.
int WrapFrame(int frame, int frames) {
  if (frames <= 0) return 0;
  int k = frame % frames;
  return k < 0 ? k + frames : k;
}

// Any DifficultyMode other than 0 or 2 maps to ModeOriginal.
int ModeColumn() {
  if (DifficultyMode == 0) return ModeHeaven;
  if (DifficultyMode == 2) return ModeHell;
  return ModeOriginal;
}

int KindStageNumber() { return StageState.StageNumber; }

// An interval of 0 fires on every call instead of dividing by zero.
bool IsVolleyCall(int counter, int interval) {
  if (interval == 0) return true;
  return counter % interval == 0;
}

// A negative angle gets one 360 added. Within 180 degrees the turn heads straight at the target
// and stops on it rather than overshooting. Otherwise the short way crosses 0 and a full step is
// taken: turning from 350 toward 10 by 10 gives 360, wrapped to 0. Turning from 5 toward 350 gives
// -5, which is left negative for the next call to lift.
double TurnFacingToward(double facing, double target, double step) {
  double c = facing;
  if (c < 0) c += 360;
  double t = target;
  if (t < 0) t += 360;
  const double d = t - c;
  double turned;
  if (std::fabs(std::trunc(d)) < 180) {
    if (d < 0) {
      turned = t > c - step ? t : c - step;
    } else if (d > 0) {
      turned = t < c + step ? t : c + step;
    } else {
      turned = c;
    }
  } else {
    // The short way crosses 0.
    turned = d > 0 ? c - step : c + step;
  }
  if (turned >= 360) turned -= 360;
  return turned;
}

double TurnWholeDegrees(double facing, double target) {
  return TruncToInt(TurnFacingToward(facing, target, 2));
}

// Spreads n bullets evenly around centre, so n = 3, spacing 30 and centre 90 give 60, 90 and 120.
// An n of 1 or less fires one bullet straight at centre.
void FireFan(int type, Enemy* owner, double x, double y, double centre, int n, double spacing,
             double speed) {
  if (n <= 1) {
    SpawnEnemyBullet(type, owner, x, y, centre, speed, 0, 0);
    return;
  }
  const double first = centre - spacing * (n - 1) / 2.0;
  for (int i = 0; i < n; i++) SpawnEnemyBullet(type, owner, x, y, first + spacing * i, speed, 0, 0);
}

// Starts one step past around and ends on around + 360, so n = 4 from 0 fires at 90, 180, 270 and
// 360.
void FireRing(int type, Enemy* owner, double x, double y, double around, int n, double speed) {
  if (n <= 0) return;
  const double step = 360.0 / n;
  double angle = around;
  for (int k = 1; k <= n; k++) {
    angle += step;
    SpawnEnemyBullet(type, owner, x, y, angle, speed, 0, 0);
  }
}

void DropSingleItem(Enemy* e) { AddSingleItem(ItemMedal, e->PosX, e->PosY); }

void SpawnDebrisRing(Enemy* e) { SpawnDebrisBurst(e->PosX, e->PosY, 0, 0); }

void SpawnDebrisField(Enemy* e, int pieces) {
  for (int i = 0; i < pieces; i++) SpawnDebrisPiece(e->PosX, e->PosY, e->Width / 2, e->Height / 2);
}

namespace {

enum RevengeAim { AimAsComputed, AimTruncated, AimSnapped24 };

struct RevengeRow {
  int Kind;
  int BulletType;
  double Speed;
  double SpeedPerStage;   // added for each stage after the first
  RevengeAim Aim;
  bool FullWidth;         // the ship must be beyond the full width, not half
};

const RevengeRow RevengeRows[] = {
    {4, 1, 3.0, 0.0, AimAsComputed, false},
    {7, 6, 3.0, 0.3, AimAsComputed, false},
    {8, 8, 3.0, 0.3, AimTruncated, true},
    {19, 8, 2.5, 0.0, AimSnapped24, false},
};

}  // namespace

// The last row matching the kind is used. The shot fires only in DifficultyMode 2, not after a
// burst kill, and only when the player is farther away than half the width, or the full width for
// rows marked so. A NaN distance fails that test. Kind 7 on stage 3 fires at 3.0 + 0.3 * 2 = 3.6,
// and the aim is also stored in SlotAngle[0].
void FireRevengeShot(Enemy* e) {
  const RevengeRow* row = nullptr;
  for (const RevengeRow& r : RevengeRows) {
    if (r.Kind == e->Kind) row = &r;
  }
  if (row == nullptr || DifficultyMode != 2 || e->KilledInBurst) return;
  const double reach = row->FullWidth ? e->Width : e->Width / 2;
  const double dx = PlayerX - e->PosX;
  const double dy = PlayerY - e->PosY;
  if (!(std::sqrt(dx * dx + dy * dy) > reach)) return;
  const double aim = AngleToPlayer(e->PosX, e->PosY);
  e->SlotAngle[0] = aim;
  double angle = aim;
  if (row->Aim == AimTruncated) angle = TruncToInt(aim);
  if (row->Aim == AimSnapped24) angle = SnapAngle(24, aim);
  const double speed = row->Speed + row->SpeedPerStage * (KindStageNumber() - 1);
  SpawnEnemyBullet(row->BulletType, nullptr, e->PosX, e->PosY, angle, speed, 0, 0);
}

void FinishDeath(Enemy* e) {
  ApplyScoreRule(e);
  ClearEnemy(e);
}

// Called once a frame and counted in MoveFrames. It sets the dying motion, stops collisions,
// starts the sweep on frame 0 and bursts every 5 frames until ExplosionsUntil. The final blast
// comes at EndFrame, and the return value is the next frame count.
int RunLargeDeath(Enemy* e, const LargeDeathRow& row) {
  const int f = e->MoveFrames;
  const int blast = e->KilledInBurst ? 25 : 24;
  const double cy = e->PosY - row.BurnHeight;
  if (row.Motion != DyingKeepsMotion) {
    e->VelX = 0;
    e->VelY = row.Motion == DyingFallsWithGround ? StageState.ScrollSpeed : row.DyingVelY;
    e->TintState = 2;
  }
  e->ShotCollisionMode = CollideNothing;
  if (f == 0) StartSweep(SweepDeathCancel);
  if (f % 5 == 0 && f < row.ExplosionsUntil) {
    SpawnDeathBurst(e, blast, e->PosX, cy, row.DebrisDivisor);
  }
  if (f == row.EndFrame) {
    DropOwnItems(e);
    // t = 0, 40, ..., 320 gives nine effects on a circle of radius 90 around the burn point.
    for (int t = 0; t <= 320; t += 40) {
      SpawnEffect(blast, e->PosX + 90 * std::cos(t * RadPerDegree),
                  cy + 90 * std::sin(t * RadPerDegree), t, 1.0);
    }
    SpawnEffect(blast, e->PosX, e->PosY, 90, 1.0);
    for (int i = 0; i < 60; i++) SpawnDebrisPiece(e->PosX, cy, e->Width / 2, e->Height / 2);
    if (row.SpawnChildren != nullptr) row.SpawnChildren(e);
    PlaySoundEffect(SoundExplo);
    if (!row.LeavesWreck) {
      FinishDeath(e);
      return f + 1;
    }
    // A death that leaves a wreck scores without clearing and moves to phase 3, which keeps the
    // record.
    ApplyScoreRule(e);
    e->Phase = 3;
  }
  e->MoveFrames = f + 1;
  return e->MoveFrames;
}
