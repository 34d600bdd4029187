/*
 * Turns text into a tree and back. ParseJson lets DirectReader try first; when that gives up,
 * TreeBuilder reads the same text again from its start through the library's event parser, which
 * takes comments, applies the rule for duplicate keys and reports faults with their line. The
 * quick reader therefore carries no messages, but whatever it accepts must give the same tree as
 * the slow way. For writing, JsonText uses the library, while AppendJsonString puts a single
 * string straight into a buffer and must escape it alike.
 */
#include "base/json/json.h"

#include "base/text/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace brackwold {
namespace {

/// The length of the UTF-8 sequence that starts the text, or 0 when it starts with none: a lone continuation byte, a
/// sequence cut short, an overlong form, a surrogate or a code point past U+10FFFF, which the tree's writer replaces.
std::size_t Utf8Length(std::string_view text) {
    // The text must not be empty, because the first byte is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out: they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte has narrower bounds. After 0xE0, anything below 0xA0 would be an
        // overlong form of a code point under U+0800; after 0xED, anything above 0x9F would be a
        // surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0, a byte below 0x90 would be overlong for a code point under U+10000; after
        // 0xF4, one above 0x8F would pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so that no byte past the end is read.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

/// Reads strict JSON, without comments, straight into a tree, in a fraction of the general parser's time: the service
/// reads a document or a request at almost every call. Gives none at anything else (a comment, a fault, nesting too
/// deep, a key given twice), which the general parser then reads or reports as it always has.
class DirectReader {
public:
    explicit DirectReader(std::string_view text) : _text(text) {}

    std::optional<Json> Read() {
        Json value;
        if (!Value(value, 0))
            return std::nullopt;
        SkipSpace();
        // Anything but space after the value is refused, so "1 2" does not pass as 1.
        if (_at != _text.size())
            return std::nullopt;
        return value;
    }

private:
    // The end of the text reads as a zero byte, which no caller accepts, so a text cut short ends
    // in the ordinary failure branches.
    char Peek() const { return _at < _text.size() ? _text[_at] : '\0'; }

    void SkipSpace() {
        while (_at < _text.size() &&
               (_text[_at] == ' ' || _text[_at] == '\n' || _text[_at] == '\r' || _text[_at] == '\t'))
            ++_at;
    }

    // Fills the value that starts at the next non-space character and leaves the position just
    // behind it. The depth counts the containers already open. After a failure the position and
    // the output are of no use, and the whole read is given up.
    bool Value(Json& out, int depth) {
        SkipSpace();
        switch (Peek()) {
        // The outermost container is opened at depth 0, so 64 levels pass and the 65th fails, the
        // same limit that TreeBuilder::Open keeps.
        case '{': return depth < MaxJsonDepth && Object(out, depth + 1);
        case '[': return depth < MaxJsonDepth && Array(out, depth + 1);
        case '"': {
            std::string text;
            if (!String(text))
                return false;
            out = std::move(text);
            return true;
        }
        case 't': return Word("true", out, true);
        case 'f': return Word("false", out, false);
        case 'n': return Word("null", out, nullptr);
        default: return Number(out);
        }
    }

    template <typename T>
    bool Word(std::string_view word, Json& out, T value) {
        // What follows the word is left to the caller: in "truex" the x is refused where a comma,
        // a closing bracket or the end is due.
        if (_text.substr(_at, word.size()) != word)
            return false;
        _at += word.size();
        out = value;
        return true;
    }

    bool Object(Json& out, int depth) {
        ++_at;
        Json::object_t object;
        SkipSpace();
        if (Peek() == '}') {
            ++_at;
            out = std::move(object);
            return true;
        }
        for (;;) {
            SkipSpace();
            std::string key;
            // A key is required after each comma too, which refuses {"a":1,}.
            if (Peek() != '"' || !String(key))
                return false;
            SkipSpace();
            if (Peek() != ':')
                return false;
            ++_at;
            Json value;
            // A repeated key fails here whatever the caller asked for, since this reader does not
            // know the DuplicateKeys setting; TreeBuilder then refuses it or lets the last one
            // win.
            if (!Value(value, depth) ||
                std::ranges::find(object, key, &Json::object_t::value_type::first) != object.end())
                return false;
            object.emplace_back(std::move(key), std::move(value));
            SkipSpace();
            if (Peek() == '}') {
                ++_at;
                out = std::move(object);
                return true;
            }
            if (Peek() != ',')
                return false;
            ++_at;
        }
    }

    bool Array(Json& out, int depth) {
        ++_at;
        Json::array_t array;
        SkipSpace();
        if (Peek() == ']') {
            ++_at;
            out = std::move(array);
            return true;
        }
        for (;;) {
            // The element is built in its place in the array. In [1,] the closing bracket arrives
            // here as a value and fails as a number.
            if (!Value(array.emplace_back(), depth))
                return false;
            SkipSpace();
            if (Peek() == ']') {
                ++_at;
                out = std::move(array);
                return true;
            }
            if (Peek() != ',')
                return false;
            ++_at;
        }
    }

    /// Four hexadecimal digits after a \u.
    std::optional<std::uint32_t> Hex4() {
        std::uint32_t code = 0;
        // Comparing the end pointer makes sure that all four characters were digits: from_chars
        // stops quietly at the first that is not, so "12G4" would otherwise give 0x12.
        if (_text.size() - _at < 4 ||
            std::from_chars(_text.data() + _at, _text.data() + _at + 4, code, 16).ptr != _text.data() + _at + 4)
            return std::nullopt;
        _at += 4;
        return code;
    }

    /// A string's text, unescaped; whole UTF-8 only, and a \u of half a pair only with its other half.
    bool String(std::string& out) {
        // Steps over the opening quote, which the caller has already seen.
        ++_at;
        for (;;) {
            // Characters that need no unescaping are gathered as a run and appended in one go.
            const std::size_t run = _at;
            while (_at < _text.size()) {
                const auto c = static_cast<unsigned char>(_text[_at]);
                if (c < 0x20 || c == '"' || c == '\\')
                    break;
                if (c < 0x80) {
                    ++_at;
                    continue;
                }
                // The whole sequence is checked and skipped at once, so the loop never stops in
                // the middle of a character.
                const std::size_t length = Utf8Length(_text.substr(_at));
                if (length == 0)
                    return false;
                _at += length;
            }
            out.append(_text.data() + run, _at - run);
            // The run ended at the end of the text or at a raw control character, which JSON
            // allows only in escaped form.
            if (_at >= _text.size() || static_cast<unsigned char>(_text[_at]) < 0x20)
                return false;
            // Only a quote or a backslash can stand here, and the step passes either. The quote
            // ends the string; after the backslash comes the escape's letter.
            if (_text[_at++] == '"')
                return true;
            switch (Peek()) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                ++_at;
                std::optional<std::uint32_t> code = Hex4();
                // The low half of a pair may not come first.
                if (!code || (*code >= 0xDC00 && *code < 0xE000))
                    return false;
                if (*code >= 0xD800 && *code < 0xDC00) {
                    if (_text.substr(_at, 2) != "\\u")
                        return false;
                    _at += 2;
                    const std::optional<std::uint32_t> low = Hex4();
                    if (!low || *low < 0xDC00 || *low >= 0xE000)
                        return false;
                    code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                }
                AppendUtf8(out, static_cast<char32_t>(*code));
                // Hex4 has already moved past the digits, so the step below, meant for escapes of
                // one letter, must be skipped.
                continue;
            }
            default: return false;
            }
            ++_at;
        }
    }

