/*
 * Draws a die in a small scene, turns it, and reads the result from the grabbed screen, either as
 * the colours of a skin or as a count of pips.
 */
#include <QPainter>
#include <QUrl>
#include <array>

#include "engine/DiceModel.h"
#include "support/DiceFace.h"
#include "support/GameTest.h"
#include "support/InlineScene.h"

namespace tavolux {
namespace {

class DiceModelTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        const Node sheet = AddToScene(R"(Rectangle { objectName: "Sheet"; anchors.fill: parent; color: "black"
            Die { objectName: "Die"; x: 100; y: 100; width: 100 } })");
        die = {sheet.Child("Die")};
    }

    DiceModel die;
    QTemporaryDir files;
};

TEST_F(DiceModelTest, ASkinPutsEachCellOfItsAtlasOnItsFaceUpright) {
    const std::array<QColor, 6> colors = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    // Three columns by two rows of 20-pixel cells. Index 4, for face 5, lands at column 1, row 1,
    // so its coloured square starts at (20, 20).
    QImage atlas(60, 40, QImage::Format_RGB32);
    atlas.fill(Qt::black);
    // Only the top left quarter of each cell.
    for (int cell = 0; cell < 6; ++cell)
        QPainter(&atlas).fillRect(cell % 3 * 20, cell / 3 * 20, 10, 10, colors.at(cell));
    atlas.save(files.filePath("skin.png"));
    die.node.SetImage(QUrl::fromLocalFile(files.filePath("skin.png")).toString().toStdString());

    for (int value = 1; value <= 6; ++value) {
        die.SetRotation(DiceModel::ShowingFace(value));
        const QImage screen = game->Grab();
        // The colour must appear at the upper left of the face and the other two samples must be
        // dark, so a face that is turned or mirrored fails.
        EXPECT_NEAR(screen.pixelColor(125, 115).hue(), colors.at(value - 1).hue(), 5) << value;
        EXPECT_LT(screen.pixelColor(175, 115).value(), 60) << value;
        EXPECT_LT(screen.pixelColor(125, 165).value(), 60) << value;
    }
}

TEST_F(DiceModelTest, ABrokenSkinShowsThePlainDie) {
    die.node.SetImage("file:///nowhere/skin.png");
    die.SetRotation(DiceModel::ShowingFace(4));
    EXPECT_EQ(CountPips(game->Grab(), die.node), 4);
}

TEST_F(DiceModelTest, TurnsAddUpAndOppositeFacesMakeSeven) {
    // The axis has length 2 on purpose: its length must not affect the turn.
    const Quaternion quarter = Quaternion::About({.y = 2}, 90);
    for (int value = 1; value <= 6; ++value) {
        die.SetRotation(quarter * DiceModel::ShowingFace(value));
        // Builds on the rotation read back from the die. Two quarter turns make a half turn, so a
        // 3 ends up as a 4.
        die.SetRotation(quarter * die.Rotation());
        EXPECT_EQ(CountPips(game->Grab(), die.node), 7 - value);
    }
}

}  // namespace
}  // namespace tavolux
