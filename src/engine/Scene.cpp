/*
 * Builds the window, its canvas and the tree of nodes from QML types. The constructor registers
 * the types, makes the Stage, shows the cover if there is one, and only then loads the fonts and
 * the root, so that the player waits less for a first picture. Stage creates the items, fits the
 * canvas to the window and notes presses and the back key.
 */
#include "engine/Scene.h"

#include <QAnimationDriver>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QThreadPool>
#include <map>

#include "engine/Log.h"
#include "engine/Owner.h"
#include "engine/QtText.h"
#include "engine/items/Viewport.h"

void qml_register_types_Tavolux_Engine();

namespace tavolux {
namespace {

// Runs the scene's decorative animations and its scrolling on the game's clock.
class ClockAnimationDriver final : public QAnimationDriver {
public:
    qint64 elapsed() const override { return qRound64(milliseconds); }

private:
    void start() override {
        milliseconds = 0;
        frames.EveryFrame([this](float deltaTime) {
            // Summed as a double and rounded only in `elapsed`: 60 frames of 16.67 ms make about
            // 1000 ms, where rounding each to 17 would give 1020. The sum grows before `advance`,
            // which makes Qt read it.
            milliseconds += deltaTime * 1000;
            advance();
        });
        QAnimationDriver::start();
    }
    void stop() override {
        frames.StopAll();
        QAnimationDriver::stop();
    }

    Owner frames;
    double milliseconds = 0;
};

// Qt splits each large fill across the global pool's threads. The game's fills are many and small, and waking
// more threads for each than a phone has cores costs more than it saves.
constexpr int kPaintingThreads = 4;

void RegisterTypes() {
    // The flag lets a second scene in the same process skip this.
    static bool registered = false;
    if (!std::exchange(registered, true)) qml_register_types_Tavolux_Engine();
}

void RegisterFonts() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    QStringList families;
    for (const QFileInfo& font : QDir(":/assets/fonts").entryInfoList()) {
        families +=
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(font.filePath()));
    }
    // Each embedded font supplies the letters that the others lack: the machine may have no fonts at all.
    for (const QString& family : families) QFont::insertSubstitutions(family, families);
}

}  // namespace

class Scene::Stage final : public QQuickWindow {
public:
    explicit Stage(Vec2 screenSize) {
        // The canvas grows in one direction only: a screen of 1080 by 2400 gives min(2.25, 2.81) =
        // 2.25 pixels per unit and so a canvas of 480 by about 1067. Later resizes scale it but
        // keep this size.
        const qreal pixelsPerUnit = std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y);
        animations.install();
        engine.addImportPath(":/qml");
        engine.setOutputWarningsToStandardError(false);
        connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) ReportFault(warning.toString().toStdString());
        });
        setColor(Qt::black);
        resize(qRound(screenSize.x), qRound(screenSize.y));
        contentItem()->setObjectName({});
        canvas.setParentItem(contentItem());
        canvas.setSize(QSizeF(size()) / pixelsPerUnit);
        canvas.setTransformOrigin(QQuickItem::TopLeft);
        FitCanvas();
    }

    QQuickItem* Create(std::string_view type, std::string_view name, QQuickItem& parent) {
        // Each type is compiled once and then reused. One that failed stays in the map too, so a
        // further try reports the fault again without compiling.
        auto [entry, isNew] = templates.try_emplace(std::string(type), &engine);
        QQmlComponent& component = entry->second;
        if (isNew)
            component.setData("import Tavolux\n" + ToQt(type).toUtf8() + " {}", QUrl("qrc:/qml/Template"));

        auto* item = qobject_cast<QQuickItem*>(
            component.isReady() ? component.beginCreate(engine.rootContext()) : nullptr);
        if (item == nullptr) {
            ReportFault("Cannot create \"" + std::string(type) +
                        "\": " + component.errorString().toStdString());
            return nullptr;
        }
        // The first parent owns the item, the second one shows it. Both are set, with the name,
        // before completeCreate, so that completion handlers already find them.
        item->setParent(&parent);
        item->setParentItem(&parent);
        item->setObjectName(ToQt(name));
        component.completeCreate();
        return item;
    }

    QQuickItem& Canvas() { return canvas; }

    // From the canvas's centre.
    QPointF lastPress;

