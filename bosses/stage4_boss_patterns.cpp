// The stage-4 boss's phase-1 patterns. ACCEL fires as ORIGINAL.
//   Pattern 1: t = SlotCounterB[0], v = D[0] (nose volleys), s = D[1] (ticks of
//     the series), n = D[2] (series), c = D[3] (series done); aim SlotAngle[0],
//     ring turn SlotAngle[1].
//   Pattern 2: t = B[0], s = D[0], c = D[1], r = D[2]; aims SlotAngle[4], [5].
//   Pattern 3: t = B[0], t2 = B[1]; k = D[0], d = D[1], e = D[2], q = D[3], m = D[4].
//   Pattern 4: t = B[0], t2 = B[1]; s = D[0], g = D[1], q = D[2].
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage4_boss.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/player.h"
#include "platform/platform.h"

namespace {

bool Heaven() { return DifficultyMode == 0; }
bool Hell() { return DifficultyMode == 2; }

}  // namespace

void FireFanFrom(int type, double x, double y, int n, double start, double step, double speed) {
  for (int i = 0; i < n; i++) FireBossBullet(type, x, y, start + step * i, speed);
}

void FireOffsetRing(int type, double x, double y, int n, double turn, double speed) {
  for (int k = 1; k <= n; k++) FireBossBullet(type, x, y, turn + (k + 0.5) * 360.0 / n, speed);
}

// Aimed nose volleys every second, and rings from the wing guns in turn.
int Stage4BossPattern1(Enemy* e) {
  int& t = e->SlotCounterB[0];
  int& v = e->SlotCounterD[0];
  int& s = e->SlotCounterD[1];
  int& n = e->SlotCounterD[2];
  int& c = e->SlotCounterD[3];
  const double nx = e->MuzzleX[0], ny = e->MuzzleY[0];
  if (t % 60 == 0) {
    const double a = AimFromMuzzle(e, 0);
    e->SlotAngle[0] = a;
    if (Hell()) {
      for (int i = 0; i < 4; i++) FireFanFrom(3, nx, ny, 19, a - 90, 10, 4.0 + 0.2 * i);
    } else {
      for (int i = 0; i < 2; i++) FireFanFrom(3, nx, ny, 15, a - 84, 12, 4.0 + 0.2 * i);
    }
    const double b = v % 2 == 1 ? a + 60 : a - 60;
    if (Heaven()) {
      for (int i = 0; i < 4; i++) FireFanFrom(2, nx, ny, 6, b - 37.5, 15, 2.2 + 0.2 * i);
    } else if (Hell()) {
      for (int i = 0; i < 6; i++) FireFanFrom(2, nx, ny, 12, b - 66, 12, 3.2 + 0.2 * i);
    } else {
      for (int i = 0; i < 4; i++) FireFanFrom(2, nx, ny, 8, b - 42, 12, 3.2 + 0.2 * i);
    }
    PlayEnemyShotSound();
    v++;
  }
  if (t % 9 == 0 && t > 120) {
    if (s < 3) {
      // Muzzles 1 and 2 are never placed on this boss: the turn is the aim
      // from the screen's corner.
      if (s == 0) e->SlotAngle[1] = AimFromMuzzle(e, n % 2 == 0 ? 1 : 2);
      const double r = e->SlotAngle[1];
      const int gun = n % 2 == 0 ? 4 : 5;
      const double gx = e->MuzzleX[gun], gy = e->MuzzleY[gun];
      if (Heaven()) {
        FireBossRing(17, gx, gy, 17, r, 2.0 + 0.2 * n);
      } else {
        FireBossRing(17, gx, gy, 21, r, 2.5 + 0.2 * n);
        if (Hell()) FireBossRing(17, gx, gy, 21, n % 2 == 0 ? r + 5 : r - 5, 2.7 + 0.2 * n);
      }
      PlayEnemyShotSound();
    }
    s++;
  }
  if (s == 10) {
    n++;
    c++;
    s = 0;
  }
  t++;
  return c;
}

namespace {
void WingStream(Enemy* e, int gun, double a, int s, int c) {
  const double gx = e->MuzzleX[gun], gy = e->MuzzleY[gun];
  const double w = 4.0 * (45 - c);
  if (Heaven()) {
    FireBossBullet(1, gx, gy, a, 3.0 + 0.1 * s);
    FireFanFrom(1, gx, gy, 2, a - w / 2, w, 3.0 + 0.1 * s);
  } else {
    FireBossBullet(1, gx, gy, a, 4.0 + 0.1 * s);
    FireFanFrom(1, gx, gy, 4, a - 1.5 * w, w, 4.0 + 0.1 * s);
  }
}
void RandomWingShot(Enemy* e, int gun, double a) {
  const int jitter = RandomSpread(60);
  FireBossBullet(1, e->MuzzleX[gun], e->MuzzleY[gun], a + jitter, 3.0);
}
}  // namespace

// Streams from the wing guns on even frames: gun 4, gun 5, then both.
int Stage4BossPattern2(Enemy* e) {
  int& t = e->SlotCounterB[0];
  int& s = e->SlotCounterD[0];
  int& c = e->SlotCounterD[1];
  int& r = e->SlotCounterD[2];
  double& a4 = e->SlotAngle[4];
  double& a5 = e->SlotAngle[5];
  if (t % 2 == 0) {
    if (s == 0) {
      a4 = AimFromMuzzle(e, 4);
      a5 = AimFromMuzzle(e, 5);
    }
    const int limit = Heaven() ? 35 : 40;
    if (c < limit) {
      const bool gun4 = r == 0 || r == 2;
      const bool gun5 = r == 1 || r == 2;
      if (Hell()) {
        if (gun4) RandomWingShot(e, 4, a4);
        if (gun5) RandomWingShot(e, 5, a5);
      }
      if (gun4) WingStream(e, 4, a4, s, c);
      if (gun5) WingStream(e, 5, a5, s, c);
      if (gun4 || gun5) PlayEnemyShotSound();
    }
    if (s < 55) s++;
    c++;
  }
  if (c == 40) {
    r++;
    s = 0;
    c = 0;
  }
  t++;
  return r;
}

