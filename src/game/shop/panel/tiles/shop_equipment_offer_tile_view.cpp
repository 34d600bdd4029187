/*
 * Shows the value badge only for values above one and gives all the tile's particle emitters the
 * same start colour.
 */
#include "game/shop/panel/tiles/shop_equipment_offer_tile_view.h"

#include "engine/particles/particle_emitter.h"
#include "game/ui/format/formatter.h"

namespace brackwold {

// At 0 or 1 the badge is hidden, though its text is still written.
void ShopEquipmentOfferTileView::OfferValue(int value) {
    _offerGrp->SetActive(value > 1);
    _offerValue->SetText(Formatter::OfferValue(value));
}

void ShopEquipmentOfferTileView::ParticleColor(Color color) {
    for (ParticleEmitter* particles : _particleSystems)
        particles->SetStartColor(color, false);
}

} // namespace brackwold
