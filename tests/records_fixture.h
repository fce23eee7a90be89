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

#include "core/record_io.h"
#include "platform/platform.h"
#include "tests/scratch_folder.h"

class RecordsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessOptions options;
    options.Enabled = 1;
    options.RenderMode = 0;
    ConfigureHeadless(options);
    RecordWriteFailAfterBytes = -1;
    oldDir_ = std::filesystem::current_path();
    dir_ = EnterScratchFolder("records");
  }

  void TearDown() override {
    RecordWriteFailAfterBytes = -1;
    LeaveScratchFolder(oldDir_, dir_);
  }

  static std::string ReadText(const std::string& path) { return ReadFileText(path); }

  static void WriteText(const std::string& path, const std::string& text) {
    WriteFileText(path, text);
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
