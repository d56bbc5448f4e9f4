"""Close-up and indoor scenes: the camera steps into the barn, the kitchen and the workshop,
or up to a sheep, a barn door, a picnic, the pond's edge and the beach. Each composer plans
the whole frame on the scene and names the small things a piece may be given when it comes
out too like another."""

import math

import buildings
import flora
import props
import sheep as sheep_mod
import sky as sky_mod
from svgkit import HEIGHT, WIDTH, darker, ellipse_path, f, lighter, mix, poly_path, rect_path, scallop_path

ACCENTS = props.ACCENTS


def _fill_with(scene, bands):
    """Lets the scene's refill pass draw a small thing where a piece needs it: bands lists,
    from the top down, the lowest y of a zone (wall, sky, sea, floor) and what belongs there."""
    def filler(x, y):
        makers = next((m for limit, m in bands if y < limit), bands[-1][1])
        make = scene.rng.choice(makers)
        scene.add(60 + y / 10000, lambda svg, g: make(svg, g, x, y))
    scene.closeup_filler = filler


def _wall_shelf(svg, rng, x, y):
    svg.shaded(rect_path(x - 90, y, 180, 18), "#6E4B3A", "#5A3C2E", rect_path(x - 90, y + 10, 180, 8))
    svg.line("M%s,%s l16,30 M%s,%s l-16,30" % (f(x - 70), f(y + 18), f(x + 70), f(y + 18)), color="#5A3C2E", width=8)
    props.jar(svg, x - 40, y, 0.55, rng.choice(ACCENTS))
    props.cup(svg, x + 45, y, 0.5, rng.choice(ACCENTS))
    return (x - 90, y - 70, x + 90, y + 50)


def _horseshoe(svg, rng, x, y):
    svg.path("M%s,%s a50,50 0 1 1 100,0 l-18,0 a32,32 0 1 0 -64,0 Z" % (f(x - 50), f(y)), "#7A7F86")
    for k in range(3):
        svg.path(ellipse_path(x - 41 + k * 10, y - 10 - k * 14, 3, 3), "#3F3F46", outline=False)
    return (x - 50, y - 52, x + 50, y)


def _hanging_pan(svg, rng, x, y):
    c = rng.choice(("#B87333", "#C98A4B", "#7A7F86"))
    svg.line("M%s,%s v30" % (f(x), f(y - 60)), width=4)
    svg.shaded(ellipse_path(x, y + 20, 50, 50), c, darker(c, 0.2), ellipse_path(x + 14, y + 34, 40, 38))
    svg.line("M%s,%s v-50" % (f(x), f(y - 30)), color=darker(c, 0.3), width=12)
    return (x - 50, y - 60, x + 50, y + 70)


def _straw(svg, rng, x0, y0, x1, y1, n):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        a = rng.uniform(-0.6, 0.6)
        length = rng.uniform(30, 70)
        svg.line("M%s,%s l%s,%s" % (f(x), f(y), f(math.cos(a) * length), f(math.sin(a) * length * 0.4)),
                 color=rng.choice(("#D9A83A", "#F2D27A", "#B8862A")), width=4)


def _wool_tuft(svg, rng, x, y, s):
    svg.shaded(scallop_path(x, y - 30 * s, 60 * s, 30 * s, 7, rng, depth=0.7), "#FFFDF5", "#E8E0CC",
               ellipse_path(x, y, 60 * s, 14 * s))
    return (x - 70 * s, y - 70 * s, x + 70 * s, y + 10 * s)


# --- the barn on shearing day ------------------------------------------------------------
def barn_interior(scene):
    def walls(svg, g):
        props.planks(svg, g, -10, -10, WIDTH + 10, 1020, "#9A5B34")
        return None
    scene.add(0, walls)

    def loft(svg, g):
        box = props.window_view(svg, g, 640, 70, 460, 300, sky_mod.SKIES["morning"], frame="#6E4B3A")
        svg.shaded(poly_path([(600, 40), (640, 70), (640, 392), (560, 440), (560, 20)]), "#B06A3A", "#8E5230",
                   rect_path(560, 240, 80, 200))
        svg.shaded(poly_path([(1140, 40), (1100, 70), (1100, 392), (1180, 440), (1180, 20)]), "#B06A3A", "#8E5230",
                   rect_path(1100, 240, 80, 200))
        return box
    scene.add(1, loft)

    def beams(svg, g):
        svg.shaded("M-20,470 L1780,470 L1780,540 L-20,540 Z", "#6E4B3A", "#5A3C2E", rect_path(-20, 515, 1800, 25))
        for x in (130, 1630):
            svg.shaded(rect_path(x - 45, 0, 90, 1040), "#6E4B3A", "#5A3C2E", rect_path(x + 15, 0, 30, 1040))
        svg.line("M-20,-20 L560,470 M1780,-20 L1180,470", color="#6E4B3A", width=56)
        svg.line("M-20,-20 L560,470 M1780,-20 L1180,470", color="#5A3C2E", width=10)
        for x in (300, 1460):
            svg.path(ellipse_path(x, 505, 12, 12), "#3F3F46")
        return (0, 0, WIDTH, 1040)
    scene.add(2, beams)

    def floor(svg, g):
        svg.shaded(rect_path(-10, 1000, WIDTH + 20, 340), "#E8C66A", "#D9A83A", rect_path(-10, 1180, WIDTH + 20, 160))
        svg.line("M-10,1000 H1780", width=6)
        _straw(svg, g, 0, 1010, WIDTH, HEIGHT, 260)
        return None
    scene.add(3, floor)

    def shelf(svg, g):
        svg.shaded(rect_path(1230, 640, 330, 26), "#6E4B3A", "#5A3C2E", rect_path(1230, 656, 330, 10))
        for k, c in enumerate(("#E8505B", "#5B7FD6", "#FFD23F", "#5DA130")):
            props.jar(svg, 1270 + k * 80, 640, 0.7 + 0.08 * (k % 2), c)
        svg.line("M1250,666 l30,40 M1540,666 l-30,40", color="#5A3C2E", width=10)
        return (1230, 540, 1560, 710)
    scene.add(4, shelf)
    scene.add(4.1, lambda svg, g: props.lantern(svg, 320, 540, 1.3))
    scene.add(4.1, lambda svg, g: props.lantern(svg, 1440, 540, 1.1))
    scene.add(4.2, lambda svg, g: props.pitchfork(svg, 1660, 1060, 1.6, lean=-8))
    scene.add(4.2, lambda svg, g: props.shears(svg, 1420, 860, 0.9, rotate=30))

    def bales(svg, g):
        boxes = [flora.hay_bale(svg, x, y, s) for x, y, s in ((150, 1070, 2.6), (440, 1080, 2.5), (290, 840, 2.4))]
        _straw(svg, g, 0, 600, 600, 1080, 40)
        return (boxes[0][0], boxes[2][1], boxes[1][2], boxes[1][3])
    scene.add(5, bales)
    scene.add(5.5, lambda svg, g: props.cat(svg, 300, 625, 1.2, sleeping=True))
    scene.add(6, lambda svg, g: sheep_mod.sheep(svg, 900, 1200, 2.15, g, "stand", False, False, None, None, None,
                                                True))
    scene.add(6.1, lambda svg, g: sheep_mod.sheep(svg, 1420, 1180, 1.5, g, "look", True, True, ("straw", "#E8505B")))
    scene.add(6.2, lambda svg, g: props.bucket(svg, 560, 1270, 1.2, milk=True))
    scene.add(6.2, lambda svg, g: props.hen(svg, 1640, 1300, 1.3, g))
    scene.add(6.3, lambda svg, g: _wool_tuft(svg, g, 1150, 1290, 1.4))
    scene.add(6.3, lambda svg, g: _wool_tuft(svg, g, 330, 1290, 1.1))
    _fill_with(scene, [
        (1000, [lambda svg, g, x, y: props.frame_picture(svg, x - 60, y - 45, 120, 90, g, g.choice(("sheep", "sun", "flower"))),
              lambda svg, g, x, y: _wall_shelf(svg, g, x, y),
              lambda svg, g, x, y: _horseshoe(svg, g, x, y),
              lambda svg, g, x, y: props.lantern(svg, x, y - 80, 0.7)]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.hen(svg, x, y, 0.9, g, g.choice(("#C8642C", "#FFFDF5", "#8B5A2B")), g.random() < 0.5),
              lambda svg, g, x, y: _wool_tuft(svg, g, x, y, 0.8),
              lambda svg, g, x, y: props.bucket(svg, x, y, 0.7, g.choice(("#9AA7B4", "#5B7FD6")))]),
    ])


