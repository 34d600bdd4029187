#include "backend/json_scan.h"

#include <array>
#include <cstdint>

namespace brackwold::JsonScan {

namespace {

/// A cursor over valid or unchecked text. Every Skip leaves it after the value, or gives false.
struct Scanner {
    std::string_view Text;
    std::size_t At = 0;

    bool AtEnd() const { return At >= Text.size(); }
    char Peek() const { return AtEnd() ? '\0' : Text[At]; }

    void SkipSpace() {
        while (!AtEnd() && (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\n' || Text[At] == '\r'))
            ++At;
    }

    bool Literal(std::string_view word) {
        if (Text.substr(At, word.size()) != word)
            return false;
        At += word.size();
        return true;
    }

    static bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    /// Passes over plain text (no quote, backslash or control character) in a tight loop: the bulk of a cloud save is
    /// one long string, and this is where the service spends its time on it.
    void SkipPlain() {
        static constexpr auto IsPlain = [] {
            std::array<bool, 256> plain{};
            for (int c = 0x20; c < 256; ++c)
                plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
            return plain;
        }();
        const char* data = Text.data();
        std::size_t at = At;
        const std::size_t size = Text.size();
        while (at < size && IsPlain[static_cast<unsigned char>(data[at])])
            ++at;
        At = at;
    }

    bool SkipString() {
        if (Peek() != '"')
            return false;
        ++At;
        while (!AtEnd()) {
            SkipPlain();
            if (AtEnd())
                break;
            const auto c = static_cast<unsigned char>(Text[At]);
            if (c == '"') {
                ++At;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                ++At;
                const char escaped = Peek();
                if (escaped == 'u') {
                    if (At + 4 >= Text.size())
                        return false;
                    for (std::size_t i = 1; i <= 4; ++i)
                        if (!IsHex(Text[At + i]))
                            return false;
                    At += 5;
                    continue;
                }
                switch (escaped) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't': break;
                default: return false;
                }
            }
            ++At;
        }
        return false;
    }

    bool Digits() {
        const std::size_t start = At;
        while (!AtEnd() && Text[At] >= '0' && Text[At] <= '9')
            ++At;
        return At > start;
    }

    bool SkipNumber() {
        if (Peek() == '-')
            ++At;
        if (Peek() == '0')
            ++At;
        else if (!Digits())
            return false;
        if (Peek() == '.') {
            ++At;
            if (!Digits())
                return false;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++At;
            if (Peek() == '+' || Peek() == '-')
                ++At;
            if (!Digits())
                return false;
        }
        return true;
    }

    bool SkipValue(int depth) {
        if (depth > MaxDepth)
            return false;
        SkipSpace();
        switch (Peek()) {
        case '"': return SkipString();
        case '{': return SkipContainer('}', true, depth);
        case '[': return SkipContainer(']', false, depth);
        case 't': return Literal("true");
        case 'f': return Literal("false");
        case 'n': return Literal("null");
        default: return SkipNumber();
        }
    }

    bool SkipContainer(char close, bool isObject, int depth) {
        ++At;
        SkipSpace();
        if (Peek() == close) {
            ++At;
            return true;
        }
        for (;;) {
            if (isObject) {
                SkipSpace();
                if (!SkipString())
                    return false;
                SkipSpace();
                if (Peek() != ':')
                    return false;
                ++At;
            }
            if (!SkipValue(depth + 1))
                return false;
            SkipSpace();
            if (Peek() == close) {
                ++At;
                return true;
            }
            if (Peek() != ',')
                return false;
            ++At;
        }
    }
};

std::string_view Trim(std::string_view text) {
    Scanner scanner{text};
    scanner.SkipSpace();
    text.remove_prefix(scanner.At);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

bool IsValid(std::string_view text) {
    Scanner scanner{text};
    if (!scanner.SkipValue(0))
        return false;
    scanner.SkipSpace();
    return scanner.AtEnd();
}

std::optional<std::string_view> Member(std::string_view object, std::string_view key) {
    Scanner scanner{object};
    scanner.SkipSpace();
    if (scanner.Peek() != '{')
        return std::nullopt;
    ++scanner.At;
    for (;;) {
        scanner.SkipSpace();
        const std::size_t keyStart = scanner.At;
        if (!scanner.SkipString())
            return std::nullopt;
        const std::string_view rawKey = object.substr(keyStart + 1, scanner.At - keyStart - 2);
        scanner.SkipSpace();
        ++scanner.At; // ':'
        scanner.SkipSpace();
        const std::size_t valueStart = scanner.At;
        if (!scanner.SkipValue(0))
            return std::nullopt;
        // Keys with escapes are compared unescaped; plain ones, by far the most, without a copy.
        const bool matches = rawKey.find('\\') == std::string_view::npos
                                 ? rawKey == key
                                 : String(object.substr(keyStart, scanner.At - keyStart)) == std::string(key);
        if (matches)
            return object.substr(valueStart, scanner.At - valueStart);
        scanner.SkipSpace();
        if (scanner.Peek() != ',')
            return std::nullopt;
        ++scanner.At;
    }
}

std::optional<std::string_view> At(std::string_view text, std::string_view path) {
    std::optional<std::string_view> value = Trim(text);
    while (value && !path.empty()) {
        const std::size_t slash = path.find('/');
        value = Member(*value, path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return value;
}

std::optional<std::string> String(std::string_view value) {
    value = Trim(value);
    Scanner scanner{value};
    if (!scanner.SkipString() || scanner.At != value.size())
        return std::nullopt;
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] != '\\') {
            out += value[i];
            continue;
        }
        const char escaped = value[++i];
        switch (escaped) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            std::uint32_t code = std::stoul(std::string(value.substr(i + 1, 4)), nullptr, 16);
            i += 4;
            if (code >= 0xD800 && code < 0xDC00 && value.substr(i + 1, 2) == "\\u") {
                const std::uint32_t low = std::stoul(std::string(value.substr(i + 3, 4)), nullptr, 16);
                if (low >= 0xDC00 && low < 0xE000) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    i += 6;
                }
            }
            AppendUtf8(out, code);
            break;
        }
        default: out += escaped;
        }
    }
    return out;
}

std::string Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char Hex[] = "0123456789abcdef";
                out += "\\u00";
                out += Hex[(c >> 4) & 0xF];
                out += Hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

} // namespace brackwold::JsonScan
