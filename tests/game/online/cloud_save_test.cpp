/*
 * Checks when an upload of the savegame goes through, when it stops for a choice between the
 * device's and the cloud's, and when it must leave the cloud untouched. The CloudSaveTest cases
 * call Save on a model over a fake cloud and a ready sign-in, then look at the fake's nodes, its
 * count of writes, the pending conflict and the logged errors. The fake's refusals are flags that
 * hold from one Save to the next until a test sets them again. The panel test plays on the game's
 * own service instead, and the last test calls the deciding rule directly.
 */
#include "base/records/serialization.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/update/version_panel_views.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud_save/cloud_save_conflict_panel.h"
#include "game/online/cloud_save/cloud_save_model.h"
#include "game/online/cloud_save/cloud_save_service.h"
#include "game/online/cloud_save/savegame_facts.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/fake_cloud.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

/// Signed in as "user1" from the start.
struct SignedIn final : IAuthenticationService {
    // Authenticators() returns a reference, so the empty dictionary has to be a member that lives
    // as long as the fake.
    OrderedDictionary<AuthenticationType, IAuthenticator*> None;
    // A test sets this to false to sign the player out in the middle of an upload.
    ReactiveProperty<bool> Authenticated{true};
    ReactiveProperty<AuthenticationStateType> State{AuthenticationStateType::Logged};
    ReactiveProperty<bool> SigningInByItself{false};
    ReactiveProperty<bool> Reachable{true};

    const OrderedDictionary<AuthenticationType, IAuthenticator*>& Authenticators() const override { return None; }
    const ReactiveProperty<bool>& IsAuthenticated() const override { return Authenticated; }
    const ReactiveProperty<AuthenticationStateType>& AuthenticationState() const override { return State; }
    const ReactiveProperty<bool>& IsSigningInByItself() const override { return SigningInByItself; }
    const ReactiveProperty<bool>& CanReachBackend() const override { return Reachable; }
    Task<> Login(AuthenticationType) override { return CompletedTask(); }
    std::string UserId() const override { return "user1"; }
    const CloudUser* CurrentUser() const override { return nullptr; }
    void Logout() override {}
    Task<> Unlink(AuthenticationType) override { return CompletedTask(); }
};

// The last part must equal the id that both SignedIn and the fake cloud's user carry, or the tests
// would look at another account's nodes than the model writes.
constexpr const char* Root = "development/cloudSave/user1";

// Binds the service and the model under test in a scope of its own beside the game's. The fakes
// replace the cloud and the sign-in there before anything resolves the model, so it never meets
// the real ones.
class CloudSaveTest : public GameTest {
protected:
    CloudSaveTest() {
        _cloud.User = CloudUser{.UserId = "user1"};
        _scope->Replace<ICloudSdkService>(_cloud);
        _scope->Replace<IAuthenticationService>(_signedIn);
        _scope->BindInterfacesAsSingleTo<CloudSaveService, ICloudSaveService>();
        _scope->BindInterfacesAsSingleTo<CloudSaveModel, ICloudSaveModel>();
    }
    ~CloudSaveTest() override {
        // The scope is disposed of while the fakes that it refers to still live, and a frame is
        // stepped before they go too.
        _scope->Dispose();
        Step();
    }

    CloudSaveModel& Model() { return _scope->Resolve<CloudSaveModel>(); }
    ISavegameService& Savegames() { return Resolve<ISavegameService>(); }
    // Passing false looks a node up without making it, so null means that nothing is stored there.
    // Tests that plant data call Node with true instead.
    Json* Cloud(const std::string& below = "") { return _cloud.Node(Root + below, false); }

    /// Another savegame in the cloud, as another device would have uploaded it.
    void UploadOther(bool forceLoad = false) {
        // A copy of the device's savegame made through its JSON, so that the id is the one thing
        // changed in it. The id alone is enough to raise a conflict.
        Savegame other = *Savegames().Load(Savegames().CreateSavegameJsonString(false)).Savegame;
        other.Id = "another-savegame";
        const std::string text = Serialize(other);
        *_cloud.Node(std::string(Root) + "/Savegame", true) = ParseJson(Serialize(CloudSaveDto{
            CloudSaveMetadataDto{
                .SavegameId = other.Id, .SavegameVersion = other.Version, .DeviceId = "phone", .ForceLoad = forceLoad},
            text}));
    }

