#pragma once

#include "bake/art/variables.h"

#include <string>

namespace brackwold {

/// Turns one drawing in the house notation (see docs/content.md) into plain SVG elements.
class SvgWriter {
public:
    explicit SvgWriter(const ArtLibrary& library) : _library(library) {}

    /// The children of a sprite or a piece, preceded by the definitions that they need.
    std::string Write(pugi::xml_node drawing, const Variables& variables);

    /// True for a result of `Write` that holds no shape.
    static bool IsBlank(std::string_view drawing) { return drawing.find("/>") == std::string_view::npos; }

private:
    std::string Children(pugi::xml_node parent, const Variables& variables);
    std::string Element(pugi::xml_node element, const Variables& outer);
    std::string Content(pugi::xml_node element, const Variables& variables);
    std::string Repeated(pugi::xml_node element, const Variables& variables, std::string body);
    std::string Parts(pugi::xml_node use, const Variables& variables);
    std::string Glyph(pugi::xml_node element, const Variables& variables);
    std::string Union(pugi::xml_node group, const Variables& variables);
    std::string Shape(pugi::xml_node element, const Variables& variables, const std::string& tag);
    std::string Solid(pugi::xml_node element, const Variables& variables, const std::vector<std::string>& tags);
    std::string Shading(pugi::xml_node element, const Variables& variables, const std::vector<std::string>& tags);
    std::string Presentation(pugi::xml_node element, const Variables& variables);

    std::string Paint(const std::string& value, pugi::xml_node user);
    std::string Definition(std::string_view tag, std::string_view attributes, std::string_view body);

    const ArtLibrary& _library;
    std::string _definitions;
    int _nextId = 0;
    int _depth = 0;
};

} // namespace brackwold
