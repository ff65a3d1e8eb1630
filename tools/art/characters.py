"""Heroes, dinosaurs and cavemen.  Ground at y = 0, design pixels.
Heroes face right; enemies face left, towards the hero."""
import svgkit
from svgkit import (INK, W, add, blob, circle, dark, ed, ellipse, eye, group, light, line, mix,
                    path, rd, rect, rounded_star, shade, shadow)

BLUSH = "#FF8FA3"
MOUTH = "#9A3445"
TONGUE = "#FF8A8A"
WHITE = "#FFFFFF"
CREAM = "#FFF6E0"


def limb(d, colour, width):
    """An outlined tube along a path: arms, necks, tails of cavemen.  Stroke
    widths are divided by the drawing scale, the tube's own width is not."""
    s = svgkit.SCALE
    return [path(d, None, INK, width * s + 2 * W), path(d, None, colour, width * s)]


def puff(cx, cy, s=1.0):
    """Muzzle puff: a bright soft burst with two little smoke balls."""
    return [
        path(rounded_star(cx, cy, 40 * s, 20 * s, 8, 0, 0.25), "#FFE27A", INK, W),
        circle(cx, cy, 14 * s, "#FFFBEA", None),
        circle(cx + 30 * s, cy - 30 * s, 9 * s, WHITE, INK, W * 0.8),
        circle(cx + 38 * s, cy + 24 * s, 7 * s, WHITE, INK, W * 0.8),
    ]


# ----------------------------------------------------------------- heroes

def hero_head(kind):
    """The hero's head alone: the last layer of the hero, and the progress
    marker."""
    girl = kind == "girl"
    skin = "#C98A5E" if girl else "#F6C9A0"
    skin_d = dark(skin, 0.18)
    hair = "#3A2230" if girl else "#8A5230"
    it = []
    if girl:
        # pigtails behind the head
        it.append(path(ed(-72, -196, 22, 34, 20), hair))
        it.append(path(ed(-60, -262, 20, 26, -30), hair))
    it.append(path(ed(-56, -210, 14, 18), skin))
    it.append(circle(6, -222, 70, skin))
    it.append(path("M-60 -216 Q-52 -206 -58 -200", None, skin_d, 4))
    # hair
    if girl:
        it.append(path("M-64 -206 C-84 -262 -40 -304 10 -298 C52 -296 82 -270 76 -232"
                       " Q60 -262 26 -252 Q6 -270 -10 -246 Q-30 -256 -44 -232 Q-50 -214 -52 -196 Z", hair))
        it.append(path(ed(-70, -232, 14, 11, -20), "#FFD23F"))  # bows
        it.append(path(ed(-48, -280, 14, 11, 30), "#FFD23F"))
        it.append(circle(-60, -256, 7, "#FF9A3C"))
    else:
        it.append(path("M-66 -210 C-82 -262 -54 -298 -26 -300 Q-22 -322 -6 -326 Q-2 -306 6 -300"
                       " Q20 -322 38 -318 Q28 -306 32 -296 C62 -290 84 -266 76 -236"
                       " Q62 -252 52 -230 Q44 -254 30 -232 Q20 -256 6 -236 Q-8 -254 -22 -236"
                       " Q-36 -246 -46 -226 Q-50 -212 -52 -198 Z", hair))
    # face, looking right
    it += eye(18, -212, 17, (1, 0.1))
    it += eye(54, -212, 15, (1, 0.1))
    it.append(line("M4 -240 Q16 -248 28 -242", INK, 5))
    it.append(line("M44 -240 Q56 -246 66 -238", INK, 5))
    it.append(ellipse(-6, -186, 11, 7, BLUSH, None, op=0.55))
    it.append(ellipse(68, -186, 7, 6, BLUSH, None, op=0.55))
    it.append(path("M24 -182 Q46 -184 64 -184 Q60 -160 42 -160 Q26 -162 24 -182 Z", MOUTH, INK, 5))
    it.append(path("M32 -166 Q42 -172 54 -166 Q46 -160 38 -161 Z", TONGUE, None))
    it.append(line("M74 -204 Q80 -198 74 -192", INK, 4))
    return it


