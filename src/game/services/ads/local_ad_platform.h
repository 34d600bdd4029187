#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/subject.h"
#include "game/services/ads/ad_card_view.h"
#include "game/services/ads/i_ad_platform.h"
#include "game/ui/panels/panel_presenter.h"

namespace brackwold {

class ITimeProvider;

struct LocalAdsConfig {
    /// The headline and the body are terms.
    struct Card {
        SpriteRef Picture;
        std::string Headline;
        std::string Body;

        RECORD(Card, Picture, Headline, Body);
    };

    float WatchSeconds = 0;
    std::vector<Card> Cards;

    RECORD(LocalAdsConfig, WatchSeconds, Required(Cards));
};

/// The ads of a device without an ad network: a labelled card that closes by itself once it has been watched, and that
/// the player may close sooner. It earns nothing.
class LocalAdPlatform final : public PanelPresenter<AdCardView>, public IAdPlatform {
public:
    void Initialize() override;

    Task<> Start(std::string, std::string) override { return CompletedTask(); }
    void Load(AdType type, const std::string& unitId) override;
    bool IsReady(AdType type) const override { return !_showing && _loadedUnits.ContainsKey(type); }
    void Show(AdType type, const std::string& placement) override;
    Observable<AdPlatformEvent> OnEvent() const override { return _events; }

private:
    struct Showing {
        AdType Type{};
        AdInfo Info;
        float SecondsWatched = 0;
    };

    void OnBeforeOpen() override;
    void CountDown();
    void Finish();

    const LocalAdsConfig& _config = Inject();
    ITimeProvider& _time = Inject();
    OrderedDictionary<AdType, std::string> _loadedUnits;
    std::optional<Showing> _showing;
    std::size_t _cardsShown = 0;
    Subject<AdPlatformEvent> _events;
};

} // namespace brackwold
