"""characters_bear.py: writes the polar bear's frames 16-20 and 42-46 (run by the art builder).

Cream fur with bluish shade and a strong outline so the bear stands out from the snow.
"""

from _svgkit import write_frame, layer, ell, circ, path, line, placed, fmt, gloss, OUTLINE

GEN = "characters_bear.py"
FUR = "cream"


def angry_face(cx, cy, s=1.0, look=0.0):
    """Eyes under frowning brows, muzzle, black nose, scowl; centred on the nose bridge (cx, cy)."""
    def P(x, y):
        return fmt(cx + x * s), fmt(cy + y * s)
    o = OUTLINE
    out = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#cream2)"/>' % (*P(0, 26), fmt(28 * s), fmt(21 * s))
    for side in (-1, 1):
        ex, ey = P(side * 19 + look, 0)
        out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (ex, ey, fmt(6 * s), fmt(7.5 * s), o)
        out += '<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (fmt(float(ex) - 2 * s), fmt(float(ey) - 3 * s),
                                                                     fmt(2.2 * s))
        out += ('<path d="M %s %s L %s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                % (*P(side * 30, -16), *P(side * 8, -8), o, fmt(6 * s)))
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (*P(0, 17), fmt(11 * s), fmt(8 * s), o)
    out += '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8090b0"/>' % (*P(-3, 14), fmt(4 * s), fmt(2 * s))
    out += ('<path d="M %s %s L %s %s M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round"/>' % (*P(0, 24), *P(0, 32), *P(-12, 40), *P(0, 30), *P(12, 40), o, fmt(4.5 * s)))
    return out


def ear(cx, cy, r):
    return [circ(cx, cy, r, FUR)]


def ear_inner(cx, cy, r):
    return '<circle cx="%s" cy="%s" r="%s" fill="#b8a6b8"/>' % (fmt(cx), fmt(cy), fmt(r * 0.5))


def paw(cx, cy, rx=20, ry=14):
    """A paw seen from below or the front: pad and three toe beans are details."""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8a8fa8"/>' % (fmt(cx), fmt(cy + 2), fmt(rx * 0.45),
                                                                         fmt(ry * 0.4)))


def standing(throwing=False):
    """Upright, facing the viewer, scowling; throwing: the right paw holds a snowball up high."""
    head_y = 74 if not throwing else 86
    legs = [ell(96, 226, 30, 22, FUR), ell(160, 226, 30, 22, FUR)]
    body = [ell(128, 166, 72, 72, FUR)]
    head = [circ(92, head_y - 32, 17, FUR), circ(164, head_y - 32, 17, FUR), ell(128, head_y, 52, 46, FUR)]
    left_arm = placed(ell(0, 36, 20, 44, FUR), "translate(68 %s) rotate(14)" % fmt(head_y + 56))
    out = layer(legs, extra=paw(96, 234) + paw(160, 234))
    out += layer(body, extra='<ellipse cx="128" cy="180" rx="44" ry="48" fill="url(#cream2)" opacity="0.8"/>'
                 + gloss(96, 128, 20, 14, -30, 0.5))
    out += layer(head, extra=ear_inner(92, head_y - 32, 17) + ear_inner(164, head_y - 32, 17)
                 + gloss(104, head_y - 28, 14, 8, -30, 0.6) + angry_face(128, head_y - 6, 1.0))
    if throwing:
        out += layer([left_arm, line("M 186 150 C 206 120 212 84 206 58", FUR, 36)])
        out += layer([circ(204, 34, 30, "snow")], extra=gloss(194, 22, 10, 6, -30, 0.8))
        out += layer([ell(204, 60, 19, 14, FUR)], extra=claws(204, 56))
    else:
        out += layer([left_arm, placed(ell(0, 36, 20, 44, FUR), "translate(188 %s) rotate(-14)" % fmt(head_y + 56))])
    return out


