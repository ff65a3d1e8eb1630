"""Interface pieces: the answer panel and its buttons, dialog buttons and
icons, stars, the clock, the progress bar, the dialog board and the level
ribbon.  Text is drawn by the game on top, so every text area is left plain."""
import math

import svgkit
from characters import hero_head
from svgkit import (INK, W, add, circle, dark, ed, ellipse, group, lg, lgu, light, line, path, rd, rect,
                    rg, rounded_star, scaled, vg)

CREAM = "#FFF6E0"
WOOD = "#C98B52"
WOOD_D = "#A86A3C"
GREEN = "#7CCB4B"
ORANGE = "#FFB02E"
BLUE = "#5DB8F0"
CORAL = "#F2545B"
YELLOW = "#FFD23F"
WHITE = "#FFFFFF"


def emit(items):
    svgkit._pic.add(items)


def face_button(w, h, col, lip=12, r=None):
    """A raised rounded button: darker base lip, face with a soft top-to-
    bottom gradient and a highlight band near the top edge, centre plain."""
    r = r if r is not None else min(40, h * 0.3)
    return [path(rd(0, lip, w, h - lip, r), dark(col, 0.28)),
            path(rd(0, 0, w, h - lip, r), vg(light(col, 0.3), col, light(col, 0.1))),
            path(rd(r * 0.6, 8, w - r * 1.2, (h - lip) * 0.16, (h - lip) * 0.08), WHITE, None, op=0.45)]


# ------------------------------------------------------------ answer panel

PANEL_W, PANEL_H = 1920, 320
# Equation strip across the top, the three answer buttons in a row below it.
SLATE = (460, 18, 1000, 118)
BUTTONS_X = (280, 760, 1240)
BUTTON_Y = 148
ANSWER_W, ANSWER_H = 400, 160


def ui_panel():
    it = [path(rd(6, 8, 1908, 380, 48), lgu([(0, light(WOOD, 0.12)), (1, WOOD_D)], 0, 8, 0, PANEL_H))]
    it.append(path("M54 24 H1866", None, light(WOOD, 0.35), 6))
    for y, x0, x1 in ((74, 40, 420), (74, 1500, 1880), (124, 40, 420), (124, 1500, 1880), (236, 30, 250),
                      (236, 1670, 1890), (312, 20, 1900)):
        it.append(path("M%d %d Q%d %d %d %d" % (x0, y, (x0 + x1) / 2, y + 6, x1, y), None, dark(WOOD, 0.12), 4))
    for x in BUTTONS_X:
        it.append(path(rd(x - 8, BUTTON_Y - 4, ANSWER_W + 16, ANSWER_H + 10, 44), dark(WOOD_D, 0.3), None, op=0.35))
    x, y, w, h = SLATE
    it.append(path(rd(x, y + 8, w, h, 36), dark(WOOD_D, 0.3), None, op=0.35))
    it.append(path(rd(x, y, w, h, 36), vg("#FFFDF5", CREAM)))
    it.append(path(rd(x + 12, y + 12, w - 24, h - 24, 26), None, "#F0DFC0", 4))
    for bx, by in ((36, 60), (1884, 60), (36, 290), (1884, 290)):
        it.append(circle(bx, by, 8, light(WOOD, 0.2), dark(WOOD_D, 0.3), 4))
    emit(it)


ANSWER_VB = (-24, -24, ANSWER_W + 48, ANSWER_H + 48)


def ui_answer():
    emit(face_button(ANSWER_W, ANSWER_H, "#FFE9C2", lip=14, r=40))
    # the face is lighter than the lip colour suggests
    emit(path(rd(0, 0, ANSWER_W, ANSWER_H - 14, 40), vg("#FFFFFF", CREAM, "#FFFBF0")))
    emit(path(rd(24, 8, ANSWER_W - 48, 26, 13), WHITE, None, op=0.7))


def ui_answer_right():
    g = "#4EB04A"
    for k, op in ((22, 0.14), (15, 0.22), (8, 0.34)):
        emit(path(rd(-k, -k, ANSWER_W + 2 * k, ANSWER_H + 2 * k, 40 + k), "#8CF07A", None, op=op))
    emit(path(rd(0, 14, ANSWER_W, ANSWER_H - 14, 40), dark(g, 0.3)))
    emit(path(rd(0, 0, ANSWER_W, ANSWER_H - 14, 40), vg("#F2FFE8", "#D4F5BE", "#E6FCD8")))
    emit(path(rd(9, 9, ANSWER_W - 18, ANSWER_H - 32, 32), None, g, 6))
    emit(path(rd(30, 16, ANSWER_W - 60, 22, 11), WHITE, None, op=0.7))
    emit(circle(ANSWER_W - 14, 4, 24, g))
    emit(path("M%d 4 L%d 14 L%d -8" % (ANSWER_W - 26, ANSWER_W - 17, ANSWER_W - 2), None, WHITE, 7))


