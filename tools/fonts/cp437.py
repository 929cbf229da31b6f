"""Code page 437: the Unicode character each of the 256 codes shows on a PC screen."""

# Codes 1..31 and 127 are the screen glyphs of the control codes, not the controls themselves.
_CONTROL_GLYPHS = (
    "\u0020\u263A\u263B\u2665\u2666\u2663\u2660\u2022\u25D8\u25CB\u25D9\u2642\u2640\u266A\u266B\u263C"
    "\u25BA\u25C4\u2195\u203C\u00B6\u00A7\u25AC\u21A8\u2191\u2193\u2192\u2190\u221F\u2194\u25B2\u25BC"
)


def Cp437Unicode():
    """List of 256 code points; code 0 maps to U+0020 (a blank cell)."""
    table = [ord(c) for c in _CONTROL_GLYPHS]
    table += [ord(bytes([code]).decode("cp437")) for code in range(32, 127)]
    table.append(0x2302)
    table += [ord(bytes([code]).decode("cp437")) for code in range(128, 256)]
    assert len(table) == 256
    return table
