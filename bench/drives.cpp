/*
 * The drives are captureless lambdas held as function pointers in a static table, so the returned
 * span stays valid.
 */
#include "drives.h"

namespace kolmera::bench {
namespace {

// Presses beyond a key's limit change nothing.
constexpr Drive all[] = {
    {"start", [](HeadlessProgram&) {}},
    {"fast", [](HeadlessProgram& p) { press(p, keys::right, 180); }},
    {"heavy", [](HeadlessProgram& p) { press(p, Key('3'), 48); }},
    {"light", [](HeadlessProgram& p) { press(p, Key('1'), 48); }},
    {"away_1e5", [](HeadlessProgram& p) { place_particle_2(p, 1e5f); }},
    {"away_1e8", [](HeadlessProgram& p) { place_particle_2(p, 1e8f); }},
};

}  // namespace

std::span<const Drive> drives() { return all; }

}  // namespace kolmera::bench
