"""Things seen up close: the furniture, tools, food and little animals of the close-up and
indoor scenes. Each draws with its foot (or hanging point) at (x, y) and returns its box."""

import math

from svgkit import darker, ellipse_path, f, lighter, mix, poly_path, rect_path, scallop_path, smooth_path

ACCENTS = ("#E8505B", "#F7931E", "#FFD23F", "#5B7FD6", "#9B59B6", "#5DA130", "#2EB5A8")
WOOD = "#8B5A2B"


def planks(svg, rng, x0, y0, x1, y1, base, vertical=True, width=(70, 140)):
    """A wall or floor of boards, each its own tone, with grain and the odd knot."""
    at = x0 if vertical else y0
    end = x1 if vertical else y1
    while at < end:
        w = rng.uniform(*width)
        tone = mix(base, rng.choice(("#FFFFFF", "#2A1E10", "#C8914B")), rng.uniform(0.0, 0.22))
        if vertical:
            d = rect_path(at, y0, w, y1 - y0)
            shade = rect_path(at + w * 0.72, y0, w * 0.3, y1 - y0)
        else:
            d = rect_path(x0, at, x1 - x0, w)
            shade = rect_path(x0, at + w * 0.7, x1 - x0, w * 0.3)
        svg.shaded(d, tone, darker(tone, 0.12), shade)
        for _ in range(rng.randint(1, 3)):
            t = rng.uniform(0.2, 0.7)
            if vertical:
                gx = at + w * t
                gy = rng.uniform(y0, y1)
                svg.line("M%s,%s q%s,%s 0,%s" % (f(gx), f(gy), f(rng.uniform(-9, 9)), f(60), f(rng.uniform(90, 200))),
                         color=darker(tone, 0.3), width=3)
            else:
                gy = at + w * t
                gx = rng.uniform(x0, x1)
                svg.line("M%s,%s q%s,%s %s,0" % (f(gx), f(gy), f(60), f(rng.uniform(-9, 9)), f(rng.uniform(90, 200))),
                         color=darker(tone, 0.3), width=3)
        if rng.random() < 0.45:
            kx = at + w * rng.uniform(0.3, 0.7) if vertical else rng.uniform(x0, x1)
            ky = rng.uniform(y0, y1) if vertical else at + w * rng.uniform(0.3, 0.7)
            svg.path(ellipse_path(kx, ky, 9, 14) if vertical else ellipse_path(kx, ky, 14, 9), darker(tone, 0.35))
        at += w
    return (x0, y0, x1, y1)


def window_view(svg, rng, x, y, w, h, sky_stops, hill="#8CC63F", night=False, frame="#FFFDF5"):
    """A window with its own bit of outdoors: the sky of the hour, a hill, a cloud or the moon."""
    grad = svg.linear_gradient([(o, c) for c, o in sky_stops], 0, y, 0, y + h, units="userSpaceOnUse", glow=True)
    svg.path(rect_path(x - 22, y - 22, w + 44, h + 44), frame)
    svg.path(rect_path(x, y, w, h), grad, glow=True)
    cid = svg.new_id("w")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, rect_path(x, y, w, h)))
    svg.raw('<g clip-path="url(#%s)">' % cid)
    if night:
        for _ in range(int(w * h / 9000)):
            sx, sy = rng.uniform(x, x + w), rng.uniform(y, y + h * 0.7)
            svg.path(ellipse_path(sx, sy, 3, 3), "#FFFBE6", outline=False, glow=True)
        mx, my, mr = x + w * 0.7, y + h * 0.28, min(w, h) * 0.13
        svg.path(ellipse_path(mx, my, mr, mr), "#FFF1B8", glow=True)
        svg.path(ellipse_path(mx - mr * 0.3, my - mr * 0.2, mr * 0.2, mr * 0.2), "#E8D48A", outline=False, glow=True)
    else:
        cx, cy, cw = x + w * rng.uniform(0.2, 0.6), y + h * 0.3, w * 0.45
        svg.shaded(scallop_path(cx, cy, cw * 0.5, cw * 0.2, 8, rng, depth=0.6), "#FFFFFF", "#D6E6F0",
                   ellipse_path(cx, cy + cw * 0.15, cw * 0.55, cw * 0.12), glow=True)
    pts = [(x - 10, y + h * 0.72), (x + w * 0.3, y + h * 0.6), (x + w * 0.65, y + h * 0.7), (x + w + 10, y + h * 0.62)]
    svg.path(smooth_path(pts) + " L%s,%s L%s,%s Z" % (f(x + w + 10), f(y + h + 10), f(x - 10), f(y + h + 10)),
             hill if not night else "#2F5A3A")
    tx = x + w * rng.uniform(0.15, 0.85)
    ty = y + h * 0.68
    svg.path(scallop_path(tx, ty - h * 0.1, w * 0.07, h * 0.08, 7, rng), "#437A22" if not night else "#1F3D2A")
    svg.raw("</g>")
    svg.line("M%s,%s v%s M%s,%s h%s" % (f(x + w / 2), f(y), f(h), f(x), f(y + h / 2), f(w)), color=frame, width=16)
    svg.path(rect_path(x, y, w, h), "none")
    svg.path(rect_path(x - 40, y + h + 14, w + 80, 30), lighter(WOOD, 0.1))
    return (x - 40, y - 22, x + w + 40, y + h + 44)


def lantern(svg, x, y, s, lit=True):
    svg.place(x, y, s)
    svg.line("M0,0 v40", width=4)
    if lit:
        glow = svg.radial_gradient([(0, "#FFE9A0", 0.55), (1, "#FFE9A0", 0.0)], 0, 110, 170, glow=True)
        svg.path(ellipse_path(0, 110, 170, 170), glow, outline=False, glow=True)
    svg.path("M-34,50 L34,50 L24,36 L-24,36 Z", "#3F3F46")
    svg.path(rect_path(-28, 50, 56, 96), "#FFE28A" if lit else "#BFD6E0", glow=lit)
    svg.path(ellipse_path(0, 104, 10, 22), "#F7931E", outline=False, glow=True)
    svg.line("M-28,50 v96 M28,50 v96 M0,50 v20", color="#3F3F46", width=6)
    svg.path("M-36,146 h72 v14 h-72 Z", "#3F3F46")
    svg.end()
    return (x - 60 * s, y, x + 60 * s, y + 170 * s)


def bucket(svg, x, y, s, colour="#9AA7B4", milk=False):
    svg.place(x, y, s)
    svg.shaded("M-50,-110 L50,-110 L40,0 L-40,0 Z", colour, darker(colour, 0.2), "M15,-110 L50,-110 L40,0 L10,0 Z")
    svg.path(ellipse_path(0, -110, 50, 12), "#FFFDF5" if milk else darker(colour, 0.35))
    svg.line("M-44,-70 h88 M-42,-30 h84", color=darker(colour, 0.3), width=4)
    svg.line("M-48,-108 Q0,-190 48,-108", width=5)
    svg.end()
    return (x - 55 * s, y - 170 * s, x + 55 * s, y)


def pitchfork(svg, x, y, s, lean=12):
    svg.place(x, y, s, rotate=lean)
    svg.line("M0,0 V-330", color=WOOD, width=12)
    svg.line("M0,0 V-330", color=lighter(WOOD, 0.3), width=4)
    svg.line("M-30,-330 Q-30,-360 0,-360 Q30,-360 30,-330 M-30,-330 v-60 M0,-360 v-40 M30,-330 v-60",
             color="#7A7F86", width=8)
    svg.end()
    return (x - 40 * s, y - 420 * s, x + 80 * s, y)


def hen(svg, x, y, s, rng, colour="#C8642C", flip=False):
    svg.place(x, y, s, flip=flip)
    svg.line("M-10,-30 v30 M10,-30 v30", color="#E0A820", width=6)
    body = "M-60,-70 Q-70,-120 -40,-120 Q0,-95 30,-110 Q40,-150 60,-140 Q80,-130 70,-100 Q70,-30 0,-28 " \
           "Q-55,-28 -60,-70 Z"
    svg.shaded(body, colour, darker(colour, 0.2), ellipse_path(-5, -40, 60, 20))
    svg.path("M-40,-78 Q-10,-100 20,-72 Q-10,-58 -40,-78 Z", darker(colour, 0.25))
    svg.path("M55,-150 q6,-14 14,-4 q8,-12 12,4 q6,2 0,10 Z", "#E8505B")
    svg.path("M76,-126 l18,6 l-16,6 Z", "#FFD23F")
    svg.path(ellipse_path(66, -130, 4, 4), "#1A1A1A", outline=False)
    svg.path("M70,-110 q6,10 -2,14 q-6,-6 2,-14 Z", "#E8505B", outline=False)
    svg.end()
    return (x - 70 * s, y - 160 * s, x + 100 * s, y)


def jar(svg, x, y, s, colour, label="#FFFDF5"):
    svg.place(x, y, s)
    svg.shaded("M-34,-96 Q-40,-60 -36,0 L36,0 Q40,-60 34,-96 Z", colour, darker(colour, 0.2),
               "M12,-96 L34,-96 Q40,-60 36,0 L14,0 Z")
    svg.path(rect_path(-30, -118, 60, 22), "#C2452D" if colour != "#C2452D" else "#5B7FD6")
    svg.path(rect_path(-24, -70, 48, 30), label)
    svg.path(ellipse_path(-18, -80, 5, 12), "#FFFFFF", outline=False, extra='opacity="0.5"')
    svg.end()
    return (x - 40 * s, y - 120 * s, x + 40 * s, y)


def pot_plant(svg, x, y, s, rng, pot="#C8642C", bloom=None):
    svg.place(x, y, s)
    for i in range(rng.randint(4, 6)):
        a = -60 + i * 24 + rng.uniform(-8, 8)
        r = math.radians(a)
        lx, ly = math.sin(r) * 90, -70 - math.cos(r) * 80
        svg.path("M0,-70 Q%s,%s %s,%s Q%s,%s 0,-70 Z" % (f(lx * 0.3 - 20), f(ly + 10), f(lx), f(ly), f(lx * 0.6 + 20),
                                                         f(ly + 30)), rng.choice(("#5DA130", "#437A22", "#8CC63F")))
        if bloom:
            svg.path(ellipse_path(lx, ly, 16, 16), bloom)
            svg.path(ellipse_path(lx, ly, 6, 6), "#FFD23F", outline=False)
    svg.shaded("M-46,-76 L46,-76 L34,0 L-34,0 Z", pot, darker(pot, 0.2), "M14,-76 L46,-76 L34,0 L8,0 Z")
    svg.path(rect_path(-52, -86, 104, 18), lighter(pot, 0.1))
    svg.end()
    return (x - 100 * s, y - 170 * s, x + 100 * s, y)


def pie(svg, x, y, s, fruit="#C2452D"):
    svg.place(x, y, s)
    svg.path(ellipse_path(0, -6, 118, 24), "#FFFDF5")
    svg.shaded("M-92,-20 Q-90,-64 0,-66 Q90,-64 92,-20 Q0,4 -92,-20 Z", "#E8B062", "#C9904A",
               "M-92,-20 Q0,4 92,-20 L92,-10 L-92,-10 Z")
    for i in range(5):
        svg.line("M%s,-58 l%s,34" % (f(-60 + i * 30), f(20)), color="#C9904A", width=7)
    svg.path(ellipse_path(-10, -44, 16, 6), fruit, outline=False)
    svg.path(ellipse_path(40, -40, 12, 5), fruit, outline=False)
    svg.end()
    return (x - 120 * s, y - 70 * s, x + 120 * s, y + 20 * s)


def teapot(svg, x, y, s, colour="#5B7FD6"):
    svg.place(x, y, s)
    svg.line("M60,-70 Q110,-100 120,-120", color=colour, width=20)
    svg.line("M-60,-90 Q-120,-80 -70,-30", color=colour, width=14)
    svg.shaded(ellipse_path(0, -60, 70, 60), colour, darker(colour, 0.2), ellipse_path(20, -30, 60, 40))
    svg.path(ellipse_path(0, -120, 36, 10), lighter(colour, 0.2))
    svg.path(ellipse_path(0, -132, 10, 8), "#FFD23F")
    for i in range(3):
        svg.path(ellipse_path(-30 + i * 30, -62, 9, 9), "#FFFDF5", outline=False)
    svg.end()
    return (x - 110 * s, y - 145 * s, x + 125 * s, y)


def cup(svg, x, y, s, colour):
    svg.place(x, y, s)
    svg.line("M34,-50 q30,0 24,26 q-6,16 -28,12", color=colour, width=9)
    svg.shaded("M-38,-64 L38,-64 L30,0 L-30,0 Z", colour, darker(colour, 0.2), "M14,-64 L38,-64 L30,0 L10,0 Z")
    svg.path(ellipse_path(0, -64, 38, 9), "#8B5A2B")
    svg.path(ellipse_path(0, 2, 52, 9), "#FFFDF5")
    svg.end()
    return (x - 55 * s, y - 75 * s, x + 70 * s, y + 12 * s)


def clock(svg, x, y, s, hours=4):
    svg.place(x, y, s)
    svg.shaded(ellipse_path(0, 0, 90, 90), WOOD, darker(WOOD, 0.2), ellipse_path(20, 20, 90, 90))
    svg.path(ellipse_path(0, 0, 72, 72), "#FFFDF5")
    for i in range(12):
        a = math.radians(i * 30)
        svg.line("M%s,%s L%s,%s" % (f(math.sin(a) * 58), f(-math.cos(a) * 58), f(math.sin(a) * 66),
                                    f(-math.cos(a) * 66)), width=5)
    ah = math.radians(hours * 30)
    svg.line("M0,0 L%s,%s" % (f(math.sin(ah) * 38), f(-math.cos(ah) * 38)), width=9)
    svg.line("M0,0 L0,-56", width=6)
    svg.path(ellipse_path(0, 0, 8, 8), "#C2452D")
    svg.end()
    return (x - 90 * s, y - 90 * s, x + 90 * s, y + 90 * s)


def frame_picture(svg, x, y, w, h, rng, subject="sheep"):
    """A framed picture on the wall: a tiny landscape, a sheep or a flower."""
    svg.path(rect_path(x - 18, y - 18, w + 36, h + 36), "#C8914B")
    svg.path(rect_path(x - 6, y - 6, w + 12, h + 12), "#8B5A2B")
    svg.path(rect_path(x, y, w, h), "#BFE6F5")
    svg.path("M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z" % (f(x), f(y + h * 0.6), f(x + w / 2), f(y + h * 0.4), f(x + w),
                                                      f(y + h * 0.65), f(x + w), f(y + h), f(x), f(y + h)), "#8CC63F")
    if subject == "sheep":
        svg.path(scallop_path(x + w / 2, y + h * 0.62, w * 0.18, h * 0.12, 8, rng), "#FFFDF5")
        svg.path(ellipse_path(x + w * 0.7, y + h * 0.58, w * 0.06, h * 0.08), "#3B3B3B")
    elif subject == "sun":
        svg.path(ellipse_path(x + w * 0.7, y + h * 0.28, w * 0.12, w * 0.12), "#FFD23F")
    else:
        svg.path(ellipse_path(x + w * 0.4, y + h * 0.45, w * 0.1, w * 0.1), "#E8505B")
        svg.line("M%s,%s v%s" % (f(x + w * 0.4), f(y + h * 0.55), f(h * 0.35)), color="#437A22", width=5)
    return (x - 18, y - 18, x + w + 18, y + h + 18)


def saw(svg, x, y, s, rotate=0):
    svg.place(x, y, s, rotate=rotate)
    teeth = " ".join("L%s,%s L%s,%s" % (f(40 + i * 16), f(44), f(48 + i * 16), f(34)) for i in range(14))
    svg.shaded("M40,-30 L270,0 L270,34 %s L40,34 Z" % teeth, "#C9D1D9", "#A3AEB9", rect_path(40, 14, 240, 30))
    svg.path("M-40,-40 Q-50,40 0,50 L44,50 L44,-40 Z M-14,-16 L20,-16 L20,24 L-10,24 Z", "#C2452D",
             extra='fill-rule="evenodd"')
    svg.path(ellipse_path(230, 10, 6, 6), "#7A7F86")
    svg.end()
    return (x - 60 * s, y - 60 * s, x + 280 * s, y + 60 * s)


def hammer(svg, x, y, s, rotate=0):
    svg.place(x, y, s, rotate=rotate)
    svg.shaded(rect_path(-12, 0, 24, 200), "#E8B062", "#C9904A", rect_path(4, 0, 10, 200))
    svg.shaded("M-70,-40 L50,-40 L60,-30 L60,10 L50,20 L-70,20 Q-90,-10 -70,-40 Z", "#7A7F86", "#5E636A",
               rect_path(-80, 0, 150, 24))
    svg.end()
    return (x - 90 * s, y - 45 * s, x + 65 * s, y + 200 * s)


def wrench(svg, x, y, s, rotate=0):
    svg.place(x, y, s, rotate=rotate)
    svg.path("M-16,0 L16,0 L14,220 L-14,220 Z", "#9AA7B4")
    svg.path("M-44,-10 Q-50,-60 -18,-70 L-14,-30 L14,-30 L18,-70 Q50,-60 44,-10 Q20,14 -20,14 Q-40,10 -44,-10 Z",
             "#9AA7B4")
    svg.path(ellipse_path(0, 232, 30, 30), "#9AA7B4")
    svg.path(ellipse_path(0, 232, 12, 12), "#4E4743")
    svg.end()
    return (x - 50 * s, y - 70 * s, x + 50 * s, y + 262 * s)


def shears(svg, x, y, s, rotate=0):
    svg.place(x, y, s, rotate=rotate)
    svg.path("M-8,0 L-26,-170 L-6,-170 L6,0 Z", "#C9D1D9")
    svg.path("M8,0 L26,-170 L6,-170 L-6,0 Z", "#DDE3E9")
    svg.path("M-40,0 Q-60,60 -30,100 Q-4,60 -8,0 Z", "#2EB5A8")
    svg.path("M40,0 Q60,60 30,100 Q4,60 8,0 Z", "#2EB5A8")
    svg.path(ellipse_path(0, 0, 8, 8), "#7A7F86")
    svg.end()
    return (x - 60 * s, y - 175 * s, x + 60 * s, y + 100 * s)


def paint_tin(svg, x, y, s, colour):
    svg.place(x, y, s)
    svg.shaded(rect_path(-50, -100, 100, 100), "#B9C2CB", "#9AA7B4", rect_path(20, -100, 30, 100))
    svg.path(rect_path(-50, -70, 100, 40), colour)
    svg.path(ellipse_path(0, -100, 50, 12), "#DDE3E9")
    svg.path("M-20,-100 q6,-30 12,0 q4,20 10,0", colour)
    svg.end()
    return (x - 52 * s, y - 135 * s, x + 52 * s, y)


def birdhouse(svg, x, y, s, colour="#5B7FD6"):
    svg.place(x, y, s)
    svg.shaded("M-70,0 L-70,-120 L0,-180 L70,-120 L70,0 Z", colour, darker(colour, 0.2), "M20,0 L20,-160 L70,-120 L70,0 Z")
    svg.path("M-90,-110 L0,-200 L90,-110 L76,-100 L0,-176 L-76,-100 Z", "#C2452D")
    svg.path(ellipse_path(0, -90, 22, 22), "#3B2A14")
    svg.line("M0,-50 h40", color=WOOD, width=8)
    svg.end()
    return (x - 92 * s, y - 200 * s, x + 92 * s, y)


def stool(svg, x, y, s, colour="#C8914B"):
    svg.place(x, y, s)
    svg.line("M-50,-120 L-70,0 M50,-120 L70,0 M-58,-50 h116", color=darker(colour, 0.2), width=14)
    svg.shaded(ellipse_path(0, -124, 80, 20), colour, darker(colour, 0.15), ellipse_path(0, -114, 80, 12))
    svg.end()
    return (x - 80 * s, y - 144 * s, x + 80 * s, y)


def rug(svg, rng, cx, cy, rx, ry, colours):
    """An oval rag rug: rings of colours."""
    for i, c in enumerate(colours):
        k = 1 - i / len(colours)
        svg.path(ellipse_path(cx, cy, rx * k, ry * k), c)
    return (cx - rx, cy - ry, cx + rx, cy + ry)


def cat(svg, x, y, s, colour="#F7931E", flip=False, sleeping=False):
    svg.place(x, y, s, flip=flip)
    svg.line("M-70,-20 Q-130,-30 -120,-90", color=colour, width=18)
    svg.shaded(ellipse_path(0, -40, 80, 42), colour, darker(colour, 0.2), ellipse_path(0, -10, 80, 22))
    for i in range(3):
        svg.line("M%s,-78 q8,18 0,34" % f(-30 + i * 22), color=darker(colour, 0.25), width=6)
    svg.shaded(ellipse_path(70, -84, 40, 34), colour, darker(colour, 0.2), ellipse_path(80, -64, 36, 16))
    svg.path("M44,-106 L48,-140 L68,-114 Z", colour)
    svg.path("M80,-116 L98,-142 L104,-106 Z", colour)
    if sleeping:
        svg.line("M56,-88 q8,6 14,0 M80,-88 q8,6 14,0", width=3.5)
    else:
        svg.path(ellipse_path(60, -88, 6, 9), "#2EB5A8", outline=False)
        svg.path(ellipse_path(86, -88, 6, 9), "#2EB5A8", outline=False)
        svg.path(ellipse_path(60, -88, 2, 7), "#1A1A1A", outline=False)
        svg.path(ellipse_path(86, -88, 2, 7), "#1A1A1A", outline=False)
    svg.path("M70,-74 l6,6 l6,-6 Z", "#E98A8A", outline=False)
    svg.end()
    return (x - 130 * s, y - 145 * s, x + 112 * s, y)


def basket(svg, x, y, s, fill="#D8342C"):
    svg.place(x, y, s)
    svg.line("M-80,-70 Q0,-190 80,-70", color="#A87433", width=14)
    for i in range(7):
        svg.shaded(ellipse_path(-66 + i * 22, -74, 18, 16), fill if i % 3 else "#F2B134", darker(fill, 0.2),
                   ellipse_path(-60 + i * 22, -66, 12, 10))
    svg.shaded("M-96,-72 L96,-72 L76,0 L-76,0 Z", "#C8914B", "#A87433", "M-90,-30 L90,-30 L76,0 L-76,0 Z")
    for i in range(6):
        svg.line("M%s,-72 l%s,72" % (f(-80 + i * 32), f(4 - i * 1.5)), color="#8B5A2B", width=3.5)
    svg.line("M-88,-40 h176", color="#8B5A2B", width=3.5)
    svg.end()
    return (x - 100 * s, y - 160 * s, x + 100 * s, y)


