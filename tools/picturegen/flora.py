"""Trees, bushes, flowers and the small things that grow or lie in the grass."""

import math

from svgkit import darker, ellipse_path, f, poly_path, rect_path, scallop_path

CANOPY = {
    "spring": ("#8CC63F", "#5DA130"),
    "summer": ("#5DA130", "#437A22"),
    "autumn": ("#E58A2B", "#C0602A"),
    "late": ("#D9A93A", "#B07B2A"),
    "winter": ("#FFFFFF", "#D9E4EE"),
}
TRUNK = ("#8B5A2B", "#6B4220")


def tree(svg, x, y, s, rng, kind="round", season="summer", fruit=None):
    """One tree with its foot at (x, y); returns its box."""
    svg.place(x, y, s, flip=rng.random() < 0.5)
    if kind == "pine":
        svg.shaded(rect_path(-14, -60, 28, 62), TRUNK[0], TRUNK[1], rect_path(2, -60, 12, 62))
        green = "#3F7F3A" if season != "winter" else "#4D7F55"
        for i, (w, top, bot) in enumerate(((120, -250, -50), (100, -320, -140), (76, -380, -220))):
            d = "M%s,%s L0,%s L%s,%s Q0,%s %s,%s Z" % (f(-w), f(bot), f(top), f(w), f(bot), f(bot + 18), f(-w),
                                                      f(bot))
            svg.shaded(d, green, darker(green, 0.22), "M0,%s L%s,%s Q%s,%s 0,%s Z" % (
                f(top), f(w), f(bot), f(w * 0.5), f(bot + 14), f(bot + 18)))
            if season == "winter":
                svg.path("M%s,%s L0,%s L%s,%s Q%s,%s 0,%s Q%s,%s %s,%s Z" % (
                    f(-w * 0.45), f(top + (bot - top) * 0.45), f(top), f(w * 0.45), f(top + (bot - top) * 0.45),
                    f(w * 0.2), f(top + (bot - top) * 0.35), f(top + (bot - top) * 0.5), f(-w * 0.2),
                    f(top + (bot - top) * 0.35), f(-w * 0.45), f(top + (bot - top) * 0.45)), "#FFFFFF")
        svg.end()
        return (x - 120 * s, y - 385 * s, x + 120 * s, y)
    if kind == "bare" or (season == "winter" and kind in ("round", "apple", "blossom")):
        svg.shaded("M-16,0 L-10,-150 L10,-150 L16,0 Z", TRUNK[0], TRUNK[1], "M2,0 L4,-150 L10,-150 L16,0 Z")
        for a, l, yy in ((-40, 110, -140), (35, 120, -150), (-10, 130, -150), (-70, 80, -90), (60, 90, -100)):
            r = math.radians(a)
            ex, ey = math.sin(r) * l, yy - math.cos(r) * l
            svg.line("M0,%s L%s,%s" % (f(yy), f(ex), f(ey)), color=TRUNK[1], width=12)
            svg.line("M%s,%s l%s,%s" % (f(ex * 0.7), f(yy + (ey - yy) * 0.7), f(ex * 0.3 + 20), f(-30)),
                     color=TRUNK[1], width=7)
            if season == "winter":
                svg.path(ellipse_path(ex, ey, 14, 7), "#FFFFFF")
        svg.end()
        return (x - 130 * s, y - 290 * s, x + 130 * s, y)
    if kind == "birch":
        svg.shaded("M-12,0 L-9,-200 L9,-200 L12,0 Z", "#F4F1E8", "#D8D2C2", "M3,0 L3,-200 L9,-200 L12,0 Z")
        for i in range(6):
            yy = -20 - i * 30 - rng.uniform(0, 10)
            svg.line("M-10,%s l%s,0" % (f(yy), f(rng.uniform(6, 12))), color="#3B3B3B", width=4)
        c, sh = CANOPY[season]
        svg.shaded(scallop_path(0, -250, 80, 100, 11, rng), c, sh, ellipse_path(25, -210, 80, 80))
        svg.end()
        return (x - 90 * s, y - 360 * s, x + 90 * s, y)
    # round, apple and blossom trees share a bumpy canopy
    svg.shaded("M-18,0 Q-12,-80 -14,-150 L14,-150 Q12,-80 18,0 Z", TRUNK[0], TRUNK[1],
               "M4,0 Q6,-80 4,-150 L14,-150 Q12,-80 18,0 Z")
    c, sh = CANOPY[season]
    if kind == "blossom":
        c, sh = "#F6B8CF", "#E48AAE"
    canopy = scallop_path(0, -210, 125, 100, 12, rng, depth=0.6, start=rng.random())
    svg.shaded(canopy, c, sh, ellipse_path(40, -150, 130, 90))
    for _ in range(3):
        bx, by = rng.uniform(-70, 50), rng.uniform(-270, -170)
        svg.line("M%s,%s q14,-12 28,0" % (f(bx), f(by)), color=sh, width=5)
    if fruit or kind == "apple":
        colour = fruit or "#D8342C"
        for _ in range(9):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(0.2, 0.8)
            fx, fy = math.cos(a) * 100 * r, -210 + math.sin(a) * 80 * r
            svg.shaded(ellipse_path(fx, fy, 12, 12), colour, darker(colour, 0.25), ellipse_path(fx + 5, fy + 5, 9, 9))
    if kind == "blossom":
        for _ in range(14):
            a = rng.uniform(0, 2 * math.pi)
            r = rng.uniform(0.1, 0.85)
            fx, fy = math.cos(a) * 110 * r, -210 + math.sin(a) * 85 * r
            svg.path(ellipse_path(fx, fy, 7, 7), "#FFFFFF", outline=False)
    svg.end()
    return (x - 140 * s, y - 320 * s, x + 140 * s, y)


