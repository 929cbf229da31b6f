// Sessions on the page: a session typed, stepped back and forward and continued after a step
// back; its copied link, opened in a fresh page, and its saved file, run by the headless host and
// dropped on a fresh page, all give the page's own last screen; a session cut in the middle of an
// animation plays to there and the program goes on live to the same end; links that do not
// decode show the menu and say why on the line under the picture.
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {waitForKeyRequest, compareStop} = require('./tour.js');

// The keys of the roots form, then the series at speed 9 (an animation of a few seconds).
const FormKeys = ['Enter', ...'X*X-2', 'Enter', '0', 'Enter', '2', 'Enter', ...'0.0001', 'Enter'];
const SeriesKeys = [...Array(5).fill('ArrowDown'), 'Enter', 'Enter', ...'7.5', 'Enter', '1', '2',
                    'Enter', 'Alt+KeyS', '9'];

async function shown(page) {
    return page.evaluate(async () => {
        window.calvantor.steady(true);
        const canvas = document.getElementById('screen');
        const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        window.calvantor.steady(false);
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', rgba));
        return {hash: Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join(''),
                text: window.calvantor.dump().split('\n').filter((l) => !l.startsWith('time: '))
                          .join('\n')};
    });
}

function same(a, b) {
    return a.hash === b.hash && a.text === b.text;
}

// Played to its end and handed over, waiting for a key.
async function played(page, timeoutMs) {
    await page.waitForFunction(() => window.calvantor && window.calvantor.waiting() &&
                                     !window.calvantor.playing(),
                               null, {timeout: timeoutMs, polling: 20});
}

async function press(page, keys) {
    for (const key of keys) {
        await page.keyboard.press(key);
        await waitForKeyRequest(page, 20000);
    }
}

// What the headless host's run of a session gives as its final screen, against the page's.
async function headlessFinal(page, env, name, text) {
    const script = path.join(env.outDir, name + '.keys');
    const dir = path.join(env.outDir, name);
    fs.writeFileSync(script, text);
    fs.rmSync(dir, {recursive: true, force: true});
    const run = spawnSync(env.nativeBinary, ['--headless', script, '--out', dir], {encoding: 'utf8'});
    if (run.status !== 0 || run.stderr !== '') {
        return [`the headless host failed on it: ${run.status} ${run.stderr}`];
    }
    return compareStop(page, {name: 'final'}, dir, env.outDir);
}

async function decodeLink(page, link) {
    return page.evaluate(async (hash) => {
        const [, kind, data] = /^#(keysz?)=(.*)$/.exec(hash);
        const bytes = Uint8Array.from(atob(data.replace(/-/g, '+').replace(/_/g, '/')),
                                      (c) => c.charCodeAt(0));
        const stream = new Blob([bytes]).stream();
        return new Response(kind === 'keysz' ? stream.pipeThrough(
            new DecompressionStream('deflate-raw')) : stream).text();
    }, new URL(link).hash);
}

