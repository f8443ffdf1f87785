// How two players of one room become buddies: one asks, and the other approves.

import { Refusal, Status } from "../http.js";
import { Alarm } from "./alarm.js";

const APPROVED = "approved";
// In milliseconds.
const BOT_THINK_TIME = 1500;

const introduce = ({ _id, sName }) => ({ iUserId: _id, sName });

export function buddyRequests({ accounts, rooms, sockets }) {
    function approve(player, asker) {
        player.askedBy.delete(asker.profile._id);
        accounts.makeBuddies(asker, player.id);
        // He hears of it even if he has left the room since.
        sockets.send(asker, "resAddFriendStatus", { ...introduce(player.profile), eStatus: APPROVED });
    }

    return {
        reqAddFriend(account, { iUserId }, answer) {
            const { room, player } = rooms.seatOf(account);
            const asked = room.players.find(({ id, isGone }) => id === iUserId && !isGone);
            if (!asked || asked === player) throw new Refusal(Status.notFound, "notAtTable");
            if (account.buddies.includes(asked.id)) throw new Refusal(Status.forbidden, "alreadyBuddies");
            if (asked.askedBy.has(player.id)) throw new Refusal(Status.forbidden, "alreadyAsked");

            asked.askedBy.add(player.id);
            answer({});
            if (asked.account) room.tell(asked, "resAddFriend", introduce(account.profile));
            else new Alarm(rooms.settings.speed).set(BOT_THINK_TIME, () => approve(asked, account));
        },

        reqAddFriendRes(account, { iUserId, eStatus }, answer) {
            if (eStatus !== APPROVED) throw new Refusal(Status.badRequest, "badRequest");
            const { player } = rooms.seatOf(account);
            const asker = player.askedBy.has(iUserId) && accounts.byId(iUserId);
            if (!asker) throw new Refusal(Status.notFound, "notAsked");
            approve(player, asker);
            answer({});
        },
    };
}
