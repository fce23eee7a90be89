// The stage-1 boss (kind 200): entry, two attack phases with a docking break
// between them, the part rings it launches (kind 202) and its death.
#pragma once

#include "core/enemy.h"

void Stage1BossPhase1(Enemy* e);
void Stage1BossPhase2(Enemy* e);
void Stage1BossPhase3(Enemy* e);
void Stage1BossDeath(Enemy* e);
void PlaceStage1BossPoints(Enemy* e);
// Phase 3's step 30: one frame of the part launches.
int Stage1BossLaunchParts(Enemy* e);

// One call per frame each; state in the pattern work.
int Stage1BossPattern1(Enemy* e);
int Stage1BossPattern2(Enemy* e);   // 1 when done
int Stage1BossPattern3(Enemy* e);
int Stage1BossPattern4(Enemy* e);   // 10 when done
int Stage1BossPattern5(Enemy* e);
int Stage1BossPattern6(Enemy* e);   // 10 when done

// Kind 202: one frame of a part ring's bullets.
void Stage1BossPartPattern(Enemy* e);
