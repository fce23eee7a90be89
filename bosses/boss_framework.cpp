// The scheme every mid-boss and boss follows: sequencer, pattern work, move
// models, break-gauge burst, break and death models, explosions and debris.
#include "bosses/boss_framework.h"

#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

// The effect type of each small blast in a break-gauge burst.
enum { EffectBurstBlast = 23 };

// Each row maps an enemy kind to its burst's explosion count; kinds that are not listed get 0.
struct BurstRow {
  int Kind;
  int Explosions;
};
// The stage-3 and stage-5 bosses have bursts of their own.
const BurstRow BurstRows[] = {
    {100, 9}, {130, 9}, {140, 9}, {110, 17}, {120, 17}, {200, 17}, {210, 13}, {230, 7}, {250, 5},
};

}  // namespace

// ---- aims and bullet shapes ------------------------------------------------------------

double AimFromMuzzle(const Enemy* e, int m) { return AngleToPlayer(e->MuzzleX[m], e->MuzzleY[m]); }

double DegreesOf(double dx, double dy) {
  // atan2 gives -180..180 degrees; negatives are shifted by 360.
  double a = std::atan2(dy, dx) * 180.0 / FloatPi;
  if (a < 0) a += 360;
  return a;
}

bool StepToward(double* x, double* y, double tx, double ty, double step) {
  const double dx = tx - *x, dy = ty - *y;
  // Arrival is tested before stepping, so the point is never overshot: (0,0) toward (3,4) with
  // step 5 lands on (3,4) and returns true.
  if (std::sqrt(dx * dx + dy * dy) <= step) {
    *x = tx;
    *y = ty;
    return true;
  }
  const double a = DegreesOf(dx, dy) * RadPerDegree;
  *x += step * std::cos(a);
  *y += step * std::sin(a);
  return false;
}

void FireBossBullet(int type, double x, double y, double angle, double speed) {
  SpawnEnemyBullet(type, nullptr, x, y, angle, speed, 0.0, 0.0);
}

void FireBossFan(int type, double x, double y, int n, double spread, double centre,
                 double speed) {
  // n = 3, spread 10, centre 90 gives 80, 90, 100; n = 2 gives 85 and 95.
  const double middle = (n - 1) / 2.0;
  for (int i = 0; i < n; i++) FireBossBullet(type, x, y, centre + spread * (i - middle), speed);
}

void FireBossRing(int type, double x, double y, int n, double base, double speed) {
  // Without this, n of 0 would divide by zero below.
  if (n <= 0) return;
  const double step = 360.0 / n;
  // k starts at 1, so n = 4 and base 0 fire at 90, 180, 270 and 360.
  for (int k = 1; k <= n; k++) FireBossBullet(type, x, y, base + step * k, speed);
}

// ---- shared routines --------------------------------------------------------------------

void PlayBossMusic(int bgmId) { PlayBgm(bgmId); }

int BurstExplosionsOf(int kind) {
  for (const BurstRow& row : BurstRows) {
    if (row.Kind == kind) return row.Explosions;
  }
  return 0;
}

bool StartBreakGaugeBurst(Enemy* e) {
  // A burst starts only with an empty gauge outside phases 0 and 2; every refusal also zeroes the
  // burst work.
  if (e->BreakGauge != 0 || e->Phase == 0 || e->Phase == 2) {
    e->BurstWorkA = 0;
    e->BurstWorkB = 0;
    return false;
  }
  e->BreakGauge = e->BreakGaugeCapacity;
  StartBoxSweep(e->PosX - e->Width * 0.5, e->PosX + e->Width * 0.5, e->PosY - e->Height * 0.5,
                e->PosY + e->Height * 0.5);
  return true;
}

int BreakGaugeBurst(Enemy* e, int n) {
  if (!StartBreakGaugeBurst(e)) return 0;
  for (int i = 0; i < n; i++) {
    const int dx = RandomSpreadAbs(e->Width / 2);
    const int dy = RandomSpreadAbs(e->Height / 2);
    const int a = RandomUpTo(360);
    SpawnEffect(EffectBurstBlast, e->PosX + dx, e->PosY + dy, a, 1.0);
  }
  // One sound per burst, whatever n is.
  PlaySoundEffect(SoundEbaku3);
  return 1;
}

// ---- the sequencer ---------------------------------------------------------------------------

bool StepWait(Enemy* e, int frames) {
  // The counter is compared before it is incremented, so frames = 2 returns false, false, then
  // true with the counter reset, on the third call.
  if (e->SequencerFrames == frames) {
    e->SequencerFrames = 0;
    return true;
  }
  e->SequencerFrames++;
  return false;
}

