#pragma once

#include "base/json/json.h"
#include "base/time/date_time_offset.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace brackwold {

/// A place in a stored document, for reading and editing it by chains of calls. Whatever is not as a call expects
/// throws DataError. Adding a member to an object, or removing one, ends the nodes below that object.
class StoredNode {
public:
    explicit StoredNode(Json& json, std::string name = {}) : _json(&json), _name(std::move(name)) {}

    /// The key under which this node was found.
    const std::string& Key() const { return _name; }
    int KeyAsInt() const;

    StoredNode operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    /// Nothing when the member is missing or null.
    std::optional<StoredNode> Find(std::string_view key) const;
    std::vector<StoredNode> Elements() const;
    std::vector<StoredNode> Members() const;

    const Json& Value() const { return *_json; }
    bool Bool() const { return As<bool>(); }
    int Int() const { return As<int>(); }
    std::int64_t Long() const { return As<std::int64_t>(); }
    std::string Text() const { return As<std::string>(); }
    DateTimeOffset Time() const { return As<DateTimeOffset>(); }

    template <typename T>
    T As() const {
        return FromJson<T>(*_json, JsonFormat::Savegame(), _name);
    }

    void Assign(Json value) const { *_json = std::move(value); }
    void Increase(std::int64_t amount) const;
    void Append(Json element) const;

    /// The member must be new for Add, must exist for Set, Remove and Rename, and may be either for Put and Drop.
    StoredNode Add(std::string_view key, Json value) const;
    StoredNode Set(std::string_view key, Json value) const;
    StoredNode Put(std::string_view key, Json value) const;
    StoredNode Remove(std::string_view key) const;
    StoredNode Drop(std::string_view key) const;
    StoredNode Rename(std::string_view oldKey, std::string_view newKey) const;

    /// The same for several members, written as the inside of a JSON object: `Add(R"("Level": 1, "Heroes": [])")`.
    StoredNode Add(std::string_view members) const;
    StoredNode Put(std::string_view members) const;

private:
    void Require(bool condition, std::string_view problem) const;

    Json* _json;
    std::string _name;
};

/// The object with the members that the text lists.
Json ObjectOf(std::string_view members);

} // namespace brackwold
