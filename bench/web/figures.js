// The figures of the web version, measured on this machine (a benchmark: nothing is asserted):
// the page's files gzipped, the time from opening the page to the first drawn menu in headless
// chromium, the tab's processor time while it waits at the menu for 10 s, and the real time of
// a full bisection run at speed 9 through the node build against the desktop's headless host.
//   node figures.js NATIVE_BUILD WEB_BUILD
'use strict';
const {spawnSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [nativeBuild, webBuild] = process.argv.slice(2);
const root = path.join(__dirname, '..', '..');
const {serve} = require(path.join(root, 'tests', 'web', 'serve.js'));
const {chromium} = require(path.resolve(webBuild, 'tools', 'node_modules', 'playwright-core'));

function sizes() {
    const site = path.join(webBuild, 'site');
    let raw = 0;
    let gzipped = 0;
    for (const name of fs.readdirSync(site)) {
        const data = fs.readFileSync(path.join(site, name));
        const packed = zlib.gzipSync(data, {level: 9}).length;
        console.log(`  ${name}: ${data.length} bytes, ${packed} gzipped`);
        raw += data.length;
        gzipped += packed;
    }
    console.log(`size of the page: ${raw} bytes, ${gzipped} bytes gzipped (${(gzipped / 1024).toFixed(0)} KiB)`);
}

function bestRealTime(command, args, runs) {
    let best = Infinity;
    for (let i = 0; i < runs; ++i) {
        const out = fs.mkdtempSync('/tmp/calvantor-figures-');
        const start = process.hrtime.bigint();
        const result = spawnSync(command, [...args, '--out', out]);
        const ms = Number(process.hrtime.bigint() - start) / 1e6;
        fs.rmSync(out, {recursive: true, force: true});
        if (result.status !== 0) {
            throw new Error(`${command} ended with ${result.status}`);
        }
        best = Math.min(best, ms);
    }
    return best;
}

function bisection() {
    const script = path.join(__dirname, 'bisection.keys');
    const native = bestRealTime(path.join(nativeBuild, 'calvantor'), ['--headless', script], 5);
    const node = bestRealTime(process.execPath,
                              [path.join(webBuild, 'node', 'calvantor-node.js'), '--headless', script], 5);
    console.log(`bisection at speed 9, best of 5 real times: desktop ${native.toFixed(0)} ms, ` +
                `node ${node.toFixed(0)} ms (${(node / native).toFixed(2)} times)`);
    // Start-up alone: a script that only takes the menu, so that the run's own part shows.
    const menu = path.join(__dirname, 'menu.keys');
    const nativeStart = bestRealTime(path.join(nativeBuild, 'calvantor'), ['--headless', menu], 5);
    const nodeStart = bestRealTime(process.execPath,
                                   [path.join(webBuild, 'node', 'calvantor-node.js'), '--headless', menu], 5);
    console.log(`  of which start-up (a script that only takes the menu): desktop ` +
                `${nativeStart.toFixed(0)} ms, node ${nodeStart.toFixed(0)} ms; the run itself: desktop ` +
                `${(native - nativeStart).toFixed(0)} ms, node ${(node - nodeStart).toFixed(0)} ms`);
}

async function page() {
    const server = await serve(path.join(webBuild, 'site'), 0);
    const browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--no-sandbox']});
    try {
        const starts = [];
        for (let i = 0; i < 5; ++i) {
            const tab = await browser.newPage();
            await tab.goto(`http://127.0.0.1:${server.address().port}/`);
            await tab.waitForFunction(() => window.calvantor && window.calvantor.dump().includes('Roots Finding'),
                                      null, {polling: 5});
            starts.push(await tab.evaluate(() => Module.firstFrameMs));
            await tab.close();
        }
        starts.sort((a, b) => a - b);
        console.log(`opening the page to the first drawn menu: median ${starts[2].toFixed(0)} ms ` +
                    `(of 5: ${starts.map((s) => s.toFixed(0)).join(', ')})`);

        const tab = await browser.newPage();
        await tab.goto(`http://127.0.0.1:${server.address().port}/`);
        await tab.waitForFunction(() => window.calvantor && window.calvantor.waiting());
        const cdp = await tab.context().newCDPSession(tab);
        await cdp.send('Performance.enable');
        const metric = async (name) =>
            (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name)?.value;
        const before = {task: await metric('TaskDuration'), script: await metric('ScriptDuration')};
        await new Promise((resolve) => setTimeout(resolve, 10000));
        const after = {task: await metric('TaskDuration'), script: await metric('ScriptDuration')};
        console.log(`waiting at the menu for 10 s: the tab's main thread busy ` +
                    `${((after.task - before.task) * 1000).toFixed(1)} ms, running script ` +
                    `${((after.script - before.script) * 1000).toFixed(1)} ms ` +
                    `(${((after.task - before.task) / 10 * 100).toFixed(2)} % of one core)`);
    } finally {
        await browser.close();
        server.close();
    }
}

async function main() {
    sizes();
    bisection();
    await page();
}

main().catch((e) => {
    console.error('figures: ' + e.message);
    process.exit(1);
});
