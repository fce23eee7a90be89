/*
 * Ordinary program entry: it hands straight to GameMain and returns its exit code.
 */
#include "game/game_top.h"

int main(int, char**) { return GameMain(); }
