"""characters_heroine.py: writes Rovo Lumi's frames 2 and 13-15 (run by the art builder)."""

import _penguin as P
from _svgkit import write_frame, layer, heart, path, fmt

GEN = "characters_heroine.py"


def sweat_drop(x, y):
    """A worried bead of sweat beside her head."""
    d = "M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
        x, y - 16, x + 4, y - 6, x + 10, y, x + 10, y + 6, x + 10, y + 14, x - 10, y + 14, x - 10, y + 6))
    return layer([path(d, "ice")], 3.5, '<ellipse cx="%s" cy="%s" rx="2.5" ry="4" fill="#ffffff"/>'
                 % (fmt(x - 4), fmt(y + 4)))


def main():
    svg, defs = P.front({"girl": True, "flips": (150, 150), "beak_open": True, "eye": "happy", "scale": 0.94})
    write_frame(2, 384, svg, GEN, defs)

    # Waving for help from her post: one flipper high, then the other; worried brows, beak open.
    for n, flips, drop_x in ((13, (160, 30), 196), (14, (30, 160), 60)):
        svg, defs = P.front({"girl": True, "flips": flips, "beak_open": True, "brows": "worried", "scale": 0.94})
        write_frame(n, 256, svg + sweat_drop(drop_x, 62), GEN, defs)

    # Throwing a heart: side view, flipper flung forward, the heart just leaving it.
    svg, defs = P.side({"girl": True, "near_flip": -100, "far_flip": 30, "tilt": 6, "beak_open": True,
                        "near_foot": (16, 0, -4), "far_foot": (-20, -2, 6), "scale": 0.94,
                        "front": [layer([heart(212, 40, 56, "red")], 4.5,
                                        '<ellipse cx="198" cy="28" rx="8" ry="5" fill="#ffffff" opacity="0.7"/>')]})
    write_frame(15, 256, svg, GEN, defs)


if __name__ == "__main__":
    main()
