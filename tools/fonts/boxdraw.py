"""Draws code page 437's box-drawing, block and shade glyphs for any cell size.

Lines are generated rather than taken from a font so that every glyph joins its neighbours
exactly: a single line always lies on column cx / row cy, a double line on cx +- d / cy +- d,
and each arm runs to the cell edge.
"""

# Arms of each box-drawing character: (up, down, left, right), 0 none, 1 single, 2 double.
ARMS = {
    "│": (1, 1, 0, 0), "┤": (1, 1, 1, 0), "╡": (1, 1, 2, 0), "╢": (2, 2, 1, 0),
    "╖": (0, 2, 1, 0), "╕": (0, 1, 2, 0), "╣": (2, 2, 2, 0), "║": (2, 2, 0, 0),
    "╗": (0, 2, 2, 0), "╝": (2, 0, 2, 0), "╜": (2, 0, 1, 0), "╛": (1, 0, 2, 0),
    "┐": (0, 1, 1, 0), "└": (1, 0, 0, 1), "┴": (1, 0, 1, 1), "┬": (0, 1, 1, 1),
    "├": (1, 1, 0, 1), "─": (0, 0, 1, 1), "┼": (1, 1, 1, 1), "╞": (1, 1, 0, 2),
    "╟": (2, 2, 0, 1), "╚": (2, 0, 0, 2), "╔": (0, 2, 0, 2), "╩": (2, 0, 2, 2),
    "╦": (0, 2, 2, 2), "╠": (2, 2, 0, 2), "═": (0, 0, 2, 2), "╬": (2, 2, 2, 2),
    "╧": (1, 0, 2, 2), "╨": (2, 0, 1, 1), "╤": (0, 1, 2, 2), "╥": (0, 2, 1, 1),
    "╙": (2, 0, 0, 1), "╘": (1, 0, 0, 2), "╒": (0, 1, 0, 2), "╓": (0, 2, 0, 1),
    "╫": (2, 2, 1, 1), "╪": (1, 1, 2, 2), "┘": (1, 0, 1, 0), "┌": (0, 1, 0, 1),
}


class Cell:
    def __init__(self, widthPx, heightPx):
        self.w, self.h = widthPx, heightPx
        self.rows = [[0] * widthPx for _ in range(heightPx)]

    def VLine(self, x, y1, y2):
        for y in range(max(0, y1), min(self.h - 1, y2) + 1):
            self.rows[y][x] = 1

    def HLine(self, y, x1, x2):
        for x in range(max(0, x1), min(self.w - 1, x2) + 1):
            self.rows[y][x] = 1


def _SingleArmReach(centre, d, across, same):
    """How far past the centre a single arm runs towards the crossing double line.

    across: the perpendicular arms (before, after); same: whether the arm goes on through the
    centre on the other side. Returns the offset from the centre of the arm's last pixel,
    negative meaning it stops short on its own side.
    """
    if max(across) < 2 or same:
        return 0
    if across[0] == 2 and across[1] == 2:
        return -d  # stops at the near line of a double line that passes straight through
    return d  # turns a corner: reaches the far line of the one-sided double arm


def BoxGlyph(char, widthPx, heightPx, cx, cy, d):
    up, down, left, right = ARMS[char]
    cell = Cell(widthPx, heightPx)
    W, H = widthPx - 1, heightPx - 1
    # Single vertical arms.
    if up == 1:
        cell.VLine(cx, 0, cy + _SingleArmReach(cy, d, (left, right), down == 1))
    if down == 1:
        cell.VLine(cx, cy - _SingleArmReach(cy, d, (left, right), up == 1), H)
    if left == 1:
        cell.HLine(cy, 0, cx + _SingleArmReach(cx, d, (up, down), right == 1))
    if right == 1:
        cell.HLine(cy, cx - _SingleArmReach(cx, d, (up, down), left == 1), W)
    # Double arms: each of the two lines stops where it meets the perpendicular arms' lines.
    # (near, far) are the ends for the line on the low and the high side of the centre.
    if up == 2 or down == 2:
        for arm, sign in ((up, -1), (down, 1)):
            if arm != 2:
                continue
            for side in (-1, 1):
                x = cx + side * d
                if left == 2 and right == 2:
                    reach = -d
                elif left == 2 or right == 2:
                    # The line on the side without a horizontal double arm is the outer one.
                    outer = (side == -1) == (right == 2)
                    reach = d if outer else -d
                else:
                    reach = 0
                if sign < 0:
                    cell.VLine(x, 0, cy + reach)
                else:
                    cell.VLine(x, cy - reach, H)
    if left == 2 or right == 2:
        for arm, sign in ((left, -1), (right, 1)):
            if arm != 2:
                continue
            for side in (-1, 1):
                y = cy + side * d
                if up == 2 and down == 2:
                    reach = -d
                elif up == 2 or down == 2:
                    outer = (side == -1) == (down == 2)
                    reach = d if outer else -d
                else:
                    reach = 0
                if sign < 0:
                    cell.HLine(y, 0, cx + reach)
                else:
                    cell.HLine(y, cx - reach, W)
    return cell.rows


def BlockGlyph(char, widthPx, heightPx):
    """Full and half blocks."""
    halfW, halfH = widthPx // 2, heightPx // 2
    inside = {
        "█": lambda x, y: True,
        "▄": lambda x, y: y >= halfH,
        "▀": lambda x, y: y < halfH,
        "▌": lambda x, y: x < halfW,
        "▐": lambda x, y: x >= halfW,
    }[char]
    return [[1 if inside(x, y) else 0 for x in range(widthPx)] for y in range(heightPx)]


def ShadeGlyph(char, widthPx, heightPx):
    """Light, medium and dark shades; the patterns' periods divide the cell so they tile."""
    light = lambda x, y: (x + 2 * (y % 2)) % 4 == 0
    inside = {
        "░": light,
        "▒": lambda x, y: (x + y) % 2 == 0,
        "▓": lambda x, y: not light(x, y),
    }[char]
    return [[1 if inside(x, y) else 0 for x in range(widthPx)] for y in range(heightPx)]


def GeneratedGlyph(char, widthPx, heightPx, cx, cy, d):
    """The generated glyph for char, or None if char is not one this module draws."""
    if char in ARMS:
        return BoxGlyph(char, widthPx, heightPx, cx, cy, d)
    if char in "█▄▀▌▐":
        return BlockGlyph(char, widthPx, heightPx)
    if char in "░▒▓":
        return ShadeGlyph(char, widthPx, heightPx)
    return None
