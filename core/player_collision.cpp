// The ship's hit box against enemy bullets, enemy bodies and items.
#include "core/box_touch.h"
#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_bullet.h"
#include "core/enemy_hits.h"
#include "core/item.h"
#include "core/player.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {
// The box is given as left, right, top, bottom, the same order BoxesTouch takes for the ship's own
// box.
bool TouchesShip(double left, double right, double top, double bottom) {
  return BoxesTouch(PlayerBoxLeft, PlayerBoxRight, PlayerBoxTop, PlayerBoxBottom, left, right,
                    top, bottom);
}

// Only the first touching bullet counts in a frame. Bullets already ended
// (off the screen, or touched on an earlier frame) are not tested again.
void HitTestBullets(bool* touched) {
  *touched = false;
  for (EnemyBullet* b = EnemyBulletList.First(); b != nullptr; b = EnemyBulletList.NextOf(b)) {
    if (!b->Alive) continue;
    if (!TouchesShip(b->HitLeft, b->HitRight, b->HitTop, b->HitBottom)) continue;
    // Large bullet types are not ended by touching the ship and keep flying. A smaller bullet
    // ends, with an effect-16 burst only if it is still on the screen.
    if (!IsLargeBulletType(b->Type)) {
      b->Alive = 0;
      if (!b->OffScreen) SpawnEffect(16, b->PosX, b->PosY, b->Angle, b->Speed);
    }
    // While InvincibleTimer runs, the touch still counts and still ends a small bullet, but no hit
    // is taken.
    if (InvincibleTimer == 0) PlayerHit();
    *touched = true;
    return;
  }
}

bool BodyTouchesShip(const Enemy* e) {
  double lefts[EnemyHitRects], tops[EnemyHitRects];
  double rights[EnemyHitRects], bottoms[EnemyHitRects];
  CopyEnemyHitRects(e, lefts, tops, rights, bottoms);
  int count = e->HitRectCount;
  // The count is clamped to the size of the local arrays; a count of zero or less gives false.
  if (count > EnemyHitRects) count = EnemyHitRects;
  for (int i = 0; i < count; i++) {
    if (TouchesShip(lefts[i], rights[i], tops[i], bottoms[i])) return true;
  }
  return false;
}
}  // namespace

void HitTestPlayer() {
  if (CurrentPlayerState != 2) return;
  bool touched = false;
  HitTestBullets(&touched);
  // If PlayerHit moved the player out of state 2, the test ends here. Otherwise enemy bodies are
  // tested next, unless the player is invincible.
  if (touched && CurrentPlayerState != 2) return;
  if (InvincibleTimer != 0) return;
  for (Enemy* e = EnemyList.First(); e != nullptr; e = EnemyList.NextOf(e)) {
    if (!e->Alive) continue;
    // Enemies in these two modes have no body contact with the ship.
    if (e->ShotCollisionMode == CollideNothing || e->ShotCollisionMode == CollideShotsOnly) {
      continue;
    }
    if (BodyTouchesShip(e)) {
      PlayerHit();
      return;
    }
  }
}

void CollectItems() {
  // Value popups drift upward and toward the middle of the screen: 315 degrees (up-right) from the
  // left half, 225 degrees (up-left) from the right half.
  const double heading = PlayerX < 320 ? 315.0 : 225.0;
  for (Item* item = ItemList.First(); item != nullptr; item = ItemList.NextOf(item)) {
    if (!item->Alive) continue;
    if (!TouchesShip(item->BoxLeft, item->BoxRight, item->BoxTop, item->BoxBottom)) continue;
    switch (item->Kind) {
      case ItemMedal:
        PlaySoundEffect(SoundItem);
        CollectedItemCount += item->Value;
        break;
      case ItemBomb:
        SpawnValueEffect(2, 0, 0, PlayerX, PlayerY - 40, heading, 1.0);
        PlaySoundEffect(SoundItemBomb);
        Bombs++;
        break;
      case ItemExtraLife:
        SpawnValueEffect(3, 0, 0, PlayerX, PlayerY - 40, heading, 1.0);
        PlaySoundEffect(SoundExtend);
        Lives++;
        break;
      default:
        break;
    }
    // Both kinds pay Value × 100 points; a medal of Value 3 gives 300. The award is kept in
    // ScoreGiven and shown by effect 5.
    if (item->Kind == ItemMedal || item->Kind == ItemScore) {
      item->ScoreGiven = item->Value * 100;
      AddScore(item->ScoreGiven);
      SpawnValueEffect(5, item->Value, item->ScoreGiven, item->PosX, item->PosY, heading, 1.0);
    }
    // Every touched item ends here, even a kind the switch ignores.
    item->Alive = 0;
  }
}