bool RunSequencerRow(Enemy* e, const SequencerRow& row) {
  switch (row.Kind) {
    case SeqWait:
      return StepWait(e, row.Frames);
    case SeqPatternFor:
      // The pattern runs before the wait test, so it also runs on the ending frame, Frames + 1
      // calls in all.
      row.Pattern(e);
      if (StepWait(e, row.Frames)) {
        ResetPatternWork(e);
        return true;
      }
      return false;
    case SeqPatternUntil:
      // This kind never touches SequencerFrames, so a later wait step sees whatever value the
      // counter already held.
      if (row.Pattern(e) == row.Code) {
        ResetPatternWork(e);
        return true;
      }
      return false;
    case SeqPatternUntilCounted:
      if (row.Pattern(e) == row.Code) {
        ResetPatternWork(e);
        e->SequencerFrames = 0;
        return true;
      }
      e->SequencerFrames++;
      return false;
    case SeqPatternForever:
      row.Pattern(e);
      // Never ends the step; only a change of phase or of *step from outside leaves it.
      return false;
    default:
      return false;
  }
}

void RunSequencer(Enemy* e, int* step, const SequencerRow* rows, int rowCount) {
  for (int i = 0; i < rowCount; i++) {
    // *step is read again for each row, so a row whose step was just set by an earlier row runs in
    // the same frame.
    if (*step != rows[i].Step) continue;
    if (RunSequencerRow(e, rows[i])) *step = rows[i].Next;
  }
}

// ---- movement ------------------------------------------------------------------------------------

// Each mode is its own test, so a mode that ends hands over to a higher one
// within the frame (the arrival's stop clears the sway counter at once).
void RunMidbossMove(Enemy* e) {
  if (e->MoveMode == MidbossArrive) {
    // MoveStep 0 marks the first arrival frame: the speed starts at 10 and MoveStep becomes 10 so
    // the start is not repeated.
    if (e->MoveStep == 0) {
      e->VelY = 10;
      e->MoveStep = 10;
    }
    // The stop is tested after the braking: the frame whose braking takes
    // the speed to 0 or below is already the stop.
    if (e->VelY > 0) e->VelY -= 0.2;
    if (!(e->VelY > 0)) {
      e->VelY = 0;
      e->MoveMode = MidbossStop;
    }
  }
  if (e->MoveMode == MidbossSway) {
    e->VelX = std::cos((e->MoveFrames / 2) * RadPerDegree) * 0.2;
    e->VelY = std::sin((3 * e->MoveFrames) * RadPerDegree) * 0.2;
  }
  if (e->MoveMode == MidbossLeave) {
    e->VelX = std::cos((e->MoveFrames / 2) * RadPerDegree) * 0.4;
    e->VelY = -1.5;
    // Together with the shared increment at the end, leaving advances MoveFrames by 2 a frame.
    e->MoveFrames++;
  }
  // Runs every frame in this mode, so MoveFrames ends each stopped frame at 1.
  if (e->MoveMode == MidbossStop) {
    e->MoveStep = 0;
    e->VelX = 0;
    e->VelY = 0;
    e->MoveFrames = 0;
  }
  if (e->MoveMode == MidbossSink) {
    e->VelX = std::cos((e->MoveFrames / 2) * RadPerDegree) * 0.2;
    e->VelY = 0.2;
  }
  e->MoveFrames++;
}

void RunBossMove(Enemy* e) {
  // Holding MoveFrames at 0 makes a later sway start from angle 0.
  if (e->MoveMode == BossStill) e->MoveFrames = 0;
  if (e->MoveMode == BossSway) {
    e->VelX = std::cos(e->MoveFrames * RadPerDegree) * 0.3;
    e->VelY = std::sin(e->MoveFrames * RadPerDegree) * 0.2;
    e->MoveFrames++;
  }
  if (e->MoveMode == BossReturnHome) {
    const double dx = 320 - e->PosX;
    const double dy = 100 - e->PosY;
    // Within 1 px the boss snaps home and goes still; otherwise it moves exactly 1 px along the
    // heading, changing position directly rather than velocity.
    if (std::sqrt(dx * dx + dy * dy) <= 1) {
      e->PosX = 320;
      e->PosY = 100;
      e->MoveMode = BossStill;
    } else {
      double heading = std::atan2(dy, dx) * 180.0 / FloatPi;
      if (heading < 0) heading += 360;
      e->PosX += std::cos(heading * RadPerDegree);
      e->PosY += std::sin(heading * RadPerDegree);
    }
  }
}

// ---- explosions, debris, sweeps ---------------------------------------------------------------

int ExplosionTypeOf(const Enemy* e) {
  // Kinds 200 and above get 26 when killed in a burst, lower kinds get 25.
  if (!e->KilledInBurst) return 24;
  return e->Kind >= 200 ? 26 : 25;
}

void RandomExplosionPoint(const Enemy* e, double* dx, double* dy) {
  const int x = RandomSpreadAbs(e->Width / 2 - 40);
  const int y = RandomSpreadAbs(e->Height / 2 - 30);
  *dx = x;
  *dy = y;
}

void SpawnExplosionDebris(const Enemy* e) {
  SpawnDebrisBurst(e->PosX, e->PosY, e->Width / 4, e->Height / 4);
}

void SpawnFinalDebris(const Enemy* e) {
  SpawnDebrisPiece(e->PosX, e->PosY, e->Width / 2, e->Height / 2);
}