    /// Takes the cloud's savegame, as the player's choice or as an operator's order, and waits for the scene to be
    /// rebuilt on it.
    void TakeTheCloudsSavegame(bool forced) {
        UploadOther(forced);
        Model().Save().Forget();
        // With ForceLoad in the metadata, Save takes the cloud's savegame by itself. Without it,
        // Save stops at a pending conflict, which has to be resolved here.
        if (!forced) {
            ASSERT_TRUE(Model().PendingConflict().Value());
            Model().ResolveConflictWithCloud().Forget();
        }
        auto& scenes = Resolve<ISceneManagementService>();
        WaitUntil(
            [&] {
                // The id shows that the savegame was taken. The other two conditions show that the
                // switch of scenes has also ended, on the main scene.
                return Savegames().Savegame().Id == "another-savegame" && !scenes.Loading() &&
                       scenes.CurrentSceneIndex().Value() == SceneIndex::Main;
            },
            "the cloud's savegame in a rebuilt scene");
    }

    void ExpectTheDevicesOwnBackedUpWhenTaking(bool forced) {
        Resolve<IProgressPersistence>().Normal().SetChapter(2);
        // The id marks the device's savegame for the search in the backups below. UploadOther
        // gives its copy a different id, so a match can only come from the device's own.
        Savegames().Savegame().Id = "device-savegame";
        TakeTheCloudsSavegame(forced);
        ASSERT_TRUE(Cloud("/Backups"));
        EXPECT_NE(Cloud("/Backups")->dump().find("device-savegame"), std::string::npos);
    }

    // Both fakes are declared before _scope, which holds references to them, so they are destroyed
    // after it.
    FakeCloud _cloud;
    SignedIn _signedIn;
    /// The savegame scope, which lives on through a switch of scenes.
    std::unique_ptr<Container> _scope = std::make_unique<Container>(InnermostScope().Parent());
};

TEST_F(CloudSaveTest, AFirstUploadAndAMatchingOneNeedNoChoice) {
    // The savegame becomes the account's with its first upload, not at a save while the device knows the account.
    Resolve<IPreferencesManager>().SetBackendUserId("user1");
    // The preferences already name the account, yet a save on the device alone must leave the
    // savegame linked to none.
    Savegames().Save();
    EXPECT_EQ(LinkedAccountOf(Savegames().Savegame()), "");
    // The fake answers inside the call, so the outcome can be checked at once, without stepping a
    // frame.
    Model().Save().Forget();
    ASSERT_TRUE(Cloud("/Savegame/Metadata"));
    EXPECT_EQ((*Cloud("/Savegame/Metadata"))["SavegameId"], Savegames().Savegame().Id);
    EXPECT_EQ(LinkedAccountOf(Savegames().Savegame()), "user1");
    const int writes = _cloud.Writes;
    Model().Save().Forget();
    // One write for the whole upload: a cloud save with the same id is replaced without a backup
    // or a question.
    EXPECT_EQ(_cloud.Writes, writes + 1);
    EXPECT_FALSE(Model().PendingConflict().Value());
}

TEST_F(CloudSaveTest, ACloudSaveThatCannotBeReadIsBackedUpBeforeItIsReplaced) {
    *_cloud.Node(std::string(Root) + "/Savegame", true) = "damaged";
    _cloud.FailWrites = true;
    _cloud.WriteRefusal = CallableStatusCode::Internal;
    Model().Save().Forget();
    // The backup was refused, so the upload must not follow: it would destroy the only copy of
    // what the cloud held.
    EXPECT_EQ(*Cloud("/Savegame"), "damaged");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("backup not complete")));

    _cloud.FailWrites = false;
    Model().Save().Forget();
    ASSERT_TRUE(Cloud("/Backups"));
    // A backup keeps the node's JSON as text, so the string "damaged" comes back with its quotes.
    EXPECT_EQ(Cloud("/Backups")->begin().value(), "\"damaged\"");
    EXPECT_TRUE(Cloud("/Savegame/Metadata"));
}

TEST_F(CloudSaveTest, AnUploadRefusedAsThePlayerSignedOutMeanwhileIsNoFault) {
    _cloud.FailWrites = true;
    _cloud.WriteRefusal = CallableStatusCode::Unauthenticated;
    // The sign-out falls inside the write, so the player is already signed out when the refusal
    // arrives.
    _cloud.WhileWriting = [this] { _signedIn.Authenticated.Set(false); };
    Model().Save().Forget();
    EXPECT_TRUE(TakeErrors().empty());

    _signedIn.Authenticated.Set(true);
    _cloud.WhileWriting = [] {};
    // The counterpart: the player stays signed in this time, and the refused upload is logged as
    // an error.
    _cloud.WriteRefusal = CallableStatusCode::Internal;
    Model().Save().Forget();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("update task not complete")));
}

