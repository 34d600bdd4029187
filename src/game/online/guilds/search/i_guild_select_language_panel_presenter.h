#pragma once

#include "base/text/player_text.h"

#include <functional>
#include <string>

namespace brackwold {

/// The list of languages a guild may speak, for the advanced search and the guild form.
class IGuildSelectLanguagePanelPresenter {
public:
    virtual ~IGuildSelectLanguagePanelPresenter() = default;

    /// The callback gets "-1" for any language (offered only with showAny), "" for international, or a language's
    /// code. Closing the panel without a choice calls nothing.
    virtual void SelectLanguage(std::function<void(const std::string&)> onLanguageSelected, bool showAny) = 0;
};

/// The note a player sends with a request to join a guild that approves its members.
class IGuildSendRequestPanelPresenter {
public:
    virtual ~IGuildSendRequestPanelPresenter() = default;

    /// The callback gets the message as typed, once the player presses send; closing otherwise sends nothing.
    virtual void OpenForGuild(PlayerText guildName, std::function<void(const std::string&)> onSend) = 0;
};

} // namespace brackwold
