// The software renderer's row kernel: a run of source pixels onto a run of the
// back buffer under one blend setup. Eight pixels at a time with AVX2, four with SSE2,
// with the same integer arithmetic as the plotter, so every pixel comes out
// exactly as the plotter would leave it.
#include "platform/soft_renderer.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace {

#if defined(__SSE2__)

// x * y / 255 rounded, in each 16-bit lane (x, y <= 255).
inline __m128i Mul255x8(__m128i x, __m128i y) {
  // t = x*y + 128, then (t + (t >> 8)) >> 8 is x*y/255 rounded; for x 255, y 128: t 32768, plus
  // 128 is 32896, shifted is 128. The largest t, 65153, still fits an unsigned 16-bit lane.
  __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha lane copied into its four lanes.
inline __m128i SpreadAlpha(__m128i px16) {
  // Widened pixels sit as B, G, R, A in lanes 0-3 of each group of four; shuffle 0xFF copies lane
  // 3, the alpha, into all four.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, 0xFF), 0xFF);
}

// Kind 0 writes the source with opaque alpha, Kind 1 mixes source and screen by alpha, Kind 2 adds
// the alpha-scaled source to the screen; Tinted multiplies the source colour by the brightness
// first.
template <int Kind, bool Tinted>
void BlendRowSse(uint32_t* d, const uint32_t* s, int count, const PlotSetup& setup) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i c255 = _mm_set1_epi16(255);
  const short br = static_cast<short>(setup.BrightR), bg = static_cast<short>(setup.BrightG),
              bb = static_cast<short>(setup.BrightB);
  // _mm_set_epi16 lists the highest lane first, so the lanes read B=bb, G=bg, R=br, A=255 for each
  // pixel and the tint never changes alpha.
  const __m128i tint = _mm_set_epi16(255, br, bg, bb, 255, br, bg, bb);
  // AlphaScale in every lane: the weight of each pixel when source alpha is ignored, otherwise a
  // factor on the source alpha.
  const __m128i scale = _mm_set1_epi16(static_cast<short>(setup.AlphaScale));
  const bool useAlpha = setup.UseAlpha;
  // A scale of 255 leaves alpha unchanged, since Mul255x8(a, 255) is a, so the multiply is
  // skipped.
  const bool fullScale = setup.AlphaScale == 255;
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (Kind != 0 && useAlpha) {
      // Fully transparent source pixels leave the screen as it is.
      const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, opaque), zero));
      if (clear == 0xFFFF) continue;
      // Plain alpha mixing with no tint at full opacity gives the source itself where all four
      // pixels are opaque, and their alpha is already 0xFF, so they are stored as they are.
      if (Kind == 1 && !Tinted && fullScale &&
          _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sv, opaque), opaque)) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
        continue;
      }
    }
    // Untinted opaque copy: only the alpha byte is forced to 0xFF.
    if (Kind == 0 && !Tinted) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(sv, opaque));
      continue;
    }
    // Widened to 16-bit lanes: slo holds pixels 0 and 1, shi pixels 2 and 3.
    __m128i slo = _mm_unpacklo_epi8(sv, zero), shi = _mm_unpackhi_epi8(sv, zero);
    if (Tinted) {
      slo = Mul255x8(slo, tint);
      shi = Mul255x8(shi, tint);
    }
    if (Kind == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(slo, shi), opaque));
      continue;
    }
    __m128i alo, ahi;
    if (useAlpha) {
      alo = SpreadAlpha(slo);
      ahi = SpreadAlpha(shi);
      if (!fullScale) {
        alo = Mul255x8(alo, scale);
        ahi = Mul255x8(ahi, scale);
      }
    } else {
      // Source alpha ignored: every pixel is weighted by AlphaScale.
      alo = ahi = scale;
    }
    __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i out;
    if (Kind == 2) {
      // Scale the source by a, then add with each byte saturating at 255.
      const __m128i add = _mm_packus_epi16(Mul255x8(slo, alo), Mul255x8(shi, ahi));
      // Saturation works per byte, so each channel stops at 255; the alpha byte is overwritten
      // below anyway.
      out = _mm_adds_epu8(dv, add);
    } else {
      // round((s a + d (255 - a)) / 255); a = 0 and a = 255 give d and s exactly.
      const __m128i dlo = _mm_unpacklo_epi8(dv, zero), dhi = _mm_unpackhi_epi8(dv, zero);
      // s*a + d*(255 - a) is at most 255*255, and with the added 128 it still fits an unsigned
      // 16-bit lane; the same rounding as Mul255x8 follows.
      __m128i tlo = _mm_add_epi16(_mm_mullo_epi16(slo, alo), _mm_mullo_epi16(dlo, _mm_sub_epi16(c255, alo)));
      __m128i thi = _mm_add_epi16(_mm_mullo_epi16(shi, ahi), _mm_mullo_epi16(dhi, _mm_sub_epi16(c255, ahi)));
      tlo = _mm_add_epi16(tlo, _mm_set1_epi16(128));
      thi = _mm_add_epi16(thi, _mm_set1_epi16(128));
      tlo = _mm_srli_epi16(_mm_add_epi16(tlo, _mm_srli_epi16(tlo, 8)), 8);
      thi = _mm_srli_epi16(_mm_add_epi16(thi, _mm_srli_epi16(thi, 8)), 8);
      out = _mm_packus_epi16(tlo, thi);
    }
    // The screen keeps an opaque alpha whatever the blend produced.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(out, opaque));
  }
  // The 0 to 3 pixels left over go through the scalar Plotter, whose arithmetic matches the vector
  // steps.
  const Plotter<Kind, Tinted> plot{setup};
  for (; i < count; i++) plot(d + i, s[i]);
}


