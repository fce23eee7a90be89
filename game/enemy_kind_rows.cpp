// Every enemy kind's row: what the enemy pass calls for its frame, its drawing
// and its hit rectangles.
#include "bosses/boss_operations.h"
#include "core/enemy_kind_table.h"
#include "stages/enemy_kinds.h"

namespace {

// clang-format off
constexpr EnemyKindRow Rows[] = {
  // kind  frame                    drawing                  hit rectangles
  // Regular kinds and special objects.
  {0,   UpdateEnemyKind0,        DrawEnemyKind0,         nullptr},
  {1,   UpdateHoverFighter,      DrawSmallFighter,       nullptr},
  {2,   UpdateTripleGunship,     DrawTripleGunship,      nullptr},
  {3,   UpdateSwivelTurret,      DrawSwivelTurret,       nullptr},
  {4,   UpdateEnemyKind4,        DrawEnemyKind4,         nullptr},
  {5,   UpdateEnemyKind5,        DrawEnemyKind5,         nullptr},
  {6,   UpdateEnemyKind6,        DrawEnemyKind6,         nullptr},
  {7,   UpdateHomingFighter,     DrawSmallFighter,       nullptr},
  {8,   UpdateTurretUnit,        DrawTurretUnit,         nullptr},
  {9,   UpdateEnemyKind9,        DrawEnemyKind9,         nullptr},
  {10,  UpdateEnemyKind10,       DrawEnemyKind10,        nullptr},
  {11,  UpdateEnemyKind11,       DrawEnemyKind11,        nullptr},
  {12,  UpdateEnemyKind12,       DrawEnemyKind12,        nullptr},
  {13,  UpdateEnemyKind13,       DrawEnemyKind13,        nullptr},
  {14,  UpdateEnemyKind14,       DrawEnemyKind14,        nullptr},
  {15,  UpdateEnemyKind15,       DrawEnemyKind15,        nullptr},
  {16,  UpdateEnemyKind16,       DrawEnemyKind16,        nullptr},
  {17,  UpdateEnemyKind17,       DrawEnemyKind17,        nullptr},
  {18,  UpdateEnemyKind18,       DrawEnemyKind18,        nullptr},
  {19,  UpdateEnemyKind19,       DrawEnemyKind19,        nullptr},
  {20,  UpdateChainEmitter,      nullptr,                nullptr},
  {21,  UpdateEnemyKind21,       DrawEnemyKind21,        nullptr},
  {22,  UpdateEnemyKind22,       DrawEnemyKind9,         nullptr},   // kind 9's pictures
  {23,  UpdateEnemyKind23,       DrawEnemyKind23,        nullptr},
  {24,  UpdateEnemyKind24,       DrawEnemyKind24,        nullptr},
  {25,  UpdateEnemyKind25,       DrawEnemyKind25,        nullptr},
  {26,  UpdateEnemyKind26,       DrawEnemyKind26,        nullptr},
  {27,  UpdateEnemyKind27,       DrawEnemyKind27,        nullptr},
  {28,  UpdateEnemyKind28,       DrawEnemyKind28,        nullptr},
  {29,  UpdateEnemyKind29,       DrawEnemyKind29,        nullptr},
  {30,  UpdateEnemyKind30,       DrawEnemyKind30,        nullptr},
  {31,  UpdateEnemyKind31,       DrawEnemyKind31,        nullptr},
  {32,  UpdateEnemyKind32,       DrawEnemyKind32,        nullptr},
  {33,  UpdateEnemyKind33,       DrawEnemyKind33,        nullptr},
  {34,  UpdateEnemyKind34,       DrawEnemyKind34,        nullptr},
  {300, RunFormationSpawner,     nullptr,                nullptr},
  {310, UpdateGroundMark,        DrawGroundMark,         nullptr},
  {311, UpdateGroundMark,        DrawGroundMark,         nullptr},
  {312, UpdateGroundWreck,       DrawGroundWreck,        nullptr},
  {320, UpdateBoxObject,         DrawBoxObject,          nullptr},
  {400, UpdateEnemyKind400,      nullptr,                nullptr},
  {410, RunEndingRiser,          DrawEndingRiser,        nullptr},
  {420, RunEndingShip,           DrawEndingShip,         nullptr},
  {430, UpdateBackdropObject,    DrawBackdropObject,     nullptr},

  // Mid-bosses and bosses.
  {100, UpdateStage1Midboss,     DrawStage1Midboss,      nullptr},
  {101, UpdateStage1MidbossPart, DrawStage1MidbossPart,  nullptr},
  {110, UpdateStage2Midboss,     DrawStage2Midboss,      nullptr},
  {120, UpdateStage3Midboss,     DrawStage3Midboss,      nullptr},
  {121, UpdateStage3MidbossPod,  DrawStage3MidbossPod,   LayoutStage3MidbossPodHitRects},
  {130, UpdateStage4Midboss,     DrawStage4Midboss,      nullptr},
  {140, UpdateStage5Midboss,     DrawStage5Midboss,      LayoutStage5MidbossHitRects},
  {200, UpdateStage1Boss,        DrawStage1Boss,         nullptr},
  {201, UpdateStage1BossPreform, DrawStage1BossPreform,  nullptr},
  {202, UpdateStage1BossPart,    DrawStage1BossPart,     nullptr},
  {210, UpdateStage2Boss,        DrawStage2Boss,         nullptr},
  {220, UpdateStage3Boss,        DrawStage3Boss,         nullptr},
  {221, UpdateStage3BossDrone,   DrawStage3BossDrone,    nullptr},
  {230, UpdateStage4Boss,        DrawStage4Boss,         nullptr},
  {240, UpdateStage5Boss,        DrawStage5Boss,         nullptr},
  {241, UpdateOrbRing,           DrawOrbRing,            nullptr},
  {250, UpdateExtraBoss,         DrawExtraBoss,          nullptr},
  {251, RunExtraBossEmitter,     DrawExtraBossEmitter,   nullptr},
  {252, UpdateExtraBossMine,     DrawExtraBossMine,      nullptr},
  {253, RunExtraBossTurret,      DrawExtraBossTurret,    nullptr},
};
// clang-format on

// The rows by kind, made when the program is built.
enum { KindLimit = 431 };
// A table indexed directly by kind number, 0 to 430. Each slot either holds a row from Rows or,
// for a kind without one, a row with that kind's own number and no functions.
struct KindIndex {
  EnemyKindRow Of[KindLimit];
};

// Runs during compilation. It first fills every slot with an empty row, then copies each row of
// Rows into the slot named by its kind. For example, slot 300 gets RunFormationSpawner, while slot
// 35 stays {35, nullptr, nullptr, nullptr}.
constexpr KindIndex MakeKindIndex() {
  KindIndex index{};
  for (int k = 0; k < KindLimit; k++) index.Of[k] = {k, nullptr, nullptr, nullptr};
  // A later row would silently overwrite an earlier one of the same kind. RowsFitTheIndex rules
  // that out before the index is built.
  for (const EnemyKindRow& row : Rows) index.Of[row.Kind] = row;
  return index;
}

// One row a kind, each within the index.
constexpr bool RowsFitTheIndex() {
  // Each row counts every row of its kind, itself included, so a count of exactly 1 means the kind
  // is not repeated. The check is quadratic, but it costs nothing at run time.
  for (const EnemyKindRow& row : Rows) {
    // Kind 430 fits and kind 431 does not. A new kind above 430 needs a larger KindLimit.
    if (row.Kind < 0 || row.Kind >= KindLimit) return false;
    int count = 0;
    for (const EnemyKindRow& other : Rows) count += other.Kind == row.Kind;
    if (count != 1) return false;
  }
  return true;
}
// A duplicated or out-of-range kind stops the build here, before any lookup can return the wrong
// row.
static_assert(RowsFitTheIndex(), "a kind with two rows, or one the index cannot hold");

// Built during compilation, so the table needs no start-up work and does not depend on the order
// in which other globals are set up.
constexpr KindIndex Index = MakeKindIndex();
// Kind -1 sets a lookup outside 0 to 430 apart from an in-range kind without a row, which keeps
// its own number. Both carry null functions.
constexpr EnemyKindRow NoRow = {-1, nullptr, nullptr, nullptr};

}  // namespace

// A constant-time lookup. For example, kind 22 yields UpdateEnemyKind22 with kind 9's drawing,
// kind 35 yields null functions, and kind 431 yields NoRow. Callers must check each function for
// null before calling it.
const EnemyKindRow& EnemyKindRowOf(int kind) {
  if (kind < 0 || kind >= KindLimit) return NoRow;
  return Index.Of[kind];
}
