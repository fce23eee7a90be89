// Items: creation, motion by kind, the medal's animation and drawing.
#include "core/item.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/angles.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/state_hash.h"
#include "platform/platform.h"

namespace {

// Homing stops while the ship is entering, exploded, waiting or gone.
bool ShipOutOfReach() {
  return CurrentPlayerState == 1 || CurrentPlayerState == 3 || CurrentPlayerState == 4 ||
         CurrentPlayerState == 10;
}

bool ShipTakesItems() { return CurrentPlayerState == 2 || CurrentPlayerState == 6; }

void HomeOnShip(Item* item, double speed) {
  // Converts atan2's radians to degrees, then rebuilds the velocity from them; this is called
  // every frame, so the item re-aims at the aim point at a constant 8 px per frame.
  item->Angle = std::atan2(PlayerAimY - item->PosY, PlayerAimX - item->PosX) * 180.0 / FloatPi;
  item->VelX = std::cos(item->Angle * RadPerDegree) * speed;
  item->VelY = std::sin(item->Angle * RadPerDegree) * speed;
}

void StopItem(Item* item) {
  item->VelX = 0.0;
  item->VelY = 0.0;
}
}  // namespace

void AddItem(const Item* item) { ItemList.Append(*item); }

Item MakeSingleItem(int itemKind, double x, double y, double speed) {
  Item m;
  // Zeroing every field leaves MoveState, Age and the counters at 0, so the first update runs each
  // kind's setup state.
  std::memset(static_cast<void*>(&m), 0, sizeof m);
  m.Alive = 1;
  m.Kind = itemKind;
  m.PosX = x;
  m.PosY = y;
  m.Angle = 90.0;
  m.VelX = std::cos(90.0 * RadPerDegree) * speed;
  m.VelY = std::sin(90.0 * RadPerDegree) * speed;
  m.Scale = 1.0;
  m.Width = 80;
  m.Height = 80;
  // Half of the fixed 80 x 80 size; UpdateItem recomputes the box the same way after every move.
  m.BoxLeft = x - 40;
  m.BoxRight = x + 40;
  m.BoxTop = y - 40;
  m.BoxBottom = y + 40;
  return m;
}

void AddSingleItem(int itemKind, double x, double y, double speed) {
  const Item m = MakeSingleItem(itemKind, x, y, speed);
  AddItem(&m);
}

void AddMedal(double x, double y, double speed) { AddSingleItem(ItemMedal, x, y, speed); }

void AnimateItem(Item* item) {
  // Worth is held at 8 until age 25, then drops by one each time Age hits a table age exactly: age
  // 25 gives 7 at scale 0.9, and age 55 gives 1 at scale 0.4, which then stays. Age grows only
  // from state 5 on, so the pop-in does not count.
  if (item->Age < 25) {
    item->Value = 8;
  } else {
    // age, worth, scale
    static const struct { int Age, Value; double Scale; } Steps[] = {
        {25, 7, 0.9}, {30, 6, 0.9}, {35, 5, 0.8}, {40, 4, 0.7},
        {45, 3, 0.6}, {50, 2, 0.5}, {55, 1, 0.4},
    };
    for (const auto& s : Steps) {
      if (item->Age == s.Age) {
        item->Value = s.Value;
        item->Scale = s.Scale;
      }
    }
  }
  if (item->MoveState >= 5) item->Age++;

  // First update: the medal shrinks to nothing, then grows by 0.1 a frame, about ten frames,
  // before it starts to fall in state 5.
  if (item->MoveState == 0) {
    item->MoveState = 3;
    item->Scale = 0.0;
  }
  if (item->MoveState == 3) {
    if (item->Scale < 1.0) {
      item->Scale += 0.1;
    } else {
      item->Scale = 1.0;
      item->MoveState = 5;
    }
  }
  // Falling adds 0.15 a frame; from rest VelY passes 2 after 14 frames, and only then can homing
  // start, while the ship is in state 2 or 6.
  if (item->MoveState == 5) {
    item->VelY += 0.15;
    if (item->VelY > 2.0 && ShipTakesItems()) {
      item->MoveState = 10;
      item->Scale = 1.0;
    }
  }
  // When homing is cut off the medal falls again from zero velocity, so it must pass 2 once more
  // before it homes again.
  if (item->MoveState == 10) {
    HomeOnShip(item, 8.0);
    if (ShipOutOfReach()) {
      item->MoveState = 5;
      StopItem(item);
    }
  }
  // Read before the increment, so AnimFrame runs through 0 to 49, one per update.
  item->AnimFrame = item->AnimCounter % 50;
  item->AnimCounter++;
}

