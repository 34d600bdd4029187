/*
 * Reads the baked index, pairs of a name and a length, into a map whose entries stay in place, so
 * pointers from `Find` last as long as the catalog.
 */
#include "engine/audio/sound_catalog.h"

#include "engine/assets/assets.h"

#include <sstream>

namespace brackwold {

SoundCatalog::SoundCatalog(Assets& assets) {
    constexpr const char* Index = "baked/audio/index.txt";
    std::istringstream lines(assets.Read(Index));
    for (SoundClip clip; lines >> clip.Name >> clip.Seconds;)
        _clips.emplace(clip.Name, clip);
    if (!lines.eof())
        throw ContentError(Index, static_cast<int>(_clips.size()) + 1, "expected a name and a length");
}

const SoundClip* SoundCatalog::Find(const SoundRef& sound) const {
    const auto found = _clips.find(sound.Name);
    return found == _clips.end() ? nullptr : &found->second;
}

std::vector<SoundRef> SoundCatalog::VariantsOf(const SoundRef& sound) const {
    std::vector<SoundRef> variants;
    // The count so far is the next suffix: after "hit" comes "hit_1", then "hit_2". The first gap
    // ends the list.
    for (SoundRef next = sound; Find(next); next = fmt::format("{}_{}", sound.Name, variants.size()))
        variants.push_back(next);
    return variants;
}

} // namespace brackwold
