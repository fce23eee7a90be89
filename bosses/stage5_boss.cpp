// The stage-5 boss (kind 240): its frame, points, entry, programs of phases 1,
// 3, 5 and 7, the three breaks, the movement, the break-gauge burst, the death
// (with the call of the extra boss) and the drawing. Its patterns are in
// stage5_boss_patterns.cpp.
#include "bosses/stage5_boss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

enum {
  BossBgm = 10, OrbRingKind = 241, ExtraBossKind = 250,
  EffectBurstBlast = 23, EffectRedFlash = 32, EffectShortWhiteFlash = 33,
  LowerDropEnd = 300, ArmDropEnd = 60, OrbitRadiusX = 80, OrbitRadiusY = 30,
};

// The offsets the program changes, kept in part entries.
double& LowerDrop(Enemy* e) { return e->PartX[0]; }
double& LeftArmDrop(Enemy* e) { return e->PartY[5]; }
double& RightArmDrop(Enemy* e) { return e->PartY[6]; }
double& OrbitX(Enemy* e) { return e->PartX[6]; }

double Cos(double degrees) { return std::cos(degrees * RadPerDegree); }
double Sin(double degrees) { return std::sin(degrees * RadPerDegree); }

void SetAnchor(Enemy* e, int i, double x, double y) {
  e->AnchorX[i] = x;
  e->AnchorY[i] = y;
}

void SetMuzzle(Enemy* e, int i, double x, double y) {
  e->MuzzleX[i] = x;
  e->MuzzleY[i] = y;
}

void SpawnRing(Enemy* e, double x, double y) {
  for (int a = 0; a <= 320; a += 40) {
    SpawnEffect(e->ExplosionType, x + 90 * Cos(a), y + 90 * Sin(a), a, 1.0);
  }
}

// The first frame of every break: explosion type and the two sweeps.
void StartBreak(Enemy* e) {
  e->ExplosionType = ExplosionTypeOf(e);
  AddBulletSweep(e);
  MarkChildrenTimedOut(e);
}

// The break's end hands over to the next attack phase.
void NextAttackPhase(Enemy* e, int phase) {
  e->Phase = phase;
  e->ShotCollisionMode = CollideShotsAndBody;
  e->TimedOut = 0;
  e->SequencerStep = 0;
  e->SequencerFrames = 0;
}

// Descends at 0.5 per frame until PosY reaches 180, then snaps to exactly 180. Step 10 starts the
// boss music and gauge, waits 100 frames, then hands over to phase 1.
void RunEntry(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0) {
    // The velocity only sets the descent. Once PosY is at or past 180 it is clamped to exactly
    // 180, so a last step that overshoots is undone.
    if (e->PosY < 180) {
      e->VelY = 0.5;
    } else {
      e->PosY = 180;
      e->VelY = 0;
      step = 10;
    }
  }
  if (step == 10) {
    // Guarded by SequencerFrames == 0, so the music and the gauge start once, on entering step 10,
    // and not on every frame of the wait.
    if (e->SequencerFrames == 0) {
      PlayBossMusic(BossBgm);
      OpenBossGauge(e);
    }
    if (StepWait(e, 100)) step = 20;
  }
  if (step == 20) {
    // Unlike NextAttackPhase, this leaves collision at shots only for phase 1 and does not touch
    // TimedOut.
    step = 0;
    e->SequencerFrames = 0;
    e->Phase = 1;
    e->ShotCollisionMode = CollideShotsOnly;
  }
}

// Waits 60 frames, then runs pattern 5 on every frame. Nothing in this function leaves step 10, so
// the phase ends only when Phase is changed from outside.
void RunPhase3(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0 && StepWait(e, 60)) step = 10;
  if (step == 10) Stage5BossPattern5(e);
}

// Waits 60 frames, then lowers each arm by one unit per frame until both reach ArmDropEnd, then
// runs pattern 6. Reaching step 20 is also what lets Stage5BossMove start the arm orbit.
void RunPhase5(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0 && StepWait(e, 60)) step = 10;
  if (step == 10) {
    if (LeftArmDrop(e) < ArmDropEnd) LeftArmDrop(e) += 1;
    if (RightArmDrop(e) < ArmDropEnd) RightArmDrop(e) += 1;
    if (LeftArmDrop(e) >= ArmDropEnd && RightArmDrop(e) >= ArmDropEnd) step = 20;
  }
  if (step == 20) Stage5BossPattern6(e);
}

