// Kind 0: a boss-like target that nothing in the game spawns. It stands
// still and fires the stage-4 boss's fourth pattern (the enemy update runs
// that and places its points); its death is here.
#include <cmath>
#include <cstring>

#include "bosses/boss_framework.h"
#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_draw.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

// A medal falling at 1 pixel a frame, centred on (x, y). (Stored with the
// explosion's number as its kind, such an item would be neither drawn nor
// worth anything: a ring of medals is what the death is meant to leave.)
void DropRingMedal(double x, double y) {
  Item item;
  std::memset(static_cast<void*>(&item), 0, sizeof item);
  item.Alive = 1;
  item.Kind = ItemMedal;
  item.PosX = x;
  item.PosY = y;
  item.Angle = 90.0;
  item.VelX = std::cos(90 * RadPerDegree) * 1.0;
  item.VelY = std::sin(90 * RadPerDegree) * 1.0;
  item.Scale = 1.0;
  item.Width = 80;
  item.Height = 80;
  item.BoxLeft = x - 40;
  item.BoxRight = x + 40;
  item.BoxTop = y - 40;
  item.BoxBottom = y + 40;
  AddItem(&item);
}

}  // namespace

void EnemyKind0Death(Enemy* e) {
  const int type = e->KilledInBurst ? 25 : 24;
  for (int k = 0; k < 18; k++) {
    const double a = 20 * k * RadPerDegree;
    DropRingMedal(e->PosX + 80 * std::cos(a), e->PosY + 80 * std::sin(a));
  }
  SpawnEffect(type, e->PosX, e->PosY, 90, 1.0);
  PlaySoundHandle(SoundHandles[SoundExplo], 1, 1);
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
