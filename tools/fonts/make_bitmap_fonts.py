#!/usr/bin/env python3
"""Writes the 8x16 and 8x8 code page 437 glyph tables and the code page's Unicode table.

8x16: Spleen 8x16 (fonts-spleen); the code page 437 symbols Spleen lacks come from the
public-domain misc-fixed 8x13 (xfonts-base), set on Spleen's baseline and emboldened to
Spleen's two-pixel strokes.
8x8: Schumacher Clean 8x8 (xfonts-base) for printable ASCII; the rest of the code page from
the public-domain misc-fixed 6x9 (5x8 where 6x9 would lose its second descender row).
Both: box-drawing, block and shade glyphs are generated (boxdraw.py) so that they join.

Usage: make_bitmap_fonts.py [--fonts DIR] [--out DIR]
"""

import argparse
import os

import boxdraw
import cp437
import pcf

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUT = os.path.join(HERE, "..", "..", "src", "platform", "fonts")

# Filled shapes: emboldening them would close their holes (the face's eyes, the bullets').
SOLID = set("☻♥♦♣♠•◘◙►◄▬▲▼■")

# Line-drawing pieces that must reach the cell edge so that they join the cell above/below.
REACH_DOWN = set("⌠")
REACH_UP = set("⌡")

NOTICE_8X16 = """\
// 8x16 glyphs: Spleen 8x16 by Frederic Cambus (Debian package fonts-spleen), with
// code page 437 symbols it lacks from the public-domain misc-fixed 8x13 (xfonts-base) and
// generated box-drawing, block and shade glyphs.
//
// Copyright (c) 2018-2020 Frederic Cambus <fred@statdns.com>
// All rights reserved.
//
// Redistribution and use in source and binary forms, with or without
// modification, are permitted provided that the following conditions are met:
//
//  * Redistributions of source code must retain the above copyright
//    notice, this list of conditions and the following disclaimer.
//
//  * Redistributions in binary form must reproduce the above copyright
//    notice, this list of conditions and the following disclaimer in the
//    documentation and/or other materials provided with the distribution.
//
// THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS "AS IS"
// AND ANY EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE
// IMPLIED WARRANTIES OF MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE
// ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDER OR CONTRIBUTORS
// BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY, OR
// CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF
// SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS
// INTERRUPTION) HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN
// CONTRACT, STRICT LIABILITY, OR TORT (INCLUDING NEGLIGENCE OR OTHERWISE)
// ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE
// POSSIBILITY OF SUCH DAMAGE.
//
// misc-fixed: "Public domain font.  Share and enjoy."
"""

NOTICE_8X8 = """\
// 8x8 glyphs: Schumacher Clean 8x8 (Debian package xfonts-base) for printable ASCII, the
// public-domain misc-fixed 6x9 and 5x8 (xfonts-base) for the other code page 437 symbols,
// and generated box-drawing, block and shade glyphs.
//
// Copyright 1989 Dale Schumacher, dal@syntel.mn.org
//                399 Beacon Ave.
//                St. Paul, MN  55104-3527
//
// Permission to use, copy, modify, and distribute this software and its
// documentation for any purpose and without fee is hereby granted, provided
// that the above copyright notice appear in all copies and that both that
// copyright notice and this permission notice appear in supporting
// documentation, and that the name of Dale Schumacher not be used in
// advertising or publicity pertaining to distribution of the software without
// specific, written prior permission.  Dale Schumacher makes no
// representations about the suitability of this software for any purpose.  It
// is provided "as is" without express or implied warranty.
//
// misc-fixed: "Public domain font.  Share and enjoy."
"""


def Embolden(cell):
    """Doubles every vertical stroke by one pixel to the right, as bold bitmap fonts do."""
    return [[1 if row[x] or (x > 0 and row[x - 1]) else 0 for x in range(len(row))] for row in cell]


def ReachEdges(cell, char):
    """Extends the end stroke of an integral half to the cell edge it must join across."""
    inked = [y for y, row in enumerate(cell) if any(row)]
    if char in REACH_DOWN:
        for y in range(inked[-1] + 1, len(cell)):
            cell[y] = list(cell[inked[-1]])
    if char in REACH_UP:
        for y in range(inked[0]):
            cell[y] = list(cell[inked[0]])
    return cell


def Inverse(cell):
    return [[1 - b for b in row] for row in cell]


