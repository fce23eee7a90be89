// Every line of the five stage timelines and of the extra-boss stage, as the
// stage driver runs them. The expected lines live beside this file in
// tests/data/stageN_timeline.txt, one row per line or series of the stage's
// table; this file expands the rows itself. Checked: the whole list of spawns
// (frame, kind, x, y, p1, in order) of each stage in each difficulty mode with
// the bonus flag clear and held, the cues on their frames in their order, the scroll phases
// and speeds on their frames, and the first spawns of every practice start.
//
// The driver runs alone (no enemy updates, no drawing), so a stage's whole
// run costs a few milliseconds; each run is recorded once per test process
// and shared by the tests that read it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/fade_text.h"
#include "core/music_state.h"
#include "core/panel.h"
#include "platform/data_stream.h"
#include "tests/stage345_support.h"

namespace {

using stage345::SpawnedSince;
using stage345::Spawned;

// ---- the expected lines ------------------------------------------------------

enum LineGate { GateNone, GateBonus, GatePodsSet, GatePodsClear };

// One line of a timeline: a spawn, or a cue when Cue is not empty.
struct TimelineLine {
  int Frame = 0;
  int Kind = 0;
  int X = 0, Y = 0;
  int P1 = 0;
  std::string Cue;
  int Gate = GateNone;
  int Block = -1;       // the bonus block (consecutive bonus rows) it belongs to
  int Row = 0;          // its row in the file, for messages
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::vector<std::string> SplitOn(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t at = s.find(sep, from);
    out.push_back(Trim(s.substr(from, at == std::string::npos ? std::string::npos : at - from)));
    if (at == std::string::npos) return out;
    from = at + sep.size();
  }
}

// A whole decimal number, sign allowed; false for anything else.
bool ReadInt(const std::string& text, int* value) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0') return false;
  *value = static_cast<int>(v);
  return true;
}

// "a", "a + bk" or "a - bk" at step k.
bool EvalTerm(const std::string& text, int k, int* value) {
  std::string s = Trim(text);
  size_t plus = s.find(" + "), minus = s.find(" - ");
  size_t op = plus != std::string::npos ? plus : minus;
  if (op == std::string::npos) return ReadInt(s, value);
  std::string rest = Trim(s.substr(op + 3));
  int a = 0, b = 0;
  if (rest.empty() || rest.back() != 'k') return false;
  if (!ReadInt(s.substr(0, op), &a) || !ReadInt(rest.substr(0, rest.size() - 1), &b)) return false;
  *value = plus != std::string::npos ? a + b * k : a - b * k;
  return true;
}

// One parenthesised position at step k:
//   "x, y" with x a term; "a for even k, b for odd k; y"; "a, b, c, d by k mod 4; y".
bool EvalPosition(const std::string& inner, int k, int* x, int* y) {
  size_t semi = inner.find(';');
  if (semi != std::string::npos) {
    std::string xs = Trim(inner.substr(0, semi));
    if (!ReadInt(inner.substr(semi + 1), y)) return false;
    const std::string evenOdd = " for even k, ";
    size_t eo = xs.find(evenOdd);
    if (eo != std::string::npos) {
      std::string odd = xs.substr(eo + evenOdd.size());
      const std::string oddTail = " for odd k";
      if (odd.size() < oddTail.size() || odd.substr(odd.size() - oddTail.size()) != oddTail) {
        return false;
      }
      return ReadInt(k % 2 == 0 ? xs.substr(0, eo) : odd.substr(0, odd.size() - oddTail.size()), x);
    }
    const std::string mod4 = " by k mod 4";
    if (xs.size() > mod4.size() && xs.substr(xs.size() - mod4.size()) == mod4) {
      std::vector<std::string> four = SplitOn(xs.substr(0, xs.size() - mod4.size()), ",");
      return four.size() == 4 && ReadInt(four[k % 4], x);
    }
    return false;
  }
  std::vector<std::string> xy = SplitOn(inner, ",");
  return xy.size() == 2 && EvalTerm(xy[0], k, x) && EvalTerm(xy[1], k, y);
}

