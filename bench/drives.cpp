#include "drives.h"

namespace kolmera::bench {
namespace {

constexpr Drive all[] = {
    {"start", [](BenchProgram&) {}},
    {"fast", [](BenchProgram& p) { p.press(keys::right, 180); }},
    {"heavy", [](BenchProgram& p) { p.press(Key('3'), 48); }},
    {"light", [](BenchProgram& p) { p.press(Key('1'), 48); }},
    {"away_1e5", [](BenchProgram& p) { p.place_particle_2(1e5f); }},
    {"away_1e8", [](BenchProgram& p) { p.place_particle_2(1e8f); }},
};

}  // namespace

std::span<const Drive> drives() { return all; }

}  // namespace kolmera::bench
