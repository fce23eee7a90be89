// The music's state: the track playing and the fade.
#pragma once

extern int CurrentBgm;               // BgmId playing, 0 none
extern int MusicVolume;              // the volume the fade starts from and restores (255)
extern unsigned char BgmFadeRequest; // set to fade the music out
extern int BgmFadeState;             // 0 not started, 10 fading, 20 done
extern int BgmFadeLevel;
extern int BgmFadeSaved;
