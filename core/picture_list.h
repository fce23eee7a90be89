// Every picture the game loads, in load order, with how it is cut into frames.
// Included by core/resources.h (which turns the rows into PictureId names) and
// by core/resources.cpp (which turns them into the load table).
//
// Row: PICTURE(Name, file under "data/img/", cut, width, height, frames, columns)
//
// Cuts (frame k of n, each frame width x height):
//   CutWhole       the picture itself, uncut (one frame)
//   CutAcross      left to right along the top edge: (k * width, 0)
//   CutAcrossBack  right to left along the top edge: ((n - 1 - k) * width, 0)
//   CutDown        top to bottom down the left edge: (0, k * height)
//   CutDownBack    bottom to top: (0, (n - 1 - k) * height), frame 0 at the bottom
//   CutGrid        row by row, `columns` per row, from the top left
//   CutNumbered    a folder of n pictures "0.PNG" .. "<n-1>.PNG", each loaded whole
//   CutGlyphs      128 glyph frames indexed by character code (16 x 16 font sheet)
//   CutDigits      128 frames, only '0'..'9' filled, at (16 i, 0)
//   CutLifeGauge   the enemy life gauge's frame, fill and empty bar
#pragma once

// The caller supplies PICTURE, a seven-argument macro, and each row expands in the order written.
// The ids in resources.h and the load table in resources.cpp come from the same sequence, so
// inserting or removing a row moves every later id with it. A file may appear in several rows, as
// effect12.png does three times, and each row gets its own id and cut. For example, PicMyship cut
// across at 64 x 64 gives frames 0 to 6 at x = 0 to 384. PicBomb_effect's grid of 16 frames in 8
// columns fills two rows of 96 px.
#define KESTRIN_LISTED_PICTURES(PICTURE)                                     \
  /* Ship types and options */                                              \
  PICTURE(PicMyship, "myship.png", CutAcross, 64, 64, 7, 0)                  \
  PICTURE(PicMyship_2, "myship_2.png", CutAcross, 64, 64, 7, 0)              \
  PICTURE(PicMyship2, "myship2.png", CutAcross, 64, 64, 7, 0)                \
  PICTURE(PicMyship2_2, "myship2_2.png", CutAcross, 64, 64, 7, 0)            \
  PICTURE(PicSolace_bit, "solace_bit.png", CutDown, 32, 32, 6, 0)            \
  PICTURE(PicViper_bit, "viper_bit.png", CutAcross, 40, 40, 1, 0)            \
  PICTURE(PicViper_bit2, "viper_bit2.png", CutAcross, 48, 48, 1, 0)          \
  PICTURE(PicMyship_burn, "myship_burn.png", CutGrid, 64, 64, 14, 7)         \
  PICTURE(PicMyship2_burn, "myship2_burn.png", CutGrid, 64, 64, 14, 7)       \
  PICTURE(PicMyship4_burn, "myship4_burn.png", CutGrid, 64, 64, 14, 7)       \
  PICTURE(PicBomb_effect, "bomb_effect.png", CutGrid, 96, 96, 16, 8)         \
  PICTURE(PicBomb, "bomb.png", CutAcross, 32, 32, 1, 0)                      \
  PICTURE(PicGuard, "guard.png", CutAcross, 96, 32, 1, 0)                    \
  PICTURE(PicAtari, "atari.png", CutAcross, 16, 16, 4, 0)                    \
  PICTURE(PicShield, "shield.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicCircle_gauge, "circle_gauge.png", CutWhole, 0, 0, 1, 0)         \
  PICTURE(PicCircle_gauge2, "circle_gauge2.png", CutWhole, 0, 0, 1, 0)       \
  /* Player shots */                                                        \
  PICTURE(PicMybullet10, "mybullet10.png", CutAcross, 32, 48, 1, 0)          \
  PICTURE(PicMybullet21, "mybullet21.png", CutAcross, 40, 72, 1, 0)          \
  PICTURE(PicMybullet20, "mybullet20.png", CutAcross, 32, 64, 1, 0)          \
  PICTURE(PicMybullet11, "mybullet11.png", CutAcross, 64, 72, 1, 0)          \
  PICTURE(PicMybullet13, "mybullet13.png", CutAcross, 80, 96, 1, 0)          \
  PICTURE(PicMybullet14, "mybullet14.png", CutAcross, 64, 96, 1, 0)          \
  PICTURE(PicMybullet34, "mybullet34.png", CutAcross, 48, 96, 1, 0)          \
  PICTURE(PicMybullet30, "mybullet30.png", CutDown, 64, 4, 120, 0)           \
  PICTURE(PicMybullet33, "mybullet33.png", CutDown, 96, 4, 120, 0)           \
  PICTURE(PicMybullet32, "mybullet32.png", CutWhole, 0, 0, 1, 0)             \
  /* Effects */                                                             \
  PICTURE(PicEffect20, "effect20.png", CutAcross, 24, 24, 2, 0)              \
  PICTURE(PicEffect21, "effect21.png", CutAcross, 32, 32, 2, 0)              \
  PICTURE(PicEffect22, "effect22.png", CutAcross, 24, 24, 2, 0)              \
  PICTURE(PicEffect23, "effect23.png", CutAcross, 32, 32, 2, 0)              \
  PICTURE(PicEffect31, "effect31.png", CutAcross, 128, 96, 2, 0)             \
  PICTURE(PicEffect27, "effect27.png", CutAcross, 128, 96, 2, 0)             \
  PICTURE(PicEffect10, "effect10.png", CutAcross, 32, 32, 8, 0)              \
  PICTURE(PicEffect11, "effect11.png", CutAcross, 48, 48, 6, 0)              \
  PICTURE(PicEffect12, "effect12.png", CutAcross, 80, 80, 8, 0)              \
  PICTURE(PicEffect12_again, "effect12.png", CutAcross, 80, 80, 8, 0)        \
  PICTURE(PicEffect12_back, "effect12.png", CutAcrossBack, 80, 80, 6, 0)     \
  PICTURE(PicEffect30, "effect30.png", CutAcross, 16, 16, 1, 0)              \
  PICTURE(PicEffect26, "effect26.png", CutAcross, 16, 16, 1, 0)              \
  PICTURE(PicEffect29, "effect29.png", CutAcross, 16, 16, 1, 0)              \
  PICTURE(PicEffect13, "effect13.png", CutAcross, 32, 32, 6, 0)              \
  PICTURE(PicEffect25, "effect25.png", CutAcross, 96, 112, 2, 0)             \
  PICTURE(PicEffect28, "effect28.png", CutAcross, 96, 112, 2, 0)             \
  /* Enemies */                                                             \
  PICTURE(PicTest_emy_00, "test_emy_00.png", CutWhole, 0, 0, 1, 0)           \
  PICTURE(PicEmy001, "emy001.png", CutAcross, 80, 80, 24, 0)                 \
  PICTURE(PicEmy001_1, "emy001_1.png", CutAcross, 80, 80, 24, 0)             \
  PICTURE(PicEmy002, "emy002.png", CutAcross, 180, 120, 1, 0)                \
  PICTURE(PicEmy002_2, "emy002_2.png", CutAcross, 180, 120, 1, 0)            \
  PICTURE(PicEmy003, "emy003.png", CutAcross, 180, 180, 24, 0)               \
  PICTURE(PicEmy003_1, "emy003_1.png", CutAcross, 180, 180, 24, 0)           \
  PICTURE(PicEmy004, "emy004.png", CutGrid, 56, 56, 24, 6)                   \
  PICTURE(PicEmy004_1, "emy004_1.png", CutGrid, 56, 56, 24, 6)               \
  PICTURE(PicEmy006, "emy006.png", CutAcross, 200, 144, 1, 0)                \
  PICTURE(PicEmy008, "emy008/", CutNumbered, 0, 0, 24, 0)                    \
  PICTURE(PicEmy008_1, "emy008_1.png", CutAcross, 80, 80, 24, 0)             \
  PICTURE(PicEmy008_2, "emy008_2/", CutNumbered, 0, 0, 24, 0)                \
  PICTURE(PicEmy010, "emy010.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy010_1, "emy010_1.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy011, "emy011.png", CutAcrossBack, 180, 180, 13, 0)           \
  PICTURE(PicEmy011_1, "emy011_1.png", CutAcrossBack, 180, 180, 13, 0)       \
  PICTURE(PicEmy013, "emy013.png", CutAcross, 160, 160, 13, 0)               \
  PICTURE(PicEmy013_1, "emy013_1.png", CutAcross, 160, 160, 13, 0)           \
  PICTURE(PicEmy014, "emy014.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy014_2, "emy014_2.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy015, "emy015.png", CutAcross, 180, 120, 1, 0)                \
  PICTURE(PicEmy016, "emy016.png", CutAcross, 120, 120, 13, 0)               \
  PICTURE(PicEmy016_1, "emy016_1.png", CutAcross, 120, 120, 13, 0)           \
  PICTURE(PicEmy_st1big_body, "emy_st1big/body.png", CutWhole, 0, 0, 1, 0)   \
  PICTURE(PicEmy_st1big_head, "emy_st1big/head.png", CutWhole, 0, 0, 1, 0)   \
  PICTURE(PicEmy_st1big_l_wing, "emy_st1big/l_wing.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy_st1big_r_wing, "emy_st1big/r_wing.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy005_l, "emy005/l.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy005_r, "emy005/r.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy005_l_kage, "emy005/l_kage.png", CutWhole, 0, 0, 1, 0)       \
  PICTURE(PicEmy005_r_kage, "emy005/r_kage.png", CutWhole, 0, 0, 1, 0)       \
  PICTURE(PicEmy100, "emy100.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy103, "emy103.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy101, "emy101.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy102, "emy102.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy110, "emy110.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy110_1, "emy110_1.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy110_p, "emy110_p.png", CutAcross, 160, 160, 13, 0)           \
  PICTURE(PicEmy_st1boss_main, "emy_st1boss/main.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy_st1boss_parts1_l, "emy_st1boss/parts1_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy_st1boss_parts1_r, "emy_st1boss/parts1_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy_st1boss_parts2_l, "emy_st1boss/parts2_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy_st1boss_parts2_r, "emy_st1boss/parts2_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy_st1boss_fire, "emy_st1boss/fire.png", CutAcross, 32, 96, 2, 0) \
  PICTURE(PicBack_fire, "back_fire.png", CutAcross, 64, 64, 2, 0)            \
  PICTURE(PicEmy_st1boss_main_pre, "emy_st1boss/main_pre.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy210, "emy210.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicEmy210_1, "emy210_1.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy210_2, "emy210_2.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy210_3, "emy210_3.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEmy210_p, "emy210_p/", CutNumbered, 0, 0, 36, 0)                \
  PICTURE(PicEmy210_p1, "emy210_p1/", CutNumbered, 0, 0, 24, 0)              \
  /* Explosions and remains */                                              \
  PICTURE(PicEffect04, "effect04.png", CutGrid, 96, 96, 12, 6)               \
  PICTURE(PicEffect05, "effect05.png", CutGrid, 96, 96, 12, 6)               \
  PICTURE(PicEffect24, "effect24.png", CutGrid, 288, 288, 16, 8)             \
  PICTURE(PicHahen, "hahen.png", CutAcross, 120, 120, 24, 0)                 \
  PICTURE(PicAto, "ato.png", CutAcross, 40, 40, 2, 0)                        \
  PICTURE(PicAto2, "ato2.png", CutWhole, 0, 0, 1, 0)                         \
  /* Items */                                                               \
  PICTURE(PicItem, "item/", CutNumbered, 0, 0, 50, 0)                        \
  PICTURE(PicBomb_item, "bomb_item.png", CutWhole, 0, 0, 1, 0)               \
  PICTURE(Pic1up, "1up.png", CutWhole, 0, 0, 1, 0)                           \
  PICTURE(PicTreasure, "treasure.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicEffect33, "effect33.png", CutAcross, 96, 96, 12, 0)             \
  /* Enemy bullets */                                                       \
  PICTURE(PicTest_emy_bullet, "test_emy_bullet.png", CutAcross, 32, 32, 4, 0) \
  PICTURE(PicEb00, "eb00.png", CutAcross, 20, 20, 4, 0)                      \
  PICTURE(PicEb01, "eb01.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb02, "eb02.png", CutAcross, 16, 16, 8, 0)                      \
  PICTURE(PicEb03, "eb03.png", CutAcross, 24, 24, 8, 0)                      \
  PICTURE(PicEb04, "eb04.png", CutAcross, 20, 20, 8, 0)                      \
  PICTURE(PicEb05, "eb05.png", CutAcross, 20, 20, 4, 0)                      \
  PICTURE(PicEb06, "eb06.png", CutAcross, 20, 20, 4, 0)                      \
  PICTURE(PicEb07, "eb07.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb08, "eb08.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb09, "eb09.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb10, "eb10.png", CutAcross, 16, 16, 4, 0)                      \
  PICTURE(PicEb11, "eb11.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb12, "eb12.png", CutAcross, 24, 24, 8, 0)                      \
  PICTURE(PicEb13, "eb13.png", CutAcross, 20, 20, 8, 0)                      \
  PICTURE(PicEb14, "eb14.png", CutAcross, 112, 112, 4, 0)                    \
  PICTURE(PicEb15, "eb15.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb16, "eb16.png", CutAcross, 24, 24, 4, 0)                      \
  PICTURE(PicEb17, "eb17.png", CutAcross, 32, 32, 4, 0)                      \
  /* Backgrounds */                                                         \
  PICTURE(PicBack_10, "back_10.png", CutAcross, 360, 480, 1, 0)              \
  PICTURE(PicTitleback, "titleback.png", CutAcross, 640, 480, 1, 0)          \
  PICTURE(PicSt1, "st1.png", CutWhole, 0, 0, 1, 0)                           \
  PICTURE(PicSt2_back_main, "st2_back_main.png", CutWhole, 0, 0, 1, 0)       \
  PICTURE(PicSt2, "st2.png", CutDownBack, 360, 480, 20, 0)                   \
  PICTURE(PicSt2_2, "st2_2.png", CutDownBack, 360, 480, 20, 0)               \
  PICTURE(PicWall0, "wall0.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicWall1, "wall1.png", CutWhole, 0, 0, 1, 0)                       \
  /* Fonts */                                                               \
  PICTURE(PicFont3, "font3.png", CutGlyphs, 16, 16, 128, 0)                  \
  PICTURE(PicFont4, "font4.png", CutGlyphs, 16, 16, 128, 0)                  \
  /* Windows and banners */                                                 \
  PICTURE(PicCursor1, "cursor1.png", CutAcross, 360, 24, 1, 0)               \
  PICTURE(PicCursor2, "cursor2.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicCursor3, "cursor3.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicCursor4, "cursor4.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicBomb_waku, "bomb_waku.png", CutWhole, 0, 0, 1, 0)               \
  PICTURE(PicFont2, "font2.png", CutDigits, 16, 16, 128, 0)                  \
  PICTURE(PicBox, "box.png", CutDown, 64, 64, 2, 0)                          \
  PICTURE(PicTitle, "title.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicBosslife_waku, "bosslife_waku.png", CutAcross, 1, 32, 360, 0)   \
  PICTURE(PicBurst_waku, "burst_waku.png", CutDown, 176, 24, 2, 0)           \
  PICTURE(PicBurst_gauge, "burst_gauge.png", CutAcross, 2, 18, 78, 0)        \
  PICTURE(PicBosslife, "bosslife.png", CutDown, 320, 12, 5, 0)               \
  PICTURE(PicEmylife, "emylife.png", CutLifeGauge, 0, 0, 3, 0)               \
  PICTURE(PicStr_bomb, "str_bomb.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicStr_extend, "str_extend.png", CutWhole, 0, 0, 1, 0)             \
  PICTURE(PicStage, "stage.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicStage2, "stage2.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicStage3, "stage3.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicStage4, "stage4.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicStage5, "stage5.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicWnd, "wnd.png", CutWhole, 0, 0, 1, 0)                           \
  PICTURE(PicWnd1, "wnd1.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd2, "wnd2.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd3, "wnd3.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd4, "wnd4.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd5, "wnd5.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd6, "wnd6.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd7, "wnd7.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd8, "wnd8.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd9, "wnd9.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicWnd10, "wnd10.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicWnd11, "wnd11.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicWnd12, "wnd12.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicWnd13, "wnd13.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicWnd_continue, "wnd_continue.png", CutWhole, 0, 0, 1, 0)         \
  PICTURE(PicHeaven, "heaven.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicOriginal, "original.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicHell, "hell.png", CutWhole, 0, 0, 1, 0)                         \
  PICTURE(PicAccel, "accel.png", CutWhole, 0, 0, 1, 0)                       \
  PICTURE(PicStage_select, "stage_select.png", CutWhole, 0, 0, 1, 0)         \
  PICTURE(PicMode_select, "mode_select.png", CutWhole, 0, 0, 1, 0)           \
  PICTURE(PicRanking, "ranking.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicMachine_select, "machine_select.png", CutWhole, 0, 0, 1, 0)     \
  PICTURE(PicGameover, "gameover.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicNameentry, "nameentry.png", CutWhole, 0, 0, 1, 0)               \
  PICTURE(PicWarning, "warning.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicResult, "result.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicContinue, "continue.png", CutWhole, 0, 0, 1, 0)                 \
  PICTURE(PicSolace, "solace.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicTwinkle, "twinkle.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicBack_13, "back_13.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicBack_9, "back_9.png", CutWhole, 0, 0, 1, 0)                     \
  PICTURE(PicMedal_b, "medal_b.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicMedal_s, "medal_s.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicMedal_g, "medal_g.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicMedal_pur, "medal_pur.png", CutWhole, 0, 0, 1, 0)               \
  PICTURE(PicMedal_p, "medal_p.png", CutWhole, 0, 0, 1, 0)                   \
  PICTURE(PicCharacter_select_logo, "character_select_logo.png", CutDown, 180, 20, 5, 0) \
  PICTURE(PicWnd_csel_name, "wnd_csel_name.png", CutWhole, 0, 0, 1, 0)

