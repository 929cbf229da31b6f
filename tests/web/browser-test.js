// The browser test: serves the page on the loopback address and drives it in Debian's chromium
// through playwright-core. The tour typed (tour.js) gives the screens the headless host gives for
// the same keys, and the screen reader's region tells the words of the headless host's
// transcript (reader.js); the tour tapped on the strip of keys gives them too (touch.js); the
// picture keeps one sharp size (sizes.js); the page starts without a network and takes a new
// build whole (offline.js); a session typed, stepped through, copied as a link, saved and dropped
// gives the same screens, and a bad link is told (session.js).
//   node browser-test.js SITE_DIR NATIVE_BINARY OUT_DIR PLAYWRIGHT_DIR [CHROMIUM]
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {serve} = require('./serve.js');
const {tour, headlessScript, waitForKeyRequest, compareStop} = require('./browser/tour.js');
const {compareTold} = require('./browser/reader.js');
const {touchTour} = require('./browser/touch.js');
const {sizes} = require('./browser/sizes.js');
const {offline} = require('./browser/offline.js');
const {typedSession, badLinks} = require('./browser/session.js');

const [siteDir, nativeBinary, outDir, playwrightDir, chromiumPath = '/usr/bin/chromium'] =
    process.argv.slice(2);
const {chromium} = require(path.resolve(playwrightDir, 'node_modules', 'playwright-core'));

let passed = 0;
let failed = 0;

function report(what, problems) {
    console.log(`${problems.length === 0 ? 'same' : 'DIFFERENT'}  ${what}`);
    problems.forEach((p) => console.log('    ' + p));
    problems.length === 0 ? ++passed : ++failed;
}

// The tour typed on the keyboard, the screen reader switched on by its checkbox at the start:
// each stop's screens, then the region's words against the transcript.
async function typedTour(browser, env) {
    const page = await browser.newPage({viewport: {width: 1400, height: 1000}});
    page.on('pageerror', (e) => report('typed', [`error on the page: ${e.message}`]));
    await page.goto(env.url);
    await waitForKeyRequest(page, 10000);
    await page.evaluate(() => {
        window.heard = [];
        new MutationObserver((changes) => changes.forEach((change) =>
            change.addedNodes.forEach((node) => window.heard.push(node.textContent))))
            .observe(document.getElementById('reader'), {childList: true});
    });
    await page.getByRole('checkbox', {name: 'Screen reader', exact: true}).check();
    const told = [];
    for (const stop of tour) {
        for (const [key] of stop.keys) {
            await page.keyboard.press(key);
            if (!stop.long) {
                await waitForKeyRequest(page, 10000);
            }
        }
        await waitForKeyRequest(page, stop.long ? 120000 : 10000);
        report(`typed: ${stop.name}`, await compareStop(page, stop, env.expectedDir, env.outDir));
        told.push(await page.evaluate(() => window.heard.splice(0)));
    }
    fs.writeFileSync(path.join(env.outDir, 'told.txt'),
                     told.map((sentences, i) => `# ${tour[i].name}\n${sentences.join('\n')}\n`).join(''));
    const stopTimes = tour.map((stop) => Number(/^time: (\d+)$/m.exec(
        fs.readFileSync(path.join(env.expectedDir, stop.name + '.txt'), 'utf8'))[1]));
    report('typed: the screen reader told the transcript\'s words',
           compareTold(fs.readFileSync(env.transcript, 'utf8'), stopTimes, told));
    await page.close();
}

async function main() {
    fs.mkdirSync(outDir, {recursive: true});
    const script = path.join(outDir, 'tour.keys');
    fs.writeFileSync(script, headlessScript());
    const expectedDir = path.join(outDir, 'headless');
    const transcript = path.join(outDir, 'tour-transcript.txt');
    fs.rmSync(expectedDir, {recursive: true, force: true});
    const native = spawnSync(nativeBinary, ['--headless', script, '--out', expectedDir,
                                            '--transcript', transcript], {encoding: 'utf8'});
    if (native.status !== 0 || native.stderr !== '') {
        throw new Error(`the headless host failed on the tour: ${native.status} ${native.stderr}`);
    }

    const server = await serve(siteDir, 0);
    const env = {url: `http://127.0.0.1:${server.address().port}/`, siteDir, expectedDir, outDir,
                 transcript, chromiumPath, nativeBinary};
    const browser = await chromium.launch({executablePath: chromiumPath, args: ['--no-sandbox']});
    try {
        await typedTour(browser, env);
        await touchTour(browser, env, report);
        await sizes(browser, env, report);
        await typedSession(browser, env, report);
        await badLinks(browser, env, report);
    } finally {
        await browser.close();
        server.close();
    }
    await offline(chromium, env, report);
    console.log(`browser: ${passed} passed, ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
}

main().catch((e) => {
    console.error('browser test: ' + e.stack);
    process.exit(1);
});
