// ChainEmitter (kind 20): an invisible spawner just outside the play field
// that releases a chain of fifteen EnemyKind19 fighters, one every 8 frames,
// and then removes itself. Its side (p1) goes on to every fighter.
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

const int ReleaseInterval = 8;
const int ChainLength = 15;

}  // namespace

void UpdateChainEmitter(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    const int c = e->SlotCounterB[0];
    int n = e->SlotCounterD[0];
    if (c % ReleaseInterval == 0 && n < ChainLength) {
      SpawnChildEnemy(19, e, e->PosX - 140, e->PosY, TruncToInt(e->Param1), n);
      n++;
    }
    e->SlotCounterB[0] = c + 1;
    e->SlotCounterD[0] = n;
    if (n == ChainLength) e->Phase = 10;
  }
  if (e->Phase == 2) e->Phase = 10;
  // Its score is 0: the rule adds nothing.
  if (e->Phase == 10) FinishDeath(e);
}
