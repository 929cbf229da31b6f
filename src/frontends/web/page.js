// The page's side of the browser's Host (page_host.cpp): the canvas with integer scaling and the
// blink, the queue of key presses, the wait that gives the browser its turn, and the speaker.
mergeInto(LibraryManager.library, {
    $CvPage__postset: 'CvPage.start();',
    $CvPage: {
        canvas: null,
        phases: [null, null],
        blinks: false,
        blinkOn: true,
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
            canvas.addEventListener('keydown', (e) => {
                e.preventDefault();
                if (e.repeat && (e.key === 'Pause' || e.key === 'Cancel')) {
                    return;
                }
                CvPage.keys.push({
                    key: e.key,
                    code: e.code,
                    alt: e.altKey && !e.getModifierState('AltGraph'),
                    ctrl: e.ctrlKey && !e.getModifierState('AltGraph'),
                });
                CvPage.startAudio();
                if (CvPage.wake) {
                    CvPage.wake();
                }
            });
            window.addEventListener('resize', CvPage.fit);
            CvPage.fit();
            // For the page's tests: the screen as the headless host dumps it, whether a key is
            // awaited, and the blink held in its visible phase.
            window.calvantor = {
                dump: () => UTF8ToString(Module['_cv_dump']()),
                waiting: () => CvPage.keys.length === 0 && Module['_cv_waiting']() === 1,
                steady: (on) => {
                    CvPage.steady = on;
                    CvPage.draw();
                },
            };
            // The blink: 250 ms on, 250 ms off, shown only while a frame has anything blinking.
            setInterval(() => {
                CvPage.blinkOn = !CvPage.blinkOn;
                if (CvPage.blinks && !CvPage.steady) {
                    CvPage.draw();
                }
            }, 250);
        },
        // The largest whole scale that fits the window, the picture centred in it.
        fit: function() {
            const canvas = CvPage.canvas;
            const scale = Math.max(1, Math.floor(Math.min(window.innerWidth / canvas.width,
                                                          window.innerHeight / canvas.height)));
            canvas.style.width = canvas.width * scale + 'px';
            canvas.style.height = canvas.height * scale + 'px';
        },
        draw: function() {
            const phase = CvPage.blinkOn || CvPage.steady || !CvPage.blinks ? 0 : 1;
            if (CvPage.phases[phase]) {
                CvPage.canvas.getContext('2d').putImageData(CvPage.phases[phase], 0, 0);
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
            CvPage.fit();
        }
        const length = width * height * 4;
        const phase = (pointer) =>
            new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, length).slice(), width, height);
        CvPage.phases = [phase(on), phase(off)];
        const a = new Uint32Array(HEAPU8.buffer, on, width * height);
        const b = new Uint32Array(HEAPU8.buffer, off, width * height);
        CvPage.blinks = !a.every((p, i) => p === b[i]);
        CvPage.draw();
        if (!Module.firstFrameMs) {
            Module.firstFrameMs = performance.now();
        }
    },

    cv_key_count__deps: ['$CvPage'],
    cv_key_count: function() { return CvPage.keys.length; },

    cv_take_key__deps: ['$CvPage'],
    cv_take_key: function(key, keyLength, code, codeLength) {
        const press = CvPage.keys.shift();
        stringToUTF8(press.key, key, keyLength);
        stringToUTF8(press.code, code, codeLength);
        return (press.alt ? 1 : 0) | (press.ctrl ? 2 : 0);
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

    cv_ended__deps: ['$CvPage'],
    cv_ended: function(code) {
        CvPage.tone(0);
        Module.endedWith = code;
        const note = document.getElementById('ended');
        if (note) {
            note.hidden = false;
        }
    },
});