def frog(svg, x, y, s, flip=False):
    svg.place(x, y, s, flip=flip)
    svg.shaded("M-60,0 Q-70,-70 0,-76 Q70,-70 60,0 Z", "#6FBF3A", "#4E9A2A", "M-60,-10 L60,-10 L60,0 L-60,0 Z")
    svg.path("M-60,-4 q-30,4 -40,4 q20,-20 30,-20 Z M60,-4 q30,4 40,4 q-20,-20 -30,-20 Z", "#6FBF3A")
    for ex in (-30, 30):
        svg.path(ellipse_path(ex, -76, 20, 20), "#6FBF3A")
        svg.path(ellipse_path(ex, -76, 10, 11), "#FFFFFF", outline=False)
        svg.path(ellipse_path(ex + 2, -74, 5, 6), "#1A1A1A", outline=False)
    svg.line("M-28,-40 Q0,-24 28,-40", width=4)
    svg.path(ellipse_path(-40, -30, 8, 5), "#E98A8A", outline=False)
    svg.path(ellipse_path(40, -30, 8, 5), "#E98A8A", outline=False)
    svg.end()
    return (x - 100 * s, y - 100 * s, x + 100 * s, y)


def duck(svg, x, y, s, flip=False, colour="#FFFDF5"):
    svg.place(x, y, s, flip=flip)
    svg.shaded("M-80,-30 Q-90,-80 -40,-70 L30,-60 Q60,-60 60,-30 Q40,6 -30,6 Q-70,0 -80,-30 Z", colour,
               darker(colour, 0.12), "M-80,-20 Q-40,10 50,-20 L60,6 L-80,6 Z")
    svg.path("M-40,-56 Q-10,-70 20,-50 Q-10,-34 -40,-56 Z", darker(colour, 0.1))
    svg.shaded(ellipse_path(40, -100, 30, 30), "#2F7A4A" if colour != "#FFFDF5" else colour, darker(colour, 0.1),
               ellipse_path(50, -86, 24, 14))
    svg.line("M36,-74 v20", color=colour, width=20)
    svg.path("M66,-104 L100,-96 L68,-88 Z", "#F7931E")
    svg.path(ellipse_path(46, -108, 4, 5), "#1A1A1A", outline=False)
    svg.end()
    return (x - 90 * s, y - 132 * s, x + 102 * s, y + 8 * s)


def lily_pad(svg, x, y, s, rng, bloom=None):
    svg.place(x, y, s, rotate=rng.uniform(-30, 30))
    svg.shaded("M0,0 L90,-14 A92,44 0 1 1 80,16 Z", "#5DA130", "#437A22", ellipse_path(10, 20, 100, 26))
    svg.line("M0,0 L-60,-20 M0,0 L-40,30 M0,0 L50,34", color="#437A22", width=3)
    svg.end()
    if bloom:
        svg.place(x, y - 10 * s, s)
        for a in range(-60, 61, 30):
            r = math.radians(a)
            svg.path("M0,0 Q%s,%s %s,%s Q%s,%s 0,0 Z" % (
                f(math.sin(r) * 30 - 14), f(-math.cos(r) * 40), f(math.sin(r) * 50), f(-math.cos(r) * 60),
                f(math.sin(r) * 30 + 14), f(-math.cos(r) * 40)), bloom)
        svg.path(ellipse_path(0, -12, 12, 8), "#FFD23F")
        svg.end()
    return (x - 95 * s, y - 70 * s, x + 95 * s, y + 45 * s)


def reeds(svg, x, y, s, rng, n=5):
    svg.place(x, y, s)
    for i in range(n):
        bx = -60 + i * 120 / max(1, n - 1) + rng.uniform(-10, 10)
        h = rng.uniform(260, 420)
        bend = rng.uniform(-40, 40)
        svg.line("M%s,0 Q%s,%s %s,%s" % (f(bx), f(bx + bend * 0.3), f(-h * 0.5), f(bx + bend), f(-h)),
                 color="#5E7F2A", width=8)
        if i % 2 == 0:
            svg.path("M%s,%s Q%s,%s %s,%s" % (f(bx), f(-10), f(bx - 60 + bend), f(-h * 0.4), f(bx - 40 + bend * 1.2),
                                                  f(-h * 0.7)) + " Q%s,%s %s,%s Z" % (f(bx - 20), f(-h * 0.3),
                                                                                        f(bx + 8), f(-10)), "#6FAE35")
        else:
            cx, cy = bx + bend * 0.9, -h * 0.9
            svg.path("M%s,%s a16,44 0 1 0 1,0 Z" % (f(cx), f(cy - 44)), "#8B5A2B")
    svg.end()
    return (x - 110 * s, y - 440 * s, x + 110 * s, y)


def dragonfly(svg, x, y, s, colour="#2EB5A8"):
    svg.place(x, y, s)
    for dy, w in ((-6, 70), (10, 60)):
        svg.path(ellipse_path(-36, dy, w * 0.55, 12), "#DDF3FA", extra='opacity="0.85"')
        svg.path(ellipse_path(36, dy, w * 0.55, 12), "#DDF3FA", extra='opacity="0.85"')
    svg.line("M0,-14 V70", color=colour, width=10)
    svg.path(ellipse_path(0, -22, 12, 12), colour)
    svg.end()
    return (x - 80 * s, y - 36 * s, x + 80 * s, y + 72 * s)


def stone(svg, x, y, s, rng, colour="#A7A091"):
    pts = []
    n = 9
    for i in range(n):
        a = math.pi + math.pi * i / (n - 1)
        r = rng.uniform(0.8, 1.1)
        pts.append((x + math.cos(a) * 70 * s * r, y + math.sin(a) * 46 * s * r))
    svg.shaded(smooth_path(pts) + " Z", colour, darker(colour, 0.2),
               ellipse_path(x + 30 * s, y, 60 * s, 26 * s))
    return (x - 75 * s, y - 52 * s, x + 75 * s, y)


def sandcastle(svg, x, y, s, flag="#E8505B"):
    svg.place(x, y, s)
    sand, shade = "#E9C98A", "#CFAE6C"
    svg.shaded("M-220,0 L-200,-120 L200,-120 L220,0 Z", sand, shade, "M80,-120 L200,-120 L220,0 L90,0 Z")
    for tx in (-150, 150):
        svg.shaded(rect_path(tx - 50, -260, 100, 150), sand, shade, rect_path(tx + 14, -260, 36, 150))
        for k in range(3):
            svg.path(rect_path(tx - 50 + k * 38, -286, 24, 28), sand)
    svg.shaded(rect_path(-70, -330, 140, 220), sand, shade, rect_path(20, -330, 50, 220))
    for k in range(4):
        svg.path(rect_path(-70 + k * 38, -356, 24, 28), sand)
    svg.path("M-34,-120 v-60 a34,34 0 0 1 68,0 v60 Z", "#8B5A2B")
    svg.line("M0,-356 V-450", width=5)
    svg.path("M0,-450 L70,-430 L0,-410 Z", flag)
    for sx, sy in ((-120, -60), (110, -70), (-30, -260), (150, -200)):
        svg.path(ellipse_path(sx, sy, 14, 10), "#F6B8CF")
    svg.end()
    return (x - 222 * s, y - 452 * s, x + 222 * s, y)


def spade_bucket(svg, x, y, s, colour="#5B7FD6"):
    svg.place(x, y, s)
    svg.shaded("M-60,-120 L60,-120 L46,0 L-46,0 Z", colour, darker(colour, 0.2), "M20,-120 L60,-120 L46,0 L14,0 Z")
    svg.line("M-58,-118 Q0,-210 58,-118", width=6)
    svg.path(rect_path(-60, -130, 120, 16), lighter(colour, 0.3))
    svg.line("M90,0 L150,-220", color="#FFD23F", width=14)
    svg.path("M70,-10 Q60,40 100,50 Q130,40 116,-6 Z", "#E8505B")
    svg.end()
    return (x - 62 * s, y - 230 * s, x + 160 * s, y + 50 * s)


def shell(svg, x, y, s, colour="#F6B8CF"):
    svg.place(x, y, s)
    svg.shaded("M-40,0 Q-46,-50 0,-56 Q46,-50 40,0 Q0,12 -40,0 Z", colour, darker(colour, 0.15),
               "M10,-56 Q46,-50 40,0 L12,4 Z")
    for i in range(5):
        svg.line("M0,4 L%s,-48" % f(-32 + i * 16), color=darker(colour, 0.3), width=3)
    svg.end()
    return (x - 46 * s, y - 58 * s, x + 46 * s, y + 8 * s)


def crab(svg, x, y, s):
    svg.place(x, y, s)
    for side in (-1, 1):
        for k in range(3):
            svg.line("M%s,-30 q%s,-10 %s,30" % (f(side * 40), f(side * 30), f(side * (40 + k * 12))),
                     color="#D8342C", width=8)
        svg.line("M%s,-50 Q%s,-110 %s,-120" % (f(side * 40), f(side * 70), f(side * 60)), color="#D8342C", width=10)
        svg.path("M%s,-120 q%s,-40 %s,-10 q%s,10 %s,10 Z" % (f(side * 60), f(side * 40), f(side * 30),
                                                              f(-side * 10), f(-side * 30)), "#E8505B")
    svg.shaded(ellipse_path(0, -40, 60, 36), "#E8505B", "#C23B46", ellipse_path(0, -16, 60, 16))
    for ex in (-16, 16):
        svg.line("M%s,-70 v-26" % f(ex), width=5)
        svg.path(ellipse_path(ex, -100, 9, 9), "#FFFFFF")
        svg.path(ellipse_path(ex, -100, 4, 4), "#1A1A1A", outline=False)
    svg.end()
    return (x - 120 * s, y - 150 * s, x + 120 * s, y)


def deckchair(svg, x, y, s, colour="#2EB5A8"):
    svg.place(x, y, s)
    svg.line("M-80,0 L40,-260 M80,0 L-20,-150 M-100,-110 L60,-110", color=WOOD, width=14)
    d = "M-40,-90 L30,-250 L80,-240 L10,-80 Z"
    svg.path(d, colour)
    cid = svg.new_id("c")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
    svg.raw('<g clip-path="url(#%s)">' % cid)
    for k in range(4):
        svg.path("M%s,-260 l30,0 l-70,190 l-30,0 Z" % f(-10 + k * 40), "#FFFDF5", outline=False)
    svg.raw("</g>")
    svg.path(d, "none")
    svg.end()
    return (x - 105 * s, y - 265 * s, x + 90 * s, y)


def beach_ball(svg, x, y, s):
    svg.place(x, y, s)
    svg.path(ellipse_path(0, -60, 60, 60), "#FFFDF5")
    for i, c in enumerate(("#E8505B", "#FFD23F", "#5B7FD6")):
        a = i * 120
        svg.raw('<g transform="rotate(%d 0 -60)">' % a)
        svg.path("M0,-120 Q40,-60 0,0 Q20,-60 0,-120 Z", c, outline=False)
        svg.raw("</g>")
    svg.path(ellipse_path(0, -60, 60, 60), "none")
    svg.path(ellipse_path(-20, -84, 12, 8), "#FFFFFF", outline=False, extra='opacity="0.7"')
    svg.end()
    return (x - 60 * s, y - 120 * s, x + 60 * s, y)


def sandwich(svg, x, y, s):
    svg.place(x, y, s)
    svg.path("M-60,0 L60,0 L0,-70 Z", "#F2D27A")
    svg.path("M-52,-8 L52,-8 L46,-16 L-46,-16 Z", "#8CC63F", outline=False)
    svg.path("M-44,-20 L44,-20 L38,-28 L-38,-28 Z", "#E8505B", outline=False)
    svg.end()
    return (x - 62 * s, y - 72 * s, x + 62 * s, y)


