// The extra boss (kind 250): it leaves by the top, comes back down at the
// centre, unfolds its halves and wings, and fights four attack phases with a
// break between each two, then dies into the stage-clear panel.
//
// Its step number is SequencerStep and the step frame counter SequencerFrames
// (the phase rule zeroes both); MoveStep and MoveFrames belong to the movement.
#include "bosses/extra_boss.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/game_scene.h"
#include "core/panel.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace {

// Kinds 251 to 253 are the children spawned in phases 1 (emitter), 7 (mine) and 3 (turret). The
// charge states advance 10, 15, 20 in ExtraBossUnfold, and DrawExtraBoss shows the wings only at
// 20.
enum {
  BossBgm = 11,
  EmitterKind = 251, MineKind = 252, TurretKind = 253,
  ChargeSpreading = 10, ChargeWaiting = 15, ChargeUnfolded = 20,
  EffectLongWhiteFlash = 34,
  BulletFallingBomb = 29, BulletStar = 31,
};

// While the player is invincible, shots stop on the shield without damage.
void RunShield(Enemy* e) {
  // Runs on every frame of each attack phase. The shield grows 0.2 a frame. Once it reaches 3,
  // phase 7 drops it back to 2 so it regrows again and again, while the other phases hold it at 3.
  if (InvincibleTimer > 0) {
    e->ShotCollisionMode = CollideStopShots;
    if (e->ShieldScale < 3) {
      e->ShieldScale += 0.2;
    } else {
      // Phase 7's shield keeps pulsing.
      e->ShieldScale = e->Phase == 7 ? 2 : 3;
    }
  } else {
    // Shrinking by 0.1 a frame can step just below zero, and the next frame's else pins it to 0.
    // Body collision returns as soon as invincibility ends, well before the shield has shrunk
    // away.
    if (e->ShieldScale > 0) {
      e->ShieldScale -= 0.1;
    } else {
      e->ShieldScale = 0;
    }
    e->ShotCollisionMode = CollideShotsAndBody;
  }
}

// The break explosions and wreckage around the body.
void BlowUpBody(Enemy* e) {
  // Nine effects at 0, 40, ..., 320 degrees, one more at 90, then 60 pieces of debris.
  for (int a = 0; a <= 320; a += 40) SpawnEffect(e->ExplosionType, e->PosX, e->PosY, a, 1.0);
  SpawnEffect(e->ExplosionType, e->PosX, e->PosY, 90, 1.0);
  for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
}

// The break after an attack phase: blow up, go home, then the next phase.
void RunBreak(Enemy* e, bool endsChildren, int fightMode, int drawLayer) {
  // Step 0 runs once: shots stop without damage, bullets are swept, the body blows up and the boss
  // is sent home. Step 10 cannot pass on that same frame because the mode is still ExtraMoveHome.
  // ExtraBossMove switches it to ExtraMoveStill on arrival at (320, 60), after the phase logic, so
  // the next phase starts on a later frame.
  int& step = e->SequencerStep;
  if (step == 0) {
    e->ShieldScale = 0;
    e->ShotCollisionMode = CollideStopShots;
    e->ExplosionType = ExplosionTypeOf(e);
    AddBulletSweep(e);
    if (endsChildren) MarkChildrenTimedOut(e);
    BlowUpBody(e);
    PlaySoundEffect(SoundExplo);
    step = 10;
    e->MoveMode = ExtraMoveHome;
  }
  if (step == 10 && e->MoveMode == ExtraMoveStill) {
    e->MoveMode = fightMode;
    // A drawLayer of 0 keeps the current layer; only the phase-6 break passes one.
    if (drawLayer != 0) e->DrawLayer = drawLayer;
    e->ShotCollisionMode = CollideShotsAndBody;
    // This takes the phase from 2 to 3, 4 to 5 or 6 to 7. Because UpdateExtraBoss tests phases in
    // rising order, the new phase's function already runs this frame. TimedOut is cleared because
    // ExtraBossDeath drops no items while it is set.
    e->Phase++;
    e->TimedOut = 0;
    e->SequencerStep = 0;
    e->SequencerFrames = 0;
  }
}

