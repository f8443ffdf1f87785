#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tavolux {

struct ArrivedRequest {
    std::string method;
    // From the origin on, such as "/api/profile/".
    std::string path;
    // The names are in lower case.
    std::map<std::string, std::string> headers;
    std::vector<std::pair<std::string, std::string>> form;

    // Both are empty for one that did not arrive.
    std::string Header(std::string_view name) const;
    std::string Field(std::string_view name) const;
};

// Whole, or the connection breaks before the headers, or halfway through the body.
enum class Delivery { whole, dropped, cut };

struct ScriptOptions {
    std::map<std::string, std::string> headers;
    Delivery delivery = Delivery::whole;
    // A whole reply waits for `Release`.
    bool hold = false;
};

// The development server with its test controls, on a free port and data of its own. It runs from
// construction, and never outlives this process. Every call blocks without running the game, and throws if it
// fails.
class DevServer {
public:
    // Its rooms run `timerSpeed` times faster than real time.
    explicit DevServer(double timerSpeed = 1);
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    ~DevServer();

    // The origin, such as "http://127.0.0.1:40000".
    std::string Url() const;

    // --- The process ---
    // Keeps the port and the accounts; the list of requests, the scripts and the configuration start afresh.
    void Start();
    void Stop();
    // Ends it with no chance to say goodbye to its clients.
    void Kill();
    // Leaves its connections open and answers nothing, the controls included, until `Thaw`.
    void Freeze() const;
    void Thaw() const;

    // --- Test controls ---
    std::vector<ArrivedRequest> Requests() const;
    std::vector<ArrivedRequest> Requests(std::string_view method, std::string_view path) const;
    // Fixes the next reply to such a request; several scripts are used in order.
    void Script(std::string_view method, std::string_view path, int status, std::string_view body,
                const ScriptOptions& options = {}) const;
    // Carries out the next such request, but keeps its reply back until `Release`.
    void Hold(std::string_view method, std::string_view path) const;
    void Release() const;
    // Lays these keys over the remote configuration.
    void SetConfig(const nlohmann::json& values) const;
    void RevokeTokens() const;
    // Any control of devserver/testControls.js, such as "/test/sockets".
    nlohmann::json Post(std::string_view path, const nlohmann::json& body = nlohmann::json::object()) const;

private:
    QTemporaryDir folder;
    QProcess process;
    double speed;
    quint16 port = 0;
};

}  // namespace tavolux