#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Marks the AVX2 kernel as built, so BlendRow can dispatch to it.
#define KESTRIN_BLEND_AVX2 1

// The same kernel eight pixels at a time, for processors with AVX2 (chosen at
// run time; the build itself assumes only SSE2).
__attribute__((target("avx2"))) inline __m256i Mul255x16(__m256i x, __m256i y) {
  // The Mul255x8 rounding across sixteen lanes.
  __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i SpreadAlpha16(__m256i px16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(px16, 0xFF), 0xFF);
}

// The steps of BlendRowSse; the AVX2 unpacks work inside each 128-bit half, so slo holds pixels 0,
// 1, 4, 5 and shi 2, 3, 6, 7, and the pack puts them back in their original order.
template <int Kind, bool Tinted>
__attribute__((target("avx2"))) void BlendRowAvx2(uint32_t* d, const uint32_t* s, int count,
                                                  const PlotSetup& setup) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  const __m256i c255 = _mm256_set1_epi16(255);
  const short br = static_cast<short>(setup.BrightR), bg = static_cast<short>(setup.BrightG),
              bb = static_cast<short>(setup.BrightB);
  // The B, G, R, A tint pattern repeated for all four pixels of each half.
  const __m256i tint = _mm256_set_epi16(255, br, bg, bb, 255, br, bg, bb, 255, br, bg, bb, 255, br, bg, bb);
  const __m256i scale = _mm256_set1_epi16(static_cast<short>(setup.AlphaScale));
  const bool useAlpha = setup.UseAlpha;
  const bool fullScale = setup.AlphaScale == 255;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    if (Kind != 0 && useAlpha) {
      const __m256i alpha = _mm256_and_si256(sv, opaque);
      const unsigned clear = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)));
      // All 32 mask bits set means all eight pixels are transparent.
      if (clear == 0xFFFFFFFFu) continue;
      if (Kind == 1 && !Tinted && fullScale &&
          static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, opaque))) == 0xFFFFFFFFu) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
        continue;
      }
    }
    if (Kind == 0 && !Tinted) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(sv, opaque));
      continue;
    }
    __m256i slo = _mm256_unpacklo_epi8(sv, zero), shi = _mm256_unpackhi_epi8(sv, zero);
    if (Tinted) {
      slo = Mul255x16(slo, tint);
      shi = Mul255x16(shi, tint);
    }
    if (Kind == 0) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                          _mm256_or_si256(_mm256_packus_epi16(slo, shi), opaque));
      continue;
    }
    __m256i alo, ahi;
    if (useAlpha) {
      alo = SpreadAlpha16(slo);
      ahi = SpreadAlpha16(shi);
      if (!fullScale) {
        alo = Mul255x16(alo, scale);
        ahi = Mul255x16(ahi, scale);
      }
    } else {
      alo = ahi = scale;
    }
    __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    __m256i out;
    if (Kind == 2) {
      out = _mm256_adds_epu8(dv, _mm256_packus_epi16(Mul255x16(slo, alo), Mul255x16(shi, ahi)));
    } else {
      const __m256i dlo = _mm256_unpacklo_epi8(dv, zero), dhi = _mm256_unpackhi_epi8(dv, zero);
      __m256i tlo = _mm256_add_epi16(_mm256_mullo_epi16(slo, alo),
                                     _mm256_mullo_epi16(dlo, _mm256_sub_epi16(c255, alo)));
      __m256i thi = _mm256_add_epi16(_mm256_mullo_epi16(shi, ahi),
                                     _mm256_mullo_epi16(dhi, _mm256_sub_epi16(c255, ahi)));
      tlo = _mm256_add_epi16(tlo, _mm256_set1_epi16(128));
      thi = _mm256_add_epi16(thi, _mm256_set1_epi16(128));
      tlo = _mm256_srli_epi16(_mm256_add_epi16(tlo, _mm256_srli_epi16(tlo, 8)), 8);
      thi = _mm256_srli_epi16(_mm256_add_epi16(thi, _mm256_srli_epi16(thi, 8)), 8);
      out = _mm256_packus_epi16(tlo, thi);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_or_si256(out, opaque));
  }
  // The last few pixels through the four-wide kernel.
  BlendRowSse<Kind, Tinted>(d + i, s + i, count - i, setup);
}