// The rushes of phase 1 to x 400 (mode 10) or x 240 (mode 20). The position
// moves itself; the sway velocity stays until the arrival zeroes it.
void RunRush(Enemy* e) {
  // On the first frame of a rush the speed is 8 and the vertical offset is the difference of two
  // random draws. The offset is forced to +30 when the boss is high (y < 60) and to -30 when low
  // (y > 100). The rush that leads to phase 1's emitter (Param2 2) always takes +30, so it ends at
  // y 90.
  if (e->RushFrames == 0) {
    e->RushSpeed = 8;
    const int a = RandomUpTo(30);
    const int b = RandomUpTo(30);
    e->RushOffsetY = a - b;
    if (e->PosY < 60) e->RushOffsetY = 30;
    if (e->PosY > 100) e->RushOffsetY = -30;
    if (e->Param2 == 2) e->RushOffsetY = 30;
  }
  e->RushFrames += 1;
  // The speed falls 0.1 a frame from 8 to a floor of 1, which takes about 70 frames, so each rush
  // brakes as it goes.
  e->RushSpeed = e->RushSpeed > 1 ? e->RushSpeed - 0.1 : 1;
  const double tx = e->MoveMode == ExtraMoveRushRight ? 400 : 240;
  // Arrival hands back to ExtraMoveSway, which phase 1's step 20 waits for. With RushFrames at 0,
  // the next rush draws a fresh offset.
  if (StepToward(&e->PosX, &e->PosY, tx, 60 + e->RushOffsetY, e->RushSpeed)) {
    e->VelX = 0;
    e->VelY = 0;
    e->RushSpeed = 0;
    e->RushFrames = 0;
    e->MoveMode = ExtraMoveSway;
  }
}

// Off the top, a pause, then down again at the centre, braking.
void RunLeaveAndReturn(Enemy* e) {
  // The sub-steps are plain ifs, so each switch takes effect in the same frame. Sub 0 accelerates
  // upward by 0.5 a frame until the body is fully above the top edge, then parks it at x 320.
  int& sub = e->MoveStep;
  if (sub == 0) {
    e->VelY -= 0.5;
    if (e->PosY < -e->Height / 2) {
      e->VelY = 0;
      e->PosX = 320;
      sub = 5;
    }
  }
  // MoveFrames counts to 30. Then the boss drops at 10 and brakes by 0.3 a frame, stopping after
  // 34 frames (10 / 0.3 is 33.3). MoveFrames is left at 0, so the sway that follows starts at
  // angle 0.
  if (sub == 5) {
    if (e->MoveFrames == 30) {
      e->VelY = 10;
      e->MoveFrames = 0;
      sub = 10;
    } else {
      e->MoveFrames++;
    }
  }
  if (sub == 10) {
    e->VelY -= 0.3;
    if (e->VelY <= 0) {
      e->VelY = 0;
      sub = 0;
      e->MoveMode = ExtraMoveStill;
    }
  }
}

// Phase 7: the heading turns toward the player by 2 (3 at full level) whole
// degrees a frame, and the speed grows with the chase level.
void RunChase(Enemy* e) {
  // The level rises by one each 100 MoveFrames up to 28. Speed goes from 1 to 3.8, and the turn
  // rate becomes 3 at the cap. Phase 7's star and mine intervals shrink with the same level.
  const int r = e->ChaseLevel == 28 ? 3 : 2;
  e->Param1 = r;
  const double a = DegreesOf(PlayerAimX - e->PosX, PlayerAimY - e->PosY);
  e->TurretAngle[0] = TurnWholeDegreesToward(e->TurretAngle[0], a, r);
  if (e->MoveFrames % 100 == 1 && e->ChaseLevel < 28) e->ChaseLevel++;
  const double speed = 1 + 0.1 * e->ChaseLevel;
  e->VelX = std::cos(e->TurretAngle[0] * RadPerDegree) * speed;
  e->VelY = std::sin(e->TurretAngle[0] * RadPerDegree) * speed;
  e->MoveFrames++;
}

}  // namespace

