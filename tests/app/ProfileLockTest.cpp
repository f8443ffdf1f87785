/*
 * Takes and releases the lock on a profile folder, within this process and against a child
 * process, and checks the folder's rights and the errors.
 */
#include <QTemporaryDir>
#include <fstream>

#include <gmock/gmock.h>

#include "app/Options.h"
#include "app/ProfileLock.h"
#include "support/ChildProcess.h"

namespace tavolux {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ProfileLockTest : public testing::Test {
protected:
    void Lock() const { const ProfileLock lock(folder); }

    QTemporaryDir data;
    // Neither this folder nor its parent exists yet. It is built from `data`, which must therefore
    // be declared first.
    fs::path folder = data.filePath("profiles/ann").toStdString();
};

TEST_F(ProfileLockTest, CreatesAPrivateFolderAndLetsGoOfIt) {
    Lock();
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_NO_THROW(Lock());
}

TEST_F(ProfileLockTest, RefusesASecondGameUntilTheFirstIsKilled) {
    {
        // Calls `ready` only once it holds the lock, then keeps it until the child ends with this
        // scope.
        const ChildProcess first([&](const auto& ready) {
            const ProfileLock lock(folder);
            ready();
            pause();
        });
        EXPECT_THAT([&] { Lock(); }, ThrowsMessage<UsageError>(HasSubstr("already in use")));
        // The lock covers one profile, not the folder that holds them all.
        EXPECT_NO_THROW(ProfileLock(folder.parent_path() / "bob"));
    }
    EXPECT_NO_THROW(Lock());
}

TEST_F(ProfileLockTest, SaysWhyAFolderIsUnusable) {
    // A file where the parent folder belongs makes the profile's folder impossible to create.
    std::ofstream(folder.parent_path()) << "a file in the way";
    EXPECT_THAT([&] { Lock(); }, ThrowsMessage<UsageError>(HasSubstr("Not a directory")));
}

}  // namespace
}  // namespace tavolux
