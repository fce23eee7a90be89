/*
 * Turns a point of an enemy's death or break into type 19 debris effects. Each function draws its
 * random speed, heading and offsets in a fixed order and passes them to SpawnEffect or
 * SpawnValueEffect. SpawnDeathBurst adds a blast and the explosion sound before a
 * SpawnDebrisBurst.
 */
#include "core/enemy_debris.h"

#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_patterns.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {
enum { EffectDebris = 19 };
}  // namespace

void SpawnDebrisBurst(double x, double y, int spreadX, int spreadY) {
  const int base = RandomUpTo(120);
  // k is 0, 120 and 240, so the sparks start a third of a turn apart before base and turn are
  // added; a speed draw of 20 flies at 20 / 10 + 0.5 = 2.5.
  for (int k = 0; k < 360; k += 120) {
    const int speed = RandomUpTo(40);
    const int turn = RandomUpTo(30);
    const int dy = RandomSpreadAbs(spreadY);
    const int dx = RandomSpreadAbs(spreadX);
    SpawnEffect(EffectDebris, x + dx, y + dy, k + turn + base, speed / 10.0 + 0.5);
  }
}

void SpawnDebrisPiece(double x, double y, int spreadX, int spreadY, bool upward) {
  const int speed = RandomUpTo(20);
  int heading = 0;
  if (upward) {
    heading = 270 + RandomSpread(80);
  } else {
    heading = RandomUpTo(360);
  }
  const int dy = RandomSpreadAbs(spreadY);
  const int dx = RandomSpreadAbs(spreadX);
  SpawnValueEffect(EffectDebris, 1, 0, x + dx, y + dy, heading, speed * 0.25);
}

void SpawnWreckPiece(double x, double y) {
  const int speed = RandomUpTo(20);
  const int heading = RandomUpTo(360);
  const int ry = RandomUpTo(20);
  const int ay = RandomUpTo(36);
  const int rx = RandomUpTo(20);
  const int ax = RandomUpTo(36);
  SpawnValueEffect(EffectDebris, 1, 0, x + rx * std::cos(10 * ax * RadPerDegree),
                   y + ry * std::sin(10 * ay * RadPerDegree), heading, speed * 0.25);
}

void SpawnDeathBurst(const Enemy* e, int blast, double x, double y, int divisor) {
  // An enemy 160 wide gives a spread of 160 / 2 - 40 = 40 for the blast point.
  const int dx = RandomSpreadAbs(e->Width / 2 - 40);
  const int dy = RandomSpreadAbs(e->Height / 2 - 30);
  SpawnEffect(blast, x + dx, y + dy, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisBurst(x, y, e->Width / divisor, e->Height / divisor);
}
