/*
 * Reads and writes records through the field groups that VisitGroups hands over. Each group brings
 * the text of its field list, which is cut into names once per thread and cached; names and bound
 * fields belong together by position. Read, Write and Parse first gather all groups in a Fields
 * object, which also remembers what was read so that missing required fields are found at the end.
 * WriteText goes through the groups directly.
 */
#include "base/records/record_type.h"

#include "base/json/json.h"
#include "base/records/json_reader.h"
#include "base/text/strings.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace brackwold {
namespace {

// Cuts at the first comma or closing parenthesis, then keeps what follows the last opening one:
// Required(Renamed(_id, "user_id")) shrinks to Required(Renamed(_id, then to _id and id. Without
// parentheses, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
std::string_view FieldName(std::string_view argument) {
    std::string_view name = argument.substr(0, argument.find_first_of(",)"));
    name = Trim(name.substr(name.rfind('(') + 1));
    return name.starts_with('_') ? name.substr(1) : name;
}

/// The names of a declaration's fields, and their keys in camel case; with both as a text's member starts them, quoted
/// and followed by the colon.
struct CachedNames {
    // The four lists run in parallel, indexed by the field's position in its group. Names are
    // views into the declaration; the other lists own their text.
    std::vector<std::string_view> Names;
    std::vector<std::string> CamelCase;
    std::vector<std::string> QuotedNames;
    std::vector<std::string> QuotedCamelCase;
};

std::string MemberStart(std::string_view key) {
    std::string start;
    AppendJsonString(start, key);
    return start + ':';
}

/// A declaration is a literal, so its address identifies it.
const CachedNames& CachedFieldNames(const char* declaration) {
    // Being per thread, the cache needs no lock. An unordered_map does not move its entries when
    // it grows, so the returned reference and the views that Fields takes from it survive when
    // nested records add entries.
    thread_local std::unordered_map<const char*, CachedNames> cache;
    const auto [entry, isNew] = cache.try_emplace(declaration);
    if (isNew) {
        entry->second.Names = FieldNames(declaration);
        for (const std::string_view name : entry->second.Names) {
            entry->second.CamelCase.push_back(ToLowerCamelCase(name));
            entry->second.QuotedNames.push_back(MemberStart(name));
            entry->second.QuotedCamelCase.push_back(MemberStart(entry->second.CamelCase.back()));
        }
    }
    return entry->second;
}

} // namespace

std::vector<std::string_view> FieldNames(std::string_view declaration) {
    std::vector<std::string_view> names;
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t index = 0; index < declaration.size(); ++index) {
        // Only a comma at depth 0 parts two fields. In Renamed(Id, "user_id"), Level the first
        // comma is at depth 1, so the names are Id and Level. The end of the text closes the last
        // field.
        depth += (declaration[index] == '(') - (declaration[index] == ')');
        if (index + 1 == declaration.size() || (depth == 0 && declaration[index] == ',')) {
            names.push_back(FieldName(declaration.substr(start, index + 1 - start)));
            start = index + 1;
        }
    }
    return names;
}

/// All the fields of one object with their keys, base classes first.
class RecordType::Fields {
public:
    Fields(const RecordType& type, void* value) {
        type.VisitGroups(value, [this](const FieldGroup& group) {
            const CachedNames& names = CachedFieldNames(group.Declaration);
            // Overwritten by each group; as base classes come first, messages name the most
            // derived class.
            _typeName = group.TypeName;
            _fields.reserve(_fields.size() + names.Names.size());
            for (std::size_t index = 0; const BoundField& field : group.Fields) {
                if (field.Options.Key)
                    _fields.push_back({field, field.Options.Key, field.Options.Key});
                else
                    _fields.push_back({field, names.Names[index], names.CamelCase[index]});
                // A renamed field moves the index on too, since its own name still has a place in
                // the list.
                ++index;
            }
        });
    }

    // A list is accepted only by a strict format, a null only by one that is not strict. Null then
    // acts as an object without members, so it still fails if a field is required.
    void Read(const Json& json, JsonReader& reader) {
        if (json.is_object())
            ReadObject(json.get_ref<const Json::object_t&>(), reader);
        else if (json.is_array() && reader.Format().Strict)
            ReadRow(json, reader);
        else if (!reader.AllowsAsEmpty(json))
            ThrowExpected(fmt::format("an object ({})", _typeName), json);
        CheckRequired();
    }

    Json Write(JsonFormat format) const {
        Json::object_t object;
        object.reserve(_fields.size());
        for (const Field& field : _fields) {
            JsonFormat fieldFormat = format;
            // The copy confines AsName to this field and the values inside it. It can switch names
            // on but not off.
            fieldFormat.EnumsAsNames |= field.Options.EnumsAsNames;
            Json member = field.Type().Write(field.Value, fieldFormat);
            if (member.is_null() && (format.OmitNulls || field.Options.OmitIfNull))
                continue;
            object.emplace_back(format.CamelCase ? field.CamelKey : field.Key, std::move(member));
        }
        return object;
    }

