// The stage-3 boss's bullet patterns: 1 to 4 in phase 1, 5 to 7 in phase 3.
// Every pattern keeps f in SlotCounterB[0]; D0..D3 = SlotCounterD[0..3];
// R0..R4 = SlotAngle[0..4]. M0..M4 are the boss's muzzles 0..4.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage3_boss.h"
#include "core/angles.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Original() { return DifficultyMode == ModeOriginal; }
bool Hell() { return DifficultyMode == ModeHell; }

double DirectionTo(double x, double y, double tx, double ty) {
  return std::atan2(ty - y, tx - x) * 180.0 / FloatPi;
}

double SinDeg(double a) { return std::sin(a * RadPerDegree); }

}  // namespace

// Two counter-turning streams from the four side guns. Done at lap 2.
int Stage3BossPattern1(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int* d = e->SlotCounterD;
  const int period = Heaven() ? 7 : 5;
  const int firstRate = Heaven() ? 15 : 10;
  if (f % period == 0) {
    for (int m = 0; m < 4; m++) {
      // Gun m turns by (firstRate + m) degrees a volley, so the four streams drift apart: at d[0]
      // = 3, gun 0 fires at 30 and gun 3 at 39 outside HEAVEN.
      const double a = (firstRate + m) * d[0];
      const double speed = 2.0 + 0.1 * m;
      if (Hell()) {
        FireBossFan(0, e->MuzzleX[m], e->MuzzleY[m], 2, 10, a, speed);
      } else {
        FireBossBullet(0, e->MuzzleX[m], e->MuzzleY[m], a, speed);
      }
    }
    PlayEnemyShotSound();
    // From f > 100 a mirrored stream joins, aimed at 180 minus the same turn, so it turns the
    // other way.
    if (f > 100) {
      for (int m = 0; m < 4; m++) {
        const double a = 180 - (firstRate + m) * d[1];
        const double speed = 2.0 + 0.1 * m;
        if (Hell()) {
          FireBossFan(0, e->MuzzleX[m], e->MuzzleY[m], 2, 20, a, speed);
        } else {
          FireBossBullet(0, e->MuzzleX[m], e->MuzzleY[m], a, speed);
        }
      }
      d[1]++;
    }
    d[0]++;
  }
  if (d[0] == 30) d[0] = 0;
  // d[0] and d[1] wrap at 30, and each wrap of d[1] counts as a lap. Lap 2 comes after 60 mirrored
  // volleys, at f = 400, or at f = 518 in HEAVEN.
  if (d[1] == 30) {
    d[1] = 0;
    d[2]++;
  }
  f++;
  return d[2];
}

// Four turning side fans, then aimed fans from the middle gun. Done at lap 3.
int Stage3BossPattern2(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& fans = e->SlotCounterD[0];
  int& aimed = e->SlotCounterD[1];
  int& o = e->SlotCounterD[2];
  int& laps = e->SlotCounterD[3];
  if (f % 12 == 0 && aimed < 15) {
    // Each lap adds 30 to o, swinging guns 0 and 2 one way and guns 1 and 3 the other.
    const double centres[4] = {120.0 - o, 60.0 + o, 130.0 - o, 50.0 + o};
    const int n = Hell() ? 6 : 4;
    const double step = Hell() ? 18 : 20;
    const double speed = Heaven() ? 3.4 : 4.4;
    for (int m = 0; m < 4; m++) FireBossFan(7, e->MuzzleX[m], e->MuzzleY[m], n, step, centres[m], speed);
    PlayEnemyShotSound();
    fans++;
  }
  // The aimed fans begin once 11 side fans are out, at f = 120. Their heading is fixed on the
  // first fan, so all ten fans of a lap share it. Aimed 10..19 are silent counts, and the lap ends
  // at 20.
  if (f % 10 == 0 && fans >= 11) {
    if (aimed == 0) e->SlotAngle[0] = AimFromMuzzle(e, 4);
    if (aimed < 10) {
      const int n = Heaven() ? 3 : Hell() ? 9 : 7;
      const double step = Heaven() ? 20 : Hell() ? 13 : 15;
      const double speed = Heaven() ? 4.0 : 5.0;
      FireBossFan(11, e->MuzzleX[4], e->MuzzleY[4], n, step, e->SlotAngle[0], speed);
      PlayEnemyShotSound();
    }
    aimed++;
  }
  if (aimed == 20) {
    o += 30;
    laps++;
    fans = 0;
    aimed = 0;
  }
  f++;
  return laps;
}

// Crossing fans from the middle gun while drones fly out of the lower guns.
// It counts on from pattern 2's f.
int Stage3BossPattern3(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& k = e->SlotCounterD[0];
  if (f % 5 == 0) {
    const int n = Hell() ? 5 : 3;
    FireBossFan(1, e->MuzzleX[4], e->MuzzleY[4], n, 10, 130 + 2 * k, 8.0);
    FireBossFan(1, e->MuzzleX[4], e->MuzzleY[4], n, 10, 50 - 2 * k, 8.0);
    // Drones fly from muzzles 0 and 1 only for the first 15 volleys in HEAVEN and the first 30
    // elsewhere, heading 270 plus a random spread.
    if (k < (Heaven() ? 15 : 30)) {
      for (int m = 0; m <= 1; m++) {
        const int r1 = RandomUpTo(70);
        const int r2 = RandomUpTo(70);
        LaunchStage3BossDrone(e, e->MuzzleX[m], e->MuzzleY[m], 1, 270 + r1 - r2);
      }
    }
    PlayEnemyShotSound();
    k++;
  }
  f++;
  return f;
}

