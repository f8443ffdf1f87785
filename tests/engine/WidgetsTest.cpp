/*
 * Checks widgets by what they paint and how they take input, inside a launched game. Sheet() lays
 * a black rectangle over the game with the widgets under test on it, so Ink() can find their
 * painted area as whatever is not black. Tests compare that area or single pixels with values
 * worked out from the layout, or tap and type and look at what the handlers heard.
 */
#include <QFile>
#include <QQuickItem>
#include <string>

#include "engine/Scene.h"
#include "support/GameTest.h"
#include "support/InlineScene.h"

namespace tavolux {
namespace {

// Widgets on a black sheet over the whole game, at one pixel per unit.
class WidgetsTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static Node Sheet(const std::string& content) {
        return AddToScene(R"(Rectangle { objectName: "Sheet"; anchors.fill: parent; color: "black"; )" +
                          content + "}");
    }

    // Writes to one fixed file name, so a second call in the same test replaces the first picture.
    // The file lasts as long as the fixture's temporary directory.
    std::string Picture(QSize size, const QColor& color) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        image.save(files.filePath("picture.png"));
        return QUrl::fromLocalFile(files.filePath("picture.png")).toString().toStdString();
    }

    // The bounds of everything that is not black.
    QRect Ink() const {
        const QImage image = game->Grab();
        // Starts null and grows by one pixel at a time, so an all-black picture gives a null
        // rectangle, equal to the {} in the tables below.
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    QTemporaryDir files;
};

TEST_F(WidgetsTest, AFillShowsItsShareOfThePicture) {
    const Node fill = Sheet(R"(FillImage { objectName: "Fill"; width: 100; height: 100 })").Child("Fill");
    fill.SetImage(Picture({8, 8}, Qt::white));
    // The order matters, as the values are passed to the widget as plain numbers.
    enum Method { horizontal, vertical, radial };
    const struct {
        int method;
        float amount;
        QRect shown;
    } cases[] = {
        {horizontal, 0.25F, {0, 0, 25, 100}}, {horizontal, 0, {}},
        {vertical, 0.25F, {0, 75, 100, 25}},  {vertical, 7, {0, 0, 100, 100}},
        {radial, 0.25F, {50, 0, 50, 50}},     {radial, 0.5F, {50, 0, 50, 100}},
        {radial, 1, {0, 0, 100, 100}},        {radial, -1, {}},
    };
    for (const auto& [method, amount, shown] : cases) {
        fill.Set("method", method);
        fill.SetFill(amount);
        EXPECT_TRUE(Ink() == shown) << "method " << method << ", amount " << amount;
    }
}

TEST_F(WidgetsTest, ADrawingFitsOrCoversItsBoxAndMirrors) {
    // Twice as wide as it is high: red on the left, blue on the right.
    QFile drawing(files.filePath("drawing.svg"));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
        <rect width="10" height="10" fill="#f00"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)");
    // Flushes the drawing to disk before the sprite loads it.
    drawing.close();
    const Node sprite =
        Sheet(R"(Sprite { objectName: "Drawing"; width: 100; height: 100 })").Child("Drawing");
    sprite.SetImage(QUrl::fromLocalFile(drawing.fileName()).toString().toStdString());
    const struct {
        int fill;
        bool mirror;
        QRect shown;
        QRgb left;
    } cases[] = {
        {0, false, {0, 25, 100, 50}, qRgb(255, 0, 0)},
        {0, true, {0, 25, 100, 50}, qRgb(0, 0, 255)},
        {1, false, {0, 0, 100, 100}, qRgb(255, 0, 0)},
    };
    for (const auto& [fill, mirror, shown, left] : cases) {
        sprite.Set("fillMode", fill);
        sprite.Set("mirror", mirror);
        EXPECT_TRUE(Ink() == shown) << "fill " << fill << ", mirror " << mirror;
        EXPECT_EQ(game->Grab().pixel(25, 50), left) << "fill " << fill << ", mirror " << mirror;
    }
}

TEST_F(WidgetsTest, WhatACoverHidesIsPaintedOnceItGoes) {
    const Node sheet = Sheet(R"(
        Label { objectName: "Label"; width: 200; height: 60; text: "Play" }
        Sprite { objectName: "Drawing"; y: 100; width: 100; art: "items/coin.svg" }
        Rectangle { objectName: "Cover"; anchors.fill: parent; color: "black"; Component.onCompleted: Viewport.addCover(this) }
    )");
    EXPECT_TRUE(Ink().isEmpty());
    sheet.Child("Cover").Hide();
    // One grab has to show both the text and the drawing, so neither may need a further frame
    // after the cover goes.
    const QRect ink = Ink();
    EXPECT_TRUE(ink.intersects({0, 0, 200, 60}) && ink.intersects({0, 100, 100, 100}))
        << "ink " << ink.x() << ',' << ink.y() << ' ' << ink.width() << 'x' << ink.height();
}

TEST_F(WidgetsTest, CoatsReachPastTheirBoxAndComeBackAfterBeingHidden) {
    const Node sheet = Sheet(R"(Coats {
        objectName: "Coats"; x: 100; y: 100; width: 50; height: 50
        coats: [{ rect: Qt.rect(-20, 10, 90, 60), radius: 0, upper: "white" }]
    })");
    const Node coats = sheet.Child("Coats");
    // The box starts at (100, 100), so the coat starts at 100 - 20 = 80 and 100 + 10 = 110. It
    // passes the box by 20 on the left, right and bottom.
    const QRect painted(80, 110, 90, 60);
    EXPECT_TRUE(Ink() == painted);
    coats.Hide();
    EXPECT_TRUE(Ink().isNull());
    coats.Show();
    EXPECT_TRUE(Ink() == painted);
}