def hero(kind, shoot):
    girl = kind == "girl"
    skin = "#C98A5E" if girl else "#F6C9A0"
    skin_d = dark(skin, 0.18)
    top = "#B45FE0" if girl else "#FF7A3D"
    bottom = "#7E3FC0" if girl else "#3D6FD1"
    shoe = "#FF6FA8" if girl else "#F2545B"
    hair = "#3A2230" if girl else "#8A5230"
    gun = "#35C7B5" if girl else "#FFB02E"
    gun2 = "#FFD23F" if girl else "#3DB2F5"
    it = []
    it += shadow(6, 2, 70, 10)
    # legs and shoes
    for x, c in ((-16, skin_d), (18, skin)):
        it.append(path(rd(x - 12, -64, 24, 52, 11), c))
    for x in (-16, 18):
        it.append(path(ed(x + 8, -13, 25, 14), shoe))
        it.append(path("M%d -9 Q%d -1 %d -6" % (x - 12, x + 8, x + 30), None, WHITE, 4))
    # back arm, behind the body, supports the blaster's nose
    it += limb("M-14 -138 Q40 -108 92 -106", skin_d, 22)
    it.append(circle(96, -106, 13, skin_d))
    if girl:
        # dress: a soft bell
        it.append(path("M-34 -150 Q-46 -110 -56 -72 Q0 -58 60 -72 Q50 -110 38 -150 Z", top))
        it.append(path("M-54 -82 Q0 -68 58 -82", None, light(top, 0.45), 5))
        it.append(path(rd(-36, -168, 74, 60, 26), top))
        it.append(circle(2, -130, 9, "#FFD23F"))
    else:
        it.append(path(rd(-40, -98, 80, 40, 14), bottom))
        it.append(path(rd(-44, -166, 88, 80, 30), top))
        it.append(path(rounded_star(-4, -126, 19, 9, 5, -90, 0.2), "#FFE27A", None))
    # the toy blaster
    gb = [
        path(rd(40, -118, 24, 40, 10), dark(gun, 0.15), tr="rotate(14 52 -98)"),
        path(rd(112, -140, 40, 24, 9), gun2),
        path(rd(30, -152, 90, 44, 20), shade(gun, -152, -108)),
        circle(60, -154, 15, "#BFF3FF"),
        circle(56, -158, 5, WHITE, None),
        path("M86 -146 V-114 M100 -146 V-114", None, dark(gun, 0.35), 5),
        circle(156, -128, 13, "#FF6FA8" if not girl else "#FF9A3C"),
        circle(152, -132, 4, WHITE, None),
    ]
    it.append(group(gb, "translate(0 16)"))
    if shoot:
        it += puff(190, -112)
    # front arm holds the grip
    it += limb("M18 -140 Q28 -94 56 -86", skin, 22)
    it.append(circle(58, -86, 14, skin))
    it.append(path(ed(-10 if girl else -8, -146, 20, 22), top))   # sleeve
    it += hero_head(kind)
    return it


for k in ("boy", "girl"):
    add("heroes/%s.svg" % k, lambda k=k: _emit(hero(k, False)), fit="hero-" + k)
    add("heroes/%s-shoot.svg" % k, lambda k=k: _emit(hero(k, True)), fit="hero-" + k)


def _emit(items):
    import svgkit
    svgkit._pic.add(items)


# ------------------------------------------------------------ dinosaurs

