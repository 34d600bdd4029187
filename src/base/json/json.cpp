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
        // Keys move into the object; one given twice keeps its first place and its last value.
        for (std::size_t index = 0; index < level.Keys.size(); ++index) {
            const auto given = std::ranges::find(object, level.Keys[index], &Json::object_t::value_type::first);
            if (given != object.end())
                given->second = std::move(level.Values[index]);
            else
                object.emplace_back(std::move(level.Keys[index]), std::move(level.Values[index]));
        }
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

namespace {

/// The length of the UTF-8 sequence that starts the text, or 0 when it starts with none: a lone continuation byte, a
/// sequence cut short, an overlong form, a surrogate or a code point past U+10FFFF, which the tree's writer replaces.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

} // namespace

void AppendJsonString(std::string& json, std::string_view text, BadUtf8 bad) {
    static constexpr char Hex[] = "0123456789abcdef";
    const std::size_t start = json.size();
    json.reserve(json.size() + text.size() + 2);
    json += '"';
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // UTF-8 goes as it is. Where the bytes are none, the tree's writer replaces them as it does everywhere.
            if (const std::size_t length = Utf8Length(text.substr(i)); length > 0)
                i += length - 1;
            else if (bad == BadUtf8::Replace) {
                json.resize(start);
                json += JsonText(Json(std::string(text)));
                return;
            }
            continue;
        }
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
