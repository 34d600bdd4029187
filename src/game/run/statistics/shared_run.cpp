/*
 * Turns a run into chat text and back. Encoding nests two serialized records: the run becomes the
 * Content of an envelope that also holds the sender's version and the format number. Decoding
 * checks the envelope before it parses the content, so a run in another format is refused before
 * its fields are read.
 */
#include "game/run/statistics/shared_run.h"

#include "base/records/serialization.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/heroes/hero_config.h"

#include <algorithm>

namespace brackwold {

namespace {

template <typename Enum>
bool IsKnown(Enum value) {
    return std::ranges::count(EnumValues<Enum>(), value) > 0;
}

bool AreKnown(const std::vector<StatModifierDto>& modifiers) {
    return std::ranges::all_of(modifiers, [](const StatModifierDto& modifier) {
        return IsKnown(modifier.StatType) && IsKnown(modifier.OperationType);
    });
}

bool CanBeShown(const GameStatisticsDTO& run, const PowerUpsConfig& powerUps, const HeroConfig& heroes) {
    const auto isWeapon = [&](const PowerUpDto& entry) { return powerUps.FindWeaponConfig(entry.WeaponId) != nullptr; };
    const auto isTome = [&](const PowerUpDto& entry) {
        return std::ranges::count(powerUps.Tomes, entry.TomeId, &TomeData::TomeId) > 0;
    };
    // One unknown entry refuses the whole run. Empty lists pass, as does a run without shrine
    // modifiers. RunestoneAdventure is refused even though it is a known mode.
    return IsKnown(run.GameMode) && run.GameMode != GameMode::RunestoneAdventure && heroes.HeroesById.Find(run.Hero) &&
           std::ranges::all_of(run.Weapons, isWeapon) && std::ranges::all_of(run.Tomes, isTome) &&
           AreKnown(run.Modifiers.StatModifiers) && (!run.ShrineModifiers || AreKnown(*run.ShrineModifiers));
}

bool IsReadable(const ShareRunDTO& envelope, const Version& reader) {
    const std::optional<Version> sender = Version::TryParse(envelope.AppVersion);
    // The format number must match exactly, but the sender may be older. For a reader at 2.5,
    // senders at 2.5 and 1.9 pass and 2.6 does not. A version that fails to parse is refused
    // before it is dereferenced.
    return envelope.ShareRunVersion == GameStatisticsDTO::DTOShareRunVersion && sender &&
           std::pair(sender->Major, sender->Minor) <= std::pair(reader.Major, reader.Minor);
}

} // namespace

std::string EncodeSharedRun(const GameStatisticsDTO& snapshot, const Version& sender) {
    return Serialize(ShareRunDTO{sender.ToString(), GameStatisticsDTO::DTOShareRunVersion, Serialize(snapshot)});
}

std::optional<GameStatisticsDTO> DecodeSharedRun(std::string_view message, const Version& reader,
                                                 const PowerUpsConfig& powerUps, const HeroConfig& heroes) {
    try {
        const auto envelope = ParseRecord<ShareRunDTO>(message);
        if (!IsReadable(envelope, reader))
            return std::nullopt;
        auto run = ParseRecord<GameStatisticsDTO>(envelope.Content);
        return CanBeShown(run, powerUps, heroes) ? std::optional(std::move(run)) : std::nullopt;
    } catch (const DataError&) {
        // Covers both parses, that of the envelope and that of its content.
        return std::nullopt;
    }
}

} // namespace brackwold
