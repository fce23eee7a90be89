// Drawing the player ship: shield, muzzle flashes, burst ring, then the ship
// type's own draw (after-images, flame, ship, options, hit-point marker).
#include <algorithm>

#include "core/angles.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/ship_type.h"
#include "platform/platform.h"

// The pictures of each ship type; the second of a pair is the out-of-ranking
// variant's. -1: the type has none.
struct ShipPictureRow {
  int Ship, ShipVariant;
  int Departure, DepartureVariant;
  int Option, OptionVariant;
  int Flame;
};

// Rows are indexed by ship type. Type 4 has no departure pictures, and DrawShip4 draws no
// after-images.
static const ShipPictureRow ShipPictures[ShipTypeCount] = {
    {PicMyship, PicShip0_v, PicMyship_2, PicShip0_v_2, PicSolace_bit, PicShip0_v_bit, PicMyship_burn},
    {PicMyship2, PicShip1_v, PicMyship2_2, PicShip1_v_2, PicViper_bit, PicShip1_v_bit, PicMyship2_burn},
    {PicShip2, PicShip2_v, PicShip2_2, PicShip2_v_2, PicShip2_bit, PicShip2_v_bit, PicMyship_burn},
    {PicShip3, PicShip3_v, PicShip3_2, PicShip3_v_2, PicShip3_bit, PicShip3_v_bit, PicMyship4_burn},
    {PicShip4, PicShip4_v, -1, -1, PicShip4_bit, PicShip4_v_bit, PicShip4_burn},
};

static const ShipPictureRow& PictureRow() {
  // A ship type outside the table falls back to row 0 rather than reading past the array.
  const int t = PlayerShipType >= 0 && PlayerShipType < ShipTypeCount ? PlayerShipType : 0;
  return ShipPictures[t];
}
static int ShipPicture() {
  // Only VariantPictures equal to 1 picks the variant; any other value gives the normal picture.
  return VariantPictures == 1 ? PictureRow().ShipVariant : PictureRow().Ship;
}
static int DeparturePicture() {
  return VariantPictures == 1 ? PictureRow().DepartureVariant : PictureRow().Departure;
}
static int OptionPicture() {
  return VariantPictures == 1 ? PictureRow().OptionVariant : PictureRow().Option;
}

// One picture centred on (x, y), at an opacity, scale and turn in degrees.
static void DrawPicture(double x, double y, int handle, int opacity = 255, double scale = 1.0,
                        double degrees = 0.0) {
  // The opacity applies to this draw only; the blend is set back to 255 afterward so later draws
  // stay opaque. Coordinates are truncated to whole pixels and degrees are turned into radians, so
  // 90 becomes π/2.
  SetBlendMode(BlendAlpha, opacity);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), scale,
                   degrees * FloatPi / 180.0, handle, 1);
  SetBlendMode(BlendAlpha, 255);
}

static bool StateIs(int a, int b, int c) {
  return CurrentPlayerState == a || CurrentPlayerState == b || CurrentPlayerState == c;
}

// Ship types 0, 1, 3 and 4 fade while invincible.
static int DimmedOpacity() { return InvincibleTimer != 0 ? 100 : 255; }

static void DrawAfterImages() {
  if (CurrentPlayerState != PlayerDeparting) return;
  const int handle = ImageOf(DeparturePicture(), BankFrame + 3);
  for (int i = 0; i < 20; i++) {
    // C++'s % keeps the sign of the left operand, so 100 is added before the second modulo. With
    // TrailIndex 3 and i 5, the entry is 3 − 11 = −8, which becomes 92. The copies step back 1, 3,
    // …, 39 entries and fade from 255 down to 65.
    const int j = ((TrailIndex - (2 * i + 1)) % 100 + 100) % 100;
    DrawPicture(TrailX[j], TrailY[j], handle, 255 - 10 * i);
  }
}

// Two-row flame sheets of seven tilt frames.
static void DrawFlame(int opacity, double degrees = 0.0) {
  // The row flips every 8 draws and each row holds seven frames, so row 1 begins at frame 7. A
  // counter of 12 with BankFrame 0 gives frame 10.
  const int row = (PlayerDrawCounter / 8) % 2;
  DrawPicture(PlayerX, PlayerY, ImageOf(PictureRow().Flame, row * 7 + BankFrame + 3), opacity, 1.0,
              degrees);
}

