#pragma once

#include "base/records/record.h"
#include "base/records/value_type.h"

#include <span>
#include <vector>

namespace brackwold {

/// The names in the text of a field list, without options and leading underscores: "AsName(_a), B" gives a and B.
std::vector<std::string_view> FieldNames(std::string_view declaration);

/// A field of one particular object.
struct BoundField {
    void* Value;
    TypeGetter Type;
    FieldOptions Options;
};

/// The fields that one class adds to a record. Both texts are literals.
struct FieldGroup {
    const char* TypeName;
    const char* Declaration;
    std::span<const BoundField> Fields;
};

/// A class with a RECORD. Reading leaves the fields that the JSON does not mention as they are. In plain text a record
/// is its first fields in order, with commas between.
class RecordType : public ValueType {
public:
    void Read(void* value, const Json& json, JsonReader& reader) const override;
    Json Write(const void* value, JsonFormat format) const override;
    void WriteText(const void* value, JsonFormat format, std::string& text) const override;
    bool IsNull(const void*, JsonFormat) const override { return false; }
    void Parse(void* value, std::string_view text) const override;
    bool IsCompound() const override { return true; }

protected:
    ~RecordType() = default;

    virtual void VisitGroups(void* value, Callback<const FieldGroup&> useGroup) const = 0;

private:
    class Fields;
};

} // namespace brackwold
