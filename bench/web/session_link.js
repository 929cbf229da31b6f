// The length of a session's link (a figure: nothing is asserted): a student's tour through the
// topics typed on the page in headless chromium for MINUTES of real time (the topics' key
// scripts of tests/web/scenarios, a key every 300 ms and a pause after each Enter, each
// animation waited out), then the session saved by the page and copied as a link by it. Prints
// the length of the plain link (#keys=) and of the compressed one (#keysz=).
//   node session_link.js WEB_BUILD [MINUTES]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [webBuild, minutes = '10'] = process.argv.slice(2);
const root = path.join(__dirname, '..', '..');
const {serve} = require(path.join(root, 'tests', 'web', 'serve.js'));
const {chromium} = require(path.resolve(webBuild, 'tools', 'node_modules', 'playwright-core'));

const Topics = ['roots', 'integration', 'ode', 'linear', 'sorting', 'series', 'search'];
const Named = {Esc: 'Escape', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
               Right: 'ArrowRight', PgUp: 'PageUp', PgDn: 'PageDown'};

// A topic's script as the keys a student presses, in playwright's names.
function keysOf(topic) {
    const text = fs.readFileSync(path.join(root, 'tests', 'web', 'scenarios', topic + '.keys'),
                                 'utf8');
    const keys = [];
    for (const line of text.split('\n')) {
        const tokens = line.replace(/#.*$/, '').match(/<[^>]+>|"(?:[^"\\]|\\.)*"|\S+/g) || [];
        for (let i = 0; i < tokens.length; ++i) {
            const token = tokens[i];
            if (token === 'wait' || token === 'screen') {
                ++i;
            } else if (token.startsWith('"')) {
                keys.push(...JSON.parse(token));
            } else if (token.startsWith('<')) {
                const name = token.slice(1, -1);
                const alt = /^Alt-(.)$/.exec(name);
                keys.push(alt ? `Alt+Key${alt[1]}` : Named[name] || name);
            }
        }
    }
    return keys;
}

async function main() {
    const server = await serve(path.join(webBuild, 'site'), 0);
    const url = `http://127.0.0.1:${server.address().port}/`;
    const browser = await chromium.launch({executablePath: '/usr/bin/chromium',
                                           args: ['--no-sandbox']});
    const context = await browser.newContext({viewport: {width: 1400, height: 1000},
                                              acceptDownloads: true});
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], {origin: url});
    const page = await context.newPage();
    const waiting = () => page.waitForFunction(() => window.calvantor && window.calvantor.waiting(),
                                               null, {timeout: 600000, polling: 50});
    await page.goto(url);
    await waiting();
    const end = Date.now() + Number(minutes) * 60000;
    let typed = 0;
    for (let t = 0; Date.now() < end; ++t) {
        for (const key of keysOf(Topics[t % Topics.length])) {
            await page.keyboard.press(key);
            ++typed;
            await waiting();
            await page.waitForTimeout(key === 'Enter' ? 1500 : 300);
        }
    }
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.keyboard.press('Control+Alt+KeyF')]);
    const text = fs.readFileSync(await download.path(), 'utf8');
    await page.evaluate(() => navigator.clipboard.writeText(''));
    await page.keyboard.press('Control+Alt+KeyU');
    await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    const plain = `${url}#keys=${Buffer.from(text).toString('base64url')}`;
    const packed = `${url}#keysz=${zlib.deflateRawSync(Buffer.from(text)).toString('base64url')}`;
    console.log(`session of ${minutes} min: ${typed} keys typed, ${text.split('\n').length - 1} ` +
                `lines, ${text.length} characters`);
    console.log(`link: ${plain.length} characters plain (#keys=), ${packed.length} compressed ` +
                `(#keysz=, node's deflate-raw); the page copied ${copied.length} ` +
                `(${copied.includes('#keysz=') ? 'compressed' : 'plain'})`);
    fs.writeFileSync(path.join(webBuild, 'session-link.keys'), text);
    await browser.close();
    server.close();
}

main().catch((e) => {
    console.error('session link: ' + e.stack);
    process.exit(1);
});
