// The strip of keys under the picture, for a device without a keyboard: shown where the device
// has touch and on request elsewhere. Each key is a button named by the key's script name and
// sent by that name, so it goes through the program's one key table; Alt and Ctrl are held for
// the next key; one button brings up the device's own keyboard, whose typing becomes key presses.
mergeInto(LibraryManager.library, {
    $CvStrip__deps: ['$CvPage'],
    $CvStrip: {
        // The keys by their script names, with what a button shows where it is not the name.
        keys: ['Esc', 'Enter', 'Backspace', 'Tab', 'Left', 'Up', 'Down', 'Right', 'F1', 'F2'],
        shown: {Backspace: '\u232b', Left: '\u2190', Up: '\u2191', Down: '\u2193',
                Right: '\u2192'},
        strip: null,
        typing: null,
        held: {alt: null, ctrl: null}, // their buttons; aria-pressed says whether each is held
        start: function() {
            const strip = document.getElementById('strip');
            const typing = document.getElementById('typing');
            CvStrip.strip = strip;
            CvStrip.typing = typing;
            for (const name of CvStrip.keys) {
                CvStrip.button(name, CvStrip.shown[name] || name,
                               () => CvPage.press({key: name, code: '', named: true}));
            }
            CvStrip.held.alt = CvStrip.holdButton('Alt');
            CvStrip.held.ctrl = CvStrip.holdButton('Ctrl');
            const keyboard = CvStrip.button('Keyboard', '\u2328', CvStrip.toggleTyping);
            keyboard.setAttribute('aria-pressed', 'false');
            typing.addEventListener('focus', () => keyboard.setAttribute('aria-pressed', 'true'));
            typing.addEventListener('blur', () => keyboard.setAttribute('aria-pressed', 'false'));
            // A device keyboard gives key events for some keys (Enter, often Backspace) and text
            // for the rest, some of it composed before it is given.
            typing.addEventListener('keydown', (e) => {
                if (!e.isComposing && e.key !== 'Unidentified' && e.keyCode !== 229) {
                    CvPage.keyDown(e);
                }
            });
            typing.addEventListener('input', (e) => {
                if (!e.isComposing) {
                    CvStrip.typed();
                }
            });
            typing.addEventListener('compositionend', CvStrip.typed);

            const toggle = document.getElementById('strip-switch');
            const touch = navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;
            const wanted = CvPage.remembered('keys');
            toggle.checked = wanted === null ? touch : wanted;
            strip.hidden = !toggle.checked;
            toggle.addEventListener('change', () => {
                strip.hidden = !toggle.checked;
                CvPage.remember('keys', toggle.checked);
                CvPage.canvas.focus({preventScroll: true});
            });
        },
        // A button that acts without taking the focus from the canvas or the typing field.
        button: function(name, shown, act) {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = shown;
            if (shown !== name) {
                button.setAttribute('aria-label', name);
            }
            button.addEventListener('pointerdown', (e) => e.preventDefault());
            button.addEventListener('click', () => {
                if (document.activeElement !== CvStrip.typing) {
                    CvPage.canvas.focus({preventScroll: true});
                }
                act(button);
            });
            CvStrip.strip.appendChild(button);
            return button;
        },
        holdButton: function(name) {
            const button = CvStrip.button(name, name, () =>
                button.setAttribute('aria-pressed', String(button.getAttribute('aria-pressed') !== 'true')));
            button.setAttribute('aria-pressed', 'false');
            return button;
        },
        // The held Alt and Ctrl for the key being pressed, which lets them go.
        takeHeld: function() {
            const taken = {};
            for (const name of ['alt', 'ctrl']) {
                const button = CvStrip.held[name];
                taken[name] = button !== null && button.getAttribute('aria-pressed') === 'true';
                if (taken[name]) {
                    button.setAttribute('aria-pressed', 'false');
                }
            }
            return taken;
        },
        // Focusing the hidden field brings up the device's keyboard; the button again puts it
        // away.
        toggleTyping: function() {
            if (document.activeElement === CvStrip.typing) {
                CvPage.canvas.focus({preventScroll: true});
            } else {
                CvStrip.typing.focus({preventScroll: true});
            }
        },
        // The text typed into the field so far, as one key press for each character.
        typed: function() {
            const text = CvStrip.typing.value;
            CvStrip.typing.value = '';
            for (const c of text) {
                CvPage.press({key: c, code: '', alt: false, ctrl: false, named: false});
            }
        },
    },
});
