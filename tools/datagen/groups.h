// The picture, sound and music groups of the data set. Each group adds its
// entries to the lists; main.cpp writes them all.
#pragma once

#include <string>
#include <vector>

#include "tools/datagen/canvas.h"

namespace datagen {

void AddFontPictures(PictureList& list);        // fonts.cpp
void AddShipPictures(PictureList& list);        // ships.cpp
void AddExtraShipPictures(PictureList& list);   // ships_extra.cpp
void AddShotPictures(PictureList& list);        // shots.cpp
void AddBulletPictures(PictureList& list);      // bullets.cpp
void AddEffectPictures(PictureList& list);      // effects.cpp
void AddItemPictures(PictureList& list);        // items.cpp
void AddEnemyPictures(PictureList& list);       // enemies.cpp
void AddExtraKindPictures(PictureList& list);   // kinds_stage1_extra.cpp
void AddStage2KindPictures(PictureList& list);  // kinds_stage2_extra.cpp
void AddBossPictures(PictureList& list);        // bosses.cpp
void AddBackgroundPictures(PictureList& list);  // backgrounds.cpp
void AddExtraBackgroundPictures(PictureList& list);  // backgrounds_extra.cpp
void AddUiPictures(PictureList& list);          // ui.cpp
void AddScreenExtraPictures(PictureList& list); // screens_extra.cpp
void AddMenuExtraPictures(PictureList& list);   // menus_extra.cpp
void AddShotExtraPictures(PictureList& list);   // shots_extra.cpp
void AddBossExtraPictures(PictureList& list);   // bosses_extra.cpp
void AddLateKindPictures(PictureList& list);    // kinds_late_extra.cpp

// Audio: mono 16-bit at this rate.
constexpr int SampleRate = 22050;

struct SoundJob {
  std::string Name;  // file name under data/se/ without ".wav"
  std::vector<float> (*Synth)();
};
std::vector<SoundJob> SoundJobs();  // sounds.cpp
bool WriteWav(const std::string& path, const std::vector<float>& samples);

struct MusicJob {
  std::string File;  // under data/bgm/
  int Track;         // index into the music table of music.cpp
};
std::vector<MusicJob> MusicJobs();  // music.cpp
// Renders and encodes one track; false with a message on failure.
bool WriteMusic(const MusicJob& job, const std::string& path, std::string& error);

}  // namespace datagen
