/*
 * Reads and writes booleans, numbers, texts, whole JSON trees and named enumerations through
 * untyped pointers. DescribeValue picks one shared, stateless object by the tag's type, and the
 * pointer passed to it must point to exactly that type. Read first checks the kind of JSON against
 * the format and hands text on to Parse where text may stand for the value. A refused value throws
 * before the target is written, so the target keeps its old content.
 */
#include "base/records/scalar_types.h"

#include "base/json/json.h"
#include "base/json/raw_json.h"
#include "base/math/scalar.h"
#include "base/records/json_reader.h"
#include "base/text/strings.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstring>
#include <limits>
#include <utility>

namespace brackwold {
namespace {

const std::string& TextOf(const Json& json) {
    return json.get_ref<const std::string&>();
}

template <typename T>
std::optional<T> Narrow(auto number) {
    // Compares by value whatever the signs: -1 fits no unsigned type, and 300 does not fit an
    // unsigned char, where a bare cast would make it 44.
    return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
}

template <typename T>
std::optional<T> WholeNumber(const Json& json) {
    // Has to come first, since unsigned numbers also pass is_number_integer. Read as a signed
    // 64-bit number, 18446744073709551615 would turn into -1.
    if (json.is_number_unsigned())
        return Narrow<T>(json.get<std::uint64_t>());
    if (json.is_number_integer())
        return Narrow<T>(json.get<std::int64_t>());

    // 3.0 and 1e6 are whole too, as long as no digits can have been lost.
    constexpr double LargestExact = 0x1p53;
    const double number = json.is_number_float() ? json.get<double>() : NAN;
    // NaN differs even from itself, so whatever is not a float ends here, as does 2.5, while 3.0
    // goes on as 3. Infinity equals its own truncation but exceeds the bound, which also keeps the
    // cast below in range.
    if (number != std::trunc(number) || std::abs(number) > LargestExact)
        return std::nullopt;
    return Narrow<T>(static_cast<std::int64_t>(number));
}

class BoolType final : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader&) const override {
        if (!json.is_boolean())
            ThrowExpected("true or false", json);
        *static_cast<bool*>(value) = json.get<bool>();
    }
    Json Write(const void* value, JsonFormat) const override { return *static_cast<const bool*>(value); }
    void WriteText(const void* value, JsonFormat, std::string& text) const override {
        text += *static_cast<const bool*>(value) ? "true" : "false";
    }
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override {
        // Takes exactly these two words: unlike the number types, it neither trims the text nor
        // accepts "True".
        if (text != "true" && text != "false")
            ThrowExpectedText("true or false", text);
        *static_cast<bool*>(value) = text == "true";
    }
};

template <typename T>
class IntegerType final : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override {
        // A text such as "42" counts as a number only if the format is neither strict nor typed.
        // Otherwise it reaches WholeNumber, which gives nothing for a string, and is refused.
        if (json.is_string() && !reader.Format().Strict && !reader.Format().TypedValues)
            return Parse(value, TextOf(json));
        const std::optional<T> number = WholeNumber<T>(json);
        if (!number)
            ThrowExpected(Expectation(), json);
        *static_cast<T*>(value) = *number;
    }
    Json Write(const void* value, JsonFormat) const override { return *static_cast<const T*>(value); }
    void WriteText(const void* value, JsonFormat, std::string& text) const override {
        using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
        // The longest 64-bit numbers, -9223372036854775808 and 18446744073709551615, take 20
        // characters, so to_chars cannot run out of room and its error code need not be looked at.
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(),
                                       static_cast<Wide>(*static_cast<const T*>(value)))
                             .ptr;
        text.append(digits.data(), end);
    }
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override {
        const std::optional<T> number = ParseInteger<T>(Trim(text));
        if (!number)
            ThrowExpectedText(Expectation(), text);
        *static_cast<T*>(value) = *number;
    }

