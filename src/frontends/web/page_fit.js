// The picture's size: one whole factor for both screens, the largest at which 640 x 480 fits the
// room, counted in device pixels so that at a device pixel ratio of 1.25 or 1.5 every program
// pixel is still a square of whole device pixels. The box is 640 x 480 times the factor whatever
// the mode, and the 640 x 400 text screen stands in the middle of it.
mergeInto(LibraryManager.library, {
    $CvFit: {
        canvas: null,
        stage: null,
        box: null,
        factor: 1,
        start: function(canvas) {
            CvFit.canvas = canvas;
            CvFit.stage = document.getElementById('stage');
            CvFit.box = document.getElementById('box');
            // The room changes with the window, the zoom (the ratio too), and the strip of keys
            // coming or going below it.
            window.addEventListener('resize', CvFit.fit);
            if (typeof ResizeObserver !== 'undefined') {
                new ResizeObserver(CvFit.fit).observe(CvFit.stage);
            }
            CvFit.fit();
        },
        fit: function() {
            const ratio = window.devicePixelRatio || 1;
            const room = CvFit.stage.getBoundingClientRect();
            const roomWidth = Math.round(room.width * ratio); // device pixels
            const roomHeight = Math.round(room.height * ratio);
            const factor = Math.max(1, Math.floor(Math.min(roomWidth / 640, roomHeight / 480)));
            CvFit.factor = factor;
            // The box is laid out at 640 x 480 CSS pixels and scaled and moved by a transform:
            // layout rounds lengths to 1/64 of a CSS pixel, which at most ratios puts an edge
            // between device pixels and blends a row, where a transform places it exactly.
            const left = Math.max(0, Math.floor((roomWidth - 640 * factor) / 2));
            const top = Math.max(0, Math.floor((roomHeight - 480 * factor) / 2));
            CvFit.box.style.transform =
                `translate(${left / ratio}px, ${top / ratio}px) scale(${factor / ratio})`;
            CvFit.canvas.style.top = (480 - CvFit.canvas.height) / 2 + 'px';
        },
    },
});
