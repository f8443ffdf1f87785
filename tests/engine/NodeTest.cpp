/*
 * Exercises the handles through which code reaches the items of a Qt Quick scene: lookup by path
 * or index, failure reports, expiry, taps, coordinates, lazy loading and spawning. The NodeTest
 * fixture adds one panel to the scene, and its cases act on that through handles and mostly read
 * the results back the same way. Destroying takes effect on handles at once, while the items are
 * freed by deferred deletion, so some cases deliver those events themselves. The last two cases
 * use a tall window and a splash instead.
 */
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest-spi.h>

#include "support/SceneTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<Node>& nodes) {
    std::vector<std::string> names;
    for (const Node& node : nodes) names.push_back(node.Name());
    return names;
}

// Qt holds back deferred deletions until control returns to an event loop, so a test body has to
// send them itself. The null receiver means every object.
void DeleteDestroyedItems() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class NodeTest : public SceneTest {
protected:
    void Click(QPoint point) const { QTest::mouseClick(&scene.Window(), Qt::LeftButton, {}, point); }

    // A and Deep each sit inside an unnamed item. The board's scale of 2 and unit of 10 make one
    // unit of position inside it worth 20 on the canvas.
    Node panel = AddToScene(R"(
        Item {
            objectName: "Panel"; width: 480; height: 854
            Item { Item { objectName: "A"; Item { Item { objectName: "Deep" } } } }
            MouseArea { objectName: "Button"; width: 100; height: 100 }
            Item { objectName: "List"; Repeater { model: 2; Item { objectName: "Row" + index } } }
            Item {
                objectName: "Board"; x: 140; y: 227; width: 200; height: 200; scale: 2
                property real unit: 10
                Item { objectName: "Token"; width: 8; height: 8 }
            }
            LazyPanel { objectName: "Lazy"; sourceComponent: Item { Item { objectName: "Inside" } } }
        })");
};

TEST_F(NodeTest, PathsAndIndexesLookThroughUnnamedItems) {
    EXPECT_THAT(Names(panel.Children()), ElementsAre("A", "Button", "List", "Board", "Lazy"));
    const Node deep = Scene::Find("Panel/A/Deep");
    EXPECT_EQ(deep, panel.Child(0).Child(0));
    EXPECT_EQ(deep.Parent(), panel.Child("A"));
    EXPECT_EQ(deep.Path(), "Canvas/Panel/A/Deep");
    EXPECT_EQ(panel.Child("List").Child(1).Name(), "Row1");
}

TEST_F(NodeTest, WhatIsMissingIsReportedByName) {
    // The macro demands exactly one failure containing the text, so only the first missing step is
    // reported and the later calls in the chain stay quiet.
    EXPECT_NONFATAL_FAILURE(panel.Child("A/Nope").Child("More").Show(), R"("A/Nope" under "Canvas/Panel")");
    // Deep exists, but A has a name, and a lookup passes through unnamed items only.
    EXPECT_NONFATAL_FAILURE(panel.Child("Deep"), "Deep");
    EXPECT_NONFATAL_FAILURE(panel.Child(5), "No child 5");
    EXPECT_NONFATAL_FAILURE(panel.Child(-1), "No child -1");
    EXPECT_NONFATAL_FAILURE(panel.SetText("x"), R"("Canvas/Panel" has no "text")");
    EXPECT_NONFATAL_FAILURE(panel.Text(), R"(has no "text")");
    EXPECT_NONFATAL_FAILURE(panel.OnTap([] {}), R"(has no "clicked")");
    EXPECT_NONFATAL_FAILURE(panel.Spawn("NoSuchType", "X"), "NoSuchType");
}

TEST_F(NodeTest, DestroyingExpiresEveryHandleBelowAtOnce) {
    const std::vector<Node> nodes = panel.Descendants();
    panel.DestroyChildren();
    EXPECT_TRUE(panel.Children().empty());
    for (const Node& node : nodes) EXPECT_FALSE(node.IsAlive());

    // From here the items are really freed. Setters on an expired handle do nothing and getters
    // give zero, an empty path or false, without reporting a failure.
    DeleteDestroyedItems();
    const Node& gone = nodes.front();
    gone.SetPosition({1, 1});
    gone.SetText("x");
    gone.Destroy();
    EXPECT_THAT(gone.WorldPosition(), IsAt(0, 0));
    EXPECT_EQ(gone.Path(), "");
    EXPECT_FALSE(gone.Child("Deep").IsShown());
}

