#pragma once

#include "game/shop/packages/generic_offer_model.h"
#include "game/shop/packages/i_guild_event_offer_package_model.h"

namespace brackwold {

class ItemCatalog;

/// A guild event offer (kind 14), sold on the guild missions panel. It is the usual offer with the sums of what it
/// gives; its team bonus payout queues the gift to the guild.
class GuildEventOfferPackageModel final : public GenericOfferModel, public IGuildEventOfferPackageModel {
public:
    using Factory = IFactory<GuildEventOfferPackageModel&, const IapDefinitionData&>;

    explicit GuildEventOfferPackageModel(const IapDefinitionData& definition) : GenericOfferModel(definition) {}

    const ItemList& GuildPayout() const override;
    std::int64_t AmountOwnTickets() const override;
    std::int64_t AmountGuildTickets() const override;
    std::int64_t AmountOfGems() const override;

private:
    const ItemCatalog& _catalog = Inject();
};

} // namespace brackwold
