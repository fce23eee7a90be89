// Headless mode: counted frames, scripted input and screenshots, the virtual
// clock, message boxes, and the keyboard and joypad maps.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data_stream.h"
#include "platform/input_map.h"
#include "platform/platform_internal.h"
#include "tests/platform_test_support.h"

namespace {

// Makes an empty folder under the system temp directory whose name joins the process id and the
// given name. Two processes running the tests at once get different folders, and a leftover from
// an earlier run with the same id is removed first.
std::filesystem::path TempFolder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("kestrin_platform_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Each Start call brings the headless platform up with fresh options. SetUp and TearDown clear the
// scripted pad words, key presses and screenshots, so nothing scheduled in one test reaches the
// next.
class PlatformHeadless : public ::testing::Test {
 protected:
  // The options are set before InitPlatform, because the platform reads them when it starts. The
  // tests pass maxFrames -1 for a run with no frame limit. answerYes picks the reply that yes/no
  // message boxes give.
  void Start(int maxFrames, int answerYes = 0, int renderMode = 1) {
    HeadlessOptions o;
    o.Enabled = 1;
    o.MaxFrames = maxFrames;
    o.AnswerYes = answerYes;
    o.RenderMode = renderMode;
    ConfigureHeadless(o);
    ASSERT_EQ(InitPlatform(), 0);
  }
  void SetUp() override { ClearHeadlessScript(); }
  void TearDown() override {
    EndPlatform();
    ClearHeadlessScript();
    // Default-constructed options keep a later test from inheriting headless mode or a frame
    // limit.
    ConfigureHeadless(HeadlessOptions());
  }
};

TEST_F(PlatformHeadless, MaxFramesRunsExactlyThatManyFrames) {
  // PumpMessages returns 0 once per allowed frame and then -1. A limit of 1 gives one 0 then -1,
  // and a limit of 0 ends on the first pump.
  for (int maxFrames : {0, 1, 5}) {
    Start(maxFrames);
    int zeros = 0;
    while (PumpMessages() == 0) zeros++;
    EXPECT_EQ(zeros, maxFrames);
    EXPECT_EQ(FramesPumped(), maxFrames);
    EXPECT_EQ(PumpMessages(), -1) << "stays ended";
    EndPlatform();
  }
  // New options start a new count without a restart.
  Start(2);
  while (PumpMessages() == 0) {
  }
  // Configuring while the platform runs sets FramesPumped back to 0 and starts a new limit of 3
  // frames.
  HeadlessOptions again;
  again.Enabled = 1;
  again.MaxFrames = 3;
  ConfigureHeadless(again);
  EXPECT_EQ(FramesPumped(), 0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(PumpMessages(), -1);
  EndPlatform();
  // Start again in the same process: the count begins anew.
  Start(-1);
  // With no limit, 1000 pumps all return 0 and all of them are counted.
  for (int i = 0; i < 1000; i++) ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(FramesPumped(), 1000);
}

TEST_F(PlatformHeadless, ScriptedPadWordsHoldFromTheirFrameAndKeysLastOneFrame) {
  // A pad word holds from its frame until a later word replaces it. The word set at frame 2 lasts
  // through frames 2 to 4, frame 5 clears it, and Left from frame 6 is still held at frame 7. A
  // key press shows only on its own frame.
  ScriptPadWord(2, PadUp | (PadButton0 << 1));
  ScriptPadWord(5, 0);
  ScriptPadWord(6, PadLeft);
  ScriptKeyPress(3, KeyEscape);
  ScriptKeyPress(4, KeySpace);
  ScriptKeyPress(4, 30);  // only Escape and Space are reported
  Start(-1);
  // One expected pad word for each of frames 0 to 7, read from the script above.
  const int expectedPad[] = {0, 0, PadUp | (PadButton0 << 1), PadUp | (PadButton0 << 1),
                             PadUp | (PadButton0 << 1), 0, PadLeft, PadLeft};
  for (int frame = 0; frame < 8; frame++) {
    ASSERT_EQ(PumpMessages(), 0);
    EXPECT_EQ(ReadPadState(InputPad1AndKeyboard), expectedPad[frame]) << frame;
    EXPECT_EQ(IsKeyDown(KeyEscape), frame == 3 ? 1 : 0) << frame;
    EXPECT_EQ(IsKeyDown(KeySpace), frame == 4 ? 1 : 0) << frame;
    // Scancode 30 was scripted at frame 4, yet it never reads as down.
    EXPECT_EQ(IsKeyDown(30), 0);
  }
}

TEST_F(PlatformHeadless, VirtualClockMovesOnlyByWaiting) {
  Start(-1);
  // The virtual clock starts at 0 and PumpMessages leaves it there. A negative wait adds nothing,
  // so 16 then -5 gives 16.
  EXPECT_EQ(GetMilliseconds(), 0);
  PumpMessages();
  EXPECT_EQ(GetMilliseconds(), 0);
  WaitMilliseconds(16);
  WaitMilliseconds(-5);
  EXPECT_EQ(GetMilliseconds(), 16);
  // The local date follows the virtual clock: the year reads 2000, and waiting 61000 ms moves
  // minutes-and-seconds on by 61.
  LocalDateTime a{}, b{};
  GetLocalDateTime(&a);
  WaitMilliseconds(61000);
  GetLocalDateTime(&b);
  EXPECT_EQ(a.Year, 2000);
  EXPECT_EQ((b.Minute * 60 + b.Second) - (a.Minute * 60 + a.Second), 61);
}

TEST_F(PlatformHeadless, ScreenshotsAreTakenAtTheFlipOfTheirFrame) {
  auto dir = TempFolder("shots");
  std::string flipped = (dir / "flipped.png").string();
  std::string unflipped = (dir / "unflipped.png").string();
  std::string never = (dir / "never.png").string();
  // Shots are scheduled for frames 1, 2 and 50. Start(3) ends the run before frame 50, so that
  // file must not appear.
  ScriptScreenshot(1, flipped.c_str());
  ScriptScreenshot(2, unflipped.c_str());
  ScriptScreenshot(50, never.c_str());
  Start(3);
  // Frame 1 draws red and the other frames green. Frame 2 never calls FlipScreen, yet its shot is
  // still written, and it reads blue below, the colour drawn last.
  for (int frame = 0; PumpMessages() == 0; frame++) {
    ClearScreen();
    DrawRectangle(0, 0, 10, 10, frame == 1 ? 0xFF0000 : 0x00FF00, 1);
    if (frame != 2) FlipScreen();
    // Drawn after the flip: must not appear in the screenshot of frame 1.
    DrawRectangle(0, 0, 10, 10, 0x0000FF, 1);
  }
  EndPlatform();
  ASSERT_TRUE(std::filesystem::exists(flipped));
  ASSERT_TRUE(std::filesystem::exists(unflipped));
  EXPECT_FALSE(std::filesystem::exists(never));
  // Read the shots back through the picture loader.
  Start(-1);
  int first = LoadImageFile(flipped.c_str(), 0);
  int second = LoadImageFile(unflipped.c_str(), 0);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  int w = 0, h = 0;
  GetImageSize(first, &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  DrawImage(0, 0, first, 0);
  // ReadScreenPixel gives the colour as 0xRRGGBB, without alpha.
  EXPECT_EQ(ReadScreenPixel(5, 5), 0xFF0000);
  EXPECT_EQ(ReadScreenPixel(15, 5), 0);
  DrawImage(0, 0, second, 0);
  EXPECT_EQ(ReadScreenPixel(5, 5), 0x0000FF);
  std::filesystem::remove_all(dir);
}

TEST_F(PlatformHeadless, MessageBoxesAnswerAndCountWarnings) {
  for (int answerYes : {0, 1}) {
    // answerYes decides between IdYes and IdNo for MbYesNo boxes, while MbOk boxes always return
    // IdOk. Only the box titled exactly "Warning" adds to WarningBoxCount, not "Warnings", so the
    // count grows by 1.
    Start(-1, answerYes);
    int before = WarningBoxCount();
    EXPECT_EQ(MessageBoxA(nullptr, "Full screen？", "Screen Select", MbYesNo), answerYes ? IdYes : IdNo);
    EXPECT_EQ(MessageBoxA(nullptr, "data/img/missing.png", "Warning", MbOk), IdOk);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "Warnings", MbOk), IdOk);
    EXPECT_EQ(WarningBoxCount() - before, 1);
    EndPlatform();
  }
}

TEST_F(PlatformHeadless, CreateDirectoryMakesOneFolder) {
  auto dir = TempFolder("folders");
  std::string path = (dir / "file").string();
  // Returns 0 on success. It returns -1 when the folder already exists or its parent is missing,
  // so parents are not created.
  EXPECT_EQ(CreateDirectoryA(path.c_str(), nullptr), 0);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_EQ(CreateDirectoryA(path.c_str(), nullptr), -1) << "already there";
  EXPECT_EQ(CreateDirectoryA((dir / "no" / "such").string().c_str(), nullptr), -1);
  std::filesystem::remove_all(dir);
}

TEST(PlatformInputMap, KeyboardTableGivesThePadBits) {
  // Each key alone must give exactly its bit. Arrows give the low four bits, the letters give the
  // next eight, and Space, Escape and Return give none.
  struct KeyCase {
    SDL_Scancode Key;
    int Bits;
  };
  const KeyCase cases[] = {
      {SDL_SCANCODE_DOWN, 1}, {SDL_SCANCODE_LEFT, 2}, {SDL_SCANCODE_RIGHT, 4}, {SDL_SCANCODE_UP, 8},
      {SDL_SCANCODE_Z, 16},   {SDL_SCANCODE_X, 32},   {SDL_SCANCODE_C, 64},    {SDL_SCANCODE_A, 128},
      {SDL_SCANCODE_S, 256},  {SDL_SCANCODE_D, 512},  {SDL_SCANCODE_Q, 1024},  {SDL_SCANCODE_W, 2048},
      {SDL_SCANCODE_SPACE, 0}, {SDL_SCANCODE_ESCAPE, 0}, {SDL_SCANCODE_RETURN, 0},
  };
  std::vector<uint8_t> keys(SDL_NUM_SCANCODES, 0);
  int all = 0;
  for (const KeyCase& c : cases) {
    keys.assign(SDL_NUM_SCANCODES, 0);
    keys[c.Key] = 1;
    EXPECT_EQ(PadWordFromKeyboard(keys.data(), SDL_NUM_SCANCODES), c.Bits) << SDL_GetScancodeName(c.Key);
    all |= c.Bits;
  }
  // With every scancode down, the word is the OR of all twelve bits, 0xFFF.
  keys.assign(SDL_NUM_SCANCODES, 1);
  EXPECT_EQ(PadWordFromKeyboard(keys.data(), SDL_NUM_SCANCODES), all);
  EXPECT_EQ(all, 0xFFF);
  // A short key array never reads past its end.
  EXPECT_EQ(PadWordFromKeyboard(keys.data(), SDL_SCANCODE_A), 0);
  EXPECT_EQ(PadWordFromKeyboard(nullptr, 0), 0);
}

TEST(PlatformInputMap, JoypadDirectionsButtonsAndDeadZone) {
  const bool none[8] = {};
  EXPECT_EQ(PadWordFromJoypad(false, false, false, false, 0, 0, none), 0);
  // The first flag gives PadUp and the fourth gives PadRight.
  EXPECT_EQ(PadWordFromJoypad(true, false, false, true, 0, 0, none), PadUp | PadRight);
  // A resting or slightly pushed stick gives nothing; a pushed one the direction.
  EXPECT_EQ(PadWordFromJoypad(false, false, false, false, 3000, -3000, none), 0);
  EXPECT_EQ(PadWordFromJoypad(false, false, false, false, -32768, 32767, none), PadLeft | PadDown);
  bool buttons[8] = {};
  for (int k = 0; k < 8; k++) {
    buttons[k] = true;
    // Button k alone gives PadButton0 shifted left by k.
    EXPECT_EQ(PadWordFromJoypad(false, false, false, false, 0, 0, buttons), PadButton0 << k);
    buttons[k] = false;
  }
}

// A mono 8-bit WAV of n silent samples.
std::vector<unsigned char> MakeWave(int samples) {
  std::vector<unsigned char> w;
  auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) w.push_back(static_cast<unsigned char>(v >> (8 * i))); };
  auto put16 = [&](uint16_t v) { w.push_back(static_cast<unsigned char>(v)); w.push_back(static_cast<unsigned char>(v >> 8)); };
  auto tag = [&](const char* t) { w.insert(w.end(), t, t + 4); };
  tag("RIFF");
  // The RIFF size counts everything after this field: 4 bytes for "WAVE", a 24-byte fmt chunk, the
  // 8-byte data header, and the samples.
  put32(36 + samples);
  tag("WAVE");
  tag("fmt ");
  put32(16);
  // The fmt fields are PCM format 1, one channel, 22050 Hz, a byte rate of 22050, one-byte blocks
  // and 8 bits per sample, so each sample is one byte.
  put16(1);
  put16(1);
  put32(22050);
  put32(22050);
  put16(1);
  put16(8);
  tag("data");
  put32(samples);
  // In unsigned 8-bit PCM, 128 is the silent midpoint.
  w.insert(w.end(), samples, 128);
  return w;
}

