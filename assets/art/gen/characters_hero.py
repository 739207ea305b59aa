"""characters_hero.py: writes Pimbo's frames 0, 1 and 3-12 (run by the art builder)."""

import _penguin as P
from _svgkit import write_frame, layer, path, line, star, placed, fmt

GEN = "characters_hero.py"


def shovel(grip_x, grip_y, angle, length=150):
    """A snow shovel: D-grip at (grip_x, grip_y), shaft toward angle degrees (0 = right), blade at the end."""
    t = "translate(%s %s) rotate(%s)" % (fmt(grip_x), fmt(grip_y), fmt(angle))
    shaft = line("M -6 0 L %s 0" % fmt(length - 24), "wood", 9, t)
    grip = placed(path("M -4 -11 L -22 -11 C -30 -11 -30 11 -22 11 L -4 11 Z M -10 -5 L -10 5 L -20 5 "
                       "C -23 5 -23 -5 -20 -5 Z", "wood"), t)
    L = length
    blade = placed(path("M %s -28 L %s -30 Q %s -30 %s -20 L %s 20 Q %s 30 %s 30 L %s 28 Z"
                        % tuple(fmt(v) for v in (L - 30, L + 6, L + 18, L + 18, L + 18, L + 18, L + 6, L - 30)),
                        "#d83a3a"), t)
    collar = placed(path("M %s -10 L %s -26 L %s 26 L %s 10 Z" % tuple(fmt(v) for v in (L - 46, L - 30, L - 30, L - 46)),
                         "steel"), t)
    return layer([shaft, grip, collar, blade], 4.5)


def stars_ring(cx, cy):
    """Three little stars circling a dazed head, with their orbit."""
    orbit = ('<ellipse cx="%s" cy="%s" rx="52" ry="16" fill="none" stroke="#fff4b0" stroke-width="3" '
             'stroke-dasharray="6 8" opacity="0.9"/>' % (fmt(cx), fmt(cy)))
    return orbit + layer([star(cx - 46, cy + 4, 17, "gold", rot=-10), star(cx + 10, cy - 16, 15, "gold", rot=12),
                          star(cx + 50, cy + 6, 17, "gold", rot=30)], 3.5)


def frame_side(n, pose):
    svg, defs = P.side(pose)
    write_frame(n, 256, svg, GEN, defs)


def main():
    # Title-screen pair, facing the viewer: cheering, then standing with flippers spread.
    svg, defs = P.front({"flips": (150, 150), "beak_open": True, "eye": "happy", "scale": 0.94})
    write_frame(0, 384, svg, GEN, defs)
    svg, defs = P.front({"flips": (56, 56), "scale": 0.9})
    write_frame(1, 384, svg, GEN, defs)

    # Walk cycle: contact, passing (also the standing pose and life icon), contact, passing.
    walk = [
        (3, {"near_foot": (22, 0, -6), "far_foot": (-26, -4, 10), "near_flip": 30, "far_flip": -8, "tilt": 4}),
        (4, {"near_foot": (4, 0, 0), "far_foot": (-8, -2, 0), "near_flip": 14, "far_flip": None, "bob": -3}),
        (5, {"near_foot": (-18, -4, 10), "far_foot": (22, 0, -6), "near_flip": -6, "far_flip": 26, "tilt": 4}),
        (6, {"near_foot": (-2, -2, 4), "far_foot": (2, 0, 0), "near_flip": 8, "far_flip": None, "bob": -5,
             "tilt": -2}),
    ]
    for n, pose in walk:
        frame_side(n, pose)

    frame_side(7, {"bob": -1, "tilt": -4, "near_flip": -150, "far_flip": 155, "near_foot": (12, -14, 22),
                   "far_foot": (-18, -12, 30), "beak_open": True})

    svg, defs = P.back({"up": "left"})
    write_frame(8, 256, svg, GEN, defs)
    svg, defs = P.back({"up": "right"})
    write_frame(9, 256, svg, GEN, defs)

    # Shovel overhead: both flippers up, the blade behind the head and up.
    # Frames 10 and 11 share one scale: the game alternates them while he carries the shovel.
    frame_side(10, {"tilt": -6, "near_flip": -172, "far_flip": 172,
                    "held": [shovel(110, 48, -16, 100)], "near_foot": (10, 0, 0), "far_foot": (-14, -2, 0),
                    "beak_open": True, "scale": 0.9})
    # Shovel thrust forward: flipper straight out, blade ahead.
    frame_side(11, {"tilt": 8, "near_flip": -84, "far_flip": None, "near_foot": (20, 0, -4),
                    "far_foot": (-28, -2, 8), "held": [shovel(124, 128, 0, 96)], "scale": 0.9})

    # Knocked flat on his back, dazed. The game draws this frame 10 px (40 units) lower than the
    # standing one, so his back rests at y = 204 here and lands where his feet were.
    svg, defs = P.side({"eye": "spiral", "near_flip": -40, "far_flip": 40, "near_foot": (4, 0, -20),
                        "far_foot": (-8, -2, -10)})
    body = '<g transform="translate(6 246) rotate(-90) scale(0.86)">%s</g>' % svg
    write_frame(12, 256, body + stars_ring(84, 32), GEN, defs)


if __name__ == "__main__":
    main()
