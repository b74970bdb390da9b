#include "platform/processor.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace platform {

#if defined(__x86_64__) || defined(__i386__)

namespace {

__attribute__((target("avx"))) void ZeroUpperHalves() { _mm256_zeroupper(); }

// True only where the processor and the system both keep the AVX state.
bool HasAvx() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
  return has;
}

}  // namespace

void ClearVectorUpperHalves() {
  if (HasAvx()) ZeroUpperHalves();
}

#else

void ClearVectorUpperHalves() {}

#endif

}  // namespace platform
