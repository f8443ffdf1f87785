#pragma once

#include <QSslConfiguration>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavolux {

// Three identities for a server on loopback. While they exist, clients trust the issuers of the first two.
class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates() { QSslConfiguration::setDefaultConfiguration(usualTrust); }

    const QSslConfiguration trusted;
    const QSslConfiguration otherHost;
    const QSslConfiguration stranger;

private:
    const QSslConfiguration usualTrust = QSslConfiguration::defaultConfiguration();
};

// An in-process server that answers with whatever bytes a test gives it.
class WebServer {
public:
    explicit WebServer(const std::optional<QSslConfiguration>& tls = {});

    std::string Url(std::string_view path) const;
    // `headers` are whole lines.
    static std::string Reply(int status, std::string_view body, std::string_view headers = {});

    // By path: what to send before hanging up. A request for any other path is left waiting.
    std::map<std::string, std::string> replies;
    // Each as it arrived, head and body.
    std::vector<std::string> requests;
    int openConnections = 0;

private:
    void Serve(QTcpSocket* socket);

    std::string scheme;
    std::unique_ptr<QTcpServer> listener;
};

// Runs the event loop until `done`; fails the test if that takes unreasonably long.
void RunUntil(const std::function<bool()>& done);

}  // namespace tavolux
