// The screen reader: a live region beside the canvas that tells what the transcript tells, once
// per step of the program (page_host.cpp sends a step's transcript lines), as short sentences:
// the rows that changed and the texts that appeared. Off by default; switched by its checkbox
// and by Ctrl+Alt+S, and remembered for the next visit.
mergeInto(LibraryManager.library, {
    $CvReader__deps: ['$CvPage'],
    $CvReader: {
        // How many steps the region keeps for reading back.
        kept: 30,
        on: false,
        region: null,
        toggle: null,
        start: function() {
            CvReader.region = document.getElementById('reader');
            CvReader.toggle = document.getElementById('reader-switch');
            CvReader.on = CvPage.remembered('reader') === true;
            CvReader.toggle.checked = CvReader.on;
            CvReader.toggle.addEventListener('change', () => {
                CvReader.set(CvReader.toggle.checked);
                CvPage.canvas.focus({preventScroll: true});
            });
        },
        // Ctrl+Alt+S, where it is not AltGr: the program sees nothing for Ctrl with Alt.
        isSwitchKey: function(e) {
            return e.ctrlKey && e.altKey && !e.getModifierState('AltGraph') && e.code === 'KeyS';
        },
        set: function(on) {
            if (on === CvReader.on) {
                return;
            }
            CvReader.on = on;
            CvReader.toggle.checked = on;
            CvPage.remember('reader', on);
            if (!on) {
                CvReader.say('Screen reader off.');
            }
            CvReader.apply();
        },
        // The program's side follows once it has shown its first frame (page.js calls this then).
        apply: function() {
            if (Module.firstFrameMs) {
                Module['_cv_reader'](CvReader.on ? 1 : 0);
            }
        },
        tell: function(lines) {
            const text = CvReader.sentences(lines);
            if (text !== '') {
                CvReader.say(text);
            }
        },
        say: function(text) {
            const paragraph = document.createElement('p');
            paragraph.textContent = text;
            CvReader.region.appendChild(paragraph);
            while (CvReader.region.childElementCount > CvReader.kept) {
                CvReader.region.firstElementChild.remove();
            }
        },
        // The strings between double quotes in a transcript line, unescaped.
        quoted: function(line) {
            return Array.from(line.matchAll(/"((?:[^"\\]|\\.)*)"/g),
                              (m) => m[1].replace(/\\(.)/g, '$1'));
        },
        // A text as it is read: without the frames, blocks and shapes drawn with characters.
        clean: function(text) {
            return text.replace(/[\u2500-\u25ff]/g, ' ').replace(/\s+/g, ' ').trim();
        },
        sentence: function(text) {
            return /[.!?:]$/.test(text) ? text : text + '.';
        },
        // One step's transcript lines as sentences: "Text screen." or "Graphics screen." for a
        // new screen; "Row 9, highlighted: Roots Finding." or "Row 14: X-Low [0 ]. Highlighted:
        // 0." for a row that changed (a row now blank says nothing); each line of texts that
        // appeared on the graphics screen, the texts on one baseline read together.
        sentences: function(lines) {
            const said = [];
            let baseline = null; // the appeared texts of one baseline, left to right
            const endLine = () => {
                if (baseline !== null && baseline.texts.length > 0) {
                    said.push(CvReader.sentence(baseline.texts.join(' ')));
                }
                baseline = null;
            };
            for (const line of lines.split('\n')) {
                const parts = /^\d+ (mode|row|\+|-) (.*)$/.exec(line);
                if (parts === null || parts[1] === '-') {
                    continue;
                }
                const kind = parts[1];
                const rest = parts[2];
                if (kind === '+') {
                    const y = rest.split(' ')[1];
                    const text = CvReader.clean(CvReader.quoted(rest)[0] || '');
                    if (baseline === null || baseline.y !== y) {
                        endLine();
                        baseline = {y, texts: []};
                    }
                    if (text !== '') {
                        baseline.texts.push(text);
                    }
                    continue;
                }
                endLine();
                if (kind === 'mode') {
                    said.push(rest === 'text' ? 'Text screen.' : 'Graphics screen.');
                    continue;
                }
                const row = rest.split(' ')[0];
                const texts = CvReader.quoted(rest).map(CvReader.clean);
                const text = texts[0] || '';
                const highlights = texts.slice(1).filter((h) => h !== '');
                if (highlights.length === 1 && highlights[0] === text) {
                    said.push(`Row ${row}, highlighted: ${CvReader.sentence(text)}`);
                } else if (text !== '') {
                    said.push(`Row ${row}: ${CvReader.sentence(text)}` +
                              (highlights.length > 0
                                   ? ` Highlighted: ${CvReader.sentence(highlights.join('; '))}`
                                   : ''));
                }
            }
            endLine();
            return said.join(' ');
        },
    },
});
