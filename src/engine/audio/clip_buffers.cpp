/*
 * Keeps device buffers by clip name in a list ordered by last play, with a map into it for lookup.
 * `Take` and `Drop` count the holders, and both end in `Trim` when the kept bytes may have to
 * shrink.
 */
#include "engine/audio/clip_buffers.h"

#include "engine/audio/sound_catalog.h"
#include "engine/audio/wave_stream.h"

#include <vector>

#include <AL/al.h>

namespace brackwold {

ClipBuffers::ClipBuffers(Assets& assets, std::size_t budgetBytes) : _assets(assets), _budgetBytes(budgetBytes) {}

ClipBuffers::~ClipBuffers() {
    for (const Kept& kept : _kept)
        alDeleteBuffers(1, &kept.Buffer);
}

unsigned ClipBuffers::Take(const SoundClip& clip) {
    if (const auto found = _byName.find(clip.Name); found != _byName.end()) {
        // Moving the node to the end leaves its iterator valid, so the map needs no change.
        _kept.splice(_kept.end(), _kept, found->second);
        ++found->second->Holders;
        return found->second->Buffer;
    }

    // An unreadable clip throws here, before a buffer is made or anything recorded.
    WaveStream samples(_assets, clip.File(), false);
    std::vector<char> bytes(samples.DataBytes());
    bytes.resize(samples.Read(bytes));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, bytes.data(),
                 static_cast<ALsizei>(bytes.size()), samples.Rate());

    // Entered with one holder, so the `Trim` below cannot delete the buffer about to be returned.
    _byName[clip.Name] = _kept.insert(_kept.end(), {clip.Name, buffer, bytes.size(), 1});
    _bytes += bytes.size();
    Trim();
    return buffer;
}

void ClipBuffers::Drop(const std::string& name) {
    const auto found = _byName.find(name);
    if (found == _byName.end() || found->second->Holders == 0)
        return;
    --found->second->Holders;
    Trim();
}

void ClipBuffers::Trim() {
    for (auto kept = _kept.begin(); kept != _kept.end() && _bytes > _budgetBytes;) {
        if (kept->Holders > 0) {
            ++kept;
            continue;
        }
        alDeleteBuffers(1, &kept->Buffer);
        _bytes -= kept->Bytes;
        _byName.erase(kept->Name);
        kept = _kept.erase(kept);
    }
}

} // namespace brackwold