def ui_button(col):
    return lambda: emit(face_button(400, 140, col))


def ui_button_round():
    emit(circle(0, 8, 70, dark(ORANGE, 0.28)))
    emit(circle(0, 0, 70, vg(light(ORANGE, 0.3), ORANGE)))
    emit(ellipse(0, -44, 38, 12, WHITE, None, op=0.45))


def ui_pause():
    emit(circle(0, 8, 60, dark(BLUE, 0.28)))
    emit(circle(0, 0, 60, vg(light(BLUE, 0.3), BLUE)))
    emit(ellipse(0, -38, 32, 10, WHITE, None, op=0.45))
    emit(path(rd(-24, -26, 16, 52, 7), WHITE))
    emit(path(rd(8, -26, 16, 52, 7), WHITE))


# ------------------------------------------------------------------- icons
# All icons share a 100x100 box, white with the ink outline, so they sit on
# any button face and the off-mark lies over music and sound exactly.

ICON_VB = (0, 0, 100, 100)


def icon_play():
    emit(path("M34 20 Q28 17 28 24 V76 Q28 83 34 80 L80 55 Q86 50 80 45 Z", WHITE))


def icon_home():
    emit(path("M50 14 L90 48 Q94 53 88 53 H82 V82 Q82 88 76 88 H60 V66 Q60 62 56 62 H44 Q40 62 40 66 V88"
              " H24 Q18 88 18 82 V53 H12 Q6 53 10 48 Z", WHITE))
    emit(path(rd(66, 18, 12, 22, 4), WHITE))


def icon_restart():
    # an arrow running clockwise round a ring, head at the top
    cx, cy, r = 48, 54, 27
    t0, t1 = math.radians(40), math.radians(-92)
    sx, sy = cx + r * math.cos(t0), cy + r * math.sin(t0)
    ex, ey = cx + r * math.cos(t1), cy + r * math.sin(t1)
    d = "M%.1f %.1f A%d %d 0 1 1 %.1f %.1f" % (sx, sy, r, r, ex, ey)
    emit(path(d, None, INK, 12 + 2 * W))
    emit(path(d, None, WHITE, 12))
    dx, dy = math.cos(t1 + math.pi / 2), math.sin(t1 + math.pi / 2)
    px, py = -dy, dx
    tip = (ex + dx * 26, ey + dy * 26)
    b1 = (ex - dx * 2 + px * 18, ey - dy * 2 + py * 18)
    b2 = (ex - dx * 2 - px * 18, ey - dy * 2 - py * 18)
    emit(path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (tip + b1 + b2), WHITE))


def icon_next():
    emit(path("M18 40 H50 V24 Q50 17 56 22 L86 46 Q90 50 86 54 L56 78 Q50 83 50 76 V60 H18 Q12 60 12 54"
              " V46 Q12 40 18 40 Z", WHITE))


def icon_music():
    emit(path("M36 26 L80 16 V64", None, INK, 10 + 2 * W))
    emit(path("M36 70 V26", None, INK, 10 + 2 * W))
    emit(path(ed(28, 72, 14, 11, -20), WHITE))
    emit(path(ed(72, 66, 14, 11, -20), WHITE))
    emit(path("M36 26 L80 16 V64 M36 70 V26", None, WHITE, 10))
    emit(path(ed(28, 72, 14, 11, -20), WHITE, None))
    emit(path(ed(72, 66, 14, 11, -20), WHITE, None))


def icon_sound():
    emit(path("M12 38 H28 L46 22 Q52 18 52 25 V75 Q52 82 46 78 L28 62 H12 Q8 62 8 58 V42 Q8 38 12 38 Z", WHITE))
    for r in (12, 25):
        d = "M%s %s A%d %d 0 0 1 %s %s" % (60 + r * 0.3, 50 - r * 0.95, r, r, 60 + r * 0.3, 50 + r * 0.95)
        emit(path(d, None, INK, 7 + 2 * W))
        emit(path(d, None, WHITE, 7))


def icon_read_aloud():
    # a speech bubble with a plus in it, and the voice's two arcs beside it
    emit(path("M14 22 H56 Q64 22 64 30 V58 Q64 66 56 66 H34 L20 80 V66 H14 Q6 66 6 58 V30 Q6 22 14 22 Z", WHITE))
    emit(path("M35 34 V54 M25 44 H45", None, INK, 8))
    for r in (10, 21):
        d = "M%s %s A%d %d 0 0 1 %s %s" % (72 + r * 0.3, 44 - r * 0.95, r, r, 72 + r * 0.3, 44 + r * 0.95)
        emit(path(d, None, INK, 6 + 2 * W))
        emit(path(d, None, WHITE, 6))


