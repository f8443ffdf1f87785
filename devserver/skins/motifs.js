// Ornaments for the face of a die, which spans -50 to 50. Each stays inside the face's panel.

const copies = (count, draw) => Array.from({ length: count }, (_, index) => draw(index)).join("");

const around = (count, shape) =>
    copies(count, (index) => `<g transform="rotate(${(360 * index) / count})">${shape}</g>`);

const lines = (width, shapes) =>
    `<g fill="none" stroke-width="${width}" stroke-linecap="round">${shapes}</g>`;

const solids = (shapes) => `<g stroke="none">${shapes}</g>`;

const sparkle = (x, y, size) =>
    `<path transform="translate(${x} ${y}) scale(${size})" d="M0-1Q0 0 1 0Q0 0 0 1Q0 0-1 0Q0 0 0-1"/>`;

function wave(y) {
    return `<path d="M-36 ${y}q6-6 12 0${"t12 0".repeat(5)}"/>`;
}

export const MOTIFS = {
    waves: lines(
        2.4,
        copies(6, (row) => wave(row * 13 - 32)),
    ),
    swirl: solids(around(8, '<path d="M0 0Q16-18 0-43A43 43 0 0 1 16.5-39.7Q24-14 0 0"/>')),
    segments: solids(around(8, '<path d="M0-5L-12-34Q-13-38-9-39Q0-41 9-39Q13-38 12-34Z"/>')),
    petals: solids(around(5, '<path d="M0-3C-20-16-18-36-6-41L0-35L6-41C18-36 20-16 0-3"/>')),
    facets:
        solids(around(2, '<path d="M-32-42H32L18-26H-18ZM42-32V32L26 18V-18Z" fill-opacity="0.5"/>')) +
        lines(1.2, around(4, '<path d="M-32-42L-18-26H18L32-42M18-26L26-18L42-32"/>')),
    snowflake: lines(2, around(6, '<path d="M0 0V-39M-7-35L0-28L7-35M-8-24L0-16L8-24"/>')),
    flames: solids(around(9, '<path d="M-7-12C-15-25 1-28-2-42C12-32 5-26 10-27C13-19 9-15 7-12L0 0Z"/>')),
    circuit: lines(
        1.5,
        around(4, '<path d="M-5-42V-30L-11-24V-13H4M5-42V-36"/><circle cx="5" cy="-33" r="2.6"/>'),
    ),
    stars:
        lines(0.8, '<ellipse rx="40" ry="15" transform="rotate(35)"/>') +
        solids(around(3, sparkle(2, -35, 6) + sparkle(-9, -15, 3) + '<circle cx="14" cy="-37" r="1.2"/>')),
    filigree: lines(
        1.5,
        around(4, '<path d="M0-28C-12-32-6-42 0-36C6-42 12-32 0-28M-12-38H-32Q-38-38-38-32V-12"/>') +
            '<path d="M0-22L22 0L0 22L-22 0Z"/>',
    ),
};
