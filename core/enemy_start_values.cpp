// The start values of every enemy kind: one table row per kind, then the few
// values a row cannot hold (angles to the player, sizes by spawn parameter).
#include <cmath>

#include "core/angles.h"
#include "core/enemy.h"
#include "core/enemy_aim.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/progress_file.h"
#include "platform/platform.h"

namespace {

// Life and time limit by phase; a limit of 0 in the table means none (-1).
struct EnemyStartRow {
  // The key FindStartRow looks for; a kind with no row gets only InitEnemy's common values and
  // keeps ClearEnemy's zeros and -1 limits.
  int Kind;
  // Copied to the record; the shared tail also uses them as the margin beyond the 140..500 by
  // 0..480 field past which a present enemy counts as escaped.
  int Width, Height;
  // Ascending layer is the order the enemy manager keeps its list in; kind 320 replaces this value
  // by p1.
  int DrawLayer;
  // Entries left out of a row's braces are 0; each is copied to PhaseMaxLife and, later in
  // InitEnemy, to PhaseLife.
  int Life[8];
  // Only nonzero entries are written, so 0 leaves ClearEnemy's -1: the shared tail counts down
  // only positive limits and PhaseRule times out only on exactly 0. Kind 200's {0, 6000, 0, 6000}
  // gives phases 1 and 3 6000 frames each.
  int Limit[8];
  // Becomes both BreakGaugeCapacity and, in InitEnemy, the starting BreakGauge.
  int BreakGauge;
  // Added by ApplyScoreRule unless the enemy escaped or timed out.
  int KillScore;
  int ItemCount;
  int Collision;
  int GaugeOffsetY;
};

// Regular kinds hold their life in state 1 (and 3 where they have a second
// life); mid-bosses in phase 1; bosses in the attack phases 1, 3, 5 and 7.
const EnemyStartRow StartRows[] = {
    // kind  w    h   layer  life by phase                    limit by phase           break  score  items coll gauge
    {0,   160, 120, 0,   {0, 300000},                     {0, 9999, 0, 9999},          0,    0,      0,  0,   0},
    {1,   80,  80,  100, {0, 50},                         {},                          0,    100,    1,  0,   -40},
    {2,   180, 120, 99,  {0, 480},                        {},                          0,    500,    3,  0,   -40},
    {3,   180, 180, 60,  {0, 1000},                       {},                          0,    1000,   4,  3,   -40},
    {4,   64,  64,  60,  {0, 120},                        {},                          0,    100,    1,  3,   0},
    {5,   260, 200, 60,  {0, 4000},                       {},                          0,    4000,   12, 3,   0},
    {6,   200, 144, 90,  {0, 720},                        {},                          0,    800,    6,  0,   0},
    {7,   80,  80,  100, {0, 50},                         {},                          0,    100,    3,  0,   -40},
    {8,   72,  72,  60,  {0, 50},                         {},                          0,    100,    1,  3,   -40},
    {9,   300, 200, 80,  {0, 7200},                       {},                          0,    7200,   12, 0,   0},
    {10,  200, 192, 60,  {0, 10000},                      {},                          0,    12000,  12, 3,   0},
    {11,  180, 180, 60,  {0, 1600},                       {},                          0,    1600,   6,  3,   0},
    {12,  128, 64,  50,  {0, 1200},                       {},                          0,    0,      3,  3,   0},
    {13,  200, 200, 90,  {0, 900},                        {},                          0,    900,    6,  3,   0},
    {14,  240, 180, 80,  {0, 10000},                      {},                          0,    10000,  16, 0,   0},
    {15,  180, 120, 90,  {0, 640},                        {},                          0,    700,    4,  0,   -60},
    {16,  96,  96,  95,  {0, 250},                        {},                          0,    300,    2,  0,   0},
    {17,  180, 220, 60,  {0, 1000, 0, 9999},              {},                          0,    1000,   6,  3,   -64},
    {18,  160, 120, 95,  {0, 500},                        {},                          0,    500,    4,  0,   -40},
    {19,  120, 120, 99,  {0, 50},                         {},                          0,    200,    1,  0,   0},
    {20,  10,  10,  50,  {0, 9999},                       {},                          0,    0,      0,  1,   0},
    {21,  160, 120, 95,  {0, 300},                        {},                          0,    300,    4,  0,   -40},
    {22,  300, 200, 80,  {0, 12000},                      {},                          0,    10000,  15, 0,   0},
    {23,  300, 440, 59,  {0, 5000},                       {},                          0,    5000,   15, 3,   -120},
    {24,  400, 160, 60,  {0, 3000},                       {},                          0,    3000,   12, 3,   -40},
    {25,  240, 180, 80,  {0, 9000},                       {},                          0,    9000,   12, 0,   -40},
    {26,  120, 120, 60,  {0, 600},                        {},                          0,    600,    3,  3,   -40},
    {27,  120, 120, 60,  {0, 3000},                       {},                          0,    3000,   6,  3,   -40},
    {28,  240, 180, 80,  {0, 12000},                      {},                          0,    12000,  15, 0,   -40},
    {29,  160, 160, 90,  {0, 2000},                       {},                          0,    2000,   5,  0,   -40},
    {30,  320, 240, 80,  {0, 6400},                       {},                          0,    10000,  15, 0,   -40},
    {31,  160, 100, 99,  {0, 900},                        {},                          0,    3000,   5,  0,   -40},
    {32,  280, 240, 80,  {0, 9000, 0, 9000},              {},                          0,    20000,  30, 0,   0},
    {33,  300, 480, 50,  {0, 3000},                       {},                          0,    10000,  30, 1,   -200},
    {34,  80,  80,  60,  {0, 1000},                       {},                          0,    1500,   3,  0,   -40},
    // mid-bosses and their parts (101 and 121 depend on the slot in p1: see below)
    {100, 200, 200, 70,  {0, 12000},                      {},                          6000, 50000,  30, 0,   0},
    {101, 200, 200, 69,  {0, 2400},                       {},                          0,    10000,  15, 0,   0},
    {110, 320, 240, 60,  {0, 50000},                      {},                          6000, 50000,  30, 1,   0},
    {120, 320, 240, 60,  {0, 20000},                      {},                          5000, 60000,  30, 0,   0},
    {121, 40,  40,  60,  {},                              {},                          0,    0,      0,  3,   0},
    {130, 160, 160, 70,  {0, 55000},                      {},                          7000, 70000,  30, 0,   -40},
    {140, 320, 240, 70,  {0, 56000},                      {},                          6000, 80000,  30, 0,   0},
    // bosses and their parts
    {200, 400, 240, 70,  {0, 40000, 0, 60000},            {0, 6000, 0, 6000},          5000, 100000, 50, 1,   0},
    {201, 400, 240, 70,  {},                              {},                          0,    0,      0,  1,   0},
    {202, 120, 80,  80,  {0, 999999},                     {},                          0,    0,      0,  2,   0},
    {210, 300, 320, 70,  {0, 70000, 0, 80000},            {0, 7000, 0, 8000},          7500, 200000, 50, 1,   0},
    {220, 400, 240, 70,  {0, 80000, 0, 80000},            {0, 8000, 0, 8000},          8000, 300000, 50, 1,   0},
    {221, 40,  40,  69,  {0, 500},                        {0, 1000},                   0,    0,      0,  0,   -40},
    {230, 240, 240, 70,  {0, 90000, 0, 40000, 0, 40000},  {0, 9000, 0, 8000, 0, 7000}, 8000, 400000, 50, 1,   -40},
    {240, 400, 400, 60,  {0, 72000, 0, 44000, 0, 50000, 0, 64000},
                         {0, 7200, 0, 5000, 0, 5000, 0, 7200},                         8000, 500000, 50, 1,   -120},
    {241, 0,   0,   110, {0, 9999},                       {},                          0,    0,      0,  2,   0},
    {250, 112, 144, 70,  {0, 72000, 0, 50000, 0, 60000, 0, 45000},
                         {0, 8000, 0, 8000, 0, 8000, 0, 8000},                         9000, 500000, 50, 1,   -40},
    {251, 112, 112, 100, {0, 3000},                       {},                          0,    0,      0,  2,   0},
    {252, 40,  40,  110, {0, 100},                        {0, 1000},                   0,    0,      0,  0,   -40},
    {253, 32,  32,  50,  {0, 3000},                       {},                          0,    0,      0,  1,   0},
    // special objects (311's size and 320's layer depend on p1: see below)
    {300, 40,  40,  100, {0, 9999},                       {},                          0,    0,      0,  1,   0},
    {310, 40,  40,  50,  {0, 99999},                      {},                          0,    0,      0,  1,   0},
    {311, 80,  80,  50,  {0, 99999},                      {},                          0,    0,      0,  1,   0},
    {312, 400, 240, 45,  {},                              {},                          0,    0,      0,  4,   0},
    {320, 64,  64,  65,  {0, 160, 0, 160},                {},                          0,    0,      0,  3,   0},
    {400, 64,  200, 55,  {0, 240, 0, 240},                {},                          0,    0,      0,  4,   0},
    {410, 64,  200, 55,  {0, 9999},                       {},                          0,    0,      0,  4,   0},
    {420, 360, 200, 100, {0, 3000},                       {},                          0,    1000,   3,  0,   0},
    {430, 400, 240, 30,  {0, 3000},                       {},                          0,    0,      0,  1,   0},
};

// Linear search in table order; returns nullptr for a kind with no row, and InitEnemy then skips
// both WriteRow and WriteKindExtras.
const EnemyStartRow* FindStartRow(int kind) {
  for (const EnemyStartRow& row : StartRows) {
    if (row.Kind == kind) return &row;
  }
  return nullptr;
}

// The progress slot a boss's creation marks: 11 to 16, or 0 for other kinds.
int BossProgressSlot(int kind) {
  // Only the six main bosses map to a slot; their parts (201, 221 and the like) return 0 and mark
  // nothing.
  switch (kind) {
    case 200: return 11;
    case 210: return 12;
    case 220: return 13;
    case 230: return 14;
    case 240: return 15;
    case 250: return 16;
    default: return 0;
  }
}

// A p1 made a whole number for the sizes it scales, kept to a sane range.
int TruncatedParam(double p) {
  // Written as a negated comparison so that NaN also lands here and yields -1000.
  if (!(p > -1000.0)) return -1000;
  if (p > 1000.0) return 1000;
  // The cast truncates toward zero: 2.9 gives 2, -0.5 gives 0.
  return static_cast<int>(p);
}

// Relies on the record having been cleared first, because zero time limits are skipped rather than
// written.
void WriteRow(Enemy* e, const EnemyStartRow& row) {
  e->Width = row.Width;
  e->Height = row.Height;
  e->DrawLayer = row.DrawLayer;
  for (int p = 0; p < 8; p++) {
    e->PhaseMaxLife[p] = row.Life[p];
    if (row.Limit[p] != 0) e->PhaseTimeLimit[p] = row.Limit[p];
  }
  e->BreakGaugeCapacity = row.BreakGauge;
  e->KillScore = row.KillScore;
  e->ItemCount = row.ItemCount;
  e->ShotCollisionMode = row.Collision;
  e->GaugeOffsetY = row.GaugeOffsetY;
}

// The values of the "further start values" column and the rows that depend on p1.
void WriteKindExtras(Enemy* e) {
  // p1 and p2 keep the spawn values even after cases 3 and 26 overwrite Param1 with an aim angle.
  const double p1 = e->Param1;
  const double p2 = e->Param2;
  switch (e->Kind) {
    case 0: e->FormState = 10; break;
    case 1: e->Facing = 90.0; break;
    // Kind 3 keeps its aim at spawn time in Param1, discarding the spawn parameter.
    case 3: e->Param1 = AngleToPlayer(e->PosX, e->PosY); break;
    case 4: e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY); break;
    case 7: e->Facing = 90.0; break;
    case 8:
      e->Facing = 90.0;
      e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
      e->MoveSpeed = 1.0;
      break;
    case 11: case 12: case 13: e->TurretAngle[0] = 90.0; break;
    case 16: e->TurretAngle[0] = AngleToPlayer(e->PosX, e->PosY); break;
    case 17: case 23: {
      // One angle serves both turrets, so they start aimed together at the player.
      double a = AngleToPlayer(e->PosX, e->PosY);
      e->TurretAngle[0] = a;
      e->TurretAngle[1] = a;
      break;
    }
    // p1 picks the side: exactly 0 gives -280, any other value 280.
    case 24: e->PartX[0] = p1 == 0.0 ? -280.0 : 280.0; break;
    case 26: e->Param1 = AngleToPlayer(e->PosX, e->PosY); break;
    case 27: e->Facing = 180.0; e->MoveMode = 2; break;
    case 34: e->Facing = 90.0; break;
    case 101:
      // Slots 0 and 1 are the pods, 2 the centre piece; any other slot has no
      // life and drops nothing.
      if (p1 == 2.0) {
        // Slot 2 is resized to 400 by 160 and drops 20 items; its life stays the row's 2400.
        e->Width = 400;
        e->Height = 160;
        e->ItemCount = 20;
      } else if (p1 != 0.0 && p1 != 1.0) {
        // Life is cleared here, before InitEnemy copies PhaseMaxLife into PhaseLife, so the part
        // starts with none.
        e->PhaseMaxLife[1] = 0;
        e->ItemCount = 0;
      }
      break;
    case 121:
      // Slots 1 and 2 get 4000 life, 3 and 4 get 6000, whole slots 5 to 8 get 2000; any other p1
      // keeps the row's empty life, no score and no items.
      if (p1 == 1.0 || p1 == 2.0) {
        e->PhaseMaxLife[1] = 4000; e->KillScore = 5000; e->ItemCount = 5;
      } else if (p1 == 3.0 || p1 == 4.0) {
        e->PhaseMaxLife[1] = 6000; e->KillScore = 7000; e->ItemCount = 7;
      } else if (p1 >= 5.0 && p1 <= 8.0 && p1 == std::trunc(p1)) {
        e->PhaseMaxLife[1] = 2000; e->KillScore = 3000; e->ItemCount = 3;
      }
      break;
    case 130:
      // Entries 1 to 8 start at the spawn point; entry 0 is not written here.
      for (int i = 1; i <= 8; i++) {
        e->AnchorX[i] = e->PosX;
        e->AnchorY[i] = e->PosY;
      }
      break;
    case 140:
      for (int i = 0; i < 8; i++) {
        // Chained assignment: all three part sets start at the spawn point.
        e->PartX[i] = e->Part2X[i] = e->Part3X[i] = e->PosX;
        e->PartY[i] = e->Part2Y[i] = e->Part3Y[i] = e->PosY;
      }
      // Replaces ClearEnemy's 16; CopyEnemyHitRects copies the first HitRectCount rectangles into
      // arrays of 48.
      e->HitRectCount = 30;
      break;
    case 200: case 220:
      e->Facing = 90.0;
      e->PartX[0] = -400.0;
      e->PartX[1] = 400.0;
      break;
    case 201: e->Scale = 0.5; e->VelY = -1.5; break;
    case 202: e->Scale = 0.5; break;
    case 210:
      e->Facing = 90.0;
      e->PartX[0] = -400.0;
      e->PartX[1] = 400.0;
      e->TurretAngle[0] = 90.0;
      break;
    case 221: {
      if (p1 == 3.0) {
        // Slot 3 draws its speed: a RandomUpTo(20) of 7 gives 2.7; other slots move at 4.0.
        int r = RandomUpTo(20);
        e->MoveSpeed = 2.0 + 0.1 * r;
      } else {
        e->MoveSpeed = 4.0;
      }
      // p2 is a heading in degrees, used for both Facing and the velocity: p2 90 at speed 4 gives
      // VelX about 0 and VelY 4.
      e->Facing = p2;
      e->VelX = std::cos(p2 * RadPerDegree) * e->MoveSpeed;
      e->VelY = std::sin(p2 * RadPerDegree) * e->MoveSpeed;
      break;
    }
    case 240: e->Scale = 1.0; break;
    case 241:
      for (int i = 0; i < 12; i++) {
        e->PartX[i] = e->PosX;
        e->PartY[i] = e->PosY;
      }
      break;
    case 251:
      // p1 is a radius and p2 an angle in degrees: p1 100, p2 0 gives offset (100, 0); p2 90 gives
      // about (0, 100). The spawn point is kept in PartX[0] and PartY[0].
      e->OffsetX = std::cos(p2 * RadPerDegree) * p1;
      e->OffsetY = std::sin(p2 * RadPerDegree) * p1;
      e->VelX = e->VelY = 0.0;
      e->PartX[0] = e->PosX;
      e->PartY[0] = e->PosY;
      e->Scale = 0.0;
      break;
    case 252:
      // p1 is the speed and p2 the heading in degrees, turned into velocity the same way as kind
      // 221's.
      e->MoveSpeed = p1;
      e->Facing = p2;
      e->VelX = std::cos(p2 * RadPerDegree) * p1;
      e->VelY = std::sin(p2 * RadPerDegree) * p1;
      break;
    case 253: e->Scale = 0.0; e->Alpha = 0; break;
    case 311: {
      // A p1 of 0 counts as size 1.
      if (p1 == 0.0) e->Param1 = 1.0;
      // Side is 80 per whole unit of p1: p1 1 gives 80 by 80, p1 2.5 truncates to 2 and gives 160
      // by 160.
      int k = TruncatedParam(e->Param1);
      e->Width = k * 80;
      e->Height = k * 80;
      // Marked present at spawn, without waiting for the shared tail's on-screen test; kind 311 is
      // also exempt from the escape test.
      e->Presence = 1;
      break;
    }
    // p1 exactly 33 gives layer 55; any other value keeps the row's 65.
    case 320: e->DrawLayer = p1 == 33.0 ? 55 : 65; break;
    case 420: e->Scale = 1.0; e->MoveMode = 2; break;
    case 430: e->Alpha = 100; e->Scale = 0.5; break;
    default: break;
  }
}

}  // namespace

