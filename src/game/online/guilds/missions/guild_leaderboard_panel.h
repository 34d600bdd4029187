#pragma once

#include "base/time/date_time_offset.h"
#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/online/guilds/guild_types.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/scroll_content_controller.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_presenter.h"

namespace brackwold {

class GuildBannerView;
class IAnalyticsService;
class IClock;
class IGuildModel;

/// One guild of the ranking: its place (a medal for the first three, "-" for none), its banner with its league, name
/// and tag, and score. A tap shows the guild.
class GuildLeaderboardEntryView final : public Component {
public:
    ReactiveButton& Button() const { return *_button; }
    void SetName(const std::string& text) { _nameText->SetText(text); }
    void SetHighScore(const std::string& text) { _pointsText->SetText(text); }
    GuildBannerView& BannerView() const { return *_bannerView; }
    void SetPosition(int position);
    void SetIsOwner(bool isOwner) { _background->SetSprite(isOwner ? _playerSprite : _generalSprite); }
    std::string Key;

    void Start() override;

private:
    IGuildModel& _guildModel = Inject();
    GuildBannerView* _bannerView = nullptr;
    Label* _positionText = nullptr;
    Label* _pointsText = nullptr;
    Label* _nameText = nullptr;
    Image* _positionIcon = nullptr;
    Image* _background = nullptr;
    ReactiveButton* _button = nullptr;
    SpriteRef _thirdSprite, _secondSprite, _firstSprite, _generalSprite, _playerSprite;

public:
    COMPONENT(GuildLeaderboardEntryView, _bannerView, _positionText, _pointsText, _nameText, _positionIcon, _background,
              _button, _thirdSprite, _secondSprite, _firstSprite, _generalSprite, _playerSprite);
};

/// The ranking of guilds by their members' chapters, with the player's guild pinned below it.
class GuildLeaderBoardsPanelView final : public PanelView {
public:
    ScrollContentView& Content() const { return *_content; }
    HudResourcesView& HudResources() const { return *_hudResources; }
    GuildLeaderboardEntryView& LeaderboardEntryView() const { return *_leaderboardEntryView; }
    void SetIsLoading(bool loading) {
        _loadingGameObj->SetActive(loading);
        _grpContent->SetActive(!loading);
    }
    void SetTitle(const std::string& text) { _tittleText->SetText(text); }

private:
    ScrollContentView* _content = nullptr;
    HudResourcesView* _hudResources = nullptr;
    Node* _loadingGameObj = nullptr;
    Node* _grpContent = nullptr;
    GuildLeaderboardEntryView* _leaderboardEntryView = nullptr;
    Label* _tittleText = nullptr;

public:
    COMPONENT(GuildLeaderBoardsPanelView, _content, _hudResources, _loadingGameObj, _grpContent, _leaderboardEntryView,
              _tittleText);
};

/// Shows the ranked rows of the guild model and keeps them five minutes, unless the own guild's members have
/// progressed since. Guild names are their founders' words, never markup.
class GuildLeaderboardPanelPresenter final : public PanelPresenter<GuildLeaderBoardsPanelView> {
public:
    static constexpr int ShownGuilds = 200;

    void Initialize() override;
    Task<> OpenAsync() override;
    Task<> CloseAsync() override;

    /// The sum of the members' highest normal and hard chapters.
    static int TotalOwnGuildProgression(const GuildInfo* guild);

private:
    void InitializeView() override;
    void ResetCacheIfGuildProgressed();
    bool LeaderboardAlreadyLoaded() const;
    Task<> LoadLeaderboard();
    void Populate();
    void InternalPopulate(GuildLeaderboardEntryView& view, const GuildLeaderboardDTO& row);
    GuildLeaderboardDTO NoScoreRegistered() const;

    IGuildModel& _guildModel = Inject();
    IScrollContentControllerFactory<GuildLeaderboardEntryView>& _lists = Inject();
    IHudResourcesPresenterFactory& _resources = Inject();
    IAnalyticsService& _analytics = Inject();
    const IClock& _clock = Inject();
    TransientDisposer _load{Lifetime()};
    ScrollContentController<GuildLeaderboardEntryView>* _list = nullptr;
    std::vector<GuildLeaderboardDTO> _rows;
    DateTimeOffset _lastLoadedTime = DateTimeOffset::MinValue();
    int _lastGuildScore = 0;
};

} // namespace brackwold
