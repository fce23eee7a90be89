// Stand-in for the HUD until it is built: it only counts its frames.
#include "core/hud.h"
#include "core/state_hash.h"

HudStateRecord HudState;

void DrawHud() { HudState.HudFrame++; }

void ResetHudState(HudStateRecord* hud) {
  hud->HudFrame = 0;
  hud->GaugeSlide = 0;
  hud->BombSlide = 0;
  hud->GaugeUp = 0;
  hud->ClearSlide = 0;
  hud->SlideOffset = 0.0;
  hud->SlideIn = 0.0;
}

void HashHud(StateHasher& h) {
  h.AddValue(HudState.HudFrame); h.AddValue(HudState.GaugeSlide); h.AddValue(HudState.BombSlide);
  h.AddValue(HudState.GaugeUp); h.AddValue(HudState.ClearSlide);
  h.AddValue(HudState.SlideOffset); h.AddValue(HudState.SlideIn);
}
