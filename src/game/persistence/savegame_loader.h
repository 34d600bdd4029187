#pragma once

#include "base/inject/inject.h"
#include "base/json/json_fwd.h"
#include "game/persistence/load_savegame_event.h"

#include <string_view>

namespace brackwold {

class SavegameMigrator;
class SavegameStorage;
class StringTranscoder;

/// Turns a plain or enciphered text of any supported version into a current savegame. Whatever the text holds, the
/// outcome is an event and never an exception.
class SavegameLoader {
public:
    LoadSavegameEvent Load(std::string_view savegameString) const;
    LoadSavegameEvent Load(const SavegameStorage& storage) const;

private:
    LoadSavegameEvent LoadDocument(Json& document) const;

    const StringTranscoder& _transcoder = Inject();
    const SavegameMigrator& _migrator = Inject();
};

} // namespace brackwold
