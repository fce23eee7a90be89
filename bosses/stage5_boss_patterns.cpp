// The stage-5 boss's bullet patterns: phase 1 (1..4), phase 3 (5), phase 5
// (6) and phase 7 (7, 8). Each is called once per frame; its state lives in
// the pattern work (SlotCounterB/D, SlotAngle).
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage5_boss.h"
#include "core/angles.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"

namespace {


bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Hell() { return DifficultyMode == ModeHell; }
bool Accel() { return DifficultyMode == ModeAccel; }
// HEAVEN and ACCEL share the lighter rows of most tables.
bool Light() { return Heaven() || Accel(); }

double Cos(double degrees) { return std::cos(degrees * RadPerDegree); }
double Sin(double degrees) { return std::sin(degrees * RadPerDegree); }

// Fires one boss bullet from muzzle m's current point.
void FireFrom(const Enemy* e, int type, int m, double angle, double speed) {
  FireBossBullet(type, e->MuzzleX[m], e->MuzzleY[m], angle, speed);
}

void FanFrom(const Enemy* e, int type, int m, int n, double spacing, double centre, double speed) {
  FireBossFan(type, e->MuzzleX[m], e->MuzzleY[m], n, spacing, centre, speed);
}

// A fan of a real number of bullets: i = 0, 1, ... while i < n, centred on
// the real n.
void RealFanFrom(const Enemy* e, int type, int m, double n, double spacing, double centre,
                 double speed) {
  // Fires ceil(n) bullets for a fractional n, so the fan sits off-centre. For example, n = 4.5
  // puts bullets at -1.75, -0.75, 0.25, 1.25 and 2.25 spacings from centre. An n of 0 or less
  // fires nothing.
  for (int i = 0; i < n; i++) FireFrom(e, type, m, centre + spacing * i - spacing * (n - 1) / 2, speed);
}

void RingFrom(const Enemy* e, int type, int m, int n, double start, double speed) {
  FireBossRing(type, e->MuzzleX[m], e->MuzzleY[m], n, start, speed);
}

}  // namespace

// Wing-gun bursts. c = SlotCounterB[0], slot s = SlotCounterD[0], bursts w =
// SlotCounterD[1]; the guns' aims in SlotAngle[1] (right) and [2] (left).
int Stage5BossPattern1(Enemy* e) {
  // Every 5th call is a slot. The first `volleys` slots of a burst fire from one wing gun, the
  // rest are silent, and the burst ends after 3 * (w + 5) slots. At w = 0 outside HEAVEN: 5 firing
  // slots, then 10 silent, 75 calls in all.
  int& c = e->SlotCounterB[0];
  int& s = e->SlotCounterD[0];
  int& w = e->SlotCounterD[1];
  const int volleys = Heaven() ? 2 * w + 3 : 3 * w + 5;
  if (c % 5 == 0) {
    if (s < volleys) {
      // Bursts alternate guns: even w uses muzzle 1 (right), odd w muzzle 2 (left).
      const int gun = w % 2 == 0 ? 1 : 2;
      // The two fixed fans keep the aim taken on the burst's first slot, while the third fan
      // re-aims on every slot.
      if (s == 0) e->SlotAngle[gun] = AimFromMuzzle(e, gun);
      const double a = e->SlotAngle[gun];
      FanFrom(e, 1, gun, 4, 20, a, 4.0);
      FanFrom(e, 1, gun, 5, 20, a, 4.5);
      FanFrom(e, 6, gun, 7 + s % 2, 15, AimFromMuzzle(e, gun), 4.5);
      if (Hell()) {
        FanFrom(e, 1, gun, 4, 19, a, 5.0);
        FanFrom(e, 1, gun, 5, 19, a, 5.5);
        FanFrom(e, 6, gun, 9 + s % 2, 15, AimFromMuzzle(e, gun), 5.5);
      }
      PlayEnemyShotSound();
    }
    s++;
  }
  if (s == 3 * (w + 5)) {
    w++;
    s = 0;
  }
  c++;
  return w;
}

