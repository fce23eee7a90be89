// The extra boss's program between its volleys, update by update, the boss
// spawned on its own at screen (320, 528): the entry (off the top, 30 frames
// there, back down at x 320), the unfolding, phase 1's steps with its rushes
// and emitter; the breaks' return home; phase 3's wide sway; phase 5's
// schedule of companions; phase 7's chase with its speed level, shots and
// mines; and the death. Positions, steps and the frames things happen on
// against a model of the design's rules (its random draws replayed).
#include <cmath>
#include <vector>

#include "boss_model_support.h"
#include "bosses/extra_boss.h"
#include "core/game_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;
using namespace boss_model;

class ExtraBossProgram : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    InvincibleTimer = 0;
    PlayerX = 280;
    PlayerY = 424;
    PlayerAimX = 280;
    PlayerAimY = 420;
  }
};

// The boss as the model follows it.
struct Model {
  double X = 320, Y = 528, VX = 0, VY = 0;
  int Mode = 0, MoveStep = 0, MoveFrames = 0;
  // The rushes.
  double RushSpeed = 0, RushFrames = 0, RushOffset = 0, P1 = 0, P2 = 0;
  // The chase.
  double Heading = 0;
  int Level = 0;

  void Sway() {
    VX = 0.3 * Cos(MoveFrames);
    VY = 0.2 * Sin(3 * MoveFrames);
    MoveFrames++;
  }
  // One frame of the movement (before the position takes the velocity).
  void Move() {
    if (Mode == 1) {
      if (MoveStep == 0) {
        VY -= 0.5;
        if (Y < -144 / 2) {
          VY = 0;
          X = 320;
          MoveStep = 5;
        }
      }
      if (MoveStep == 5) {
        if (MoveFrames == 30) {
          VY = 10;
          MoveFrames = 0;
          MoveStep = 10;
        } else {
          MoveFrames++;
        }
      }
      if (MoveStep == 10) {
        VY -= 0.3;
        if (VY <= 0) {
          VY = 0;
          MoveStep = 0;
          Mode = 11;
        }
      }
    } else if (Mode == 2) {
      Sway();
    } else if (Mode == 3) {
      if (MoveStep == 0) {
        P1 = Draw(2) > 0 ? 1 : -1;
        MoveStep = 10;
      }
      VX = Cos(0.4 * P1 * MoveFrames);
      VY = 0.2 * Sin(3 * MoveFrames);
      MoveFrames++;
    } else if (Mode == 10 || Mode == 20) {
      if (RushFrames == 0) {
        RushSpeed = 8;
        RushOffset = Spread(30);
        if (Y < 60) RushOffset = 30;
        if (Y > 100) RushOffset = -30;
        if (P2 == 2) RushOffset = 30;
      }
      RushFrames += 1;
      RushSpeed = RushSpeed > 1 ? RushSpeed - 0.1 : 1;
      if (MoveToward(&X, &Y, Mode == 10 ? 400 : 240, 60 + RushOffset, RushSpeed)) {
        VX = VY = 0;
        RushSpeed = RushFrames = 0;
        Mode = 2;
      }
    } else if (Mode == 100) {
      VX = VY = 0;
      if (MoveToward(&X, &Y, 320, 60, 2)) Mode = 11;
    } else if (Mode == 4) {
      const double r = Level == 28 ? 3 : 2;
      Heading = TurnToward(Heading, Direction(PlayerAimX - X, PlayerAimY - Y), r);
      if (MoveFrames % 100 == 1 && Level < 28) Level++;
      VX = Cos(Heading) * (1 + 0.1 * Level);
      VY = Sin(Heading) * (1 + 0.1 * Level);
      MoveFrames++;
    }
  }
  bool Matches(const Enemy* e) const {
    return std::fabs(e->PosX - X) < 1e-9 && std::fabs(e->PosY - Y) < 1e-9 && e->MoveMode == Mode;
  }
};

// A wait of n frames on a counter: true (and the counter back at 0) at its end.
bool Wait(int* c, int n) {
  if (*c == n) {
    *c = 0;
    return true;
  }
  (*c)++;
  return false;
}

