"""characters_sea.py: writes the walrus (21-23), the orca (24, 25) and the octopus (26-28).

Run by the art builder. Side views face right except frame 25, the orca swimming to the left.
"""


from _svgkit import write_frame, layer, ell, path, line, placed, fmt, gloss, OUTLINE

GEN = "characters_sea.py"


# -------------------------------------------------------------------------------------------- walrus

def walrus(breath=0.0, fling=False):
    """Lying on its belly facing right; breath swells the body, fling raises head and front flipper."""
    o = OUTLINE
    lift = -22 if fling else 0
    hx, hy = 184, 118 + lift - breath * 0.5
    out = ""
    if fling:  # the front flipper swung up behind the head, the ice cube leaving it
        out += layer([path("M 116 162 C 108 112 126 62 154 30 C 168 24 180 34 174 48 C 154 80 148 120 152 162 Z",
                           "brown")])
        out += layer([placed(path("M -22 -22 L 22 -22 L 22 22 L -22 22 Z", "ice"), "translate(196 28) rotate(18)")],
                     4.5, gloss(188, 18, 9, 5, 18, 0.8)
                     + '<path d="M 232 14 l 14 -8 M 236 34 l 16 0 M 224 52 l 12 8" stroke="#ffffff" '
                       'stroke-width="4" stroke-linecap="round" opacity="0.9"/>')
    out += layer([path("M 40 196 C 22 180 4 190 6 210 C 20 214 32 212 44 206 Z", "brown"),
                 path("M 40 200 C 30 214 20 232 34 238 C 44 232 50 220 52 208 Z", "brown")])
    body = [path("M 30 214 C 26 150 80 %s 150 %s C 200 %s 236 178 232 224 C 200 240 80 240 30 214 Z"
                 % (fmt(118 - breath), fmt(108 - breath), fmt(108 - breath)), "brown"),
            ell(hx, hy, 50, 44, "brown")]
    wrinkles = ('<path d="M 96 150 q 8 14 0 28 M 116 142 q 8 16 0 34" fill="none" stroke="#6a4428" '
                'stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    out += layer(body, extra=gloss(100, 138 - breath, 40, 12, -12, 0.3) + gloss(170, hy - 28, 20, 9, -20, 0.4)
                 + wrinkles)
    # tusks behind the whisker pads
    out += layer([path("M %s %s L %s %s L %s %s Z" % tuple(fmt(v) for v in (
                      hx + 16, hy + 26, hx + 24, hy + 88, hx + 30, hy + 24)), "ivory"),
                  path("M %s %s L %s %s L %s %s Z" % tuple(fmt(v) for v in (
                      hx + 38, hy + 24, hx + 48, hy + 84, hx + 52, hy + 20)), "ivory")], 4.0)
    pads = layer([ell(hx + 20, hy + 16, 22, 17, "tan"), ell(hx + 46, hy + 14, 22, 17, "tan")], 4.0,
                 "".join('<circle cx="%s" cy="%s" r="2.6" fill="#5a3a24"/>' % (fmt(hx + x), fmt(hy + y))
                         for x, y in ((10, 12), (18, 20), (26, 12), (38, 10), (46, 18), (54, 11), (14, 4), (48, 4)))
                 + "".join('<path d="M %s %s l %s %s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                           % (fmt(hx + x), fmt(hy + 20), fmt(dx), fmt(dy), o)
                           for x, dx, dy in ((2, -18, 6), (4, -18, 14), (64, 16, 4), (64, 16, 12))))
    out += pads
    out += '<ellipse cx="%s" cy="%s" rx="9" ry="6" fill="%s"/>' % (fmt(hx + 34), fmt(hy - 2), o)
    if fling:
        out += ('<ellipse cx="%s" cy="%s" rx="6" ry="7.5" fill="%s"/><circle cx="%s" cy="%s" r="2.2" fill="#fff"/>'
                '<path d="M %s %s L %s %s" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                % (fmt(hx + 8), fmt(hy - 16), o, fmt(hx + 6), fmt(hy - 19), fmt(hx - 6), fmt(hy - 30),
                   fmt(hx + 16), fmt(hy - 24), o))
    else:  # resting: heavy sleepy lids
        out += ('<path d="M %s %s q 8 7 16 0" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>'
                % (fmt(hx), fmt(hy - 14), o))
    if not fling:
        out += layer([path("M 150 196 C 170 200 196 216 204 232 C 188 240 162 236 146 222 Z", "brown")])
    return out


# ---------------------------------------------------------------------------------------------- orca

ORCA_BODY = ("M 112 0 C 108 -30 60 -46 0 -40 C -50 -34 -88 -16 -110 -4 L -110 4 "
             "C -86 16 -40 34 10 34 C 60 34 108 22 112 0 Z")


