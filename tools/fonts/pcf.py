"""Reads X11 PCF bitmap fonts (optionally gzip-compressed) into cell-sized bitmaps.

Only what the font generators need: glyph metrics, bitmaps, the encoding table and the
font's ascent and descent, so each glyph can be placed in a fixed character cell.
"""

import gzip
import struct

PCF_PROPERTIES = 1 << 0
PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8

PCF_COMPRESSED_METRICS = 0x100
PCF_BYTE_MASK = 1 << 2
PCF_BIT_MASK = 1 << 3


class Table:
    def __init__(self, data, offset):
        self.data = data
        self.pos = offset
        (self.format,) = struct.unpack_from("<i", data, offset)
        self.pos += 4
        self.order = ">" if self.format & PCF_BYTE_MASK else "<"

    def read(self, fmt):
        values = struct.unpack_from(self.order + fmt, self.data, self.pos)
        self.pos += struct.calcsize(self.order + fmt)
        return values if len(values) > 1 else values[0]


class Font:
    """A PCF font: glyphs[codepoint] = (lsb, ascent, rows) where rows are lists of 0/1."""

    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:2] == b"\x1f\x8b":
            data = gzip.decompress(data)
        if data[:4] != b"\x01fcp":
            raise ValueError(f"{path}: not a PCF font")
        (count,) = struct.unpack_from("<i", data, 4)
        tables = {}
        for i in range(count):
            kind, _fmt, _size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
            tables[kind] = offset
        self.path = path
        self._ReadAccelerators(data, tables)
        metrics = self._ReadMetrics(data, tables[PCF_METRICS])
        bitmaps = self._ReadBitmaps(data, tables[PCF_BITMAPS], metrics)
        self.glyphs = {}
        for code, index in self._ReadEncodings(data, tables[PCF_BDF_ENCODINGS]).items():
            lsb, _rsb, _width, ascent, _descent = metrics[index]
            self.glyphs[code] = (lsb, ascent, bitmaps[index])

    def _ReadAccelerators(self, data, tables):
        offset = tables.get(PCF_BDF_ACCELERATORS, tables.get(PCF_ACCELERATORS))
        t = Table(data, offset)
        t.read("8B")
        self.ascent, self.descent = t.read("ii")

    @staticmethod
    def _ReadMetrics(data, offset):
        t = Table(data, offset)
        metrics = []
        if t.format & PCF_COMPRESSED_METRICS:
            for _ in range(t.read("h")):
                metrics.append(tuple(v - 0x80 for v in t.read("5B")))
        else:
            for _ in range(t.read("i")):
                metrics.append(t.read("5hH")[:5])
        return metrics

    @staticmethod
    def _ReadBitmaps(data, offset, metrics):
        t = Table(data, offset)
        count = t.read("i")
        offsets = [t.read("i") for _ in range(count)]
        t.read("4i")
        start = t.pos
        pad = 1 << (t.format & 3)
        msbFirst = bool(t.format & PCF_BIT_MASK)
        if (t.format >> 4) & 3:
            raise ValueError("PCF scan units other than bytes are not supported")
        bitmaps = []
        for index in range(count):
            lsb, rsb, _width, ascent, descent = metrics[index]
            widthPx, heightPx = rsb - lsb, ascent + descent
            stride = ((widthPx + 7) // 8 + pad - 1) // pad * pad
            rows = []
            for y in range(heightPx):
                rowStart = start + offsets[index] + y * stride
                row = []
                for x in range(widthPx):
                    byte = data[rowStart + x // 8]
                    bit = 7 - x % 8 if msbFirst else x % 8
                    row.append((byte >> bit) & 1)
                rows.append(row)
            bitmaps.append(rows)
        return bitmaps

    @staticmethod
    def _ReadEncodings(data, offset):
        t = Table(data, offset)
        min2, max2, min1, max1, _default = t.read("5h")
        span = max2 - min2 + 1
        codes = {}
        for i in range((max1 - min1 + 1) * span):
            index = t.read("H")
            if index != 0xFFFF:
                codes[(min1 + i // span) * 256 + min2 + i % span] = index
        return codes

    def Cell(self, codepoint, widthPx, heightPx, top=0, left=0):
        """The glyph drawn into a widthPx x heightPx cell (rows of 0/1), or None if absent.

        The font's ascent line sits `top` rows below the cell top and its origin `left` columns
        right of the cell's left edge; ink outside the cell is cut.
        """
        if codepoint not in self.glyphs:
            return None
        lsb, ascent, rows = self.glyphs[codepoint]
        cell = [[0] * widthPx for _ in range(heightPx)]
        y0 = top + self.ascent - ascent
        for y, row in enumerate(rows):
            for x, bit in enumerate(row):
                cx, cy = left + lsb + x, y0 + y
                if bit and 0 <= cx < widthPx and 0 <= cy < heightPx:
                    cell[cy][cx] = 1
        return cell
