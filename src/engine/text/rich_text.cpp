/*
 * Turns markup into a flat list of characters and sprites, each with the index of its format. The
 * parser keeps one stack for each kind of tag that nests, and the tops of the stacks make up the
 * current format. Tags only change that state; a format is written out when the next element needs
 * it. Stripping runs the same parser, so it agrees with what is laid out.
 */
#include "engine/text/rich_text.h"

#include "base/text/strings.h"
#include "base/text/utf8.h"
#include "engine/text/markup_tag.h"
#include "engine/text/text_style.h"

namespace brackwold {

namespace {

constexpr float SmallestSize = 1;

/// Keeps the tags that are open, and appends characters in the format that they add up to.
class Parser {
public:
    Parser(RichText& output, float baseSize) : _output(output), _baseSize(baseSize) {}

    void Run(std::string_view markup) {
        for (std::size_t at = 0; at < markup.size();) {
            const std::optional<MarkupTag> tag = MarkupTag::Read(markup.substr(at));
            // A tag that is malformed, unknown or has an unreadable value is not skipped: its "<"
            // becomes an ordinary character, and reading goes on right behind it.
            if (tag && (tag->IsClosing() ? Close(*tag) : Open(*tag))) {
                at += tag->Length();
            } else {
                AppendCharacter(DecodeUtf8(markup, at));
            }
        }
    }

private:
    // The name points into the markup, which lasts for the whole run; `CurrentFormat` copies it
    // for the output.
    struct FontChoice {
        std::string_view Name;
        bool Outlined = false;
    };

    // Returns whether the tag was understood; on false, `Run` shows it as text.
    bool Open(const MarkupTag& tag) {
        const std::string& name = tag.Name();
        if (name == "br" || name == "br/" || name == "lt") {
            AppendCharacter(name == "lt" ? '<' : '\n');
            return true;
        }
        if (name == "sprite")
            return AppendSprite(tag);
        // Set before the value is known to be good. A rejected tag costs just one more format
        // equal to the last.
        _isFormatStale = true;
        // Alpha has no stack: a new value replaces the old one, and closing goes back to 1 rather
        // than to the value before.
        if (name == "alpha") {
            _alpha = tag.AsAlpha().value_or(_alpha);
            return tag.AsAlpha().has_value();
        }
        // `Push` fails on an unreadable value, which makes the whole chain false. Ems of `voffset`
        // count in the size in force, so inside <size=24> a rise of 0.5em is 12 pixels.
        return (name == "color" && Push(_colors, tag.AsColor())) || (name == "size" && Push(_sizes, ReadSize(tag))) ||
               (name == "voffset" && Push(_rises, tag.AsLength(Size()))) ||
               (name == "align" && Push(_aligns, tag.AsAlign())) || (name == "font" && Push(_fonts, ReadFont(tag))) ||
               (name == "nobr" && Push(_noBreaks, std::optional(true))) ||
               (name == "keep" && Push(_keeps, std::optional(true)));
    }

    // Each name pops its own stack, so tags may close in any order: in
    // <color=red><size=20></color> the size stays open.
    bool Close(const MarkupTag& tag) {
        const std::string& name = tag.Name();
        _isFormatStale = true;
        if (name == "alpha") {
            _alpha = 1;
            return true;
        }
        return (name == "color" && Pop(_colors)) || (name == "size" && Pop(_sizes)) ||
               (name == "voffset" && Pop(_rises)) || (name == "align" && Pop(_aligns)) ||
               (name == "font" && Pop(_fonts)) || (name == "nobr" && Pop(_noBreaks)) || (name == "keep" && Pop(_keeps));
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
        // True even when nothing was open, so that a stray closing tag vanishes instead of
        // showing.
        return true;
    }

    template <class T>
    static std::optional<T> Top(const std::vector<T>& stack) {
        return stack.empty() ? std::nullopt : std::optional(stack.back());
    }

    float Size() const { return Top(_sizes).value_or(_baseSize); }

    // Counts from the label's size, not the enclosing tag's, so nested sizes do not add up. With a
    // base of 48, "+10" gives 58, "150%" gives 72, and "-60" gives -12, which is raised to 1.
    std::optional<float> ReadSize(const MarkupTag& tag) const {
        const std::optional<float> length = tag.AsLength(_baseSize);
        const bool isRelative = tag.Value().starts_with('+') || tag.Value().starts_with('-');
        return length ? std::optional(std::max(SmallestSize, *length + (isRelative ? _baseSize : 0))) : std::nullopt;
    }

    static std::optional<FontChoice> ReadFont(const MarkupTag& tag) {
        const bool outlined = ToLower(tag.Attribute("material")).ends_with("outline");
        return tag.Value().empty() ? std::nullopt : std::optional(FontChoice{tag.Value(), outlined});
    }

    // Adds a format only when an element follows a change, so several tags in a row share one. The
    // flag starts out true, so the first element gets index 0 and never -1.
    int CurrentFormat() {
        if (std::exchange(_isFormatStale, false)) {
            const FontChoice font = Top(_fonts).value_or(FontChoice{});
            _output.Formats.push_back({.Size = Size(),
                                       .Rise = Top(_rises).value_or(0),
                                       .Alpha = _alpha,
                                       .Tint = Top(_colors),
                                       .Align = Top(_aligns),
                                       .Font = std::string(font.Name),
                                       .Outlined = font.Outlined,
                                       .NoBreak = !_noBreaks.empty(),
                                       .Kept = !_keeps.empty()});
        }
        return static_cast<int>(_output.Formats.size()) - 1;
    }

    void AppendCharacter(char32_t character) {
        // Other control characters are dropped; a tab becomes a space, where a line can break.
        if (character >= ' ' || character == '\n' || character == '\t')
            _output.Elements.push_back({character == '\t' ? U' ' : character, CurrentFormat()});
    }

    bool AppendSprite(const MarkupTag& tag) {
        // With a name or an index given, the tag's own value names the sheet, of which there is only one.
        for (const std::string_view key : {tag.Attribute("name"), tag.Attribute("index"), tag.Value()}) {
            if (!key.empty()) {
                // The index is the size of the list before the sprite joins it, so the element has
                // to be added first.
                _output.Elements.push_back({0, CurrentFormat(), static_cast<int>(_output.Sprites.size())});
                _output.Sprites.push_back({std::string(key), tag.Attribute("tint") == "1"});
                return true;
            }
        }
        return false;
    }

    RichText& _output;
    float _baseSize;
    float _alpha = 1;
    bool _isFormatStale = true;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    std::vector<float> _rises;
    std::vector<float> _aligns;
    std::vector<FontChoice> _fonts;
    // Only whether these two are empty matters; the values in them are not read.
    std::vector<bool> _noBreaks;
    std::vector<bool> _keeps;
};

} // namespace

void RichText::Parse(std::string_view markup, float baseSize) {
    Elements.clear();
    Formats.clear();
    Sprites.clear();
    Parser(*this, baseSize).Run(markup);
}

std::string EscapeRichText(std::string_view text) {
    // "<br>" becomes "<lt>br>", which parses to a plain "<" followed by "br>". A lone ">" starts
    // no tag and needs no escape.
    return ReplaceAll(text, "<", "<lt>");
}

std::string StripRichText(std::string_view markup) {
    RichText text;
    // The size has no bearing on which characters come out; `Parse` merely needs one.
    text.Parse(markup, TextStyle{}.Size);
    std::string plain;
    for (const TextElement& element : text.Elements) {
        if (!element.IsSprite())
            AppendUtf8(plain, element.Character);
    }
    return plain;
}

} // namespace brackwold
