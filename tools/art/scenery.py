"""Backgrounds (1920x1080) and effects.

Backgrounds keep the middle calm and low in contrast so characters and
numbers read on top; detail sits near the edges.  The walk line is y = 756
(70 % of the height): a lighter path band runs along it, the ground band
fills the lower 35 %."""
import math
import random

import svgkit
from svgkit import (INK, W, add, blob, circle, dark, ed, ellipse, group, lg, lgu, light, mix, path, rd,
                    rect, rg, rgu, rounded_star, vg)

SW, SH = 1920, 1080
GROUND = 700      # top of the ground band
WALK = 756        # where feet stand


def emit(items):
    svgkit._pic.add(items)


def smooth(points, close_to=None):
    """Catmull-Rom through points, as cubic path data; optionally closed down
    to y = close_to along the picture's sides."""
    p = points
    d = "M%s %s" % (svgkit.f(p[0][0]), svgkit.f(p[0][1]))
    for i in range(len(p) - 1):
        p0 = p[i - 1] if i > 0 else p[i]
        p1, p2 = p[i], p[i + 1]
        p3 = p[i + 2] if i + 2 < len(p) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % tuple(svgkit.f(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    if close_to is not None:
        d += " L%s %s L%s %s Z" % (svgkit.f(p[-1][0]), close_to, svgkit.f(p[0][0]), close_to)
    return d


def hills(y, amp, n, seed, x0=-40, x1=SW + 40, bottom=SH):
    rnd = random.Random(seed)
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y - rnd.uniform(0.3, 1.0) * amp * (1 if i % 2 else 0.45)))
    return smooth(pts, bottom)


def soft(fill, d, edge=None, op=None):
    """Background shape: no ink outline, only a soft tone edge."""
    return path(d, fill, edge, 4 if edge else W, op=op)


def cloud_d(cx, cy, s=1.0):
    parts = [ed(cx - 90 * s, cy + 10 * s, 70 * s, 52 * s), ed(cx - 10 * s, cy - 30 * s, 86 * s, 78 * s),
             ed(cx + 80 * s, cy - 4 * s, 70 * s, 62 * s), ed(cx + 140 * s, cy + 22 * s, 50 * s, 40 * s),
             rd(cx - 150 * s, cy + 10 * s, 330 * s, 52 * s, 26 * s)]
    return parts


def sky_cloud(cx, cy, s, col="#FFFFFF", op=0.9):
    shade = mix(col, "#9CC7E8", 0.35)
    items = [path(d, shade, None, op=op) for d in cloud_d(cx + 6 * s, cy + 10 * s, s)]
    items += [path(d, col, None, op=op) for d in cloud_d(cx, cy, s)]
    return items


def ground(top_col, bottom_col, path_col, seed, tufts=None):
    it = [soft(lgu([(0, top_col), (1, bottom_col)], 0, GROUND - 20, 0, SH), hills(GROUND, 16, 8, seed), dark(top_col, 0.15))]
    # the walk path: a soft lighter band the characters stand on
    it.append(soft(path_col, "M-20 %d Q480 %d 960 %d Q1440 %d 1940 %d L1940 %d Q1440 %d 960 %d Q480 %d -20 %d Z" % (
        WALK - 30, WALK - 40, WALK - 32, WALK - 26, WALK - 34, WALK + 26, WALK + 34, WALK + 28, WALK + 36, WALK + 24)))
    it.append(path("M-20 %d Q480 %d 960 %d Q1440 %d 1940 %d" % (
        WALK - 30, WALK - 40, WALK - 32, WALK - 26, WALK - 34), None, light(path_col, 0.3), 5))
    it.append(path("M-20 %d Q480 %d 960 %d Q1440 %d 1940 %d" % (
        WALK + 24, WALK + 36, WALK + 28, WALK + 34, WALK + 26), None, dark(path_col, 0.12), 5))
    if tufts:
        rnd = random.Random(seed + 1)
        for _ in range(26):
            x = rnd.uniform(10, SW - 10)
            y = rnd.choice((rnd.uniform(GROUND + 6, WALK - 44), rnd.uniform(WALK + 44, SH - 20)))
            s = rnd.uniform(0.7, 1.2)
            it.append(path("M%s %s l%s %s M%s %s l0 %s M%s %s l%s %s" % tuple(svgkit.f(v) for v in (
                x - 2 * s, y, -8 * s, -14 * s, x, y, -20 * s, x + 2 * s, y, 8 * s, -14 * s)),
                None, tufts, 4))
    return it