def Glyphs8x16(fontDir):
    spleen = pcf.Font(os.path.join(fontDir, "spleen-8x16.pcf.gz"))
    fixed = pcf.Font(os.path.join(fontDir, "8x13.pcf.gz"))
    # misc-fixed's baseline on Spleen's: Spleen has 12 rows above its baseline, 8x13 has 11.
    fixedTop = spleen.ascent - fixed.ascent
    glyphs, sources = [], []
    for code, point in enumerate(cp437.Cp437Unicode()):
        char = chr(point)
        cell = boxdraw.GeneratedGlyph(char, 8, 16, 3, 7, 2)
        source = "generated"
        if cell is None:
            cell = spleen.Cell(point, 8, 16)
            source = "spleen"
        if cell is None:
            cell = fixed.Cell(point, 8, 16, fixedTop)
            if char not in SOLID:
                cell = Embolden(cell)
            source = "misc-fixed 8x13"
        if cell is None:
            raise SystemExit(f"no 8x16 glyph for code {code:#04x} U+{point:04X}")
        glyphs.append(ReachEdges(cell, char))
        sources.append(source)
    return glyphs, sources


def Glyphs8x8(fontDir):
    clean = pcf.Font(os.path.join(fontDir, "clR8x8.pcf.gz"))
    fixed69 = pcf.Font(os.path.join(fontDir, "6x9.pcf.gz"))
    fixed58 = pcf.Font(os.path.join(fontDir, "5x8.pcf.gz"))
    glyphs, sources = [], []
    unicode = cp437.Cp437Unicode()
    for code, point in enumerate(unicode):
        char = chr(point)
        cell = boxdraw.GeneratedGlyph(char, 8, 8, 3, 3, 2)
        source = "generated"
        if cell is None and 32 <= code < 127:
            cell, source = clean.Cell(code, 8, 8), "clean 8x8"
        if cell is None and char in "◘◙":
            # The inverse bullets fill the whole cell, so they invert the bullets drawn here.
            cell = Inverse(glyphs[unicode.index(ord("•" if char == "◘" else "○"))])
            source = "generated"
        if cell is None:
            # Two columns in: the 5- and 6-pixel designs then sit centred under Clean's letters.
            tall = fixed69.Cell(point, 8, 9, 0, 2)
            if tall is not None and (not any(tall[8]) or char in REACH_DOWN):
                cell, source = tall[:8], "misc-fixed 6x9"
            else:
                cell, source = fixed58.Cell(point, 8, 8, 0, 2), "misc-fixed 5x8"
        if cell is None:
            raise SystemExit(f"no 8x8 glyph for code {code:#04x} U+{point:04X}")
        glyphs.append(ReachEdges(cell, char))
        sources.append(source)
    return glyphs, sources


def RowByte(row):
    value = 0
    for bit in row:
        value = (value << 1) | bit
    return value


def CharComment(code, point):
    return f"// {code:#04x} {chr(point)} U+{point:04X}"


def WriteGlyphTable(path, name, rows, notice, glyphs, sources):
    unicode = cp437.Cp437Unicode()
    lines = [
        f"// Generated by tools/fonts/make_bitmap_fonts.py; do not edit. Code page 437, one byte",
        f"// per pixel row, bit 7 the leftmost pixel.",
        "//",
        notice.rstrip("\n"),
        "",
        '#include "fonts.h"',
        "",
        "namespace platform::fonts {",
        "",
        f"const std::uint8_t {name}[256][{rows}] = {{",
    ]
    for code, cell in enumerate(glyphs):
        data = ",".join(f"0x{RowByte(row):02X}" for row in cell)
        lines.append(f"    {CharComment(code, unicode[code])} {sources[code]}")
        lines.append(f"    {{{data}}},")
    lines += ["};", "", "}  // namespace platform::fonts", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def WriteUnicodeTable(path):
    unicode = cp437.Cp437Unicode()
    lines = [
        "// Generated by tools/fonts/make_bitmap_fonts.py; do not edit. The Unicode character",
        "// each code page 437 code shows, for text dumps (code 0, an empty cell, shows a space).",
        "",
        '#include "fonts.h"',
        "",
        "namespace platform::fonts {",
        "",
        "const char32_t Cp437Unicode[256] = {",
    ]
    for start in range(0, 256, 8):
        values = ", ".join(f"0x{unicode[c]:04X}" for c in range(start, start + 8))
        lines.append(f"    {values},  // {start:#04x}")
    lines += ["};", "", "}  // namespace platform::fonts", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fonts", default="/usr/share/fonts/X11/misc", help="PCF font folder")
    parser.add_argument("--out", default=DEFAULT_OUT, help="output folder")
    args = parser.parse_args()
    glyphs, sources = Glyphs8x16(args.fonts)
    WriteGlyphTable(os.path.join(args.out, "glyphs_8x16.cpp"), "Glyph8x16", 16, NOTICE_8X16,
                    glyphs, sources)
    glyphs, sources = Glyphs8x8(args.fonts)
    WriteGlyphTable(os.path.join(args.out, "glyphs_8x8.cpp"), "Glyph8x8", 8, NOTICE_8X8,
                    glyphs, sources)
    WriteUnicodeTable(os.path.join(args.out, "cp437_unicode.cpp"))


if __name__ == "__main__":
    main()