# --- the kitchen at night ------------------------------------------------------------------
def kitchen(scene):
    def walls(svg, g):
        svg.path(rect_path(-10, -10, WIDTH + 20, 800), "#F4E3C1", outline=False)
        for _ in range(90):
            x, y = g.uniform(0, WIDTH), g.uniform(0, 760)
            c = g.choice(("#E8B9A0", "#C9D9A8", "#E8D08A"))
            for k in range(4):
                a = k * math.pi / 2 + 0.4
                svg.path(ellipse_path(x + math.cos(a) * 9, y + math.sin(a) * 9, 7, 7), c, outline=False)
        props.planks(svg, g, -10, 780, WIDTH + 10, 1120, "#6F9C8C", width=(60, 110))
        svg.shaded(rect_path(-10, 760, WIDTH + 20, 30), "#8B5A2B", "#6E4B3A", rect_path(-10, 778, WIDTH + 20, 12))
        return None
    scene.add(0, walls)

    def floor(svg, g):
        tiles = ("#C2452D", "#E8C4A8", "#B0573A", "#F4E3C1")
        rows = 5
        for r in range(rows):
            y0 = 1120 + r * 44 + r * r * 3
            y1 = 1120 + (r + 1) * 44 + (r + 1) * (r + 1) * 3
            cols = 9 - r
            for c in range(-1, cols + 1):
                x0 = c * WIDTH / cols + (r % 2) * WIDTH / cols / 2
                svg.path(rect_path(x0, y0, WIDTH / cols, y1 - y0), tiles[(c + r) % 2 + 2 * (g.random() < 0.2)])
        return None
    scene.add(1, floor)
    scene.add(1.5, lambda svg, g: props.rug(svg, g, 420, 1250, 300, 70, ("#5B7FD6", "#FFD23F", "#E8505B", "#2EB5A8")))

    def window(svg, g):
        box = props.window_view(svg, g, 1120, 150, 440, 380, sky_mod.SKIES["night"], night=True)
        for side in (-1, 1):
            x = 1120 - 70 if side < 0 else 1560 + 10
            d = "M%s,110 L%s,110 Q%s,360 %s,620 L%s,620 Q%s,360 %s,110 Z" % (
                f(x), f(x + 60), f(x + 30 - side * 40), f(x + 60), f(x), f(x + 30 - side * 10), f(x))
            svg.shaded(d, "#E8505B", "#C23B46", rect_path(x + 36, 100, 30, 540))
        svg.shaded(rect_path(1030, 90, 620, 30), "#8B5A2B", "#6E4B3A", rect_path(1030, 108, 620, 12))
        props.pot_plant(svg, 1240, 560, 0.7, g, bloom="#E8505B")
        props.pot_plant(svg, 1460, 560, 0.6, g, "#5B7FD6")
        return box
    scene.add(2, window)

    def stove(svg, g):
        glow = svg.radial_gradient([(0, "#FFB347", 0.55), (1, "#FFB347", 0.0)], 230, 880, 320, glow=True)
        svg.path(ellipse_path(230, 880, 320, 320), glow, outline=False, glow=True)
        svg.shaded(rect_path(60, 650, 340, 470), "#3F3F46", "#2E2E33", rect_path(300, 650, 100, 470))
        svg.path(rect_path(110, 820, 240, 150), "#2A2522")
        for k in range(3):
            svg.path("M%s,960 q20,-70 40,-10 q10,-50 30,0 Z" % f(140 + k * 70), "#F7931E", glow=True)
        svg.line("M110,895 h240", color="#7A7F86", width=10)
        svg.shaded(rect_path(180, 200, 100, 450), "#3F3F46", "#2E2E33", rect_path(250, 200, 30, 450))
        svg.path(rect_path(40, 630, 380, 30), "#7A7F86")
        props.teapot(svg, 150, 630, 0.9, "#2EB5A8")
        svg.path(rect_path(270, 590, 110, 40), "#7A7F86")
        return (40, 200, 420, 1120)
    scene.add(3, stove)

    def shelf(svg, g):
        svg.shaded(rect_path(470, 400, 520, 24), "#8B5A2B", "#6E4B3A", rect_path(470, 414, 520, 10))
        for k, c in enumerate(("#E8505B", "#FFD23F", "#9B59B6", "#F7931E", "#5DA130", "#5B7FD6")):
            props.jar(svg, 510 + k * 84, 400, 0.62 + 0.1 * (k % 3), c)
        for k, c in enumerate(("#B87333", "#C98A4B", "#A0612B")):
            x = 540 + k * 170
            svg.line("M%s,470 v40" % f(x), width=4)
            svg.shaded(ellipse_path(x, 560, 56 - k * 6, 56 - k * 6), c, darker(c, 0.2), ellipse_path(x + 16, 576, 44, 40))
            svg.line("M%s,610 v60" % f(x), color=darker(c, 0.3), width=14)
        svg.line("M470,470 h520", color="#8B5A2B", width=10)
        return (470, 290, 990, 680)
    scene.add(3, shelf)
    scene.add(3, lambda svg, g: props.clock(svg, 760, 170, 1.0, hours=9))
    scene.add(3, lambda svg, g: props.frame_picture(svg, 470, 90, 160, 120, g, "sun"))
    scene.add(3, lambda svg, g: props.frame_picture(svg, 900, 80, 110, 150, g, "flower"))

    def table(svg, g):
        svg.line("M560,960 L540,1200 M1380,960 L1400,1200 M700,960 L690,1160 M1240,960 L1250,1160",
                 color="#6E4B3A", width=26)
        cloth = "M500,880 L1440,880 L1470,1010 Q1400,1040 1330,1010 Q1250,1040 1170,1010 Q1090,1040 1010,1010 " \
                "Q930,1040 850,1010 Q770,1040 690,1010 Q610,1040 530,1010 Q500,1030 470,1010 Z"
        svg.path(cloth, "#FFFDF5")
        cid = svg.new_id("c")
        svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, cloth))
        svg.raw('<g clip-path="url(#%s)">' % cid)
        for k in range(12):
            svg.path(rect_path(470 + k * 84, 860, 42, 200), "#E8505B", outline=False, extra='opacity="0.75"')
        for k in range(4):
            svg.path(rect_path(460, 880 + k * 42, 1020, 21), "#E8505B", outline=False, extra='opacity="0.45"')
        svg.raw("</g>")
        svg.path(cloth, "none")
        return (470, 880, 1470, 1200)
    scene.add(6, lambda svg, g: sheep_mod.sheep(svg, 880, 1000, 1.7, g, "look", False, False, ("beanie", "#5B7FD6"),
                                                "#FFD23F"))
    scene.add(7, table)
    scene.add(8, lambda svg, g: props.pie(svg, 700, 900, 1.1, "#9B3B8C"))
    scene.add(8, lambda svg, g: props.teapot(svg, 1000, 895, 0.9, "#F7931E"))
    scene.add(8, lambda svg, g: props.cup(svg, 1180, 900, 0.9, "#5B7FD6"))
    scene.add(8, lambda svg, g: props.cup(svg, 1330, 905, 0.8, "#5DA130"))
    scene.add(8, lambda svg, g: props.jar(svg, 1410, 890, 0.8, "#FFD23F"))
    scene.add(8.5, lambda svg, g: props.lantern(svg, 920, -10, 1.4))
    scene.add(9, lambda svg, g: sheep_mod.sheep(svg, 1560, 1250, 1.2, g, "stand", True, False, None, "#E8505B"))
    scene.add(9, lambda svg, g: props.cat(svg, 420, 1240, 1.2, "#6A625C", sleeping=True))
    scene.add(9, lambda svg, g: props.basket(svg, 1150, 1300, 1.1, "#FFFDF5"))
    _fill_with(scene, [
        (900, [lambda svg, g, x, y: props.frame_picture(svg, x - 60, y - 45, 120, 90, g, g.choice(("sheep", "sun", "flower"))),
              lambda svg, g, x, y: _wall_shelf(svg, g, x, y),
              lambda svg, g, x, y: _hanging_pan(svg, g, x, y)]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.cat(svg, x, y, 0.7, g.choice(("#F7931E", "#6A625C", "#FFFDF5")), g.random() < 0.5),
              lambda svg, g, x, y: props.basket(svg, x, y, 0.6, g.choice(ACCENTS)),
              lambda svg, g, x, y: props.pot_plant(svg, x, y, 0.6, g, g.choice(("#C8642C", "#5B7FD6")), g.choice(ACCENTS))]),
    ])