def lying(arm_len, body_dy=0.0):
    """On its belly facing right, one front leg hanging straight down arm_len units below the shoulder."""
    y = 70 + body_dy
    out = layer([ell(36, y + 22, 26, 14, FUR, -8), ell(26, y - 2, 10, 9, FUR)])  # hind paw and tail
    # the hanging front leg: shoulder to paw, shaded on its right (away from the light)
    top, bottom = y + 6, y + 14 + arm_len
    out += layer([path("M 144 %s L 184 %s L 182 %s Q 164 %s 146 %s Z" % (
        fmt(top), fmt(top), fmt(bottom), fmt(bottom + 8), fmt(bottom)), FUR)],
        extra='<path d="M 176 %s L 175 %s" stroke="#b8c4da" stroke-width="8" stroke-linecap="round"/>'
        % (fmt(top + 16), fmt(bottom - 6)))
    out += layer([ell(164, bottom + 6, 24, 15, FUR)], extra=claws(164, bottom + 16))
    out += layer([path("M 24 %s C 20 %s 60 %s 118 %s C 160 %s 196 %s 198 %s C 200 %s 180 %s 150 %s "
                       "L 50 %s C 32 %s 24 %s 24 %s Z" % tuple(fmt(y + v) for v in (
                           18, -20, -36, -40, -44, -30, 0, 24, 34, 36, 36, 36, 30, 18)), FUR)],
                 extra=gloss(92, y - 26, 40, 9, -6, 0.55)
                 + '<path d="M 60 %s q 10 -6 20 0 q 10 -6 20 0 M 120 %s q 8 -5 16 0" fill="none" stroke="#c2cadc" '
                   'stroke-width="4" stroke-linecap="round"/>' % (fmt(y + 20), fmt(y + 24)))
    out += layer([ell(224, y + 28, 22, 12, FUR)], extra=claws(236, y + 30))  # other front paw, resting
    hx, hy = 200, y - 16
    out += layer([circ(hx - 22, hy - 32, 15, FUR), ell(hx, hy, 42, 38, FUR), ell(hx + 32, hy + 8, 22, 17, FUR)],
                 extra=ear_inner(hx - 22, hy - 32, 15) + gloss(hx - 14, hy - 20, 12, 7, -30, 0.6)
                 + side_face(hx, hy))
    return out


def claws(cx, cy):
    return "".join('<path d="M %s %s l %s 7" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
                   % (fmt(cx + dx), fmt(cy - 2), fmt(dx * 0.2), OUTLINE) for dx in (-12, -4, 4, 12))


def side_face(hx, hy):
    o = OUTLINE
    return ('<ellipse cx="%s" cy="%s" rx="8" ry="6.5" fill="%s"/>'      # nose at the tip of the snout
            '<ellipse cx="%s" cy="%s" rx="5.5" ry="6.5" fill="%s"/><circle cx="%s" cy="%s" r="2" fill="#fff"/>'
            '<path d="M %s %s L %s %s" stroke="%s" stroke-width="5.5" stroke-linecap="round"/>'
            '<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
            % (fmt(hx + 48), fmt(hy + 2), o,
               fmt(hx + 8), fmt(hy - 6), o, fmt(hx + 6), fmt(hy - 9),
               fmt(hx - 4), fmt(hy - 20), fmt(hx + 18), fmt(hy - 12), o,
               fmt(hx + 26), fmt(hy + 20), fmt(hx + 36), fmt(hy + 14), fmt(hx + 46), fmt(hy + 18), o))


def walking(step):
    """On all fours facing right; step 0 or 1 swaps which legs reach forward."""
    s = 1 if step == 0 else -1
    far = layer([line("M 168 160 L %s 226" % fmt(168 - 16 * s), "#d9d2c4", 30),
                 line("M 70 160 L %s 226" % fmt(70 + 16 * s), "#d9d2c4", 30)])
    body = layer([ell(118, 150, 92, 56, FUR), ell(38, 130, 12, 10, FUR)],
                 extra=gloss(90, 112, 40, 10, -6, 0.5))
    near = layer([line("M 176 168 L %s 228" % fmt(176 + 18 * s), FUR, 32),
                  line("M 64 170 L %s 228" % fmt(64 - 18 * s), FUR, 32)],
                 extra=paw(176 + 18 * s, 234, 14, 8) + paw(64 - 18 * s, 234, 14, 8))
    hx, hy = 196, 112
    head = layer([circ(hx - 22, hy - 32, 15, FUR), ell(hx, hy, 42, 38, FUR), ell(hx + 32, hy + 8, 22, 17, FUR)],
                 extra=ear_inner(hx - 22, hy - 32, 15) + gloss(hx - 14, hy - 20, 12, 7, -30, 0.6)
                 + side_face(hx, hy))
    return far + body + near + head


def main():
    write_frame(16, 256, standing(False), GEN)
    write_frame(17, 256, standing(True), GEN)
    write_frame(18, 256, '<g transform="translate(2 20) scale(0.95)">%s</g>' % lying(120), GEN)
    write_frame(19, 256, walking(0), GEN)
    write_frame(20, 256, walking(1), GEN)
    # Reaching down from a ledge: the body stays in the top third, the arm grows stage by stage.
    for stage in range(5):
        # The bottom of the body lands at 36% of the frame height, the surface the bear lies on in the game.
        write_frame(42 + stage, 128, '<g transform="translate(6 4) scale(0.88)">%s</g>'
                    % lying(30 + stage * 38, body_dy=-6),
                    GEN)


if __name__ == "__main__":
    main()
