/*
 * Screen fades over the playfield and bitmap text drawing. A fade is started with a direction,
 * colour and step, advanced once per call of StepScreenFade, and drawn as a translucent box by
 * DrawScreenFadeBox. The text functions turn each character into a glyph image through a 128-entry
 * table and place glyph i by one of four position formulas.
 */
#include "core/fade_text.h"

#include <cstring>

#include "core/resources.h"
#include "platform/platform.h"

ScreenFadeRecord ScreenFade;
double ViewRowZoom[50];
double ViewRowAlpha[50];
int ViewCounters[6];

// ---- screen fade ----------------------------------------------------------------

void StartScreenFade(int direction, int colour, int step, ScreenFadeRecord& fade) {
  fade.FadeDirection = direction;
  fade.FadeColour = colour;
  fade.FadeActive = 1;
  fade.FadeStep = step;
  fade.FadePhase = 0;
}

void ClearScreenFade(ScreenFadeRecord& fade) { fade = ScreenFadeRecord{}; }

void StepScreenFade(ScreenFadeRecord& fade) {
  if (fade.FadeActive == 0) return;
  // Colour 0 is white and 1 is black; any other value keeps the previous colour value.
  if (fade.FadeColour == 0) fade.FadeColourValue = MakeColour(255, 255, 255);
  if (fade.FadeColour == 1) fade.FadeColourValue = MakeColour(0, 0, 0);

  // Direction 1 lowers alpha from 255 toward 0, direction 0 raises it from 0 toward 255; other
  // directions change nothing. With step 20, direction 1 goes 255, 235, ... 15, -5, and on the
  // next call settles at 0 in phase 2.
  if (fade.FadeDirection == 1) {
    if (fade.FadePhase == 0) {
      fade.FadeAlpha = 255;
      fade.FadePhase = 1;
    } else if (fade.FadePhase == 1) {
      if (fade.FadeAlpha > 0) {
        fade.FadeAlpha -= fade.FadeStep;
      } else {
        fade.FadePhase = 2;
        fade.FadeAlpha = 0;
      }
    }
  } else if (fade.FadeDirection == 0) {
    if (fade.FadePhase == 0) {
      fade.FadeAlpha = 0;
      fade.FadePhase = 1;
    } else if (fade.FadePhase == 1) {
      if (fade.FadeAlpha < 255) {
        fade.FadeAlpha += fade.FadeStep;
      } else {
        fade.FadePhase = 2;
        fade.FadeAlpha = 255;
      }
    }
  }
}

void DrawScreenFadeBox(const ScreenFadeRecord& fade) {
  // A negative alpha left by the last decrement is skipped here as well.
  if (fade.FadeActive == 0 || fade.FadeAlpha <= 0) return;
  SetBlendMode(BlendAlpha, fade.FadeAlpha);
  DrawRectangle(140, 0, 500, 480, fade.FadeColourValue, 1);
  SetBlendMode(BlendAlpha, 255);
}

// ---- bitmap text ----------------------------------------------------------------

namespace {

// Spaces and underscores still advance the position but draw no glyph.
bool IsGap(char c) { return c == ' ' || c == '_'; }

int TextLength(const char* text) {
  return text == nullptr ? 0 : static_cast<int>(std::strlen(text));
}

}  // namespace

int GlyphOf(const int* table, char c) {
  // Converted through unsigned char so that bytes above 127 index no table entry and draw image 0.
  unsigned code = static_cast<unsigned char>(c);
  return code < 128 ? table[code] : 0;
}

int TextRightGlyphX(int n, int i, int x, int leftAligned, int font) {
  int width = 0;
  // Right alignment shifts left by the full width, 16 per glyph for font 1, yet glyphs advance by
  // 12: n 5, x 100, font 0 puts glyph 0 at 180.
  if (leftAligned == 0) width = font == 1 ? n * 16 : n * 12;
  return x - width + 140 + 12 * i;
}

// n 4, x 100: glyph 0 at 216, glyph 3 at 252.
int TextCentredGlyphX(int n, int i, int x) { return x + 140 + 12 * i - 6 * n; }

int TextScaledGlyphX(int n, int i, int x, int leftAligned, double scale) {
  // Scale 2, n 3, x 0, right-aligned: offset 12 - 72 = -60, so glyph 0 lands at 80.
  double offset = leftAligned != 0 ? 6 * scale : 6 * scale - 12 * n * scale;
  return static_cast<int>(12 * i * scale + (x + 140) + offset);
}

int TextCentredScaledGlyphX(int n, int i, int x, int mode, double scale) {
  int step = mode == 1 ? 16 : 12;
  // Half the span between the first and last glyph, with no 140 added: step 12, n 5, scale 1 gives
  // glyphs from x-24 to x+24.
  double half = (step * n - step) * scale / 2;
  return static_cast<int>(x - half + step * scale * i);
}

void DrawTextRight(const char* text, int x, int y, int alpha, int leftAligned, int font) {
  int n = TextLength(text);
  if (n == 0) return;
  const int* table = font == 0 ? GlyphTable : GlyphTable2;
  SetBlendMode(BlendAlpha, alpha);
  for (int i = 0; i < n; i++) {
    if (IsGap(text[i])) continue;
    DrawImage(TextRightGlyphX(n, i, x, leftAligned, font), y, GlyphOf(table, text[i]), 1);
  }
  SetBlendMode(BlendAlpha, 255);
}

void DrawTextCentred(const char* text, int x, int y, int alpha, int font) {
  int n = TextLength(text);
  if (n == 0) return;
  const int* table = nullptr;
  if (font == 0) table = GlyphTable;
  if (font == 1) table = GlyphTable2;
  if (table == nullptr) return;
  SetBlendMode(BlendAlpha, alpha);
  for (int i = 0; i < n; i++) {
    if (IsGap(text[i])) continue;
    DrawImage(TextCentredGlyphX(n, i, x), y, GlyphOf(table, text[i]), 1);
  }
  SetBlendMode(BlendAlpha, 255);
}

void DrawTextScaled(const char* text, int x, int y, int leftAligned, double scale) {
  int n = TextLength(text);
  for (int i = 0; i < n; i++) {
    if (IsGap(text[i])) continue;
    DrawImageRotated(TextScaledGlyphX(n, i, x, leftAligned, scale), y, scale, 0,
                     GlyphOf(GlyphTable, text[i]), 1, 0, 0);
  }
}

void DrawTextCentredScaled(const char* text, int x, int y, int alpha, int mode, double scale) {
  int n = TextLength(text);
  const int* table = nullptr;
  if (mode == 0) table = GlyphTable;
  if (mode == 1) table = DigitGlyphs;
  if (mode == 2) table = GlyphTable2;
  if (table == nullptr) return;
  for (int i = 0; i < n; i++) {
    if (IsGap(text[i])) continue;
    SetBlendMode(BlendAlpha, alpha);
    DrawImageRotated(TextCentredScaledGlyphX(n, i, x, mode, scale), y, scale, 0,
                     GlyphOf(table, text[i]), 1, 0, 0);
    SetBlendMode(BlendAlpha, 255);
  }
}

void ResetViewTables() {
  for (double& v : ViewRowZoom) v = 0;
  for (double& v : ViewRowAlpha) v = 0;
  for (int& c : ViewCounters) c = 0;
}
