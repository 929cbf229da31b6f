// The screen reader's words against the transcript's. The headless host's transcript of the tour
// is split at the times of the tour's screens; for each stop, every word the page's region told
// must be in the transcript's lines of that stop (nothing invented, nothing stale), and every
// word of what changed over the stop (each row as it stands at the stop's screen, each text
// that came into sight and is still there) must have been told.
'use strict';

// The strings between double quotes in a transcript line, unescaped.
function quoted(text) {
    return Array.from(text.matchAll(/"((?:[^"\\]|\\.)*)"/g), (m) => m[1].replace(/\\(.)/g, '$1'));
}

// The words of a text as they are read: no frames or blocks drawn with characters, no
// punctuation at either end of a word.
function words(text) {
    return text.replace(/[\u2500-\u25ff]/g, ' ').split(/\s+/)
        .map((w) => w.replace(/^[.,;:]+|[.,;:]+$/g, '')).filter((w) => w !== '');
}

// The words of the region's sentences without the sentences' own frame.
function toldWords(sentences) {
    return words(sentences.replace(/Row \d+(, highlighted)?:/g, ' ').replace(/Highlighted:/g, ' ')
                     .replace(/(Text|Graphics) screen\./g, ' '));
}

// The transcript's lines: {ms, kind: 'mode'|'row'|'+'|'-', mode, row, texts, item}.
function parseTranscript(text) {
    const lines = [];
    for (const line of text.split('\n')) {
        const parts = /^(\d+) (mode|row|\+|-) (.*)$/.exec(line);
        if (parts === null) {
            continue;
        }
        const [, ms, kind, rest] = parts;
        lines.push({ms: Number(ms), kind, mode: rest, row: rest.split(' ')[0], texts: quoted(rest),
                    item: rest});
    }
    return lines;
}

// The screen as the transcript has told it up to a time: the mode, each row's texts, the items.
function stateAt(lines, untilMs) {
    let state = {mode: null, rows: {}, items: []};
    for (const line of lines) {
        if (line.ms > untilMs) {
            break;
        }
        if (line.kind === 'mode') {
            state = {mode: line.mode, rows: {}, items: []};
        } else if (line.kind === 'row') {
            state.rows[line.row] = line.texts;
        } else if (line.kind === '+') {
            state.items.push(line);
        } else {
            const at = state.items.findIndex((item) => item.item === line.item);
            state.items.splice(at, 1);
        }
    }
    return state;
}

// The texts of what changed from one state to the next (all of it after a change of mode).
function changedTexts(before, after) {
    const fresh = before === null || before.mode !== after.mode;
    const texts = [];
    for (const [row, rowTexts] of Object.entries(after.rows)) {
        if (fresh || JSON.stringify(before.rows[row] || ['']) !== JSON.stringify(rowTexts)) {
            texts.push(...rowTexts);
        }
    }
    const kept = fresh ? [] : before.items.map((item) => item.item);
    for (const item of after.items) {
        const at = kept.indexOf(item.item);
        if (at >= 0) {
            kept.splice(at, 1);
        } else {
            texts.push(...item.texts);
        }
    }
    return texts;
}

// Problems with what the region told at each stop (told[i]: the sentences of stop i), given the
// transcript and the program time of each stop's screen.
function compareTold(transcript, stopTimes, told) {
    const lines = parseTranscript(transcript);
    const problems = [];
    let before = null;
    stopTimes.forEach((ms, i) => {
        const fromMs = i === 0 ? -1 : stopTimes[i - 1];
        const shown = new Set(words(lines.filter((l) => l.ms > fromMs && l.ms <= ms && l.kind !== '-')
                                        .flatMap((l) => l.texts).join(' ')));
        const after = stateAt(lines, ms);
        const heard = new Set(toldWords(told[i].join(' ')));
        const invented = [...heard].filter((w) => !shown.has(w));
        const missed = words(changedTexts(before, after).join(' ')).filter((w) => !heard.has(w));
        if (invented.length > 0) {
            problems.push(`stop ${i}: told words the transcript does not have: ${invented.join(' ')}`);
        }
        if (missed.length > 0) {
            problems.push(`stop ${i}: did not tell: ${[...new Set(missed)].join(' ')}`);
        }
        before = after;
    });
    return problems;
}

module.exports = {compareTold};
