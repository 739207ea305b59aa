"""_svgkit.py: shared drawing kit of the character generators (a module, not a generator).

A figure is a list of layers drawn back to front. Each layer is drawn twice: first every shape of the
layer in the dark outline colour with a wide pen (their union gives one clean silhouette), then the
shapes in their own fills. So a flipper in front of a body gets its own outline, while the parts of
one layer (head and body) melt into one shape. Details (eyes, patches) are plain SVG added after.
Light comes from the upper left: every shading gradient is brightest there.
"""

import math
import os

OUTLINE = "#141833"      # navy-black outline of every figure
OUTLINE_W = 5.0          # half the outline pen, in 256-unit frame coordinates (about 1.3 px at 64 px)

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
FRAMES = os.path.join(ART, "frames")

# Shading gradients: (id, highlight, base, shadow). Radial, centred toward the upper left of each
# shape's own bounding box.
PALETTE = [
    ("black",  "#5a6784", "#252b40", "#0c0f1c"),
    ("white",  "#ffffff", "#f4f7fc", "#b9c8e0"),
    ("orange", "#ffd27a", "#ffa42c", "#d8620e"),
    ("pink",   "#ffc4dc", "#ff7fb0", "#d84680"),
    ("red",    "#ff8a8a", "#ee3344", "#a8122a"),
    ("cream",  "#fffdf6", "#f3ead6", "#a9b8d4"),
    ("cream2", "#ffffff", "#fbf6ea", "#d6dbe8"),
    ("brown",  "#c99a6e", "#9a6740", "#56351f"),
    ("tan",    "#f1d2a8", "#d9ae80", "#a07650"),
    ("ivory",  "#ffffff", "#fbf4dc", "#cbbf9c"),
    ("purple", "#ef8fd0", "#b8409a", "#6a1d62"),
    ("plum",   "#c46aa8", "#8a2e78", "#4a1447"),
    ("ice",    "#ffffff", "#c8ecff", "#6fb4e6"),
    ("snow",   "#ffffff", "#f2f7ff", "#b7c9e6"),
    ("wood",   "#e0a868", "#b0743c", "#6e4420"),
    ("steel",  "#f2f6fb", "#b8c6d8", "#6a7d96"),
    ("gold",   "#fff6b0", "#ffd23c", "#d08a10"),
    ("grey",   "#d8dde8", "#9aa3b8", "#5e6780"),
]


