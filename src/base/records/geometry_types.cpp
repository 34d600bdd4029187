/*
 * Describes vectors, rectangles and colours to the record system. The first two share a base that
 * turns JSON or plain text into a row of floats, and each derived type checks the length and maps
 * the row to its fields. A colour is a text in both forms.
 */
#include "base/json/json.h"
#include "base/math/color.h"
#include "base/math/rect.h"
#include "base/records/json_reader.h"
#include "base/text/color_text.h"

namespace brackwold {
namespace {

/// A value that is a short row of floats: `[1, 2]` in JSON and "1,2" in plain text.
class FloatRowType : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override {
        // A JSON string takes the plain text route, so "1,2" and [1, 2] give the same vector.
        if (json.is_string())
            return Parse(value, json.get_ref<const std::string&>());
        // The row starts with one element so that a lone number has a place to go; reading an
        // array replaces it.
        std::vector<float> row(1);
        if (json.is_array())
            TypeOf<std::vector<float>>().Read(&row, json, reader);
        else if (json.is_number())
            row[0] = json.get<float>();
        // The kind is checked before Assign is tried. For a null the row is still a single zero,
        // which a vector would otherwise accept as x and y.
        if (!(json.is_array() || json.is_number()) || !Assign(value, row))
            ThrowExpected(_expectation, json);
    }
    Json Write(const void* value, JsonFormat format) const override { return ToJson(Row(value), format); }
    void Parse(void* value, std::string_view text) const override {
        if (!Assign(value, FromText<std::vector<float>>(text)))
            ThrowExpectedText(_expectation, text);
    }
    bool IsCompound() const override { return true; }

protected:
    // Only a view is kept, so the text must outlive the type; both derived types pass literals.
    explicit FloatRowType(std::string_view expectation) : _expectation(expectation) {}
    ~FloatRowType() = default;

private:
    /// False when the row has the wrong length.
    virtual bool Assign(void* value, const std::vector<float>& row) const = 0;
    // Must give the fields in the order in which Assign takes them, or a written value would read
    // back differently.
    virtual std::vector<float> Row(const void* value) const = 0;

    std::string_view _expectation;
};

class Vec2Type final : public FloatRowType {
public:
    Vec2Type() : FloatRowType("x and y, or one number for both") {}

private:
    // A single number is both front and back, so [3] becomes (3, 3). The length check also keeps
    // an empty row away from `front`.
    bool Assign(void* value, const std::vector<float>& row) const override {
        if (row.size() != 1 && row.size() != 2)
            return false;
        *static_cast<Vec2*>(value) = {row.front(), row.back()};
        return true;
    }
    std::vector<float> Row(const void* value) const override {
        const Vec2& vector = *static_cast<const Vec2*>(value);
        return {vector.X, vector.Y};
    }
};

class RectType final : public FloatRowType {
public:
    RectType() : FloatRowType("left, bottom, right and top") {}

private:
    // The lower corner comes first: [0, 1, 4, 3] gives Min (0, 1) and Max (4, 3).
    bool Assign(void* value, const std::vector<float>& row) const override {
        if (row.size() != 4)
            return false;
        *static_cast<Rect*>(value) = {{row[0], row[1]}, {row[2], row[3]}};
        return true;
    }
    std::vector<float> Row(const void* value) const override {
        const Rect& rect = *static_cast<const Rect*>(value);
        return {rect.Min.X, rect.Min.Y, rect.Max.X, rect.Max.Y};
    }
};

class ColorType final : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader&) const override {
        if (!json.is_string())
            ThrowExpected(Expectation, json);
        Parse(value, json.get_ref<const std::string&>());
    }
    Json Write(const void* value, JsonFormat) const override { return ColorText(*static_cast<const Color*>(value)); }
    void Parse(void* value, std::string_view text) const override {
        // The target is assigned only after parsing succeeds, so a text that is refused leaves the
        // old colour in place.
        const std::optional<Color> color = ParseColor(text);
        if (!color)
            ThrowExpectedText(Expectation, text);
        *static_cast<Color*>(value) = *color;
    }

private:
    static constexpr std::string_view Expectation = "a colour such as #ffc531";
};

} // namespace

// The description is built on first use and lasts until the program ends, so callers may keep the
// reference. The two functions below work the same way.
const ValueType& DescribeValue(TypeTag<Vec2>) {
    static const Vec2Type type;
    return type;
}

const ValueType& DescribeValue(TypeTag<Rect>) {
    static const RectType type;
    return type;
}

const ValueType& DescribeValue(TypeTag<Color>) {
    static const ColorType type;
    return type;
}

} // namespace brackwold
