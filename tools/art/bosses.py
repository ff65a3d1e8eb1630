"""The twelve bosses, one per fifth level.  Drawn at enemy size and enlarged
with scaled(), so their outline keeps the common weight on screen.  All face
left.  Grand but friendly: crowns, armour and round spikes, no teeth."""
import math

import svgkit
from characters import (BLUSH, CREAM, MOUTH, TONGUE, WHITE, caveman_club, far, limb, longneck, raptor,
                        stegosaurus, stump_leg, triceratops)
from svgkit import (INK, W, add, blob, circle, dark, ed, ellipse, eye, group, light, line, path, rd, rect,
                    rounded_star, scaled, shade, shadow)

GOLD = "#FFC93C"
GOLD_D = "#E39B1C"
RUBY = "#F2545B"
SAPPHIRE = "#3D8BEA"
EMERALD = "#35C48A"
SILVER = "#CBD3E6"


def crown(cx, cy, w, h, rot=0, gems=(RUBY, SAPPHIRE, EMERALD)):
    """Five-point crown, base centred at (cx, cy)."""
    x0, x1 = -w / 2, w / 2
    pts = []
    for i in range(5):
        px = x0 + w * i / 4
        pts.append((px, -h))
        if i < 4:
            pts.append((px + w / 8, -h * 0.45))
    d = "M%s 0 " % svgkit.f(x0) + " ".join("L%s %s" % (svgkit.f(x), svgkit.f(y)) for x, y in pts) + " L%s 0 Z" % svgkit.f(x1)
    it = [path(d, svgkit.vg(light(GOLD, 0.3), GOLD_D))]
    it.append(path(rd(x0 - 4, -h * 0.28, w + 8, h * 0.34, h * 0.14), GOLD))
    for i in range(5):
        it.append(circle(x0 + w * i / 4, -h, h * 0.13, GOLD))
    for i, g in enumerate(gems):
        gx = x0 + w * (i + 1) / 4
        it.append(circle(gx, -h * 0.11, h * 0.11, g, INK, W * 0.7))
    return [group(it, "translate(%s %s) rotate(%s)" % (svgkit.f(cx), svgkit.f(cy), svgkit.f(rot)))]


def medal(cx, cy, r, col=GOLD):
    return [path("M%s %s L%s %s L%s %s Z" % (cx - r * 0.7, cy - r * 2.2, cx + r * 0.7, cy - r * 2.2, cx, cy), SAPPHIRE),
            circle(cx, cy, r, col),
            path(rounded_star(cx, cy, r * 0.62, r * 0.3), light(col, 0.5), None)]


def boss(n, s, build):
    def run():
        svgkit._pic.add(group(scaled(s, build), "scale(%s)" % svgkit.f(s)))
    add("bosses/boss%d.svg" % n, run)


# 1: the raptor chief, with a feathered headband and a medal
def boss1():
    c = dict(base="#F7787D", accent="#C9424D", belly="#FFE0E0")
    it = [path("M-6 -196 Q20 -262 52 -276 Q40 -236 10 -186 Z", "#FFD23F"),
          path("M-10 -194 Q0 -246 22 -268 Q22 -230 2 -190 Z", "#35C7B5", None)]
    it += raptor(c, False)
    it.append(path("M-98 -190 Q-50 -212 -4 -196 L-2 -178 Q-50 -194 -96 -172 Z", "#FFD23F"))
    it.append(circle(-50, -196, 7, "#35C7B5", INK, W * 0.7))
    it += medal(-14, -98, 14)
    return it