// Converging pairs from the side guns, a swinging aimed fan and a wide fan.
int Stage3BossPattern4(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& k = e->SlotCounterD[0];
  int& u = e->SlotCounterD[1];
  int& s = e->SlotCounterD[2];
  double* r = e->SlotAngle;
  // The converging pairs wait until f > 200. Their headings toward (320, 400) are taken on the
  // first volley and kept after that.
  if (f % 3 == 0 && f > 200) {
    if (k == 0) {
      for (int m = 0; m < 4; m++) r[m] = DirectionTo(e->MuzzleX[m], e->MuzzleY[m], 320, 400);
    }
    for (int m = 0; m < 4; m++) {
      // The pair's spread narrows by 1 a volley until k stops at 130 or 140, so it runs from 160
      // down to 30 or 20.
      FireBossFan(8, e->MuzzleX[m], e->MuzzleY[m], 2, 160 - k, r[m], 8.0);
      if (Hell()) FireBossFan(8, e->MuzzleX[m], e->MuzzleY[m], 2, 158 - k, r[m], 8.0);
    }
    if (f % 6 == 0) PlayEnemyShotSound();
    if (k < (Heaven() ? 130 : 140)) k++;
  }
  const int swingEvery = Hell() ? 13 : Original() ? 15 : 20;
  if (f % swingEvery == 0) {
    r[4] = AimFromMuzzle(e, 4);
    // The aimed fan's centre swings up to 20 degrees about the aim, moving 17 degrees of phase per
    // fan. Its speed falls 0.05 a fan until s = 40, going from 5.0 down to 3.0.
    const double centre = r[4] + 20 * SinDeg(17 * u);
    const double x = e->MuzzleX[4], y = e->MuzzleY[4];
    if (Hell()) {
      FireBossFan(17, x, y, 19, 12, centre, 5.0 - 0.05 * s);
      FireBossFan(17, x, y, 18, 12, centre, 4.0 - 0.05 * s);
    } else {
      FireBossFan(17, x, y, 17, Original() ? 13 : 15, centre, 5.0 - 0.05 * s);
    }
    if (f < 200) PlayEnemyShotSound();
    u++;
    if (s < 40) s++;
  }
  // The wide fan joins after 21 swing fans and is aimed at the last swing's heading, r[4].
  if (f % (Hell() ? 25 : 30) == 0 && s > 20) {
    FireBossFan(9, e->MuzzleX[4], e->MuzzleY[4], Heaven() ? 19 : 21, Heaven() ? 18 : 16, r[4], 3.0);
  }
  f++;
  return 0;
}

// Triple rings while the boss crosses the screen, drones trailing behind.
int Stage3BossPattern5(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& k = e->SlotCounterD[0];
  int& launch = e->SlotCounterD[1];
  int& count = e->SlotCounterD[2];
  const double x = e->MuzzleX[4], y = e->MuzzleY[4];
  if (f % 4 == 0) {
    // Every 4 frames while k < 7 or 10, three rings fire 2 degrees apart. The middle ring is 0.3
    // faster, and all three speed up 0.5 a volley.
    if (k < (Heaven() ? 7 : 10)) {
      e->SlotAngle[0] = AimFromMuzzle(e, 4);
      const double a = e->SlotAngle[0];
      const int n = Heaven() ? 9 : Hell() ? 15 : 11;
      FireBossRing(2, x, y, n, a + 2, 4.0 + 0.5 * k);
      FireBossRing(3, x, y, n, a, 4.3 + 0.5 * k);
      FireBossRing(2, x, y, n, a - 2, 4.0 + 0.5 * k);
      if (Hell()) {
        const double base = e->MoveMode == Stage3BossToRight ? a + 3 * k : a - 3 * k;
        FireBossRing(7, x, y, 13, base, 2.3);
      }
      PlayEnemyShotSound();
    }
    k++;
  }
  if (f % 5 == 0) {
    if (launch < 13) {
      const double b = e->MoveMode == Stage3BossToRight ? 180 : 0;
      const int r1 = RandomUpTo(30);
      const int r2 = RandomUpTo(30);
      LaunchStage3BossDrone(e, x, y, 3, b + r1 - r2);
    }
    launch++;
  }
  // launch reaches 20 at f = 95 and holds until f = 100, so count runs 1 to 5 over f = 95..99. A
  // caller testing for 1 sees it only at f = 95.
  if (launch == 20) count++;
  f++;
  return count;
}