// Phases are tested in rising order with plain ifs. When a function advances Phase (entry to 1,
// each break to 3, 5 or 7), the next phase runs in the same frame. Movement and muzzle placement
// come after the phase logic, so patterns fired this frame read muzzle points placed on the
// previous frame.
void UpdateExtraBoss(Enemy* e) {
  if (e->Phase == 0) ExtraBossEntry(e);
  if (e->Phase == 1) ExtraBossPhase1(e);
  if (e->Phase == 2) ExtraBossPhase2(e);
  if (e->Phase == 3) ExtraBossPhase3(e);
  if (e->Phase == 4) ExtraBossPhase4(e);
  if (e->Phase == 5) ExtraBossPhase5(e);
  if (e->Phase == 6) ExtraBossPhase6(e);
  if (e->Phase == 7) ExtraBossPhase7(e);
  if (e->Phase == 10) ExtraBossDeath(e);
  if (!e->Alive) return;
  BreakGaugeBurst(e, BurstExplosionsOf(e->Kind));
  ExtraBossMove(e);
  ExtraBossUnfold(e);
  PlaceExtraBossMuzzles(e);
}

// Step 10 waits for RunLeaveAndReturn to reach ExtraMoveStill. Step 20's 120-frame wait covers the
// unfolding: with the halves at 0 and a zero charge count, spreading 2 a frame to 40 plus the
// 90-frame charge wait takes 110 frames, so the wings are out before phase 1.
void ExtraBossEntry(Enemy* e) {
  int& step = e->SequencerStep;
  if (step == 0) {
    PlayBossMusic(BossBgm);
    OpenBossGauge(e);
    step = 10;
    e->MoveMode = ExtraMoveLeaveAndReturn;
    StageState.ScrollPhase = 60;
  }
  if (step == 10 && e->MoveMode == ExtraMoveStill) {
    e->ChargeState = ChargeSpreading;
    e->MoveMode = ExtraMoveSway;
    step = 20;
  }
  if (step == 20 && StepWait(e, 120)) {
    PlaySoundEffect(SoundVoice016A);
    e->ShotCollisionMode = CollideShotsAndBody;
    step = 0;
    e->SequencerFrames = 0;
    e->Phase = 1;
  }
}

// Pattern 1 once, then forever: rush to a side, pattern 2 (or an emitter on
// every third rush), rush to the other side.
void ExtraBossPhase1(Enemy* e) {
  // Step 10 runs pattern 1 while the count goes from 60 to 1500, about 1440 frames. Param1 counts
  // rushes and picks the side: odd goes left to x 240, even right to x 400, so the sides alternate
  // after a random first one. Param2 counts a cycle of three rushes. After 0 and 1, pattern 2
  // fires until it reports one finished 150-frame cycle. After 2, the emitter launches and a
  // 360-frame wait follows, and step 30 wraps Param2 to 0.
  int& step = e->SequencerStep;
  int& frames = e->SequencerFrames;
  if (step == 0 && StepWait(e, 150)) {
    frames = 60;
    step = 10;
  }
  if (step == 10) {
    ExtraBossPattern1(e);
    if (frames == 1500) {
      frames = 0;
      ResetPatternWork(e);
      step = 15;
    } else {
      frames++;
    }
  }
  if (step == 15 && StepWait(e, 120)) {
    e->Param1 = RandomUpTo(2);
    e->MoveMode = e->Param1 == 1 ? ExtraMoveRushLeft : ExtraMoveRushRight;
    step = 20;
  }
  if (step == 20 && e->MoveMode == ExtraMoveSway) {
    if (e->Param2 != 2) {
      if (ExtraBossPattern2(e) == 1) {
        e->Param2 += 1;
        step = 30;
      }
    } else {
      PlaySoundEffect(SoundDon10B);
      SpawnChildEnemy(EmitterKind, e, e->PosX - 140, e->PosY - 80, 5, e->PosX < 320 ? 30 : 150);
      e->Param2 += 1;
      step = 25;
    }
  }
  if (step == 25 && StepWait(e, 360)) step = 30;
  if (step == 30 && StepWait(e, 80)) {
    if (e->Param2 == 3) e->Param2 = 0;
    ResetPatternWork(e);
    e->Param1 += 1;
    e->MoveMode = static_cast<long long>(e->Param1) % 2 != 0 ? ExtraMoveRushLeft : ExtraMoveRushRight;
    step = 20;
  }
  RunShield(e);
}

// The break after phase 1 ends the children, such as the emitter, and leads into phase 3 on the
// wide sway.
void ExtraBossPhase2(Enemy* e) { RunBreak(e, true, ExtraMoveWideSway, 0); }

