"""The level map and the math options screen: the six worlds along the map,
the level buttons (ordinary, timed, boss), their pedestals, the padlock, the
glow of the next level, and the switch of an operation.  Level numbers are
drawn by the game on the plain centre of each button.  Each world but the last
fades into the next one's left edge, sampled with the game's own rasteriser."""
import math
import os
import subprocess
import tempfile

import scenery
import svgkit
from svgkit import INK, W, add, circle, dark, ellipse, light, path, rd, rect, rounded_star, vg

SUN = "#FFD23F"
AMBER = "#FFB02E"
SKY = "#5DB8F0"
CORAL = "#F2545B"
PURPLE = "#8A5BD6"
LEAF = "#7CCB4B"
CREAM = "#FFF6E0"
PAPER = "#FFFDF5"
WHITE = "#FFFFFF"
STONE = "#A9A3B8"

# One world is 1106 px of the map (10.24 units), its left part of a battle background.
WORLD_W = 1106


def emit(items):
    svgkit._pic.add(items)


def disc(r, col, lip=10):
    """A raised round button: darker lip below, shaded face, shine on top."""
    return [circle(0, lip, r, dark(col, 0.3)),
            circle(0, 0, r, vg(light(col, 0.35), col, light(col, 0.1))),
            ellipse(0, -r * 0.62, r * 0.5, r * 0.16, WHITE, None, op=0.5)]


def level_ordinary():
    emit(disc(72, SUN))
    emit(circle(0, 0, 50, vg(PAPER, CREAM), None))


def level_timed():
    # a stopwatch: crown and side buttons, tick ring round a plain face
    emit(path(rd(-14, -100, 28, 22, 6), dark(SKY, 0.1)))
    emit(path(rd(-24, -110, 48, 16, 8), SKY))
    emit(path(rd(-10, -6, 20, 30, 6), dark(SKY, 0.1), tr="rotate(45) translate(0 -84)"))
    emit(disc(74, SKY))
    emit(circle(0, 0, 52, vg(PAPER, CREAM), None))
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = (56, 68) if i % 3 == 0 else (60, 66)
        emit(path("M%.1f %.1f L%.1f %.1f" % (r0 * math.sin(a), -r0 * math.cos(a), r1 * math.sin(a),
                                             -r1 * math.cos(a)), None, WHITE, 6 if i % 3 == 0 else 4))


def level_boss():
    # bigger, with a crown and two little horns
    emit(path("M-70 -64 L-92 -112 L-46 -84 Z", CREAM))
    emit(path("M70 -64 L92 -112 L46 -84 Z", CREAM))
    emit(disc(92, CORAL, lip=12))
    emit(circle(0, 6, 58, vg(PAPER, CREAM), None))
    emit(path("M-56 -78 L-62 -128 L-30 -104 L0 -140 L30 -104 L62 -128 L56 -78 Q0 -92 -56 -78 Z",
              vg(light(SUN, 0.3), AMBER)))
    for x, y in ((-62, -128), (0, -140), (62, -128)):
        emit(circle(x, y, 9, CORAL))


def slab(rx, col, top_col=None):
    """A low round pedestal seen from slightly above."""
    top_col = top_col or light(col, 0.2)
    return [path("M%d 0 V22 A%d 28 0 0 0 %d 22 V0 Z" % (-rx, rx, rx), dark(col, 0.25)),
            ellipse(0, 0, rx, 28, vg(light(top_col, 0.15), top_col))]


def pedestal_locked(rx):
    def run():
        emit(slab(rx, STONE))
        for x in (-rx * 0.55, rx * 0.2, rx * 0.6):
            emit(path("M%.0f -6 l12 8 l-6 10" % x, None, dark(STONE, 0.2), 4))
    return run


def pedestal_cleared():
    emit(slab(100, LEAF))
    for x in (-70, -20, 40, 80):
        emit(path("M%d 4 l-6 -14 M%d 4 l0 -16 M%d 4 l6 -14" % (x, x, x), None, dark(LEAF, 0.25), 4))


