#!/usr/bin/env python3
"""Writes every SVG under resources/art/.

    python3 tools/art/make_art.py [--check /tmp/render_check] [NAME-FILTER]

Characters are drawn in design pixels (1 unit = 1 px at 1920x1080) with the
ground at y = 0.  Their viewBox is fitted to the drawing by rendering it once
with the game's own loader (render_check) and trimming the transparent
margin; the poses and colours of one kind share one viewBox so a walk cycle
does not jitter, and every character's box ends GROUND_MARGIN px below the
feet, so the game can stand the picture's bottom edge on the walk line.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import svgkit  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ART = os.path.join(ROOT, "resources", "art")
GROUND_MARGIN = 16
LOOSE = (-1100, -1300, 2200, 1700)


def trim_box(check, svg_text, tmp):
    """Opaque bounding box (x0, y0, x1, y1) of a drawing in user units."""
    src = os.path.join(tmp, "fit.svg")
    with open(src, "w") as fh:
        fh.write(svg_text)
    subprocess.run([check, "-q", tmp, src], check=True)
    png = os.path.join(tmp, src.replace("/", "_")[:-4] + ".png")
    out = subprocess.run(["convert", png, "-alpha", "extract", "-threshold", "1%", "-format", "%@", "info:"],
                         check=True, capture_output=True, text=True).stdout.strip()
    size, x, y = out.split("+")
    w, h = size.split("x")
    x0 = LOOSE[0] + int(x)
    y0 = LOOSE[1] + int(y)
    return (x0, y0, x0 + int(w), y0 + int(h))


def main():
    check = "/tmp/render_check"
    args = sys.argv[1:]
    if args[:1] == ["--check"]:
        check = args[1]
        args = args[2:]
    only = args[0] if args else None
    if not os.path.exists(check):
        # the fitting pass needs the game's own rasteriser
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"], check=True,
                               capture_output=True, text=True).stdout.split()
        subprocess.run(["gcc", "-O2", os.path.join(os.path.dirname(os.path.abspath(__file__)), "render_check.c")]
                       + flags + ["-o", check], check=True)

    svgkit.CHECK = check  # art drawn from other art's pixels renders with it too
    import characters  # noqa: F401  (registers jobs)
    import bosses  # noqa: F401
    import scenery  # noqa: F401
    import ui  # noqa: F401
    import mapart  # noqa: F401
    import children  # noqa: F401

    jobs = [j for j in svgkit.JOBS if not only or only in j.rel]
    # a fit group is always measured whole, so a partial run gives the same boxes
    groups = {j.fit for j in jobs if not j.vb}
    measured = [j for j in svgkit.JOBS if j in jobs or (not j.vb and j.fit in groups)]
    built = {}
    for j in measured:
        svgkit.begin()
        pic = j.build()
        built[j.rel] = pic if pic is not None else svgkit._pic

    boxes = {}
    with tempfile.TemporaryDirectory() as tmp:
        for j in measured:
            if j.vb:
                continue
            b = trim_box(check, built[j.rel].render(LOOSE), tmp)
            if j.fit in boxes:
                o = boxes[j.fit]
                b = (min(o[0], b[0]), min(o[1], b[1]), max(o[2], b[2]), max(o[3], b[3]))
            boxes[j.fit] = b

    total = 0
    for j in jobs:
        if j.vb:
            vb = j.vb
        else:
            x0, y0, x1, y1 = boxes[j.fit]
            m = j.margin
            x0, y0, x1 = x0 - m, y0 - m, x1 + m
            if j.ground:
                if y1 > GROUND_MARGIN:
                    print("WARNING %s: drawing reaches %d below the ground, box cuts it" % (j.rel, y1))
                y1 = GROUND_MARGIN
            else:
                y1 += m
            vb = (x0, y0, x1 - x0, y1 - y0)
        dst = os.path.join(ART, j.rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        text = built[j.rel].render(vb)
        with open(dst, "w") as fh:
            fh.write(text)
        total += len(text)
        print("%-40s %5dx%-5d %6d bytes" % (j.rel, vb[2], vb[3], len(text)))
    print("%d files, %d bytes" % (len(jobs), total))


if __name__ == "__main__":
    main()
