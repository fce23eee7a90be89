// The seven object lists of the game, created empty before the entry point
// runs and destroyed at exit (defined in core/object_lists.cpp).
#pragma once

#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_bullet.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/player_shot.h"
#include "core/sweep.h"

extern ObjectList<Enemy> EnemyList;
extern ObjectList<EnemyBullet> EnemyBulletList;
extern ObjectList<Effect> EffectList;
extern ObjectList<Item> ItemList;
extern ObjectList<PlayerShot> PlayerShotList;
extern ObjectList<GamePanel> PanelList;
extern ObjectList<SweepRecord> SweepList;
