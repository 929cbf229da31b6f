// The picture's size at 1920 x 950 CSS pixels with device pixel ratios of 1, 1.25 and 1.5: one
// whole factor of device pixels for the text and the graphics screen, the text screen in the
// middle of the same box, and every program pixel a sharp square of device pixels in a
// screenshot (the same colour in each of its device pixels, none blended with a neighbour).
// Also: without touch the strip of keys is hidden until asked for.
'use strict';
const {waitForKeyRequest} = require('./tour.js');
const {readPng} = require('../png.js');

// [device pixel ratio, the largest factor at which 640 x 480 device pixels fit the room: the
// window less the options' row under the picture]
const Ratios = [[1, 1], [1.25, 2], [1.5, 2]];

// The box's and the canvas's places in device pixels, and the canvas's own pixels.
async function measure(page) {
    return page.evaluate(() => {
        const ratio = window.devicePixelRatio;
        const place = (id) => {
            const r = document.getElementById(id).getBoundingClientRect();
            return {left: r.left * ratio, top: r.top * ratio, width: r.width * ratio,
                    height: r.height * ratio};
        };
        window.calvantor.steady(true);
        const canvas = document.getElementById('screen');
        const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        return {box: place('box'), canvas: place('screen'), width: canvas.width,
                height: canvas.height, rgba: Array.from(rgba)};
    });
}

function near(a, b) {
    return Math.abs(a - b) < 0.01;
}

function samePlace(a, b) {
    return near(a.left, b.left) && near(a.top, b.top) && near(a.width, b.width) &&
           near(a.height, b.height);
}

// The program pixels whose squares in the screenshot are not all their own colour.
function blurred(shot, shown, factor) {
    let count = 0;
    const left = Math.round(shown.canvas.left);
    const top = Math.round(shown.canvas.top);
    for (let y = 0; y < shown.height * factor; ++y) {
        for (let x = 0; x < shown.width * factor; ++x) {
            const s = ((top + y) * shot.width + left + x) * 3;
            const p = (Math.floor(y / factor) * shown.width + Math.floor(x / factor)) * 4;
            if (shot.rgb[s] !== shown.rgba[p] || shot.rgb[s + 1] !== shown.rgba[p + 1] ||
                shot.rgb[s + 2] !== shown.rgba[p + 2]) {
                ++count;
            }
        }
    }
    return count;
}

async function checkScreen(page, factor, what, problems) {
    const shown = await measure(page);
    const shot = readPng(await page.screenshot());
    await page.evaluate(() => window.calvantor.steady(false));
    const {box, canvas} = shown;
    if (!near(box.width, 640 * factor) || !near(box.height, 480 * factor)) {
        problems.push(`${what}: box ${box.width}x${box.height} device pixels, not factor ${factor}`);
    }
    const expected = {left: box.left, top: box.top + ((480 - shown.height) / 2) * factor,
                      width: shown.width * factor, height: shown.height * factor};
    if (!samePlace(canvas, expected) || !near(canvas.left, Math.round(canvas.left)) ||
        !near(canvas.top, Math.round(canvas.top))) {
        problems.push(`${what}: canvas at ${JSON.stringify(canvas)}, expected ${JSON.stringify(expected)}`);
    }
    const count = blurred(shot, shown, factor);
    if (count > 0) {
        problems.push(`${what}: ${count} device pixels not the colour of their program pixel`);
    }
    return box;
}

async function sizes(browser, env, report) {
    for (const [ratio, factor] of Ratios) {
        const context = await browser.newContext({viewport: {width: 1920, height: 950},
                                                  deviceScaleFactor: ratio});
        const page = await context.newPage();
        await page.goto(env.url);
        await waitForKeyRequest(page, 10000);
        const problems = [];
        const textBox = await checkScreen(page, factor, 'text', problems);
        // The sorting section's method menu, a graphics screen.
        for (let i = 0; i < 4; ++i) {
            await page.keyboard.press('ArrowDown');
            await waitForKeyRequest(page, 10000);
        }
        await page.keyboard.press('Enter');
        await waitForKeyRequest(page, 30000);
        const graphicsBox = await checkScreen(page, factor, 'graphics', problems);
        if (!samePlace(textBox, graphicsBox)) {
            problems.push('the text and the graphics screen have boxes of their own');
        }
        if (ratio === 1) {
            const strip = page.getByRole('toolbar', {name: 'Keys'});
            const ask = page.getByRole('checkbox', {name: 'Keys on screen', exact: true});
            const hidden = !(await strip.isVisible());
            await ask.check();
            if (!hidden || !(await strip.isVisible())) {
                problems.push('without touch the strip is not hidden until asked for');
            }
        }
        report(`sizes at a ratio of ${ratio}: factor ${factor}`, problems);
        await context.close();
    }
}

module.exports = {sizes};
