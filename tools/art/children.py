"""The children's pictures for the profile picker: twelve animals, each on a
round badge of its own colour, so a child who cannot read yet finds its own.
Drawn in a 256 box; the outline is a little heavier than the characters'
because the picker shows them small (down to 64 px) when a class shares a
tablet."""
import math

import svgkit
from svgkit import INK, add, blob, circle, dark, ed, ellipse, eye, group, light, line, lgu, path, rgu, shade

SW = 7        # outline
IN = 5        # inner lines: smiles, creases
BLUSH = "#FF8FA3"
WHITE = "#FFFFFF"
CREAM = "#FFF6E0"
BEAK = "#FFB02E"
MOUTH = "#9A3445"


def emit(*items):
    svgkit._pic.add(items)


def o(d, fill):
    """An outlined shape with the pictures' outline weight."""
    return path(d, fill, INK, SW)


def tube(d, colour, width):
    """An outlined stroke: tentacles, trunks, stalks."""
    return [path(d, None, INK, width + 2 * SW), path(d, None, colour, width)]


def cheeks(x0, x1, y, rx=10, ry=6):
    return [ellipse(x0, y, rx, ry, BLUSH, None, op=0.55), ellipse(x1, y, rx, ry, BLUSH, None, op=0.55)]


def nudge(start, tr):
    """Move everything drawn since item `start` (a picture sitting off centre)."""
    items = svgkit._pic.items[start:]
    del svgkit._pic.items[start:]
    emit(group(items, tr))


def badge(colour):
    """The round coloured backing: a rim of the full colour around a paler
    centre, so the animal (drawn in the same colour family) stands out."""
    emit(circle(128, 128, 122, lgu([(0, light(colour, 0.12)), (1, dark(colour, 0.14))], 0, 6, 0, 250), INK, 6))
    emit(circle(128, 128, 106, rgu([(0, light(colour, 0.78)), (1, light(colour, 0.5))], 118, 104, 118), None))


def fox():
    c = "#F47A1F"
    badge("#FF8A2A")
    for s in (1, -1):
        x = lambda v: 128 + s * v  # noqa: E731
        emit(o("M%g 116 L%g 38 Q%g 30 %g 36 L%g 82 Z" % (x(-60), x(-70), x(-66), x(-58), x(-12)), c))
        emit(path("M%g 100 L%g 58 Q%g 54 %g 58 L%g 86 Z" % (x(-54), x(-61), x(-60), x(-57), x(-28)), "#6A3C3C", None))
    head = ("M128 74 C168 74 194 94 204 126 L224 150 Q202 154 194 164 C180 196 152 212 128 212"
            " C104 212 76 196 62 164 Q54 154 32 150 L52 126 C62 94 88 74 128 74 Z")
    emit(o(head, shade(c, 74, 212)))
    emit(path("M38 151 Q70 142 96 152 C110 158 120 156 128 148 C136 156 146 158 160 152 Q186 142 218 151"
              " Q200 158 194 166 C180 196 152 211 128 211 C104 211 76 196 62 166 Q56 158 38 151 Z", CREAM, None))
    emit(path(head, None, INK, SW))
    emit(eye(98, 126, 15, (0, 0.15)), eye(158, 126, 15, (0, 0.15)))
    emit(ellipse(128, 168, 14, 10, INK, None), ellipse(123, 164, 5, 3, WHITE, None, op=0.8))
    emit(line("M112 184 Q120 194 128 184 Q136 194 144 184", INK, IN))
    emit(cheeks(78, 178, 160))


