import assert from "node:assert/strict";
import { test } from "node:test";
import { Board } from "../rooms/board.js";
import { Roll } from "../rooms/roll.js";

const BOTH = ["classic", "spanish"];
const CLASSIC = ["classic"];
const SPANISH = ["spanish"];
// Seat 0's start square, as the other seats count.
const OUR_START = { 1: 51, 2: 34, 3: 17 };

// Tokens that are not listed stay in their nests.
function boardWith(variant, seats) {
    const board = new Board(variant, [0, 1, 2, 3]);
    for (const [seat, positions] of Object.entries(seats))
        board.arrange(Number(seat), [...positions, -1, -1, -1, -1]);
    return board;
}

const positions = (board, seat) => board.tokensOf(seat).map(({ position }) => position);
const offers = (roll) => roll.moves.map(({ token, steps }) => `${token.id}+${steps}`).join(" ");

// Seat 0 rolls. Each step lists the moves on offer, as token+steps; the first of them is then played.
const CASES = [
    ["a five must enter", BOTH, { 0: [10] }, [3, 5], ["1+1", "0+3 1+3", ""]],
    ["two dice that make five enter together", BOTH, { 0: [10] }, [2, 3], ["1+1", ""]],
    ["a double five enters twice", BOTH, {}, [5, 5], ["0+1", "1+1", ""]],
    ["one's own wall bars the entry", BOTH, { 0: [0, 0] }, [5, 1], ["0+5 0+1 1+5 1+1", "0+1 1+1"]],
    ["home takes an exact count", BOTH, { 0: [68] }, [4, 2], ["0+2", ""]],
    ["a wall is neither passed nor landed on", BOTH, { 0: [16], 1: [2, 2] }, [3, 4], [""]],
    ["a stack in the home column is no wall", BOTH, { 0: [63, 65, 65] }, [2, 2], ["0+2 1+2 2+2"]],
    ["a held safe square is closed", CLASSIC, { 0: [20], 1: [7] }, [4, 6], ["0+6"]],
    [
        "a held safe square makes a shared wall",
        SPANISH,
        { 0: [20, 22], 1: [7] },
        [4, 6],
        ["0+4 0+6 1+4 1+6", "0+6"],
    ],
    [
        "a capture's 20 comes before the entry",
        BOTH,
        { 0: [0, 0], 1: [54] },
        [3, 5],
        ["0+3 0+5 1+3 1+5", "0+20 1+20", "2+1"],
    ],
    ["an arrival earns 10", BOTH, { 0: [68, 1] }, [3, 6], ["0+3 1+3 1+6", "1+10", "1+6", ""]],
    ["an unusable reward is dropped", BOTH, { 0: [68, 64] }, [3, 6], ["0+3 1+3 1+6", "1+6", ""]],
    ["a double opens a wall, lowest first", CLASSIC, { 0: [10, 10, 30] }, [4, 4], ["0+4", "0+4 2+4"]],
    ["a double opens a wall, highest first", SPANISH, { 0: [10, 10, 30] }, [4, 4], ["1+4", "1+4 2+4"]],
    [
        "the partner is refused only once",
        CLASSIC,
        { 0: [16, 16], 1: [3] },
        [4, 4],
        ["0+4", "0+20", "0+4 1+4"],
    ],
    ["of two walls the first opens", CLASSIC, { 0: [30, 10, 10, 30] }, [1, 1], ["0+1"]],
    ["two walls leave the choice free", SPANISH, { 0: [30, 10, 10, 30] }, [1, 1], ["0+1 1+1 2+1 3+1"]],
    ["a shared wall must open", SPANISH, { 0: [3, 24], 1: [7] }, [2, 2], ["1+2", "0+2 1+2"]],
    ["a wall that cannot open need not", BOTH, { 0: [16, 16, 30], 1: [1, 1] }, [3, 3], ["2+3"]],
    ["a wall opens before a five enters", CLASSIC, { 0: [10, 10] }, [5, 5], ["0+5", "2+1", ""]],
    ["entering captures a lone rival", CLASSIC, { 2: [34] }, [5, 1], ["0+1", "0+20", "0+1"]],
    ["entering joins a lone rival", SPANISH, { 2: [34] }, [5, 1], ["0+1", "0+1", ""]],
    ["a rival wall bars the entry", CLASSIC, { 0: [9], 2: [34, 34] }, [5, 1], ["0+5 0+1"]],
    ["entering breaks a rival wall", SPANISH, { 2: [34, 34] }, [5, 1], ["0+1", "0+20"]],
];

for (const [name, variants, seats, dice, steps] of CASES) {
    test(`${name} (${variants})`, () => {
        for (const variant of variants) {
            const roll = new Roll(boardWith(variant, seats), 0, dice);
            for (const expected of steps) {
                assert.equal(offers(roll), expected, variant);
                if (expected) roll.play(roll.moves[0]);
            }
        }
    });
}

test("entering a Spanish wall of two rivals captures the one that came last", () => {
    for (const [first, last] of [
        [1, 3],
        [3, 1],
    ]) {
        const board = boardWith("spanish", { [first]: [OUR_START[first]], [last]: [OUR_START[last] - 2] });
        board.move(board.tokensOf(last)[0], 2);
        assert.equal(board.move(board.tokensOf(0)[0], 1).seat, last);
        assert.deepEqual(board.walls, [0]);
    }
});

test("a fresh look at the board lets the partner follow", () => {
    const roll = new Roll(boardWith("classic", { 0: [10, 10] }), 0, [4, 4]);
    roll.play(roll.moves[0]);
    assert.doesNotMatch(offers(roll), /1\+4/);
    roll.reconsider();
    assert.match(offers(roll), /1\+4/);
});

test("the penalty takes the leading token that is not home, the lower of two", () => {
    const board = boardWith("classic", { 0: [71, 5, 70, 70] });
    board.punish(0);
    assert.deepEqual(positions(board, 0), [71, 5, -1, 70]);
});
