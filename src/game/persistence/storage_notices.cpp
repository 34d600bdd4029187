/*
 * Puts storage notices into translated words and shows them. The presenter starts a separate Ask
 * task for each notice told, which waits for a scene load to finish and then shows a toaster or a
 * dialog.
 */
#include "game/persistence/storage_notices.h"

#include "base/format/format_text.h"
#include "base/tasks/waits.h"
#include "engine/application.h"
#include "engine/text/rich_text.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/localisation/script_localization.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

using enum StorageNoticeType;

std::string_view TermOf(StorageNoticeType type) {
    switch (type) {
    case SavingFails: return "saving_fails";
    case SavingWorksAgain: return "saving_works_again";
    case StartedOver: return "started_over";
    case UpdateNeeded: return "update_needed";
    }
    return "";
}

} // namespace

StorageNoticeText DescribeNotice(const StorageNotice& notice) {
    const std::string term(TermOf(notice.Type));
    const bool isTheEnd = notice.Type == UpdateNeeded;
    // For StartedOver the term is started_over: the title comes from started_over_title, the body
    // from started_over and the button from continue. SavingWorksAgain gets no title, as its
    // toaster shows the body alone.
    return {.Title = notice.Type == SavingWorksAgain ? std::string() : Translate(term + "_title"),
            .Body = FormatText(Translate(term), EscapeRichText(notice.Where)),
            .Button = Translate(isTheEnd                     ? "quit"
                                : notice.Type == StartedOver ? "continue"
                                                             : "ok")};
}

void StorageNoticePresenter::Initialize() {
    _notices.OnTold().Subscribe([this](const StorageNotice& notice) { Ask(notice).Forget(); }).AddTo(_disposer);
}

// The notice is taken by value because the coroutine may be suspended long after the reference
// given to the subscriber has ended.
Task<> StorageNoticePresenter::Ask(StorageNotice notice) {
    // Waits only while a scene is loading; otherwise the next initialised scene might be far off
    // and the notice would be held back until then.
    if (_scenes.Loading())
        co_await FirstValue(_scenes.OnSceneInitialized());
    const StorageNoticeText text = DescribeNotice(notice);
    if (notice.Type == SavingWorksAgain) {
        _messages.ShowToaster(text.Body);
        co_return;
    }
    const bool isAnswered = co_await _messages.AskForConfirmationAsync(text.Title, text.Body, text.Button, SpriteRef(),
                                                                       CancellationToken());
    // Quits only when an UpdateNeeded dialog was answered; the other dialogs just close.
    if (isAnswered && notice.Type == UpdateNeeded)
        _application.Quit();
}

} // namespace brackwold