DINO_COLOURS = {
    "green": dict(base="#7CCB4B", accent="#4E9A32", belly="#E4F7B8"),
    "orange": dict(base="#FF9A3C", accent="#D9622B", belly="#FFE6B8"),
    "blue": dict(base="#5DB8F0", accent="#2F7BC0", belly="#D6F1FF"),
    "purple": dict(base="#A98BEA", accent="#7452C4", belly="#EEE4FF"),
    "yellow": dict(base="#FFD23F", accent="#E39B1C", belly="#FFF4C4"),
    "pink": dict(base="#F98BB5", accent="#D95487", belly="#FFE3EE"),
    "teal": dict(base="#3FCBB8", accent="#1F9384", belly="#D2F7F1"),
    "red": dict(base="#F7787D", accent="#C9424D", belly="#FFE0E0"),
}


def far(c):
    """Colour of limbs on the far side: a little darker, reads as depth."""
    return dark(c, 0.22)


def raptor_leg(hx, hy, col, ang):
    d = [ed(0, 12, 20, 28), rd(-9, 14, 18, 44, 8), ed(-12, 55, 21, 10)]
    return group(blob(d, col) + [line("M-26 52 L-28 58 M-16 50 L-17 58", INK, 3)],
                 "translate(%d %d) rotate(%d)" % (hx, hy, ang))


def raptor(c, step):
    base, acc, belly = c["base"], c["accent"], c["belly"]
    a = 14 if step else -14
    it = shadow(20, 2, 92, 10)
    it.append(raptor_leg(40, -66, far(base), -a))
    it += limb("M-22 -98 Q-40 -90 -44 -76", far(base), 12)
    body = shade(base, -190, -40)
    it += blob([
        "M50 -122 C96 -128 140 -146 176 -174 Q194 -184 188 -162 C166 -120 122 -88 64 -74 Z",  # tail
        ed(22, -96, 64, 48, -10),                                                          # body
        "M-36 -118 C-46 -136 -46 -150 -40 -160 L4 -158 C0 -140 6 -126 18 -116 Z",          # neck
        ed(-50, -166, 50, 40),                                                             # head
        ed(-92, -152, 36, 25, -6),                                                         # snout
    ], body)
    it.append(path("M-20 -64 Q30 -50 70 -72 Q40 -92 0 -96 Q-24 -92 -20 -64 Z", belly, None))
    for x, y, r in ((10, -136, 9), (38, -132, 7), (62, -122, 6), (100, -124, 6), (128, -138, 5)):
        it.append(circle(x, y, r, acc, None))
    # back bumps
    for x, y, rot in ((-12, -196, -40), (4, -178, -20), (20, -152, 0)):
        it.append(path(ed(x, y, 9, 13, rot), acc, INK, W * 0.7))
    it.append(raptor_leg(8, -66, base, a))
    it += limb("M-30 -100 Q-48 -92 -52 -80", base, 12)
    it.append(circle(-114, -156, 4, INK, None))
    it += eye(-56, -178, 17, (-1, 0.1))
    it.append(line("M-80 -200 Q-66 -208 -52 -204", INK, 5))
    it.append(path("M-124 -138 Q-100 -128 -70 -134 Q-78 -116 -98 -118 Q-116 -122 -124 -138 Z", MOUTH, INK, 5))
    it.append(path("M-108 -124 Q-96 -128 -84 -124 Q-92 -118 -102 -120 Z", TONGUE, None))
    it.append(ellipse(-36, -144, 10, 6, BLUSH, None, op=0.5))
    return it


def register_dino(kind, fn, colours):
    fitname = "dino-" + kind
    # The plain name is drawn in the first colour, which has no file of its own.
    for cname in [None] + colours[1:]:
        cc = DINO_COLOURS[cname or colours[0]]
        suffix = "" if cname is None else "-" + cname
        for step in (False, True):
            rel = "enemies/dino-%s%s%s.svg" % (kind, suffix, "-step" if step else "")
            add(rel, lambda cc=cc, step=step: _emit(fn(cc, step)), fit=fitname)


register_dino("raptor", raptor, ["green", "orange", "blue"])


