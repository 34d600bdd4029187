/*
 * Binds the persistence classes to the container. InstallSavegameService has to run before
 * InstallSaving, because InstallSaving resolves ISavegameService while it is still binding and
 * ties its scope to the savegame that the service holds at that moment.
 */
#include "game/persistence/persistence_installer.h"

#include "base/inject/container.h"
#include "game/app/platform/device_identity.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/migrations/savegame_migrator.h"
#include "game/persistence/savegame_factory.h"
#include "game/persistence/savegame_loader.h"
#include "game/persistence/savegame_metadata_updater.h"
#include "game/persistence/savegame_save_scheduler.h"
#include "game/persistence/savegame_service.h"
#include "game/persistence/storage_notices.h"
#include "game/persistence/string_transcoder.h"

namespace brackwold {

void InstallSavegameService(Container& container) {
    container.BindInterfacesAsSingleTo<DeviceIdentity>();
    container.BindInterfacesAsSingleTo<StringTranscoder>(BRACKWOLD_SAVEGAME_KEY);
    container.BindInterfacesAsSingleTo<SavegameFactory>();
    container.BindInterfacesAsSingleTo<SavegameMigrator>();
    container.BindInterfacesAsSingleTo<SavegameLoader>();
    container.BindInterfacesAsSingleTo<StorageNotices, IStorageNotices>();
    container.BindInterfacesAsSingleTo<SavegameService, ISavegameService>();
}

void InstallStorageNotices(Container& container) {
    container.BindInterfacesAsSingleTo<StorageNoticePresenter>();
}

void InstallSaving(Container& container) {
    // Savegame() gives the document that the service holds now, and a later Overwrite puts another
    // in its place. The shared pointer keeps this scope on one document, and the copy in the
    // lambda keeps the Metadata reference valid after such a replacement.
    const auto kept = container.Resolve<ISavegameService>().Savegame().shared_from_this();
    container.BindToMethod<SavegameMetadata>([kept](Container&) -> SavegameMetadata& { return kept->Metadata; });
    container.BindInterfacesAsSingleTo<BoundSavegame>(std::shared_ptr<const Savegame>(kept));
    container.BindInterfacesAsSingleTo<SavegameMetadataUpdater>();
    container.BindInterfacesAsSingleTo<SavegameSaveScheduler>();
}

} // namespace brackwold
