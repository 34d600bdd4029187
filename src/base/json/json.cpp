#include "base/json/json.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace brackwold {
namespace {

/// Walks the text and lets the tree builder see how far the parser has come.
struct ReportingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *Position; }
    ReportingIterator& operator++() {
        *Reached = Position++;
        return *this;
    }
    bool operator==(const ReportingIterator&) const = default;

    const char* Position;
    const char** Reached;
};

/// Builds the tree from the parser's events. An object is put together only once it is complete, because a growing
/// one copies all its members whenever it runs out of room.
class TreeBuilder {
public:
    TreeBuilder(std::string_view text, std::string_view source, DuplicateKeys duplicates)
        : _text(text), _source(source), _duplicates(duplicates), _reached(text.data()) {}

    Json Build() {
        Json::sax_parse(ReportingIterator{_text.data(), &_reached},
                        ReportingIterator{_text.data() + _text.size(), &_reached}, this, Json::input_format_t::json,
                        /*strict=*/true, /*ignore_comments=*/true);
        return std::move(_open.front().Values.front());
    }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_array(std::size_t) { return Open(); }
    bool end_array() { return Add(Close().Values); }
    bool start_object(std::size_t) { return Open(); }

    bool key(std::string& name) {
        std::vector<std::string>& keys = _open.back().Keys;
        if (_duplicates == DuplicateKeys::Refuse && std::ranges::find(keys, name) != keys.end())
            Fail(fmt::format("the key \"{}\" is given twice", name));
        keys.push_back(std::move(name));
        return true;
    }

    bool end_object() {
        Level level = Close();
        Json::object_t object;
        object.reserve(level.Keys.size());
        for (std::size_t index = 0; index < level.Keys.size(); ++index)
            object[level.Keys[index]] = std::move(level.Values[index]);
        return Add(std::move(object));
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // What stands before the dash repeats the position.
        const std::string_view message = error.what();
        const std::size_t dash = message.find(" - ");
        Fail(dash == std::string_view::npos ? message : message.substr(dash + 3));
    }

private:
    struct Level {
        std::vector<std::string> Keys;
        Json::array_t Values;
    };

    bool Add(Json value) {
        _open.back().Values.push_back(std::move(value));
        return true;
    }

    bool Open() {
        if (std::ssize(_open) > MaxJsonDepth)
            Fail(fmt::format("nested more than {} levels deep", MaxJsonDepth));
        _open.emplace_back();
        return true;
    }

    Level Close() {
        Level level = std::move(_open.back());
        _open.pop_back();
        return level;
    }

    [[noreturn]] void Fail(std::string_view problem) const {
        const auto line = 1 + std::count(_text.data(), _reached, '\n');
        throw DataError(_source.empty() ? fmt::format("line {}", line) : fmt::format("{}:{}", _source, line), {},
                        problem);
    }

    std::string_view _text;
    std::string_view _source;
    DuplicateKeys _duplicates;
    const char* _reached;
    std::vector<Level> _open{1};
};

} // namespace

Json ParseJson(std::string_view text, std::string_view source, DuplicateKeys duplicates) {
    return TreeBuilder(text, source, duplicates).Build();
}

std::string JsonText(const Json& json, bool indented) {
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

} // namespace brackwold
