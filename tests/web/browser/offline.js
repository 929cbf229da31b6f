// Offline and installed: in a browser profile of its own, the page opened once is installable
// (Chromium finds no fault with its manifest, icons and worker) and starts again without a
// network, its menu as the headless host draws it. Then a new build on the server: the next
// start finds it, the build after that runs it whole (its page and its module), the old build's
// files are gone, and it too starts without a network.
'use strict';
const fs = require('fs');
const path = require('path');
const {serve} = require('../serve.js');
const {tour, waitForKeyRequest, compareStop} = require('./tour.js');

async function reloadToMenu(page) {
    await page.reload();
    await waitForKeyRequest(page, 10000);
}

// A build other than the one served: its worker names another cache, its page and its module
// carry a mark.
function nextBuild(site) {
    const worker = path.join(site, 'service-worker.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8')
        .replace(/const Build = '[^']*';/, "const Build = 'next-build';"));
    fs.appendFileSync(path.join(site, 'calvantor.js'), '\n// the next build\n');
    const index = path.join(site, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
        .replace('<title>', '<meta name="build" content="next">\n<title>'));
}

// The caches' names once they are only the one named, or as they are after 20 s.
async function keptBuilds(page, name) {
    let names = [];
    for (let tries = 0; tries < 200; ++tries) {
        names = await page.evaluate(() => caches.keys());
        if (names.join() === name) {
            break;
        }
        await page.waitForTimeout(100);
    }
    return names;
}

// Whether the page and the module the page would load now are the next build's.
async function runsNextBuild(page) {
    return page.evaluate(async () =>
        document.querySelector('meta[name="build"]') !== null &&
        (await (await fetch('calvantor.js')).text()).includes('// the next build'));
}

async function offline(chromium, env, report) {
    const site = path.join(env.outDir, 'offline-site');
    const profile = path.join(env.outDir, 'offline-profile');
    fs.rmSync(site, {recursive: true, force: true});
    fs.rmSync(profile, {recursive: true, force: true});
    fs.cpSync(env.siteDir, site, {recursive: true});
    const server = await serve(site, 0);
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: env.chromiumPath, args: ['--no-sandbox'],
    });
    const menu = tour[0];
    try {
        const page = await context.newPage();
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        await waitForKeyRequest(page, 10000);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                   {timeout: 20000});
        const cdp = await context.newCDPSession(page);
        const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
        report('offline: installable', installabilityErrors.map((e) => `not installable: ${e.errorId}`));

        await context.setOffline(true);
        await reloadToMenu(page);
        report('offline: started without a network', await compareStop(page, menu, env.expectedDir, env.outDir));
        await context.setOffline(false);

        nextBuild(site);
        await reloadToMenu(page);
        const kept = await keptBuilds(page, 'calvantor-next-build');
        await reloadToMenu(page);
        const updated = await runsNextBuild(page);
        await context.setOffline(true);
        await reloadToMenu(page);
        const updatedOffline = await runsNextBuild(page);
        const problems = [];
        if (kept.join() !== 'calvantor-next-build') {
            problems.push(`the caches after the new build are ${kept.join(', ')}`);
        }
        if (!updated || !updatedOffline) {
            problems.push(`the next build runs online ${updated}, offline ${updatedOffline}`);
        }
        problems.push(...await compareStop(page, menu, env.expectedDir, env.outDir));
        report('offline: a new build replaces the old', problems);
    } finally {
        await context.close();
        server.close();
    }
}

module.exports = {offline};
