// Solid test pictures put into the picture table for the drawing tests, and
// the old handles put back afterwards.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/resources.h"
#include "platform/platform.h"

class PictureSwap {
 public:
  // Frame `frame` of `picture` (every frame when -1) becomes a w x h square of argb.
  PictureSwap(int picture, int w, int h, uint32_t argb, int frame = -1) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, argb);
    const int handle = CreateImageFromPixels(px.data(), w, h);
    for (int f = 0; f < PictureFrames[picture]; f++) {
      if (frame >= 0 && f != frame) continue;
      const int slot = PictureSlots.First[picture] + f;
      saved_.push_back({slot, ImageHandles[slot]});
      ImageHandles[slot] = handle;
    }
  }
  ~PictureSwap() {
    for (auto& s : saved_) ImageHandles[s.first] = s.second;
  }
  PictureSwap(const PictureSwap&) = delete;
  PictureSwap& operator=(const PictureSwap&) = delete;

 private:
  std::vector<std::pair<int, int>> saved_;
};
