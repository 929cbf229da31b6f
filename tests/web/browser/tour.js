// The browser test's tour: the keys of a short walk through the program, the same keys as a
// script for the headless host, and the check of a stop: the canvas pixel for pixel (by a SHA-256
// of its colours taken in the page, the pixels themselves crossing over only when they differ)
// and the text screen, against what the headless host gives for the same keys.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const {readPng} = require('../png.js');

// Each stop: the keys typed (page key names, and the same keys in the script's names), then the
// screen taken when the program next waits for a key.
const tour = [
    {name: 'menu', keys: []},
    {name: 'third-item', keys: [['ArrowDown', '<Down>'], ['ArrowDown', '<Down>']]},
    {
        name: 'roots-form',
        keys: [['ArrowUp', '<Up>'], ['ArrowUp', '<Up>'], ['Enter', '<Enter>'], ...typed('X*X-2'),
               ['Enter', '<Enter>'], ...typed('0'), ['Enter', '<Enter>'], ...typed('2'),
               ['Enter', '<Enter>'], ...typed('0.0001'), ['Enter', '<Enter>']],
    },
    {name: 'methods', keys: [['Alt+KeyR', '<Alt-R>']]},
    {
        name: 'bisection-end',
        keys: [['Enter', '<Enter>'], ['+', '"+"'], ['+', '"+"'], ['+', '"+"'], ['+', '"+"']],
        long: true,
    },
    {name: 'back-to-form', keys: [['Enter', '<Enter>'], ['ArrowLeft', '<Left>'], ['Enter', '<Enter>']]},
    {name: 'quit-asked', keys: [['Escape', '<Esc>']]},
    {name: 'back-to-menu', keys: [['y', '"y"']]},
];
// Past the sorting section's welcome screen (held for a while, with the speed rating the page
// measures) to its method menu.
tour.push({name: 'sorting', long: true,
           keys: [...Array(4).fill(['ArrowDown', '<Down>']), ['Enter', '<Enter>']]});

function typed(text) {
    return [...text].map((c) => [c, JSON.stringify(c)]);
}

// The same keys for the headless host: a key every 100 ms, so the long run gets a long wait. The
// next stop's keys come a millisecond after a screen, so that the transcript's lines of one stop
// end at its screen's time.
function headlessScript() {
    return tour.map((stop) => stop.keys.map((k) => k[1]).join(' ') +
                              (stop.long ? ' wait 600000' : '') + ` screen ${stop.name} wait 1`)
        .join('\n') + '\n';
}

async function waitForKeyRequest(page, timeoutMs) {
    await page.waitForFunction(() => window.calvantor && window.calvantor.waiting(), null,
                               {timeout: timeoutMs, polling: 20});
}

function withoutTime(dump) {
    return dump.split('\n').filter((line) => !line.startsWith('time: ')).join('\n');
}

// The canvas's pixels as RGB bytes, kept in the page, and their SHA-256 in hex; the blink held
// in its visible phase while they are taken.
async function canvasInPage(page) {
    return page.evaluate(async () => {
        window.calvantor.steady(true);
        const canvas = document.getElementById('screen');
        const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        window.calvantor.steady(false);
        const rgb = new Uint8Array((rgba.length / 4) * 3);
        for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
            rgb[j] = rgba[i];
            rgb[j + 1] = rgba[i + 1];
            rgb[j + 2] = rgba[i + 2];
        }
        window.shownRgb = rgb;
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', rgb));
        return {width: canvas.width, height: canvas.height,
                sha256: Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join(''),
                dump: window.calvantor.dump()};
    });
}

// The RGB bytes canvasInPage kept, brought over as base64 (only to count what differs).
async function keptPixels(page) {
    const text = await page.evaluate(() => {
        const rgb = window.shownRgb;
        let binary = '';
        for (let i = 0; i < rgb.length; i += 0x8000) {
            binary += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
        }
        return btoa(binary);
    });
    return Buffer.from(text, 'base64');
}

// What differs at a stop between the page and the headless host's dumps in expectedDir (an
// empty list when nothing does); the page's text is kept in outDir as NAME.page.txt when it
// differs.
async function compareStop(page, stop, expectedDir, outDir) {
    const shown = await canvasInPage(page);
    const problems = [];
    const expectedText = fs.readFileSync(path.join(expectedDir, stop.name + '.txt'), 'utf8');
    if (withoutTime(shown.dump) !== withoutTime(expectedText)) {
        problems.push('the text screen differs from the headless dump');
        fs.writeFileSync(path.join(outDir, stop.name + '.page.txt'), shown.dump);
    }
    const expected = readPng(fs.readFileSync(path.join(expectedDir, stop.name + '.png')));
    if (expected.width !== shown.width || expected.height !== shown.height) {
        problems.push(`canvas ${shown.width}x${shown.height}, headless ${expected.width}x${expected.height}`);
    } else if (crypto.createHash('sha256').update(expected.rgb).digest('hex') !== shown.sha256) {
        const rgb = await keptPixels(page);
        let differing = 0;
        for (let i = 0; i < expected.width * expected.height; ++i) {
            for (let c = 0; c < 3; ++c) {
                if (rgb[i * 3 + c] !== expected.rgb[i * 3 + c]) {
                    ++differing;
                    break;
                }
            }
        }
        problems.push(`${differing} pixels of the canvas differ from the headless picture`);
    }
    return problems;
}

module.exports = {tour, headlessScript, waitForKeyRequest, compareStop, withoutTime};
