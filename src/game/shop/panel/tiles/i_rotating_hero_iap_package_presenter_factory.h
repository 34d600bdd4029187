#pragma once

namespace brackwold {

class IDisposer;
class Node;

/// The heroes overview's tile of the shop's hero of the day. The overview builds the tile from the template
/// "shop/tiles/hero_rotating_offer" and hands it here; the shop finds the offer and drives the tile until the disposer
/// ends. Without such an offer the tile stays hidden.
class IRotatingHeroIapPackagePresenterFactory {
public:
    static constexpr const char* TileTemplate = "shop/tiles/hero_rotating_offer";

    virtual ~IRotatingHeroIapPackagePresenterFactory() = default;
    virtual void Create(Node& tile, IDisposer& disposer) = 0;
};

} // namespace brackwold
