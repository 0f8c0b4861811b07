#!/usr/bin/env python3
"""Builds the levels solved by moving the phone: 13 (shake the apple tree), 20 (the upside-down rain),
27 (shake the champagne open), 34 (empty the bottles) and 42 (tilt the car over the cliff).

    python3 tools/make_motion_levels.py     # rewrites content/{LevelPrefabs,HintPrefabs,CongratsPrefabs}
                                            # /{level,hint,congrats}<N>.json for those five numbers

Their texts are in content/Phrases/levels_motion.json and their plays in content/Solutions/level<N>.json,
both written by hand. The picture band is 5.3 x 3.8 world units about (0, -0.1) (see
content/Levels/README.md).
"""
import json
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

INK = "#3a3a3a"
BAND_CENTER = -0.1
BAND = (5.3, 3.8)


# ---- building blocks -----------------------------------------------------------------------------
def obj(name, components=None, children=None, pos=None, rot=None, scale=None, active=None):
    o = {"name": name}
    if pos is not None: o["position"] = [round(v, 4) for v in pos]
    if rot: o["rotation"] = rot
    if scale is not None: o["scale"] = scale
    if active is not None: o["active"] = active
    if components: o["components"] = components
    if children: o["children"] = children
    return o


def shape(kind, color, order, size=None, radius=None, points=None, outline=None, line_width=None, fill=None):
    c = {"type": "ShapeRenderer", "shape": kind, "color": color, "sortingOrder": order}
    if size: c["size"] = list(size)
    if radius is not None: c["cornerRadius"] = radius
    if points: c["points"] = [list(p) for p in points]
    if outline: c.update(outlineWidth=outline[0], outlineColor=outline[1])
    if line_width: c["lineWidth"] = line_width
    if fill is not None: c["fill"] = fill
    return c


def emoji(sprite, size, order, flip_x=False, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "size": size, "sortingOrder": order}
    if flip_x: c["flipX"] = True
    if color: c["color"] = color
    return c


def world_text(text, size, order, color=INK, bold=True):
    return {"type": "TextRenderer", "text": text, "fontSize": size, "sortingOrder": order, "color": color,
            "bold": bold}


def box(size, trigger=False, offset=None, friction=None):
    c = {"type": "BoxCollider2D", "size": list(size)}
    if trigger: c["isTrigger"] = True
    if offset: c["offset"] = list(offset)
    if friction is not None: c["friction"] = friction
    return c


def circle(radius):
    return {"type": "CircleCollider2D", "radius": radius}


def bind(target, component, op, arg=None):
    b = {"target": target, "component": component, "op": op}
    if arg is not None: b["arg"] = arg
    return b


def on_tap(*bindings):
    return {"type": "PointerEvents", "onTap": list(bindings)}


def wobble(delay=0.0, angle=8, period=2.5):
    return {"type": "Wobble", "delay": delay, "angle": angle, "period": period}


def background(color, order=-90, taps=None):
    """The picture's backing card; with `taps`, a tap anywhere on it that hits nothing else."""
    comps = [shape("RoundedRect", color, order, BAND, 0.35)]
    if taps:
        comps += [box(BAND), on_tap(*taps)]
    return obj("Back", comps, pos=(0, BAND_CENTER + 0.05))


