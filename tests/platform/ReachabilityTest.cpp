/*
 * Checks that local addresses count as reachable and that listeners can be added and removed
 * during an announcement.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Reachability.h"

namespace tavolux {
namespace {

TEST(ReachabilityTest, AServerOnThisMachineIsAlwaysReachable) {
    for (const char* server : {"http://127.0.0.1:8080", "https://localhost", "http://[::1]:1"}) {
        const Reachability reachability(server);
        EXPECT_TRUE(Reachability::IsReachable()) << server;
    }
}

TEST(ReachabilityTest, ListenersMayComeAndGoWhileAChangeIsAnnounced) {
    Reachability reachability("");
    std::string heard;
    Reachability::Subscription once;
    Reachability::Subscription dropped;
    Reachability::Subscription late;
    once = Reachability::Listen([&](bool) {
        // The listener gives up its own subscription and goes on using its captures, so its
        // closure has to live until it returns.
        once = dropped = nullptr;
        late = Reachability::Listen([&](bool) { heard += "late "; });
        heard += "once ";
    });
    dropped = Reachability::Listen([&](bool) { heard += "dropped "; });
    const auto steady = Reachability::Listen([&](bool up) { heard += up ? "up " : "down "; });

    reachability.Override(true);
    reachability.Override(false);
    // In the first round "dropped" is removed before its turn, and "late" is too new to be called;
    // it speaks in the second, after "down".
    EXPECT_EQ(heard, "once up down late ");
}

}  // namespace
}  // namespace tavolux