void SpawnExplosionRing(const Enemy* e, int type) {
  // a = 0, 40, ..., 320 places nine explosions on the radius-90 circle.
  for (int a = 0; a <= 320; a += 40) {
    SpawnEffect(type, e->PosX + std::cos(a * RadPerDegree) * 90,
                e->PosY + std::sin(a * RadPerDegree) * 90, a, 1.0);
  }
  SpawnEffect(type, e->PosX, e->PosY, 90, 1.0);
}

void AddBulletSweep(const Enemy* e) {
  StartSweep(e->TimedOut ? SweepTimeoutCancel : SweepDeathCancel);
}

void MarkChildrenTimedOut(const Enemy* e) { StartChildSweep(e->Serial); }

// ---- the break and the deaths -------------------------------------------------------------------

void StartPhaseBreak(Enemy* e, int returnHomeMode) {
  e->ShotCollisionMode = CollideStopShots;
  e->MoveMode = returnHomeMode;
  AddBulletSweep(e);
  MarkChildrenTimedOut(e);
}

void EndPhaseBreak(Enemy* e, int fightMode, int nextPhase) {
  // Zeroing the velocities stops any drift from the homeward move from carrying into the fight.
  e->VelX = 0;
  e->VelY = 0;
  e->ShotCollisionMode = CollideShotsAndBody;
  e->MoveMode = fightMode;
  e->Phase = nextPhase;
  // Cleared so that the next attack phase keeps its life.
  e->TimedOut = 0;
  // ActionStep 0 restarts the sequencer for the next phase.
  e->ActionStep = 0;
}

void AddBombItemAt(double x, double y) {
  // Made at rest, heading 0.
  Item bomb = MakeSingleItem(ItemBomb, x, y, 0.0);
  bomb.Angle = 0.0;
  AddItem(&bomb);
}

void AddBombItem(const Enemy* e) { AddBombItemAt(e->PosX, e->PosY); }

void StartSidePartsBreak(Enemy* e, int returnHomeMode) {
  const int type = ExplosionTypeOf(e);
  StartPhaseBreak(e, returnHomeMode);
  SpawnEffect(type, e->AnchorX[0], e->AnchorY[0], 90, 1.0);
  SpawnEffect(type, e->AnchorX[1], e->AnchorY[1], 90, 1.0);
  // 120 wreckage pieces in all, 60 at each anchor.
  for (int i = 0; i < 60; i++) {
    SpawnWreckPiece(e->AnchorX[0], e->AnchorY[0]);
    SpawnWreckPiece(e->AnchorX[1], e->AnchorY[1]);
  }
  PlaySoundEffect(SoundExplo);
}

bool RunMidbossDeath(Enemy* e, const DeathTiming& timing, bool setsBonusWave) {
  // The frame count is read before the increment, so the first call is frame 0.
  const int f = e->DeathFrames;
  e->TintState = 2;
  e->ShotCollisionMode = CollideNothing;
  if (f == 0) StartSweep(SweepDeathCancel);
  // ExplodeBelow 60 gives bursts on frames 0, 5, ..., 55, twelve in all.
  if (f % 5 == 0 && f < timing.ExplodeBelow) {
    SpawnDeathBurst(e, ExplosionTypeOf(e), e->PosX, e->PosY, 4);
  }
  if (f == timing.EndFrame) {
    DropItems(e, e->ItemCount);
    // The bomb item is left out in the unranked variant.
    if (!UnrankedVariant) AddBombItem(e);
    SpawnExplosionRing(e, ExplosionTypeOf(e));
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    if (setsBonusWave) StageState.BonusWaveFlag = 1;
    PlaySoundEffect(SoundExplo);
    ApplyScoreRule(e);
    // The record is cleared last, after the score rule has read it.
    ClearEnemy(e);
    return true;
  }
  // DeathFrames advances only on frames that do not end the death.
  e->DeathFrames++;
  return false;
}

bool RunBossDeath(Enemy* e, const DeathTiming& timing, bool opensStageClear) {
  const int f = e->DeathFrames;
  e->ShotCollisionMode = CollideNothing;
  if (f == 0) {
    // Unlike the mid-boss death, this one fades the music, chooses the sweep kind by TimedOut and
    // marks the children.
    StartBgmFade();
    AddBulletSweep(e);
    MarkChildrenTimedOut(e);
  }
  if (f % 5 == 0 && f < timing.ExplodeBelow) {
    SpawnDeathBurst(e, ExplosionTypeOf(e), e->PosX, e->PosY, 4);
  }
  if (f == timing.EndFrame) {
    // A boss whose phase timed out drops no items.
    if (!e->TimedOut) DropItems(e, e->ItemCount);
    SpawnExplosionRing(e, ExplosionTypeOf(e));
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    PlaySoundEffect(SoundExplo);
    if (opensStageClear) OpenPanel(PanelStageClear);
    ApplyScoreRule(e);
    ClearEnemy(e);
    return true;
  }
  e->DeathFrames++;
  return false;
}