static void DrawHitMarker() {
  // The marker appears once the shot has been held for more than 20 counts, cycling four frames,
  // one every 4 draws.
  if (ShotHoldCounter > 20) {
    DrawPicture(PlayerAimX, PlayerAimY, ImageOf(PicAtari, (PlayerDrawCounter / 4) % 4));
  }
}

static bool OptionsShown() {
  return !StateIs(PlayerExploding, PlayerEntering, PlayerDeparting);
}

void DrawShip0() {
  DrawAfterImages();
  DrawFlame(DimmedOpacity());
  DrawPicture(PlayerX, PlayerY, ImageOf(ShipPicture(), BankFrame + 3), DimmedOpacity());
  if (OptionsShown()) {
    if (BeamHitTimer > 0) {
      const int spark = ImageOf(PicEffect11, (PlayerDrawCounter / 4) % 6);
      for (int i = 0; i < 2; i++) DrawPicture(OptionX[i], OptionY[i], spark);
    }
    const int option = ImageOf(OptionPicture(), (PlayerDrawCounter / 4) % 6);
    const double tilt = OptionHeading[0];
    // The two options turn as mirror images about 270 degrees.
    DrawPicture(OptionX[0], OptionY[0], option, 255, 1.0, 270.0 - tilt);
    DrawPicture(OptionX[1], OptionY[1], option, 255, 1.0, 270.0 + tilt);
    DrawHitMarker();
  }
  // BeamHitTimer counts down only here, so it stops counting while this ship type is not drawn.
  if (BeamHitTimer > 0) BeamHitTimer--;
}

void DrawShip1() {
  DrawAfterImages();
  DrawFlame(DimmedOpacity());
  DrawPicture(PlayerX, PlayerY, ImageOf(ShipPicture(), BankFrame + 3), DimmedOpacity());
  if (OptionsShown()) {
    const int option = ImageOf(OptionPicture());
    // These options have a single picture and take their opacity from OptionAlpha.
    for (int i = 0; i < 2; i++) DrawPicture(OptionX[i], OptionY[i], option, OptionAlpha);
    // Closed onto the ship in focus: one joined option.
    if (PlayerSubState >= FocusEntering && OptionSpread == 0.0) {
      const int joined = VariantPictures == 1 ? PicShip1_v_bit2 : PicViper_bit2;
      // The joined option sits at the ship's X and at option 0's height.
      DrawPicture(PlayerX, OptionY[0], ImageOf(joined));
    }
    DrawHitMarker();
  }
}

void DrawShip2() {
  DrawAfterImages();
  // The options come first here so that the turned ship is drawn over them.
  if (OptionsShown()) {
    const int option = ImageOf(OptionPicture(), (PlayerDrawCounter / 4) % 9);
    for (int i = 0; i < 4; i++) {
      DrawPicture(OptionX[i], OptionY[i], option, 255, 1.0, OptionGoalAngle[i]);
    }
  }
  // The ship turns to face its target; it does not fade.
  DrawFlame(255, ShipAimAngle - 90.0);
  DrawPicture(PlayerX, PlayerY, ImageOf(ShipPicture(), BankFrame + 3), 255, 1.0,
              ShipAimAngle - 90.0);
  if (OptionsShown()) DrawHitMarker();
}

void DrawShip3() {
  DrawAfterImages();
  DrawFlame(DimmedOpacity());
  DrawPicture(PlayerX, PlayerY, ImageOf(ShipPicture(), BankFrame + 3), DimmedOpacity());
  if (OptionsShown()) {
    const int option = ImageOf(OptionPicture(), (PlayerDrawCounter / 4) % 6);
    for (int i = 0; i < 4; i++) {
      DrawPicture(OptionX[i], OptionY[i], option, 255, 1.0, OptionGoalAngle[i] + 90.0);
    }
    DrawHitMarker();
  }
}

