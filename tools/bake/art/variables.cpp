/*
 * Keeps the named values in force at one point of a drawing and reads attributes through them.
 * Values are mostly stored as written and expanded when an attribute is read, while overriding
 * expands them at once. All readers go through the same expansion, and the numeric ones then split
 * and parse its result. Faults go to the library's Fail, and the code after those calls relies on
 * it not returning.
 */
#include "bake/art/variables.h"

#include "base/text/strings.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

namespace brackwold {
namespace {

constexpr int MaxDepth = 16;

bool IsNameCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

} // namespace

// Where two listed palettes share a name, the later one wins.
void Variables::DefinePalettes(pugi::xml_node element) {
    for (const std::string& id : SplitWords(Text(element, "palette"))) {
        for (const pugi::xml_attribute attribute : _library->Find("palette", id, element).attributes())
            Set(attribute.name(), attribute.value());
    }
}

void Variables::Define(pugi::xml_node element) {
    // Palettes go first, so the element's own attributes win over them.
    DefinePalettes(element);
    for (const pugi::xml_attribute attribute : element.attributes())
        Set(attribute.name(), attribute.value());
}

void Variables::DefineDefaults(pugi::xml_node element) {
    std::map<std::string, std::string> known = _values;
    Define(element);
    // The merge moves over only names that known lacks, so older values survive.
    known.merge(_values);
    _values = std::move(known);
}

void Variables::Override(pugi::xml_node element) {
    DefinePalettes(element);
    // All attributes are expanded against this one snapshot, so their order does not matter:
    // a="$b" b="$a" swaps the two. It is taken after the palettes, whose values can therefore be
    // used.
    const Variables before = *this;
    for (const pugi::xml_attribute attribute : element.attributes())
        Set(attribute.name(), before.Expand(attribute.value(), element));
}

// A name ends at the first character that is no letter, digit or underscore, so "$skin-" looks up
// skin and keeps the '-' as a tone sign. Values are expanded in turn, and the depth limit stops
// those that lead back to themselves.
std::string Variables::Expand(std::string_view text, pugi::xml_node user, int depth) const {
    std::string result;
    for (std::size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$')) {
        const std::string name(text.begin() + sign + 1,
                               std::find_if_not(text.begin() + sign + 1, text.end(), IsNameCharacter));
        const auto found = _values.find(name);
        if (found == _values.end())
            _library->Fail(user, fmt::format("${} has no value here", name));
        if (depth > MaxDepth)
            _library->Fail(user, fmt::format("${} is defined by itself", name));
        result.append(text.substr(0, sign)).append(Expand(found->second, user, depth + 1));
        text.remove_prefix(sign + 1 + name.size());
    }
    return result.append(text);
}

// An absent attribute reads as empty text, the same as an empty one.
std::string Variables::Text(pugi::xml_node element, const char* attribute) const {
    return Expand(element.attribute(attribute).value(), element);
}

std::vector<float> Variables::Numbers(pugi::xml_node element, const char* attribute,
                                      std::initializer_list<int> allowed) const {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(Text(element, attribute)))
        numbers.push_back(ParseNumber(word, attribute, element));
    // An empty list passes whatever counts are allowed, which lets callers treat the attribute as
    // optional.
    if (!numbers.empty() && std::ranges::count(allowed, std::ssize(numbers)) == 0)
        _library->Fail(element, fmt::format("{} takes {} numbers", attribute, fmt::join(allowed, " or ")));
    return numbers;
}

float Variables::Number(pugi::xml_node element, const char* attribute, float fallback) const {
    const std::vector<float> numbers = Numbers(element, attribute, {1});
    return numbers.empty() ? fallback : numbers.front();
}

// There is no fallback: a setting without a value is an error.
float Variables::Setting(const std::string& name, pugi::xml_node user) const {
    return ParseNumber(Expand("$" + name, user), name, user);
}

float Variables::ParseNumber(const std::string& word, std::string_view name, pugi::xml_node user) const {
    const std::optional<double> number = ParseDouble(word);
    if (!number)
        _library->Fail(user, fmt::format("'{}' in {} is not a number", word, name));
    return static_cast<float>(*number);
}

} // namespace brackwold
