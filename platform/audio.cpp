// Sound effects and music over SDL_mixer. Files are always read and checked, so
// a missing or broken file gives -1 with or without an audio device; only the
// playing itself needs the device.
#include "platform/call_log.h"
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/data_stream.h"
#include "platform/platform_internal.h"

namespace {

// Each sound reserves up to this many mixer channels of its own, so that many copies of it can
// sound at once.
constexpr int MaxChannelsPerSound = 8;

// A loaded sound owns the channels FirstChannel to FirstChannel + Channels - 1, which no other
// sound uses; StartedAt holds, per owned channel, the PlayCounter value of its latest start, and a
// larger value means a later start.
struct SoundRecord {
  Mix_Chunk* Chunk = nullptr;  // null without an audio device
  int FirstChannel = 0;
  int Channels = 0;
  // Mixer units from 0 to MIX_MAX_VOLUME, set on the chosen channel before every play.
  int Volume = MIX_MAX_VOLUME;
  unsigned StartedAt[MaxChannelsPerSound] = {};
};

// Handle h names SoundTable[h - 1].
std::vector<SoundRecord> SoundTable;
// Counted even with no device, so each sound gets the same channel range with or without one; it
// is the next sound's FirstChannel.
int ChannelsInUse = 0;
unsigned PlayCounter = 0;
bool AudioOpen = false;
// Kept apart from AudioOpen because the subsystem can start while Mix_OpenAudio fails, and
// StopAudio must still shut it down then.
bool AudioSubsystemStarted = false;

// The music bytes stay alive while SDL_mixer streams from them.
std::vector<unsigned char> MusicBytes;
Mix_Music* CurrentMusic = nullptr;
bool MusicOn = false;
bool MusicLoops = false;
int MusicVolume = 255;

// Checks by a full parse from memory rather than by the header alone; the decoded samples are
// freed at once, since only whether the parse succeeds matters here.
bool IsWaveFile(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 12) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr) return false;
  SDL_AudioSpec wavFormat;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length) == nullptr) return false;
  SDL_FreeWAV(buffer);
  return true;
}

// An MP3 starts with an ID3 tag or an MPEG audio frame header.
bool IsMusicFile(const std::vector<unsigned char>& bytes) {
  if (bytes.size() < 4) return false;
  if (std::memcmp(bytes.data(), "ID3", 3) == 0) return true;
  if (std::memcmp(bytes.data(), "OggS", 4) == 0 || std::memcmp(bytes.data(), "RIFF", 4) == 0 ||
      std::memcmp(bytes.data(), "fLaC", 4) == 0) {
    return true;
  }
  // The limit of size - 1 keeps bytes[i + 1] inside the buffer; a frame sync is 0xFF followed by a
  // byte with its top three bits set and nonzero layer bits, so FF FB passes (FB & 0x06 = 0x02)
  // and FF E0 does not.
  size_t limit = std::min<size_t>(bytes.size() - 1, 4096);
  for (size_t i = 0; i < limit; i++) {
    if (bytes[i] == 0xFF && (bytes[i + 1] & 0xE0) == 0xE0 && (bytes[i + 1] & 0x06) != 0) return true;
  }
  return false;
}

SoundRecord* FindSound(int handle) {
  if (handle <= 0 || handle > static_cast<int>(SoundTable.size())) return nullptr;
  return &SoundTable[handle - 1];
}

// Maps 0..10000 onto 0..MIX_MAX_VOLUME with rounding: with MIX_MAX_VOLUME at 128, 5000 gives
// (640000 + 5000) / 10000 = 64.
int MixerVolumeOfSound(int volume) {
  volume = std::clamp(volume, 0, 10000);
  return (volume * MIX_MAX_VOLUME + 5000) / 10000;
}

void ApplyMusicVolume() {
  // Maps 0..255 onto 0..MIX_MAX_VOLUME with rounding, so 255 gives the full mixer volume.
  if (AudioOpen) Mix_VolumeMusic((MusicVolume * MIX_MAX_VOLUME + 127) / 255);
}

}  // namespace

// The state is reset first, so when the device cannot be opened, files still load and check and
// only the playing is skipped.
void StartAudio(bool openDevice) {
  AudioOpen = false;
  MusicVolume = 255;
  MusicOn = false;
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "no sound: %s\n", SDL_GetError());
    return;
  }
  AudioSubsystemStarted = true;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "no sound: %s\n", Mix_GetError());
    return;
  }
  AudioOpen = true;
  // Starts with no channels; each LoadSoundFile grows the count to cover the range it reserves.
  Mix_AllocateChannels(0);
  ApplyMusicVolume();
}

// Music and channels are halted before the chunks are freed, and the chunks are freed before the
// device closes.
void StopAudio() {
  StopMusicPlayback();
  if (AudioOpen) Mix_HaltChannel(-1);
  for (SoundRecord& s : SoundTable) {
    if (s.Chunk != nullptr) Mix_FreeChunk(s.Chunk);
  }
  SoundTable.clear();
  ChannelsInUse = 0;
  if (AudioOpen) Mix_CloseAudio();
  if (AudioSubsystemStarted) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  AudioSubsystemStarted = false;
  AudioOpen = false;
}