namespace {
// Bomb and extra life: a hop up, then a slow sway down.
void MovePrizeItem(Item* item) {
  // Hop of -7, then +0.5 a frame: after 15 steps VelY reaches 0.5 and the item switches to the
  // sway, where VelY swings between 0.1 and 0.5 over 72 frames (360 / 5). Prizes never home.
  switch (item->MoveState) {
    case 0:
      item->VelX = 0.0;
      item->VelY = -7.0;
      item->MoveState = 10;
      break;
    case 10:
      if (item->VelY < 0.5) {
        item->VelY += 0.5;
      } else {
        item->MoveState = 20;
      }
      break;
    case 20:
      item->VelY = 0.3 + 0.2 * std::sin(5.0 * item->StateCounter * RadPerDegree);
      item->StateCounter++;
      break;
    default:
      break;
  }
}

void MoveScoreItem(Item* item) {
  item->Value = 3;
  // The fall speeds up by 0.04 a frame. Homing starts within 160 px of PlayerX/PlayerY, yet it
  // aims at PlayerAimX/PlayerAimY.
  if (item->MoveState == 0) {
    item->VelX = 0.0;
    item->VelY = item->FallSpeed + 1.0;
    item->FallSpeed += 0.04;
    const double dx = PlayerX - item->PosX;
    const double dy = PlayerY - item->PosY;
    if (std::sqrt(dx * dx + dy * dy) <= 160.0) item->MoveState = 10;
  } else if (item->MoveState == 10) {
    HomeOnShip(item, 8.0);
    // Back in state 0 the next update sets VelY to FallSpeed + 1 again, so the stop lasts one
    // frame and the fall keeps its built-up speed.
    if (ShipOutOfReach()) {
      item->MoveState = 0;
      StopItem(item);
    }
  }
  item->AnimFrame = (item->AnimCounter / 4) % 24;
  item->AnimCounter++;
}

void MoveSmallItem(Item* item) {
  item->Age++;
  item->Value = 1;
  if (item->MoveState == 0) {
    item->VelY += 0.1;
    // Homing starts after 10 frames of falling; since the counter is reset on entry, a small item
    // that loses the ship waits another 10 frames before homing again.
    if (item->StateCounter >= 10 && ShipTakesItems()) {
      item->MoveState = 10;
      item->StateCounter = 0;
    } else {
      item->StateCounter++;
    }
  } else if (item->MoveState == 10) {
    HomeOnShip(item, 8.0);
    if (!ShipTakesItems()) {
      item->MoveState = 0;
      StopItem(item);
    }
  }
  item->AnimFrame = (item->AnimCounter / 2) % 24;
  item->AnimCounter++;
}
}  // namespace

void UpdateItem(Item* item) {
  switch (item->Kind) {
    case ItemMedal: AnimateItem(item); break;
    case ItemBomb: case ItemExtraLife: MovePrizeItem(item); break;
    case ItemScore: MoveScoreItem(item); break;
    case ItemSmall: MoveSmallItem(item); break;
    default: break;  // other kinds only drift
  }
  item->PosX += item->VelX;
  item->PosY += item->VelY;
  // Width and Height are ints, so the half size uses integer division: 80 gives 40.
  item->BoxLeft = item->PosX - item->Width / 2;
  item->BoxRight = item->PosX + item->Width / 2;
  item->BoxTop = item->PosY - item->Height / 2;
  item->BoxBottom = item->PosY + item->Height / 2;
}

namespace {
// Any frame outside 0 to 49 maps to handle 0 instead of reading past ItemFrames.
int ItemFrame(int frame) { return frame >= 0 && frame < 50 ? ItemFrames[frame] : 0; }

void DrawCentred(const Item* item, int handle, double scale) {
  DrawImageRotated(static_cast<int>(item->PosX), static_cast<int>(item->PosY), scale, 0.0,
                   handle, 1);
}

// The medal's worth in digits below it, growing with the medal.
void DrawMedalDigits(const Item* item) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", item->Value);
  // Digits grow faster than the medal: Scale 1 gives z 2, and Scale 0.5 gives 0.75. With two
  // digits at z 1, their centres sit at baseX - 8 and baseX + 8.
  const double z = (item->Scale + 1.0) * item->Scale;
  const int baseX = static_cast<int>(item->PosX);
  const int y = static_cast<int>(item->PosY) + 8;
  for (int i = 0; i < n; i++) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Codes of 128 or more are skipped, which keeps the index inside DigitGlyphs.
    if (c == ' ' || c == '_' || c >= 128) continue;
    const double x = baseX - (16 * n - 16) * z * 0.5 + 16 * z * i;
    DrawImageRotated(static_cast<int>(x), y, z, 0.0, DigitGlyphs[c], 1);
  }
}
}  // namespace

void DrawItem(Item* item) {
  // Kinds outside 0 to 4 draw nothing.
  if (item->Kind < ItemMedal || item->Kind > ItemSmall) return;
  SetBlendMode(BlendAlpha, 255);
  switch (item->Kind) {
    case ItemMedal:
      DrawCentred(item, ItemFrame(item->AnimFrame), item->Scale);
      DrawMedalDigits(item);
      break;
    case ItemBomb: DrawCentred(item, ImageOf(PicBomb_item), 1.0); break;
    case ItemExtraLife: DrawCentred(item, ImageOf(Pic1up), 1.0); break;
    case ItemScore: DrawCentred(item, ItemFrame(item->AnimFrame), 1.0); break;
    case ItemSmall: DrawCentred(item, ItemFrame(item->AnimFrame), 0.5); break;
    default: break;
  }
}

void ClearItems() { ItemList.Clear(); }

void HashItems(StateHasher& h) {
  // Every field is hashed in a fixed order, Alive included, so adding, removing or reordering a
  // field changes every hash value.
  ItemList.ForEach([&](Item& i) {
    h.AddValue(i.Alive); h.AddValue(i.PosX); h.AddValue(i.PosY); h.AddValue(i.VelX);
    h.AddValue(i.VelY); h.AddValue(i.FallSpeed); h.AddValue(i.Angle); h.AddValue(i.Scale);
    h.AddValue(i.BoxLeft); h.AddValue(i.BoxRight); h.AddValue(i.BoxTop); h.AddValue(i.BoxBottom);
    h.AddValue(i.Kind); h.AddValue(i.Width); h.AddValue(i.Height); h.AddValue(i.AnimCounter);
    h.AddValue(i.AnimFrame); h.AddValue(i.MoveState); h.AddValue(i.StateCounter);
    h.AddValue(i.Age); h.AddValue(i.Value); h.AddValue(i.ScoreGiven);
  });
}
