/*
 * Checks what the plugin wrapper passes on: network reports to its listeners, and mail text as an
 * encoded link.
 */
#include "game/account/PluginWrapper.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;

using Plugin = GameTest;

TEST_F(Plugin, ReportsTheNetworkAtStartAndAtEveryChange) {
    std::vector<bool> reports;
    auto subscription = PluginWrapper::InternetStatusChanged.Listen([&](bool up) { reports.push_back(up); });
    Launch();
    SkipSplash();
    game->SetNetwork(true);
    game->SetNetwork(false);
    EXPECT_THAT(reports, ElementsAre(false, true, false));

    reports.clear();
    // True with a capital and true with a trailing space both count as down. The fourth callback
    // comes after the reset, so only three reports arrive.
    for (const auto* status : {"True", "", "true "}) PluginWrapper::networkStatusCallback(status);
    subscription.reset();
    PluginWrapper::networkStatusCallback("false");
    EXPECT_THAT(reports, ElementsAre(false, false, false));
}

TEST_F(Plugin, MailTextCannotAddFieldsToTheLink) {
    Launch();
    // The ampersand turns into %26 and keeps bcc inside the subject; the line break becomes
    // %0D%0A.
    PluginWrapper::instance->sendEmail("a@example.com", "x&bcc=b@c", "1+1 ñ\n100%#");
    EXPECT_THAT(
        game->OpenedUrls(),
        ElementsAre("mailto:a@example.com?subject=x%26bcc%3Db%40c&body=1%2B1%20%C3%B1%0D%0A100%25%23"));
}

}  // namespace
}  // namespace tavolux
