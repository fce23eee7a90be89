// Player shots. (Minimal for now: the shots' own code completes it.)
#pragma once

#include "core/object_list.h"

struct StateHasher;

struct PlayerShot {
  unsigned char Alive;
  double PosX, PosY;
  double OriginX, OriginY;
  double PointX[4], PointY[4];
  int DrawPriority;
  double VelX, VelY;
  double Width, Height;
  double Speed;
  double Angle;
  double Scale;
  int Alpha;
  int ShotKind;                   // PlayerShotKind 0..42
  int Damage;
  double HitLeft, HitTop, HitRight, HitBottom;
  double Param1, Param2;
  int ShotParent;                 // 1 when it follows the player block
  int ShotCounter;
  int DrawCounter;
  int AnimFrame;
  int ShotState;
  unsigned char HitFlag;
  int SegmentBlocked[160];
  double SegmentX[160], SegmentY[160];
  int BeamLength;
  int GaugeGain;
};

extern ObjectList<PlayerShot> PlayerShotList;

void SpawnPlayerShot(int kind, double x, double y, double angle, double speed);
// What a shot follows: nothing, or the player block (the beams and lasers).
enum { ShotParentNone = 0, ShotParentPlayer = 1 };
void SpawnPlayerShotWithParam(int kind, double x, double y, double angle, double speed, double p1);
void SpawnPlayerShotWithParent(int kind, int parent, double x, double y, double angle,
                               double speed, double p1);
// The per-frame pass: frees the dead, moves the live unless Paused.
void UpdatePlayerShots();
void DrawPlayerShot(PlayerShot* shot);
void DestroyPlayerShot(PlayerShot* shot);
void ClearPlayerShots();

void HashPlayerShots(StateHasher& h);
