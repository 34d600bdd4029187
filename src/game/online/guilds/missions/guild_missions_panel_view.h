#pragma once

#include "base/math/color.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/input/screen.h"
#include "engine/text/label.h"
#include "game/online/guilds/missions/guild_base_view.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

/// One reward marker of the track: the points that reach it and the tokens it pays. The reached one stands out; the
/// others are dimmed.
class GuildMissionProgressRewardView final : public Component {
public:
    Widget& RectTransform() const { return *_rectTransform; }
    void SetReward(int tokens) { _reward->SetText(Formatter::Amount(tokens)); }
    void SetRequirement(int points) { _requirement->SetText(Formatter::Amount(points)); }
    void SetIsActive(bool active);

private:
    Widget* _rectTransform = nullptr;
    Widget* _rewardTransform = nullptr;
    Label* _reward = nullptr;
    Label* _requirement = nullptr;
    Node* _pointer = nullptr;
    std::vector<Widget*> _graphics;
    std::vector<Color> _originalColors;

public:
    COMPONENT(GuildMissionProgressRewardView, _rectTransform, _rewardTransform, _reward, _requirement, _pointer,
              _graphics);
};

/// The mission's area, its blessings and curses, and the guild event offer's button.
class GuildMissionDetailsView final : public Component {
public:
    void SetBlessingsText(const std::string& text) { _blessingsText->SetText(text); }
    void SetCursesText(const std::string& text) { _cursesText->SetText(text); }
    void SetAreaIcon(const SpriteRef& sprite) { _areaIcon->SetSprite(sprite); }
    ReactiveButton& OfferButton() const { return *_offerButton; }

private:
    Label* _blessingsText = nullptr;
    Label* _cursesText = nullptr;
    Image* _areaIcon = nullptr;
    ReactiveButton* _offerButton = nullptr;

public:
    COMPONENT(GuildMissionDetailsView, _blessingsText, _cursesText, _areaIcon, _offerButton);
};

/// The guild missions: the guild's score on its league's reward track, the leagues on either side, the mission's
/// details in one of three layouts by the screen's shape, and the shared frame.
class GuildMissionsPanelView final : public PanelView {
public:
    GuildBaseView& BaseView() const { return *_baseView; }
    void SetProgressHandleText(const std::string& text) { _progressHandleText->SetText(text); }
    Widget& ProgressHandleTextTransform() const { return *_progressHandleText; }
    void SetCurrentGuildLeague(int league) { _currentGuildLeague->SetText(Formatter::Amount(league)); }
    void SetNextGuildLeague(int league) { _nextGuildLeague->SetText(Formatter::Amount(league)); }
    Widget& SliderTransform() const { return *_sliderTransform; }
    Widget& SliderHandleArea() const { return *_sliderHandleArea; }
    ProgressBar& ProgressSlider() const { return *_progressSlider; }
    ScrollView& ProgressScrollRect() const { return *_progressScrollRect; }
    Node& RewardsContainer() const { return *_rewardsContainer; }
    const std::vector<GuildMissionDetailsView*>& DetailsViews() const { return _detailsViews; }
    void SetNotificationActive(bool active) { _notificationGroup->SetActive(active); }
    void SetBlessingsText(const std::string& text);
    void SetCursesText(const std::string& text);
    void SetAreaIcon(const SpriteRef& sprite);

    /// Exactly one of the three layouts shows: the narrowest screens take the third, the wide ones the first.
    static int LayoutForAspectRatio(float ratio, float minimum, float minimum2);

    void Awake() override;
    void Update() override;

private:
    GuildBaseView* _baseView = nullptr;
    Label* _progressHandleText = nullptr;
    Label* _currentGuildLeague = nullptr;
    Label* _nextGuildLeague = nullptr;
    Widget* _sliderTransform = nullptr;
    Widget* _sliderHandleArea = nullptr;
    ProgressBar* _progressSlider = nullptr;
    ScrollView* _progressScrollRect = nullptr;
    Node* _rewardsContainer = nullptr;
    GuildMissionDetailsView* _layout1 = nullptr;
    GuildMissionDetailsView* _layout2 = nullptr;
    GuildMissionDetailsView* _layout3 = nullptr;
    float _minimumAspectRatio = 0.52f;
    float _minimumAspectRatio2 = 0.416f;
    Node* _notificationGroup = nullptr;
    std::vector<GuildMissionDetailsView*> _detailsViews;
    const Screen& _screen = Inject();

public:
    COMPONENT(GuildMissionsPanelView, _baseView, _progressHandleText, _currentGuildLeague, _nextGuildLeague,
              _sliderTransform, _sliderHandleArea, _progressSlider, _progressScrollRect, _rewardsContainer, _layout1,
              _layout2, _layout3, _minimumAspectRatio, _minimumAspectRatio2, _notificationGroup);
};

} // namespace brackwold