// The entry and phase 1 through three rushes, the emitter and a fourth rush.
TEST_F(ExtraBossProgram, EntryUnfoldingAndPhaseOneUpdateByUpdate) {
  Enemy* e = Spawn(250, 180, 528);
  Model md;
  int phase = 0, step = 0, c = 0, p2calls = 0;
  double spread = 0;
  int charge = 0, chargeCounter = 0;
  int topFrames = 0, fightOn = 0, descentEnd = 0, spreadDone = 0, wingsOn = 0, emitterOn = 0;
  int rushes = 0, bad = 0;
  std::vector<Mark> seen, model;
  int lastStep = -1, lastModel = -1;
  for (int upd = 1; upd <= 3200 && rushes < 5; upd++) {
    RandomState before, after;
    GetRandomState(&before);
    UpdateEnemies();
    ClearEnemyBullets();
    GetRandomState(&after);
    SetRandomState(before);   // the boss draws first in its update
    if (phase == 0) {
      if (step == 0) {
        step = 10;
        md.Mode = 1;
      }
      if (step == 10 && md.Mode == 11) {
        charge = 10;
        md.Mode = 2;
        step = 20;
      }
      if (step == 20 && Wait(&c, 120)) {
        step = 0;
        phase = 1;
        fightOn = upd;
      }
    }
    if (phase == 1) {
      if (step == 0 && Wait(&c, 150)) {
        c = 60;
        step = 10;
      }
      if (step == 10) {
        if (c == 1500) {
          c = 0;
          step = 15;
        } else {
          c++;
        }
      }
      if (step == 15 && Wait(&c, 120)) {
        md.P1 = Draw(2);
        md.Mode = md.P1 == 1 ? 20 : 10;
        step = 20;
        rushes++;
      }
      if (step == 20 && md.Mode == 2) {
        if (md.P2 != 2) {
          if (++p2calls == 146) {
            p2calls = 0;
            md.P2 += 1;
            step = 30;
          }
        } else {
          emitterOn = upd;
          // Down and to the right from left of x 320, else down and to the left.
          const double launch = md.X < 320 ? 30 : 150;
          int emitters = 0;
          EnemyList.ForEachAlive([&](Enemy& em) {
            if (em.Kind != 251) return;
            emitters++;
            EXPECT_NEAR(em.OffsetX, 5 * Cos(launch), 1e-9);
            EXPECT_NEAR(em.OffsetY, 5 * Sin(launch), 1e-9);
          });
          EXPECT_EQ(emitters, 1) << "update " << upd;
          md.P2 += 1;
          step = 25;
        }
      }
      if (step == 25 && Wait(&c, 360)) step = 30;
      if (step == 30 && Wait(&c, 80)) {
        if (md.P2 == 3) md.P2 = 0;
        md.P1 += 1;
        md.Mode = static_cast<int>(md.P1) % 2 != 0 ? 20 : 10;
        step = 20;
        rushes++;
      }
    }
    const bool above = md.Mode == 1 && md.MoveStep == 5;
    md.Move();
    if (above) topFrames++;
    if (md.Mode == 11 && descentEnd == 0) descentEnd = upd;
    if (charge == 10) {
      spread += 2;
      if (spread >= 40) {
        charge = 15;
        spreadDone = upd;
      }
    }
    if (charge == 15 && ++chargeCounter == 90) {
      charge = 20;
      wingsOn = upd;
    }
    md.X += md.VX;
    md.Y += md.VY;
    SetRandomState(after);

    if (step != lastModel) {
      model.push_back({upd, phase, step});
      lastModel = step;
    }
    if (e->SequencerStep != lastStep) {
      seen.push_back({upd, e->Phase, e->SequencerStep});
      lastStep = e->SequencerStep;
    }
    const bool ok = md.Matches(e) && e->AnchorX[0] == spread && e->ChargeState == charge &&
                    e->Param2 == md.P2 && e->Phase == phase;
    if (!ok && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": phase " << e->Phase << " step " << e->SequencerStep << " mode "
                    << e->MoveMode << " at " << e->PosX << ", " << e->PosY << " spread " << e->AnchorX[0]
                    << "; expected phase " << phase << " step " << step << " mode " << md.Mode << " at "
                    << md.X << ", " << md.Y << " spread " << spread;
    }
  }
  EXPECT_EQ(seen, model);
  // The entry's figures: 30 frames above the top, the fight 121 frames after
  // the descent, the halves out in 20 frames and the wings 91 frames later.
  EXPECT_EQ(topFrames, 30);
  EXPECT_EQ(fightOn - descentEnd, 121);
  EXPECT_EQ(spreadDone - descentEnd, 20);
  EXPECT_EQ(wingsOn - spreadDone, 89);
  EXPECT_GT(emitterOn, 0);
  EXPECT_EQ(rushes, 5);
}