// Order matters: common fields and serial first, then the row, then the kind extras that read and
// override what the row wrote, and only then PhaseLife and BreakGauge, so overrides such as kind
// 101's and 121's life take effect.
void InitEnemy(Enemy* e, int kind, Enemy* parent, double x, double y, double p1, double p2) {
  // Spawn x is relative to the playfield's left edge: the shared tail treats 140..500 as on
  // screen, so x 0 becomes 140.
  e->PosX = x + 140.0;
  e->PosY = y;
  e->Kind = kind;
  e->Alive = 1;
  e->VelX = 0.0;
  e->VelY = 0.0;
  e->Param1 = p1;
  e->Param2 = p2;
  // A child stores a reference to its parent and the parent's serial at spawn time; without a
  // parent the reference is reset.
  if (parent != nullptr) {
    e->Parent = EnemyRef::To(parent);
    e->ParentSerial = parent->Serial;
  } else {
    e->Parent.Reset();
  }
  // The counter skips 0 when it wraps, so InitEnemy never assigns serial 0.
  EnemySerialCounter++;
  if (EnemySerialCounter == 0) EnemySerialCounter = 1;  // 0 is "no record"
  e->Serial = EnemySerialCounter;

  const EnemyStartRow* row = FindStartRow(kind);
  if (row != nullptr) {
    WriteRow(e, *row);
    WriteKindExtras(e);
  }
  // Every phase starts at full life; a kind without a row keeps whatever PhaseMaxLife held, which
  // is zero after ClearEnemy.
  for (int p = 0; p < EnemyPhases; p++) e->PhaseLife[p] = e->PhaseMaxLife[p];
  e->BreakGauge = e->BreakGaugeCapacity;

  // Progress is marked when the boss is created, not when it is beaten, and only in a normal run
  // (not practice, attract demo or replay) and only for ship types 0 to 7 and modes 0 to 4.
  int slot = BossProgressSlot(kind);
  if (slot != 0 && !PracticeRun && !AttractDemo && !ReplayPlayback && PlayerShipType >= 0 &&
      PlayerShipType < 8 && DifficultyMode >= 0 && DifficultyMode < 5) {
    MarkProgress(PlayerShipType, DifficultyMode, slot);
  }
}
