// Beams and lasers: the player-shot kinds held on the ship or its options.
// A laser is made of invisible segment shots; an enemy that stops a segment
// sets its HitFlag, and the laser reaches only up to the first stopped one.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "platform/platform.h"

namespace {

enum { ShipLaserSegments = 120, OptionLaserSegments = 80 };

// How a laser kind looks: its segment strip, the flare at its root and the
// flare at its tip.
struct LaserLook {
  int Kind;
  int Strip;
  int Strips;
  int Root;
  bool RootAtOrigin;   // at the ship (OriginX, OriginY), else at (PosX, PosY)
  double RootDy;
  double RootScale;
  int Tip;
  double TipDy;
  double TipScale;
};

const LaserLook LaserLooks[] = {
  {11, PicMybullet30, ShipLaserSegments, PicEffect31, true, -24, 1.0, PicEffect25, -24, 1.0},
  {12, PicMybullet33, ShipLaserSegments, PicEffect27, true, -30, 1.25, PicEffect28, -48, 1.5},
  {32, PicShot32, OptionLaserSegments, PicShot32_root, false, 248, 1.0, PicShot32_tip, -24, 1.0},
  {37, PicShot37, OptionLaserSegments, PicShot37_root, false, 248, 1.25, PicShot37_tip, -48, 1.5},
};

// Option k of a beam or laser from its Param1, kept within the four options.
int OptionSlot(double p) {
  if (!(p >= 0.0)) return 0;
  if (p >= 3.0) return 3;
  return static_cast<int>(p);
}

// The shot's parent has left normal play or the focus mode has ended.
bool ParentGone(const PlayerShot* s) {
  return s->ShotParent != ShotParentPlayer || CurrentPlayerState == 0 || PlayerSubState == 0;
}

// A stopped segment (or a beam that hit) keeps its flag until the counter
// is found at the limit.
void CoolHitFlag(PlayerShot* s, int limit) {
  if (!s->HitFlag) return;
  if (s->ShotCounter == limit) {
    s->HitFlag = 0;
    s->ShotCounter = 0;
  } else {
    s->ShotCounter++;
  }
}

// Records one segment's state in the laser's tables; indices outside the
// tables (a segment index comes from a double) are ignored.
void RecordSegment(PlayerShot* laser, int i, const PlayerShot& seg) {
  if (i < 0 || i >= LaserSegmentSlots) return;
  laser->SegmentBlocked[i] = seg.HitFlag ? 1 : 0;
  laser->SegmentX[i] = seg.PosX;
  laser->SegmentY[i] = seg.PosY;
}

// BeamLength becomes the first stopped segment; every third drawn frame
// three sparks fly from it.
void StopAtFirstBlock(PlayerShot* s, int segments, int spread, int sparkType) {
  s->BeamLength = segments;
  int i = 0;
  while (i < segments && s->SegmentBlocked[i] != 1) i++;
  if (i == segments) return;
  s->BeamLength = i;
  if (s->DrawCounter % 3 != 0) return;
  for (int n = 0; n < 3; n++) {
    int a = RandomUpTo(360);
    a -= RandomUpTo(360);
    int d = RandomUpTo(spread);
    d -= RandomUpTo(spread);
    int sp = RandomUpTo(5);
    sp -= RandomUpTo(5);
    int t = RandomUpTo(40);
    t -= RandomUpTo(40);
    SpawnEffect(sparkType, s->SegmentX[i] + std::cos(a * RadPerDegree) * d,
                s->SegmentY[i] + std::sin(a * RadPerDegree) * d * 0.5 + 40, t + 90, sp + 7);
  }
}

void MoveOptionLaser(PlayerShot* s) {
  for (int k = 0; k < 4; k++) {
    s->PointX[k] = OptionX[k];
    s->PointY[k] = OptionY[k];
  }
  const int k = s->Param1 == 0 ? 0 : 1;
  s->PosX = s->PointX[k];
  s->PosY = s->PointY[k] - 260;
  if (s->ShotState == 0) {
    for (int i = 0; i < OptionLaserSegments; i++) {
      SpawnPlayerShotWithParent(33, s->ShotParent, s->PosX, s->PosY, 0.0, i, s->Param1);
    }
    s->ShotState = 10;
  }
  const double owner = s->Param1;
  PlayerShotList.ForEachAlive([s, owner](PlayerShot& seg) {
    if (seg.ShotKind == 33 && seg.Param1 == owner) {
      // Truncated in double first: a huge index must not overflow the int.
      const double i = std::trunc(seg.Speed);
      if (i >= 0 && i < LaserSegmentSlots) RecordSegment(s, static_cast<int>(i), seg);
    }
  });
  const bool burst = BurstActive != 0;
  s->ShotKind = burst ? 37 : 32;
  s->Width = burst ? 32 : 20;
  s->Height = 480;
  s->Damage = burst ? 13 : 10;
  s->GaugeGain = burst ? 0 : 1;
  s->DrawPriority = 100;
  StopAtFirstBlock(s, OptionLaserSegments, burst ? 32 : 20, 14);
}

void DrawStrip(int picture, int frame, double x, double y, double scale, int alpha) {
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), scale, 0.0, ImageOf(picture, frame),
                   1);
  SetBlendMode(BlendAlpha, 255);
}

}  // namespace