# --- the workshop on a rainy afternoon -----------------------------------------------------
def workshop(scene):
    def walls(svg, g):
        props.planks(svg, g, -10, -10, WIDTH + 10, 1060, "#C8914B", width=(80, 150))
        return None
    scene.add(0, walls)

    def board(svg, g):
        svg.shaded(rect_path(120, 120, 820, 560), "#E8D0A0", "#D9B77A", rect_path(120, 600, 820, 80))
        for _ in range(70):
            svg.path(ellipse_path(g.uniform(140, 920), g.uniform(140, 660), 5, 5), "#B8935A", outline=False)
        props.saw(svg, 190, 230, 1.1, rotate=8)
        props.hammer(svg, 280, 380, 1.0, rotate=-20)
        props.wrench(svg, 520, 330, 0.95, rotate=15)
        props.shears(svg, 700, 430, 1.0, rotate=-25)
        props.hammer(svg, 860, 300, 0.75, rotate=35)
        svg.line("M150,640 h220", color="#5B7FD6", width=14)
        svg.path(ellipse_path(790, 600, 50, 50), "#E8505B")
        svg.path(ellipse_path(790, 600, 18, 18), "#C8914B")
        return (120, 120, 940, 680)
    scene.add(1, board)

    def window(svg, g):
        box = props.window_view(svg, g, 1160, 130, 420, 400, sky_mod.SKIES["overcast"], hill="#6FAE35")
        for _ in range(50):
            x, y = g.uniform(1165, 1575), g.uniform(135, 520)
            svg.line("M%s,%s l-8,28" % (f(x), f(y)), color="#5B86B0", width=3, glow=True)
        return box
    scene.add(1, window)

    def shelf(svg, g):
        svg.shaded(rect_path(1080, 700, 560, 24), "#6E4B3A", "#5A3C2E", rect_path(1080, 714, 560, 10))
        for k, c in enumerate(("#5DA130", "#E8505B", "#FFD23F", "#5B7FD6")):
            props.paint_tin(svg, 1140 + k * 130, 700, 0.85 + 0.1 * (k % 2), c)
        return (1080, 560, 1640, 724)
    scene.add(2, shelf)

    def floor(svg, g):
        props.planks(svg, g, -10, 1050, WIDTH + 10, HEIGHT + 10, "#A87433", vertical=False, width=(50, 80))
        svg.line("M-10,1050 H1780", width=6)
        for _ in range(40):
            x, y = g.uniform(0, WIDTH), g.uniform(1080, HEIGHT)
            svg.line("M%s,%s q14,-16 26,0 q-10,12 -20,2" % (f(x), f(y)), color="#F2D27A", width=5)
        return None
    scene.add(3, floor)

    def bench(svg, g):
        svg.line("M240,940 V1250 M1500,940 V1250 M300,1120 H1440", color="#6E4B3A", width=40)
        svg.shaded(rect_path(160, 860, 1420, 90), "#B87A40", "#96602E", rect_path(160, 920, 1420, 30))
        svg.shaded(rect_path(1380, 780, 120, 90), "#7A7F86", "#5E636A", rect_path(1440, 780, 60, 90))
        svg.line("M1440,760 v-50 M1400,710 h80", color="#5E636A", width=12)
        for k in range(4):
            svg.shaded(rect_path(360 + k * 20, 760 - k * 30, 420, 28), mix("#E8B062", "#C9904A", k / 3), "#B8862A",
                       rect_path(360 + k * 20, 780 - k * 30, 420, 8))
        return (160, 700, 1580, 1250)
    scene.add(4, bench)
    scene.add(5, lambda svg, g: props.birdhouse(svg, 1050, 860, 1.2, "#2EB5A8"))
    scene.add(5, lambda svg, g: props.paint_tin(svg, 1250, 860, 0.8, "#9B59B6"))
    scene.add(5, lambda svg, g: props.jar(svg, 240, 860, 0.9, "#BFD6E0", "#E8B062"))
    scene.add(6, lambda svg, g: sheep_mod.sheep(svg, 700, 1290, 1.9, g, "look", False, False, ("cap", "#F7931E"), None,
                                                None, True))
    scene.add(6.5, lambda svg, g: props.stool(svg, 1400, 1300, 1.3))
    scene.add(6.6, lambda svg, g: sheep_mod.sheep(svg, 1620, 1310, 0.9, g, "sleep", True))
    scene.add(6.6, lambda svg, g: props.paint_tin(svg, 1250, 1310, 1.0, "#F7931E"))
    _fill_with(scene, [
        (1070, [lambda svg, g, x, y: props.frame_picture(svg, x - 60, y - 45, 120, 90, g, g.choice(("sheep", "sun", "flower"))),
              lambda svg, g, x, y: _wall_shelf(svg, g, x, y),
              lambda svg, g, x, y: _horseshoe(svg, g, x, y),
              lambda svg, g, x, y: props.hammer(svg, x, y - 60, 0.5, rotate=g.uniform(-60, 60)),
              lambda svg, g, x, y: props.wrench(svg, x, y - 80, 0.45, rotate=g.uniform(-40, 40))]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.paint_tin(svg, x, y, 0.6, g.choice(ACCENTS)),
              lambda svg, g, x, y: props.jar(svg, x, y, 0.6, "#BFD6E0", g.choice(ACCENTS))]),
    ])