def sun(cx, cy, r, col="#FFE27A"):
    return [circle(cx, cy, r * 2.4, rgu([(0, col, 0.55), (1, col, 0)], cx, cy, r * 2.4), None),
            circle(cx, cy, r, vg(light(col, 0.4), col), dark(col, 0.12), 5)]


def tree(x, y, s, trunk="#A86A3C", leaf="#5DB84A", leaf2="#7CCB4B"):
    return [path(rd(x - 14 * s, y - 120 * s, 28 * s, 124 * s, 12 * s), trunk, dark(trunk, 0.2), 4),
            path(ed(x, y - 150 * s, 70 * s, 62 * s), leaf, dark(leaf, 0.2), 4),
            path(ed(x - 40 * s, y - 120 * s, 46 * s, 40 * s), leaf, dark(leaf, 0.2), 4),
            path(ed(x + 42 * s, y - 118 * s, 44 * s, 38 * s), leaf, dark(leaf, 0.2), 4),
            path(ed(x - 14 * s, y - 168 * s, 34 * s, 24 * s), leaf2, None),
            path(ed(x - 48 * s, y - 130 * s, 20 * s, 14 * s), leaf2, None)]


def flowers(seed, cols, n=18):
    rnd = random.Random(seed)
    it = []
    for _ in range(n):
        x = rnd.uniform(20, SW - 20)
        y = rnd.choice((rnd.uniform(GROUND + 14, WALK - 46), rnd.uniform(WALK + 50, SH - 30)))
        c = rnd.choice(cols)
        for k in range(5):
            a = math.radians(k * 72)
            it.append(circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 6, c, None))
        it.append(circle(x, y, 5, "#FFE27A", None))
    return it


# ------------------------------------------------------------- backgrounds

def bg_meadow():
    it = [rect(0, 0, SW, SH, 0, vg("#5EC4F5", "#D6F3FF", "#9EDDFA"), None)]
    it += sun(250, 190, 80)
    it += sky_cloud(760, 170, 0.8) + sky_cloud(1420, 110, 0.65) + sky_cloud(1700, 300, 0.5)
    it.append(soft("#BFE7A8", hills(560, 120, 6, 3)))
    it.append(soft("#9ED77E", hills(640, 80, 7, 5)))
    it += tree(120, 660, 1.1) + tree(300, 680, 0.8) + tree(1760, 670, 1.2) + tree(1600, 690, 0.75)
    it += ground("#8FD36A", "#5FB446", "#E8D9A0", 11, tufts="#4E9A32")
    it += flowers(4, ["#FF8FA3", "#FFFFFF", "#B48BE8"])
    return it


def palm(x, y, s, flip=1):
    trunk = "#A8703E"
    it = [path("M%s %s Q%s %s %s %s" % tuple(svgkit.f(v) for v in (x, y, x + 30 * s * flip, y - 160 * s, x + 10 * s * flip, y - 300 * s)),
               None, dark(trunk, 0.25), 34 * s),
          path("M%s %s Q%s %s %s %s" % tuple(svgkit.f(v) for v in (x, y, x + 30 * s * flip, y - 160 * s, x + 10 * s * flip, y - 300 * s)),
               None, trunk, 26 * s)]
    tx, ty = x + 10 * s * flip, y - 300 * s
    for ang in (-150, -110, -70, -30, 10, 180):
        a = math.radians(ang)
        ex, ey = tx + 150 * s * math.cos(a), ty + 90 * s * math.sin(a) + 40 * s
        mx, my = tx + 80 * s * math.cos(a), ty - 50 * s + 60 * s * math.sin(a)
        it.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(svgkit.f(v) for v in (
            tx, ty, mx, my - 20 * s, ex, ey, mx, my + 24 * s, tx, ty)), "#3FA84A", "#2E7F38", 4))
    return it