void MoveLaserShot(PlayerShot* s) {
  if (ParentGone(s)) DestroyPlayerShot(s);
  s->VelX = 0.0;
  s->VelY = 0.0;
  s->OriginX = PlayerX;
  s->OriginY = PlayerY;
  s->PosX = PlayerX;
  s->PosY = PlayerY - 260;
  if (s->ShotState == 0) {
    for (int i = 0; i < ShipLaserSegments; i++) {
      SpawnPlayerShotWithParent(13, s->ShotParent, s->PosX, s->PosY, 0.0, 0.0, i);
    }
    s->ShotState = 10;
  }
  PlayerShotList.ForEachAlive([s](PlayerShot& seg) {
    if (seg.ShotKind != 13) return;
    const double i = std::trunc(seg.Param1);
    if (i >= 0 && i < LaserSegmentSlots) RecordSegment(s, static_cast<int>(i), seg);
  });
  const bool burst = BurstActive != 0;
  s->ShotKind = burst ? 12 : 11;
  s->Width = burst ? 96 : 64;
  s->Height = 480;
  s->Damage = burst ? 34 : 26;
  s->GaugeGain = burst ? 0 : 1;
  s->DrawPriority = 100;
  StopAtFirstBlock(s, ShipLaserSegments, burst ? 96 : 64, burst ? 8 : 7);
  if (CurrentScene != SceneShipSelect && s->DrawCounter % 4 == 0) {
    PlaySoundEffect(SoundLaser);
  }
}

void StepParentedShot(PlayerShot* s) {
  switch (s->ShotKind) {
    case 11: case 12:
      MoveLaserShot(s);
      return;
    default:
      break;
  }
  // The parent rule ends the shot without effects; the step still runs.
  if (ParentGone(s)) DestroyPlayerShot(s);
  s->VelX = 0.0;
  s->VelY = 0.0;
  const bool burst = BurstActive != 0;
  switch (s->ShotKind) {
    case 6: {
      const int k = s->Param1 != 0 ? 1 : 0;
      s->PosX = OptionX[k];
      s->PosY = OptionY[k];
      s->Damage = burst ? 7 : 5;
      CoolHitFlag(s, 4);
      break;
    }
    case 17:
      s->PosX = PlayerX;
      s->PosY = burst ? PlayerY - 60 : PlayerY - 48;
      s->Damage = burst ? 20 : 12;
      CoolHitFlag(s, 4);
      break;
    case 40:
      for (int k = 0; k < 4; k++) {
        s->PointX[k] = OptionX[k];
        s->PointY[k] = OptionY[k];
      }
      s->Damage = burst ? 10 : 6;
      CoolHitFlag(s, 4);
      break;
    case 13: case 15:
      s->PosX = PlayerX;
      s->PosY = PlayerY - 32 - 4 * s->Param1;
      CoolHitFlag(s, 2);
      break;
    case 33: case 38: {
      const int k = s->Param1 != 0 ? 1 : 0;
      s->PosX = OptionX[k];
      s->PosY = OptionY[k] - 32 - 6 * s->Speed;
      CoolHitFlag(s, 2);
      break;
    }
    case 32: case 37:
      MoveOptionLaser(s);
      break;
    default:
      break;
  }
}

