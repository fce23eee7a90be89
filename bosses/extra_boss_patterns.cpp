// The extra boss's bullet patterns. They keep their counters in the pattern
// work, which ResetPatternWork zeroes between steps, and fire the same in
// every difficulty.
//
// Slots: pattern 1 and 2 and pattern 3 use SlotCounterA and SlotAngle[0]; the
// phase-5 companions share the frame counter g = SlotCounterB[0] (pattern 3
// reads it to know whether a companion has fired) and keep the rest in
// SlotCounterB[1..] and SlotAngle[1..].
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/extra_boss.h"
#include "core/angles.h"
#include "core/enemy_bullet.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

// n bullets at around + turn + 360 j / n for j = 1..n.
void FireTurnedRing(int type, double x, double y, int n, double around, double turn,
                    double speed, double p1) {
  for (int j = 1; j <= n; j++) {
    SpawnEnemyBullet(type, nullptr, x, y, around + turn + 360.0 * j / n, speed, p1, 0.0);
  }
}

// Three bullets 120 degrees apart around a random turn of the spin angle.
void FireRandomTriple(Enemy* e, double spin) {
  const int s = RandomUpTo(50);
  const int o = RandomSpread(15);
  const double a = spin + 30 + o;
  for (int k = -1; k <= 1; k++) FireBossBullet(8, e->PosX, e->PosY, a + 120 * k, 1 + 0.1 * s);
}

}  // namespace

// Fans at the player getting faster and denser, a sweeping stream from the
// side guns, and a slow aimed spread.
int ExtraBossPattern1(Enemy* e) {
  int& f = e->SlotCounterA[0];
  int& v = e->SlotCounterA[1];
  int& k = e->SlotCounterA[2];
  int& s = e->SlotCounterA[3];
  int& h = e->SlotCounterA[4];
  int& u = e->SlotCounterA[5];
  int& q = e->SlotCounterA[6];
  const double x = e->MuzzleX[0], y = e->MuzzleY[0];
  if (f % (4 * (10 - k)) == 0) {
    const double a = AimFromMuzzle(e, 0);
    FireBossFan(7, x, y, 21, 10, a, 3.5 + 0.2 * k);
    FireBossFan(7, x, y, 21, 10, a, 3.0 + 0.2 * k);
    PlayEnemyShotSound();
    if (v % 5 == 0) FireBossFan(12, x, y, 21, 10, a, 3.0 + 0.2 * k);
    v++;
    if (v % 10 == 1 && k < 6) k++;
  }
  if (f % 5 == 0 && f > 100) {
    if (h % 2 != 0) {
      FireBossBullet(3, e->MuzzleX[1], e->MuzzleY[1], 7 * s, 4);
    } else {
      FireBossBullet(3, e->MuzzleX[2], e->MuzzleY[2], 180 - 7 * s, 4);
    }
    s++;
  }
  if (s == 40) {
    h++;
    s = 0;
  }
  f++;
  if (f % 120 == 0 && f > 200) {
    const double a = AimFromMuzzle(e, 0);
    PlaySoundEffect(SoundDon10A);
    FireBossFan(18, x, y, 5, 36, a, 2.5 + 0.3 * q);
    u++;
    if (u % 10 == 1 && q < 5) q++;
  }
  return 0;
}

// Fifteen quick rings at the player, with five wide slow rings at the start
// of each 150-frame cycle. Returns the finished cycles.
int ExtraBossPattern2(Enemy* e) {
  int& f = e->SlotCounterA[0];
  int& v = e->SlotCounterA[1];
  int& c = e->SlotCounterA[2];
  int& w = e->SlotCounterA[3];
  double& a = e->SlotAngle[0];
  const double x = e->MuzzleX[0], y = e->MuzzleY[0];
  if (f % 5 == 0) {
    if (v == 0) {
      PlaySoundEffect(SoundVoice016A);
      a = AimFromMuzzle(e, 0);
    }
    if (v < 15) {
      FireTurnedRing(28, x, y, 15, a, 0, 3.5, v == 0 ? 0.0 : 1.0);
      PlayEnemyShotSound();
    }
    v++;
  }
  if (v == 30) {
    c++;
    v = 0;
  }
  if (f % 15 == 0) {
    if (w == 0) {
      PlaySoundEffect(SoundVoice016A);
      a = AimFromMuzzle(e, 0);
    }
    if (w < 5) FireTurnedRing(4, x, y, 35, a, w % 2 != 0 ? 180.0 / 35 : 0.0, 2, 0.0);
    w++;
  }
  f++;
  if (w == 40) w = 0;
  return c;
}