def leafy_corner(x, y, s, flip, col="#2E8F45", col2="#3FA84A"):
    it = []
    for i, (ang, ln) in enumerate(((10, 300), (40, 260), (70, 220), (-20, 240))):
        it.append(path("M0 0 Q%s %s %s 0 Q%s %s 0 0 Z" % (ln * 0.5, -ln * 0.22, ln, ln * 0.5, ln * 0.22),
                       col if i % 2 else col2, dark(col, 0.25), 4,
                       tr="translate(%s %s) scale(%s %s) rotate(%s)" % (x, y, s * flip, s, ang)))
    return it


def bush(x, y, s, col="#3F9A45"):
    e = dark(col, 0.2)
    return [soft(col, ed(x - 50 * s, y - 26 * s, 50 * s, 36 * s), e, ),
            soft(col, ed(x + 46 * s, y - 24 * s, 46 * s, 32 * s), e),
            soft(light(col, 0.1), ed(x, y - 44 * s, 56 * s, 46 * s), e),
            soft(light(col, 0.3), ed(x - 14 * s, y - 66 * s, 24 * s, 14 * s), None)]


def vine(x, y, length, sway, seed):
    rnd = random.Random(seed)
    d = "M%d %d Q%d %d %d %d" % (x, y, x + sway, y + length / 2, x, y + length)
    it = [path(d, None, "#2E7F38", 6)]
    for i in range(1, 6):
        t = i / 6
        px = x + sway * 2 * t * (1 - t)
        py = y + length * t
        side = 1 if i % 2 else -1
        it.append(path("M0 0 Q10 -10 24 0 Q10 10 0 0 Z", "#4EB04A", "#2E7F38", 3,
                       tr="translate(%s %s) scale(%d 1) rotate(%d)" % (svgkit.f(px), svgkit.f(py), side, rnd.uniform(10, 40))))
    return it


def bg_jungle():
    it = [rect(0, 0, SW, SH, 0, vg("#7ED9C8", "#E2F8E8", "#B6EBD8"), None)]
    it += sun(1600, 170, 70, "#FFF0A0")
    it.append(soft("#9CD9A8", hills(540, 150, 5, 21)))
    it.append(soft("#74C487", hills(620, 90, 8, 22)))
    it += bush(420, 706, 1.0) + bush(1420, 704, 0.8) + bush(40, 708, 1.2, "#2E8F45") + bush(1880, 708, 1.2, "#2E8F45")
    it += palm(180, 700, 1.2) + palm(1740, 700, 1.1, -1) + palm(1540, 690, 0.75, -1)
    it += ground("#6CC35A", "#3F9A45", "#D9C487", 23, tufts="#2E7F38")
    it += vine(120, 0, 260, 30, 1) + vine(250, 0, 170, -20, 2) + vine(1700, 0, 220, 24, 3) + vine(1820, 0, 300, -30, 4)
    it += leafy_corner(-30, -20, 1.2, 1) + leafy_corner(SW + 30, -20, 1.2, -1)
    it += flowers(6, ["#FF8A5C", "#FFD23F", "#FF8FA3"], 12)
    return it


def mesa(x, w, top, h, col):
    return [soft(col, "M%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d L%d %d Z" % (
        x, top + h, x + 40, top + 20, x + 44, top, x + 80, top, x + w - 80, top, x + w - 44, top,
        x + w - 40, top + 20, x + w, top + h), dark(col, 0.1)),
        soft(light(col, 0.15), "M%d %d H%d" % (x + 50, top + 40, x + w - 50), None)]


