// The kinds of room on offer, and their prizes.

export const MOST_SEATS = 4;
export const FEWEST_SEATS = 2;
export const UNDOS_PER_MATCH = 3;
export const UNDO_FEE = 5;

// A fee has one variant, because the player chooses a room by its fee alone.
const FEES = [
    [100, "classic"],
    [250, "spanish"],
    [500, "classic"],
    [1000, "spanish"],
    [2500, "classic"],
    [5000, "spanish"],
    [10_000, "classic"],
    [25_000, "spanish"],
];
const KINDS = [
    ["public", FEWEST_SEATS],
    ["public", MOST_SEATS],
    ["private", MOST_SEATS],
];
// By the number of players, in fees. Each row pays out all that was paid in.
const PRIZE_SHARES = { 2: [2], 3: [2, 1], 4: [3, 1] };

export const prizesFor = (fee, playerCount) => PRIZE_SHARES[playerCount].map((share) => share * fee);

export const TIERS = KINDS.flatMap(([eType, nMaxPlayer]) =>
    FEES.map(([nFee, eVariation]) => ({
        eType,
        nMaxPlayer,
        nFee,
        eVariation,
        aWinningAmount: prizesFor(nFee, nMaxPlayer),
        nUndo: UNDOS_PER_MATCH,
        nUndoFee: UNDO_FEE,
    })),
);
