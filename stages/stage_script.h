// The form every stage timeline shares: a StageScript is one fixed table of
// frame-keyed lines, tested in order against StageTimer once a frame. Lines
// that act on the same frame act in their listed order; that order decides
// the enemies' update and draw order within a layer and the order of their
// random draws, so it is part of the game (and of every replay).
//
// One row stands for one line or for a series of lines:
//   frames   Frame + Step * k for k = 0..Last (Step 0 and Last 0: one line)
//   x        Xs[k mod XCount] + StepX * k   (a cycle of up to four x values)
//   y        Y + StepY * k
// A row with several positions at one frame is written as several rows.
//
// Gates: the rows between BonusBegin and BonusEnd act only while
// BonusWaveFlag is set; the flag is read once, at BonusBegin, each frame.
// SpawnIfAllPods spawns with its p1 when AllPodsFlag is set and without a
// parameter otherwise.
#pragma once

enum ScriptAction {
  ScriptSpawn,            // SpawnEnemy(Kind, x, y)
  ScriptSpawnWithParam,   // SpawnEnemyWithParam(Kind, x, y, P1)
  ScriptSpawnIfAllPods,   // with P1 while AllPodsFlag is set, else plain
  ScriptFadeIn,           // the screen fades in from white
  ScriptOpenPanel,        // OpenPanel(Kind)
  ScriptPlayBgm,          // PlayBgm(Kind)
  ScriptStartBgmFade,
  ScriptClearBonus,       // BonusWaveFlag = 0
  ScriptBonusBegin,
  ScriptBonusEnd,
};

struct ScriptLine {
  int Frame;
  int Step;
  int Last;
  int Action;
  int Kind;      // enemy kind; the panel or the track of a cue
  int Xs[4];
  int XCount;
  int StepX;
  int Y;
  int StepY;
  int P1;
};

// ---- rows, in the notation of the stage tables ------------------------------
// One line at frame f.
constexpr ScriptLine At(int f, int kind, int x, int y) {
  return {f, 0, 0, ScriptSpawn, kind, {x, 0, 0, 0}, 1, 0, y, 0, 0};
}
constexpr ScriptLine AtWithParam(int f, int kind, int x, int y, int p1) {
  return {f, 0, 0, ScriptSpawnWithParam, kind, {x, 0, 0, 0}, 1, 0, y, 0, p1};
}
// f + s*k, k = 0..last, at (x + dx*k, y + dy*k).
constexpr ScriptLine Series(int f, int s, int last, int kind, int x, int dx, int y, int dy = 0) {
  return {f, s, last, ScriptSpawn, kind, {x, 0, 0, 0}, 1, dx, y, dy, 0};
}
constexpr ScriptLine SeriesWithParam(int f, int s, int last, int kind, int x, int dx, int y, int dy,
                                     int p1) {
  return {f, s, last, ScriptSpawnWithParam, kind, {x, 0, 0, 0}, 1, dx, y, dy, p1};
}
// f + s*k, k = 0..last, x a for even k and b for odd k.
constexpr ScriptLine Alternate(int f, int s, int last, int kind, int a, int b, int y) {
  return {f, s, last, ScriptSpawn, kind, {a, b, 0, 0}, 2, 0, y, 0, 0};
}
// f + s*k, k = 0..last, x a, b, c or d by k mod 4.
constexpr ScriptLine Cycle4(int f, int s, int last, int kind, int a, int b, int c, int d, int y) {
  return {f, s, last, ScriptSpawn, kind, {a, b, c, d}, 4, 0, y, 0, 0};
}
constexpr ScriptLine IfAllPods(int f, int kind, int x, int y, int p1) {
  return {f, 0, 0, ScriptSpawnIfAllPods, kind, {x, 0, 0, 0}, 1, 0, y, 0, p1};
}
constexpr ScriptLine Cue(int f, int action, int n = 0) {
  return {f, 0, 0, action, n, {0, 0, 0, 0}, 1, 0, 0, 0, 0};
}
constexpr ScriptLine FadeIn(int f) { return Cue(f, ScriptFadeIn); }
constexpr ScriptLine Panel(int f, int panel) { return Cue(f, ScriptOpenPanel, panel); }
constexpr ScriptLine Bgm(int f, int track) { return Cue(f, ScriptPlayBgm, track); }
constexpr ScriptLine BgmFade(int f) { return Cue(f, ScriptStartBgmFade); }
constexpr ScriptLine ClearBonus(int f) { return Cue(f, ScriptClearBonus); }
constexpr ScriptLine BonusBegin() { return Cue(0, ScriptBonusBegin); }
constexpr ScriptLine BonusEnd() { return Cue(0, ScriptBonusEnd); }

// Acts every line of the table whose frame is StageTimer, in table order.
void RunScriptLines(const ScriptLine* lines, int count);
template <int N>
void RunScriptTable(const ScriptLine (&lines)[N]) {
  RunScriptLines(lines, N);
}

// The frame-k line of a row, for tests and tools: false when k is outside
// the row. Frame, x and y of line k.
bool ScriptLineAt(const ScriptLine& row, int k, int* frame, int* x, int* y);

// The screen fade every stage opens with, and practice boss starts too.
void StartStageFadeIn();

// ---- the five stages (one file each) ------------------------------------------
void RunStage1Script();
void RunStage2Script();
void RunStage3Script();
void RunStage4Script();
void RunStage5Script();
void UpdateStage1Scroll();
void UpdateStage2Scroll();
void UpdateStage3Scroll();
void UpdateStage4Scroll();
void UpdateStage5Scroll();

// The tables themselves, for tests that walk a stage's lines.
extern const ScriptLine Stage1Script[];
extern const int Stage1ScriptLength;
extern const ScriptLine Stage2Script[];
extern const int Stage2ScriptLength;