def stump_leg(hx, hy, col, ang, h=62, w=40, nail=CREAM):
    """Short round leg with three toenails; pivot at the hip, foot at +h."""
    d = [rd(-w / 2, -6, w, h + 6, w * 0.42)]
    nails = [ellipse(x, h - 6, 7, 6, nail, INK, W * 0.6) for x in (-w / 2 + 8, -w / 2 + 20, -w / 2 + 32)]
    return group(blob(d, col) + nails, "translate(%d %d) rotate(%d)" % (hx, hy, ang))


def triceratops(c, step):
    base, acc, belly = c["base"], c["accent"], c["belly"]
    a = 8 if step else -8
    frill = light(acc, 0.25)
    it = shadow(10, 2, 150, 11)
    it.append(stump_leg(92, -60, far(base), a))
    it.append(stump_leg(-24, -60, far(base), -a))
    it += blob(["M120 -120 Q180 -108 206 -84 Q180 -70 116 -72 Z", ed(40, -108, 116, 66)], shade(base, -175, -40))
    it.append(path("M-52 -70 Q40 -38 140 -72 Q120 -92 40 -94 Q-30 -94 -52 -70 Z", belly, None))
    for x, y, r in ((10, -150, 12), (50, -160, 10), (88, -150, 11), (120, -128, 8), (30, -124, 7), (72, -128, 7)):
        it.append(circle(x, y, r, acc, None))
    it.append(stump_leg(108, -58, base, -a))
    it.append(stump_leg(-6, -58, base, a))
    # frill with scalloped rim
    import math
    bumps = [ed(-74 + 64 * math.cos(math.radians(t)), -140 + 64 * math.sin(math.radians(t)), 15, 15)
             for t in range(-200, 30, 32)]
    it += blob([ed(-74, -140, 64, 64)] + bumps, frill)
    it.append(circle(-74, -140, 46, light(frill, 0.3), None))
    for t in range(-190, 10, 36):
        x = -74 + 52 * math.cos(math.radians(t))
        y = -140 + 52 * math.sin(math.radians(t))
        it.append(circle(x, y, 6, acc, None))
    # horns behind the face, then the face
    it.append(path("M-96 -140 Q-104 -186 -100 -210 Q-84 -184 -74 -146 Z", CREAM))
    it += blob([ed(-112, -100, 54, 46), "M-150 -124 Q-190 -112 -186 -84 Q-172 -64 -144 -76 Z"],
               shade(base, -150, -50))
    it.append(path("M-130 -136 Q-160 -170 -170 -198 Q-140 -184 -110 -144 Z", CREAM))
    it.append(path("M-168 -116 Q-182 -134 -178 -150 Q-162 -138 -154 -118 Z", CREAM))
    it.append(circle(-176, -98, 4, INK, None))
    it += eye(-120, -116, 17, (-1, 0.1))
    it.append(line("M-142 -140 Q-128 -148 -112 -142", INK, 5))
    it.append(path("M-178 -80 Q-156 -66 -124 -76 Q-132 -58 -152 -60 Q-170 -64 -178 -80 Z", MOUTH, INK, 5))
    it.append(ellipse(-92, -84, 10, 6, BLUSH, None, op=0.5))
    return it


