// The stage-5 mid-boss (kind 140): a body with two sliding arms and three
// hanging chains of eight joints, each ending in a head.
//
// Points it keeps every frame: anchors 0..2 the centre, left and right heads,
// 3 and 4 the left and right arms; muzzles 0..6 (0..2 below the heads, 3 and 4
// on the arm tops, 5 and 6 below the arms); the left chain in PartX/Y[0..7],
// the right chain in Part2X/Y[0..7], the centre chain in Part3X/Y[0..7]
// (joint 0 the tip, 7 the base).
#pragma once

#include "core/enemy.h"

// The lengths the program changes, kept in spare anchor entries.
enum {
  MidbossLeftSlide = 8,    // AnchorX[8]: -50..0
  MidbossRightSlide = 9,   // AnchorX[9]: 0..50
  MidbossCentreLength = 5, // AnchorY[5]
  MidbossLeftLength = 6,   // AnchorY[6]
  MidbossRightLength = 7,  // AnchorY[7]
};

// Stage-5 mid-boss move modes beyond the shared ones.
enum { Midboss5Leave = 4 };

void PlaceStage5MidbossPoints(Enemy* e);
void Stage5MidbossMove(Enemy* e);
void Stage5MidbossPhase1(Enemy* e);
void Stage5MidbossDeath(Enemy* e);

// One call per frame each; state in the pattern work.
int Stage5MidbossPattern1(Enemy* e);   // returns the finished cycles (done at 5)
int Stage5MidbossPattern2(Enemy* e);   // the same, every head aimed
int Stage5MidbossPattern3(Enemy* e);
int Stage5MidbossPattern4(Enemy* e);
int Stage5MidbossPattern5(Enemy* e);
int Stage5MidbossPattern6(Enemy* e);
