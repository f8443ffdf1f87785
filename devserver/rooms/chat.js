// The texts, emoji and gifts that a room's players send each other.

const LONGEST_MESSAGE = 160;

const idOrNone = (value) => (Number.isSafeInteger(value) ? value : -1);

// Half a surrogate pair would make the whole event unreadable.
function cut(text) {
    const letters = Array.from(text.slice(0, 2 * LONGEST_MESSAGE)).slice(0, LONGEST_MESSAGE);
    return letters.join("").replace(/\p{Surrogate}/gu, "\uFFFD");
}

// To everybody, the sender included.
export function relayChat(room, sender, { uMessage, uEmojiId, isGiftSend, rUserId, giftId }) {
    room.tellAll("resPublicChat", {
        iUserId: sender.id,
        uMessage: cut(uMessage),
        uEmojiId: idOrNone(uEmojiId),
        isGiftSend,
        rUserId: room.players.some(({ id }) => id === rUserId) ? rUserId : "",
        giftId: idOrNone(giftId),
    });
}