def stegosaurus(c, step):
    base, acc, belly = c["base"], c["accent"], c["belly"]
    a = 8 if step else -8
    plate = c.get("plate", light(acc, 0.15))
    plate2 = c.get("plate2", light(acc, 0.45))
    it = shadow(20, 2, 160, 11)
    it.append(stump_leg(100, -62, far(base), a))
    it.append(stump_leg(-40, -58, far(base), -a))
    # back plates, tallest in the middle, alternating shades
    plates = [(-84, -118, 22, 30, -40), (-52, -150, 28, 38, -28), (-10, -172, 32, 44, -10),
              (38, -176, 32, 44, 8), (82, -160, 28, 38, 24), (120, -134, 22, 30, 40), (150, -112, 16, 22, 54)]
    for i, (x, y, w, h, rot) in enumerate(plates):
        d = "M0 %s Q%s %s 0 %s Q%s %s 0 %s Z" % (h * 0.6, w, 0, -h, -w, 0, h * 0.6)
        it.append(path(d, plate if i % 2 == 0 else plate2, tr="translate(%d %d) rotate(%d)" % (x, y, rot)))
    # tail spikes, soft and rounded
    for x, y, rot in ((214, -126, 50), (232, -104, 80), (206, -92, 120)):
        it.append(path("M-9 0 Q0 -36 9 0 Z", CREAM, tr="translate(%d %d) rotate(%d)" % (x, y, rot)))
    it += blob([
        "M140 -118 C190 -124 222 -120 244 -108 Q226 -86 140 -76 Z",
        "M-110 -74 C-110 -150 -40 -164 30 -162 C110 -160 160 -124 162 -78 Q100 -50 20 -52 Q-60 -52 -110 -74 Z",
        "M-96 -100 Q-130 -100 -150 -92 L-140 -56 Q-110 -64 -86 -70 Z",
        ed(-160, -80, 38, 30),
    ], shade(base, -165, -40))
    it.append(path("M-70 -60 Q30 -34 140 -66 Q110 -84 30 -86 Q-40 -86 -70 -60 Z", belly, None))
    for x, y, r in ((-40, -120, 10), (0, -134, 12), (44, -134, 11), (86, -120, 10), (120, -100, 7), (20, -104, 7)):
        it.append(circle(x, y, r, acc, None))
    it.append(stump_leg(114, -60, base, -a))
    it.append(stump_leg(-22, -58, base, a))
    it.append(circle(-192, -86, 4, INK, None))
    it += eye(-164, -86, 15, (-1, 0.1))
    it.append(path("M-196 -68 Q-178 -56 -152 -64 Q-160 -50 -176 -52 Q-190 -56 -196 -68 Z", MOUTH, INK, 5))
    it.append(ellipse(-138, -70, 9, 5, BLUSH, None, op=0.5))
    return it


def longneck(c, step):
    base, acc, belly = c["base"], c["accent"], c["belly"]
    a = 7 if step else -7
    it = shadow(40, 2, 150, 11)
    it.append(stump_leg(120, -84, far(base), a, h=84, w=42))
    it.append(stump_leg(-6, -84, far(base), -a, h=84, w=42))
    it += blob([
        "M150 -150 C220 -150 262 -118 298 -70 Q256 -80 150 -92 Z",
        ed(60, -136, 112, 68),
        "M-40 -134 C-56 -200 -80 -260 -92 -318 L-46 -330 C-36 -270 -6 -210 26 -170 Z",
        ed(-84, -340, 46, 32, -8),
        ed(-118, -326, 28, 21),
    ], shade(base, -370, -60))
    it.append(path("M-14 -100 Q60 -68 150 -100 Q120 -118 60 -120 Q10 -120 -14 -100 Z", belly, None))
    for x, y, r in ((30, -176, 11), (72, -186, 12), (112, -170, 10), (140, -146, 7), (-44, -230, 8),
                    (-58, -276, 7), (-22, -188, 9), (-70, -360, 6)):
        it.append(circle(x, y, r, acc, None))
    it.append(stump_leg(138, -80, base, -a, h=80, w=42))
    it.append(stump_leg(12, -80, base, a, h=80, w=42))
    it.append(circle(-136, -330, 4, INK, None))
    it += eye(-92, -346, 15, (-1, 0.1))
    it.append(line("M-112 -368 Q-98 -376 -84 -370", INK, 5))
    it.append(path("M-142 -314 Q-122 -302 -98 -312 Q-106 -296 -122 -298 Q-136 -302 -142 -314 Z", MOUTH, INK, 5))
    it.append(ellipse(-70, -318, 9, 5, BLUSH, None, op=0.5))
    return it