// Zeroes the velocity and moves the position directly, one unit per frame, toward (tx, ty). When
// StepToward returns true, the mode drops to Boss5Still, which phases 4 and 6 wait for.
void MoveToward(Enemy* e, double tx, double ty) {
  e->VelX = 0;
  e->VelY = 0;
  if (StepToward(&e->PosX, &e->PosY, tx, ty, 1)) {
    e->MoveFrames = 0;
    e->MoveMode = Boss5Still;
  }
}

// A box 2 * halfWidth wide, centred on the boss's x, reaching from 160 above its y to 40 below it.
void AddBurstSweep(const Enemy* e, double halfWidth) {
  StartBoxSweep(e->PosX - halfWidth, e->PosX + halfWidth, e->PosY - 160, e->PosY + 40);
}

// Draws the picture at the anchor's integer-truncated point, tinted by TintState, at the given
// scale, unrotated and at full alpha.
void DrawPart(const Enemy* e, int picture, int anchor, double scale) {
  DrawEnemySprite(picture, e->TintState, static_cast<int>(e->AnchorX[anchor]),
                  static_cast<int>(e->AnchorY[anchor]), scale, 0.0, 255);
}

}  // namespace

// Recomputes every anchor and muzzle from the position and the program's offsets. UpdateStage5Boss
// calls it first, so the phases use points from the current frame. Muzzles 3 to 5 read anchors, so
// the anchors must be set before them.
void PlaceStage5BossPoints(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  // MoveFrames drives the claw and core swing. It advances in phase 7 and in the sway and orbit
  // moves.
  const double t = e->MoveFrames;
  SetAnchor(e, 0, x, y + 150 + LowerDrop(e));
  SetAnchor(e, 1, x, y - 120);
  SetAnchor(e, 2, x, y - 20);
  SetAnchor(e, 3, x - 130 + e->PartX[3], y + 40 + e->PartY[3] + LeftArmDrop(e));
  SetAnchor(e, 4, x + 130 + e->PartX[4], y + 40 + e->PartY[4] + RightArmDrop(e));
  // The claws swing in opposite directions: at t = 0 the left claw is at x - 36 and the right at x
  // + 36; at t = 180 they are at x - 76 and x + 76.
  SetAnchor(e, 5, x - 56 + 20 * Cos(t), y - 20);
  SetAnchor(e, 6, x + 56 - 20 * Cos(t), y - 20);
  // The core bobs 8 above and below the body anchor.
  SetAnchor(e, 7, x, y - 20 + 8 * Sin(t));
  SetMuzzle(e, 0, x, y - 168);
  SetMuzzle(e, 1, x + 148, y - 104);
  SetMuzzle(e, 2, x - 148, y - 104);
  // The arm guns sit 8 above the arm anchors, so they follow the drops and the orbit.
  SetMuzzle(e, 3, e->AnchorX[3], e->AnchorY[3] - 8);
  SetMuzzle(e, 4, e->AnchorX[4], e->AnchorY[4] - 8);
  SetMuzzle(e, 5, e->AnchorX[2], e->AnchorY[2]);
}

// Runs one frame. The phase checks are sequential ifs, not a switch, so when a program sets the
// next phase (2 to 3, 4 to 5, 6 to 7), that program also runs in the same frame.
void UpdateStage5Boss(Enemy* e) {
  PlaceStage5BossPoints(e);
  // In phase 7 MoveFrames gains a frame here, on top of whatever Stage5BossMove adds.
  if (e->Phase == 7) e->MoveFrames++;
  if (e->Phase == 0) RunEntry(e);
  if (e->Phase == 1) Stage5BossPhase1(e);
  if (e->Phase == 2) Stage5BossPhase2(e);
  if (e->Phase == 3) RunPhase3(e);
  if (e->Phase == 4) Stage5BossPhase4(e);
  if (e->Phase == 5) RunPhase5(e);
  if (e->Phase == 6) Stage5BossPhase6(e);
  if (e->Phase == 7) Stage5BossPhase7(e);
  // Phase 8 is set from outside. It becomes 10 before the death runs, so later frames take the
  // phase-10 branch; the else keeps the death from running twice in one frame.
  if (e->Phase == 8) {
    e->Phase = 10;
    Stage5BossDeath(e);
  } else if (e->Phase == 10) {
    Stage5BossDeath(e);
  }
  // The death's last step calls ClearEnemy. Once Alive is false, the burst and the movement are
  // skipped.
  if (!e->Alive) return;
  Stage5BossBreakGaugeBurst(e);
  Stage5BossMove(e);
}

