/*
 * Puts single parts of the match scene, a board or loose tokens, into a launched game and checks
 * them by the colours of a screenshot and by taps. The setup adds an item that exposes the theme's
 * board unit; the tests spawn their parts under it and use that number to turn board coordinates
 * into pixels.
 */
#include <QImage>
#include <array>
#include <string>

#include "engine/Scene.h"
#include "game/match/GlobalPositions.h"
#include "support/GameTest.h"
#include "support/InlineScene.h"

namespace tavolux {
namespace {

// Parts of the game screen on their own, at one pixel per canvas unit.
class BoardSceneTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        SkipSplash();
        table = AddToScene(
            R"(Item { objectName: "Table"; anchors.fill: parent; property real unit: Theme.boardUnit })");
    }

    // The body and its ring both report the token's name, so it does not matter which of them
    // takes the tap. The handlers keep a reference to the string, which must outlive the token.
    Node PlayableToken(const std::string& name, int square, std::string& tapped) const {
        const Node token = table.Spawn("Token", name);
        token.SetPosition(GlobalPositions::globalPositionsList[square]);
        const Node body = token.Child(0);
        body.SetScale(0.4F);
        body.SetTappable(true);
        body.Child("Ring").Show();
        for (const Node& part : {body, body.Child("Ring")}) part.OnTap([&tapped, name] { tapped = name; });
        return body;
    }

    Node table;
};

TEST_F(BoardSceneTest, EachSeatsSquaresHaveItsColourWhicheverIsChosen) {
    constexpr std::array kHues{3, 134, 41, 211};
    const Node board = table.Spawn("Board", "Sample");
    board.SetPosition({});
    const float unit = table.GetNumber("unit");

    for (int first = 0; first < 4; ++first) {
        board.Set("colorId", first);
        const QImage image = game->Grab();
        const auto hueAt = [&](Vec2 point) {
            // Board coordinates start at the centre with y pointing up, while image rows run
            // downwards, hence the minus.
            return image
                .pixelColor(image.rect().center() + QPointF(point.x * unit, -point.y * unit).toPoint())
                .hue();
        };
        for (int seat = 0; seat < 4; ++seat) {
            // Beside the star or the chevron in the middle of a square.
            const Vec2 aside = seat % 2 == 0 ? Vec2{0, 0.19F} : Vec2{0.19F, 0};
            const auto& squares = GlobalPositions::globalPositionsList;
            // Samples a track square, with seats 17 squares apart, the first and last of the
            // seat's block of eight after the track, and its nest.
            for (const Vec2 point : {squares[17 * seat] + aside, squares[68 + 8 * seat] + aside,
                                     squares[75 + 8 * seat], GlobalPositions::playerNestPosition[seat][0]}) {
                // Hues lie on a circle: 359 and 3 differ by 356, which the next line turns into 4.
                const int turn = std::abs(hueAt(point) - kHues.at((first + seat) % 4));
                EXPECT_LT(std::min(turn, 360 - turn), 15) << first << " at " << point.x << ", " << point.y;
            }
        }
    }
}

TEST_F(BoardSceneTest, ARingDoesNotStealTheTapsOfTheTokenRoundTheCorner) {
    std::string tapped;
    const Node below = PlayableToken("Below", 3, tapped);
    PlayableToken("Above", 4, tapped);

    Tap("Below/Token_Sprites");
    EXPECT_EQ(tapped, "Below");

    // With the lower token switched off, the same tap lands on its neighbour. This proves that the
    // neighbour does cover that point, so the first tap was a real contest.
    below.SetTappable(false);
    Tap("Below/Token_Sprites");
    EXPECT_EQ(tapped, "Above");
}

}  // namespace
}  // namespace tavolux
