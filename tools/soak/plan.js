import { Random } from "./random.js";

// The server fills the seats that `people` leave empty.
const ROOMS = [
    { type: "public", seats: 2, people: 2 },
    { type: "private", seats: 3, people: 3 },
    { type: "public", seats: 4, people: 4 },
    { type: "private", seats: 2, people: 2 },
    { type: "private", seats: 4, people: 4 },
    { type: "private", seats: 3, people: 3 },
    { type: "public", seats: 4, people: 1 },
];
// Their number shares no factor with that of the rooms, so that each meets every room in turn.
const CONDITIONS = [
    { variant: "classic", withFaults: false },
    { variant: "spanish", withFaults: true },
    { variant: "spanish", withFaults: false },
    { variant: "classic", withFaults: true },
];

export function planMatch(number, { seed, faults, endgame }) {
    const { variant, withFaults } = CONDITIONS[number % CONDITIONS.length];
    return {
        number,
        ...ROOMS[number % ROOMS.length],
        variant,
        withFaults: withFaults && faults,
        endgame,
        random: new Random(seed, "match", number),
    };
}

export function describe({ type, seats, people, variant }) {
    return `${type} ${variant}, ${seats} seats${people < seats ? " with bots" : ""}`;
}
