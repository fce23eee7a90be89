// The player block: one global set of fields for the ship in play.
// Coordinates are screen pixels; angles are degrees, 0 right, 90 down.
#pragma once

#include <cstdint>

#include "core/enemy.h"

struct StateHasher;

extern int PlayerShipType;                 // 0 SOLACE, 1 TWINKLE, 2 VIPER, 3 DESPAIR, 4 EVE
extern double PlayerX, PlayerY;            // ship centre
extern double LockPointX, LockPointY;      // lock point of ship type 2
extern double PlayerAimX, PlayerAimY;      // the point enemies aim at; centre of the hit box
extern double OptionX[8], OptionY[8];
extern double OptionSpread, OptionReach, OptionLift;
extern double OptionHomeX[8], OptionHomeY[8];
extern double OptionFocusX[8], OptionFocusY[8];
extern double OptionGoalAngle[4];
extern double ShipShotAngle, ShipAimAngle;
extern double OptionHeading[4];
extern int OptionAlpha;
extern double OptionPhase;
extern double SteerX, SteerY;
extern double FlightY;
extern double TrailX[100], TrailY[100];
extern int TrailIndex;
extern int InputUp, InputDown, InputLeft, InputRight;
extern int InputShot, InputBomb, InputBurst, InputFullAuto;
extern double PlayerBoxLeft, PlayerBoxRight, PlayerBoxTop, PlayerBoxBottom;
extern int Score;                          // every addition capped at 999,999,999
extern int Lives;
extern int Bombs;
extern int BankCounter, BankFrame;
extern int InputFrame;                     // index of this frame in the InputLog
extern int PreviewTimer;
extern int ShipWidth, ShipHeight;
extern int ShotTimer, AutoFireTimer, ShotHoldCounter;
extern int CurrentPlayerState, PlayerSubState, StateTimer;
extern int PlayerDrawCounter;
extern int InvincibleTimer;
extern int CollectedItemCount;
extern int BombCooldown;
extern int ExtendCount;
extern int MissCount, PlayerContinueCount;
extern EnemyRef LockedTarget;              // lock-on target of ship type 2, or none
extern int AutoGuardOn;
extern int VariantPictures;
extern int BeamHitTimer;
extern unsigned char BurstActive;
extern int BurstState;
extern int BurstGauge;                     // 0..2000
extern int BurstLockTimer;
extern int BulletCancelTimer;
extern uint32_t FrameInputWord;

enum { ScoreCap = 999999999, BurstGaugeFull = 2000 };

// CurrentPlayerState values.
enum PlayerState {
  PlayerDeparting = 0,   // flies up and off the screen
  PlayerEntering = 1,    // climbs in from below
  PlayerInPlay = 2,      // steering, volleys, hits
  PlayerExploding = 3,   // hit: 30 frames of explosion
  PlayerWaiting = 4,     // 10 frames before the new life
  PlayerEveBomb = 6,     // the bomb of ship type 4
  PlayerContinued = 8,   // continue accepted: becomes 1 at the next player step
  PlayerNextStage = 9,   // next stage: becomes 1 at the next player step
  PlayerGone = 10,       // not updated further, not drawn
};

// PlayerShipType values.
enum ShipType { ShipSolace = 0, ShipTwinkle = 1, ShipViper = 2, ShipDespair = 3, ShipEve = 4 };
enum { ShipTypeCount = 5 };

// PlayerSubState in state 2: the FocusMode step.
enum { FocusOff = 0, FocusEntering = 5, FocusOn = 10 };

// Burst sequence (BurstState).
enum { BurstCharging = 0, BurstFull = 10, BurstReady = 20, BurstRunning = 30 };

// Extends at these scores; no third.
enum { FirstExtendScore = 5000000, SecondExtendScore = 15000000 };

// Score = min(Score + points, 999,999,999).
void AddScore(long long points);

// One frame of the player; nothing while Paused.
void UpdatePlayer();
void DrawPlayer();
// Puts the whole block into its start-of-run condition.
void ResetPlayer();

// ---- update and input (core/player_update.cpp) ----------------------------
// This frame's steering speed and bank counter from the direction inputs;
// also counts how long SHOT has been held.
void SteerPlayer();
// Speed of the ship type this frame (normal, or slow once SHOT is held 20 frames).
double PlayerSteerSpeed();

// ---- states (core/player_states.cpp) ----------------------------------------
void UpdatePlayerState();
// One touch while not invincible: burst guard, else auto guard, else a miss.
void PlayerHit();
void PlaceShipForRespawn();
void PlaceShipForEntry();
void SnapOptionsToShip();
void PlaceShipForSelectPreview();

// ---- ship types (core/ship_*.cpp) --------------------------------------------
void TrackLockedTarget();
// Heading in degrees (0 up to 360) from (x, y) to the nearest hittable enemy;
// 270 when there is none.
double FindNearestEnemy(double x, double y);
// The FocusMode and option step of the ship type in state 2.
void StepShipFocus();
// Places the options of the ship type (once a frame, after the move).
void PlaceShipOptions();
// The volley step of the ship type (SHOT held 20 frames or less).
void FireShipShots();
// The focus volley of the ship type (SHOT held longer, focus on).
void FireShipFocusShots();
void FireShip0Shots();
void FireShip1Shots();
void FireShip2Shots();
void FireShip3Shots();
void FireShip4Shots();
void FireShip0FocusShots();
void FireShip2FocusShots();
void FireShip3FocusShots();
void FireShip4FocusShots();
void StepShip0Options();
void StepShip1Options();
void StepShip2Options();
void StepShip3Options();
void StepShip4Options();
void PlaceShip0Options();
void PlaceShip1Options();
void PlaceShip2Options();
void PlaceShip3Options();
void PlaceShip4Options();

// ---- drawing (core/player_draw.cpp) -------------------------------------------
void DrawShip0();
void DrawShip1();
void DrawShip2();
void DrawShip3();
void DrawShip4();

// ---- hit test and pick-up (the items' code) -------------------------------------
// Enemy bullets and bodies against the ship (state 2 only).
void HitTestPlayer();
// Items whose pick-up box touches the ship.
void CollectItems();

// Hashes the whole block (core/player_block.cpp).
void HashPlayerBlock(StateHasher& h);