register_dino("triceratops", triceratops, ["blue", "yellow", "green"])
register_dino("stegosaurus", stegosaurus, ["orange", "teal", "pink"])
register_dino("longneck", longneck, ["purple", "green", "yellow"])


# ------------------------------------------------------------- cavemen

CAVE_COLOURS = {
    "orange": dict(tunic="#F5A142", spot="#8A5430"),
    "blue": dict(tunic="#5DB8F0", spot="#2F6FA8"),
    "green": dict(tunic="#8ED15A", spot="#4E8A32"),
    "tan": dict(tunic="#D9A066", spot="#8A5430"),
    "purple": dict(tunic="#B48BE8", spot="#6D4AB0"),
    "red": dict(tunic="#F7787D", spot="#A8353F"),
}
CAVE_SKIN = "#EDB98E"
CAVE_HAIR = "#5A3522"


def cave_leg(hx, hy, col, ang, h=64):
    d = [rd(-12, -4, 24, h, 11), ed(-10, h + 2, 24, 12)]
    return group(blob(d, col), "translate(%d %d) rotate(%d)" % (hx, hy, ang))


def cave_head(cx, cy, stone):
    """Drawn around the head's centre, then moved into place."""
    sk = CAVE_SKIN
    it = [path(ed(50, 6, 13, 17), sk),          # ear, at the back of the head
          circle(0, 0, 60, sk)]
    if stone:
        # a topknot tied with a little bone
        it += blob(["M-58 -6 C-66 -60 -20 -76 10 -70 C56 -62 70 -20 58 10"
                    " Q40 -26 10 -30 Q-20 -42 -34 -26 Q-50 -30 -58 -6 Z",
                    ed(4, -84, 22, 18)], CAVE_HAIR)
        it.append(path(rd(-26, -92, 60, 14, 7), CREAM, tr="rotate(-12 4 -85)"))
        it.append(circle(-28, -90, 8, CREAM))
        it.append(circle(36, -98, 8, CREAM))
        it.append(path(rd(-26, -92, 60, 14, 7), CREAM, None, tr="rotate(-12 4 -85)"))
    else:
        it.append(path("M-58 -4 C-70 -50 -40 -74 -18 -72 L-14 -92 L2 -72 L16 -90 L24 -68 L44 -80 L40 -62"
                       " C70 -40 70 -10 60 12 Q44 -24 20 -30 Q4 -40 -14 -28 Q-30 -44 -40 -22"
                       " Q-52 -30 -58 -4 Z", CAVE_HAIR))
    # face looking left
    it += eye(-30, -2, 15, (-1, 0.1))
    it += eye(4, -2, 14, (-1, 0.1))
    it.append(path("M-50 -24 Q-14 -40 20 -24 Q18 -16 -14 -26 Q-46 -16 -50 -24 Z", CAVE_HAIR, INK, 4))
    # beard frames the smile
    it.append(path("M-52 22 Q-40 74 6 66 Q40 50 44 22 Q-4 40 -52 22 Z", CAVE_HAIR))
    it.append(path("M-44 28 Q-20 34 6 30 Q-16 58 -44 28 Z", MOUTH, INK, 5))
    it.append(rect(-28, 29, 12, 11, 3, WHITE, INK, 3))
    it.append(path(ed(-50, 16, 15, 13), dark(CAVE_SKIN, 0.06)))   # nose
    it.append(ellipse(22, 16, 9, 6, BLUSH, None, op=0.5))
    return [group(it, "translate(%d %d)" % (cx, cy))]