async function typedSession(browser, env, report) {
    const context = await browser.newContext({viewport: {width: 1400, height: 1000},
                                              acceptDownloads: true});
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: env.url});
    const page = await context.newPage();
    page.on('pageerror', (e) => report('session', [`error on the page: ${e.message}`]));
    await page.goto(env.url);
    await waitForKeyRequest(page, 10000);

    // Back shows the step before and holds; forward the step again; a key after back goes on.
    await press(page, FormKeys.slice(0, -1));
    const before = await shown(page);
    await press(page, ['Enter']);
    const after = await shown(page);
    const problems = [];
    await page.keyboard.press('Control+ArrowLeft');
    await waitForKeyRequest(page, 10000);
    if (!same(await shown(page), before)) {
        problems.push('back does not show the step before');
    }
    await page.click('#session-forward');
    await waitForKeyRequest(page, 10000);
    if (!same(await shown(page), after)) {
        problems.push('back then forward does not show the same screen');
    }
    await page.click('#session-back');
    await waitForKeyRequest(page, 10000);
    await press(page, ['Backspace', '1', 'Enter', 'Alt+KeyR']);
    report('session: back, forward, keys after back', problems);

    // The link, opened in a fresh page, plays to the same screen; the headless host's run of
    // its script gives it too (so the keys after back continued from the step shown).
    const last = await shown(page);
    await page.keyboard.press('Control+Alt+KeyU');
    await page.waitForFunction(() => /^Link copied/.test(document.getElementById('note').textContent));
    const link = await page.evaluate(() => navigator.clipboard.readText());
    const text = await decodeLink(page, link);
    const fresh = await context.newPage();
    await fresh.goto(link);
    await played(fresh, 30000);
    report('session: the copied link plays to the same screen',
           same(await shown(fresh), last) ? [] : ['the fresh page shows another screen']);
    report('session: the headless host replays the link\'s script',
           await headlessFinal(page, env, 'session-link', text));

    // The saved file: the session of the link (its end moved on with the time), which the
    // headless host and a dropped file play to the same screen.
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.click('#session-save')]);
    const saved = fs.readFileSync(await download.path(), 'utf8');
    const withoutEnd = (t) => t.replace(/(at \d+ \d+\n)+$/, '');
    const fileProblems = [];
    if (!/^calvantor-\d{4}-\d\d-\d\d-\d{6}\.keys$/.test(download.suggestedFilename())) {
        fileProblems.push(`the file is named ${download.suggestedFilename()}`);
    }
    if (withoutEnd(saved) !== withoutEnd(text)) {
        fileProblems.push('the saved file is not the session of the link');
    }
    report('session: the saved file', [...fileProblems,
                                       ...await headlessFinal(page, env, 'session-saved', saved)]);
    await fresh.goto(env.url);
    await waitForKeyRequest(fresh, 10000);
    await press(fresh, ['ArrowDown']);
    const dropped = await fresh.evaluateHandle((keys) => {
        const transfer = new DataTransfer();
        transfer.items.add(new File([keys], 'lecture.keys', {type: 'text/plain'}));
        return transfer;
    }, saved);
    await fresh.dispatchEvent('#screen', 'drop', {dataTransfer: dropped});
    await fresh.waitForFunction(() => window.calvantor.playing(), null, {timeout: 5000});
    await played(fresh, 30000);
    report('session: a dropped file plays',
           same(await shown(fresh), last) ? [] : ['the dropped session ends on another screen']);

    // Cut in the middle of the series' animation, the session plays to there and the program
    // goes on live to the animation's end.
    await page.goto(env.url);
    await waitForKeyRequest(page, 10000);
    await press(page, SeriesKeys);
    const animated = await shown(page);
    await page.keyboard.press('Control+Alt+KeyU');
    await page.waitForFunction(() => /^Link copied/.test(document.getElementById('note').textContent));
    const series = (await decodeLink(page, await page.evaluate(() => navigator.clipboard.readText())))
        .split('\n');
    const lastKey = series.findLastIndex((line) => /^at \d+ \d+ /.test(line));
    const cut = series.slice(0, Math.floor((lastKey + series.length) / 2)).join('\n') + '\n';
    await fresh.goto(`${env.url}#keys=${Buffer.from(cut).toString('base64url')}`);
    await played(fresh, 30000);
    report('session: cut in an animation, played and handed over',
           same(await shown(fresh), animated) ? [] : ['the animation ends on another screen']);
    await context.close();
}

// Links that do not decode: the menu, and one line saying why.
async function badLinks(browser, env, report) {
    const page = await browser.newPage({viewport: {width: 1400, height: 1000}});
    page.on('pageerror', (e) => report('session: bad links', [`error on the page: ${e.message}`]));
    await page.goto(env.url);
    await waitForKeyRequest(page, 10000);
    const menu = await shown(page);
    const bad = (text) => Buffer.from(text).toString('base64url');
    const cases = [
        ['#keys=PERvd24$', 'character 8 ("$") is not base64url'],
        ['#keys=PERvd24-A', 'cannot end a byte'],
        [`#keys=${bad('<Down>\nscreen\n')}`, 'could not be played: line 2:'],
        [`#keysz=${bad('<Down> <Down>')}`, 'does not inflate'],
    ];
    for (const [hash, why] of cases) {
        await page.goto('about:blank');
        await page.goto(env.url + hash);
        await waitForKeyRequest(page, 10000);
        const problems = [];
        const notes = await page.evaluate(() => Array.from(document.querySelectorAll('#note'),
                                                           (n) => n.hidden ? '' : n.textContent));
        if (notes.length !== 1 || !notes[0].includes(why)) {
            problems.push(`the page says ${JSON.stringify(notes)}`);
        }
        if (await page.evaluate(() => window.calvantor.playing())) {
            problems.push('the page plays it');
        }
        if (!same(await shown(page), menu)) {
            problems.push('the page does not show the menu');
        }
        report(`session: bad link ${hash.slice(0, 20)}`, problems);
    }
    await page.close();
}

module.exports = {typedSession, badLinks};
