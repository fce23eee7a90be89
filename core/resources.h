// Pictures, sound effects and music: loaded once at start-up into global
// handle tables that live until the program ends.
//
// How to name a picture
// ---------------------
// Every picture file has one PictureId, listed with its cut in
// core/picture_list.h (grep the file name there). The name is "Pic" followed by
// the file's path under "data/img/" without ".png", its first letter upper
// case, '/' written as '_':
//   "myship.png" -> PicMyship        "myship_2.png" -> PicMyship_2
//   "emy_st1boss/fire.png" -> PicEmy_st1boss_fire      "1up.png" -> Pic1up
// A numbered-frame folder is named after the folder ("data/img/emy008/" ->
// PicEmy008, frame k is "emy008/k.PNG"). "effect12.png" is loaded three times:
// PicEffect12, PicEffect12_again and PicEffect12_back (the right-to-left cut).
//
// Draw code asks for a handle with ImageOf(picture, frame):
//   DrawImage(x, y, ImageOf(PicMyship, 3), 1);
//   DrawImageRotated(x, y, 1.0, 0.0, ImageOf(PicShield), 1);   // whole picture
// Frame numbers are those of the load list (frame k of a strip, grid, ...).
// A frame outside the picture's frames gives 0, the empty handle, which
// draws nothing; so does a picture that failed to load (its handles are -1).
//
// All handles sit in one table, ImageHandles, in load order: the pictures of
// the load list first, then the extra pictures of our own (the second list in
// core/picture_list.h, for slots the load list never fills). New pictures go
// at the end of the extra list, never between listed ones.
//
// The tables other code indexes by number (GlyphTable, ItemFrames, WallImages,
// ...) are copies of the same handles, filled by LoadImages.
#pragma once

#include "core/music_state.h"
#include "core/picture_list.h"

// ---- pictures -----------------------------------------------------------------

enum CutKind {
  CutWhole, CutAcross, CutAcrossBack, CutDown, CutDownBack, CutGrid,
  CutNumbered, CutGlyphs, CutDigits, CutLifeGauge,
};

#define KESTRIN_PICTURE_ID(name, file, cut, width, height, frames, columns) name,
enum PictureId : int {
  KESTRIN_LISTED_PICTURES(KESTRIN_PICTURE_ID)
  PicListedCount,
  PicExtraBefore = PicListedCount - 1,   // so the first extra picture is PicListedCount
  KESTRIN_EXTRA_PICTURES(KESTRIN_PICTURE_ID)
  PicCount
};
#undef KESTRIN_PICTURE_ID

#define KESTRIN_PICTURE_FRAMES(name, file, cut, width, height, frames, columns) frames,
inline constexpr int PictureFrames[PicCount] = {
  KESTRIN_LISTED_PICTURES(KESTRIN_PICTURE_FRAMES)
  KESTRIN_EXTRA_PICTURES(KESTRIN_PICTURE_FRAMES)
};
#undef KESTRIN_PICTURE_FRAMES

struct PictureSlotTable {
  int First[PicCount + 1];   // First[p] is p's frame 0 in ImageHandles
};
constexpr PictureSlotTable MakePictureSlots() {
  PictureSlotTable t{};
  int slot = 0;
  for (int p = 0; p < PicCount; p++) {
    t.First[p] = slot;
    slot += PictureFrames[p];
  }
  t.First[PicCount] = slot;
  return t;
}
inline constexpr PictureSlotTable PictureSlots = MakePictureSlots();
inline constexpr int ImageSlotCount = PictureSlots.First[PicCount];

extern int ImageHandles[ImageSlotCount];

// The handle of a frame of a picture; 0 (draws nothing) for a frame it does not have.
inline int ImageOf(int picture, int frame = 0) {
  if (picture < 0 || picture >= PicCount) return 0;
  if (frame < 0 || frame >= PictureFrames[picture]) return 0;
  return ImageHandles[PictureSlots.First[picture] + frame];
}

// The file of a picture under "data/img/" (a folder name for a numbered folder).
const char* PictureFile(int picture);

// Loads and cuts every picture. A listed picture that does not load shows a
// "Warning" box with its path; loading goes on either way.
void LoadImages();

// Handle tables other code indexes by number.
extern int GlyphTable[128];        // "font3.png" by character code, 0 where no glyph
extern int GlyphTable2[128];       // "font4.png", the same layout
extern int DigitGlyphs[128];       // "font2.png", '0'..'9' only
extern int ItemFrames[50];         // "item/0.PNG" .. "item/49.PNG"
extern int WallImages[8];          // by Config WALL; 7 is empty
extern int StageStartImages[6];    // by StageNumber 1..5: "stage.png", "stage2.png" .. "stage5.png"
extern int TitleBackImage;         // "titleback.png", its 640 x 480 frame

// ---- sound effects --------------------------------------------------------------

enum SoundId {
  SoundShot = 0, SoundShot2 = 1, SoundShot3 = 2, SoundBosu10B = 3, SoundHitP04 = 4,
  SoundHit67 = 5, SoundHit71 = 6, SoundHitS11C = 7, SoundEveShot = 8, SoundPush35C = 9,
  SoundExplo = 10, SoundEbaku3 = 11, SoundItem = 12, SoundItemBomb = 13, SoundAuto = 14,
  SoundParts = 15, SoundEHit = 16, SoundCursor = 17, SoundWarn = 18, SoundDecide = 19,
  SoundEveDecide = 20, SoundDeparture = 21, SoundLaser = 22, SoundBomb = 23, SoundBurst = 24,
  SoundBurstMax = 25, SoundExtend = 26, SoundLBonus = 27, SoundEShot = 28, SoundEveBomb = 29,
  SoundEveBomb2 = 30, SoundEveDead = 31, SoundOpen13 = 32, SoundBurst00 = 33, SoundDon10A = 34,
  SoundDon10B = 35, SoundVoice016A = 36, SoundVoice021 = 37, SoundVoice024 = 38,
  SoundEffectCount = 39,
  SoundSlotCount = 100,
};
extern const char* const SoundNames[SoundEffectCount];   // file "data/se/<name>.wav"

// Slot id holds sound id; -1 for one that failed to load, 0 for slots 39..99.
// Both play nothing.
extern int SoundHandles[SoundSlotCount];

void LoadSoundEffects();
void SetEffectVolume(int volume);   // Config SE volume 0..100
// Plays sound `id` in the background from the start; an id outside the slots plays nothing.
void PlaySoundEffect(int id);

// ---- music ----------------------------------------------------------------------

enum BgmId {
  BgmNone = 0, BgmS05 = 1, BgmSelect = 2, BgmStage1 = 3, BgmStage2 = 4, BgmStage3 = 5,
  BgmStage4 = 6, BgmStage5 = 7, BgmBoss = 8, BgmBoss2 = 9, BgmBoss3 = 10, BgmBoss4 = 11,
  BgmClear = 12, BgmEnding = 14, BgmEnding2 = 15,
  BgmCount = 40,
};
extern const char* const BgmPathTable[BgmCount];   // "" for an entry without a track

// CurrentBgm, MusicVolume and the fade's BgmFadeRequest, BgmFadeState,
// BgmFadeLevel and BgmFadeSaved are declared in core/music_state.h.

// Plays track n looped. -1 in the attract demo and 0 with the BGM setting off
// (the music playing is left alone then), else n.
int PlayBgm(int n);

// The music fade: lowers the volume by 2 a frame, then stops the track.
void StartBgmFade();
void StepBgmFade();        // once a frame, paused or not
void ResetBgmFade();       // all four fade values to 0, at the start of a run
