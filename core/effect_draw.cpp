// Drawing of the effects, by type. Effects are drawn centred on their position,
// not turned, at scale 1 and full opacity unless the type says otherwise.
#include "core/angles.h"
#include "core/effect.h"
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

// Sets the blend alpha, draws one image centred on the truncated position, then puts the alpha
// back to 255 so that later draws are not faded. Callers pass the angle in radians, converting
// their degrees with FloatPi / 180.
void DrawPicture(const Effect* e, int handle, double scale, int alpha, double angle = 0.0) {
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(static_cast<int>(e->PosX), static_cast<int>(e->PosY), scale, angle, handle,
                   1);
  SetBlendMode(BlendAlpha, 255);
}

// Fills a column from y 0 to 480 between x1 and x2 at the given alpha, then restores full opacity.
void DrawFlashBox(int x1, int x2, unsigned colour, int alpha) {
  SetBlendMode(BlendAlpha, alpha);
  DrawRectangle(x1, 0, x2, 480, colour, 1);
  SetBlendMode(BlendAlpha, 255);
}
}  // namespace

// Nothing is drawn on the ship-select screen. Types 1 and 5 are drawn as text and 32 to 34 as
// boxes. Every other type is drawn as a picture, using the AnimFrame that its update last set.
void DrawEffect(Effect* e) {
  if (CurrentScene == SceneShipSelect) return;
  const int x = static_cast<int>(e->PosX);
  const int y = static_cast<int>(e->PosY);
  switch (e->Type) {
    case 1:
      DrawTextCentredScaled("GUARD!", x, y, e->Alpha, e->TextMode, 1.5);
      break;
    case 2:
      DrawPicture(e, ImageOf(PicWnd8), 1.0, e->Alpha);
      DrawPicture(e, ImageOf(PicStr_bomb), 1.0, e->Alpha);
      break;
    case 3:
      DrawPicture(e, ImageOf(PicWnd8), 1.0, e->Alpha);
      DrawPicture(e, ImageOf(PicStr_extend), 1.0, e->Alpha);
      break;
    case 4:
      DrawPicture(e, ImageOf(PicTreasure), 1.0, e->Alpha);
      break;
    case 5:
      DrawTextCentredScaled(e->ShownText, x, y, e->Alpha, e->TextMode, e->Scale);
      break;
    // Scale here is the value Shrink lowers by 0.03 each update, so these sparks shrink from 1.0
    // to nothing before they end.
    case 7: DrawPicture(e, ImageOf(PicEffect26), e->Scale, 255); break;
    case 8: DrawPicture(e, ImageOf(PicEffect29), e->Scale, 255); break;
    case 9: DrawPicture(e, ImageOf(PicEffect10, e->AnimFrame), 1.0, 255); break;
    case 10: DrawPicture(e, ImageOf(PicEffect12, e->AnimFrame), 1.0, 255); break;
    case 11: DrawPicture(e, ImageOf(PicEffect11, e->AnimFrame), 1.0, 255); break;
    // Type 12 uses the same strip as type 10, but PlayStrip steps it every 2 updates over 8
    // frames, while type 10 steps every 4 updates and stops at frame 5.
    case 12: DrawPicture(e, ImageOf(PicEffect12, e->AnimFrame), 1.0, 255); break;
    case 13: DrawPicture(e, ImageOf(PicEffect30), e->Scale, 255); break;
    case 14: DrawPicture(e, ImageOf(PicEffect14_spark), e->Scale, 255); break;
    case 15:
      DrawPicture(e, ImageOf(PicEffect15_burst, e->AnimFrame), e->Scale, 255,
                  e->Angle * FloatPi / 180.0);
      break;
    case 16: DrawPicture(e, ImageOf(PicEffect13, e->AnimFrame), 1.0, 255); break;
    case 17: DrawPicture(e, ImageOf(PicEffect24, e->AnimFrame), 1.0, 255); break;
    case 18: DrawPicture(e, ImageOf(PicEffect18_feather, e->AnimFrame), e->Scale, 255); break;
    case 19:
    case 20:
      // Spin is a whole number of degrees, drawn once at the start by UpdateDebris and never
      // changed, so each piece keeps one fixed random turn. Alpha and Scale come from the effect.
      DrawPicture(e, ImageOf(PicHahen, e->AnimFrame), e->Scale, e->Alpha,
                  e->Spin * FloatPi / 180.0);
      break;
    case 21: DrawPicture(e, ImageOf(PicEffect04, e->AnimFrame), 1.0, 255); break;
    case 22: case 23: DrawPicture(e, ImageOf(PicEffect05, e->AnimFrame), 1.0, 255); break;
    // The large explosions reuse the strips of types 21 to 23 at double size.
    case 24: DrawPicture(e, ImageOf(PicEffect04, e->AnimFrame), 2.0, 255); break;
    case 25: case 26: DrawPicture(e, ImageOf(PicEffect05, e->AnimFrame), 2.0, 255); break;
    case 27: DrawPicture(e, ImageOf(PicAto, 0), 1.0, e->Alpha); break;
    case 29: DrawPicture(e, ImageOf(PicEffect33, e->AnimFrame), 1.5, 255); break;
    case 30: DrawPicture(e, ImageOf(PicEffect12_back, e->AnimFrame), e->Scale, 255); break;
    case 31: DrawPicture(e, ImageOf(PicEffect12_again, e->AnimFrame), e->Scale, 255); break;
    case 32: {
      // UpdateRedFlash grows EffectWork by 10 up to 180, so the box widens evenly about x 319 and
      // 320. For example, a work value of 50 gives x 269 to 370, and the widest box is 139 to 500.
      const int w = static_cast<int>(e->EffectWork);
      DrawFlashBox(319 - w, 320 + w, MakeColour(255, 0, 55), e->Alpha);
      break;
    }
    case 33:
    case 34:
      // Types 33 and 34 draw the same fixed box; they differ only in the fade step that
      // UpdateWhiteFlash is given.
      DrawFlashBox(139, 500, MakeColour(255, 255, 255), e->Alpha);
      break;
    default:
      // 6 and 28 count silently; unknown types draw nothing.
      break;
  }
}
