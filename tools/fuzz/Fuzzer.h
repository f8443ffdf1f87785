#pragma once

#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "driver/DevServer.h"
#include "driver/Driver.h"
#include "fuzz/Corpus.h"

namespace tavolux::fuzz {

// What the game did wrong with an input.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One damaged input, all decided before it is sent.
struct Input {
    const Sample* sample = nullptr;
    std::string text;
    // Of a reply.
    int status = 0;
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::whole;

    std::string Describe() const;
};

struct Figures {
    std::array<int, 5> inputsByChannel{};
    // Replies that rejected the login, and replies whose success ended it.
    int logouts = 0;
    // A fresh game, for a new round or after a logout.
    int launches = 0;
    // Requests that the game did not send from where it was.
    int unsent = 0;
};

// Replays damaged inputs into the whole game, which plays against a development server of its own. The inputs
// come in rounds, each of which starts a fresh game at the menu, in a waiting room or in a match; an input is
// a function of the seed and its index, so a seed replays exactly from the start of a round.
class Fuzzer {
public:
    static constexpr std::uint64_t kRoundLength = 200;

    explicit Fuzzer(std::uint64_t seed);
    ~Fuzzer();

    // From the start of the round that holds `first` until before `end`. Throws `Failure`.
    void Run(std::uint64_t first, std::uint64_t end);
    // What is being sent, and what the game said last, for the report of a crash.
    static std::string Current();

    Figures figures;
    // Runs as each input begins.
    std::function<void()> onInput;

private:
    void Launch(std::uint64_t round);
    void SignIn();
    void EnterRoom(bool withBots);
    Input Prepare(std::uint64_t index) const;
    void Deliver(const Input& input);
    void Check(const Input& input, bool hadLogin);

    // Runs the game and the network until `done`, or for at most `realSeconds`. Answers `done()`.
    bool RunUntil(const std::function<bool()>& done, double realSeconds) const;
    void Tap(std::string_view path) const;
    // Until nothing is pending and no overlay shows, within reason. Answers whether it got there.
    bool Settle() const;
    // Answers once the server has answered all that the game sent before, or false if the socket is down.
    bool Echo() const;
    Stage Where() const;
    std::string ApiPath() const;

    const std::uint64_t seed;
    DevServer server;
    std::unique_ptr<QTemporaryDir> profile;
    std::unique_ptr<Driver> game;
};

}  // namespace tavolux::fuzz
