// Player shots: the kind table, spawning in priority order, the per-frame
// pass, the free-flying kinds' movement and drawing, and how a shot ends.
// The kinds held on the ship or its options are in core/laser.cpp.
#include "core/player_shot.h"

#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "core/effect.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/state_hash.h"
#include "platform/platform.h"

// clang-format off
const PlayerShotKindRow PlayerShotKinds[PlayerShotKindCount] = {
  // width, height, damage, gain, prio, end,               impact, picture,        turn
  {32, 36,   16, 2,   0, ShotEndSparks,       9, PicMybullet10, ShotTurnUp},     // 0
  {32, 64,   40, 2,   0, ShotEndSparks,      11, PicMybullet21, ShotTurnUp},     // 1
  {32, 64,   14, 1,   0, ShotEndSparks,      11, PicMybullet20, ShotTurnUp},     // 2
  {32, 64,   24, 0,   0, ShotEndCappedSparks, 10, PicMybullet11, ShotTurnUp},    // 3
  {80, 96,   52, 0,   0, ShotEndCappedSparks, 12, PicMybullet13, ShotTurnUp},    // 4
  {64, 96,   21, 0,   0, ShotEndCappedSparks, 12, PicMybullet14, ShotTurnUp},    // 5
  {64, 64,    5, 0,   0, ShotEndNone,         0, -1,            ShotTurnNone},   // 6 option beam
  {48, 48,   30, 0,   0, ShotEndNone,         0, PicShot07,     ShotTurnNone},   // 7 rise and hover
  { 0,  0,    0, 0,   0, ShotEndNone,         0, -1,            ShotTurnNone},   // 8
  {32, 64,   16, 2, 100, ShotEndSparks,      11, PicMybullet32, ShotTurnNone},   // 9
  {48, 96,   24, 0, 100, ShotEndSparks,      12, PicMybullet34, ShotTurnNone},   // 10
  {64, 480,  26, 1, 100, ShotEndNone,         0, -1,            ShotTurnNone},   // 11 laser
  {96, 480,  34, 0, 100, ShotEndNone,         0, -1,            ShotTurnNone},   // 12 burst laser
  {64,  4,    0, 0,  90, ShotEndNone,         0, -1,            ShotTurnNone},   // 13 laser segment
  {16, 16,    0, 0, 110, ShotEndNone,         0, PicEffect26,   ShotTurnNone},   // 14
  {96,  4,    0, 0,  90, ShotEndNone,         0, -1,            ShotTurnNone},   // 15 laser segment
  {16, 16,    0, 0, 110, ShotEndNone,         0, PicEffect29,   ShotTurnNone},   // 16
  { 0,  0,    0, 0,   0, ShotEndNone,         0, -1,            ShotTurnNone},   // 17 ship beam
  {48, 64,   21, 2,   0, ShotEndSparks,      11, PicShot18,     ShotTurnUp},     // 18
  {64, 80,   25, 0,   0, ShotEndSparks,      12, PicShot19,     ShotTurnUp},     // 19
  {32, 64,   16, 1,   0, ShotEndSparks,      11, PicShot20,     ShotTurnUp},     // 20
  {48, 80,   19, 0,   0, ShotEndSparks,      12, PicShot21,     ShotTurnUp},     // 21
  {48, 64,    8, 1,   0, ShotEndSparks,      11, PicShot22,     ShotTurnUp},     // 22 lock-on
  {48, 64,   17, 1,   0, ShotEndSparks,      11, PicShot23,     ShotTurnUp},     // 23
  {64, 80,   12, 0,   0, ShotEndSparks,      12, PicShot24,     ShotTurnUp},     // 24 lock-on
  {64, 80,   21, 0,   0, ShotEndSparks,      12, PicShot25,     ShotTurnUp},     // 25
  {32, 64,   18, 1,   0, ShotEndSparks,       9, PicShot26,     ShotTurnUp},     // 26 turns upward
  {40, 80,   25, 0,   0, ShotEndSparks,      12, PicShot27,     ShotTurnUp},     // 27 turns upward
  {32, 64,   12, 2,   0, ShotEndSparks,       9, PicShot28,     ShotTurnUp},     // 28
  {40, 72,   17, 0,   0, ShotEndSparks,      12, PicShot29,     ShotTurnUp},     // 29
  {48, 48,   15, 2,   0, ShotEndWideSparks,   0, PicShot30,     ShotTurnAngle},  // 30
  {48, 48,   10, 1,   0, ShotEndPuff,         0, PicShot31,     ShotTurnAngle},  // 31
  {20, 480,  10, 1, 100, ShotEndNone,         0, -1,            ShotTurnNone},   // 32 option laser
  {20,  6,    0, 0,  90, ShotEndNone,         0, -1,            ShotTurnNone},   // 33 option-laser segment
  {64, 64,   11, 1,   0, ShotEndWideSparks,   0, PicShot34,     ShotTurnAngle},  // 34
  {64, 64,   20, 0,   0, ShotEndWideSparks,   0, PicShot35,     ShotTurnAngle},  // 35
  {64, 64,   15, 0,   0, ShotEndPuff,         0, PicShot36,     ShotTurnAngle},  // 36
  {32, 480,  13, 0, 100, ShotEndNone,         0, -1,            ShotTurnNone},   // 37 burst option laser
  {32,  6,    0, 0,  90, ShotEndNone,         0, -1,            ShotTurnNone},   // 38 option-laser segment
  {72, 72,   16, 0,   0, ShotEndWideSparks,   0, PicShot39,     ShotTurnAngle},  // 39
  { 0,  0,    0, 0,   0, ShotEndNone,         0, -1,            ShotTurnNone},   // 40 four-option beam
  {40, 40,    6, 1, 100, ShotEndPuff,         0, PicShot41,     ShotTurnAngle},  // 41
  {288, 288, 30, 3,   0, ShotEndNone,         0, PicBomb_effect, ShotTurnNone},  // 42 bomb
};
// clang-format on