// Pictures of our own for the slots the list above never fills (ships of
// types 2 to 4, unlisted enemy and boss bodies, ...). They are loaded after
// the listed ones so every listed picture keeps its place, and a file of
// theirs that is missing is skipped silently: without it the game shows
// nothing there, as it would with the listed pictures alone.
#define KESTRIN_EXTRA_PICTURES(PICTURE) \
  /* ships of types 2-4 and the out-of-ranking variants (tools/datagen/ships_extra.cpp) */ \
  PICTURE(PicShip2, "ship2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip2_2, "ship2_2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip2_bit, "ship2_bit.png", CutAcross, 32, 32, 9, 0) \
  PICTURE(PicShip3, "ship3.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip3_2, "ship3_2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip3_bit, "ship3_bit.png", CutAcross, 32, 32, 6, 0) \
  PICTURE(PicShip4, "ship4.png", CutGrid, 64, 64, 52, 13) \
  PICTURE(PicShip4_burn, "ship4_burn.png", CutGrid, 32, 48, 32, 8) \
  PICTURE(PicShip4_bit, "ship4_bit.png", CutAcross, 32, 32, 4, 0) \
  PICTURE(PicShip4_muzzle, "ship4_muzzle.png", CutAcross, 32, 32, 2, 0) \
  PICTURE(PicShip4_stock, "ship4_stock.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicShip0_v, "ship0_v.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip0_v_2, "ship0_v_2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip0_v_bit, "ship0_v_bit.png", CutAcross, 32, 32, 6, 0) \
  PICTURE(PicShip1_v, "ship1_v.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip1_v_2, "ship1_v_2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip1_v_bit, "ship1_v_bit.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicShip1_v_bit2, "ship1_v_bit2.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicShip2_v, "ship2_v.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip2_v_2, "ship2_v_2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip2_v_bit, "ship2_v_bit.png", CutAcross, 32, 32, 9, 0) \
  PICTURE(PicShip3_v, "ship3_v.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip3_v_2, "ship3_v_2.png", CutAcross, 64, 64, 7, 0) \
  PICTURE(PicShip3_v_bit, "ship3_v_bit.png", CutAcross, 32, 32, 6, 0) \
  PICTURE(PicShip4_v, "ship4_v.png", CutGrid, 64, 64, 52, 13) \
  PICTURE(PicShip4_v_bit, "ship4_v_bit.png", CutAcross, 32, 32, 4, 0) \
  /* backgrounds of stages 3-5 and the ending pictures (tools/datagen/backgrounds_extra.cpp) */ \
  PICTURE(PicStage3_tile, "stage3_tile.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicStage4_tile, "stage4_tile.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicStage4_strips_a, "stage4_strips_a.png", CutDownBack, 360, 480, 40, 0) \
  PICTURE(PicStage4_strips_b, "stage4_strips_b.png", CutDownBack, 360, 480, 40, 0) \
  PICTURE(PicStage5_ground, "stage5_ground.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicStage5_far, "stage5_far.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicStage5_deep, "stage5_deep.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEnding_0, "ending_0.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEnding_1, "ending_1.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEnding_2, "ending_2.png", CutWhole, 0, 0, 1, 0) \
  /* mid-boss and boss pictures drawn inline by DrawEnemy (tools/datagen/bosses_extra.cpp) */ \
  PICTURE(PicEmy121_1, "emy121_1.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy121_2, "emy121_2.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy121_3, "emy121_3.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy140, "emy140.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy140_1, "emy140_1.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy140_2, "emy140_2.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy140_3, "emy140_3.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy140_4, "emy140_4.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy140_link, "emy140_link.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy220, "emy220.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy220_2, "emy220_2.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy221, "emy221.png", CutAcross, 48, 48, 12, 0) \
  /* the ranking's icon of ship type 4 (tools/datagen/screens_extra.cpp) */ \
  PICTURE(PicRank_icon_eve, "rank_icon_eve.png", CutWhole, 0, 0, 1, 0) \
  /* ship-select portraits of types 2-4 and of every variant, side panels 2-6 (tools/datagen/menus_extra.cpp) */ \
  PICTURE(PicViper, "viper.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicDespair, "despair.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEve, "eve.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicSolace_v, "solace_v.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicTwinkle_v, "twinkle_v.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicViper_v, "viper_v.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicDespair_v, "despair_v.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEve_v, "eve_v.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicWall2, "wall2.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicWall3, "wall3.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicWall4, "wall4.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicWall5, "wall5.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicWall6, "wall6.png", CutWhole, 0, 0, 1, 0) \
  /* the ground wreck and the stage-3 backdrop (tools/datagen/kinds_stage1_extra.cpp) */ \
  PICTURE(PicEmy312_wreck, "emy312/wreck.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy312_shade, "emy312/shade.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy430, "emy430.png", CutWhole, 0, 0, 1, 0) \
  /* bodies of kinds 12, 17, 18 and 21, the fighter of kind 19, the platform of kind 24 (tools/datagen/kinds_stage2_extra.cpp) */ \
  PICTURE(PicEmy012, "emy012.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy017, "emy017.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy018, "emy018.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy019, "emy019.png", CutAcross, 96, 96, 24, 0) \
  PICTURE(PicEmy021, "emy021.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy024_deck, "emy024/deck.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy024_deck_kage, "emy024/deck_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy024_turret, "emy024/turret.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy024_turret_kage, "emy024/turret_kage.png", CutWhole, 0, 0, 1, 0) \
  /* shots of ship types 2-4, the option lasers, effect types 14, 15 and 18 (tools/datagen/shots_extra.cpp) */ \
  PICTURE(PicShot07, "shot07.png", CutAcross, 24, 24, 4, 0) \
  PICTURE(PicShot18, "shot18.png", CutAcross, 32, 64, 1, 0) \
  PICTURE(PicShot19, "shot19.png", CutAcross, 48, 80, 1, 0) \
  PICTURE(PicShot20, "shot20.png", CutAcross, 24, 48, 1, 0) \
  PICTURE(PicShot21, "shot21.png", CutAcross, 32, 64, 1, 0) \
  PICTURE(PicShot22, "shot22.png", CutAcross, 40, 56, 1, 0) \
  PICTURE(PicShot23, "shot23.png", CutAcross, 24, 48, 1, 0) \
  PICTURE(PicShot24, "shot24.png", CutAcross, 48, 72, 1, 0) \
  PICTURE(PicShot25, "shot25.png", CutAcross, 32, 64, 1, 0) \
  PICTURE(PicShot26, "shot26.png", CutAcross, 24, 56, 1, 0) \
  PICTURE(PicShot27, "shot27.png", CutAcross, 32, 72, 1, 0) \
  PICTURE(PicShot28, "shot28.png", CutAcross, 24, 56, 1, 0) \
  PICTURE(PicShot29, "shot29.png", CutAcross, 32, 72, 1, 0) \
  PICTURE(PicShot30, "shot30.png", CutAcross, 48, 48, 1, 0) \
  PICTURE(PicShot31, "shot31.png", CutAcross, 40, 40, 1, 0) \
  PICTURE(PicShot34, "shot34.png", CutAcross, 64, 64, 4, 0) \
  PICTURE(PicShot35, "shot35.png", CutAcross, 64, 64, 1, 0) \
  PICTURE(PicShot36, "shot36.png", CutAcross, 56, 56, 1, 0) \
  PICTURE(PicShot39, "shot39.png", CutAcross, 72, 72, 1, 0) \
  PICTURE(PicShot41, "shot41.png", CutAcross, 40, 40, 1, 0) \
  PICTURE(PicShot32, "shot32.png", CutDown, 20, 6, 80, 0) \
  PICTURE(PicShot37, "shot37.png", CutDown, 32, 6, 80, 0) \
  PICTURE(PicShot32_root, "shot32_root.png", CutAcross, 48, 48, 2, 0) \
  PICTURE(PicShot37_root, "shot37_root.png", CutAcross, 64, 64, 2, 0) \
  PICTURE(PicShot32_tip, "shot32_tip.png", CutAcross, 40, 56, 2, 0) \
  PICTURE(PicShot37_tip, "shot37_tip.png", CutAcross, 48, 64, 2, 0) \
  PICTURE(PicEffect14_spark, "effect14_spark.png", CutAcross, 16, 16, 1, 0) \
  PICTURE(PicEffect15_burst, "effect15_burst.png", CutAcross, 32, 32, 9, 0) \
  PICTURE(PicEffect18_feather, "effect18_feather.png", CutAcross, 48, 48, 2, 0) \
  /* bodies of the mid-bosses and bosses of stages 3-5 and the extra boss (tools/datagen/bosses_extra.cpp) */ \
  PICTURE(PicEmy120, "emy120.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy130, "emy130.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy130_kage, "emy130_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy130_unit, "emy130_unit.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy130_unit_kage, "emy130_unit_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230, "emy230.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230_pod_l, "emy230_pod_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230_pod_r, "emy230_pod_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230_pod_b, "emy230_pod_b.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230_wing_l, "emy230_wing_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230_wing_r, "emy230_wing_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy230_glow, "emy230_glow.png", CutAcross, 24, 24, 4, 0) \
  PICTURE(PicEmy240_lower, "emy240_lower.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_upper, "emy240_upper.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_body, "emy240_body.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_arm_l, "emy240_arm_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_arm_r, "emy240_arm_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_body2, "emy240_body2.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_claw_l, "emy240_claw_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_claw_r, "emy240_claw_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy240_core, "emy240_core.png", CutAcross, 96, 96, 4, 0) \
  PICTURE(PicEmy250, "emy250.png", CutAcross, 128, 160, 4, 0) \
  PICTURE(PicEmy250_half_l, "emy250_half_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy250_half_r, "emy250_half_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy250_wing_r0, "emy250_wing_r0.png", CutAcross, 2, 64, 40, 0) \
  PICTURE(PicEmy250_wing_r1, "emy250_wing_r1.png", CutAcross, 2, 64, 40, 0) \
  PICTURE(PicEmy250_wing_l0, "emy250_wing_l0.png", CutAcross, 2, 64, 40, 0) \
  PICTURE(PicEmy250_wing_l1, "emy250_wing_l1.png", CutAcross, 2, 64, 40, 0) \
  PICTURE(PicEmy250_aura, "emy250_aura.png", CutAcross, 224, 224, 4, 0) \
  PICTURE(PicEmy250_shield, "emy250_shield.png", CutWhole, 0, 0, 1, 0) \
  /* enemy kinds 23 and 25-34 of stages 3-5 (tools/datagen/kinds_late_extra.cpp) */ \
  PICTURE(PicEmy023, "emy023.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy023_gun, "emy023_gun.png", CutAcross, 160, 160, 13, 0) \
  PICTURE(PicEmy025, "emy025.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy025_kage, "emy025_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy026, "emy026.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy026_kage, "emy026_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy027_hull, "emy027_hull.png", CutAcross, 128, 128, 12, 0) \
  PICTURE(PicEmy027_kage, "emy027_kage.png", CutAcross, 128, 128, 12, 0) \
  PICTURE(PicEmy027_turret, "emy027_turret.png", CutAcross, 128, 128, 12, 0) \
  PICTURE(PicEmy028, "emy028.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy028_kage, "emy028_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy029, "emy029.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy029_kage, "emy029_kage.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy030, "emy030.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy030_1, "emy030_1.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy031, "emy031.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy031_l, "emy031_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy031_r, "emy031_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy032, "emy032.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy032_l, "emy032_l.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy032_r, "emy032_r.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy033, "emy033.png", CutWhole, 0, 0, 1, 0) \
  PICTURE(PicEmy034, "emy034.png", CutWhole, 0, 0, 1, 0)