// Serves a few files from memory, as the archive layer does.
std::vector<std::pair<std::string, std::vector<unsigned char>>> MemoryFiles;
// Looks up the exact path in MemoryFiles. A miss returns false and leaves out unchanged.
bool ReadMemoryFile(const char* path, std::vector<unsigned char>& out) {
  for (const auto& f : MemoryFiles) {
    if (f.first == path) {
      out = f.second;
      return true;
    }
  }
  return false;
}

TEST_F(PlatformHeadless, SoundAndMusicFilesAreCheckedWithoutADevice) {
  // broken.wav keeps only the first 20 bytes, which cuts into the header. text.wav has no RIFF
  // header at all. tune.mp3 starts with an ID3 tag, and junk.mp3 does not.
  const std::vector<unsigned char> wave = MakeWave(100);
  MemoryFiles = {
      {"data/se/good.wav", wave},
      {"data/se/broken.wav", std::vector<unsigned char>(wave.begin(), wave.begin() + 20)},
      {"data/se/text.wav", std::vector<unsigned char>(60, 'x')},
      {"data/bgm/tune.mp3", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0}},
      {"data/bgm/junk.mp3", std::vector<unsigned char>(64, 'j')},
  };
  // Every data read goes through ReadMemoryFile until the reader is reset to nullptr at the end.
  SetDataFileReader(ReadMemoryFile);
  Start(-1);
  int good = LoadSoundFile("data/se/good.wav", 3, -1);
  EXPECT_GT(good, 0);
  EXPECT_EQ(LoadSoundFile("data/se/broken.wav", 3, -1), -1);
  EXPECT_EQ(LoadSoundFile("data/se/text.wav", 3, -1), -1);
  EXPECT_EQ(LoadSoundFile("data/se/missing.wav", 3, -1), -1);
  // Without an audio device, playing a loaded sound and setting its volume still return 0. The
  // handles 0 and -1 also return 0.
  for (int i = 0; i < 5; i++) EXPECT_EQ(PlaySoundHandle(good, 1, 1), 0);
  EXPECT_EQ(SetSoundVolume(10000, good), 0);
  EXPECT_EQ(PlaySoundHandle(0, 1, 1), 0);
  EXPECT_EQ(PlaySoundHandle(-1, 1, 1), 0);
  EXPECT_EQ(SetSoundVolume(5000, -1), 0);

  // The music state is kept without a device. A successful play sets it, a stop clears it, and
  // failed plays leave it at 0.
  EXPECT_EQ(IsMusicPlaying(), 0);
  EXPECT_EQ(PlayMusicFile("data/bgm/tune.mp3", 3), 0);
  EXPECT_EQ(IsMusicPlaying(), 1);
  EXPECT_EQ(SetMusicVolume(300), 0);
  EXPECT_EQ(StopMusicPlayback(), 0);
  EXPECT_EQ(IsMusicPlaying(), 0);
  EXPECT_EQ(PlayMusicFile("data/bgm/junk.mp3", 3), -1);
  EXPECT_EQ(PlayMusicFile("data/bgm/missing.mp3", 3), -1);
  EXPECT_EQ(IsMusicPlaying(), 0);
  SetDataFileReader(nullptr);
}

