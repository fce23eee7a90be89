// Player shots: every projectile of the player (ship and option shots, the
// bomb, and the beams and lasers held on the ship) is one `PlayerShot` of one
// of 43 kinds, kept in `PlayerShotList` in descending DrawPriority.
//
// Positions are screen pixels, angles degrees (0 right, 90 down, 270 up),
// speeds pixels per frame.
#pragma once

#include "core/angles.h"
#include "core/object_list.h"

struct StateHasher;

enum { PlayerShotKindCount = 43, LaserSegmentSlots = 160 };

struct PlayerShot {
  unsigned char Alive;            // 0 lets the next pass free it
  double PosX, PosY;              // centre
  double OriginX, OriginY;        // lasers: the ship position they hang from
  double PointX[4], PointY[4];    // kinds 32, 37, 40: the four option positions
  int DrawPriority;               // list order
  double VelX, VelY;
  double Width, Height;           // hit rectangle and off-screen test size
  double Speed;                   // option-laser segments keep their index here
  double Angle;
  double Scale;
  int Alpha;
  int ShotKind;                   // PlayerShotKind 0..42
  int Damage;                     // life taken from the enemy's phase per hit
  double HitLeft, HitTop, HitRight, HitBottom;
  double Param1, Param2;          // per kind (option number, segment index, ...)
  int ShotParent;                 // ShotParentPlayer when it follows the player block
  int ShotCounter;                // kinds 7, 42: frames; parented kinds: hit-flag cooldown
  int DrawCounter;                // frames drawn (lasers, kind 34)
  int AnimFrame;                  // bomb picture
  int ShotState;                  // kinds 7, 42: state; lasers: 10 once the segments exist
  unsigned char HitFlag;          // a laser segment was stopped by an enemy
  int SegmentBlocked[LaserSegmentSlots];
  double SegmentX[LaserSegmentSlots], SegmentY[LaserSegmentSlots];
  int BeamLength;                 // lasers: segments in reach
  int GaugeGain;                  // added to BurstGauge per hit
};

extern ObjectList<PlayerShot> PlayerShotList;

// What a shot follows: nothing, or the player block (the beams and lasers).
enum { ShotParentNone = 0, ShotParentPlayer = 1 };

// How a shot ends when it is destroyed (impact and spark effects).
enum ShotEndGroup {
  ShotEndNone = 0,
  ShotEndSparks = 1,        // impact type T, three type-20 sparks
  ShotEndWideSparks = 2,    // impact type 15, three type-14 sparks
  ShotEndCappedSparks = 3,  // impact type T, up to three type-13 sparks while fewer than 100 live
  ShotEndPuff = 4,          // impact type 15 only
};

// How a free-flying shot's picture is turned.
enum ShotTurn { ShotTurnNone = 0, ShotTurnUp = 1, ShotTurnAngle = 2 };

// One row per PlayerShotKind.
struct PlayerShotKindRow {
  double Width, Height;
  int Damage;
  int GaugeGain;
  int DrawPriority;
  int EndGroup;             // ShotEndGroup
  int ImpactType;           // effect type of the impact (groups 1 and 3)
  int Picture;              // PictureId, -1 for none
  int Turn;                 // ShotTurn
};
extern const PlayerShotKindRow PlayerShotKinds[PlayerShotKindCount];

// ---- spawning and the pass (core/player_shot.cpp) ---------------------------
void SpawnPlayerShot(int kind, double x, double y, double angle, double speed);
void SpawnPlayerShotWithParam(int kind, double x, double y, double angle, double speed, double p1);
void SpawnPlayerShotWithParent(int kind, int parent, double x, double y, double angle,
                               double speed, double p1);
// Clears the record and fills the start values of its kind, the hit
// rectangle and then the velocity.
void InitPlayerShot(PlayerShot* shot, int kind, int parent, double x, double y, double angle,
                    double speed, double p1, double p2);
// The per-frame pass: frees the dead, moves the live unless Paused.
void UpdatePlayerShots();
// The kind's own step, the move and the off-screen test.
void MovePlayerShot(PlayerShot* shot);
void LayoutPlayerShotRect(PlayerShot* shot);
void DrawPlayerShot(PlayerShot* shot);
// The end effects of its kind, then Alive 0.
void DestroyPlayerShot(PlayerShot* shot);
void ClearPlayerShots();
// Kinds held on the ship or its options (6, 11, 12, 13, 15, 17, 32, 33, 37, 38, 40).
bool IsParentedShotKind(int kind);

// ---- beams and lasers (core/laser.cpp) -----------------------------------------
// The step of a parented kind inside MovePlayerShot.
void StepParentedShot(PlayerShot* shot);
// The ship laser's step (kinds 11 and 12).
void MoveLaserShot(PlayerShot* shot);
void LayoutParentedShotRect(PlayerShot* shot);
// Draws kinds 11, 12, 32 and 37 (the beams are drawn with the ship).
void DrawLaserShot(PlayerShot* shot);

void HashPlayerShots(StateHasher& h);