namespace {

// Kinds outside the table read as kind 8: no size, no damage, nothing drawn.
const PlayerShotKindRow& KindRow(int kind) {
  if (kind < 0 || kind >= PlayerShotKindCount) return PlayerShotKinds[8];
  return PlayerShotKinds[kind];
}

// The kinds that never end by leaving the screen.
bool StaysOffScreen(int kind) {
  // These kinds skip MovePlayerShot's off-screen end.
  switch (kind) {
    case 6: case 11: case 12: case 13: case 15: case 17: case 32: case 33: case 40: case 42:
      return true;
    default:
      return false;
  }
}

// The new shot goes before the first shot with a lower DrawPriority, which keeps the list
// descending; among equal priorities it lands after those already there. With 110, 100, 90 listed,
// a new 100 goes between the old 100 and the 90.
void InsertByPriority(const PlayerShot& shot) {
  const int prio = shot.DrawPriority;
  PlayerShotList.InsertBeforeFirst(shot,
                                   [prio](const PlayerShot& o) { return o.DrawPriority < prio; });
}

void SpawnShot(int kind, int parent, double x, double y, double angle, double speed, double p1) {
  PlayerShot s;
  // Param2 is always 0 for shots spawned this way.
  InitPlayerShot(&s, kind, parent, x, y, angle, speed, p1, 0.0);
  InsertByPriority(s);
}

// Kinds 26 and 27 turn toward straight up by 2 degrees a frame.
void TurnUpward(PlayerShot* s) {
  double a = s->Angle;
  // A negative angle is brought into range only once, so inputs down to −360 are handled.
  if (a < 0) a += 360.0;
  // Within 180 degrees of 270, the angle steps 2 toward 270 without passing it: 300 becomes 298
  // and 271 becomes 270. Otherwise it falls by 2: 90 becomes 88, because the difference truncates
  // to 180, which is not below 180. Likewise 0 becomes −2, which turns into 358 on the next call.
  if (static_cast<int>(std::fabs(270.0 - a)) < 180) {
    if (a > 270.0) {
      a = a - 2.0 < 270.0 ? 270.0 : a - 2.0;
    } else if (a < 270.0) {
      a = a + 2.0 > 270.0 ? 270.0 : a + 2.0;
    }
  } else {
    a = a - 2.0;
  }
  if (a >= 360.0) a -= 360.0;
  s->Angle = a;
  // The velocity is rebuilt from the new angle at the same Speed, and MovePlayerShot applies it in
  // this same frame.
  s->VelX = std::cos(a * RadPerDegree) * s->Speed;
  s->VelY = std::sin(a * RadPerDegree) * s->Speed;
}

// Kind 7 climbs, slows to a stop and hangs there spinning for 150 frames.
void RiseAndHover(PlayerShot* s) {
  // State 0 launches upward at 4. State 5 adds 0.1 a frame until the rise stops, about 40 frames.
  // State 10 waits until its counter reaches 5, and state 20 counts to 150 before ending. The >=
  // test catches the stop even if rounding keeps VelY from landing exactly on 0.
  switch (s->ShotState) {
    case 0:
      s->VelX = 0.0;
      s->VelY = -4.0;
      s->ShotState = 5;
      break;
    case 5:
      s->VelX = 0.0;
      s->VelY += 0.1;
      if (s->VelY >= 0.0) {
        s->VelY = 0.0;
        s->ShotState = 10;
      }
      break;
    case 10:
      if (s->ShotCounter == 5) {
        s->ShotState = 20;
        s->ShotCounter = 0;
      } else {
        s->ShotCounter++;
      }
      break;
    case 20:
      if (s->ShotCounter == 150) {
        s->Alive = 0;
      } else {
        s->ShotCounter++;
      }
      break;
    default:
      break;
  }
}

// The bomb rises, stops, and ends when its blast pictures have run through.
void StepBomb(PlayerShot* s) {
  // The rise starts at 2 and slows to a stop the same way as kind 7, in about 20 frames.
  switch (s->ShotState) {
    case 0:
      s->VelX = 0.0;
      s->VelY = -2.0;
      s->ShotState = 5;
      break;
    case 5:
      s->VelX = 0.0;
      s->VelY += 0.1;
      if (s->VelY >= 0.0) {
        s->VelY = 0.0;
        s->ShotState = 10;
      }
      break;
    case 10:
      // The end test reads the frame set on the previous call, so frame 11 is shown once before
      // the bomb ends.
      if (s->AnimFrame == 11) s->Alive = 0;
      break;
    default:
      break;
  }
  const int t = s->ShotCounter;
  // For the first 101 counts the picture cycles frames 3–5, one every 3 counts; after that it
  // cycles 3–11, one every 4. Frame 11 first comes at count 104, since 104 / 4 = 26 and 26 % 9 =
  // 8.
  s->AnimFrame = t < 101 ? (t / 3) % 3 + 3 : (t / 4) % 9 + 3;
  s->ShotCounter++;
}

// The impact and its three sparks: one base angle, then per spark a speed and
// a spread, each draw in its own statement.
void SpawnSparkTrio(double x, double y, int sparkType) {
  // The sparks go 120 degrees apart from the random base, each with its own jitter added and a
  // speed of s / 10 + 0.5. Base 10, k 120, j 5 and s 20 give angle 135 at speed 2.5.
  const int base = RandomUpTo(120);
  for (int k = 0; k < 360; k += 120) {
    const int s = RandomUpTo(40);
    const int j = RandomUpTo(30);
    SpawnEffect(sparkType, x, y, base + k + j, s / 10.0 + 0.5);
  }
}

void DrawShotPicture(int handle, double x, double y, double scale, double degrees, int alpha) {
  // The alpha applies to this draw only and is reset to 255 afterward.
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), scale, degrees * FloatPi / 180.0,
                   handle, 1);
  SetBlendMode(BlendAlpha, 255);
}

}  // namespace

