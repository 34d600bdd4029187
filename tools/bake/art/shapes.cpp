/*
 * Turns the geometry attributes of one drawing element into an SVG tag that is left open, so that
 * the caller can stamp it several times with different paint. A star is computed into a polygon
 * here, while the plain shapes keep their own name and have their numbers expanded through the
 * variables. Paint, placement and repeats are left out of the tag: placement comes from a separate
 * transform text, and the rest is the writer's work.
 */
#include "bake/art/shapes.h"

#include "base/math/vec2.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {
namespace {

constexpr std::string_view PlainShapes[] = {"circle", "ellipse", "line", "path", "polygon", "polyline", "rect"};
constexpr std::string_view PlainGeometry[] = {"cx",    "cy", "d",  "height", "points", "r",  "rx", "ry",
                                              "width", "x",  "x1", "x2",     "y",      "y1", "y2"};

// Two radii double the corners and alternate between them: n="5" with r="10 4" gives 10 corners,
// 36 degrees apart, at 10, 4, 10 and so on. One radius puts all corners on one circle.
std::string StarTag(pugi::xml_node element, const Variables& variables, const ArtLibrary& library) {
    const std::vector<float> radii = variables.Numbers(element, "r", {1, 2});
    if (radii.empty())
        library.Fail(element, "a star needs r: its outer and inner radius, or one radius for a regular polygon");
    const int corners = RoundToInt(variables.Number(element, "n", 5)) * static_cast<int>(radii.size());
    std::string points;
    for (int corner = 0; corner < corners; ++corner) {
        const Vec2 point = Vec2::FromAngle(360.0f * corner / corners - 90) * radii[corner % radii.size()];
        points += fmt::format("{:.2f} {:.2f} ", point.X, point.Y);
    }
    return fmt::format(R"(<polygon points="{}")", points);
}

// Attributes outside the geometry list are skipped here without complaint; SvgWriter::Presentation
// is what rejects unknown ones.
std::string PlainTag(pugi::xml_node element, const Variables& variables) {
    const std::string_view name = element.name();
    std::string tag = fmt::format("<{}", name);
    // A size is centred on the origin: "10 4" gives x -5, y -2, width 10 and height 4. A single
    // number is both front and back, so it makes a square.
    if (const std::vector<float> size = variables.Numbers(element, "size", {1, 2}); !size.empty()) {
        tag += fmt::format(R"( x="{}" y="{}" width="{}" height="{}")", -size.front() / 2, -size.back() / 2,
                           size.front(), size.back());
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view key = attribute.name();
        // A circle keeps its r, which the branch below copies; other shapes get it as rx and ry,
        // equal when one number is given.
        if (key == "r" && name != "circle") {
            const std::vector<float> radii = variables.Numbers(element, "r", {1, 2});
            if (!radii.empty())
                tag += fmt::format(R"( rx="{}" ry="{}")", radii.front(), radii.back());
        } else if (std::ranges::count(PlainGeometry, key) != 0) {
            tag += fmt::format(R"( {}="{}")", key, variables.Text(element, attribute.name()));
        }
    }
    return tag;
}

} // namespace

std::optional<std::string> ShapeTag(pugi::xml_node element, const Variables& variables, const ArtLibrary& library) {
    const std::string_view name = element.name();
    if (name == "star")
        return StarTag(element, variables, library);
    if (std::ranges::count(PlainShapes, name) != 0)
        return PlainTag(element, variables);
    return std::nullopt;
}

bool IsGeometryAttribute(std::string_view name) {
    return name == "size" || name == "n" || std::ranges::count(PlainGeometry, name) != 0;
}

// SVG applies the rightmost step first, so a shape goes through its raw transform, then scale,
// then turn, and is moved last. Turning and scaling therefore do not shift the point given by at.
std::string TransformOf(pugi::xml_node element, const Variables& variables) {
    std::string transform;
    if (const std::vector<float> at = variables.Numbers(element, "at", {2}); !at.empty())
        transform += fmt::format("translate({} {})", at[0], at[1]);
    if (const float turn = variables.Number(element, "turn", 0); turn != 0)
        transform += fmt::format("rotate({})", turn);
    if (const std::vector<float> scale = variables.Numbers(element, "scale", {1, 2}); !scale.empty())
        transform += fmt::format("scale({} {})", scale.front(), scale.back());
    return transform + variables.Text(element, "transform");
}

} // namespace brackwold