TEST_F(PlatformHeadless, PicturesLoadThroughTheDataReader) {
  // A 2 x 1 picture written by the PNG writer, then served from memory.
  auto dir = TempFolder("pictures");
  std::string path = (dir / "two.png").string();
  // The pixels are ARGB: opaque red, then green at alpha 0x80.
  const uint32_t pixels[2] = {0xFFFF0000u, 0x8000FF00u};
  ASSERT_TRUE(WritePngFile(path.c_str(), pixels, 2, 1));
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(ReadPlainDataFile(path.c_str(), bytes));
  // A picture cut to half its bytes and an empty file both fail to load with -1.
  std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
  MemoryFiles = {{"data/img/two.png", bytes}, {"data/img/cut.png", truncated},
                 {"data/img/empty.png", {}}};
  SetDataFileReader(ReadMemoryFile);
  Start(-1);
  int picture = LoadImageFile("data/img/two.png", 0);
  ASSERT_GT(picture, 0);
  EXPECT_EQ(LoadImageFile("data/img/cut.png", 0), -1);
  EXPECT_EQ(LoadImageFile("data/img/empty.png", 0), -1);
  // While the memory reader is installed, a real file path on disk fails too. Only after the
  // reader is reset to nullptr does the plain file read load it.
  EXPECT_EQ(LoadImageFile(path.c_str(), 0), -1) << "the installed reader decides";
  SetDataFileReader(nullptr);
  EXPECT_GT(LoadImageFile(path.c_str(), 0), 0);
  DrawImage(0, 0, picture, 1);
  // Green at alpha 0x80 over black comes out as about half of 0xFF, so the pixel reads 0x008000.
  EXPECT_EQ(ReadScreenPixel(0, 0), 0xFF0000);
  EXPECT_EQ(ReadScreenPixel(1, 0), 0x008000);
  std::filesystem::remove_all(dir);
}

