// The page's side of a session: the step keys and buttons (the program holds at a step and walks
// on), the session given in the address (#keys= and, compressed, #keysz=: base64url of the key
// script) or dropped on the page as a .keys file, which a fresh program plays, and the session
// so far copied as a link or saved as a .keys file. What goes wrong is told on one line under
// the picture.
mergeInto(LibraryManager.library, {
    $CvSession__deps: ['$CvPage'],
    $CvSession: {
        // The window's step keys, Ctrl+Left and Ctrl+Right (Alt may be held too), and Ctrl+Alt with
        // U or F, where it is not AltGr: the program sees nothing for any of them.
        steps: {ArrowLeft: 'back', ArrowRight: 'forward'},
        keys: {KeyU: 'copy', KeyF: 'save'},
        codes: {back: 1, forward: 2, copy: 3, save: 3},
        commands: [], // queued for the program: 1 back, 2 forward, 3 save
        exports: [],  // of each queued 3, what the session's text is for: 'copy' or 'save'
        pending: null, // {text, from}: a session to play
        from: '',      // where the session played last came from, as the note names it
        awaiting: null, // wakes the program that ended, waiting for another session
        note: null,
        field: null,
        start: function() {
            CvSession.note = document.getElementById('note');
            CvSession.field = document.getElementById('link');
            for (const what of ['back', 'forward', 'copy', 'save']) {
                document.getElementById('session-' + what).addEventListener('click', () => {
                    CvSession.act(what);
                    CvPage.canvas.focus({preventScroll: true});
                });
            }
            document.addEventListener('dragover', (e) => e.preventDefault());
            document.addEventListener('drop', (e) => {
                e.preventDefault();
                const file = e.dataTransfer.files[0];
                if (file) {
                    file.text().then((text) => CvSession.open(text, `the file ${file.name}`));
                }
            });
            window.addEventListener('hashchange', () => CvSession.fromAddress());
            // The program starts once the address's session is read (inflating it takes a turn).
            addRunDependency('cv-session');
            CvSession.fromAddress().finally(() => removeRunDependency('cv-session'));
        },
        // A session key: acted on, and true; else false.
        key: function(e) {
            const ctrl = e.ctrlKey && !e.getModifierState('AltGraph');
            const what = (ctrl && CvSession.steps[e.code]) ||
                         (ctrl && e.altKey && CvSession.keys[e.code]);
            if (what) {
                if (!e.repeat || what === 'back' || what === 'forward') {
                    CvSession.act(what);
                }
                return true;
            }
            return false;
        },
        act: function(what) {
            if (Module.endedWith !== undefined) {
                // The program has ended: its session is whole, and no step is left to take.
                if (CvSession.codes[what] === 3) {
                    CvSession.deliver(what, UTF8ToString(Module['_cv_ended_session']()));
                }
                return;
            }
            if (CvSession.codes[what] === 3) {
                CvSession.exports.push(what);
            }
            CvSession.commands.push(CvSession.codes[what]);
            if (CvPage.wake) {
                CvPage.wake();
            }
        },
        deliver: function(what, text) {
            return what === 'copy' ? CvSession.copy(text) : CvSession.save(text);
        },
        say: function(text) {
            CvSession.note.textContent = text;
            CvSession.note.hidden = text === '';
            CvSession.field.hidden = true;
        },
        // The session in the address, to play; a link that does not decode is told and the
        // program starts as it does without one.
        fromAddress: function() {
            const found = /^#(keysz?)=(.*)$/s.exec(window.location.hash);
            if (!found) {
                return Promise.resolve();
            }
            return CvSession.decode(found[1] === 'keysz', found[2])
                .then((text) => CvSession.open(text, 'the link'))
                .catch((e) => CvSession.say(`The link's session could not be read: ${e.message}.`));
        },
        decode: async function(compressed, text) {
            const bad = text.search(/[^A-Za-z0-9_-]/);
            if (bad >= 0) {
                throw new Error(`character ${bad + 1} ("${text[bad]}") is not base64url`);
            }
            if (text.length % 4 === 1) {
                throw new Error(`${text.length} characters of base64url cannot end a byte`);
            }
            const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
            let bytes = Uint8Array.from(binary, (c) => c.charCodeAt(0));
            if (compressed) {
                try {
                    const stream = new Blob([bytes]).stream().pipeThrough(
                        new DecompressionStream('deflate-raw'));
                    bytes = new Uint8Array(await new Response(stream).arrayBuffer());
                } catch (e) {
                    throw new Error('it does not inflate (deflate-raw)');
                }
            }
            try {
                return new TextDecoder('utf-8', {fatal: true}).decode(bytes);
            } catch (e) {
                throw new Error('it is not UTF-8 text');
            }
        },
        encode: function(bytes) {
            let binary = '';
            for (let i = 0; i < bytes.length; i += 0x8000) {
                binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            }
            return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
        },
        // The page's address with the session: plain or compressed, whichever is shorter.
        link: async function(text) {
            const base = window.location.href.replace(/#.*$/s, '');
            const bytes = new TextEncoder().encode(text);
            const plain = `${base}#keys=${CvSession.encode(bytes)}`;
            if (typeof CompressionStream === 'undefined') {
                return plain;
            }
            const stream = new Blob([bytes]).stream().pipeThrough(
                new CompressionStream('deflate-raw'));
            const packed = new Uint8Array(await new Response(stream).arrayBuffer());
            const compressed = `${base}#keysz=${CvSession.encode(packed)}`;
            return compressed.length < plain.length ? compressed : plain;
        },
        copy: async function(text) {
            const link = await CvSession.link(text);
            try {
                await navigator.clipboard.writeText(link);
                CvSession.say(`Link copied (${link.length} characters).`);
            } catch (e) {
                // The clipboard refused: the link shows, selected, for copying by hand.
                CvSession.say('The clipboard is not available: the link is here to copy.');
                CvSession.field.value = link;
                CvSession.field.hidden = false;
                CvSession.field.select();
            }
        },
        // A download named by the date and time, calvantor-YYYY-MM-DD-HHMMSS.keys.
        save: function(text) {
            const now = new Date();
            const two = (n) => String(n).padStart(2, '0');
            const name = `calvantor-${now.getFullYear()}-${two(now.getMonth() + 1)}-` +
                         `${two(now.getDate())}-${two(now.getHours())}${two(now.getMinutes())}` +
                         `${two(now.getSeconds())}.keys`;
            const url = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
            const anchor = document.createElement('a');
            anchor.href = url;
            anchor.download = name;
            anchor.click();
            setTimeout(() => URL.revokeObjectURL(url), 1000);
        },
        // A session to play from its start: a fresh program takes it at its next wait.
        open: function(text, from) {
            CvSession.pending = {text, from};
            CvSession.commands = [];
            CvSession.exports = [];
            if (CvSession.awaiting) {
                CvSession.awaiting();
            } else if (CvPage.wake) {
                CvPage.wake();
            }
        },
    },

    cv_session_length__deps: ['$CvSession'],
    cv_session_length: function() {
        return CvSession.pending ? lengthBytesUTF8(CvSession.pending.text) : -1;
    },

    cv_session_take__deps: ['$CvSession'],
    cv_session_take: function(text, size) {
        stringToUTF8(CvSession.pending.text, text, size);
        CvSession.from = CvSession.pending.from;
        CvSession.pending = null;
        CvSession.say('');
    },

    cv_session_pending__deps: ['$CvSession'],
    cv_session_pending: function() { return CvSession.pending ? 1 : 0; },

    cv_session_refused__deps: ['$CvSession'],
    cv_session_refused: function(why) {
        CvSession.say(`The session in ${CvSession.from} could not be played: ${UTF8ToString(why)}.`);
    },

    cv_session_text__deps: ['$CvSession'],
    cv_session_text: function(text) {
        CvSession.deliver(CvSession.exports.shift() || 'save', UTF8ToString(text));
    },

    cv_take_command__deps: ['$CvSession'],
    cv_take_command: function() { return CvSession.commands.shift() || 0; },

    cv_command_count__deps: ['$CvSession'],
    cv_command_count: function() { return CvSession.commands.length; },

    cv_await_session__deps: ['$CvSession', '$Asyncify'],
    cv_await_session: function() {
        return Asyncify.handleSleep((wakeUp) => {
            const resume = () => {
                CvSession.awaiting = null;
                Module.endedWith = undefined;
                const ended = document.getElementById('ended');
                if (ended) {
                    ended.hidden = true;
                }
                setTimeout(wakeUp, 0);
            };
            if (CvSession.pending) {
                resume();
            } else {
                CvSession.awaiting = resume;
            }
        });
    },
});