// A phase ended by zeroing its life; the phase rule raises it at the end of
// the update.
void EndPhase(Enemy* e) { e->PhaseLife[e->Phase] = 0; }

// From phase 1 through the breaks to phases 3, 5 and 7 and the death: the
// breaks go home at 2 a frame; phase 3 sways wide (cos 0.4 t, the side
// drawn) with a falling bomb 600 frames after the turret and every 200
// after; phase 5's companions start on its 491st frame and run 501 frames,
// 61 apart; phase 7 chases after 150 frames, turning 2 degrees a frame, a
// level faster every 100 move frames, firing every 90 - L frames and
// launching mines every 2 (200 - L) after frame 300; the death goes home,
// explodes every 5 frames, and ends 100 frames after its frame 300.
TEST_F(ExtraBossProgram, BreaksPhasesThreeFiveSevenAndDeath) {
  Enemy* e = Spawn(250, 180, 528);
  const EnemyRef ref = EnemyRef::To(e);
  for (int i = 0; i < 400 && e->Phase != 1; i++) UpdateEnemies();
  ASSERT_EQ(e->Phase, 1);
  for (int i = 0; i < 30; i++) UpdateEnemies();
  e->PosX = 250;
  e->PosY = 140;
  EndPhase(e);
  UpdateEnemies();   // the phase rule: 1 -> 2
  ClearEnemyBullets();
  ASSERT_EQ(e->Phase, 2);
  Model md;
  md.X = e->PosX;
  md.Y = e->PosY;
  md.VX = e->VelX;
  md.VY = e->VelY;
  md.Mode = e->MoveMode;
  int phase = 2, step = 0, c = 0, f = 0, sub = 0, subCount = 0, phaseFrame = 0;
  int deathT = 0, deathFrames = 0, bad = 0;
  std::vector<int> companionsOn, stars, mines, starsSeen, minesSeen, bombs, bombsSeen;
  for (int upd = 1; upd <= 9000 && ref.Get() != nullptr; upd++) {
    // End each attack phase once the model has seen what it pins.
    if ((phase == 3 && phaseFrame == 1000) || (phase == 5 && phaseFrame == 1700) ||
        (phase == 7 && phaseFrame == 1300)) {
      EndPhase(e);
    }
    const int mines0 = CountEnemies(252), fx0 = CountEffects(24);
    RandomState before, after;
    GetRandomState(&before);
    UpdateEnemies();
    GetRandomState(&after);
    if (CountBullets(31) > 0) starsSeen.push_back(upd);
    if (CountBullets(29) > 0) bombsSeen.push_back(upd);
    if (CountEnemies(252) > mines0) minesSeen.push_back(upd);
    const int fx = CountEffects(24) - fx0;
    ClearEnemyBullets();
    SetRandomState(before);
    const int phaseBefore = phase;
    int wantFx = -1;
    // Breaks: home at 2 a frame, then the next phase in the same frame.
    if (phase == 2 || phase == 4 || phase == 6) {
      if (step == 0) {
        step = 10;
        md.Mode = 100;
      }
      if (step == 10 && md.Mode == 11) {
        md.Mode = phase == 2 ? 3 : 2;
        phase++;
        step = 0;
        c = 0;
        f = 0;
      }
    }
    if (phase == 3) {
      if (step == 0 && Wait(&c, 150)) step = 10;
      if (step == 10) {
        if (f % 200 == 0 && f > 500) bombs.push_back(upd);
        f++;
      }
    }
    if (phase == 5) {
      if (step == 0 && Wait(&c, 150)) {
        c = 60;
        step = 5;
      }
      if (step == 5) {
        if (c == 400) {
          c = 0;
          step = 10;
        } else {
          c++;
        }
      }
      if (step == 10) {
        if (sub == 0) {
          sub = 1 + Draw(2);
          companionsOn.push_back(phaseFrame + 1);
        }
        if (sub >= 1 && sub <= 3) {
          if (subCount == 500) {
            sub = 10;
            subCount = 0;
          } else {
            subCount++;
          }
        }
        if (sub == 10) {
          if (subCount == 60) {
            sub = 0;
            subCount = 0;
          } else {
            subCount++;
          }
        }
      }
    }
    if (phase == 7) {
      if (step == 0 && Wait(&c, 150)) {
        md.Mode = 4;
        step = 10;
      }
      if (step == 10) {
        if (f % (90 - md.Level) == 0) stars.push_back(upd);
        if (f % (2 * (200 - md.Level)) == 0 && f > 300) mines.push_back(upd);
        f++;
      }
    }
    if (phase == 8 || phase == 9) wantFx = 0;
    if (phase == 10) {
      deathFrames++;
      if (step == 0) {
        md.Mode = 100;
        step = 10;
      }
      if (step == 10) {
        wantFx = deathT % 5 == 0 ? 1 : 0;
        if (deathT >= 300 && md.Mode == 11) {
          deathT = 0;
          step = 15;
        }
      }
      if (step == 15) {
        if (wantFx < 0) wantFx = 0;
        if (deathT == 200) {
          step = 20;
          wantFx = 10;   // the ring and the centre
        } else {
          deathT++;
        }
      }
      if (step != 20) deathT++;
    }
    md.Move();
    md.X += md.VX;
    md.Y += md.VY;
    SetRandomState(after);
    phaseFrame = phase == phaseBefore ? phaseFrame + 1 : 1;
    // The phase rule's raises at the end of the update: the attack phases
    // the test ends, and 8 and 9, which have no life. They zero the pattern
    // work, the move counters with it.
    if (ref.Get() != nullptr && e->Phase == phase + 1 &&
        (phase == 3 || phase == 5 || phase == 7 || phase == 8 || phase == 9)) {
      phase++;
      step = 0;
      c = 0;
      md.MoveFrames = 0;
      md.MoveStep = 0;
      phaseFrame = 0;
    }
    if (wantFx >= 0 && fx != wantFx && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << " (phase " << phaseBefore << ", death step " << step << ", t "
                    << deathT << "): " << fx << " explosions, expected " << wantFx << "; the record's step "
                    << e->SequencerStep << ", t " << e->SequencerFrames << ", mode " << e->MoveMode;
    }
    if (ref.Get() == nullptr) break;
    if ((!md.Matches(e) || e->Phase != phase) && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": phase " << e->Phase << " step " << e->SequencerStep << " mode "
                    << e->MoveMode << " at " << e->PosX << ", " << e->PosY << "; expected phase " << phase
                    << " step " << step << " mode " << md.Mode << " at " << md.X << ", " << md.Y;
    }
    if (phase == 7 && e->ChaseLevel != md.Level && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": chase level " << e->ChaseLevel << ", expected " << md.Level;
    }
    if ((e->SequencerStep != step || (phase == 5 && (e->PhaseSubStep != sub || e->PhaseSubCounter != subCount))) &&
        bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": step " << e->SequencerStep << " (" << e->PhaseSubStep << ", "
                    << e->PhaseSubCounter << "), expected " << step << " (" << sub << ", " << subCount << ")";
    }
  }
  EXPECT_EQ(ref.Get(), nullptr);
  // Phase 3's falling bombs: frames 600 and 800 of the turret's time.
  EXPECT_EQ(bombsSeen, bombs);
  EXPECT_EQ(bombs.size(), 2u);
  // Phase 5: the first companion on its frame 491, then every 501 + 61.
  ASSERT_GE(companionsOn.size(), 3u);
  EXPECT_EQ(companionsOn[0], 491);
  EXPECT_EQ(companionsOn[1] - companionsOn[0], 561);
  EXPECT_EQ(companionsOn[2] - companionsOn[1], 561);
  // Phase 7's shots and mines.
  EXPECT_EQ(starsSeen, stars);
  EXPECT_EQ(minesSeen, mines);
  EXPECT_GE(mines.size(), 2u);
  // The death: 301 frames going home and exploding, then 100.
  EXPECT_EQ(deathFrames, 401);
}

