"""_penguin.py: the rig shared by Pimbo and Rovo Lumi (a module, not a generator).

Three views, each drawn in a 256 x 256 box with the feet on y = 240: side (facing right), front and
back. A pose is a dict; flipper angles are degrees clockwise from hanging straight down, so in the
side view a positive angle swings the flipper backward and a negative one forward.
Rovo Lumi is the same bird with a pink bow, a dotted pink scarf and eyelashes (girl=True).
"""

from _svgkit import ell, circ, path, placed, layer, fmt, gloss, OUTLINE

FLIPPER = "M -13 0 C -18 26 -10 56 2 74 C 14 58 15 24 11 0 Z"   # hangs from its shoulder at (0, 0)


def flipper(x, y, angle, fill="black"):
    return path(FLIPPER, fill, "translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle)))


def foot(x, y, angle, fill="orange", flip=False):
    """A webbed foot whose heel is at (x, y), toes pointing right (left when flip)."""
    d = "M -8 -6 C 8 -12 30 -12 40 -4 C 44 0 42 6 36 8 C 24 12 2 12 -8 8 C -13 5 -13 -3 -8 -6 Z"
    t = "translate(%s %s) rotate(%s)%s" % (fmt(x), fmt(y), fmt(angle), " scale(-1 1)" if flip else "")
    return path(d, fill, t)


def eye(cx, cy, kind, look=3.0, girl=False, brows=None, mirror=False):
    """An eye with white, pupil and catch-light; kind: open, happy, spiral, shut."""
    o = OUTLINE
    if kind == "happy":
        return ('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="5.5" '
                'stroke-linecap="round"/>' % (fmt(cx - 11), fmt(cy + 4), fmt(cx), fmt(cy - 12), fmt(cx + 11),
                                              fmt(cy + 4), o))
    if kind == "spiral":
        return ('<ellipse cx="%s" cy="%s" rx="14" ry="16" fill="#ffffff" stroke="%s" stroke-width="4.5"/>'
                '<path d="M %s %s a 3 3 0 1 1 5 2 a 6 6 0 1 1 -10 -4 a 9.5 9.5 0 1 1 13 9" fill="none" '
                'stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % (fmt(cx), fmt(cy), o, fmt(cx), fmt(cy), o))
    s = ('<ellipse cx="%s" cy="%s" rx="12.5" ry="15.5" fill="#ffffff" stroke="%s" stroke-width="4.5"/>'
         '<ellipse cx="%s" cy="%s" rx="8" ry="9.5" fill="%s"/>'
         '<circle cx="%s" cy="%s" r="3.6" fill="#ffffff"/>'
         % (fmt(cx), fmt(cy), o, fmt(cx + look), fmt(cy + 2), o, fmt(cx + look - 3), fmt(cy - 2)))
    side = -1 if mirror else 1
    if girl:  # two lashes at the outer corner
        ex = cx + side * 10
        s += ('<path d="M %s %s l %s -7 M %s %s l %s -2" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
              % (fmt(ex), fmt(cy - 10), fmt(side * 7), fmt(ex + side * 2), fmt(cy - 5), fmt(side * 8), o))
    if brows == "worried":  # inner end raised
        s += ('<path d="M %s %s L %s %s" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>'
              % (fmt(cx - side * 11), fmt(cy - 20), fmt(cx + side * 9), fmt(cy - 27), o))
    return s


def bow(cx, cy, rot=0.0):
    t = "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
    shapes = [placed(s, t) for s in (
        path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
            cx, cy, cx - 14, cy - 26, cx - 36, cy - 16, cx - 32, cy + 2, cx - 30, cy + 16, cx - 12, cy + 12, cx, cy)),
             "pink"),
        path("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
            cx, cy, cx + 14, cy - 26, cx + 36, cy - 16, cx + 32, cy + 2, cx + 30, cy + 16, cx + 12, cy + 12, cx, cy)),
             "pink"),
        circ(cx, cy, 8, "pink"))]
    return layer(shapes, 4.0, '<ellipse cx="%s" cy="%s" rx="6" ry="4" fill="#ffffff" opacity="0.6" transform="%s"/>'
                 % (fmt(cx - 20), fmt(cy - 8), t))


def dots(points, r=4.2):
    return "".join('<circle cx="%s" cy="%s" r="%s" fill="#ffffff"/>' % (fmt(x), fmt(y), fmt(r)) for x, y in points)