    /// As the general parser reads them: a whole number is unsigned, or signed when negative, and any other is a real.
    bool Number(Json& out) {
        // The grammar is checked by hand before any conversion, because from_chars also takes
        // forms that JSON has not, such as "1." and ".5".
        const std::size_t start = _at;
        const auto digits = [&] {
            const std::size_t first = _at;
            while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9')
                ++_at;
            return _at > first;
        };
        const bool negative = Peek() == '-';
        if (negative)
            ++_at;
        // A leading zero stands alone. In "012" the number ends after the 0, and the caller then
        // refuses the 1.
        if (Peek() == '0')
            ++_at;
        else if (!digits())
            return false;
        bool whole = true;
        if (Peek() == '.') {
            ++_at;
            whole = false;
            if (!digits())
                return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++_at;
            whole = false;
            if (Peek() == '+' || Peek() == '-')
                ++_at;
            if (!digits())
                return false;
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _at;
        // A whole number too large for its type falls through to the real number below:
        // 18446744073709551615 stays unsigned, and one more becomes a double.
        if (whole && negative) {
            std::int64_t value = 0;
            if (const auto [end, error] = std::from_chars(first, last, value); error == std::errc() && end == last) {
                out = value;
                return true;
            }
        } else if (whole) {
            std::uint64_t value = 0;
            if (const auto [end, error] = std::from_chars(first, last, value); error == std::errc() && end == last) {
                out = value;
                return true;
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(first, last, value);
        // A real that is out of range, such as 1e999, is left to the general parser.
        if (error != std::errc() || end != last)
            return false;
        out = value;
        return true;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// Walks the text and lets the tree builder see how far the parser has come.
struct ReportingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *Position; }
    // Notes the character just passed, not the next one, so the mark stays on the last character
    // the parser took. All copies of the iterator write to the same mark.
    ReportingIterator& operator++() {
        *Reached = Position++;
        return *this;
    }
    // Compares the mark's address as well, so the begin and end iterators must be given the same
    // one or they would never meet.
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
        // The result needs no look, because parse_error throws instead of returning.
        Json::sax_parse(ReportingIterator{_text.data(), &_reached},
                        ReportingIterator{_text.data() + _text.size(), &_reached}, this, Json::input_format_t::json,
                        /*strict=*/true, /*ignore_comments=*/true);
        // The bottom level never belongs to a container; it has received the finished root as its
        // only value.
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
    // Close runs before the body of Add, so the finished array lands in the level around it. The
    // same order matters in end_object.
    bool end_array() { return Add(Close().Values); }
    bool start_object(std::size_t) { return Open(); }

    // The key's value arrives in a later event, possibly after whole nested levels have been
    // opened and closed. It then gets the same index in Values as the key has here.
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
            // Finds something only under LastWins, since key() has refused repeats otherwise.
            // {"a":1,"b":2,"a":3} becomes {"a":3,"b":2}.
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
    // One container that is still open. Keys and Values run in parallel for an object; for an
    // array Keys stays empty.
    struct Level {
        std::vector<std::string> Keys;
        Json::array_t Values;
    };

    bool Add(Json value) {
        _open.back().Values.push_back(std::move(value));
        return true;
    }

    bool Open() {
        // The list also holds the bottom level, so its size is one more than the number of open
        // containers, and the 65th container is the first to fail.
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
        // Counts the line breaks before the last character taken. A fault found at a line break
        // itself thus counts for the line which that break ends.
        const auto line = 1 + std::count(_text.data(), _reached, '\n');
        throw DataError(_source.empty() ? fmt::format("line {}", line) : fmt::format("{}:{}", _source, line), {},
                        problem);
    }

    std::string_view _text;
    std::string_view _source;
    DuplicateKeys _duplicates;
    const char* _reached;
    // One level is there from the start to take the root value, so Add finds a level even outside
    // any container.
    std::vector<Level> _open{1};
};

} // namespace

Json ParseJson(std::string_view text, std::string_view source, DuplicateKeys duplicates) {
    if (std::optional<Json> json = DirectReader(text).Read())
        return std::move(*json);
    return TreeBuilder(text, source, duplicates).Build();
}

std::string JsonText(const Json& json, bool indented) {
    // An indent of -1 makes the library write everything on one line. Its default error handler
    // would throw at bytes that are not UTF-8.
    return json.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

// Copies the text in runs, stopping only at characters that need an escape. The text must not view
// the buffer it is appended to, because the buffer may move as it grows.
void AppendJsonString(std::string& json, std::string_view text, BadUtf8 bad) {
    static constexpr char Hex[] = "0123456789abcdef";
    const std::size_t start = json.size();
    json.reserve(json.size() + text.size() + 2);
    json += '"';
    // Start of the run not yet copied. For a"b the quote at index 1 first sends out "a", then its
    // escape, and moves the start to 2; the b follows after the loop.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // UTF-8 goes as it is. Where the bytes are none, the tree's writer replaces them as it does everywhere.
            if (const std::size_t length = Utf8Length(text.substr(i)); length > 0)
                i += length - 1;
            else if (bad == BadUtf8::Replace) {
                // Takes back all that was appended for this text, the opening quote included,
                // since JsonText writes the whole string with its quotes.
                json.resize(start);
                json += JsonText(Json(std::string(text)));
                return;
            }
            // With Keep, a byte that is not UTF-8 simply stays part of the run.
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