# 2: the triceratops knight in shining armour
def boss2():
    c = dict(base="#5DB8F0", accent="#2F7BC0", belly="#D6F1FF")
    it = triceratops(c, False)
    it.append(path("M-40 -152 Q40 -206 126 -150 Q136 -128 122 -112 Q40 -142 -30 -114 Q-48 -132 -40 -152 Z",
                   svgkit.vg(WHITE, SILVER, light(SILVER, 0.2))))
    it.append(path("M-26 -128 Q40 -160 112 -126", None, dark(SILVER, 0.25), 4))
    for x, y in ((-22, -140), (14, -162), (52, -172), (90, -160), (116, -136)):
        it.append(circle(x, y, 5, GOLD, INK, W * 0.6))
    # a plumed helmet between the horns
    it.append(path("M-100 -140 Q-96 -196 -60 -190 Q-80 -170 -80 -142 Z", RUBY))
    it.append(path("M-132 -142 Q-128 -176 -96 -176 Q-70 -174 -70 -142 Z", svgkit.vg(WHITE, SILVER)))
    it.append(path("M-126 -150 H-76", None, dark(SILVER, 0.3), 4))
    return it


# 3: the stegosaurus queen, golden plates and a tiara
def boss3():
    c = dict(base="#F98BB5", accent="#D95487", belly="#FFE3EE", plate=GOLD, plate2="#FFE27A")
    it = stegosaurus(c, False)
    it += crown(-160, -104, 56, 34, -8, (SAPPHIRE, EMERALD, SAPPHIRE))
    for i, x in enumerate(range(-132, -92, 10)):
        it.append(circle(x, -64 + (i % 2) * 2, 5, WHITE, INK, W * 0.5))
    return it


# 4: the long-neck giant with a cosy scarf and a crown
def boss4():
    c = dict(base="#3FCBB8", accent="#1F9384", belly="#D2F7F1")
    it = longneck(c, False)
    it.append(path("M-40 -282 Q0 -282 34 -248 Q30 -230 12 -232 Q-6 -256 -40 -258 Z", dark("#FF9A3C", 0.1)))
    it.append(path("M-88 -286 Q-60 -274 -32 -288 L-26 -260 Q-56 -246 -84 -260 Z", "#FF9A3C"))
    for x, y in ((-70, -270), (-48, -268), (4, -258), (20, -244)):
        it.append(circle(x, y, 4, "#FFF6E0", None))
    it += crown(-82, -364, 60, 40, -10)
    return it


# 5: the ankylosaurus tank, studded shell and a club tail
def boss5():
    base, shell, stud = "#E9A35B", "#B7763E", "#FFE3B0"
    it = shadow(40, 2, 200, 10)
    it.append(stump_leg(120, -54, far(base), 6, h=54, w=40))
    it.append(stump_leg(-50, -54, far(base), -6, h=54, w=40))
    it += blob(["M150 -92 C200 -98 238 -104 264 -108 L268 -82 C240 -76 200 -68 150 -62 Z",
                ed(288, -94, 28, 24), ed(276, -118, 11, 11), ed(300, -70, 11, 11), ed(310, -110, 10, 10)],
               shade(base, -130, -60))
    it.append(path(ed(20, -70, 150, 32), base))
    def shell_pt(t):
        # the shell outline is two cubic halves; t runs 0..1 over both
        segs = (((-130, -60), (-130, -150), (-50, -186), (30, -186)),
                ((30, -186), (120, -186), (176, -140), (176, -60)))
        p = segs[0] if t < 0.5 else segs[1]
        u = t * 2 if t < 0.5 else t * 2 - 1
        v = 1 - u
        pt = [v ** 3 * p[0][i] + 3 * v * v * u * p[1][i] + 3 * v * u * u * p[2][i] + u ** 3 * p[3][i] for i in (0, 1)]
        dv = [3 * v * v * (p[1][i] - p[0][i]) + 6 * v * u * (p[2][i] - p[1][i]) + 3 * u * u * (p[3][i] - p[2][i])
              for i in (0, 1)]
        return pt, math.degrees(math.atan2(dv[1], dv[0]))
    for t in (0.06, 0.2, 0.34, 0.5, 0.66, 0.8, 0.94):
        (x, y), ang = shell_pt(t)
        it.append(path("M-14 4 Q0 -30 14 4 Z", CREAM, tr="translate(%s %s) rotate(%s)" % (
            svgkit.f(x), svgkit.f(y), svgkit.f(ang))))
    it.append(path("M-130 -60 C-130 -150 -50 -186 30 -186 C120 -186 176 -140 176 -60 Q24 -36 -130 -60 Z",
                   shade(shell, -186, -50)))
    for row, (y, n, x0, x1) in enumerate(((-150, 4, -40, 110), (-112, 6, -96, 146), (-76, 7, -116, 158))):
        for i in range(n):
            x = x0 + (x1 - x0) * i / (n - 1)
            it.append(circle(x, y + (i % 2) * 4, 11 - row, stud, INK, W * 0.7))
    it.append(stump_leg(140, -50, base, -6, h=50, w=42))
    it.append(stump_leg(-30, -50, base, 6, h=50, w=42))
    it.append(path("M-170 -96 Q-168 -118 -150 -112 Z", CREAM))
    it.append(path("M-138 -100 Q-128 -124 -114 -108 Z", CREAM))
    it.append(path(ed(-156, -68, 44, 32), shade(base, -100, -36)))
    it.append(circle(-188, -72, 4, INK, None))
    it += eye(-156, -78, 16, (-1, 0.1))
    it.append(path("M-196 -52 Q-174 -40 -146 -50 Q-152 -34 -172 -36 Q-190 -40 -196 -52 Z", MOUTH, INK, 5))
    it.append(ellipse(-128, -54, 9, 5, BLUSH, None, op=0.5))
    it += crown(-154, -92, 62, 40, -6, (EMERALD, RUBY, EMERALD))
    return it


