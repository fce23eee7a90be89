// The calls the enemy pass makes of each kind: one row a kind, all of them in
// game/enemy_kind_rows.cpp, above the kinds, so that the pass reaches every
// kind without naming one.
#pragma once

#include "core/enemy.h"

struct EnemyKindRow {
  int Kind;
  void (*Update)(Enemy*);      // its part of the frame, before the shared tail; null: none
  void (*Draw)(Enemy*);        // before the life gauge; null: nothing
  void (*LayoutHits)(Enemy*);  // its hit rectangles; null: its rows of the rectangle table
};

// The row of `kind`; a kind without one has no calls.
const EnemyKindRow& EnemyKindRowOf(int kind);