def bush(svg, x, y, s, rng, colour="#5DA130", berries=None, snow=False):
    svg.place(x, y, s)
    d = scallop_path(0, -45, 85, 50, 9, rng, depth=0.6)
    svg.shaded(d, colour, darker(colour, 0.2), ellipse_path(20, -15, 90, 40))
    if snow:
        svg.path(scallop_path(0, -78, 62, 22, 7, rng, depth=0.6), "#FFFFFF")
    if berries:
        for _ in range(6):
            bx, by = rng.uniform(-60, 60), rng.uniform(-75, -25)
            svg.path(ellipse_path(bx, by, 7, 7), berries)
    svg.end()
    return (x - 95 * s, y - 105 * s, x + 95 * s, y)


def flower(svg, x, y, s, colour, centre="#FFD23F", petals=5, stem=True):
    svg.place(x, y, s)
    if stem:
        svg.line("M0,0 Q4,-20 0,-40", color="#437A22", width=5)
        svg.path("M0,-16 q14,-12 20,-4 q-8,10 -20,4 Z", "#5DA130", outline=False)
    # outlined petals first, then the same petals unoutlined on top: one outline round the flower
    petal_paths = [ellipse_path(math.cos(2 * math.pi * i / petals) * 11, -44 + math.sin(2 * math.pi * i / petals) * 11,
                                9, 9) for i in range(petals)]
    for d in petal_paths:
        svg.path(d, colour)
    for d in petal_paths:
        svg.path(d, colour, outline=False)
    svg.path(ellipse_path(0, -44, 6, 6), centre, outline=False)
    svg.end()
    return (x - 22 * s, y - 66 * s, x + 22 * s, y)


def flower_patch(svg, rng, x, y, w, h, colours, n, s=1.0):
    for _ in range(n):
        fx, fy = rng.uniform(x, x + w), rng.uniform(y, y + h)
        flower(svg, fx, fy, s * rng.uniform(0.7, 1.1), rng.choice(colours))
    return (x - 20 * s, y - 60 * s, x + w + 20 * s, y + h)


def tuft(svg, x, y, s, colour="#437A22"):
    svg.place(x, y, s)
    svg.path("M-20,0 Q-18,-30 -26,-44 Q-8,-26 -4,-6 Q0,-40 4,-56 Q8,-30 8,-6 Q16,-30 28,-40 Q18,-18 20,0 Z", colour)
    svg.end()
    return (x - 28 * s, y - 56 * s, x + 28 * s, y)


def rock(svg, x, y, s, rng, colour="#A7A091", snow=False):
    svg.place(x, y, s)
    p = [(-60, 0), (-52, -34), (-20, -58), (22, -54), (56, -26), (62, 0)]
    p = [(px + rng.uniform(-6, 6), py + rng.uniform(-6, 6)) for px, py in p]
    svg.shaded(poly_path(p), colour, darker(colour, 0.18), poly_path([(10, -56), (60, -26), (62, 0), (0, 0)]))
    if snow:
        svg.path("M%s,%s L%s,%s L%s,%s L%s,%s Q30,-30 0,-36 Q-30,-28 %s,%s Z" % (
            f(p[1][0]), f(p[1][1]), f(p[2][0]), f(p[2][1]), f(p[3][0]), f(p[3][1]), f(p[4][0]), f(p[4][1]),
            f(p[1][0]), f(p[1][1])), "#FFFFFF")
    svg.end()
    return (x - 62 * s, y - 62 * s, x + 62 * s, y)


