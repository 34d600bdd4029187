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

void AppendJsonString(std::string& json, std::string_view text) {
    // Plain ASCII, the usual case, is escaped here; a text with other bytes goes through the tree's writer, which
    // checks their UTF-8 and replaces what is not.
    static constexpr char Hex[] = "0123456789abcdef";
    if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        json += JsonText(Json(std::string(text)));
        return;
    }
    json.reserve(json.size() + text.size() + 2);
    json += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        json.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            json += "\\u00";
            json += Hex[c >> 4];
            json += Hex[c & 0xF];
        }
    }
    json.append(text.data() + plain, text.size() - plain);
    json += '"';
}

} // namespace brackwold
