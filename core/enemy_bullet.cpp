// Enemy bullets: type table, spawns, the common update, drawing.
#include "core/enemy_bullet.h"

#include <cmath>
#include <cstring>

#include "core/angles.h"
#include "core/effect.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/state_hash.h"
#include "platform/platform.h"

// size, hit half-size, priority, picture, turned, frame rule, scale
const EnemyBulletTypeRow EnemyBulletTypes[EnemyBulletTypeCount] = {
    {20, 2, 100, PicEb00, 1, FrameRuleA, ScaleOne},              // 0
    {24, 2, 100, PicEb01, 1, FrameRuleA, ScaleOne},              // 1
    {16, 2, 100, PicEb02, 0, FrameRuleB, ScaleOne},              // 2
    {24, 2, 100, PicEb03, 0, FrameRuleB, ScaleOne},              // 3
    {20, 2, 100, PicEb04, 0, FrameRuleB, ScaleOne},              // 4
    {20, 2, 100, PicEb05, 1, FrameRuleA, ScaleOne},              // 5
    {20, 2, 100, PicEb06, 1, FrameRuleA, ScaleOne},              // 6
    {24, 2, 100, PicEb07, 1, FrameRuleA, ScaleOne},              // 7
    {24, 2, 100, PicEb08, 1, FrameRuleA, ScaleOne},              // 8
    {24, 2, 100, PicEb09, 0, FrameRuleA, ScaleOne},              // 9
    {16, 2, 100, PicEb10, 0, FrameRuleA, ScaleOne},              // 10
    {24, 2, 100, PicEb11, 1, FrameRuleA, ScaleOne},              // 11
    {24, 2, 100, PicEb12, 0, FrameRuleB, ScaleOne},              // 12
    {20, 2, 100, PicEb13, 0, FrameRuleB, ScaleOne},              // 13
    {112, 38, 100, PicEb14, 0, FrameRuleA, ScaleOwn},            // 14 charging launcher
    {20, 2, 100, PicEb12, 0, FrameRuleC, ScaleOne},              // 15 stop, wait, aim
    {112, 38, 1000, PicEb14, 0, FrameRuleA, ScaleOwn},           // 16 charging side-spreader
    {0, 2, 100, PicEb15, 1, FrameRuleA, ScaleOne},               // 17
    {112, 38, 100, PicEb14, 0, FrameRuleA, ScaleOne},            // 18
    {24, 2, 100, PicEb16, 1, FrameRuleA, ScaleOne},              // 19
    {24, 2, 100, PicEb09, 0, FrameRuleA, ScaleOne},              // 20 stop and burst of 7
    {24, 2, 100, PicEb09, 0, FrameRuleA, ScaleOne},              // 21 stop and burst of 11
    {24, 2, 100, PicEb07, 1, FrameRuleA, ScaleOne},              // 22 side dropper
    {24, 2, 100, PicEb07, 1, FrameRuleA, ScaleOne},              // 23 side-wall bouncer (picture by Param1)
    {0, 2, 100, PicEb14, 1, FrameRuleA, ScaleHalf},              // 24 stop and scatter
    {112, 38, 100, PicEb14, 1, FrameRuleA, ScaleOwn},            // 25 charging spiral
    {112, 38, 100, PicEb14, 1, FrameRuleA, ScaleOwn},            // 26 charging back-spreader
    {24, 2, 100, PicEb12, 0, FrameRuleA, ScaleOne},              // 27 aimed fan emitter
    {24, 2, 100, PicEb08, 1, FrameRuleA, ScaleOne},              // 28 wall bouncer (picture by Param1)
    {112, 38, 110, PicEb14, 1, FrameRuleA, ScaleOwn},            // 29 charging mine layer
    {112, 38, 120, PicEb14, 0, FrameRuleA, ScaleOne},            // 30 slow starter
    {32, 2, 100, PicEb17, 1, FrameRuleA, ScaleOne},              // 31 edge burster
    {20, 2, 100, PicEb12, 0, FrameRuleC, ScaleOne},              // 32 stop, aim, fly
    {24, 2, 100, PicTest_emy_bullet, 1, FrameRuleA, ScaleOne},   // 33
};

namespace {
// Only these types may index EnemyBulletTypes.
bool KnownBulletType(int type) { return type >= 0 && type < EnemyBulletTypeCount; }

// Half-size of the hit box once the bullet moves.
int MovingHitHalf(int type) { return IsLargeOrbType(type) ? 38 : 2; }

// A square hit box of the given half-size around the centre.
void PlaceHitBox(EnemyBullet* b, double half) {
  b->HitLeft = b->PosX - half;
  b->HitRight = b->PosX + half;
  b->HitTop = b->PosY - half;
  b->HitBottom = b->PosY + half;
}
}  // namespace

// These are the seven types whose table row has a hit half-size of 38.
bool IsLargeOrbType(int type) {
  switch (type) {
    case 14: case 16: case 18: case 25: case 26: case 29: case 30:
      return true;
    default:
      return false;
  }
}

