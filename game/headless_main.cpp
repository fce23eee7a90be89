// kestrin-headless: the game with no window, no audio device and a virtual
// clock, driven by scripted input. Prints one status line at exit.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/headless_status.h"
#include "game/game_top.h"
#include "platform/platform.h"

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: kestrin-headless [--dir DIR] [--frames N] [--input FILE]\n"
               "                        [--shot FRAME:FILE.png]... [--answer yes|no]\n"
               "                        [--render soft|none]\n");
}

// Base 0 lets strtoll take decimal, 0x hex or leading-0 octal, so "010" reads as 8. Text left
// after the number, or a value out of range (errno set), makes the parse fail.
bool ParseInt(const std::string& s, long long* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(s.c_str(), &end, 0);
  if (errno != 0 || end == nullptr || *end != '\0') return false;
  *out = v;
  return true;
}

// One event a line: a frame number, then "esc", "space" or a pad word from 0 to 0xFFFFFFFF. '#'
// starts a comment, and words after the second are ignored. For example, "120 0x10 # shot"
// schedules pad word 16 at frame 120. The first bad line stops the load.
bool LoadInputScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "kestrin-headless: cannot read input file %s\n", path.c_str());
    return false;
  }
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    lineNo++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string frameWord, valueWord;
    // Blank and comment-only lines are skipped.
    if (!(words >> frameWord)) continue;
    long long frame = 0, value = 0;
    if (!(words >> valueWord) || !ParseInt(frameWord, &frame) || frame < 0 || frame > 100000000) {
      std::fprintf(stderr, "kestrin-headless: bad line %d in %s\n", lineNo, path.c_str());
      return false;
    }
    if (valueWord == "esc") {
      ScriptKeyPress(static_cast<int>(frame), KeyEscape);
    } else if (valueWord == "space") {
      ScriptKeyPress(static_cast<int>(frame), KeySpace);
    } else if (ParseInt(valueWord, &value) && value >= 0 && value <= 0xFFFFFFFFll) {
      // Going through uint32_t keeps the bit pattern of words with the top bit set when they
      // become int.
      ScriptPadWord(static_cast<int>(frame), static_cast<int>(static_cast<uint32_t>(value)));
    } else {
      std::fprintf(stderr, "kestrin-headless: bad line %d in %s\n", lineNo, path.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

// Options are read left to right, and a repeated --dir, --frames or --input takes the last value.
// Exit codes: 2 for bad arguments, input or folder, 1 when GameMain fails, 0 otherwise.
int main(int argc, char** argv) {
  HeadlessOptions options;
  options.Enabled = 1;
  std::string dir;
  std::string inputPath;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    auto next = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string value;
    long long n = 0;
    if (arg == "--dir" && next(&dir)) {
    } else if (arg == "--frames" && next(&value) && ParseInt(value, &n) && n >= 0 && n < 2000000000) {
      options.MaxFrames = static_cast<int>(n);
    } else if (arg == "--input" && next(&inputPath)) {
    } else if (arg == "--shot" && next(&value)) {
      size_t colon = value.find(':');
      if (colon == std::string::npos || !ParseInt(value.substr(0, colon), &n) || n < 0 ||
          n > 100000000) {
        Usage();
        return 2;
      }
      ScriptScreenshot(static_cast<int>(n), value.substr(colon + 1).c_str());
    } else if (arg == "--answer" && next(&value) && (value == "yes" || value == "no")) {
      options.AnswerYes = value == "yes" ? 1 : 0;
    } else if (arg == "--render" && next(&value) && (value == "soft" || value == "none")) {
      options.RenderMode = value == "soft" ? 1 : 0;
    } else {
      Usage();
      return 2;
    }
  }
  if (!inputPath.empty()) {
    // Resolve before changing folder so a relative path means what the caller meant.
    if (!LoadInputScript(inputPath)) return 2;
  }
  if (!dir.empty()) {
    std::error_code ec;
    std::filesystem::current_path(dir, ec);
    if (ec) {
      std::fprintf(stderr, "kestrin-headless: cannot enter %s: %s\n", dir.c_str(),
                   ec.message().c_str());
      return 2;
    }
  }
  // Set before GameMain so the platform starts with the headless options.
  ConfigureHeadless(options);
  int rc = GameMain();
  // Printed whether or not the game ran successfully.
  std::printf("%s\n", HeadlessStatusLine().c_str());
  return rc == 0 ? 0 : 1;
}
