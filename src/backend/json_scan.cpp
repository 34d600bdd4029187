#include "backend/json_scan.h"

#include "base/json/json.h"
#include "base/text/utf8.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#if defined(__x86_64__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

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

    /// Passes over plain text (no quote, backslash or control character) eight bytes at a time, where a string's text
    /// is not passed over in blocks: the last bytes of a text, the bytes around a \u escape, another machine.
    /// Stops at `until` too, so that a long run goes on in blocks.
    void SkipPlain(std::size_t until) {
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t Highs = 0x8080808080808080u;
        // A byte of the word that is zero sets its high bit here; bits above the lowest one may be wrong, never it.
        const auto zeroBytes = [](std::uint64_t word) { return (word - Ones) & ~word & Highs; };
        const char* data = Text.data();
        std::size_t at = At;
        const std::size_t size = std::min(Text.size(), until);
        // The lowest stop is exact only when the word's first byte is its lowest; other machines go a byte at a time.
        while (std::endian::native == std::endian::little && at + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, data + at, 8);
            const std::uint64_t stops = zeroBytes(word ^ (Ones * '"')) | zeroBytes(word ^ (Ones * '\\')) |
                                        ((word - Ones * 0x20) & ~word & Highs);
            if (stops != 0) {
                At = at + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
                return;
            }
            at += 8;
        }
        while (at < size && IsPlain(data[at]))
            ++at;
        At = at;
    }

    static bool IsPlain(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != '"' && byte != '\\';
    }

    /// Past the escape whose backslash is at `at`, or npos when it is none that JSON knows.
    std::size_t SkipEscape(std::size_t at) const {
        if (at + 1 >= Text.size())
            return std::string_view::npos;
        switch (Text[at + 1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't': return at + 2;
        case 'u':
            if (at + 5 >= Text.size())
                return std::string_view::npos;
            for (std::size_t i = 2; i <= 5; ++i)
                if (!IsHex(Text[at + i]))
                    return std::string_view::npos;
            return at + 6;
        default: return std::string_view::npos;
        }
    }

#if defined(__SSE2__)
    /// Sixteen bytes four times over, and masks of them: a bit for each byte that passes a test, the first byte's
    /// lowest.
    struct Block {
        explicit Block(const char* data) {
            for (std::ptrdiff_t i = 0; i < 4; ++i)
                Chunks[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i));
        }
        template <typename Test>
        std::uint64_t Mask(Test test) const {
            std::uint64_t mask = 0;
            for (int i = 0; i < 4; ++i)
                mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(test(Chunks[i])))} << (16 * i);
            return mask;
        }
        std::uint64_t Equal(char byte) const {
            const __m128i bytes = _mm_set1_epi8(byte);
            return Mask([&](__m128i chunk) { return _mm_cmpeq_epi8(chunk, bytes); });
        }
        std::uint64_t Controls() const {
            const __m128i highest = _mm_set1_epi8(0x1F);
            return Mask([&](__m128i chunk) { return _mm_cmpeq_epi8(_mm_min_epu8(chunk, highest), chunk); });
        }
        /// The letters that JSON lets a backslash escape, but for u.
        std::uint64_t EscapeLetters() const {
            return Mask([](__m128i chunk) {
                __m128i any = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'));
                for (const char letter : {'"', '/', 'b', 'f', 'n', 'r', 't'})
                    any = _mm_or_si128(any, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(letter)));
                return any;
            });
        }

        __m128i Chunks[4];
    };

#if defined(__x86_64__)
    /// The same block as two halves of 32 bytes, on the processors that have them (nearly all that serve): half the
    /// work for each block of a cloud save, which the server checks whole at every upload.
    struct WideBlock {
        [[gnu::target("avx2")]] explicit WideBlock(const char* data)
            : Halves{_mm256_loadu_si256(reinterpret_cast<const __m256i*>(data)),
                     _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + 32))} {}
        [[gnu::target("avx2")]] static std::uint64_t Join(__m256i low, __m256i high) {
            return std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(low))} |
                   std::uint64_t{static_cast<std::uint32_t>(_mm256_movemask_epi8(high))} << 32;
        }
        [[gnu::target("avx2")]] std::uint64_t Equal(char byte) const {
            const __m256i bytes = _mm256_set1_epi8(byte);
            return Join(_mm256_cmpeq_epi8(Halves[0], bytes), _mm256_cmpeq_epi8(Halves[1], bytes));
        }
        [[gnu::target("avx2")]] static __m256i IsControl(__m256i half) {
            return _mm256_cmpeq_epi8(_mm256_min_epu8(half, _mm256_set1_epi8(0x1F)), half);
        }
        [[gnu::target("avx2")]] std::uint64_t Controls() const {
            return Join(IsControl(Halves[0]), IsControl(Halves[1]));
        }
        [[gnu::target("avx2")]] static __m256i IsEscapeLetter(__m256i half) {
            __m256i any = _mm256_cmpeq_epi8(half, _mm256_set1_epi8('\\'));
            for (const char letter : {'"', '/', 'b', 'f', 'n', 'r', 't'})
                any = _mm256_or_si256(any, _mm256_cmpeq_epi8(half, _mm256_set1_epi8(letter)));
            return any;
        }
        [[gnu::target("avx2")]] std::uint64_t EscapeLetters() const {
            return Join(IsEscapeLetter(Halves[0]), IsEscapeLetter(Halves[1]));
        }

        __m256i Halves[2];
    };

    static constexpr std::size_t WideTextBytes = 4096;

    static bool HasWideBlocks() {
        static const bool has = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") != 0;
        }();
        return has;
    }

    /// The loop below made for wide blocks; only this caller may run their instructions.
    [[gnu::target("avx2")]] std::optional<bool> SkipStringInWideBlocks() { return SkipStringInBlocks<WideBlock>(); }