TEST_F(WidgetsTest, AnAvatarIsRoundAndFallsBackWhenItsPictureIsBroken) {
    const Node picture =
        Sheet("Avatar { width: 100 }").Child("ProfileParent/ProfileBackImage/ProfileRawImage");
    // The look without a picture, kept for comparison with the broken one at the end.
    const QImage empty = game->Grab();

    picture.SetImage(Picture({60, 20}, Qt::red));
    const QImage shown = game->Grab();
    // Merely fitted, the 3 to 1 picture would be about 33 high and miss y = 12, so it must cover
    // the circle. The point (10, 10) is about 57 from the centre, outside a radius of 50.
    EXPECT_EQ(shown.pixel(50, 12), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(10, 10), qRgb(0, 0, 0));

    picture.SetImage("file:///missing.png");
    EXPECT_TRUE(game->Grab() == empty);
}

TEST_F(WidgetsTest, ATapGoesToTheButtonOrNobodyOrWhatLiesBeneath) {
    const Node sheet =
        Sheet(R"(TapArea { objectName: "Under"; anchors.fill: parent } Button { objectName: "Over" })");
    const Node button = sheet.Child("Over");
    std::string heard;
    sheet.Child("Under").OnTap([&] { heard += "under "; });
    button.OnTap([&] { heard += "over "; });

    Tap("Over");
    // A button that is not interactable still swallows the tap. Only one that is not tappable lets
    // it through to the area beneath.
    button.SetInteractable(false);
    Tap("Over");
    EXPECT_EQ(heard, "over ");
    button.SetTappable(false);
    Tap("Over");
    EXPECT_EQ(heard, "over under ");
    EXPECT_FLOAT_EQ(button.Scale(), 1);
}

TEST_F(WidgetsTest, APopupsBoxShieldsItsBackdropAndItsControlsWork) {
    const Node sheet = Sheet(R"(Popup {
        backdropName: "Backdrop"
        InputField { objectName: "Field"; maximumLength: 3 }
        Toggle { objectName: "Box"; y: 80 }
    })");
    // The handler fails the test by being called at all, so a tap on the box must stop there.
    sheet.Child("Backdrop").OnTap([] { ADD_FAILURE() << "The tap fell through the box"; });
    Tap("Sheet/BG");

    std::string accepted;
    sheet.Child("BG/Field").On("accepted", [&] { accepted = Text("Field"); });
    Tap("Field");
    // The field keeps three of the four letters, and the line break triggers the accepted signal.
    game->Type("abcd\n");
    EXPECT_EQ(accepted, "abc");

    bool seen = false;
    // Reads the state inside the handler, so the toggle must have switched before the handler
    // runs.
    sheet.Child("BG/Box").OnTap([&] { seen = sheet.Child("BG/Box").IsOn(); });
    Tap("Box");
    EXPECT_TRUE(seen);
}

TEST_F(WidgetsTest, MarkupIsShownLiterally) {
    const Node sheet = Sheet(R"(Label { objectName: "Plain" } RichLabel { objectName: "Rich" })");
    const auto widths = [&](const std::string& text) {
        sheet.Child("Plain").SetText(text);
        sheet.Child("Rich").SetRichText({{{.text = text}}});
        return std::pair(sheet.Child("Plain").Size().x, sheet.Child("Rich").Size().x);
    };
    const auto bare = widths("hi");
    const auto tagged = widths("<b>hi</b>");
    // Read as markup, the tagged text would be about as wide as the bare one. Shown literally it
    // has nine characters against two.
    EXPECT_GT(tagged.first, 3 * bare.first);
    EXPECT_GT(tagged.second, 3 * bare.second);
}

TEST_F(WidgetsTest, TextStaysInItsBoxAndIsCentredInEveryScript) {
    const QRect box(100, 100, 120, 40);
    const Node label =
        Sheet(R"(Label { objectName: "Label"; x: 100; y: 100; width: 120; height: 40 })").Child("Label");
    for (const std::string& text :
         std::initializer_list<std::string>{"Play", "لعب سريع", "Clasificación de la semana",
                                            "لا توجد عملات كافية لدخول الغرفة", std::string(500, 'W')}) {
        label.SetText(text);
        const QRect ink = Ink();
        // The 500 letters cannot fit at full size, so this checks the bounds with two pixels of
        // slack, while the minimum height below rules out shrinking the text until it is
        // unreadable.
        EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(ink)) << text;
        EXPECT_LE((ink.center() - box.center()).manhattanLength(), 5) << text;
        EXPECT_GE(ink.height(), 16) << text;
    }
}

TEST_F(WidgetsTest, AListScrollsToRowsSpawnedThisFrame) {
    const Node list = Sheet(R"(ScrollView { objectName: "List"; width: 300; height: 200 })").Child("List");
    const Node content = list.Child("Viewport/Content");
    for (int row = 0; row < 10; ++row) content.Spawn("ListRow", "Row");
    const auto isInView = [&](int row) {
        // Half the list's height of 200 is 100, so a row counts as in view when its centre lies
        // within the list.
        return std::abs(content.Child(row).WorldPosition().y - list.WorldPosition().y) < 100;
    };

    // No frame has passed since the spawning, so scrolling has to account for rows that were not
    // laid out by one.
    list.ScrollToBottom();
    EXPECT_TRUE(isInView(9));
    EXPECT_FALSE(isInView(0));
    list.ScrollToTop();
    EXPECT_TRUE(isInView(0));
}

}  // namespace
}  // namespace tavolux