// Scissor pairs closing and opening about the aim, and alternating aimed fans
// whose period shortens every fifth fan.
int Stage3BossPattern6(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& w = e->SlotCounterD[0];
  int& cycles = e->SlotCounterD[1];
  int& fans = e->SlotCounterD[2];
  int& g = e->SlotCounterD[3];
  const double x = e->MuzzleX[4], y = e->MuzzleY[4];
  const bool slow = Heaven() || DifficultyMode == 3;
  if (f % (slow ? 6 : 3) == 0) {
    e->SlotAngle[0] = AimFromMuzzle(e, 4);
    const double a = e->SlotAngle[0];
    const double speed = slow ? 3.0 : Original() ? 4.0 : 3.5;
    // Both pairs centre on the aim. One spread closes from 180 as w rises and the other opens from
    // 10. At w = 17 they stand at 10 and 180; then w wraps and cycles counts one turn.
    FireBossFan(8, x, y, 2, 180 - 10 * w, a, speed);
    FireBossFan(8, x, y, 2, 10 * w + 10, a, speed);
    if (Hell()) {
      FireBossFan(8, x, y, 2, 183 - 10 * w, a, 3.0);
      FireBossFan(8, x, y, 2, 10 * w + 13, a, 3.0);
    }
    if (slow || f % 6 == 0) PlayEnemyShotSound();
    if (w == 17) {
      w = 0;
      cycles++;
    } else {
      w++;
    }
  }
  // The period shrinks by 1 every fifth aimed fan. g stops at 10, so the period bottoms out at 10,
  // or at 15 when slow, and never reaches 0.
  const int period = (slow ? 25 : 20) - g;
  if (f % period == 0 && f > 120) {
    e->SlotAngle[1] = AimFromMuzzle(e, 4);
    const double a = e->SlotAngle[1];
    const int n = (Hell() ? 11 : 7) + fans % 2;
    if (Hell()) {
      FireBossFan(12, x, y, n, 15, a, 2.7);
      FireBossFan(13, x, y, n, 15, a, 2.6);
    } else {
      FireBossFan(12, x, y, n, slow ? 21 : 18, a, 3.0);
    }
    fans++;
    if (fans % 5 == 0 && g < 10) g++;
  }
  f++;
  return w;
}

// The ring barrage: speeding rings, a ring stream, one dense burst, then the
// fast rings of type 22. Returns 1 on its 541st call.
int Stage3BossPattern7(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& t = e->SlotCounterD[0];
  int& v = e->SlotCounterD[1];
  int& done = e->SlotCounterD[2];
  int& rings = e->SlotCounterD[3];
  const double x = e->MuzzleX[4], y = e->MuzzleY[4];
  double& aim = e->SlotAngle[0];
  if (f % 3 == 0) {
    // The aim is taken on the first frame and at t = 1 of each round, then held for everything
    // fired in between.
    if (f == 0 || t == 1) aim = AimFromMuzzle(e, 4);
    // Fourteen rings fire at t = 2, 4 and so on up to 28, each offset by 180/n: 30 = 180/6, 22.5 =
    // 180/8 and 18 = 180/10.
    if (t % 2 == 0 && t >= 2 && t <= 28) {
      if (Heaven()) {
        FireBossRing(22, x, y, 6, aim + 30, 6.0);
      } else if (Hell()) {
        FireBossRing(22, x, y, 10, aim + 18, 8.0);
      } else {
        FireBossRing(22, x, y, 8, aim + 22.5, 8.0);
      }
      PlayEnemyShotSound();
    }
    // t stays 0 until f > 240, so until then this is a stream every 3 frames whose speed climbs
    // 0.1 a shot, up to 8.0 at v = 40.
    if (t == 0) FireBossRing(7, x, y, Heaven() ? 6 : Hell() ? 12 : 8, aim, 4.0 + 0.1 * v);
    if (f > 240) t++;
    if (v < 40) v++;
  }
  // Rings fire every 14 frames while f < 200. Each odd ring is turned by 180/n, so the rings
  // interleave.
  if (f % 14 == 0 && f < 200) {
    const int n = Heaven() ? 19 : Hell() ? 29 : 27;
    const double h = rings % 2 == 0 ? 0.0 : 180.0 / n;
    FireBossRing(6, x, y, n, aim + h, Heaven() ? 2.5 : 3.0);
    if (Hell()) FireBossRing(6, x, y, n, aim + h, 2.8);
    PlayEnemyShotSound();
    rings++;
  }
  if (f == 150) {
    if (Heaven()) {
      FireBossRing(12, x, y, 31, aim, 3.3);
    } else if (Hell()) {
      FireBossRing(12, x, y, 41, aim, 4.5);
      FireBossRing(12, x, y, 41, aim, 4.3);
      FireBossRing(12, x, y, 41, aim, 4.1);
    } else {
      FireBossRing(12, x, y, 41, aim, 4.3);
    }
    PlayEnemyShotSound();
  }
  // After a round f restarts at 1, so f == 0 is never met again and only t = 1 refreshes the aim.
  // Each later round also takes 540 calls.
  if (t == 100) {
    done++;
    t = 0;
    v = 0;
    f = 1;
  } else {
    f++;
  }
  return done;
}