#endif

    /// Passes over a string's text 64 bytes at a time. A savegame's text, itself escaped JSON, has an escape every few
    /// bytes, so the escapes are found for the whole block at once rather than one by one: a run of backslashes escapes
    /// the byte after it when its length is odd, and the first quote that no run escapes ends the string. Leaves At
    /// where fewer than 64 bytes remain, or at a \u escape (whose digits the bytewise loop checks), and gives none;
    /// else whether the string ended well.
    template <typename Block>
    [[gnu::always_inline]] std::optional<bool> SkipStringInBlocks() {
        constexpr std::uint64_t EvenBits = 0x5555555555555555u;
        const char* data = Text.data();
        const std::size_t size = Text.size();
        std::size_t at = At;
        // 1 when a run of backslashes at the end of the last block escapes this block's first byte.
        std::uint64_t firstEscaped = 0;
        while (at + 64 <= size) {
            const Block block(data + at);
            const std::uint64_t allBackslashes = block.Equal('\\');
            const std::uint64_t backslashes = allBackslashes & ~firstEscaped;
            const std::uint64_t starts = backslashes & ~(backslashes << 1);
            // Adding a run's first bit to it carries to the byte after its end; that byte is escaped when the run
            // started on an even bit and ends before an odd one, or the other way round.
            const std::uint64_t afterEven = backslashes + (starts & EvenBits);
            std::uint64_t afterOdd = 0;
            const bool carried = __builtin_add_overflow(backslashes, starts & ~EvenBits, &afterOdd);
            const std::uint64_t escaped =
                (afterEven & ~backslashes & ~EvenBits) | (afterOdd & ~backslashes & EvenBits) | firstEscaped;
            const std::uint64_t quotes = block.Equal('"');
            const std::uint64_t ends = quotes & ~escaped;
            const std::uint64_t before = ends != 0 ? (ends & (~ends + 1)) - 1 : ~std::uint64_t{0};
            if ((block.Controls() & before) != 0)
                return false;
            // Most escapes in a savegame's text are of quotes and backslashes; only others need the letters looked at.
            if (const std::uint64_t escapes = escaped & before & ~(quotes | allBackslashes); escapes != 0) {
                const std::uint64_t known = block.EscapeLetters();
                const std::uint64_t unicode = block.Equal('u');
                if ((escapes & ~(known | unicode)) != 0)
                    return false;
                if ((escapes & unicode) != 0) {
                    At = at - firstEscaped;
                    return std::nullopt;
                }
            }
            if (ends != 0) {
                At = at + static_cast<std::size_t>(std::countr_zero(ends)) + 1;
                return true;
            }
            // A run that reaches the block's end from an odd bit has an odd length.
            firstEscaped = carried ? 1 : 0;
            at += 64;
        }
        // The bytewise loop goes on from the backslash whose escape is still to come.
        At = at - firstEscaped;
        return std::nullopt;
    }
#endif

    static constexpr std::size_t ShortStringBytes = 16;

    /// Passes over a string's text a byte (or a plain run) at a time, up to the first safe place at or past `until`;
    /// gives none when it got there before the string ended.
    std::optional<bool> SkipStringBytewise(std::size_t until) {
        while (At < until) {
            SkipPlain(until);
            if (AtEnd())
                return false;
            if (At >= until)
                return std::nullopt;
            const auto c = static_cast<unsigned char>(Text[At]);
            if (c == '"') {
                ++At;
                return true;
            }
            if (c < 0x20)
                return false;
            const std::size_t after = SkipEscape(At);
            if (after == std::string_view::npos)
                return false;
            At = after;
        }
        return std::nullopt;
    }

    bool SkipString() {
        if (Peek() != '"')
            return false;
        ++At;
        // Most keys and values are short, and end within a few words: a block costs more than they do.
        if (const std::optional<bool> ended = SkipStringBytewise(At + ShortStringBytes))
            return *ended;
        for (;;) {
#if defined(__x86_64__)
            // The wide loop is a call of its own, which a short text such as a board's row does not make up for.
            if (const std::optional<bool> ended = Text.size() - At >= WideTextBytes && HasWideBlocks()
                                                      ? SkipStringInWideBlocks()
                                                      : SkipStringInBlocks<Block>())
                return *ended;
#elif defined(__SSE2__)
            if (const std::optional<bool> ended = SkipStringInBlocks<Block>())
                return *ended;
#endif
            if (const std::optional<bool> ended = SkipStringBytewise(At + 64))
                return *ended;
        }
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

} // namespace