// Returns a handle counted from 1, or -1 when the file cannot be read or is not a WAV; a decode
// failure with a device still yields a handle with no chunk, which then plays as a silent success.
int LoadSoundFile(const char* path, int buffers, int unused) {
  if (path == nullptr) return -1;
  std::vector<unsigned char> bytes;
  if (!ReadDataFile(path, bytes) || !IsWaveFile(bytes)) return -1;
  SoundRecord record;
  record.Channels = std::clamp(buffers, 1, MaxChannelsPerSound);
  record.FirstChannel = ChannelsInUse;
  if (AudioOpen) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    record.Chunk = rw != nullptr ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (record.Chunk == nullptr) std::fprintf(stderr, "cannot decode %s: %s\n", path, Mix_GetError());
    ChannelsInUse += record.Channels;
    Mix_AllocateChannels(ChannelsInUse);
  } else {
    ChannelsInUse += record.Channels;
  }
  SoundTable.push_back(record);
  return static_cast<int>(SoundTable.size());
}

int PlaySoundHandle(int handle, int playType, int fromStart) {
  LogSoundCall(handle, playType);
  // 0 and -1 count as no sound and succeed quietly; any other handle outside the table gives -1.
  if (handle == 0 || handle == -1) return 0;
  SoundRecord* s = FindSound(handle);
  if (s == nullptr) return -1;
  if (!AudioOpen || s->Chunk == nullptr) return 0;
  // A free buffer of this sound if there is one, else the one playing longest.
  int pick = 0;
  bool found = false;
  for (int i = 0; i < s->Channels; i++) {
    if (!Mix_Playing(s->FirstChannel + i)) {
      pick = i;
      found = true;
      break;
    }
  }
  // All busy: the smallest stamp is the channel started earliest, so with stamps {7, 3, 9} channel
  // 1 is cut off and restarted.
  if (!found) {
    for (int i = 1; i < s->Channels; i++) {
      if (s->StartedAt[i] < s->StartedAt[pick]) pick = i;
    }
  }
  int channel = s->FirstChannel + pick;
  Mix_Volume(channel, s->Volume);
  // Play type 3 loops until stopped; any other type plays once.
  const int loops = playType == 3 ? -1 : 0;
  if (Mix_PlayChannel(channel, s->Chunk, loops) < 0) return -1;
  s->StartedAt[pick] = ++PlayCounter;
  return 0;
}

int SetSoundVolume(int volume, int handle) {
  if (handle == 0 || handle == -1) return 0;
  SoundRecord* s = FindSound(handle);
  if (s == nullptr) return -1;
  // Stored for every later play, and applied now only to the channels that are playing.
  s->Volume = MixerVolumeOfSound(volume);
  if (AudioOpen) {
    for (int i = 0; i < s->Channels; i++) {
      if (Mix_Playing(s->FirstChannel + i)) Mix_Volume(s->FirstChannel + i, s->Volume);
    }
  }
  return 0;
}

// The current track stops first, even when the new file then fails; without a device a valid file
// still sets MusicOn, so IsMusicPlaying answers as it would with one.
int PlayMusicFile(const char* path, int playType) {
  StopMusicPlayback();
  if (path == nullptr) return -1;
  std::vector<unsigned char> bytes;
  if (!ReadDataFile(path, bytes) || !IsMusicFile(bytes)) return -1;
  MusicOn = true;
  MusicLoops = playType == 3;
  if (!AudioOpen) return 0;
  // The bytes move into MusicBytes so they outlive this call while the mixer streams from them.
  MusicBytes.swap(bytes);
  SDL_RWops* rw = SDL_RWFromConstMem(MusicBytes.data(), static_cast<int>(MusicBytes.size()));
  CurrentMusic = rw != nullptr ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (CurrentMusic == nullptr) {
    std::fprintf(stderr, "cannot play %s: %s\n", path, Mix_GetError());
    return 0;
  }
  ApplyMusicVolume();
  Mix_PlayMusic(CurrentMusic, playType == 3 ? -1 : 1);
  return 0;
}

int StopMusicPlayback() {
  if (CurrentMusic != nullptr) {
    Mix_HaltMusic();
    Mix_FreeMusic(CurrentMusic);
    CurrentMusic = nullptr;
  }
  // Swapping with an empty vector frees the memory, and this happens only after the music that
  // read from it has been freed.
  std::vector<unsigned char>().swap(MusicBytes);
  MusicOn = false;
  return 0;
}

int SetMusicVolume(int volume) {
  MusicVolume = std::clamp(volume, 0, 255);
  ApplyMusicVolume();
  return 0;
}

int IsMusicPlaying() {
  // A track that plays once can end by itself; a looping one only stops when told,
  // so the answer for it is the same with or without an audio device.
  if (MusicOn && !MusicLoops && CurrentMusic != nullptr && !Mix_PlayingMusic()) MusicOn = false;
  return MusicOn ? 1 : 0;
}
