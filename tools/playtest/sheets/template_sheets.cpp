#include "engine/assets/assets.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/scene/template_ref.h"
#include "playtest/core/gallery.h"

namespace brackwold {
namespace {

/// An effect as it looks a moment after it starts. One that streams for as long as it lasts starts full, as it would
/// look after a while, since the moment that suits a burst shows only its first few particles.
void ShowEffect(Node& place, const std::string& name) {
    for (ParticleEmitter* emitter : place.Instantiate("effects/" + name).GetAllInChildren<ParticleEmitter>())
        emitter->Prewarm |= emitter->Loop;
}

void AddEffects(Gallery& gallery) {
    std::vector<SheetCell> cells;
    for (const std::string& name : gallery.Content().Names("templates/effects", ".xml"))
        cells.push_back({name, [name](Node& place) { ShowEffect(place, name); }});
    gallery.AddSheet("effects", cells, {.CellUnits = 7, .Seconds = 0.2f});
}

/// The templates in that folder exist to be looked at, and need no code of their own.
void AddSamples(Gallery& gallery) {
    for (const std::string& name : gallery.Content().Names("templates/gallery", ".xml"))
        gallery.AddTemplate("samples/" + name, "gallery/" + name);
}

const Registered<GallerySection> Effects({"effects", AddEffects});
const Registered<GallerySection> Samples({"samples", AddSamples});

} // namespace
} // namespace brackwold