bool IsUtf8(std::string_view text) {
    const char* data = text.data();
    const std::size_t size = text.size();
    for (std::size_t at = 0; at < size;) {
        // A savegame's text is nearly all ASCII, which passes a block at a time.
#if defined(__SSE2__)
        if (at + 64 <= size) {
            const auto* block = reinterpret_cast<const __m128i*>(data + at);
            const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(block), _mm_loadu_si128(block + 1)),
                                             _mm_or_si128(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3)));
            if (_mm_movemask_epi8(any) == 0) {
                at += 64;
                continue;
            }
        }
#endif
        const auto lead = static_cast<unsigned char>(data[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || at + length > size)
            return false;
        char32_t character = lead & (0x7Fu >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto trail = static_cast<unsigned char>(data[at + i]);
            if ((trail & 0xC0) != 0x80)
                return false;
            character = character << 6 | (trail & 0x3Fu);
        }
        // The shortest form only, and no surrogate halves or values past the last plane.
        constexpr char32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (character < Lowest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

bool IsValid(std::string_view text) {
    if (!IsUtf8(text))
        return false;
    Scanner scanner{text};
    if (!scanner.SkipValue(0))
        return false;
    scanner.SkipSpace();
    return scanner.AtEnd();
}

namespace {

/// Goes through the members of an object, giving each key's text between its quotes and its value's text to visit,
/// until visit gives true. With Checked it also checks each value, and that the object is the whole text.
template <bool Checked, typename Visit>
bool ForEachMember(std::string_view object, Visit&& visit) {
    Scanner scanner{object};
    scanner.SkipSpace();
    if (scanner.Peek() != '{')
        return false;
    ++scanner.At;
    scanner.SkipSpace();
    if (scanner.Peek() == '}')
        ++scanner.At;
    else
        for (;;) {
            scanner.SkipSpace();
            const std::size_t keyStart = scanner.At;
            if (!scanner.SkipString())
                return false;
            const std::string_view rawKey = object.substr(keyStart + 1, scanner.At - keyStart - 2);
            scanner.SkipSpace();
            if (scanner.Peek() != ':')
                return false;
            ++scanner.At;
            scanner.SkipSpace();
            const std::size_t valueStart = scanner.At;
            if (!scanner.SkipValue(1))
                return false;
            if (visit(rawKey, object.substr(valueStart, scanner.At - valueStart)))
                return !Checked;
            scanner.SkipSpace();
            if (scanner.Peek() == '}') {
                ++scanner.At;
                break;
            }
            if (scanner.Peek() != ',')
                return false;
            ++scanner.At;
        }
    scanner.SkipSpace();
    return !Checked || scanner.AtEnd();
}

/// A key as it is compared: keys with escapes unescaped; plain ones, by far the most, without a copy.
class KeyText {
public:
    explicit KeyText(std::string_view rawKey) : _text(rawKey) {
        if (rawKey.find('\\') != std::string_view::npos) {
            _unescaped = String("\"" + std::string(rawKey) + '"');
            _text = _unescaped ? std::string_view(*_unescaped) : std::string_view();
            _isUnreadable = !_unescaped;
        }
    }
    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;

    bool Is(std::string_view key) const { return !_isUnreadable && _text == key; }

private:
    std::string_view _text;
    std::optional<std::string> _unescaped;
    bool _isUnreadable = false;
};

bool KeyIs(std::string_view rawKey, std::string_view key) {
    return KeyText(rawKey).Is(key);
}

} // namespace

std::optional<std::string_view> Member(std::string_view object, std::string_view key) {
    std::optional<std::string_view> found;
    ForEachMember<false>(object, [&](std::string_view rawKey, std::string_view value) {
        if (KeyIs(rawKey, key))
            found = value;
        return found.has_value();
    });
    return found;
}

bool ValidObjectMembers(std::string_view object, std::span<const std::string_view> keys,
                        std::span<std::string_view> values) {
    std::ranges::fill(values, std::string_view());
    if (!IsUtf8(object))
        return false;
    // The first value of a key is kept: a value found is never empty.
    return ForEachMember<true>(object, [&](std::string_view rawKey, std::string_view value) {
        const KeyText key(rawKey);
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (values[i].empty() && key.Is(keys[i]))
                values[i] = value;
        return false;
    });
}

std::optional<std::vector<std::string_view>> ValidObjectMembers(std::string_view object,
                                                                std::span<const std::string_view> keys) {
    std::vector<std::string_view> values(keys.size());
    if (!ValidObjectMembers(object, keys, values))
        return std::nullopt;
    return values;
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
            AppendUtf8(out, static_cast<char32_t>(code));
            break;
        }
        default: out += escaped;
        }
    }
    return out;
}

std::string Quote(std::string_view text) {
    std::string out;
    AppendJsonString(out, text, BadUtf8::Keep);
    return out;
}

} // namespace brackwold::JsonScan