# --- a sheep's portrait --------------------------------------------------------------------
def portrait(scene):
    def backdrop(svg, g):
        sky_mod.sky(svg, "morning", 520)
        for x, y, w in ((260, 180, 380), (1500, 120, 300), (900, 90, 220)):
            sky_mod.cloud(svg, x, y, w, g)
        svg.path("M-20,470 Q400,390 900,450 Q1400,510 1780,420 L1780,1340 L-20,1340 Z", "#A3C77A")
        svg.path("M-20,620 Q500,560 1000,620 Q1400,660 1780,590 L1780,1340 L-20,1340 Z", "#8CC63F")
        for k in range(12):
            x = k * 160 - 20
            svg.line("M%s,560 v-110" % f(x), color="#8B5A2B", width=16)
        svg.line("M-20,480 Q900,460 1780,470 M-20,525 Q900,505 1780,515", color="#8B5A2B", width=12)
        for _ in range(16):
            flora.tree(svg, g.uniform(0, WIDTH), g.uniform(450, 470), 0.35, g, g.choice(("round", "apple")))
        return None
    scene.add(0, backdrop)

    def body(svg, g):
        d = scallop_path(880, 1250, 760, 330, 22, g, depth=0.6)
        svg.shaded(d, "#FFFDF5", "#E8E0CC", ellipse_path(980, 1420, 800, 240))
        for _ in range(14):
            x, y = g.uniform(250, 1500), g.uniform(1000, 1300)
            svg.line("M%s,%s q22,-22 44,0" % (f(x), f(y)), color="#E8E0CC", width=7)
        svg.line("M640,980 Q880,1100 1120,980", color="#B03030", width=22)
        svg.shaded(ellipse_path(880, 1110, 56, 62), "#FFD23F", "#E0A820", ellipse_path(900, 1130, 44, 40))
        svg.path(ellipse_path(880, 1150, 12, 12), "#8B5A2B")
        return (100, 900, 1660, HEIGHT)
    scene.add(10, body)

    def head(svg, g):
        svg.place(880, 600, 7.2)
        sheep_mod.head(svg, 0, 0, -4, g, (sheep_mod.WOOL, sheep_mod.WOOL_SHADE), False)
        svg.end()
        return (880 - 60 * 7.2, 600 - 70 * 7.2, 880 + 60 * 7.2, 600 + 45 * 7.2)
    scene.add(11, head)

    def crown(svg, g):
        cols = ("#E8505B", "#FFD23F", "#F6B8CF", "#9B59B6", "#FFFFFF", "#F7931E", "#5B7FD6")
        for k in range(9):
            a = math.pi * (1.1 + 0.8 * k / 8)
            x = 880 + math.cos(a) * 250
            y = 420 + math.sin(a) * 110
            svg.path(ellipse_path(x - 30, y + 24, 34, 14), "#5DA130")
            for p in range(6):
                b = 2 * math.pi * p / 6
                svg.path(ellipse_path(x + math.cos(b) * 28, y + math.sin(b) * 28, 24, 24), cols[k % len(cols)])
            svg.path(ellipse_path(x, y, 18, 18), "#FFD23F" if cols[k % len(cols)] != "#FFD23F" else "#F7931E")
        return (560, 260, 1200, 520)
    scene.add(12, crown)
    scene.add(13, lambda svg, g: props.butterfly_big(svg, 1410, 380, 1.4, "#F7931E", g))
    scene.add(13, lambda svg, g: props.bee(svg, 330, 330, 1.6))
    for x, c in ((120, "#E8505B"), (300, "#FFD23F"), (1480, "#9B59B6"), (1660, "#FFFFFF")):
        scene.add(14, lambda svg, g, x=x, c=c: props.flower_big(svg, x, HEIGHT + 20, 1.6, c, g))
    _fill_with(scene, [
        (450, [lambda svg, g, x, y: props.butterfly_big(svg, x, y, 0.6, g.choice(ACCENTS), g),
              lambda svg, g, x, y: props.bee(svg, x, y, 1.0),
              lambda svg, g, x, y: sky_mod.birds(svg, x, y, 3, g, 0.9)]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.butterfly_big(svg, x, y, 0.6, g.choice(ACCENTS), g),
              lambda svg, g, x, y: props.flower_big(svg, x, y + 80, 0.6, g.choice(ACCENTS), g)]),
    ])


