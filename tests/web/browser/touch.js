// The strip of keys on a touch screen: shown by itself, a button for each key named by its script
// name, and the tour tapped through it (the letters and digits typed on the device's keyboard,
// which the Keyboard button brings up) giving the same screens as the keys typed. Then the screen
// reader's key: it switches the reader and its checkbox, and the program never sees it.
'use strict';
const {tour, waitForKeyRequest, compareStop, withoutTime} = require('./tour.js');

const Names = ['Esc', 'Enter', 'Backspace', 'Tab', 'Left', 'Up', 'Down', 'Right', 'F1', 'F2', 'Alt',
               'Ctrl', 'Keyboard'];

async function touchTour(browser, env, report) {
    const context = await browser.newContext({viewport: {width: 1400, height: 1000}, hasTouch: true});
    const page = await context.newPage();
    page.on('pageerror', (e) => report('touch', [`error on the page: ${e.message}`]));
    await page.goto(env.url);
    await waitForKeyRequest(page, 10000);
    const strip = page.getByRole('toolbar', {name: 'Keys'});
    const key = (name) => strip.getByRole('button', {name, exact: true});
    const problems = [];
    if (!(await strip.isVisible())) {
        problems.push('the strip of keys is not shown on a touch screen');
    }
    for (const name of Names) {
        if ((await key(name).count()) !== 1) {
            problems.push(`no single button named ${name}`);
        }
    }
    if ((await strip.getByRole('button').count()) !== Names.length) {
        problems.push(`the strip has ${await strip.getByRole('button').count()} buttons`);
    }
    report('touch: the strip', problems);
    if (problems.length > 0) {
        await context.close();
        return;
    }

    const typing = () => page.evaluate(() => document.activeElement.id === 'typing');
    for (const stop of tour) {
        const stopProblems = [];
        for (const [, scriptKey] of stop.keys) {
            const alt = /^<Alt-(.)>$/.exec(scriptKey);
            if (alt) {
                await key('Alt').tap();
                if ((await key('Alt').getAttribute('aria-pressed')) !== 'true') {
                    stopProblems.push('Alt is not held after its tap');
                }
            }
            if (scriptKey.startsWith('<') && !alt) {
                await key(scriptKey.slice(1, -1)).tap();
            } else {
                if (!(await typing())) {
                    await key('Keyboard').tap();
                    if (!(await typing()) || (await key('Keyboard').getAttribute('aria-pressed')) !== 'true') {
                        stopProblems.push('the Keyboard button does not bring up the typing field');
                    }
                }
                await page.keyboard.insertText(alt ? alt[1].toLowerCase() : JSON.parse(scriptKey));
            }
            if (alt && (await key('Alt').getAttribute('aria-pressed')) !== 'false') {
                stopProblems.push('Alt is still held after the key it went with');
            }
            if (!stop.long) {
                await waitForKeyRequest(page, 10000);
            }
        }
        await waitForKeyRequest(page, stop.long ? 120000 : 10000);
        stopProblems.push(...await compareStop(page, stop, env.expectedDir, env.outDir));
        report(`touch: ${stop.name}`, stopProblems);
    }

    // Ctrl+Alt+S switches the reader on and off, with the typing field or the canvas focused.
    const before = withoutTime(await page.evaluate(() => window.calvantor.dump()));
    const readerBox = page.getByRole('checkbox', {name: 'Screen reader', exact: true});
    const told = () => page.evaluate(() => document.getElementById('reader').textContent);
    const readerProblems = [];
    await page.keyboard.press('Control+Alt+KeyS');
    await page.waitForFunction(() => document.getElementById('reader').textContent !== '', null,
                               {timeout: 5000}).catch(() => {});
    if (!(await readerBox.isChecked()) || !(await told()).includes('SELECT THE METHOD')) {
        readerProblems.push(`Ctrl+Alt+S did not switch the reader on: told "${await told()}"`);
    }
    await page.keyboard.press('Control+Alt+KeyS');
    if ((await readerBox.isChecked()) || !(await told()).endsWith('Screen reader off.')) {
        readerProblems.push('Ctrl+Alt+S did not switch the reader off');
    }
    await waitForKeyRequest(page, 10000);
    if (withoutTime(await page.evaluate(() => window.calvantor.dump())) !== before) {
        readerProblems.push('the program saw Ctrl+Alt+S');
    }
    report('touch: the screen reader key', readerProblems);
    await context.close();
}

module.exports = {touchTour};
