// Helpers for the picture, sound and text tests: a scratch working folder with
// the platform started headless, and small PNG and WAV writers for test data.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace resources_test {

// Writes an opaque RGB picture; colourAt returns 0xRRGGBB.
inline bool WritePng(const std::filesystem::path& path, int width, int height,
                     const std::function<uint32_t(int, int)>& colourAt) {
  // Creates the parent folders first, so callers can name nested paths such as "item/7.PNG" or
  // "emy210_p/35.PNG" without preparing them.
  std::filesystem::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports a write error by jumping back here; both structs are freed and the file closed,
  // so a failed write comes back as false instead of ending the test run.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  // Eight bits per channel and RGB with no alpha, so every pixel of the written picture is opaque.
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One buffer of width * 3 bytes is refilled for each row.
  std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
  for (int y = 0; y < height; y++) {
    for (int x = 0; x < width; x++) {
      uint32_t c = colourAt(x, y);
      // The low 24 bits split into red, green and blue, and anything above bit 23 is lost in the
      // casts; PositionColour(192, 0) is 0x300000, so red 0x30, green 0, blue 0.
      row[x * 3] = static_cast<unsigned char>(c >> 16);
      row[x * 3 + 1] = static_cast<unsigned char>(c >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

// A short mono 16-bit PCM WAV of silence.
inline bool WriteWav(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // 2205 samples at 22050 Hz make a tenth of a second, and two bytes each give 4410 data bytes.
  const uint32_t rate = 22050, samples = 2205, dataBytes = samples * 2;
  // RIFF fields are little-endian, so the lowest byte is written first.
  auto u32 = [f](uint32_t v) { for (int i = 0; i < 4; i++) std::fputc((v >> (8 * i)) & 255, f); };
  auto u16 = [f](uint32_t v) { for (int i = 0; i < 2; i++) std::fputc((v >> (8 * i)) & 255, f); };
  std::fputs("RIFF", f);
  // The RIFF size counts what follows this field: "WAVE" (4), the fmt chunk header (8) and body
  // (16), and the data header (8), which is 36, plus the samples.
  u32(36 + dataBytes);
  std::fputs("WAVEfmt ", f);
  // A 16-byte fmt body: format 1 (PCM), then one channel.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Byte rate is rate times the block size of 2 bytes (one channel of 16 bits), then the block
  // size and the bit depth.
  u32(rate * 2);
  u16(2);
  u16(16);
  std::fputs("data", f);
  u32(dataBytes);
  // All-zero samples are silence.
  for (uint32_t i = 0; i < samples; i++) u16(0);
  std::fclose(f);
  return true;
}

// Runs each test in an empty scratch folder with the platform up, headless.
class ScratchFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    // The pid and the suite and test names keep parallel processes and other tests out of this
    // folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("kestrin_res_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers of an earlier run of the same test before use.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Relative paths such as data/img and data/se then resolve inside the scratch folder.
    std::filesystem::current_path(dir_);
    ClearHeadlessScript();
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 1;
    // The headless options are set before InitPlatform starts the platform; render mode 1 is the
    // non-null renderer, so drawn pixels can be read back.
    ConfigureHeadless(o);
    ASSERT_EQ(InitPlatform(), 0);
  }
  void TearDown() override {
    // The platform is ended before the working folder is restored and the scratch folder removed.
    EndPlatform();
    ClearHeadlessScript();
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }
  // Where LoadImages looks for a picture named by its listed file name.
  std::filesystem::path Img(const std::string& name) const { return dir_ / "data" / "img" / name; }

  std::filesystem::path oldDir_, dir_;
};

}  // namespace resources_test