def mushroom(svg, x, y, s, colour="#D8342C"):
    svg.place(x, y, s)
    svg.shaded("M-12,0 L-9,-34 L9,-34 L12,0 Z", "#FFFDF5", "#E8E0CC", rect_path(2, -34, 12, 34))
    svg.shaded("M-40,-30 Q-38,-74 0,-76 Q38,-74 40,-30 Z", colour, darker(colour), rect_path(10, -80, 40, 50))
    for dx, dy, r in ((-18, -52, 7), (8, -62, 6), (22, -42, 5)):
        svg.path(ellipse_path(dx, dy, r, r), "#FFFDF5", outline=False)
    svg.end()
    return (x - 40 * s, y - 78 * s, x + 40 * s, y)


def pumpkin(svg, x, y, s, colour="#F7931E"):
    svg.place(x, y, s)
    for dx, rx in ((-26, 30), (26, 30), (0, 32)):
        svg.shaded(ellipse_path(dx, -36, rx, 36), colour, darker(colour, 0.18), ellipse_path(dx + 12, -26, rx, 30))
    svg.path("M-4,-72 q2,-16 12,-22 l4,6 q-8,6 -8,18 Z", "#5D7A2A")
    svg.end()
    return (x - 58 * s, y - 94 * s, x + 58 * s, y)


def sunflower(svg, x, y, s, rng):
    svg.place(x, y, s)
    svg.line("M0,0 Q8,-80 0,-170", color="#437A22", width=8)
    svg.path("M2,-70 q30,-24 44,-6 q-20,20 -44,6 Z", "#5DA130")
    for i in range(12):
        a = 2 * math.pi * i / 12 + rng.uniform(-0.05, 0.05)
        svg.path(ellipse_path(math.cos(a) * 32, -190 + math.sin(a) * 32, 16, 16), "#FFD23F")
    svg.shaded(ellipse_path(0, -190, 26, 26), "#7A4A1E", "#5A3414", ellipse_path(8, -182, 22, 22))
    svg.end()
    return (x - 52 * s, y - 240 * s, x + 52 * s, y)


def haystack(svg, x, y, s, rng):
    svg.place(x, y, s)
    d = "M-90,0 Q-96,-80 -40,-130 Q0,-160 40,-130 Q96,-80 90,0 Z"
    svg.shaded(d, "#F2C94C", "#D9A83A", "M10,-150 Q96,-80 90,0 L20,0 Z")
    for _ in range(8):
        hx, hy = rng.uniform(-60, 50), rng.uniform(-110, -15)
        svg.line("M%s,%s l18,-8" % (f(hx), f(hy)), color="#B8862A", width=4)
    svg.end()
    return (x - 96 * s, y - 150 * s, x + 96 * s, y)


def hay_bale(svg, x, y, s):
    svg.place(x, y, s)
    svg.shaded(rect_path(-70, -90, 110, 90), "#F2C94C", "#D9A83A", rect_path(-70, -30, 110, 30))
    svg.shaded(ellipse_path(40, -45, 30, 45), "#E8B945", "#C9972F", ellipse_path(48, -40, 22, 40))
    for r in (10, 20, 30):
        svg.line("M%s,-45 a%s,%s 0 1 0 0,1" % (f(40 - r * 0.66), f(r * 0.66), f(r)), color="#B8862A", width=3)
    svg.end()
    return (x - 70 * s, y - 92 * s, x + 72 * s, y)


def lavender_rows(svg, rng, ridge, x0, x1, top_off, rows, colour="#8F6BC8"):
    boxes = []
    for r in range(rows):
        off = top_off + r * (18 + r * 6)
        size = 0.45 + r * 0.15
        x = x0 + rng.uniform(0, 30)
        while x < x1:
            y = ridge.y_at(x) + off
            svg.path(scallop_path(x, y - 14 * size * 2, 26 * size * 2, 14 * size * 2, 6, rng), colour)
            x += 60 * size * 2
        boxes.append((x0, ridge.y_at(x0) + off - 60 * size, x1, ridge.y_at(x0) + off))
    return boxes

