#include "fuzz/Fuzzer.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>
#include <deque>
#include <thread>

#include "engine/Log.h"
#include "fuzz/Mutator.h"
#include "game/account/APIManager.h"
#include "game/account/ConstanKeys.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/HttpClient.h"
#include "platform/ImageDownloader.h"
#include "platform/PreferenceStore.h"
#include "platform/SocketIoFraming.h"

namespace tavolux::fuzz {
namespace {

using namespace std::chrono_literals;

constexpr double kSplashTime = 3.4;
constexpr double kPanelTime = 0.4;
// Of the game's clock: long enough for a reply's consequences to start.
constexpr double kLeastSettleTime = 0.1;
constexpr int kFramesPerStep = 6;
// The real time that passes with each step, for the server to answer in.
constexpr auto kPause = 1ms;
// Real seconds: generous, since a sanitized game is slow.
constexpr double kSetUpPatience = 60;
constexpr double kSettlePatience = 20;
constexpr double kEchoPatience = 10;
constexpr double kReconnectPatience = 30;
constexpr double kPushTravel = 0.05;
// Bots that never come, and turns that last.
constexpr int kNeverMs = 1'000'000'000;
constexpr int kTurnMs = 8000;
constexpr std::size_t kMaxShownInput = 600;
constexpr std::size_t kUntouchedChances = 8;
constexpr std::size_t kDroppedHeaderChances = 8;
constexpr std::size_t kBrokenDeliveryChances = 16;
constexpr std::size_t kLoneBodyRejectionChances = 300;
constexpr std::size_t kOverlongReplyChances = 100;
constexpr std::size_t kOverlongReply = std::size_t{5} << 20;
constexpr int kRejectedLogin = 401;
constexpr int kDeepestForServer = 500;
constexpr int kGood = 200;

// Of each hundred inputs.
constexpr std::array<std::pair<Channel, int>, 5> kChannelShares = {{
    {Channel::reply, 35},
    {Channel::event, 30},
    {Channel::answer, 15},
    {Channel::push, 8},
    {Channel::frame, 12},
}};
constexpr std::array<std::string_view, 5> kChannelNames = {"reply", "event", "answer", "push", "frame"};

constexpr std::size_t kRecentLines = 30;

std::string current;
// The game's log, for the report of a failure; and what broke a contract, which fails the input.
std::deque<std::string> recentLog;
std::vector<std::string> faults;

void Remember(std::string_view line) {
    recentLog.emplace_back(line.substr(0, kMaxShownInput));
    if (recentLog.size() > kRecentLines) recentLog.pop_front();
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg) return Remember(message.toStdString());
    faults.push_back("Qt warns: " + message.toStdString());
}

std::uint64_t Mix(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t mixed = seed * 0x9E3779B97F4A7C15ULL + index;
    mixed ^= mixed >> 31;
    mixed *= 0xBF58476D1CE4E5B9ULL;
    return mixed ^ (mixed >> 29);
}

bool Busy() {
    return ProgressbarManager::instance->progressbarPanel.IsShown();
}

bool HasLogin() {
    return PreferenceStore::HasKey(ConstanKeys::PREF_AUTH_TOKEN);
}

// A request that ends the login, or a whole reply whose status the game itself reads as a rejected login.
bool EndsLogin(const Input& input) {
    const Sample& sample = *input.sample;
    if (sample.channel != Channel::reply || sample.silent) return false;
    if (sample.endsLogin) return true;
    return input.delivery == Delivery::whole && Json::Parse(input.text)["status"].Int() == kRejectedLogin;
}

Channel PickChannel(Mutator& damage) {
    int share = static_cast<int>(damage.Below(100));
    for (const auto& [channel, percent] : kChannelShares) {
        if (share < percent) return channel;
        share -= percent;
    }
    return Channel::event;
}

// As a header may carry it.
std::string Printable(std::string text) {
    std::ranges::replace_if(
        text, [](char letter) { return letter < ' ' || letter > '~'; }, '%');
    return text;
}

int Depth(const nlohmann::json& tree) {
    int deepest = 0;
    if (tree.is_structured())
        for (const auto& child : tree) deepest = std::max(deepest, Depth(child));
    return deepest + 1;
}

// What the server's socket can send for the text: its tree, or else the text itself. The server's encoder
// recurses, and would overflow its stack on deep trees.
nlohmann::json SendableTree(const std::string& text) {
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    return tree.is_discarded() || Depth(tree) > kDeepestForServer ? nlohmann::json(text) : tree;
}

}  // namespace

