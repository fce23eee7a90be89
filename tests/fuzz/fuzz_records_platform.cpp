// The little of the platform the saved-file readers call, for the fuzz
// targets and their seed maker: message boxes are answered at once and the
// sound volumes go nowhere.
#include "core/resources.h"
#include "platform/platform.h"

int SoundHandles[SoundSlotCount];

int MessageBoxA(void*, const char*, const char*, unsigned) { return 0; }

int SetSoundVolume(int, int) { return 0; }
