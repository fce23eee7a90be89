/*
 * Loads every picture, sound effect and music track into global handle tables and plays music from
 * them. PictureTable is built from the same picture-list macros as PictureId, so row id describes
 * picture id, and LoadPicture cuts that row's file into ImageHandles starting at
 * PictureSlots.First[id]. LoadImages prefetches every path, loads the pictures in id order, then
 * copies handles into the numbered tables, so those tables hold 0 until it has run. Sound effects
 * fill SoundHandles by id. Music plays one track at a time through PlayBgm, and a fade moves
 * through states 0, 10 and 20, one StepBgmFade call a frame.
 */
#include "core/resources.h"

#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/game_state.h"
#include "platform/platform.h"

int ImageHandles[ImageSlotCount];
int GlyphTable[128];
int GlyphTable2[128];
int DigitGlyphs[128];
int ItemFrames[50];
int WallImages[8];
int StageStartImages[6];
int TitleBackImage;

int SoundHandles[SoundSlotCount];

int CurrentBgm = 0;
int MusicVolume = 255;
unsigned char BgmFadeRequest = 0;
int BgmFadeState = 0;
int BgmFadeLevel = 0;
int BgmFadeSaved = 0;

namespace {

struct PictureRow {
  const char* File;
  int Cut;
  int Width;
  int Height;
  int Frames;
  int Columns;
};

#define KESTRIN_PICTURE_ROW(name, file, cut, width, height, frames, columns) \
  {file, cut, width, height, frames, columns},
const PictureRow PictureTable[PicCount] = {
  KESTRIN_LISTED_PICTURES(KESTRIN_PICTURE_ROW)
  KESTRIN_EXTRA_PICTURES(KESTRIN_PICTURE_ROW)
};
#undef KESTRIN_PICTURE_ROW

// Loads one file under "data/img/"; a listed picture that fails is reported.
int LoadPictureFile(const std::string& name, bool reportFailure) {
  std::string path = "data/img/" + name;
  int handle = LoadImageFile(path.c_str(), 0);
  // Only listed pictures report a failure; an extra picture that fails stores its -1 handle
  // silently.
  if (handle == -1 && reportFailure) MessageBoxA(nullptr, path.c_str(), "Warning", MbOk);
  return handle;
}

// The glyph sheets: letters along the top row, digits and signs on the second.
void CutGlyphSheet(int picture, int* slots) {
  // Characters without a glyph keep handle 0. Letter i sits at x = 16*i on the top row, and digits
  // on the second row. The signs start at x = 160, just after the ten digits, so '.' (sign 4) is
  // cut at x = 224.
  for (int c = 0; c < 128; c++) slots[c] = 0;
  for (int i = 0; i < 26; i++) slots['A' + i] = CutSubImage(16 * i, 0, 16, 16, picture);
  for (int i = 0; i < 10; i++) slots['0' + i] = CutSubImage(16 * i, 16, 16, 16, picture);
  const char signs[] = {'!', '\'', '*', ',', '.', '/', '?'};
  for (int i = 0; i < 7; i++) {
    slots[static_cast<int>(signs[i])] = CutSubImage(160 + 16 * i, 16, 16, 16, picture);
  }
}

// Writes up to Frames slots from the picture's first slot. CutGlyphs and CutDigits write 128
// slots, so their rows need 128 frames to stay within their own range.
void LoadPicture(int id) {
  const PictureRow& row = PictureTable[id];
  int* slots = &ImageHandles[PictureSlots.First[id]];
  bool report = id < PicListedCount;
  int w = row.Width;
  int h = row.Height;
  int n = row.Frames;

  if (row.Cut == CutNumbered) {
    for (int k = 0; k < n; k++) {
      // Each frame is its own file: File, then k, then ".PNG", for k from 0 to Frames - 1.
      slots[k] = LoadPictureFile(std::string(row.File) + std::to_string(k) + ".PNG", report);
    }
    return;
  }

  int picture = LoadPictureFile(row.File, report);
  switch (row.Cut) {
    case CutWhole:
      slots[0] = picture;
      break;
    case CutAcross:
      // Frame k is at x = k*w; with w = 32, frame 2 is cut at x = 64.
      for (int k = 0; k < n; k++) slots[k] = CutSubImage(k * w, 0, w, h, picture);
      break;
    case CutAcrossBack:
      // This is the reverse order: with n = 4 and w = 32, frame 0 is the rightmost cell at x = 96.
      for (int k = 0; k < n; k++) slots[k] = CutSubImage((n - 1 - k) * w, 0, w, h, picture);
      break;
    case CutDown:
      for (int k = 0; k < n; k++) slots[k] = CutSubImage(0, k * h, w, h, picture);
      break;
    case CutDownBack:
      for (int k = 0; k < n; k++) slots[k] = CutSubImage(0, (n - 1 - k) * h, w, h, picture);
      break;
    case CutGrid:
      for (int k = 0; k < n; k++) {
        // Row-major order: with Columns = 4, frame 5 is column 1 of row 1, at (w, h).
        slots[k] = CutSubImage((k % row.Columns) * w, (k / row.Columns) * h, w, h, picture);
      }
      break;
    case CutGlyphs:
      CutGlyphSheet(picture, slots);
      break;
    case CutDigits:
      for (int c = 0; c < 128; c++) slots[c] = 0;
      for (int i = 0; i < 10; i++) slots['0' + i] = CutSubImage(16 * i, 0, 16, 16, picture);
      break;
    case CutLifeGauge:
      // The gauge uses fixed coordinates and ignores the row's Width, Height and Frames.
      slots[0] = CutSubImage(0, 0, 64, 8, picture);    // frame
      slots[1] = CutSubImage(0, 8, 56, 4, picture);    // fill
      slots[2] = CutSubImage(0, 12, 56, 4, picture);   // empty bar
      break;
    default:
      break;
  }
}

void CopyFrames(int picture, int* table, int count) {
  // Goes through ImageOf, so frames past the picture's frame count copy as 0.
  for (int i = 0; i < count; i++) table[i] = ImageOf(picture, i);
}

// Every id 0..38 appears once, and ids 10 and 11 are swapped. Each handle still lands in the slot
// of its own id.
const int SoundLoadOrder[SoundEffectCount] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 10, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38,
};

}  // namespace

