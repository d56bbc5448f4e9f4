"""The sky and what fills it: gradients, sun and moon, clouds, birds, kites, balloons, weather."""

import math

from svgkit import (HEIGHT, WIDTH, darker, ellipse_path, f, lighter, mix, poly_path, rect_path,
                    scallop_path, smooth_path)

# Sky gradients, top to horizon, and the light each time of day casts on everything else.
SKIES = {
    "dawn": (("#6C7CC0", 0), ("#C99BC0", 0.45), ("#F9C59B", 0.8), ("#FFE2A8", 1)),
    "morning": (("#6FBFE0", 0), ("#9FD6EE", 0.5), ("#D5EEF7", 1)),
    "noon": (("#4DA6D8", 0), ("#7EC8E3", 0.5), ("#BFE6F5", 1)),
    "afternoon": (("#5FB1DD", 0), ("#93CFE8", 0.55), ("#E6F3D8", 1)),
    "sunset": (("#4E5AA3", 0), ("#B26C9E", 0.35), ("#F28C5A", 0.7), ("#FFD23F", 1)),
    "dusk": (("#23305E", 0), ("#5D4E8C", 0.45), ("#C77A8C", 0.8), ("#F2A57A", 1)),
    "night": (("#0B1533", 0), ("#1A2B5C", 0.6), ("#2F4A7E", 1)),
    "storm": (("#3D4658", 0), ("#647086", 0.5), ("#98A3B5", 1)),
    "overcast": (("#8FA9C0", 0), ("#BCCDDB", 0.55), ("#E4ECF1", 1)),
}

LIGHT = {
    "dawn": ("#F6A98A", 0.16),
    "morning": ("#FFF4D0", 0.06),
    "noon": ("#FFFFFF", 0.0),
    "afternoon": ("#FFE3A0", 0.08),
    "sunset": ("#F2844A", 0.22),
    "dusk": ("#5A3F78", 0.34),
    "night": ("#1A2A60", 0.42),
    "storm": ("#3E4A5E", 0.30),
    "overcast": ("#9AAABB", 0.18),
}


def light_tint(time):
    colour, amount = LIGHT[time]
    if amount == 0:
        return lambda c: c
    return lambda c: mix(c, colour, amount)


def sky(svg, time, horizon):
    stops = [(o * 1.0, c) for c, o in SKIES[time]]
    grad = svg.linear_gradient(stops, 0, 0, 0, horizon, units="userSpaceOnUse", glow=True)
    svg.path(rect_path(0, 0, WIDTH, HEIGHT), grad, outline=False)


def sun(svg, x, y, r, rng, colour="#FFD23F", rays=True):
    if rays:
        n = 14
        for i in range(n):
            a = 2 * math.pi * i / n + 0.1
            a1, a2 = a - 0.09, a + 0.09
            p = [(x + math.cos(a1) * r * 1.25, y + math.sin(a1) * r * 1.25),
                 (x + math.cos(a) * r * (1.75 + 0.15 * (i % 2)), y + math.sin(a) * r * (1.75 + 0.15 * (i % 2))),
                 (x + math.cos(a2) * r * 1.25, y + math.sin(a2) * r * 1.25)]
            svg.path(poly_path(p), lighter(colour, 0.2), glow=True)
    svg.shaded(ellipse_path(x, y, r, r), colour, "#F7931E", ellipse_path(x + r * 0.35, y + r * 0.4, r * 0.9, r * 0.8),
               glow=True)
    svg.path(ellipse_path(x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.16), "#FFF6C8", outline=False, glow=True)
    return (x - r * 1.9, y - r * 1.9, x + r * 1.9, y + r * 1.9)


def moon(svg, x, y, r, crescent=True):
    halo = svg.radial_gradient([(0, "#FFF6D5", 0.35), (1, "#FFF6D5", 0.0)], x, y, r * 2.6, glow=True)
    svg.path(ellipse_path(x, y, r * 2.6, r * 2.6), halo, outline=False, glow=True)
    if crescent:
        d = "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 1 %s,%s Z" % (
            f(x + r * 0.3), f(y - r * 0.95), f(r), f(r), f(x + r * 0.3), f(y + r * 0.95),
            f(r * 0.82), f(r * 0.82), f(x + r * 0.3), f(y - r * 0.95))
        svg.shaded(d, "#FFF1B8", "#E8D48A", ellipse_path(x - r * 0.5, y + r * 0.6, r * 0.8, r * 0.6), glow=True)
    else:
        svg.shaded(ellipse_path(x, y, r, r), "#FFF1B8", "#E8D48A", ellipse_path(x + r * 0.4, y + r * 0.3, r, r),
                   glow=True)
        for cx, cy, cr in ((-0.3, -0.2, 0.18), (0.25, 0.3, 0.13), (0.1, -0.45, 0.1)):
            svg.path(ellipse_path(x + cx * r, y + cy * r, cr * r, cr * r), "#E3CF86", outline=False, glow=True)
    return (x - r * 1.4, y - r * 1.4, x + r * 1.4, y + r * 1.4)