// Runs pattern 1 until it returns 5, waits 60, pattern 2 for 601 calls, waits 200, pattern 3 until
// it returns 12, waits 200, pattern 4 for 2001 calls, waits 300, then repeats. From pattern 2 on,
// each hand-over clears the pattern work.
void Stage5BossPhase1(Enemy* e) {
  int& step = e->SequencerStep;
  int& frames = e->SequencerFrames;
  if (step == 0 && StepWait(e, 60)) step = 10;
  // Pattern2 goes on with the work Pattern1 leaves.
  if (step == 10 && Stage5BossPattern1(e) == 5) step = 15;
  if (step == 15 && StepWait(e, 60)) step = 20;
  if (step == 20) {
    Stage5BossPattern2(e);
    // Pattern 2 is called before this check while frames counts 0..600, so it runs 601 times.
    // Frames is then cleared for the next wait.
    if (frames == 600) {
      ResetPatternWork(e);
      frames = 0;
      step = 25;
    } else {
      frames++;
    }
  }
  if (step == 25 && StepWait(e, 200)) step = 30;
  if (step == 30) {
    if (Stage5BossPattern3(e) == 12) {
      ResetPatternWork(e);
      frames = 0;
      step = 35;
    } else {
      frames++;
    }
  }
  if (step == 35 && StepWait(e, 200)) step = 40;
  if (step == 40) {
    Stage5BossPattern4(e);
    if (frames == 2000) {
      ResetPatternWork(e);
      frames = 0;
      step = 45;
    } else {
      frames++;
    }
  }
  // The program starts over from the next frame.
  if (step == 45 && StepWait(e, 300)) step = 0;
}

// The lower section falls away, burning, and blows up at the bottom edge.
void Stage5BossPhase2(Enemy* e) {
  // Lowers the lower section one unit per frame, with explosions around anchor 0 on every third
  // frame. After 301 frames from a drop of 0 it passes LowerDropEnd: thirty effects go off along
  // the bottom edge and phase 3 begins in the same frame.
  int& step = e->SequencerStep;
  int& frames = e->SequencerFrames;
  if (step == 0) {
    StartBreak(e);
    e->MoveMode = Boss5Sway;
    // No hits at all while the section falls; NextAttackPhase restores collision.
    e->ShotCollisionMode = CollideNothing;
    step = 10;
  }
  if (step != 10) return;
  if (frames % 3 == 0) {
    PlaySoundEffect(SoundExplo);
    const double x = e->AnchorX[0], y = e->AnchorY[0];
    SpawnDebrisBurst(x, y, 200, 200);
    const int dy = RandomSpread(100);
    const int dx = RandomSpread(200);
    SpawnEffect(e->ExplosionType, x + dx, y + dy, 90, 1.0);
  }
  frames++;
  LowerDrop(e) += 1;
  if (LowerDrop(e) > LowerDropEnd) {
    for (int j = 0; j < 30; j++) {
      const int s = RandomUpTo(100 + j);
      const int a = RandomSpread(60);
      const int dx = RandomSpread(200);
      // The effects sit on y 480 around the boss's x, each heading at 270 degrees plus a random
      // spread, with a scale of 1 + s/10 that grows with the random s.
      SpawnEffect(e->ExplosionType, e->PosX + dx, 480, 270 + a, 1 + s / 10.0);
    }
    NextAttackPhase(e, 3);
  }
}