def cactus(x, y, s):
    g, e = "#6CBF5A", "#3F8A3A"
    return [path(rd(x - 18 * s, y - 150 * s, 36 * s, 150 * s, 18 * s), g, e, 4),
            path("M%s %s Q%s %s %s %s" % tuple(svgkit.f(v) for v in (x - 16 * s, y - 70 * s, x - 56 * s, y - 70 * s, x - 56 * s, y - 110 * s)),
                 None, e, 26 * s), path("M%s %s Q%s %s %s %s" % tuple(svgkit.f(v) for v in (x - 16 * s, y - 70 * s, x - 56 * s, y - 70 * s, x - 56 * s, y - 110 * s)),
                                       None, g, 18 * s),
            path("M%s %s Q%s %s %s %s" % tuple(svgkit.f(v) for v in (x + 16 * s, y - 90 * s, x + 50 * s, y - 90 * s, x + 50 * s, y - 124 * s)),
                 None, e, 26 * s), path("M%s %s Q%s %s %s %s" % tuple(svgkit.f(v) for v in (x + 16 * s, y - 90 * s, x + 50 * s, y - 90 * s, x + 50 * s, y - 124 * s)),
                                       None, g, 18 * s),
            circle(x, y - 152 * s, 8 * s, "#FF8FA3", None)]


def bg_canyon():
    it = [rect(0, 0, SW, SH, 0, vg("#FFB66B", "#FFEBC4", "#FFD39A"), None)]
    it += sun(1500, 200, 90, "#FFF3B0")
    it += mesa(-60, 520, 380, 360, "#E59A6A") + mesa(1380, 620, 330, 400, "#E08B5E")
    it += mesa(520, 380, 500, 240, "#EEB086") + mesa(1000, 300, 540, 200, "#F0B98F")
    it += cactus(140, 712, 1.0) + cactus(1800, 708, 0.9) + cactus(1640, 716, 0.6)
    it += ground("#F3C37E", "#DD9B55", "#FBE3B0", 31, tufts="#C98A45")
    rnd = random.Random(9)
    for _ in range(10):
        x, y = rnd.uniform(30, SW - 30), rnd.uniform(WALK + 60, SH - 30)
        it.append(ellipse(x, y, rnd.uniform(14, 24), rnd.uniform(8, 12), "#C98A55", None, op=0.5))
    return it


def bg_volcano():
    it = [rect(0, 0, SW, SH, 0, vg("#8A6BD1", "#FFC59A", "#E79AB0"), None)]
    # a friendly far volcano with round puffs, not a menacing one
    it.append(soft("#A77CC0", "M1100 640 L1330 250 Q1380 220 1430 250 L1680 640 Z", dark("#A77CC0", 0.12)))
    it.append(soft("#FF9A5C", "M1330 250 Q1380 220 1430 250 L1410 290 Q1380 270 1350 290 Z"))
    for x, y, r in ((1384, 214, 30), (1404, 172, 38), (1440, 128, 44), (1494, 92, 48), (1566, 70, 40), (1630, 62, 30)):
        it.append(circle(x, y, r, "#F3E6F5", None, op=0.8))
    it.append(soft("#C498C9", hills(600, 110, 6, 41)))
    it.append(soft("#B07FB8", hills(660, 60, 8, 42)))
    rnd = random.Random(43)
    for _ in range(8):
        x, y = rnd.uniform(0, SW), rnd.uniform(420, 640)
        it.append(circle(x, y, rnd.uniform(3, 6), "#FFE27A", None, op=0.7))
    it += ground("#B9876E", "#8A5E52", "#E6C3A4", 44, tufts="#7A4E44")
    # cooled lava cracks glow softly near the bottom
    for x in (220, 760, 1320, 1760):
        it.append(path("M%d 900 q40 20 80 0 q40 -20 80 10" % x, None, "#FF9A5C", 8, op=0.8))
    return it


