// Runs every key script of the given folders through the desktop's headless host and through its
// node build, and compares what the two leave: the exit status, standard error, the names of the
// dumps, every NAME.txt byte for byte and every NAME.png by its pixels.
//   node compare-dumps.js NATIVE_BINARY NODE_SCRIPT OUT_DIR SCRIPT_DIR...
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const path = require('path');
const {readPng} = require('./png.js');

const [nativeBinary, nodeScript, outDir, ...scriptDirs] = process.argv.slice(2);
if (!nativeBinary || !nodeScript || !outDir || scriptDirs.length === 0) {
    console.error('usage: node compare-dumps.js NATIVE_BINARY NODE_SCRIPT OUT_DIR SCRIPT_DIR...');
    process.exit(2);
}

function run(command, args) {
    return new Promise((resolve) => {
        const child = spawn(command, args, {stdio: ['ignore', 'ignore', 'pipe']});
        let stderr = '';
        child.stderr.on('data', (chunk) => (stderr += chunk));
        child.on('close', (status) => resolve({status, stderr}));
    });
}

// The differences between the two runs' dumps, as lines.
function compareFolders(nativeDir, nodeDir) {
    const problems = [];
    const nativeFiles = fs.readdirSync(nativeDir).sort();
    const nodeFiles = fs.readdirSync(nodeDir).sort();
    if (nativeFiles.join() !== nodeFiles.join()) {
        problems.push(`dumps differ: native [${nativeFiles}] node [${nodeFiles}]`);
    }
    for (const name of nativeFiles.filter((f) => nodeFiles.includes(f))) {
        const a = fs.readFileSync(path.join(nativeDir, name));
        const b = fs.readFileSync(path.join(nodeDir, name));
        if (name.endsWith('.txt') && !a.equals(b)) {
            const lineA = a.toString().split('\n');
            const lineB = b.toString().split('\n');
            const first = lineA.findIndex((line, i) => line !== lineB[i]);
            problems.push(`${name} line ${first + 1}: native "${lineA[first]}" node "${lineB[first]}"`);
        } else if (name.endsWith('.png')) {
            const pa = readPng(a);
            const pb = readPng(b);
            if (pa.width !== pb.width || pa.height !== pb.height || !pa.rgb.equals(pb.rgb)) {
                problems.push(`${name}: the pictures differ`);
            }
        }
    }
    return problems;
}

async function compareScript(script) {
    const name = path.basename(script, '.keys');
    const nativeDir = path.join(outDir, 'native', name);
    const nodeDir = path.join(outDir, 'node', name);
    fs.rmSync(nativeDir, {recursive: true, force: true});
    fs.rmSync(nodeDir, {recursive: true, force: true});
    const options = ['--headless', script, '--seed', '1'];
    const [native, node] = await Promise.all([
        run(nativeBinary, [...options, '--out', nativeDir]),
        run(process.execPath, [nodeScript, ...options, '--out', nodeDir]),
    ]);
    const problems = [];
    if (native.status !== node.status) {
        problems.push(`exit status: native ${native.status} node ${node.status}`);
    }
    if (native.stderr !== node.stderr) {
        problems.push(`standard error: native "${native.stderr}" node "${node.stderr}"`);
    }
    if (fs.existsSync(nativeDir) && fs.existsSync(nodeDir)) {
        problems.push(...compareFolders(nativeDir, nodeDir));
    }
    const screens = fs.existsSync(nativeDir) ? fs.readdirSync(nativeDir).length / 2 : 0;
    return {name, screens, problems};
}

async function main() {
    const scripts = scriptDirs.flatMap((dir) =>
        fs.readdirSync(dir).filter((f) => f.endsWith('.keys')).sort().map((f) => path.join(dir, f)));
    const names = scripts.map((s) => path.basename(s, '.keys'));
    const twice = names.filter((n, i) => names.indexOf(n) !== i);
    if (twice.length > 0) {
        console.error(`scripts with the same name in two folders: ${twice}`);
        process.exit(2);
    }
    const results = [];
    const queue = [...scripts];
    const workers = Array.from({length: 4}, async () => {
        while (queue.length > 0) {
            results.push(await compareScript(queue.shift()));
        }
    });
    await Promise.all(workers);
    results.sort((a, b) => a.name.localeCompare(b.name));
    let failed = 0;
    for (const result of results) {
        const ok = result.problems.length === 0;
        failed += ok ? 0 : 1;
        console.log(`${ok ? 'same' : 'DIFFERENT'}  ${result.name} (${result.screens} screens)`);
        for (const problem of result.problems) {
            console.log(`    ${problem}`);
        }
    }
    console.log(`dumps: ${results.length - failed} passed, ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
}

main();
