/*
 * Keyed byte cipher in the RC4 style: the constructor permutes a 256-entry state by the key, and
 * Apply XORs bytes with keystream that continues across calls through i_ and j_.
 */
#include "appinfo/CRC4.h"

#include <utility>

namespace appinfo {

CRC4::CRC4(std::span<const std::uint8_t> key) {
  for (int k = 0; k < 256; ++k) state_[k] = static_cast<std::uint8_t>(k);
  // An empty key keeps the identity permutation and avoids the modulo by zero below.
  if (key.empty()) return;
  std::uint8_t j = 0;
  for (int k = 0; k < 256; ++k) {
    j = static_cast<std::uint8_t>(j + state_[k] + key[k % key.size()]);
    std::swap(state_[k], state_[j]);
  }
}

void CRC4::Apply(std::span<std::uint8_t> data) {
  for (auto& byte : data) {
    i_ = static_cast<std::uint8_t>(i_ + 1);
    j_ = static_cast<std::uint8_t>(j_ + state_[i_]);
    std::swap(state_[i_], state_[j_]);
    byte ^= state_[static_cast<std::uint8_t>(state_[i_] + state_[j_])];
  }
}

}  // namespace appinfo
