#!/usr/bin/env python3
"""Prints the text-contrast table of docs/style.md (WCAG 2 ratios).  Each
face is taken at its darkest point under the text, the worst case for dark
text."""
from svgkit import INK, contrast

FACES = [
    ("answer button face", "#FFF6E0"),
    ("right-answer face", "#D4F5BE"),
    ("equation strip, dialog paper", "#FFF6E0"),
    ("clock face", "#FFFDF5"),
    ("button-green", "#7CCB4B"),
    ("button-orange, button-round", "#FFB02E"),
    ("button-blue, pause", "#5DB8F0"),
    ("level ribbon", "#FFD23F"),
]
TEXTS = [("Ink", INK), ("Berry red", "#B8323F"), ("White", "#FFFFFF")]

print("| face (darkest point) | " + " | ".join("%s %s" % t for t in TEXTS) + " |")
print("|---|" + "---|" * len(TEXTS))
for name, face in FACES:
    cells = []
    for _, col in TEXTS:
        r = contrast(col, face)
        cells.append("%.1f%s" % (r, "" if r >= 4.5 else " ✗"))
    print("| %s `%s` | %s |" % (name, face, " | ".join(cells)))
print()
print("White text with a 4 px Ink outline (HUD over backgrounds): %.1f between fill and outline" % contrast("#FFFFFF", INK))
