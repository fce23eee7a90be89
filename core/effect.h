// Effects: everything that is only seen (explosions, sparks, debris, flashes,
// banners, score pop-ups, bullet-vanish puffs). Three kinds also act on play:
// the puffs of types 10 and 16 can leave a medal, the blasts of types 22 and 25
// cancel bullets, and the live count of type 13 caps the shots' sparks.
#pragma once

#include "core/object_list.h"

struct StateHasher;

struct Effect {
  unsigned char Alive;
  double PosX, PosY;
  double VelX, VelY;
  double Angle;
  double Angle2;
  int Alpha;
  double Scale;
  double BlastLeft, BlastRight, BlastTop, BlastBottom;
  int DrawPriority;               // list order and draw pass
  int Type;                       // EffectType 1..34
  int Width, Height;
  int SubState;
  int EffectState;
  int AnimCounter;
  int AnimFrame;
  int Spin;
  int EffectArg;
  int EffectTarget;
  int ShownNumber;
  char ShownText[16];
  char ArgText[16];
  int BlastFrames;
  double EffectWork;
  double TargetScale;
  double Grow;
  int TextMode;
};

extern ObjectList<Effect> EffectList;
extern double EffectFallSpeed;    // set to 10 at the start and end of every run
enum { EffectTypeSlots = 64 };
extern int LiveEffectCount[EffectTypeSlots];

enum { EffectTypeCount = 35 };   // types 1..34

// One row per type (row 0 unused).
struct EffectTypeRow {
  int Width, Height;
  int Priority;
};
extern const EffectTypeRow EffectTypes[EffectTypeCount];

// Inserted by draw priority; type 16 is appended.
void SpawnEffect(int type, double x, double y, double angle, double speed);
void SpawnValueEffect(int type, int value, int target, double x, double y, double angle,
                      double speed);
// Fills a zeroed record and counts it in LiveEffectCount.
void InitEffect(Effect* effect, int type, int value, int target, double x, double y,
                double angle, double speed);
// One update by type, then the move.
void UpdateEffect(Effect* effect);
// Types 10 and 16: a puff that may leave a medal when it ends.
void UpdateItemDropEffect(Effect* effect);
// The bullet cancel of the blast types 22 and 25 (first and third update).
void BlastCancelBullets(Effect* effect);
// The per-frame pass: frees the dead, updates the live unless Paused.
void UpdateEffects();
// Draws it by type (nothing on the ship-select screen).
void DrawEffect(Effect* effect);
// Empties the list and zeroes every live count.
void ClearEffects();

void HashEffects(StateHasher& h);