// The bomb timer spares these eight types, while the effect blast spares only the large orbs, so
// type 24 survives the timer but not the blast.
bool IsLargeBulletType(int type) { return type == 24 || IsLargeOrbType(type); }

// The angle is in degrees. An unknown type keeps its caller's width and height, which are zero
// when the bullet comes from MakeBullet, gets a hit half-size of 2 and a priority of 100. The
// owner is kept as a reference rather than a pointer.
void InitEnemyBullet(EnemyBullet* b, int type, Enemy* owner, double x, double y, double angle,
                     double speed, double p1, double p2) {
  b->PosX = x;
  b->PosY = y;
  b->Angle = angle;
  b->Speed = speed;
  b->Type = type;
  b->Owner = EnemyRef::To(owner);
  b->Param1 = p1;
  b->Param2 = p2;
  b->Alive = 1;
  b->VelX = std::cos(angle * RadPerDegree) * speed;
  b->VelY = std::sin(angle * RadPerDegree) * speed;
  int half = 2;
  b->DrawPriority = 100;
  if (KnownBulletType(type)) {
    const EnemyBulletTypeRow& row = EnemyBulletTypes[type];
    b->Width = b->Height = row.Size;
    half = row.HitHalf;
    b->DrawPriority = row.Priority;
  }
  PlaceHitBox(b, half);
}

namespace {
// Zeroing first means every field that InitEnemyBullet does not set starts at 0, including the
// counters, states, Scale and OffScreen.
EnemyBullet MakeBullet(int type, Enemy* owner, double x, double y, double angle, double speed,
                       double p1, double p2) {
  EnemyBullet b;
  std::memset(static_cast<void*>(&b), 0, sizeof b);
  InitEnemyBullet(&b, type, owner, x, y, angle, speed, p1, p2);
  return b;
}
}  // namespace

// The bullet is appended at the end, whatever its priority.
void SpawnEnemyBullet(int type, Enemy* owner, double x, double y, double angle, double speed,
                      double p1, double p2) {
  EnemyBullet b = MakeBullet(type, owner, x, y, angle, speed, p1, p2);
  EnemyBulletList.Append(b);
}

// The child starts at the parent's position, with no owner and zero parameters.
void SpawnChildBullet(const EnemyBullet* parent, int type, double angle, double speed) {
  SpawnEnemyBullet(type, nullptr, parent->PosX, parent->PosY, angle, speed, 0.0, 0.0);
}

void SpawnType8EnemyBullet(double x, double y, double angle, double speed) {
  SpawnEnemyBullet(8, nullptr, x, y, angle, speed, 0.0, 0.0);
}

// Always spawns type 30, priority 120, placed before the first bullet with a lower priority. It
// therefore goes after any existing 120s but ahead of bullets at 100 or 110.
void SpawnEnemyBulletSorted(double x, double y, double angle, double speed, double p1,
                            double p2) {
  EnemyBullet b = MakeBullet(30, nullptr, x, y, angle, speed, p1, p2);
  const int priority = b.DrawPriority;
  EnemyBulletList.InsertBeforeFirst(
      b, [priority](const EnemyBullet& o) { return o.DrawPriority < priority; });
}

// ---- shared helpers ------------------------------------------------------------

void ChangeBulletSpeed(EnemyBullet* b, double speed) {
  // Dividing out the old speed leaves a unit direction, which is then scaled up. For example, a
  // velocity of (3, 4) at speed 5 changed to speed 10 becomes (6, 8). With a Speed of 0, the
  // velocity is multiplied as it stands.
  if (b->Speed != 0.0) {
    b->VelX /= b->Speed;
    b->VelY /= b->Speed;
  }
  b->VelX *= speed;
  b->VelY *= speed;
  b->Speed = speed;
}

// Degrees from -180 to 180, toward the player's aim point.
double BulletAngleToPlayer(double x, double y) {
  return std::atan2(PlayerAimY - y, PlayerAimX - x) * 180.0 / FloatPi;
}

void AimBulletAtPlayer(EnemyBullet* b) { b->Angle = BulletAngleToPlayer(b->PosX, b->PosY); }

// Sets the velocity from Angle and the given speed without changing the Speed field.
void SetBulletHeading(EnemyBullet* b, double speed) {
  b->VelX = std::cos(b->Angle * RadPerDegree) * speed;
  b->VelY = std::sin(b->Angle * RadPerDegree) * speed;
}

// A puff is spawned only while the bullet is on screen.
void VanishEnemyBullet(EnemyBullet* b) {
  b->Alive = 0;
  if (!b->OffScreen) SpawnEffect(16, b->PosX, b->PosY, b->Angle, b->Speed);
}

// Rule B shows 8 frames, changing every 2 updates; rule C shows 8 frames, changing every 8. Rule
// A, and any unknown type, shows 4 frames, changing every 4.
void AdvanceBulletFrame(EnemyBullet* b) {
  int rule = KnownBulletType(b->Type) ? EnemyBulletTypes[b->Type].FrameRule : FrameRuleA;
  switch (rule) {
    case FrameRuleB: b->AnimFrame = (b->AnimCounter / 2) % 8; break;
    case FrameRuleC: b->AnimFrame = (b->AnimCounter / 8) % 8; break;
    default: b->AnimFrame = (b->AnimCounter / 4) % 4; break;
  }
  b->AnimCounter++;
}

