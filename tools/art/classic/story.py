"""The eleven story pictures, each drawn into a W x H rectangle from (0, 0), and the
texts under them."""

import math

from kit import (GREEN, GREEN_DARK, GREEN_LIGHT, MOSS, ORANGE, OUTLINE, WOOD, WOOD_DARK, WOOD_LIGHT, WOOL,
                 WOOL_SHADE, YELLOW, bumps_path, n)
import figures as F
import scenery as S

W, H = 1500, 840

TEXTS = [
    ("High on a mossy hill lies Mossbank,", "the sunniest little farm in the valley."),
    ("Its sheep are woolly, cheerful and brave,", "and they love clover more than anything."),
    ("In the old barn hangs the farm's treasure:", "fifty pictures of its happiest days."),
    ("While the pictures are whole, the moss", "stays green and the sun keeps shining."),
    ("But one night a wicked storm rolled in", "over the hills, grumbling and flashing."),
    ("Its wind burst into the barn and tore", "every picture into tiny pieces!"),
    ("The pieces flew far and wide, and without", "its pictures the farm began to fade."),
    ("Then the villains crept out of hiding:", "a fox, a wolf, a crow king and worse..."),
    ("\u201cWe can fix this!\u201d cried the sheep.", "\u201cPiece by piece, we'll mend every picture!\u201d"),
    ("But hurry: each picture must be whole", "before the time runs out."),
    ("Help the sheep of Mossbank bring back", "the pictures, and the farm will bloom again!"),
]


def at(p, x, y, s, fn, *args, flip=False, rot=0, **kw):
    p.open(x, y, s, rot=rot, flip=flip)
    fn(p, *args, **kw)
    p.close()


def cloud_at(p, x, y, w, **kw):
    p.open(x, y)
    F.cloud(p, w, **kw)
    p.close()


def panel1(p):
    S.landscape(p, W, H, far=0.5, mid=0.64, near=0.84)
    at(p, 1240, 170, 1, F.sun, 90)
    cloud_at(p, 330, 140, 260)
    cloud_at(p, 820, 100, 200)
    at(p, 760, 545, 0.95, F.barn, 380)
    at(p, 1060, 560, 0.85, F.tree, 360)
    at(p, 420, 590, 0.9, F.tree, 300)
    p.open(0, 0)
    F.fence(p, 180, 620, 690, 100, 80)
    p.close()
    at(p, 300, 790, 0.55, F.sheep)
    at(p, 620, 780, 0.5, F.sheep, flip=True)
    at(p, 1150, 800, 0.6, F.sheep)
    S.tufts_and_flowers(p, 60, W - 60, 830)


def panel2(p):
    S.landscape(p, W, H, far=0.42, mid=0.55, near=0.72)
    at(p, 200, 150, 1, F.sun, 70)
    cloud_at(p, 900, 120, 280)
    at(p, 420, 770, 1.05, F.sheep_front, "happy")
    at(p, 760, 800, 1.2, F.sheep, "cheer")
    at(p, 1170, 770, 1.0, F.sheep_front, "happy")
    at(p, 1000, 560, 0.55, F.sheep, "happy", flip=True)
    for i, (x, y) in enumerate([(140, 780), (260, 820), (600, 830), (980, 820), (1340, 800), (1420, 700)]):
        clover(p, x, y, 1 + (i % 2) * 0.3)


def clover(p, x, y, s=1.0):
    p.line("M%s,%s q6,30 -4,48" % (n(x), n(y)), GREEN_DARK, 5)
    for a in (-90, 30, 150):
        r = math.radians(a)
        p.circle(x + math.cos(r) * 15 * s, y + math.sin(r) * 15 * s, 15 * s, GREEN, width=4)
    p.circle(x, y - 30 * s, 10 * s, "#F2A2C0", width=3)


def barn_wall(p):
    p.rect(0, 0, W, H, WOOD, outline=False)
    for i in range(11):
        x = i * W / 10
        p.line("M%s,0 L%s,%s" % (n(x), n(x), n(H)), WOOD_DARK, 5)
    p.rect(0, 0, W, 70, WOOD_DARK, outline=False)
    p.rect(0, H - 120, W, 120, "#C9A25E", outline=False)
    for i in range(14):
        x = 40 + i * 110
        p.line("M%s,%s q20,-40 50,-10" % (n(x), n(H - 110)), "#E8C97A", 5)


def panel3(p):
    barn_wall(p)
    for i in range(3):
        for j in range(2):
            x, y = 300 + i * 450, 200 + j * 270
            p.line("M%s,%s L%s,%s L%s,%s" % (n(x - 60), n(y - 90), n(x), n(y - 140), n(x + 60), n(y - 90)),
                   OUTLINE, 4)
            p.circle(x, y - 140, 7, WOOD_LIGHT, width=3)
            p.open(x, y, rot=(-3 + 2 * i + j) * 1.0)
            F.mini_picture(p, 240, 150, i + j)
            p.close()
    at(p, 1250, 820, 0.95, F.sheep, "happy", flip=True)
    at(p, 250, 830, 0.8, F.sheep_front, "happy")