void DrawShip4() {
  // The flame sheet sits 32 pixels below the ship and cycles 32 frames, one every 4 draws.
  DrawPicture(PlayerX, PlayerY + 32.0, ImageOf(PicShip4_burn, (PlayerDrawCounter / 4) % 32),
              DimmedOpacity());
  const int row = (PlayerDrawCounter / 6) % 4;
  // The ship sheet has four rows of 13 frames and moves to the next row every 6 draws. A counter
  // of 6 with BankFrame 0 gives frame 19.
  DrawPicture(PlayerX, PlayerY, ImageOf(ShipPicture(), row * 13 + BankFrame + 6), DimmedOpacity());
  if (OptionsShown()) {
    const int option = ImageOf(OptionPicture(), (PlayerDrawCounter / 4) % 4);
    for (int i = 0; i < 2; i++) DrawPicture(OptionX[i], OptionY[i], option);
    // No hit-point marker is drawn while in PlayerEveBomb.
    if (CurrentPlayerState != PlayerEveBomb) DrawHitMarker();
  }
}

static void DrawMuzzleFlashes() {
  if (StateIs(PlayerDeparting, PlayerEntering, PlayerExploding) ||
      StateIs(PlayerWaiting, PlayerGone, PlayerGone)) {
    return;
  }
  const int eveFrame = (ShotHoldCounter / 2) % 2;
  // In focus, the flash follows ShotHoldCounter and ignores ShotTimer.
  if (PlayerSubState >= FocusEntering) {
    switch (PlayerShipType) {
      case ShipSolace:
      case ShipDespair:
        DrawPicture(PlayerX, PlayerY - 24.0, ImageOf(PicEffect21, (ShotHoldCounter / 2) % 2));
        break;
      case ShipViper: {
        const double a = ShipAimAngle - 180.0;
        // The flash sits 32 pixels along ShipAimAngle − 180, so aiming at 270 puts it at (PlayerX,
        // PlayerY + 32).
        DrawPicture(PlayerX + 32.0 * CosDegrees(a), PlayerY + 32.0 * SinDegrees(a),
                    ImageOf(PicEffect21, (ShotHoldCounter / 2) % 2), 255, 1.0,
                    ShipAimAngle - 90.0);
        break;
      }
      case ShipEve:
        DrawPicture(PlayerX, PlayerY - 32.0, ImageOf(PicShip4_muzzle, eveFrame), 255, 1.5);
        break;
      default:
        break;  // TWINKLE's focus weapons show no flash
    }
    return;
  }
  // Outside focus, a flash shows only while ShotTimer is positive.
  if (ShotTimer <= 0) return;
  if (PlayerShipType == ShipEve) {
    DrawPicture(PlayerX, PlayerY - 32.0, ImageOf(PicShip4_muzzle, eveFrame), 255, 1.5);
    return;
  }
  // Burst swaps in a different flash picture. One flash sits 12 pixels to each side of the centre,
  // 24 pixels above it.
  const int flash = ImageOf(BurstActive == 1 ? PicEffect22 : PicEffect20, (PlayerDrawCounter / 2) % 2);
  DrawPicture(PlayerX - 12.0, PlayerY - 24.0, flash);
  DrawPicture(PlayerX + 12.0, PlayerY - 24.0, flash);
}

void DrawPlayer() {
  if (InvincibleTimer > 0) {
    // The shield's opacity is the remaining invincibility capped at 150, so it fades out over the
    // last 150 frames; with 60 frames left it draws at 60.
    DrawPicture(PlayerX, PlayerY, ImageOf(PicShield), std::min(InvincibleTimer, 150), 1.5);
  }
  DrawMuzzleFlashes();
  const bool shown = !StateIs(PlayerExploding, PlayerWaiting, PlayerGone);
  // The ring is hidden while UnrankedVariant is 1. Its fill is BurstGauge / 20 in integer
  // division, so 1000 gives 50.
  if (shown && BurstActive == 1 && UnrankedVariant != 1) {
    SetBlendMode(BlendAlpha, 255);
    DrawCircularGauge(static_cast<int>(PlayerX - 1.0), static_cast<int>(PlayerY - 1.0),
                      BurstGauge / 20, ImageOf(PicCircle_gauge2), 0.0, 1.0);
    DrawPicture(PlayerX, PlayerY, ImageOf(PicCircle_gauge));
  }
  if (shown) {
    switch (PlayerShipType) {
      case ShipSolace: DrawShip0(); break;
      case ShipTwinkle: DrawShip1(); break;
      case ShipViper: DrawShip2(); break;
      case ShipDespair: DrawShip3(); break;
      case ShipEve: DrawShip4(); break;
      default: break;
    }
  }
  // The counter advances on every call, even when the ship is hidden, so the animation phases keep
  // running.
  PlayerDrawCounter++;
}
