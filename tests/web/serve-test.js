// The page's server as a browser and a careless or hostile one meet it: the files of its folder
// and nothing outside it, each with the type a browser needs (a service worker is refused
// without a script's type, a manifest is read only as one), and an address it cannot decode
// answered 400 with the server going on.
//   node serve-test.js SCRATCH_DIR
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');
const {serve} = require('./serve.js');

const scratch = process.argv[2];
if (!scratch) {
    console.error('usage: node serve-test.js SCRATCH_DIR');
    process.exit(2);
}

// The status and body of a GET of the address exactly as written (no escaping by the client).
function get(port, address) {
    return new Promise((resolve, reject) => {
        const request = http.get({host: '127.0.0.1', port, path: address}, (response) => {
            let body = '';
            response.setEncoding('latin1');
            response.on('data', (chunk) => (body += chunk));
            response.on('end', () => resolve({status: response.statusCode, body,
                                              type: response.headers['content-type']}));
        });
        request.on('error', reject);
    });
}

async function main() {
    const site = path.join(scratch, 'site');
    fs.rmSync(scratch, {recursive: true, force: true});
    fs.mkdirSync(path.join(site, 'sub'), {recursive: true});
    fs.writeFileSync(path.join(site, 'index.html'), 'the page 4719');
    fs.writeFileSync(path.join(site, 'sub', 'a b.js'), 'the script 8263');
    fs.writeFileSync(path.join(scratch, 'secret.txt'), 'outside 5302');
    fs.writeFileSync(path.join(site, 'service-worker.js'), 'the worker 3917');
    fs.writeFileSync(path.join(site, 'manifest.webmanifest'), '{"name": "6048"}');
    fs.writeFileSync(path.join(site, 'icon-192.png'), 'the icon 2751');
    fs.writeFileSync(path.join(site, 'calvantor.wasm'), 'the module 8390');

    // Each address in turn, on one server: a bad one must leave it serving the next.
    const cases = [
        {address: '/', status: 200, body: 'the page 4719', type: 'text/html; charset=utf-8'},
        {address: '/%E0%A4%A', status: 400},
        {address: '/service-worker.js', status: 200, body: 'the worker 3917', type: 'text/javascript'},
        {address: '/manifest.webmanifest', status: 200, type: 'application/manifest+json'},
        {address: '/icon-192.png', status: 200, body: 'the icon 2751', type: 'image/png'},
        {address: '/calvantor.wasm', status: 200, type: 'application/wasm'},
        {address: '/index.html', status: 200, body: 'the page 4719'},
        {address: '/sub/a%20b.js', status: 200, body: 'the script 8263'},
        {address: '/%ZZ', status: 400},
        {address: '/sub/%C3%28', status: 400},
        {address: '/../secret.txt', status: 404},
        {address: '/%2e%2e/secret.txt', status: 404},
        {address: '/sub/..%2f..%2fsecret.txt', status: 404},
        {address: '/%00', status: 404},
        {address: '/sub', status: 404},
        {address: '/missing.js', status: 404},
        {address: '/', status: 200, body: 'the page 4719'},
    ];
    const server = await serve(site, 0);
    const port = server.address().port;
    let failed = 0;
    try {
        for (const c of cases) {
            let seen;
            try {
                seen = await get(port, c.address);
            } catch (error) {
                seen = {status: `no answer (${error.code || error.message})`, body: ''};
            }
            const ok = seen.status === c.status && (c.body === undefined || seen.body === c.body) &&
                       (c.type === undefined || seen.type === c.type);
            if (!ok) {
                failed += 1;
                console.log(`serve: ${c.address}: expected ${c.status} ${c.type || ''} ${c.body || ''}, ` +
                            `got ${seen.status} ${seen.type} ${seen.body}`);
            }
        }
    } finally {
        server.close();
    }
    console.log(`serve: ${cases.length - failed} passed, ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
}

main();