std::string Input::Describe() const {
    std::string shown = text.size() > kMaxShownInput ? text.substr(0, kMaxShownInput) + "…" : text;
    std::string where = std::string(kChannelNames.at(static_cast<std::size_t>(sample->channel))) + ' ' +
                        std::string(sample->method) + (sample->method.empty() ? "" : " ") +
                        std::string(sample->name);
    if (sample->channel == Channel::reply) where += " status " + std::to_string(status);
    return where + ": " + shown;
}

Fuzzer::Fuzzer(std::uint64_t roundsSeed) : seed(roundsSeed) {
    SetLogSink(Remember);
    SetFaultSink([](std::string_view fault) { faults.emplace_back(fault); });
    qInstallMessageHandler(OnQtMessage);
}

Fuzzer::~Fuzzer() {
    // The game goes first, so that it does not see the server leave.
    game.reset();
    qInstallMessageHandler(nullptr);
    SetLogSink({});
}

std::string Fuzzer::Current() {
    std::string report = "the game's last words:\n";
    for (const std::string& line : recentLog) report += "    " + line + '\n';
    return report + current;
}

void Fuzzer::Run(std::uint64_t first, std::uint64_t end) {
    for (std::uint64_t index = first - first % kRoundLength; index < end; ++index) {
        if (index % kRoundLength == 0 || !game) Launch(index / kRoundLength);
        const Input input = Prepare(index);
        if (onInput) onInput();
        current = "seed " + std::to_string(seed) + ", input " + std::to_string(index) + " (" +
                  input.Describe() + ")";
        ++figures.inputsByChannel.at(static_cast<std::size_t>(input.sample->channel));
        const bool hadLogin = HasLogin();
        const std::string api = ConstanKeys::API_BASE_URL;
        try {
            Deliver(input);
            Check(input, hadLogin);
        } catch (const std::runtime_error& error) {
            throw Failure(Current() + ": " + error.what() + "\n  replay: tavolux-fuzz --seed " +
                          std::to_string(seed) + " --start " + std::to_string(index) + " --inputs 1");
        }
        if (hadLogin && !HasLogin()) ++figures.logouts;
        // Nothing more would reach the game after these.
        if (!HasLogin() || ConstanKeys::API_BASE_URL != api) game.reset();
    }
}

void Fuzzer::Launch(std::uint64_t round) {
    game.reset();
    profile = std::make_unique<QTemporaryDir>();
    ++figures.launches;
    const Options options{.profileFolder = profile->path().toStdString(),
                          .server = server.Url(),
                          .seed = static_cast<std::uint32_t>(Mix(seed, round))};
    {
        const PreferenceStore store(options.profileFolder / "preferences.json");
        PreferenceStore::SetString(LocalizationManager::PREFS_LANGUAGE, "English");
    }
    game = std::make_unique<Driver>(options);
    game->Advance(kSplashTime);
    SignIn();
    // In turn: at the menu, waiting for others, and at a match with a bot.
    switch ((seed + round) % 3) {
        case 1:
            return EnterRoom(false);
        case 2:
            return EnterRoom(true);
        default:
            return;
    }
}

void Fuzzer::SignIn() {
    if (!RunUntil([this] { return !game->FindAll("Login_Panel").empty(); }, kSetUpPatience) || !Settle())
        throw Failure("the login panel did not come");
    for (const char* path : {"Login_Panel/Privacy_Toggle", "Login_Panel/Guest_Button",
                             "ConformGuestLogin_Panel/BG/Guest_Button"}) {
        Tap(path);
    }
    if (!RunUntil([] { return MultiPlayerManager::instance->IsSocketConnected(); }, kSetUpPatience) ||
        !Settle())
        throw Failure("the guest login did not reach the menu");
}

