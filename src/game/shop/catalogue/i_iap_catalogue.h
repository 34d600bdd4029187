#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/shop/catalogue/iap_definition_data.h"

#include <vector>

namespace brackwold {

/// The kinds of offers that the offer pop-ups may show in one scene.
class ValidOffersForSceneDefinition {
public:
    SceneIndex Scene() const { return _scene; }
    const std::vector<IapType>& ValidIapTypes() const { return _validIapTypes; }

private:
    SceneIndex _scene{};
    std::vector<IapType> _validIapTypes;

public:
    RECORD(ValidOffersForSceneDefinition, _scene, _validIapTypes);
};

/// Every real-money offer of the game. The three indexes hold only the entries that are sold on this platform.
class IIapCatalogue {
public:
    using Entries = std::vector<const IIapDefinitionData*>;

    virtual ~IIapCatalogue() = default;

    virtual const OrderedDictionary<int, const IIapDefinitionData*>& IapsById() const = 0;
    virtual const OrderedDictionary<std::string, const IIapDefinitionData*>& IapsByStoreIdDictionary() const = 0;
    /// Each list in authored order. A kind without entries has no key.
    virtual const OrderedDictionary<IapType, Entries>& IapsByIapType() const = 0;
    /// Every entry as authored, also those that no store sells here.
    virtual const std::vector<IapDefinitionData>& Iaps() const = 0;
    /// While false, the store is never started.
    virtual bool EnableIaps() const = 0;
    virtual const std::vector<ValidOffersForSceneDefinition>& ValidOffersForScenes() const = 0;

    /// The first entry of a kind that the game looks up directly, such as NoAds. Throws when there is none.
    const IIapDefinitionData& FirstOfType(IapType type) const;
    /// Whether the offer pop-ups may show an offer of the kind in the scene; a scene without a list allows every kind.
    bool IsValidOfferForScene(SceneIndex scene, IapType type) const;
};

} // namespace brackwold