def frog():
    c = "#4CB43A"
    badge("#3FAE4A")
    for x in (74, 182):
        emit(o(ed(x, 212, 26, 12), dark(c, 0.1)))
    emit(o(ed(128, 184, 66, 40), shade(c, 144, 224)))
    emit(path(ed(128, 198, 38, 20), "#D4F5BE", None))
    emit(blob([ed(128, 124, 90, 52), ed(84, 84, 32, 30), ed(172, 84, 32, 30)], shade(c, 52, 176)))
    for x, y, r in ((118, 104, 6), (138, 100, 4), (64, 132, 5), (192, 130, 6)):
        emit(circle(x, y, r, dark(c, 0.18), None))
    emit(eye(84, 84, 21, (0, 0.1)), eye(172, 84, 21, (0, 0.1)))
    emit(path("M76 132 Q128 164 180 132 Q166 170 128 170 Q90 170 76 132 Z", MOUTH, INK, IN))
    emit(path("M106 158 Q128 150 150 158 Q128 172 106 158 Z", "#FF8A8A", None))
    # plain blush turns muddy on green
    emit(ellipse(58, 146, 11, 7, "#FFB3C2", None, op=0.85), ellipse(198, 146, 11, 7, "#FFB3C2", None, op=0.85))


def owl():
    c = "#A0622F"
    badge("#9A6234")
    for x in (106, 150):
        emit(o(ed(x, 222, 13, 8), BEAK))
    body = ed(128, 142, 74, 84)
    emit(blob([body, "M62 100 L64 40 L112 66 Z", "M194 100 L192 40 L144 66 Z"], shade(c, 40, 226)))
    emit(path(ed(128, 176, 46, 44), "#F1D3A8", None))
    for x, y in ((110, 160), (134, 160), (122, 178), (146, 178), (110, 196), (134, 196)):
        emit(line("M%d %d q6 7 12 0" % (x - 6, y), dark(c, 0.15), 4))
    for s in (1, -1):
        emit(o("M%g 124 C%g 158 %g 196 %g 212 C%g 180 %g 150 %g 124 Z"
               % (128 + s * -66, 128 + s * -80, 128 + s * -70, 128 + s * -40, 128 + s * -52, 128 + s * -54,
                  128 + s * -66), dark(c, 0.12)))
    emit(blob([ed(98, 110, 34, 32), ed(158, 110, 34, 32)], "#F6DDB6"))
    emit(eye(98, 110, 21, (0, 0.1)), eye(158, 110, 21, (0, 0.1)))
    emit(o("M116 138 Q128 132 140 138 L128 160 Z", BEAK))
    emit(cheeks(72, 184, 140, 9, 6))


def _drop(x, y, angle):
    """A water drop pointing back at (x, y), leaning by angle degrees."""
    return ("M0 0 C-4 -10 -14 -20 -14 -32 C-14 -42 -7 -48 0 -48 C7 -48 14 -42 14 -32 C14 -20 4 -10 0 0 Z",
            angle, x, y)


def whale():
    c = "#3F8FE0"
    badge("#2F7FD6")
    # the spout: three drops fanning out of the blowhole
    for a in (-34, 0, 34):
        d, ang, x, y = _drop(168, 90, a)
        emit(path(d, "#BFE6FF", INK, 5, tr="translate(%d %d) rotate(%d) translate(0 -4)" % (x, y, ang)))
    body = ("M226 150 C226 108 194 88 150 88 C106 88 82 114 72 140 C66 154 58 150 54 138 L50 124"
            " C36 120 24 104 24 88 C38 94 48 98 56 106 C58 92 68 78 84 74 C84 94 76 112 66 124"
            " L70 150 C78 186 110 206 150 206 C196 206 226 188 226 150 Z")
    emit(o(body, shade(c, 74, 206)))
    emit(path("M80 170 C100 196 126 204 152 204 C190 204 214 190 222 166 C190 178 120 180 80 170 Z",
              "#D6EEFF", None))
    emit(path(body, None, INK, SW))
    for x in (130, 154, 178):
        emit(line("M%d 184 v14" % x, "#9CCBEF", 4))
    emit(line("M222 158 Q196 172 164 166", INK, IN))
    emit(eye(184, 134, 13, (0.3, 0.1)))
    emit(ellipse(196, 160, 9, 5, BLUSH, None, op=0.55))
    emit(ellipse(120, 108, 26, 8, WHITE, None, op=0.4, rot=-14))