TEST(PlatformDataStream, PlainReaderReadsWholeFilesOnly) {
  auto dir = TempFolder("plain");
  std::vector<unsigned char> out = {1, 2, 3};
  // A failed read leaves out empty, even though it held three bytes before.
  EXPECT_FALSE(ReadPlainDataFile((dir / "missing").string().c_str(), out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(ReadPlainDataFile(dir.string().c_str(), out)) << "a folder is not a file";
  EXPECT_FALSE(ReadPlainDataFile(nullptr, out));
  // 100000 varied words make a 400000-byte file. It must come back whole and byte for byte the
  // same.
  std::vector<uint32_t> big(100000);
  for (size_t i = 0; i < big.size(); i++) big[i] = static_cast<uint32_t>(i * 2654435761u);
  std::string path = (dir / "big.bin").string();
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(big.data(), 4, big.size(), f);
  std::fclose(f);
  ASSERT_TRUE(ReadDataFile(path.c_str(), out));
  ASSERT_EQ(out.size(), big.size() * 4);
  EXPECT_EQ(std::memcmp(out.data(), big.data(), out.size()), 0);
  std::filesystem::remove_all(dir);
}

using PlatformText = PlatformScreenTest;

TEST_F(PlatformText, SystemFontDrawsJapaneseInTheBlendState) {
  // A handle comes back even when no font file matches the name.
  int font = CreateSystemFont("メイリオ", 14, 8, 2, -1, -1, 0, -1);
  ASSERT_GT(font, 0) << "a font handle even without a font file";
  // An empty string and font 0 both draw with result 0, while the unknown handle 4242 gives -1.
  EXPECT_EQ(DrawTextWithFont(10, 10, "", 0xFFFFFF, font), 0);
  EXPECT_EQ(DrawTextWithFont(10, 10, "x", 0xFFFFFF, 0), 0);
  EXPECT_EQ(DrawTextWithFont(10, 10, "x", 0xFFFFFF, 4242), -1);
  EXPECT_EQ(DrawTextWithFont(10, 10, "遷移先が不明です", 0xFFFFFF, font), 0);
  int lit = 0, brightest = 0;
  for (int y = 0; y < 40; y++) {
    for (int x = 0; x < 200; x++) {
      int p = ReadScreenPixel(x, y);
      if (p != 0) lit++;
      // For white text, the low byte of the pixel is the blue channel, so it tracks how strongly
      // the text was drawn.
      brightest = std::max(brightest, p & 0xFF);
    }
  }
  // The check is skipped when nothing was lit, since the Japanese string then has no glyphs to
  // draw.
  if (lit == 0) GTEST_SKIP() << "no Japanese font installed";
  EXPECT_GT(lit, 100);
  EXPECT_EQ(brightest, 0xFF);
  // At opacity 100 no pixel gets brighter than 100.
  ClearScreen();
  // At opacity 100 over black, white text lights no channel above 100.
  SetBlendMode(BlendAlpha, 100);
  DrawFormattedText(10, 10, 0xFFFFFF, "%s %d", "FPS", 60);
  brightest = 0;
  lit = 0;
  for (int y = 0; y < 40; y++) {
    for (int x = 0; x < 200; x++) {
      int p = ReadScreenPixel(x, y);
      lit += p != 0 ? 1 : 0;
      brightest = std::max(brightest, p & 0xFF);
    }
  }
  EXPECT_GT(lit, 20);
  EXPECT_LE(brightest, 100);
}

}  // namespace