void Fuzzer::EnterRoom(bool withBots) {
    server.Post(
        "/test/rooms/config",
        {{"botWait", withBots ? 0 : kNeverMs}, {"turnTime", kTurnMs}, {"seed", Mix(seed, 1) % kNeverMs}});
    Tap("OneOnOne_Button");
    Settle();
    game->Advance(1);
    Tap("SelectOnlineColor_Panel/BG/Red/Button");
    game->Advance(1);
    Tap("Create_Button");
    const Stage wanted = withBots ? kMatch : kWaiting;
    if (!RunUntil([&] { return Where() == wanted; }, kSetUpPatience)) throw Failure("the room did not open");
    Settle();
}

Input Fuzzer::Prepare(std::uint64_t index) const {
    Mutator damage(Mix(seed, index));
    const Channel channel = PickChannel(damage);
    std::vector<const Sample*> fitting;
    for (const Sample& sample : Corpus())
        if (sample.channel == channel && (sample.stages & Where()) != 0) fitting.push_back(&sample);

    Input input{.sample = fitting.at(damage.Below(fitting.size()))};
    const Sample& sample = *input.sample;
    const std::string good = Filled(sample.good, damage.OneIn(2));
    if (channel == Channel::frame) {
        input.text = damage.Frame(good);
        // The parser sees bytes that no WebSocket would deliver as text, too.
        socketio::ParseFrame(damage.Bytes(good));
        if (const auto open = socketio::ParseFrame(input.text);
            open && open->type == socketio::PacketType::open)
            socketio::SilenceLimit(open->data);
        return input;
    }

    // The server may have stored a damaged text, which leaves the sample no JSON to damage.
    const auto parsed = [](const std::string& text) { return nlohmann::json::parse(text, nullptr, false); };
    nlohmann::json tree = parsed(good);
    if (channel == Channel::reply) {
        input.status = damage.Status();
        const bool hasBody = tree.is_object();
        if (input.status != kGood && !damage.OneIn(4) && hasBody) tree["status"] = input.status;
        if (damage.OneIn(kLoneBodyRejectionChances) && hasBody) tree["status"] = kRejectedLogin;
        input.headers = {{"Authorization", PreferenceStore::GetString(ConstanKeys::PREF_AUTH_TOKEN)},
                         {"SocketUrl", ConstanKeys::SOCKET_URL}};
        if (damage.OneIn(kDroppedHeaderChances))
            input.headers.erase(damage.OneIn(2) ? "Authorization" : "SocketUrl");
        if (damage.OneIn(kDroppedHeaderChances))
            input.headers["SocketUrl"] = Printable(damage.Frame(ConstanKeys::SOCKET_URL));
        if (damage.OneIn(kBrokenDeliveryChances))
            input.delivery = damage.OneIn(2) ? Delivery::dropped : Delivery::cut;
    }
    if (tree.is_discarded()) {
        input.text = damage.Frame(good);
    } else if (sample.name == "push" && damage.OneIn(2)) {
        // The data's payload is JSON inside a text.
        const std::string payload = tree["data"]["payload"].get<std::string>();
        const nlohmann::json inner = parsed(payload);
        tree["data"]["payload"] = inner.is_discarded() ? damage.Frame(payload) : damage.Json(inner);
        input.text = tree.dump();
    } else {
        input.text = damage.OneIn(kUntouchedChances) ? tree.dump() : damage.Json(tree);
    }
    // Beyond what the game reads of a reply.
    if (channel == Channel::reply && damage.OneIn(kOverlongReplyChances))
        input.text.append(kOverlongReply, ' ');
    return input;
}

