/*
 * Builds the catalogue's indexes once, at construction, and answers two lookups on top of them.
 * Each authored entry is copied and given this platform's store id, and is indexed only if that id
 * is not empty.
 */
#include "game/shop/catalogue/iap_catalogue.h"

#include "game/app/platform/i_platform_provider.h"
#include "game/economy/item_catalog.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

IapCatalogue::IapCatalogue(const IapCatalogueConfig& config, PlatformType platform,
                           std::optional<int> guildOfferTeamBonusId)
    : _enableIaps(config.EnableIaps), _iaps(config.Iaps), _validOffersForScenes(config.ValidOffersForScenes) {
    // Taken by reference, since the indexes keep the addresses of the elements in _iaps.
    for (IapDefinitionData& entry : _iaps) {
        entry.ResolveStoreId(platform);
        // Done before the skip below, so the unsold entries in Iaps() are rewritten too.
        if (guildOfferTeamBonusId)
            entry.SanitizePayout(*guildOfferTeamBonusId);
        if (entry.StoreId().empty())
            continue;
        // The content check refuses repeated ids; here the first one wins.
        _byId.TryAdd(entry.Id(), &entry);
        _byStoreId.TryAdd(entry.StoreId(), &entry);
        _byType[entry.IapType()].push_back(&entry);
    }
}

PlatformType IapCatalogue::InjectedPlatform() {
    const IPlatformProvider& platform = Inject();
    return platform.RuntimePlatform();
}

int IapCatalogue::InjectedTeamBonusId() {
    const ItemCatalog& items = Inject();
    return items.GetCustomItemTypeId(CustomItemType::GuildOfferTeamBonus);
}

// Throws also for a kind that is authored but not sold on this platform, as the index leaves such
// entries out.
const IIapDefinitionData& IIapCatalogue::FirstOfType(IapType type) const {
    const Entries* entries = IapsByIapType().Find(type);
    if (!entries || entries->empty())
        throw std::logic_error(fmt::format("The catalogue has no offer of kind {}", type));
    return *entries->front();
}

bool IIapCatalogue::IsValidOfferForScene(SceneIndex scene, IapType type) const {
    const std::vector<ValidOffersForSceneDefinition>& scenes = ValidOffersForScenes();
    const auto entry = std::ranges::find(scenes, scene, &ValidOffersForSceneDefinition::Scene);
    // A scene without an entry allows everything, while an entry with an empty list allows
    // nothing.
    return entry == scenes.end() || std::ranges::find(entry->ValidIapTypes(), type) != entry->ValidIapTypes().end();
}

} // namespace brackwold
