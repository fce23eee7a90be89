// The files of the default data set that the game loads, with the least size
// each picture must have for its cuts. The generator checks its output
// against this list, and so do the tests.
//
// Header only and free of drawing code, so tests can include it.
#pragma once

namespace datagen {

struct NeededPicture {
  const char* Path;   // under "data/img/"
  int Width;          // least width the cuts need (0: any)
  int Height;         // least height the cuts need (0: any)
};

// Numbered-frame folders: Folder + n + ".PNG" for n in 0..Count-1.
struct NeededFolder {
  const char* Folder;  // under "data/img/", ending in '/'
  int Count;
  int Width;
  int Height;
};

inline constexpr NeededPicture NeededPictures[] = {
    // Ship types and options
    {"myship.png", 448, 64}, {"myship_2.png", 448, 64}, {"myship2.png", 448, 64},
    {"myship2_2.png", 448, 64}, {"solace_bit.png", 32, 192}, {"viper_bit.png", 40, 40},
    {"viper_bit2.png", 48, 48}, {"myship_burn.png", 448, 128}, {"myship2_burn.png", 448, 128},
    {"myship4_burn.png", 448, 128}, {"bomb_effect.png", 768, 192}, {"bomb.png", 32, 32},
    {"guard.png", 96, 32}, {"atari.png", 64, 16}, {"shield.png", 48, 48},
    {"circle_gauge.png", 48, 48}, {"circle_gauge2.png", 48, 48},
    // Player shots
    {"mybullet10.png", 32, 48}, {"mybullet21.png", 40, 72}, {"mybullet20.png", 32, 64},
    {"mybullet11.png", 64, 72}, {"mybullet13.png", 80, 96}, {"mybullet14.png", 64, 96},
    {"mybullet34.png", 48, 96}, {"mybullet30.png", 64, 480}, {"mybullet33.png", 96, 480},
    {"mybullet32.png", 32, 64},
    // Effects
    {"effect20.png", 48, 24}, {"effect21.png", 64, 32}, {"effect22.png", 48, 24},
    {"effect23.png", 64, 32}, {"effect31.png", 256, 96}, {"effect27.png", 256, 96},
    {"effect10.png", 256, 32}, {"effect11.png", 288, 48}, {"effect12.png", 640, 80},
    {"effect30.png", 16, 16}, {"effect26.png", 16, 16}, {"effect29.png", 16, 16},
    {"effect13.png", 192, 32}, {"effect25.png", 192, 112}, {"effect28.png", 192, 112},
    // Enemies
    {"test_emy_00.png", 32, 32}, {"emy001.png", 1920, 80}, {"emy001_1.png", 1920, 80},
    {"emy002.png", 180, 120}, {"emy002_2.png", 180, 120}, {"emy003.png", 4320, 180},
    {"emy003_1.png", 4320, 180}, {"emy004.png", 336, 224}, {"emy004_1.png", 336, 224},
    {"emy006.png", 200, 144}, {"emy008_1.png", 1920, 80}, {"emy010.png", 64, 64},
    {"emy010_1.png", 64, 64}, {"emy011.png", 2340, 180}, {"emy011_1.png", 2340, 180},
    {"emy013.png", 2080, 160}, {"emy013_1.png", 2080, 160}, {"emy014.png", 64, 64},
    {"emy014_2.png", 64, 64}, {"emy015.png", 180, 120}, {"emy016.png", 1560, 120},
    {"emy016_1.png", 1560, 120}, {"emy_st1big/body.png", 64, 64},
    {"emy_st1big/head.png", 32, 32}, {"emy_st1big/l_wing.png", 32, 32},
    {"emy_st1big/r_wing.png", 32, 32}, {"emy005/l.png", 64, 64}, {"emy005/r.png", 64, 64},
    {"emy005/l_kage.png", 64, 64}, {"emy005/r_kage.png", 64, 64}, {"emy100.png", 64, 64},
    {"emy103.png", 64, 32}, {"emy101.png", 32, 32}, {"emy102.png", 32, 32},
    {"emy110.png", 64, 64}, {"emy110_1.png", 64, 64}, {"emy110_p.png", 2080, 160},
    {"emy_st1boss/main.png", 64, 64}, {"emy_st1boss/parts1_l.png", 32, 32},
    {"emy_st1boss/parts1_r.png", 32, 32}, {"emy_st1boss/parts2_l.png", 32, 32},
    {"emy_st1boss/parts2_r.png", 32, 32}, {"emy_st1boss/fire.png", 64, 96},
    {"back_fire.png", 128, 64}, {"emy_st1boss/main_pre.png", 64, 64}, {"emy210.png", 64, 64},
    {"emy210_1.png", 64, 64}, {"emy210_2.png", 64, 64}, {"emy210_3.png", 64, 64},
    // Explosions and remains
    {"effect04.png", 576, 192}, {"effect05.png", 576, 192}, {"effect24.png", 2304, 576},
    {"hahen.png", 2880, 120}, {"ato.png", 80, 40}, {"ato2.png", 80, 80},
    // Items
    {"bomb_item.png", 24, 24}, {"1up.png", 24, 24}, {"treasure.png", 32, 32},
    {"effect33.png", 1152, 96},
    // Enemy bullets
    {"test_emy_bullet.png", 128, 32}, {"eb00.png", 80, 20}, {"eb01.png", 96, 24},
    {"eb02.png", 128, 16}, {"eb03.png", 192, 24}, {"eb04.png", 160, 20}, {"eb05.png", 80, 20},
    {"eb06.png", 80, 20}, {"eb07.png", 96, 24}, {"eb08.png", 96, 24}, {"eb09.png", 96, 24},
    {"eb10.png", 64, 16}, {"eb11.png", 96, 24}, {"eb12.png", 192, 24}, {"eb13.png", 160, 20},
    {"eb14.png", 448, 112}, {"eb15.png", 96, 24}, {"eb16.png", 96, 24}, {"eb17.png", 128, 32},
    // Backgrounds: tiles cover the play field, st1.png covers it from the first frame
    {"back_10.png", 360, 480}, {"titleback.png", 640, 480}, {"st1.png", 360, 8772},
    {"st2_back_main.png", 360, 480}, {"st2.png", 360, 9600}, {"st2_2.png", 360, 9600},
    {"wall0.png", 640, 480}, {"wall1.png", 640, 480},
    // Fonts: letters on row 0, digits and signs on row 1
    {"font3.png", 416, 32}, {"font4.png", 416, 32},
    // Windows and banners
    {"cursor1.png", 360, 24}, {"cursor2.png", 32, 32}, {"cursor3.png", 16, 16},
    {"cursor4.png", 32, 16}, {"bomb_waku.png", 32, 16}, {"font2.png", 160, 16},
    {"box.png", 64, 128}, {"title.png", 128, 48}, {"bosslife_waku.png", 360, 32},
    {"burst_waku.png", 176, 48}, {"burst_gauge.png", 156, 18}, {"bosslife.png", 320, 60},
    {"emylife.png", 64, 16}, {"str_bomb.png", 64, 16}, {"str_extend.png", 64, 16},
    {"stage.png", 96, 24}, {"stage2.png", 96, 24}, {"stage3.png", 96, 24},
    {"stage4.png", 96, 24}, {"stage5.png", 96, 24}, {"wnd.png", 200, 40},
    {"wnd1.png", 200, 40}, {"wnd2.png", 200, 60}, {"wnd3.png", 200, 40},
    {"wnd4.png", 200, 60}, {"wnd5.png", 200, 100}, {"wnd6.png", 200, 48},
    {"wnd7.png", 200, 48}, {"wnd8.png", 120, 40}, {"wnd9.png", 240, 160},
    {"wnd10.png", 200, 160}, {"wnd11.png", 200, 48}, {"wnd12.png", 160, 24},
    {"wnd13.png", 200, 48}, {"wnd_continue.png", 160, 120}, {"heaven.png", 96, 24},
    {"original.png", 96, 24}, {"hell.png", 64, 24}, {"accel.png", 64, 24},
    {"stage_select.png", 128, 24}, {"mode_select.png", 128, 24}, {"ranking.png", 96, 24},
    {"machine_select.png", 128, 24}, {"gameover.png", 128, 32}, {"nameentry.png", 128, 24},
    {"warning.png", 128, 32}, {"result.png", 96, 24}, {"continue.png", 96, 24},
    {"solace.png", 96, 128}, {"twinkle.png", 96, 128}, {"back_13.png", 360, 480},
    {"back_9.png", 360, 480}, {"medal_b.png", 16, 16}, {"medal_s.png", 16, 16},
    {"medal_g.png", 16, 16}, {"medal_pur.png", 16, 16}, {"medal_p.png", 16, 16},
    {"character_select_logo.png", 180, 100}, {"wnd_csel_name.png", 180, 20},
};

inline constexpr NeededFolder NeededFolders[] = {
    {"emy008/", 24, 64, 64},   {"emy008_2/", 24, 64, 64},  {"emy210_p/", 36, 32, 32},
    {"emy210_p1/", 24, 32, 32}, {"item/", 50, 16, 16},
};

// SoundId order: "data/se/" + name + ".wav".
inline constexpr const char* SoundNames[] = {
    "shot",      "shot2",    "shot3",     "bosu10_b",   "hit_p04",  "hit67",     "hit71",
    "hit_s11_c", "eve_shot", "push35_c",  "explo",      "ebaku3",   "item",      "item_bomb",
    "auto",      "parts",    "e_hit",     "cursor",     "warn",     "decide",    "eve_decide",
    "departure", "laser",    "bomb",      "burst",      "burst_max", "extend",   "l_bonus",
    "e_shot",    "eve_bomb", "eve_bomb2", "eve_dead",   "open13",   "burst00",   "don10_a",
    "don10_b",   "voice016_a", "voice021", "voice024",
};
inline constexpr int SoundCount = sizeof(SoundNames) / sizeof(SoundNames[0]);

// Music files under "data/bgm/" (the BgmId table's files).
inline constexpr const char* MusicNames[] = {
    "s05.mp3",    "select.mp3", "stage1.mp3", "stage2.mp3", "stage3.mp3",
    "stage4.mp3", "stage5.mp3", "boss.mp3",   "boss2.mp3",  "boss3.mp3",
    "boss4.mp3",  "clear.mp3",  "ending.mp3", "ending2.mp3",
};
inline constexpr int MusicCount = sizeof(MusicNames) / sizeof(MusicNames[0]);

// Every music track plays at least this long before it loops.
inline constexpr int MusicMinSeconds = 30;

}  // namespace datagen
