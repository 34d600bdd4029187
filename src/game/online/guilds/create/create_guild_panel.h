/*
 * Declares the guild form and the presenter that drives it. The view holds the controls and a
 * title, while the presenter keeps what the controls cannot give back: the guild's id, the chosen
 * language code, the banner and which of the two uses is open. Callers enter through CreateGuild
 * or EditGuildInfo, each of which sets the state it relies on before opening the panel. The option
 * lists are held as values, in the same order as the selectors' entries.
 */
#pragma once

#include "base/reactive/reactive_property.h"
#include "game/online/guilds/banner/guild_banner_view.h"
#include "game/online/guilds/i_create_guild_panel_presenter.h"
#include "game/ui/controls/horizontal_selector.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <optional>
#include <vector>

namespace brackwold {

struct AreaConfig;
class IGenericMessageService;
class IGuildEditBannerPanelPresenter;
class IGuildModel;
class IGuildSelectLanguagePanelPresenter;
class IRandom;
class ISocialModel;
class ITransactionProcessor;
class Label;
class TextField;

class CreateGuildPanelView final : public PanelView {
public:
    TextField* Name = nullptr;
    TextField* Description = nullptr;
    Label* NameReadonly = nullptr;
    Label* Language = nullptr;
    HorizontalSelector* Type = nullptr;
    HorizontalSelector* MinChapter = nullptr;
    HorizontalSelector* Activity = nullptr;
    GuildBannerView* Banner = nullptr;
    ReactiveButton* SelectBannerButton = nullptr;
    ReactiveButton* SelectLanguageButton = nullptr;
    ReactiveButton* CreateButton = nullptr;
    ReactiveButton* UpdateButton = nullptr;

    void SetTitle(const std::string& text);

private:
    Label* _title = nullptr;

public:
    COMPONENT(CreateGuildPanelView, Name, Description, NameReadonly, Language, Type, MinChapter, Activity, Banner,
              SelectBannerButton, SelectLanguageButton, CreateButton, UpdateButton, _title);
};

/// Founds a guild or changes the player's own. The price is paid only once the backend has made the guild, and a
/// change that leaves the form as it opened sends nothing.
class CreateGuildPanelPresenter final : public PanelPresenter<CreateGuildPanelView>, public ICreateGuildPanelPresenter {
public:
    // Fills _minChapterList, which InitializeView later turns into the selector's options.
    CreateGuildPanelPresenter();

    void CreateGuild() override;
    void EditGuildInfo(std::string guildId, GuildInfo guildInfo) override;

    // Ascending from 0 in steps of ten. The reference is into the presenter, so it must not
    // outlive it.
    const std::vector<int>& MinChapters() const { return _minChapterList; }

private:
    void InitializeView() override;
    void OnLanguageSelected(const std::string& code);
    ChangeGuildInfoRequest ChangeRequestFromForm();
    Task<> EditBanner();
    Task<> TryCreate();
    Task<> TryUpdate();

    IGuildModel& _guildModel = Inject();
    ISocialModel& _social = Inject();
    const AreaConfig& _areas = Inject();
    const IGuildConfig& _config = Inject();
    IGuildSelectLanguagePanelPresenter& _languages = Inject();
    IGuildEditBannerPanelPresenter& _bannerEditor = Inject();
    IGenericMessageService& _messages = Inject();
    ITransactionProcessor& _transactions = Inject();
    IRandom& _random = Inject();

    // The position in the list is the selector's index. Founding starts at index 0, so the first
    // entry is the default, here Open, and reordering would change it.
    std::vector<GuildStatusType> _guildStatusTypes{GuildStatusType::Open, GuildStatusType::ApprovalRequired};
    std::vector<GuildActivityType> _guildActivityTypes{GuildActivityType::Casual, GuildActivityType::Engaged};
    std::vector<int> _minChapterList;
    // The code as it goes into the requests, not the name shown; founding starts it empty.
    std::string _selectedLanguage;
    GuildBannerData _selectedBanner;
    // Set by EditGuildInfo alone; founding neither clears nor reads it.
    std::string _guildId;
    /// The form founds a guild, rather than editing the player's own.
    bool _isFounding = false;
    /// The form as the edit opened, to tell an unchanged one.
    std::optional<ChangeGuildInfoRequest> _cachedGuildId;
    ReactiveProperty<bool> _canPay;
};

} // namespace brackwold