def big_leg(hx, hy, col, ang):
    d = [ed(0, 14, 32, 40), rd(-12, 30, 24, 50, 11), ed(-18, 82, 30, 12)]
    toes = [ellipse(x, 86, 7, 6, CREAM, INK, W * 0.6) for x in (-40, -26)]
    return group(blob(d, col) + toes, "translate(%d %d) rotate(%d)" % (hx, hy, ang))


# 6: the spinosaurus captain: a striped sail and a pirate hat
def boss6():
    base, acc, belly = "#3FA9C8", "#1F7794", "#D3F3FF"
    sail, sail2 = "#FF8A5C", "#FFC26B"
    it = shadow(30, 2, 150, 11)
    it.append(big_leg(44, -94, far(base), 8))
    # sail ribs follow the same curve as the sail
    sd = "M-46 -130 C-46 -280 130 -280 130 -130 Z"
    it.append(path(sd, sail))
    it.append(path("M-26 -134 C-26 -246 110 -246 110 -134 Z", sail2, None))
    it.append(path("M-4 -134 C-4 -206 88 -206 88 -134 Z", sail, None))

    def bez(t):
        p = ((-46, -130), (-46, -280), (130, -280), (130, -130))
        u = 1 - t
        return (u ** 3 * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t ** 3 * p[3][0],
                u ** 3 * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t ** 3 * p[3][1])
    for t in (0.2, 0.35, 0.5, 0.65, 0.8):
        x, y = bez(t)
        bx, by = 42 + (x - 42) * 0.3, -130 + (y + 130) * 0.3
        ex, ey = 42 + (x - 42) * 0.86, -130 + (y + 130) * 0.86
        it.append(line("M%s %s L%s %s" % (svgkit.f(bx), svgkit.f(by), svgkit.f(ex), svgkit.f(ey)), dark(sail, 0.3), 4))
    it += blob(["M60 -130 C140 -130 210 -116 256 -84 Q264 -72 250 -70 C200 -70 130 -76 60 -82 Z",
                ed(24, -118, 84, 56, -8),
                "M-34 -144 C-46 -160 -56 -172 -64 -182 L-22 -206 C-12 -186 0 -168 14 -154 Z",
                ed(-60, -190, 46, 36), rd(-186, -204, 140, 40, 20), ed(-176, -190, 20, 22)],
               shade(base, -230, -60))
    it.append(path("M-40 -92 Q20 -58 90 -84 Q60 -110 10 -112 Q-30 -110 -40 -92 Z", belly, None))
    for x, y, r in ((0, -150, 10), (40, -156, 9), (76, -140, 9), (120, -118, 7), (170, -104, 6), (-44, -206, 6)):
        it.append(circle(x, y, r, acc, None))
    it += limb("M-30 -110 Q-50 -96 -54 -78", base, 14)
    it.append(big_leg(10, -92, base, -8))
    it.append(circle(-178, -196, 4, INK, None))
    it += eye(-70, -200, 18, (-1, 0.1))
    it.append(path("M-182 -178 Q-130 -162 -80 -176 Q-92 -154 -126 -156 Q-168 -160 -182 -178 Z", MOUTH, INK, 5))
    it.append(path("M-150 -162 Q-128 -168 -106 -164 Q-120 -156 -140 -158 Z", TONGUE, None))
    it.append(ellipse(-40, -176, 10, 6, BLUSH, None, op=0.5))
    # tricorn hat with a golden star
    hat = "#5B3F8A"
    it.append(path("M-118 -216 Q-60 -250 -4 -214 Q-16 -276 -60 -280 Q-104 -276 -118 -216 Z", hat))
    it.append(path("M-124 -214 Q-60 -236 2 -212 Q-60 -224 -124 -214 Z", hat))
    it.append(path("M-112 -222 Q-60 -250 -10 -220", None, GOLD, 5))
    it.append(path(rounded_star(-60, -252, 13, 6), GOLD, INK, W * 0.7))
    return it


