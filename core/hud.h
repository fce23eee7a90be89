// The in-game head-up display. (Minimal for now: the HUD's own code completes it.)
#pragma once

struct StateHasher;

struct HudStateRecord {
  int HudFrame;
  int GaugeSlide;
  int BombSlide;
  unsigned char GaugeUp;
  int ClearSlide;
  double SlideOffset;
  double SlideIn;
};

extern HudStateRecord HudState;

void DrawHud();
void ResetHudState(HudStateRecord* hud);

void HashHud(StateHasher& h);
