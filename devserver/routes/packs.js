// The store's packs, the prices that the platform would ask for them, and the crediting of purchases.

import { Router } from "express";
import { Refusal, Status, field, reply } from "../http.js";

const PRICES = ["0.99", "1.99", "4.99", "9.99", "19.99", "49.99"];
// One amount for each price.
const KINDS = {
    COIN: { name: "coins", balance: "nToken", amounts: [5000, 12000, 35000, 80000, 200000, 600000] },
    DIAMOND: { name: "diamonds", balance: "nDiamond", amounts: [50, 120, 350, 800, 2000, 6000] },
};

const PACKS = Object.entries(KINDS).flatMap(([eType, { name, amounts }]) =>
    amounts.map((amount, index) => ({
        _id: `${name}-${index + 1}`,
        sName: `tavolux.${name}.${amount}`,
        nPrice: PRICES[index],
        nValue: amount,
        sDisplayValue: String(amount),
        eType,
        isActive: true,
    })),
);

function transactionOf(receipt, pack) {
    try {
        const { productId, transactionId } = JSON.parse(receipt);
        return productId === pack.sName && typeof transactionId === "string" ? transactionId : "";
    } catch {
        return "";
    }
}

export function priceRoutes() {
    const prices = Object.fromEntries(PACKS.map((pack) => [pack.sName, `$${pack.nPrice}`]));
    return Router().get("/prices", (request, response) => response.json(prices));
}

export function packRoutes({ store }) {
    const routes = Router();
    // Apart from the accounts, so that neither another account nor a deleted one frees a receipt.
    const credited = (store.data.transactions ??= []);

    routes.get("/store", (request, response) => reply(response, { data: PACKS }));

    // A repeated receipt succeeds without crediting: the game sends it until it has heard the answer.
    routes.post("/in-app/purchase", (request, response) => {
        const pack = PACKS.find(({ _id }) => _id === field(request, "iStoreId"));
        const transaction = pack && transactionOf(field(request, "receipt"), pack);
        if (!transaction) throw new Refusal(Status.badRequest, "badReceipt");

        const { profile } = request.account;
        if (!credited.includes(transaction)) {
            credited.push(transaction);
            profile[KINDS[pack.eType].balance] += pack.nValue;
        }
        // One write, so that no crash parts the receipt from its credit.
        store.save();
        reply(response, { data: { nToken: profile.nToken, nDiamond: profile.nDiamond } });
    });

    return routes;
}