# 7: the pterodactyl ace, goggles up and scarf flying
def boss7():
    base, acc, belly = "#F7787D", "#C9424D", "#FFE0E0"
    wing = "#FF9F8F"
    wd = ("M14 -240 Q110 -330 236 -346 Q222 -300 190 -280 Q170 -292 150 -264 Q126 -276 108 -250"
          " Q86 -258 70 -232 Q46 -226 20 -214 Z")
    it = []
    it.append(path(wd, shade(far(wing), -346, -214), tr="translate(14 -236) rotate(28) scale(-0.9 0.9) translate(-14 236)"))
    it.append(path("M-6 -250 Q60 -260 130 -224 Q100 -210 70 -224 Q40 -232 -6 -232 Z", SAPPHIRE))
    it += limb("M0 -214 Q6 -190 0 -170", far(base), 10)
    it += limb("M22 -212 Q30 -188 26 -168", base, 10)
    it += blob([ed(12, -232, 52, 34, -12), ed(-46, -268, 36, 30),
                "M-30 -284 Q16 -314 52 -306 Q24 -284 -14 -264 Z"], shade(base, -310, -196))
    it.append(path("M-70 -280 Q-140 -274 -160 -262 Q-172 -252 -156 -246 Q-120 -238 -66 -250 Z", "#FFD23F"))
    it.append(path("M-156 -256 Q-120 -252 -72 -262", None, GOLD_D, 4))
    it.append(path("M-24 -212 Q16 -196 52 -222 Q30 -240 0 -238 Q-20 -234 -24 -212 Z", belly, None))
    it.append(path(wd, shade(wing, -346, -214)))
    it.append(line("M30 -232 Q120 -300 226 -338", dark(wing, 0.25), 4))
    it.append(path("M-30 -246 Q-10 -258 8 -250 L4 -234 Q-12 -240 -28 -230 Z", SAPPHIRE))
    # goggles pushed up on the forehead
    it.append(path("M-66 -290 Q-40 -306 -8 -290", None, "#7A4A2A", 8))
    for x in (-54, -24):
        it.append(circle(x, -296, 13, "#9BE7FF", INK, W))
        it.append(circle(x - 4, -300, 4, WHITE, None))
    it += eye(-52, -266, 15, (-1, 0.1))
    it.append(path("M-150 -250 Q-120 -242 -90 -248", None, INK, 4))
    it.append(ellipse(-30, -250, 8, 5, BLUSH, None, op=0.5))
    # it hovers low enough to be shot at; only its shadow touches the ground
    return shadow(20, 2, 110, 10, op=0.16) + [group(it, "translate(0 80)")]


