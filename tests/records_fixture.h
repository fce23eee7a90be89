// A fresh working folder with "file" and "replay" for each saved-file test,
// message boxes logged by the headless platform, and small file helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "menus/record_io.h"
#include "platform/platform.h"

class RecordsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessOptions options;
    options.Enabled = 1;
    options.RenderMode = 0;
    ConfigureHeadless(options);
    RecordWriteFailAfterBytes = -1;
    oldDir_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() /
           ("kestrin_records_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "file");
    std::filesystem::create_directories(dir_ / "replay");
    std::filesystem::current_path(dir_);
  }

  void TearDown() override {
    RecordWriteFailAfterBytes = -1;
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }

  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }

  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  // Files left in a folder whose name ends in ".tmp".
  static int TemporaryFiles(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() == ".tmp") count++;
    }
    return count;
  }

  // Runs action and returns what the message boxes it showed printed.
  struct Boxes {
    int Warnings;
    std::string Log;
  };
  static Boxes CaptureBoxes(const std::function<void()>& action) {
    int before = WarningBoxCount();
    ::testing::internal::CaptureStderr();
    action();
    std::string log = ::testing::internal::GetCapturedStderr();
    return Boxes{WarningBoxCount() - before, log};
  }

  std::filesystem::path oldDir_, dir_;
};