// Sweeping fans, walls and wing fans. Clocks in SlotCounterB[0..2]; sweep k,
// wall parity p, level h, wing bursts b in SlotCounterD[0..3]; the wall aim
// in SlotAngle[0], the wing guns' in [1] and [2].
int Stage5BossPattern2(Enemy* e) {
  // Three independent layers, each on its own clock: twin sweeping fans, aimed wall volleys, and
  // wing fans after 450 calls.
  int& fanClock = e->SlotCounterB[0];
  int& wallClock = e->SlotCounterB[1];
  int& wingClock = e->SlotCounterB[2];
  int& k = e->SlotCounterD[0];
  int& p = e->SlotCounterD[1];
  int& h = e->SlotCounterD[2];
  int& b = e->SlotCounterD[3];

  // Twin fans from the top gun every 20 calls in HEAVEN and ACCEL, every 12 otherwise.
  const int fanInterval = Light() ? 20 : 12;
  if (fanClock % fanInterval == 0) {
    // The count is real-valued: 1 to 7 in the light modes, 3 to 9 otherwise (9 at k = 0).
    // RealFanFrom fires the ceiling.
    const double n = 3 * Cos(7 * k) + (Light() ? 4 : 6);
    const double spacing = Light() ? 11 : 9;
    // Left and right fans mirror around 90 degrees and swing 30 either way; at k = 0 they point at
    // 45 and 135.
    const double left = 45 + 30 * Sin(17 * k);
    const double right = 135 - 30 * Sin(17 * k);
    RealFanFrom(e, 2, 0, n, spacing, left, 3.4);
    RealFanFrom(e, 2, 0, n, spacing, right, 3.4);
    // HELL uses the 12-call interval, so every second fan call (fanClock a multiple of 24) adds
    // two slow fans.
    if (Hell() && fanClock % 24 == 0) {
      const double slow = 3 * Cos(7 * k + 90) + 6;
      RealFanFrom(e, 2, 0, slow, 12, left, 1.2);
      RealFanFrom(e, 2, 0, slow, 12, right, 1.2);
    }
    PlayEnemyShotSound();
    k++;
  }
  fanClock++;

  // The interval shrinks as h grows: 90 calls at h = 0, 40 at h = 10. The offset of 2 keeps walls
  // off the fans' clock zero.
  if (wallClock % (5 * (18 - h)) == 2) {
    const double a = AimFromMuzzle(e, 0);
    e->SlotAngle[0] = a;
    const int size = Light() ? 9 : 13;
    static const double FiveWalls[] = {-78, -39, 0, 39, 78};
    static const double FourWalls[] = {-60, -20, 20, 60};
    // Volleys alternate between five and four aimed walls. Each wall is a 13-bullet fan (9 in the
    // light modes) with 2-degree spacing, offset from the aim.
    const double* offsets = p % 2 == 0 ? FiveWalls : FourWalls;
    const int walls = p % 2 == 0 ? 5 : 4;
    const int sets = Hell() ? 2 : 1;
    for (int set = 0; set < sets; set++) {
      const double speed = set == 1 ? 3.1 : (Light() ? 2.0 : 3.0);
      for (int w = 0; w < walls; w++) FanFrom(e, 3, 0, size, 2, a + offsets[w], speed);
    }
    p++;
  }
  // h also rises every 90 wall calls, up to 10.
  if (wallClock % 90 == 0 && h < 10) h++;
  wallClock++;

  // Every 4th call after 450, until three wing bursts are done.
  if (wingClock % 4 == 0 && wingClock > 450 && b < 3) {
    // The wing guns re-aim whenever h is 0.
    if (h == 0) {
      e->SlotAngle[1] = AimFromMuzzle(e, 1);
      e->SlotAngle[2] = AimFromMuzzle(e, 2);
    }
    const int fans = Light() ? 3 : 5;
    // Only slots below 3 (light modes) or 5 fire; the speed rises by 0.3 per slot.
    if (h < fans) {
      const int size = (Light() ? 5 : Hell() ? 9 : 7) + b % 2;
      const double spacing = Light() ? 21 : Hell() ? 16 : 18;
      const double speed = (Light() ? 3.0 : 3.5) + 0.3 * h;
      FanFrom(e, 9, 1, size, spacing, e->SlotAngle[1], speed);
      FanFrom(e, 9, 2, size, spacing, e->SlotAngle[2], speed);
      PlayEnemyShotSound();
    }
    h++;
  }
  // At h of 7 a wing burst ends, and b counts it toward the limit of 3.
  if (h == 7) {
    b++;
    h = 0;
  }
  wingClock++;
  return 0;
}

