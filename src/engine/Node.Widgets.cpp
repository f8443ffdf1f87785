/*
 * Gives game code access to the properties, functions and signals of scene items by name, through
 * Qt's meta-object system. Setters, getters and calls do nothing on a dead node, and report a
 * fault when a live one lacks the member. Signals arrive through a `SignalRelay` that belongs to
 * the item and holds the current handler.
 */
#include "engine/Node.h"

#include <QColor>
#include <QMetaMethod>
#include <QQuickItem>

#include "engine/Log.h"
#include "engine/NodeLink.h"
#include "engine/QtText.h"

namespace tavolux {
namespace {

void ReportMissing(const Node& node, const char* member) {
    ReportFault("Node \"" + node.Path() + "\" has no \"" + member + '"');
}

QVariant Read(const Node& node, const char* property) {
    // An invalid variant converts to false, zero or an empty text, so a dead node gives the
    // getters their answers without a fault.
    if (!node.IsAlive()) return {};
    QVariant value = node.Item()->property(property);
    if (!value.isValid()) ReportMissing(node, property);
    return value;
}

QVariant ToVariant(std::string_view text) {
    return ToQt(text);
}

QVariant ToVariant(auto number) {
    return number;
}

QMetaMethod FindSignal(const QMetaObject& type, const char* name) {
    // Inherited methods come first in Qt's numbering, so going backwards finds the most derived
    // type's signal of that name.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = type.method(index);
        if (method.methodType() == QMetaMethod::Signal && method.name() == name) return method;
    }
    return {};
}

// A line break starts a paragraph, which takes its direction from its own letters.
QString ToHtml(const RichText::Run& run) {
    QString style = "white-space:pre-wrap;";
    // A colour that Qt cannot parse is left out of the style.
    if (const QColor color(ToQt(run.color)); color.isValid()) style += "color:" + color.name() + ';';
    if (run.size > 0) style += "font-size:" + QString::number(run.size) + "px;";
    // Escaping keeps a "<" or "&" in the text from being read as markup.
    return "<span style=\"" + style + "\">" + ToQt(run.text).toHtmlEscaped() + "</span>";
}

}  // namespace

int Node::TextLength() const {
    // Counted after conversion: "é" takes two bytes in UTF-8 but counts once, while an emoji
    // beyond the basic plane counts twice.
    return static_cast<int>(ToQt(Text()).size());
}

void Node::SetRichText(const RichText& text) const {
    QString html;
    std::string plain;
    for (const auto& run : text.runs) {
        html += ToHtml(run);
        plain += run.text;
    }
    Set("markup", html.toStdString());
    // The plain copy lets `Text` and `TextLength` answer without the markup.
    SetText(plain);
}

bool Node::Has(const char* property) const {
    return IsAlive() && Item()->metaObject()->indexOfProperty(property) >= 0;
}

void Node::Set(const char* property, const Value& value) const {
    if (!IsAlive()) return;
    const QVariant variant = std::visit([](auto held) { return ToVariant(held); }, value);
    // Asked first, because Qt would make up a property that is missing.
    if (!Has(property) || !Item()->setProperty(property, variant)) ReportMissing(*this, property);
}

bool Node::GetFlag(const char* property) const {
    return Read(*this, property).toBool();
}

float Node::GetNumber(const char* property) const {
    return Read(*this, property).toFloat();
}

std::string Node::GetText(const char* property) const {
    return Read(*this, property).toString().toStdString();
}

void Node::Call(const char* function) const {
    if (IsAlive() && !QMetaObject::invokeMethod(Item(), function)) ReportMissing(*this, function);
}

void Node::On(const char* signal, Handler handler) const {
    QQuickItem* item = Item();
    if (item == nullptr) return;
    // The relay is named after its signal, so a second call for the same signal finds it and swaps
    // the handler instead of connecting again, which would run handlers twice.
    auto* relay = item->findChild<SignalRelay*>(signal, Qt::FindDirectChildrenOnly);
    if (relay == nullptr) {
        const QMetaMethod source = FindSignal(*item->metaObject(), signal);
        if (!source.isValid()) return ReportMissing(*this, signal);
        relay = new SignalRelay(item);
        relay->setObjectName(signal);
        const QMetaObject& relayType = SignalRelay::staticMetaObject;
        // `Fire` takes no arguments, so a signal that has some can be connected too; they are
        // dropped. The text must match the slot's signature exactly.
        QObject::connect(item, source, relay, relayType.method(relayType.indexOfSlot("Fire()")));
    }
    relay->handler = std::move(handler);
}

void OnTap(const Node& panel, std::initializer_list<std::string_view> paths, const Node::Handler& handler) {
    // A path that names nothing is reported by `Child`, which returns a dead node; binding that
    // does nothing, and the remaining paths are still bound.
    for (const auto path : paths) panel.Child(path).OnTap(handler);
}

}  // namespace tavolux