# --- the barn door -------------------------------------------------------------------------
def barn_door(scene):
    def backdrop(svg, g):
        sky_mod.sky(svg, "afternoon", 420)
        sky_mod.cloud(svg, 180, 200, 300, g)
        sky_mod.cloud(svg, 1600, 140, 260, g)
        sky_mod.sun(svg, 1620, 330, 70, g)
        return None
    scene.add(0, backdrop)

    def front(svg, g):
        gable = "M40,1400 L40,420 L880,-40 L1720,420 L1720,1400 Z"
        cid = svg.new_id("c")
        svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, gable))
        svg.raw('<g clip-path="url(#%s)">' % cid)
        props.planks(svg, g, 20, -60, 1740, 1400, "#B33A2E", width=(60, 100))
        svg.raw("</g>")
        svg.path(gable, "none")
        svg.line("M-20,470 L880,-20 L1780,470", color="#FFFDF5", width=44)
        svg.line("M-20,470 L880,-20 L1780,470", width=5)
        return (0, 0, WIDTH, HEIGHT)
    scene.add(1, front)

    def loft(svg, g):
        svg.path(rect_path(730, 230, 300, 250), "#3B2A14")
        svg.path("M730,480 Q800,400 880,440 Q960,390 1030,480 Z", "#F2C94C")
        _straw(svg, g, 740, 420, 1020, 480, 30)
        svg.line("M730,230 h300 v250 h-300 Z", color="#FFFDF5", width=20)
        props.hen(svg, 960, 470, 1.1, g, "#FFFDF5", True)
        svg.line("M880,140 v-60", width=5)
        svg.path(rect_path(850, 130, 60, 40), "#3F3F46")
        return (720, 70, 1040, 490)
    scene.add(2, loft)

    def doors(svg, g):
        svg.path(rect_path(440, 640, 880, 700), "#2A1E10")
        svg.path(rect_path(460, 660, 380, 680), "#3B2A14")
        for x0, w in ((380, 320), (1040, 420)):
            svg.shaded(rect_path(x0, 640, w, 700), "#A8342A", "#8B3027", rect_path(x0 + w * 0.7, 640, w * 0.3, 700))
            svg.line("M%s,640 h%s v700 h%s Z M%s,640 L%s,1340 M%s,640 L%s,1340" % (
                f(x0), f(w), f(-w), f(x0), f(x0 + w), f(x0 + w), f(x0)), color="#FFFDF5", width=26)
        svg.line("M420,620 H1500", color="#3F3F46", width=16)
        props.lantern(svg, 880, 470, 1.0)
        svg.path("M1100,560 a40,40 0 1 1 80,0 l-12,0 a28,28 0 1 0 -56,0 Z", "#7A7F86")
        return (380, 470, 1460, HEIGHT)
    scene.add(3, doors)
    scene.add(4, lambda svg, g: sheep_mod.sheep(svg, 790, 1260, 1.55, g, "look", False, False, None, None, None, True))
    scene.add(4.1, lambda svg, g: props.cat(svg, 1220, 1315, 1.0, "#3B3B3B"))

    def bench(svg, g):
        svg.line("M1510,1180 v140 M1700,1180 v140", color="#6E4B3A", width=20)
        svg.shaded(rect_path(1480, 1150, 280, 36), "#C8914B", "#A87433", rect_path(1480, 1172, 280, 14))
        props.pot_plant(svg, 1550, 1150, 0.8, g, bloom="#FFD23F")
        props.pot_plant(svg, 1690, 1150, 0.7, g, "#5B7FD6", "#E8505B")
        return (1460, 1000, 1760, HEIGHT)
    scene.add(5, bench)

    def flowerbox(svg, g):
        svg.shaded(rect_path(80, 820, 260, 60), "#6E4B3A", "#5A3C2E", rect_path(80, 860, 260, 20))
        for k in range(6):
            flora.flower(svg, 100 + k * 44, 825, 1.0, ACCENTS[k % len(ACCENTS)])
        props.window_view(svg, g, 110, 600, 200, 180, sky_mod.SKIES["afternoon"])
        return (60, 560, 360, 880)
    scene.add(5, flowerbox)

    def ground(svg, g):
        svg.shaded(rect_path(-10, 1260, WIDTH + 20, 80), "#A7A091", "#8E887A", rect_path(-10, 1300, WIDTH + 20, 40))
        for k in range(24):
            svg.path(ellipse_path(k * 78 + g.uniform(-10, 10), 1290 + (k % 2) * 20, 34, 14), "#C9C2B2")
        return None
    scene.add(3.5, ground)
    scene.add(6, lambda svg, g: props.bucket(svg, 200, 1320, 1.1, "#9AA7B4", True))
    scene.add(6, lambda svg, g: props.pitchfork(svg, 1380, 1320, 1.3, lean=-6))
    _fill_with(scene, [
        (1150, [lambda svg, g, x, y: props.frame_picture(svg, x - 60, y - 45, 120, 90, g, g.choice(("sheep", "sun", "flower"))),
              lambda svg, g, x, y: _horseshoe(svg, g, x, y),
              lambda svg, g, x, y: props.pot_plant(svg, x, y, 0.5, g, bloom=g.choice(ACCENTS))]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.hen(svg, x, y, 0.9, g, g.choice(("#C8642C", "#FFFDF5", "#8B5A2B")), g.random() < 0.5),
              lambda svg, g, x, y: props.bucket(svg, x, y, 0.6)]),
    ])