// These kinds are stepped and laid out by the laser code rather than by the free-flight code here.
bool IsParentedShotKind(int kind) {
  switch (kind) {
    case 6: case 11: case 12: case 13: case 15: case 17: case 32: case 33: case 37: case 38:
    case 40:
      return true;
    default:
      return false;
  }
}

void InitPlayerShot(PlayerShot* shot, int kind, int parent, double x, double y, double angle,
                    double speed, double p1, double p2) {
  // Zero-filling gives every field not set below a start of 0, including the segment arrays,
  // counters and state.
  std::memset(static_cast<void*>(shot), 0, sizeof *shot);
  const PlayerShotKindRow& row = KindRow(kind);
  shot->Alive = 1;
  shot->PosX = x;
  shot->PosY = y;
  shot->DrawPriority = row.DrawPriority;
  shot->Width = row.Width;
  shot->Height = row.Height;
  shot->Speed = speed;
  shot->Angle = angle;
  shot->Scale = 1.0;
  shot->Alpha = 255;
  shot->ShotKind = kind;
  shot->Damage = row.Damage;
  shot->Param1 = p1;
  shot->Param2 = p2;
  shot->ShotParent = parent;
  shot->GaugeGain = row.GaugeGain;
  // The rectangle is laid out from the start position, so the shot has one before its first move.
  LayoutPlayerShotRect(shot);
  shot->VelX = std::cos(angle * RadPerDegree) * speed;
  shot->VelY = std::sin(angle * RadPerDegree) * speed;
}

