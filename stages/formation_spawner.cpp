// FormationSpawner (kind 300): an invisible object riding the ground scroll
// that sends waves of TurretUnits by its formation number, one wave every 80
// frames, and ends itself the frame after its last wave.
#include "core/stage_state.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

// A unit's place: relative to the spawner's play-field x and screen y, or absolute.
struct FormationUnit {
  bool RelativeX;
  int X;
  bool RelativeY;
  int Y;
  int Route;
};

struct FormationRow {
  int Formation;
  int Waves;
  int Count;
  FormationUnit Units[8];
};

constexpr FormationUnit Rel(int x, int y, int route) { return {true, x, true, y, route}; }
constexpr FormationUnit AbsX(int x, int y, int route) { return {false, x, true, y, route}; }
constexpr FormationUnit Abs(int x, int y, int route) { return {false, x, false, y, route}; }

// clang-format off
const FormationRow Formations[] = {
  {0, 8, 4, {Rel(0, -480, 0), Rel(0, -420, 0), Rel(0, -360, 0), Rel(0, -300, 0)}},
  {10, 8, 4, {Rel(0, -480, 10), Rel(0, -420, 10), Rel(0, -360, 10), Rel(0, -300, 10)}},
  {20, 8, 3, {Rel(212, -270, 20), Rel(-212, -210, 21), Rel(212, -150, 20)}},
  {30, 8, 3, {AbsX(532, -180, 20), AbsX(532, -120, 20), AbsX(532, -60, 20)}},
  {40, 8, 3, {AbsX(-32, -180, 21), AbsX(-32, -120, 21), AbsX(-32, -60, 21)}},
  {50, 8, 3, {AbsX(532, -240, 50), AbsX(532, -160, 50), AbsX(532, -80, 50)}},
  {60, 8, 3, {AbsX(-32, -240, 60), AbsX(-32, -160, 60), AbsX(-32, -80, 60)}},
  {70, 1, 8, {Abs(-32, 60, 24), Abs(-32, 140, 24), Abs(-32, 220, 24), Abs(-32, 300, 24),
              Abs(-104, 60, 24), Abs(-104, 140, 24), Abs(-104, 220, 24), Abs(-104, 300, 24)}},
  {80, 1, 8, {Abs(392, 60, 25), Abs(392, 140, 25), Abs(392, 220, 25), Abs(392, 300, 25),
              Abs(464, 60, 25), Abs(464, 140, 25), Abs(464, 220, 25), Abs(464, 300, 25)}},
  {90, 4, 1, {AbsX(392, 0, 26)}},
  {17, 4, 1, {AbsX(-32, 0, 27)}},
  {100, 5, 6, {AbsX(-32, 0, 21), AbsX(-32, 60, 21), AbsX(-32, 120, 21),
               AbsX(392, 180, 20), AbsX(392, 240, 20), AbsX(392, 300, 20)}},
  {110, 5, 4, {AbsX(-32, 60, 21), AbsX(-32, 120, 21), AbsX(392, 180, 20), AbsX(392, 240, 20)}},
  {120, 5, 2, {AbsX(-32, 60, 43), AbsX(-32, 120, 43)}},
  {130, 5, 2, {AbsX(392, 60, 44), AbsX(392, 120, 44)}},
};
// clang-format on

const int WaveInterval = 80;

const FormationRow* FindFormation(double p1) {
  // The formation is the whole part of the spawn parameter.
  const int f = TruncToInt(p1);
  for (const FormationRow& row : Formations) {
    if (row.Formation == f) return &row;
  }
  return nullptr;
}

void SpawnWave(Enemy* e, const FormationRow& row) {
  const double sx = e->PosX - 140;
  const double sy = e->PosY;
  for (int i = 0; i < row.Count; i++) {
    const FormationUnit& u = row.Units[i];
    const double x = u.RelativeX ? sx + u.X : u.X;
    const double y = u.RelativeY ? sy + u.Y : u.Y;
    SpawnEnemyWithParam(8, x, y, u.Route);
  }
}

}  // namespace

void UpdateFormationSpawner(Enemy* e) {
  const FormationRow* row = FindFormation(e->Param1);
  if (row == nullptr) return;   // spawns nothing and never ends by itself
  const int c = e->SlotCounterB[0];
  const int w = e->SlotCounterD[0];
  if (c % WaveInterval == 0 && w < row->Waves) {
    SpawnWave(e, *row);
    e->SlotCounterD[0] = w + 1;
  } else if (w == row->Waves) {
    e->Phase = PhaseDying;
  }
  e->SlotCounterB[0] = c + 1;
}

void RunFormationSpawner(Enemy* e) {
  // The spawner has no death of its own: the score rule and the end.
  RunStateSkeleton(e, UpdateFormationSpawner, EndWithScoreRule);
  if (e->Alive) e->VelY = StageState.ScrollSpeed;
}