// ---- the common update ------------------------------------------------------------

namespace {
// Types not listed here fly straight; the frame advance runs for every type.
void RunBulletBehaviour(EnemyBullet* b) {
  switch (b->Type) {
    case 14: UpdateBulletType14(b); break;
    case 15: case 20: case 21: case 24: case 32: UpdateDeceleratingBullet(b); break;
    case 16: UpdateBulletType16(b); break;
    case 22: UpdateSideDropper(b); break;
    case 23: UpdateSideWallBouncer(b); break;
    case 25: UpdateBulletType25(b); break;
    case 26: UpdateBulletType26(b); break;
    case 27: UpdateBulletType27(b); break;
    case 28: UpdateWallBouncer(b); break;
    case 29: UpdateBulletType29(b); break;
    case 30: UpdateSlowStarter(b); break;
    case 31: UpdateBulletType31(b); break;
    default: break;
  }
  AdvanceBulletFrame(b);
}
}  // namespace

// The steps run in this order: the bomb cancel, the behaviour, the speed-up, the move, the hit box
// and the off-screen test.
void UpdateEnemyBullet(EnemyBullet* b) {
  // A running bomb clears the small bullets; the rest of the frame still runs.
  if (BulletCancelTimer > 0 && !IsLargeBulletType(b->Type)) {
    b->Alive = 0;
    if (!b->OffScreen) SpawnEffect(16, b->PosX, b->PosY, b->Angle, b->Speed);
  }

  RunBulletBehaviour(b);

  // The speed-up adds up on every update. For example, a type-0 bullet at speed 2 reaches speed 3
  // after 10 updates.
  if (DifficultyMode == 3) {
    if (b->Type == 23) {
      ChangeBulletSpeed(b, b->Speed + 0.02);
    } else if (b->Type != 15 && b->Type != 24) {
      ChangeBulletSpeed(b, b->Speed + 0.1);
    }
  }

  b->PosX += b->VelX;
  b->PosY += b->VelY;

  // The box is rebuilt after every move with a half-size of 38 or 2, whatever the table row says.
  PlaceHitBox(b, MovingHitHalf(b->Type));

  // For example, a 24-pixel bullet is off screen below x 116 or above 524. OffScreen also makes
  // later cancel paths skip the puff.
  if (b->PosX < 140 - b->Width || b->PosX > 500 + b->Width || b->PosY < -b->Height ||
      b->PosY > 480 + b->Height / 2) {
    b->OffScreen = 1;
    b->Alive = 0;
  }
}

// Unknown types draw nothing. Type 23 with a Param1 of 1, and type 28 with a Param1 of 0, switch
// to an unturned picture.
void DrawEnemyBullet(EnemyBullet* b) {
  if (!KnownBulletType(b->Type)) return;
  const EnemyBulletTypeRow& row = EnemyBulletTypes[b->Type];
  int picture = row.Picture;
  int turned = row.Turned;
  if (b->Type == 23 && b->Param1 == 1.0) {
    picture = PicEb02;
    turned = 0;
  } else if (b->Type == 28 && b->Param1 == 0.0) {
    picture = PicEb12;
    turned = 0;
  }
  double scale = 1.0;
  if (row.ScaleRule == ScaleOwn) scale = b->Scale;
  if (row.ScaleRule == ScaleHalf) scale = 0.5;
  double angle = turned ? b->Angle * FloatPi / 180.0 : 0.0;
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(static_cast<int>(b->PosX), static_cast<int>(b->PosY), scale, angle,
                   ImageOf(picture, b->AnimFrame), 1);
  SetBlendMode(BlendAlpha, 255);
}

void ClearEnemyBullets() { EnemyBulletList.Clear(); }

// The fields are hashed in a fixed order, and the owner goes in through AddRef rather than as a
// pointer.
void HashEnemyBullets(StateHasher& h) {
  EnemyBulletList.ForEach([&](EnemyBullet& b) {
    h.AddValue(b.Alive); h.AddValue(b.DrawPriority);
    h.AddValue(b.PosX); h.AddValue(b.PosY); h.AddValue(b.VelX); h.AddValue(b.VelY);
    h.AddValue(b.HitLeft); h.AddValue(b.HitRight); h.AddValue(b.HitTop); h.AddValue(b.HitBottom);
    h.AddValue(b.Angle); h.AddValue(b.Speed); h.AddValue(b.Type);
    h.AddValue(b.Width); h.AddValue(b.Height); h.AddValue(b.AnimCounter); h.AddValue(b.AnimFrame);
    h.AddValue(b.MoveState); h.AddValue(b.WaitTimer); h.AddValue(b.ChargeState);
    h.AddValue(b.BulletCounts); h.AddValue(b.BulletTimers);
    h.AddValue(b.Param1); h.AddValue(b.Param2); h.AddValue(b.Scale); h.AddValue(b.OffScreen);
    h.AddRef(b.Owner);
  });
}
