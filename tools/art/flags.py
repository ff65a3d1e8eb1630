#!/usr/bin/env python3
"""Writes the language flags, resources/art/flags/<internal name>.svg.

    python3 tools/art/flags.py

Each flag is a plain 180x120 drawing with the game's Ink outline.  The outline
is a rounded rectangle whose stroke covers the square corners of the stripes,
so no clip path is needed (the loader ignores them).  Emblems are reduced to
simple shapes a child recognises: no text, no fine heraldry.
"""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "resources", "art", "flags")
INK = "#3B2C4A"
W, H = 180, 120


def rect(x, y, w, h, fill):
    return '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, fill)


def hstripes(*colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, y = [], 0.0
    for c, wt in zip(colours, weights):
        h = H * wt / total
        out.append(rect(0, round(y, 2), W, round(h + 0.5, 2), c))
        y += h
    return out


def vstripes(*colours):
    w = W / len(colours)
    return [rect(round(i * w, 2), 0, round(w + 0.5, 2), H, c) for i, c in enumerate(colours)]


def star(cx, cy, r, fill, points=5, inner=0.4, turn=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180.0 / points)
        pts.append("%.1f,%.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s"/>' % (" ".join(pts), fill)


def circle(cx, cy, r, fill):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, r, fill)


def crescent(cx, cy, r, fill, back, shift):
    return [circle(cx, cy, r, fill), circle(cx + shift, cy, r * 0.8, back)]


def nordic(back, cross, inner=None):
    out = [rect(0, 0, W, H, back)]
    out += [rect(50, 0, 24, H, cross), rect(0, 48, W, 24, cross)]
    if inner:
        out += [rect(56, 0, 12, H, inner), rect(0, 54, W, 12, inner)]
    return out


def union():
    blue, red, white = "#1F4FA0", "#D7263D", "#FFFFFF"
    out = [rect(0, 0, W, H, blue)]
    d = '<path d="M0,0 L%d,%d M%d,0 L0,%d" stroke="%s" stroke-width="%d"/>'
    out.append(d % (W, H, W, H, white, 24))
    out.append(d % (W, H, W, H, red, 8))
    out += [rect(75, 0, 30, H, white), rect(0, 45, W, 30, white)]
    out += [rect(81, 0, 18, H, red), rect(0, 51, W, 18, red)]
    return out


def korea():
    out = [rect(0, 0, W, H, "#FFFFFF")]
    cx, cy, r = 90, 60, 30
    # the red and blue halves of the circle, each with a small round bulge
    out.append('<path d="M%g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 0 %g,%g Z" fill="#CD2E3A"/>'
               % (cx - r, cy, r, r, cx + r, cy, r / 2, r / 2, cx, cy, r / 2, r / 2, cx - r, cy))
    out.append('<path d="M%g,%g A%g,%g 0 0 0 %g,%g A%g,%g 0 0 1 %g,%g A%g,%g 0 0 0 %g,%g Z" fill="#0047A0"/>'
               % (cx - r, cy, r, r, cx + r, cy, r / 2, r / 2, cx, cy, r / 2, r / 2, cx - r, cy))
    for (x, y, a) in ((38, 28, 33.7), (142, 28, -33.7), (38, 92, -33.7), (142, 92, 33.7)):
        g = ['<g transform="translate(%g %g) rotate(%g)">' % (x, y, a)]
        for i in range(3):
            g.append(rect(-14, -11 + i * 8, 28, 5, INK))
        g.append("</g>")
        out.append("".join(g))
    return out


def malaysia():
    out = []
    for i in range(14):
        out.append(rect(0, round(i * H / 14.0, 2), W, round(H / 14.0 + 0.5, 2), "#CC0001" if i % 2 == 0 else "#FFFFFF"))
    out.append(rect(0, 0, 90, 69, "#010066"))
    out += crescent(36, 34, 22, "#FFCC00", "#010066", 7)
    out.append(star(66, 34, 15, "#FFCC00", points=7, inner=0.45))
    return out


def greece():
    blue = "#0D5EAF"
    out = []
    for i in range(9):
        out.append(rect(0, round(i * H / 9.0, 2), W, round(H / 9.0 + 0.5, 2), blue if i % 2 == 0 else "#FFFFFF"))
    side = 5 * H / 9.0
    out.append(rect(0, 0, side, side, blue))
    out.append(rect(side * 2 / 5, 0, side / 5, side, "#FFFFFF"))
    out.append(rect(0, side * 2 / 5, side, side / 5, "#FFFFFF"))
    return out


def croatia():
    out = hstripes("#FF0000", "#FFFFFF", "#171796")
    # the chequered shield, reduced to four by five squares
    x0, y0, s = 74, 30, 8
    for row in range(6):
        for col in range(4):
            out.append(rect(x0 + col * s, y0 + row * s, s, s, "#FF0000" if (row + col) % 2 == 0 else "#FFFFFF"))
    out.append('<path d="M%g,%g h%g v%g a%g,%g 0 0 1 -%g,0 Z" fill="none" stroke="%s" stroke-width="3"/>'
               % (x0, y0, 4 * s, 4 * s, 2 * s, 2 * s, 4 * s, INK))
    return out


FLAGS = {
    "Engleski": union,
    "Francuski": lambda: vstripes("#0055A4", "#FFFFFF", "#EF4135"),
    "Spanski": lambda: hstripes("#C60B1E", "#FFC400", "#C60B1E", weights=[1, 2, 1]),
    "Ruski": lambda: hstripes("#FFFFFF", "#0039A6", "#D52B1E"),
    "Nemacki": lambda: hstripes("#2B2B2B", "#DD0000", "#FFCE00"),
    "Portugalski": lambda: [rect(0, 0, 72, H, "#046A38"), rect(72, 0, W - 72, H, "#DA291C"),
                            circle(72, 60, 24, "#FFE900"), circle(72, 60, 15, "#DA291C"),
                            rect(64, 50, 16, 20, "#FFFFFF")],
    "Arapski": lambda: hstripes("#CE1126", "#FFFFFF", "#2B2B2B") + [
        '<path d="M90,44 l10,8 v14 l-10,8 l-10,-8 v-14 Z" fill="#C09300"/>'],
    "Holandski": lambda: hstripes("#AE1C28", "#FFFFFF", "#21468B"),
    "Srpski": lambda: hstripes("#C6363C", "#0C4076", "#FFFFFF") + [
        '<path d="M48,30 h26 v30 a13,13 0 0 1 -26,0 Z" fill="#C6363C" stroke="#FFFFFF" stroke-width="3"/>',
        rect(59, 34, 4, 30, "#FFFFFF"), rect(51, 44, 20, 4, "#FFFFFF")],
    "Hrvatski": croatia,
    "Malezijski": malaysia,
    "Turski": lambda: [rect(0, 0, W, H, "#E30A17")] + crescent(70, 60, 30, "#FFFFFF", "#E30A17", 8)
    + [star(112, 60, 15, "#FFFFFF", turn=180)],
    "Italijanski": lambda: vstripes("#009246", "#FFFFFF", "#CE2B37"),
    "Indonezanski": lambda: hstripes("#CE1126", "#FFFFFF"),
    "Vijetnamski": lambda: [rect(0, 0, W, H, "#DA251D"), star(90, 62, 36, "#FFFF00", inner=0.38)],
    "Grcki": greece,
    "Danski": lambda: nordic("#C8102E", "#FFFFFF"),
    "Bugarski": lambda: hstripes("#FFFFFF", "#00966E", "#D62612"),
    "Ceski": lambda: hstripes("#FFFFFF", "#D7141A") + ['<path d="M0,0 L90,60 L0,120 Z" fill="#11457E"/>'],
    "Finski": lambda: nordic("#FFFFFF", "#002F6C"),
    "Korejski": korea,
    "Norveski": lambda: nordic("#BA0C2F", "#FFFFFF", "#00205B"),
    "Rumunski": lambda: vstripes("#002B7F", "#FCD116", "#CE1126"),
    "Svedski": lambda: nordic("#006AA7", "#FECC02"),
    "Poljski": lambda: hstripes("#FFFFFF", "#DC143C"),
    "Tajlandski": lambda: hstripes("#A51931", "#F4F5F8", "#2D2A4A", "#F4F5F8", "#A51931", weights=[1, 1, 2, 1, 1]),
}


def render(items):
    m = 4
    head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d">'
            % (W + 2 * m, H + 2 * m, -m, -m, W + 2 * m, H + 2 * m))
    # soft shine along the top, then the outline that rounds the corners
    shine = '<rect x="6" y="6" width="%d" height="16" rx="8" fill="#FFFFFF" opacity="0.22"/>' % (W - 12)
    frame = ('<rect x="0" y="0" width="%d" height="%d" rx="7" fill="none" stroke="%s" stroke-width="6" '
             'stroke-linejoin="round"/>' % (W, H, INK))
    return "\n".join([head] + items + [shine, frame, "</svg>"]) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in FLAGS.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as fh:
            fh.write(render(draw()))
    print("%d flags in %s" % (len(FLAGS), OUT))


if __name__ == "__main__":
    main()
