// The page script's MIDI reader under node: a real tune gives its notes, crafted and
// oversized tunes stay within the reader's bounds, and for a few seconds damaged and random
// files are read. Every read ends in time and gives null or notes a page can play.
// Usage: node midi.test.js MUSIC_SCRIPT [SECONDS]   (QUILLO_FUZZ_SEED repeats a run)
'use strict';
const test = require('node:test');
const assert = require('assert');
const fs = require('fs');
const vm = require('vm');

const [musicScript, secondsArgument] = process.argv.slice(2);
const seconds = Number(secondsArgument || 3);
const READ_TIMEOUT_MS = 2000;

// The script as a page loads it, on its own globals.
const page = vm.createContext({});
vm.runInContext(fs.readFileSync(musicScript, 'utf8'), page, { filename: musicScript });
const { midiMAX_NOTES, midiMAX_SECONDS, midiMAX_BYTES } = page;

// Reads bytes as the page does, interrupted when it takes too long; the notes come back as
// plain data of this realm.
function read(bytes) {
    page.input = Uint8Array.from(bytes).buffer;
    let notes;
    try {
        notes = vm.runInContext('faryMidiNotes(input)', page, { timeout: READ_TIMEOUT_MS });
    } catch (error) {
        throw new Error(`${error.message} on ${Buffer.from(bytes).toString('hex')}`);
    }
    return notes === null ? null : JSON.parse(JSON.stringify(notes));
}

function assertPlayable(notes, bytes) {
    if (notes === null) return;
    const where = () => Buffer.from(bytes).toString('hex');
    assert.ok(Array.isArray(notes), where());
    assert.ok(notes.length <= midiMAX_NOTES, `${notes.length} notes from ${where()}`);
    for (const n of notes) {
        assert.ok(Number.isFinite(n.start) && Number.isFinite(n.end), JSON.stringify(n));
        assert.ok(n.start >= 0 && n.start <= n.end && n.end <= midiMAX_SECONDS, JSON.stringify(n));
        assert.ok(Number.isInteger(n.note) && n.note >= 0 && n.note < 128, JSON.stringify(n));
        assert.ok(n.velocity > 0 && n.velocity < 128, JSON.stringify(n));
        assert.ok(n.channel >= 0 && n.channel < 16, JSON.stringify(n));
    }
}

function u32(value) { return [(value >>> 24) & 255, (value >>> 16) & 255, (value >>> 8) & 255, value & 255]; }

// A format 0 file of one track, 96 ticks a beat.
function midiFile(track) {
    return [...Buffer.from('MThd'), ...u32(6), 0, 0, 0, 1, 0, 0x60, ...Buffer.from('MTrk'), ...u32(track.length), ...track];
}

const Tempo120 = [0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20];
const EndOfTrack = [0x00, 0xff, 0x2f, 0x00];
function note(pitch, ticks) { return [0x00, 0x90, pitch, 100, ticks, 0x80, pitch, 0]; }

// Six eighths at 120 beats a minute.
const tune = midiFile([...Tempo120, ...[0, 1, 2, 3, 4, 5].flatMap(i => note(60 + 2 * i, 0x30)), ...EndOfTrack]);
// One note, then a text event whose five-byte length once came out as -8: it sent the
// reader back to the event's start for ever.
const crafted = midiFile([...Tempo120, ...note(60, 0x30), 0x00, 0xff, 0x01, 0x8f, 0xff, 0xff, 0xff, 0x78, ...EndOfTrack]);

test('a real tune gives its notes in time', () => {
    const notes = read(tune);
    assert.deepStrictEqual(notes.map(n => [n.note, n.start, n.end]),
                           [0, 1, 2, 3, 4, 5].map(i => [60 + 2 * i, i * 0.25, i * 0.25 + 0.25]));
});

test('crafted and oversized tunes stay within the bounds', () => {
    const many = midiFile([...Array(midiMAX_NOTES + 50).keys()].flatMap(i => note(i % 128, 1)));
    // Longest beats and longest gaps: a day's worth of silence before each note.
    const slowest = [0x00, 0xff, 0x51, 0x03, 0xff, 0xff, 0xff];
    const long = midiFile([...slowest, 0x00, 0x90, 60, 90, 0xff, 0xff, 0xff, 0x7f, 0x80, 60, 0,
                           0xff, 0xff, 0xff, 0x7f, 0x90, 62, 90, 0x10, 0x80, 62, 0, ...EndOfTrack]);
    const cases = [
        { name: 'five-byte length', bytes: crafted, notes: 1 },
        { name: 'more notes than the page takes', bytes: many, notes: midiMAX_NOTES },
        { name: 'longer than the page plays', bytes: long, notes: 1 },
        { name: 'track longer than the file', bytes: tune.slice(0, tune.length - 20), notes: 4 },
        { name: 'running status before any status', bytes: midiFile([0x00, 0x3c, 0x40, ...EndOfTrack]), notes: 0 },
        { name: 'meta event past the track', bytes: midiFile([0x00, 0xff, 0x01, 0x7f, 0x41]), notes: 0 },
        { name: 'no tracks at all', bytes: midiFile([]).slice(0, 14), notes: 0 },
        { name: 'file larger than the page reads', bytes: [...tune, ...new Array(midiMAX_BYTES).fill(0)], notes: null },
        { name: 'not a MIDI file', bytes: [...Buffer.from('RIFF'), ...new Array(40).fill(1)], notes: null },
    ];
    for (const c of cases) {
        const notes = read(c.bytes);
        assertPlayable(notes, c.bytes.slice(0, 64));
        assert.strictEqual(notes === null ? null : notes.length, c.notes, c.name);
    }
});

test(`damaged and random files for ${seconds} s`, () => {
    const seed = Number(process.env.QUILLO_FUZZ_SEED || 1 + Date.now() % 2147483646);
    let state = seed;
    // A small generator of its own, so that a seed repeats a run.
    const random = n => {
        state = (state * 48271) % 2147483647;
        return state % n;
    };
    const damaged = source => {
        const bytes = source.slice();
        for (let k = 1 + random(6); k > 0; k--) {
            const at = random(bytes.length + 1);
            switch (random(5)) {
            case 0: bytes[at] = random(256); break;
            case 1: bytes.splice(at, 0, ...Array.from({ length: 1 + random(8) }, () => [0x80, 0xff, 0x7f][random(3)])); break;
            case 2: bytes.splice(at, 1 + random(8)); break;
            case 3: bytes.length = Math.max(14, at); break;
            default: bytes.splice(at, 0, 0x8f, 0xff, 0xff, 0xff, random(256)); break;
            }
        }
        return bytes;
    };
    const deadline = Date.now() + seconds * 1000;
    let reads = 0;
    while (Date.now() < deadline) {
        const kind = random(3);
        const bytes = kind == 2
            ? [...tune.slice(0, 14 + random(10)), ...Array.from({ length: random(200) }, () => random(256))]
            : damaged(kind ? tune : crafted);
        try {
            assertPlayable(read(bytes), bytes);
        } catch (error) {
            error.message += ` (QUILLO_FUZZ_SEED=${seed})`;
            throw error;
        }
        reads++;
    }
    console.log(`# ${reads} files read, QUILLO_FUZZ_SEED=${seed}`);
    assert.ok(reads > 100, `only ${reads} reads`);
});