// The turret, then a falling bomb above the boss every 200 frames from 600 on.
void ExtraBossPhase3(Enemy* e) {
  // Nothing here changes Phase. The turret ends itself once the boss reaches phase 4.
  int& step = e->SequencerStep;
  if (step == 0 && StepWait(e, 150)) {
    SpawnChildEnemy(TurretKind, e, 40, 240, 0, 0);
    step = 10;
  }
  if (step == 10) {
    int& f = e->SlotCounterA[0];
    if (f % 200 == 0 && f > 500) {
      PlaySoundEffect(SoundDon10B);
      SpawnEnemyBullet(BulletFallingBomb, e, e->PosX, e->PosY - 80, 90, 0, 0, 0);
    }
    f++;
  }
  RunShield(e);
}

void ExtraBossPhase4(Enemy* e) { RunBreak(e, true, ExtraMoveSway, 0); }

// Pattern 3 throughout, with a random companion for 501 frames at a time.
void ExtraBossPhase5(Enemy* e) {
  // Step 5 runs pattern 3 alone while the count goes from 60 to 400. Step 10 keeps it going beside
  // the companions. Each pause in sub 10 ends with ResetPatternWork, which also restarts pattern
  // 3's volley count, so it re-aims at the player, and zeroes the shared companion clock before
  // the next pick.
  int& step = e->SequencerStep;
  int& frames = e->SequencerFrames;
  if (step == 0 && StepWait(e, 150)) {
    frames = 60;
    step = 5;
  }
  if (step == 5) {
    ExtraBossPattern3(e);
    if (frames == 400) {
      frames = 0;
      step = 10;
    } else {
      frames++;
    }
  }
  // Pattern 3 plays its shot sound only while SlotCounterB[0] is 0, so once a companion has fired,
  // the sound is left to it.
  if (step == 10) {
    ExtraBossPattern3(e);
    int& sub = e->PhaseSubStep;
    int& count = e->PhaseSubCounter;
    if (sub == 0) {
      const int pick = RandomUpTo(2);
      sub = 1 + pick;
    }
    if (sub == 1 || sub == 2 || sub == 3) {
      if (sub == 1) ExtraBossPattern4(e);
      if (sub == 2) ExtraBossPhase5Fan(e);
      if (sub == 3) ExtraBossPattern5(e);
      if (count == 500) {
        sub = 10;
        count = 0;
      } else {
        count++;
      }
    }
    if (sub == 10) {
      if (count == 60) {
        ResetPatternWork(e);
        sub = 0;
        count = 0;
      } else {
        count++;
      }
    }
  }
  RunShield(e);
}

// Phase 5 spawns no children, so this break ends none. It raises the draw layer to 110, and from
// phase 6 on DrawExtraBoss shows the aura instead of the halves and wings.
void ExtraBossPhase6(Enemy* e) { RunBreak(e, false, ExtraMoveSway, 110); }

// The chase: star bullets, and mines launched away from the centre.
void ExtraBossPhase7(Enemy* e) {
  // At level 0, stars come every 90 frames and mines every 400 once the counter passes 300. At
  // level 28 the gaps are 62 and 344. Nothing here changes Phase.
  int& step = e->SequencerStep;
  if (step == 0 && StepWait(e, 150)) {
    e->DrawLayer = 80;
    e->MoveMode = ExtraMoveChase;
    e->SequencerFrames = 1;
    step = 10;
  }
  if (step == 10) {
    int& f = e->SlotCounterA[0];
    const int level = e->ChaseLevel;
    if (f % (90 - level) == 0) {
      const double a = AngleToPlayer(e->PosX, e->PosY);
      FireBossBullet(BulletStar, e->MuzzleX[0], e->MuzzleY[0], a, 0.1);
      PlaySoundEffect(SoundVoice021);
    }
    if (f % (2 * (200 - level)) == 0 && f > 300) {
      const double away = -DegreesOf(320 - e->PosX, 240 - e->PosY);
      SpawnChildEnemy(MineKind, e, e->PosX - 140, e->PosY, 4, away);
      PlaySoundEffect(SoundVoice016A);
    }
    f++;
  }
  RunShield(e);
}