// Free-flying spawn: no parent and Param1 0.
void SpawnPlayerShot(int kind, double x, double y, double angle, double speed) {
  SpawnShot(kind, ShotParentNone, x, y, angle, speed, 0.0);
}

void SpawnPlayerShotWithParam(int kind, double x, double y, double angle, double speed, double p1) {
  SpawnShot(kind, ShotParentNone, x, y, angle, speed, p1);
}

// Only this spawner sets a parent; the other two pass ShotParentNone.
void SpawnPlayerShotWithParent(int kind, int parent, double x, double y, double angle,
                               double speed, double p1) {
  SpawnShot(kind, parent, x, y, angle, speed, p1);
}

void UpdatePlayerShots() {
  PlayerShotList.Pass([](PlayerShot& s) {
    // While Paused, a shot neither moves nor has its rectangle laid out again.
    if (Paused) return;
    MovePlayerShot(&s);
    // A shot that died during its move keeps its last rectangle.
    if (s.Alive) LayoutPlayerShotRect(&s);
  });
}

void MovePlayerShot(PlayerShot* s) {
  const int kind = s->ShotKind;
  // The kind's own step runs before the move, so any velocity it sets applies in this frame.
  if (IsParentedShotKind(kind)) {
    StepParentedShot(s);
  } else if (kind == 14 || kind == 16) {
    // Shrinking 0.03 a frame from a scale of 1, the shot ends after about 34 frames, once the
    // scale goes below 0. Its end group spawns no effect.
    s->Scale -= 0.03;
    if (s->Scale < 0) DestroyPlayerShot(s);
  } else if (kind == 26 || kind == 27) {
    TurnUpward(s);
  } else if (kind == 7) {
    RiseAndHover(s);
  } else if (kind == 42) {
    StepBomb(s);
  }
  s->PosX += s->VelX;
  s->PosY += s->VelY;
  // The horizontal limits are the screen's, not the play field's.
  if (!StaysOffScreen(kind) &&
      (s->PosX < 0 || s->PosX > 640 || s->PosY < -s->Height || s->PosY > 480 + s->Height * 0.5)) {
    s->Alive = 0;
  }
}

void LayoutPlayerShotRect(PlayerShot* s) {
  if (IsParentedShotKind(s->ShotKind)) {
    LayoutParentedShotRect(s);
    return;
  }
  // Width and Height are doubles, so odd sizes give half-pixel edges; a shot 32 wide at x 100
  // spans 84 to 116.
  s->HitLeft = s->PosX - s->Width / 2;
  s->HitTop = s->PosY - s->Height / 2;
  s->HitRight = s->PosX + s->Width / 2;
  s->HitBottom = s->PosY + s->Height / 2;
}

void DestroyPlayerShot(PlayerShot* s) {
  const PlayerShotKindRow& row = KindRow(s->ShotKind);
  const double x = s->PosX;
  const double y = s->PosY;
  // The end group from the kind table picks which effects appear; every group ends with Alive 0.
  switch (row.EndGroup) {
    case ShotEndSparks:
      SpawnEffect(row.ImpactType, x, y, s->Angle, 4);
      SpawnSparkTrio(x, y, 20);
      break;
    case ShotEndWideSparks:
      SpawnEffect(15, x, y, s->Angle, 6);
      SpawnSparkTrio(x, y, 14);
      break;
    case ShotEndCappedSparks:
      SpawnEffect(row.ImpactType, x, y, s->Angle, 4);
      // Kind 5 takes one more draw that nothing uses: it is part of the random sequence.
      if (s->ShotKind == 5) RandomUpTo(120);
      for (int n = 0; n < 3; n++) {
        // The cap is checked before each spark. A skipped spark draws no random numbers, so the
        // number of draws depends on the live effect count.
        if (LiveEffectCount[13] >= 100) continue;
        const int r1 = RandomUpTo(40);
        const int r2 = RandomUpTo(40);
        SpawnEffect(13, x, y, (r1 - r2) - s->Angle, 8);
      }
      break;
    case ShotEndPuff:
      SpawnEffect(15, x, y, s->Angle, 6);
      break;
    default:
      break;
  }
  s->Alive = 0;
}

