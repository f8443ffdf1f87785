/*
 * Checks how the fetched configuration decides what follows the splash screen: the login panel, an
 * update offer, a forced update or the maintenance notice. It also covers how failed fetches are
 * told to the player and tried again. The tests script, hold or stop the server before the launch,
 * because the fetch follows the splash. Then they advance the game's time and look at the panels,
 * the recorded requests and the number of pending ones.
 */
#include "game/account/ConstanKeys.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/HttpClient.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

constexpr std::string_view kConfigPath = "/vendor/config";
constexpr std::string_view kMessage = "Message_Panel/BG/TMP_Message_Text";
constexpr double kPopInTime = 0.2;

class RemoteConfiguration : public ServerTest {
protected:
    void LaunchAndFetch() {
        Launch();
        SkipSplash();
        Settle();
        game->Advance(kPopInTime);
    }

    // Lets the held fetch of this number end.
    void EndFetch(std::size_t number) const {
        // The request has to arrive before it can be released. The number counts requests from the
        // start of the test, so the first fetch is 1.
        Until([&] { return server.Requests("GET", kConfigPath).size() == number; });
        server.Release();
        Settle();
    }
};

TEST_F(RemoteConfiguration, TheGateFollowsMaintenanceAndTheVersion) {
    struct Case {
        nlohmann::json config;
        std::string title;
        bool goesOn;
        Platform platform = Platform::android;
    };
    // Versions may be numbers or text, and text such as soon offers no update. 1.0 offers none
    // either, while 1.10 does. The force flag has no effect without a newer version, and
    // maintenance wins over a forced update. An iPhone ignores the android keys: ios_version 2
    // with the android force flag gives a plain Update, and the login panel still follows.
    const std::vector<Case> cases = {
        {{{"android_isforce_update", true}}, "", true},
        {{{"android_version", 1.0}, {"android_isforce_update", true}}, "", true},
        {{{"android_version", "0.99"}}, "", true},
        {{{"android_version", "soon"}}, "", true},
        {{{"android_version", "1.10"}}, "Update", true},
        {{{"android_version", 2}, {"android_isforce_update", true}}, "Force Update", false},
        {{{"android_version", 2}, {"android_isforce_update", true}, {"isunder_maintenance", true}},
         "Under Maintenance",
         false},
        {{{"android_version", 2}}, "", true, Platform::iphone},
        {{{"ios_version", 2}, {"android_isforce_update", true}}, "Update", true, Platform::iphone},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.config.dump());
        nlohmann::json config = each.config;
        // The test and live addresses are equal, so the result depends on the platform and not on
        // which of the two is taken.
        config["android_api_test_url"] = config["android_api_live_url"] = "android/";
        config["ios_api_test_url"] = config["ios_api_live_url"] = "ios/";
        server.Script("GET", kConfigPath, 200, config.dump());
        options.platform = each.platform;
        LaunchAndFetch();

        EXPECT_EQ(Shown("Update_Panel") ? Text("TMP_Heading_Update") : "", each.title);
        if (Shown("Update_Panel")) {
            EXPECT_EQ(Text("TMP_Update_Text"), "Updated version with bug fix");
        }
        EXPECT_EQ(Shown("Login_Panel"), each.goesOn);
        const std::string url = each.platform == Platform::iphone ? "ios/" : "android/";
        EXPECT_EQ(ConstanKeys::API_BASE_URL, each.goesOn ? url : "");
    }
}

TEST_F(RemoteConfiguration, MaintenanceShowsItsNoteAndQuits) {
    server.SetConfig({{"isunder_maintenance", true}, {"android_note", "Back at noon"}});
    LaunchAndFetch();
    EXPECT_EQ(Text("TMP_Update_Text"), "Back at noon");
    Tap("Update_Panel/BG/Yes_Button");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(RemoteConfiguration, AFailedFetchIsRetriedEverMoreSlowlyAndToldOnce) {
    // The pause doubles from 2 to 32 seconds and then stays at 60, which is listed twice to show
    // that it stops growing.
    const std::vector<double> pauses = {2, 4, 8, 16, 32, 60, 60};
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        // The first reply has status 200 but is a web page, so an unreadable body must count as a
        // failure just like the 500s after it.
        server.Script("GET", kConfigPath, i == 0 ? 200 : 500, "<html>", {.hold = true});
    }
    server.Hold("GET", kConfigPath);
    Launch();
    SkipSplash();

    for (std::size_t i = 0; i < pauses.size(); ++i) {
        SCOPED_TRACE(i);
        EndFetch(i + 1);
        EXPECT_EQ(Shown(kMessage) ? Text(kMessage) : "", i == 0 ? Localized("STR_MSG_Reopen") : "");
        // Closes the message of the first failure, so one raised by a later failure would be
        // noticed.
        UiManager::instance->MessagePanelOnOff("", "", false, "");
        // Checks on both sides of the pause. For 2 seconds, nothing is pending after 1.9 and one
        // request is after 2.1.
        game->Advance(pauses[i] - 0.1);
        EXPECT_EQ(HttpClient::instance->PendingCount(), 0);
        game->Advance(0.2);
        EXPECT_EQ(HttpClient::instance->PendingCount(), 1);
    }
    EndFetch(pauses.size() + 1);
    EXPECT_TRUE(Shown("Login_Panel"));
}

TEST_F(RemoteConfiguration, AThrottledOrRefusedFetchIsNotRetried) {
    for (const auto& [status, told] : {std::pair{429, false}, {400, true}}) {
        server.Script("GET", kConfigPath, status, "{}");
        LaunchAndFetch();
        const auto fetches = server.Requests("GET", kConfigPath).size();
        // Ten seconds is well beyond the first pause of 2, so a retry would have shown up. The
        // count is compared with itself because the second launch adds to the requests of the
        // first.
        game->Advance(10);
        Settle();
        EXPECT_EQ(server.Requests("GET", kConfigPath).size(), fetches);
        EXPECT_EQ(Shown(kMessage), told) << status;
    }
}

TEST_F(RemoteConfiguration, WithoutAServerOfflinePlayStaysReachable) {
    server.Stop();
    LaunchAndFetch();
    Tap("Message_Panel/BG/Close_Button");
    Tap("Computer_Button");
    Tap("Computer_Panel/BG/Start_Button");
    EXPECT_TRUE(Shown("GamePlay_Screen"));
}

TEST_F(RemoteConfiguration, WithoutTheServicesNothingIsFetchedAndNoOverlayStays) {
    Launch();
    // Changed on the running game and before the splash ends, since the fetch comes after that.
    dynamic_cast<RemoteConfigStandIn&>(*RemoteConfig::instance).available = false;
    SkipSplash();
    EXPECT_THAT(Text(kMessage), testing::StartsWith("Play services is not compatible"));
    EXPECT_FALSE(Shown("Progressbar_Panel"));

    // A returning network is another occasion to fetch, and it must not lead to a request either.
    game->SetNetwork(false);
    game->SetNetwork(true);
    Settle();
    EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavolux
