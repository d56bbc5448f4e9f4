"""Houses, the barn, the mill, the lighthouse and the other things people and sheep built."""

import math

from svgkit import darker, ellipse_path, f, lighter, poly_path, rect_path, smooth_path

LIT = "#FFD96B"


def _window(svg, x, y, w, h, lit, glass="#BFE6F5"):
    svg.path(rect_path(x - 4, y - 4, w + 8, h + 8), "#FFFDF5")
    svg.path(rect_path(x, y, w, h), LIT if lit else glass, glow=lit)
    svg.line("M%s,%s v%s M%s,%s h%s" % (f(x + w / 2), f(y), f(h), f(x), f(y + h / 2), f(w)), width=3)


def house(svg, x, y, s, rng, wall="#F4E3C1", roof="#C2452D", lit=False, snow=False, smoke=False):
    """A cottage standing on (x, y)."""
    svg.place(x, y, s)
    w, h = 220, 150
    svg.shaded(rect_path(-w / 2, -h, w, h), wall, darker(wall, 0.14), rect_path(w * 0.18, -h, w, h))
    chim_x = rng.choice((-60, 50))
    svg.shaded(rect_path(chim_x, -h - 120, 30, 70), "#B0573A", "#8E4430", rect_path(chim_x + 16, -h - 120, 14, 70))
    d = "M%s,%s L0,%s L%s,%s Z" % (f(-w / 2 - 26), f(-h + 4), f(-h - 120), f(w / 2 + 26), f(-h + 4))
    svg.shaded(d, roof, darker(roof, 0.2), "M0,%s L%s,%s L%s,%s Z" % (f(-h - 120), f(w / 2 + 26), f(-h + 4),
                                                                    f(30), f(-h + 4)))
    for i in range(3):
        yy = -h - 90 + i * 32
        svg.line("M%s,%s l%s,0" % (f(-20 - i * 24), f(yy + 14), f(40 + i * 48)), color=darker(roof, 0.3), width=3)
    if snow:
        svg.path("M%s,%s L0,%s L%s,%s Q%s,%s %s,%s Q0,%s %s,%s Q%s,%s %s,%s Z" % (
            f(-w / 2 - 26), f(-h + 2), f(-h - 124), f(w / 2 + 26), f(-h + 2), f(w * 0.3), f(-h - 14),
            f(w * 0.15), f(-h - 40), f(-h - 90), f(-w * 0.15), f(-h - 40), f(-w * 0.3), f(-h - 14),
            f(-w / 2 - 26), f(-h + 2)), "#FFFFFF")
    door = rng.choice(("#8B5A2B", "#5B7FD6", "#5DA130", "#C2452D"))
    svg.shaded("M-22,0 L-22,-70 Q0,-92 22,-70 L22,0 Z", door, darker(door), rect_path(4, -92, 20, 92))
    svg.path(ellipse_path(12, -36, 4, 4), "#FFD23F", outline=False)
    _window(svg, -88, -110, 44, 40, lit)
    _window(svg, 44, -110, 44, 40, lit and rng.random() < 0.7)
    if rng.random() < 0.6:
        for i in range(5):
            svg.path(ellipse_path(-86 + i * 10, -62, 7, 7), rng.choice(("#E8505B", "#FFD23F", "#F6B8CF")))
    if smoke:
        for i in range(4):
            svg.path(ellipse_path(chim_x + 15 + i * 18, -h - 140 - i * 40, 16 + i * 6, 12 + i * 5), "#E9EEF2",
                     extra='opacity="0.85"')
    svg.end()
    return (x - 140 * s, y - 320 * s if smoke else y - 280 * s, x + 140 * s, y)


def barn(svg, x, y, s, rng, colour="#B33A2E", lit=False, snow=False):
    svg.place(x, y, s)
    w, h = 300, 170
    svg.shaded(rect_path(-w / 2, -h, w, h), colour, darker(colour, 0.18), rect_path(w * 0.2, -h, w, h))
    roof = "M%s,%s L%s,%s L0,%s L%s,%s L%s,%s Z" % (f(-w / 2 - 20), f(-h + 4), f(-w / 2 + 20), f(-h - 90),
                                                    f(-h - 150), f(w / 2 - 20), f(-h - 90), f(w / 2 + 20), f(-h + 4))
    rc = "#6E4B3A" if not snow else "#FFFFFF"
    svg.shaded(roof, rc, darker(rc, 0.18), "M0,%s L%s,%s L%s,%s L30,%s Z" % (
        f(-h - 150), f(w / 2 - 20), f(-h - 90), f(w / 2 + 20), f(-h + 4), f(-h + 4)))
    svg.shaded(rect_path(-60, -120, 120, 120), "#8B3027", "#73271F", rect_path(0, -120, 60, 120))
    svg.line("M-60,-120 L60,0 M60,-120 L-60,0 M-60,-120 h120 v120 h-120 Z", color="#FFFDF5", width=9)
    svg.path(rect_path(-30, -h - 80, 60, 50), LIT if lit else "#3B2A14", glow=lit)
    svg.line("M-30,%s h60" % f(-h - 55), color="#FFFDF5", width=6)
    svg.end()
    return (x - 170 * s, y - 330 * s, x + 170 * s, y)


def windmill(svg, x, y, s, rng, angle=None, lit=False, sails="#FFFDF5"):
    svg.place(x, y, s)
    body = "M-80,0 L-50,-330 L50,-330 L80,0 Z"
    svg.shaded(body, "#F4E3C1", "#D9C49C", "M10,-330 L50,-330 L80,0 L25,0 Z")
    for yy in (-100, -200, -280):
        t = -yy / 330
        half = 80 - 30 * t
        svg.line("M%s,%s L%s,%s" % (f(-half), f(yy), f(half), f(yy)), color="#C9B185", width=4)
    svg.shaded("M-30,0 L-30,-70 Q0,-96 30,-70 L30,0 Z", "#8B5A2B", "#6B4220", rect_path(6, -96, 24, 96))
    _window(svg, -18, -220, 36, 40, lit)
    svg.shaded("M-64,-326 Q0,-420 64,-326 Z", "#C2452D", "#9C3524", "M0,-400 Q50,-380 64,-326 L10,-326 Z")
    a0 = rng.uniform(0, 90) if angle is None else angle
    cx, cy = 0, -350
    for k in range(4):
        a = math.radians(a0 + 90 * k)
        ca, sa = math.cos(a), math.sin(a)

        def p(u, v):
            return (cx + ca * u - sa * v, cy + sa * u + ca * v)
        svg.line("M%s,%s L%s,%s" % (f(cx), f(cy), f(p(250, 0)[0]), f(p(250, 0)[1])), color="#8B5A2B", width=12)
        frame = [p(60, 4), p(250, 4), p(250, 56), p(60, 44)]
        svg.path(poly_path(frame), sails)
        for u in (110, 160, 210):
            q0, q1 = p(u, 4), p(u, 50)
            svg.line("M%s,%s L%s,%s" % (f(q0[0]), f(q0[1]), f(q1[0]), f(q1[1])), width=3)
    svg.path(ellipse_path(cx, cy, 18, 18), "#8B5A2B")
    svg.end()
    return (x - 260 * s, y - 610 * s, x + 260 * s, y)


def church(svg, x, y, s, rng, lit=False, snow=False):
    svg.place(x, y, s)
    svg.shaded(rect_path(-60, -380, 120, 380), "#E8DCC4", "#CDBE9F", rect_path(20, -380, 40, 380))
    spire = "M-74,-376 L0,-560 L74,-376 Z"
    svg.shaded(spire, "#5E6E8A" if not snow else "#FFFFFF", "#47546B" if not snow else "#DCE6F0",
               "M0,-560 L74,-376 L10,-376 Z")
    svg.line("M0,-560 v-50 M-16,-592 h32", width=6)
    svg.shaded(ellipse_path(0, -300, 30, 30), "#FFFDF5", "#E8E0CC", ellipse_path(8, -292, 26, 26))
    svg.line("M0,-300 v-20 M0,-300 h14", width=4)
    _window(svg, -20, -220, 40, 60, lit)
    svg.shaded(rect_path(-170, -190, 110, 190), "#E8DCC4", "#CDBE9F", rect_path(-110, -190, 50, 190))
    svg.shaded("M-184,-186 L-115,-260 L-56,-186 Z", "#C2452D" if not snow else "#FFFFFF",
               "#9C3524" if not snow else "#DCE6F0", "M-115,-260 L-56,-186 L-100,-186 Z")
    for wx in (-150, -104):
        _window(svg, wx, -140, 28, 50, lit)
    svg.shaded("M-26,0 L-26,-70 Q0,-100 26,-70 L26,0 Z", "#8B5A2B", "#6B4220", rect_path(6, -100, 20, 100))
    svg.end()
    return (x - 190 * s, y - 615 * s, x + 80 * s, y)


def lighthouse(svg, x, y, s, rng, night=False):
    svg.place(x, y, s)
    if night:
        for sign in (-1, 1):
            svg.path("M0,-470 L%s,-700 L%s,-300 Z" % (f(sign * 760), f(sign * 760)), "#FFF4B0", outline=False,
                     glow=True, extra='opacity="0.45"')
    body = "M-70,0 L-44,-420 L44,-420 L70,0 Z"
    cid = svg.new_id("c")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, body))
    svg.path(body, "#FFFDF5", outline=False)
    svg.raw('<g clip-path="url(#%s)">' % cid)
    for yy in (-80, -240, -400):
        svg.path(rect_path(-80, yy - 80, 160, 80), "#D8342C", outline=False)
    svg.path(rect_path(10, -430, 70, 440), "#000000", outline=False, extra='opacity="0.12"')
    svg.raw("</g>")
    svg.path(body, "none")
    svg.path(rect_path(-60, -440, 120, 22), "#3B3B3B")
    svg.path(rect_path(-36, -500, 72, 60), LIT if night else "#BFE6F5", glow=night)
    svg.line("M-12,-500 v60 M12,-500 v60", width=3)
    svg.shaded("M-48,-496 Q0,-560 48,-496 Z", "#D8342C", "#A82620", "M0,-550 Q40,-530 48,-496 L8,-496 Z")
    svg.shaded("M-22,0 L-22,-60 Q0,-80 22,-60 L22,0 Z", "#5B7FD6", "#4566B0", rect_path(4, -80, 18, 80))
    svg.end()
    return (x - 80 * s, y - 560 * s, x + 80 * s, y)


def boat(svg, x, y, s, rng, hull="#C2452D", sail="#FFFDF5", rowing=False):
    """A boat floating with its waterline at y."""
    svg.place(x, y, s, flip=rng.random() < 0.5)
    svg.shaded("M-120,-40 L120,-40 Q100,10 60,14 L-70,14 Q-110,10 -120,-40 Z", hull, darker(hull, 0.2),
               rect_path(-130, -6, 260, 30))
    svg.line("M-112,-24 L112,-24", color=lighter(hull, 0.45), width=6)
    if not rowing:
        svg.line("M0,-40 L0,-300", color="#8B5A2B", width=9)
        svg.shaded("M8,-290 Q90,-170 110,-60 L8,-60 Z", sail, darker(sail, 0.12), "M8,-150 Q80,-120 110,-60 L8,-60 Z")
        svg.shaded("M-8,-250 Q-60,-160 -80,-60 L-8,-60 Z", sail, darker(sail, 0.12), "M-8,-120 L-80,-60 L-8,-60 Z")
        svg.path("M0,-300 l30,10 l-30,10 Z", rng.choice(("#FFD23F", "#5B7FD6", "#8CC63F")))
    else:
        svg.line("M-60,-50 L-150,30 M60,-50 L150,30", color="#8B5A2B", width=8)
    svg.line("M-140,24 q20,-8 40,0 M100,24 q20,-8 40,0", color="#FFFDF5", width=4)
    svg.end()
    return (x - 150 * s, y - (305 if not rowing else 60) * s, x + 150 * s, y + 30 * s)


def bridge(svg, x, y, w, s):
    """A stone arch bridge spanning w centred on x, its deck at y."""
    svg.place(x, y, s)
    half = w / s / 2
    d = "M%s,0 L%s,-30 L%s,-30 L%s,0 L%s,90 A%s,%s 0 0 0 %s,90 Z" % (
        f(-half), f(-half), f(half), f(half), f(half * 0.75), f(half * 0.75), f(half * 0.6), f(-half * 0.75))
    svg.shaded(d, "#C9BFA8", "#A9A08A", rect_path(-half, 30, 2 * half, 70))
    for i in range(-4, 5):
        svg.line("M%s,-30 v26" % f(i * half / 5), width=3)
    svg.end()
    return (x - w / 2, y - 40 * s, x + w / 2, y + 100 * s)


def well(svg, x, y, s):
    svg.place(x, y, s)
    svg.shaded(rect_path(-60, -70, 120, 70), "#B9B2A4", "#9E978A", rect_path(10, -70, 50, 70))
    for yy in (-50, -25):
        svg.line("M-60,%s h120" % f(yy), width=3)
    svg.line("M-52,-70 v-110 M52,-70 v-110", color="#8B5A2B", width=12)
    svg.shaded("M-80,-170 L0,-230 L80,-170 Z", "#C2452D", "#9C3524", "M0,-230 L80,-170 L10,-170 Z")
    svg.line("M0,-170 v60", width=3)
    svg.shaded(rect_path(-14, -112, 28, 26), "#8B5A2B", "#6B4220", rect_path(2, -112, 12, 26))
    svg.end()
    return (x - 82 * s, y - 232 * s, x + 82 * s, y)


def beehive(svg, x, y, s):
    svg.place(x, y, s)
    svg.line("M-30,0 v-30 M30,0 v-30", color="#8B5A2B", width=10)
    for i, w in enumerate((44, 52, 56, 50, 38)):
        yy = -40 - i * 26
        svg.shaded(ellipse_path(0, yy, w, 16), "#F2C94C", "#D9A83A", ellipse_path(10, yy + 6, w, 12))
    svg.path("M-10,-42 a10,10 0 0 1 20,0 Z", "#3B2A14")
    svg.end()
    return (x - 58 * s, y - 160 * s, x + 58 * s, y)


def tent(svg, x, y, s, colour, stripe="#FFFDF5"):
    svg.place(x, y, s)
    svg.shaded("M-130,0 L0,-190 L130,0 Z", colour, darker(colour, 0.2), "M0,-190 L130,0 L20,0 Z")
    svg.path("M0,-190 L-38,0 L38,0 Z", stripe)
    svg.path("M0,-120 L-20,0 L20,0 Z", "#3B2A14")
    svg.line("M0,-190 v-40", width=5)
    svg.path("M0,-230 l34,10 l-34,10 Z", "#FFD23F")
    svg.end()
    return (x - 130 * s, y - 232 * s, x + 130 * s, y)


def stall(svg, x, y, s, colour, lit=False):
    svg.place(x, y, s)
    svg.shaded(rect_path(-110, -90, 220, 90), "#C8914B", "#A87433", rect_path(40, -90, 70, 90))
    svg.line("M-100,-90 v-110 M100,-90 v-110", color="#8B5A2B", width=10)
    for i in range(5):
        c = colour if i % 2 == 0 else "#FFFDF5"
        svg.path("M%s,-200 l44,0 l0,40 q-22,16 -44,0 Z" % f(-110 + i * 44), c)
    for i in range(6):
        svg.path(ellipse_path(-80 + i * 32, -100, 12, 12), ("#D8342C", "#F7931E", "#8CC63F", "#FFD23F")[i % 4])
    if lit:
        for i in range(4):
            svg.path(ellipse_path(-80 + i * 53, -160 + (i % 2) * 6, 7, 7), LIT, glow=True)
    svg.end()
    return (x - 115 * s, y - 205 * s, x + 115 * s, y)


def bunting(svg, points, rng, colours):
    line = smooth_path(points)
    svg.line(line, width=3)
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        n = max(1, int(math.hypot(xb - xa, yb - ya) / 50))
        for i in range(n):
            t = (i + 0.5) / n
            px, py = xa + (xb - xa) * t, ya + (yb - ya) * t + 10 * math.sin(t * math.pi)
            svg.path("M%s,%s l24,0 l-12,34 Z" % (f(px - 12), f(py)), rng.choice(colours))
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys) + 40)


def snowman(svg, x, y, s, rng, scarf="#E8505B"):
    svg.place(x, y, s)
    for cy, r in ((-60, 62), (-160, 46), (-235, 34)):
        svg.shaded(ellipse_path(0, cy, r, r), "#FFFFFF", "#DCE6F0", ellipse_path(r * 0.3, cy + r * 0.3, r, r))
    svg.path("M0,-238 L40,-230 L0,-226 Z", "#F7931E")
    for ex in (-12, 12):
        svg.path(ellipse_path(ex, -248, 5, 5), "#3B3B3B", outline=False)
    for by in (-175, -150):
        svg.path(ellipse_path(0, by, 5, 5), "#3B3B3B", outline=False)
    svg.shaded("M-36,-204 q36,14 72,0 l0,14 q-36,14 -72,0 Z", scarf, darker(scarf), rect_path(-36, -196, 72, 10))
    svg.path("M16,-196 l6,50 l16,-2 l-6,-48 Z", scarf)
    svg.shaded(rect_path(-28, -300, 56, 36), "#3B3B3B", "#2A2A2A", rect_path(8, -300, 20, 36))
    svg.path(rect_path(-40, -268, 80, 10), "#3B3B3B")
    svg.line("M-44,-160 L-100,-200 M44,-160 L96,-210", color="#6B4220", width=7)
    svg.end()
    return (x - 100 * s, y - 305 * s, x + 100 * s, y)


def campfire(svg, x, y, s):
    svg.place(x, y, s)
    svg.line("M-60,0 L50,-24 M-50,-24 L60,0", color="#6B4220", width=18)
    svg.path("M-40,-10 Q-50,-70 -10,-120 Q-14,-70 10,-60 Q20,-100 12,-140 Q60,-90 44,-10 Z", "#F7931E", glow=True)
    svg.path("M-20,-12 Q-24,-50 0,-80 Q4,-50 20,-44 Q30,-30 22,-12 Z", "#FFD23F", glow=True)
    svg.end()
    return (x - 62 * s, y - 142 * s, x + 62 * s, y)


def scarecrow(svg, x, y, s):
    svg.place(x, y, s)
    svg.line("M0,0 V-260 M-110,-190 H110", color="#8B5A2B", width=14)
    svg.shaded("M-70,-210 L70,-210 L56,-100 L-56,-100 Z", "#5B7FD6", "#4566B0", rect_path(10, -210, 60, 110))
    svg.path("M-20,-210 l10,110 M20,-210 l-10,110", "none")
    svg.shaded(ellipse_path(0, -250, 40, 42), "#F2D27A", "#D9B65A", ellipse_path(12, -240, 34, 36))
    svg.path(ellipse_path(-14, -254, 5, 5), "#3B3B3B", outline=False)
    svg.path(ellipse_path(14, -254, 5, 5), "#3B3B3B", outline=False)
    svg.line("M-14,-234 q14,10 28,0", width=3)
    svg.path(ellipse_path(0, -286, 66, 12), "#C2452D")
    svg.path("M-34,-290 Q-30,-330 0,-332 Q30,-330 34,-290 Z", "#C2452D")
    for sx in (-110, 110):
        svg.path("M%s,-190 l-14,-16 M%s,-190 l-16,4 M%s,-190 l-10,16" % (f(sx), f(sx), f(sx)), "none")
    svg.end()
    return (x - 120 * s, y - 335 * s, x + 120 * s, y)


def tractor(svg, x, y, s, colour="#D8342C"):
    svg.place(x, y, s)
    svg.shaded("M-120,-60 L-120,-150 L10,-150 L30,-100 L120,-100 L120,-60 Z", colour, darker(colour),
               rect_path(-120, -90, 240, 30))
    svg.path(rect_path(-110, -230, 110, 80), "#BFE6F5")
    svg.path("M-120,-236 h130 v10 h-130 Z", colour)
    svg.line("M-110,-226 v76 M0,-226 v76", width=8)
    svg.line("M80,-100 v-50", width=10)
    svg.shaded(ellipse_path(-70, -60, 62, 62), "#3B3B3B", "#2A2A2A", ellipse_path(-60, -50, 56, 56))
    svg.path(ellipse_path(-70, -60, 24, 24), "#FFD23F")
    svg.shaded(ellipse_path(80, -36, 36, 36), "#3B3B3B", "#2A2A2A", ellipse_path(86, -30, 32, 32))
    svg.path(ellipse_path(80, -36, 14, 14), "#FFD23F")
    svg.end()
    return (x - 135 * s, y - 240 * s, x + 125 * s, y)


def ball(svg, x, y, s):
    """A football lying on the grass at (x, y)."""
    svg.place(x, y, s)
    svg.shaded(ellipse_path(0, -40, 40, 40), "#FFFFFF", "#DCE3EA", ellipse_path(12, -28, 36, 36))
    cid = svg.new_id("c")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, ellipse_path(0, -40, 40, 40)))
    svg.raw('<g clip-path="url(#%s)">' % cid)
    svg.path(poly_path([(0, -54), (13, -45), (8, -30), (-8, -30), (-13, -45)]), "#3B3B3B", outline=False)
    for a in range(5):
        r = math.radians(a * 72 - 90)
        cx, cy = math.cos(r) * 40, -40 + math.sin(r) * 40
        svg.line("M%s,%s L%s,%s" % (f(math.cos(r) * 15), f(-40 + math.sin(r) * 15), f(cx * 0.8),
                                    f(-40 + (cy + 40) * 0.8)), width=3)
        svg.path(ellipse_path(cx, cy, 13, 13), "#3B3B3B", outline=False)
    svg.raw("</g>")
    svg.path(ellipse_path(0, -40, 40, 40), "none")
    svg.end()
    return (x - 40 * s, y - 80 * s, x + 40 * s, y)
