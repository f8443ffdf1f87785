/*
 * Computes the board's geometry at compile time, so the tables cannot drift apart. One quarter of
 * the track and one home column are described by formula; Turned rotates them for the other seats.
 * SquareAt maps a seat's local position to a global square, PointOf maps that square to a point,
 * and Tabulate stores the results. The nest and token-spacing tables at the end are written by
 * hand.
 */
#include "game/match/GlobalPositions.h"

namespace tavolux::GlobalPositions {
namespace {

constexpr int kTrackLength = LAST_GLOBLE_WALL_POSITION;
constexpr int kQuarterLength = kTrackLength / kSeatCount;
constexpr int kLaneLength = 8;
constexpr float kLaneWidth = 0.54F;
constexpr float kSquareLength = 0.27F;
constexpr float kInnermostSquare = 0.675F;

// A quarter of the track runs in along one arm, out along the next, across its end, and back in.
constexpr int kFirstOutward = 4;
constexpr int kArmEnd = 12;

// Square 0 lies 0.675 from the centre and square 7 lies 0.675 + 7 × 0.27 = 2.565 from it.
constexpr float FromCentre(int squares) {
    return kInnermostSquare + kSquareLength * static_cast<float>(squares);
}

constexpr Vec2 Turned(Vec2 point, int quarterTurns) {
    // One turn takes (-1.485, -0.54) to (0.54, -1.485), a quarter circle counterclockwise with y
    // pointing up.
    for (int turn = 0; turn < quarterTurns; ++turn) point = {-point.y, point.x};
    return point;
}

constexpr Vec2 PointInFirstQuarter(int square) {
    // Squares 0 to 3 run inwards from x = -1.485 to -0.675. Squares 4 to 11 run outwards to y =
    // -2.565, 12 is the middle of the arm's end, and 13 starts back in at y = -2.565.
    if (square < kFirstOutward) return {-FromCentre(kFirstOutward - 1 - square), -kLaneWidth};
    if (square < kArmEnd) return {-kLaneWidth, -FromCentre(square - kFirstOutward)};
    if (square == kArmEnd) return {0, -FromCentre(kLaneLength - 1)};
    return {kLaneWidth, -FromCentre(kArmEnd + kLaneLength - square)};
}

constexpr Vec2 PointOf(int square) {
    if (IsOnTrack(square))
        return Turned(PointInFirstQuarter(square % kQuarterLength), square / kQuarterLength);
    // Home columns follow the track, eight squares per seat. Index 9 is square 1 of seat 1: 2.025
    // from the centre, turned once to (0, -2.025). The last square of a column has FromCentre(-1)
    // = 0.405, closer in than any track square.
    const int inColumns = square - kTrackLength;
    return Turned({-FromCentre(kLaneLength - 2 - inColumns % kLaneLength), 0}, inColumns / kLaneLength);
}

constexpr int IsColumn(int square) {
    const Vec2 point = PointOf(square);
    // Never a tie: on the track the larger coordinate is at least 0.675 and the smaller at most
    // 0.54, and in a home column one of them is 0.
    return point.y * point.y > point.x * point.x ? 1 : 0;
}

constexpr int SquareAt(int seat, int position) {
    // The track is shared and wraps round, with each seat starting a quarter after the one before.
    // From kFirstHomeColumnPosition on, a seat has its own squares: its first is kTrackLength + 8
    // for seat 1.
    return position < kFirstHomeColumnPosition
               ? (kQuarterLength * seat + position) % kTrackLength
               : kTrackLength + kLaneLength * seat + position - kFirstHomeColumnPosition;
}

constexpr Vec2 RingOffset(int seat, int position) {
    const int square = SquareAt(seat, position);
    const int fromArmEnd = square % kQuarterLength - kArmEnd;
    // Squares 11, 12 and 13 of a quarter, where the path turns across the arm's end, get no
    // offset. The remainder means nothing in a home column, hence the track test.
    if (IsOnTrack(square) && fromArmEnd >= -1 && fromArmEnd <= 1) return {};

    // The sign follows the direction of travel. Position + 1 may lie beyond the seat's path;
    // PointOf calculates instead of reading a table, so it still gives a point.
    const Vec2 step = PointOf(SquareAt(seat, position + 1)) - PointOf(square);
    if (IsColumn(square) != 0) return {0, step.y > 0 ? plusValue : minusValue};
    return {step.x > 0 ? plusValue : minusValue, 0};
}

template <class Table>
constexpr Table Tabulate(auto entry) {
    Table table{};
    // Entries are filled in index order, so the argument passed to entry is the index later used
    // for lookup.
    for (int index = 0; auto& cell : table) cell = entry(index++);
    return table;
}

constexpr RingOffsets RingOffsetsOf(int seat) {
    return Tabulate<RingOffsets>([seat](int position) { return RingOffset(seat, position); });
}

constexpr Path PathOf(int seat) {
    return Tabulate<Path>([seat](int position) { return SquareAt(seat, position); });
}

}  // namespace

constexpr std::array<Vec2, kSquareCount> globalPositionsList =
    Tabulate<std::array<Vec2, kSquareCount>>(PointOf);
constexpr std::array<int, kSquareCount> isRowOrColumn = Tabulate<std::array<int, kSquareCount>>(IsColumn);
// Indexed by seat, then by local position; the value is a global square and so an index into
// globalPositionsList.
constexpr std::array<Path, kSeatCount> playersPosition = Tabulate<std::array<Path, kSeatCount>>(PathOf);

constexpr RingOffsets tokenRingPositionOne = RingOffsetsOf(0);
constexpr RingOffsets tokenRingPositionPlayerTwo = RingOffsetsOf(1);
constexpr RingOffsets tokenRingPositionPlayerThree = RingOffsetsOf(2);
constexpr RingOffsets tokenRingPositionPlayerFour = RingOffsetsOf(3);

// Not exact quarter turns of each other: Turned would take (-1.524, -1.5) to (1.5, -1.524), which
// is not in the row for seat 1.
constexpr std::array<Slots, kSeatCount> playerNestPosition = {{
    {{{-1.524F, -1.5F}, {-2.014F, -1.5F}, {-2.014F, -2}, {-1.524F, -2}}},
    {{{1.524F, -1.5F}, {1.524F, -2}, {2.014F, -2}, {2.014F, -1.5F}}},
    {{{1.524F, 1.5F}, {2.014F, 1.5F}, {2.014F, 2}, {1.524F, 2}}},
    {{{-1.524F, 1.5F}, {-1.524F, 2}, {-2.014F, 2}, {-2.014F, 1.5F}}},
}};

constexpr std::array<Slots, kSeatCount> TogetherAdjustmentInLastHomePosition = {{
    {{{0.2F, 0}, {0, 0}, {0, 0.235F}, {0, -0.235F}}},
    {{{0, 0.235F}, {0.2F, 0}, {0, 0}, {-0.2F, 0}}},
    {{{-0.2F, 0}, {0, -0.235F}, {0, 0}, {0, 0.235F}}},
    {{{0, -0.235F}, {0, 0}, {0.2F, 0}, {-0.2F, 0}}},
}};

// Row n holds n + 1 offsets, and its unused slots are zero. They spread tokens along y, across a
// horizontal arm; four tokens stand 0.09 apart, from -0.13 to 0.14.
constexpr std::array<Slots, kTokensPerSeat> MorthenTokenAdjustmentPositionRow = {{
    {{{0, 0}}},
    {{{0, -0.13F}, {0, 0.13F}}},
    {{{0, -0.13F}, {0, 0}, {0, 0.13F}}},
    {{{0, -0.13F}, {0, -0.04F}, {0, 0.05F}, {0, 0.14F}}},
}};

// The same spacing along x, for a vertical arm. With three tokens the first takes the middle here,
// whereas in the table above the second does.
constexpr std::array<Slots, kTokensPerSeat> MorthenTokenAdjustmentPositionColumn = {{
    {{{0, 0}}},
    {{{-0.13F, 0}, {0.13F, 0}}},
    {{{0, 0}, {-0.13F, 0}, {0.13F, 0}}},
    {{{-0.13F, 0}, {-0.04F, 0}, {0.05F, 0}, {0.14F, 0}}},
}};

}  // namespace tavolux::GlobalPositions
