"""Composes one picture from a recipe: sky, ridges, placed things, weather, and a pass that
fills every jigsaw cell of the level's grid that would otherwise be left empty."""

import random

import buildings
import closeups
import flora
import land
import sheep as sheep_mod
import sky as sky_mod
from grid import cells
from svgkit import HEIGHT, WIDTH, Svg, darker, mix

GROUND = {
    "spring": ("#B9DC8C", "#8CC63F", "#5DA130", "#7DBB3A"),
    "summer": ("#A3C77A", "#6FAE35", "#8CC63F", "#5DA130"),
    "autumn": ("#CDBB72", "#A9AE45", "#C49A3C", "#8E9A36"),
    "winter": ("#E6EEF6", "#F4F8FB", "#FFFFFF", "#EEF4FA"),
}
GROUND_SHADE = {"winter": "#CBDAEA"}
FLOWERS = {"spring": ("#FFFFFF", "#F6B8CF", "#FFD23F", "#E8505B"),
           "summer": ("#FFD23F", "#E8505B", "#FFFFFF", "#9B59B6", "#5B7FD6"),
           "autumn": ("#F7931E", "#C2452D", "#FFD23F"),
           "winter": ("#E8505B",)}
ACCENTS = ("#E8505B", "#F7931E", "#FFD23F", "#5B7FD6", "#9B59B6", "#5DA130", "#2EB5A8")
NIGHT_TIMES = ("night", "dusk")


class Item:
    def __init__(self, z, draw, box):
        self.z, self.draw, self.box = z, draw, box


