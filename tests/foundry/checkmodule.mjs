// Reads a tabletop module back as the tabletop does: the official command-line tool extracts the
// adventure from the module's compendium, and the documents inside are held against the Universal
// VTT map the same run wrote and against the module's own files.
//   node checkmodule.mjs MODULE_FOLDER UVTT_FILE EXTRACT_FOLDER TS_FILE
// Writes TS_FILE, the adventure as TypeScript for tsc to check against the schemas' types.
import { extractPack } from "@foundryvtt/foundryvtt-cli";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";

const [moduleFolder, uvttFile, extractFolder, tsFile] = process.argv.slice(2);

const manifest = JSON.parse(fs.readFileSync(path.join(moduleFolder, "module.json"), "utf8"));
assert.equal(manifest.id, path.basename(moduleFolder), "the module's id names its folder");
assert.deepEqual(manifest.compatibility, { minimum: "12", verified: "13" });
assert.equal(manifest.packs.length, 1);
assert.equal(manifest.packs[0].type, "Adventure");

fs.rmSync(extractFolder, { recursive: true, force: true });
await extractPack(path.join(moduleFolder, manifest.packs[0].path), extractFolder);
const extracted = fs.readdirSync(extractFolder);
assert.equal(extracted.length, 1, `one adventure, not ${extracted}`);
const adventure = JSON.parse(fs.readFileSync(path.join(extractFolder, extracted[0]), "utf8"));
assert.equal(adventure._key, `!adventures!${adventure._id}`);
assert.equal(adventure.scenes.length, 1);
assert.equal(adventure.journal.length, 1);
assert.ok(adventure.tables.length > 0, "the data file's roll tables");
const [scene] = adventure.scenes;
const [journal] = adventure.journal;

// Every document and embedded document: a 16-character id, all different; _stats on each that has
// them in the schema.
const ids = new Set();
const withStats = [adventure, scene, journal, ...journal.pages, ...adventure.tables,
    ...adventure.tables.flatMap(table => table.results)];
const embedded = [...scene.walls, ...scene.notes];
for (const document of [...withStats, ...embedded]) {
    assert.match(document._id, /^[A-Za-z0-9]{16}$/);
    assert.ok(!ids.has(document._id), `the id ${document._id} given twice`);
    ids.add(document._id);
}
for (const document of withStats) assert.equal(document._stats.coreVersion, "13.345");

// Each pin opens its own building's page: the page named by the pin's number.
const pages = new Map(journal.pages.map(page => [page._id, page]));
assert.ok(scene.notes.length > 0);
for (const note of scene.notes) {
    assert.equal(note.entryId, journal._id);
    assert.ok(pages.has(note.pageId), `the pin ${note.text} names no page`);
    assert.ok(pages.get(note.pageId).name.startsWith(`${note.text}. `),
        `the pin ${note.text} opens ${pages.get(note.pageId).name}`);
}

// The picture the scene and the adventure show is a file of the module.
const picturePrefix = `modules/${manifest.id}/`;
for (const picture of [scene.background.src, adventure.img]) {
    assert.ok(picture.startsWith(picturePrefix), picture);
    assert.ok(fs.statSync(path.join(moduleFolder, picture.slice(picturePrefix.length))).isFile());
}

// The walls and doors are the Universal VTT map's, in pixels: every segment of each line of
// sight, and every portal as a closed door.
const uvtt = JSON.parse(fs.readFileSync(uvttFile, "utf8"));
const grid = uvtt.resolution.pixels_per_grid;
assert.equal(scene.grid.size, grid);
const segment = (x0, y0, x1, y1) => JSON.stringify([[x0, y0], [x1, y1]].sort((a, b) => a[0] - b[0] || a[1] - b[1]));
const sorted = list => [...list].sort();
const uvttWalls = uvtt.line_of_sight.flatMap(line => line.slice(1).map((point, i) =>
    segment(line[i].x * grid, line[i].y * grid, point.x * grid, point.y * grid)));
const uvttDoors = uvtt.portals.map(({ bounds: [a, b] }) => segment(a.x * grid, a.y * grid, b.x * grid, b.y * grid));
assert.ok(uvttDoors.length > 0);
const sceneWalls = scene.walls.filter(wall => wall.door === 0).map(wall => segment(...wall.c));
const sceneDoors = scene.walls.filter(wall => wall.door === 1).map(wall => segment(...wall.c));
assert.deepEqual(sorted(sceneWalls), sorted(uvttWalls));
assert.deepEqual(sorted(sceneDoors), sorted(uvttDoors));
for (const wall of scene.walls) {
    assert.ok(wall.c.every(Number.isInteger), `a wall at ${wall.c} off the pixels`);
    assert.equal(wall.ds, 0);
}

// The schemas' types brand the numbers of their constants (a wall's door, say), which JSON
// numbers are, and mark nullable inner objects and fields with no initial value as required;
// the tabletop itself stores null and leaves the fields out.
delete adventure._key;
fs.writeFileSync(tsFile, `type Plain<T> = T extends number
    ? number
    : T extends readonly (infer E)[]
      ? Plain<E>[]
      : T extends object
        ? ({ [K in keyof T as undefined extends T[K] ? never : K]: Plain<T[K]> } &
            { [K in keyof T as undefined extends T[K] ? K : never]?: Plain<T[K]> }) | null
        : T;
export const adventure: Plain<Adventure.Source> = ${JSON.stringify(adventure, null, 1)};
`);
