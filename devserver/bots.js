import { avatarPath } from "./avatars.js";

const ROSTER = [
    ["Foxbot", "fox", 1_250_000],
    ["Owlbot", "owl", 486_000],
    ["Lionbot", "lion", 152_500],
    ["Pandabot", "panda", 74_200],
    ["Boltbot", "robot", 31_800],
    ["Catbot", "cat", 12_400],
    ["Frogbot", "frog", 7_650],
    ["Bearbot", "bear", 4_300],
    ["Bunnybot", "bunny", 2_100],
    ["Penguinbot", "penguin", 900],
];

// Company for the first players. Their names say what they are.
export const BOTS = ROSTER.map(([sName, avatar, nToken]) => ({
    _id: `bot-${avatar}`,
    sName,
    sProPic: avatarPath(`${avatar}.svg`),
    nToken,
}));