def rect_ui(size, pos, amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch_ui(inset=(0, 0), pos=(0, 0)):
    return rect_ui((-inset[0], -inset[1]), pos, (0, 0), (1, 1))


def riddle(n):
    return obj("Riddle", [rect_ui((990, 300), (0, -290), (0.5, 1), (0.5, 1), (0.5, 1)),
                          {"type": "Text", "text": "", "fontSize": 62, "color": INK, "bold": True},
                          {"type": "LocalizedText", "key": f"level{n}.riddle"}])


def canvas(n, extra=None):
    return obj("Canvas", [{"type": "Canvas", "sortingOrder": -10}, stretch_ui()], [riddle(n)] + (extra or []))


def number_entry(n, script):
    return [obj("NumberInput") | {"prefab": "Levels/NumberInput"},
            {"name": "Answer", "prefab": "Levels/AnswerButton",
             "components": [{"type": "Button", "onClick": [bind(f"level{n}/Script", script, "Answer")]}]}]


def ui_button(name, key, icon, on_click, colors=("#2ecc71", "#22a35a")):
    """A button like the answer button of the number levels, with an emoji before its label."""
    return obj(name, [rect_ui((560, 150), (0, 200), (0.5, 0), (0.5, 0), (0.5, 0)),
                      {"type": "Image", "color": colors[0], "cornerRadius": 75, "outlineWidth": 6,
                       "outlineColor": colors[1]},
                      {"type": "Button", "pressedScale": 0.94, "onClick": on_click}], [
        obj("Icon", [rect_ui((110, 110), (70, 0), (0, 0.5), (0, 0.5)), {"type": "Image", "sprite": icon,
                                                                          "raycastTarget": False}]),
        obj("Label", [rect_ui((-170, 0), (40, 0), (0, 0), (1, 1)),
                      {"type": "Text", "text": "", "fontSize": 64, "color": "#ffffff", "bold": True},
                      {"type": "LocalizedText", "key": key}]),
    ])


def level(n, comment, art, script_components, canvas_extra=None):
    root = obj(f"level{n}", [{"type": "LevelTrick", "motion": True}], [
        obj("Art", children=art),
        obj("Script", script_components),
        canvas(n, canvas_extra),
    ])
    return {"comment": comment, "objects": [root]}


def panel_content(kind, n, comment, pictures):
    """Hint or congratulations content: the phrase on top, a small picture of emoji below."""
    line = obj("Line", [rect_ui((0, 260), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                        {"type": "Text", "text": "", "fontSize": 60, "bestFit": True, "minFontSize": 40, "color": INK,
                         "bold": True},
                        {"type": "LocalizedText", "key": f"level{n}.{kind}"}])
    pics = [obj(name, [rect_ui((size, size), pos), {"type": "Image", "sprite": sprite}] +
                ([{"type": "Wobble", "angle": 10}] if wob else []))
            for name, sprite, size, pos, wob in pictures]
    picture = obj("Picture", [rect_ui((0, -280), (0, -140), (0, 0), (1, 1))], pics)
    root = obj(f"{kind}{n}", [stretch_ui()], [line, picture])
    return {"comment": comment, "objects": [root]}


def pic(name, sprite, size, pos, wob=False):
    return (name, sprite, size, pos, wob)


# ---- 13: the apple tree ----------------------------------------------------------------------------
def level13():
    n = 13
    ground_top = -1.3
    leaves = [((0, 0), (3.0, 1.7), "#4caf50"), ((-0.9, 0.35), (1.5, 1.1), "#43a047"),
              ((0.8, 0.3), (1.5, 1.1), "#43a047"), ((0, 0.6), (1.7, 1.0), "#66bb6a"),
              ((-1.1, -0.35), (1.2, 0.8), "#388e3c"), ((1.0, -0.35), (1.2, 0.8), "#388e3c")]
    canopy = obj("Canopy", [wobble(0.8, 3, 3.2)],
                 [obj(f"Leaves{i}", [shape("Ellipse", c, -40 + i, s)], pos=p) for i, (p, s, c) in enumerate(leaves)],
                 pos=(-0.55, 0.75))
    # Hidden in the leaves until the tree is shaken. Each sits in a holder of its own name, as content paths
    # find the first object of a name and the script compares the apples' own names ("apple", "apple3").
    # Far enough apart that each falls straight to the grass and lies there to be counted.
    apple_at = [(-2.05, 0.45), (-1.6, 1.1), (-1.15, 0.3), (-0.7, 0.95), (-0.25, 0.45), (0.2, 1.0)]
    apples = [obj(f"Apple{i + 1}", children=[obj("apple3" if i == 2 else "apple", [emoji("🍎", 0.5, 5), circle(0.22)],
                                                 active=False)], pos=p)
              for i, p in enumerate(apple_at)]
    cat = obj("cat", [emoji("🐈", 0.8, 6), {"type": "Rigidbody2D", "freezeRotation": True}, box((0.7, 0.5))],
              pos=(0.8, 0.5), active=False)
    art = [
        background("#d4effc"),
        obj("Sun", [emoji("☀️", 0.8, -85)], pos=(2.0, 1.35)),
        obj("ground", [shape("RoundedRect", "#8bc34a", -80, (5.3, 0.65), 0.3), box((5.3, 0.65)),
                       {"type": "CollisionTrigger"}], pos=(0, ground_top - 0.325)),
        obj("Grass", [shape("Line", "#6b9e34", -79, points=[(-2.5, 0), (2.5, 0)], line_width=0.05)],
            pos=(0, ground_top)),
        obj("WallLeft", [box((0.2, 4.2))], pos=(-2.75, BAND_CENTER)),
        obj("WallRight", [box((0.2, 4.2))], pos=(2.75, BAND_CENTER)),
        obj("Trunk", [shape("RoundedRect", "#8d5a35", -50, (0.5, 1.7), 0.12)], pos=(-0.55, -0.45)),
        obj("Branch", [shape("Line", "#8d5a35", -49, points=[(0, 0), (0.45, 0.4)], line_width=0.14)],
            pos=(-0.5, 0.15)),
        canopy,
        obj("Girl", [emoji("🧍‍♀️", 1.3, 2)], pos=(1.75, ground_top + 0.6)),
        obj("Question", [emoji("❓", 0.55, 2)], pos=(2.1, 0.3)),
        obj("Basket", [emoji("🧺", 0.6, 3)], pos=(1.2, ground_top + 0.22)),
    ] + apples + [cat]
    script = [{"type": "AppleTree", "answer": 6, "apples": [f"level{n}/Art/{a['name']}/{a['children'][0]['name']}" for a in apples],
               "cat": f"level{n}/Art/cat"},
              {"type": "SfxPlayer", "sfxs": [{"name": "drop", "clip": "Sounds/drop"},
                                             {"name": "meow", "clip": "Sounds/meow"}]}]
    return level(n, "How many apples are hiding in the tree: none shows until the phone is shaken (or D is "
                    "pressed); then six fall, and a cat. The answer is 6, given after the shake.",
                 art, script, number_entry(n, "AppleTree"))


# ---- 20: the upside-down rain -------------------------------------------------------------------
def flip(p):
    """The picture is drawn upside down: a point of the upright drawing, turned about the band's centre."""
    c = BAND_CENTER + 0.05  # the backing card's centre
    return (-p[0], 2 * c - p[1])


def level20():
    n = 20
    up = [  # the upright drawing: (name, position, components)
        ("Ground", (0, -1.6), [shape("RoundedRect", "#8bc34a", -80, (5.3, 0.7), 0.3)]),
        ("House", (1.55, -0.75), [emoji("🏠", 1.2, 2)]),
        ("Flower", (-1.75, -1.0), [emoji("🥀", 0.8, 2)]),
        ("Tree", (0.35, -0.8), [emoji("🌳", 1.1, 1)]),
        ("Sun", (1.8, 1.25), [emoji("☀️", 0.8, 1)]),
        ("Cloud", (-0.75, 1.05), [emoji("☁️", 1.5, 3)]),
    ]
    art = [background("#a9d6f5", taps=[bind(f"level{n}/Script", "DropWaterWhenRotatePhone", "WrongSpot")])]
    art += [obj(name, comps, pos=flip(p), rot=180 if name != "Ground" else 0) for name, p, comps in up]
    # The rain under the cloud, in the upright drawing; each drop rocks a little so it reads as a target.
    drops = [(-1.35, 0.2), (-0.85, -0.15), (-0.35, 0.25), (-1.1, -0.65), (-0.55, -0.55), (-0.05, -0.25)]
    water = obj("Water", children=[obj(f"Drop{i}", [emoji("💧", 0.5, 4), wobble(0.25 * i, 10, 1.6)], pos=flip(p),
                                       rot=180) for i, p in enumerate(drops)], active=False)
    art.append(water)
    # The answer target covers the rain; before it rains it is just a wrong tap.
    art.append(obj("RainSpot", [box((1.8, 1.5)),
                                on_tap(bind(f"level{n}/Script", "DropWaterWhenRotatePhone", "CorrectSpot"))],
                   pos=flip((-0.7, -0.2))))
    script = [{"type": "DropWaterWhenRotatePhone", "water": f"level{n}/Art/Water"}]
    return level(n, "Tap a raindrop: the picture is upside down, and only once the phone has been held upside "
                    "down for 1.5 s (Page Down on a keyboard) does the cloud rain. A tap on the rain then "
                    "completes where it lands; any tap before, or elsewhere, is wrong.", art, script)


# ---- 27: the champagne ----------------------------------------------------------------------------
def flute(name, x, full, n, op):
    """A champagne flute standing on the table; the full one holds the champagne."""
    bowl = [(-0.32, 0.6), (0.32, 0.6), (0.2, -0.45), (-0.2, -0.45)]
    kids = []
    if full:
        kids.append(obj("Champagne", [shape("Polygon", "#f4d35e", 3, points=[(-0.29, 0.42), (0.29, 0.42),
                                                                             (0.19, -0.42), (-0.19, -0.42)])]))
        kids.append(obj("Foam", [shape("Ellipse", "#fff6d6", 4, (0.58, 0.14))], pos=(0, 0.45)))
        kids += [obj(f"Bubble{i}", [shape("Ellipse", "#fffbe8", 4, (0.06, 0.06))], pos=p)
                 for i, p in enumerate([(-0.08, 0.0), (0.06, 0.2), (0.0, -0.2), (0.1, -0.05)])]
    kids += [
        obj("Glass", [shape("Polygon", "#ffffff55", 5, points=bowl, outline=(0.045, "#7b8fa1"))]),
        obj("Stem", [shape("Line", "#7b8fa1", 5, points=[(0, -0.45), (0, -1.0)], line_width=0.06)]),
        obj("Base", [shape("Ellipse", "#ffffff88", 5, (0.55, 0.12), outline=(0.04, "#7b8fa1"))], pos=(0, -1.02)),
    ]
    comps = [box((0.9, 1.8), offset=(0, -0.2)), on_tap(bind(f"level{n}/Script", "WhereTheChampagne", op))]
    if full: comps.append(wobble(0.3, 6, 1.8))
    return obj(name, comps, kids, pos=(x, -0.05))


def level27():
    n = 27
    table_top = -1.2
    bx = -1.0
    bottle = obj("Bottle", children=[
        obj("Body", [shape("RoundedRect", "#1e5e3a", 2, (1.0, 1.75), 0.3)], pos=(0, -0.4)),
        obj("Shoulder", [shape("Ellipse", "#1e5e3a", 2, (1.0, 0.7))], pos=(0, 0.4)),
        obj("Neck", [shape("RoundedRect", "#1e5e3a", 2, (0.38, 0.8), 0.1)], pos=(0, 0.85)),
        obj("Foil", [shape("RoundedRect", "#d4af37", 3, (0.44, 0.42), 0.08)], pos=(0, 1.05)),
        obj("Label", [shape("RoundedRect", "#fff3d6", 3, (0.8, 0.6), 0.08, outline=(0.03, "#d4af37"))],
            pos=(0, -0.35)),
        obj("LabelStar", [emoji("⭐", 0.35, 4)], pos=(0, -0.35)),
        obj("Shine", [shape("Line", "#ffffff55", 3, points=[(0, -0.6), (0, 0.3)], line_width=0.07)],
            pos=(-0.3, -0.4)),
    ], pos=(bx, table_top + 1.28))
    cork = obj("Cork", [shape("RoundedRect", "#c08a4a", 3, (0.34, 0.3), 0.08, outline=(0.03, "#8a5a2b"))],
               pos=(bx, table_top + 1.28 + 1.38))
    # The spray: an arc of champagne from the bottle's neck over to the glass.
    arc = [(-0.95, 1.5), (-0.75, 1.62), (-0.5, 1.66), (-0.2, 1.64), (0.1, 1.56), (0.4, 1.4), (0.65, 1.2), (0.88, 0.95),
           (1.05, 0.7)]
    spray = obj("Spray", children=[obj(f"Splash{i}", [shape("Ellipse", "#f4d35e", 6, (0.26 - 0.015 * i,) * 2)],
                                       pos=p) for i, p in enumerate(arc)] +
                [obj("Sparkle0", [emoji("✨", 0.5, 7)], pos=(-0.45, 1.3)),
                 obj("Sparkle1", [emoji("✨", 0.4, 7)], pos=(0.5, 1.6)),
                 obj("Pop", [emoji("💥", 0.55, 7)], pos=(bx, 1.5))], active=False)
    art = [
        background("#fde8d7", taps=[bind(f"level{n}/Script", "WhereTheChampagne", "WrongSpot")]),
        obj("Table", [shape("RoundedRect", "#b97a4a", -60, (5.3, 0.75), 0.3)], pos=(0, table_top - 0.375)),
        obj("TableEdge", [shape("Line", "#8a5a2b", -59, points=[(-2.55, 0), (2.55, 0)], line_width=0.05)],
            pos=(0, table_top)),
        obj("Party", [emoji("🎉", 0.7, 1)], pos=(2.05, 1.3)),
        obj("Balloon", [emoji("🎈", 0.8, 1)], pos=(-2.05, 1.1)),
        bottle, cork,
        flute("EmptyGlass", 1.15, False, n, "WrongSpot"),
        dict(flute("FullGlass", 1.15, True, n, "CorrectSpot"), active=False),
        spray,
    ]
    script = [{"type": "WhereTheChampagne", "wrongSpot": f"level{n}/Art/EmptyGlass",
               "correctSpot": f"level{n}/Art/FullGlass", "champagne": f"level{n}/Art/Spray",
               "bottleCap": f"level{n}/Art/Cork"}]
    return level(n, "Fill the glass and tap it: only shaking the phone (O on a keyboard) pops the cork; the "
                    "champagne sprays for 3 s and the glass is full. A tap on the full glass completes; the "
                    "empty glass, the bottle or anywhere else is wrong.", art, script)


# ---- 34: the bottles ----------------------------------------------------------------------------
def level34():
    n = 34
    shelf = -1.15
    levels_ = [1.35, 0.7, 0.3, 1.0]
    xs = [-1.8, -0.6, 0.6, 1.8]
    art = [
        background("#e6f2f7", taps=[bind(f"level{n}/Script", "MakeWaterBottleTheSame", "WrongMove")]),
        obj("Shelf", [shape("RoundedRect", "#c9a27a", -60, (5.3, 0.8), 0.3)], pos=(0, shelf - 0.4)),
        obj("ShelfEdge", [shape("Line", "#9c7550", -59, points=[(-2.55, 0), (2.55, 0)], line_width=0.05)],
            pos=(0, shelf)),
    ]
    waters = []
    for i, (x, h) in enumerate(zip(xs, levels_)):
        body_h = 1.9
        art.append(obj(f"Bottle{i}", children=[
            obj("Water", [shape("RoundedRect", "#4aa3df", 2, (0.78, h), 0.12)], pos=(0, -body_h / 2 + h / 2 + 0.05)),
            obj("Glass", [shape("RoundedRect", "#ffffff40", 3, (0.9, body_h), 0.2, outline=(0.05, "#6c8ea4"))]),
            obj("Neck", [shape("RoundedRect", "#ffffff40", 3, (0.36, 0.45), 0.06, outline=(0.05, "#6c8ea4"))],
                pos=(0, body_h / 2 + 0.2)),
            obj("Shine", [shape("Line", "#ffffff99", 4, points=[(0, -0.5), (0, 0.55)], line_width=0.06)],
                pos=(-0.27, 0.05)),
        ], pos=(x, shelf + body_h / 2)))
        waters.append(f"level{n}/Art/Bottle{i}/Water")
    script = [{"type": "MakeWaterBottleTheSame", "waters": waters}]
    return level(n, "Make the water in the bottles the same: hold the phone upside down for 1.4 s (Page Down "
                    "on a keyboard) and every bottle runs empty; the level completes 2 s later. Every tap is "
                    "wrong.", art, script)


# ---- 42: the car and the cliff ------------------------------------------------------------------
def level42():
    n = 42
    left_edge, right_edge = -0.75, 0.85
    left_top, right_top = -0.35, -0.8
    bottom = BAND_CENTER - BAND[1] / 2 + 0.05

    def cliff(name, x0, x1, top):
        w, h = x1 - x0, top - bottom
        return obj(name, [shape("RoundedRect", "#a1887f", -60, (w, h), 0.12), box((w, h))], [
            obj("Grass", [shape("RoundedRect", "#7cb342", -59, (w, 0.18), 0.06)], pos=(0, h / 2 - 0.09)),
            obj("Road", [shape("Rect", "#616161", -58, (w, 0.06))], pos=(0, h / 2 - 0.03)),
        ], pos=((x0 + x1) / 2, (top + bottom) / 2))

    water_top = -1.35
    art = [
        background("#cfeafd"),
        obj("Sun", [emoji("☀️", 0.7, -85)], pos=(-2.0, 1.35)),
        obj("Cloud", [emoji("☁️", 0.9, -85)], pos=(0.6, 1.25)),
        cliff("CliffLeft", -2.65, left_edge, left_top),
        cliff("CliffRight", right_edge, 2.65, right_top),
        obj("Water", [shape("Rect", "#2f80c8", -70, (right_edge - left_edge, water_top - bottom)),
                      box((right_edge - left_edge, water_top - bottom + 0.1), trigger=True),
                      {"type": "CollisionTrigger"}],
            [obj("Wave", [shape("Line", "#ffffffaa", -69, points=[(-0.6, 0), (-0.3, 0.05), (0, 0), (0.3, 0.05),
                                                                  (0.6, 0)], line_width=0.04)],
                 pos=(0, (water_top - bottom) / 2 - 0.1))],
            pos=((left_edge + right_edge) / 2, (water_top + bottom) / 2)),
        obj("Finish", [emoji("🏁", 0.8, 2), box((0.5, 1.2), trigger=True), {"type": "CollisionTrigger"}],
            pos=(1.95, right_top + 0.4)),
        # A steep-slope sign by the road: the clue that the ground can lean.
        obj("Sign", children=[
            obj("Post", [shape("Rect", "#757575", 1, (0.07, 0.7))], pos=(0, -0.35)),
            obj("Plate", [shape("Polygon", "#ffca28", 2, points=[(0, 0.32), (0.32, 0), (0, -0.32), (-0.32, 0)],
                                outline=(0.04, "#3a3a3a"))]),
            obj("Slope", [shape("Line", "#3a3a3a", 3, points=[(-0.16, 0.08), (0.16, -0.1)], line_width=0.06)]),
        ], pos=(-1.35, left_top + 0.75)),
        obj("WallLeft", [box((0.2, 4.2))], pos=(-2.75, BAND_CENTER)),
        obj("WallRight", [box((0.2, 4.2))], pos=(2.75, BAND_CENTER)),
        obj("Roof", [box((5.7, 0.2))], pos=(0, BAND_CENTER + BAND[1] / 2 + 0.1)),
        obj("Car", [emoji("🚗", 0.7, 3, flip_x=True), {"type": "Rigidbody2D", "freezeRotation": True},
                    box((0.7, 0.4), friction=0)], pos=(-2.1, left_top + 0.21)),
    ]
    script = [{"type": "DriveCarFlyCliff", "car": f"level{n}/Art/Car", "gravitySet": [9.0, -4.0]}]
    drive = ui_button("Drive", f"level{n}.drive", "🚗", [bind(f"level{n}/Script", "DriveCarFlyCliff", "DriveCar")])
    return level(n, "Get the car to the flag: driven (the button) it rolls at 1 unit a second off the cliff "
                    "into the water, which is wrong and reloads the level 2 s later. With the phone tilted "
                    "right (the right arrow on a keyboard) gravity pulls sideways and the car flies across "
                    "to the finish.", art, script, [drive])


# ---- hints and congratulations --------------------------------------------------------------------
HINTS = {
    13: ("Hint: the leaves hide something.", [pic("Tree", "🌳", 300, (-60, -20)), pic("Eyes", "👀", 150, (170, 90))]),
    20: ("Hint: which way is up?", [pic("Face", "🙃", 260, (0, -20))]),
    27: ("Hint: how does a cork come out by itself?", [pic("Bottle", "🍾", 280, (0, -20))]),
    34: ("Hint: which amount can every bottle hold?", [pic("Bottle", "🍶", 240, (-90, -20)),
                                                       pic("Think", "🤔", 170, (150, 40))]),
    42: ("Hint: the car needs more than its engine.", [pic("Car", "🚗", 220, (-110, -40)),
                                                      pic("Globe", "🌍", 170, (150, 60))]),
}
CONGRATS = {
    13: ("Congratulations: the shaken tree dropped its apples.", [pic("Apple", "🍎", 170, (-200, 0)),
                                                                   pic("Cat", "🐈", 200, (0, 0)),
                                                                   pic("Phone", "📳", 170, (200, 0))]),
    20: ("Congratulations: the rain falls the right way up.", [pic("Cloud", "🌧️", 240, (-90, 0)),
                                                               pic("Flower", "🌷", 190, (150, -30))]),
    27: ("Congratulations: shaken, the cork popped.", [pic("Bottle", "🍾", 230, (-110, 0)),
                                                      pic("Glass", "🥂", 210, (130, 0))]),
    34: ("Congratulations: empty bottles hold the same.", [pic("Phone", "🙃", 200, (-110, 0)),
                                                           pic("Drop", "💧", 170, (130, 0))]),
    42: ("Congratulations: the tilt turned gravity.", [pic("Car", "🚗", 220, (-110, 0)), pic("Flag", "🏁", 200,
                                                                                         (140, 0))]),
}


# ---- writing ---------------------------------------------------------------------------------------
def dump(doc):
    s = json.dumps(doc, ensure_ascii=False, indent=1)
    s = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", s)
    return s + "\n"


def write(path, doc):
    """Writes the file with a "generated" field first: a hand edit would be lost to the next run."""
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        f.write(dump({"generated": "tools/make_motion_levels.py", **doc}))


def main():
    for n, build in [(13, level13), (20, level20), (27, level27), (34, level34), (42, level42)]:
        write(f"LevelPrefabs/level{n}.json", build())
        hint, pictures = HINTS[n]
        write(f"HintPrefabs/hint{n}.json", panel_content("hint", n, hint, pictures))
        congrats, pictures = CONGRATS[n]
        write(f"CongratsPrefabs/congrats{n}.json", panel_content("congrats", n, congrats, pictures))


if __name__ == "__main__":
    main()
