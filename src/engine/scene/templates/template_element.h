#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

class Assets;

struct TemplateAttribute {
    std::string Name;
    std::string Value;
    /// Where it was written, as in "templates/home/panel.xml:12".
    std::string Place;
};

/// An element of a template or style file. Later attributes override earlier ones of the same name.
struct TemplateElement {
    std::string Tag;
    std::string Place;
    std::vector<TemplateAttribute> Attributes;
    std::vector<TemplateElement> Children;
    /// Filled by expansion: the uses of template files that can see this node. A nested template's root is in two.
    std::vector<int> Owners;

    /// The last attribute of that name, or null.
    const TemplateAttribute* Find(std::string_view name) const;
    /// Removes all attributes of that name and returns the last one's value.
    std::string Take(std::string_view name);
};

/// Reads the one root element of an XML file. An element's text becomes its attribute "text". Throws `ContentError`.
TemplateElement ParseTemplateFile(const Assets& assets, const std::string& path);

/// The words of a list attribute, which spaces or commas separate.
std::vector<std::string> SplitWords(std::string_view text);

/// Compares names as templates do: "_closeButton", "CloseButton" and "close-button" are the same.
bool IsSameName(std::string_view a, std::string_view b);

} // namespace brackwold
