// The stage-2 boss (kind 210): entry, the two attack phases and the break
// between them, the glides and sways, the death and the drawing.
#include "bosses/stage2_boss.h"

#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage2_midboss.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

// Move modes and death timings. Sway and SlowSway are the sine sways; GlideLow and GlideHigh match
// the rows of Stations. While the death counter is below DeathExplodeBelow, a burst comes every
// fifth frame, 48 bursts in all over frames 0 to 235, and the last blast comes at DeathEndFrame.
enum {
  BossBgm = 9, GroundMarkKind = 311,
  Sway = 10, SlowSway = 20, GlideLow = 100, GlideHigh = 200,
  DeathExplodeBelow = 240, DeathEndFrame = 300,
};

// A glide target: while MoveMode equals Mode, Stage2BossMove steps the boss toward (X, Y).
struct Station {
  int Mode;
  double X, Y;
};
// GlideLow rests the boss at (320, 120) and GlideHigh rests it 60 pixels higher, at (320, 60).
const Station Stations[] = {{GlideLow, 320, 120}, {GlideHigh, 320, 60}};

struct PointRow {
  double X, Y;           // anchor offset from the centre
  int Turret;            // the turret whose heading places the muzzle, or -1
};
// Rows 0 to 2 are the turrets, whose muzzles sit 40 pixels out along their headings. Rows 3 to 6
// are the fixed guns, whose muzzles are their anchors. For example, the left turret is anchored at
// (PosX - 100, PosY + 5).
const PointRow Points[7] = {
    {0, -80, 0}, {-100, 5, 1}, {100, 5, 2},
    {-116, -120, -1}, {116, -120, -1}, {-40, 100, -1}, {40, 100, -1},
};

// These bind the k argument, so that the sequencer table, which holds one-argument pattern
// functions, can run patterns 2 and 3 at three strengths each.
int BossPattern2Variant0(Enemy* e) { return Stage2BossPattern2(e, 0); }
int BossPattern2Variant2(Enemy* e) { return Stage2BossPattern2(e, 2); }
int BossPattern2Variant4(Enemy* e) { return Stage2BossPattern2(e, 4); }
int BossPattern3Variant0(Enemy* e) { return Stage2BossPattern3(e, 0); }
int BossPattern3Variant1(Enemy* e) { return Stage2BossPattern3(e, 1); }
int BossPattern3Variant2(Enemy* e) { return Stage2BossPattern3(e, 2); }

// Step 0 (the still wait before the sway) is written out; the rest is the table.
const SequencerRow Phase1Steps[] = {
    {10, SeqPatternUntil, 0, Stage2BossPattern1, 7, 20},
    {20, SeqWait, 120, nullptr, 0, 30},
    {30, SeqPatternUntil, 0, BossPattern2Variant0, 3, 40},
    {40, SeqWait, 60, nullptr, 0, 50},
    {50, SeqPatternUntil, 0, BossPattern3Variant0, 7, 55},
    {55, SeqWait, 60, nullptr, 0, 60},
    {60, SeqPatternUntil, 0, BossPattern2Variant2, 3, 70},
    {70, SeqWait, 60, nullptr, 0, 80},
    {80, SeqPatternUntil, 0, BossPattern3Variant1, 7, 85},
    {85, SeqWait, 60, nullptr, 0, 90},
    {90, SeqPatternUntil, 0, BossPattern2Variant4, 3, 100},
    {100, SeqWait, 60, nullptr, 0, 110},
    {110, SeqPatternUntil, 0, BossPattern3Variant2, 7, 115},
    {115, SeqWait, 90, nullptr, 0, 120},
    {120, SeqPatternFor, 2000, Stage2BossPattern4, 0, 0},
};

// Gives the heading in degrees from (x, y) to the player's aim point, in atan2's range of -180 to
// 180. TurnTurretToward adds 360 to a negative target before turning.
double AimFrom(double x, double y) {
  return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / FloatPi;
}

// TurnTurretToward moves the heading at most 2 degrees a call and truncates it to whole degrees,
// so a turret reaches its target exactly and sweeps at 2 degrees a frame.
void TurnTurret(Enemy* e, int t, double target) {
  e->TurretAngle[t] = TurnTurretToward(e->TurretAngle[t], target);
}

// The phase-3 turrets: each toward its target in the pattern work.
void TurnTurretsToTargets(Enemy* e) {
  for (int t = 0; t < 3; t++) TurnTurret(e, t, e->SlotAngle[t]);
}

// The top turret follows the player, the side turrets point down.
void TurnTopToPlayer(Enemy* e) {
  // Aims from muzzle 0, which PlaceStage2BossPoints placed at the end of the previous frame.
  TurnTurret(e, 0, AimFrom(e->MuzzleX[0], e->MuzzleY[0]));
  TurnTurret(e, 1, 90);
  TurnTurret(e, 2, 90);
}

