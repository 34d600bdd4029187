/*
 * Decides whether an unasked panel may open, and which waiting owner goes first. MayOpen only
 * reads; the launch's and the hour's counts move in Opened, so an owner that opens a panel must
 * report it there. Held times and their reasons sit in two savegame dictionaries under the same
 * panel name, which Hold and Release keep in step. GoesFirst reads those times afresh on each
 * call, so a hold or release changes the order at once.
 */
#include "game/shop/offers/unasked/unasked_panels_model.h"

#include "base/time/time_span.h"
#include "game/app/time/i_time_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/game_mode.h"
#include "game/shop/offers/unasked/unasked_panels_config.h"
#include "game/shop/offers/unasked/unasked_panels_savegame.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace brackwold {

bool UnaskedPanelsModel::MayOpen(bool waitsOnlyForTheFirstRuns) const {
    // Each won run opens the next chapter: a campaign past the quiet runs' reach was not played in them alone.
    const bool isNew = _progress.RunsStarted().Value() <= _config.QuietRuns &&
                       _progress.GetHighestUnlockedChapter(GameMode::Normal) <= _config.QuietRuns + 1;
    // With QuietRuns at 3, three started runs and chapter 4 still count as new; a fourth started
    // run, or chapter 5 alone, ends it.
    if (isNew)
        return false;
    if (waitsOnlyForTheFirstRuns)
        return true;
    if (_openedThisLaunch >= _config.PerLaunch)
        return false;
    const std::int64_t now = _time.UtcNow().UtcTicks();
    const std::int64_t hourAgo = now - TimeSpan::FromHours(1).Ticks();
    // An opening exactly an hour old no longer counts, nor does one stamped later than now, as
    // after the device's clock was set back.
    const auto inTheHour = std::ranges::count_if(
        _savegame.OpenedTicks, [hourAgo, now](std::int64_t ticks) { return ticks > hourAgo && ticks <= now; });
    return inTheHour < _config.PerHour;
}

void UnaskedPanelsModel::Opened(std::string_view heldAs) {
    ++_openedThisLaunch;
    std::vector<std::int64_t>& opened = _savegame.OpenedTicks;
    opened.push_back(_time.UtcNow().UtcTicks());
    // The hour's check needs no more than PerHour entries. The floor of 1 also keeps a negative
    // setting from turning into a huge size in the cast.
    const auto keep = static_cast<std::size_t>(std::max(_config.PerHour, 1));
    if (opened.size() > keep)
        opened.erase(opened.begin(), opened.end() - static_cast<std::ptrdiff_t>(keep));
    if (!heldAs.empty())
        Release(heldAs);
}

// A panel held for nothing reads back as an empty string, which equals an empty heldFor, so
// repeating either kind of hold keeps the first time.
void UnaskedPanelsModel::Hold(std::string_view panel, std::string_view heldFor) {
    if (_savegame.Held.ContainsKey(panel) && HeldFor(panel) == heldFor)
        return;
    // Clears both entries first, so that an old reason can't outlive a new hold that has none.
    Release(panel);
    _savegame.Held.Add(std::string(panel), _time.UtcNow().UtcTicks());
    if (!heldFor.empty())
        _savegame.HeldFor.Add(std::string(panel), std::string(heldFor));
}

void UnaskedPanelsModel::Release(std::string_view panel) {
    _savegame.Held.Remove(panel);
    _savegame.HeldFor.Remove(panel);
}

std::optional<std::string> UnaskedPanelsModel::HeldFor(std::string_view panel) const {
    if (!_savegame.Held.ContainsKey(panel))
        return std::nullopt;
    const std::string* heldFor = _savegame.HeldFor.Find(panel);
    // Held without a reason gives an empty string, distinct from the nullopt of a panel not held.
    return heldFor ? *heldFor : std::string();
}

bool UnaskedPanelsModel::IsHeld(std::string_view panel) const {
    return _savegame.Held.ContainsKey(panel);
}

void UnaskedPanelsModel::Contend(std::string_view owner, std::vector<std::string> heldAs) {
    const auto found = std::ranges::find(_contenders, owner, &Contender::Owner);
    // Only the names are replaced; the turn stays, so asking again doesn't cost the owner its
    // place. After Withdraw it would get a new, later turn.
    if (found != _contenders.end())
        found->HeldAs = std::move(heldAs);
    else
        _contenders.push_back({std::string(owner), std::move(heldAs), _turns++});
}

void UnaskedPanelsModel::Withdraw(std::string_view owner) {
    std::erase_if(_contenders, [owner](const Contender& contender) { return contender.Owner == owner; });
}

std::int64_t UnaskedPanelsModel::HeldSince(const Contender& contender) const {
    // Names not held now are skipped; with none held, the maximum ranks the owner behind those
    // with a held panel.
    std::int64_t since = std::numeric_limits<std::int64_t>::max();
    for (const std::string& panel : contender.HeldAs)
        if (const std::int64_t* held = _savegame.Held.Find(panel))
            since = std::min(since, *held);
    return since;
}

bool UnaskedPanelsModel::GoesFirst(std::string_view owner) const {
    const auto self = std::ranges::find(_contenders, owner, &Contender::Owner);
    if (self == _contenders.end())
        return _contenders.empty();
    // The held time decides first, then the turn. An owner on turn 0 with nothing held loses to
    // one on turn 1 held since tick 500, as (500, 1) is less than (max, 0).
    const auto rank = [this](const Contender& contender) { return std::tuple(HeldSince(contender), contender.Turn); };
    return std::ranges::none_of(_contenders, [&](const Contender& other) { return rank(other) < rank(*self); });
}

} // namespace brackwold
