// The enemy record and the enemy manager: every enemy, every part of a
// mid-boss or boss and every special object is one `Enemy` in `EnemyList`.
//
// Field names: docs/ENEMY_FIELDS.md says which field a boss's own name for a
// work field stands for.
#pragma once

#include "core/object_list.h"

struct Enemy;
using EnemyRef = RecordRef<Enemy>;

// Phases of a regular enemy or special object.
enum { PhaseNew = 0, PhaseActive = 1, PhaseKilled = 2, PhaseDying = 10 };

// Shot collision modes.
enum {
  CollideShotsAndBody = 0, CollideNothing = 1, CollideBodyOnly = 2, CollideShotsOnly = 3,
  CollideStopShots = 4,
};

enum { EnemyHitRects = 48, EnemyPhases = 16, EnemyChildren = 16 };

// Every field is zero after ClearEnemy except HitRectCount (16) and every
// PhaseTimeLimit entry (-1, no limit).
struct Enemy {
  unsigned char Alive;           // 1 while the record lives; 0 lets the next pass free it
  unsigned Serial;               // EnemySerialCounter after its increment at creation
  unsigned ParentSerial;         // Serial of the parent at creation, 0 without one
  double PosX, PosY;             // centre, screen pixels
  double PartX[36], PartY[36];   // first set of part points
  double Part2X[36], Part2Y[36]; // second set of part points
  double Part3X[16], Part3Y[16]; // third set of part points
  double MuzzleX[16], MuzzleY[16];
  double AnchorX[16], AnchorY[16];
  double PartAngle[16];          // ring-orb angles of kind 202
  int FormState, FormFrames;
  double HitLeft[EnemyHitRects], HitRight[EnemyHitRects];
  double HitTop[EnemyHitRects], HitBottom[EnemyHitRects];
  int HitRectCount;              // rectangles tested (0..48)
  double VelX, VelY;
  double OffsetX, OffsetY;
  double MoveSpeed;
  double Scale;
  double Facing;                 // degrees
  int Alpha;                     // 0..255
  int Kind;                      // EnemyKind
  int Phase;
  int PhaseLife[EnemyPhases];
  int PhaseMaxLife[EnemyPhases];
  int PhaseTimeLimit[EnemyPhases];  // frames left, -1 none
  int KillScore;
  int ItemCount;
  int Width, Height;
  int PatternCounter;
  int GaugeTimer;
  int ShotCollisionMode;
  int DrawLayer;
  int TintState;                 // 0 normal, 2 dying, 3 hit flash
  int FlashTimer;
  unsigned char TimedOut;
  unsigned char KilledInBurst;
  int GaugeOffsetX, GaugeOffsetY;
  int GaugeBaseX, GaugeBaseY;
  int SequencerStep;
  int AuxStep;
  int SequencerFrames;
  int AuxFrames;
  int CycleCount;
  int MoveStep, MoveStep2;
  int AuxStep2, AuxStep3;
  int ActionStep;
  int ActionStep2;
  int MoveFrames, MoveFrames2, MoveFrames3;
  int ActionFrames, ActionFrames2;
  int AuxFrames2, AuxFrames3, AuxFrames4, AuxFrames5;
  double TurretAngle[16];
  int MoveMode;
  int SlotCounterA[16], SlotCounterB[16], SlotCounterC[16], SlotCounterD[16];
  double SlotAngle[16];
  int AnimationCounter;
  int AnimationFrame;
  int ExhaustAngle;
  double Param1, Param2;
  double WorkValue[14];
  int Presence;                  // 0 not yet in the play field, 1 inside once, 2 escaped
  int ExplosionType;
  EnemyRef Parent;
  EnemyRef Child[EnemyChildren];
  int BurstWorkA, BurstWorkB;
  int BreakGauge;
  int BreakGaugeCapacity;

  // Work fields of single mid-bosses and bosses. None of them is zeroed by the
  // phase rule.
  int DeathFrames;               // frames of the death sequence
  int SideStep, LapCount;        // stage-2 mid-boss side laps
  double StayTimer;              // stage-3 mid-boss: frames in phase 1
  double UnitArrived[16];        // stage-4 mid-boss: option units 1..8 on target
  double PodArrived[4];          // stage-4 boss: pods 1..3 on target
  int RightPodState, LeftPodFrames, RightPodFrames;
  double LeftPodResume, RightPodResume;
  int HeadingState, HeadingFrames;
  double DashPass, DashSpeed;
  double WallVelX, WallVelY;
  int ArmAngle;                  // stage-5 boss
  double OrbAngle[12];           // orb ring
  int PhaseSubStep, PhaseSubCounter;  // extra boss
  int ChaseLevel;
  int ChargeState, ChargeCounter;
  double RushSpeed, RushFrames, RushOffsetY;
  double ShieldScale;
  double LaunchVelX, LaunchVelY; // extra-boss emitter

  // Bookkeeping of the enemy pass, not game state: the number of the pass that
  // last updated the record, so that no pass updates a record twice.
  unsigned PassStamp;
};

extern ObjectList<Enemy> EnemyList;
// The last serial number given; 0 at the start of every run.
extern unsigned EnemySerialCounter;

// ---- the manager (core/enemy_manager.cpp) -----------------------------------
// x is play-field relative (InitEnemy adds 140), y a screen y.
void SpawnEnemy(int kind, double x, double y);
void SpawnEnemyWithParam(int kind, double x, double y, double p1);
void SpawnChildEnemy(int kind, Enemy* parent, double x, double y, double p1, double p2);
// The record of the latest spawn (the manager's spawns return nothing; tests
// and the kinds that must find their new child use this).
Enemy* LastSpawnedEnemy();
// Zeroes the record (HitRectCount 16, time limits -1); the next pass frees it.
void ClearEnemy(Enemy* enemy);
void ClearEnemies();
// The enemy pass: update by kind, hit rectangles, shot hits, phase rule.
void UpdateEnemies();
// Raises the phase when the life of the current phase is gone (and the phase
// is not 0, 2, 4, 6 or 10), zeroing the pattern work; a time limit of 0 sets
// TimedOut, which holds the life at 0.
void PhaseRule(Enemy* enemy);
// Zeroes the work fields the phase rule zeroes.
void ZeroPatternWork(Enemy* enemy);
// The current phase, kept in 0..15 for indexing.
int PhaseIndex(const Enemy* enemy);

// Every field of every record, links by serial (core/enemy_hash.cpp).
struct StateHasher;
void HashEnemies(StateHasher& h);

// ---- start values (core/enemy_start_values.cpp) ------------------------------
void InitEnemy(Enemy* enemy, int kind, Enemy* parent, double x, double y, double p1, double p2);

// ---- update dispatch (core/enemy_update.cpp) ---------------------------------
void UpdateEnemy(Enemy* enemy);
// The state skeleton of the regular kinds: 0 becomes 1; 1 runs step; 2 becomes
// 10 and runs death; 10 runs death. Each test sees the phase as the earlier
// ones left it.
void RunStateSkeleton(Enemy* enemy, void (*step)(Enemy*), void (*death)(Enemy*));
// Score = min(Score + KillScore, 999,999,999) unless escaped or timed out.
void ApplyScoreRule(Enemy* enemy);
// The end of a kind without a death of its own: the score rule, then ClearEnemy.
void EndWithScoreRule(Enemy* enemy);
