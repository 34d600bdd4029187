/*
 * Implements the reading and editing calls from which migrations build their chains. A node is a
 * pointer into the document plus the key it was found under, so copies of a node edit the same
 * place, and the key names the spot in errors. The editing calls that return a node give back the
 * one they were called on, so a chain keeps working on the parent object.
 */
#include "game/persistence/migrations/stored_node.h"

#include "base/json/json_edit.h"
#include "base/text/strings.h"

namespace brackwold {

Json ObjectOf(std::string_view members) {
    // Doubled braces print as single ones, so the text "Seed": 0 is parsed as {"Seed": 0}.
    return ParseJson(fmt::format("{{{}}}", members));
}

int StoredNode::KeyAsInt() const {
    const std::optional<int> number = ParseInteger<int>(_name);
    Require(number.has_value(), "the key is not an integer");
    return *number;
}

StoredNode StoredNode::operator[](std::string_view key) const {
    return StoredNode(GetProperty(*_json, key), std::string(key));
}

bool StoredNode::Has(std::string_view key) const {
    return ContainsProperty(*_json, key);
}

std::optional<StoredNode> StoredNode::Find(std::string_view key) const {
    // Null counts as missing here, while Has alone reports a null member as present.
    if (!Has(key) || GetProperty(*_json, key).is_null())
        return std::nullopt;
    return (*this)[key];
}

std::vector<StoredNode> StoredNode::Elements() const {
    Require(_json->is_array(), "the property is not an array");
    std::vector<StoredNode> elements;
    // Elements have no key of their own, so they take the array's for use in errors.
    for (Json& element : *_json)
        elements.emplace_back(element, _name);
    return elements;
}

// Gives a list of nodes made up front: a loop may edit inside each member, but adding or removing
// members of this object ends the nodes still to come.
std::vector<StoredNode> StoredNode::Members() const {
    Require(_json->is_object(), "the property is not an object");
    std::vector<StoredNode> members;
    for (auto member = _json->begin(); member != _json->end(); ++member)
        members.emplace_back(member.value(), member.key());
    return members;
}

void StoredNode::Increase(std::int64_t amount) const {
    std::int64_t sum = 0;
    // A sum beyond 64 bits throws before Assign, so the old amount stays.
    Require(!__builtin_add_overflow(Long(), amount, &sum), "the amount is out of range");
    Assign(sum);
}

void StoredNode::Append(Json element) const {
    Require(_json->is_array(), "the property is not an array");
    _json->push_back(std::move(element));
}

StoredNode StoredNode::Add(std::string_view key, Json value) const {
    AddProperty(*_json, key, std::move(value));
    return *this;
}

StoredNode StoredNode::Set(std::string_view key, Json value) const {
    SetPropertyValue(*_json, key, std::move(value));
    return *this;
}

StoredNode StoredNode::Put(std::string_view key, Json value) const {
    AddOrSet(*_json, key, std::move(value));
    return *this;
}

StoredNode StoredNode::Remove(std::string_view key) const {
    RemoveProperty(*_json, key);
    return *this;
}

StoredNode StoredNode::Drop(std::string_view key) const {
    return Has(key) ? Remove(key) : *this;
}

StoredNode StoredNode::Rename(std::string_view oldKey, std::string_view newKey) const {
    RenameProperty(*_json, oldKey, newKey);
    return *this;
}

// Members go in one by one, so when one already exists, those before it have been added by the
// time this throws.
StoredNode StoredNode::Add(std::string_view members) const {
    const Json object = ObjectOf(members);
    for (const auto& member : object.items())
        Add(member.key(), member.value());
    return *this;
}

StoredNode StoredNode::Put(std::string_view members) const {
    const Json object = ObjectOf(members);
    for (const auto& member : object.items())
        Put(member.key(), member.value());
    return *this;
}

void StoredNode::Require(bool condition, std::string_view problem) const {
    if (!condition)
        throw DataError({}, _name, problem);
}

} // namespace brackwold
