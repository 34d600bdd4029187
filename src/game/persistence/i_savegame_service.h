#pragma once

#include "base/reactive/observable.h"
#include "game/persistence/i_storage_notices.h"
#include "game/persistence/load_savegame_event.h"

#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

/// Holds the savegame, which it loads when it is first resolved. Features reach their part through BindSavegame, change
/// it in place, and leave saving to the scheduler.
class ISavegameService {
public:
    virtual ~ISavegameService() = default;

    virtual brackwold::Savegame& Savegame() = 0;

    /// The last chance to write into a section.
    virtual Observable<Unit> OnBeforeSave() const = 0;

    /// Writes the preferences and the whole document now. A failure is logged, leaves the old files whole, and is
    /// told to the player once, until a save succeeds again. Nothing is written while the game must be updated.
    /// True when at least one of the two files holds the document now.
    virtual bool Save() = 0;

    /// What the player must read before the first save, if anything: that the savegame did not load and a new one
    /// begins, or that it belongs to a newer version of the game.
    virtual std::optional<StorageNotice> StartNotice() const = 0;

    /// Adopts and saves a text of any supported version, plain or enciphered. Reload the savegame scene afterwards:
    /// until then the features keep the old sections. False, with nothing changed, when the text does not load.
    virtual bool Overwrite(std::string_view savegameString) = 0;

    virtual std::string CreateSavegameJsonString(bool encoded) const = 0;

    /// Reads a text without adopting it.
    virtual LoadSavegameEvent Load(std::string_view savegameString) const = 0;
};

} // namespace brackwold
