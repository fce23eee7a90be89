// Items: medals, bomb and extra-life items, score and small items. The ship's
// touch tests (HitTestPlayer, CollectItems) are declared with the player block.
#pragma once

#include "core/object_list.h"

struct StateHasher;

struct Item {
  unsigned char Alive;
  double PosX, PosY;
  double VelX, VelY;
  double FallSpeed;
  double Angle;
  double Scale;
  double BoxLeft, BoxRight, BoxTop, BoxBottom;   // pick-up rectangle
  int Kind;                       // ItemKind 0..4
  int Width, Height;              // 80 x 80 from every creator
  int AnimCounter, AnimFrame;
  int MoveState;
  int StateCounter;
  int Age;
  int Value;
  int ScoreGiven;
};

extern ObjectList<Item> ItemList;

enum { ItemMedal = 0, ItemBomb = 1, ItemExtraLife = 2, ItemScore = 3, ItemSmall = 4 };

// Appends a copy of a filled item.
void AddItem(const Item* item);
// An item of `itemKind` centred on (x, y), heading down at `speed`: 1 as an
// enemy's drop makes it, 0 at rest.
Item MakeSingleItem(int itemKind, double x, double y, double speed);
// Such an item appended with AddItem.
void AddSingleItem(int itemKind, double x, double y, double speed = 1.0);
// A medal made that way.
void AddMedal(double x, double y, double speed);
// One frame of one live item: its motion by kind, the move, the pick-up box.
void UpdateItem(Item* item);
// The medal's motion: pop-in, fall, homing, and its worth by age.
void AnimateItem(Item* item);
void DrawItem(Item* item);
void ClearItems();

void HashItems(StateHasher& h);