def ladybug():
    c = "#E8343F"
    head = "#4A3A5C"
    badge("#D92B3A")
    for y, dx in ((110, 0), (146, 6), (182, 0)):
        emit(line("M128 %d L%d %d" % (y, 128 - 92 - dx, y + 8), INK, 8))
        emit(line("M128 %d L%d %d" % (y, 128 + 92 + dx, y + 8), INK, 8))
    for s in (1, -1):
        emit(line("M%g 48 Q%g 24 %g 22" % (128 + s * 12, 128 + s * 22, 128 + s * 36), INK, 5))
        emit(circle(128 + s * 36, 22, 7, head, INK, 4))
    emit(o(ed(128, 64, 38, 30), head))
    emit(eye(114, 60, 10, (0, 0.2)), eye(142, 60, 10, (0, 0.2)))
    emit(line("M118 78 Q128 86 138 78", WHITE, 4))
    emit(o(ed(128, 146, 78, 76), shade(c, 70, 222)))
    emit(line("M128 72 V222", INK, SW))
    for x, y, r in ((94, 116, 15), (162, 116, 15), (84, 164, 12), (172, 164, 12), (108, 198, 10), (148, 198, 10)):
        emit(circle(x, y, r, INK, None))
    emit(ellipse(92, 94, 20, 8, WHITE, None, op=0.45, rot=-30))


def _band(cx, cy, rx, ry, x0, x1, n=8):
    """A vertical stripe of an ellipse between x0 and x1, as a polygon path,
    so the stripes stay inside the body without a clip path."""
    xs = [x0 + (x1 - x0) * i / n for i in range(n + 1)]
    top = [(x, cy - ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))) for x in xs]
    bot = [(x, cy + ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))) for x in reversed(xs)]
    return "M" + " L".join("%.1f %.1f" % p for p in top + bot) + " Z"


