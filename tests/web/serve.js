// A static file server for the web build, on the loopback address only:
//   node serve.js FOLDER [PORT]    (PORT 0 picks a free one; the address is printed)
// Used by `make serve-web` and by the browser test.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.wasm': 'application/wasm',
    '.css': 'text/css',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
};

// The file a request's address names, decoded; null for an address that cannot be decoded
// (a malformed escape such as %E0%A4%A), which is answered 400 while the server goes on.
function requestedName(address) {
    try {
        const url = new URL(address, 'http://localhost');
        return url.pathname === '/' ? '/index.html' : decodeURIComponent(url.pathname);
    } catch {
        return null;
    }
}

function serve(folder, port) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const name = requestedName(request.url);
        if (name === null) {
            response.writeHead(400);
            response.end('bad request');
            return;
        }
        const file = path.join(root, path.normalize(name));
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end('not found');
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
        // A file that goes away while it is read ends this answer, not the server.
        fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
    });
    return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

module.exports = {serve};

if (require.main === module) {
    const [folder, port = '8080'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.js FOLDER [PORT]');
        process.exit(2);
    }
    serve(folder, Number(port)).then((server) => {
        console.log(`Calvantor is served at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
    });
}
