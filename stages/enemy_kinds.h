// What the enemy pass calls of the regular enemy kinds and special objects,
// through the kinds' rows (game/enemy_kind_rows.cpp). Each takes the record it
// acts on. Every kind has one update a frame that runs its whole case; the
// kinds built on the state skeleton (RunStateSkeleton) give it their Step for
// state 1 and their Death for states 2 and 10, then do their per-frame work.
#pragma once

#include "core/enemy.h"

// ---- skeleton kinds: Step, Death and the per-frame work after the skeleton --
void HoverFighterStep(Enemy* e);          // kind 1
void HoverFighterDeath(Enemy* e);
void PlaceHoverFighterExhausts(Enemy* e); // exhaust points and ExhaustAngle
void SwivelTurretStep(Enemy* e);          // kind 3 (VelY = ScrollSpeed is done by its update)
void SwivelTurretDeath(Enemy* e);
void PlaceSwivelTurretMuzzles(Enemy* e);
void EnemyKind5Step(Enemy* e);            // kind 5
void EnemyKind5Death(Enemy* e);
void PlaceEnemyKind5Muzzles(Enemy* e);    // two muzzles by the side in Param1
void EnemyKind9Step(Enemy* e);            // kind 9
void EnemyKind9Death(Enemy* e);
void PlaceEnemyKind9Points(Enemy* e);     // head and wing points, five muzzles
void EnemyKind11Step(Enemy* e);           // kind 11 (VelY = ScrollSpeed is done by its update)
void EnemyKind11Death(Enemy* e);
void EnemyKind13Step(Enemy* e);           // kind 13
void EnemyKind13Death(Enemy* e);
void SwayEnemyKind13(Enemy* e);           // the sway while ActionStep is 20
void EnemyKind19Step(Enemy* e);           // kind 19
void EnemyKind19Death(Enemy* e);
void EnemyKind22Step(Enemy* e);           // kind 22
void EnemyKind22Death(Enemy* e);
void PlaceEnemyKind22Points(Enemy* e);    // part points and muzzles
void UpdateFormationSpawner(Enemy* e);    // kind 300's state-1 step
void UpdateEndingRiser(Enemy* e);         // kind 410's step (states 0 and 1)

// ---- kinds with a whole update of their own --------------------------------
void UpdateHoverFighter(Enemy* e);        // 1: skeleton, then its exhausts
void UpdateSwivelTurret(Enemy* e);        // 3: skeleton, scroll speed, muzzles
void UpdateEnemyKind5(Enemy* e);          // skeleton, then its muzzles
void UpdateEnemyKind9(Enemy* e);          // skeleton, then its points
void UpdateEnemyKind11(Enemy* e);         // skeleton, then the scroll speed
void UpdateEnemyKind13(Enemy* e);         // skeleton, then its sway
void UpdateEnemyKind19(Enemy* e);         // skeleton only
void UpdateEnemyKind22(Enemy* e);         // skeleton, then its points
void RunFormationSpawner(Enemy* e);       // 300: skeleton with the score rule as its death
void UpdateEnemyKind400(Enemy* e);        // 400: leaves state 0, nothing more
void RunEndingRiser(Enemy* e);            // 410: states 0 and 1 around UpdateEndingRiser
void UpdateTripleGunship(Enemy* e);       // 2
void UpdateEnemyKind4(Enemy* e);
void UpdateEnemyKind6(Enemy* e);
void UpdateHomingFighter(Enemy* e);       // 7
void UpdateTurretUnit(Enemy* e);          // 8
void UpdateEnemyKind10(Enemy* e);         // skeleton with its movement program and muzzles
void UpdateEnemyKind12(Enemy* e);
void UpdateEnemyKind14(Enemy* e);         // skeleton with its movement program and muzzles
void UpdateEnemyKind15(Enemy* e);
void UpdateEnemyKind16(Enemy* e);
void UpdateEnemyKind17(Enemy* e);         // skeleton with its one-frame death into state 3
void UpdateEnemyKind18(Enemy* e);
void UpdateChainEmitter(Enemy* e);        // 20
void UpdateEnemyKind21(Enemy* e);
void UpdateEnemyKind23(Enemy* e);         // state 2 left to its death
void UpdateEnemyKind24(Enemy* e);         // slide, exit rule and points
void UpdateEnemyKind25(Enemy* e);
void UpdateEnemyKind26(Enemy* e);
void UpdateEnemyKind27(Enemy* e);
void UpdateEnemyKind28(Enemy* e);
void UpdateEnemyKind29(Enemy* e);
void UpdateEnemyKind30(Enemy* e);         // step program, EnemyDeathShared, move and muzzles
void UpdateEnemyKind31(Enemy* e);
void UpdateEnemyKind32(Enemy* e);
void UpdateEnemyKind33(Enemy* e);
void UpdateEnemyKind34(Enemy* e);
void UpdateGroundMark(Enemy* e);          // 310, 311
void UpdateGroundWreck(Enemy* e);         // 312
void UpdateBoxObject(Enemy* e);           // 320
void RunEndingShip(Enemy* e);             // 420: its step program and UpdateEndingShip
void UpdateEndingShip(Enemy* e);          // 420: places its two options
void UpdateBackdropObject(Enemy* e);      // 430

// ---- draws called by DrawEnemy ---------------------------------------------
void DrawSmallFighter(Enemy* e);
void DrawTripleGunship(Enemy* e);         // 2
void DrawSwivelTurret(Enemy* e);          // 3
void DrawEnemyKind4(Enemy* e);
void DrawEnemyKind5(Enemy* e);
void DrawEnemyKind6(Enemy* e);
void DrawTurretUnit(Enemy* e);            // 8 (sets TurretAngle[1])
void DrawEnemyKind9(Enemy* e);            // also kind 22
void DrawGroundMark(Enemy* e);            // 310, 311
void DrawGroundWreck(Enemy* e);           // 312
void DrawBoxObject(Enemy* e);             // 320
void DrawBackdropObject(Enemy* e);        // 430
void DrawEnemyKind13(Enemy* e);
void DrawEnemyKind24(Enemy* e);
void DrawEnemyKind23(Enemy* e);
void DrawEnemyKind25(Enemy* e);
void DrawEnemyKind26(Enemy* e);
void DrawEnemyKind27(Enemy* e);
void DrawEnemyKind28(Enemy* e);
void DrawEnemyKind29(Enemy* e);
void DrawEnemyKind30(Enemy* e);
void DrawEnemyKind31(Enemy* e);
void DrawEnemyKind32(Enemy* e);
void DrawEnemyKind33(Enemy* e);
void DrawEnemyKind34(Enemy* e);
// The turret sockets of kind 33, from its centre (sockets 0 to 3).
double FortressSocketX(int socket);
double FortressSocketY(int socket);
void DrawEnemyKind10(Enemy* e);          // the inline draws of kinds 10 to 21
void DrawEnemyKind11(Enemy* e);
void DrawEnemyKind12(Enemy* e);
void DrawEnemyKind14(Enemy* e);
void DrawEnemyKind15(Enemy* e);
void DrawEnemyKind16(Enemy* e);
void DrawEnemyKind17(Enemy* e);
void DrawEnemyKind18(Enemy* e);
void DrawEnemyKind19(Enemy* e);
void DrawEnemyKind21(Enemy* e);
void DrawEndingRiser(Enemy* e);
void DrawEndingShip(Enemy* e);