class Scene:
    def __init__(self, level, recipe):
        self.level = level
        self.r = recipe
        self.rng = random.Random(level * 7919 + 17)
        self.time = recipe.get("time", "noon")
        self.season = recipe.get("season", "summer")
        self.night = self.time in NIGHT_TIMES
        self.snow = self.season == "winter"
        self.stroke = 5.0 if level < 25 else 4.5
        self.items = []
        d = (level - 1) / 49.0
        self.detail = d
        self.size = recipe.get("size", 1.0) * (1.12 - 0.42 * d)
        self.more = 1.0 + 1.5 * d
        self.horizon = recipe.get("horizon", 520)
        self.ridges = []
        self.water = []  # lake boxes
        self.sea = None  # on the coast: the open water where boats may go, right of or left of the land
        self.closeup_filler = None  # set by the close-up composers: what a piece may be given

    # --- planning -------------------------------------------------------------------------
    def add(self, z, fn):
        """Plans a drawing; a dry run on a scratch SVG gives its box without touching the plan's rng."""
        seed = self.rng.random()

        def draw(svg):
            return fn(svg, random.Random(seed))
        scratch = Svg()
        box = draw(scratch)
        self.items.append(Item(z, draw, box))
        return box

    def add_clear(self, z, fn, avoid, fits=None):
        """Plans a drawing only where its box keeps clear of the planned things in the z ranges
        (and passes the fits test on its box, when given)."""
        seed = self.rng.random()

        def draw(svg):
            return fn(svg, random.Random(seed))
        box = draw(Svg())
        if fits and not fits(box):
            return False
        for it in self.items:
            if it.box is None or not any(lo <= it.z < hi for lo, hi in avoid):
                continue
            b = it.box
            if box[0] < b[2] and box[2] > b[0] and box[1] < b[3] and box[3] > b[1]:
                return False
        self.items.append(Item(z, draw, box))
        return True

    def n(self, base):
        return max(0, int(round(base * self.more)))

    def ground_y(self, layer, x, frac=None):
        top = self.ridges[layer].y_at(x)
        if layer + 1 < len(self.ridges):
            below = self.ridges[layer + 1].y_at(x)
        else:
            below = HEIGHT + 40
        frac = self.rng.uniform(0.15, 0.7) if frac is None else frac
        return top + max(15.0, (below - top) * frac)

    def scale(self, layer):
        return self.layer_scale[layer] * self.size

    def free(self, box, pad=10):
        for it in self.items:
            if it.z < 10 or it.box is None:
                continue
            b = it.box
            if box[0] < b[2] - pad and box[2] > b[0] + pad and box[1] < b[3] - pad and box[3] > b[1] + pad:
                return False
        return True

    def spot(self, layer, width, tries=40, xr=(0.04, 0.96), frac=None, crowd=True):
        """Picks an x on a layer where a thing of the given width does not overlap another;
        when there is none, the first try, or nothing if crowding is not allowed."""
        best = None
        for _ in range(tries):
            x = self.rng.uniform(xr[0], xr[1]) * WIDTH
            y = self.ground_y(layer, x, frac)
            box = (x - width / 2, y - width * 0.8, x + width / 2, y)
            if self.free(box):
                return x, y
            if best is None:
                best = (x, y)
        return best if crowd else None

    # --- layers ---------------------------------------------------------------------------
    def plan(self):
        r = self.r
        setting = r.get("setting", "meadow")
        if setting in closeups.COMPOSERS:
            closeups.COMPOSERS[setting](self)
            return
        self.plan_sky()
        ground = GROUND[self.season]
        skyc = sky_mod.SKIES[self.time][-1][0]
        if setting == "coast":
            self.plan_coast(ground, skyc)
        else:
            self.plan_land(ground, skyc)
        for kind, layer, count, kw in r.get("things", ()):
            self.plan_thing(kind, layer, count, **kw)
        self.plan_sheep()
        self.plan_detail()
        self.plan_weather()
        self.fill_cells()

    def document(self):
        svg = Svg(tint=sky_mod.light_tint(self.time))
        svg.stroke = self.stroke
        for it in sorted(self.items, key=lambda i: i.z):
            it.draw(svg)
        return svg.document()

    def plan_sky(self):
        r, rng = self.r, self.rng
        self.add(0, lambda svg, g: sky_mod.sky(svg, self.time, self.horizon + 60))
        if self.time in ("night", "dusk"):
            n = 70 if self.time == "night" else 30
            self.add(1, lambda svg, g: sky_mod.stars(svg, g, 0, 0, WIDTH, self.horizon - 40, n))
        if "aurora" in r.get("sky", ()):
            self.add(1.5, lambda svg, g: sky_mod.aurora(svg, g, 160, ("#6EE7B7", "#7DD3FC", "#C4B5FD")))
        body_x = r.get("sun_x", rng.uniform(0.12, 0.88)) * WIDTH
        body_y = r.get("sun_y", 0.35) * self.horizon
        if self.time in ("night", "dusk"):
            rr = 70 * self.size
            self.add(2, lambda svg, g: sky_mod.moon(svg, body_x, body_y, rr, crescent=self.time == "dusk"))
        elif self.time not in ("storm", "overcast"):
            rr = 85 * self.size
            low = self.time in ("sunset", "dawn")
            yy = self.horizon - rr * 0.4 if low else body_y
            self.add(2 if not low else 9, lambda svg, g: sky_mod.sun(svg, body_x, yy, rr, g, rays=not low))
        if "rainbow" in r.get("sky", ()):
            cx = r.get("rainbow_x", 0.5) * WIDTH
            self.add(3, lambda svg, g: sky_mod.rainbow(svg, cx, self.horizon + 80, 560, 120))
        for _ in range(int(round(r.get("clouds", 4) * (1 + 0.6 * self.detail)))):
            self.sky_thing("cloud", rng.uniform(0, WIDTH), rng.uniform(90, self.horizon - 60))
        for _ in range(self.n(r.get("birds", 1)) if not self.night else 0):
            self.sky_thing("birds", rng.uniform(100, WIDTH - 100), rng.uniform(80, self.horizon - 120))
        for i in range(r.get("balloons", 0)):
            self.sky_thing("balloon", rng.uniform(0.08, 0.92) * WIDTH, rng.uniform(170, self.horizon - 120))
        if "lightning" in r.get("sky", ()):
            x = rng.uniform(0.2, 0.8) * WIDTH
            self.add(4.5, lambda svg, g: sky_mod.lightning(svg, x, 150, 1.1))

    def sky_thing(self, kind, x, y):
        """Puts a cloud, flock, balloon, kite or butterfly near (x, y), clear of the sun or moon
        and, for the bright things, of each other."""
        rng = self.rng
        sun = (2, 3)
        bright = (5, 7)
        if kind in ("balloon", "kite") and y > self.horizon - 170:
            kind = "cloud"  # would sink behind the hills or the sea
        for attempt in range(6):
            px = x + (rng.uniform(-140, 140) if attempt else 0)
            py = y + (rng.uniform(-80, 80) if attempt else 0)
            if self._sky_thing(kind, px, py, (sun,) if kind == "cloud" else (sun, bright)):
                return

    def _sky_thing(self, kind, x, y, avoid):
        rng = self.rng
        if kind == "cloud":
            w = rng.uniform(170, 360) * self.size
            style = self.r.get("cloud_style", "puffy")
            if style == "mixed":
                style = rng.choice(("puffy", "long"))
            if style == "long":
                w *= 1.5
            # storm clouds come in several greys so the sky's pieces can be told apart
            storm = rng.choice((("#8E99AB", "#6F7A8C"), ("#B7C0CE", "#8E99AB"), ("#5F6A7C", "#48515F")))
            col = {"storm": storm, "overcast": ("#F2F5F8", "#C9D3DD")}.get(self.time)
            if col is None:
                col = ("#8F9BCB", "#6E7AA8") if self.night else ("#FFFFFF", "#D6E6F0")
            # clouds keep clear of the constellations too, which are drawn in front of them
            return self.add_clear(4, lambda svg, g: sky_mod.cloud(svg, x, y + w * 0.15, w, g, col[0], col[1], style),
                                  avoid + ((5.5, 5.6),))
        if kind == "birds":
            return self.add_clear(5, lambda svg, g: sky_mod.birds(svg, x, y, g.randint(3, 5), g, self.size), avoid)
        if kind == "balloon":
            cols = (rng.choice(ACCENTS), rng.choice(ACCENTS))
            s = rng.uniform(0.45, 0.75) * self.size
            return self.add_clear(6, lambda svg, g: sky_mod.balloon(svg, x, y, s, cols, g), avoid)
        if kind == "kite":
            c = rng.choice(ACCENTS)
            to = (x + rng.uniform(-220, 220), self.horizon + 40)
            return self.add_clear(6, lambda svg, g: sky_mod.kite(svg, x, y - 60, 0.7 * self.size, c, g, to), avoid)
        c = rng.choice(("#FFD23F", "#F7931E", "#9B59B6", "#5BB5E0", "#E8505B"))
        return self.add_clear(6, lambda svg, g: sky_mod.butterfly(svg, x, y, 0.9 * self.size, c, g), avoid)

    def ridge_colours(self, ground, skyc, i, count):
        base = ground[i % len(ground)]
        far = (count - 1 - i) / max(1, count - 1)
        c = mix(base, skyc, 0.35 * far) if not self.snow else mix(base, "#DDE8F3", 0.3 * far)
        shade = GROUND_SHADE.get(self.season, darker(c, 0.14))
        if self.snow:
            shade = mix(shade, c, 0.2 * i)
        return c, shade

    def plan_land(self, ground, skyc):
        r, rng = self.r, self.rng
        if r.get("mountains"):
            colour = "#8FA7C4" if not self.snow else "#9FB3CC"
            self.add(8, lambda svg, g: land.mountains(svg, g, self.horizon + 40, r["mountains"], self.n(3) + 2,
                                                   colour, snow=True))
        bases = r.get("ridges", (self.horizon, self.horizon + 190, self.horizon + 420))
        amps = r.get("amps", (60, 70, 60, 50, 40)[:len(bases)])
        count = len(bases)
        self.layer_scale = [0.28 + 0.75 * (i / max(1, count - 1)) ** 1.3 for i in range(count)]
        for i, (b, a) in enumerate(zip(bases, amps)):
            ridge = land.Ridge(rng, b, a, waves=rng.uniform(1.2, 2.6))
            self.ridges.append(ridge)
            c, sh = self.ridge_colours(ground, skyc, i, count)
            z = 10 + i * 10

            def draw(svg, g, ridge=ridge, c=c, sh=sh, i=i):
                land.hill(svg, ridge, c, sh, g)
                if self.snow:
                    land.snow_ground_texture(svg, ridge, g, 6 + i * 4)
                else:
                    land.grass_strokes(svg, ridge, g, darker(c, 0.22), 10 + i * 12, size=0.6 + i * 0.4)
            self.add(z, draw)
        lk = r.get("lake")
        if lk:
            cx, layer, rx, ry = lk
            ridge = self.ridges[layer]
            cy = ridge.y_at(cx * WIDTH) + ry + 20
            frozen = self.snow
            self.water.append((cx * WIDTH - rx, cy - ry, cx * WIDTH + rx, cy + ry))
            self.add(10 * layer + 10.5, lambda svg, g: land.lake(svg, g, cx * WIDTH, cy, rx, ry, sand=not frozen,
                                                                 frozen=frozen))
        fl = r.get("fields")
        if fl:
            layer, top, bottom, colours = fl
            ridge = self.ridges[layer]
            self.add(10 * layer + 10.2, lambda svg, g: _union(land.field_band(svg, ridge, g, top, bottom, colours)))
        st = r.get("stream")
        if st:
            (sx, ex, layer) = st
            end = (ex * WIDTH, self.ridges[layer].y_at(ex * WIDTH) + 10)
            start = (sx * WIDTH, HEIGHT + 20)
            colour = "#5BB5E0" if not self.snow else "#CFE8F2"
            self.add(10 * len(self.ridges) + 0.4,
                     lambda svg, g: land.road(svg, g, start, end, 260, 24, colour, water=True))
        rd = r.get("road")
        if rd:
            (sx, ex, layer) = rd
            end = (ex * WIDTH, self.ridges[layer].y_at(ex * WIDTH) + 10)
            start = (sx * WIDTH, HEIGHT + 20)
            colour = "#D9B77A" if not self.snow else "#E3E9F0"
            self.add(10 * len(self.ridges) + 0.5,
                     lambda svg, g: land.road(svg, g, start, end, 220, 30, colour))

    def plan_coast(self, ground, skyc):
        r, rng = self.r, self.rng
        horizon = self.horizon
        self.add(9, lambda svg, g: land.sea(svg, g, horizon))
        side = r.get("land_side", "left")
        bases = r.get("ridges", (horizon + 120, horizon + 380))
        count = len(bases)
        self.layer_scale = [0.45 + 0.6 * (i / max(1, count - 1)) for i in range(count)]
        for i, b in enumerate(bases):
            ridge = land.Ridge(rng, b, 50, waves=1.4)
            # tilt the land down into the sea on one side
            for k, (x, y) in enumerate(ridge.points):
                t = x / WIDTH if side == "left" else 1 - x / WIDTH
                over = max(0.0, t - (0.42 + i * 0.16))
                cut = over * over * 9000 + over * 300
                ridge.points[k] = (x, y + cut)
            self.ridges.append(ridge)
            c, sh = self.ridge_colours(ground, skyc, i + 1, count + 1)
            sand = i == count - 1

            def draw(svg, g, ridge=ridge, c=c, sh=sh, sand=sand, i=i):
                if sand:
                    beach = land.Ridge(g, 0, 0)
                    beach.points = [(x, y - 30) for x, y in ridge.points]
                    svg.path(beach.fill_path(), "#E9D8A6")
                land.hill(svg, ridge, c, sh, g)
                land.grass_strokes(svg, ridge, g, darker(c, 0.22), 12 + i * 10, size=0.8 + i * 0.3)
            self.add(10 + i * 10, draw)
        sea_x = (0.55, 0.97) if side == "left" else (0.03, 0.45)
        self.sea = (sea_x[0] * WIDTH, horizon, sea_x[1] * WIDTH, HEIGHT)
        for _ in range(self.n(r.get("boats", 2))):
            x = rng.uniform(*sea_x) * WIDTH
            y = horizon + rng.uniform(60, 420)
            s = (0.35 + (y - horizon) / 900) * self.size
            hull = rng.choice(("#C2452D", "#5B7FD6", "#F7931E", "#FFFDF5", "#2EB5A8"))
            sail = rng.choice(("#FFFDF5", "#FFD23F", "#F6B8CF", "#FFFDF5"))
            self.add(9.5 + y / 10000, lambda svg, g, x=x, y=y, s=s, hull=hull, sail=sail:
                     buildings.boat(svg, x, y, s, g, hull, sail))

    # --- things ---------------------------------------------------------------------------
    def plan_thing(self, kind, layer, count=1, **kw):
        rng = self.rng
        single = ("windmill", "church", "lighthouse", "barn", "snowman", "campfire", "tractor", "scarecrow", "well",
                  "ball", "bridge", "bunting", "lavender", "sunflowers", "fence", "wall")
        for _ in range(count if kind in single else self.n(count)):
            s = self.scale(layer) * kw.get("s", 1.0)
            width = {"house": 280, "barn": 340, "windmill": 400, "church": 270, "lighthouse": 160,
                     "tree": 240, "pine": 240, "bush": 190, "haystack": 190, "bale": 150, "well": 160,
                     "beehive": 120, "tent": 260, "stall": 230, "snowman": 180, "campfire": 130,
                     "scarecrow": 240, "tractor": 260, "pumpkin": 116, "sunflower": 104, "rock": 124,
                     "mushroom": 80, "boat": 300, "fence": 0, "wall": 0}.get(kind, 150) * s
            xr = kw.get("xr", (0.04, 0.96))
            if "x" in kw:
                x = kw["x"] * WIDTH
                y = self.ground_y(layer, x, kw.get("frac", 0.3))
            else:
                x, y = self.spot(layer, width, xr=xr, frac=kw.get("frac"))
            z = 10 * layer + 11 + y / 10000
            lit = self.night or kw.get("lit", False)
            snow = self.snow
            if kind == "house":
                wall = rng.choice(("#F4E3C1", "#FFFDF5", "#F2D27A", "#E8C4A8", "#D6E2EE", "#F6D1D1"))
                roof = rng.choice(("#C2452D", "#8B5A2B", "#5E6E8A", "#B0573A", "#3F7F3A"))
                self.add(z, lambda svg, g, x=x, y=y, s=s, wall=wall, roof=roof:
                         buildings.house(svg, x, y, s, g, wall, roof, lit, snow, smoke=snow or self.night))
            elif kind == "barn":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.barn(svg, x, y, s, g, lit=lit, snow=snow))
            elif kind == "windmill":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.windmill(svg, x, y, s, g, lit=lit))
            elif kind == "church":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.church(svg, x, y, s, g, lit, snow))
            elif kind == "lighthouse":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.lighthouse(svg, x, y, s, g, self.night))
            elif kind in ("tree", "pine", "apple", "blossom", "birch", "bare"):
                tk = {"tree": "round"}.get(kind, kind)
                season = kw.get("season", self.season)
                if season == "autumn" and tk == "round" and rng.random() < 0.4:
                    season = "late"
                fruit = kw.get("fruit")
                self.add(z, lambda svg, g, x=x, y=y, s=s, tk=tk, season=season, fruit=fruit:
                         flora.tree(svg, x, y, s * g.uniform(0.85, 1.15), g, tk, season, fruit))
            elif kind == "bush":
                colour = {"autumn": "#7A9A3A", "winter": "#6E8E7A"}.get(self.season, "#5DA130")
                berries = rng.choice((None, "#D8342C", "#9B59B6")) if self.season != "autumn" else "#9B3B8C"
                self.add(z, lambda svg, g, x=x, y=y, s=s, colour=colour, berries=berries:
                         flora.bush(svg, x, y, s, g, colour, berries))
            elif kind == "haystack":
                self.add(z, lambda svg, g, x=x, y=y, s=s: flora.haystack(svg, x, y, s, g))
            elif kind == "bale":
                self.add(z, lambda svg, g, x=x, y=y, s=s: flora.hay_bale(svg, x, y, s))
            elif kind == "well":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.well(svg, x, y, s))
            elif kind == "beehive":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.beehive(svg, x, y, s))
            elif kind == "tent":
                c = rng.choice(ACCENTS)
                self.add(z, lambda svg, g, x=x, y=y, s=s, c=c: buildings.tent(svg, x, y, s, c))
            elif kind == "stall":
                c = rng.choice(ACCENTS)
                self.add(z, lambda svg, g, x=x, y=y, s=s, c=c: buildings.stall(svg, x, y, s, c, lit))
            elif kind == "snowman":
                c = rng.choice(ACCENTS)
                self.add(z, lambda svg, g, x=x, y=y, s=s, c=c: buildings.snowman(svg, x, y, s, g, c))
            elif kind == "campfire":
                self.add(z, lambda svg, g, x=x, y=y, s=s: _fire(svg, x, y, s))
            elif kind == "ball":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.ball(svg, x, y, s))
            elif kind == "scarecrow":
                self.add(z, lambda svg, g, x=x, y=y, s=s: buildings.scarecrow(svg, x, y, s))
            elif kind == "tractor":
                c = rng.choice(("#D8342C", "#5DA130", "#5B7FD6"))
                self.add(z, lambda svg, g, x=x, y=y, s=s, c=c: buildings.tractor(svg, x, y, s, c))
            elif kind == "pumpkin":
                self.add(z, lambda svg, g, x=x, y=y, s=s: flora.pumpkin(svg, x, y, s * g.uniform(0.7, 1.2)))
            elif kind == "sunflower":
                self.add(z, lambda svg, g, x=x, y=y, s=s: flora.sunflower(svg, x, y, s * g.uniform(0.8, 1.2), g))
            elif kind == "rock":
                self.add(z, lambda svg, g, x=x, y=y, s=s: flora.rock(svg, x, y, s * g.uniform(0.6, 1.3), g))
            elif kind == "mushroom":
                c = rng.choice(("#D8342C", "#F7931E", "#C8914B"))
                self.add(z, lambda svg, g, x=x, y=y, s=s, c=c: flora.mushroom(svg, x, y, s * g.uniform(0.7, 1.2), c))
            elif kind == "boat":
                hull = rng.choice(("#C2452D", "#5B7FD6", "#F7931E", "#2EB5A8"))
                wx0, wy0, wx1, wy1 = self.water[0] if self.water else self.sea
                bx = rng.uniform(wx0 + 0.2 * (wx1 - wx0), wx1 - 0.2 * (wx1 - wx0))
                by = rng.uniform(wy0 + 0.35 * (wy1 - wy0), wy1 - 0.3 * (wy1 - wy0))
                rowing = kw.get("rowing", False)
                self.add(10 * layer + 10.7 + by / 10000, lambda svg, g, bx=bx, by=by, s=s, hull=hull:
                         buildings.boat(svg, bx, by, s * 0.8, g, hull, rowing=rowing))
            elif kind == "fence":
                x0, x1 = kw.get("span", (0.0, 1.0))
                frac = kw.get("frac", 0.25)
                pts = [(xx, self.ground_y(layer, xx, frac)) for xx in
                       [x0 * WIDTH + (x1 - x0) * WIDTH * i / 8 for i in range(9)]]
                ph = 70 * self.scale(layer) * 1.2
                self.add(10 * layer + 10.8, lambda svg, g, pts=pts, ph=ph:
                         land.fence(svg, pts, ph, spacing=max(40, ph * 1.1)))
            elif kind == "wall":
                x0, x1 = kw.get("span", (0.0, 1.0))
                frac = kw.get("frac", 0.25)
                pts = [(xx, self.ground_y(layer, xx, frac)) for xx in
                       [x0 * WIDTH + (x1 - x0) * WIDTH * i / 8 for i in range(9)]]
                sz = 30 * self.scale(layer) * 1.3
                self.add(10 * layer + 10.8, lambda svg, g, pts=pts, sz=sz: land.stone_wall(svg, g, pts, sz))
            elif kind == "bunting":
                y0 = kw.get("y", 0.5) * HEIGHT
                pts = [(-20, y0), (WIDTH * 0.3, y0 + 60), (WIDTH * 0.55, y0 - 10), (WIDTH * 0.8, y0 + 50),
                       (WIDTH + 20, y0 - 20)]
                self.add(10 * layer + 19, lambda svg, g, pts=pts: buildings.bunting(svg, pts, g, ACCENTS))
            elif kind == "kite":
                kx, ky = rng.uniform(0.1, 0.9) * WIDTH, rng.uniform(120, self.horizon - 200)
                c = rng.choice(ACCENTS)
                tx = kx + rng.uniform(-200, 200)
                to = (tx, self.ground_y(layer, tx, 0.5) - 120 * self.scale(layer))
                self.add(6, lambda svg, g, kx=kx, ky=ky, c=c, to=to:
                         sky_mod.kite(svg, kx, ky, 0.9 * self.size, c, g, to))
            elif kind == "sunflowers":
                ridge = self.ridges[layer]
                self.add(z, lambda svg, g, s=s: _union([flora.sunflower(svg, xx, ridge.y_at(xx) + 60 + (i % 2) * 40,
                                                                        s * 0.8, g)
                                                        for i, xx in enumerate(range(30, WIDTH, 90))]))
            elif kind == "lavender":
                ridge = self.ridges[layer]
                self.add(10 * layer + 10.3, lambda svg, g: _union(flora.lavender_rows(svg, g, ridge, 0, WIDTH, 40,
                                                                                      kw.get("rows", 5))))
            elif kind == "bridge":
                wx0, wy0, wx1, wy1 = self.water[0] if self.water else self.sea
                self.add(10 * layer + 10.9, lambda svg, g: buildings.bridge(svg, (wx0 + wx1) / 2, wy0 + 20,
                                                                            (wx1 - wx0) * 0.5, 0.8))

    def plan_sheep(self):
        r, rng = self.r, self.rng
        layers = len(self.ridges)
        specs = list(r.get("sheep", ()))
        extra = self.n(r.get("flock", 2))
        for _ in range(extra):
            specs.append({"layer": rng.choice((layers - 2, layers - 1)) if layers > 1 else 0})
        for sp in specs:
            layer = sp.get("layer", layers - 1)
            s = self.scale(layer) * sp.get("s", 1.0) * 0.8
            if "x" in sp:
                x = sp["x"] * WIDTH
                y = self.ground_y(layer, x, sp.get("frac", 0.45))
            else:
                found = self.spot(layer, 300 * s, frac=sp.get("frac"), crowd="pose" in sp)
                if found is None:
                    continue
                x, y = found
            pose = sp.get("pose", rng.choice(("stand", "walk", "graze", "graze", "look", "jump", "lie")))
            flip = sp.get("flip", rng.random() < 0.5)
            hat = sp.get("hat")
            if hat is None and self.snow and rng.random() < 0.5:
                hat = ("beanie", rng.choice(ACCENTS))
            scarf = sp.get("scarf")
            if scarf is None and self.snow:
                scarf = rng.choice(ACCENTS)
            dark = sp.get("dark", rng.random() < 0.08)
            prop = sp.get("prop")
            bell = sp.get("bell", rng.random() < 0.2)
            z = 10 * layer + 11 + y / 10000
            self.add(z, lambda svg, g, x=x, y=y, s=s, pose=pose, flip=flip, hat=hat, scarf=scarf, dark=dark,
                     prop=prop, bell=bell:
                     sheep_mod.sheep(svg, x, y, s, g, pose, flip, dark, hat, scarf, prop, bell))

    def plan_detail(self):
        """Small things that make the ground read as a place: flowers, tufts, rocks."""
        rng = self.rng
        layers = len(self.ridges)
        for layer in range(1, layers):
            s = self.scale(layer)
            for _ in range(self.n(2 + layer * 3)):
                x = rng.uniform(0, WIDTH)
                if self._in_water(x, self.ground_y(layer, x, 0.5)):
                    continue
                y = self.ground_y(layer, x)
                z = 10 * layer + 10.9
                if self.snow:
                    self.add(z, lambda svg, g, x=x, y=y, s=s: flora.rock(svg, x, y, s * g.uniform(0.4, 0.7), g,
                                                                         snow=True))
                elif rng.random() < 0.55:
                    cols = FLOWERS[self.season]
                    self.add(z, lambda svg, g, x=x, y=y, s=s, cols=cols:
                             flora.flower_patch(svg, g, x - 50 * s, y - 20 * s, 110 * s, 40 * s, cols, 5, s * 0.9))
                else:
                    colour = darker(GROUND[self.season][layer % 4], 0.18)
                    self.add(z, lambda svg, g, x=x, y=y, s=s, colour=colour: flora.tuft(svg, x, y, s, colour))

    def _in_water(self, x, y):
        if self.sea and y >= self.horizon and self.layer_at(x, y) is None:
            return True
        return any(b[0] <= x <= b[2] and b[1] <= y <= b[3] for b in self.water)

    def plan_weather(self):
        w = self.r.get("weather")
        if w == "snow":
            self.add(90, lambda svg, g: sky_mod.snowfall(svg, g, 0, 0, WIDTH, HEIGHT, self.n(160)))
        elif w == "rain":
            self.add(90, lambda svg, g: sky_mod.rain(svg, g, 0, 0, WIDTH, HEIGHT, self.n(150)))
        elif w == "fireflies":
            self.add(90, lambda svg, g: _fireflies(svg, g, self.horizon, self.n(22)))

    # --- coverage -------------------------------------------------------------------------
    def features(self, cell):
        """How much of a cell is covered by things, and by how many: boxes of sky and ground
        objects and the hill lines that cross it."""
        x0, y0, x1, y1 = cell
        area = (x1 - x0) * (y1 - y0)
        count, covered = 0, 0.0
        for it in self.items:
            if it.z < 3 or it.box is None or it.z >= 90:
                continue
            b = it.box
            ix = max(0.0, min(x1, b[2]) - max(x0, b[0]))
            iy = max(0.0, min(y1, b[3]) - max(y0, b[1]))
            if ix * iy > 0.03 * area:
                count += 1
                covered += ix * iy
        for ridge in self.ridges:
            inside = sum(1 for x, y in ridge.points if x0 <= x <= x1 and y0 + 30 <= y <= y1 - 30)
            if inside >= 4:
                count += 1
                covered += 0.08 * area
        return count, covered / area

    def fill_cells(self):
        rng = self.rng
        want = 3
        for cell in cells(self.level):
            for _ in range(5):
                count, covered = self.features(cell)
                if count >= want and covered >= 0.4:
                    break
                x0, y0, x1, y1 = cell
                cx = rng.uniform(x0 + 0.25 * (x1 - x0), x1 - 0.25 * (x1 - x0))
                cy = rng.uniform(y0 + 0.3 * (y1 - y0), y1 - 0.2 * (y1 - y0))
                self.filler(cx, cy, cell)

    def refill(self, cell):
        """One more thing in a cell that came out too like another one."""
        x0, y0, x1, y1 = cell
        x = self.rng.uniform(x0 + 0.2 * (x1 - x0), x1 - 0.2 * (x1 - x0))
        y = self.rng.uniform(y0 + 0.3 * (y1 - y0), y1 - 0.15 * (y1 - y0))
        if self.closeup_filler:
            self.closeup_filler(x, y)
        else:
            self.filler(x, y, cell)

    def filler(self, x, y, cell):
        rng = self.rng
        layer = self.layer_at(x, y)
        if self._in_water(x, y):
            hull = rng.choice(("#C2452D", "#5B7FD6", "#F7931E", "#FFFDF5"))
            s = self.scale(layer or 0) * 0.6 * (1 + (y - self.horizon) / 600)
            self.add(10 * (layer or 0) + 10.7 + y / 10000,
                     lambda svg, g: buildings.boat(svg, x, y, s, g, hull, rowing=g.random() < 0.4))
            return
        if layer is None:
            if self.night:
                if rng.random() < 0.3 or not self.add_clear(
                        5.5, lambda svg, g: sky_mod.constellation(svg, x, y, 110 * self.size, g), ((2, 3), (4, 7)),
                        fits=self.clear_of_land):
                    self.sky_thing("cloud", x, y)
            else:
                kind = rng.choice(self.r.get("sky_fill", ("cloud", "cloud", "birds", "balloon")))
                if self.time in ("storm", "overcast"):
                    kind = "cloud"
                self.sky_thing(kind, x, y)
            return
        s = max(self.scale(layer), 0.45)
        gy = y
        z = 10 * layer + 11 + gy / 10000
        choice = rng.random()
        if choice < 0.3:
            self.add(z, lambda svg, g: sheep_mod.sheep(svg, x, gy, s * 0.7, g, g.choice(sheep_mod.POSES),
                                                       g.random() < 0.5, g.random() < 0.1,
                                                       ("beanie", g.choice(ACCENTS)) if self.snow else None,
                                                       g.choice(ACCENTS) if self.snow else None))
        elif choice < 0.55:
            if self.snow and rng.random() < 0.35:
                self.add(z, lambda svg, g: buildings.snowman(svg, x, gy, s * 0.7, g, g.choice(ACCENTS)))
            elif self.snow:
                self.add(z, lambda svg, g: flora.bush(svg, x, gy, s * 0.8, g, "#6E8E7A", "#D8342C", snow=True))
            else:
                cols = FLOWERS[self.season]
                self.add(z, lambda svg, g: flora.flower_patch(svg, g, x - 80 * s, gy - 30 * s, 160 * s, 50 * s,
                                                              cols, 7, s))
        elif choice < 0.8:
            kind = "pine" if self.snow or rng.random() < 0.3 else ("apple" if self.season == "summer" else "round")
            self.add(z, lambda svg, g: flora.tree(svg, x, gy + 60 * s, s * 0.7, g, kind, self.season))
        elif choice < 0.9:
            self.add(z, lambda svg, g: flora.rock(svg, x, gy, s * 0.8, g))
        else:
            colour = {"autumn": "#7A9A3A", "winter": "#6E8E7A"}.get(self.season, "#5DA130")
            self.add(z, lambda svg, g: flora.bush(svg, x, gy, s * 0.8, g, colour, g.choice((None, "#D8342C"))))

    def clear_of_land(self, box, pad=30):
        """True when the box lies wholly in the sky: above every hill line under it and clear of
        the buildings and trees that stand up into the sky."""
        x0, _, x1, y1 = box
        xs = [x0 + (x1 - x0) * i / 8 for i in range(9)]
        return all(y1 + pad < ridge.y_at(x) for ridge in self.ridges for x in xs) and self.free(box, pad=-pad)

    def layer_at(self, x, y):
        found = None
        for i, ridge in enumerate(self.ridges):
            if y >= ridge.y_at(x):
                found = i
        return found


def _union(boxes):
    boxes = [b for b in boxes if b]
    if not boxes:
        return None
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def _fire(svg, x, y, s):
    sky_mod.glow_spot(svg, x, y - 60 * s, 260 * s, "#FFB347", 0.45)
    return buildings.campfire(svg, x, y, s)


def _fireflies(svg, rng, horizon, n):
    for _ in range(n):
        x, y = rng.uniform(0, WIDTH), rng.uniform(horizon, HEIGHT)
        sky_mod.glow_spot(svg, x, y, 22, "#FFF27A", 0.8)
        svg.path("M%.1f,%.1f m-4,0 a4,4 0 1 0 8,0 a4,4 0 1 0 -8,0" % (x, y), "#FFFBD0", outline=False, glow=True)

