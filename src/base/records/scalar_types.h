/*
 * Declares how single values such as booleans, numbers, strings, colours and enumerations are
 * described to the record code. TypeOf calls DescribeValue with an empty TypeTag, so overload
 * resolution picks an exact type without any numeric conversion, and the forward-declared classes
 * need not be complete here. Enumerations have no overload of their own; they share EnumType,
 * which works from an EnumInfo.
 */
#pragma once

#include "base/records/value_type.h"

#include <string>

namespace brackwold {

class EnumInfo;
class RawJson;
struct Color;
struct Rect;
struct Vec2;

/// Picks the overload of DescribeValue for exactly one type.
template <typename T>
struct TypeTag {};

const ValueType& DescribeValue(TypeTag<bool>);
const ValueType& DescribeValue(TypeTag<signed char>);
const ValueType& DescribeValue(TypeTag<unsigned char>);
const ValueType& DescribeValue(TypeTag<short>);
const ValueType& DescribeValue(TypeTag<unsigned short>);
const ValueType& DescribeValue(TypeTag<int>);
const ValueType& DescribeValue(TypeTag<unsigned>);
// long and long long are distinct types even where both have 64 bits, so each needs its overload.
const ValueType& DescribeValue(TypeTag<long>);
const ValueType& DescribeValue(TypeTag<unsigned long>);
const ValueType& DescribeValue(TypeTag<long long>);
const ValueType& DescribeValue(TypeTag<unsigned long long>);
const ValueType& DescribeValue(TypeTag<float>);
const ValueType& DescribeValue(TypeTag<double>);
const ValueType& DescribeValue(TypeTag<std::string>);
const ValueType& DescribeValue(TypeTag<RawJson>);
const ValueType& DescribeValue(TypeTag<Json>);
const ValueType& DescribeValue(TypeTag<Vec2>);
const ValueType& DescribeValue(TypeTag<Rect>);
const ValueType& DescribeValue(TypeTag<Color>);

/// Any NAMED_ENUM. Plain text may name a member in any letter case and with hyphens: "top-left".
class EnumType final : public ValueType {
public:
    explicit EnumType(const EnumInfo& info) : _info(info) {}

    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void WriteText(const void* value, JsonFormat format, std::string& text) const override;
    // Spares the default IsNull, which would build a Json through Write just to test it.
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override;

private:
    [[noreturn]] void ThrowUnknown(std::string_view text) const;

    // Borrowed: the EnumInfo must outlive this object, which TypeOf keeps in a static.
    const EnumInfo& _info;
};

} // namespace brackwold