// A rush from x 320 at each starting height: the target 60 + 30 from above
// y 60, 60 - 30 from below y 100, 60 + 30 on the emitter's rush (Param2 2)
// whatever the height, else 60 plus a random offset; the speed 8, less 0.1
// a frame down to 1; the sway's velocity still carrying the boss until the
// arrival stops it.
TEST_F(ExtraBossProgram, RushTargetsAndSpeeds) {
  struct Row {
    double StartY;
    double Param2;
    int Mode;
    double Offset;   // NaN: a random one
  };
  const double random = std::nan("");
  const Row rows[] = {
      {40, 0, 10, 30}, {120, 0, 20, -30}, {80, 2, 10, 30}, {120, 2, 20, 30}, {80, 0, 20, random},
      {60, 0, 10, random}, {100, 1, 20, random},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "from y " << row.StartY << ", Param2 " << row.Param2);
    ClearEnemies();
    Enemy* e = Spawn(250, 180, 528);
    e->PosX = 320;
    e->PosY = row.StartY;
    e->VelX = 0.12;
    e->VelY = -0.07;
    e->Param2 = row.Param2;
    e->MoveMode = row.Mode;
    Model md;
    md.X = 320;
    md.Y = row.StartY;
    md.VX = 0.12;
    md.VY = -0.07;
    md.P2 = row.Param2;
    md.Mode = row.Mode;
    int frames = 0, bad = 0;
    while (md.Mode != 2 && frames < 200) {
      RandomState before, after, replayed;
      GetRandomState(&before);
      ExtraBossMove(e);
      e->PosX += e->VelX;
      e->PosY += e->VelY;
      GetRandomState(&after);
      SetRandomState(before);
      md.Move();
      md.X += md.VX;
      md.Y += md.VY;
      GetRandomState(&replayed);
      EXPECT_TRUE(SameRandomState(replayed, after)) << "rush frame " << frames + 1 << " drew other numbers";
      SetRandomState(after);
      frames++;
      if (frames == 1 && !std::isnan(row.Offset)) {
        EXPECT_EQ(md.RushOffset, row.Offset);
      }
      if (!md.Matches(e) && bad++ < 3) {
        ADD_FAILURE() << "rush frame " << frames << ": at " << e->PosX << ", " << e->PosY << " mode "
                      << e->MoveMode << ", expected " << md.X << ", " << md.Y << " mode " << md.Mode;
      }
    }
    EXPECT_EQ(md.Mode, 2);
    EXPECT_EQ(e->PosX, row.Mode == 10 ? 400.0 : 240.0);
    EXPECT_EQ(e->RushOffsetY, md.RushOffset);
  }
}

