/*
 * Builds one hash of the whole game state. It feeds in the scene and run globals, the random
 * generator's state, the run flags, music and screen fade, then each system's own hash function in
 * a fixed order. Each byte changes every later value, so reordering any AddValue or system call
 * changes the result, and hashes compare equal only under the same order.
 */
#include "core/state_hash.h"

#include "core/fade_text.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/hud.h"
#include "core/music_state.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "platform/platform.h"

// XORs each byte into Value and then multiplies by the prime; the multiply wraps mod 2^64 in
// uint64_t.
void StateHasher::Add(const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; i++) {
    Value ^= p[i];
    Value *= 1099511628211ull;
  }
}

uint64_t HashGameState() {
  StateHasher h;
  h.AddValue(CurrentScene);
  h.AddValue(DifficultyMode);
  h.AddValue(SelectedShip);
  h.AddValue(UnrankedVariant);
  h.AddValue(PracticeRun);
  h.AddValue(PracticeStart);
  h.AddValue(ReplayPlayback);
  h.AddValue(AttractDemo);
  h.AddValue(Paused);
  h.AddValue(RetryRequest);
  h.AddValue(ContinueCount);
  h.AddValue(PausedThisRun);
  h.AddValue(RunRecord);
  // The random generator's state is hashed too, so runs that drew different numbers differ even
  // when nothing visible does yet.
  RandomState rs;
  GetRandomState(&rs);
  h.AddValue(rs.Words);
  h.AddValue(rs.Index);

  // The run flags the scene and the panels keep.
  h.AddValue(Credits);
  h.AddValue(ContinueShown);
  h.AddValue(PauseShown);
  h.AddValue(StageClearShown);
  h.AddValue(BossFightActive);
  h.AddValue(StageStartShown);
  h.AddValue(ExtraBossDefeated);
  h.AddValue(InputHoldCounters);
  h.AddValue(CurrentBgm);
  h.AddValue(MusicVolume);
  h.AddValue(BgmFadeRequest);
  h.AddValue(BgmFadeState);
  h.AddValue(BgmFadeLevel);
  h.AddValue(BgmFadeSaved);
  h.AddValue(ScreenFade.FadeActive);
  h.AddValue(ScreenFade.FadeDirection);
  h.AddValue(ScreenFade.FadeColour);
  h.AddValue(ScreenFade.FadeColourValue);
  h.AddValue(ScreenFade.FadeStep);
  h.AddValue(ScreenFade.FadePhase);
  h.AddValue(ScreenFade.FadeAlpha);

  // The systems are hashed in this fixed order, each by the function its own file provides.
  HashPlayerBlock(h);
  HashStageState(h);
  HashHud(h);
  HashEnemies(h);
  HashEnemyBullets(h);
  HashEffects(h);
  HashItems(h);
  HashPlayerShots(h);
  HashPanels(h);
  HashSweeps(h);
  // With nothing added, Value stays at the seed the header sets.
  return h.Value;
}