# --- the picnic ----------------------------------------------------------------------------
def picnic(scene):
    def backdrop(svg, g):
        sky_mod.sky(svg, "noon", 300)
        sky_mod.cloud(svg, 1250, 160, 320, g)
        sky_mod.cloud(svg, 500, 120, 240, g)
        sky_mod.sun(svg, 1600, 120, 60, g)
        svg.path("M-20,270 Q500,200 1000,250 Q1400,290 1780,230 L1780,1340 L-20,1340 Z", "#A3C77A")
        for _ in range(9):
            flora.tree(svg, g.uniform(500, 1700), g.uniform(240, 270), 0.45, g, g.choice(("round", "apple", "pine")))
        svg.path("M-20,420 Q600,370 1200,420 Q1500,440 1780,400 L1780,1340 L-20,1340 Z", "#8CC63F")
        for _ in range(120):
            x, y = g.uniform(0, WIDTH), g.uniform(450, HEIGHT)
            svg.line("M%s,%s l-6,-22 M%s,%s l6,-24" % (f(x), f(y), f(x + 8), f(y)), color="#5DA130", width=4)
        return None
    scene.add(0, backdrop)

    def oak(svg, g):
        svg.shaded("M60,1340 Q120,900 90,560 L260,560 Q250,900 330,1340 Z", "#8B5A2B", "#6B4220",
                   "M200,560 L260,560 Q250,900 330,1340 L230,1340 Z")
        canopy = scallop_path(150, 250, 380, 300, 14, g, depth=0.6)
        svg.shaded(canopy, "#5DA130", "#437A22", ellipse_path(200, 480, 420, 160))
        for _ in range(40):
            lx, ly = g.uniform(-200, 500), g.uniform(-30, 500)
            svg.path(scallop_path(lx, ly, 34, 24, 5, g, depth=0.7), g.choice(("#6FBF3A", "#4E9A2A", "#8CC63F")),
                     outline=False)
        for _ in range(8):
            svg.shaded(ellipse_path(g.uniform(-100, 420), g.uniform(80, 460), 20, 20), "#D8342C", "#A82620",
                       ellipse_path(g.uniform(-100, 420), 0, 0, 0))
        svg.line("M300,620 Q420,640 430,760", color="#6B4220", width=12)
        return (-230, -60, 530, HEIGHT)
    scene.add(1, oak)

    def blanket(svg, g):
        d = "M520,640 L1560,620 L1760,1250 L340,1290 Z"
        svg.path(d, "#FFFDF5")
        cid = svg.new_id("c")
        svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        svg.raw('<g clip-path="url(#%s)">' % cid)
        for k in range(10):
            t0, t1 = k / 10, (k + 0.5) / 10
            svg.path(poly_path([(520 + 1040 * t0, 640 - 20 * t0), (520 + 1040 * t1, 640 - 20 * t1),
                                (340 + 1420 * t1, 1290 - 40 * t1), (340 + 1420 * t0, 1290 - 40 * t0)]),
                     "#5B7FD6", outline=False, extra='opacity="0.7"')
        for k in range(8):
            y = 640 + 650 * (k / 8) ** 1.1
            h = 650 * 0.5 / 8 * (1 + k / 8)
            svg.path(rect_path(300, y, 1500, h), "#5B7FD6", outline=False, extra='opacity="0.45"')
        svg.raw("</g>")
        svg.path(d, "none")
        return (340, 620, 1760, 1290)
    scene.add(2, blanket)
    scene.add(3, lambda svg, g: sheep_mod.sheep(svg, 760, 720, 1.1, g, "lie", False, False, ("straw", "#E8505B")))
    scene.add(3, lambda svg, g: sheep_mod.sheep(svg, 1450, 700, 1.0, g, "look", True, True))
    scene.add(4, lambda svg, g: props.basket(svg, 1080, 860, 1.6))
    scene.add(4, lambda svg, g: props.cake(svg, 700, 1010, 1.3))
    scene.add(4, lambda svg, g: props.teapot(svg, 1400, 930, 1.0, "#F7931E"))
    scene.add(4.5, lambda svg, g: props.pie(svg, 1150, 1130, 1.2))
    scene.add(4.5, lambda svg, g: props.cup(svg, 1560, 1080, 1.0, "#E8505B"))
    scene.add(4.5, lambda svg, g: props.cup(svg, 920, 1200, 0.9, "#5DA130"))
    for k, (x, y) in enumerate(((560, 1220), (1400, 1230), (980, 1020), (1650, 1200), (520, 880))):
        scene.add(4.6, lambda svg, g, x=x, y=y, k=k: props.sandwich(svg, x, y, 0.9) if k % 2 else
                  props.strawberry(svg, x, y, 1.4))
    scene.add(5, lambda svg, g: sheep_mod.sheep(svg, 260, 1310, 1.45, g, "stand", False, False, None, "#FFD23F"))
    scene.add(6, lambda svg, g: props.butterfly_big(svg, 900, 420, 0.9, "#FFD23F", g))
    scene.add(6, lambda svg, g: props.bee(svg, 1300, 560, 1.2))
    _fill_with(scene, [
        (420, [lambda svg, g, x, y: props.butterfly_big(svg, x, y, 0.6, g.choice(ACCENTS), g),
              lambda svg, g, x, y: sky_mod.birds(svg, x, y, 3, g, 0.9)]),
        (660, [lambda svg, g, x, y: props.butterfly_big(svg, x, y, 0.6, g.choice(ACCENTS), g),
              lambda svg, g, x, y: flora.flower(svg, x, y, 1.0, g.choice(ACCENTS))]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.strawberry(svg, x, y, 1.0),
              lambda svg, g, x, y: props.sandwich(svg, x, y, 0.7),
              lambda svg, g, x, y: props.butterfly_big(svg, x, y, 0.6, g.choice(ACCENTS), g),
              lambda svg, g, x, y: flora.flower(svg, x, y, 1.0, g.choice(ACCENTS))]),
    ])


# --- the pond's edge -----------------------------------------------------------------------
def pond_edge(scene):
    def backdrop(svg, g):
        sky_mod.sky(svg, "sunset", 300)
        sky_mod.sun(svg, 1250, 250, 80, g, rays=False)
        svg.path("M-20,300 Q300,250 700,290 Q1200,330 1780,270 L1780,400 L-20,400 Z", "#6FAE35")
        for _ in range(12):
            flora.tree(svg, g.uniform(0, WIDTH), g.uniform(300, 330), 0.5, g, g.choice(("round", "birch", "pine")),
                       "summer")
        sheep_mod.sheep(svg, 420, 370, 0.5, g, "graze", False)
        water = svg.linear_gradient([(0, "#F2A57A"), (0.25, "#7FB8D8"), (1, "#3E7FB0")], 0, 360, 0, HEIGHT,
                                    units="userSpaceOnUse")
        svg.path("M-20,360 Q800,340 1780,370 L1780,1340 L-20,1340 Z", water)
        for _ in range(40):
            y = g.uniform(380, 1300)
            x = g.uniform(0, WIDTH)
            w = g.uniform(60, 200) * (0.5 + y / HEIGHT)
            svg.line("M%s,%s h%s" % (f(x), f(y), f(w)), color="#FFFFFF", width=4, extra='opacity="0.45"')
        svg.path(ellipse_path(1250, 420, 60, 10), "#FFD23F", outline=False, extra='opacity="0.6"')
        svg.path(ellipse_path(1250, 460, 90, 8), "#FFD23F", outline=False, extra='opacity="0.4"')
        return None
    scene.add(0, backdrop)
    pads = ((520, 620, 0.9, None), (880, 560, 0.7, "#F6B8CF"), (1120, 700, 1.2, None), (1480, 640, 1.0, "#FFFFFF"),
            (650, 860, 1.6, "#F6B8CF"), (1300, 960, 1.9, None), (900, 1130, 2.2, "#FFFFFF"), (1640, 1100, 1.5, None),
            (400, 1080, 1.4, None))
    for x, y, s, bloom in pads:
        scene.add(2 + y / 10000, lambda svg, g, x=x, y=y, s=s, bloom=bloom: props.lily_pad(svg, x, y, s, g, bloom))
    scene.add(3, lambda svg, g: props.frog(svg, 1300, 940, 1.5))
    scene.add(3, lambda svg, g: props.duck(svg, 820, 700, 1.0))
    scene.add(3, lambda svg, g: props.duck(svg, 1000, 760, 0.8, colour="#B38B5A"))
    scene.add(3, lambda svg, g: props.duck(svg, 1580, 520, 0.6, True, colour="#B38B5A"))
    scene.add(4, lambda svg, g: props.dragonfly(svg, 1120, 450, 1.3))
    scene.add(4, lambda svg, g: props.dragonfly(svg, 560, 480, 1.0, "#9B59B6"))

    def bank(svg, g):
        svg.path("M-20,1180 Q300,1150 600,1240 Q700,1290 760,1340 L-20,1340 Z", "#8E6A3A")
        for x, y, s in ((80, 1250, 1.8), (300, 1280, 1.4), (520, 1320, 1.6), (1650, 1330, 1.7), (1480, 1340, 1.2)):
            props.stone(svg, x, y, s, g, g.choice(("#A7A091", "#B9B2A4", "#8E887A")))
        return (-20, 1150, 760, HEIGHT)
    scene.add(5, bank)
    scene.add(6, lambda svg, g: props.reeds(svg, 120, 1240, 1.6, g, 6))
    scene.add(6, lambda svg, g: props.reeds(svg, 1680, 1330, 1.9, g, 5))
    scene.add(6, lambda svg, g: props.reeds(svg, 40, 560, 0.8, g, 4))
    for x, c in ((260, "#E8505B"), (420, "#FFD23F"), (1560, "#9B59B6")):
        scene.add(7, lambda svg, g, x=x, c=c: props.flower_big(svg, x, 1340, 1.1, c, g))
    _fill_with(scene, [
        (360, [lambda svg, g, x, y: sky_mod.birds(svg, x, y, 3, g, 0.9)]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.lily_pad(svg, x, y, 0.7, g, g.choice((None, "#F6B8CF"))),
              lambda svg, g, x, y: props.duck(svg, x, y, 0.5, g.random() < 0.5, g.choice(("#FFFDF5", "#B38B5A"))),
              lambda svg, g, x, y: props.dragonfly(svg, x, y, 0.7, g.choice(ACCENTS))]),
    ])


