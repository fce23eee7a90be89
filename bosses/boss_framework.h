// What every mid-boss and boss shares: the attack-step sequencer, the pattern
// work, the move models, the break-gauge burst, the break and death models,
// the explosion and debris helpers and the bullet shapes of the patterns.
//
// Field names: docs/ENEMY_FIELDS.md. In short, a boss's "script step" is
// ActionStep, its step frame counter SequencerFrames, a mid-boss's phase frame
// counter ActionFrames, the pattern slots SlotCounterA..D and SlotAngle.
#pragma once

#include "bosses/boss_operations.h"
#include "core/angles.h"
#include "core/enemy.h"
// The debris, the pattern work, the random spread and the difficulty names
// are shared with the regular kinds.
#include "core/enemy_debris.h"
#include "core/enemy_patterns.h"

// ---- angles and steps -------------------------------------------------------------

// Degrees from muzzle m to the player's aim point.
double AimFromMuzzle(const Enemy* e, int m);
// The direction of (dx, dy) in degrees, brought into 0..360.
double DegreesOf(double dx, double dy);
// Moves (x, y) by `step` toward (tx, ty); true, and on the point, when it was
// no further than `step` away.
bool StepToward(double* x, double* y, double tx, double ty, double step);

// ---- bullet shapes ------------------------------------------------------------------
// n bullets at centre + spread x (i - (n - 1) / 2), i ascending. No owner.
void FireBossFan(int type, double x, double y, int n, double spread, double centre, double speed);
// n bullets at base + (360 / n) x k, k = 1..n. No owner.
void FireBossRing(int type, double x, double y, int n, double base, double speed);
// One bullet, no owner.
void FireBossBullet(int type, double x, double y, double angle, double speed);

// ---- the shared routines ------------------------------------------------------------
// The boss music cue: PlayBgm decides whether the music changes.
void PlayBossMusic(int bgmId);
// The small explosions of a kind's break-gauge burst (0 for a kind without one).
int BurstExplosionsOf(int kind);
// The start every break-gauge burst shares: when BreakGauge is 0 and Phase is
// neither 0 nor 2, refills the gauge and sweeps the body's box (true);
// otherwise zeroes the burst work (false).
bool StartBreakGaugeBurst(Enemy* e);

// ---- the attack-step sequencer --------------------------------------------------------
enum SequencerStepKind {
  SeqWait,               // Frames frames, then the next step in the same frame
  SeqPatternFor,         // the pattern is called Frames + 1 times
  SeqPatternUntil,       // until the pattern returns Code; the step frames are left alone
  SeqPatternUntilCounted,// the same, counting the step frames and zeroing them at the end
  SeqPatternForever,     // the pattern for the rest of the phase
};

struct SequencerRow {
  int Step;
  int Kind;              // SequencerStepKind
  int Frames;
  int (*Pattern)(Enemy*);
  int Code;
  int Next;
};

// Runs the rows whose Step equals *step, in the rows' order, which must be
// ascending by Step: a step that hands over to a higher one lets it run in
// the same frame, a hand-back to a lower one takes effect in the next frame.
void RunSequencer(Enemy* e, int* step, const SequencerRow* rows, int rowCount);
// One row's frame; true when the step is over.
bool RunSequencerRow(Enemy* e, const SequencerRow& row);
// Wait N on SequencerFrames: true (and the counter back at 0) when it is over.
bool StepWait(Enemy* e, int frames);

// ---- movement ---------------------------------------------------------------------------
enum {
  MidbossArrive = 1, MidbossSway = 2, MidbossLeave = 3, MidbossStop = 11, MidbossSink = 12,
  BossStill = 0, BossSway = 10, BossReturnHome = 20,
};
// The mid-boss model: sets the velocity by MoveMode, then MoveFrames + 1.
void RunMidbossMove(Enemy* e);
// The boss model: 0 still, 10 sway, 20 back to (320, 100) at 1 px a frame.
void RunBossMove(Enemy* e);

// ---- explosions, debris, sweeps --------------------------------------------------------
// The big explosion of breaks and deaths: 24, or 25 (mid-bosses and their
// parts) or 26 (bosses) when KilledInBurst is set.
int ExplosionTypeOf(const Enemy* e);
// A random point of the body for a death's explosions (offsets from the centre).
void RandomExplosionPoint(const Enemy* e, double* dx, double* dy);
// Three debris pieces flying apart from a quarter of the body.
void SpawnExplosionDebris(const Enemy* e);
// One debris piece falling from anywhere on the body.
void SpawnFinalDebris(const Enemy* e);
// Nine explosions on a circle of radius 90 and one at the centre.
void SpawnExplosionRing(const Enemy* e, int type);
// SweepKind 11 (items) or 12 (no items, when the phase timed out).
void AddBulletSweep(const Enemy* e);
// SweepKind 33: every enemy whose parent serial is e's gets TimedOut.
void MarkChildrenTimedOut(const Enemy* e);
// The bomb item a mid-boss leaves: 80 x 80, heading 90, at (x, y).
void AddBombItemAt(double x, double y);
// The same at the enemy's place.
void AddBombItem(const Enemy* e);

// ---- the break and the deaths -------------------------------------------------------------
// The first frame of a PhaseBreak: no damage, home move, the sweeps.
void StartPhaseBreak(Enemy* e, int returnHomeMode);
// The break's end: still, hittable, fighting move, the next attack phase.
void EndPhaseBreak(Enemy* e, int fightMode, int nextPhase);
// A break that blows off the side parts at anchors 0 and 1: StartPhaseBreak,
// an explosion at each anchor, 60 wreckage pieces around each, one sound.
void StartSidePartsBreak(Enemy* e, int returnHomeMode);

struct DeathTiming {
  int ExplodeBelow;      // an explosion every 5th frame below this
  int EndFrame;          // the frame that ends the record
};
// One frame of the mid-boss death; true on the frame that cleared the record.
bool RunMidbossDeath(Enemy* e, const DeathTiming& timing, bool setsBonusWave);
// One frame of the boss death; true on the frame that cleared the record.
bool RunBossDeath(Enemy* e, const DeathTiming& timing, bool opensStageClear);