// Ring streams. Clock SlotCounterB[0]; volley q, group v, groups done in
// SlotCounterD[0..2]; the stream angle in SlotAngle[0].
int Stage5BossPattern3(Enemy* e) {
  // One ring every third call; ten rings make a group. Each group has base + v bullets, and its
  // stream ring is faster by step per group.
  int& clock = e->SlotCounterB[0];
  int& q = e->SlotCounterD[0];
  int& v = e->SlotCounterD[1];
  int& done = e->SlotCounterD[2];
  if (clock % 3 == 0) {
    const int base = Light() ? 9 : Hell() ? 15 : 13;
    const double step = Light() ? 0.2 : 0.3;
    const int n = v + base;
    // SlotAngle[0] re-aims on every firing call of group 0 and then stays fixed for later groups.
    if (v == 0) e->SlotAngle[0] = AimFromMuzzle(e, 5);
    // The first ring of each group adds an aimed ring of type 12, or two at different speeds in
    // HELL.
    if (q == 0) {
      const double aim = AimFromMuzzle(e, 5);
      RingFrom(e, 12, 5, n, aim, 2.5);
      if (Hell()) RingFrom(e, 12, 5, n, aim, 2.9);
      PlayEnemyShotSound();
    }
    // Odd groups turn half a bullet spacing; for example, n = 14 gives 180/14, about 12.9 degrees.
    const double half = v % 2 == 1 ? 180.0 / n : 0.0;
    RingFrom(e, 8, 5, n, e->SlotAngle[0] + half, 2.5 + step * v);
    q++;
    if (q == 10) {
      v++;
      done++;
      q = 0;
    }
  }
  clock++;
  return done;
}

// Emitter bullets, alike in every mode. Clocks c and e in SlotCounterB[0..1];
// the alternations in SlotCounterD[0..1], the level h in SlotCounterD[2].
int Stage5BossPattern4(Enemy* e) {
  // Every 90 calls a type-25 emitter bullet drops from a wing gun, alternating muzzle 2 with flag
  // 0 and muzzle 1 with flag 1.
  int& c = e->SlotCounterB[0];
  int& clock = e->SlotCounterB[1];
  int& sides = e->SlotCounterD[0];
  int& shots = e->SlotCounterD[1];
  int& h = e->SlotCounterD[2];
  if (c % 90 == 0) {
    if (sides % 2 == 0) {
      SpawnEnemyBullet(25, e, e->MuzzleX[2], e->MuzzleY[2], 90, 2.0, 0, 0);
    } else {
      SpawnEnemyBullet(25, e, e->MuzzleX[1], e->MuzzleY[1], 90, 2.0, 1, 0);
    }
    PlayEnemyShotSound();
    sides++;
  }
  // Type-26 shots from the top gun come after 90 clock calls, at intervals of 5 * (18 - h). Every
  // third shot raises h (to at most 6) and restarts the clock, so the next shot waits for the
  // first multiple of the new interval past 90: 170 at h = 1.
  if (clock % (5 * (18 - h)) == 0 && clock > 90) {
    SpawnEnemyBullet(26, e, e->MuzzleX[0], e->MuzzleY[0], 90, 4.0, shots % 2, 0);
    PlayEnemyShotSound();
    shots++;
    if (shots % 3 == 0 && h < 6) {
      h++;
      clock = 0;
    }
  }
  clock++;
  c++;
  return 0;
}

namespace {

// One difficulty row of pattern 5: the flowers from both wing guns, the wing rings, the aimed
// shots from the centre, and the line length.
struct Pattern5Row {
  int FlowerInterval, FlowerSize;
  double FlowerSpacing, FlowerOffset, FlowerSpeed;
  int RingInterval, RingSize;
  double RingSpeed;
  int AimedShots, AimedBullets;
  double AimedSpeed;
  int LineLength;
};
// By difficulty: HEAVEN, ORIGINAL, HELL, ACCEL.
const Pattern5Row Pattern5Rows[] = {
    {18, 6, 60, 30, 4.0, 25, 6, 2.0, 5, 1, 3.5, 5},
    {12, 6, 60, 30, 5.0, 15, 6, 3.0, 7, 1, 4.5, 12},
    {12, 8, 45, 22.5, 4.2, 15, 8, 3.0, 7, 3, 4.5, 15},
    {18, 6, 60, 30, 4.0, 25, 6, 2.0, 5, 1, 3.5, 5},
};

// One ring fired from a wing gun: bullet type, count and speed.
struct WingRing {
  int Type, Count;
  double Speed;
};
// The base interval level, whether the aim gets random spread, how many Rings entries are used,
// and the centre ring timing.
struct Pattern6Row {
  int Base;
  bool RandomAim;
  int RingCount;
  WingRing Rings[4];
  int CentreRings, CentreSize;
  double CentreOffset, CentreSpeed;
  int CentreCycle;
};
// Indexed by ModeRow() like Pattern5Rows. Only the first RingCount entries of Rings are read; the
// rest are zero-filled.
const Pattern6Row Pattern6Rows[] = {
    {14, true, 2, {{9, 12, 2.3}, {6, 12, 2.0}}, 5, 6, 30, 1.5, 15},
    {10, true, 2, {{9, 16, 2.3}, {6, 16, 2.0}}, 10, 6, 30, 1.5, 15},
    {10, true, 4, {{9, 18, 2.3}, {6, 18, 2.0}, {9, 17, 2.5}, {6, 17, 2.2}}, 12, 8, 22.5, 2.5, 15},
    {10, false, 2, {{9, 14, 2.3}, {6, 14, 2.0}}, 5, 6, 30, 1.5, 10},
};

}  // namespace

