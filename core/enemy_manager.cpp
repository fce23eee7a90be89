// The enemy manager: spawning, clearing and the per-frame enemy pass.
#include <cstring>

#include "core/enemy.h"
#include "core/enemy_hits.h"
#include "core/enemy_patterns.h"
#include "core/game_state.h"
#include "core/player.h"

unsigned EnemySerialCounter = 0;

namespace {

Enemy* LastSpawned = nullptr;
unsigned EnemyPassNumber = 0;

bool LiveLayersSorted() {
  bool sorted = true;
  bool seen = false;
  int last = 0;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (seen && e.DrawLayer < last) sorted = false;
    last = e.DrawLayer;
    seen = true;
  });
  return sorted;
}

// The record the enemy pass is updating, while it runs.
Enemy* PassCurrent = nullptr;

// Puts a new record into the list, keeping it stably sorted by ascending draw
// layer. While the live records are in order (every kind keeps the layer of its
// start values) this is an ordered insertion behind every record of the same or
// a lower layer; records already in the list, dead ones included, keep their
// places, so a walk in progress neither skips nor repeats one.
// After a kind has changed its own layer, or when the record being updated has
// just cleared itself, the whole list is sorted again: a cleared record's
// layer is 0, so it moves to the front and the pass goes on behind it,
// reaching the new record whatever its layer (the pass stamp keeps the
// records it already updated from a second update).
Enemy* PlaceSpawnedEnemy(const Enemy& rec) {
  const bool spawnerCleared = PassCurrent != nullptr && !PassCurrent->Alive;
  if (!spawnerCleared && LiveLayersSorted()) {
    return EnemyList.InsertOrdered(rec, [](const Enemy& existing, const Enemy& added) {
      return !existing.Alive || existing.DrawLayer > added.DrawLayer;
    });
  }
  Enemy* placed = EnemyList.Append(rec);
  EnemyList.SortStable([](const Enemy& a, const Enemy& b) { return a.DrawLayer < b.DrawLayer; });
  return placed;
}

void SpawnRecord(int kind, Enemy* parent, double x, double y, double p1, double p2) {
  Enemy rec;
  ClearEnemy(&rec);
  InitEnemy(&rec, kind, parent, x, y, p1, p2);
  LastSpawned = PlaceSpawnedEnemy(rec);
}

}  // namespace

void SpawnEnemy(int kind, double x, double y) { SpawnRecord(kind, nullptr, x, y, 0.0, 0.0); }

void SpawnEnemyWithParam(int kind, double x, double y, double p1) {
  SpawnRecord(kind, nullptr, x, y, p1, 0.0);
}

void SpawnChildEnemy(int kind, Enemy* parent, double x, double y, double p1, double p2) {
  SpawnRecord(kind, parent, x, y, p1, p2);
}

Enemy* LastSpawnedEnemy() { return LastSpawned; }

void ClearEnemy(Enemy* enemy) {
  std::memset(static_cast<void*>(enemy), 0, sizeof *enemy);
  enemy->HitRectCount = 16;
  for (int& limit : enemy->PhaseTimeLimit) limit = -1;
}

void ClearEnemies() {
  EnemyList.Clear();
  LastSpawned = nullptr;
}

int PhaseIndex(const Enemy* enemy) {
  int p = enemy->Phase;
  if (p < 0) return 0;
  if (p >= EnemyPhases) return EnemyPhases - 1;
  return p;
}

void ZeroPatternWork(Enemy* e) {
  ResetPatternWork(e);
  e->SequencerStep = 0;
  e->SequencerFrames = 0;
  e->MoveStep = 0;
  e->MoveStep2 = 0;
  e->ActionStep = 0;
  e->MoveFrames = 0;
  e->ActionFrames = 0;
  e->ActionFrames2 = 0;
}

void PhaseRule(Enemy* e) {
  int p = e->Phase;
  // A phase beyond the per-phase tables has no life or limit to read.
  if (p < 0 || p >= EnemyPhases) return;
  if (e->PhaseTimeLimit[p] == 0) e->TimedOut = 1;
  if (e->TimedOut) e->PhaseLife[p] = 0;
  if (e->PhaseLife[p] == 0 && p != 0 && p != 2 && p != 4 && p != 6 && p != 10) {
    ZeroPatternWork(e);
    e->KilledInBurst = BurstActive == 1 ? 1 : 0;
    e->Phase = p + 1;
  }
}

void UpdateEnemies() {
  EnemyPassNumber++;
  if (EnemyPassNumber == 0) EnemyPassNumber = 1;
  const unsigned pass = EnemyPassNumber;
  EnemyList.Pass([pass](Enemy& e) {
    if (Paused) return;
    if (e.PassStamp == pass) return;
    e.PassStamp = pass;
    PassCurrent = &e;
    UpdateEnemy(&e);
    PassCurrent = nullptr;
    if (!e.Alive) return;
    LayoutEnemyHitRects(&e);
    if (!e.Alive) return;
    HitEnemyWithShots(&e);
    if (!e.Alive) return;
    PhaseRule(&e);
  });
}