def pine(x, y, s):
    g, e, snow = "#3F9A6A", "#2E7350", "#FFFFFF"
    it = [path(rd(x - 10 * s, y - 40 * s, 20 * s, 44 * s, 6 * s), "#8A5E40", "#6A4430", 4)]
    for i, (w, h) in enumerate(((90, 80), (72, 70), (52, 60))):
        yy = y - 40 * s - i * 50 * s
        it.append(path("M%s %s L%s %s L%s %s Z" % tuple(svgkit.f(v) for v in (x - w * s, yy, x, yy - h * s - 20 * s, x + w * s, yy)),
                       g, e, 4))
        it.append(path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(svgkit.f(v) for v in (
            x - w * s * 0.35, yy - h * s * 0.6, x, yy - h * s - 20 * s, x + w * s * 0.35, yy - h * s * 0.6,
            x, yy - h * s * 0.45, x - w * s * 0.35, yy - h * s * 0.6)), snow, None))
    return it


def bg_snow():
    it = [rect(0, 0, SW, SH, 0, vg("#8FC8F2", "#F0F8FF", "#C6E4FA"), None)]
    it += sun(300, 170, 66, "#FFF6D0")
    it += sky_cloud(1300, 160, 0.7) + sky_cloud(1700, 260, 0.5)
    it.append(soft("#E0EEFA", hills(560, 150, 5, 51), "#C7DCEF"))
    it.append(soft("#F4F9FF", hills(640, 80, 7, 52), "#D6E6F5"))
    it += pine(110, 690, 1.2) + pine(270, 700, 0.8) + pine(1790, 690, 1.15) + pine(1640, 700, 0.85)
    it += ground("#FFFFFF", "#D3E6F7", "#C4DCF2", 53)
    rnd = random.Random(54)
    for _ in range(40):
        x, y = rnd.uniform(0, SW), rnd.uniform(0, 660)
        it.append(circle(x, y, rnd.uniform(3, 7), "#FFFFFF", None, op=0.85))
    return it


def bg_night():
    it = [rect(0, 0, SW, SH, 0, vg("#1E2A5E", "#5A62A8", "#34407E"), None)]
    it.append(circle(1560, 200, 200, rgu([(0, "#FFF6D0", 0.35), (1, "#FFF6D0", 0)], 1560, 200, 200), None))
    it.append(circle(1560, 200, 86, vg("#FFFBE6", "#F3E3A8"), "#E5D08E", 5))
    for x, y, r in ((1530, 180, 14), (1590, 236, 10), (1600, 166, 8)):
        it.append(circle(x, y, r, "#EAD79A", None))
    rnd = random.Random(61)
    for _ in range(34):
        x, y = rnd.uniform(20, SW - 20), rnd.uniform(20, 520)
        if abs(x - 1560) < 140 and y < 340:
            continue
        r = rnd.uniform(5, 11)
        it.append(path(rounded_star(x, y, r, r * 0.45), "#FFF3B0", None, op=rnd.uniform(0.6, 1)))
    it.append(soft("#3E4C8E", hills(580, 120, 6, 62)))
    it.append(soft("#34447E", hills(650, 70, 8, 63)))
    it += ground("#3F7A6A", "#2B5450", "#6E9C8A", 64, tufts="#2B5A4E")
    for _ in range(12):
        x, y = rnd.uniform(40, SW - 40), rnd.uniform(560, 700)
        it.append(circle(x, y, 10, "#F4FF9A", None, op=0.25))
        it.append(circle(x, y, 4, "#F4FF9A", None, op=0.9))
    return it


for i, fn in enumerate((bg_meadow, bg_jungle, bg_canyon, bg_volcano, bg_snow, bg_night)):
    # Written where the game loads them, the one copy.
    add("../Pozadine/poz%d.svg" % i, lambda fn=fn: emit(fn()), vb=(0, 0, SW, SH))


# ------------------------------------------------------------------ effects

def fx_bullet():
    it = [circle(0, 0, 46, rg([(0, "#FFF6B0", 0.9), (0.45, "#FFE27A", 0.5), (1, "#FFE27A", 0)]), None),
          path(rounded_star(0, 0, 28, 13, 5, -90, 0.2), vg("#FFF6B0", "#FFB02E")),
          circle(-6, -8, 5, "#FFFFFF", None)]
    emit(it)