# 8: the parasaurolophus bandleader with a trumpet crest
def boss8():
    base, acc, belly = "#FFD23F", "#E39B1C", "#FFF4C4"
    crest = "#FF8A3C"
    it = shadow(30, 2, 140, 11)
    it.append(big_leg(50, -94, far(base), 8))
    it += limb("M-26 -112 Q-50 -96 -56 -74", far(base), 14)
    it.append(path("M-86 -222 C-60 -266 -16 -284 22 -280 Q38 -272 24 -258 C-14 -258 -54 -238 -72 -206 Z", crest))
    it.append(line("M-74 -224 C-50 -254 -12 -268 18 -268", light(crest, 0.4), 5))
    it += blob(["M60 -134 C140 -134 200 -118 246 -86 Q254 -74 240 -72 C190 -72 130 -78 60 -84 Z",
                ed(30, -122, 92, 60, -8),
                "M-40 -150 C-54 -170 -66 -190 -74 -204 L-32 -222 C-24 -196 -6 -176 14 -160 Z",
                ed(-76, -210, 40, 32), ed(-120, -196, 32, 19)],
               shade(base, -244, -60))
    it.append(path("M-36 -96 Q30 -60 110 -88 Q80 -116 20 -118 Q-24 -116 -36 -96 Z", belly, None))
    for x, y, rot in ((0, -160, 20), (40, -168, 0), (80, -156, -20), (120, -132, -30), (166, -114, -30)):
        it.append(ellipse(x, y, 7, 16, acc, None, rot=rot))
    it += limb("M-34 -116 Q-58 -100 -64 -80", base, 14)
    it.append(big_leg(14, -92, base, -8))
    it.append(circle(-142, -200, 4, INK, None))
    it += eye(-82, -216, 16, (-1, 0.1))
    it.append(path("M-150 -186 Q-120 -176 -92 -186 Q-102 -168 -124 -170 Q-144 -174 -150 -186 Z", MOUTH, INK, 5))
    it.append(ellipse(-56, -192, 9, 5, BLUSH, None, op=0.5))
    # neckerchief with dots
    it.append(path("M-60 -176 Q-30 -168 -8 -178 L-2 -160 Q-20 -130 -44 -124 Q-56 -146 -66 -160 Z", SAPPHIRE))
    for x, y in ((-40, -162), (-24, -150), (-44, -142), (-20, -168)):
        it.append(circle(x, y, 3.5, WHITE, None))
    it += medal(10, -112, 12)
    return it


# 9: the woolly mammoth with a leafy crown
def boss9():
    base, fur, inner = "#A8704A", "#C48A5C", "#E8B48A"
    it = shadow(20, 2, 170, 10)
    it.append(stump_leg(100, -84, far(base), 6, h=84, w=52))
    it.append(stump_leg(-40, -84, far(base), -6, h=84, w=52))
    it.append(path("M150 -150 Q180 -140 186 -110", None, INK, 14))
    it.append(path(ed(188, -104, 10, 14), "#7A4A2A"))
    tufts = [ed(-80 + 34 * i, -78 + (i % 2) * 6, 20, 18) for i in range(8)]
    it += blob([ed(36, -150, 136, 90)] + tufts, shade(base, -240, -60))
    for x, y in ((-40, -210), (10, -226), (60, -222), (110, -200), (140, -160), (20, -180), (80, -170)):
        it.append(path("M%d %d q-8 10 0 20 M%d %d q-8 10 0 20" % (x - 6, y - 10, x + 8, y - 6), None, fur, 5))
    it.append(stump_leg(120, -80, base, -6, h=80, w=52))
    it.append(stump_leg(-20, -80, base, 6, h=80, w=52))
    it += blob([circle_d(-110, -180, 64), ed(-100, -236, 46, 30)], shade(base, -266, -116))
    it.append(path("M-134 -138 Q-200 -118 -222 -176 Q-196 -150 -138 -162 Z", CREAM))   # far tusk
    it += limb("M-156 -164 C-180 -110 -190 -70 -164 -60 C-142 -54 -138 -80 -152 -86", base, 30)
    it.append(path("M-120 -132 Q-186 -104 -214 -160 Q-186 -136 -124 -152 Z", CREAM))
    it.append(path(ed(-52, -176, 42, 54, -10), shade(base, -230, -122)))
    it.append(path(ed(-48, -172, 26, 36, -10), inner, None))
    it += eye(-128, -200, 16, (-1, 0.1))
    it.append(line("M-148 -224 Q-134 -232 -118 -226", INK, 5))
    it.append(ellipse(-96, -170, 10, 6, BLUSH, None, op=0.5))
    for i, ang in enumerate(range(-60, 61, 24)):
        r = math.radians(ang - 90)
        x, y = -100 + 50 * math.cos(r), -236 + 34 * math.sin(r)
        it.append(path("M0 0 Q-12 -18 0 -34 Q12 -18 0 0 Z", "#7CCB4B" if i % 2 else "#4EB04A",
                       tr="translate(%s %s) rotate(%d)" % (svgkit.f(x), svgkit.f(y), ang)))
    it.append(circle(-100, -272, 9, RUBY))
    return it


