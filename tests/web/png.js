// Reads the pixels of an 8-bit RGB PNG (as the headless host writes them), for comparing pictures
// by what they show rather than by their compressed bytes.
'use strict';
const zlib = require('zlib');

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, rgb: Buffer of width * height * 3 bytes}; throws on anything else.
function readPng(buffer) {
    if (buffer.readUInt32BE(0) !== 0x89504e47) {
        throw new Error('not a PNG');
    }
    let at = 8;
    let width = 0;
    let height = 0;
    const data = [];
    while (at < buffer.length) {
        const length = buffer.readUInt32BE(at);
        const type = buffer.toString('latin1', at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[9] !== 2 || body[12] !== 0) {
                throw new Error('not an 8-bit RGB PNG without interlace');
            }
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * 3;
    const rgb = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= 3 ? rgb[y * stride + x - 3] : 0;
            const up = y > 0 ? rgb[(y - 1) * stride + x] : 0;
            const upLeft = x >= 3 && y > 0 ? rgb[(y - 1) * stride + x - 3] : 0;
            const predictors = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)];
            if (filter > 4) {
                throw new Error('unknown PNG filter ' + filter);
            }
            rgb[y * stride + x] = (line[x] + predictors[filter]) & 255;
        }
    }
    return {width, height, rgb};
}

module.exports = {readPng};
