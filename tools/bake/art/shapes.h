#pragma once

#include "bake/art/variables.h"

#include <optional>
#include <string>

namespace brackwold {

/// The geometry of an element as an unclosed SVG tag, `<circle r="5"`, to which paint attributes are added. Gives
/// nothing for an element that is no shape.
std::optional<std::string> ShapeTag(pugi::xml_node element, const Variables& variables, const ArtLibrary& library);

/// True for the attributes that `ShapeTag` reads.
bool IsGeometryAttribute(std::string_view name);

/// What `at`, `turn`, `scale` and `transform` come to, as the value of an SVG transform.
std::string TransformOf(pugi::xml_node element, const Variables& variables);

} // namespace brackwold