// The parenthesised groups of a position list, in order.
std::vector<std::string> Groups(const std::string& s) {
  std::vector<std::string> out;
  size_t at = 0;
  while ((at = s.find('(', at)) != std::string::npos) {
    size_t close = s.find(')', at);
    if (close == std::string::npos) break;
    out.push_back(s.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return out;
}

// Appends the lines of one row; false (with *why) if the row does not parse.
bool ExpandRow(const std::vector<std::string>& cells, int row, std::vector<TimelineLine>* out,
               std::string* why) {
  const std::string& frames = cells[0];
  const std::string& kind = cells[1];
  const std::string& positions = cells[2];
  TimelineLine base;
  base.Row = row;
  if (cells.size() > 3 && !cells[3].empty() && !ReadInt(cells[3], &base.P1)) {
    *why = "p1";
    return false;
  }
  std::string gate = cells.size() > 4 ? cells[4] : "";
  if (gate == "bonus") {
    base.Gate = GateBonus;
  } else if (gate == "pods set") {
    base.Gate = GatePodsSet;
  } else if (gate == "pods clear") {
    base.Gate = GatePodsClear;
  } else if (!gate.empty()) {
    *why = "gate";
    return false;
  }
  bool cue = kind == "cue";
  if (!cue && !ReadInt(kind, &base.Kind)) {
    *why = "kind";
    return false;
  }

  // Frames: "F", "F1, F2" or "F + sk, k = 0..n".
  const std::string seriesMark = ", k = 0..";
  size_t series = frames.find(seriesMark);
  if (series != std::string::npos) {
    std::string head = frames.substr(0, series);
    size_t plus = head.find(" + ");
    int f = 0, s = 0, n = 0;
    if (plus == std::string::npos || head.back() != 'k' || !ReadInt(head.substr(0, plus), &f) ||
        !ReadInt(head.substr(plus + 3, head.size() - plus - 4), &s) ||
        !ReadInt(frames.substr(series + seriesMark.size()), &n)) {
      *why = "series";
      return false;
    }
    std::vector<std::string> groups = Groups(positions);
    if (cue || groups.empty()) {
      *why = "series positions";
      return false;
    }
    for (int k = 0; k <= n; k++) {
      for (const std::string& g : groups) {
        TimelineLine line = base;
        line.Frame = f + s * k;
        if (!EvalPosition(g, k, &line.X, &line.Y)) {
          *why = "position " + g;
          return false;
        }
        out->push_back(line);
      }
    }
    return true;
  }
  std::vector<std::string> frameList = SplitOn(frames, ",");
  if (frameList.size() == 2) {
    // "F1: (x, y); F2: (x, y)", in that order.
    std::vector<std::string> parts = SplitOn(positions, ";");
    if (parts.size() != 2 || cue) {
      *why = "pair";
      return false;
    }
    for (int i = 0; i < 2; i++) {
      TimelineLine line = base;
      int named = 0;
      size_t colon = parts[i].find(':');
      std::vector<std::string> g = Groups(parts[i]);
      if (!ReadInt(frameList[i], &line.Frame) || colon == std::string::npos ||
          !ReadInt(parts[i].substr(0, colon), &named) || named != line.Frame || g.size() != 1 ||
          !EvalPosition(g[0], 0, &line.X, &line.Y)) {
        *why = "pair " + parts[i];
        return false;
      }
      out->push_back(line);
    }
    return true;
  }
  if (frameList.size() != 1 || !ReadInt(frames, &base.Frame)) {
    *why = "frames";
    return false;
  }
  if (cue) {
    for (const std::string& what : SplitOn(positions, ";")) {
      TimelineLine line = base;
      line.Cue = what;
      out->push_back(line);
    }
    return true;
  }
  std::vector<std::string> groups = Groups(positions);
  if (groups.empty()) {
    *why = "positions";
    return false;
  }
  for (const std::string& g : groups) {
    TimelineLine line = base;
    if (!EvalPosition(g, 0, &line.X, &line.Y)) {
      *why = "position " + g;
      return false;
    }
    out->push_back(line);
  }
  return true;
}

// The lines of a data file in table order, each row's lines in their order.
std::vector<TimelineLine> LoadTimeline(const std::string& name) {
  std::vector<TimelineLine> lines;
  std::ifstream in(std::string(KESTRIN_SOURCE_DIR) + "/tests/data/" + name);
  EXPECT_TRUE(in.good()) << name;
  std::string text;
  int row = 0, block = -1;
  bool lastWasBonus = false;
  while (std::getline(in, text)) {
    row++;
    if (Trim(text).empty() || Trim(text)[0] == '#') continue;
    std::vector<std::string> cells = SplitOn(text, "|");
    std::string why;
    size_t before = lines.size();
    if (cells.size() < 3 || !ExpandRow(cells, row, &lines, &why)) {
      ADD_FAILURE() << name << " row " << row << " (" << why << "): " << text;
      continue;
    }
    bool bonus = lines.size() > before && lines[before].Gate == GateBonus;
    if (bonus && !lastWasBonus) block++;
    for (size_t i = before; i < lines.size(); i++) lines[i].Block = bonus ? block : -1;
    lastWasBonus = bonus;
  }
  return lines;
}

// A spawn on its timeline frame.
struct SpawnAt {
  int Frame;
  Spawned What;
  bool operator==(const SpawnAt& o) const { return Frame == o.Frame && What == o.What; }
};

std::ostream& operator<<(std::ostream& os, const SpawnAt& s) {
  return os << "frame " << s.Frame << " " << s.What;
}

struct CueAt {
  int Frame;
  std::string What;
  bool operator==(const CueAt& o) const { return Frame == o.Frame && What == o.What; }
};

std::ostream& operator<<(std::ostream& os, const CueAt& c) {
  return os << "frame " << c.Frame << " " << c.What;
}

// A frame's cues as a recording can tell them apart. Music is seen as it
// starts, so its place among the frame's cues is kept; a fade, a panel, the
// music fade and the bonus clear leave no mark of when in the frame they came,
// so between two music cues (or the frame's ends) they are taken in one fixed
// order: the fade, the panels by falling kind, the music fade, the clear.
int UnmarkedRank(const std::string& cue) {
  if (cue == "fade") return 0;
  if (cue.rfind("panel ", 0) == 0) return 100 - std::stoi(cue.substr(6));
  if (cue == "bgm fade") return 200;
  return 300;
}

std::vector<CueAt> InObservableOrder(std::vector<CueAt> cues) {
  size_t from = 0;
  while (from < cues.size()) {
    size_t to = from;
    while (to < cues.size() && cues[to].Frame == cues[from].Frame &&
           (cues[to].What.rfind("bgm ", 0) != 0 || cues[to].What == "bgm fade")) {
      to++;
    }
    std::stable_sort(cues.begin() + from, cues.begin() + to, [](const CueAt& a, const CueAt& b) {
      return UnmarkedRank(a.What) < UnmarkedRank(b.What);
    });
    from = to == from ? to + 1 : to;
  }
  return cues;
}

// Lines sorted into the order they act: by frame, and on one frame in table order.
std::vector<TimelineLine> InActingOrder(std::vector<TimelineLine> lines) {
  std::stable_sort(lines.begin(), lines.end(),
                   [](const TimelineLine& a, const TimelineLine& b) { return a.Frame < b.Frame; });
  return lines;
}

// What the lines do on the frames from..to when every frame starts with
// BonusWaveFlag and AllPodsFlag at `held` (1) or at 0. A bonus block reads the
// flag once, at its first line of the frame; a clear cue clears it for the
// lines after it.
void ExpectedRun(const std::vector<TimelineLine>& lines, bool held, int from, int to,
                 std::vector<SpawnAt>* spawns, std::vector<CueAt>* cues) {
  std::vector<TimelineLine> ordered = InActingOrder(lines);
  int frame = -1, block = -1;
  bool flag = false, open = true;
  for (const TimelineLine& line : ordered) {
    if (line.Frame < from || line.Frame > to) continue;
    if (line.Frame != frame) {
      frame = line.Frame;
      flag = held;
      block = -1;
    }
    if (!line.Cue.empty()) {
      if (line.Cue == "clear bonus") {
        // Seen only when there is a flag to clear.
        if (flag && cues != nullptr) cues->push_back({frame, line.Cue});
        flag = false;
      } else if (cues != nullptr) {
        cues->push_back({frame, line.Cue});
      }
      continue;
    }
    if (line.Gate == GateBonus && line.Block != block) {
      block = line.Block;
      open = flag;
    }
    if (line.Gate == GateBonus && !open) continue;
    if (line.Gate == GatePodsSet && !held) continue;
    if (line.Gate == GatePodsClear && held) continue;
    int p1 = line.Gate == GatePodsClear ? 0 : line.P1;
    if (spawns != nullptr) spawns->push_back({frame, {line.Kind, line.X, line.Y, double(p1)}});
  }
  if (cues != nullptr) *cues = InObservableOrder(*cues);
}

// ---- the recorded runs ----------------------------------------------------------

struct ScrollFrame {
  int Timer;
  int PhaseRun;   // the phase the controller ran this frame
  int PhaseAfter;
  double Speed, BackSpeed, Ground, Back;
  int Shade;
};

struct StageRun {
  std::vector<SpawnAt> Spawns;
  std::vector<CueAt> Cues;
  std::vector<ScrollFrame> Trace;
};

// What each stage's run covers: the timeline up to Last, and the phases that
// the bosses write from outside (set before the frame of the given timer).
struct StageCase {
  int Number;
  const char* File;
  int Last;
  std::vector<std::pair<int, int>> OutsidePhases;
};

const StageCase StageCases[] = {
    {1, "stage1_timeline.txt", 8600, {}},
    {2, "stage2_timeline.txt", 11500, {}},
    {3, "stage3_timeline.txt", 14200, {}},
    // The boss's death sets 40.
    {4, "stage4_timeline.txt", 16200, {{15101, 40}}},
    // With the extra boss: 60, then 70 at its death.
    {5, "stage5_timeline.txt", 18200, {{17001, 60}, {18101, 70}}},
    // The extra boss's entry sets 60.
    {16, "stage16_timeline.txt", 1000, {{801, 60}}},
};

const StageCase& CaseOf(int number) {
  for (const StageCase& c : StageCases) {
    if (c.Number == number) return c;
  }
  return StageCases[0];
}

// How many frames the stage-2 mid-boss holds the timeline in these runs.
constexpr int HeldFrames = 3;

// The cues of the frame being recorded, in the order they were seen.
struct FrameCueWatch {
  int Timer = 0;
  bool Held = false;
  bool Fade = false, BgmFade = false, Clear = false;
  std::vector<int> Panels;
  std::vector<CueAt> Seen;
};
FrameCueWatch Watch;

// Notes what the frame has done so far that is not noted yet.
void NoteVisibleCues() {
  FrameCueWatch& w = Watch;
  if (ScreenFade.FadeActive && !w.Fade) {
    w.Fade = true;
    const bool white = ScreenFade.FadeDirection == 1 && ScreenFade.FadeColour == 0 &&
                       ScreenFade.FadeStep == 5 && ScreenFade.FadePhase == 0;
    w.Seen.push_back({w.Timer, white ? "fade" : "other fade"});
  }
  std::vector<int> panels;
  PanelList.ForEachAlive([&](GamePanel& p) { panels.push_back(p.Kind); });
  for (int kind : panels) {
    if (std::count(panels.begin(), panels.end(), kind) >
        std::count(w.Panels.begin(), w.Panels.end(), kind)) {
      w.Panels.push_back(kind);
      w.Seen.push_back({w.Timer, "panel " + std::to_string(kind)});
    }
  }
  if (BgmFadeRequest && !w.BgmFade) {
    w.BgmFade = true;
    w.Seen.push_back({w.Timer, "bgm fade"});
  }
  if (w.Held && StageState.BonusWaveFlag == 0 && !w.Clear) {
    w.Clear = true;
    w.Seen.push_back({w.Timer, "clear bonus"});
  }
}

// Music starts by reading its file: the moment a "bgm" cue is made. Its
// number is known once the frame is over.
bool NoteMusicRead(const char*, std::vector<unsigned char>&) {
  NoteVisibleCues();
  Watch.Seen.push_back({Watch.Timer, "bgm"});
  return false;
}

// Runs the stage (or the practice start) through frame `last`, recording every
// spawn, every cue and the scroll state. `held` forces BonusWaveFlag and
// AllPodsFlag on before every frame, as if a bonus enemy had just died.
StageRun RecordRun(int number, int mode, bool held, bool practice, int last,
                   const std::vector<std::pair<int, int>>& outside) {
  DifficultyMode = mode;
  Config[ConfigBgm] = 1;
  PracticeRun = practice ? 1 : 0;
  PracticeStart = practice ? number : 0;
  StartRun();
  if (!practice) {
    // As the stage-clear panel enters the next stage.
    ResetStageTimers();
    StageState.StageNumber = number;
  }
  StageRun run;
  int heldSoFar = 0;
  size_t nextOutside = 0;
  for (int guard = 0; StageState.StageTimer <= last && guard < 30000; guard++) {
    int t = StageState.StageTimer;
    StageState.BonusWaveFlag = held ? 1 : 0;
    StageState.AllPodsFlag = held ? 1 : 0;
    if (StageState.StageTimerHold && ++heldSoFar > HeldFrames) StageState.StageTimerHold = 0;
    if (nextOutside < outside.size() && outside[nextOutside].first == t) {
      StageState.ScrollPhase = outside[nextOutside++].second;
    }
    ScreenFade = ScreenFadeRecord{};
    PanelList.Clear();
    CurrentBgm = 0;
    BgmFadeRequest = 0;
    int phase = StageState.ScrollPhase;
    unsigned serial = EnemySerialCounter;

    Watch = FrameCueWatch{};
    Watch.Timer = t;
    Watch.Held = held;
    SetDataFileReader(NoteMusicRead);
    UpdateStage();
    SetDataFileReader(nullptr);
    NoteVisibleCues();

    if (EnemySerialCounter != serial) {
      for (const Spawned& s : SpawnedSince(serial)) run.Spawns.push_back({t, s});
    }
    for (CueAt& cue : Watch.Seen) {
      if (cue.What == "bgm") cue.What = "bgm " + std::to_string(CurrentBgm);
    }
    run.Cues.insert(run.Cues.end(), Watch.Seen.begin(), Watch.Seen.end());
    run.Trace.push_back({t, phase, StageState.ScrollPhase, StageState.ScrollSpeed,
                         StageState.BackScrollSpeed, StageState.GroundScroll, StageState.BackScroll,
                         StageState.StageShade});
  }
  return run;
}

// One recording per (stage, mode, flag) per test process.
const StageRun& WholeStageRun(int number, int mode, bool held) {
  static std::map<std::tuple<int, int, bool>, StageRun> cache;
  auto key = std::make_tuple(number, mode, held);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  const StageCase& c = CaseOf(number);
  return cache[key] = RecordRun(number, mode, held, number == 16, c.Last, c.OutsidePhases);
}

const char* const ModeNames[] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

// Both lists whole; on a difference, the first one with its neighbours.
template <typename T>
void ExpectSameList(const std::vector<T>& got, const std::vector<T>& want,
                    const std::string& label) {
  if (got == want) return;
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) i++;
  std::ostringstream os;
  os << label << ": " << got.size() << " recorded, " << want.size() << " expected; first difference at "
     << i << "\n";
  for (size_t j = i >= 2 ? i - 2 : 0; j < i + 3; j++) {
    os << "  [" << j << "] got ";
    if (j < got.size()) {
      os << got[j];
    } else {
      os << "-";
    }
    os << " | want ";
    if (j < want.size()) {
      os << want[j];
    } else {
      os << "-";
    }
    os << "\n";
  }
  ADD_FAILURE() << os.str();
}

class StageTimelineLines : public stage345::StageTimelineTest,
                           public ::testing::WithParamInterface<int> {};

TEST_P(StageTimelineLines, EverySpawnInEveryModeWithTheBonusFlagClearAndHeld) {
  const StageCase& c = CaseOf(GetParam());
  std::vector<TimelineLine> lines = LoadTimeline(c.File);
  ASSERT_FALSE(lines.empty());
  std::vector<SpawnAt> clear, held;
  ExpectedRun(lines, false, 0, c.Last, &clear, nullptr);
  ExpectedRun(lines, true, 0, c.Last, &held, nullptr);
  // The bonus lines are there to be caught (stage 2 and the extra stage have none).
  if (c.Number != 2 && c.Number != 16) {
    EXPECT_GT(held.size(), clear.size());
  }
  for (int mode = 0; mode < 4; mode++) {
    for (int flag = 0; flag < 2; flag++) {
      const StageRun& run = WholeStageRun(c.Number, mode, flag == 1);
      ExpectSameList(run.Spawns, flag ? held : clear,
                     "stage " + std::to_string(c.Number) + " " + ModeNames[mode] +
                         (flag ? " flag held" : " flag clear"));
    }
  }
}

TEST_P(StageTimelineLines, CuesOnTheirFrames) {
  const StageCase& c = CaseOf(GetParam());
  std::vector<TimelineLine> lines = LoadTimeline(c.File);
  for (int flag = 0; flag < 2; flag++) {
    std::vector<CueAt> want;
    ExpectedRun(lines, flag == 1, 0, c.Last, nullptr, &want);
    ExpectSameList(WholeStageRun(c.Number, 1, flag == 1).Cues, want,
                   "stage " + std::to_string(c.Number) + (flag ? " flag held" : " flag clear"));
  }
}

// ---- scroll ---------------------------------------------------------------------

// Additions of `step` from `from` while `keep` holds, as a controller makes
// them frame by frame: their number, and the value they end at.
struct Ramp {
  int Steps;
  double End;
};
template <typename Keep>
Ramp RampOf(double from, double step, Keep keep) {
  Ramp r{};
  r.End = stage345::StepWhile(from, step, keep, &r.Steps);
  return r;
}

// The state after the frame of a timer (its last frame when the timer was held).
struct ScrollPoint {
  int Timer;
  double Speed, BackSpeed;
  int Shade = 0;
};

struct ScrollExpectation {
  std::vector<std::pair<int, int>> PhaseChanges;   // (timer, phase first run there)
  std::vector<ScrollPoint> Points;
};

bool Below10(double v) { return v < 10; }
bool Above05(double v) { return v > 0.5; }

ScrollExpectation ExpectedScroll(int number) {
  ScrollExpectation e;
  switch (number) {
    case 1: {
      Ramp brake = RampOf(20.0, -0.2, Above05);
      Ramp climb = RampOf(0.5, 0.1, Below10);
      EXPECT_EQ(climb.Steps, 96);
      EXPECT_NEAR(climb.End, 10.1, 1e-9);
      int cruise = 401 + brake.Steps;   // the frame that finds it at 0.5 or below
      e.PhaseChanges = {{0, 0}, {401, 10}, {cruise + 1, 20}, {8001, 30}};
      e.Points = {{0, 0.8, 20.0},          {400, 0.8, 20.0},         {401, 0.8, 20.0 - 0.2},
                  {cruise - 1, 0.8, brake.End}, {cruise, 0.8, 0.5},    {8000, 0.8, 0.5},
                  {8001, 0.8, 0.5 + 0.1},  {8000 + climb.Steps, 0.8, climb.End},
                  {8600, 0.8, climb.End}};
      break;
    }
    case 2: {
      Ramp climb = RampOf(0.8, 0.1, Below10);
      EXPECT_EQ(climb.Steps, 93);
      EXPECT_NEAR(climb.End, 10.1, 1e-9);
      e.PhaseChanges = {{0, 0}, {1, 10}, {7000, 20}, {7001, 30}, {11001, 40}};
      // 7000's last frame is the one that finds the hold cleared.
      e.Points = {{0, 0.8, 0.0},     {6999, 0.8, 0.0},  {7000, 0.8, 0.0},
                  {7001, 0.8, 0.0},  {11000, 0.8, 0.0}, {11001, 0.8 + 0.1, 0.0},
                  {11000 + climb.Steps, climb.End, 0.0}, {11500, climb.End, 0.0}};
      break;
    }
    case 3: {
      Ramp brake = RampOf(15.0, -0.2, Above05);
      Ramp climb = RampOf(0.5, 0.1, Below10);
      int cruise = 401 + brake.Steps;
      e.PhaseChanges = {{0, 0}, {401, 10}, {cruise + 1, 20}, {14001, 30}};
      e.Points = {{0, 0.8, 15.0},       {400, 0.8, 15.0},        {401, 0.8, 15.0 - 0.2},
                  {cruise - 1, 0.8, brake.End}, {cruise, 0.8, 0.5}, {14000, 0.8, 0.5},
                  {14001, 0.8, 0.5 + 0.1}, {14000 + climb.Steps, 0.8, climb.End},
                  {14200, 0.8, climb.End}};
      break;
    }
    case 4: {
      Ramp climb = RampOf(0.8, 0.1, Below10);
      Ramp slow = RampOf(climb.End, -0.01, Above05);
      e.PhaseChanges = {{0, 0}, {1, 20}, {14701, 30}, {15101, 40}};
      e.Points = {{0, 0.8, 0.8},       {14700, 0.8, 0.8},  {14701, 0.8, 0.8 + 0.1},
                  {14700 + climb.Steps, 0.8, climb.End}, {15100, 0.8, climb.End},
                  {15101, 0.8, climb.End - 0.01}, {15100 + slow.Steps, 0.8, slow.End},
                  {16200, 0.8, slow.End}};
      break;
    }
    case 5: {
      Ramp brake = RampOf(15.0, -0.1, Above05);
      Ramp speedUp = RampOf(0.8, 0.1, [](double v) { return v < 15; });
      Ramp deep = RampOf(0.0, 0.01, Below10);
      int cruise = 201 + brake.Steps;        // sets 0.8 and phase 15
      int full = 9001 + speedUp.Steps;       // sets 15.0 and phase 20
      e.PhaseChanges = {{0, 0},      {201, 10},     {cruise + 1, 15}, {9001, 16},
                        {full + 1, 20}, {16001, 30}, {16256, 40},     {16501, 50},
                        {16757, 55}, {17001, 60},   {18101, 70}};
      e.Points = {{0, 0.5, 15.0},          {200, 0.5, 15.0},       {201, 0.5, 15.0 - 0.1},
                  {cruise - 1, 0.5, brake.End}, {cruise, 0.5, 0.8},  {9000, 0.5, 0.8},
                  {9001, 0.5, 0.8 + 0.1},  {full - 1, 0.5, speedUp.End}, {full, 0.5, 15.0},
                  {16000, 0.5, 15.0, 0},   {16001, 0.5, 15.0, 1},  {16254, 0.5, 15.0, 254},
                  {16255, 0.5, 15.0, 255}, {16500, 0.5, 15.0, 255}, {16501, 0.5, 15.0, 254},
                  {16755, 0.5, 15.0, 0},   {16756, 0.5, 0.0, 0},   {17000, 0.5, 0.0, 0},
                  {17001, 0.5, 0.01, 0},   {17000 + deep.Steps, 0.5, deep.End, 0},
                  {18200, 0.5, deep.End, 0}};
      break;
    }
    case 16:
      e.PhaseChanges = {{0, 0}, {1, 10}, {801, 60}};
      e.Points = {{0, 0.5, 0.0}, {800, 0.5, 0.0}, {801, 0.5, 10.0}, {1000, 0.5, 10.0}};
      break;
    default:
      break;
  }
  return e;
}

TEST_P(StageTimelineLines, ScrollPhasesAndSpeedsOnTheirFrames) {
  const int number = GetParam();
  const StageRun& run = WholeStageRun(number, 1, false);
  ScrollExpectation want = ExpectedScroll(number);
  ASSERT_FALSE(run.Trace.empty());

  std::vector<std::pair<int, int>> changes;
  int lastPhase = -1;
  for (const ScrollFrame& f : run.Trace) {
    if (f.PhaseRun != lastPhase) changes.push_back({f.Timer, f.PhaseRun});
    lastPhase = f.PhaseRun;
  }
  EXPECT_EQ(changes, want.PhaseChanges) << "stage " << number;

  std::map<int, const ScrollFrame*> lastAt;
  for (const ScrollFrame& f : run.Trace) lastAt[f.Timer] = &f;
  for (const ScrollPoint& p : want.Points) {
    ASSERT_TRUE(lastAt.count(p.Timer)) << "stage " << number << " frame " << p.Timer;
    const ScrollFrame& f = *lastAt[p.Timer];
    EXPECT_EQ(f.Speed, p.Speed) << "stage " << number << " frame " << p.Timer;
    EXPECT_EQ(f.BackSpeed, p.BackSpeed) << "stage " << number << " frame " << p.Timer;
    EXPECT_EQ(f.Shade, p.Shade) << "stage " << number << " frame " << p.Timer;
  }

  // Each frame moves both layers by their speeds; phase 0 of the five stages
  // first puts the ground where the frame number puts it.
  double ground = 0.0, back = 0.0;
  for (const ScrollFrame& f : run.Trace) {
    if (f.PhaseRun == 0 && number <= 5) ground = f.Timer * f.Speed;
    ground += f.Speed;
    back += f.BackSpeed;
    ASSERT_EQ(f.Ground, ground) << "stage " << number << " frame " << f.Timer;
    ASSERT_EQ(f.Back, back) << "stage " << number << " frame " << f.Timer;
  }

  // The stage-2 hold: the timeline stays at 7000 for the held frames and the
  // frame that finds the hold cleared.
  if (number == 2) {
    EXPECT_EQ(std::count_if(run.Trace.begin(), run.Trace.end(),
                            [](const ScrollFrame& f) { return f.Timer == 7000; }),
              HeldFrames + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTimelineLines, ::testing::Values(1, 2, 3, 4, 5, 16),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Stage" + std::to_string(info.param);
                         });

// ---- practice starts --------------------------------------------------------------

using StageTimelinePractice = stage345::StageTimelineTest;

TEST_F(StageTimelinePractice, EachStartMeetsTheLinesFromItsFrameOn) {
  struct Case {
    int Start;
    int Stage;        // whose timeline it runs
    int Timer;        // its first frame
    int FirstSpawns;  // how many of the first spawns to compare
    int PhaseAfter;   // the scroll phase after its first frame
    double Back;      // the far layer's speed after its first frame
  };
  const Case cases[] = {
      {1, 1, 0, 12, 0, 20.0},      {2, 2, 0, 12, 10, 0.0},      {3, 3, 0, 12, 0, 15.0},
      {4, 4, 0, 12, 20, 0.8},      {5, 5, 0, 12, 0, 15.0},      {11, 1, 7900, 1, 20, 0.5},
      {12, 2, 10800, 1, 30, 0.0},  {13, 3, 13500, 1, 20, 0.5},  {14, 4, 14400, 1, 20, 0.8},
      {15, 5, 16500, 1, 50, 0.0},  {16, 16, 0, 1, 10, 0.0},
  };
  for (const Case& c : cases) {
    std::vector<TimelineLine> lines = LoadTimeline(CaseOf(c.Stage).File);
    std::vector<SpawnAt> want;
    ExpectedRun(lines, false, c.Timer, 1 << 30, &want, nullptr);
    ASSERT_GE(want.size(), static_cast<size_t>(c.FirstSpawns)) << "start " << c.Start;
    int until = want[c.FirstSpawns - 1].Frame;
    want.erase(std::remove_if(want.begin(), want.end(),
                              [&](const SpawnAt& s) { return s.Frame > until; }),
               want.end());
    std::vector<CueAt> cues;
    ExpectedRun(lines, false, c.Timer, until, nullptr, &cues);
    // A boss start's scroll controller fades the screen in on its first frame.
    if (c.Start >= 11 && c.Start <= 15) cues.insert(cues.begin(), {c.Timer, "fade"});
    cues = InObservableOrder(cues);

    StageRun run = RecordRun(c.Start, 1, false, true, until, {});
    const std::string label = "practice start " + std::to_string(c.Start);
    ASSERT_FALSE(run.Trace.empty()) << label;
    EXPECT_EQ(run.Trace.front().Timer, c.Timer) << label;
    EXPECT_EQ(run.Trace.front().PhaseAfter, c.PhaseAfter) << label;
    EXPECT_EQ(run.Trace.front().BackSpeed, c.Back) << label;
    ExpectSameList(run.Spawns, want, label);
    ExpectSameList(run.Cues, cues, label + " cues");
  }
}

}  // namespace
