"""Small SVG writing kit for the game's art.

Everything here emits only what the game's rasteriser understands: paths,
basic shapes, solid and gradient fills, strokes, opacity and group
transforms.  Gradients in bounding-box units are written with percentages,
because the rasteriser reads bare numbers there as pixels.
"""

INK = "#3B2C4A"      # the one outline colour: deep plum, dark but not black
W = 6                # the one outline width, in design pixels


def _hex(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """Blend colour a towards b by t (0..1)."""
    ra, ga, ba = _hex(a)
    rb, gb, bb = _hex(b)
    return "#%02X%02X%02X" % (round(ra + (rb - ra) * t), round(ga + (gb - ga) * t), round(ba + (bb - ba) * t))


def light(c, t=0.25):
    return mix(c, "#FFFFFF", t)


def dark(c, t=0.2):
    return mix(c, INK, t)


def luminance(c):
    def ch(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = _hex(c)
    return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b)


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def f(v):
    """Compact number formatting for coordinates."""
    if isinstance(v, float):
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


class Pic:
    """One SVG document being built.  Gradients are registered on the current
    picture (module-level, set by begin()) so shape helpers can ask for them."""

    def __init__(self):
        self.defs = []
        self.keys = {}
        self.items = []

    def gradient(self, key, body):
        if key not in self.keys:
            gid = "g%d" % len(self.keys)
            self.keys[key] = gid
            self.defs.append(body.replace("@ID@", gid))
        return "url(#%s)" % self.keys[key]

    def add(self, *items):
        for it in items:
            if isinstance(it, (list, tuple)):
                self.add(*it)
            elif it:
                self.items.append(it)

    def render(self, vb):
        x, y, w, h = vb
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s %s %s %s">'
               % (f(w), f(h), f(x), f(y), f(w), f(h))]
        if self.defs:
            out.append("<defs>")
            out.extend(self.defs)
            out.append("</defs>")
        out.extend(self.items)
        out.append("</svg>")
        return "\n".join(out) + "\n"


_pic = None


def begin():
    global _pic
    _pic = Pic()
    return _pic


def _stops(stops):
    s = []
    for st in stops:
        off, col = st[0], st[1]
        op = st[2] if len(st) > 2 else None
        s.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, '' if op is None else ' stop-opacity="%s"' % f(op)))
    return "".join(s)


def lg(stops, x1=0, y1=0, x2=0, y2=100):
    """Linear gradient over the shape's box; coordinates in percent."""
    key = ("lg", tuple(map(tuple, stops)), x1, y1, x2, y2)
    body = ('<linearGradient id="@ID@" x1="%s%%" y1="%s%%" x2="%s%%" y2="%s%%">%s</linearGradient>'
            % (f(x1), f(y1), f(x2), f(y2), _stops(stops)))
    return _pic.gradient(key, body)


def vg(top, bottom, mid=None):
    """Vertical gradient, top colour to bottom colour."""
    if mid:
        return lg([(0, top), (0.55, mid), (1, bottom)])
    return lg([(0, top), (1, bottom)])


def body_fill(c):
    """Standard rounded-volume fill: a touch lighter on top, a touch darker below."""
    return lg([(0, light(c, 0.18)), (0.6, c), (1, dark(c, 0.12))])


def rg(stops, cx=50, cy=50, r=50, fx=None, fy=None):
    """Radial gradient over the shape's box; percent units (circular: radius
    is relative to the box's diagonal)."""
    key = ("rg", tuple(map(tuple, stops)), cx, cy, r, fx, fy)
    foc = ''
    if fx is not None:
        foc = ' fx="%s%%" fy="%s%%"' % (f(fx), f(fy))
    body = ('<radialGradient id="@ID@" cx="%s%%" cy="%s%%" r="%s%%"%s>%s</radialGradient>'
            % (f(cx), f(cy), f(r), foc, _stops(stops)))
    return _pic.gradient(key, body)


