/*
 * Drives the game's cloud service through the interfaces that the game uses: sign-in by the
 * device's secret, then reads, writes and listeners on the database. Await steps frames until a
 * task ends and holds the answer to a later frame than its call. The account and its save live in
 * the phone's files, so a test can quit, change those files and launch again to see what the next
 * launch makes of them. A test signs in before it touches its save, as the save's path is built
 * from the user's id.
 */
#include "base/files/memory_file_system.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/cloud/device_credential.h"
#include "tests/game/game_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

class CloudClientsTest : public GameTest {
protected:
    ICloudSdkService& Cloud() { return Resolve<ICloudSdkService>(); }

    /// Steps until the task ends, and checks that it did not end in the frame of its call.
    template <typename T>
    T Await(Task<T> task) {
        EXPECT_FALSE(task.IsCompleted()) << "answered inside the call";
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame)
            Step();
        return task.Result();
    }

    // Resolves the credential on each call, so that after a restart the relaunched game has to
    // come up with the same secret by itself.
    CloudUser SignIn() { return Await(Cloud().SignIn()->SignIn(Resolve<DeviceCredential>().Get())); }

    std::string SavePath(const CloudUser& user) {
        return fmt::format("development/cloudSave/{}/Savegame", user.UserId);
    }
};

TEST_F(CloudClientsTest, TheDeviceAccountAndItsSaveOutliveARestart) {
    const CloudUser user = SignIn();
    EXPECT_EQ(Cloud().SignIn()->CurrentUser()->UserId, user.UserId);
    const std::string save = R"({"Metadata":{"SavegameId":"s","ForceLoad":false},"SavegameJsonString":"{}"})";
    Await(Cloud().Database()->Set(SavePath(user), save));

    // The secret alone opens the account, so it has a file of its own, and the service's database
    // must not hold it as plain text.
    const std::optional<std::string> secret = Phone().Files.Read(DeviceCredential::FileName);
    ASSERT_TRUE(secret);
    EXPECT_GE(secret->size(), 32u);
    EXPECT_EQ(Phone().Files.Read(CloudSdkService::DatabaseFile)->find(*secret), std::string::npos);

    Restart();
    EXPECT_FALSE(Cloud().SignIn()->CurrentUser()) << "a launch signs in anew";
    EXPECT_EQ(SignIn().UserId, user.UserId);
    EXPECT_EQ(Await(Cloud().Database()->Get(SavePath(user))), save);
    // Nothing was set aside, so the save came from the very file written before the restart.
    EXPECT_TRUE(Phone().Files.List("unreadable").empty());
}

// A device whose disk is full cannot keep the secret of a new account yet, and so signs in to none: that is the
// device's condition, warned of and no fault, and the game signs in by itself once the disk has room.
TEST_F(CloudClientsTest, ADeviceThatCannotKeepItsSecretYetSignsInOnceItCan) {
    // The secret goes and the disk fills up while the game is not running, so the launch finds
    // neither a secret nor room for a new one.
    Quit();
    Phone().Files.Delete(DeviceCredential::FileName);
    Phone().Files.SetFull(true);
    Launch();
    Play("wait 30");
    EXPECT_FALSE(Cloud().SignIn()->CurrentUser());
    EXPECT_FALSE(Phone().Files.Exists(DeviceCredential::FileName));
    Phone().Files.SetFull(false);
    // Nothing here calls SignIn: the user can only come from the game's own repeated attempt.
    Play("wait 150");
    EXPECT_TRUE(Cloud().SignIn()->CurrentUser());
}

TEST_F(CloudClientsTest, ListenersHearOnLaterFramesAndRefusalsComeAsCloudErrors) {
    const CloudUser user = SignIn();
    std::vector<std::optional<std::string>> heard;
    std::vector<CallableStatusCode> errors;
    Disposable listening = Cloud().Database()->Listen(
        SavePath(user) + "/Metadata", [&](const std::optional<std::string>& json) { heard.push_back(json); },
        [&](const CloudError& error) { errors.push_back(error.Status); });
    EXPECT_TRUE(heard.empty());
    Step(2);
    ASSERT_EQ(heard.size(), 1u);
    // The first call reports the present state, and an empty optional means that nothing is stored
    // at the path yet.
    EXPECT_FALSE(heard[0]);
    Await(Cloud().Database()->Set(SavePath(user), R"({"Metadata":{"A":1},"SavegameJsonString":""})"));
    Step(2);
    ASSERT_EQ(heard.size(), 2u);
    // The write went to the parent node, yet the listener gets just the part at its own path.
    EXPECT_EQ(heard[1], R"({"A":1})");

    Disposable refused = Cloud().Database()->Listen(
        "development/cloudSave/someone-else/Savegame", [&](const std::optional<std::string>&) { FAIL(); },
        [&](const CloudError& error) { errors.push_back(error.Status); });
    EXPECT_TRUE(errors.empty()) << "not even a refusal inside the call";
    Step(2);
    EXPECT_EQ(errors, std::vector{CallableStatusCode::PermissionDenied});
    try {
        Await(Cloud().Database()->Get("development/cloudSave/someone-else/Savegame"));
        ADD_FAILURE();
    } catch (const CloudError& error) {
        EXPECT_EQ(error.Status, CallableStatusCode::PermissionDenied);
    }
    refused.Dispose();
    Restart();
    // The handle outlives the service that gave it, and disposing of it then must do no harm.
    listening.Dispose(); // after its service has gone
}

TEST_F(CloudClientsTest, ADamagedServiceFileIsSetAsideAndAFreshOneMade) {
    SignIn();
    Quit();
    Phone().Files.Write(CloudSdkService::DatabaseFile, std::string(4096, 'z'));
    Restart();
    SignIn();
    // The damaged file is kept under "unreadable" and not deleted, while the sign-in above already
    // works on a fresh one.
    EXPECT_EQ(Phone().Files.List("unreadable").size(), 1u);
}

} // namespace
} // namespace brackwold
