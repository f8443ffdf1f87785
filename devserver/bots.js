import { avatarPath } from "./avatars.js";
import { wearing } from "./skins/catalogue.js";

const ROSTER = [
    ["Foxbot", "fox", 1_250_000, "ember"],
    ["Owlbot", "owl", 486_000, "galaxy"],
    ["Lionbot", "lion", 152_500, "royal"],
    ["Pandabot", "panda", 74_200, "blossom"],
    ["Boltbot", "robot", 31_800, "neon"],
    ["Catbot", "cat", 12_400, "ruby"],
    ["Frogbot", "frog", 7_650, "lime"],
    ["Bearbot", "bear", 4_300, "lagoon"],
    ["Bunnybot", "bunny", 2_100, "candy"],
    ["Penguinbot", "penguin", 900, "frost"],
];

// Company for the first players. Their names say what they are.
export const BOTS = ROSTER.map(([sName, avatar, nToken, skin]) => ({
    _id: `bot-${avatar}`,
    sName,
    sProPic: avatarPath(`${avatar}.svg`),
    nToken,
    oInverntory: wearing(skin),
}));
