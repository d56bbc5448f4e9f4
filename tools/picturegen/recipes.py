"""The 50 scenes, in level order: where, when, and what stands in each picture.

Early levels have few large things; later ones more, smaller things (the composer also scales
counts and sizes by level)."""


def T(kind, layer, count=1, **kw):
    return (kind, layer, count, kw)


FIELDS_SPRING = ("#C6E377", "#8CC63F", "#A67B4B", "#E8D36A", "#B9DC8C")
FIELDS_SUMMER = ("#E8C547", "#C6E377", "#A3C77A", "#D9B44A", "#8CC63F")
FIELDS_AUTUMN = ("#A67B4B", "#C49A3C", "#8E6A3A", "#D9A93A", "#B5A642")

RECIPES = [
    # 1 spring morning on the home meadow, a ewe grazing up close
    dict(sky_fill=("cloud", "birds", "butterfly"), time="morning", season="spring", horizon=560, ridges=(560, 800, 1040), amps=(50, 60, 40), clouds=5,
         sun_x=0.8, things=[T("tree", 1, 2), T("blossom", 0, 2), T("fence", 1, span=(0.0, 0.55), frac=0.55),
                 T("tree", 2, x=0.97, s=1.5, frac=0.85)],
         sheep=[dict(layer=2, x=0.36, pose="graze", s=2.4, frac=0.75), dict(layer=2, x=0.72, pose="look", s=1.1),
                dict(layer=1, x=0.82, pose="jump")], flock=0, birds=2),
    # 2 the farmhouse and the red barn at noon
    dict(cloud_style="mixed", time="noon", season="summer", horizon=540, ridges=(540, 760, 1060), clouds=6, sun_x=0.15,
         things=[T("house", 1, x=0.22), T("barn", 1, x=0.66), T("tree", 0, 3), T("well", 2, x=0.88, frac=0.2),
                 T("fence", 2, span=(0.0, 1.0), frac=0.12)],
         sheep=[dict(layer=2, x=0.45, pose="stand", s=1.1, hat=("straw", "#E8505B")),
                dict(layer=2, x=0.16, pose="graze")], flock=1, birds=2),
    # 3 the windmill on the hill, sheep resting
    dict(sky_fill=("cloud", "birds", "kite"), time="afternoon", season="summer", horizon=600, ridges=(600, 820, 1080), amps=(90, 60, 40), clouds=6,
         sun_x=0.2, things=[T("windmill", 1, x=0.62, frac=0.25, s=1.25), T("haystack", 1, 2), T("tree", 1, 1)],
         sheep=[dict(layer=2, x=0.22, pose="lie", s=1.2), dict(layer=2, x=0.8, pose="sleep")], flock=1,
         fields=(1, 40, 160, FIELDS_SUMMER), birds=2),
    # 4 the orchard in blossom
    dict(sky_fill=("cloud", "butterfly", "birds"), cloud_style="long", time="morning", season="spring", horizon=470, ridges=(470, 700, 960), clouds=5, sun_x=0.7,
         things=[T("blossom", 1, 4), T("blossom", 2, 2), T("tree", 0, 4), T("beehive", 2, 1)],
         sheep=[dict(layer=2, pose="walk", prop="basket"), dict(layer=2, pose="look")], flock=2, birds=2),
    # 5 fishing on the lake at dawn
    dict(sky_fill=("cloud", "birds"), cloud_style="long", time="dawn", season="summer", horizon=520, ridges=(520, 700, 1010), clouds=5, sun_x=0.35,
         lake=(0.5, 1, 380, 120), things=[T("pine", 0, 6), T("boat", 1, 1, rowing=True), T("bush", 2, 2)],
         sheep=[dict(layer=2, x=0.2, pose="stand", prop="rod", hat=("straw", "#5B7FD6"), s=2.3, frac=0.7)], flock=2, birds=2),
    # 6 the village street with its church
    dict(cloud_style="mixed", time="noon", season="summer", horizon=500, ridges=(500, 720, 1000), clouds=6, sun_x=0.85,
         things=[T("church", 1, x=0.5), T("house", 1, 3), T("house", 2, 1, x=0.15), T("tree", 0, 5),
                 T("stall", 2, 1, x=0.75)],
         sheep=[dict(layer=2, pose="walk", prop="basket")], flock=2, road=(0.45, 0.5, 1)),
    # 7 sunset over the sheep on the hilltop
    dict(sky_fill=("cloud", "birds"), cloud_style="long", time="sunset", season="summer", horizon=640, ridges=(640, 860, 1100), amps=(70, 80, 40), clouds=6,
         sun_x=0.55, things=[T("tree", 1, 2), T("wall", 2, span=(0.0, 0.6), frac=0.2),
                             T("tree", 2, x=0.03, s=1.7, frac=0.9)],
         sheep=[dict(layer=1, x=0.3, pose="look"), dict(layer=2, x=0.78, pose="stand", s=1.2)], flock=2, birds=3),
    # 8 autumn apple picking
    dict(sky_fill=("cloud", "birds", "kite"), time="afternoon", season="autumn", horizon=500, ridges=(500, 740, 1000), clouds=5, sun_x=0.12,
         things=[T("apple", 1, 3, fruit="#D8342C"), T("apple", 2, 1, fruit="#F2B134"), T("tree", 0, 5),
                 T("pumpkin", 2, 2)],
         sheep=[dict(layer=2, pose="walk", prop="basket", s=1.1), dict(layer=1, pose="jump")], flock=2),
    # 9 building a snowman
    dict(sky_fill=("cloud", "birds"), time="morning", season="winter", horizon=520, ridges=(520, 760, 1040), clouds=5, sun_x=0.8,
         mountains=260, things=[T("snowman", 2, x=0.6, frac=0.6, s=2.4), T("pine", 1, 4), T("house", 0, 2)],
         sheep=[dict(layer=2, x=0.3, pose="jump"), dict(layer=2, x=0.82, pose="look")], flock=1,
         weather="snow"),
    # 10 the lighthouse and the beach
    dict(sky_fill=("cloud", "birds", "balloon"), time="noon", season="summer", setting="coast", horizon=560, ridges=(640, 980), clouds=6, sun_x=0.75,
         land_side="left", boats=2, things=[T("lighthouse", 1, x=0.17, s=1.9, frac=0.45), T("house", 0, 1, x=0.36),
                                            T("rock", 1, 3)],
         sheep=[dict(layer=1, x=0.25, pose="stand", prop="umbrella")], flock=2, birds=3),
    # 11 a starry night at the barn
    dict(time="night", season="summer", horizon=400, ridges=(400, 620, 1000), clouds=3, sun_x=0.2,
         things=[T("house", 1, x=0.18), T("barn", 2, x=0.6, s=1.9, frac=0.55), T("tree", 0, 4), T("fence", 2, frac=0.15),
                 T("haystack", 1, 1, x=0.08), T("well", 1, 1, x=0.9), T("apple", 1, 1, x=0.5)],
         sheep=[dict(layer=2, x=0.25, pose="sleep"), dict(layer=2, x=0.65, pose="sleep", hat=("beanie", "#5B7FD6"))],
         flock=1, weather="fireflies"),
    # 12 mushrooms in the autumn woods
    dict(sky_fill=("cloud", "birds"), cloud_style="long", time="morning", season="autumn", horizon=430, ridges=(430, 660, 960), clouds=5, sun_x=0.3,
         things=[T("pine", 0, 7), T("tree", 1, 4), T("birch", 1, 2), T("mushroom", 2, 4), T("rock", 2, 1),
                 T("pine", 2, x=0.95, s=1.6, frac=0.9)],
         sheep=[dict(layer=2, pose="walk", hat=("cap", "#F7931E"))], flock=2),
    # 13 hot-air balloons over the valley
    dict(sky_fill=("balloon", "balloon", "cloud"), time="morning", season="summer", horizon=700, ridges=(700, 880, 1120), clouds=5, balloons=4,
         sun_x=0.1, things=[T("tree", 0, 5), T("house", 1, 2)], fields=(0, 20, 120, FIELDS_SUMMER),
         sheep=[dict(layer=2, pose="look", s=1.2)], flock=2, birds=1),
    # 14 rain and a rainbow in spring
    dict(time="overcast", season="spring", horizon=560, ridges=(560, 780, 1060), clouds=6, sky=("rainbow",),
         rainbow_x=0.6, things=[T("tree", 1, 3), T("bush", 2, 2), T("house", 0, 1)], weather="rain",
         sheep=[dict(layer=2, pose="stand", prop="umbrella"), dict(layer=2, pose="jump")], flock=1),
    # 15 haymaking
    dict(sky_fill=("cloud", "birds", "butterfly"), time="afternoon", season="summer", horizon=520, ridges=(520, 730, 1000), clouds=6, sun_x=0.6,
         fields=(1, 30, 190, FIELDS_SUMMER), things=[T("bale", 2, 3), T("haystack", 1, 2), T("tractor", 2, 1, x=0.62, frac=0.7, s=2.2),
                                                     T("tree", 0, 4)],
         sheep=[dict(layer=2, pose="walk", hat=("straw", "#F7931E"))], flock=2, birds=2),
    # 16 shearing day in the barn
    dict(setting="barn_interior", time="morning", season="spring"),
    # 17 kites on the windy autumn hill, under a wide sky
    dict(sky_fill=("kite", "cloud", "birds"), time="afternoon", season="autumn", horizon=820, ridges=(820, 1000, 1180), amps=(100, 70, 50), clouds=6,
         sun_x=0.85, balloons=2, things=[T("kite", 2, 5), T("tree", 1, 2), T("bare", 0, 2), T("wall", 1, frac=0.3)],
         sheep=[dict(layer=2, pose="jump"), dict(layer=2, pose="walk", scarf="#E8505B")], flock=2, birds=2),
    # 18 a misty dawn on the lake with ducks and boats
    dict(cloud_style="long", time="dawn", season="spring", horizon=560, ridges=(560, 720, 1040), clouds=5, sun_x=0.7,
         lake=(0.42, 1, 520, 140), things=[T("birch", 1, 3), T("boat", 1, 2), T("bush", 2, 3), T("tree", 0, 4)],
         sheep=[dict(layer=2, pose="graze")], flock=2, birds=2),
    # 19 the snowy village at dusk
    dict(time="dusk", season="winter", horizon=560, ridges=(560, 760, 1040), clouds=3, sun_x=0.2,
         things=[T("church", 1, x=0.62), T("house", 1, 3), T("house", 2, 1), T("pine", 0, 6)],
         sheep=[dict(layer=2, pose="stand", hat=("beanie", "#E8505B")), dict(layer=2, pose="look")], flock=2,
         weather="snow"),
    # 20 the thunderstorm over the mill, up close
    dict(time="storm", season="autumn", horizon=700, ridges=(700, 900, 1130), clouds=10, sky=("lightning",),
         things=[T("windmill", 2, x=0.42, frac=0.35, s=2.2), T("bare", 1, 3), T("haystack", 1, 2), T("fence", 2)],
         sheep=[dict(layer=2, pose="walk", prop="umbrella")], flock=3, weather="rain"),
    # 21 football on the meadow at sunset
    dict(sky_fill=("cloud", "balloon", "kite"), time="sunset", season="summer", horizon=520, ridges=(520, 700, 980), clouds=6, sun_x=0.4,
         things=[T("tree", 0, 6), T("house", 0, 2), T("bush", 1, 3), T("fence", 2, span=(0.0, 0.4)),
                 T("ball", 2, x=0.55, frac=0.5)],
         sheep=[dict(layer=2, pose="jump"), dict(layer=2, pose="walk", hat=("cap", "#5B7FD6")),
                dict(layer=2, pose="jump", dark=True)], flock=3, birds=2),
    # 22 the sailing regatta
    dict(sky_fill=("cloud", "birds"), time="afternoon", season="summer", setting="coast", horizon=520, ridges=(760, 1040), clouds=6,
         land_side="right", boats=6, sun_x=0.25,
         things=[T("house", 0, 2, xr=(0.6, 0.95)), T("tree", 0, 2, xr=(0.6, 0.95)), T("tent", 1, 1, xr=(0.6, 0.9))],
         sheep=[dict(layer=1, pose="look", hat=("straw", "#5B7FD6"))], flock=2, birds=3),
    # 23 the workshop on a rainy afternoon
    dict(setting="workshop", time="afternoon", season="autumn"),
    # 24 at the barn door
    dict(setting="barn_door", time="afternoon", season="summer"),
    # 25 spring ploughing at dawn: the patchwork fields from above
    dict(sky_fill=("cloud", "birds", "kite"), cloud_style="mixed", time="dawn", season="spring", horizon=300, ridges=(300, 480, 760, 1060), clouds=4, sun_x=0.12,
         fields=(1, 20, 240, FIELDS_SPRING), things=[T("tractor", 2, 1), T("tree", 0, 6), T("house", 1, 2),
                                                     T("scarecrow", 3, 1), T("fence", 3, frac=0.3)],
         sheep=[dict(layer=3, pose="walk")], flock=4, birds=3),
    # 26 a picnic by the river bridge
    dict(sky_fill=("cloud", "butterfly", "balloon"), time="dawn", season="summer", horizon=480, ridges=(480, 660, 880, 1090), clouds=6, sun_x=0.7,
         lake=(0.5, 2, 620, 90), things=[T("bridge", 2), T("tree", 1, 5), T("house", 0, 3), T("tent", 3, 1),
                                         T("boat", 2, 1, rowing=True)],
         sheep=[dict(layer=3, pose="lie", hat=("straw", "#E8505B"))], flock=4, birds=2),
    # 27 skating on the frozen lake
    dict(sky_fill=("cloud", "birds"), time="sunset", season="winter", horizon=500, ridges=(500, 690, 900, 1110), clouds=5, sun_x=0.3,
         mountains=300, lake=(0.52, 2, 560, 120), things=[T("pine", 1, 7), T("house", 0, 3), T("snowman", 3, 1)],
         sheep=[dict(layer=2, pose="jump", scarf="#5B7FD6")], flock=5),
    # 28 bees and sunflowers
    dict(sky_fill=("cloud", "butterfly", "birds"), cloud_style="long", time="noon", season="summer", horizon=470, ridges=(470, 650, 870, 1100), clouds=6, sun_x=0.5,
         things=[T("sunflowers", 2), T("beehive", 3, 3), T("tree", 0, 5), T("barn", 1, x=0.78)],
         sheep=[dict(layer=3, pose="look", hat=("straw", "#FFD23F"))], flock=4, birds=2),
    # 29 the vegetable garden and the scarecrow, up close
    dict(setting="vegetable_garden", time="morning", season="summer"),
    # 30 northern lights over the snowfields
    dict(time="night", season="winter", horizon=620, ridges=(620, 820, 1000, 1160), clouds=2, sky=("aurora",),
         sun_x=0.85, mountains=340, things=[T("pine", 1, 6), T("house", 2, 2), T("snowman", 3, 1)],
         sheep=[dict(layer=3, pose="look", hat=("beanie", "#E8505B"))], flock=4),
    # 31 the village fair
    dict(sky_fill=("balloon", "cloud", "kite"), time="morning", season="autumn", horizon=460, ridges=(460, 640, 860, 1090), clouds=6, balloons=2,
         sun_x=0.15, things=[T("tent", 2, 3), T("stall", 3, 2), T("house", 1, 3), T("church", 0, x=0.7),
                             T("bunting", 2, y=0.58)],
         sheep=[dict(layer=3, pose="jump", hat=("party", "#E8505B"))], flock=5),
    # 32 a portrait of the prize ewe
    dict(setting="portrait", time="morning", season="summer"),
    # 33 the pumpkin patch at harvest
    dict(sky_fill=("cloud", "birds"), cloud_style="long", time="sunset", season="autumn", horizon=520, ridges=(520, 700, 900, 1100), clouds=6, sun_x=0.3,
         things=[T("pumpkin", 2, 5), T("pumpkin", 3, 4), T("barn", 1, x=0.7), T("tree", 0, 6), T("scarecrow", 2, 1)],
         sheep=[dict(layer=3, pose="walk", prop="basket")], flock=4, birds=3),
    # 34 the waterfall lake in the hills
    dict(sky_fill=("cloud", "birds", "balloon"), time="noon", season="spring", horizon=440, ridges=(440, 620, 860, 1090), amps=(90, 80, 60, 40),
         clouds=6, sun_x=0.8, mountains=280, lake=(0.35, 2, 420, 110),
         things=[T("pine", 1, 6), T("birch", 2, 3), T("rock", 3, 3), T("boat", 2, 1, rowing=True)],
         sheep=[dict(layer=3, pose="look")], flock=4, birds=3),
    # 35 by the fire while the blizzard blows outside
    dict(setting="fireside", time="afternoon", season="winter"),
    # 36 sledging and skiing on the snowfields
    dict(sky_fill=("cloud", "balloon", "birds"), time="noon", season="winter", horizon=460, ridges=(460, 660, 880, 1100), amps=(80, 100, 60, 40),
         clouds=6, sun_x=0.6, mountains=300, things=[T("pine", 1, 6), T("house", 0, 3), T("snowman", 3, 2)],
         sheep=[dict(layer=3, pose="jump")], flock=6),
    # 37 lambs among the daisies by the stream
    dict(sky_fill=("cloud", "butterfly", "kite"), time="morning", season="spring", horizon=480, ridges=(480, 680, 900, 1110), clouds=7, sun_x=0.25,
         stream=(0.62, 0.4, 1), things=[T("blossom", 1, 4), T("tree", 0, 6), T("bush", 3, 2),
                                         T("fence", 1, span=(0.0, 0.5))],
         sheep=[dict(layer=3, pose="jump", s=0.7), dict(layer=3, pose="graze")], flock=6, birds=3),
    # 38 the edge of the lily pond at sunset
    dict(setting="pond_edge", time="afternoon", season="summer"),
    # 39 the campfire by the lake on a summer night
    dict(time="night", season="summer", horizon=540, ridges=(540, 700, 900, 1110), clouds=3, sun_x=0.2,
         lake=(0.6, 1, 520, 110), things=[T("pine", 0, 8), T("tent", 3, 2), T("campfire", 3, 1), T("boat", 1, 1)],
         sheep=[dict(layer=3, pose="look", prop="rod")], flock=5, weather="fireflies"),
    # 40 the lavender fields at sunset
    dict(sky_fill=("cloud", "birds", "balloon"), cloud_style="long", time="sunset", season="summer", horizon=520, ridges=(520, 700, 920, 1120), clouds=6, sun_x=0.6,
         things=[T("lavender", 2, rows=7), T("house", 1, 2), T("tree", 0, 6), T("beehive", 3, 2)],
         sheep=[dict(layer=3, pose="stand", hat=("straw", "#9B59B6"))], flock=5, birds=3),
    # 41 a picnic under the apple tree
    dict(setting="picnic", time="noon", season="summer"),
    # 42 orchards and fields in the valley below the hills
    dict(sky_fill=("cloud", "birds"), cloud_style="mixed", time="morning", season="autumn", horizon=420, ridges=(420, 600, 800, 1020), clouds=7, sun_x=0.55,
         mountains=240, fields=(1, 20, 160, FIELDS_AUTUMN),
         things=[T("apple", 2, 5, fruit="#D8342C"), T("house", 1, 3), T("windmill", 0, x=0.8, s=1.3),
                 T("wall", 3, frac=0.25)],
         sheep=[dict(layer=3, pose="walk")], flock=6, birds=3),
    # 43 a foggy moor with stone walls
    dict(time="dawn", season="autumn", horizon=500, ridges=(500, 680, 880, 1090), clouds=8,
         things=[T("wall", 1, frac=0.4), T("wall", 2, frac=0.3), T("bare", 1, 3), T("rock", 3, 4), T("bush", 2, 3)],
         sheep=[dict(layer=3, pose="graze", dark=True)], flock=7, birds=3),
    # 44 sandcastles on the beach
    dict(setting="beach", time="noon", season="summer"),
    # 45 berry picking on the late-summer hillside, from above
    dict(sky_fill=("cloud", "birds", "butterfly"), time="afternoon", season="autumn", horizon=280, ridges=(280, 470, 780, 1080), clouds=4, sun_x=0.1,
         things=[T("bush", 2, 6), T("bush", 3, 3), T("tree", 1, 5), T("house", 0, 3), T("bale", 3, 1)],
         sheep=[dict(layer=3, pose="walk", prop="basket")], flock=6, birds=3),
    # 46 the storm on the coast at night
    dict(time="night", season="autumn", setting="coast", horizon=540, ridges=(640, 920, 1130), clouds=8,
         land_side="right", boats=4, sun_x=0.3, sky=("lightning",),
         things=[T("lighthouse", 0, x=0.78, s=1.2), T("house", 1, 3, xr=(0.55, 0.97)), T("rock", 2, 3, xr=(0.5, 0.95))],
         sheep=[dict(layer=2, pose="look", prop="umbrella")], flock=5, weather="rain"),
    # 47 the winter market at night
    dict(time="night", season="winter", horizon=500, ridges=(500, 680, 900, 1110), clouds=3, sun_x=0.8,
         things=[T("stall", 2, 3), T("house", 1, 5), T("church", 0, x=0.35), T("pine", 3, 2), T("bunting", 2, y=0.55)],
         sheep=[dict(layer=3, pose="look", hat=("beanie", "#E8505B"), scarf="#FFD23F")], flock=6, weather="snow"),
    # 48 the spring festival, into the evening
    dict(sky_fill=("balloon", "kite", "cloud"), time="dusk", season="spring", horizon=460, ridges=(460, 650, 860, 1100), clouds=7, balloons=3,
         sun_x=0.4, things=[T("tent", 2, 2), T("blossom", 1, 5), T("house", 0, 4), T("bunting", 3, y=0.62),
                            T("stall", 3, 1)],
         sheep=[dict(layer=3, pose="jump", hat=("party", "#FFD23F"))], flock=7, birds=3),
    # 49 supper in the farmhouse kitchen
    dict(setting="kitchen", time="afternoon", season="autumn"),
    # 50 the whole valley at golden hour
    dict(sky_fill=("cloud", "balloon", "birds"), cloud_style="mixed", time="sunset", season="summer", horizon=440, ridges=(440, 600, 780, 960, 1140), amps=(60, 60, 50, 40, 30),
         clouds=6, balloons=2, sun_x=0.45, mountains=220, lake=(0.3, 2, 300, 70), fields=(1, 15, 120, FIELDS_SUMMER),
         things=[T("windmill", 1, x=0.8), T("church", 1, x=0.55), T("house", 2, 4), T("barn", 3, x=0.7),
                 T("apple", 3, 3), T("tree", 0, 6), T("fence", 4, frac=0.2), T("boat", 2, 1)],
         sheep=[dict(layer=4, pose="jump"), dict(layer=4, pose="graze")], flock=8, birds=4),
]