private:
    void resizeEvent(QResizeEvent* event) override {
        QQuickWindow::resizeEvent(event);
        FitCanvas();
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
            // Noted before the event goes on to the items, so that their handlers can already ask
            // LastPress. Of several fingers the first counts.
            const QPointF inWindow = static_cast<QPointerEvent*>(event)->point(0).scenePosition();
            lastPress = canvas.mapFromScene(inWindow) - canvas.boundingRect().center();
        }
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key == nullptr || key->key() != Qt::Key_Escape) return QQuickWindow::event(event);
        // A held Escape calls back once; its repeats are swallowed as well.
        if (!key->isAutoRepeat() && Scene::instance->onBackKey) Scene::instance->onBackKey();
        return true;
    }

    // The canvas keeps its proportions; a window of another shape gets bars.
    void FitCanvas() {
        // With a canvas of 480 by 1067, a window of 1080 by 1920 gives min(2.25, 1.8) = 1.8: the
        // canvas takes about 864 of the width and leaves bars of 108 on both sides. Bars of at
        // least 1 switch clipping on, which keeps nodes from painting over them.
        const qreal scale = std::min(width() / canvas.width(), height() / canvas.height());
        const QSizeF margins = (QSizeF(size()) - canvas.size() * scale) / 2;
        canvas.setScale(scale);
        canvas.setPosition({margins.width(), margins.height()});
        canvas.setClip(std::max(margins.width(), margins.height()) >= 1);
        Viewport::Of(engine).setProperty("pixelRatio", scale * devicePixelRatio());
    }

    // In this order, so that the items die before the engine that made them.
    ClockAnimationDriver animations;
    QQmlEngine engine;
    std::map<std::string, QQmlComponent> templates;
    QQuickItem canvas;
};

Scene::Scene(std::string_view rootType, Vec2 screenSize, const SceneCover& cover) {
    RegisterTypes();
    QThreadPool::globalInstance()->setMaxThreadCount(std::min(kPaintingThreads, QThread::idealThreadCount()));
    stage = std::make_unique<Stage>(screenSize);
    QQuickItem* coverItem =
        cover.type.empty() ? nullptr : stage->Create(cover.type, cover.name, stage->Canvas());
    if (coverItem != nullptr && cover.present) cover.present(*stage);
    // The cover draws no text.
    RegisterFonts();
    root = Instantiate(rootType, "Canvas", stage->Canvas());
    // The cover becomes the last child of the root, so it lies above those of equal z and dies
    // with the root. If the root could not be made, it stays on the canvas.
    if (coverItem != nullptr && root.IsAlive()) {
        coverItem->setParent(root.Item());
        coverItem->setParentItem(root.Item());
    }
}

Scene::~Scene() {
    // While their parents still exist, which their bindings rely on.
    delete root.Item();
}

QQuickWindow& Scene::Window() const {
    return *stage;
}

bool Scene::IsAccelerated() {
    return QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

Vec2 Scene::LastPress() const {
    // Qt's y points down and the world's up: a press 327 above the centre is stored as -327 and
    // returned as 327.
    return {static_cast<float>(stage->lastPress.x()), static_cast<float>(-stage->lastPress.y())};
}

Node Scene::Instantiate(std::string_view type, std::string_view name, QQuickItem& parent) {
    Node node(stage->Create(type, name, parent));
    Announce(node);
    return node;
}

void Scene::Announce(const Node& node) const {
    if (onNodeCreated) onNodeCreated(node);
}

}  // namespace tavolux