// Phase 7's chase from level 26 with the move counter at 99: a level at the
// move frames 101 and 201, and none after 28; the heading turns 2 whole
// degrees a frame toward the player, 3 at level 28; the speed 1 + 0.1 L;
// the star bullets every 90 - L frames and the mines every 2 (200 - L)
// after frame 300, so every 62 and 344 frames at the cap.
TEST_F(ExtraBossProgram, ChaseRisesToItsCap) {
  Enemy* e = Spawn(250, 180, 528);
  for (int i = 0; i < 400 && e->Phase != 1; i++) UpdateEnemies();
  ASSERT_EQ(e->Phase, 1);
  e->Phase = 7;
  e->SequencerStep = 10;
  e->SequencerFrames = 1;
  ResetPatternWork(e);
  e->MoveMode = ExtraMoveChase;
  e->ChaseLevel = 26;
  e->MoveFrames = 99;
  e->TurretAngle[0] = 45;
  e->PosX = 320;
  e->PosY = 100;
  Model md;
  md.X = 320;
  md.Y = 100;
  md.Mode = 4;
  md.Level = 26;
  md.MoveFrames = 99;
  md.Heading = 45;
  int f = 0, bad = 0;
  std::vector<int> stars, mines, starsSeen, minesSeen;
  for (int upd = 1; upd <= 1100; upd++) {
    const int mines0 = CountEnemies(252);
    UpdateEnemies();
    if (CountBullets(31) > 0) starsSeen.push_back(upd);
    if (CountEnemies(252) > mines0) minesSeen.push_back(upd);
    ClearEnemyBullets();
    if (f % (90 - md.Level) == 0) stars.push_back(upd);
    if (f % (2 * (200 - md.Level)) == 0 && f > 300) mines.push_back(upd);
    f++;
    md.Move();
    md.X += md.VX;
    md.Y += md.VY;
    if ((!md.Matches(e) || e->TurretAngle[0] != md.Heading || e->ChaseLevel != md.Level) && bad++ < 3) {
      ADD_FAILURE() << "update " << upd << ": at " << e->PosX << ", " << e->PosY << " heading "
                    << e->TurretAngle[0] << " level " << e->ChaseLevel << ", expected " << md.X << ", "
                    << md.Y << " heading " << md.Heading << " level " << md.Level;
    }
  }
  EXPECT_EQ(md.Level, 28);
  EXPECT_NEAR(std::hypot(e->VelX, e->VelY), 3.8, 1e-12);
  EXPECT_EQ(starsSeen, stars);
  EXPECT_EQ(minesSeen, mines);
  ASSERT_GE(stars.size(), 3u);
  EXPECT_EQ(stars[stars.size() - 1] - stars[stars.size() - 2], 62);
  ASSERT_GE(mines.size(), 2u);
  EXPECT_EQ(mines[1] - mines[0], 344);
}

