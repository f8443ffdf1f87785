/*
 * Turns one line of JSON into a call on the driver and the outcome into one line of JSON. `Answer`
 * parses the line into an `Exchange`, `CarryOut` picks a handler by the "do" field, and the
 * handler reads its checked fields and adds its results to the prepared answer. A refusal at any
 * of these steps is a `DriverError`, which `Answer` turns into the failure reply.
 */
#include "driver/Protocol.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

namespace tavolux {
namespace {

using Message = nlohmann::json;

DriverError BadField(const char* name, const char* expected) {
    return DriverError{'"' + std::string(name) + "\" must be " + expected};
}

// One request's checked fields, and the answer that its handler adds to.
struct Exchange {
    std::string Text(const char* name) const { return Field(name, &Message::is_string, "a string"); }
    double Number(const char* name) const { return Field(name, &Message::is_number, "a number"); }
    bool Flag(const char* name) const { return Field(name, &Message::is_boolean, "true or false"); }

    // A missing field and one of the wrong type give the same error. The reference points into
    // `request` and lives as long as the exchange.
    const Message& Field(const char* name, bool (Message::*hasType)() const, const char* expected) const {
        const auto field = request.find(name);
        if (field == request.end() || !(*field.*hasType)()) throw BadField(name, expected);
        return *field;
    }

    // Being const, it can't gain a null member through a lookup by `[]`.
    const Message request;
    Message answer = {{"ok", true}};
};

void DescribeScreen(Driver& driver, Exchange& exchange) {
    const ScreenState screen = driver.Screen();
    // Assigned before the loop, so that a screen without nodes still answers with an empty array.
    Message& nodes = exchange.answer["nodes"] = Message::array();
    for (const ShownNode& node : screen.nodes) {
        // Rounded to whole pixels.
        const QRect rect = node.rect.toRect();
        nodes.push_back({{"path", node.path},
                         {"text", node.text},
                         {"tappable", node.tappable},
                         {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}}});
    }
    exchange.answer["stack"] = screen.stack;
}

void FixDice(Driver& /*driver*/, Exchange& exchange) {
    const char* expected = "two whole numbers";
    const Message& values = exchange.Field("values", &Message::is_array, expected);
    const auto isInt = [](const Message& value) {
        // Comparing with the converted value catches numbers too large for an int: 4294967297
        // would turn into 1, which differs, so it is refused. 2.0 is refused as well, being a
        // floating-point number in JSON.
        return value.is_number_integer() && value == value.get<int>();
    };
    if (values.size() != 2 || !std::ranges::all_of(values, isInt)) throw BadField("values", expected);
    // The range of a die is checked by the driver, whose error reaches the caller in the same way.
    Driver::FixDice(values[0], values[1]);
}

Message Describe(const Choice& choice, Waiting waiting) {
    // A roll has no value to choose, so its choice is described by the path alone.
    Message described = {{"path", choice.node.Path()}};
    if (waiting == Waiting::token) described.update({{"token", choice.token}, {"values", choice.values}});
    if (waiting == Waiting::die) described["value"] = choice.values.front();
    return described;
}

void DescribeMatch(Driver& /*driver*/, Exchange& exchange) {
    // Every `Waiting` value needs an entry here: `at` throws `std::out_of_range` for one without,
    // and `Answer` doesn't catch that.
    static const std::map<Waiting, Message> kWaiting = {{Waiting::nothing, nullptr},
                                                        {Waiting::roll, "roll"},
                                                        {Waiting::token, "token"},
                                                        {Waiting::die, "die"}};
    const MatchState match = Driver::Match();
    Message& answer = exchange.answer;
    answer.update({{"turn", match.turn ? Message(*match.turn) : Message()},
                   {"tokens", Message::object()},
                   {"walls", match.walls},
                   {"ranking", match.ranking},
                   {"over", match.over},
                   {"idle", match.idle},
                   {"canUndo", match.canUndo},
                   {"waiting", kWaiting.at(match.waiting)},
                   {"choices", Message::array()}});
    // JSON keys are strings, so seat 2 appears as "2".
    for (const auto& [seat, positions] : match.tokens) answer["tokens"][std::to_string(seat)] = positions;
    for (const Choice& choice : match.choices) answer["choices"].push_back(Describe(choice, match.waiting));
}

void CarryOut(Driver& target, Exchange& current) {
    // A new request needs only an entry here. The lambdas capture nothing, which lets them convert
    // to plain function pointers.
    static const std::map<std::string_view, void (*)(Driver&, Exchange&)> kRequests = {
        {"advance", [](Driver& driver, Exchange& exchange) { driver.Advance(exchange.Number("seconds")); }},
        {"back", [](Driver& driver, Exchange&) { driver.Back(); }},
        {"dice", FixDice},
        {"match", DescribeMatch},
        {"network", [](Driver& driver, Exchange& exchange) { driver.SetNetwork(exchange.Flag("up")); }},
        {"screen", DescribeScreen},
        {"shot", [](Driver& driver, Exchange& exchange) { driver.Shot(exchange.Text("file")); }},
        {"tap", [](Driver& driver, Exchange& exchange) { driver.Tap(exchange.Text("path")); }},
        {"type", [](Driver& driver, Exchange& exchange) { driver.Type(exchange.Text("text")); }},
    };
    // A line that isn't valid JSON ends up here too: the parser hands back a discarded value,
    // which is no object.
    if (!current.request.is_object()) throw DriverError("A request must be a JSON object");
    const std::string name = current.Text("do");
    const auto handler = kRequests.find(name);
    if (handler == kRequests.end()) throw DriverError("Unknown request \"" + name + '"');
    handler->second(target, current);
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
    Exchange exchange{.request = Message::parse(line, nullptr, /*allow_exceptions=*/false)};
    try {
        CarryOut(driver, exchange);
    } catch (const DriverError& error) {
        // Replaces the whole answer, so that nothing a handler had already added remains beside
        // the error. Exceptions of other types pass through to the caller.
        exchange.answer = {{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line, as line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced instead of making `dump` throw.
    return exchange.answer.dump(-1, ' ', /*ensure_ascii=*/false, Message::error_handler_t::replace);
}

}  // namespace tavolux