# --- a day at the beach --------------------------------------------------------------------
def beach(scene):
    def backdrop(svg, g):
        sky_mod.sky(svg, "noon", 380)
        for x, y, w in ((250, 170, 320), (920, 110, 260), (1300, 150, 200), (1620, 240, 220)):
            sky_mod.cloud(svg, x, y, w, g)
        sea = svg.linear_gradient([(0, "#2C7DB5"), (1, "#5BB5E0")], 0, 380, 0, 700, units="userSpaceOnUse")
        svg.path(rect_path(-10, 380, WIDTH + 20, 360), sea)
        svg.line("M-10,380 H1780", width=5)
        for _ in range(30):
            y = g.uniform(400, 650)
            svg.line("M%s,%s q20,-10 40,0" % (f(g.uniform(0, WIDTH)), f(y)), color="#FFFFFF", width=4)
        svg.path("M-20,660 Q200,620 420,670 Q640,720 860,660 Q1080,610 1300,670 Q1520,720 1780,650 "
                 "L1780,1340 L-20,1340 Z", "#FFFFFF")
        svg.path("M-20,690 Q200,650 420,700 Q640,750 860,690 Q1080,640 1300,700 Q1520,750 1780,680 "
                 "L1780,1340 L-20,1340 Z", "#E9D8A6")
        sand = svg.linear_gradient([(0, "#E9D8A6"), (1, "#D9B877")], 0, 700, 0, HEIGHT, units="userSpaceOnUse")
        svg.path("M-20,760 Q900,720 1780,770 L1780,1340 L-20,1340 Z", sand, outline=False)
        for _ in range(120):
            svg.path(ellipse_path(g.uniform(0, WIDTH), g.uniform(760, HEIGHT), 3, 2), "#C9A865", outline=False)
        sky_mod.birds(svg, 700, 250, 3, g, 1.2)
        sky_mod.birds(svg, 1300, 320, 2, g, 0.9)
        return None
    scene.add(0, backdrop)
    scene.add(1, lambda svg, g: buildings.boat(svg, 1380, 520, 0.8, g, "#C2452D", "#FFD23F"))

    def parasol(svg, g):
        svg.line("M1420,1120 L1360,540", color="#FFFDF5", width=14)
        d = "M1060,640 Q1340,380 1660,560 Q1600,560 1560,600 Q1500,560 1440,600 Q1380,570 1320,610 Q1260,590 " \
            "1200,630 Q1130,620 1060,640 Z"
        svg.path(d, "#E8505B")
        cid = svg.new_id("c")
        svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        svg.raw('<g clip-path="url(#%s)">' % cid)
        for k in range(3):
            x = 1120 + k * 180
            svg.path(poly_path([(1360, 440), (x, 660), (x + 90, 660)]), "#FFFDF5", outline=False)
        svg.raw("</g>")
        svg.path(d, "none")
        return (1060, 430, 1660, 1120)
    scene.add(2, parasol)
    scene.add(3, lambda svg, g: props.deckchair(svg, 1370, 1120, 1.6, "#2EB5A8"))
    scene.add(3.1, lambda svg, g: sheep_mod.sheep(svg, 1380, 1020, 1.0, g, "lie", True, False, ("straw", "#5B7FD6")))
    scene.add(4, lambda svg, g: props.sandcastle(svg, 700, 1150, 1.3))
    scene.add(5, lambda svg, g: sheep_mod.sheep(svg, 260, 1180, 1.3, g, "stand", False, False, ("cap", "#E8505B")))
    scene.add(5, lambda svg, g: props.spade_bucket(svg, 1040, 1240, 1.1, "#FFD23F"))
    scene.add(5, lambda svg, g: props.beach_ball(svg, 1640, 1260, 1.3))
    scene.add(6, lambda svg, g: props.crab(svg, 420, 1290, 0.9))
    for x, y, c in ((160, 1300, "#F6B8CF"), (900, 1300, "#FFFDF5"), (1220, 1310, "#F7931E"), (560, 860, "#F6B8CF")):
        scene.add(6, lambda svg, g, x=x, y=y, c=c: props.shell(svg, x, y, 1.2, c))
    _fill_with(scene, [
        (380, [lambda svg, g, x, y: sky_mod.birds(svg, x, y, 3, g, 0.9),
               lambda svg, g, x, y: sky_mod.cloud(svg, x, y, g.uniform(160, 260), g)]),
        (700, [lambda svg, g, x, y: buildings.boat(svg, x, y, 0.35, g, g.choice(ACCENTS), "#FFFDF5")]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.shell(svg, x, y, 0.9, g.choice(("#F6B8CF", "#FFFDF5", "#F7931E"))),
              lambda svg, g, x, y: props.crab(svg, x, y, 0.5)]),
    ])