def fx_hit():
    it = [path(rounded_star(0, 0, 100, 62, 10, -90, 0.12), "#FFB02E"),
          path(rounded_star(0, 0, 66, 40, 8, -70, 0.15), "#FFE27A", None),
          circle(0, 0, 26, "#FFFBEA", None)]
    for x, y, r in ((-108, -70, 13), (112, -56, 10), (96, 84, 12), (-90, 92, 9)):
        it.append(path(rounded_star(x, y, r, r * 0.45), "#FFF3B0", INK, W * 0.7))
    emit(it)


def fx_poof():
    dust, dust_d = "#F1E6D6", "#D9C7B0"
    parts = [ed(-70, 20, 52, 44), ed(0, -20, 70, 62), ed(74, 14, 56, 48), ed(-20, 50, 60, 34), ed(40, 54, 50, 30)]
    it = blob(parts, lgu([(0, "#FFFFFF"), (1, dust_d)], 0, -82, 0, 84))
    it += [ellipse(-20, -40, 22, 14, "#FFFFFF", None, op=0.8), ellipse(50, -8, 14, 9, "#FFFFFF", None, op=0.7)]
    for x, y, r in ((-128, -30, 13), (130, -40, 11), (-112, 74, 9), (122, 80, 10), (0, -104, 10)):
        it.append(circle(x, y, r, dust, INK, W * 0.8))
    emit(it)


def fx_cloud():
    parts = [ed(-170, 40, 110, 88), ed(-40, -40, 140, 130), ed(120, 0, 120, 108), ed(230, 60, 86, 70),
             rd(-270, 40, 580, 100, 50)]
    it = blob(parts, lgu([(0, "#FFFFFF"), (0.6, "#F4F9FF"), (1, "#CFE3F5")], 0, -170, 0, 140))
    it.append(ellipse(-60, -90, 50, 22, "#FFFFFF", None, op=0.8))
    emit(it)


def cloud_bank(flip):
    """Half of the scene-change curtain.  Drawn as the left half; the right
    half is the mirror.  With both closed their bumpy edges overlap in the
    middle, so nothing of the scene shows through."""
    edge = 920
    ds = ["M-60 -80 H%d V%d H-60 Z" % (edge, SH + 80)]
    rnd = random.Random(71)
    y = -60
    while y < SH + 80:
        r = rnd.uniform(100, 140)
        ds.append(ed(edge + rnd.uniform(-30, 30), y, r, r))
        y += r * 1.15
    # back layer: the outlined rim, a little blue
    it = blob(ds, lgu([(0, "#F3F8FD"), (1, "#CCDDF0")], 0, 0, 0, SH))
    # front layer: white puffs inside the rim, no outline, for depth
    front = ["M-60 -80 H%d V%d H-60 Z" % (edge - 110, SH + 80)]
    rnd = random.Random(72)
    y = -20
    while y < SH + 80:
        r = rnd.uniform(80, 100)
        front.append(ed(edge - 110 + rnd.uniform(-10, 10), y, r, r))
        y += r * 1.2
    fill = lgu([(0, "#FFFFFF"), (0.75, "#FAFCFF"), (1, "#E2ECF7")], 0, 0, 0, SH)
    it += [path(d, fill, None) for d in front]
    if flip:
        return [group(it, "translate(%d 0) scale(-1 1)" % 1100)]
    return it


def fx_vignette():
    emit(rect(0, 0, SW, SH, 0, rgu([(0, INK, 0), (0.55, INK, 0), (0.8, INK, 0.25), (1, INK, 0.6)],
                                   SW / 2, SH / 2, SW * 0.62, 1, SH / SW * 1.2), None))


add("fx/bullet.svg", fx_bullet, ground=False)
add("fx/hit.svg", fx_hit, ground=False)
add("fx/poof.svg", fx_poof, ground=False)
add("fx/cloud.svg", fx_cloud, ground=False)
add("fx/clouds-left.svg", lambda: emit(cloud_bank(False)), vb=(0, 0, 1100, SH))
add("fx/clouds-right.svg", lambda: emit(cloud_bank(True)), vb=(0, 0, 1100, SH))
add("fx/vignette.svg", fx_vignette, vb=(0, 0, SW, SH))
