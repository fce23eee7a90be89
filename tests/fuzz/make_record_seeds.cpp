// Writes the seed corpora of the saved-file fuzz targets: files made by the
// game's own writers (settings, progress, ranking, a replay with a short log)
// and a few damaged ones, each in a folder named after its file.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "core/config_file.h"
#include "core/game_state.h"
#include "core/progress_file.h"
#include "core/replay_file.h"
#include "core/score_file.h"

namespace {

std::string SeedFolder;

std::string ReadWhole(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteSeed(const std::string& kind, int n, const std::string& text) {
  std::string path = SeedFolder + "/" + kind + "/seed" + std::to_string(n);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

// The file as written, cut short, and with one character changed.
void WriteSeeds(const std::string& kind, const std::string& text) {
  WriteSeed(kind, 0, text);
  WriteSeed(kind, 1, text.substr(0, text.size() / 3));
  std::string changed = text;
  if (!changed.empty()) changed[changed.size() / 2] = 'x';
  WriteSeed(kind, 2, changed);
  WriteSeed(kind, 3, "");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_record_seeds FOLDER\n");
    return 2;
  }
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr) return 1;
  SeedFolder = argv[1][0] == '/' ? argv[1] : std::string(cwd) + "/" + argv[1];
  for (const char* sub : {"/config", "/progress", "/score", "/replay", "/work"}) {
    mkdir((SeedFolder + sub).c_str(), 0755);
  }
  if (chdir((SeedFolder + "/work").c_str()) != 0) return 1;
  mkdir("file", 0755);
  mkdir("replay", 0755);

  ResetProgress();
  MarkProgress(2, 1, 6);
  MarkProgress(4, 3, 14);
  ResetConfig();
  WriteSeeds("config", ReadWhole("file/config.dat"));
  if (SaveProgress() != 0) return 1;
  WriteSeeds("progress", ReadWhole("file/system.dat"));
  ResetScores();
  EnterScore(2, 0, "KES", 1234567, 3, 6);
  if (SaveScores() != 0) return 1;
  WriteSeeds("score", ReadWhole("file/score.dat"));

  std::memcpy(PlayerName, "R.Z", 4);
  RunRecord[0] = 2;
  RunRecord[1] = 4;
  RunRecord[3] = 12;
  RunRecord[6] = 1;
  RunRecord[20] = 16;
  for (int i = 0; i < 400; i++) InputLog[i] = (i % 9) * 16;
  if (SaveReplay(0) != 0) return 1;
  // The header and the first words of the log: a replay that ends early.
  WriteSeeds("replay", ReadWhole("replay/replay1.dat").substr(0, 1200));
  return 0;
}