void Stage5BossPhase4(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0) {
    // Stops shots during the upper-section break. The mode is then set to return to (320, 180).
    e->ShotCollisionMode = CollideStopShots;
    StartBreak(e);
    // Two rings of nine effects: one round the upper section (anchor 1) and one round the body
    // (anchor 2).
    for (int a = 0; a <= 320; a += 40) {
      SpawnEffect(e->ExplosionType, e->AnchorX[1] + 90 * Cos(a), e->AnchorY[1] + 90 * Sin(a), a, 1.0);
      SpawnEffect(e->ExplosionType, e->AnchorX[2] + 90 * Cos(a), e->AnchorY[2] + 90 * Sin(a), a, 1.0);
    }
    SpawnEffect(e->ExplosionType, e->AnchorX[2], e->AnchorY[2], 90, 1.0);
    for (int i = 0; i < 60; i++) {
      SpawnDebrisPiece(e->AnchorX[2], e->AnchorY[2], e->Width / 2, e->Height / 2);
    }
    PlaySoundEffect(SoundExplo);
    step = 10;
    e->MoveMode = Boss5ReturnLow;
    return;  // the return has not run yet
  }
  // MoveToward sets Boss5Still on arrival at (320, 180). The arm orbit mode then starts, and phase
  // 5's program runs in this same frame.
  if (step == 10 && e->MoveMode == Boss5Still) {
    e->MoveMode = Boss5ArmOrbit;
    NextAttackPhase(e, 5);
  }
}

// The change to the second form.
void Stage5BossPhase6(Enemy* e) {
  // Blows up the body and arms, returns to (320, 120), then sways. A red flash comes 60 frames
  // later, and phase 7 starts after a further 90 + 120 frames. DrawStage5Boss already shows the
  // second form from step 30.
  int& step = e->SequencerStep;
  if (step == 0) {
    e->ShotCollisionMode = CollideNothing;
    StartBreak(e);
    SpawnRing(e, e->AnchorX[2], e->AnchorY[2]);
    SpawnEffect(e->ExplosionType, e->PosX, e->PosY, 90, 1.0);
    SpawnEffect(e->ExplosionType, e->AnchorX[3], e->AnchorY[3], 90, 1.0);
    SpawnEffect(e->ExplosionType, e->AnchorX[4], e->AnchorY[4], 90, 1.0);
    for (int i = 0; i < 60; i++) SpawnDebrisPiece(e->PosX, e->PosY, e->Width / 2, e->Height / 2);
    PlaySoundEffect(SoundExplo);
    step = 10;
    e->MoveMode = Boss5ReturnHigh;
    return;  // the return has not run yet
  }
  if (step == 10 && e->MoveMode == Boss5Still) {
    step = 20;
    e->MoveMode = Boss5Sway;
  }
  if (step == 20 && StepWait(e, 60)) {
    SpawnEffect(EffectRedFlash, e->PosX, e->PosY, 0, 0);
    step = 25;
  }
  if (step == 25 && StepWait(e, 90)) step = 30;
  if (step == 30 && StepWait(e, 120)) {
    // The gauge is drawn offset by -80 in y from here on.
    e->GaugeOffsetY = -80;
    NextAttackPhase(e, 7);
  }
}

// Waits 120 frames, runs pattern 7 until 10 volleys, waits 60, pattern 8 until 3 cycles, waits 60,
// launches rings until 5 volleys, waits 200, then repeats. Each hand-over clears the pattern work.
void Stage5BossPhase7(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0 && StepWait(e, 120)) step = 10;
  if (step == 10 && Stage5BossPattern7(e) == 10) {
    ResetPatternWork(e);
    step = 15;
  }
  if (step == 15 && StepWait(e, 60)) step = 20;
  if (step == 20 && Stage5BossPattern8(e) == 3) {
    ResetPatternWork(e);
    step = 25;
  }
  if (step == 25 && StepWait(e, 60)) step = 30;
  if (step == 30 && Stage5BossLaunchRings(e) == 5) {
    ResetPatternWork(e);
    step = 35;
  }
  if (step == 35 && StepWait(e, 200)) step = 0;
}

