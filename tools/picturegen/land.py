"""The ground: rolling ridges, mountains, fields, water, roads, fences and walls."""

import math

from svgkit import HEIGHT, WIDTH, darker, ellipse_path, f, lighter, mix, poly_path, smooth_path


class Ridge:
    """A hill line across the picture; everything below it is its ground."""

    def __init__(self, rng, base, amp, waves=2.0, phase=None, step=40):
        self.base = base
        phase = rng.uniform(0, 6.3) if phase is None else phase
        k2 = rng.uniform(1.7, 2.6)
        self.points = []
        for i in range(-1, WIDTH // step + 3):
            x = i * step
            t = x / WIDTH
            y = base - amp * (0.65 * math.sin(t * waves * math.pi + phase)
                              + 0.35 * math.sin(t * waves * k2 * math.pi + phase * 1.7))
            self.points.append((x, y))
        self.step = step

    def y_at(self, x):
        i = (x + self.step) / self.step
        i0 = max(0, min(len(self.points) - 2, int(i)))
        t = i - i0
        (x0, y0), (x1, y1) = self.points[i0], self.points[i0 + 1]
        return y0 + (y1 - y0) * max(0.0, min(1.0, t))

    def top(self):
        return min(y for _, y in self.points)

    def fill_path(self, bottom=HEIGHT + 20):
        d = smooth_path(self.points)
        return d + " L%s,%s L%s,%s Z" % (f(self.points[-1][0]), f(bottom), f(self.points[0][0]), f(bottom))

    def offset_path(self, dy_fn, bottom=HEIGHT + 20):
        p = [(x, y + dy_fn(x)) for x, y in self.points]
        return smooth_path(p) + " L%s,%s L%s,%s Z" % (f(p[-1][0]), f(bottom), f(p[0][0]), f(bottom))


def hill(svg, ridge, colour, shade, rng):
    """Draws the ridge's ground with a shaded lower band."""
    a = rng.uniform(0, 6.3)
    depth = rng.uniform(70, 140)
    shade_d = ridge.offset_path(lambda x: depth + 45 * math.sin(x / 260 + a))
    svg.shaded(ridge.fill_path(), colour, shade, shade_d)


def grass_strokes(svg, ridge, rng, colour, count, y_depth=(20, 220), size=1.0):
    for _ in range(count):
        x = rng.uniform(0, WIDTH)
        y = ridge.y_at(x) + rng.uniform(*y_depth)
        h = rng.uniform(10, 18) * size
        svg.line("M%s,%s q2,-%s 6,-%s M%s,%s q3,-%s 10,-%s" % (
            f(x), f(y), f(h * 0.6), f(h), f(x + 5), f(y), f(h * 0.5), f(h * 0.8)), color=colour, width=3.5)


def mountains(svg, rng, base, height, count, colour, snow=True, x0=-100, x1=WIDTH + 100):
    """A far range behind the hills; it is backdrop, so it has no box of its own."""
    xs = sorted(rng.uniform(x0, x1) for _ in range(count))
    for x in xs:
        w = rng.uniform(260, 460)
        h = height * rng.uniform(0.65, 1.0)
        peak = (x + rng.uniform(-30, 30), base - h)
        left, right = (x - w / 2, base + 10), (x + w / 2, base + 10)
        d = "M%s,%s L%s,%s L%s,%s Z" % (f(left[0]), f(left[1]), f(peak[0]), f(peak[1]), f(right[0]), f(right[1]))
        shade_d = "M%s,%s L%s,%s L%s,%s Z" % (f(peak[0]), f(peak[1]), f(right[0]), f(right[1]),
                                              f(peak[0] + w * 0.05), f(right[1]))
        svg.shaded(d, colour, darker(colour, 0.2), shade_d)
        if snow:
            t = rng.uniform(0.28, 0.4)
            lx = peak[0] + (left[0] - peak[0]) * t
            rx = peak[0] + (right[0] - peak[0]) * t
            yy = peak[1] + (left[1] - peak[1]) * t
            cap = [peak, (rx, yy)]
            n = 4
            for i in range(1, n):
                cx = rx + (lx - rx) * i / n
                cap.append((cx, yy + (18 if i % 2 else -6)))
            cap.append((lx, yy))
            svg.shaded(poly_path(cap), "#FFFFFF", "#DCE6F0", poly_path([peak, (rx, yy), (peak[0], yy + 20)]))


def field_band(svg, ridge, rng, top_off, bottom_off, colours, x0=0, x1=WIDTH, stripes=True):
    """Patchwork fields lying on a ridge between two depths below its line."""
    boxes = []
    x = x0
    while x < x1:
        w = rng.uniform(180, 360)
        xa, xb = x, min(x1, x + w)
        skew_a = skew_b = 0.0
        top = [(xx, ridge.y_at(xx) + top_off) for xx in _span(xa, xb)]
        bot = [(xx + (skew_b if xx == xb else skew_a if xx == xa else 0), ridge.y_at(xx) + bottom_off)
               for xx in reversed(_span(xa, xb))]
        c = rng.choice(colours)
        d = poly_path(top + bot)
        svg.path(d, c)
        if stripes:
            n = rng.randint(3, 6)
            for i in range(1, n):
                t = i / n
                line = [(xx, ridge.y_at(xx) + top_off + (bottom_off - top_off) * t) for xx in _span(xa + 6, xb - 6)]
                svg.line(smooth_path(line), color=darker(c, 0.16), width=4)
        boxes.append((xa, ridge.y_at(xa) + top_off - 20, xb, ridge.y_at(xa) + bottom_off))
        x = xb
    return boxes


def _span(a, b, step=30):
    n = max(2, int((b - a) / step) + 1)
    return [a + (b - a) * i / (n - 1) for i in range(n)]


def lake(svg, rng, cx, cy, rx, ry, water="#5BB5E0", sand=True, frozen=False):
    p = []
    n = 14
    for i in range(n):
        a = 2 * math.pi * i / n
        r = 1 + rng.uniform(-0.08, 0.08)
        p.append((cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r))
    if sand:
        ps = [(cx + (x - cx) * 1.08, cy + (y - cy) * 1.2) for x, y in p]
        svg.path(smooth_path(ps, closed=True), "#E9D8A6")
    d = smooth_path(p, closed=True)
    colour = "#CFE8F2" if frozen else water
    shade = [(cx + (x - cx) * 0.92, cy + (y - cy) * 0.85 + ry * 0.2) for x, y in p]
    svg.shaded(d, colour, darker(colour, 0.12) if not frozen else "#B5D6E6", smooth_path(shade, closed=True))
    for _ in range(int(rx * ry / 9000) + 4):
        x = rng.uniform(cx - rx * 0.7, cx + rx * 0.7)
        y = rng.uniform(cy - ry * 0.6, cy + ry * 0.6)
        if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 > 0.55:
            continue
        w = rng.uniform(20, 50)
        svg.line("M%s,%s q%s,-6 %s,0" % (f(x), f(y), f(w / 2), f(w)), color=lighter(colour, 0.5), width=4)
    return (cx - rx, cy - ry, cx + rx, cy + ry)


def sea(svg, rng, horizon, water="#3E9BD0", deep="#2C7DB5"):
    """The sea from the horizon down, with wave crests; the land is drawn over it."""
    grad = svg.linear_gradient([(0, deep), (1, water)], 0, horizon, 0, HEIGHT, units="userSpaceOnUse")
    svg.path("M-10,%s L%s,%s L%s,%s L-10,%s Z" % (f(horizon), f(WIDTH + 10), f(horizon), f(WIDTH + 10),
                                                 f(HEIGHT + 10), f(HEIGHT + 10)), grad)
    r = 0
    while True:
        y = horizon + 12 + (r + 0.5) ** 1.6 * 12
        if y > HEIGHT:
            break
        near = min(r, 10)
        x = rng.uniform(-60, 0)
        while x < WIDTH:
            w = rng.uniform(30, 70) * (1 + near * 0.25)
            if rng.random() < 0.6:
                svg.line("M%s,%s q%s,-%s %s,0" % (f(x), f(y + rng.uniform(-6, 6)), f(w / 2), f(6 + near), f(w)),
                         color=lighter(water, 0.45), width=3 + near * 0.3)
            x += w * rng.uniform(1.4, 2.6)
        r += 1


def road(svg, rng, start, end, width0, width1, colour="#D9B77A", water=False):
    """A winding path, or stream, from a near point to a far one, narrowing with distance."""
    (x0, y0), (x1, y1) = start, end
    n = 8
    left, right = [], []
    wiggle = rng.uniform(80, 160) * (1 if rng.random() < 0.5 else -1)
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t + math.sin(t * math.pi * 1.5) * wiggle * (1 - t)
        y = y0 + (y1 - y0) * t
        w = width0 + (width1 - width0) * t
        left.append((x - w / 2, y))
        right.append((x + w / 2, y))
    d = smooth_path(left) + " L" + smooth_path(list(reversed(right)))[1:] + " Z"
    shade = smooth_path([(x + (r[0] - x) * 0.6, y) for (x, y), r in zip(left, right)])
    shade += " L" + smooth_path(list(reversed(right)))[1:] + " Z"
    svg.shaded(d, colour, darker(colour, 0.12), shade)
    for i in range(1, n):
        x = (left[i][0] + right[i][0]) / 2
        k = 1 - i / n
        if water:
            w = 20 + k * 50
            svg.line("M%s,%s q%s,-6 %s,0" % (f(x - w / 2 + rng.uniform(-10, 10)), f(left[i][1]), f(w / 2), f(w)),
                     color=lighter(colour, 0.5), width=2 + k * 3)
        else:
            svg.path(ellipse_path(x + rng.uniform(-10, 10), left[i][1], 5 + k * 5, 3 + k * 2),
                     darker(colour, 0.2), outline=False)
    return (min(p[0] for p in left), min(y0, y1), max(p[0] for p in right), max(y0, y1))


def fence(svg, points, post_h=70, colour="#8B5A2B", spacing=70):
    """A wooden fence along a polyline of ground points."""
    posts = []
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        length = math.hypot(xb - xa, yb - ya)
        n = max(1, int(length / spacing))
        for i in range(n):
            t = i / n
            posts.append((xa + (xb - xa) * t, ya + (yb - ya) * t))
    posts.append(points[-1])
    for k in (0.35, 0.72):
        rail = [(x, y - post_h * k) for x, y in posts]
        svg.line(smooth_path(rail), color=darker(colour, 0.25), width=16)
        svg.line(smooth_path(rail), color=colour, width=10)
    for x, y in posts:
        svg.shaded("M%s,%s l16,0 l0,-%s l-8,-10 l-8,10 Z" % (f(x - 8), f(y), f(post_h)), colour, darker(colour, 0.2),
                   "M%s,%s l8,0 l0,-%s l-8,-10 Z" % (f(x), f(y), f(post_h)))
    xs = [p[0] for p in posts]
    ys = [p[1] for p in posts]
    return (min(xs) - 10, min(ys) - post_h - 12, max(xs) + 10, max(ys))


def stone_wall(svg, rng, points, size=26, colour="#B9B2A4"):
    stones = []
    for (xa, ya), (xb, yb) in zip(points, points[1:]):
        length = math.hypot(xb - xa, yb - ya)
        n = max(1, int(length / size))
        for i in range(n):
            t = (i + 0.5) / n
            stones.append((xa + (xb - xa) * t, ya + (yb - ya) * t))
    for row in range(2):
        for x, y in stones:
            w = size * rng.uniform(0.55, 0.75)
            h = size * rng.uniform(0.4, 0.55)
            cx = x + (size / 2 if row else 0)
            cy = y - h - row * h * 1.6
            c = mix(colour, rng.choice(("#8F8A80", "#D6D0C2", "#A7A091")), 0.4)
            svg.shaded(ellipse_path(cx, cy, w, h), c, darker(c, 0.15), ellipse_path(cx + w * 0.3, cy + h * 0.4, w, h * 0.7))
    xs = [p[0] for p in stones]
    ys = [p[1] for p in stones]
    return (min(xs) - size, min(ys) - size * 2.2, max(xs) + size, max(ys))


def snow_ground_texture(svg, ridge, rng, count):
    for _ in range(count):
        x = rng.uniform(0, WIDTH)
        y = ridge.y_at(x) + rng.uniform(30, 260)
        w = rng.uniform(40, 110)
        svg.line("M%s,%s q%s,-10 %s,0" % (f(x), f(y), f(w / 2), f(w)), color="#C9D8E8", width=4)

