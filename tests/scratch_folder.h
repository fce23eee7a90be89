// The scratch working folder the saved-file, menu and scene fixtures share,
// and the whole-file text helpers their tests use.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// <tmp>/kestrin_<topic>_<pid>_<suite>_<test>, emptied, with "file" and
// "replay", made the working folder. The pid and the test's name keep
// parallel runs and other tests out of it.
inline std::filesystem::path EnterScratchFolder(const std::string& topic) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
      ("kestrin_" + topic + "_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "file");
  std::filesystem::create_directories(dir / "replay");
  std::filesystem::current_path(dir);
  return dir;
}

// Back to oldDir, and the scratch folder gone.
inline void LeaveScratchFolder(const std::filesystem::path& oldDir,
                               const std::filesystem::path& dir) {
  std::filesystem::current_path(oldDir);
  std::filesystem::remove_all(dir);
}

// The whole file ("" when it cannot be read).
inline std::string ReadFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFileText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}