def orca():
    """Facing right along the x axis, centred on (0, 0); about 250 long."""
    fin = path("M -8 -36 C -10 -60 -24 -80 -38 -90 C -36 -66 -40 -48 -46 -32 Z", "black")
    flukes = path("M -100 0 C -118 -10 -134 -30 -146 -38 C -140 -16 -138 -4 -124 0 "
                  "C -138 4 -140 16 -146 38 C -134 30 -118 10 -100 0 Z", "black")
    out = layer([fin, flukes, path(ORCA_BODY, "black")],
                extra=('<clipPath id="ob"><path d="%s"/></clipPath><g clip-path="url(#ob)">'
                       '<ellipse cx="40" cy="28" rx="80" ry="18" fill="url(#white)"/>'
                       '<ellipse cx="-36" cy="-30" rx="24" ry="10" fill="#9aa6bc" opacity="0.7"/></g>'
                       % ORCA_BODY)
                + '<ellipse cx="48" cy="-16" rx="20" ry="9" fill="url(#white)" transform="rotate(-10 48 -16)"/>'
                + gloss(30, -30, 34, 6, -4, 0.25)
                + '<circle cx="80" cy="-8" r="6.5" fill="#ffffff"/><circle cx="81.5" cy="-7.5" r="4" fill="%s"/>'
                % OUTLINE
                + '<path d="M 112 2 C 100 12 86 14 70 10" fill="none" stroke="#0c0f1c" stroke-width="3.5" '
                  'stroke-linecap="round"/>')
    out += layer([path("M 30 24 C 28 40 14 58 -6 66 C 4 48 8 36 8 26 Z", "black")], 4.5)
    return out


# ------------------------------------------------------------------------------------------- octopus

def tentacle(x0, y0, curl, length=70, width=22):
    """A tentacle from (x0, y0) hanging down then curling outward; curl > 0 curls right."""
    x1, y1 = x0 + curl * 0.3, y0 + length * 0.55
    x2, y2 = x0 + curl, y0 + length
    x3, y3 = x0 + curl * 1.5, y0 + length * 0.75
    return line("M %s %s C %s %s %s %s %s %s Q %s %s %s %s" % tuple(fmt(v) for v in (
        x0, y0, x0, y1, x1, y2, x2, y2, (x2 + x3) / 2 + curl * 0.15, y2 + 4, x3, y3)), "plum", width)


def octopus(pose):
    """pose 0 and 1: tentacles swaying; pose 2: the right front arm raised high."""
    o = OUTLINE
    sway = (-1, 1, 1)[pose]
    arms_back = [tentacle(92, 166, -40 * sway - 20, 56), tentacle(164, 166, 40 * sway + 20, 56)]
    front = [tentacle(72, 162, -40, 58 + 5 * sway, 24), tentacle(110, 172, -20 + 10 * sway, 56, 24),
             tentacle(146, 172, 20 + 10 * sway, 56, 24)]
    if pose == 2:  # the right arm raised high, curled at the tip like a fist
        front.append(line("M 186 150 C 226 140 236 96 226 52 C 220 26 194 24 196 46", "plum", 24))
    else:
        front.append(tentacle(184, 162, 40, 58 - 5 * sway, 24))
    out = layer(arms_back, 5.0) + layer(front, 5.0)
    suckers = ""
    for x, y in ((66, 212), (102, 222), (156, 222), (192, 212)):
        suckers += '<circle cx="%s" cy="%s" r="4.5" fill="#f5b8dc"/>' % (fmt(x), fmt(y))
    out += suckers
    head = [ell(128, 104, 76, 74 + 2 * sway, "purple")]
    face = (gloss(96, 64, 26, 14, -30, 0.45)
            + '<circle cx="168" cy="70" r="8" fill="#8a2e78" opacity="0.7"/>'
            + '<circle cx="184" cy="96" r="5" fill="#8a2e78" opacity="0.7"/>'
            + '<circle cx="84" cy="96" r="6" fill="#8a2e78" opacity="0.6"/>')
    for side in (-1, 1):
        ex = 128 + side * 28
        face += ('<ellipse cx="%s" cy="128" rx="17" ry="19" fill="#ffffff" stroke="%s" stroke-width="4.5"/>'
                 '<circle cx="%s" cy="132" r="9" fill="%s"/><circle cx="%s" cy="128" r="3.2" fill="#fff"/>'
                 '<path d="M %s 100 L %s 116" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
                 % (fmt(ex), o, fmt(ex - side * 3), o, fmt(ex - side * 3 - 3), fmt(128 + side * 48),
                    fmt(128 + side * 10), o))
    face += ('<path d="M 108 168 Q 128 154 148 168" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linecap="round"/>' % o)
    out += layer(head, extra=face)
    # steam of anger
    if pose != 1:
        out += ('<path d="M 206 40 l 10 -10 m -4 14 l 14 -4 m -22 -6 l 2 -14" stroke="#e8344a" stroke-width="6" '
                'stroke-linecap="round"/>' if pose == 0 else
                '<path d="M 46 42 l -10 -10 m 4 14 l -14 -4 m 22 -6 l -2 -14" stroke="#e8344a" stroke-width="6" '
                'stroke-linecap="round"/>')
    return out


def main():
    write_frame(21, 256, walrus(0.0), GEN)
    write_frame(22, 256, walrus(8.0), GEN)
    write_frame(23, 256, walrus(0.0, fling=True), GEN)
    # Leaping out of the water toward the upper right.
    write_frame(24, 256, '<g transform="translate(134 132) rotate(-34) scale(0.92)">%s</g>' % orca(), GEN)
    # Swimming level, head to the left.
    write_frame(25, 256, '<g transform="translate(122 140) scale(-0.9 0.9)">%s</g>' % orca(), GEN)
    for pose in range(3):
        write_frame(26 + pose, 256, '<g transform="translate(128 128) scale(0.94) translate(-128 -128)">%s</g>'
                    % octopus(pose), GEN)


if __name__ == "__main__":
    main()