void LayoutParentedShotRect(PlayerShot* s) {
  const bool burst = BurstActive != 0;
  double left = s->PosX, right = s->PosX, top = s->PosY, bottom = s->PosY;
  switch (s->ShotKind) {
    case 6:
      left = s->PosX - 24; right = s->PosX + 24;
      top = s->PosY - 24; bottom = s->PosY + 24;
      break;
    case 17:
      if (burst) {
        left = s->PosX - 80; right = s->PosX + 80;
        top = s->PosY - 30; bottom = s->PosY + 50;
      } else {
        left = s->PosX - 64; right = s->PosX + 64;
        top = s->PosY - 24; bottom = s->PosY + 40;
      }
      break;
    case 40: {
      const int k = OptionSlot(s->Param1);
      const double x = s->PointX[k], y = s->PointY[k];
      if (burst) {
        left = x - 20; right = x + 20; top = y - 36; bottom = y + 4;
      } else {
        left = x - 16; right = x + 16; top = y - 32; bottom = y;
      }
      break;
    }
    case 11: case 12: {
      const double half = burst || s->ShotKind == 12 ? 48 : 32;
      left = PlayerX - half; right = PlayerX + half;
      top = PlayerY - (4 * s->BeamLength + 32) - 40;
      bottom = PlayerY;
      break;
    }
    case 32: {
      const int k = OptionSlot(s->Param1);
      const double half = burst ? 16 : 10;
      left = s->PointX[k] - half; right = s->PointX[k] + half;
      top = s->PointY[k] - 6 * (s->BeamLength + 1) - 40;
      bottom = s->PointY[k] - 20;
      break;
    }
    case 37:
      left = s->PosX - 16; right = s->PosX + 16;
      top = s->PosY - 240; bottom = s->PosY + 240;
      break;
    case 13: {
      const double half = burst ? 48 : 32;
      left = s->PosX - half; right = s->PosX + half;
      top = s->PosY - 2; bottom = s->PosY + 2;
      break;
    }
    case 15:
      left = s->PosX - 48; right = s->PosX + 48;
      top = s->PosY - 2; bottom = s->PosY + 2;
      break;
    case 33: {
      const double half = burst ? 16 : 10;
      left = s->PosX - half; right = s->PosX + half;
      top = s->PosY - 3; bottom = s->PosY + 3;
      break;
    }
    case 38:
      left = s->PosX - 16; right = s->PosX + 16;
      top = s->PosY - 3; bottom = s->PosY + 3;
      break;
    default:
      break;
  }
  s->HitLeft = left;
  s->HitTop = top;
  s->HitRight = right;
  s->HitBottom = bottom;
}

void DrawLaserShot(PlayerShot* s) {
  const LaserLook* look = nullptr;
  for (const LaserLook& l : LaserLooks) {
    if (l.Kind == s->ShotKind) look = &l;
  }
  if (look == nullptr) return;
  s->DrawCounter++;
  const int c = s->DrawCounter;
  // A length outside the tables (never set by a step) draws nothing past them.
  int length = s->BeamLength;
  if (length < 0) length = 0;
  if (length > look->Strips) length = look->Strips;
  const int scroll = static_cast<int>((6LL * c) % look->Strips);
  for (int i = 0; i < length; i++) {
    const int frame = ((i - scroll) + look->Strips) % look->Strips;
    DrawStrip(look->Strip, frame, s->SegmentX[i], s->SegmentY[i], 1.0, s->Alpha);
  }
  const int flicker = (c / 2) % 2;
  if (look->RootAtOrigin) {
    DrawStrip(look->Root, flicker, s->OriginX, s->OriginY + look->RootDy, look->RootScale, 255);
  } else {
    DrawStrip(look->Root, flicker, s->PosX, s->PosY + look->RootDy, look->RootScale, 255);
  }
  // An unstopped laser has no tip: the entry past its last segment is never filled.
  if (length < look->Strips) {
    DrawStrip(look->Tip, flicker, s->SegmentX[length], s->SegmentY[length] + look->TipDy,
              look->TipScale, s->Alpha);
  }
}