def defs():
    out = []
    for gid, hi, base, lo in PALETTE:
        out.append(
            '<radialGradient id="%s" cx="0.36" cy="0.3" r="0.8" fx="0.3" fy="0.22">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, hi, base, lo))
    return "".join(out)


def solid_of(name):
    """The base colour of a palette name (strokes have no area for a gradient to spread over)."""
    for gid, _, base, _ in PALETTE:
        if gid == name:
            return base
    return name


def fill_of(name):
    """A palette name becomes a gradient reference; anything else (#rrggbb) is used as is."""
    for gid, _, _, _ in PALETTE:
        if gid == name:
            return "url(#%s)" % gid
    return name


def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def attrs(d):
    return " ".join('%s="%s"' % (k, fmt(v) if isinstance(v, float) else v) for k, v in d.items())


# Shapes: (tag, attributes, fill, stroke_width). A stroke_width makes the shape a thick stroked line
# (tentacles, shafts) whose colour is the fill.
def ell(cx, cy, rx, ry, fill, rot=0.0):
    a = {"cx": float(cx), "cy": float(cy), "rx": float(rx), "ry": float(ry)}
    if rot:
        a["transform"] = "rotate(%s %s %s)" % (fmt(rot), fmt(cx), fmt(cy))
    return ("ellipse", a, fill, 0)


def circ(cx, cy, r, fill):
    return ("circle", {"cx": float(cx), "cy": float(cy), "r": float(r)}, fill, 0)


def path(d, fill, transform=None):
    a = {"d": d}
    if transform:
        a["transform"] = transform
    return ("path", a, fill, 0)


def line(d, colour, width, transform=None):
    a = {"d": d}
    if transform:
        a["transform"] = transform
    return ("path", a, colour, width)


def placed(shape, transform):
    """The shape moved by an SVG transform, composed before its own."""
    tag, a, fill, sw = shape
    a = dict(a)
    a["transform"] = transform + (" " + a["transform"] if "transform" in a else "")
    return (tag, a, fill, sw)


def layer(shapes, outline=OUTLINE_W, extra=""):
    """The outline pass, the fill pass, then any extra SVG (details drawn on top, no outline)."""
    back = []
    front = []
    for tag, a, fill, sw in shapes:
        if sw:
            back.append('<%s %s fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                        'stroke-linejoin="round"/>' % (tag, attrs(a), OUTLINE, fmt(sw + 2 * outline)))
            front.append('<%s %s fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                         'stroke-linejoin="round"/>' % (tag, attrs(a), solid_of(fill), fmt(sw)))
        else:
            back.append('<%s %s/>' % (tag, attrs(a)))
            front.append('<%s %s fill="%s"/>' % (tag, attrs(a), fill_of(fill)))
    out = ""
    if outline > 0:
        out += ('<g fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</g>'
                % (OUTLINE, OUTLINE, fmt(2 * outline), "".join(back)))
    return out + "".join(front) + extra


def document(size, body, generator, extra_defs="", scale=1.0):
    """A whole SVG file of size x size pixels whose drawing is in 256-unit coordinates times scale."""
    inner = body if scale == 1.0 else '<g transform="scale(%s)">%s</g>' % (fmt(scale), body)
    return ('<!-- generated by assets/art/gen/%s, do not edit by hand -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<defs>%s%s</defs>\n%s\n</svg>\n' % (generator, size, size, size, size, defs(), extra_defs, inner))


def write_frame(number, size, body, generator, extra_defs=""):
    os.makedirs(FRAMES, exist_ok=True)
    text = document(size, body, generator, extra_defs, size / 256.0)
    with open(os.path.join(FRAMES, "frame_%02d.svg" % number), "w", encoding="utf-8") as f:
        f.write(text)


def write_file(relative, text):
    with open(os.path.join(ART, relative), "w", encoding="utf-8") as f:
        f.write(text)


def star(cx, cy, r, fill, points=5, inner=0.45, rot=0.0):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot - 90 + i * 180.0 / points)
        pts.append("%s %s" % (fmt(cx + rr * math.cos(a)), fmt(cy + rr * math.sin(a))))
    return path("M" + " L".join(pts) + " Z", fill)


def heart(cx, cy, s, fill):
    """A heart s units wide centred on (cx, cy)."""
    k = s / 100.0
    # left and right lobes meet at the top dip (x0, y0) and the bottom point.
    x0, y0 = cx, cy - 22 * k
    d = ("M %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s C %s %s %s %s %s %s Z" % tuple(
        fmt(v) for v in (
            x0, y0,
            cx - 12 * k, cy - 48 * k, cx - 50 * k, cy - 44 * k, cx - 50 * k, cy - 14 * k,
            cx - 50 * k, cy + 12 * k, cx - 20 * k, cy + 30 * k, cx, cy + 46 * k,
            cx + 20 * k, cy + 30 * k, cx + 50 * k, cy + 12 * k, cx + 50 * k, cy - 14 * k,
            cx + 50 * k, cy - 44 * k, cx + 12 * k, cy - 48 * k, x0, y0)))
    return path(d, fill)


def gloss(cx, cy, rx, ry, rot=0.0, opacity=0.55):
    """A soft white highlight (upper left of a shape)."""
    t = ' transform="rotate(%s %s %s)"' % (fmt(rot), fmt(cx), fmt(cy)) if rot else ""
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#ffffff" opacity="%s"%s/>'
            % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fmt(opacity), t))
