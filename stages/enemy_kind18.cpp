// EnemyKind18 (kind 18): a gunship of stage 3. It comes down fast, brakes to
// a stop and drifts down at 1 pixel a frame while it fires pairs straight
// down, the wide and the narrow pair of guns by turns.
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

struct Kind18Shot {
  int Gun;        // 0 left, 1 right
  double Angle;
};

struct Kind18Row {
  int Limit;
  int Count;
  Kind18Shot Shots[6];
  double Speed;
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind18Row Kind18Rows[3] = {
    {3, 2, {{0, 90}, {1, 90}}, 3.4},
    {5, 2, {{0, 90}, {1, 90}}, 4.0},
    {5, 6, {{0, 90}, {1, 90}, {0, 100}, {1, 80}, {0, 110}, {1, 70}}, 4.0},
};

const int PairInterval = 5;
const int CycleFrames = 10;

void Kind18Step(Enemy* e) {
  if (e->MoveStep == 0) {
    e->VelY = 8.0;
    e->MoveStep = 10;
  }
  if (e->MoveStep == 10) {
    if (e->VelY > 0) {
      e->VelY -= 0.2;
    } else {
      e->VelY = 0;
      e->MoveStep = 20;
    }
  }
  if (e->MoveStep == 20) {
    e->VelY = 1.0;
    EnemyKind18Pattern(e);
  }
}

void Kind18Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisField(e, 30);
  FinishDeath(e);
}

}  // namespace

int EnemyKind18Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  if (c % PairInterval == 0) {
    const Kind18Row& row = Kind18Rows[ModeColumn()];
    if (k < row.Limit) {
      // Wide pair in even cycles, narrow pair in odd ones.
      const bool wide = e->SlotCounterD[1] % 2 == 0;
      const double gx[2] = {wide ? e->PosX - 48 : e->PosX - 20, wide ? e->PosX + 48 : e->PosX + 20};
      const double gy = wide ? e->PosY : e->PosY + 16;
      for (int i = 0; i < row.Count; i++) {
        const Kind18Shot& shot = row.Shots[i];
        SpawnEnemyBullet(8, nullptr, gx[shot.Gun], gy, shot.Angle, row.Speed, 0, 0);
      }
    }
    k++;
  }
  if (k == CycleFrames) {
    e->SlotCounterD[1]++;
    k = 0;
  }
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  return k;
}

void UpdateEnemyKind18(Enemy* e) { RunStateSkeleton(e, Kind18Step, Kind18Death); }

void DrawEnemyKind18(Enemy* e) {
  const int flame = ImageOf(PicEmy_st1boss_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(TruncToInt(e->PosX - 30), TruncToInt(e->PosY - 40), 0.5, FloatPi, flame, 1);
  DrawImageRotated(TruncToInt(e->PosX + 30), TruncToInt(e->PosY - 40), 0.5, FloatPi, flame, 1);
  DrawEnemySprite(ImageOf(PicEmy018), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