def panel4(p):
    S.landscape(p, W, H, far=0.55, mid=0.68, near=0.86)
    p.circle(750, 380, 330, p.radial([(0, YELLOW, 0.9), (0.6, YELLOW, 0.35), (1, YELLOW, 0)]), outline=False)
    p.open(750, 380, rot=-4)
    F.mini_picture(p, 380, 250, 0)
    p.close()
    for i in range(10):
        a = math.radians(i * 36 + 10)
        x, y = 750 + math.cos(a) * 300, 380 + math.sin(a) * 210
        sparkle(p, x, y, 18 + (i % 3) * 8)
    at(p, 1280, 150, 1, F.sun, 80)
    for x in (120, 420, 1080, 1380):
        p.path(bumps_path(x, 790, 90, 40, 8), MOSS, width=4)
        p.path(bumps_path(x - 10, 780, 60, 22, 6), "#88B03A", outline=False)
    at(p, 300, 800, 0.6, F.sheep, "cheer")
    at(p, 1200, 800, 0.6, F.sheep, "happy", flip=True)


def sparkle(p, x, y, r):
    q = []
    for i in range(8):
        a = math.radians(i * 45 - 90)
        rr = r if i % 2 == 0 else r * 0.35
        q.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    p.polygon(q, "#FFF3B0", width=3)


def panel5(p):
    S.landscape(p, W, H, S.STORMY, far=0.6, mid=0.72, near=0.87)
    F.raindrops(p, 60, 330, 1380, 320, 26)
    at(p, 760, 520, 0.62, F.storm_cloud)
    at(p, 1220, 650, 0.6, F.barn, 380)
    at(p, 260, 800, 0.7, F.sheep, "worried")
    at(p, 560, 810, 0.55, F.sheep, "shock", flip=True)


def panel6(p):
    barn_wall(p)
    p.rect(420, 150, 660, 690, "#2E3552", width=6)
    F.raindrops(p, 440, 170, 620, 400, 12)
    p.rect(330, 150, 90, 690, WOOD_LIGHT, width=6)
    p.rect(1080, 150, 90, 690, WOOD_LIGHT, width=6)
    for i in range(5):
        y = 240 + i * 110
        p.line("M%s,%s q180,-60 360,0 t360,0" % (n(360), n(y)), "#DCEAF2", 9, extra='stroke-opacity="0.8"')
    pieces = [(300, 260, 90, 20, ORANGE), (560, 420, 110, -30, GREEN), (840, 250, 100, 40, YELLOW),
              (1130, 420, 120, -15, "#7EC8E3"), (1330, 230, 90, 30, ORANGE), (700, 640, 80, 60, GREEN_LIGHT),
              (1000, 620, 95, -50, "#F2A2C0"), (180, 520, 80, -20, YELLOW)]
    for i, (x, y, s, rot, c) in enumerate(pieces):
        p.open(x, y, rot=rot)
        F.puzzle_piece(p, s, c, knobs=[(1, 1, -1, -1), (-1, 1, 1, -1), (1, -1, 1, 1), (0, 1, -1, 1)][i % 4])
        p.close()
    at(p, 1310, 830, 0.7, F.sheep, "shock", flip=True)


def panel7(p):
    S.landscape(p, W, H, S.GREY, far=0.5, mid=0.64, near=0.84)
    at(p, 1230, 170, 1, F.sun, 70, face=False)
    p.circle(1230, 170, 110, "#9AA3AD", outline=False, extra='fill-opacity="0.55"')
    at(p, 760, 545, 0.95, F.barn, 380, roof="#868A78", walls="#8A7F70", door="#6F675C",
       moss=("#9AA08E", "#8E937F"), window="#D6D3CB", trim="#D6D3CB")
    at(p, 1060, 560, 0.85, F.tree, 360, leaves=("#7F8A72", "#98A28A"))
    for i, (x, y, rot) in enumerate([(200, 200, 20), (480, 120, -30), (1000, 90, 45), (1400, 380, -10),
                                     (130, 460, 70), (650, 260, 15)]):
        p.open(x, y, rot=rot)
        F.puzzle_piece(p, 55, [ORANGE, GREEN, YELLOW, "#7EC8E3"][i % 4])
        p.close()
    at(p, 380, 800, 0.85, F.sheep, "sad")
    at(p, 1230, 810, 0.7, F.sheep_front, "sad", wool=("#CFCBC0", "#E4E1D8"))


