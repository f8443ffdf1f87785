import assert from "node:assert/strict";
import { Deadline, until } from "./waiting.js";

const SEATS = 4;
const TRACK_LENGTH = 68;
const MONEY_UNITS = { k: 1e3, M: 1e6 };
const MONEY_DIGITS = 3;

export const sum = (numbers) => numbers.reduce((total, number) => total + number, 0);

export const entryOf = (room, { userId }) => room.aPlayers.find(({ iUserId }) => iUserId === userId);

// --- The board ---

// The server's board as this player's device should show it, with his own seat first.
function boardFor(room, player) {
    const ownSeat = entryOf(room, player).nSeat;
    const tokens = {};
    for (const { nSeat, eState, aTokens } of room.aPlayers) {
        if (eState !== "left") tokens[(nSeat - ownSeat + SEATS) % SEATS] = aTokens.map(({ l }) => l);
    }
    const turned = (square) => (square + ((SEATS - ownSeat) * TRACK_LENGTH) / SEATS) % TRACK_LENGTH;
    return { tokens, walls: room.aBlockade.map(turned).sort((a, b) => a - b) };
}

// Compares a device's board with the server's. They may differ while a message is on its way; nobody moves
// meanwhile, so a real difference stays until the deadline.
export class BoardWatch {
    boardsAgreed = 0;
    #lastAgreed;
    #deadline;

    get isInDoubt() {
        return this.#deadline !== undefined;
    }

    look(room, player, { idle, tokens, walls }) {
        if (!idle) return;
        const shown = JSON.stringify({ tokens, walls });
        const expected = JSON.stringify(boardFor(room, player));
        if (shown === expected) {
            if (shown !== this.#lastAgreed) ++this.boardsAgreed;
            this.#lastAgreed = shown;
            this.#deadline = undefined;
            return;
        }
        this.#deadline ??= new Deadline();
        assert(
            !this.#deadline.hasPassed(),
            `seat ${entryOf(room, player).nSeat} shows ${shown}, not ${expected}; last ${this.#lastAgreed}`,
        );
    }
}

// --- The referee ---

export function checkUndisturbed({ refusals, timeouts }) {
    assert.equal(refusals, 0, "the server refused what a device offered");
    assert.equal(timeouts, 0, "the server waited for a device that offered nothing to tap");
}

// --- The money ---

// Large amounts are shown to three digits, such as "12.3k".
function showsAmount(text, amount) {
    const unit = MONEY_UNITS[text.at(-1)];
    if (!unit) return text === String(amount);
    return Math.abs(parseFloat(text) * unit - amount) < 10 ** (String(amount).length - MONEY_DIGITS);
}

export function untilBalancesShow(player, { nToken, nDiamond }) {
    return until(`${nToken} coins and ${nDiamond} diamonds on the menu`, async () => {
        const screen = await player.screen();
        return (
            screen.isMenu &&
            showsAmount(screen.find("TMP_MainMenu_Coin_Count").text, nToken) &&
            showsAmount(screen.find("TMP_MainMenu_Diamond_Count").text, nDiamond)
        );
    });
}

export function checkPrizes({ nFee, aPlayers, aWinningAmount, aWinner: { aWinner } }) {
    const paid = aWinner.map(({ nTokenWon }) => nTokenWon);
    assert.equal(sum(paid), nFee * aPlayers.length, "the prizes are not the fees");
    // Whoever stays to the end inherits the prizes of those who left.
    if (aPlayers.some(({ eState }) => eState === "left")) return;
    assert.deepEqual(paid.slice(0, aWinningAmount.length), aWinningAmount, "the prizes are not as promised");
}

export function checkBalances(room, player, before, after) {
    const { nTokenWon: prize, nUndo: undos } = entryOf(room, player);
    assert.equal(after.nToken, before.nToken - room.nFee + prize, "the coins do not add up");

    // The first undo costs the fee once, the second twice, and so on.
    const undoFees = (room.nUndoFee * undos * (undos + 1)) / 2;
    assert.equal(after.nDiamond, before.nDiamond - undoFees, "the diamonds do not add up");
}