def cake(svg, x, y, s, colour="#F6B8CF"):
    svg.place(x, y, s)
    svg.path(ellipse_path(0, 0, 110, 22), "#FFFDF5")
    svg.shaded("M-80,-4 L-80,-90 Q0,-112 80,-90 L80,-4 Q0,16 -80,-4 Z", "#F2D27A", "#D9B65A",
               "M30,-100 L80,-90 L80,-4 L30,4 Z")
    svg.path("M-80,-90 Q0,-112 80,-90 L80,-66 Q60,-50 50,-70 Q30,-50 10,-70 Q-10,-50 -30,-70 Q-50,-50 -80,-66 Z",
             colour)
    for i in range(5):
        svg.shaded(ellipse_path(-56 + i * 28, -104, 12, 12), "#D8342C", "#A82620", ellipse_path(-52 + i * 28, -98, 8, 8))
    svg.end()
    return (x - 112 * s, y - 118 * s, x + 112 * s, y + 22 * s)


def strawberry(svg, x, y, s):
    svg.place(x, y, s)
    svg.path("M-22,-40 Q-26,-4 0,0 Q26,-4 22,-40 Q0,-50 -22,-40 Z", "#E8505B")
    svg.path("M-16,-42 l8,-10 l8,8 l8,-10 l8,12 Z", "#5DA130", outline=False)
    for px, py in ((-8, -28), (8, -24), (0, -12)):
        svg.path(ellipse_path(px, py, 2.5, 3), "#FFD23F", outline=False)
    svg.end()
    return (x - 26 * s, y - 52 * s, x + 26 * s, y)


def bee(svg, x, y, s):
    svg.place(x, y, s)
    svg.path(ellipse_path(-8, -26, 16, 12), "#DDF3FA", extra='opacity="0.9"')
    svg.path(ellipse_path(10, -28, 14, 10), "#DDF3FA", extra='opacity="0.9"')
    svg.path(ellipse_path(0, 0, 30, 20), "#FFD23F")
    svg.line("M-8,-18 v36 M8,-18 v36", width=7)
    svg.path(ellipse_path(30, -2, 10, 10), "#3B2A14")
    svg.end()
    return (x - 32 * s, y - 40 * s, x + 42 * s, y + 22 * s)


def butterfly_big(svg, x, y, s, colour, rng):
    svg.place(x, y, s, rotate=rng.uniform(-25, 25))
    for side in (-1, 1):
        svg.shaded("M0,0 Q%s,-90 %s,-60 Q%s,-10 0,0 Z" % (f(side * 40), f(side * 90), f(side * 80)), colour,
                   darker(colour, 0.2), ellipse_path(side * 50, -20, 30, 20))
        svg.path("M0,0 Q%s,70 %s,50 Q%s,10 0,0 Z" % (f(side * 30), f(side * 60), f(side * 60)), lighter(colour, 0.2))
        svg.path(ellipse_path(side * 54, -46, 12, 10), "#FFFDF5", outline=False)
    svg.line("M0,-30 V40", width=10)
    svg.line("M0,-30 q-10,-30 -24,-40 M0,-30 q10,-30 24,-40", width=3)
    svg.end()
    return (x - 95 * s, y - 95 * s, x + 95 * s, y + 70 * s)


def flower_big(svg, x, y, s, colour, rng, centre="#FFD23F", petals=8):
    """A tall garden flower with leaves, as seen from close by."""
    h = rng.uniform(180, 320)
    svg.place(x, y, s)
    svg.line("M0,0 Q%s,%s 0,%s" % (f(rng.uniform(-30, 30)), f(-h * 0.5), f(-h)), color="#437A22", width=10)
    for side in (-1, 1):
        ly = -h * rng.uniform(0.25, 0.5)
        svg.path("M0,%s Q%s,%s %s,%s Q%s,%s 0,%s Z" % (f(ly), f(side * 40), f(ly - 50), f(side * 90), f(ly - 30),
                                                       f(side * 50), f(ly + 10), f(ly)), "#5DA130")
    for i in range(petals):
        a = 2 * math.pi * i / petals
        svg.path(ellipse_path(math.cos(a) * 34, -h + math.sin(a) * 34, 26, 26), colour)
    svg.shaded(ellipse_path(0, -h, 24, 24), centre, darker(centre, 0.2), ellipse_path(8, -h + 8, 20, 20))
    svg.end()
    return (x - 90 * s, y - (h + 62) * s, x + 90 * s, y)


def cabbage(svg, x, y, s, rng, colour="#7DBB3A"):
    svg.place(x, y, s)
    for k in range(5):
        a = -70 + k * 35 + rng.uniform(-6, 6)
        svg.raw('<g transform="rotate(%s 0 -40)">' % f(a))
        svg.path("M0,-40 Q-50,-70 -20,-120 Q0,-130 20,-120 Q50,-70 0,-40 Z", darker(colour, 0.1 * (k % 2)))
        svg.raw("</g>")
    svg.shaded(ellipse_path(0, -50, 48, 42), lighter(colour, 0.2), colour, ellipse_path(14, -36, 40, 30))
    svg.line("M0,-80 Q6,-56 0,-30 M-20,-62 Q-6,-50 0,-40 M20,-62 Q6,-50 0,-40", color=darker(colour, 0.3), width=3)
    svg.end()
    return (x - 90 * s, y - 130 * s, x + 90 * s, y)


def carrot_row(svg, x, y, s, rng, n=5):
    """Carrot tops above the soil, one pulled half out to show the root."""
    svg.place(x, y, s)
    for k in range(n):
        cx = k * 60
        for a in (-25, 0, 25):
            svg.line("M%s,0 Q%s,-40 %s,-90" % (f(cx), f(cx + a * 0.6), f(cx + a * 1.4)), color="#5DA130", width=7)
        if k == n // 2:
            svg.shaded("M%s,-6 L%s,-6 L%s,70 Z" % (f(cx - 20), f(cx + 20), f(cx)), "#F7931E", "#D8771A",
                       "M%s,-6 L%s,-6 L%s,70 Z" % (f(cx + 4), f(cx + 20), f(cx)))
        else:
            svg.path(ellipse_path(cx, 0, 18, 8), "#F7931E")
    svg.end()
    return (x - 30 * s, y - 100 * s, x + (n * 60) * s, y + 70 * s)


