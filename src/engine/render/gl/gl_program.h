#pragma once

#include "engine/render/draw_batch.h"

#include <map>

namespace brackwold {

/// The game's one shader, in variants that leave out what a batch doesn't use. A software rasteriser pays something
/// for every branch in every pixel, taken or not, so the variants matter there.
class GlProgram {
public:
    static constexpr int MaskSlot = DrawBatch::MaxTextures;

    /// Throws `std::runtime_error` when the driver refuses the shader.
    GlProgram();
    ~GlProgram();

    /// Selects the batch's variant and gives it the batch's state.
    void Use(const DrawBatch& batch);
    /// Selects the variant of one texture for the quads of the batch that sample the given slot, and gives it the
    /// batch's state.
    void UseOnly(const DrawBatch& batch, int slot);

private:
    /// The number of textures, and whether there is a soft clip or a mask.
    using Variant = std::pair<int, bool>;

    unsigned ProgramFor(Variant variant);
    void Use(const DrawBatch& batch, int pages, int onlySlot);

    std::map<Variant, unsigned> _programs;
};

} // namespace brackwold
