/*
 * Checks a stored name against the shared catalog only during loading; at other times an unknown
 * name passes, for SpriteCatalog::Get to report.
 */
#include "engine/render/sprite_ref.h"

#include "engine/assets/assets.h"
#include "engine/render/sprite_catalog.h"

namespace brackwold {

SpriteRef SpriteRef::FromStored(const std::string& name) {
    Assets* assets = Assets::BeingLoaded();
    if (assets && !name.empty() && !assets->Shared<SpriteCatalog>().Find(name))
        throw std::invalid_argument(fmt::format("there is no sprite \"{}\"", name));
    return name;
}

} // namespace brackwold
