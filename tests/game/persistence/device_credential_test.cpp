#include "base/files/unreadable_files.h"
#include "game/online/cloud/device_credential.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

// The device's credential is the key to the player's account and to the cloud save behind it. A file that does not
// hold one gives way to a new account, but is kept, each one whole, however often that happens.
class DeviceCredentialTest : public GameTest {
protected:
    std::string Credential() { return Resolve<DeviceCredential>().Get().Secret; }

    std::vector<std::string> KeptContents() {
        std::vector<std::string> contents;
        for (const std::string& path : Files().List(UnreadableFolder))
            contents.push_back(Files().Read(path).value_or(""));
        return contents;
    }
};

TEST_F(DeviceCredentialTest, EveryFileThatHoldsNoCredentialIsKeptAndAFreshOneMade) {
    const std::string first = Credential();
    const std::string huge = first + std::string(2 << 20, ' ');
    const std::string damaged[] = {first + "\n", "not a credential", huge};
    std::vector<std::string> credentials{first};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 70));
        Quit();
        Files().Write(DeviceCredential::FileName, content);
        Launch();
        const std::string fresh = Credential();
        EXPECT_THAT(credentials, testing::Not(testing::Contains(fresh)));
        credentials.push_back(fresh);
        EXPECT_EQ(Files().Read(DeviceCredential::FileName), fresh);
        Restart();
        EXPECT_EQ(Credential(), fresh) << "the new one stays";
        TakeWarnings();
    }
    const std::vector<std::string> kept = KeptContents();
    EXPECT_EQ(kept.size(), std::size(damaged));
    for (const std::string& content : damaged)
        EXPECT_EQ(std::ranges::count(kept, content), 1) << "a file of " << content.size() << " bytes";
}

} // namespace
} // namespace brackwold
