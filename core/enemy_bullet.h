// Enemy bullets: the record, the type table, the spawns, the common per-frame
// update and the drawing. The types that are small machines of their own
// (stop and burst, charge and spray, bounce, sow) have their steps in
// core/bullet_behaviour_*.cpp.
#pragma once

#include "core/enemy.h"
#include "core/object_list.h"

struct StateHasher;

enum { EnemyBulletTypeCount = 34 };

struct EnemyBullet {
  unsigned char Alive;            // 0 makes the next pass free it
  int DrawPriority;               // 100; 16: 1000, 29: 110, 30: 120
  double PosX, PosY;
  double VelX, VelY;
  double HitLeft, HitRight, HitTop, HitBottom;
  double Angle;                   // degrees
  double Speed;
  int Type;                       // EnemyBulletType 0..33
  int Width, Height;              // nominal size for the off-screen test
  int AnimCounter;
  int AnimFrame;
  int MoveState;                  // decelerate-and-burst types
  int WaitTimer;
  int ChargeState;                // charging types
  int BulletCounts[16];           // [0] emissions or bounces so far
  int BulletTimers[16];           // [0] emission timer, [1] child phase of type 29
  double Param1, Param2;
  double Scale;                   // drawing scale of the large types, 0 at spawn
  unsigned char OffScreen;
  EnemyRef Owner;                 // the enemy that fired it, or none
};

extern ObjectList<EnemyBullet> EnemyBulletList;

// One row per type.
enum BulletFrameRule { FrameRuleA, FrameRuleB, FrameRuleC };
enum BulletScaleRule { ScaleOne, ScaleOwn, ScaleHalf };
struct EnemyBulletTypeRow {
  int Size;           // Width and Height
  int HitHalf;        // hit half-size at spawn
  int Priority;
  int Picture;        // PictureId of the strip
  int Turned;         // drawn rotated by Angle
  int FrameRule;      // BulletFrameRule
  int ScaleRule;      // BulletScaleRule
};
extern const EnemyBulletTypeRow EnemyBulletTypes[EnemyBulletTypeCount];

// The large orbs: the bomb's blast spares them and, moving, they hit with a
// large box.
bool IsLargeOrbType(int type);
// The types the bomb cancel, the burst sweep and the player's touch spare: the
// large orbs and type 24.
bool IsLargeBulletType(int type);

// Appends a bullet; owner may be null.
void SpawnEnemyBullet(int type, Enemy* owner, double x, double y, double angle, double speed,
                      double p1, double p2);
// A bullet of `type` at the parent bullet's place, no owner, both parameters 0
// (what a bursting or emitting bullet leaves).
void SpawnChildBullet(const EnemyBullet* parent, int type, double angle, double speed);
// Type 8, no owner, both parameters 0 (the turret unit's shot).
void SpawnType8EnemyBullet(double x, double y, double angle, double speed);
// A type 30 bullet without owner, put before the first bullet of lower priority.
void SpawnEnemyBulletSorted(double x, double y, double angle, double speed, double p1, double p2);
// Fills a zeroed record.
void InitEnemyBullet(EnemyBullet* bullet, int type, Enemy* owner, double x, double y,
                     double angle, double speed, double p1, double p2);

// One frame of one live bullet (called by the game scene unless Paused).
void UpdateEnemyBullet(EnemyBullet* bullet);
void DrawEnemyBullet(EnemyBullet* bullet);
void ClearEnemyBullets();

// ---- shared by the behaviour steps ----------------------------------------------
// Changes the speed and keeps the heading (a speed of 0 cannot be divided out,
// so the velocity is then only multiplied).
void ChangeBulletSpeed(EnemyBullet* bullet, double speed);
// Degrees from (x, y) to the player's aim point.
double BulletAngleToPlayer(double x, double y);
// Sets Angle toward the player's aim point.
void AimBulletAtPlayer(EnemyBullet* bullet);
// Velocity = (cos, sin)(Angle) x speed; Speed itself is left alone.
void SetBulletHeading(EnemyBullet* bullet, double speed);
// Ends the bullet with a vanish puff unless it already left the screen.
void VanishEnemyBullet(EnemyBullet* bullet);
// Advances AnimFrame by the type's frame rule.
void AdvanceBulletFrame(EnemyBullet* bullet);

// The behaviour steps, run at step 2 of UpdateEnemyBullet.
void UpdateDeceleratingBullet(EnemyBullet* bullet);   // types 15, 20, 21, 24, 32
void UpdateBulletType14(EnemyBullet* bullet);
void UpdateBulletType16(EnemyBullet* bullet);
void UpdateBulletType25(EnemyBullet* bullet);
void UpdateBulletType26(EnemyBullet* bullet);
void UpdateBulletType29(EnemyBullet* bullet);
void UpdateSideDropper(EnemyBullet* bullet);          // type 22
void UpdateSideWallBouncer(EnemyBullet* bullet);      // type 23
void UpdateBulletType27(EnemyBullet* bullet);
void UpdateWallBouncer(EnemyBullet* bullet);          // type 28
void UpdateSlowStarter(EnemyBullet* bullet);          // type 30
void UpdateBulletType31(EnemyBullet* bullet);

void HashEnemyBullets(StateHasher& h);