private:
    static std::string Expectation() {
        // For an unsigned short this reads "an unsigned whole number of 16 bits".
        return fmt::format("{} whole number of {} bits", std::is_signed_v<T> ? "a" : "an unsigned", sizeof(T) * 8);
    }
};

/// JSON has no infinities and no NaN, so those travel as text.
template <typename T>
class RealType final : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override {
        const JsonFormat format = reader.Format();
        // Under a strict format only text ending in "Infinity" goes on to Parse, which covers both
        // signs. With TypedValues no text does, and the check below refuses it.
        if (json.is_string() && !format.TypedValues && (!format.Strict || TextOf(json).ends_with("Infinity")))
            return Parse(value, TextOf(json));
        if (!json.is_number())
            ThrowExpected("a number", json);
        *static_cast<T*>(value) = static_cast<T>(json.get<double>());
    }
    Json Write(const void* value, JsonFormat) const override {
        const T number = *static_cast<const T*>(value);
        if (!std::isfinite(number))
            return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
        // Going through the shortest digits writes the float 0.1 as 0.1 and not as 0.10000000149011612.
        return *ParseDouble(fmt::to_string(number));
    }
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override {
        const std::optional<double> number = ParseDouble(Trim(text));
        if (!number)
            ThrowExpectedText("a number", text);
        *static_cast<T*>(value) = static_cast<T>(*number);
    }
};

class StringType final : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override {
        if (json.is_string() && reader.Format().TypedValues && TextOf(json).find('\0') != std::string::npos)
            ThrowExpected("a text without a NUL character", json);
        // A lenient format turns other scalars into their JSON text, so true becomes "true", and
        // null becomes an empty text. Objects and lists are refused in every format.
        if (json.is_string())
            Parse(value, TextOf(json));
        else if (json.is_primitive() && !reader.Format().Strict && !reader.Format().TypedValues)
            Parse(value, json.is_null() ? "" : JsonText(json));
        else
            ThrowExpected("a text", json);
    }
    Json Write(const void* value, JsonFormat) const override { return *static_cast<const std::string*>(value); }
    void WriteText(const void* value, JsonFormat, std::string& text) const override {
        AppendJsonString(text, *static_cast<const std::string*>(value));
    }
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override { *static_cast<std::string*>(value) = text; }
};

template <typename T>
class TreeType final : public ValueType {
public:
    // Any JSON is accepted, null included. The parentheses matter: braces could make a Json a list
    // with the value as its one element.
    void Read(void* value, const Json& json, JsonReader&) const override { *static_cast<T*>(value) = T(json); }
    Json Write(const void* value, JsonFormat) const override {
        const T& held = *static_cast<const T*>(value);
        if constexpr (std::same_as<T, RawJson>)
            return held.Get();
        else
            return held;
    }
    void WriteText(const void* value, JsonFormat, std::string& text) const override {
        const T& held = *static_cast<const T*>(value);
        if constexpr (std::same_as<T, RawJson>)
            text += JsonText(held.Get());
        else
            text += JsonText(held);
    }
    // A tree can itself be null, unlike the numbers and texts above, so a format with OmitNulls
    // may leave such a field out.
    bool IsNull(const void* value, JsonFormat) const override {
        const T& held = *static_cast<const T*>(value);
        if constexpr (std::same_as<T, RawJson>)
            return held.Get().is_null();
        else
            return held.is_null();
    }
    void Parse(void* value, std::string_view text) const override { *static_cast<T*>(value) = T(ParseJson(text)); }
};

template <typename Type>
const ValueType& Instance() {
    // Built on first use, which the language makes thread-safe, and kept until the program ends,
    // so the reference may be stored.
    static const Type type;
    return type;
}

// The target is an enum whose type is not known here. Copying the bytes avoids writing through an
// int pointer, which the aliasing rules do not cover, and relies on the enum being as wide as int,
// as NAMED_ENUM declares it.
void StoreEnum(void* value, int number) {
    std::memcpy(value, &number, sizeof number);
}

} // namespace