def watering_can(svg, x, y, s, colour="#2EB5A8"):
    svg.place(x, y, s)
    svg.line("M60,-90 L150,-150", color=colour, width=18)
    svg.path("M140,-170 L176,-150 L160,-128 Z", darker(colour, 0.2))
    svg.line("M-50,-150 Q0,-200 50,-150", color=colour, width=14)
    svg.shaded("M-70,-130 L70,-130 L60,0 L-60,0 Z", colour, darker(colour, 0.2), "M20,-130 L70,-130 L60,0 L18,0 Z")
    svg.end()
    return (x - 75 * s, y - 200 * s, x + 180 * s, y)


def rabbit(svg, x, y, s, colour="#C8B8A6", flip=False):
    svg.place(x, y, s, flip=flip)
    svg.path(ellipse_path(-70, -40, 22, 20), "#FFFDF5")
    svg.shaded(ellipse_path(-10, -50, 70, 50), colour, darker(colour, 0.15), ellipse_path(0, -18, 70, 22))
    svg.path(ellipse_path(30, -6, 30, 12), darker(colour, 0.1))
    for dx, a in ((40, -20), (70, 10)):
        svg.raw('<g transform="rotate(%s %s -120)">' % (f(a), f(dx)))
        svg.path(ellipse_path(dx, -160, 14, 46), colour)
        svg.path(ellipse_path(dx, -160, 6, 34), "#F4A7A0", outline=False)
        svg.raw("</g>")
    svg.shaded(ellipse_path(60, -100, 40, 36), colour, darker(colour, 0.15), ellipse_path(70, -84, 34, 18))
    svg.path(ellipse_path(72, -106, 6, 7), "#1A1A1A", outline=False)
    svg.path(ellipse_path(98, -94, 6, 5), "#E98A8A", outline=False)
    svg.end()
    return (x - 95 * s, y - 215 * s, x + 105 * s, y)


def armchair(svg, x, y, s, colour="#5B7FD6"):
    svg.place(x, y, s)
    svg.line("M-120,0 v-30 M120,0 v-30", color="#6E4B3A", width=16)
    svg.shaded("M-150,-40 L150,-40 L150,-150 L-150,-150 Z", colour, darker(colour, 0.2), rect_path(-150, -80, 300, 40))
    svg.shaded("M-120,-150 Q-130,-380 0,-390 Q130,-380 120,-150 Z", colour, darker(colour, 0.2),
               "M40,-385 Q130,-370 120,-150 L60,-150 Z")
    for side in (-1, 1):
        svg.shaded("M%s,-40 L%s,-220 Q%s,-260 %s,-220 L%s,-40 Z" % (
            f(side * 190), f(side * 190), f(side * 150), f(side * 110), f(side * 110)), lighter(colour, 0.1),
            colour, rect_path(side * 150 - 40, -120, 80, 80))
    svg.end()
    return (x - 200 * s, y - 395 * s, x + 200 * s, y)


def fireplace(svg, x, y, s, rng):
    """A stone hearth with a log fire; its glow reaches into the room."""
    svg.place(x, y, s)
    glow = svg.radial_gradient([(0, "#FFB347", 0.6), (1, "#FFB347", 0.0)], 0, -160, 520, glow=True)
    svg.path(ellipse_path(0, -160, 520, 420), glow, outline=False, glow=True)
    svg.path(rect_path(-300, -560, 600, 560), "#9C8F80")
    for row in range(7):
        for k in range(5):
            w = 120
            x0 = -300 + k * w + (row % 2) * 60 - 60
            x1 = min(300, x0 + w)
            x0 = max(-300, x0)
            if x1 - x0 > 20:
                tone = ("#B3A696", "#A09383", "#C2B6A6")[(row * 3 + k) % 3]
                svg.path(rect_path(x0 + 4, -556 + row * 80, x1 - x0 - 8, 72), tone)
    svg.path("M-200,0 L-200,-300 Q0,-400 200,-300 L200,0 Z", "#2A1E16")
    for k, (lx, rot) in enumerate(((-70, 12), (60, -14), (0, 0))):
        svg.raw('<g transform="rotate(%s %s -40)">' % (f(rot), f(lx)))
        svg.shaded(rect_path(lx - 90, -60, 180, 40), "#8B5A2B", "#6B4220", rect_path(lx - 90, -40, 180, 20))
        svg.raw("</g>")
    for k, (fx, fh, c) in enumerate(((-60, 170, "#F7931E"), (30, 220, "#F7931E"), (-10, 140, "#FFD23F"),
                                     (70, 120, "#FFD23F"))):
        svg.path("M%s,-60 Q%s,%s %s,%s Q%s,%s %s,-60 Z" % (
            f(fx - 50), f(fx - 60), f(-60 - fh * 0.6), f(fx), f(-60 - fh), f(fx + 60), f(-60 - fh * 0.6), f(fx + 50)),
            c, glow=True)
    svg.shaded(rect_path(-360, -600, 720, 60), "#8B5A2B", "#6E4B3A", rect_path(-360, -560, 720, 20))
    svg.end()
    return (x - 360 * s, y - 600 * s, x + 360 * s, y)


def knitting(svg, x, y, s):
    svg.place(x, y, s)
    svg.line("M-60,-20 L40,-120 M-30,-10 L70,-100", color="#C8914B", width=7)
    svg.shaded(ellipse_path(0, -40, 60, 30), "#E8505B", "#C23B46", ellipse_path(0, -24, 60, 14))
    for k in range(4):
        svg.line("M%s,-60 q10,20 20,0" % f(-40 + k * 20), color="#C23B46", width=4)
    svg.line("M60,-40 Q120,0 160,40", color="#E8505B", width=5)
    svg.path(ellipse_path(180, 50, 40, 36), "#E8505B")
    svg.end()
    return (x - 70 * s, y - 130 * s, x + 225 * s, y + 90 * s)