def tuft(cx, cy):
    """Pimbo's three head feathers."""
    d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(fmt(v) for v in (
        cx - 14, cy + 8, cx - 18, cy - 8, cx - 10, cy - 16, cx - 4, cy - 14,
        cx - 2, cy - 24, cx + 10, cy - 24, cx + 8, cy - 10,
        cx + 18, cy - 14, cx + 22, cy - 2, cx + 14, cy + 8)))
    return path(d, "black")


# ----------------------------------------------------------------------------------------------- side

def side(p, uid="s"):
    """Side view facing right. Returns (svg, defs)."""
    bob = p.get("bob", 0.0)
    tilt = p.get("tilt", 0.0)
    girl = p.get("girl", False)
    body_t = "translate(0 %s) rotate(%s 128 228)" % (fmt(bob), fmt(tilt))
    nfx, nfy, nfr = p.get("near_foot", (4, 0, 0))
    ffx, ffy, ffr = p.get("far_foot", (-8, -2, 0))
    defs = ('<clipPath id="%sb"><ellipse cx="122" cy="150" rx="68" ry="82"/></clipPath>'
            '<clipPath id="%sh"><circle cx="138" cy="78" r="50"/></clipPath>' % (uid, uid))

    out = []
    far_flip = p.get("far_flip")
    if far_flip is not None:
        out.append('<g transform="%s">%s</g>' % (body_t, layer([flipper(124, 118, far_flip, "black")])))
    out.append(layer([foot(112 + ffx, 232 + ffy, ffr, "orange")]))
    for item in p.get("behind", []):
        out.append(item)

    body = [ell(122, 150, 68, 82, "black"), circ(138, 78, 50, "black"),
            path("M 66 196 L 40 226 L 80 222 Z", "black")]
    if not girl:
        body.append(tuft(134, 30))
    details = ('<ellipse cx="150" cy="162" rx="44" ry="68" fill="url(#white)" clip-path="url(#%sb)"/>'
               '<ellipse cx="163" cy="88" rx="27" ry="34" fill="url(#white)" clip-path="url(#%sh)"/>'
               % (uid, uid))
    details += gloss(104, 50, 20, 12, -35, 0.28)
    details += eye(160, 70, p.get("eye", "open"), p.get("look", 3.0), girl, p.get("brows"))
    details += '<ellipse cx="170" cy="104" rx="9" ry="5" fill="#ff8fb4" opacity="0.7"/>'
    beak = []
    if p.get("beak_open"):
        beak_details = ""
        beak.append(ell(188, 98, 13, 10, "#c8283c"))
        beak.append(path("M 178 76 C 198 72 218 78 232 86 C 214 92 196 92 178 90 Z", "orange"))
        beak.append(path("M 180 102 C 196 104 210 106 222 112 C 206 120 190 118 180 112 Z", "orange"))
    else:
        beak.append(path("M 178 80 C 198 76 218 84 230 95 C 214 102 196 104 178 102 Z", "orange"))
        beak_details = ('<path d="M 182 92 C 198 92 212 94 226 95" fill="none" stroke="#b4560c" '
                        'stroke-width="2.5" stroke-linecap="round"/>')
    scarf = ""
    if girl:
        scarf = layer([path("M 90 112 C 120 124 160 126 186 114 L 190 136 C 160 150 118 148 86 134 Z", "pink"),
                       path("M 96 124 C 80 136 62 150 52 168 L 70 176 C 80 160 96 146 108 136 Z", "pink")], 4.0,
                      dots([(106, 130), (132, 138), (158, 136), (180, 126), (74, 160), (92, 144)]))
        scarf += bow(128, 32, 10)
    out.append('<g transform="%s">%s%s%s%s</g>' % (
        body_t, layer(body, extra=details), layer(beak, 4.0, beak_details), scarf, ""))
    out.append(layer([foot(124 + nfx, 234 + nfy, nfr, "orange")]))
    for item in p.get("held", []):
        out.append('<g transform="%s">%s</g>' % (body_t, item))
    near = p.get("near_flip", 14)
    if near is not None:
        out.append('<g transform="%s">%s</g>' % (body_t, layer([flipper(112, 118, near, "black")])))
    for item in p.get("front", []):
        out.append(item)
    svg = "".join(out)
    if p.get("scale"):
        svg = '<g transform="translate(128 244) scale(%s) translate(-128 -244)">%s</g>' % (fmt(p["scale"]), svg)
    return svg, defs


