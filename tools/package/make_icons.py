#!/usr/bin/python3
"""Writes the program's icon from the game's own art: packaging/icons/zbirko.svg (a sky tile with
the green raptor and a star) and its PNG sizes for the hicolor theme, rasterised with
rsvg-convert. Run it again after the art changes and commit what it writes."""

import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "resources", "art")
OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
INK = "#3B2C4A"


def art(path, prefix, x, y, width):
    """The drawing of one art file as a group whose viewBox lands at (x, y), `width` wide;
    its ids get `prefix` so two drawings never share a gradient."""
    with open(os.path.join(ART, path), encoding="utf-8") as f:
        text = f.read()
    vx, vy, vw, vh = (float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split())
    body = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    body = re.sub(r"url\(#([^)]+)\)", lambda m: "url(#%s%s)" % (prefix, m.group(1)), body)
    body = re.sub(r'href="#([^"]+)"', lambda m: 'href="#%s%s"' % (prefix, m.group(1)), body)
    s = width / vw
    return ('<g transform="translate(%g %g) scale(%g) translate(%g %g)">%s</g>\n'
            % (x, y, s, -vx, -vy, body), vh * s)


def icon():
    left, top, size, radius = 24, 24, 464, 104
    right, bottom = left + size, top + size
    ground = 352
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">\n',
             '<defs><linearGradient id="sky" x1="0" y1="%d" x2="0" y2="%d" gradientUnits="userSpaceOnUse">'
             '<stop offset="0" stop-color="#5DB8F0"/><stop offset="1" stop-color="#BFE6FF"/>'
             '</linearGradient></defs>\n' % (top, ground)]
    # The tile: sky above, grass below, both inside the one rounded outline.
    parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="url(#sky)"/>\n'
                 % (left, top, size, size, radius))
    parts.append('<path d="M%d %d H%d V%d A%d %d 0 0 1 %d %d H%d A%d %d 0 0 1 %d %d Z" fill="#7CCB4B"/>\n'
                 % (left, ground, right, bottom - radius, radius, radius, right - radius, bottom,
                    left + radius, radius, radius, left, bottom - radius))
    parts.append('<path d="M%d %d H%d" stroke="#4EB04A" stroke-width="8"/>\n' % (left + 4, ground, right - 4))
    star, _ = art("ui/star-full.svg", "s", 318, 44, 136)
    dino, _ = art("enemies/dino-raptor-orange.svg", "d", 52, 140, 392)
    parts += [star, dino]
    parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="%d" fill="none" stroke="%s" stroke-width="14"/>\n'
                 % (left, top, size, size, radius, INK))
    parts.append("</svg>\n")
    return "".join(parts)


def main():
    os.makedirs(OUT, exist_ok=True)
    svg = os.path.join(OUT, "zbirko.svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(icon())
    for px in SIZES:
        png = os.path.join(OUT, "zbirko-%d.png" % px)
        subprocess.run(["rsvg-convert", "-w", str(px), "-h", str(px), "-o", png, svg], check=True)
    print("wrote %s and %d PNG sizes" % (os.path.relpath(svg, ROOT), len(SIZES)))


if __name__ == "__main__":
    sys.exit(main())
