/*
 * Fills in the notice, shows it and waits for one click, then either hides it or quits the game.
 */
#include "game/app/startup/savegame_notice_view.h"

#include "base/tasks/waits.h"
#include "engine/application.h"
#include "engine/canvas/button.h"
#include "engine/text/label.h"
#include "game/persistence/storage_notices.h"

namespace brackwold {

Task<> SavegameNoticeView::Tell(std::optional<StorageNotice> notice) {
    if (!notice)
        co_return;
    const StorageNoticeText text = DescribeNotice(*notice);
    _title->SetText(text.Title);
    _body->SetText(text.Body);
    _buttonLabel->SetText(text.Button);
    SetActive(true);
    co_await FirstValue(_button->OnClicked());
    if (notice->Type == StorageNoticeType::UpdateNeeded) {
        _application.Quit();
        // Should Quit return before the program ends, waiting on a stream that never fires keeps
        // the caller from booting on.
        co_await FirstValue(Observable<Unit>::Never());
    }
    SetActive(false);
}

} // namespace brackwold
