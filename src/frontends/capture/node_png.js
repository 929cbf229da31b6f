// The node build's PNG writer (see node_png.cpp): rows without a filter, compressed by node's zlib.
mergeInto(LibraryManager.library, {
    WriteRgbPng: function(path, pixels, width, height, why, whyLength) {
        const fs = require('fs');
        const zlib = require('zlib');
        const rows = Buffer.alloc((width * 3 + 1) * height);
        let at = 0;
        for (let y = 0; y < height; ++y) {
            rows[at++] = 0; // no filter
            for (let x = 0; x < width; ++x) {
                const p = HEAPU32[(pixels >> 2) + y * width + x];
                rows[at++] = (p >> 16) & 255;
                rows[at++] = (p >> 8) & 255;
                rows[at++] = p & 255;
            }
        }
        const crcTable = [];
        for (let n = 0; n < 256; ++n) {
            let c = n;
            for (let k = 0; k < 8; ++k) {
                c = (c & 1) ? (0xEDB88320 ^ (c >>> 1)) : (c >>> 1);
            }
            crcTable.push(c >>> 0);
        }
        const chunk = (type, data) => {
            const head = Buffer.alloc(8);
            head.writeUInt32BE(data.length, 0);
            head.write(type, 4, 'latin1');
            let crc = 0xFFFFFFFF;
            for (const b of Buffer.concat([head.subarray(4), data])) {
                crc = crcTable[(crc ^ b) & 255] ^ (crc >>> 8);
            }
            const tail = Buffer.alloc(4);
            tail.writeUInt32BE((crc ^ 0xFFFFFFFF) >>> 0, 0);
            return Buffer.concat([head, data, tail]);
        };
        const header = Buffer.alloc(13);
        header.writeUInt32BE(width, 0);
        header.writeUInt32BE(height, 4);
        header[8] = 8; // bits per channel
        header[9] = 2; // RGB
        const png = Buffer.concat([
            Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
            chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))
        ]);
        try {
            fs.writeFileSync(UTF8ToString(path), png);
            return 1;
        } catch (e) {
            stringToUTF8(e.message, why, whyLength);
            return 0;
        }
    },
});
