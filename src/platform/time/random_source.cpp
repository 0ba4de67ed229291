#include "platform/time/random_source.h"

#include <cstring>

namespace kolmera {
namespace {

std::uint64_t float_bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// 24 random bits as a float in [0, 1): exact, so never rounded up to 1.
float unit_from_top_bits(std::uint64_t bits) {
    return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f);
}

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void SplitMix64Random::seed(float clock) { state_ = float_bits(clock); }

float SplitMix64Random::next() { return unit_from_top_bits(splitmix64(state_)); }

void Lcg64Random::seed(float clock) {
    std::uint64_t mix = float_bits(clock) ^ 0x5DEECE66Dull;
    state_ = splitmix64(mix);
}

float Lcg64Random::next() {
    // A 64-bit linear congruential generator, its high bits taken.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return unit_from_top_bits(state_);
}

void BuildRandom::seed(float clock) { own().seed(clock); }

float BuildRandom::next() { return own().next(); }

}  // namespace kolmera