void Fuzzer::Deliver(const Input& input) {
    const Sample& sample = *input.sample;
    switch (sample.channel) {
        case Channel::reply: {
            const std::string path(sample.name);
            server.Script(sample.method, path.starts_with('/') ? path : ApiPath() + path, input.status,
                          input.text, {.headers = input.headers, .delivery = input.delivery});
            const int before = HttpClient::instance->PendingCount();
            sample.ask();
            if (HttpClient::instance->PendingCount() == before) ++figures.unsent;
            break;
        }
        case Channel::event:
            server.Post("/test/raw-frame",
                        {{"frame", "42[\"" + std::string(sample.name) + "\"," + input.text + "]"}});
            Echo();
            break;
        case Channel::answer: {
            // The server's arguments; a lone value is an answer of one argument.
            nlohmann::json arguments = SendableTree(input.text);
            if (!arguments.is_array()) arguments = nlohmann::json::array({arguments});
            server.Post("/test/script-ack", {{"event", sample.name}, {"answer", arguments}});
            sample.ask();
            Echo();
            break;
        }
        case Channel::push:
            server.Post("/test/push", {{"event", sample.name}, {"message", SendableTree(input.text)}});
            RunUntil([] { return false; }, kPushTravel);
            break;
        case Channel::frame:
            server.Post("/test/raw-frame", {{"frame", input.text}});
            Echo();
            break;
    }
    game->Advance(kLeastSettleTime);
    Settle();
    // A request that the game did not send must not take another's reply.
    if (sample.ask != nullptr) server.Post("/test/forget-scripts");
}

void Fuzzer::Check(const Input& input, bool hadLogin) {
    if (!faults.empty()) throw Failure(faults.front());
    // The server closes the socket of a login that it ends, and the game may hear of it only after the reply:
    // an echo cannot come back through a closed socket.
    if (EndsLogin(input) && HasLogin()) Echo();
    // A login that the server has ended, though its reply was lost, ends here once the socket is refused.
    if (HasLogin() && !MultiPlayerManager::instance->IsSocketConnected()) {
        RunUntil([] { return MultiPlayerManager::instance->IsSocketConnected() || !HasLogin(); },
                 kReconnectPatience);
    }
    if (hadLogin && !HasLogin() && !EndsLogin(input)) throw Failure("the stored login was lost");
    // Whatever a sign-in's replies said, it ends signed in and online, or signed out with nothing kept.
    if (!HasLogin()) {
        if (!CurrentUser()._id.empty()) throw Failure("a user stayed without a login");
        if (game->FindAll("Login_Panel").empty()) throw Failure("the login ended without the login panel");
        return;
    }
    if (!MultiPlayerManager::instance->IsSocketConnected()) throw Failure("the socket did not come back");
    // Whatever the overlay waited for has been answered by now.
    if (Busy() && Echo() && Settle()) return;
    if (Busy()) throw Failure("the busy overlay outlived its request");
}

bool Fuzzer::RunUntil(const std::function<bool()>& done, double realSeconds) const {
    const QDeadlineTimer deadline(std::chrono::milliseconds(static_cast<std::int64_t>(realSeconds * 1000)));
    while (!done()) {
        if (deadline.hasExpired()) return false;
        std::this_thread::sleep_for(kPause);
        game->Advance(kFramesPerStep * kFrameTime);
    }
    return true;
}

void Fuzzer::Tap(std::string_view path) const {
    game->Tap(path);
    game->Advance(kPanelTime);
}

bool Fuzzer::Settle() const {
    return RunUntil(
        [] { return HttpClient::instance->PendingCount() == 0 && ImageDownloader::IsIdle() && !Busy(); },
        kSettlePatience);
}

bool Fuzzer::Echo() const {
    if (!MultiPlayerManager::instance->IsSocketConnected()) return false;
    const auto answered = std::make_shared<bool>(false);
    const auto lost = std::make_shared<bool>(false);
    MultiPlayerManager::instance->Emit(
        "test-echo", Json::Array(), [answered](const Json&) { *answered = true; }, [lost] { *lost = true; });
    return RunUntil([&] { return *answered || *lost; }, kEchoPatience) && *answered;
}

Stage Fuzzer::Where() const {
    if (!MultiPlayerManager::instance->gameRoomDataObject) return kMenu;
    return UiManager::instance->gamePlayScreen.IsShown() ? kMatch : kWaiting;
}

// The path of the API's address, such as "/api/".
std::string Fuzzer::ApiPath() const {
    const std::string& base = ConstanKeys::API_BASE_URL;
    return base.substr(base.find('/', base.find("://") + 3));
}

}  // namespace tavolux::fuzz
