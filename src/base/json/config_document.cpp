/*
 * Merges the added texts into one tree, noting which file gave which path, and fills in bases only
 * when a record is read. The kept tree stays unexpanded, so a base may come from a file added
 * after its heir. Read expands a copy, hands it to ReadValue, and turns the path of a DataError
 * back into a file name through the noted paths.
 */
#include "base/json/config_document.h"

#include "base/collections/sequences.h"
#include "base/json/json.h"
#include "base/text/strings.h"

#include <vector>

namespace brackwold {
namespace {

const std::string BaseKey = "$base";

std::string MemberPath(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

std::string ElementPath(const std::string& path, std::size_t index) {
    return fmt::format("{}[{}]", path, index);
}

// A key that is new to the target starts as null there, which is no object, so the override
// replaces it whole. Overlaying {"A":1,"B":{"C":2}} with {"B":{"D":3}} gives
// {"A":1,"B":{"C":2,"D":3}}.
void Overlay(Json& target, Json overrides) {
    if (!target.is_object() || !overrides.is_object()) {
        target = std::move(overrides);
        return;
    }
    for (auto& [key, member] : overrides.get_ref<Json::object_t&>())
        Overlay(target[key], std::move(member));
}

/// A value of the document with the way to it.
struct Place {
    // The value and the parent are borrowed: parents live on the stack of the Expand calls further
    // out, so a Place must not outlive the call it was made for.
    const Json& Value;
    std::string Path;
    const Place* Parent = nullptr;

    Place Member(const std::string& key) const { return {Value.at(key), MemberPath(Path, key), this}; }
};

/// Copies a document with every base filled in.
class Expander {
public:
    Json Expand(const Place& place) {
        if (place.Value.is_primitive())
            return place.Value;
        // The list holds the arrays and objects now being expanded. Meeting one again means that a
        // chain of bases leads back to it, as when A is based on B and B on A, and would recurse
        // without end.
        if (Contains(_open, &place.Value))
            throw DataError({}, place.Path, "the entry is its own base");
        _open.push_back(&place.Value);
        Json result = place.Value.is_array() ? ExpandList(place) : ExpandObject(place);
        _open.pop_back();
        return result;
    }

private:
    Json ExpandList(const Place& place) {
        Json list = Json::array();
        for (const Json& element : place.Value)
            list.push_back(Expand({element, ElementPath(place.Path, list.size()), &place}));
        return list;
    }

    Json ExpandObject(const Place& place) {
        Json::object_t own;
        own.reserve(place.Value.size());
        // Keys with $ are left out of the result only. Bases are looked up in the unexpanded tree,
        // where such entries can still be found.
        for (const auto& [key, member] : place.Value.get_ref<const Json::object_t&>())
            if (!key.starts_with('$'))
                own.emplace_back(key, Expand({member, MemberPath(place.Path, key), &place}));

        Json result;
        // Bases go in first, in their order, and the object's own members last. With A =
        // {"X":5,"Y":6} and B = {"Y":7}, an heir of ["A","B"] that states "X":1 gets X 1 and Y 7.
        if (const auto bases = place.Value.find(BaseKey); bases != place.Value.end())
            for (const Json& name : bases->is_array() ? *bases : Json::array({*bases}))
                Overlay(result, ExpandBase(place, name));
        Overlay(result, std::move(own));
        return result;
    }

    Json ExpandBase(const Place& heir, const Json& name) {
        const std::string path = name.is_string() ? name.get<std::string>() : "";
        const std::vector<std::string_view> keys = Split(path, '/');
        // The search starts at the container of the heir, so a sibling wins over an entry further
        // out.
        for (const Place* scope = heir.Parent; scope; scope = scope->Parent)
            if (std::optional<Json> base = ExpandAt(*scope, keys, heir))
                return std::move(*base);
        throw DataError({}, heir.Path, fmt::format("there is no object {} to serve as its base", JsonText(name)));
    }

    std::optional<Json> ExpandAt(const Place& place, std::span<const std::string_view> keys, const Place& heir) {
        // The heir is no match for its own name, which lets an inner "Bow" be based on an outer
        // "Bow". Lists on the way out are passed over, having no keys.
        if (!place.Value.is_object() || &place.Value == &heir.Value)
            return std::nullopt;
        // The base is expanded at its own place, so its own bases are searched for from there and
        // not from the heir.
        if (keys.empty())
            return std::optional<Json>(std::in_place, Expand(place));
        const std::string key(keys.front());
        if (!place.Value.contains(key))
            return std::nullopt;
        return ExpandAt(place.Member(key), keys.subspan(1), heir);
    }

    std::vector<const Json*> _open;
};

} // namespace

ConfigDocument::ConfigDocument() : _root(std::make_unique<Json>()) {}

// The header only forward-declares Json, and the unique_ptr needs the whole type to delete it.
ConfigDocument::~ConfigDocument() = default;

void ConfigDocument::Add(std::string_view file, std::string_view text) {
    Json addition = ParseJson(text, file, DuplicateKeys::Refuse);
    if (_files.empty()) {
        *_root = std::move(addition);
        // The empty path stands for the root, so whatever has no closer entry belongs to the first
        // file.
        _files[""] = file;
    } else {
        Merge(*_root, addition, "", file);
    }
}

void ConfigDocument::Merge(Json& target, Json& addition, const std::string& path, std::string_view file) {
    if (target.is_object() && addition.is_object()) {
        for (auto& [key, member] : addition.get_ref<Json::object_t&>()) {
            if (target.contains(key)) {
                Merge(target[key], member, MemberPath(path, key), file);
            } else {
                target[key] = std::move(member);
                _files[MemberPath(path, key)] = file;
            }
        }
    } else if (target.is_array() && addition.is_array()) {
        for (Json& element : addition) {
            // The size before the push is the index that the element will get.
            _files[ElementPath(path, target.size())] = file;
            target.push_back(std::move(element));
        }
    } else {
        throw DataError(file, path, fmt::format("this is already given in {}", FileOf(path)));
    }
}

void ConfigDocument::Read(const ValueType& type, void* value) const {
    try {
        ReadValue(type, value, Expander().Expand({*_root}), JsonFormat::Tuning(), {});
    } catch (const DataError& error) {
        throw DataError(FileOf(error.Path()), error.Path(), error.Problem());
    }
}

// Tries ever shorter paths until one is noted: "Bow.Levels[2].Damage", then "Bow.Levels[2]",
// "Bow.Levels", "Bow" and the root. The result is empty when nothing was added, and otherwise
// views a string in the map.
std::string_view ConfigDocument::FileOf(std::string_view path) const {
    while (true) {
        if (const auto found = _files.find(path); found != _files.end())
            return found->second;
        if (path.empty())
            return {};
        const std::size_t lastStep = path.find_last_of(".[");
        path = path.substr(0, lastStep == std::string_view::npos ? 0 : lastStep);
    }
}

} // namespace brackwold