// Launch clock f = SlotCounterB[0], rings of the volley r = SlotCounterD[0],
// interval level v = SlotCounterD[1], volleys done n = SlotCounterD[2].
int Stage5BossLaunchRings(Enemy* e) {
  // A ring goes out when f is a multiple of 160 - 15 * v and past 60. At v = 0 that is every 160
  // frames; each finished volley takes 15 off, down to 100 at v = 4.
  int& f = e->SlotCounterB[0];
  int& r = e->SlotCounterD[0];
  int& v = e->SlotCounterD[1];
  int& n = e->SlotCounterD[2];
  if (f % (160 - 15 * v) == 0 && f > 60) {
    // The ring appears 140 left of the centre muzzle; r % 2 and the volley count n are passed to
    // the child.
    SpawnChildEnemy(OrbRingKind, e, e->MuzzleX[5] - 140, e->MuzzleY[5], r % 2, n);
    PlayEnemyShotSound();
    r++;
  }
  // Five rings end a volley: raise the level (capped at 4), count the volley and restart the
  // clock, so the next volley's first ring waits a full new interval.
  if (r == 5) {
    if (v != 4) v++;
    n++;
    f = 0;
    r = 0;
  }
  f++;
  return n;
}

// Step 0 runs once: no hits, a bullet sweep, the orb rings ended and the music fading. Then
// explosions come every 5 frames for the first 400 frames, sinking starts at frame 200, and the
// finish runs once PosY passes 460.
void Stage5BossDeath(Enemy* e) {
  int& step = e->SequencerStep;
  int& c = e->SequencerFrames;
  if (step == 0) {
    e->ShotCollisionMode = CollideNothing;
    AddBulletSweep(e);
    e->ExplosionType = ExplosionTypeOf(e);
    MarkChildrenTimedOut(e);  // ends every orb ring
    StartBgmFade();
    step = 10;
  }
  if (step != 10) return;
  if (c % 5 == 0 && c < 400) {
    const int dx = RandomSpread(120);
    const int dy = RandomSpread(120);
    SpawnEffect(e->ExplosionType, e->AnchorX[2] + dx, e->AnchorY[2] + dy, 90, 1.0);
    PlaySoundEffect(SoundExplo);
    SpawnDebrisBurst(e->AnchorX[2], e->AnchorY[2], 60, 60);
  }
  // Boss5Sink adds 0.025 to VelY each frame and shrinks Scale by 0.0015, so the second form gets
  // smaller as it falls.
  if (c == 200) e->MoveMode = Boss5Sink;
  c++;
  // The finish waits on the position, not on a frame count.
  if (!(e->PosY > 460)) return;

  // No items are dropped when TimedOut is set.
  if (!e->TimedOut) DropItems(e, e->ItemCount);
  SpawnRing(e, e->PosX, e->PosY);
  SpawnEffect(e->ExplosionType, e->AnchorX[2], e->AnchorY[2], 90, 1.0);
  for (int j = 0; j < 24; j++) {
    const int s = RandomUpTo(100 + j);
    const int a = RandomSpread(60);
    SpawnEffect(e->ExplosionType, e->PosX, e->PosY, 270 + a, 1 + s / 10.0);
  }
  for (int i = 0; i < 90; i++) {
    SpawnDebrisPiece(e->AnchorX[2], e->AnchorY[2], e->Width / 2, e->Height / 2, true);
  }
  PlaySoundEffect(SoundExplo);
  ApplyScoreRule(e);
  ClearEnemy(e);
  // The extra boss follows only in HELL mode with no misses on stage 5; in every other case the
  // stage-clear panel opens.
  if (DifficultyMode == ModeHell && MissCount == 0 && StageState.StageNumber == 5) {
    // The cleared record's position: the extra boss starts on the top edge
    // and makes its own entry.
    SpawnEffect(EffectShortWhiteFlash, e->PosX, e->PosY, 0, 0);
    SpawnEnemy(ExtraBossKind, e->PosX + 140, e->PosY);
    StageState.ScrollPhase = 60;
  } else {
    OpenPanel(PanelStageClear);
  }
}