def pedestal_next():
    emit(slab(104, AMBER, SUN))
    for x, y, r in ((-84, -4, 10), (78, 2, 12), (30, 12, 8)):
        emit(path(rounded_star(x, y, r, r * 0.45), WHITE, None, op=0.9))


def padlock():
    emit(path("M-22 -8 V-24 A22 22 0 0 1 22 -24 V-8", None, INK, 12 + 2 * W))
    emit(path("M-22 -8 V-24 A22 22 0 0 1 22 -24 V-8", None, "#D9D3E6", 12))
    emit(path(rd(-36, -12, 72, 56, 14), vg("#FFE08A", AMBER)))
    emit(circle(0, 10, 8, INK, None))
    emit(path("M0 12 V28", None, INK, 8))


def glow():
    for r, op in ((150, 0.12), (128, 0.16), (108, 0.22), (90, 0.3)):
        emit(circle(0, 0, r, "#FFF3A0", None, op=op))


# The last stretch of a world fades into the colours the next world starts with, strip by strip,
# so the join of two worlds shows no hard edge.
BLEND_W = 200
BLEND_ROW = 4


def first_column(fn):
    """The colours down the left edge of a world, one per BLEND_ROW px, as the game draws them."""
    saved = svgkit._pic
    svgkit.begin()
    emit(fn())
    text = svgkit._pic.render((0, 0, WORLD_W, scenery.SH))
    svgkit._pic = saved
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, "edge.svg")
        with open(src, "w") as fh:
            fh.write(text)
        subprocess.run([svgkit.CHECK, "-q", tmp, src], check=True)
        png = os.path.join(tmp, src.replace("/", "_")[:-4] + ".png")
        ppm = subprocess.run(["convert", png, "ppm:-"], check=True, capture_output=True).stdout
    width, height, pixels = read_ppm(ppm)
    cols = []
    for row in range(0, height, BLEND_ROW):
        seen = [pixels[(y * width + x) * 3:(y * width + x) * 3 + 3]
                for y in range(row, min(row + BLEND_ROW, height)) for x in range(3)]
        cols.append("#%02X%02X%02X" % tuple(round(sum(p[c] for p in seen) / len(seen)) for c in range(3)))
    return cols


def read_ppm(data):
    """Width, height and RGB bytes of a binary PPM (P6, 8 bits)."""
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    assert fields[0] == b"P6" and fields[3] == b"255"
    return int(fields[1]), int(fields[2]), data[at + 1:]


def blend_into(fn):
    items = []
    for row, col in enumerate(first_column(fn)):
        fill = svgkit.lg([(0, col, 0), (0.55, col, 0.45), (1, col, 1)], 0, 0, 100, 0)
        items.append(rect(WORLD_W - BLEND_W, row * BLEND_ROW, BLEND_W, BLEND_ROW, 0, fill, None))
    return items


def world(fn, nxt):
    return lambda: emit(fn() + (blend_into(nxt) if nxt else []))


WORLDS = (scenery.bg_meadow, scenery.bg_jungle, scenery.bg_canyon, scenery.bg_volcano, scenery.bg_snow,
          scenery.bg_night)
for i, fn in enumerate(WORLDS):
    add("map/world%d.svg" % i, world(fn, WORLDS[i + 1] if i + 1 < len(WORLDS) else None),
        vb=(0, 0, WORLD_W, scenery.SH))
add("map/level-ordinary.svg", level_ordinary, vb=(-84, -84, 168, 176))
add("map/level-timed.svg", level_timed, vb=(-96, -116, 192, 208))
add("map/level-boss.svg", level_boss, vb=(-106, -148, 212, 264))
add("map/pedestal-locked.svg", pedestal_locked(96), vb=(-102, -32, 204, 86))
add("map/pedestal-locked-boss.svg", pedestal_locked(124), vb=(-130, -32, 260, 86))
add("map/pedestal-cleared.svg", pedestal_cleared, vb=(-106, -32, 212, 86))
add("map/pedestal-next.svg", pedestal_next, vb=(-110, -32, 220, 86))
add("map/padlock.svg", padlock, vb=(-48, -60, 96, 112))
add("map/glow.svg", glow, vb=(-152, -152, 304, 304))