# --- the vegetable garden ------------------------------------------------------------------
def vegetable_garden(scene):
    def backdrop(svg, g):
        sky_mod.sky(svg, "morning", 330)
        for x, y, w in ((300, 130, 300), (1150, 90, 260), (1600, 170, 200)):
            sky_mod.cloud(svg, x, y, w, g)
        sky_mod.sun(svg, 760, 130, 60, g)
        svg.path("M-20,300 Q600,250 1100,300 Q1500,330 1780,280 L1780,1340 L-20,1340 Z", "#A3C77A")
        buildings.house(svg, 1420, 360, 0.8, g, "#F4E3C1", "#C2452D")
        for x in (200, 420, 1050, 1680):
            flora.tree(svg, x, 320, 0.5, g, "apple", "summer", "#D8342C")
        svg.path("M-20,380 Q900,350 1780,390 L1780,1340 L-20,1340 Z", "#8CC63F")
        return None
    scene.add(0, backdrop)

    def beds(svg, g):
        # four raised beds in perspective, each its own soil tone, with plank edges
        for k, (y0, y1) in enumerate(((440, 560), (620, 780), (850, 1040), (1110, 1340))):
            inset = 160 - k * 45
            soil = ("#8E6A3A", "#7A5A30", "#93703F", "#6E4E2A")[k]
            d = poly_path([(inset + 40, y0), (WIDTH - inset - 40, y0), (WIDTH - inset + 30, y1), (inset - 30, y1)])
            svg.path(d, soil)
            svg.line("M%s,%s H%s" % (f(inset - 30), f(y1), f(WIDTH - inset + 30)), color=props.WOOD, width=16 + k * 4)
            for _ in range(30):
                svg.path(ellipse_path(g.uniform(inset, WIDTH - inset), g.uniform(y0 + 10, y1 - 10), 6, 3),
                         darker(soil, 0.2), outline=False)
        return (0, 440, WIDTH, HEIGHT)
    scene.add(1, beds)
    for k, x in enumerate(range(260, 1560, 190)):
        scene.add(2 + k / 100, lambda svg, g, x=x: props.cabbage(svg, x, 540, 0.55, g, g.choice(("#7DBB3A", "#9B59B6"))))
    scene.add(2.5, lambda svg, g: props.carrot_row(svg, 220, 740, 1.0, g, 9))
    scene.add(2.5, lambda svg, g: props.carrot_row(svg, 1000, 750, 1.0, g, 8))
    for k, x in enumerate((180, 420, 1240, 1500)):
        scene.add(3 + k / 100, lambda svg, g, x=x: flora.pumpkin(svg, x, 1000, 1.4 + 0.3 * (x % 2)))
    for k, x in enumerate(range(620, 1160, 170)):
        scene.add(3.1 + k / 100, lambda svg, g, x=x: flora.sunflower(svg, x, 1020, 1.2, g))
    scene.add(4, lambda svg, g: buildings.scarecrow(svg, 900, 1060, 1.9))
    scene.add(4.5, lambda svg, g: props.cabbage(svg, 250, 1300, 1.3, g))
    scene.add(4.5, lambda svg, g: props.cabbage(svg, 1560, 1310, 1.2, g, "#9B59B6"))
    scene.add(5, lambda svg, g: sheep_mod.sheep(svg, 560, 1320, 1.5, g, "walk", False, False, ("straw", "#E8505B"),
                                                None, "basket"))
    scene.add(5, lambda svg, g: props.watering_can(svg, 1150, 1320, 1.2))
    scene.add(5, lambda svg, g: props.rabbit(svg, 1380, 1300, 1.1, flip=True))
    _fill_with(scene, [
        (420, [lambda svg, g, x, y: props.butterfly_big(svg, x, y, 0.6, g.choice(ACCENTS), g),
               lambda svg, g, x, y: sky_mod.birds(svg, x, y, 3, g, 0.9)]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.cabbage(svg, x, y, 0.6, g),
                      lambda svg, g, x, y: flora.pumpkin(svg, x, y, 0.9),
                      lambda svg, g, x, y: props.butterfly_big(svg, x, y - 60, 0.5, g.choice(ACCENTS), g)]),
    ])


# --- by the fire while the blizzard blows -----------------------------------------------
def fireside(scene):
    def walls(svg, g):
        svg.path(rect_path(-10, -10, WIDTH + 20, 1010), "#4E7F5E", outline=False)
        for _ in range(70):
            x, y = g.uniform(0, WIDTH), g.uniform(0, 980)
            svg.path("M%s,%s l10,-18 l10,18 l-10,18 Z" % (f(x), f(y)), g.choice(("#5E9070", "#43705A", "#6FA080")),
                     outline=False)
        props.planks(svg, g, -10, 990, WIDTH + 10, HEIGHT + 10, "#A0612B", vertical=False, width=(60, 90))
        svg.line("M-10,990 H1780", width=8)
        return None
    scene.add(0, walls)
    scene.add(1, lambda svg, g: props.rug(svg, g, 800, 1180, 480, 110, ("#E8505B", "#FFD23F", "#5B7FD6", "#F7931E",
                                                                        "#FFFDF5")))

    def window(svg, g):
        box = props.window_view(svg, g, 1230, 180, 420, 420, sky_mod.SKIES["overcast"], hill="#F4F8FB")
        for _ in range(60):
            svg.path(ellipse_path(g.uniform(1235, 1645), g.uniform(185, 595), 6, 6), "#FFFFFF", outline=False,
                     glow=True)
        for side in (-1, 1):
            x = 1230 - 90 if side < 0 else 1650 + 20
            svg.shaded("M%s,140 L%s,140 Q%s,400 %s,660 L%s,660 Q%s,400 %s,140 Z" % (
                f(x), f(x + 70), f(x + 35 - side * 40), f(x + 70), f(x), f(x + 35 - side * 10), f(x)),
                "#F7931E", "#D8771A", rect_path(x + 42, 130, 30, 540))
        svg.shaded(rect_path(1120, 120, 650, 30), "#8B5A2B", "#6E4B3A", rect_path(1120, 138, 650, 12))
        return box
    scene.add(2, window)
    scene.add(3, lambda svg, g: props.fireplace(svg, 500, 1000, 1.05, g))
    scene.add(3.5, lambda svg, g: props.clock(svg, 500, 220, 0.8, hours=8))
    scene.add(3.5, lambda svg, g: props.jar(svg, 240, 370, 0.7, "#9B59B6"))
    scene.add(3.5, lambda svg, g: props.cup(svg, 350, 370, 0.7, "#FFD23F"))
    scene.add(3.5, lambda svg, g: props.pot_plant(svg, 760, 370, 0.6, g, bloom="#E8505B"))
    scene.add(3.5, lambda svg, g: props.frame_picture(svg, 960, 200, 180, 140, g, "sheep"))
    scene.add(4, lambda svg, g: props.armchair(svg, 1180, 1150, 1.35, "#9B59B6"))
    scene.add(5, lambda svg, g: sheep_mod.sheep(svg, 1180, 1010, 1.25, g, "look", True, False, ("beanie", "#5B7FD6"),
                                                "#E8505B"))
    scene.add(6, lambda svg, g: props.knitting(svg, 1050, 1010, 1.2))
    scene.add(6, lambda svg, g: props.cat(svg, 640, 1200, 1.3, "#F7931E", sleeping=True))
    scene.add(6, lambda svg, g: props.basket(svg, 1560, 1300, 1.2, "#FFFDF5"))
    scene.add(6, lambda svg, g: props.teapot(svg, 200, 1280, 1.0, "#2EB5A8"))
    scene.add(6, lambda svg, g: props.cup(svg, 380, 1300, 0.9, "#E8505B"))
    _fill_with(scene, [
        (990, [lambda svg, g, x, y: props.frame_picture(svg, x - 60, y - 45, 120, 90, g,
                                                        g.choice(("sheep", "sun", "flower"))),
               lambda svg, g, x, y: _wall_shelf(svg, g, x, y)]),
        (HEIGHT + 1, [lambda svg, g, x, y: props.cup(svg, x, y, 0.6, g.choice(ACCENTS)),
                      lambda svg, g, x, y: props.basket(svg, x, y, 0.6, g.choice(ACCENTS))]),
    ])


COMPOSERS = {"barn_interior": barn_interior, "kitchen": kitchen, "workshop": workshop, "portrait": portrait,
             "barn_door": barn_door, "picnic": picnic, "pond_edge": pond_edge, "beach": beach,
             "vegetable_garden": vegetable_garden, "fireside": fireside}