def circle_d(cx, cy, r):
    return ed(cx, cy, r, r)


# 10: the caveman chief, feathered crown and a necklace of shiny pebbles
def boss10():
    c = dict(tunic="#F5A142", spot="#8A5430")
    it = []
    for i, (ang, col) in enumerate(((-50, "#35C7B5"), (-25, RUBY), (0, "#FFD23F"), (25, SAPPHIRE), (50, "#7CCB4B"))):
        it.append(path("M0 0 Q-16 -40 0 -80 Q16 -40 0 0 Z", col, tr="translate(-8 -268) rotate(%d)" % ang))
    it += caveman_club(c, False)
    it.append(path(rd(-58, -290, 100, 22, 10), GOLD))
    for x, g in ((-36, RUBY), (-8, SAPPHIRE), (20, EMERALD)):
        it.append(circle(x, -279, 6, g, INK, W * 0.6))
    for i in range(7):
        t = i / 6
        x = -40 + 76 * t
        y = -168 + 26 * math.sin(math.pi * t)
        it.append(circle(x, y, 7, (RUBY, "#FFD23F", SAPPHIRE)[i % 3], INK, W * 0.7))
    return it


# 11: the dome-headed lava dino, warm spots and round spikes
def boss11():
    base, dome, spike, glow = "#F26B4F", "#FFB347", "#B8322F", "#FFE27A"
    it = shadow(30, 2, 130, 11)
    it.append(big_leg(44, -94, far(base), 8))
    for x, y, rot in ((-2, -184, -30), (30, -176, -10), (64, -166, 10), (100, -150, 20), (140, -130, 30),
                      (180, -114, 40), (216, -98, 50)):
        it.append(path("M-12 8 Q0 -26 12 8 Z", spike, tr="translate(%d %d) rotate(%d)" % (x, y, rot)))
    it += blob(["M60 -130 C140 -130 200 -116 246 -84 Q254 -72 240 -70 C190 -70 130 -76 60 -82 Z",
                ed(24, -118, 84, 58, -12),
                "M-30 -150 C-40 -164 -48 -176 -54 -186 L-14 -204 C-8 -184 2 -168 16 -156 Z",
                ed(-62, -190, 46, 38), ed(-104, -174, 28, 20)],
               shade(base, -236, -60))
    it.append(path("M-40 -92 Q20 -58 90 -84 Q60 -110 10 -112 Q-30 -110 -40 -92 Z", light(glow, 0.4), None))
    for x, y, r in ((0, -140, 9), (44, -150, 11), (84, -134, 8), (130, -112, 7), (30, -116, 6), (180, -96, 5)):
        it.append(circle(x, y, r + 5, glow, None, op=0.45))
        it.append(circle(x, y, r, glow, None))
    it += limb("M-30 -112 Q-52 -98 -56 -80", base, 14)
    it.append(big_leg(10, -92, base, -8))
    it.append(path(ed(-58, -222, 48, 36), svgkit.vg(light(dome, 0.35), dome)))
    for t in range(-170, 1, 34):
        r = math.radians(t)
        it.append(circle(-58 + 50 * math.cos(r), -214 + 34 * math.sin(r) * 0.7, 8, spike, INK, W * 0.7))
    it.append(path("M-86 -244 Q-70 -254 -52 -250", None, WHITE, 6, op=0.7))
    it.append(circle(-124, -180, 4, INK, None))
    it += eye(-74, -190, 17, (-1, 0.1))
    it.append(path("M-128 -164 Q-104 -152 -76 -162 Q-86 -144 -106 -146 Q-122 -150 -128 -164 Z", MOUTH, INK, 5))
    it.append(ellipse(-40, -166, 10, 6, BLUSH, None, op=0.5))
    return it


