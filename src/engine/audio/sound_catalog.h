#pragma once

#include "engine/audio/sound_ref.h"

#include <map>
#include <vector>

namespace brackwold {

class Assets;

/// A baked sound. Its samples stay on disk until a device wants them.
struct SoundClip {
    std::string Name;
    float Seconds = 0;

    std::string File() const { return "baked/audio/" + Name + ".wav"; }
};

/// Every baked sound, by name.
class SoundCatalog {
public:
    explicit SoundCatalog(Assets& assets);

    /// Null for an unknown name.
    const SoundClip* Find(const SoundRef& sound) const;

    /// The sound itself and then NAME_1, NAME_2 and so on, as far as they exist.
    std::vector<SoundRef> VariantsOf(const SoundRef& sound) const;

private:
    std::map<std::string, SoundClip> _clips;
};

} // namespace brackwold