    void Parse(std::string_view text) {
        const std::vector<std::string_view> pieces = SplitTrimmed(text, ",");
        CheckRowLength(pieces.size());
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            _fields[index].Type().Parse(_fields[index].Value, pieces[index]);
            _fields[index].WasRead = true;
        }
        CheckRequired();
    }

private:
    struct Field : BoundField {
        std::string_view Key;
        /// The key as a format in camel case writes it: a key given in the options as it is.
        std::string_view CamelKey;
        // Set only after the value was read without throwing; CheckRequired relies on it.
        bool WasRead = false;
    };

    void ReadObject(const Json::object_t& object, JsonReader& reader) {
        // An unknown key is passed over unless the format is strict. When case is ignored, "Level"
        // and "level" in one object both reach the same field, in the object's order.
        for (const auto& [key, member] : object) {
            if (Field* field = Find(key, reader.Format().IgnoreCase))
                ReadField(*field, key, member, reader);
            else if (reader.Format().Strict)
                reader.RefuseMember(key, fmt::format("{} has no such field", _typeName));
        }
    }

    void ReadRow(const Json& row, JsonReader& reader) {
        CheckRowLength(row.size());
        // The path gets the field's key and not its position, so a fault in a row is reported just
        // as in an object.
        for (std::size_t index = 0; index < row.size(); ++index)
            ReadField(_fields[index], _fields[index].Key, row[index], reader);
    }

    static void ReadField(Field& field, std::string_view key, const Json& json, JsonReader& reader) {
        reader.ReadMember(key, field.Type(), field.Value, json);
        field.WasRead = true;
    }

    Field* Find(std::string_view key, bool ignoreCase) {
        // The exact search covers all fields first, so a key is not caught by an earlier field
        // that differs only in case. CamelKey plays no part: "level" finds Level only when the
        // format ignores case.
        auto found = std::ranges::find(_fields, key, &Field::Key);
        if (found == _fields.end() && ignoreCase)
            found = std::ranges::find_if(_fields, [&](const Field& field) { return EqualsIgnoreCase(field.Key, key); });
        return found == _fields.end() ? nullptr : &*found;
    }

    void CheckRequired() const {
        for (const Field& field : _fields)
            if (field.Options.Required && !field.WasRead)
                throw std::invalid_argument(fmt::format("{} needs the field \"{}\"", _typeName, field.Key));
    }

    void CheckRowLength(std::size_t count) const {
        // Fewer values than fields are fine: two values for three fields fill the first two and
        // leave the third as it is, unless it is required.
        if (count > _fields.size())
            throw std::invalid_argument(fmt::format("{} has {} fields, not {}", _typeName, _fields.size(), count));
    }

    std::string_view _typeName;
    std::vector<Field> _fields;
};

void RecordType::Read(void* value, const Json& json, JsonReader& reader) const {
    Fields(*this, value).Read(json, reader);
}

Json RecordType::Write(const void* value, JsonFormat format) const {
    // A record has one field list for both directions, and writing only looks through it.
    return Fields(*this, const_cast<void*>(value)).Write(format);
}

void RecordType::WriteText(const void* value, JsonFormat format, std::string& text) const {
    // Every answer writes records, many of them in lists: each field is written as its group names it, with no field
    // list gathered first, and a key's quoted text is made once for all writes.
    text += '{';
    // Shared by all groups, so base and derived fields form one object. The comma depends on what
    // was written and not on the index, because fields may be left out.
    bool first = true;
    VisitGroups(const_cast<void*>(value), [&](const FieldGroup& group) {
        const CachedNames& names = CachedFieldNames(group.Declaration);
        for (std::size_t index = 0; const BoundField& field : group.Fields) {
            JsonFormat fieldFormat = format;
            fieldFormat.EnumsAsNames |= field.Options.EnumsAsNames;
            // Moves on before the field can be skipped, or the names after an omitted field would
            // be off by one.
            const std::size_t at = index++;
            // Asked before the key goes into the text. IsNull has to agree with when Write gives
            // null, so that both ways of writing leave out the same fields.
            if ((format.OmitNulls || field.Options.OmitIfNull) && field.Type().IsNull(field.Value, fieldFormat))
                continue;
            if (!std::exchange(first, false))
                text += ',';
            if (field.Options.Key) {
                AppendJsonString(text, field.Options.Key);
                text += ':';
            } else {
                text += format.CamelCase ? names.QuotedCamelCase[at] : names.QuotedNames[at];
            }
            field.Type().WriteText(field.Value, fieldFormat, text);
        }
    });
    text += '}';
}

void RecordType::Parse(void* value, std::string_view text) const {
    Fields(*this, value).Parse(text);
}

} // namespace brackwold
