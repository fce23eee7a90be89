// A 64-bit FNV-1a hash over the game state, used by headless runs and replay
// checks to tell whether two runs ended in the same state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/object_list.h"

struct StateHasher {
  uint64_t Value = 14695981039346656037ull;
  void Add(const void* data, size_t size);
  // Scalars and arrays of scalars only: a record with padding must be hashed
  // field by field, since its padding bytes are not part of the state.
  template <typename T>
  void AddValue(const T& v) { Add(&v, sizeof v); }
  // A link is hashed as the serial it names, never as a pointer.
  template <typename T>
  void AddRef(const RecordRef<T>& r) { AddValue(r.Serial); }
};

// Hashes every part of the game state that exists. Each system hashes its own
// records, field by field, in the function its header declares (HashEnemies,
// HashPlayerBlock, ...); add a new field there when you add it to a record.
uint64_t HashGameState();