void DrawPlayerShot(PlayerShot* s) {
  const int kind = s->ShotKind;
  switch (kind) {
    // These kinds have no picture of their own here: segments, beams and kind 8.
    case 6: case 8: case 13: case 15: case 17: case 33: case 38: case 40:
      return;
    case 11: case 12: case 32: case 37:
      DrawLaserShot(s);
      return;
    case 7:
      // Kind 7 shows only while hovering, at double size, spinning 10 degrees per counted frame.
      if (s->ShotState == 20) {
        DrawShotPicture(ImageOf(KindRow(kind).Picture, (s->ShotCounter / 4) % 4), s->PosX,
                        s->PosY, 2.0, s->ShotCounter * 10.0, 255);
      }
      return;
    case 14: case 16:
      if (CurrentScene == SceneShipSelect) return;
      DrawShotPicture(ImageOf(KindRow(kind).Picture), s->PosX, s->PosY, s->Scale, 0.0, 255);
      return;
    case 42:
      // The bomb is drawn at five times its size with its own Alpha.
      DrawShotPicture(ImageOf(PicBomb_effect, s->AnimFrame), s->PosX, s->PosY, 5.0, 0.0,
                      s->Alpha);
      return;
    default:
      break;
  }
  // Kinds that get past the switch index the table directly, so this guard keeps an invalid kind
  // from reading outside it.
  if (kind < 0 || kind >= PlayerShotKindCount) return;
  const PlayerShotKindRow& row = PlayerShotKinds[kind];
  int frame = 0;
  // Kind 34 is the only animated free shot: four frames, two draws each. Its DrawCounter counts
  // draws, not moves.
  if (kind == 34) {
    frame = (s->DrawCounter / 2) % 4;
    s->DrawCounter++;
  }
  double turn = 0.0;
  // ShotTurnUp adds 90, so a shot flying at 270 (up) is turned 360, the same as unturned.
  if (row.Turn == ShotTurnUp) turn = s->Angle + 90.0;
  if (row.Turn == ShotTurnAngle) turn = s->Angle;
  DrawShotPicture(ImageOf(row.Picture, frame), s->PosX, s->PosY, 1.0, turn, s->Alpha);
}

void ClearPlayerShots() { PlayerShotList.Clear(); }

// Every field of each listed shot is added, in declaration order. A new PlayerShot field takes
// part in the hash only once it has its own line here.
void HashPlayerShots(StateHasher& h) {
  PlayerShotList.ForEach([&](PlayerShot& s) {
    h.AddValue(s.Alive); h.AddValue(s.PosX); h.AddValue(s.PosY); h.AddValue(s.OriginX);
    h.AddValue(s.OriginY); h.AddValue(s.PointX); h.AddValue(s.PointY); h.AddValue(s.DrawPriority);
    h.AddValue(s.VelX); h.AddValue(s.VelY); h.AddValue(s.Width); h.AddValue(s.Height);
    h.AddValue(s.Speed); h.AddValue(s.Angle); h.AddValue(s.Scale); h.AddValue(s.Alpha);
    h.AddValue(s.ShotKind); h.AddValue(s.Damage); h.AddValue(s.HitLeft); h.AddValue(s.HitTop);
    h.AddValue(s.HitRight); h.AddValue(s.HitBottom); h.AddValue(s.Param1); h.AddValue(s.Param2);
    h.AddValue(s.ShotParent); h.AddValue(s.ShotCounter); h.AddValue(s.DrawCounter);
    h.AddValue(s.AnimFrame); h.AddValue(s.ShotState); h.AddValue(s.HitFlag);
    h.AddValue(s.SegmentBlocked); h.AddValue(s.SegmentX); h.AddValue(s.SegmentY);
    h.AddValue(s.BeamLength); h.AddValue(s.GaugeGain);
  });
}
