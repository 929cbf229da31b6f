"""Reads Hershey vector fonts in the .jhf format of Debian's hershey-fonts-data.

A glyph line holds a 5-digit glyph number, a 3-digit count of coordinate pairs, then that many
pairs of letters, each letter's code minus ord('R') being one coordinate; the first pair is the
left and right edge of the glyph's advance and " R" lifts the pen. Y grows downwards.
"""


class Glyph:
    def __init__(self, left, right, strokes):
        self.left = left  # advance box, font units
        self.right = right
        self.strokes = strokes  # list of polylines, each a list of (x, y)


def ReadJhf(path):
    """The glyphs of a .jhf file in file order (for the ASCII fonts: codes 32..126)."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    lines = text.split("\n")
    glyphs = []
    i = 0
    while i < len(lines):
        line = lines[i].rstrip("\r")
        i += 1
        if not line.strip():
            continue
        count = int(line[5:8])
        data = line[8:]
        # A glyph longer than one line goes on in the next ones.
        while len(data) < 2 * count and i < len(lines):
            data += lines[i].rstrip("\r")
            i += 1
        if len(data) != 2 * count:
            raise ValueError(f"{path}: glyph {line[:5].strip()} has {len(data)} chars, want {2 * count}")
        pairs = [(ord(data[k]) - ord("R"), ord(data[k + 1]) - ord("R")) for k in range(0, len(data), 2)]
        left, right = pairs[0]
        strokes, current = [], []
        for pair in pairs[1:]:
            if data and pair == (ord(" ") - ord("R"), 0):
                if current:
                    strokes.append(current)
                current = []
            else:
                current.append(pair)
        if current:
            strokes.append(current)
        glyphs.append(Glyph(left, right, strokes))
    return glyphs
