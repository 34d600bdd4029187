#pragma once

namespace brackwold {

struct Sprite;

/// What a slot shows. Without a sprite it shows nothing.
struct Attachment {
    const Sprite* Picture = nullptr;
    bool Mirrored = false;
};

} // namespace brackwold