// While the break gauge is nonzero, or in phase 0 or 2, this only clears the burst work. At 0 it
// refills the gauge at once and bursts: a 300-wide sweep and 17 blasts in phases 1, 3, 4 and 5, or
// a 200-wide sweep and 4 blasts in phase 7. Phase 6 and the death phases get only the refill and
// the sound.
void Stage5BossBreakGaugeBurst(Enemy* e) {
  if (e->BreakGauge != 0 || e->Phase == 0 || e->Phase == 2) {
    e->BurstWorkA = 0;
    e->BurstWorkB = 0;
    return;
  }
  e->BreakGauge = e->BreakGaugeCapacity;
  if (e->Phase <= 5) {
    AddBurstSweep(e, 150);
    for (int i = 0; i < 17; i++) {
      const int dx = RandomSpread(150);
      const int dy = RandomSpread(100);
      const int a = RandomUpTo(360);
      SpawnEffect(EffectBurstBlast, e->PosX + dx, e->PosY - 80 + dy, a, 1.0);
    }
  } else if (e->Phase == 7) {
    AddBurstSweep(e, 100);
    for (int i = 0; i < 4; i++) {
      const int dx = RandomSpread(100);
      const int dy = RandomSpread(100);
      const int a = RandomUpTo(360);
      SpawnEffect(EffectBurstBlast, e->PosX + dx, e->PosY - 20 + dy, a, 1.0);
    }
  }
  PlaySoundEffect(SoundEbaku3);
}

// Each mode sets velocity for one frame; the return modes move the position directly through
// MoveToward.
void Stage5BossMove(Enemy* e) {
  const int t = e->MoveFrames;
  if (e->MoveMode == Boss5Sway) {
    // Sideways drift begins only after 300 sway frames; before that VelX keeps whatever value it
    // had.
    if (t > 300) e->VelX = 0.3 * Cos(t);
    // The vertical bob runs at three times the angle rate of the sideways drift.
    e->VelY = 0.2 * Sin(3 * t);
    e->MoveFrames++;
  }
  if (e->MoveMode == Boss5ArmOrbit) {
    e->VelX = 0.3 * Cos(t);
    e->VelY = 0.2 * Sin(3 * t);
    // The arms orbit only once phase 5 has reached step 20, after both have dropped.
    if (e->SequencerStep >= 20) {
      // Both arms run the same ellipse, not mirrored.
      e->PartX[3] = e->PartX[4] = OrbitX(e) * Cos(e->ArmAngle);
      e->PartY[3] = e->PartY[4] = RightArmDrop(e) * Sin(e->ArmAngle);
      if (OrbitX(e) < OrbitRadiusX) OrbitX(e) += 1;
      if (RightArmDrop(e) < OrbitRadiusY) RightArmDrop(e) += 1;
      e->ArmAngle++;
    }
    e->MoveFrames++;
  }
  if (e->MoveMode == Boss5ReturnHigh) MoveToward(e, 320, 120);
  if (e->MoveMode == Boss5ReturnLow) MoveToward(e, 320, 180);
  if (e->MoveMode == Boss5Sink) {
    e->VelX = 0;
    e->VelY += 0.025;
    e->Scale -= 0.0015;
  }
}

// Draws back to front. The lower section shows through phase 2, the first-form body until the
// switch, and the arms and upper section through phase 5. The second form is scaled by Scale, so
// it shrinks while sinking.
void DrawStage5Boss(Enemy* e) {
  if (e->Phase <= 2) {
    SetBlendMode(BlendAlpha, 255);
    DrawImageRotated(static_cast<int>(e->AnchorX[0]), static_cast<int>(e->AnchorY[0]), 1.0, 0.0,
                     ImageOf(PicEmy240_lower), 1);
    SetBlendMode(BlendAlpha, 255);
  }
  // The second form begins at phase 6 step 30, while phase 6 is still in its last 120-frame wait.
  const bool secondForm = (e->Phase == 6 && e->SequencerStep >= 30) || e->Phase >= 7;
  if (!secondForm && e->Phase <= 6) DrawPart(e, ImageOf(PicEmy240_body), 2, 1.0);
  if (e->Phase <= 5) {
    DrawPart(e, ImageOf(PicEmy240_arm_l), 3, 1.0);
    DrawPart(e, ImageOf(PicEmy240_arm_r), 4, 1.0);
    DrawPart(e, ImageOf(PicEmy240_upper), 1, 1.0);
  }
  if (secondForm) {
    const double s = e->Scale;
    // The core cycles through 4 frames, changing every 8 draw calls.
    DrawPart(e, ImageOf(PicEmy240_core, (e->AnimationCounter / 8) % 4), 7, s);
    DrawPart(e, ImageOf(PicEmy240_claw_l), 5, s);
    DrawPart(e, ImageOf(PicEmy240_claw_r), 6, s);
    DrawPart(e, ImageOf(PicEmy240_body2), 2, s);
  }
  e->AnimationCounter++;
}
