#pragma once

#include "base/reactive/observable.h"
#include "base/records/named_enum.h"

#include <string>

namespace brackwold {

/// What a player must know about their stored progress. `SavingFails` is told once when saves begin to fail, and
/// `SavingWorksAgain` once when one succeeds after that; the two at the start are told before anything is written.
NAMED_ENUM(StorageNoticeType, SavingFails, SavingWorksAgain, StartedOver, UpdateNeeded);

struct StorageNotice {
    StorageNoticeType Type = StorageNoticeType::SavingFails;
    /// Where the files concerned are, as the player would look for them: the data folder, or the unreadable files.
    std::string Where;
};

/// The one way to tell the player about files: whatever keeps progress (the savegame, later the cloud save) tells it
/// here, and the notice presenter shows it in the game's own words.
class IStorageNotices {
public:
    virtual ~IStorageNotices() = default;

    virtual void Tell(StorageNotice notice) = 0;
    virtual Observable<StorageNotice> OnTold() const = 0;
};

} // namespace brackwold