// clang-format off
const ValueType& DescribeValue(TypeTag<bool>) { return Instance<BoolType>(); }
// The integer types are listed by keyword and not as std::int64_t and the like: long and long long
// are distinct types even where both have 64 bits, and which of them an alias names depends on the
// platform.
const ValueType& DescribeValue(TypeTag<signed char>) { return Instance<IntegerType<signed char>>(); }
const ValueType& DescribeValue(TypeTag<unsigned char>) { return Instance<IntegerType<unsigned char>>(); }
const ValueType& DescribeValue(TypeTag<short>) { return Instance<IntegerType<short>>(); }
const ValueType& DescribeValue(TypeTag<unsigned short>) { return Instance<IntegerType<unsigned short>>(); }
const ValueType& DescribeValue(TypeTag<int>) { return Instance<IntegerType<int>>(); }
const ValueType& DescribeValue(TypeTag<unsigned>) { return Instance<IntegerType<unsigned>>(); }
const ValueType& DescribeValue(TypeTag<long>) { return Instance<IntegerType<long>>(); }
const ValueType& DescribeValue(TypeTag<unsigned long>) { return Instance<IntegerType<unsigned long>>(); }
const ValueType& DescribeValue(TypeTag<long long>) { return Instance<IntegerType<long long>>(); }
const ValueType& DescribeValue(TypeTag<unsigned long long>) { return Instance<IntegerType<unsigned long long>>(); }
const ValueType& DescribeValue(TypeTag<float>) { return Instance<RealType<float>>(); }
const ValueType& DescribeValue(TypeTag<double>) { return Instance<RealType<double>>(); }
const ValueType& DescribeValue(TypeTag<std::string>) { return Instance<StringType>(); }
const ValueType& DescribeValue(TypeTag<RawJson>) { return Instance<TreeType<RawJson>>(); }
const ValueType& DescribeValue(TypeTag<Json>) { return Instance<TreeType<Json>>(); }
// clang-format on

void EnumType::Read(void* value, const Json& json, JsonReader& reader) const {
    std::optional<int> number = WholeNumber<int>(json);
    // WholeNumber gives nothing for a string, so with TypedValues even a correct member name is
    // refused; only the number of a defined member gets past.
    if (reader.Format().TypedValues && (!number || !_info.IsDefined(*number)))
        ThrowUnknown(json.is_string() ? TextOf(json) : JsonText(json));
    if (json.is_string()) {
        // Names are tried before digits. If Bow is 2, both "Bow" and "2" give 2. The digits also
        // bring back values without a member, which Write stores as text such as "7" when names
        // are asked for.
        number = _info.Parse(TextOf(json), reader.Format().IgnoreCase);
        if (!number)
            number = ParseInteger<int>(TextOf(json));
    }
    // A newer version may have stored a member that this one lacks, and it must survive being saved again.
    if (!number || (reader.Format().Strict && !_info.IsDefined(*number)))
        ThrowUnknown(json.is_string() ? TextOf(json) : JsonText(json));
    StoreEnum(value, *number);
}

Json EnumType::Write(const void* value, JsonFormat format) const {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    return format.EnumsAsNames ? Json(_info.TextOf(number)) : Json(number);
}

void EnumType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    // With names the text is a quoted JSON string, otherwise a bare number: "Bow" or 2.
    if (format.EnumsAsNames)
        AppendJsonString(text, _info.TextOf(number));
    else
        text += std::to_string(number);
}

void EnumType::Parse(void* value, std::string_view text) const {
    // Hyphens and case do not count, so "long-bow" finds a member LongBow. Unlike Read, this has
    // no fallback to digits, and a number is refused as an unknown member.
    const std::optional<int> number = _info.Parse(ReplaceAll(Trim(text), "-", ""), true);
    if (!number)
        ThrowUnknown(text);
    StoreEnum(value, *number);
}

void EnumType::ThrowUnknown(std::string_view text) const {
    throw std::invalid_argument(fmt::format("{} has no member \"{}\"", _info.Name(), text));
}

} // namespace brackwold
