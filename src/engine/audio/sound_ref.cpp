/*
 * Checks a stored name against the catalog only while assets are being loaded; an empty name
 * passes as no sound.
 */
#include "engine/audio/sound_ref.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound_catalog.h"

namespace brackwold {

SoundRef SoundRef::FromStored(const std::string& name) {
    Assets* assets = Assets::BeingLoaded();
    if (assets && !name.empty() && !assets->Shared<SoundCatalog>().Find(name))
        throw std::invalid_argument(fmt::format("there is no sound named \"{}\"", name));
    return name;
}

} // namespace brackwold
