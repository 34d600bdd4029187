#pragma once

#include "engine/render/draw_batch.h"

#include <compare>
#include <map>

namespace brackwold {

/// The game's one shader, in variants that leave out what a batch doesn't use. A software rasteriser pays something
/// for every branch in every pixel, taken or not, so the variants matter there.
class GlProgram {
public:
    static constexpr int MaskSlot = DrawBatch::MaxTextures;

    /// Throws `std::runtime_error` when the driver refuses the shader, of which it makes the variant that comes first:
    /// that of all textures, or of one texture and plain sprites for draws that sample one at a time.
    explicit GlProgram(bool samplesOnePage);
    ~GlProgram();

    /// Selects the batch's variant and gives it the batch's state.
    void Use(const DrawBatch& batch);
    /// Selects the variant of one texture for the quads of the batch that sample the given slot, and gives it the
    /// batch's state. Quads that are all sprites without effects (`Shading::Sprite`) have a variant without the
    /// other kinds' branches.
    void UseOnly(const DrawBatch& batch, int slot, bool isPlain);

private:
    struct Variant {
        int Pages = 0;
        /// Whether there is a soft clip or a mask.
        bool Fades = false;
        bool IsPlain = false;

        auto operator<=>(const Variant&) const = default;
    };

    unsigned ProgramFor(const Variant& variant);
    void Use(const DrawBatch& batch, const Variant& variant, int onlySlot);

    std::map<Variant, unsigned> _programs;
};

} // namespace brackwold
