#pragma once

#include "game/online/guilds/guild_status_type.h"
#include "game/online/guilds/search/i_guild_select_language_panel_presenter.h"
#include "game/ui/controls/horizontal_selector.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <functional>
#include <string>
#include <vector>

namespace brackwold {

struct AreaConfig;
class IGuildModel;
class ILocalizationService;
class Label;
class TextField;

/// The language text names the language, "international" or "any".
std::string GuildLanguageName(const std::string& code);

class AdvSearchGuildPanelView final : public PanelView {
public:
    Label* Language = nullptr;
    HorizontalSelector* Type = nullptr;
    HorizontalSelector* Activity = nullptr;
    HorizontalSelector* MinPoints = nullptr;
    ReactiveButton* SelectLanguageButton = nullptr;
    ReactiveButton* Search = nullptr;

    COMPONENT(AdvSearchGuildPanelView, Language, Type, Activity, MinPoints, SelectLanguageButton, Search);
};

/// Filters the guild search by language, join type, activity and the least points. It opens first on open guilds of
/// the game's language, and keeps the filters chosen for the next time.
class AdvSearchGuildPanelPresenter final : public PanelPresenter<AdvSearchGuildPanelView> {
public:
    AdvSearchGuildPanelPresenter();
    const std::vector<int>& MinPointsList() const { return _minPointsList; }

private:
    void InitializeView() override;
    void OnLanguageSelected(const std::string& code);
    void RunSearch();

    ILocalizationService& _localization = Inject();
    IGuildModel& _guildModel = Inject();
    IGuildSelectLanguagePanelPresenter& _languages = Inject();
    const AreaConfig& _areas = Inject();
    std::vector<GuildStatusType> _guildStatusTypes{GuildStatusType::Any, GuildStatusType::Open,
                                                   GuildStatusType::ApprovalRequired};
    std::vector<SearchGuildActivityType> _guildActivityTypes{
        SearchGuildActivityType::Any, SearchGuildActivityType::Casual, SearchGuildActivityType::Engaged};
    std::vector<int> _minPointsList;
    std::string _selectedLanguage = "-1";
};

class GuildSelectLanguagePanelView final : public PanelView {
public:
    ReactiveButton* LanguageButton = nullptr;

    COMPONENT(GuildSelectLanguagePanelView, LanguageButton);
};

/// One button for any language, one for international guilds, then one for each of the game's languages.
class GuildSelectLanguagePanelPresenter final : public PanelPresenter<GuildSelectLanguagePanelView>,
                                                public IGuildSelectLanguagePanelPresenter {
public:
    void SelectLanguage(std::function<void(const std::string&)> onLanguageSelected, bool showAny) override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    ReactiveButton& AddButton(const std::string& label, std::string code);
    void Choose(const std::string& code);

    std::function<void(const std::string&)> _onLanguageSelected;
    ReactiveButton* _anyLanguageButton = nullptr;
};

class GuildSendRequestPanelView final : public PanelView {
public:
    Label* GuildName = nullptr;
    TextField* InputField = nullptr;
    ReactiveButton* SendButton = nullptr;

    COMPONENT(GuildSendRequestPanelView, GuildName, InputField, SendButton);
};

/// The message of a join request. It keeps its text between openings.
class GuildSendRequestPanelPresenter final : public PanelPresenter<GuildSendRequestPanelView>,
                                             public IGuildSendRequestPanelPresenter {
public:
    void OpenForGuild(PlayerText guildName, std::function<void(const std::string&)> onSend) override;
    Task<> CloseAsync() override;

private:
    void InitializeView() override;
    void Send();

    std::function<void(const std::string&)> _onSend;
};

} // namespace brackwold
