// The panel's number templates. A template is printed as it stands, except that each run of
// "#" (optionally followed by "." and more "#") is a numeric field, filled with the next
// value. A value is rounded half away from zero to the field's decimals, from the digits of
// its exact single-precision value (16 significant digits decide). It then fills exactly
// the field's width, with leading spaces; or, when it needs one to four positions more,
// prints as "%" and the whole number; or, needing five or more, as "%" and an exponential
// form with the field's integer positions less one before the point.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kolmera {

// One value in a field of `integer_places` positions and `decimals` decimals.
std::string format_field(float value, int integer_places, int decimals);

// The template with its fields filled by `values` in order; a field with no value left
// prints as its template text.
std::string fill_template(std::string_view tmpl, std::initializer_list<float> values);

}  // namespace kolmera
