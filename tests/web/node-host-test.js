// The node build's answers to command lines that run nothing: it has no window, so its usage,
// help and mistakes say so and never offer one, and its statuses are the desktop's.
//   node node-host-test.js NODE_SCRIPT
'use strict';
const {spawnSync} = require('child_process');

const nodeScript = process.argv[2];
if (!nodeScript) {
    console.error('usage: node node-host-test.js NODE_SCRIPT');
    process.exit(2);
}

const noWindow = 'The node build has no window';
const cases = [
    {args: ['--help'], status: 0, out: ['usage: node calvantor-node.js --headless SCRIPT', noWindow]},
    {args: ['--headless', '--help'], status: 0, out: ['usage: node calvantor-node.js', noWindow]},
    {
        args: ['--transcript', 't.txt'],
        status: 2,
        err: ['calvantor: --transcript is an option of --headless, which comes first: the node ' +
              'build has no window\nusage: node calvantor-node.js', 'Run node calvantor-node.js --help'],
    },
    {args: ['--transcript'], status: 2, err: ['calvantor: --transcript is an option of --headless']},
    {args: [], status: 2, err: ['calvantor: the node build has no window: use --headless SCRIPT']},
    {args: ['script.keys'], status: 2, err: ['a SCRIPT needs --headless before it', noWindow]},
];

let failed = 0;
for (const c of cases) {
    const run = spawnSync(process.execPath, [nodeScript, ...c.args], {encoding: 'utf8'});
    const problems = [];
    if (run.status !== c.status) {
        problems.push(`status ${run.status}, expected ${c.status}`);
    }
    for (const [stream, wanted] of [['stdout', c.out || []], ['stderr', c.err || []]]) {
        for (const text of wanted) {
            if (!run[stream].includes(text)) {
                problems.push(`${stream} lacks "${text}"`);
            }
        }
    }
    // A window is named only to say there is none.
    const all = run.stdout + run.stderr;
    if (/window/i.test(all.replace(/has no window/g, ''))) {
        problems.push('offers a window');
    }
    if (problems.length > 0) {
        failed += 1;
        console.log(`node host: ${c.args.join(' ') || '(no arguments)'}: ${problems.join('; ')}`);
        console.log(`    stdout: ${JSON.stringify(run.stdout)}\n    stderr: ${JSON.stringify(run.stderr)}`);
    }
}
console.log(`node host: ${cases.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