def rgu(stops, cx, cy, r, sx=1, sy=1):
    """Radial gradient in user space, optionally stretched into an ellipse
    around its centre."""
    key = ("rgu", tuple(map(tuple, stops)), cx, cy, r, sx, sy)
    tr = ''
    if sx != 1 or sy != 1:
        tr = ' gradientTransform="translate(%s %s) scale(%s %s) translate(%s %s)"' % (
            f(cx), f(cy), f(sx), f(sy), f(-cx), f(-cy))
    body = ('<radialGradient id="@ID@" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
            % (f(cx), f(cy), f(r), tr, _stops(stops)))
    return _pic.gradient(key, body)


def lgu(stops, x1, y1, x2, y2):
    """Linear gradient in user space."""
    key = ("lgu", tuple(map(tuple, stops)), x1, y1, x2, y2)
    body = ('<linearGradient id="@ID@" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (f(x1), f(y1), f(x2), f(y2), _stops(stops)))
    return _pic.gradient(key, body)


# Drawing scale of the picture being built: a character drawn small and
# enlarged with a group transform (the bosses) divides its stroke widths by
# it, so the outline stays one weight on screen.
SCALE = 1.0


def scaled(s, build):
    """Build items with strokes compensated for a later scale(s)."""
    global SCALE
    old, SCALE = SCALE, s
    try:
        items = build()
    finally:
        SCALE = old
    return items


def _paint(fill, stroke, sw, op, fop, sop, join="round", cap="round", extra=""):
    a = ' fill="%s"' % (fill if fill else "none")
    if stroke:
        sw = sw / SCALE
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"' % (stroke, f(sw), join, cap)
    if op is not None:
        a += ' opacity="%s"' % f(op)
    if fop is not None:
        a += ' fill-opacity="%s"' % f(fop)
    if sop is not None:
        a += ' stroke-opacity="%s"' % f(sop)
    return a + extra


def path(d, fill=None, stroke=INK, sw=W, op=None, fop=None, sop=None, tr=None):
    t = ' transform="%s"' % tr if tr else ''
    return '<path d="%s"%s%s/>' % (d.strip(), _paint(fill, stroke, sw, op, fop, sop), t)


def line(d, stroke=INK, sw=W, op=None):
    """An open stroked path (smiles, creases)."""
    return path(d, None, stroke, sw, op)


def ellipse(cx, cy, rx, ry, fill=None, stroke=INK, sw=W, op=None, rot=None, fop=None):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ''
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s%s/>' % (
        f(cx), f(cy), f(rx), f(ry), _paint(fill, stroke, sw, op, fop, None), t)


def circle(cx, cy, r, fill=None, stroke=INK, sw=W, op=None, fop=None):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), _paint(fill, stroke, sw, op, fop, None))


def rect(x, y, w, h, rx=0, fill=None, stroke=INK, sw=W, op=None, rot=None, fop=None):
    t = ''
    if rot:
        t = ' transform="rotate(%s %s %s)"' % (f(rot), f(x + w / 2), f(y + h / 2))
    r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s%s/>' % (
        f(x), f(y), f(w), f(h), r, _paint(fill, stroke, sw, op, fop, None), t)


def poly(points, fill=None, stroke=INK, sw=W, op=None, closed=True):
    pts = " ".join("%s,%s" % (f(x), f(y)) for x, y in points)
    tag = "polygon" if closed else "polyline"
    return '<%s points="%s"%s/>' % (tag, pts, _paint(fill, stroke, sw, op, None, None))


def group(items, tr=None, op=None):
    a = ''
    if tr:
        a += ' transform="%s"' % tr
    if op is not None:
        a += ' opacity="%s"' % f(op)
    flat = []

    def walk(x):
        if isinstance(x, (list, tuple)):
            for y in x:
                walk(y)
        elif x:
            flat.append(x)
    walk(items)
    return "<g%s>\n%s\n</g>" % (a, "\n".join(flat))