def bee():
    c = "#FFD23F"
    badge("#F5C518")
    emit(o(ed(104, 76, 26, 40, -24), "#EAF6FF"), o(ed(148, 74, 24, 38, 22), "#EAF6FF"))
    emit(line("M104 60 Q102 80 110 96", "#A9D6F5", 4), line("M148 58 Q150 78 142 94", "#A9D6F5", 4))
    emit(o("M54 146 L28 154 L54 164 Z", INK))
    emit(o(ed(120, 152, 70, 50), shade(c, 102, 202)))
    for x0, x1 in ((72, 90), (104, 122), (136, 154)):
        emit(path(_band(120, 152, 70, 50, x0, x1), INK, None))
    emit(path(ed(120, 152, 70, 50), None, INK, SW))
    for s, tx in ((1, 200), (-1, 226)):
        emit(line("M%d 114 Q%d 88 %d 82" % (196 + (tx - 200) // 3, tx - 6, tx), INK, 5))
        emit(circle(tx, 80, 7, INK, None))
    emit(o(ed(198, 140, 34, 32), shade(c, 108, 172)))
    emit(eye(200, 134, 11, (0.3, 0.1)), eye(222, 134, 9, (0.3, 0.1)))
    emit(line("M196 156 Q208 166 222 154", INK, IN))
    emit(ellipse(184, 152, 8, 5, BLUSH, None, op=0.6))
    emit(ellipse(104, 118, 18, 6, WHITE, None, op=0.45, rot=-12))


def turtle():
    c = "#1FA898"
    skin = "#9ED36A"
    badge("#19A99B")
    start = len(svgkit._pic.items)
    for x in (62, 100, 150, 184):
        emit(o("M%d 164 V196 Q%d 208 %d 196 V164 Z" % (x - 14, x, x + 14), shade(skin, 164, 204)))
    emit(o("M42 170 L22 178 L44 184 Z", skin))
    emit(tube("M186 156 C200 150 204 136 208 124", skin, 26))
    emit(o(ed(214, 114, 33, 29), shade(skin, 85, 143)))
    emit(eye(222, 106, 13, (0.3, 0.1)))
    emit(line("M214 128 Q228 136 240 124", INK, IN))
    emit(ellipse(198, 124, 7, 4, BLUSH, None, op=0.6))
    shell = "M36 172 C36 104 78 66 124 66 C170 66 206 104 206 172 Z"
    emit(o(shell, shade(c, 66, 172)))
    hexa = [(124 + 26 * math.cos(math.radians(a)), 120 + 24 * math.sin(math.radians(a))) for a in range(0, 360, 60)]
    emit(path("M" + " L".join("%.1f %.1f" % p for p in hexa) + " Z", light(c, 0.25), dark(c, 0.35), 5))
    for (x, y), (ex, ey) in zip(hexa, ((204, 132), (176, 172), (72, 172), (42, 132), (86, 78), (162, 78))):
        emit(line("M%.1f %.1f L%d %d" % (x, y, ex, ey), dark(c, 0.35), 5))
    emit(path(svgkit.rd(30, 164, 184, 20, 10), dark(c, 0.2), INK, SW))
    emit(ellipse(96, 94, 24, 8, WHITE, None, op=0.4, rot=-28))
    nudge(start, "translate(124 132) scale(0.9) translate(-130 -128)")


def octopus():
    c = "#8A5BD6"
    badge("#7E4FCF")
    arms = ("M84 158 C62 172 40 170 34 154 C30 142 42 136 50 146",
            "M100 166 C94 196 72 210 58 202 C48 196 54 184 64 188",
            "M118 170 C118 200 110 220 94 224 C84 226 80 216 88 212")
    for d in arms:
        for s in (1, -1):
            tr = None if s == 1 else "translate(256 0) scale(-1 1)"
            emit(path(d, None, INK, 18 + 2 * SW, tr=tr))
    for d in arms:
        for s in (1, -1):
            tr = None if s == 1 else "translate(256 0) scale(-1 1)"
            emit(path(d, None, light(c, 0.08), 18, tr=tr))
    head = "M128 36 C182 36 206 76 204 116 C202 146 184 164 172 172 L84 172 C72 164 54 146 52 116 C50 76 74 36 128 36 Z"
    emit(o(head, shade(c, 36, 172)))
    emit(circle(92, 66, 9, light(c, 0.3), None), circle(166, 60, 6, light(c, 0.3), None),
         circle(180, 84, 5, light(c, 0.3), None))
    emit(eye(104, 106, 21, (0, 0.15)), eye(152, 106, 21, (0, 0.15)))
    emit(line("M112 142 Q128 156 144 142", INK, IN))
    emit(cheeks(74, 182, 136, 11, 7))


def rabbit():
    fur = "#FFFFFF"
    pink = "#FF9DB8"
    badge("#FF7FAE")
    for x, r in ((98, -10), (158, 10)):
        emit(o(ed(x, 70, 21, 54, r), lgu([(0, fur), (1, "#E9E4F0")], 0, 16, 0, 124)))
        emit(path(ed(x + (1 if r < 0 else -1), 76, 9, 38, r), pink, None))
    head = ed(128, 158, 72, 60)
    emit(o(head, lgu([(0, fur), (0.7, "#F6F3FA"), (1, "#E4DEEC")], 0, 98, 0, 218)))
    emit(eye(102, 146, 15, (0, 0.1)), eye(154, 146, 15, (0, 0.1)))
    emit(path("M118 168 Q128 164 138 168 Q134 178 128 180 Q122 178 118 168 Z", pink, INK, 4))
    emit(line("M128 180 V188 M128 188 Q120 198 110 190 M128 188 Q136 198 146 190", INK, IN))
    for s in (1, -1):
        for dy in (-6, 6):
            emit(line("M%d %d L%d %d" % (128 + s * 30, 180 + dy, 128 + s * 62, 176 + dy * 2.2), "#B8AFC8", 4))
    emit(cheeks(84, 172, 172, 12, 8))


def penguin():
    c = "#2E4A8C"
    badge("#27407E")
    for x in (102, 154):
        emit(o(ed(x, 222, 22, 10), BEAK))
    emit(o(ed(60, 150, 16, 42, 24), dark(c, 0.1)), o(ed(196, 150, 16, 42, -24), dark(c, 0.1)))
    emit(o(ed(128, 136, 68, 88), lgu([(0, light(c, 0.12)), (1, dark(c, 0.12))], 0, 48, 0, 224)))
    emit(path("M128 80 C106 60 70 72 78 112 C66 146 72 200 128 214 C184 200 190 146 178 112"
              " C186 72 150 60 128 80 Z", lgu([(0, WHITE), (1, "#E4E8F4")], 0, 66, 0, 214), None))
    emit(eye(108, 106, 14, (0, 0.1)), eye(148, 106, 14, (0, 0.1)))
    emit(o("M112 124 Q128 116 144 124 Q128 146 112 124 Z", BEAK))
    emit(cheeks(90, 166, 132, 9, 6))
    emit(ellipse(100, 66, 16, 6, WHITE, None, op=0.3, rot=-24))


def elephant():
    c = "#9AA0AE"
    badge("#8E95A4")
    for s in (1, -1):
        emit(o(ed(128 + s * -66, 122, 48, 58, s * -12), shade(c, 64, 180)))
        emit(path(ed(128 + s * -70, 124, 30, 40, s * -12), "#F5B8C4", None))
    trunk = "M128 128 V176 C128 206 140 218 158 216 C172 214 176 202 168 194"
    emit(path(trunk, None, INK, 30 + 2 * SW))
    emit(path(trunk, None, c, 30))
    emit(o(ed(128, 112, 58, 56), shade(c, 56, 168)))
    # the trunk runs out of the head without the head's outline across it (square ends)
    emit('<path d="M128 150 V178" fill="none" stroke="%s" stroke-width="30"/>' % c)
    for y in (184, 196):
        emit(line("M118 %d Q126 %d 134 %d" % (y, y + 3, y - 1), dark(c, 0.3), 4))
    emit(eye(104, 104, 14, (0, 0.1)), eye(152, 104, 14, (0, 0.1)))
    emit(line("M92 80 Q104 74 114 80", INK, IN), line("M142 80 Q152 74 164 80", INK, IN))
    emit(cheeks(92, 164, 132, 10, 6))


def _spiral(cx, cy, r0, turns=2.2, n=60):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = math.radians(-90 + 360 * turns * t)
        r = r0 * (1 - t * 0.88)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%.1f %.1f" % p for p in pts)


def snail():
    body = "#F7D98C"
    shell = "#9CCB2A"
    badge("#A6D12E")
    for x, y, tip in ((196, 120, (188, 66)), (214, 122, (226, 72))):
        emit(tube("M%d %d L%d %d" % (x, y, tip[0], tip[1] + 10), body, 10))
    foot = ("M34 204 C34 192 52 188 80 188 L168 188 C172 150 186 116 206 116 C226 116 236 134 234 158"
            " C232 192 218 208 192 210 L50 210 C40 210 34 208 34 204 Z")
    emit(o(foot, shade(body, 116, 210)))
    emit(eye(188, 66, 13, (0.2, 0.2)), eye(226, 72, 12, (0.2, 0.2)))
    emit(line("M204 158 Q216 168 228 156", INK, IN))
    emit(ellipse(198, 146, 8, 5, BLUSH, None, op=0.6))
    emit(o(ed(112, 134, 64, 62), rgu([(0, light(shell, 0.35)), (1, dark(shell, 0.12))], 100, 116, 72)))
    emit(line(_spiral(114, 138, 50), dark(shell, 0.4), 6))
    emit(ellipse(84, 94, 18, 7, WHITE, None, op=0.45, rot=-34))


for _n, (_name, _fn) in enumerate((("fox", fox), ("frog", frog), ("owl", owl), ("whale", whale),
                                   ("ladybug", ladybug), ("bee", bee), ("turtle", turtle),
                                   ("octopus", octopus), ("rabbit", rabbit), ("penguin", penguin),
                                   ("elephant", elephant), ("snail", snail)), 1):
    add("children/%02d-%s.svg" % (_n, _name), _fn, vb=(0, 0, 256, 256))