// The targets are written after the reset, so a fresh pattern begins with all three turrets
// heading for the given angle.
void ResetWithTargets(Enemy* e, double target) {
  ResetPatternWork(e);
  for (int t = 0; t < 3; t++) e->SlotAngle[t] = target;
}

// Step 0 sends the boss up at 15 a frame and starts the music. Step 10 waits until it is above y =
// -200. Step 15 holds it for 60 frames. Step 20 dives at 20, losing 0.5 a frame, which takes 40
// frames to reach zero, and then glides to the low station. Step 100 waits for that glide to end.
void RunEntry(Enemy* e) {
  if (e->ActionStep == 0) {
    e->VelY = -15;
    PlayBossMusic(BossBgm);
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10 && e->PosY < -200) {
    e->VelY = 0;
    e->ActionStep = 15;
  }
  // Each check reads the step that the checks above it may have just set, so a step can hand on
  // within a single frame.
  if (e->ActionStep == 15 && StepWait(e, 60)) {
    e->VelY = 20;
    e->ActionStep = 20;
  }
  if (e->ActionStep == 20) {
    if (e->VelY > 0) {
      e->VelY -= 0.5;
    } else {
      e->VelY = 0;
      e->MoveMode = GlideLow;
      e->ActionStep = 100;
    }
  }
  // MoveMode drops to 0 only when Stage2BossMove snaps the boss onto the station.
  if (e->ActionStep == 100 && e->MoveMode == 0) {
    OpenBossGauge(e);
    e->Phase = 1;
    // Hits on the boss count from this point; during the entry they do not.
    e->ShotCollisionMode = CollideShotsOnly;
  }
}

// One large mark goes down at (-140, +40) from the centre. Twelve small ones follow, at every 30
// degrees, each pushed out by a random reach of up to 150 across and 160 down from that same
// centre.
void AddGroundMarks(const Enemy* e) {
  SpawnEnemyWithParam(GroundMarkKind, e->PosX - 140, e->PosY + 40, 3.0);
  for (int a = 0; a <= 330; a += 30) {
    const int ey = RandomUpTo(160);
    const int fx = RandomUpTo(150);
    SpawnEnemyWithParam(GroundMarkKind, e->PosX - 140 + fx * std::cos(a * RadPerDegree),
                        e->PosY + ey * std::sin(a * RadPerDegree), 1.0);
  }
}

}  // namespace

// The phase checks run in order within one call, so a new phase's handler starts in the same frame
// it is set. Phase 4 becomes 10 at once, so the death begins in the frame the fight ends. Nothing
// after the alive check runs for a boss that is gone.
void UpdateStage2Boss(Enemy* e) {
  if (e->Phase == 0) RunEntry(e);
  if (e->Phase == 1) Stage2BossPhase1(e);
  if (e->Phase == 2) Stage2BossPhase2(e);
  if (e->Phase == 3) Stage2BossPhase3(e);
  if (e->Phase == 4) e->Phase = 10;
  if (e->Phase == 10) Stage2BossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
  Stage2BossMove(e);
  // Points are placed after the move, so the anchors and muzzles match the new position when the
  // next frame's patterns and turret aims read them.
  PlaceStage2BossPoints(e);
}

// For example, with turret 1 heading 90, muzzle 1 lands at (PosX - 100, PosY + 45), because cos 90
// is 0 and sin 90 is 1.
void PlaceStage2BossPoints(Enemy* e) {
  for (int i = 0; i < 7; i++) {
    e->AnchorX[i] = e->PosX + Points[i].X;
    e->AnchorY[i] = e->PosY + Points[i].Y;
    e->MuzzleX[i] = e->AnchorX[i];
    e->MuzzleY[i] = e->AnchorY[i];
    if (Points[i].Turret >= 0) {
      const double a = e->TurretAngle[Points[i].Turret] * RadPerDegree;
      e->MuzzleX[i] += 40 * std::cos(a);
      e->MuzzleY[i] += 40 * std::sin(a);
    }
  }
}

