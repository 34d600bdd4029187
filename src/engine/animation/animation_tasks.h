#pragma once

#include "base/tasks/waits.h"
#include "engine/animation/track_entry.h"

namespace brackwold {

/// Completes once the entry is complete: `co_await AnimationEndAsTask(_rig->Play("attack"), token);`
inline Task<> AnimationEndAsTask(TrackEntryPtr entry, CancellationToken token = {}) {
    return AwaitUntil([entry = std::move(entry)] { return entry->IsComplete(); }, std::move(token));
}

} // namespace brackwold
