// A class set: one worksheet per student, each of its own scenario, all drawn from one clock
// reading so that the same reading gives the same set. Each student's scenario is a start
// clock and a short list of keys (the mass, the direction, the speed and the restitution of
// particle 2 changed from the start scenario), drawn with the program's own random sequence
// seeded from the reading; a draw is kept only when it differs from every scenario before it
// and its students' page reads clean (every phase of both particles measurable and none
// thinned out, every number nearer its own circle than any other: no note under the strobe
// picture but a circle's size to scale) and the particles meet with a relative speed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lesson/worksheet.h"
#include "lesson/worksheet_student.h"

namespace kolmera {

inline constexpr int largest_class = 200;

// The students' sheets for `names` (1 to largest_class of them; an empty name is numbered:
// "Leerling 3"), drawn from `clock`, each scenario reached by a headless run of the
// setting's build. Nothing when too few scenarios read clean, which the draw leaves no room
// for.
std::optional<std::vector<Worksheet>> class_sheets(float clock, const std::vector<std::string>& names,
                                                   const SheetSetting& setting);

}  // namespace kolmera
