// What a socket may ask of its room. The sender is the signed-in account, whatever the payload says.

import { Refusal, Status } from "../http.js";
import { relayChat } from "./chat.js";
import { DIE_FACES } from "./roll.js";
import { diceView } from "./views.js";

const isText = (value) => typeof value === "string";
const isFlag = (value) => typeof value === "boolean";
const isDie = (value) => Number.isInteger(value) && value >= 1 && value <= DIE_FACES;
const isRollOrNone = (dice) => !dice || (Array.isArray(dice) && dice.length === 2 && dice.every(isDie));

function checked(payload, checks) {
    if (!Object.entries(checks).every(([name, isValid]) => isValid(payload[name])))
        throw new Refusal(Status.badRequest, "badRequest");
    return payload;
}

export function roomRequests({ rooms, test }) {
    function matchOf(account) {
        const { room, player } = rooms.seatOf(account);
        if (!room.match) throw new Refusal(Status.forbidden, "notStarted");
        return { match: room.match, player };
    }

    return {
        reqJoinRoom(account, payload, answer) {
            const { iRoomId, reJoin } = checked(payload, { iRoomId: isText, reJoin: isFlag });
            const room = rooms.of(account);
            const exists = room?.id === iRoomId && room.state !== "not found";
            if (exists && room.isReservedFor(account)) room.admit(account, answer);
            else if (exists && room.playerOf(account)) room.readmit(room.playerOf(account), answer);
            else answer({ oData: { eState: "not found", reJoin } });
        },

        reqLeave(account, payload, answer) {
            answer({ eState: rooms.of(account)?.leave(account) ?? "notexist" });
        },

        reqStartGame(account, payload, answer) {
            const { room, player } = rooms.seatOf(account);
            room.requestStart(player);
            answer({});
        },

        reqRollDice(account, payload, answer) {
            const checks = { withUndoOption: isFlag, usedUndo: isFlag, aDices: isRollOrNone };
            const { withUndoOption, usedUndo, aDices } = checked(payload, checks);
            const { match, player } = matchOf(account);
            const presetDice = test && aDices ? aDices : undefined;
            answer({ aDices: match.requestRoll(player, { withUndoOption, usedUndo, presetDice }) });
        },

        reqMakeMove(account, payload, answer) {
            const { match, player } = matchOf(account);
            const checks = { index: Number.isInteger, toMove: Number.isInteger, passTurn: isFlag };
            match.requestMove(player, checked(payload, checks));
            answer({});
        },

        reqChangeMode(account, payload, answer) {
            const { match, player } = matchOf(account);
            match.takeSeatBack(player);
            answer(diceView(match));
        },

        reqPublicChat(account, payload, answer) {
            const { room, player } = rooms.seatOf(account);
            relayChat(room, player, checked(payload, { uMessage: isText, isGiftSend: isFlag }));
            answer({});
        },
    };
}