def ui_speaker():
    # the answer panel's round button that says the question again
    emit(circle(0, 8, 60, dark(GREEN, 0.28)))
    emit(circle(0, 0, 60, vg(light(GREEN, 0.3), GREEN)))
    emit(ellipse(0, -38, 32, 10, WHITE, None, op=0.45))
    tr = "translate(-42 -40) scale(0.84)"
    emit(path("M12 38 H28 L46 22 Q52 18 52 25 V75 Q52 82 46 78 L28 62 H12 Q8 62 8 58 V42 Q8 38 12 38 Z", WHITE, tr=tr))
    for r in (12, 25):
        d = "M%s %s A%d %d 0 0 1 %s %s" % (60 + r * 0.3, 50 - r * 0.95, r, r, 60 + r * 0.3, 50 + r * 0.95)
        emit(path(d, None, INK, 7 + 2 * W, tr=tr))
        emit(path(d, None, WHITE, 7, tr=tr))


def icon_off():
    emit(path("M18 18 L82 82", None, INK, 12 + 2 * W))
    emit(path("M18 18 L82 82", None, CORAL, 12))


def icon_settings():
    # a gear: eight rounded teeth round a ring, a hole in the middle
    cx, cy, teeth = 50, 50, 8
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360.0 / (teeth * 4) - 90 + 360.0 / (teeth * 8))
        r = 42 if (i % 4) in (1, 2) else 31
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    emit(path("M" + " L".join(pts) + " Z", WHITE, INK, 4))
    emit(circle(cx, cy, 13, INK, None, op=0.55))


def icon_educators():
    # bars that rise, with a star over the highest: how the practice went
    emit(path(rd(10, 84, 80, 8, 4), WHITE))
    for i, (h, col) in enumerate(((26, WHITE), (42, WHITE), (60, WHITE))):
        x = 14 + i * 26
        emit(path(rd(x, 82 - h, 20, h, 5), col, INK, 3))
    emit(path(rounded_star(76, 16, 13, 6, 5, -90, 0.2), YELLOW, INK, 3))


def icon_erase():
    # the erase key: a tag pointing left with a cross on it
    emit(path("M36 22 H84 Q92 22 92 30 V70 Q92 78 84 78 H36 L8 50 Z", WHITE, INK, 4))
    emit(path("M50 36 L74 64 M74 36 L50 64", None, CORAL, 9))


# ------------------------------------------------------------------- stars

def star_full():
    emit(path(rounded_star(60, 62, 56, 28, 5, -90, 0.16), vg("#FFF0A0", "#FFB02E", "#FFD23F")))
    emit(path(rounded_star(60, 62, 40, 20, 5, -90, 0.16), None, WHITE, 4, op=0.35))
    emit(ellipse(46, 40, 10, 6, WHITE, None, op=0.8, rot=-30))


def star_empty():
    emit(path(rounded_star(60, 62, 56, 28, 5, -90, 0.16), vg("#E4DFEE", "#BDB4D0")))
    emit(path(rounded_star(60, 66, 36, 18, 5, -90, 0.16), "#9E93B8", None, op=0.35))


STAR_VB = (-2, -2, 124, 120)


# ------------------------------------------------------------ HUD pieces

def progress_bar():
    emit(path(rd(4, 6, 892, 48, 24), vg("#FFFDF5", "#F1E2C4")))
    emit(path(rd(20, 20, 860, 20, 10), "#D9C7A4", None))
    for i in range(1, 5):
        emit(circle(20 + 860 * i / 5, 30, 5, light("#D9C7A4", 0.4), None))


def progress_flag():
    emit(path("M10 78 V8", None, INK, 8 + 2 * W))
    emit(path("M10 78 V8", None, "#A86A3C", 8))
    emit(path("M14 10 Q40 2 62 14 Q48 24 62 36 Q40 44 14 36 Z", CORAL))
    emit(path(rounded_star(36, 23, 9, 4), YELLOW, None))
    emit(ellipse(10, 82, 16, 6, INK, None, op=0.25))


def progress_head(kind):
    def run():
        s = 0.42
        emit(group(scaled(s, lambda: hero_head(kind)), "scale(%s)" % s))
    return run