// A ring every 15 frames, turned by half a step on odd volleys.
int ExtraBossPattern3(Enemy* e) {
  int& f = e->SlotCounterA[0];
  int& v = e->SlotCounterA[1];
  double& a = e->SlotAngle[0];
  if (f % 15 == 0) {
    if (v == 0) a = AimFromMuzzle(e, 0);
    FireTurnedRing(19, e->MuzzleX[0], e->MuzzleY[0], 31, a, v % 2 != 0 ? 180.0 / 31 : 0.0, 2.5,
                   0.0);
    if (e->SlotCounterB[0] == 0) PlayEnemyShotSound();
    v++;
  }
  f++;
  return 0;
}

// Four pairs of fast bullets closing on the downward line, then swaying.
int ExtraBossPattern4(Enemy* e) {
  int& g = e->SlotCounterB[0];
  int& v = e->SlotCounterB[1];
  int& d = e->SlotCounterB[2];
  int& m = e->SlotCounterB[3];
  double& base = e->SlotAngle[1];
  double& sway = e->SlotAngle[2];
  if (g % 3 == 0) {
    if (v == 0) {
      PlaySoundEffect(SoundVoice016A);
      d = RandomUpTo(2);
      base = 90;
    }
    for (int j = 0; j < 4; j++) {
      const double span = 5.0 * (57 + 4 * j - v);
      FireBossBullet(8, e->MuzzleX[0], e->MuzzleY[0], base + sway - span / 2, 8);
      FireBossBullet(8, e->MuzzleX[0], e->MuzzleY[0], base + sway + span / 2, 8);
    }
    PlayEnemyShotSound();
    if (v < 55) v++;
    if (v == 55) {
      sway = 20 * std::sin(m * RadPerDegree);
      if (d == 0) sway = -sway;
      m++;
    }
  }
  g++;
  return 0;
}

// Random slow triples from the body, the spin starting after 200 frames.
int ExtraBossPattern5(Enemy* e) {
  int& g = e->SlotCounterB[0];
  int& spinDirection = e->SlotCounterB[2];
  double& spin = e->SlotAngle[1];
  if (g == 0) {
    PlaySoundEffect(SoundVoice016A);
    spinDirection = RandomUpTo(1);
  }
  if (g % 2 == 0) {
    FireRandomTriple(e, spin);
    FireRandomTriple(e, spin);
    if (g % 4 == 0) PlayEnemyShotSound();
  }
  if (g > 200) spin += spinDirection == 1 ? 1 : -1;
  g++;
  return 0;
}

// Aimed fans from the body, one bullet wider every 16 volleys and a little
// faster each volley.
int ExtraBossPhase5Fan(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& v = e->SlotCounterB[1];
  int& n = e->SlotCounterB[2];
  int& s = e->SlotCounterB[3];
  int& tally = e->SlotCounterB[4];
  double& a = e->SlotAngle[1];
  if (f % 3 == 0) {
    if (v == 0) {
      PlaySoundEffect(SoundVoice016A);
      a = AimFromMuzzle(e, 0);
    }
    FireBossFan(8, e->MuzzleX[0], e->MuzzleY[0], 3 + n, 5, a, 4 + 0.1 * s);
    PlayEnemyShotSound();
    tally++;
    if (tally % 16 == 0 && n < 9) n++;
    v++;
    if (s < 40) s++;
  }
  f++;
  return 0;
}
