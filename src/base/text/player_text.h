#pragma once

#include <optional>
#include <string>
#include <utility>

namespace brackwold {

/// A text that a player wrote: a name, a chat line, a guild's name or description, a note, an operator's message.
/// The records that carry one to other players hold it as this, so that it cannot reach a screen as markup: it does
/// not convert to a text, and so joins none of the game's texts, formats or labels but through `EscapeRichText` or a
/// label's `SetPlainText` (engine/text), which show it as it was written. `Written()` gives its characters for what
/// is not shown: comparing, measuring, checking, editing and sending it back.
///
/// Made from any text without ceremony, since keeping a text as a player's is always safe. In JSON it is a string.
class PlayerText {
public:
    PlayerText() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a text becomes a player's freely; only the way back is guarded.
    PlayerText(std::string text) : _text(std::move(text)) {}
    // NOLINTNEXTLINE(google-explicit-constructor): as above.
    PlayerText(const char* text) : _text(text) {}

    const std::string& Written() const { return _text; }
    bool IsEmpty() const { return _text.empty(); }

    bool operator==(const PlayerText&) const = default;
    bool operator==(const std::string& text) const { return _text == text; }
    bool operator==(const char* text) const { return _text == text; }
    auto operator<=>(const PlayerText& other) const { return _text <=> other._text; }

    const std::string& ToStored() const { return _text; }
    static PlayerText FromStored(const std::string& text) { return {text}; }

private:
    std::string _text;
};

/// The characters of a text that a record may leave out: none when it does.
inline std::string Written(const std::optional<PlayerText>& text) {
    return text ? text->Written() : std::string();
}

/// The characters, to send back as a request's optional text: none when there are none.
inline std::optional<std::string> WrittenOrNone(const std::optional<PlayerText>& text) {
    return text ? std::optional(text->Written()) : std::nullopt;
}

} // namespace brackwold
