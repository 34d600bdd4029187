#pragma once

#include "base/inject/inject.h"

namespace brackwold {

class IAdventurePersistence;
class IBattlePassPersistence;
class IEnvironmentProvider;
class ILocalizationService;
class IPlatformProvider;
class IProgressPersistence;
class ISavegameService;
class IUserIapGroupInfoProvider;
struct InboxMessageData;

/// Judges a global message's filters by what the device knows of the player: the game's version, the chapter, the
/// spending group, the platform, the savegame's age and play time, the passes and the language. The service judges
/// those that it knows again before it pays a claim.
class InboxMessageFilters final {
public:
    /// Whether every filter holds. One that does not read, of a kind or comparison that does not exist, fails.
    bool Admit(const InboxMessageData& message) const;

private:
    const IEnvironmentProvider& _environment = Inject();
    IProgressPersistence& _progress = Inject();
    const IUserIapGroupInfoProvider& _spendGroup = Inject();
    const IPlatformProvider& _platform = Inject();
    ISavegameService& _savegames = Inject();
    IBattlePassPersistence& _battlePass = Inject();
    IAdventurePersistence& _adventure = Inject();
    const ILocalizationService& _localization = Inject();
};

} // namespace brackwold