// The boss spins while both wing guns fire fans; rings from the nose.
int Stage4BossPattern3(Enemy* e) {
  int& t = e->SlotCounterB[0];
  int& t2 = e->SlotCounterB[1];
  int& k = e->SlotCounterD[0];
  int& d = e->SlotCounterD[1];
  int& fans = e->SlotCounterD[2];
  int& q = e->SlotCounterD[3];
  int& m = e->SlotCounterD[4];
  if (k == 0) d = RandomUpTo(2);
  if (d == 0) e->Facing -= k;
  else e->Facing += k;
  const int period = Heaven() ? 15 - k : 8 - k;
  if (period > 0 && t % period == 0) {
    const double b4 = e->Facing - 60;
    const double b5 = e->Facing + 60;
    if (Heaven()) {
      FireFanFrom(1, e->MuzzleX[4], e->MuzzleY[4], 3, b4 - 10, 10, 3.0 - 0.2 * k);
      FireFanFrom(1, e->MuzzleX[5], e->MuzzleY[5], 3, b5 - 10, 10, 3.0 - 0.2 * k);
    } else if (Hell()) {
      FireFanFrom(1, e->MuzzleX[4], e->MuzzleY[4], 4, b4 - 15, 10, 5.0 - 0.5 * k);
      FireFanFrom(1, e->MuzzleX[5], e->MuzzleY[5], 4, b5 - 15, 10, 5.0 - 0.5 * k);
    } else {
      FireFanFrom(1, e->MuzzleX[4], e->MuzzleY[4], 3, b4 - 10, 10, 5.0 - 0.5 * k);
      FireFanFrom(1, e->MuzzleX[5], e->MuzzleY[5], 3, b5 - 10, 10, 5.0 - 0.5 * k);
    }
    if (Hell() ? t % 4 == 0 : t % 2 == 0) PlayEnemyShotSound();
    fans++;
  }
  if (fans == 20) {
    if (k < (Heaven() || Hell() ? 6 : 5)) k++;
    fans = 0;
  }
  t++;
  if (t2 % 5 == 0 && t2 > 240) {
    const int limit = Heaven() ? 2 : 3;
    if (q < limit) {
      const int ringN = Heaven() ? 21 : 27;
      const double speed = (Hell() ? 2.5 : 2.0) + 0.2 * m;
      FireOffsetRing(7, e->MuzzleX[0], e->MuzzleY[0], ringN, 0, speed);
    }
    q++;
    if (q == (7 - m) * 5) {
      q = 0;
      if (m < 6) m++;
    }
  }
  t2++;
  return 0;
}

// Bouncing shots from one wing gun every third frame; rings from the nose.
int Stage4BossPattern4(Enemy* e) {
  int& t = e->SlotCounterB[0];
  int& t2 = e->SlotCounterB[1];
  int& s = e->SlotCounterD[0];
  int& g = e->SlotCounterD[1];
  int& q = e->SlotCounterD[2];
  const int volleyLimit = Heaven() ? 15 : 20;
  const int groupLength = Hell() ? 40 : 60;
  if (t % 3 == 0) {
    if (s < volleyLimit) {
      const int gun = g % 2 == 0 ? 4 : 5;
      const double b = g % 2 == 0 ? e->Facing + 80 : e->Facing - 80;
      const double gx = e->MuzzleX[gun], gy = e->MuzzleY[gun];
      double base = 3.0;
      if (Heaven()) {
        FireFanFrom(23, gx, gy, 2, b - 3, 6, 4.0);
        base = 2.0;
      } else if (Hell()) {
        FireFanFrom(23, gx, gy, 5, b - 8, 4, 3.3);
      } else {
        FireFanFrom(23, gx, gy, 3, b - 4, 4, 4.0);
      }
      const int r1 = RandomUpTo(6);
      const int jitter = RandomSpread(20);
      SpawnEnemyBullet(23, e, gx, gy, std::trunc(b + jitter), 0.1 * r1 + base, 1.0, 0.0);
      PlayEnemyShotSound();
    }
    s++;
  }
  if (s == groupLength) {
    g++;
    s = 0;
  }
  t++;
  if (t2 % 5 == 0 && t2 > 400) {
    if (q < 15) {
      const int ringN = Heaven() ? 21 : Hell() ? 31 : 27;
      const double speed = Heaven() ? 3.0 : Hell() ? 4.5 : 3.5;
      FireOffsetRing(8, e->MuzzleX[0], e->MuzzleY[0], ringN, 0, speed);
      // A ship hugging the top gets an aimed burst.
      if (PlayerY < 200) {
        const double c0 = AimFromMuzzle(e, 0);
        const int jitter = RandomSpread(10);
        FireFanFrom(8, e->MuzzleX[0], e->MuzzleY[0], 7, c0 + jitter - 21, 7, 11.0);
      }
    }
    q++;
    if (q == 40) q = 0;
  }
  t2++;
  return g;
}