TEST_F(NodeTest, ATapMayRebindOrDestroyItsOwnButton) {
    const Node button = panel.Child("Button");
    std::string log;
    // Each closure reads its own captured string after replacing or destroying its handler, so it
    // has to outlive that step until it returns.
    button.OnTap([&, first = std::string("rebound, not yet freed; ")] {
        button.OnTap([&, second = std::string("destroyed, not yet freed")] {
            panel.Destroy();
            log += second;
        });
        log += first;
    });
    // The first tap rebinds, the second destroys the panel and the third must find no handler.
    for (int tap = 0; tap < 3; ++tap) Click({50, 50});
    DeleteDestroyedItems();
    Click({50, 50});
    EXPECT_EQ(log, "rebound, not yet freed; destroyed, not yet freed");
}

TEST_F(NodeTest, PositionsAreFromTheParentsCentreInItsUnitWithYUp) {
    const Node token = panel.Child("Board/Token");
    EXPECT_THAT(panel.Child("Board").Position(), IsAt(0, 100));
    token.SetPosition({1, 2});
    // The token's centre goes to 100 + 10 = 110 and 100 - 20 = 80, and half its size of 8 comes
    // off for the corner.
    EXPECT_EQ(token.Item()->position(), QPointF(106, 76));
    EXPECT_THAT(token.WorldPosition(), IsAt(20, 140));

    token.SetScale(3);
    token.SetRotation(45);
    // The token's own scale and rotation must not matter. Seen from the board's centre at (0, 100)
    // the target is (-40, -100), and divided by 20 that is (-2, -5).
    token.SetWorldPosition({-40, 0});
    EXPECT_THAT(token.Position(), IsAt(-2, -5));
    EXPECT_THAT(token.WorldPosition(), IsAt(-40, 0));
}

TEST_F(NodeTest, ALazyPanelLoadsOnceWhenShownOrLookedInto) {
    std::vector<std::string> announced;
    scene.onNodeCreated = [&](const Node& node) { announced.push_back(node.Child(0).Path()); };
    const Node lazy = panel.Child("Lazy");
    lazy.Hide();
    EXPECT_TRUE(lazy.Descendants().empty());

    // Looking up a child loads the panel but leaves it hidden. Show() must not load it again,
    // hence the single announcement.
    const Node inside = lazy.Child("Inside");
    EXPECT_FALSE(inside.IsShown());
    lazy.Show();
    EXPECT_TRUE(inside.IsShown());
    EXPECT_THAT(announced, ElementsAre("Canvas/Panel/Lazy/Inside"));
}

TEST_F(NodeTest, TemplateInstancesComeLastAndAreAnnounced) {
    std::vector<Node> announced;
    scene.onNodeCreated = [&](const Node& node) { announced.push_back(node); };
    const Node board = panel.Child("Board");
    const Node first = board.Spawn("LazyPanel", "First");
    const Node second = board.Spawn("LazyPanel", "Second");
    EXPECT_THAT(announced, ElementsAre(first, second));
    EXPECT_EQ(second.Size(), board.Size());
    first.Destroy();
    EXPECT_THAT(Names(board.Children()), ElementsAre("Token", "Second"));
}

class TallScreenTest : public SceneTest {
protected:
    TallScreenTest() : SceneTest({960, 2000}) {}
};

TEST_F(TallScreenTest, AResizedWindowScalesTheCanvasAndKeepsItsProportions) {
    const Node& root = scene.Root();
    scene.Window().show();
    // The smaller of the two scales wins and the canvas is centred. For 1000 by 500 that is 500 /
    // 1000 = 0.5, so 240 pixels wide with (1000 - 240) / 2 = 380 to its left.
    const std::pair<QSize, QRectF> cases[] = {
        {{960, 2000}, {0, 0, 960, 2000}},
        {{1000, 500}, {380, 0, 240, 500}},
        {{480, 1200}, {0, 100, 480, 1000}},
    };
    for (const auto& [window, canvas] : cases) {
        scene.Window().resize(window);
        QCoreApplication::processEvents();
        EXPECT_THAT(root.Size(), IsAt(480, 1000));
        EXPECT_EQ(root.Item()->mapRectToScene(root.Item()->boundingRect()), canvas);
    }
}

// The player sees the splash while the rest of the scene is built, and then it lies over all of it.
TEST_F(EngineTest, ACoverIsOnScreenBeforeTheRootIsBuilt) {
    // Starts as true so that the test fails if the callback is never called.
    bool rootBuilt = true;
    QImage first;
    const Scene scene("Backdrop", kCanvasSize,
                      {.type = "Splash", .name = "Splash_Panel", .present = [&](QQuickWindow& window) {
                           rootBuilt = Scene::instance->Root().IsAlive();
                           window.show();
                           first = window.grabWindow();
                       }});
    EXPECT_FALSE(rootBuilt);
    EXPECT_NE(first.pixel(first.rect().center()), qRgb(0, 0, 0)) << "nothing was painted";
    EXPECT_EQ(Names(scene.Root().Children()).back(), "Splash_Panel");
    EXPECT_TRUE(Scene::Find("Splash_Panel").IsShown());
}

}  // namespace
}  // namespace tavolux