def star(svg, x, y, r, colour="#FFF6C8"):
    p = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        p.append((x + math.cos(a) * rr, y + math.sin(a) * rr))
    svg.path(poly_path(p), colour, outline=r > 9, glow=True)
    return (x - r, y - r, x + r, y + r)


def constellation(svg, x, y, size, rng):
    """A handful of bright stars joined by faint lines, each group its own shape."""
    points = [(x + rng.uniform(-1, 1) * size, y + rng.uniform(-0.7, 0.7) * size) for _ in range(rng.randint(4, 6))]
    points.sort()
    svg.line("M" + " L".join("%s,%s" % (f(px), f(py)) for px, py in points), color="#C9D4F2", width=2.5,
             glow=True, extra='opacity="0.6"')
    for px, py in points:
        star(svg, px, py, rng.uniform(9, 16))
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs) - 16, min(ys) - 16, max(xs) + 16, max(ys) + 16)


def stars(svg, rng, x0, y0, x1, y1, n):
    boxes = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.choice((4, 5, 7, 10, 13))
        if r <= 5:
            svg.path(ellipse_path(x, y, r * 0.7, r * 0.7), "#FFFBE6", outline=False, glow=True)
        else:
            boxes.append(star(svg, x, y, r))
    return boxes


def cloud(svg, x, y, w, rng, colour="#FFFFFF", shade="#D6E6F0", style="puffy"):
    """A cloud centred on x with its base at y: puffy heaps or long flat streaks."""
    if style == "long":
        h = w * rng.uniform(0.18, 0.24)
        bumps = rng.randint(11, 14)
    else:
        h = w * rng.uniform(0.36, 0.46)
        bumps = rng.randint(7, 10)
    top = scallop_path(x, y - h * 0.45, w * 0.5, h * 0.55, bumps, rng, depth=0.6, start=math.pi * 0.1)
    svg.shaded(top, colour, shade, ellipse_path(x + w * 0.06, y + h * 0.02, w * 0.56, h * 0.32))
    return (x - w * 0.55, y - h * 1.05, x + w * 0.55, y + h * 0.15)


def birds(svg, x, y, n, rng, s=1.0, colour="#3B2A14"):
    boxes = []
    for i in range(n):
        bx, by = x + rng.uniform(-90, 90) * s, y + rng.uniform(-40, 40) * s
        w = rng.uniform(14, 22) * s
        svg.line("M%s,%s q%s,%s %s,%s q%s,%s %s,%s" % (
            f(bx - w), f(by), f(w * 0.5), f(-w * 0.6), f(w), f(0), f(w * 0.5), f(-w * 0.6), f(w), f(0)),
            color=colour, width=4)
        boxes.append((bx - w, by - w * 0.6, bx + w, by))
    return (x - 110 * s, y - 60 * s, x + 110 * s, y + 40 * s)


def balloon(svg, x, y, s, colours, rng):
    """Hot-air balloon: envelope centred at (x, y), basket below."""
    svg.place(x, y, s)
    env = "M0,-120 C80,-120 105,-55 95,-5 C85,40 40,70 25,95 L-25,95 C-40,70 -85,40 -95,-5 C-105,-55 -80,-120 0,-120 Z"
    cid = svg.new_id("c")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, env))
    svg.path(env, colours[0], outline=False)
    svg.raw('<g clip-path="url(#%s)">' % cid)
    for i, sx in enumerate((-60, 0, 60)):
        svg.path("M%s,-130 Q%s,0 %s,100 L%s,100 Q%s,0 %s,-130 Z" % (
            f(sx - 18), f(sx * 1.5 - 22), f(sx * 0.3 - 8), f(sx * 0.3 + 8), f(sx * 1.5 + 22), f(sx + 18)),
            colours[1], outline=False)
    svg.path("M0,-130 C120,-110 120,60 0,110 L120,110 L120,-130 Z", darker(colours[0], 0.25), outline=False,
             extra='opacity="0.45"')
    svg.raw("</g>")
    svg.path(env, "none")
    svg.line("M-25,95 L-18,130 M25,95 L18,130", width=3)
    svg.shaded(rect_path(-22, 128, 44, 30), "#A0703A", "#7E5428", rect_path(2, 128, 22, 30))
    svg.end()
    return (x - 100 * s, y - 125 * s, x + 100 * s, y + 160 * s)


