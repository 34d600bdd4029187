/*
 * Holds the catalogue's own copy of the authored offers and three indexes of pointers into it. The
 * constructor fills them all and the accessors hand out const references, which stay valid as long
 * as the catalogue does.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/catalogue/i_iap_catalogue.h"

#include <optional>

namespace brackwold {

class IPlatformProvider;

/// The catalogue as config/shop/iap_catalogue authors it.
struct IapCatalogueConfig {
    bool EnableIaps = true;
    std::vector<IapDefinitionData> Iaps;
    std::vector<ValidOffersForSceneDefinition> ValidOffersForScenes;

    RECORD(IapCatalogueConfig, EnableIaps, Iaps, ValidOffersForScenes);
};

/// Indexes the authored entries by id, store id and kind, with the store ids of this platform.
class IapCatalogue final : public IIapCatalogue {
public:
    /// Without the team bonus's item id, no payout is rewritten.
    IapCatalogue(const IapCatalogueConfig& config, PlatformType platform,
                 std::optional<int> guildOfferTeamBonusId = {});
    // The helpers are static because they run before any member of the catalogue exists.
    IapCatalogue() : IapCatalogue(InjectedConfig(), InjectedPlatform(), InjectedTeamBonusId()) {}

    const OrderedDictionary<int, const IIapDefinitionData*>& IapsById() const override { return _byId; }
    const OrderedDictionary<std::string, const IIapDefinitionData*>& IapsByStoreIdDictionary() const override {
        return _byStoreId;
    }
    const OrderedDictionary<IapType, Entries>& IapsByIapType() const override { return _byType; }
    const std::vector<IapDefinitionData>& Iaps() const override { return _iaps; }
    bool EnableIaps() const override { return _enableIaps; }
    const std::vector<ValidOffersForSceneDefinition>& ValidOffersForScenes() const override {
        return _validOffersForScenes;
    }

private:
    // A reference is enough, as the constructor copies the parts that it keeps.
    static const IapCatalogueConfig& InjectedConfig() { return Inject(); }
    // Defined in the .cpp file, so this header needs just the declaration of IPlatformProvider.
    static PlatformType InjectedPlatform();
    static int InjectedTeamBonusId();

    bool _enableIaps;
    // Must not grow or shrink after construction, or the pointers in the indexes below could
    // dangle.
    std::vector<IapDefinitionData> _iaps;
    std::vector<ValidOffersForSceneDefinition> _validOffersForScenes;
    OrderedDictionary<int, const IIapDefinitionData*> _byId;
    OrderedDictionary<std::string, const IIapDefinitionData*> _byStoreId;
    OrderedDictionary<IapType, Entries> _byType;
};

} // namespace brackwold
