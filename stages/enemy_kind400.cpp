// Kind 400: a still object that nothing in the game spawns; it only leaves
// its opening state, and is never drawn.
#include "stages/enemy_kinds.h"

void UpdateEnemyKind400(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
}
