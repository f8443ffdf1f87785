/*
 * Checks that preferences survive restarts, damaged files, failed writes and a killed writer. The
 * tests use PreferenceStore's static functions, which work on the store the fixture holds, and
 * Restart replaces that store so that values have to come back from the file. FolderContents and
 * the captured log show what the store left on disk and what it reported.
 */
#include <QTemporaryDir>
#include <climits>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "support/ChildProcess.h"

namespace tavolux {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() {
        SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The sink writes into log, so it is removed before the members are destroyed.
    ~PreferenceStoreTest() override { SetLogSink({}); }

    void Restart() { store.emplace(file); }

    // Reads the files whatever their names, so copies of damaged files and temporary leftovers
    // show up as well.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> contents;
        for (const fs::path& path : fs::directory_iterator(folder)) {
            std::ifstream stream(path);
            contents.emplace_back(std::istreambuf_iterator(stream), std::istreambuf_iterator<char>());
        }
        return contents;
    }

    QTemporaryDir profile;
    fs::path folder = profile.path().toStdString();
    fs::path file = folder / "preferences.json";
    std::optional<PreferenceStore> store{file};
    std::vector<std::string> log;
};

TEST_F(PreferenceStoreTest, ValuesOutliveTheGameAndKeepTheirType) {
    PreferenceStore::SetInt("zero", 0);
    PreferenceStore::SetInt("least", INT_MIN);
    PreferenceStore::SetInt("name", 1);
    PreferenceStore::SetString("name", "\"ليلى\"\n");
    PreferenceStore::SetString("broken", "a\xFFz");
    PreferenceStore::SetInt("gone", 1);
    PreferenceStore::DeleteKey("gone");
    Restart();

    // A stored 0 must not be mistaken for a missing value, which would give the default 7.
    EXPECT_EQ(PreferenceStore::GetInt("zero", 7), 0);
    EXPECT_EQ(PreferenceStore::GetInt("least"), INT_MIN);
    EXPECT_EQ(PreferenceStore::GetString("name"), "\"ليلى\"\n");
    EXPECT_EQ(PreferenceStore::GetString("broken"), "a\uFFFDz");
    // The later string replaced the number under this key, so reading it as a number gives the
    // default.
    EXPECT_EQ(PreferenceStore::GetInt("name", 7), 7);
    EXPECT_EQ(PreferenceStore::GetString("zero", "other"), "other");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(PreferenceStoreTest, WritesOnlyForAChange) {
    PreferenceStore::SetInt("sound", 1);
    // With the file gone, any write would show by creating it again.
    fs::remove(file);
    PreferenceStore::SetInt("sound", 1);
    PreferenceStore::DeleteKey("absent");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKeptAndTheGameStartsWithDefaults) {
    // One bad value spoils the file: "a":1 beside a null is dropped too. 4294967296 is 2^32 and
    // does not fit an int.
    const std::vector<std::string> damaged{"",
                                           R"({"a":1,)",
                                           "[1]",
                                           R"({"a":1,"b":null})",
                                           R"({"a":1.5})",
                                           R"({"a":4294967296})",
                                           R"({"a":1e999})",
                                           "{\"a\":\"\xFF\"}",
                                           std::string(100'000, '[')};
    for (const std::string& text : damaged) {
        std::ofstream(file) << text;
        Restart();
        EXPECT_FALSE(PreferenceStore::HasKey("a"));
        // Saving over a damaged file must first put its text aside, since each of these texts has
        // to be found in the folder at the end.
        PreferenceStore::SetInt("a", 2);
    }
    EXPECT_THAT(FolderContents(), testing::IsSupersetOf(damaged));
}

TEST_F(PreferenceStoreTest, AFailedWriteIsToldOnceAndMadeUpFor) {
    // Nothing has been saved yet, so the folder is empty and can be removed; the following writes
    // then have nowhere to go.
    fs::remove(folder);
    PreferenceStore::SetInt("coins", 5);
    PreferenceStore::SetInt("gems", 6);
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 5);
    EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save")));

    fs::create_directory(folder);
    // Gems already hold 6, so this is no change, but the earlier failure is still owed a write.
    // That write brings the coins back too.
    PreferenceStore::SetInt("gems", 6);
    Restart();
    EXPECT_EQ(PreferenceStore::GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, AKilledWriterLeavesWholeValuesThatOnlyTheOwnerCanRead) {
    // Different letters and lengths make a mixed or shortened value match neither token.
    const std::array tokens{std::string(20'000, 'a'), std::string(10'000, 'b')};
    PreferenceStore::SetString("token", tokens[0]);
    std::mt19937 random(1);
    for (int round = 0; round < 60; ++round) {
        {
            const ChildProcess writer([&](const auto& ready) {
                ready();
                for (int turn = 0; turn < 1000; ++turn) PreferenceStore::SetString("token", tokens[turn % 2]);
            });
            // Waits up to 10 ms, a new length each round, before the scope ends the writer, so
            // that it is stopped at different points. The fixed seed repeats the same delays.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        }
        Restart();
        ASSERT_THAT(PreferenceStore::GetString("token"), testing::AnyOfArray(tokens)) << "round " << round;
        for (const auto& entry : fs::directory_iterator(folder)) {
            ASSERT_EQ(entry.status().permissions(), kOwnerOnly) << entry;
        }
    }
    PreferenceStore::SetString("token", "last");
    // One more save must leave a single file, with no remains of the interrupted writers.
    EXPECT_THAT(FolderContents(), ElementsAre(HasSubstr("last")));
}

}  // namespace
}  // namespace tavolux