// Flowers, rings, aimed bursts and lines. Call count c = SlotCounterB[0];
// k1, k2, m, n, side in SlotCounterD[0, 1, 3, 4, 5]; the burst aim in
// SlotAngle[5], the angle base in SlotAngle[0].
int Stage5BossPattern5(Enemy* e) {
  // Four layers share the call count c: flowers from the start, rings and aimed bursts after 400
  // calls, lines after 800. The flower and ring angles start turning only after 200 and 600.
  const Pattern5Row& row = Pattern5Rows[ModeRow()];
  int& c = e->SlotCounterB[0];
  int& k1 = e->SlotCounterD[0];
  int& k2 = e->SlotCounterD[1];
  int& m = e->SlotCounterD[3];
  int& n = e->SlotCounterD[4];
  int& side = e->SlotCounterD[5];
  if (c % row.FlowerInterval == 0) {
    const double t = e->SlotAngle[0] + row.FlowerOffset;
    for (int j = 1; j <= row.FlowerSize; j++) {
      // The two guns' flowers turn in opposite directions, 4 degrees per flower.
      FireFrom(e, 12, 1, t + row.FlowerSpacing * j - 4 * k1, row.FlowerSpeed);
    }
    for (int j = 1; j <= row.FlowerSize; j++) {
      FireFrom(e, 12, 2, t + row.FlowerSpacing * j + 4 * k1, row.FlowerSpeed);
    }
    PlayEnemyShotSound();
    if (c > 200) k1++;
  }
  if (c % row.RingInterval == 0 && c > 400) {
    // The rings turn 2.5 degrees per ring once c passes 600.
    RingFrom(e, 13, 1, row.RingSize, -2.5 * k2, row.RingSpeed);
    RingFrom(e, 13, 2, row.RingSize, -2.5 * k2, row.RingSpeed);
    PlayEnemyShotSound();
    if (c > 600) k2++;
  }
  // One aimed slot every 4 calls. The first AimedShots of each 20 slots fire, with a random spread
  // that grows with m; the first shot has none.
  if (c % 4 == 0 && c > 400) {
    if (m == 0) e->SlotAngle[5] = AimFromMuzzle(e, 5);
    if (m < row.AimedShots) {
      int r = 0;
      if (m != 0) r = RandomSpread(m);
      const double a = e->SlotAngle[5] + r;
      if (row.AimedBullets == 3) {
        FireFrom(e, 1, 5, a - 2, row.AimedSpeed);
        FireFrom(e, 1, 5, a, row.AimedSpeed);
        FireFrom(e, 1, 5, a + 2, row.AimedSpeed);
      } else {
        FireFrom(e, 1, 5, a, row.AimedSpeed);
      }
    }
    m++;
  }
  if (m == 20) m = 0;
  // Every 15 calls after 800, a line of LineLength bullets at speeds 3.0, 3.2, … from one wing
  // gun. The angle steps 15 degrees per line, and the gun changes after 20 lines.
  if (c % 15 == 0 && c > 800) {
    for (int i = 0; i < row.LineLength; i++) {
      if (side % 2 == 0) {
        FireFrom(e, 12, 2, 180 + 15 * n, 3.0 + 0.2 * i);
      } else {
        FireFrom(e, 12, 1, -15 * n, 3.0 + 0.2 * i);
      }
    }
    n++;
    if (n == 20) {
      side++;
      n = 0;
    }
  }
  c++;
  return 0;
}

