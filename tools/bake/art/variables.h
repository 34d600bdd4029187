#pragma once

#include "bake/art/art_library.h"

#include <map>
#include <string>
#include <vector>

namespace brackwold {

/// The names that `$name` may stand for at one point of a drawing: colours, numbers, names of parts.
class Variables {
public:
    explicit Variables(const ArtLibrary& library) : _library(&library) {}

    /// Takes an element's attributes, and those of the palettes that it lists, over what was known. Their values may
    /// name other variables, which are looked up only when the value is used.
    void Define(pugi::xml_node element);
    /// The same, but only for names that are not known yet.
    void DefineDefaults(pugi::xml_node element);
    /// Takes an element's attributes with their values as they are now, so that `skin="$skin-"` darkens.
    void Override(pugi::xml_node element);
    void Set(const std::string& name, std::string value) { _values[name] = std::move(value); }

    /// The text with every `$name` replaced. Faults are reported at `user`.
    std::string Expand(std::string_view text, pugi::xml_node user) const { return Expand(text, user, 0); }
    std::string Text(pugi::xml_node element, const char* attribute) const;

    /// The numbers in an attribute: none when it is absent, otherwise one of the `allowed` counts.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute, std::initializer_list<int> allowed) const;
    float Number(pugi::xml_node element, const char* attribute, float fallback) const;
    /// The number that a variable holds.
    float Setting(const std::string& name, pugi::xml_node user) const;

private:
    float ParseNumber(const std::string& word, std::string_view name, pugi::xml_node user) const;
    void DefinePalettes(pugi::xml_node element);
    std::string Expand(std::string_view text, pugi::xml_node user, int depth) const;

    const ArtLibrary* _library;
    std::map<std::string, std::string> _values;
};

} // namespace brackwold