const char* PictureFile(int picture) {
  if (picture < 0 || picture >= PicCount) return "";
  return PictureTable[picture].File;
}

void LoadImages() {
  // Every file in load order, decoded ahead on all cores; the loads below then
  // make the handles and report failures one by one as before.
  std::vector<std::string> paths;
  // Builds each path exactly as LoadPicture does, so the prefetched files are the ones loaded
  // next.
  for (int id = 0; id < PicCount; id++) {
    const PictureRow& row = PictureTable[id];
    if (row.Cut == CutNumbered) {
      for (int k = 0; k < row.Frames; k++) {
        paths.push_back("data/img/" + std::string(row.File) + std::to_string(k) + ".PNG");
      }
    } else {
      paths.push_back("data/img/" + std::string(row.File));
    }
  }
  // Filled only after paths is complete: a later push_back could move the strings and leave
  // earlier c_str pointers dangling.
  std::vector<const char*> names;
  for (const std::string& p : paths) names.push_back(p.c_str());
  PrefetchImageFiles(names.data(), static_cast<int>(names.size()));
  for (int id = 0; id < PicCount; id++) LoadPicture(id);
  PrefetchImageFiles(nullptr, 0);

  CopyFrames(PicFont3, GlyphTable, 128);
  CopyFrames(PicFont4, GlyphTable2, 128);
  CopyFrames(PicFont2, DigitGlyphs, 128);
  CopyFrames(PicItem, ItemFrames, 50);
  // Slot 7 stays 0, the empty wall.
  for (int& w : WallImages) w = 0;
  WallImages[0] = ImageOf(PicWall0);
  WallImages[1] = ImageOf(PicWall1);
  // Side panels 2-6 (one per ship type that cleared every stage) are extra pictures.
  for (int w = 2; w <= 6; w++) WallImages[w] = ImageOf(PicWall2 + (w - 2));
  // Stages are numbered 1..5, so slot 0 holds the empty handle.
  StageStartImages[0] = 0;
  StageStartImages[1] = ImageOf(PicStage);
  StageStartImages[2] = ImageOf(PicStage2);
  StageStartImages[3] = ImageOf(PicStage3);
  StageStartImages[4] = ImageOf(PicStage4);
  StageStartImages[5] = ImageOf(PicStage5);
  TitleBackImage = ImageOf(PicTitleback);
}

// ---- sound effects --------------------------------------------------------------

