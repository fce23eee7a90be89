/*
 * Defines the seven global object lists the header declares; each one starts empty.
 */
#include "core/object_lists.h"

ObjectList<Enemy> EnemyList;
ObjectList<EnemyBullet> EnemyBulletList;
ObjectList<Effect> EffectList;
ObjectList<Item> ItemList;
ObjectList<PlayerShot> PlayerShotList;
ObjectList<GamePanel> PanelList;
ObjectList<SweepRecord> SweepList;
