// Draws a skin's texture and its tile from its look, with only the shapes and gradients the game keeps.

import { Model } from "./catalogue.js";
import { MOTIFS } from "./motifs.js";

const FACE = 100;
const HALF = FACE / 2;
const PANEL = 43;
const ATLAS = { columns: 3, rows: 2 };
const ACE_RADIUS = 14;
const MOTIF_OPACITY = 0.42;

// `bevel` and `shrink` are for the tile, where a face has to fit between the rounded edges.
const SHAPES = {
    [Model.square]: { corner: 11, spread: 23, pip: 9.2, bevel: 12, shrink: 0.95 },
    [Model.round]: { corner: PANEL, spread: 20, pip: 8.6, bevel: 22, shrink: 0.9 },
    [Model.extraRound]: { corner: PANEL, spread: 20, pip: 8.6, bevel: 26, shrink: 0.86 },
};

// For each value, its places on a three-by-three grid, counted in reading order.
const PIPS = [[4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]];
const GRID = 3;

// The tile's three-quarter view: where the die's axes point on the picture.
const RIGHT = [0.766, 0.341];
const LEFT = [-0.643, 0.406];
const DOWN = [0, 0.848];

const stops = (colors) =>
    colors.map((color, index) => `<stop offset="${index}" stop-color="${color}"/>`).join("");

const fading = (color, opacities) =>
    Object.entries(opacities)
        .sort(([a], [b]) => a - b)
        .map(([at, opacity]) => `<stop offset="${at}" stop-color="${color}" stop-opacity="${opacity}"/>`)
        .join("");

const radial = (id, [cx, cy, r], content) =>
    `<radialGradient id="${id}" cx="${cx}" cy="${cy}" r="${r}">${content}</radialGradient>`;

function picture(viewBox, { look }, content) {
    return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${viewBox}"><defs>
        ${radial("face", [0.42, 0.38, 0.72], stops(look.face))}
        ${radial("pip", [0.4, 0.32, 0.75], stops(look.pip))}
        ${radial("shadow", [0.5, 0.5, 0.5], fading("#0d0728", { 0.4: 0.45, 1: 0 }))}
        ${radial("shade", [0.36, 0.25, 0.85], fading("#0d0728", { 0.4: 0, 1: 0.5 }))}
        ${radial("gloss", [0.5, 0.5, 0.5], fading("#ffffff", { 0: 0.6, 0.35: 0.2, 1: 0 }))}
    </defs>${content}</svg>`;
}

function pips({ look, model }, value) {
    const { spread, pip } = SHAPES[model];
    const radius = value === 1 ? ACE_RADIUS : pip;
    // The ring parts a pip from the motif behind it.
    const draw = (place) => `<circle cx="${((place % GRID) - 1) * spread}"
        cy="${(Math.floor(place / GRID) - 1) * spread}" r="${radius}"
        fill="url(#pip)" stroke="${look.face[1]}" stroke-width="1.4"/>`;
    return PIPS[value - 1].map(draw).join("");
}

function face(skin, value) {
    const { ink, motif } = skin.look;
    return `<rect x="${-PANEL}" y="${-PANEL}" width="${2 * PANEL}" height="${2 * PANEL}"
            rx="${SHAPES[skin.model].corner}" fill="url(#face)" stroke="${ink}" stroke-width="1.6"/>
        <g fill="${ink}" stroke="${ink}" opacity="${MOTIF_OPACITY}">${MOTIFS[motif] ?? ""}</g>
        ${pips(skin, value)}`;
}

// The faces share one colour along their borders, so the die shows no seams.
function texture(skin) {
    const [width, height] = [ATLAS.columns * FACE, ATLAS.rows * FACE];
    const faces = PIPS.map((_, index) => {
        const x = (index % ATLAS.columns) * FACE + HALF;
        const y = Math.floor(index / ATLAS.columns) * FACE + HALF;
        return `<g transform="translate(${x} ${y})">${face(skin, index + 1)}</g>`;
    });
    const ground = `<rect width="${width}" height="${height}" fill="${skin.look.edge}"/>`;
    return picture(`0 0 ${width} ${height}`, skin, ground + faces.join(""));
}

const project = (right, left, down) => [0, 1].map((i) => right * RIGHT[i] + left * LEFT[i] + down * DOWN[i]);

// A rounded cube's outline is that of a smaller, sharp cube, widened by the bevel.
function outline(bevel) {
    const reach = HALF - bevel;
    const corners = [
        project(-reach, -reach, -reach),
        project(reach, -reach, -reach),
        project(reach, -reach, reach),
        project(reach, reach, reach),
        project(-reach, reach, reach),
        project(-reach, reach, -reach),
    ];
    const sides = corners.map(([x, y], index) => {
        const [toX, toY] = corners[(index + 1) % corners.length];
        const scale = bevel / Math.hypot(toX - x, toY - y);
        const [outX, outY] = [(toY - y) * scale, (x - toX) * scale];
        return `${x + outX} ${y + outY}L${toX + outX} ${toY + outY}`;
    });
    return `M${[...sides, sides[0]].join(`A${bevel} ${bevel} 0 0 1 `)}Z`;
}

function tile(skin) {
    const { bevel, shrink } = SHAPES[skin.model];
    const side = (value, across, along, centre) =>
        `<g transform="matrix(${[...across, ...along, ...centre].join(" ")}) scale(${shrink})">
            ${face(skin, value)}</g>`;
    const body = outline(bevel);
    const [glossX, glossY] = project(HALF - bevel / 2, HALF - bevel / 2, bevel / 2 - HALF);
    return picture(
        "-92 -88 184 184",
        skin,
        `<ellipse cy="60" rx="84" ry="34" fill="url(#shadow)"/>
        <path d="${body}" fill="${skin.look.edge}"/>
        ${side(5, RIGHT, LEFT, project(0, 0, -HALF))}
        ${side(3, RIGHT, DOWN, project(0, HALF, 0))}
        ${side(1, LEFT, DOWN, project(HALF, 0, 0))}
        <path d="${body}" fill="url(#shade)"/>
        <circle cx="${glossX}" cy="${glossY}" r="26" fill="url(#gloss)"/>`,
    );
}

export const PICTURES = { tile, texture };
