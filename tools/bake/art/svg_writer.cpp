/*
 * Walks a drawing recursively and returns SVG text, gathering gradients, filters, masks and clip
 * paths on the side. Children hands each node to Element, which settles the inherited settings,
 * lets Content draw it, and then wraps the result in placement, copies and attributes. Content
 * leads back to Children for groups and parts, and painted shapes do the same for what they hold.
 * Shapes travel as unclosed tags, so one outline can serve as fill, stroke and clip. The
 * definitions and their counter last as long as the writer and are never reset, so a writer is
 * meant for one drawing.
 */
#include "bake/art/svg_writer.h"

#include "bake/art/shapes.h"
#include "bake/art/tones.h"
#include "base/math/vec2.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {
namespace {

// Counts nested calls of Children, whether they come from groups, parts or shapes with contents.
// Without the limit, a part that uses itself would recurse until the stack ran out.
constexpr int MaxNesting = 40;

// An element passes these on to all that it holds.
constexpr const char* Settings[] = {"ink", "outline", "shade", "shine", "light"};
// Names that Presentation accepts but does not copy to the output, as other methods read them. The
// Settings names are repeated here, so a new setting has to go into both lists.
constexpr std::string_view HouseAttributes[] = {
    "at",   "turn", "scale", "transform", "mirror", "around", "repeat",  "step",  "blur",  "paint", "flat",
    "limb", "line", "w",     "glow",      "icon",   "ink",    "outline", "shade", "shine", "light", "palette"};
constexpr std::string_view SvgAttributes[] = {
    "fill",   "fill-opacity",     "fill-rule",         "opacity",        "paint-order",     "stroke-width",
    "stroke", "stroke-dasharray", "stroke-dashoffset", "stroke-linecap", "stroke-linejoin", "stroke-opacity"};

std::string Group(std::string_view attributes, std::string_view body) {
    return attributes.empty() ? std::string(body) : fmt::format("<g{}>{}</g>", attributes, body);
}

std::string Transformed(std::string_view transform, std::string_view body) {
    return Group(transform.empty() ? "" : fmt::format(R"( transform="{}")", transform), body);
}

// Closes each tag with the same attributes. The tags themselves stay untouched and can be stamped
// again for the next layer.
std::string Stamp(const std::vector<std::string>& tags, std::string_view attributes) {
    std::string shapes;
    for (const std::string& tag : tags)
        shapes += fmt::format("{} {}/>", tag, attributes);
    return shapes;
}

// A width of zero or less gives no text at all, so setting outline to 0 removes the outlines.
std::string Stroke(const std::vector<std::string>& tags, std::string_view paint, float width) {
    return width > 0 ? Stamp(tags, fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", paint, width)) : "";
}

} // namespace

std::string SvgWriter::Write(pugi::xml_node drawing, const Variables& variables) {
    // The body has to be written first, because writing it is what fills _definitions.
    const std::string body = Children(drawing, variables);
    return fmt::format(R"(<defs>{}</defs><g stroke-linejoin="round" stroke-linecap="round">{}</g>)", _definitions,
                       body);
}

std::string SvgWriter::Children(pugi::xml_node parent, const Variables& variables) {
    if (++_depth > MaxNesting)
        _library.Fail(parent, "a part holds itself");
    std::string body;
    for (const pugi::xml_node child : parent) {
        if (child.type() != pugi::node_element)
            _library.Fail(parent, fmt::format("stray text '{}'", child.value()));
        body += Element(child, variables);
    }
    --_depth;
    return body;
}

// The nesting of the groups matters. The transform is innermost, so copies and mirror images are
// made of the element where it already stands: at="10 0" with mirror="x" draws it at 10 and at
// -10. Opacity and blur are outermost and act on all the copies as one picture.
std::string SvgWriter::Element(pugi::xml_node element, const Variables& outer) {
    std::optional<Variables> own;
    // The variables are copied only when the element changes a setting. Values are expanded
    // against the outer variables, so shade="$shade" means the surrounding value and not itself.
    for (const char* setting : Settings) {
        if (element.attribute(setting))
            (own ? *own : own.emplace(outer)).Set(setting, outer.Text(element, setting));
    }
    const Variables& variables = own ? *own : outer;

    std::string attributes = Presentation(element, variables);
    // The filter region is counted in sizes of the element's box and reaches one whole box beyond
    // each side, or the blur would be cut off at SVG's narrower default.
    if (const float blur = variables.Number(element, "blur", 0); blur > 0) {
        attributes +=
            fmt::format(R"( filter="{}")", Definition("filter", R"(x="-1" y="-1" width="3" height="3")",
                                                      fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", blur)));
    }
    const std::string placed = Transformed(TransformOf(element, variables), Content(element, variables));
    return Group(attributes, Repeated(element, variables, placed));
}

std::string SvgWriter::Content(pugi::xml_node element, const Variables& variables) {
    const std::string_view name = element.name();
    if (name == "use")
        return Parts(element, variables);
    if (name == "glyph")
        return Glyph(element, variables);
    if (name == "g" && (element.attribute("paint") || element.attribute("flat")))
        return Union(element, variables);
    if (name == "g") {
        // The palette goes into a copy, so its names end with this group.
        Variables inner = variables;
        if (element.attribute("palette"))
            inner.Override(element);
        return Children(element, inner);
    }
    const std::optional<std::string> tag = ShapeTag(element, variables, _library);
    if (!tag)
        _library.Fail(element, fmt::format("<{}> cannot be drawn", name));
    return Shape(element, variables, *tag);
}

// Copies are made first and mirrored afterwards. repeat="3" step="10 0" draws at 0, 10 and 20;
// around="6" turns the copies by 60 degrees each and takes precedence over repeat and over the
// third number of step.
std::string SvgWriter::Repeated(pugi::xml_node element, const Variables& variables, std::string body) {
    const int around = static_cast<int>(variables.Number(element, "around", 0));
    const int count = around > 0 ? around : static_cast<int>(variables.Number(element, "repeat", 1));
    std::vector<float> step = variables.Numbers(element, "step", {2, 3});
    // Fills the missing numbers with 0, so step may be absent or lack its turn.
    step.resize(3);
    const float turn = around > 0 ? 360.0f / around : step[2];

    const std::string first = body;
    for (int copy = 1; copy < count; ++copy)
        body +=
            Transformed(fmt::format("translate({} {})rotate({})", step[0] * copy, step[1] * copy, turn * copy), first);

    const std::string axes = variables.Text(element, "mirror");
    if (axes.find_first_not_of("xy") != std::string::npos)
        _library.Fail(element, "mirror is x, y or xy");
    // Each axis doubles what is there so far, so "xy" ends with four images of the body.
    for (const char axis : axes)
        body += Transformed(axis == 'x' ? "scale(-1 1)" : "scale(1 -1)", body);
    return body;
}

// Several ids may be listed, and they are drawn in that order, one over the other. Each starts
// from a fresh copy of the variables, so the defaults of one part do not reach the next.
std::string SvgWriter::Parts(pugi::xml_node use, const Variables& variables) {
    if (!use.attribute("part"))
        _library.Fail(use, "<use> needs part");
    const std::string family = variables.Text(use, "from");
    std::string body;
    for (const std::string& id : SplitWords(variables.Text(use, "part"))) {
        const pugi::xml_node part = _library.Find("part", family.empty() ? id : fmt::format("{}/{}", family, id), use);
        Variables inner = variables;
        // Attributes of the use win over the surrounding variables, and those win over the part's
        // own defaults. The defaults must come first, so that the use can build on them with a
        // value such as "$skin-".
        inner.DefineDefaults(part);
        inner.Override(use);
        body += Children(part, inner);
    }
    return body;
}

// The path is shifted by half the icon size to centre it on the origin, then scaled to the wanted
// size. With neither paint nor flat it carries no colour of its own and takes that of the
// enclosing group.
std::string SvgWriter::Glyph(pugi::xml_node element, const Variables& variables) {
    constexpr float DefaultSize = 100;
    const float scale = variables.Number(element, "size", DefaultSize) / ArtLibrary::IconSize;
    const std::string tag =
        fmt::format(R"~(<path d="{0}" transform="scale({1})translate({2} {2})")~",
                    _library.IconPath(variables.Text(element, "icon"), element), scale, -ArtLibrary::IconSize / 2);
    const char* colour = element.attribute("paint") ? "paint" : "flat";
    if (!element.attribute(colour))
        return tag + "/>";

    // The outline lies behind the fill, or it would swallow the fine lines.
    return Stroke({tag}, Paint(variables.Expand("$ink", element), element),
                  2 * variables.Setting("outline", element) / scale) +
           Stamp({tag}, fmt::format(R"(fill="{}")", Paint(variables.Text(element, colour), element)));
}

// Draws the shapes of a group as one silhouette. All outlines are stroked first, at double width,
// and the fills then cover their inner halves along with the lines where shapes overlap, which
// leaves a single outer contour.
std::string SvgWriter::Union(pugi::xml_node group, const Variables& variables) {
    std::vector<std::string> tags;
    for (const pugi::xml_node child : group) {
        const std::optional<std::string> tag = ShapeTag(child, variables, _library);
        if (!tag)
            _library.Fail(child, "a painted group holds only shapes");
        const std::string transform = TransformOf(child, variables);
        // Placement is written on the tag itself, because a clip path may not hold groups. The
        // scale(1) changes nothing and keeps the attribute filled when the child has no transform.
        tags.push_back(fmt::format(R"({} transform="scale(1){}")", *tag, transform));
        if (child.attribute("mirror"))
            tags.push_back(fmt::format(R"({} transform="scale(-1 1){}")", *tag, transform));
    }
    return Stroke(tags, Paint(variables.Expand("$ink", group), group), 2 * variables.Setting("outline", group)) +
           Solid(group, variables, tags);
}

// The first matching attribute decides the style: paint or flat, then limb, line and glow. Both
// ink and outline are looked up before that, so they need a value even for a shape that uses
// neither.
std::string SvgWriter::Shape(pugi::xml_node element, const Variables& variables, const std::string& tag) {
    const std::string ink = Paint(variables.Expand("$ink", element), element);
    const float outline = variables.Setting("outline", element);
    const float width = variables.Number(element, "w", outline);
    if (element.attribute("paint") || element.attribute("flat"))
        return Solid(element, variables, {tag}) + Stroke({tag}, ink, outline);
    if (element.attribute("limb")) {
        // The wider ink stroke shows as a rim on both sides: a limb of width 10 with outline 2 is
        // 14 wide in ink, with 10 of colour on top.
        return Stroke({tag}, ink, width + 2 * outline) +
               Stroke({tag}, Paint(variables.Text(element, "limb"), element), width);
    }
    if (element.attribute("line"))
        return Stroke({tag}, Paint(variables.Text(element, "line"), element), width);
    if (element.attribute("glow")) {
        const std::string colour = Paint(variables.Text(element, "glow"), element);
        // Replaces the two alpha digits, so "#ffcc00ff" fades to "#ffcc0000", the same colour at
        // no opacity. This counts on a glow being a plain colour, not a gradient or none.
        const std::string clear = colour.substr(0, colour.size() - 2) + "00";
        return Stamp({tag}, fmt::format(R"(fill="{}")", Paint(fmt::format("radial({} {})", colour, clear), element)));
    }
    return element.first_child() ? Solid(element, variables, {tag}) : tag + "/>";
}

// Lays down the ground, then clips shading and contents to the silhouette. Without anything
// inside, no clip or mask is defined.
std::string SvgWriter::Solid(pugi::xml_node element, const Variables& variables, const std::vector<std::string>& tags) {
    std::string ground = Stamp(tags, "");
    std::string inside;
    if (element.attribute("paint")) {
        // The ground is one tone darker than the paint and shows wherever the lit copy does not
        // reach. The added '-' also means that paint must be a plain colour here; a gradient can
        // only be given as flat.
        ground = Stamp(tags, fmt::format(R"(fill="{}")", Paint(variables.Text(element, "paint") + "-", element)));
        inside = Shading(element, variables, tags);
    } else if (element.attribute("flat")) {
        ground = Stamp(tags, fmt::format(R"(fill="{}")", Paint(variables.Text(element, "flat"), element)));
    }
    // The children of a group are the shapes already held in tags, so drawing them here would
    // repeat them.
    if (std::string_view(element.name()) != "g")
        inside += Children(element, variables);
    if (inside.empty())
        return ground;
    // Overlapping shapes that wind in opposite directions would cancel in a clip path.
    if (tags.size() > 1)
        return ground +
               Group(fmt::format(R"( mask="{}")", Definition("mask", "", Stamp(tags, R"(fill="#fff")"))), inside);
    return ground + Group(fmt::format(R"( clip-path="{}")", Definition("clipPath", "", Stamp(tags, ""))), inside);
}

// The lit side is the shape itself, moved towards the light; what it leaves uncovered is the shade.
std::string SvgWriter::Shading(pugi::xml_node element, const Variables& variables,
                               const std::vector<std::string>& tags) {
    const std::string colour = variables.Text(element, "paint");
    const float depth = variables.Setting("shade", element);
    // SVG's y axis points down, hence the negated Y below. With a shade of 0 the lit copy covers
    // the ground completely.
    const Vec2 light = Vec2::FromAngle(variables.Setting("light", element)) * depth;
    std::string body = Transformed(fmt::format("translate({:.2f} {:.2f})", light.X, -light.Y),
                                   Stamp(tags, fmt::format(R"(fill="{}")", Paint(colour, element))));

    // The highlight is a tilted ellipse in the upper left of the shape's box. With shine 1 its
    // radii are .17 and .09 of the box; it is solid up to .88 of the way out and then fades. In a
    // group it falls on the first shape only.
    if (const float shine = variables.Setting("shine", element); shine > 0) {
        const std::string spot = Definition(
            "radialGradient",
            fmt::format(R"~(cx="0" cy="0" r="{}" gradientTransform="translate(.34 .31)rotate(-32)scale(.17 .09)")~",
                        shine),
            fmt::format(R"(<stop offset=".88" stop-color="{0}"/><stop offset="1" stop-color="{0}" stop-opacity="0"/>)",
                        Paint(colour + "+", element)));
        body += Stamp({tags.front()}, fmt::format(R"(fill="{}")", spot));
    }
    return body;
}

// An unknown name is an error, so that a misspelt attribute does not vanish silently. On a use any
// name is allowed, since its attributes become variables of the part.
std::string SvgWriter::Presentation(pugi::xml_node element, const Variables& variables) {
    const bool takesVariables = std::string_view(element.name()) == "use";
    std::string attributes;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        if (std::ranges::count(SvgAttributes, name) != 0) {
            const std::string value = variables.Text(element, attribute.name());
            attributes +=
                fmt::format(R"( {}="{}")", name, name == "fill" || name == "stroke" ? Paint(value, element) : value);
        } else if (!takesVariables && !IsGeometryAttribute(name) && std::ranges::count(HouseAttributes, name) == 0) {
            _library.Fail(element, fmt::format("<{}> has no attribute '{}'", element.name(), name));
        }
    }
    return attributes;
}

// Gives back text that can stand in a fill or stroke: none, a resolved colour, or a reference to a
// gradient that is defined on the way.
std::string SvgWriter::Paint(const std::string& value, pugi::xml_node user) {
    if (value == "none")
        return value;
    if (std::optional<std::string> colour = ResolveTones(value))
        return *colour;

    const std::size_t open = value.find('(');
    const std::string kind = value.substr(0, open);
    if ((kind != "down" && kind != "across" && kind != "radial") || !value.ends_with(')'))
        _library.Fail(user, fmt::format("'{}' is not a colour", value));
    // Cuts off the kind and both brackets: in "down(#fff #000)" the bracket is at 4 of 15
    // characters, which leaves the 9 between.
    const std::vector<std::string> colours = SplitWords(value.substr(open + 1, value.size() - open - 2));
    std::string stops;
    for (std::size_t index = 0; index < colours.size(); ++index) {
        // Spreads the stops evenly: three colours fall at 0, 0.5 and 1. The lower bound of 1 keeps
        // a single colour from dividing by zero.
        stops += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", index / std::max(1.0, colours.size() - 1.0),
                             Paint(colours[index], user));
    }
    return Definition(kind == "radial" ? "radialGradient" : "linearGradient", kind == "down" ? R"(x2="0" y2="1")" : "",
                      stops);
}

// Bodies are complete before they arrive, so anything they refer to is already defined under a
// lower number. Equal definitions are not shared; each call adds one.
std::string SvgWriter::Definition(std::string_view tag, std::string_view attributes, std::string_view body) {
    _definitions += fmt::format(R"(<{0} id="d{1}" {2}>{3}</{0}>)", tag, ++_nextId, attributes, body);
    return fmt::format("url(#d{})", _nextId);
}

} // namespace brackwold