// An outage, or the account's calls of the minute used up (a rate, with its wait), is the service's answer and no fault
// of the game's; a save too large for the service, which no wait lets in, is one.
TEST_F(CloudSaveTest, AnUploadWhileTheServerCannotTakeItIsNoFaultAndTheNextOneGoesThrough) {
    _cloud.FailWrites = true;
    for (const auto& [refusal, retryAfter] :
         {std::pair{CallableStatusCode::Unavailable, 0}, std::pair{CallableStatusCode::DeadlineExceeded, 0},
          std::pair{CallableStatusCode::ResourceExhausted, 12}}) {
        _cloud.WriteRefusal = refusal;
        _cloud.WriteRetryAfterSeconds = retryAfter;
        Model().Save().Forget();
        EXPECT_TRUE(TakeErrors().empty()) << static_cast<int>(refusal);
    }
    // The refusal is still ResourceExhausted from the loop's last pass. With a wait of 12 seconds
    // it was a rate that passes; with 0 no wait helps, so the same code now counts as a fault.
    _cloud.WriteRetryAfterSeconds = 0;
    Model().Save().Forget();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("update task not complete")));
    EXPECT_FALSE(Cloud("/Savegame"));
    _cloud.FailWrites = false;
    Model().Save().Forget();
    EXPECT_TRUE(Cloud("/Savegame/Metadata"));
}

TEST_F(CloudSaveTest, AFailedReadLetsTheNextAttemptUpload) {
    _cloud.FailReads = true;
    Model().Save().Forget();
    // While the cloud's state is unknown nothing may be uploaded, as a save there could be
    // overwritten unseen.
    EXPECT_FALSE(Cloud("/Savegame"));
    _cloud.FailReads = false;
    Model().Save().Forget();
    EXPECT_TRUE(Cloud("/Savegame/Metadata"));
}

TEST_F(CloudSaveTest, ASavegameOfAnotherAccountIsOfferedAFreshStartOnlyWithoutACloudSave) {
    // The savegame belongs to "user0" while "user1" is signed in, so it must not simply be
    // uploaded to the account.
    LinkToAccount(*_scope, Savegames().Savegame(), "user0");
    *_cloud.Node(std::string(Root) + "/Savegame", true) = Json{{"SavegameJsonString", "{broken"}};
    Model().Save().Forget();
    // A cloud save that cannot be read still counts as one: no fresh start is offered, and the
    // broken text stays where it is.
    EXPECT_FALSE(Model().PendingConflict().Value());
    EXPECT_EQ((*Cloud("/Savegame"))["SavegameJsonString"], "{broken");
    TakeErrors();

    *Cloud() = nullptr;
    Model().Save().Forget();
    ASSERT_TRUE(Model().PendingConflict().Value());
    // The fresh savegame takes the place of the cloud's in the conflict, under a new id. The flag
    // is off, so the other account's progress cannot be chosen for upload.
    EXPECT_FALSE(Model().PendingConflict().Value()->AllowCloudSavegameOverwrite);
    EXPECT_NE(Model().PendingConflict().Value()->CloudSavegame->Id, Savegames().Savegame().Id);
    EXPECT_EQ(_cloud.Writes, 0);
}

TEST_F(CloudSaveTest, ANewerCloudSaveIsNeverWrittenOver) {
    *_cloud.Node(std::string(Root) + "/Savegame/Metadata", true) =
        ParseJson(Serialize(CloudSaveMetadataDto{.SavegameId = "x", .SavegameVersion = 85}));
    // The node holds metadata alone, so the version in it is enough to stop the upload. The second
    // Save shows that a repeated attempt does not get through either.
    Model().Save().Forget();
    Model().Save().Forget();
    Step(30);
    EXPECT_EQ(_cloud.Writes, 0);
    EXPECT_TRUE(Resolve<IPanelManagementService>().IsOpen<NewVersionAvailablePanelView>());
}

TEST_F(CloudSaveTest, ResolvingWithTheCloudWaitsForALoadingSceneAndThenReloads) {
    UploadOther();
    Model().Save().Forget();
    ASSERT_TRUE(Model().PendingConflict().Value());
    EXPECT_TRUE(Model().PendingConflict().Value()->AllowCloudSavegameOverwrite);

    auto& scenes = Resolve<ISceneManagementService>();
    // The choice is made in the middle of a scene switch. The assertion below makes sure that the
    // load is really under way, or the test would prove nothing.
    scenes.SwitchToGameplayScene();
    ASSERT_TRUE(scenes.Loading());
    Model().ResolveConflictWithCloud().Forget();
    // The switch was to gameplay, so ending on Main shows that the resolution let that load finish
    // and then loaded once more.
    WaitUntil([&] { return !scenes.Loading() && scenes.CurrentSceneIndex().Value() == SceneIndex::Main; },
              "the savegame scene to be rebuilt");
    EXPECT_EQ(Savegames().Savegame().Id, "another-savegame");
    EXPECT_FALSE(Model().PendingConflict().Value());
}

