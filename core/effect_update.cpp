// One update of one effect, by type; every type then moves by its velocity.
#include <cstdio>
#include <cstring>

#include "core/effect.h"
#include "core/item.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "platform/platform.h"

namespace {
// This only clears Alive. The record stays in EffectList until the pass releases it, and
// UpdateEffect still applies this update's move.
void EndEffect(Effect* e) { e->Alive = 0; }

// Texts, types 1-4: full opacity at once, fading from the 60th update.
void FadeA(Effect* e, int step) {
  // With a step of 10, alpha falls 245, 235 and so on from counter 60, and reaches -5 at counter
  // 85, so the text lives 86 updates.
  if (e->AnimCounter == 0) e->Alpha = 255;
  if (e->AnimCounter >= 60) e->Alpha -= step;
  if (e->Alpha <= 0) EndEffect(e);
  e->AnimCounter++;
}

void Shrink(Effect* e) {
  // Starting from the 1.0 that InitEffect sets, the scale drops below 0 after about 34 updates
  // (1.0 - 34 * 0.03 = -0.02).
  e->Scale -= 0.03;
  if (e->Scale < 0) EndEffect(e);
}

// A strip played once: frame (AnimCounter / divisor) mod frames, ending on the
// update that reaches the last frame.
void PlayStrip(Effect* e, int divisor, int frames) {
  // With divisor 4 and 12 frames, frame 11 is reached at counter 44, so the effect ends on its
  // 45th update. The mod only matters for counters past the end.
  e->AnimFrame = (e->AnimCounter / divisor) % frames;
  if (e->AnimFrame == frames - 1) EndEffect(e);
  e->AnimCounter++;
}

// The 16-byte limit matches ShownText and ArgText; snprintf cuts off longer text and still ends it
// with a terminating null.
void WriteNumber(char* text, int value) { std::snprintf(text, 16, "%d", value); }

// The record starts zeroed, so an EffectArg outside 1 to 8 leaves TargetScale at 0 and the pop-up
// grows to scale 0. Only arg 8 also switches TextMode to 2.
void ScorePopupState(Effect* e) {
  switch (e->EffectState) {
    case 0:
      e->TextMode = 0;
      e->Alpha = 255;
      e->Scale = 0;
      e->EffectState = 10;
      switch (e->EffectArg) {
        case 1: e->TargetScale = 1.0; break;
        case 2: case 3: e->TargetScale = 1.2; break;
        case 4: e->TargetScale = 1.4; break;
        case 5: e->TargetScale = 1.6; break;
        case 6: e->TargetScale = 1.8; break;
        case 7: e->TargetScale = 2.0; break;
        case 8: e->TargetScale = 3.0; e->TextMode = 2; break;
        default: break;
      }
      break;
    case 10:
      // Grow is set to exactly 1.0 once it reaches 1.0, so the equality test below can succeed
      // despite the rounding in the 0.05 sums.
      e->Grow = e->Grow >= 1.0 ? 1.0 : e->Grow + 0.05;
      e->Scale = e->TargetScale * e->Grow;
      // The count moves in steps of one twentieth of the target. For example, a target of 1000
      // climbs by 50 and hits 1000 on the 20th update. A count that jumps past the target is set
      // back to it on the next update. While the count is short of the target, the break keeps the
      // pop-up in state 10.
      if (e->ShownNumber < e->EffectTarget) {
        e->ShownNumber += e->EffectTarget / 20;
        if (e->ShownNumber != e->EffectTarget) break;
      } else {
        e->ShownNumber = e->EffectTarget;
      }
      if (e->Grow == 1.0) e->EffectState = 20;
      break;
    case 20:
      // Alpha goes 255, 245 and so on to -5 after 26 updates. The next update sets it to 0 and
      // ends the pop-up.
      if (e->Alpha > 0) {
        e->Alpha -= 10;
      } else {
        e->Alpha = 0;
        EndEffect(e);
      }
      break;
    default:
      break;
  }
}

void UpdateScorePopup(Effect* e) {
  ScorePopupState(e);
  // The upward speed grows by 0.1 every update, so the pop-up rises faster and faster. The text is
  // rewritten after each state step.
  e->VelY -= 0.1;
  WriteNumber(e->ShownText, e->ShownNumber);
}

// Returns the number of characters, counting a minus sign, that "%d" writes for the value.
int DecimalLength(int value) {
  char text[16];
  return std::snprintf(text, sizeof text, "%d", value);
}

void UpdateCountUp(Effect* e) {
  // The final scale grows by 0.5 for each digit past three, and is never below 1.0. For example,
  // 12345 has 5 digits, so (5 - 3) * 0.5 + 1.0 = 2.0, while 42 gives 1.0.
  double end = (DecimalLength(e->EffectArg) - 3) * 0.5 + 1.0;
  if (end < 1.0) end = 1.0;
  switch (e->EffectState) {
    case 0:
      e->Alpha = 255;
      e->Scale = 0;
      e->ShownNumber = 0;
      e->EffectState = 10;
      break;
    case 10:
      // Both the count and the scale move in fortieths, so they finish together after about 40
      // updates. Each is then set to its exact end value, so the test below can pass.
      if (e->ShownNumber < e->EffectArg) {
        e->ShownNumber += e->EffectArg / 40;
      } else {
        e->ShownNumber = e->EffectArg;
      }
      if (e->Scale < end) {
        e->Scale += end / 40;
      } else {
        e->Scale = end;
      }
      if (e->ShownNumber == e->EffectArg && e->Scale == end) e->EffectState = 20;
      break;
    case 20:
      // AnimCounter is still 0 when this state is first entered, so the hold lasts 12 updates,
      // counters 0 to 11.
      if (e->AnimCounter > 10) e->EffectState = 30;
      e->AnimCounter++;
      break;
    case 30:
      if (e->Alpha > 0) {
        e->Alpha -= 5;
      } else {
        e->Alpha = 0;
        EndEffect(e);
      }
      break;
    default:
      break;
  }
  // Only type 28 fills its texts; type 6 counts without them.
  if (e->Type == 28) {
    WriteNumber(e->ShownText, e->ShownNumber);
    WriteNumber(e->ArgText, e->EffectArg);
  }
}

void UpdateSpinner(Effect* e) {  // type 18
  if (e->SubState == 0) {
    // Drawn once. The shrink per update is (18 - work) * 0.001; for example, a work value of 3
    // takes 0.015 off the 1.0 starting scale each update.
    e->EffectWork = RandomUpTo(5);
    e->SubState = 10;
  }
  e->Scale -= (18 - e->EffectWork) * 0.001;
  if (e->Scale <= 0) {
    e->Scale = 0;
    EndEffect(e);
  }
  e->AnimFrame = (e->AnimCounter / 4) % 2;
  e->AnimCounter++;
}

void UpdateDebris(Effect* e) {  // types 19 and 20
  if (e->EffectState == 0) {
    e->Alpha = 255;
    // Type 19 starts at half size and type 20 at a quarter.
    e->Scale = e->Type == 19 ? 0.5 : 0.25;
    e->Spin = RandomUpTo(359);
    e->EffectState = 10;
    RandomUpTo(23);  // drawn and never used; kept for the draw order
    if (e->Type == 19) {
      int r = RandomUpTo(5);
      // Type 19 shrinks by (r + 2) * 0.001 per update, while type 20 always shrinks by 0.005. At
      // that rate type 20 goes from 0.25 to 0 in about 50 updates.
      e->EffectWork = (r + 2) * 0.001;
    } else {
      e->EffectWork = 0.005;
    }
  }
  e->AnimFrame = (e->AnimCounter / 2) % 24;
  // Type 20 shrinks from its first update. Type 19 holds its size until AnimCounter passes 20.
  if (e->Type == 20 || e->AnimCounter > 20) e->Scale -= e->EffectWork;
  if (e->Scale <= 0) EndEffect(e);
  e->AnimCounter++;
}

void UpdateClosingRing(Effect* e) {  // type 30
  // Before the move is added, the ring is put back on the ship each update, so its velocity only
  // offsets it from the ship for that update.
  e->PosX = PlayerX;
  e->PosY = PlayerY;
  double base = e->Scale;
  // The first update replaces the 1.0 from InitEffect with 5.0, so the scale runs 4.8, 4.6 and so
  // on, and the ring ends after about 25 updates.
  if (e->EffectState == 0) {
    base = 5.0;
    e->EffectState = 10;
  }
  e->Scale = base - 0.2;
  if (e->Scale <= 0) EndEffect(e);
  e->AnimFrame = (e->AnimCounter / 4) % 6;
  e->AnimCounter++;
}

void UpdateOpeningRing(Effect* e) {  // type 31
  e->PosX = PlayerX;
  e->PosY = PlayerY;
  // The scale grows by 0.4 per update from 1.0. With 8 frames every 3 updates, the strip ends at
  // counter 21, on the 22nd update, at a scale of about 9.8.
  e->Scale += 0.4;
  PlayStrip(e, 3, 8);
}

void UpdateRedFlash(Effect* e) {  // type 32
  // The flash has three stages. It widens by 10 per update for 18 updates (the early return skips
  // the rest), holds for 90 updates, then fades by 3 per update, which takes 85 updates from 255
  // to 0.
  if (e->EffectState == 0) {
    e->Alpha = 255;
    e->EffectState = 5;
  }
  if (e->EffectState == 5) {
    e->EffectWork += 10;
    if (e->EffectWork >= 180) {
      e->EffectWork = 180;
      e->EffectState = 10;
    }
    return;
  }
  if (e->EffectState == 10) {
    e->AnimCounter++;
    if (e->AnimCounter == 90) {
      e->EffectState = 20;
      e->AnimCounter = 0;
    }
  }
  if (e->EffectState == 20) {
    e->Alpha -= 3;
    if (e->Alpha <= 0) EndEffect(e);
  }
}

// With step 5, alpha reaches exactly 0 on the 51st update; with step 2, it passes 0 on the 128th
// update.
void UpdateWhiteFlash(Effect* e, int step) {  // types 33 (short) and 34 (long)
  if (e->EffectState == 0) {
    e->Alpha = 255;
    e->EffectState = 10;
  }
  if (e->EffectState == 10) {
    e->Alpha -= step;
    if (e->Alpha <= 0) {
      e->Alpha = 0;
      EndEffect(e);
    }
  }
}

void UpdateByType(Effect* e) {
  switch (e->Type) {
    // The velocity is set again on every update, so each text drifts up at a constant speed,
    // whatever speed it was spawned with.
    case 1: e->VelY = -0.4; FadeA(e, 10); break;
    case 2: case 3: e->VelY = -1.0; FadeA(e, 10); break;
    case 4: e->VelY = -1.0; FadeA(e, 15); break;
    case 5: UpdateScorePopup(e); break;
    case 6: case 28: UpdateCountUp(e); break;
    case 7: case 8: case 13: case 14: Shrink(e); break;
    case 9: case 11: case 12: PlayStrip(e, 2, 8); break;
    // Types 10 and 16 share this update; a medal comes only from an EffectArg of 1.
    case 10: case 16: UpdateItemDropEffect(e); break;
    case 15: e->Scale += 0.1; PlayStrip(e, 2, 9); break;
    case 17: PlayStrip(e, 3, 16); break;
    case 18: UpdateSpinner(e); break;
    case 19: case 20: UpdateDebris(e); break;
    case 21: case 22: case 23: case 24: case 25: case 26: PlayStrip(e, 4, 12); break;
    case 27:
      // EffectFallSpeed is read on every update, so changing it affects marks that are already
      // falling. This case has no end of its own.
      e->VelY = EffectFallSpeed;
      e->AnimFrame = (e->AnimCounter / 4) % 2;
      e->AnimCounter++;
      break;
    case 29:
      e->VelY = StageState.ScrollSpeed;
      // The flame follows ScrollSpeed and ends when AnimCounter reaches 48, on its 49th update.
      e->AnimFrame = e->AnimCounter / 4;
      if (e->AnimFrame == 12) EndEffect(e);
      e->AnimCounter++;
      break;
    case 30: UpdateClosingRing(e); break;
    case 31: UpdateOpeningRing(e); break;
    case 32: UpdateRedFlash(e); break;
    case 33: UpdateWhiteFlash(e, 5); break;
    case 34: UpdateWhiteFlash(e, 2); break;
    default:
      // A type the game does not know shows nothing; it ends rather than
      // linger until the end of the run.
      EndEffect(e);
      break;
  }
}
}  // namespace

// The frame steps every 4 updates and reaches 5 at counter 20, the 21st update, which drops the
// medal if there is one and ends the puff. SpawnEffect passes 0 as the value, so puffs spawned
// through it never leave a medal.
void UpdateItemDropEffect(Effect* e) {
  e->AnimFrame = (e->AnimCounter / 4) % 6;
  if (e->AnimFrame == 5) {
    if (e->EffectArg == 1) AddMedal(e->PosX, e->PosY, 0.0);
    EndEffect(e);
  }
  e->AnimCounter++;
}

// The type update runs first, so a velocity it sets, such as VelY, moves the effect in the same
// update. An effect that has just ended still moves once.
void UpdateEffect(Effect* e) {
  UpdateByType(e);
  e->PosX += e->VelX;
  e->PosY += e->VelY;
}
