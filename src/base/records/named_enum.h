#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an `enum class` over int whose members can be named, parsed, listed, stored and printed by fmt:
///
///     NAMED_ENUM(WeaponId, None = -1, Sword = 1, Bow);
///
/// A value may be a number, `1 << n`, an earlier member, or several of these joined by `|`.
#define NAMED_ENUM(Name, ...) BRACKWOLD_ENUM([[maybe_unused]] inline, false, Name, #__VA_ARGS__, __VA_ARGS__)

/// The form of NAMED_ENUM for use inside a class.
#define NESTED_ENUM(Name, ...) BRACKWOLD_ENUM(friend, false, Name, #__VA_ARGS__, __VA_ARGS__)

/// A NAMED_ENUM of bits, with `|`, `&`, `~` and `HasFlag`. As text, several members are written "Left|Top".
#define FLAGS_ENUM(Name, ...)                                                                                          \
    BRACKWOLD_ENUM([[maybe_unused]] inline, true, Name, #__VA_ARGS__, __VA_ARGS__);                                    \
    [[maybe_unused]] inline void MarkAsFlags(Name) {}                                                                  \
    static_assert(true)

#define BRACKWOLD_ENUM(specifier, isFlags, Name, text, ...)                                                            \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    specifier const ::brackwold::EnumInfo& DescribeEnum(Name) {                                                        \
        static const ::brackwold::EnumInfo info(#Name, text, isFlags);                                                 \
        return info;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)

namespace brackwold {

/// The members of one enumeration, worked out on first use from the text of its declaration.
class EnumInfo {
public:
    /// Both texts must outlive the object.
    EnumInfo(std::string_view name, std::string_view declaration, bool isFlags);
    ~EnumInfo();

    std::string_view Name() const { return _name; }

    /// Ascending, with negative values last.
    std::span<const int> Values() const { return _values; }

    /// For flags, any combination of members counts.
    bool IsDefined(int value) const;

    /// The first member of that value, or the number itself when there is none. The text stays valid.
    std::string_view TextOf(int value) const;
    std::optional<int> Parse(std::string_view text, bool ignoreCase) const;

private:
    struct Member {
        std::string_view Name;
        int Value;
    };

    const Member* FindMember(int value) const;
    std::optional<int> FindValue(std::string_view name, bool ignoreCase) const;
    int Evaluate(std::string_view expression) const;
    std::string ComposeText(int value) const;

    std::string_view _name;
    bool _isFlags;
    std::vector<Member> _members;
    std::vector<int> _values;
};

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { DescribeEnum(value); };

template <typename T>
concept FlagsEnum = std::is_enum_v<T> && requires(T value) { MarkAsFlags(value); };

/// A value without a member gives its number.
template <NamedEnum T>
std::string_view EnumName(T value) {
    return DescribeEnum(value).TextOf(static_cast<int>(value));
}

/// Takes member names only, not numbers.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const std::optional<int> value = DescribeEnum(T{}).Parse(name, ignoreCase);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

template <NamedEnum T>
bool IsDefined(T value) {
    return DescribeEnum(value).IsDefined(static_cast<int>(value));
}

/// Every member in ascending order of value, with negative values last.
template <NamedEnum T>
const std::vector<T>& EnumValues() {
    static const std::vector<T> values = [] {
        std::vector<T> result;
        for (const int value : DescribeEnum(T{}).Values())
            result.push_back(static_cast<T>(value));
        return result;
    }();
    return values;
}

/// The member at a position of EnumValues, or the value 0 when there is no such position.
template <NamedEnum T>
T TryCastValue(int position) {
    const std::vector<T>& values = EnumValues<T>();
    return position >= 0 && position < std::ssize(values) ? values[position] : T{};
}

template <FlagsEnum T>
constexpr T operator|(T a, T b) {
    return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

template <FlagsEnum T>
constexpr T operator&(T a, T b) {
    return static_cast<T>(static_cast<int>(a) & static_cast<int>(b));
}

template <FlagsEnum T>
constexpr T operator~(T flags) {
    return static_cast<T>(~static_cast<int>(flags));
}

template <FlagsEnum T>
constexpr T& operator|=(T& flags, T added) {
    return flags = flags | added;
}

template <FlagsEnum T>
constexpr T& operator&=(T& flags, T kept) {
    return flags = flags & kept;
}

/// True when every bit of `wanted` is set.
template <FlagsEnum T>
constexpr bool HasFlag(T flags, T wanted) {
    return (flags & wanted) == wanted;
}

} // namespace brackwold

template <brackwold::NamedEnum T>
struct fmt::formatter<T> : fmt::formatter<fmt::string_view> {
    auto format(T value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(brackwold::EnumName(value), context);
    }
};