def kite(svg, x, y, s, colour, rng, string_to=None):
    svg.place(x, y, s, rotate=rng.uniform(-20, 20))
    d = "M0,-60 L42,0 L0,80 L-42,0 Z"
    svg.shaded(d, colour, darker(colour, 0.25), "M0,-60 L42,0 L0,80 Z")
    svg.line("M0,-60 L0,80 M-42,0 L42,0", width=3)
    tail = [(0, 80), (-20, 130), (10, 180), (-15, 230), (8, 280)]
    svg.line(smooth_path(tail), width=3)
    for tx, ty in tail[1:]:
        svg.path("M%s,%s l-12,-8 l0,16 Z M%s,%s l12,-8 l0,16 Z" % (f(tx), f(ty), f(tx), f(ty)),
                 rng.choice(("#FFD23F", "#E8505B", "#5B7FD6", "#F7931E")))
    svg.end()
    if string_to:
        svg.line("M%s,%s Q%s,%s %s,%s" % (f(x), f(y + 20 * s), f((x + string_to[0]) / 2 + 40),
                                          f((y + string_to[1]) / 2 + 60), f(string_to[0]), f(string_to[1])),
                 color="#FFFDF5", width=2.5)
    return (x - 50 * s, y - 65 * s, x + 50 * s, y + 290 * s)


def rainbow(svg, cx, cy, r, width):
    colours = ("#E8505B", "#F7931E", "#FFD23F", "#8CC63F", "#5BB5E0", "#7A6BD0")
    band = width / len(colours)
    for i, c in enumerate(colours):
        rr = r - i * band - band / 2
        svg.line("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - rr), f(cy), f(rr), f(rr), f(cx + rr), f(cy)), color=c,
                 width=band + 0.5, extra='opacity="0.85"')
    return (cx - r, cy - r, cx + r, cy)


def aurora(svg, rng, y, colours):
    for i, c in enumerate(colours):
        base = y + i * 50
        p = [(-50, base)]
        for k in range(1, 9):
            p.append((k * 230 - 50, base + rng.uniform(-90, 90)))
        top = [(x, yy - rng.uniform(90, 170)) for x, yy in reversed(p)]
        g = svg.linear_gradient([(0, c), (1, mix(c, "#1A2B5C", 0.9))], 0, 1, 0, 0, glow=True)
        svg.path(smooth_path(p + top, closed=True, tension=0.8), g, outline=False, glow=True,
                 extra='opacity="0.55"')


def snowfall(svg, rng, x0, y0, x1, y1, n):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.choice((3, 4, 5, 7))
        svg.path(ellipse_path(x, y, r, r), "#FFFFFF", outline=False, glow=True, extra='opacity="0.9"')


def rain(svg, rng, x0, y0, x1, y1, n):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        svg.line("M%s,%s l-8,24" % (f(x), f(y)), color="#D8E6F2", width=3, glow=True, extra='opacity="0.7"')


def butterfly(svg, x, y, s, colour, rng):
    svg.place(x, y, s, rotate=rng.uniform(-25, 25))
    for side in (-1, 1):
        svg.shaded("M0,0 C%s,-40 %s,-40 %s,-4 Z" % (f(side * 20), f(side * 52), f(side * 40)), colour,
                   darker(colour, 0.2), "M0,0 L%s,-20 L%s,-4 Z" % (f(side * 40), f(side * 40)))
        svg.path("M0,0 C%s,10 %s,30 %s,26 Z" % (f(side * 14), f(side * 34), f(side * 16)), lighter(colour, 0.25))
    svg.line("M0,-16 L0,20", color="#3B2A14", width=6)
    svg.line("M0,-16 q-8,-14 -14,-16 M0,-16 q8,-14 14,-16", width=2.5)
    svg.end()
    return (x - 52 * s, y - 40 * s, x + 52 * s, y + 30 * s)


def lightning(svg, x, y, s):
    svg.place(x, y, s)
    svg.path("M0,0 L-40,120 L-5,115 L-35,240 L50,90 L12,95 L40,0 Z", "#FFF27A", glow=True)
    svg.end()
    return (x - 40 * s, y, x + 50 * s, y + 240 * s)


def glow_spot(svg, x, y, r, colour, alpha=0.5):
    g = svg.radial_gradient([(0, colour, alpha), (1, colour, 0.0)], x, y, r, glow=True)
    svg.path(ellipse_path(x, y, r, r), g, outline=False, glow=True)

