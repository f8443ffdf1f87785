#include "driver/Protocol.h"

#include <map>

#include <nlohmann/json.hpp>

namespace tavolux {
namespace {

using Json = nlohmann::json;

// One request's checked fields, and the answer that its handler adds to.
struct Exchange {
    std::string Text(const char* name) const { return Field(name, &Json::is_string, "a string"); }
    double Number(const char* name) const { return Field(name, &Json::is_number, "a number"); }
    bool Flag(const char* name) const { return Field(name, &Json::is_boolean, "true or false"); }

    const Json& Field(const char* name, bool (Json::*hasType)() const, const char* expected) const {
        const auto field = request.find(name);
        if (field == request.end() || !(*field.*hasType)()) {
            throw DriverError('"' + std::string(name) + "\" must be " + expected);
        }
        return *field;
    }

    const Json request;
    Json answer = {{"ok", true}};
};

void DescribeScreen(Driver& driver, Exchange& exchange) {
    const ScreenState screen = driver.Screen();
    Json& nodes = exchange.answer["nodes"] = Json::array();
    for (const ShownNode& node : screen.nodes) {
        const QRect rect = node.rect.toRect();
        nodes.push_back({{"path", node.path},
                         {"text", node.text},
                         {"tappable", node.tappable},
                         {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}}});
    }
    exchange.answer["stack"] = screen.stack;
}

void CarryOut(Driver& target, Exchange& current) {
    static const std::map<std::string_view, void (*)(Driver&, Exchange&)> kRequests = {
        {"advance", [](Driver& driver, Exchange& exchange) { driver.Advance(exchange.Number("seconds")); }},
        {"back", [](Driver& driver, Exchange&) { driver.Back(); }},
        {"network", [](Driver& driver, Exchange& exchange) { driver.SetNetwork(exchange.Flag("up")); }},
        {"screen", DescribeScreen},
        {"shot", [](Driver& driver, Exchange& exchange) { driver.Shot(exchange.Text("file")); }},
        {"tap", [](Driver& driver, Exchange& exchange) { driver.Tap(exchange.Text("path")); }},
        {"type", [](Driver& driver, Exchange& exchange) { driver.Type(exchange.Text("text")); }},
    };
    if (!current.request.is_object()) throw DriverError("A request must be a JSON object");
    const std::string name = current.Text("do");
    const auto handler = kRequests.find(name);
    if (handler == kRequests.end()) throw DriverError("Unknown request \"" + name + '"');
    handler->second(target, current);
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
    Exchange exchange{.request = Json::parse(line, nullptr, /*allow_exceptions=*/false)};
    try {
        CarryOut(driver, exchange);
    } catch (const DriverError& error) {
        exchange.answer = {{"ok", false}, {"error", error.what()}};
    }
    return exchange.answer.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace tavolux
