// The random source: seeded once from the clock, then uniform single-precision numbers in
// [0, 1). Each build has its own fixed generator, so a clock reading always gives the same
// start scenario on every machine; the second build's sequence differs from the first's.
#pragma once

#include <cstdint>

#include "platform/options/build_kind.h"

namespace kolmera {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(float clock) = 0;
    // Strictly below 1, also as a float: a multiple of 2^-24.
    virtual float next() = 0;
};

// splitmix64, seeded with the clock reading's bits: the sequence of the desktop, the browser
// and the snapshot tool.
class SplitMix64Random final : public RandomSource {
public:
    void seed(float clock) override;
    float next() override;

private:
    std::uint64_t state_ = 0;
};

// A 64-bit linear congruential generator, seeded through one splitmix64 step: the sequence
// of the terminal build (the second build) and of `kolmera-snapshot --second-build`.
class Lcg64Random final : public RandomSource {
public:
    void seed(float clock) override;
    float next() override;

private:
    std::uint64_t state_ = 0;
};

// The sequence of a kind of build: the first build's splitmix64 or the second's generator.
class BuildRandom final : public RandomSource {
public:
    explicit BuildRandom(BuildKind kind) : kind_(kind) {}
    void seed(float clock) override;
    float next() override;

private:
    RandomSource& own() { return kind_ == BuildKind::second ? static_cast<RandomSource&>(second_) : first_; }

    BuildKind kind_;
    SplitMix64Random first_;
    Lcg64Random second_;
};

}  // namespace kolmera
