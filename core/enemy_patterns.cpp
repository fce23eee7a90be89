/*
 * Helpers the enemy patterns share: the difficulty row for four-mode tables, a random spread
 * around zero, zeroing of the pattern counters and the enemy-shot sound, which plays only when its
 * setting is on.
 */
#include "core/enemy_patterns.h"

#include <cstdlib>

#include "core/game_state.h"
#include "core/resources.h"
#include "core/config_file.h"
#include "platform/platform.h"

int ModeRow() {
  if (DifficultyMode >= ModeHeaven && DifficultyMode <= ModeAccel) return DifficultyMode;
  return ModeOriginal;
}

int RandomSpread(int n) {
  // n 0 returns early, so no random draw is consumed.
  if (n == 0) return 0;
  int r = RandomUpTo(n);
  r -= RandomUpTo(n);
  return r;
}

int RandomSpreadAbs(int bound) { return RandomSpread(std::abs(bound)); }

void ResetPatternWork(Enemy* e) {
  e->PatternCounter = 0;
  for (int i = 0; i < 16; i++) {
    e->SlotCounterA[i] = 0;
    e->SlotCounterB[i] = 0;
    e->SlotCounterC[i] = 0;
    e->SlotCounterD[i] = 0;
    e->SlotAngle[i] = 0.0;
  }
}

void PlayEnemyShotSound() {
  if (Config[ConfigEnemyShotSe] != 0) PlaySoundEffect(SoundEShot);
}