def clock():
    emit(ellipse(-58, 100, 22, 12, dark(CORAL, 0.25)))
    emit(ellipse(58, 100, 22, 12, dark(CORAL, 0.25)))
    for sx in (-1, 1):
        emit(path("M%d -70 L%d -92" % (sx * 54, sx * 66), None, INK, 10 + 2 * W))
        emit(path(ed(sx * 72, -92, 32, 24, sx * 30), vg(light(YELLOW, 0.3), "#FFB02E")))
    emit(path(rd(-12, -124, 24, 22, 8), "#FFB02E"))
    emit(circle(0, 4, 104, vg(light(CORAL, 0.25), dark(CORAL, 0.12))))
    emit(circle(0, 6, 82, "#FFFDF5"))
    for i in range(12):
        a = math.radians(i * 30)
        r = 70
        big = i % 3 == 0
        emit(circle(r * math.sin(a), 6 - r * math.cos(a), 5 if big else 3, "#C9B8A8" if not big else "#A8958A", None))
    emit(ellipse(-46, -52, 24, 10, WHITE, None, op=0.5, rot=-35))


def dialog_frame():
    emit(path(rd(8, 16, 1184, 776, 72), dark(WOOD_D, 0.3), None, op=0.5))
    emit(path(rd(8, 8, 1184, 772, 72), lgu([(0, light(WOOD, 0.15)), (1, WOOD_D)], 0, 8, 0, 780)))
    emit(path("M80 26 H1120", None, light(WOOD, 0.35), 6))
    emit(path(rd(58, 58, 1084, 672, 46), dark(WOOD_D, 0.35), None, op=0.5))
    emit(path(rd(58, 52, 1084, 672, 46), vg("#FFFDF5", CREAM)))
    emit(path(rd(76, 70, 1048, 636, 34), None, "#F0DFC0", 4))
    for x, y in ((34, 34), (1166, 34), (34, 752), (1166, 752)):
        emit(circle(x, y, 10, light(WOOD, 0.2), dark(WOOD_D, 0.3), 4))
    # a leafy sprig on the top corners
    for x, flip in ((40, 1), (1160, -1)):
        for ang, col in ((-20, "#7CCB4B"), (30, "#4EB04A"), (80, "#7CCB4B")):
            emit(path("M0 0 Q26 -22 62 0 Q26 22 0 0 Z", col, INK, W,
                      tr="translate(%d 44) scale(%d 1) rotate(%d)" % (x, flip, ang - 10)))


def level_caption():
    tail, tail_d = CORAL, dark(CORAL, 0.3)
    emit(path("M30 70 H200 V200 H30 L84 135 Z", tail))
    emit(path("M970 70 H800 V200 H970 L916 135 Z", tail))
    emit(path("M140 180 L200 200 V170 Z", tail_d))
    emit(path("M860 180 L800 200 V170 Z", tail_d))
    emit(path("M140 44 Q500 14 860 44 V180 Q500 150 140 180 Z", vg(light(YELLOW, 0.35), YELLOW, light(YELLOW, 0.15))))
    emit(path("M170 62 Q500 34 830 62", None, WHITE, 5, op=0.6))


add("ui/panel.svg", ui_panel, vb=(0, 0, PANEL_W, PANEL_H))
add("ui/answer-button.svg", ui_answer, vb=ANSWER_VB)
add("ui/answer-button-right.svg", ui_answer_right, vb=ANSWER_VB)
add("ui/button-green.svg", ui_button(GREEN), vb=(-6, -6, 412, 152))
add("ui/button-orange.svg", ui_button(ORANGE), vb=(-6, -6, 412, 152))
add("ui/button-blue.svg", ui_button(BLUE), vb=(-6, -6, 412, 152))
add("ui/button-round.svg", ui_button_round, vb=(-74, -74, 148, 156))
add("ui/pause.svg", ui_pause, vb=(-64, -64, 128, 136))
add("ui/speaker.svg", ui_speaker, vb=(-64, -64, 128, 136))
for name, fn in (("play", icon_play), ("home", icon_home), ("restart", icon_restart), ("next", icon_next),
                 ("music", icon_music), ("sound", icon_sound), ("off-mark", icon_off),
                 ("settings", icon_settings), ("educators", icon_educators), ("erase", icon_erase),
                 ("read-aloud", icon_read_aloud)):
    add("ui/%s.svg" % name, fn, vb=ICON_VB)
add("ui/star-full.svg", star_full, vb=STAR_VB)
add("ui/star-empty.svg", star_empty, vb=STAR_VB)
add("ui/progress-bar.svg", progress_bar, vb=(0, 0, 900, 60))
add("ui/progress-marker.svg", progress_flag, ground=False)
add("ui/progress-marker-boy.svg", progress_head("boy"), ground=False)
add("ui/progress-marker-girl.svg", progress_head("girl"), ground=False)
add("ui/clock.svg", clock, ground=False)
add("ui/dialog-frame.svg", dialog_frame, vb=(0, 0, 1200, 800))
add("ui/level-caption.svg", level_caption, vb=(20, 0, 960, 212))
