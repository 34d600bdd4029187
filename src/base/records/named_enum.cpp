/*
 * Turns the source text of an enum declaration into a table of names and numbers, and translates
 * between the two with it. The constructor evaluates members in order, because a value may refer
 * to members before it; after that the tables are only read. Lookups take the first match in order
 * of declaration. Flags are also split into and composed from several names.
 */
#include "base/records/named_enum.h"

#include "base/text/strings.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>

namespace brackwold {
namespace {

/// Keeps the texts of values that have no member, so that they can be handed out as views like any name.
std::string_view Intern(std::string text) {
    static std::mutex mutex;
    // A set never moves its entries and none is erased here, so views of them stay valid. The lock
    // is there because all enumerations and threads share the set.
    static std::set<std::string> texts;
    const std::scoped_lock lock(mutex);
    return *texts.insert(std::move(text)).first;
}

} // namespace

EnumInfo::EnumInfo(std::string_view name, std::string_view declaration, bool isFlags) : _name(name), _isFlags(isFlags) {
    for (const std::string_view member : SplitTrimmed(declaration, ",")) {
        // Without an equals sign a member follows its predecessor, or is 0 if first: "None = -1,
        // Sword = 1, Bow" gives -1, 1 and 2.
        const std::size_t equals = member.find('=');
        const int value = equals != std::string_view::npos ? Evaluate(member.substr(equals + 1))
                          : _members.empty()               ? 0
                                                           : _members.back().Value + 1;
        _members.push_back({Trim(member.substr(0, equals)), value});
        _values.push_back(value);
    }
    // Compared as unsigned, -1 is the largest number, so -1, 1, 2 is sorted to 1, 2, -1.
    std::ranges::sort(_values, {}, [](int value) { return static_cast<unsigned>(value); });
}

EnumInfo::~EnumInfo() = default;

bool EnumInfo::IsDefined(int value) const {
    if (!_isFlags)
        return FindMember(value) != nullptr;
    // Bits left over belong to no member. With members 1 and 2, the value 3 ends at 0 and 5 ends
    // at 4. Zero always counts as defined for flags.
    for (const int bits : _values)
        value &= ~bits;
    return value == 0;
}

std::string_view EnumInfo::TextOf(int value) const {
    const Member* member = FindMember(value);
    return member ? member->Name : Intern(ComposeText(value));
}

std::optional<int> EnumInfo::Parse(std::string_view text, bool ignoreCase) const {
    if (!_isFlags)
        return FindValue(text, ignoreCase);
    int flags = 0;
    for (const std::string_view name : SplitTrimmed(text, "|, ")) {
        const std::optional<int> bits = FindValue(name, ignoreCase);
        if (!bits)
            return std::nullopt;
        flags |= *bits;
    }
    return flags;
}

const EnumInfo::Member* EnumInfo::FindMember(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::Value);
    return found == _members.end() ? nullptr : &*found;
}

std::optional<int> EnumInfo::FindValue(std::string_view name, bool ignoreCase) const {
    // An exact match anywhere wins over an earlier member that differs only in case.
    if (const auto exact = std::ranges::find(_members, name, &Member::Name); exact != _members.end())
        return exact->Value;
    for (const Member& member : _members)
        if (ignoreCase && EqualsIgnoreCase(member.Name, name))
            return member.Value;
    return std::nullopt;
}

int EnumInfo::Evaluate(std::string_view expression) const {
    expression = Trim(expression);
    // The bar is split off before the shift because it binds more loosely: "1 << 2 | 1" is 4 | 1,
    // which is 5.
    if (const std::size_t bar = expression.find('|'); bar != std::string_view::npos)
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    if (const std::size_t shift = expression.find("<<"); shift != std::string_view::npos)
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    if (const std::optional<int> member = FindValue(expression, false))
        return *member;
    const bool isHex = expression.starts_with("0x");
    if (const auto number = isHex ? ParseInteger<int>(expression.substr(2), 16) : ParseInteger<int>(expression))
        return *number;
    throw std::logic_error(fmt::format("{} has a value that is too involved to be named: {}", _name, expression));
}

std::string EnumInfo::ComposeText(int value) const {
    std::string text;
    int remaining = value;
    // A zero member would fit every value, so it is skipped. With Left = 1 and Top = 2, 3 gives
    // "Left|Top", but 5 leaves 4 over and gives "5".
    for (const Member& member : _members) {
        if (!_isFlags || member.Value == 0 || (remaining & member.Value) != member.Value)
            continue;
        text.append(text.empty() ? "" : "|").append(member.Name);
        remaining &= ~member.Value;
    }
    return remaining == 0 && !text.empty() ? text : std::to_string(value);
}

} // namespace brackwold