// Step 0 makes the body untouchable, ends the children and sends the boss home. Step 10 sets off
// an explosion every 5 frames at a random point, angle and scale of 4 or more, for at least 300
// frames and until the boss is home.
void ExtraBossDeath(Enemy* e) {
  int& step = e->SequencerStep;
  int& t = e->SequencerFrames;
  if (step == 0) {
    e->ShieldScale = 0;
    e->ShotCollisionMode = CollideNothing;
    e->MoveMode = ExtraMoveHome;
    MarkChildrenTimedOut(e);
    StartBgmFade();
    e->ExplosionType = ExplosionTypeOf(e);
    AddBulletSweep(e);
    step = 10;
  }
  if (step == 10) {
    if (t % 5 == 0) {
      double dx = 0, dy = 0;
      RandomExplosionPoint(e, &dx, &dy);
      const int s = RandomUpTo(30);
      const int g = RandomUpTo(360);
      SpawnEffect(e->ExplosionType, e->PosX + dx, e->PosY + dy, g, s * 0.1 + 4);
      PlaySoundEffect(SoundExplo);
      SpawnExplosionDebris(e);
    }
    if (t >= 300 && e->MoveMode == ExtraMoveStill) {
      t = 0;
      step = 15;
    }
  }
  // Counted twice a frame here: its own count and the common one below.
  if (step == 15) {
    // The count advances by 2 a frame and stays even, so 120 is reached 60 frames after the boss
    // is home and 200 after 100. Step 20 follows on the next frame.
    if (t == 120) PlaySoundEffect(SoundVoice021);
    if (t == 200) {
      step = 20;
    } else {
      t++;
    }
  }
  // The final blast drops items unless TimedOut is set. It fires a ring of nine explosions at
  // radius 90, the centre one and the debris, then sets the defeat flag, scroll phase 70, a flash
  // and the stage-clear panel. The return keeps the shared count below from touching the cleared
  // enemy.
  if (step == 20) {
    if (!e->TimedOut) DropItems(e, e->ItemCount);
    for (int a = 0; a <= 320; a += 40) {
      const int r = RandomUpTo(50);
      SpawnEffect(e->ExplosionType, e->PosX + std::cos(a * RadPerDegree) * 90,
                  e->PosY + std::sin(a * RadPerDegree) * 90, a, r * 0.1 + 2);
    }
    SpawnEffect(e->ExplosionType, e->PosX, e->PosY, 90, 1.0);
    for (int i = 0; i < 60; i++) SpawnFinalDebris(e);
    ExtraBossDefeated = 1;
    StageState.ScrollPhase = 70;
    SpawnEffect(EffectLongWhiteFlash, 180, 240, 0, 0);
    OpenPanel(PanelStageClear);
    PlaySoundEffect(SoundExplo);
    ApplyScoreRule(e);
    ClearEnemy(e);
    return;
  }
  t++;
}

void ExtraBossMove(Enemy* e) {
  const double t = e->MoveFrames;
  switch (e->MoveMode) {
    case ExtraMoveLeaveAndReturn:
      RunLeaveAndReturn(e);
      break;
    case ExtraMoveSway:
      // The horizontal term repeats every 360 frames and the vertical every 120, so the boss bobs
      // three times per side-to-side swing.
      e->VelX = 0.3 * std::cos(t * RadPerDegree);
      e->VelY = 0.2 * std::sin(3 * t * RadPerDegree);
      e->MoveFrames++;
      break;
    case ExtraMoveWideSway:
      if (e->MoveStep == 0) {
        const int side = RandomUpTo(2);
        e->Param1 = side > 0 ? 1 : -1;
        e->MoveStep = 10;
      }
      // A wider swing than the sway: amplitude 1 against 0.3, with a 900-frame period.
      e->VelX = std::cos(0.4 * e->Param1 * t * RadPerDegree);
      e->VelY = 0.2 * std::sin(3 * t * RadPerDegree);
      e->MoveFrames++;
      break;
    case ExtraMoveRushRight:
    case ExtraMoveRushLeft:
      RunRush(e);
      break;
    case ExtraMoveHome:
      e->VelX = 0;
      e->VelY = 0;
      // The boss glides to (320, 60) at 2 a frame with velocity zeroed. The switch to
      // ExtraMoveStill is the signal RunBreak and ExtraBossDeath wait for.
      if (StepToward(&e->PosX, &e->PosY, 320, 60, 2)) e->MoveMode = ExtraMoveStill;
      break;
    case ExtraMoveChase:
      RunChase(e);
      break;
    case ExtraMoveSink:
      e->VelX = 0;
      e->VelY = 0.5;
      break;
    default:
      break;
  }
}