# ---------------------------------------------------------------------------------------------- front

def front(p, uid="f"):
    """Front view. Flipper angles: left = viewer's left; 0 hangs down, 90 points straight out."""
    girl = p.get("girl", False)
    lf, rf = p.get("flips", (25, 25))
    defs = ('<clipPath id="%sb"><ellipse cx="128" cy="152" rx="76" ry="84"/></clipPath>'
            '<clipPath id="%sh"><circle cx="128" cy="82" r="56"/></clipPath>' % (uid, uid))
    out = [layer([foot(106, 236, 0, "orange", flip=True), foot(150, 236, 0, "orange")]),
           layer([flipper(62, 128, lf), flipper(194, 128, -rf)])]
    body = [ell(128, 152, 76, 84, "black"), circ(128, 82, 56, "black")]
    if not girl:
        body.append(tuft(128, 28))
    eye_kind = p.get("eye", "open")
    d = ('<ellipse cx="128" cy="170" rx="54" ry="68" fill="url(#white)" clip-path="url(#%sb)"/>'
         '<g clip-path="url(#%sh)"><ellipse cx="106" cy="96" rx="30" ry="34" fill="url(#white)"/>'
         '<ellipse cx="150" cy="96" rx="30" ry="34" fill="url(#white)"/></g>' % (uid, uid))
    d += gloss(96, 46, 22, 12, -30, 0.28)
    d += eye(106, 84, eye_kind, 1.5, girl, p.get("brows"), mirror=True)
    d += eye(150, 84, eye_kind, -1.5, girl, p.get("brows"))
    d += ('<ellipse cx="90" cy="112" rx="10" ry="6" fill="#ff8fb4" opacity="0.75"/>'
          '<ellipse cx="166" cy="112" rx="10" ry="6" fill="#ff8fb4" opacity="0.75"/>')
    if p.get("beak_open"):
        beak = [path("M 116 110 C 120 130 136 130 140 110 Z", "#c8283c"),
                path("M 110 104 C 118 94 138 94 146 104 C 140 112 116 112 110 104 Z", "orange"),
                path("M 116 116 C 122 132 134 132 140 116 C 134 121 122 121 116 116 Z", "orange")]
    else:
        beak = [path("M 112 104 C 120 94 136 94 144 104 C 138 118 118 118 112 104 Z", "orange")]
    out.append(layer(body, extra=d) + layer(beak, 3.5))
    if girl:
        out.append(layer([path("M 70 126 C 100 142 156 142 186 126 L 188 148 C 156 164 100 164 68 148 Z", "pink"),
                          path("M 150 150 C 156 170 158 190 154 206 L 174 204 C 178 186 174 166 168 148 Z", "pink")],
                         4.0, dots([(84, 140), (108, 150), (134, 152), (160, 146), (180, 136), (162, 172), (166, 194)])))
        out.append(bow(156, 36, 18))
    svg = "".join(out)
    if p.get("scale"):
        svg = '<g transform="translate(128 244) scale(%s) translate(-128 -244)">%s</g>' % (fmt(p["scale"]), svg)
    return svg, defs


# ----------------------------------------------------------------------------------------------- back

def back(p, uid="k"):
    """Seen from behind, climbing: 'up' names the raised flipper ('left' or 'right')."""
    up_left = p.get("up") == "left"
    lf = 165 if up_left else 30
    rf = 165 if not up_left else 30
    ly, ry = (-14, 6) if up_left else (6, -14)
    out = [layer([foot(100, 238 + ry, -20, "orange", flip=True), foot(156, 238 + ly, 20, "orange")])]
    body = [ell(128, 154, 72, 82, "black"), circ(128, 84, 52, "black"), tuft(128, 34),
            path("M 112 222 L 128 248 L 144 222 Z", "black")]
    shade = ('<clipPath id="%sb"><ellipse cx="128" cy="154" rx="72" ry="82"/></clipPath>'
             '<g clip-path="url(#%sb)"><ellipse cx="52" cy="180" rx="16" ry="40" fill="url(#white)"/>'
             '<ellipse cx="204" cy="180" rx="16" ry="40" fill="url(#white)"/></g>' % (uid, uid))
    shade += gloss(104, 62, 16, 10, -30, 0.3) + gloss(96, 120, 12, 26, 15, 0.12)
    out.append(layer(body, extra=shade))
    out.append(layer([flipper(64, 132, lf), flipper(192, 132, -rf)]))
    return "".join(out), ""