// t is read before the counter advances. Mode 0 resets the counter, so every sway starts at phase
// 0, with cos 0 = 1, moving right at its full speed. The horizontal speed peaks at 0.9 a frame for
// Sway and 0.3 for SlowSway, and the cycle is 360 frames. Only one station can match the mode,
// hence the break.
void Stage2BossMove(Enemy* e) {
  const int t = e->MoveFrames;
  if (e->MoveMode == 0) e->MoveFrames = 0;
  if (e->MoveMode == Sway || e->MoveMode == SlowSway) {
    e->VelX = (e->MoveMode == Sway ? 0.9 : 0.3) * std::cos(t * RadPerDegree);
    e->VelY = 0.2 * std::sin(t * RadPerDegree);
    e->MoveFrames++;
  }
  for (const Station& s : Stations) {
    if (e->MoveMode != s.Mode) continue;
    const double dx = s.X - e->PosX;
    const double dy = s.Y - e->PosY;
    // Within 2 pixels the boss snaps onto the station and ends the glide. For example, a 60-pixel
    // glide takes 29 steps of 2 and a snap on the 30th call.
    if (std::sqrt(dx * dx + dy * dy) <= 2) {
      e->PosX = s.X;
      e->PosY = s.Y;
      e->MoveMode = 0;
      e->VelX = 0;
      e->VelY = 0;
    } else {
      // A sway's last velocity still drifts it until it snaps.
      double heading = std::atan2(dy, dx) * 180.0 / FloatPi;
      if (heading < 0) heading += 360;
      e->PosX += 2 * std::cos(heading * RadPerDegree);
      e->PosY += 2 * std::sin(heading * RadPerDegree);
    }
    break;
  }
}

// All three turrets track the player from their anchors on every frame. Sequencer step 0 holds
// still for 100 frames, then starts the sway and hands over to row 10 of the table.
void Stage2BossPhase1(Enemy* e) {
  for (int t = 0; t < 3; t++) TurnTurret(e, t, AimFrom(e->AnchorX[t], e->AnchorY[t]));
  if (e->SequencerStep == 0 && StepWait(e, 100)) {
    e->MoveMode = Sway;
    e->SequencerStep = 10;
  }
  RunSequencer(e, &e->SequencerStep, Phase1Steps, sizeof Phase1Steps / sizeof Phase1Steps[0]);
}

// Step 0 runs once: it glides to the low station, sweeps the bullets, times out the children, and
// throws an explosion ring and 60 wreck pieces over anchors 0 and 1. Step 10 turns the top turret
// down. Step 20 waits for the glide to end. Step 30 hands over to phase 3.
void Stage2BossPhase2(Enemy* e) {
  if (e->ActionStep == 0) {
    // Hits still land, but the break has no life to lose.
    e->MoveMode = GlideLow;
    AddBulletSweep(e);
    MarkChildrenTimedOut(e);
    SpawnExplosionRing(e, ExplosionTypeOf(e));
    for (int i = 0; i < 30; i++) {
      SpawnWreckPiece(e->AnchorX[0], e->AnchorY[0]);
      SpawnWreckPiece(e->AnchorX[1], e->AnchorY[1]);
    }
    PlaySoundEffect(SoundExplo);
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10) {
    TurnTurret(e, 0, 90);
    // Exact equality works because the turn lands on the target in whole degrees. The side turrets
    // are set straight to 90 instead of turned there.
    if (e->SequencerFrames > 100 && e->TurretAngle[0] == 90) {
      e->TurretAngle[1] = 90;
      e->TurretAngle[2] = 90;
      e->SequencerFrames = 0;
      e->ActionStep = 20;
    } else {
      e->SequencerFrames++;
    }
  }
  if (e->ActionStep == 20 && e->MoveMode == 0) {
    e->VelX = 0;
    e->VelY = 0;
    e->ActionStep = 30;
  }
  if (e->ActionStep == 30) {
    ResetWithTargets(e, 90);
    e->MoveMode = GlideHigh;
    e->Phase = 3;
    // The death drops items only while TimedOut is zero, so phase 3 starts with it cleared.
    e->TimedOut = 0;
    e->ActionStep = 0;
  }
}