# 12: the golden dino emperor: cape, great crown and a star sceptre
def boss12():
    base, acc, belly = "#FFC93C", "#E39B1C", "#FFF4C4"
    cape = "#8A5BD6"
    it = shadow(30, 2, 140, 10)
    it.append(path("M-20 -190 Q100 -200 170 -40 Q120 -20 60 -34 Q20 -30 -10 -60 Z", shade(cape, -200, -30)))
    it.append(path("M150 -60 Q120 -40 60 -50", None, light(cape, 0.35), 5))
    it.append(big_leg(48, -94, far(base), 6))
    it += blob(["M70 -120 C150 -120 200 -100 240 -70 Q248 -58 234 -58 C190 -58 130 -64 70 -76 Z",
                ed(26, -120, 84, 62, -14),
                "M-26 -154 C-36 -168 -44 -180 -50 -190 L-6 -210 C0 -190 10 -172 22 -160 Z",
                ed(-60, -206, 56, 44), ed(-108, -186, 44, 32)],
               shade(base, -254, -60))
    it.append(path("M-44 -90 Q20 -56 96 -82 Q64 -112 10 -114 Q-34 -112 -44 -90 Z", belly, None))
    for x, y, r in ((10, -156, 10), (50, -154, 9), (86, -136, 8), (140, -104, 7), (190, -86, 6), (-14, -240, 7)):
        it.append(circle(x, y, r, acc, None))
    # a chain of office with a ruby
    it.append(path("M-36 -172 Q0 -136 36 -170", None, INK, 12))
    it.append(path("M-36 -172 Q0 -136 36 -170", None, GOLD_D, 6))
    it.append(circle(0, -150, 10, RUBY))
    it.append(circle(-3, -153, 3, WHITE, None))
    # sceptre in a tiny hand
    it.append(path("M-86 -14 L-100 -112", None, INK, 14))
    it.append(path("M-86 -14 L-100 -112", None, GOLD_D, 6))
    it.append(path(rounded_star(-102, -122, 19, 9), "#FFE27A"))
    it += limb("M-34 -116 Q-62 -94 -92 -88", base, 14)
    it.append(circle(-96, -88, 9, base))
    it.append(big_leg(12, -92, base, -6))
    it.append(circle(-140, -196, 4, INK, None))
    it += eye(-66, -214, 19, (-1, 0.1))
    it.append(line("M-92 -240 Q-74 -250 -56 -244", INK, 5))
    it.append(path("M-148 -170 Q-116 -158 -78 -170 Q-88 -148 -114 -150 Q-140 -154 -148 -170 Z", MOUTH, INK, 5))
    it.append(path("M-130 -158 Q-114 -162 -98 -158 Q-108 -152 -120 -153 Z", TONGUE, None))
    it.append(ellipse(-32, -182, 11, 7, BLUSH, None, op=0.5))
    it += crown(-58, -246, 74, 48, -8)
    return it


boss(1, 1.7, boss1)
boss(2, 1.55, boss2)
boss(3, 1.5, boss3)
boss(4, 1.3, boss4)
boss(5, 1.5, boss5)
boss(6, 1.65, boss6)
boss(7, 1.6, boss7)
boss(8, 1.7, boss8)
boss(9, 1.6, boss9)
boss(10, 1.6, boss10)
boss(11, 1.75, boss11)
boss(12, 1.85, boss12)