// Arm columns, wing rings and centre rings. c = SlotCounterB[0]; gun,
// volleys of the level, level h, slot m and turn t in SlotCounterD[0..4];
// aims in SlotAngle[1] (right), [2] (left) and [5] (centre).
int Stage5BossPattern6(Enemy* e) {
  // Arm columns after 200 calls; wing rings and centre rings after 400.
  const Pattern6Row& row = Pattern6Rows[ModeRow()];
  int& c = e->SlotCounterB[0];
  int& gun = e->SlotCounterD[0];
  int& volleys = e->SlotCounterD[1];
  int& h = e->SlotCounterD[2];
  int& m = e->SlotCounterD[3];
  int& t = e->SlotCounterD[4];
  // Three columns per arm gun, 40 apart, each firing at -90 and 90 degrees at 5.0.
  if (c % 5 == 0 && c > 200) {
    for (int m2 = 3; m2 <= 4; m2++) {
      for (int dx = -40; dx <= 40; dx += 40) {
        FireBossBullet(1, e->MuzzleX[m2] + dx, e->MuzzleY[m2], -90, 5.0);
        FireBossBullet(1, e->MuzzleX[m2] + dx, e->MuzzleY[m2], 90, 5.0);
      }
    }
  }
  // c is advanced before the wing and centre checks, so they test the incremented count.
  c++;
  // Wing rings come every 5 * (Base - h) calls: 70 at Base 14 and h 0. h rises after every 5
  // volleys, up to 6.
  if (c % (5 * (row.Base - h)) == 0 && c > 400) {
    const int muzzle = gun % 2 == 0 ? 1 : 2;
    double a = AimFromMuzzle(e, muzzle);
    if (row.RandomAim) a += RandomSpread(20);
    e->SlotAngle[muzzle] = a;
    for (int i = 0; i < row.RingCount; i++) {
      const WingRing& ring = row.Rings[i];
      // Type-9 rings turn half their spacing; with 16 bullets that is 11.25 degrees.
      const double start = ring.Type == 9 ? a + 180.0 / ring.Count : a;
      RingFrom(e, ring.Type, muzzle, ring.Count, start, ring.Speed);
    }
    PlayEnemyShotSound();
    gun++;
    volleys++;
  }
  if (volleys == 5) {
    volleys = 0;
    if (h != 6) h++;
  }
  // A centre slot every 10 calls. The first CentreRings of each CentreCycle slots fire, and t
  // turns the next cycle by 13 degrees.
  if (c % 10 == 0 && c > 400) {
    if (m == 0) e->SlotAngle[5] = AimFromMuzzle(e, 5);
    if (m < row.CentreRings) {
      RingFrom(e, 12, 5, row.CentreSize, e->SlotAngle[5] - 13 * t + row.CentreOffset,
               row.CentreSpeed);
      PlayEnemyShotSound();
    }
    m++;
  }
  if (m == row.CentreCycle) {
    t++;
    m = 0;
  }
  return 0;
}

// Crossing fans. c = SlotCounterB[0], volleys v = SlotCounterD[1].
int Stage5BossPattern7(Enemy* e) {
  // Two crossing fans per volley, swapping sides each volley: the wide fan centres on 120 and the
  // narrow on 65 for even volleys, 60 and 115 for odd ones.
  int& c = e->SlotCounterB[0];
  int& v = e->SlotCounterD[1];
  const int interval = Heaven() ? 40 : 30;
  if (c % interval == 0) {
    const double wide = v % 2 == 0 ? 120 : 60;
    const double narrow = v % 2 == 0 ? 65 : 115;
    if (Heaven()) {
      FanFrom(e, 1, 5, 11, 11, wide, 2.4);
      FanFrom(e, 11, 5, 11, 3, narrow, 3.0);
    } else {
      FanFrom(e, 1, 5, 15, 9, wide, 3.4);
      FanFrom(e, 11, 5, 15, 3, narrow, 4.0);
      if (Hell()) {
        FanFrom(e, 1, 5, 15, 9, wide, 3.8);
        FanFrom(e, 11, 5, 15, 3, narrow, 4.4);
      }
    }
    PlayEnemyShotSound();
    v++;
  }
  c++;
  return v;
}

// Emitter rings. c = SlotCounterB[0], slot s = SlotCounterD[0], cycles u =
// SlotCounterD[1].
int Stage5BossPattern8(Enemy* e) {
  // A slot every 45 calls. Slots 0 and 1 fire an emitter ring and slot 2 rests; three slots make a
  // cycle. Slot 1 turns half a spacing: 30 degrees with 6 bullets.
  int& c = e->SlotCounterB[0];
  int& s = e->SlotCounterD[0];
  int& u = e->SlotCounterD[1];
  if (c % 45 == 0) {
    if (s < 2) {
      const int n = Heaven() ? 4 : Hell() ? 9 : 6;
      const double offset = s == 1 ? 180.0 / n : 0.0;
      for (int j = 1; j <= n; j++) {
        // Spawned with no owner; u % 3 and the slot s are passed to each bullet.
        SpawnEnemyBullet(27, nullptr, e->MuzzleX[5], e->MuzzleY[5], 90 + offset + 360.0 / n * j, 4.5,
                         u % 3, s);
      }
      PlayEnemyShotSound();
    }
    s++;
    if (s == 3) {
      u++;
      s = 0;
    }
  }
  c++;
  return u;
}
