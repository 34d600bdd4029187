/*
 * Runs the one form that serves both founding a guild and changing it. CreateGuild and
 * EditGuildInfo fill the fields, show the button that fits and open the panel; InitializeView
 * wires the buttons to TryCreate and TryUpdate, which read the form back, await the guild model
 * behind the blocker and close on success. The language and banner pickers are separate panels
 * whose choices are kept in _selectedLanguage and _selectedBanner, not in the controls. Selectors
 * work by position, so IndexOf and At translate between a value and its place in an option list.
 */
#include "game/online/guilds/create/create_guild_panel.h"

#include "base/random/i_random.h"
#include "base/text/strings.h"
#include "engine/canvas/text_field.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/localisation/script_localization.h"
#include "game/meta/chapters/area_config.h"
#include "game/online/guilds/banner/i_guild_edit_banner_panel_presenter.h"
#include "game/online/guilds/guild_option_labels.h"
#include "game/online/guilds/guild_text_validators.h"
#include "game/online/guilds/guild_types.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/search/guild_search_panels.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/format/formatter.h"
#include "game/ui/messages/i_generic_message_service.h"

namespace brackwold {

namespace {

constexpr float ToastSeconds = 3;
constexpr int ChapterStep = 10;

// Gives -1 for a value the list lacks, such as a required chapter of 15 among steps of ten.
template <typename T>
int IndexOf(const std::vector<T>& list, const T& value) {
    const auto found = std::ranges::find(list, value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Clamps the selector's index, so that -1 reads the first entry and an index past the end the
// last. The list must hold at least one entry, or clamp's upper bound of -1 would lie below its
// lower bound of 0.
template <typename T>
T At(const std::vector<T>& list, const HorizontalSelector& selector) {
    const int index = std::clamp(selector.CurrentOptionIndex().Value(), 0, static_cast<int>(list.size()) - 1);
    return list[static_cast<std::size_t>(index)];
}

// Counts UTF-8 code points by leaving out continuation bytes, whose top two bits are 10: an e with
// an acute accent takes two bytes and counts as one. A letter written as a base and a combining
// accent counts as two.
int CountCharacters(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// An empty list gives 0 without drawing a number.
int RandomIndex(IRandom& random, std::size_t count) {
    return count == 0 ? 0 : random.Next(0, static_cast<int>(count));
}

bool SameBanner(const GuildBannerData& a, const GuildBannerData& b) {
    return a.Frame == b.Frame && a.FrameColor == b.FrameColor && a.BgPattern == b.BgPattern && a.BgColor == b.BgColor &&
           a.Icon == b.Icon;
}

// Treats an absent description or language as equal to an empty one. The user name takes part too,
// so a player renamed while the form is open makes the request differ.
bool SameRequest(const ChangeGuildInfoRequest& a, const ChangeGuildInfoRequest& b) {
    return a.GuildId == b.GuildId && a.UserName == b.UserName &&
           a.Description.value_or("") == b.Description.value_or("") &&
           a.Language.value_or("") == b.Language.value_or("") && a.GuildStatusType == b.GuildStatusType &&
           a.GuildActivityType == b.GuildActivityType && a.RequiredChapter == b.RequiredChapter &&
           SameBanner(a.Banner, b.Banner);
}

} // namespace

void CreateGuildPanelView::SetTitle(const std::string& text) {
    _title->SetText(text);
}

// Integer division rounds the last chapter down to a whole step: for 57, 57 / 10 * 10 is 50, and
// the list runs 0, 10, 20, 30, 40, 50. A last chapter of 0 still gives the entry 0.
CreateGuildPanelPresenter::CreateGuildPanelPresenter() {
    for (int chapter = 0; chapter <= _areas.LastChapter() / ChapterStep * ChapterStep; chapter += ChapterStep)
        _minChapterList.push_back(chapter);
}

void CreateGuildPanelPresenter::InitializeView() {
    CreateGuildPanelView& view = View();
    view.Name->SetValidator(&GuildNameValidator::Validate);
    view.Description->SetValidator(&GuildDescriptionValidator::Validate);
    view.Type->SetOptions(OptionLabels(_guildStatusTypes, [](GuildStatusType type) {
        return GuildTypesDefinitionExtensions::ToLocalizedString(type);
    }));
    view.Activity->SetOptions(OptionLabels(_guildActivityTypes, [](GuildActivityType activity) {
        return GuildTypesDefinitionExtensions::ToLocalizedString(activity);
    }));
    view.MinChapter->SetOptions(OptionLabels(_minChapterList, [](int chapter) { return Formatter::Amount(chapter); }));
    view.CreateButton->SetText(Formatter::Coins(static_cast<double>(_config.CreateGuildCost.Amount), true));

    view.SelectBannerButton->OnButtonClicked().Subscribe([this] { EditBanner().Forget(); }).AddTo(Lifetime());
    view.SelectLanguageButton->OnButtonClicked()
        .Subscribe(
            [this] { _languages.SelectLanguage([this](const std::string& code) { OnLanguageSelected(code); }, false); })
        .AddTo(Lifetime());
    view.CreateButton->OnButtonClicked().Subscribe([this] { TryCreate().Forget(); }).AddTo(Lifetime());
    // A press on the disabled button arrives here instead, so a player who cannot pay learns why.
    view.CreateButton->OnButtonClickedNonInteractable()
        .Subscribe([this] { _messages.ShowToaster(ScriptLocalization::not_enough_coins(), ToastSeconds); })
        .AddTo(Lifetime());
    view.UpdateButton->OnButtonClicked().Subscribe([this] { TryUpdate().Forget(); }).AddTo(Lifetime());
    // A founding whose answer the game gave up on may still have been made: the guild then arrives as the player's
    // membership, and the form is done with.
    _guildModel.State()
        .Subscribe([this](GuildMembershipState state) {
            // Without the _isFounding check, a Joined state arriving during an edit would close
            // that form too.
            if (state == GuildMembershipState::Joined && _isFounding && IsOpen())
                Close();
        })
        .AddTo(Lifetime());
    // Kept, so that it goes on following the holdings.
    _canPay = _transactions.GetCanProcessPayment(_config.CreateGuildCost, Lifetime());
    _canPay.Subscribe([this](bool canPay) { View().CreateButton->SetInteractable(canPay); }).AddTo(Lifetime());
}

// Both openers and the language panel come through here, so the stored code and the label stay in
// step. The raw code goes into the requests; only the label's text is escaped.
void CreateGuildPanelPresenter::OnLanguageSelected(const std::string& code) {
    _selectedLanguage = code;
    View().Language->SetText(EscapeRichText(GuildLanguageName(code)));
}

// The banner starts as a random mix, each part drawn on its own from its list, and replaces
// whatever an earlier use of the form left in _selectedBanner.
void CreateGuildPanelPresenter::CreateGuild() {
    _selectedBanner.Frame = RandomIndex(_random, _config.BannerFrames.size());
    _selectedBanner.FrameColor = RandomIndex(_random, _config.BannerFrameColors.size());
    _selectedBanner.BgPattern = RandomIndex(_random, _config.BannerPatterns.size());
    _selectedBanner.BgColor = RandomIndex(_random, _config.BannerPatternColors.size());
    _selectedBanner.Icon = RandomIndex(_random, _config.BannerIcons.size());
    _isFounding = true;
    CreateGuildPanelView& view = View();
    view.SetTitle(ScriptLocalization::create_guild_title());
    view.NameReadonly->GetNode().SetActive(false);
    view.Name->GetNode().SetActive(true);
    view.Description->SetText("");
    view.Type->SetIndex(0);
    view.Activity->SetIndex(0);
    view.MinChapter->SetIndex(0);
    OnLanguageSelected("");
    view.CreateButton->SetVisible(true);
    view.UpdateButton->SetVisible(false);
    view.Banner->SetBanner(_selectedBanner);
    Open();
}

void CreateGuildPanelPresenter::EditGuildInfo(std::string guildId, GuildInfo guildInfo) {
    _isFounding = false;
    _guildId = std::move(guildId);
    _selectedBanner = guildInfo.Banner;
    CreateGuildPanelView& view = View();
    view.SetTitle(ScriptLocalization::guild_settings_title());
    // The name goes into a label, with its tag, and cannot be typed over: the request that
    // ChangeRequestFromForm builds carries no name.
    view.NameReadonly->SetText(Formatter::GuildName(guildInfo.Name.value_or(""), guildInfo.Tag));
    view.NameReadonly->GetNode().SetActive(true);
    view.Name->GetNode().SetActive(false);
    // A text field, which shows what it holds as it is.
    view.Description->SetText(Written(guildInfo.Description));
    view.Type->SetIndex(IndexOf(_guildStatusTypes, guildInfo.GuildStatusType));
    view.Activity->SetIndex(IndexOf(_guildActivityTypes, guildInfo.GuildActivityType));
    view.MinChapter->SetIndex(IndexOf(_minChapterList, guildInfo.RequiredChapter));
    OnLanguageSelected(guildInfo.Language.value_or(""));
    view.CreateButton->SetVisible(false);
    view.UpdateButton->SetVisible(true);
    view.Banner->SetBanner(_selectedBanner);
    // Taken once every field is set, and from the form rather than from guildInfo: whatever the
    // controls settle on for a value missing from their lists then counts as unchanged. Taken
    // earlier, it would hold the form's previous contents, and an untouched form would look
    // edited.
    _cachedGuildId = ChangeRequestFromForm();
    Open();
}

// Needs the player's social data to be present, as the user name is read through it. Builds both
// the snapshot at opening and the request at update, so the two compare like with like.
ChangeGuildInfoRequest CreateGuildPanelPresenter::ChangeRequestFromForm() {
    CreateGuildPanelView& view = View();
    return {.GuildId = _guildId,
            .UserName = WrittenOrNone(_social.Data().Value()->Name),
            .Description = view.Description->Text(),
            .Language = _selectedLanguage,
            .GuildStatusType = At(_guildStatusTypes, *view.Type),
            .GuildActivityType = At(_guildActivityTypes, *view.Activity),
            .RequiredChapter = At(_minChapterList, *view.MinChapter),
            .Banner = _selectedBanner};
}

Task<> CreateGuildPanelPresenter::EditBanner() {
    // A banner editor closed without saving cancels this step, and the form keeps its banner.
    _selectedBanner = co_await _bannerEditor.EditBanner(_selectedBanner);
    View().Banner->SetBanner(_selectedBanner);
}

Task<> CreateGuildPanelPresenter::TryCreate() {
    if (!_transactions.CanProcessPayment(_config.CreateGuildCost))
        co_return;
    CreateGuildPanelView& view = View();
    // Trimmed before counting and sending, so blanks at the ends do not help to reach the minimum
    // length.
    const std::string name(Trim(view.Name->Text()));
    if (CountCharacters(name) < GuildNameValidator::MinLength) {
        _messages.ShowToaster(ScriptLocalization::guild_name_empty(), ToastSeconds);
        co_return;
    }
    const auto social = _social.Data().Value();
    CreateGuildRequest request{.Name = name,
                               .Description = view.Description->Text(),
                               .Language = _selectedLanguage,
                               .GuildStatusType = At(_guildStatusTypes, *view.Type),
                               .GuildActivityType = At(_guildActivityTypes, *view.Activity),
                               .RequiredChapter = At(_minChapterList, *view.MinChapter),
                               .UserName = WrittenOrNone(social->Name),
                               .UserPicture = social->Picture,
                               .Banner = _selectedBanner};
    const BackendResult<> result = co_await Blocker().BlockWhile(_guildModel.CreateGuild(std::move(request)));
    // A refusal by the backend is reported and leaves the form open as filled. A result that is
    // neither a backend error code nor a success shows no message here and keeps the form open
    // too.
    if (result.ResultType == BackendResultType::BackendErrorCode) {
        if (result.ErrorCode == static_cast<int>(BackendResponseCodes::GuildNameAlreadyExistsAndAllTagsTaken))
            _messages.ShowError(ScriptLocalization::guild_name_taken());
        else
            _messages.ShowError();
    } else if (result.Success()) {
        _transactions.Process(TransactionData::CreateGuild(_config.CreateGuildCost), true, true, true);
        Close();
    }
}

// On a failure the form stays open with the player's changes, and _cachedGuildId still holds the
// opening state, so a second press compares and sends again.
Task<> CreateGuildPanelPresenter::TryUpdate() {
    const ChangeGuildInfoRequest request = ChangeRequestFromForm();
    if (_cachedGuildId && SameRequest(request, *_cachedGuildId)) {
        Close();
        co_return;
    }
    const BackendResult<> result = co_await Blocker().BlockWhile(_guildModel.ChangeGuildInfo(request));
    if (result.ResultType == BackendResultType::BackendErrorCode)
        _messages.ShowError();
    else if (result.Success())
        Close();
}

} // namespace brackwold