// The shield while the player is invincible: it swells by 0.2 a frame to 3
// (in phase 7 it drops back to 2 and swells again) and the shots stop on it;
// afterwards it shrinks by 0.1 a frame to 0 and the boss can be hit again.
TEST_F(ExtraBossProgram, ShieldSwellsAndShrinks) {
  for (int phase : {1, 3, 5, 7}) {
    SCOPED_TRACE(phase);
    ClearEnemies();
    Enemy* e = Spawn(250, 180, 528);
    for (int i = 0; i < 400 && e->Phase != 1; i++) UpdateEnemies();
    ASSERT_EQ(e->Phase, 1);
    e->Phase = phase;
    ZeroPatternWork(e);
    e->MoveMode = ExtraMoveStill;
    double scale = 0;
    int bad = 0;
    for (int frame = 0; frame < 60; frame++) {
      InvincibleTimer = frame < 25 ? 7 : 0;
      UpdateEnemies();
      ClearEnemyBullets();
      int collision;
      if (InvincibleTimer > 0) {
        collision = CollideStopShots;
        if (scale < 3) scale += 0.2;
        else scale = phase == 7 ? 2 : 3;
      } else {
        collision = CollideShotsAndBody;
        if (scale > 0) scale -= 0.1;
        else scale = 0;
      }
      if ((e->ShieldScale != scale || e->ShotCollisionMode != collision) && bad++ < 3) {
        ADD_FAILURE() << "frame " << frame << ": shield " << e->ShieldScale << ", collision "
                      << e->ShotCollisionMode << "; expected " << scale << ", " << collision;
      }
    }
  }
  InvincibleTimer = 0;
}

}  // namespace