def shadow(cx, cy, rx, ry, op=0.22):
    """Soft ground shadow: two stacked translucent ellipses stand in for a blur.
    Its height does not grow with the drawing scale, so every character's
    shadow ends the same distance below its feet."""
    cy, ry = cy / SCALE, ry / SCALE
    return [ellipse(cx, cy, rx * 1.12, ry * 1.25, INK, None, op=op * 0.45),
            ellipse(cx, cy, rx, ry, INK, None, op=op * 0.7)]


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star(cx, cy, r_out, r_in, n=5, rot=-90, round_=0.18):
    """A star with softened points, as a path of quadratic curves."""
    import math
    pts = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(pts)
    d = []
    for i in range(m):
        p0 = pts[i - 1]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        a = (p1[0] + (p0[0] - p1[0]) * round_, p1[1] + (p0[1] - p1[1]) * round_)
        b = (p1[0] + (p2[0] - p1[0]) * round_, p1[1] + (p2[1] - p1[1]) * round_)
        d.append(("M" if i == 0 else "L") + "%s %s" % (f(a[0]), f(a[1])))
        d.append("Q%s %s %s %s" % (f(p1[0]), f(p1[1]), f(b[0]), f(b[1])))
    return " ".join(d) + " Z"


def eye(cx, cy, r, look=(-1, 0), lid=None, pupil=0.55):
    """Big friendly cartoon eye: white, large dark pupil looking along `look`,
    two shine dots.  `lid` is an optional colour for a sleepy upper lid."""
    px = cx + look[0] * r * 0.28
    py = cy + look[1] * r * 0.28
    pr = r * pupil
    items = [circle(cx, cy, r, "#FFFFFF"),
             circle(px, py, pr, INK, None),
             circle(px - pr * 0.35, py - pr * 0.38, pr * 0.38, "#FFFFFF", None),
             circle(px + pr * 0.38, py + pr * 0.35, pr * 0.16, "#FFFFFF", None)]
    if lid:
        items.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % (f(cx - r), f(cy - r * 0.1), f(r), f(r), f(cx + r), f(cy - r * 0.1)),
                          lid))
    return items


def ed(cx, cy, rx, ry, rot=0):
    """Ellipse as path data, optionally rotated (degrees) about its centre;
    lets ellipses join blobs."""
    import math
    a = math.radians(rot)
    dx, dy = rx * math.cos(a), rx * math.sin(a)
    return "M%s %s A%s %s %s 1 0 %s %s A%s %s %s 1 0 %s %s Z" % (
        f(cx - dx), f(cy - dy), f(rx), f(ry), f(rot), f(cx + dx), f(cy + dy),
        f(rx), f(ry), f(rot), f(cx - dx), f(cy - dy))


def rd(x, y, w, h, r):
    """Rounded rectangle as path data."""
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r), f(x + r), f(y)))


def blob(ds, fill, stroke=INK, sw=W, tr=None):
    """Several outlined parts merged into one silhouette: all outlines first,
    then all fills on top, so inner seams disappear.  Use a user-space
    gradient (or flat colour) for `fill` so the parts shade as one."""
    if isinstance(ds, str):
        ds = [ds]
    items = [path(d, fill, stroke, sw) for d in ds] + [path(d, fill, None) for d in ds]
    if tr:
        return group(items, tr)
    return items


def vgu(y0, y1, top, bottom, mid=None):
    """Vertical gradient in user space from y0 to y1 (for blobs)."""
    stops = [(0, top), (1, bottom)] if not mid else [(0, top), (0.55, mid), (1, bottom)]
    return lgu(stops, 0, y0, 0, y1)


def shade(c, y0, y1):
    """User-space version of body_fill for merged shapes spanning y0..y1."""
    return lgu([(0, light(c, 0.18)), (0.6, c), (1, dark(c, 0.12))], 0, y0, 0, y1)


# Registry of pictures to write, filled by the drawing modules.
class Job:
    def __init__(self, rel, build, vb=None, fit=None, margin=4, ground=True):
        self.rel, self.build, self.vb, self.fit, self.margin, self.ground = rel, build, vb, fit, margin, ground


JOBS = []


def art(rel, vb=None, fit=None, margin=4, ground=True):
    """Register a builder.  vb: fixed viewBox; fit: name of a fit group."""
    def deco(fn):
        JOBS.append(Job(rel, fn, vb, fit or (None if vb else rel), margin, ground))
        return fn
    return deco


def add(rel, fn, vb=None, fit=None, margin=4, ground=True):
    JOBS.append(Job(rel, fn, vb, fit or (None if vb else rel), margin, ground))