def tunic(tc, sc, x0, x1, top, hem):
    """Spotted hide tunic over one shoulder, zig-zag hem."""
    n = 6
    zz = []
    for i in range(n + 1):
        x = x1 - (x1 - x0) * i / n
        zz.append("L%s %s" % (round(x), hem + (10 if i % 2 else 0)))
    d = "M%d %d Q%d %d %d %d %s Q%d %d %d %d Q%d %d %d %d Z" % (
        x0 + 6, top + 20, x1 + 10, top - 8, x1, hem, " ".join(zz),
        x0 - 8, (top + hem) / 2, x0 + 6, top + 20, x0 + 6, top + 20, x0 + 6, top + 20)
    it = [path(d, tc)]
    import random
    rnd = random.Random(7)
    for _ in range(9):
        x = rnd.uniform(x0 + 14, x1 - 14)
        y = rnd.uniform(top + 34, hem - 14)
        it.append(ellipse(x, y, rnd.uniform(6, 9), rnd.uniform(4, 7), sc, None, rot=rnd.uniform(0, 180)))
    return it


def caveman_club(c, step):
    a = 14 if step else -14
    sk = CAVE_SKIN
    it = shadow(0, 2, 72, 10)
    it.append(cave_leg(14, -78, far(sk), -a))
    # club rests on the back shoulder
    it += blob(["M38 -156 L70 -262 Q78 -286 96 -280 Q120 -272 110 -246 L54 -150 Z",
                ed(90, -262, 32, 26, -70)], "#B87942")
    it.append(path("M82 -282 Q96 -270 104 -246", None, light("#B87942", 0.35), 5))
    it.append(circle(92, -232, 5, "#8A5430", None))
    it.append(circle(78, -262, 4, "#8A5430", None))
    it += limb("M24 -150 Q52 -148 50 -172", far(sk), 22)
    it.append(circle(48, -172, 14, far(sk)))
    it.append(cave_leg(-14, -78, sk, a))
    it.append(path(rd(-46, -176, 92, 112, 40), sk))
    it += tunic(c["tunic"], c["spot"], -50, 48, -176, -66)
    it += limb("M-32 -148 Q-56 -124 -60 -100", sk, 22)
    it.append(circle(-60, -98, 15, sk))
    it += cave_head(-8, -226, False)
    return it


def caveman_stone(c, step):
    a = 14 if step else -14
    sk = CAVE_SKIN
    it = shadow(0, 2, 78, 10)
    it.append(cave_leg(16, -76, far(sk), -a, 62))
    it += limb("M26 -146 Q50 -120 40 -100", far(sk), 22)
    it.append(circle(38, -98, 14, far(sk)))
    it.append(cave_leg(-16, -76, sk, a, 62))
    it.append(path(ed(0, -120, 58, 64), sk))   # round tummy
    it += tunic(c["tunic"], c["spot"], -58, 56, -176, -66)
    it += cave_head(-4, -224, True)
    # the pebble, ready for a playful toss
    it += limb("M-34 -146 Q-60 -128 -84 -130", sk, 22)
    stone = "#A9A4B8"
    it.append(group([
        path("M-112 -196 Q-116 -232 -82 -238 Q-46 -240 -42 -206 Q-40 -176 -76 -172 Q-108 -172 -112 -196 Z",
             shade(stone, -240, -172)),
        path("M-96 -224 Q-86 -230 -74 -226", None, light(stone, 0.5), 5),
        path("M-64 -196 L-58 -206 L-50 -204", None, dark(stone, 0.3), 4)], "translate(-22 50)"))
    it.append(circle(-88, -128, 14, sk))
    return it


def register_caveman(kind, fn, colours):
    # The plain name is drawn in the first colour, which has no file of its own.
    for cname in [None] + colours[1:]:
        cc = CAVE_COLOURS[cname or colours[0]]
        suffix = "" if cname is None else "-" + cname
        for step in (False, True):
            rel = "enemies/caveman-%s%s%s.svg" % (kind, suffix, "-step" if step else "")
            add(rel, lambda cc=cc, step=step: _emit(fn(cc, step)), fit="caveman-" + kind)


register_caveman("club", caveman_club, ["orange", "blue", "green"])
register_caveman("stone", caveman_stone, ["tan", "purple", "red"])