const char* const SoundNames[SoundEffectCount] = {
    "shot",      "shot2",     "shot3",      "bosu10_b", "hit_p04",   "hit67",      "hit71",
    "hit_s11_c", "eve_shot",  "push35_c",   "explo",    "ebaku3",    "item",       "item_bomb",
    "auto",      "parts",     "e_hit",      "cursor",   "warn",      "decide",     "eve_decide",
    "departure", "laser",     "bomb",       "burst",    "burst_max", "extend",     "l_bonus",
    "e_shot",    "eve_bomb",  "eve_bomb2",  "eve_dead", "open13",    "burst00",    "don10_a",
    "don10_b",   "voice016_a", "voice021",  "voice024",
};

void LoadSoundEffects() {
  for (int id : SoundLoadOrder) {
    // Id 0 loads "data/se/shot.wav".
    std::string path = std::string("data/se/") + SoundNames[id] + ".wav";
    SoundHandles[id] = LoadSoundFile(path.c_str(), 3, -1);
  }
}

void SetEffectVolume(int volume) {
  // Maps the 0..100 setting onto units 100 times finer (50 becomes 5000), for all 100 slots,
  // including unused ones.
  for (int i = 0; i < SoundSlotCount; i++) SetSoundVolume(volume * 100, SoundHandles[i]);
}

void PlaySoundEffect(int id) {
  if (id < 0 || id >= SoundSlotCount) return;
  PlaySoundHandle(SoundHandles[id], 1, 1);
}

// ---- music ----------------------------------------------------------------------

const char* const BgmPathTable[BgmCount] = {
    "",
    "data/bgm/s05.mp3",
    "data/bgm/select.mp3",
    "data/bgm/stage1.mp3",
    "data/bgm/stage2.mp3",
    "data/bgm/stage3.mp3",
    "data/bgm/stage4.mp3",
    "data/bgm/stage5.mp3",
    "data/bgm/boss.mp3",
    "data/bgm/boss2.mp3",
    "data/bgm/boss3.mp3",
    "data/bgm/boss4.mp3",
    "data/bgm/clear.mp3",
    "",
    "data/bgm/ending.mp3",
    "data/bgm/ending2.mp3",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};

int PlayBgm(int n) {
  // The demo returns before anything else, and the BGM setting off returns 0 without touching the
  // music already playing.
  if (AttractDemo == 1) return -1;
  if (Config[ConfigBgm] == 0) return 0;
  CurrentBgm = 0;
  StopMusicPlayback();
  SetMusicVolume(255);
  // A number without a track plays nothing, like a file that cannot be played.
  const char* path = (n >= 0 && n < BgmCount) ? BgmPathTable[n] : "";
  // CurrentBgm becomes n even when the entry has no track.
  if (path[0] != '\0') PlayMusicFile(path, 3);
  CurrentBgm = n;
  return n;
}

void StartBgmFade() { BgmFadeRequest = 1; }

// On the first call (state 0), the code saves MusicVolume and starts from it. Each later call in
// state 10 starts from BgmFadeLevel and sets the volume 2 lower. Once the starting value is 0 or
// below, state 20 is set and handled in the same call. From 255, call k starts at 257 - 2k, so
// call 128 starts at 1 and sets volume 0. Call 129 starts at -1 and stops the track.
void StepBgmFade() {
  if (BgmFadeRequest == 0) return;
  if (BgmFadeState == 0 || BgmFadeState == 10) {
    int v = BgmFadeLevel;
    if (BgmFadeState == 0) {
      BgmFadeSaved = MusicVolume;
      BgmFadeState = 10;
      v = MusicVolume;
    }
    if (v > 0) {
      BgmFadeLevel = v - 2;
    } else {
      BgmFadeLevel = 0;
      BgmFadeState = 20;
    }
    // Clamped so an odd start such as 1 sets 0, not -1.
    SetMusicVolume(v - 2 < 0 ? 0 : v - 2);
  }
  if (BgmFadeState == 20) {
    CurrentBgm = 0;
    StopMusicPlayback();
    // Restores the volume saved before the fade, once the track is stopped.
    SetMusicVolume(BgmFadeSaved);
    // This clears the request as well, so later calls return at once until StartBgmFade.
    ResetBgmFade();
  }
}

void ResetBgmFade() {
  BgmFadeRequest = 0;
  BgmFadeState = 0;
  BgmFadeLevel = 0;
  BgmFadeSaved = 0;
}