// Asked of the processor once, during static initialisation.
const bool HasAvx2 = __builtin_cpu_supports("avx2");
#endif

#endif

}  // namespace

// Picks the kernel for the row from Kind * 2 + Tinted; Kind 1 tinted gives 3, and any value above
// 4 falls to the Kind 2 tinted kernel.
void BlendRow(uint32_t* d, const uint32_t* s, int count, const PlotSetup& setup) {
  if (count <= 0) return;
#if defined(KESTRIN_BLEND_AVX2)
  // Rows shorter than eight pixels skip AVX2 and go to the SSE2 kernel.
  if (HasAvx2 && count >= 8) {
    switch (setup.Kind * 2 + (setup.Tinted ? 1 : 0)) {
      case 0: BlendRowAvx2<0, false>(d, s, count, setup); break;
      case 1: BlendRowAvx2<0, true>(d, s, count, setup); break;
      case 2: BlendRowAvx2<1, false>(d, s, count, setup); break;
      case 3: BlendRowAvx2<1, true>(d, s, count, setup); break;
      case 4: BlendRowAvx2<2, false>(d, s, count, setup); break;
      default: BlendRowAvx2<2, true>(d, s, count, setup); break;
    }
    return;
  }
#endif
#if defined(__SSE2__)
  switch (setup.Kind * 2 + (setup.Tinted ? 1 : 0)) {
    case 0: BlendRowSse<0, false>(d, s, count, setup); break;
    case 1: BlendRowSse<0, true>(d, s, count, setup); break;
    case 2: BlendRowSse<1, false>(d, s, count, setup); break;
    case 3: BlendRowSse<1, true>(d, s, count, setup); break;
    case 4: BlendRowSse<2, false>(d, s, count, setup); break;
    default: BlendRowSse<2, true>(d, s, count, setup); break;
  }
#else
  // Without SSE2 each pixel goes through the plotter that WithPlotter picks for the setup.
  WithPlotter(setup, [&](auto plot) {
    for (int i = 0; i < count; i++) plot(d + i, s[i]);
  });
#endif
}
