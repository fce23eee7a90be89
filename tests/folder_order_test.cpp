// The folders of the game depend one way: platform/, archive/, core/, then
// stages/ and bosses/ (which never include each other), then menus/, then
// game/ on top. Every source file of each folder is read and each of its
// project includes checked against the folders it may reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct FolderRule {
  const char* Folder;
  std::vector<std::string> MayInclude;
};

const FolderRule FolderRules[] = {
    {"platform", {"platform"}},
    {"archive", {"platform", "archive"}},
    {"core", {"platform", "archive", "core"}},
    {"stages", {"platform", "archive", "core", "stages"}},
    {"bosses", {"platform", "archive", "core", "bosses"}},
    {"menus", {"platform", "archive", "core", "stages", "bosses", "menus"}},
    {"game", {"platform", "archive", "core", "stages", "bosses", "menus", "game"}},
};

// The folder a line's project include names ("core" for #include "core/x.h"),
// or "" for any other line.
std::string IncludedFolder(const std::string& line) {
  // Plain scanning: <regex> trips GCC 12's uninitialised-use warning under the sanitizers.
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return "";
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return "";
  const size_t start = i + 1;
  const size_t end = line.find_first_of("\"/", start);
  if (end == std::string::npos || line[end] != '/' || end == start) return "";
  return line.substr(start, end - start);
}

struct FolderScan {
  int Files = 0;
  std::vector<std::string> Faults;  // "core/x.cpp:12 includes bosses/..."
};

FolderScan ScanFolder(const FolderRule& rule) {
  FolderScan scan;
  const std::filesystem::path root = KESTRIN_SOURCE_DIR;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root / rule.Folder)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    scan.Files++;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
      const std::string folder = IncludedFolder(line);
      if (folder.empty()) continue;
      const auto& allowed = rule.MayInclude;
      if (std::find(allowed.begin(), allowed.end(), folder) != allowed.end()) continue;
      scan.Faults.push_back(std::filesystem::relative(entry.path(), root).string() + ":" +
                            std::to_string(n) + ": " + line);
    }
  }
  return scan;
}

TEST(FolderOrder, ReadsTheFolderOfAProjectIncludeOnly) {
  const struct {
    const char* Line;
    const char* Folder;
  } cases[] = {
      {"#include \"bosses/boss_operations.h\"", "bosses"},
      {"  #  include \"core/enemy.h\"  // note", "core"},
      {"#include <vector>", ""},
      {"#include \"local.h\"", ""},
      {"// #include in a comment", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(IncludedFolder(c.Line), c.Folder) << c.Line;
}

TEST(FolderOrder, EveryFolderIncludesOnlyItselfAndTheFoldersBelow) {
  for (const FolderRule& rule : FolderRules) {
    const FolderScan scan = ScanFolder(rule);
    EXPECT_GT(scan.Files, 0) << rule.Folder << "/ holds no sources";
    for (const std::string& fault : scan.Faults) ADD_FAILURE() << fault;
  }
}

}  // namespace