// This loops until death. Step 0 waits at least 90 frames and for the glide to end. Pattern 5 then
// runs under a slow sway for 600 frames, followed by a glide low. Step 15 waits at least 120
// frames. Pattern 6 runs until its third charged shot, step 25 waits 180 frames, and pattern 7
// runs for 3000 frames, after which the boss glides high and returns to step 0.
void Stage2BossPhase3(Enemy* e) {
  if (e->ActionStep == 0) {
    if (e->SequencerFrames >= 90 && e->MoveMode == 0) {
      e->MoveMode = SlowSway;
      e->SequencerFrames = 0;
      e->ActionStep = 10;
    } else {
      TurnTurretsToTargets(e);
      e->SequencerFrames++;
    }
  }
  if (e->ActionStep == 10) {
    Stage2BossPattern5(e);
    TurnTurretsToTargets(e);
    // The count was zeroed on entering the step, so the exact comparisons at 600 and, further
    // down, at 3000 are reached.
    if (e->SequencerFrames == 600) {
      e->SequencerFrames = 0;
      ResetWithTargets(e, 90);
      e->MoveMode = GlideLow;
      e->ActionStep = 15;
    } else {
      e->SequencerFrames++;
    }
  }
  if (e->ActionStep == 15) {
    if (e->SequencerFrames >= 120 && e->MoveMode == 0) {
      e->MoveMode = SlowSway;
      e->SequencerFrames = 0;
      e->ActionStep = 20;
    } else {
      TurnTopToPlayer(e);
      e->SequencerFrames++;
    }
  }
  if (e->ActionStep == 20) {
    const int done = Stage2BossPattern6(e);
    TurnTopToPlayer(e);
    // Pattern 6 returns its count of charged shots.
    if (done == 3) {
      e->SequencerFrames = 0;
      ResetPatternWork(e);
      e->ActionStep = 25;
    }
  }
  if (e->ActionStep == 25 && StepWait(e, 180)) e->ActionStep = 30;
  if (e->ActionStep == 30) {
    Stage2BossPattern7(e);
    // The top turret's picture is pinned to pattern 7's sweeping angle, truncated to whole
    // degrees. The turn below then has nothing left to do for it.
    e->TurretAngle[0] = static_cast<int>(e->SlotAngle[0]);
    if (e->SequencerFrames == 3000) {
      e->ActionStep = 0;
      e->SequencerFrames = 0;
      ResetWithTargets(e, 90);
      e->MoveMode = GlideHigh;
    } else {
      e->SequencerFrames++;
    }
    TurnTurret(e, 0, e->SlotAngle[0]);
    TurnTurret(e, 1, 90);
    TurnTurret(e, 2, 90);
  }
}

// Runs from DeathFrames, with collisions off on every frame. Frame 0 fades the music, sweeps the
// bullets and times out the children. At frame 300 the final blast, debris and ground marks come,
// then the stage-clear panel and the score, and then the boss is cleared. The return skips the
// counter so nothing runs on afterward.
void Stage2BossDeath(Enemy* e) {
  const int t = e->DeathFrames;
  e->ShotCollisionMode = CollideNothing;
  const int blast = ExplosionTypeOf(e);
  if (t == 0) {
    StartBgmFade();
    AddBulletSweep(e);
    MarkChildrenTimedOut(e);
  }
  if (t % 5 == 0 && t < DeathExplodeBelow) {
    SpawnDeathBurst(e, blast, e->PosX, e->PosY, 4);
  }
  if (t == DeathEndFrame) {
    if (!e->TimedOut) DropItems(e, e->ItemCount);
    SpawnExplosionRing(e, blast);
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    AddGroundMarks(e);
    PlaySoundEffect(SoundExplo);
    OpenPanel(PanelStageClear);
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  e->DeathFrames++;
}

void DrawStage2Boss(Enemy* e) {
  const int c = e->AnimationCounter;
  // w bobs 2 pixels up and down every 4.5 frames, since 360 / 80 = 4.5. s pulses the scale by 2
  // percent over 72 frames.
  const double w = 2 * std::sin(80.0 * c * RadPerDegree);
  const double s = 1 + 0.02 * std::sin(5.0 * c * RadPerDegree);
  const double x = e->PosX, y = e->PosY;
  SetBlendMode(BlendAlpha, 155);
  // The shadow is drawn first, at alpha 155 and 20 pixels lower, so the hull covers it.
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y + w + 20), s, 0.0,
                   ImageOf(PicEmy210_3), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy210_1), e->TintState, x, y + w, s, 0.0, 255);
  DrawEnemySprite(ImageOf(PicEmy210), e->TintState, x, y + w, 1.0, 0.0, 255);
  // Headings are whole degrees 0..359: 10 degrees a frame on top, 15 a side.
  auto frameOf = [](double angle, int step, int frames) {
    // For example, a heading of 95 gives top frame 9 with 10-degree steps and side frame 6 with
    // 15-degree steps. The clamps keep any stray value on the first or last picture.
    int f = static_cast<int>(angle / step);
    if (f < 0) f = 0;
    if (f > frames - 1) f = frames - 1;
    return f;
  };
  DrawEnemySprite(ImageOf(PicEmy210_p, frameOf(e->TurretAngle[0], 10, 36)), e->TintState,
                  e->AnchorX[0], e->AnchorY[0] + w, 1.0, 0.0, 255);
  for (int t = 1; t <= 2; t++) {
    DrawEnemySprite(ImageOf(PicEmy210_p1, frameOf(e->TurretAngle[t], 15, 24)), e->TintState,
                    e->AnchorX[t], e->AnchorY[t] + w, 1.0, 0.0, 255);
  }
  // Advances once per draw call, so the bob and pulse follow the draw rate.
  e->AnimationCounter++;
}
