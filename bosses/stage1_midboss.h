// The stage-1 mid-boss (kind 100) and its three parts (kind 101): a left and a
// right pod, whose guns it fires while they live, and a bobbing centre piece.
#pragma once

#include "core/enemy.h"

// Muzzles: 0 and 1 on the body, 2 on the left pod, 3 on the right pod.
enum { MidbossLeftPod = 0, MidbossRightPod = 1, MidbossCentrePiece = 2 };

void Stage1MidbossPhase1(Enemy* e);
void Stage1MidbossDeath(Enemy* e);
void PlaceStage1MidbossMuzzles(Enemy* e);

// One call per frame each; state in the pattern work.
int Stage1MidbossPattern1(Enemy* e);   // returns the finished body cycles (done at 5)
int Stage1MidbossPattern2(Enemy* e);   // returns the second stream's volleys (done at 20)
int Stage1MidbossPattern3(Enemy* e);
int Stage1MidbossPattern4(Enemy* e);
int Stage1MidbossPattern5(Enemy* e);