// The halves move out 2 a frame until they are 40 out. Then 90 frames are counted on ChargeCounter
// before the burst sound and the wings. Both checks are plain ifs, so the count starts on the
// frame the halves arrive.
void ExtraBossUnfold(Enemy* e) {
  if (e->ChargeState == ChargeSpreading) {
    e->AnchorX[0] += 2;
    if (e->AnchorX[0] >= 40) e->ChargeState = ChargeWaiting;
  }
  if (e->ChargeState == ChargeWaiting) {
    e->ChargeCounter++;
    if (e->ChargeCounter == 90) {
      PlaySoundEffect(SoundBurst00);
      e->ChargeState = ChargeUnfolded;
    }
  }
}

// Muzzle 0 is the body centre. Muzzles 1 and 2 are the side guns, 60 left and right and 20 lower,
// which pattern 1's sweeping stream alternates between.
void PlaceExtraBossMuzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY;
  e->MuzzleX[1] = e->PosX - 60;
  e->MuzzleY[1] = e->PosY + 20;
  e->MuzzleX[2] = e->PosX + 60;
  e->MuzzleY[2] = e->PosY + 20;
}

namespace {
// The position is truncated to whole pixels. Brightness and full-opacity alpha blending are
// restored afterwards, so later draws are not left at this opacity.
void DrawPlainPicture(int handle, double x, double y, double scale, int opacity) {
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BlendAlpha, opacity);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), scale, 0.0, handle, 1);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(BlendAlpha, 255);
}
}  // namespace

// Layers are drawn back to front. The aura comes from phase 6 on. Before phase 6, the wings show
// while unfolded and the halves sit AnchorX to each side. The body's four frames change every 8
// ticks, and the shield shows at opacity 155 during the player's invincibility in phases 1, 3, 5
// and 7.
void DrawExtraBoss(Enemy* e) {
  const double x = e->PosX, y = e->PosY;
  const int c = e->AnimationCounter;
  if (e->Phase >= 6) DrawPlainPicture(ImageOf(PicEmy250_aura, (c / 4) % 4), x, y, 1.0, 255);
  if (e->ChargeState == ChargeUnfolded && e->Phase < 6) {
    const bool second = (c / 2) % 2 == 1;
    const int right = second ? PicEmy250_wing_r1 : PicEmy250_wing_r0;
    const int left = second ? PicEmy250_wing_l1 : PicEmy250_wing_l0;
    // m swings between 0 and 1.6 over 360 ticks, and the wing pictures alternate every 2 ticks.
    // Each wing is 40 segments, 3 pixels apart, whose wave grows toward the tip: the right wing's
    // amplitude is m times i, the left's m times 40 minus i. The two waves run in opposite
    // directions.
    const double m = (8 * std::sin(c * RadPerDegree) + 8) / 10;
    for (int i = 0; i < 40; i++) {
      DrawPlainPicture(ImageOf(right, i), x + 32 + 3 * i,
                       y + 36 + m * i * std::sin((2 * i + 8 * c) * RadPerDegree), 1.5, 255);
      DrawPlainPicture(ImageOf(left, i), x - 152 + 3 * i,
                       y + 36 + m * (40 - i) * std::sin((2 * i - 8 * c + 90) * RadPerDegree), 1.5,
                       255);
    }
  }
  if (e->Phase < 6) {
    const double spread = e->AnchorX[0];
    DrawEnemySprite(ImageOf(PicEmy250_half_l), e->TintState, x - spread, y, 1.0, 0.0, 255);
    DrawEnemySprite(ImageOf(PicEmy250_half_r), e->TintState, x + spread, y, 1.0, 0.0, 255);
  }
  DrawEnemySprite(ImageOf(PicEmy250, (c / 8) % 4), e->TintState, x, y, 1.0, 0.0, 255);
  const int p = e->Phase;
  if (InvincibleTimer > 0 && p != 0 && p != 2 && p != 4 && p != 6 && p != 10) {
    DrawPlainPicture(ImageOf(PicEmy250_shield), x, y, e->ShieldScale, 155);
  }
  e->AnimationCounter++;
}