def panel8(p):
    S.landscape(p, W, H, S.NIGHT, far=0.55, mid=0.7, near=0.86)
    # a crescent drawn as one shape, so nothing lighter than the sky covers the moon's dark side
    p.path("M1262,82 A70,70 0 1 0 1318,178 A62,62 0 1 1 1262,82 Z", "#FFF6CF", width=5)
    for i in range(18):
        x, y = 60 + (i * 0.618 % 1) * 1380, 40 + (i * 0.377 % 1) * 300
        p.circle(x, y, 4 + (i % 3) * 2, "#FFF6CF", outline=False)
    at(p, 330, 700, 0.42, F.fox)
    at(p, 750, 700, 0.42, F.wolf)
    at(p, 1150, 700, 0.38, F.crow_king)
    for x, w in ((190, 360), (500, 380), (820, 420), (1130, 380), (1340, 300)):
        at(p, x, 800, 1, F.bush, w, "#24402A", "#2F5233")
    for x, y in ((150, 600), (1000, 610), (1420, 640)):
        for dx in (-18, 18):
            p.ellipse(x + dx, y, 10, 7, YELLOW, outline=False)


def panel9(p):
    S.landscape(p, W, H, far=0.5, mid=0.62, near=0.8)
    at(p, 250, 150, 1, F.sun, 70)
    at(p, 1150, 460, 0.75, F.barn, 380)
    at(p, 450, 800, 1.1, F.sheep_front, "cheer")
    p.open(450, 470, rot=-12)
    F.puzzle_piece(p, 150, ORANGE)
    p.close()
    at(p, 800, 810, 0.9, F.sheep, "cheer")
    at(p, 1180, 800, 0.9, F.sheep_front, "happy")
    p.open(1330, 610, rot=18)
    F.puzzle_piece(p, 90, GREEN_LIGHT, knobs=(-1, 1, 1, -1))
    p.close()


def panel10(p):
    S.landscape(p, W, H, S.DUSK, far=0.6, mid=0.72, near=0.86)
    p.circle(1150, 500, 150, "#FFD23F", width=5)
    p.circle(1150, 500, 120, "#FFE27A", outline=False)
    S.hills(p, 0, 0, W, H, S.DUSK, far=0.66, mid=0.76, near=0.9)
    clock(p, 380, 320, 170)
    at(p, 900, 800, 0.9, F.sheep, "worried", pose="run")
    p.open(1080, 560, rot=25)
    F.puzzle_piece(p, 90, ORANGE)
    p.close()
    for i in range(3):
        p.line("M%s,%s l-90,0" % (n(690 - i * 30), n(640 + i * 45)), WOOL, 8, extra='stroke-opacity="0.8"')


def clock(p, cx, cy, r):
    p.circle(cx, cy, r * 1.08, WOOD, width=6)
    p.circle(cx, cy, r * 0.9, WOOL, width=5)
    for i in range(12):
        a = math.radians(i * 30)
        p.line("M%s,%s L%s,%s" % (n(cx + math.cos(a) * r * 0.72), n(cy + math.sin(a) * r * 0.72),
                                  n(cx + math.cos(a) * r * 0.82), n(cy + math.sin(a) * r * 0.82)), OUTLINE, 6)
    p.path("M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (n(cx), n(cy), n(cx), n(cy - r * 0.7), n(r * 0.7), n(r * 0.7),
                                                 n(cx + r * 0.7), n(cy)), ORANGE, outline=False,
           extra='fill-opacity="0.45"')
    p.line("M%s,%s L%s,%s" % (n(cx), n(cy), n(cx + r * 0.5), n(cy + r * 0.2)), OUTLINE, 10)
    p.line("M%s,%s L%s,%s" % (n(cx), n(cy), n(cx - r * 0.1), n(cy - r * 0.62)), OUTLINE, 8)
    p.circle(cx, cy, 12, ORANGE, width=4)
    for side in (-1, 1):
        p.circle(cx + side * r * 0.62, cy - r * 1.0, r * 0.22, YELLOW, width=5)


def panel11(p):
    # the rainbow stands behind the hills, its feet hidden in them, and has the house outline
    S.sky(p, 0, 0, W, H, S.DAY["sky"])

    def arc(r):
        return "M%s,%s A%s,%s 0 0 1 %s,%s" % (n(750 - r), n(700), n(r), n(r * 0.85), n(750 + r), n(700))
    p.line(arc(620 - 67.5), OUTLINE, 4 * 45 + 10, extra='stroke-linecap="butt"')
    for i, c in enumerate(("#F7931E", "#FFD23F", "#8CC63F", "#7EC8E3")):
        p.line(arc(620 - i * 45), c, 44, extra='stroke-linecap="butt"')
    S.hills(p, 0, 0, W, H, S.DAY, far=0.55, mid=0.68, near=0.84)
    p.open(750, 380, rot=3)
    F.mini_picture(p, 330, 220, 0)
    p.close()
    at(p, 300, 810, 0.95, F.sheep_front, "cheer")
    at(p, 620, 820, 0.85, F.sheep, "cheer", pose="jump")
    at(p, 1180, 810, 0.95, F.sheep_front, "cheer")
    for x, y in ((120, 120), (1380, 150), (250, 400), (1260, 420)):
        sparkle(p, x, y, 26)
    S.tufts_and_flowers(p, 40, W - 40, 830, ("#FFFDF5", "#FFD23F", "#F2A2C0"))


PANELS = [panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8, panel9, panel10, panel11]
