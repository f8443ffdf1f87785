// Every coin and diamond that a match takes or pays. A bot has no account; the house pays and wins for it.

import { FEWEST_SEATS, UNDO_FEE } from "./tiers.js";

const statisticsFor = (playerCount) =>
    playerCount === FEWEST_SEATS
        ? { played: "n2pPlayedGames", won: "n2pGamesWon" }
        : { played: "n4pPlayedGames", won: "n4pGamesWon" };

export const canPay = (profile, fee) => profile.nToken >= fee;

export class Bank {
    #store;

    constructor(store, accounts) {
        this.#store = store;
        for (const pot of Object.values(store.data.pots ?? {})) refund(pot, accounts);
        // By room: the `coins` not yet won, and the `owners` not yet ranked.
        store.data.pots = {};
    }

    collectFees(room) {
        const { players, tier } = room;
        for (const { profile } of room.people) {
            profile.nToken -= tier.nFee;
            ++profile[statisticsFor(players.length).played];
        }
        const owners = players.map(({ id }) => id);
        this.#store.data.pots[room.id] = { coins: tier.nFee * players.length, owners };
        this.#store.save();
    }

    payPrize(room, { id, account, profile, rank, prize }) {
        if (account) {
            profile.nToken += prize;
            if (rank === 1) ++profile[statisticsFor(room.players.length).won];
        }
        const { pots } = this.#store.data;
        const pot = pots[room.id];
        pot.coins -= prize;
        pot.owners = pot.owners.filter((owner) => owner !== id);
        if (pot.owners.length === 0) delete pots[room.id];
        this.#store.save();
    }

    // Answers whether the player could pay.
    chargeUndo(player) {
        const fee = UNDO_FEE * (player.undos + 1);
        if (player.profile.nDiamond < fee) return false;
        player.profile.nDiamond -= fee;
        player.undoFees += fee;
        ++player.undos;
        this.#store.save();
        return true;
    }
}

// Shares out the pot of a match that a restart cut short. Until a prize is paid, a share is the fee.
function refund({ coins, owners }, accounts) {
    for (const [index, id] of owners.entries()) {
        const share = Math.floor(coins / owners.length) + (index < coins % owners.length ? 1 : 0);
        const account = accounts.byId(id);
        if (account) account.profile.nToken += share;
    }
}
