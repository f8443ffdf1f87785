// The dice skins on offer. Texts are in English, Spanish and Arabic; `amount` counts what `unlock` names.

export const PLAIN_DICE = "1_DICE";

export const Unlock = { ads: "ADS", coins: "COINS", diamonds: "DIAMONDS", level: "LEVEL" };
export const Model = { square: "SQUARE", round: "ROUND", extraRound: "EXTROUND" };

// `face` and `pip` run from light to dark; `ink` draws the motif and the rim.
const look = (edge, face, pip, ink, motif) => ({ edge, face, pip, ink, motif });

export const SKINS = [
    {
        id: PLAIN_DICE,
        unlock: Unlock.coins,
        amount: 0,
        model: Model.square,
        look: look("#f1e9d8", ["#ffffff", "#fff8e8"], ["#4a38a8", "#0d0728"], "#ffffff"),
        title: ["Classic", "Clásico", "كلاسيكي"],
        about: ["The dice that started it all.", "Los dados de toda la vida.", "النرد الذي بدأ به كل شيء."],
    },
    {
        id: "lagoon",
        unlock: Unlock.coins,
        amount: 1000,
        model: Model.square,
        look: look("#1fb4dc", ["#12a9dd", "#0757b0"], ["#ffffff", "#d3f3ff"], "#a5f3ff", "waves"),
        title: ["Lagoon", "Laguna", "البحيرة"],
        about: ["Ride a wave of good luck.", "Súbete a la ola de la suerte.", "اركب موجة الحظ السعيد."],
    },
    {
        id: "candy",
        unlock: Unlock.ads,
        amount: 2,
        model: Model.extraRound,
        look: look("#ff6fa8", ["#ffffff", "#ffdcea"], ["#c2185b", "#69062f"], "#ff2f7e", "swirl"),
        title: ["Candy", "Caramelo", "الحلوى"],
        about: ["Every win tastes sweeter.", "Cada victoria sabe más dulce.", "كل فوز يصبح أحلى."],
    },
    {
        id: "ruby",
        unlock: Unlock.diamonds,
        amount: 40,
        model: Model.square,
        look: look("#e32249", ["#f02f52", "#8c0627"], ["#ffffff", "#ffdfe3"], "#ffc2cb", "facets"),
        title: ["Ruby", "Rubí", "الياقوت"],
        about: ["Cut and polished to dazzle.", "Tallado para deslumbrar.", "مصقول ليبهر الأنظار."],
    },
    {
        id: "lime",
        unlock: Unlock.coins,
        amount: 2500,
        model: Model.round,
        look: look("#43b02a", ["#f6ffcf", "#d3f57c"], ["#1f7a2c", "#07360f"], "#6cc410", "segments"),
        title: ["Lime", "Lima", "الليمون"],
        about: ["Freshly squeezed sixes.", "Seises recién exprimidos.", "رميات منعشة في كل دور."],
    },
    {
        id: "blossom",
        unlock: Unlock.ads,
        amount: 5,
        model: Model.round,
        look: look("#b48af5", ["#ffffff", "#eddfff"], ["#6d31c9", "#2b0d63"], "#c66bf0", "petals"),
        title: ["Blossom", "Flor", "الزهرة"],
        about: ["Let your fortune bloom.", "Deja que florezca tu suerte.", "دع حظك يزهر."],
    },
    {
        id: "galaxy",
        unlock: Unlock.diamonds,
        amount: 250,
        model: Model.extraRound,
        look: look("#8f5bff", ["#6b2bc4", "#140a4d"], ["#fffbe0", "#ffd04d"], "#e6d4ff", "stars"),
        title: ["Galaxy", "Galaxia", "المجرة"],
        about: ["Your roll is in the stars.", "Tu tirada está en las estrellas.", "رميتك تلمع بين النجوم."],
    },
    {
        id: "royal",
        unlock: Unlock.coins,
        amount: 25_000,
        model: Model.square,
        look: look("#f5bd33", ["#3d3450", "#14101f"], ["#fff3b8", "#f0a818"], "#ffd866", "filigree"),
        title: ["Royal", "Real", "الملكي"],
        about: ["Onyx and gold for a champion.", "Ónix y oro para campeones.", "عقيق وذهب يليقان بالأبطال."],
    },
    {
        id: "frost",
        unlock: Unlock.level,
        amount: 2,
        model: Model.round,
        look: look("#8fd6fa", ["#ffffff", "#c9edff"], ["#1f66c9", "#0a2563"], "#2d9fe8", "snowflake"),
        title: ["Frost", "Escarcha", "الصقيع"],
        about: [
            "Play 3 online matches to reach level 2.",
            "Juega 3 partidas en línea para llegar al nivel 2.",
            "العب 3 مباريات عبر الإنترنت لتبلغ المستوى 2.",
        ],
    },
    {
        id: "ember",
        unlock: Unlock.level,
        amount: 5,
        model: Model.round,
        look: look("#f4621c", ["#c22a0c", "#4a0a0a"], ["#fffbe0", "#ffd451"], "#ffa02e", "flames"),
        title: ["Ember", "Brasa", "الجمرة"],
        about: [
            "Play 12 online matches to reach level 5.",
            "Juega 12 partidas en línea para llegar al nivel 5.",
            "العب 12 مباراة عبر الإنترنت لتبلغ المستوى 5.",
        ],
    },
    {
        id: "neon",
        unlock: Unlock.diamonds,
        amount: 80,
        model: Model.square,
        look: look("#15606e", ["#0f3547", "#06141f"], ["#eafff9", "#35f5c2"], "#2ef2d0", "circuit"),
        title: ["Neon", "Neón", "النيون"],
        about: ["Fully charged and ready to roll.", "Cargado y listo para rodar.", "مشحون وجاهز للرمي."],
    },
];

export const findSkin = (id) => SKINS.find((skin) => skin.id === id);

// The `oInverntory` of somebody who uses this skin.
export const wearing = (id) => ({ iDiceInventoryId: id, iFrameInventoryId: "", iTokenInventoryId: "" });
