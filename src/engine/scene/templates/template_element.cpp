/*
 * Reads an XML file into a tree of TemplateElement and offers the lookups that expansion and
 * planning build on. ParseTemplateFile hands the parsed root to ReadElement, which copies tags,
 * attributes and text recursively, so nothing it returns points into the XML document. One
 * PlaceCounter follows that walk in document order and gives each element its file and line.
 * Reading refuses an attribute written twice, but later steps append overrides, so Find searches
 * from the back.
 */
#include "engine/scene/templates/template_element.h"

#include "base/text/strings.h"
#include "engine/assets/assets.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace brackwold {

namespace {

/// Turns offsets into places. They must be asked for in rising order.
class PlaceCounter {
public:
    PlaceCounter(std::string_view path, std::string_view text) : _path(path), _text(text) {}

    std::string At(std::ptrdiff_t offset) {
        for (; _offset < offset && _offset < std::ssize(_text); ++_offset)
            _line += _text[static_cast<std::size_t>(_offset)] == '\n';
        return fmt::format("{}:{}", _path, _line);
    }

private:
    std::string_view _path;
    std::string_view _text;
    std::ptrdiff_t _offset = 0;
    int _line = 1;
};

TemplateElement ReadElement(const pugi::xml_node& source, PlaceCounter& places) {
    TemplateElement element{source.name(), places.At(source.offset_debug())};
    for (const pugi::xml_attribute& attribute : source.attributes()) {
        if (element.Find(attribute.name()))
            throw ContentError(element.Place, fmt::format("attribute '{}' is given twice", attribute.name()));
        element.Attributes.push_back({attribute.name(), attribute.value(), element.Place});
    }
    for (const pugi::xml_node& child : source.children()) {
        if (child.type() == pugi::node_element)
            element.Children.push_back(ReadElement(child, places));
        else
            element.Attributes.push_back({"text", child.value(), element.Place});
    }
    return element;
}

} // namespace

const TemplateAttribute* TemplateElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(Attributes.rbegin(), Attributes.rend(), name, &TemplateAttribute::Name);
    return found == Attributes.rend() ? nullptr : &*found;
}

std::string TemplateElement::Take(std::string_view name) {
    const TemplateAttribute* found = Find(name);
    std::string value = found ? found->Value : std::string();
    // The value was copied above because found points into the list that shrinks here. For the
    // same reason, name must not be a view of one of these attributes.
    std::erase_if(Attributes, [name](const TemplateAttribute& attribute) { return attribute.Name == name; });
    return value;
}

TemplateElement ParseTemplateFile(const Assets& assets, const std::string& path) {
    const std::string text = assets.Read(path);
    PlaceCounter places(path, text);
    pugi::xml_document document;
    // load_buffer parses a copy and UTF-8 needs no conversion, so the offsets it reports fit text.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!result)
        throw ContentError(places.At(result.offset), result.description());
    const pugi::xml_node root = document.document_element();
    if (root.next_sibling())
        throw ContentError(places.At(root.next_sibling().offset_debug()), "a file has only one root element");
    return ReadElement(root, places);
}

std::vector<std::string> SplitWords(std::string_view text) {
    const std::vector<std::string_view> words = SplitTrimmed(text, " ,\t\r\n");
    return {words.begin(), words.end()};
}

bool IsSameName(std::string_view a, std::string_view b) {
    const auto next = [](std::string_view& name) {
        // Separators are skipped before each letter and at the end, so "title_" equals "title".
        // The min covers a rest of nothing but separators, where the search gives npos.
        name.remove_prefix(std::min(name.find_first_not_of("_-"), name.size()));
        if (name.empty())
            return 0;
        const int letter = std::tolower(static_cast<unsigned char>(name.front()));
        name.remove_prefix(1);
        return letter;
    };
    while (true) {
        const int letter = next(a);
        if (letter != next(b))
            return false;
        if (letter == 0)
            return true;
    }
}

} // namespace brackwold
