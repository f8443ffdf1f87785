// Rooms and players as the game reads them.

import { NEST, TOKEN_IDS, squareOf } from "./board.js";

function tokensView(board, seat) {
    const tokens = board?.tokensOf(seat) ?? [];
    return TOKEN_IDS.map((id) => {
        const token = tokens[id] ?? { seat, position: NEST };
        return { l: token.position, p: squareOf(token) };
    });
}

export function playerView({ match }, player) {
    const { sName, sProPic, nToken, nDiamond, oInverntory } = player.profile;
    const { n2pGamesWon, n2pPlayedGames, n4pGamesWon, n4pPlayedGames } = player.profile;
    return {
        iUserId: player.id,
        nSeat: player.seat,
        eState: player.state,
        aTokens: tokensView(match?.board, player.seat),
        bAutoMode: player.isAuto,
        nRepeated: player === match?.mover ? match.doubles : 0,
        nUndo: player.undos,
        nTokenWon: player.prize,
        sName,
        sProPic,
        nToken,
        nDiamond,
        oInverntory,
        n2pGamesWon,
        n2pPlayedGames,
        n4pGamesWon,
        n4pPlayedGames,
    };
}

export const diceView = (match) => ({
    aDices: match?.roll?.values ?? [],
    aUsedDices: match?.roll?.used ?? [],
});

export function resultView({ id, match }) {
    const aWinner = match.ranking.map(({ id: iUserId, profile: { sName, sProPic }, rank, prize }) => ({
        iUserId,
        sName,
        sProPic,
        nRank: rank,
        nTokenWon: prize,
    }));
    return { _id: id, aWinner };
}

export function roomView(room, reJoin) {
    const { match } = room;
    const oData = {
        ...room.tier,
        _id: room.id,
        sRoomId: room.code,
        iAdminId: room.admin?.id ?? "",
        nTurnTime: room.turnTime,
        reJoin,
        eState: room.state,
        aPlayers: room.players.map((player) => playerView(room, player)),
        iUserTurn: match?.mover?.id ?? "",
        ...diceView(match),
        aBlockade: match?.board.walls ?? [],
        aWinningAmount: match?.prizes ?? room.tier.aWinningAmount,
        aWinner: match?.isOver ? resultView(room) : undefined,
    };
    return { oData };
}