// A savegame past the first chapter is worth keeping: whichever way the cloud's copy replaces it, it goes to the
// backups first. Each way takes its own test, as the savegame scene is rebuilt under the model.
TEST_F(CloudSaveTest, TakingTheCloudsSavegameBacksUpTheDevicesOwnFirst) {
    ExpectTheDevicesOwnBackedUpWhenTaking(false);
}

TEST_F(CloudSaveTest, AnOperatorsOrderToTakeTheCloudsSavegameBacksUpTheDevicesOwnFirst) {
    ExpectTheDevicesOwnBackedUpWhenTaking(true);
}

TEST_F(CloudSaveTest, AResolutionThatFaultsLeavesTheScreenOpenToTouch) {
    UploadOther();
    Model().Save().Forget();
    ASSERT_TRUE(Model().PendingConflict().Value());
    // The device's side faults as it backs the cloud's up, and the cloud's side as it uploads.
    _cloud.WhileWriting = [] { throw std::runtime_error("The database went away"); };
    // The tasks are kept rather than forgotten, so that Result can rethrow what each resolution
    // ran into.
    const Task<> withLocal = Model().ResolveConflictWithLocal();
    const Task<> withCloud = Model().ResolveConflictWithCloud();
    for (const Task<>* resolution : {&withLocal, &withCloud}) {
        ASSERT_TRUE(resolution->IsCompleted());
        EXPECT_THROW(resolution->Result(), std::runtime_error);
    }
    // The blocker has to be lifted on the failing path too, or the player would be left with a
    // screen that takes no touch.
    EXPECT_FALSE(Resolve<IRaycastBlockerService>().IsBlocking());
}

// The panel of a debug build has no way out but a choice: a conflict that it let go of would stop every upload until
// the next scene brought it back. Played on the game's own service, signed in as the device is.
using CloudSaveConflictPanelTest = GameTest;

TEST_F(CloudSaveConflictPanelTest, ClosesOnlyWithAChoice) {
    Play("signed-in");
    auto& model = Resolve<ICloudSaveModel>();
    const Task<> upload = model.Save();
    // The first upload must have ended before the id changes, or the cloud would hold nothing to
    // conflict with.
    WaitUntil([&] { return upload.IsCompleted(); }, "an upload");
    // The cloud holds this savegame now; as far as it can tell, the device has started another.
    Resolve<ISavegameService>().Savegame().Id = "another-savegame";
    model.Save().Forget();
    WaitUntil([&] { return model.PendingConflict().Value() != nullptr; }, "a conflict");
    const auto isOpen = [this] {
        return Resolve<IPanelManagementService>().IsOpen<CloudSaveConflictSelectionPanelView>();
    };
    WaitUntil(isOpen, "the conflict panel");

    Reach("local/button");
    EXPECT_FALSE(Find("closeButton"));
    Press(Key::Escape);
    Wait(1);
    EXPECT_TRUE(isOpen()) << "after the back button";
    TapAt({20, 20});
    Wait(1);
    EXPECT_TRUE(isOpen()) << "after a tap beside it";
    // The panel staying open is not enough: the conflict behind it must also be unsettled after
    // both attempts to leave.
    ASSERT_TRUE(model.PendingConflict().Value());

    // The choice takes two taps, one on a side and one to confirm it.
    Tap("local/button");
    Tap("Confirm");
    WaitUntil([&] { return !model.PendingConflict().Value(); }, "the conflict to be settled");
    Wait(1);
    EXPECT_FALSE(isOpen());
}

TEST(CloudSaveRuleTest, TheCloudWinsForAnotherAccountThenForMoneyThenForTime) {
    const SavegameFacts local{.LinkedBackendUserId = "u", .EurValueSpent = 5, .TotalPlayTimeSeconds = 100};
    // Another account ("v" against the local "u") gives the cloud the win even at 0 euros against
    // 5. Within one account money decides: 6 beats 5, while 4 loses in spite of 999 seconds played
    // against 100. With money equal, time decides: 101 seconds win, and an exact tie at 100 stays
    // with the device.
    const struct {
        SavegameFacts Cloud;
        std::string StoredUser;
        bool WithCloud;
    } cases[] = {{{.EurValueSpent = 0}, "v", true},
                 {{.EurValueSpent = 6}, "u", true},
                 {{.EurValueSpent = 4, .TotalPlayTimeSeconds = 999}, "u", false},
                 {{.EurValueSpent = 5, .TotalPlayTimeSeconds = 100}, "u", false},
                 {{.EurValueSpent = 5, .TotalPlayTimeSeconds = 101}, "u", true}};
    for (const auto& each : cases)
        EXPECT_EQ(ShouldResolveWithCloud(local, each.Cloud, each.StoredUser), each.WithCloud);
}

} // namespace
} // namespace brackwold
