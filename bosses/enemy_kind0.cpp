// Kind 0: a boss-like target that nothing in the game spawns. It stands
// still and fires the stage-4 boss's fourth pattern from the stage-4 boss's
// points.
#include <cmath>

#include "bosses/boss_operations.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_draw.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

void RunKind0Step(Enemy* e) { Stage4BossPattern4(e); }

}  // namespace

// Its ring of medals is made of items of the medal kind: the explosion's number
// as their kind would make items neither drawn nor worth anything.
void EnemyKind0Death(Enemy* e) {
  const int type = e->KilledInBurst ? 25 : 24;
  for (int k = 0; k < 18; k++) {
    const double a = 20 * k * RadPerDegree;
    AddSingleItem(ItemMedal, e->PosX + 80 * std::cos(a), e->PosY + 80 * std::sin(a));
  }
  SpawnEffect(type, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  OpenPanel(PanelStageClear);
  ApplyScoreRule(e);
  ClearEnemy(e);
}

// It wears the extra boss's pictures: the two halves beside the body, where
// the extra boss shows them unfolded, then the body's four frames.
void DrawEnemyKind0(Enemy* e) {
  const double spread = 40;
  DrawEnemySprite(ImageOf(PicEmy250_half_l), e->TintState, e->PosX - spread, e->PosY, 1.0, 0.0, 255);
  DrawEnemySprite(ImageOf(PicEmy250_half_r), e->TintState, e->PosX + spread, e->PosY, 1.0, 0.0, 255);
  DrawEnemySprite(ImageOf(PicEmy250, (e->AnimationCounter / 8) % 4), e->TintState, e->PosX, e->PosY,
                  1.0, 0.0, 255);
  e->AnimationCounter++;
}

void UpdateEnemyKind0(Enemy* e) {
  RunStateSkeleton(e, RunKind0Step, EnemyKind0Death);
  if (!e->Alive) return;
  Stage4BossPlaceAnchors(e);
  Stage4BossPlaceMuzzles(e);
}
