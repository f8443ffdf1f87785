#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Log.h"
#include "platform/DesktopScreenAwake.h"
#include "support/WebServer.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kScreenSaver = "org.freedesktop.ScreenSaver";
constexpr const char* kScreenSaverPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kStandInConnection = "screen-saver-stand-in";
// An upper limit for a slow machine; the waits return as soon as the daemon responds.
constexpr int kDaemonPatienceMs = 20'000;
// Unsigned 32 bits wide, because that is what the signature "u" of the release call stands for.
constexpr std::uint32_t kCookie = 4711;

struct Call {
    std::string method;
    std::string signature;
    std::vector<std::string> arguments;
};

// GoogleTest finds this by its name and the namespace of Call, and uses it to print calls readably
// in failure messages.
void PrintTo(const Call& call, std::ostream* out) {
    *out << call.method << "(" << call.signature << ")";
}

// Answers as the session's screen saver does, or refuses everything.
class ScreenSaverStandIn : public QDBusVirtualObject {
public:
    QString introspect(const QString& /*path*/) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Fills the first two fields and leaves arguments empty for the loop below. The reference
        // holds until the next call is added to the vector.
        Call& call = calls.emplace_back(message.member().toStdString(), message.signature().toStdString());
        for (const QVariant& argument : message.arguments())
            call.arguments.push_back(argument.toString().toStdString());
        // Only Inhibit gets an answer; other calls are just recorded.
        if (message.member() == "Inhibit") {
            connection.send(refuse ? message.createErrorReply(QDBusError::AccessDenied, "Not now")
                                   : message.createReply(kCookie));
        }
        // Tells Qt that the message has been dealt with; on false Qt would send an error reply of
        // its own.
        return true;
    }

    bool refuse = false;
    std::vector<Call> calls;
};

// A session bus of the test's own, with the log caught.
class DesktopScreenAwakeTest : public testing::Test {
protected:
    void SetUp() override {
        SetLogEnabled(true);
        SetLogSink([this](std::string_view line) { log.emplace_back(line); });
        // Without --nofork the daemon would detach itself, and kill() would no longer reach it.
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        // It prints its address once it listens.
        ASSERT_TRUE(daemon.waitForStarted(kDaemonPatienceMs)) << daemon.errorString().toStdString();
        // The line may have arrived already, and waitForReadyRead waits for new data, so what is
        // there is looked at first.
        ASSERT_TRUE(daemon.canReadLine() || daemon.waitForReadyRead(kDaemonPatienceMs))
            << "dbus-daemon is silent";
        address = daemon.readLine().trimmed().toStdString();
    }

    // The connection goes first, since it refers to screenSaver, and the log sink is removed
    // because it writes into log. Both are members that are destroyed right after this body.
    ~DesktopScreenAwakeTest() override {
        QDBusConnection::disconnectFromBus(kStandInConnection);
        daemon.kill();
        daemon.waitForFinished(kDaemonPatienceMs);
        SetLogSink({});
        SetLogEnabled(wasLogEnabled);
    }

    void Serve() {
        QDBusConnection bus =
            QDBusConnection::connectToBus(QString::fromStdString(address), kStandInConnection);
        // The object is registered before the name, so nobody can find the service while it has
        // nothing to answer with.
        ASSERT_TRUE(bus.registerVirtualObject(kScreenSaverPath, &screenSaver))
            << bus.lastError().message().toStdString();
        ASSERT_TRUE(bus.registerService(kScreenSaver)) << bus.lastError().message().toStdString();
    }

    // Read while the fixture is built, before SetUp switches the log on, so the destructor can
    // restore the earlier state.
    bool wasLogEnabled = IsLogEnabled();
    std::vector<std::string> log;
    QProcess daemon;
    std::string address;
    ScreenSaverStandIn screenSaver;
};

TEST_F(DesktopScreenAwakeTest, HoldsTheScreenOnceAndLetsGoWithTheSameCookie) {
    Serve();
    // Held in an optional so that the test can destroy it halfway; its destruction is what
    // releases the screen.
    std::optional<DesktopScreenAwake> awake(address);
    awake->KeepScreenOn();
    // Asked again before any answer has been waited for, which must not lead to a second Inhibit.
    awake->KeepScreenOn();
    RunUntil([&] { return awake->IsHeld(); });
    EXPECT_FALSE(awake->IsAsking());

    awake.reset();
    RunUntil([&] { return screenSaver.calls.size() >= 2; });
    // Calls over one connection arrive in order, so a second hold would have come before the release.
    ASSERT_THAT(screenSaver.calls, SizeIs(2));
    const Call& inhibit = screenSaver.calls[0];
    EXPECT_EQ(inhibit.method + "(" + inhibit.signature + ")", "Inhibit(ss)");
    // The second argument is the reason; it has to be there but its wording is left open.
    EXPECT_THAT(inhibit.arguments, ElementsAre("Tavolux", Not(IsEmpty())));
    const Call& release = screenSaver.calls[1];
    EXPECT_EQ(release.method + "(" + release.signature + ")", "UnInhibit(u)");
    EXPECT_THAT(release.arguments, ElementsAre(std::to_string(kCookie)));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(DesktopScreenAwakeTest, WithoutAScreenSaverTheGameNotesItOnceAndGoesOn) {
    struct Case {
        const char* name;
        std::string address;
        bool served;
    };
    screenSaver.refuse = true;
    // The served case comes last: a stand-in that has just left may still hold its name for a moment.
    for (const Case& test : {Case{"a bus without a screen saver", address, false},
                             {"an address nothing listens at", "unix:path=/nonexistent/bus", false},
                             {"no address", "", false},
                             {"a screen saver that refuses", address, true}}) {
        SCOPED_TRACE(test.name);
        log.clear();
        if (test.served) Serve();
        {
            DesktopScreenAwake awake(test.address);
            awake.KeepScreenOn();
            awake.KeepScreenOn();
            // The failure may come at once or with a later reply; the log line marks the point
            // where the request is over.
            RunUntil([&] { return !log.empty(); });
            EXPECT_FALSE(awake.IsAsking());
            EXPECT_FALSE(awake.IsHeld());
        }
        // Looked at after the block has ended, so a second line from KeepScreenOn or from the
        // destructor would fail here.
        EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot keep the screen on")));
        EXPECT_THAT(screenSaver.calls, SizeIs(test.served ? 1 : 0));
    }
}

}  // namespace
}  // namespace tavolux
