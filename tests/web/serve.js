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
};

function serve(folder, port) {
    const root = path.resolve(folder);
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://localhost');
        const name = url.pathname === '/' ? '/index.html' : decodeURIComponent(url.pathname);
        const file = path.join(root, path.normalize(name));
        if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            response.writeHead(404);
            response.end('not found');
            return;
        }
        response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
        fs.createReadStream(file).pipe(response);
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
