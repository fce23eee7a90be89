// The pattern work the regular kinds and the bosses share: the difficulty
// rows of their tables, the random spread, the pattern counters and the
// enemy-shot sound.
#pragma once

#include "core/enemy.h"

// DifficultyMode values.
enum { ModeHeaven = 0, ModeOriginal = 1, ModeHell = 2, ModeAccel = 3 };

// The row of a four-mode table (HEAVEN, ORIGINAL, HELL, ACCEL) for the
// current DifficultyMode; a mode outside them reads as ORIGINAL.
int ModeRow();

// RandomUpTo(n) - RandomUpTo(n), drawn in that order; 0 without a draw for n 0.
int RandomSpread(int n);
// RandomSpread of |bound|.
int RandomSpreadAbs(int bound);

// Zeroes PatternCounter, the four slot arrays and SlotAngle (step numbers and
// frame counters stay).
void ResetPatternWork(Enemy* e);

// The enemy-shot sound, only while the ENEMY SHOT SE setting is on.
void PlayEnemyShotSound();
