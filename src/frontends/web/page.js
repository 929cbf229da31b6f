// The page's side of the browser's Host (page_host.cpp): the canvas and its blink, the queue of
// key presses, the wait that gives the browser its turn, and the speaker. Each other job is a
// part of its own: the picture's size (page_fit.js), the on-screen keys (page_strip.js), the
// screen reader (page_reader.js), the offline copy (page_offline.js) and the session's keys,
// links and files (page_session.js).
mergeInto(LibraryManager.library, {
    $CvPage__deps: ['$CvFit', '$CvStrip', '$CvReader', '$CvOffline', '$CvSession'],
    $CvPage__postset: 'CvPage.start();',
    $CvPage: {
        canvas: null,
        phases: [null, null],
        blinks: false,
        blinkOn: true,
        blinkTimer: null,
        steady: false,
        keys: [],
        wake: null,
        audio: null,
        oscillator: null,
        toneHz: 0,
        start: function() {
            const canvas = document.getElementById('screen');
            CvPage.canvas = canvas;
            canvas.tabIndex = 0;
            canvas.focus();
            canvas.addEventListener('mousedown', () => canvas.focus());
            canvas.addEventListener('keydown', CvPage.keyDown);
            CvFit.start(canvas);
            CvStrip.start();
            CvReader.start();
            CvSession.start();
            // For the page's tests: the screen as the headless host dumps it, whether a key is
            // awaited, whether a session is being played, and the blink held in its visible
            // phase (before the first frame there is no screen and no wait).
            window.calvantor = {
                dump: () => (Module.firstFrameMs ? UTF8ToString(Module['_cv_dump']()) : ''),
                waiting: () => Boolean(Module.firstFrameMs) && CvPage.keys.length === 0 &&
                               Module['_cv_waiting']() === 1,
                playing: () => Boolean(Module.firstFrameMs) && Module['_cv_playing']() === 1,
                steady: (on) => {
                    CvPage.steady = on;
                    CvPage.draw();
                },
            };
        },
        // A key pressed on the keyboard, with the canvas or the typing field focused.
        keyDown: function(e) {
            e.preventDefault();
            if (CvReader.isSwitchKey(e)) {
                CvReader.set(!CvReader.on);
                return;
            }
            if (CvSession.key(e)) {
                return;
            }
            if (e.repeat && (e.key === 'Pause' || e.key === 'Cancel')) {
                return;
            }
            CvPage.press({
                key: e.key,
                code: e.code,
                alt: e.altKey && !e.getModifierState('AltGraph'),
                ctrl: e.ctrlKey && !e.getModifierState('AltGraph'),
                named: false,
            });
        },
        // Queues a key press ({key, code, alt, ctrl, named}: named, key is its script name), with
        // the on-screen Alt and Ctrl when they are held, and wakes the program.
        press: function(press) {
            if (!['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock'].includes(press.key)) {
                const held = CvStrip.takeHeld();
                press.alt = press.alt || held.alt;
                press.ctrl = press.ctrl || held.ctrl;
            }
            CvPage.keys.push(press);
            CvPage.startAudio();
            if (CvPage.wake) {
                CvPage.wake();
            }
        },
        // A setting the person chose, kept for the next visit: true, false, or null (never set).
        remembered: function(name) {
            try {
                const value = window.localStorage.getItem('calvantor-' + name);
                return value === null ? null : value === 'on';
            } catch (e) {
                return null;
            }
        },
        remember: function(name, on) {
            try {
                window.localStorage.setItem('calvantor-' + name, on ? 'on' : 'off');
            } catch (e) {
                // Storage may be refused (a private window): the setting lasts for this visit.
            }
        },
        draw: function() {
            const phase = CvPage.blinkOn || CvPage.steady || !CvPage.blinks ? 0 : 1;
            if (CvPage.phases[phase]) {
                CvPage.canvas.getContext('2d').putImageData(CvPage.phases[phase], 0, 0);
            }
        },
        // The blink: 250 ms on, 250 ms off, timed only while the frame has anything blinking, so
        // that a still screen costs nothing.
        blink: function(on) {
            if (on && !CvPage.blinkTimer) {
                CvPage.blinkOn = true;
                CvPage.blinkTimer = setInterval(() => {
                    CvPage.blinkOn = !CvPage.blinkOn;
                    if (!CvPage.steady) {
                        CvPage.draw();
                    }
                }, 250);
            } else if (!on && CvPage.blinkTimer) {
                clearInterval(CvPage.blinkTimer);
                CvPage.blinkTimer = null;
                CvPage.blinkOn = true;
            }
        },
        // WebAudio may start only after the person has pressed a key.
        startAudio: function() {
            if (CvPage.audio || typeof AudioContext === 'undefined') {
                return;
            }
            CvPage.audio = new AudioContext();
            if (CvPage.toneHz > 0) {
                CvPage.tone(CvPage.toneHz);
            }
        },
        tone: function(freqHz) {
            CvPage.toneHz = freqHz;
            if (!CvPage.audio) {
                return;
            }
            if (CvPage.oscillator) {
                CvPage.oscillator.stop();
                CvPage.oscillator = null;
            }
            if (freqHz > 0) {
                const oscillator = CvPage.audio.createOscillator();
                const gain = CvPage.audio.createGain();
                oscillator.type = 'square';
                oscillator.frequency.value = freqHz;
                gain.gain.value = 0.05;
                oscillator.connect(gain).connect(CvPage.audio.destination);
                oscillator.start();
                CvPage.oscillator = oscillator;
            }
        },
    },

    cv_show__deps: ['$CvPage'],
    cv_show: function(on, off, width, height) {
        const canvas = CvPage.canvas;
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
            CvFit.fit();
        }
        const length = width * height * 4;
        const phase = (pointer) =>
            new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, length).slice(), width, height);
        CvPage.phases = [phase(on), phase(off)];
        const a = new Uint32Array(HEAPU8.buffer, on, width * height);
        const b = new Uint32Array(HEAPU8.buffer, off, width * height);
        CvPage.blinks = !a.every((p, i) => p === b[i]);
        CvPage.blink(CvPage.blinks);
        CvPage.draw();
        if (!Module.firstFrameMs) {
            Module.firstFrameMs = performance.now();
            // What waits for the program to run, after its first frame so that none of it
            // slows the start (both run once the program gives the browser its turn).
            setTimeout(() => {
                CvReader.apply();
                CvOffline.start();
            }, 0);
        }
    },

    cv_key_count__deps: ['$CvPage'],
    cv_key_count: function() { return CvPage.keys.length; },

    cv_peek_key__deps: ['$CvPage'],
    cv_peek_key: function(key, keyLength, code, codeLength) {
        const press = CvPage.keys[0];
        stringToUTF8(press.key, key, keyLength);
        stringToUTF8(press.code, code, codeLength);
        return (press.alt ? 1 : 0) | (press.ctrl ? 2 : 0) | (press.named ? 4 : 0);
    },

    cv_take_key__deps: ['$CvPage', 'cv_peek_key'],
    cv_take_key: function(key, keyLength, code, codeLength) {
        const flags = _cv_peek_key(key, keyLength, code, codeLength);
        CvPage.keys.shift();
        return flags;
    },

    cv_wait__deps: ['$CvPage', '$Asyncify'],
    cv_wait: function(ms) {
        return Asyncify.handleSleep((wakeUp) => {
            let finished = false;
            let timer = null;
            const done = () => {
                if (!finished) {
                    finished = true;
                    clearTimeout(timer);
                    CvPage.wake = null;
                    wakeUp();
                }
            };
            // Resumed from a task of its own, never from inside the key handler.
            const soon = () => setTimeout(done, 0);
            if (ms === 0 || CvPage.keys.length > 0) {
                soon();
                return;
            }
            if (ms > 0) {
                timer = setTimeout(done, ms);
            }
            CvPage.wake = soon;
        });
    },

    cv_tone__deps: ['$CvPage'],
    cv_tone: function(freqHz) { CvPage.tone(freqHz); },

    cv_tell__deps: ['$CvReader'],
    cv_tell: function(lines) { CvReader.tell(UTF8ToString(lines)); },

    cv_ended__deps: ['$CvPage'],
    cv_ended: function(code) {
        CvPage.tone(0);
        CvPage.blink(false);
        Module.endedWith = code;
        const note = document.getElementById('ended');
        if (note) {
            note.hidden = false;
        }
    },
});
