// The five bullet patterns of the stage-2 mid-boss. F (SlotCounterB[0]) is
// the pattern frame counter, V (SlotCounterD[0]) the volley counter; the
// third and fourth patterns share them on the frames both run.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage2_midboss.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

// F and V hand back references, so each pattern reads and advances the shared counters in place
// rather than through a copy.
int& F(Enemy* e) { return e->SlotCounterB[0]; }
int& V(Enemy* e) { return e->SlotCounterD[0]; }

bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Hell() { return DifficultyMode == ModeHell; }
// HEAVEN and ACCEL share the gentler fans of the first pattern.
bool HeavenOrAccel() { return DifficultyMode == ModeHeaven || DifficultyMode == 3; }

void Fire(const Enemy* e, int type, int m, double angle, double speed) {
  FireBossBullet(type, e->MuzzleX[m], e->MuzzleY[m], angle, speed);
}

// One random-direction bullet from gun m: speed step first, then the angle.
void FireRandom(const Enemy* e, int type, int m, double speedBase) {
  const int s = RandomUpTo(5);
  const int a = RandomUpTo(360);
  Fire(e, type, m, a, speedBase + 0.2 * s);
}

}  // namespace

int Stage2MidbossPattern1(Enemy* e) {
  if (Hell() && F(e) % 8 == 0) {
    for (int m = 1; m <= Stage2MidbossSideGuns; m++) FireRandom(e, 4, m, 2.0);
    PlayEnemyShotSound();
  }
  if (F(e) % 90 == 0) {
    // The fan count grows by two each volley: with V = 2 that is 5 fans in HEAVEN or ACCEL and 7
    // elsewhere.
    const int fans = HeavenOrAccel() ? 2 * V(e) + 1 : 2 * V(e) + 3;
    for (int i = 0; i < fans; i++) {
      // g and h are each the difference of two draws, so they cluster around zero: g jitters the
      // fan's gap and h its centre heading.
      int g = RandomUpTo(3);
      g -= RandomUpTo(3);
      int h = RandomUpTo(7);
      h -= RandomUpTo(7);
      const double gap = (HeavenOrAccel() ? 19 : 15) + g;
      const double base = e->TurretAngle[0] + h;
      const double speed = 2.4 + 0.3 * i;
      // Thirteen bullets are centred on base at j = 6, so a gap of 15 spans base - 90 to base +
      // 90.
      for (int j = 0; j <= 12; j++) Fire(e, 12, 0, base + (j - 6) * gap, speed);
    }
    // V counts volleys after firing, so the return reaches 5 at F = 360, on the fifth volley.
    V(e)++;
    PlayEnemyShotSound();
  }
  F(e)++;
  return V(e);
}

int Stage2MidbossPattern2(Enemy* e) {
  const int every = Heaven() ? 6 : 4;
  if (F(e) % every == 0) {
    const int v = V(e);
    // Volleys fire for V 0..19. V 20..29 only count, a pause of ten ticks before the return turns
    // 1, at F = 116, or 174 in HEAVEN.
    if (v < 20) {
      for (int m = 1; m <= Stage2MidbossSideGuns; m++) {
        const double aim = AimFromMuzzle(e, m);
        if (Heaven()) {
          Fire(e, 7, m, aim, 5 + 0.5 * v);
        } else if (Hell()) {
          for (int k = -2; k <= 2; k++) Fire(e, 7, m, aim + 20 * k, 6 + 0.5 * v);
        } else {
          for (int k = -1; k <= 1; k++) Fire(e, 7, m, aim + 30 * k, 6 + 0.5 * v);
        }
      }
      PlayEnemyShotSound();
    }
    V(e)++;
  }
  F(e)++;
  return V(e) >= 30 ? 1 : 0;
}

int Stage2MidbossPattern3(Enemy* e) {
  if (F(e) % 3 == 0) {
    const int v = V(e);
    if (v <= (Heaven() ? 20 : 30)) {
      // The sweep: 180 degrees over the 100 frames of a glide.
      if (e->MoveMode == 30) e->TurretAngle[0] = Heaven() ? (20 - v) * 9 : (30 - v) * 6;
      // This glide runs the sweep the other way, from 0 up to 180. In any other move mode the
      // turret keeps its last heading.
      if (e->MoveMode == 40) e->TurretAngle[0] = Heaven() ? v * 9 : v * 6;
      const double a = e->TurretAngle[0];
      if (Heaven()) {
        Fire(e, 15, 0, a - 5, 5);
        Fire(e, 15, 0, a + 5, 5);
      } else {
        for (int k = -1; k <= 1; k++) Fire(e, 15, 0, a + 20 * k, 5);
        if (Hell() && v % 3 == 0) {
          for (int k = -1; k <= 1; k++) Fire(e, 12, 0, a + 20 * k, 5);
        }
      }
      PlayEnemyShotSound();
    }
    V(e)++;
  }
  F(e)++;
  return V(e);
}

int Stage2MidbossPattern4(Enemy* e) {
  // V is not changed here, so the returned V is whatever pattern 3 has counted. F is advanced here
  // as well, so on a frame both run it moves by two.
  if (F(e) % (Heaven() ? 6 : 3) == 0) {
    for (int m = 1; m <= Stage2MidbossSideGuns; m++) {
      FireRandom(e, 7, m, Heaven() ? 2.0 : 3.0);
      if (Hell()) FireRandom(e, 8, m, 2.8);
    }
    PlayEnemyShotSound();
  }
  F(e)++;
  return V(e);
}

int Stage2MidbossPattern5(Enemy* e) {
  if (F(e) % (Heaven() ? 30 : 15) == 0) {
    const int v = V(e);
    const int n = Heaven() ? 5 : Hell() ? 11 : 7;
    const double offset = 180.0 / n;
    const double speed = (Hell() ? 4.0 : 3.0) + 0.1 * v;
    for (int pair = 0; pair < 6; pair++) {
      const int left = 1 + pair;
      const int right = 7 + pair;
      // Even volleys use a fixed heading that turns 27 degrees a volley, and odd volleys add the
      // same turn to that gun's aim. The right gun turns the other way: at v = 2 the left starts
      // at 54 and the right at -54.
      const double leftBase = v % 2 == 0 ? 27 * v : AimFromMuzzle(e, left) + 27 * v;
      FireBossRing(7, e->MuzzleX[left], e->MuzzleY[left], n, leftBase + offset, speed);
      const double rightBase = v % 2 == 0 ? -27 * v : AimFromMuzzle(e, right) - 27 * v;
      FireBossRing(7, e->MuzzleX[right], e->MuzzleY[right], n, rightBase + offset, speed);
    }
    PlayEnemyShotSound();
    // V counts after the volley, so it reaches 25 at F = 360 on most modes and at F = 720 in
    // HEAVEN.
    V(e)++;
  }
  F(e)++;
  return V(e);
}
