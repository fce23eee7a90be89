// Stand-in for the player shots until they are built: shots fly straight and
// end off the screen.
#include <cmath>
#include <cstring>

#include "core/game_state.h"
#include "core/player_shot.h"
#include "core/state_hash.h"

// Every spawn form funnels here; the two forms without a parent pass ShotParentNone.
static void SpawnStandInShot(int kind, int parent, double x, double y, double angle,
                             double speed, double p1) {
  PlayerShot s;
  // Zeroing first leaves Width, Height, Damage and DrawPriority at 0 for every shot.
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.Alive = 1;
  s.ShotKind = kind;
  s.PosX = x;
  s.PosY = y;
  s.Angle = angle;
  s.Speed = speed;
  s.ShotParent = parent;
  s.Param1 = p1;
  s.Scale = 1.0;
  s.Alpha = 255;
  // The multiplier turns degrees into radians. The velocity is fixed at spawn; for example, angle
  // 270 at speed 20 gives VelX near 0 and VelY -20.
  s.VelX = std::cos(angle * 0.01745329238474369) * speed;
  s.VelY = std::sin(angle * 0.01745329238474369) * speed;
  int p = s.DrawPriority;
  // DrawPriority is always 0 here, so no existing shot is lower and each new shot is added after
  // all others, keeping spawn order.
  PlayerShotList.InsertBeforeFirst(s, [p](const PlayerShot& o) { return o.DrawPriority < p; });
}

void SpawnPlayerShot(int kind, double x, double y, double angle, double speed) {
  SpawnStandInShot(kind, ShotParentNone, x, y, angle, speed, 0.0);
}

void SpawnPlayerShotWithParam(int kind, double x, double y, double angle, double speed, double p1) {
  SpawnStandInShot(kind, ShotParentNone, x, y, angle, speed, p1);
}

void SpawnPlayerShotWithParent(int kind, int parent, double x, double y, double angle,
                               double speed, double p1) {
  SpawnStandInShot(kind, parent, x, y, angle, speed, p1);
}

void UpdatePlayerShots() {
  PlayerShotList.Pass([](PlayerShot& s) {
    // While paused, shots neither move nor expire.
    if (Paused) return;
    s.PosX += s.VelX;
    s.PosY += s.VelY;
    // With Height 0 the live area is x 0..640 and y 0..480. For example, a shot at y 10 moving -20
    // reaches -10 and dies.
    if (s.PosX < 0 || s.PosX > 640 || s.PosY < -s.Height || s.PosY > 480 + s.Height * 0.5) {
      s.Alive = 0;
    }
  });
}

void DrawPlayerShot(PlayerShot*) {}
// Only marks the shot dead; the list decides when it is removed.
void DestroyPlayerShot(PlayerShot* shot) { shot->Alive = 0; }
void ClearPlayerShots() { PlayerShotList.Clear(); }

void HashPlayerShots(StateHasher& h) {
  // Hashed in list order, field by field, so padding in PlayerShot never reaches the hash.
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
