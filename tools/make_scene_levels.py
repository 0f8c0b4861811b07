#!/usr/bin/env python3
"""Builds the level, hint and congratulations templates of the scene-object, catch-and-whack and
throw-and-race levels (22, 28, 31, 37, 39, 41, 45, 46).

    python3 tools/make_scene_levels.py      # rewrites content/{LevelPrefabs,HintPrefabs,CongratsPrefabs}
                                            # /{level,hint,congrats}<N>.json for those numbers

The texts are in content/Phrases/levels_scene.json and the scripted plays in content/Solutions; this
script only lays out the pictures. Every level shares one frame: the riddle at the top and a picture
from just under it down to the banner (these levels have no number row), 5.3 × 5.6 world units.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

INK = "#3a3a3a"
# The picture: x −2.65 … 2.65, y −3.75 … 1.85.
PIC_CENTER = (0, -0.95)
PIC_SIZE = (5.3, 5.6)
PIC_MIN = (-2.65, -3.75)
PIC_MAX = (2.65, 1.85)


# ---- building blocks -----------------------------------------------------------------------------
def obj(name, pos=None, comps=None, children=None, active=None, scale=None, rot=None):
    o = {"name": name}
    if pos is not None: o["position"] = list(pos)
    if rot is not None: o["rotation"] = rot
    if scale is not None: o["scale"] = list(scale)
    if comps: o["components"] = comps
    if children: o["children"] = children
    if active is not None: o["active"] = active
    return o


def sprite(emoji, size, order=2, flip=False):
    c = {"type": "SpriteRenderer", "sprite": emoji, "size": size, "sortingOrder": order}
    if flip: c["flipX"] = True
    return c


def shape(kind, color, size=(1, 1), order=0, radius=None, outline=0, line=None, points=None, width=None,
          closed=None):
    c = {"type": "ShapeRenderer", "shape": kind, "color": color, "sortingOrder": order}
    if kind in ("Polygon", "Line"):
        c["points"] = [list(p) for p in points]
    else:
        c["size"] = list(size)
    if radius is not None: c["cornerRadius"] = radius
    if outline: c.update(outlineWidth=outline, outlineColor=line or "#00000055")
    if width is not None: c["lineWidth"] = width
    if closed is not None: c["closed"] = closed
    return c


def text(literal, size, color=INK, order=3, bold=True):
    return {"type": "TextRenderer", "text": literal, "fontSize": size, "color": color, "sortingOrder": order,
            "bold": bold}


def box(size, offset=(0, 0), trigger=False, bounce=None, friction=None):
    c = {"type": "BoxCollider2D", "size": list(size)}
    if offset != (0, 0): c["offset"] = list(offset)
    if trigger: c["isTrigger"] = True
    if bounce is not None: c["bounciness"] = bounce
    if friction is not None: c["friction"] = friction
    return c


def circle(radius, offset=(0, 0), trigger=False, bounce=None):
    c = {"type": "CircleCollider2D", "radius": radius}
    if offset != (0, 0): c["offset"] = list(offset)
    if trigger: c["isTrigger"] = True
    if bounce is not None: c["bounciness"] = bounce
    return c


def body(kind="Kinematic", gravity=None, mass=None, drag=None, freeze=None, spin_drag=None):
    c = {"type": "Rigidbody2D", "bodyType": kind}
    if spin_drag is not None: c["angularDrag"] = spin_drag
    if gravity is not None: c["gravityScale"] = gravity
    if mass is not None: c["mass"] = mass
    if drag is not None: c["drag"] = drag
    if freeze is not None: c["freezeRotation"] = freeze
    return c


RELAY = {"type": "CollisionTrigger"}


def drag(area_min=PIC_MIN, area_max=PIC_MAX, max_speed=None):
    """A drag that keeps the object's position inside the given world rectangle."""
    c = {"type": "Draggable", "areaMin": list(area_min), "areaMax": list(area_max)}
    if max_speed is not None: c["maxSpeed"] = max_speed
    return c


def inset(margin_x, margin_y=None):
    """The picture shrunk by a margin on each side: the area a dragged object's centre may reach."""
    my = margin_x if margin_y is None else margin_y
    return (PIC_MIN[0] + margin_x, PIC_MIN[1] + my), (PIC_MAX[0] - margin_x, PIC_MAX[1] - my)


def wobble(delay=0.0, angle=6):
    return {"type": "Wobble", "delay": delay, "angle": angle}


def bind(target, component, op, arg=None):
    b = {"target": target, "component": component, "op": op}
    if arg is not None: b["arg"] = arg
    return b


def pointer(down=None, up=None, tap=None):
    c = {"type": "PointerEvents"}
    if down: c["onFingerDown"] = down
    if up: c["onFingerUp"] = up
    if tap: c["onTap"] = tap
    return c


def sfx(*names):
    return {"type": "SfxPlayer", "sfxs": [{"name": n, "clip": "Sounds/" + n} for n in names]}


def backdrop(color, name="Backdrop", order=-90):
    return obj(name, PIC_CENTER, [shape("RoundedRect", color, PIC_SIZE, order, radius=0.35)])


def rect_transform(amin, amax, pivot, size, pos):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def riddle_canvas(n):
    riddle = obj("Riddle", comps=[
        rect_transform((0.5, 1), (0.5, 1), (0.5, 1), (990, 300), (0, -290)),
        {"type": "Text", "text": "", "fontSize": 62, "color": INK, "bold": True},
        {"type": "LocalizedText", "key": f"level{n}.riddle"}])
    return obj("Canvas", comps=[{"type": "Canvas", "sortingOrder": -10},
                                rect_transform((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))], children=[riddle])


def level(n, comment, art, script_comps, trick=None):
    root_comps = [{"type": "LevelTrick", **trick}] if trick else None
    root = obj(f"level{n}", comps=root_comps,
               children=[obj("Art", children=art), obj("Script", comps=script_comps), riddle_canvas(n)])
    return {"comment": comment, "objects": [root]}


def panel_content(kind, n, comment, pictures):
    """A hint or congratulations tree: the level's line on top, emoji pictures under it. Each picture
    is (emoji, size, (x, y)) in pixels of the panel's content area, or (None, ...) for a ring."""
    line = obj("Line", comps=[rect_transform((0, 1), (1, 1), (0.5, 1), (0, 260), (0, 0)),
                              {"type": "Text", "text": "", "fontSize": 60, "bestFit": True, "minFontSize": 40,
                               "color": INK, "bold": True},
                              {"type": "LocalizedText", "key": f"level{n}.{kind}"}])
    kids = []
    for i, (emoji, size, pos) in enumerate(pictures):
        comps = [rect_transform((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (size, size), pos)]
        if emoji is None:
            comps.append({"type": "Image", "color": "#00000000", "cornerRadius": size / 2, "outlineWidth": 10,
                          "outlineColor": "#e0523f"})
        else:
            comps.append({"type": "Image", "sprite": emoji})
        kids.append(obj(f"P{i + 1}", comps=comps))
    picture = obj("Picture", comps=[rect_transform((0, 0), (1, 1), (0.5, 0.5), (0, -280), (0, -140))],
                  children=kids)
    name = ("hint" if kind == "hint" else "congrats") + str(n)
    root = obj(name, comps=[rect_transform((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))], children=[line, picture])
    return {"comment": comment, "objects": [root]}


# ---- level 22: the elevator that goes down by hand ------------------------------------------------
def level22():
    n, S = 22, "level22/Script"
    shaft_x = -0.7
    top_y, ground_y = 1.08, -2.35  # the car's centre at the top floor and at the ground floor
    floors = []
    for number, y in ((3, 0.35), (2, -1.35), (1, -3.05)):
        floors.append(obj(f"Floor{number}", (1.41, y - 0.04), [shape("Rect", "#a8977c", (2.48, 0.08), -60)]))
        floors.append(obj(f"Ledge{number}", (-2.11, y - 0.04), [shape("Rect", "#a8977c", (1.08, 0.08), -60)]))
        floors.append(obj(f"Label{number}", (-2.15, y + 0.45), [text(str(number), 0.55, "#8a7a62", -50)]))
    click = [bind(S, "MakeElevatorDown", "ButtonClick")]
    panel = obj("ButtonPanel", (0.75, 1.0), [shape("RoundedRect", "#c9ccd1", (0.62, 1.15), -40, radius=0.12,
                                                   outline=0.04, line="#8f949b")], children=[
        obj("UpButton", (0, 0.26), [sprite("🔼", 0.46, -30), circle(0.26), pointer(tap=click)]),
        obj("DownButton", (0, -0.26), [sprite("🔽", 0.46, -30), circle(0.26), pointer(tap=click)]),
    ])
    art = [
        backdrop("#efe4d0"),
        obj("Shaft", (shaft_x, -0.95), [shape("Rect", "#5d6169", (1.75, 5.6), -70)]),
        *floors,
        panel,
        obj("Exit", (1.75, -2.45), [sprite("🚪", 1.15, -20)]),
        obj("elevator", (shaft_x, top_y), [
            shape("RoundedRect", "#d6d9de", (1.5, 1.4), -30, radius=0.08, outline=0.05, line="#7d828a"),
            body("Kinematic"), box((1.5, 1.4), trigger=True), RELAY,
            drag((shaft_x - 0.01, ground_y), (shaft_x + 0.01, top_y)), wobble(0.5, 3)], children=[
            obj("Doors", (0, -0.06), [shape("Rect", "#b9bec6", (1.24, 1.16), -29)]),
            obj("Seam", (0, -0.06), [shape("Rect", "#8a9098", (0.04, 1.16), -28)]),
            obj("Rider", (0, -0.12), [sprite("🧑", 0.9, -27)]),
            obj("Grip", (0, 0.6), [shape("RoundedRect", "#8a9098", (0.5, 0.1), -27, radius=0.05)]),
        ]),
        obj("bottom", (shaft_x, -3.2), [box((1.4, 0.4), trigger=True)]),
    ]
    script = [{"type": "MakeElevatorDown", "elevatorTrans": "level22/Art/elevator"}, sfx("click")]
    return level(n, "Take the rider down to the ground floor: the buttons only click, the car is dragged down "
                    "the shaft by hand.", art, script)


# ---- level 28: two eggs, one basket ---------------------------------------------------------------
def level28():
    n, S = 28, "level28/Script"
    basket_y = -2.95
    egg_y = 0.7

    def hen(name, x, flip):
        return obj(name, (x, 1.3), [sprite("🐔", 1.0, 3, flip)])

    def egg(name, x, delay):
        return obj(name, (x, egg_y), [sprite("🥚", 0.62, 2), body("Kinematic", gravity=0.3, mass=0.2),
                                     circle(0.26, bounce=0.15)])

    # The basket: a zone for the eggs inside, a floor and two walls that hold them.
    basket = obj("basket", (-1.6, basket_y), [
        sprite("🧺", 1.8, 4), body("Kinematic"), box((1.45, 0.6), (0, 0.0), trigger=True), RELAY,
        # The drag keeps the basket's height too (the script pins it after the step), so its floor never
        # jumps up under the eggs.
        # At most 7 units a second, so that a fast finger does not fling the eggs out.
        drag((PIC_MIN[0] + 1.0, basket_y - 0.001), (PIC_MAX[0] - 1.0, basket_y + 0.001), max_speed=7),
        pointer(down=[bind(S, "BasketCatchEggs", "OnTouchBasket")])], children=[
        obj("Floor", (0, -0.5), [box((1.55, 0.16))]),
        obj("LeftWall", (-0.86, 0.05), [box((0.14, 1.15))]),
        obj("RightWall", (0.86, 0.05), [box((0.14, 1.15))]),
    ])
    art = [
        backdrop("#d5ecf7"),
        obj("Grass", (0, -3.4), [shape("RoundedRect", "#a7d67e", (5.3, 0.7), -80, radius=0.3)]),
        obj("Perch", (0, 0.88), [shape("RoundedRect", "#9b6a3c", (4.2, 0.14), -50, radius=0.07)]),
        hen("Hen1", -0.62, False),
        hen("Hen2", 0.62, True),
        egg("egg1", -0.55, 0.3),
        egg("egg2", 0.55, 1.1),
        basket,
        obj("Ground", (0, -3.55), [box((5.3, 0.3), trigger=True), RELAY]),
        obj("Floor", (0, -3.85), [box((5.6, 0.3))]),
        obj("LeftSide", (-2.8, -1.0), [box((0.3, 6))]),
        obj("RightSide", (2.8, -1.0), [box((0.3, 6))]),
        obj("SwipeHand", (-1.6, -2.2), [sprite("👆", 0.8, 8)]),
    ]
    script = [{"type": "BasketCatchEggs", "basket": "level28/Art/basket", "egg1": "level28/Art/egg1",
               "egg2": "level28/Art/egg2", "swipeHand": "level28/Art/SwipeHand"}, sfx("bounce")]
    return level(n, "Touching the basket lets both eggs fall; slide it under them so that both land inside.",
                 art, script)


# ---- level 31: basketball ------------------------------------------------------------------------
def level31():
    n, S = 31, "level31/Script"
    rim_y, hoop_x = 0.55, 1.35
    touch = [bind(S, "PlayBasketBall", "TouchOnBall")]
    lift = [bind(S, "PlayBasketBall", "TouchUpBall")]
    art = [
        backdrop("#f4dcb6"),
        obj("Court", (0, -3.45), [shape("RoundedRect", "#c98a4b", (5.3, 0.6), -80, radius=0.3)]),
        obj("Backboard", (2.3, 1.05), [shape("RoundedRect", "#ffffff", (0.16, 1.4), -40, radius=0.05, outline=0.04,
                                             line="#9a9a9a"), box((0.16, 1.4), bounce=0.4)]),
        obj("Arm", (2.05, rim_y), [shape("Rect", "#9a9a9a", (0.36, 0.08), -40)]),
        obj("Net", (hoop_x, rim_y - 0.32), [shape("Polygon", "#ffffffcc", points=[(-0.45, 0.3), (0.45, 0.3),
                                                                                 (0.28, -0.32), (-0.28, -0.32)],
                                                  order=1, outline=0.03, line="#bdbdbd")]),
        obj("Rim", (hoop_x, rim_y), [shape("RoundedRect", "#e0523f", (1.0, 0.1), 1, radius=0.05)]),
        obj("LeftSideNet", (hoop_x - 0.46, rim_y), [box((0.1, 0.1), trigger=True, bounce=0.3)]),
        obj("RightSideNet", (hoop_x + 0.46, rim_y), [box((0.1, 0.1), trigger=True, bounce=0.3)]),
        # Zones: rising out of goUpTrigger puts the ball above the basket, leaving goDownTrigger
        # below it again; scoreTrigger sits inside the net.
        obj("goUpTrigger", (-0.35, rim_y - 0.45), [box((4.7, 0.9), trigger=True)]),
        obj("goDownTrigger", (0, rim_y - 1.55), [box((5.3, 0.5), trigger=True)]),
        obj("scoreTrigger", (hoop_x, rim_y - 0.3), [box((0.5, 0.16), trigger=True)]),
        obj("ScoreBoard", (-1.55, 1.2), [shape("RoundedRect", "#3a3a3a", (1.7, 0.8), -40, radius=0.12)], children=[
            obj("Score", (-0.35, 0), [text("0", 0.55, "#ffd34d", -39)]),
            obj("Target", (0.35, 0), [text("/ 3", 0.45, "#ffffff", -39)]),
        ]),
        obj("Path", (0, 0), [shape("Line", "#00000033", points=[(-1.55, -2.6), (-0.9, -0.9), (0.1, 0.6),
                                                                 (0.9, 1.2)], width=0.06, order=-60)]),
        obj("Ball", (-1.7, -2.85), [sprite("🏀", 0.7, 2), body("Dynamic", mass=0.8, drag=0.1, spin_drag=2),
                                    circle(0.33, bounce=0.55), RELAY, pointer(down=touch, up=lift),
                                    wobble(0.4, 6)]),
        obj("Floor", (0, -3.3), [box((5.6, 0.3), friction=0.6)]),
        # A ramp in the corner under the basket rolls the ball back out to where it can be thrown.
        obj("Ramp", (0, 0), [{"type": "PolygonCollider2D", "points": [[1.2, -3.15], [2.65, -3.15], [2.65, -2.5]]},
                             shape("Polygon", "#b87a3f", points=[(1.2, -3.15), (2.65, -3.15), (2.65, -2.5)],
                                   order=-79)]),
        obj("LeftWall", (-2.8, 0), [box((0.3, 10), bounce=0.4)]),
        obj("RightWall", (2.8, 0), [box((0.3, 10), bounce=0.4)]),
        obj("Ceiling", (0, PIC_MAX[1] + 0.15), [box((5.6, 0.3))]),  # the ball stays in the picture
    ]
    script = [{"type": "PlayBasketBall", "ball": "level31/Art/Ball", "scoreText": "level31/Art/ScoreBoard/Score",
               "leftSideNet": "level31/Art/LeftSideNet", "rightSideNet": "level31/Art/RightSideNet",
               "net": "level31/Art/Net", "targetScore": 3}]
    return level(n, "Flick the ball into the hoop three times; only a ball that drops in from above scores.",
                 art, script)


# ---- level 37: the hamster in its holes -----------------------------------------------------------
def level37():
    n, S = 37, "level37/Script"
    holes_y = -1.2
    holes = []
    for i, x in enumerate((-1.6, 0, 1.6), start=1):
        holes.append(obj(f"hole{i}", (x, holes_y), [shape("Ellipse", "#4a3423", (1.25, 0.5), 1), box((1.0, 0.4),
                                                                                                       trigger=True)]))
        holes.append(obj(f"Lip{i}", (x, holes_y - 0.2), [shape("Ellipse", "#8a6a3f", (1.45, 0.3), 5)]))
    hamster = obj("hamster", (0, holes_y), [body("Kinematic"), drag(*inset(0.5)), wobble(0.6, 5)], active=False,
                  children=[
                      obj("Face", (0, 0.35), [sprite("🐹", 0.95, 3)]),
                      obj("Mouse", (0, 0.3), [box((0.75, 0.7), trigger=True), RELAY]),
                  ])
    hold = [bind(S, "BeatTheHamster", "TouchHammerState", True)]
    free = [bind(S, "BeatTheHamster", "TouchHammerState", False)]
    hammer = obj("Hammer", (1.5, 0.95), [sprite("🔨", 1.3, 7), body("Kinematic"), box((1.0, 1.0), trigger=True),
                                        drag(*inset(0.5)), pointer(down=hold, up=free)], children=[
        obj("HH", (-0.25, 0.3), [box((0.6, 0.45), trigger=True), RELAY]),
    ])
    art = [
        backdrop("#c5e5a5"),
        obj("Field", (0, -1.6), [shape("Ellipse", "#b0d88c", (5.0, 2.2), -80)]),
        obj("Flower1", (-2.1, 1.3), [sprite("🌼", 0.6, -50)]),
        obj("Flower2", (-1.2, -3.1), [sprite("🌷", 0.6, -50)]),
        obj("Flower3", (2.0, -3.0), [sprite("🌼", 0.6, -50)]),
        *holes,
        hamster,
        hammer,
    ]
    script = [{"type": "BeatTheHamster", "hole1": "level37/Art/hole1", "hole2": "level37/Art/hole2",
               "hole3": "level37/Art/hole3", "hamster": "level37/Art/hamster"}, sfx("bounce", "punch")]
    return level(n, "Striking a hole only chases the hamster to another one: drag it out of its hole, then strike "
                    "it with the hammer held.", art, script)


# ---- level 39: Dracula and the sun -----------------------------------------------------------------
def level39():
    n, S = 39, "level39/Script"
    stars = [obj(f"Star{i}", p, [sprite("✨", 0.4, -70)]) for i, p in
             enumerate(((-2.1, 1.4), (-0.6, 1.5), (0.3, 0.9), (-1.7, 0.3), (2.1, -0.4)), start=1)]
    dark = obj("DarkSky", PIC_CENTER, [shape("RoundedRect", "#262b4d", PIC_SIZE, -80, radius=0.35)], children=stars)

    def cloud(name, pos, delay):
        return obj(name, pos, [sprite("☁️", 1.25, 6), body("Kinematic"), circle(0.5, trigger=True),
                               drag(*inset(0.55)), wobble(delay, 4)])

    art = [
        backdrop("#9fd3f5"),
        dark,
        obj("sun", (1.45, 1.05), [sprite("☀️", 1.3, 4), circle(0.45, trigger=True), RELAY]),
        cloud("cloud_1", (1.0, 1.05), 0.2),
        cloud("cloud_2", (1.75, 1.3), 0.9),
        cloud("cloud_3", (1.6, 0.65), 1.6),
        obj("Hill", (0, -3.15), [shape("Ellipse", "#3d4a3a", (5.3, 1.2), -60)]),
        obj("Castle", (-1.6, -2.55), [sprite("🏰", 1.5, -50)]),
        obj("Dracula", (0.2, -1.3), [sprite("🧛", 1.7, 5), box((1.2, 1.6)), drag(*inset(0.7)),
                                     pointer(up=[bind(S, "MakeDraculaFly", "DraculaMoveBack")])]),
    ]
    script = [{"type": "MakeDraculaFly", "dracula": "level39/Art/Dracula", "cloud_1": "level39/Art/cloud_1",
               "cloud_2": "level39/Art/cloud_2", "cloud_3": "level39/Art/cloud_3", "dark_bg": "level39/Art/DarkSky"},
              sfx("laughing", "ah")]
    return level(n, "Dracula glides back whenever he is dragged; three clouds pulled off the sun bring the day and "
                    "he flies away.", art, script)


# ---- level 41: bowling -----------------------------------------------------------------------------
def pins(name, standing, active):
    """Six pins in three rows; those not standing lie on their side."""
    spots = [(-0.45, 0.35), (0, 0.35), (0.45, 0.35), (-0.22, 0.05), (0.22, 0.05), (0, -0.25)]
    kids = []
    for i, (x, y) in enumerate(spots):
        up = i in standing
        pos = (x, y) if up else (x * 1.5 + (0.15 if i % 2 else -0.15), y - 0.25)
        kids.append(obj(f"Pin{i + 1}", pos, [shape("RoundedRect", "#ffffff", (0.22, 0.6), 3, radius=0.1, outline=0.03,
                                                   line="#9a9a9a")], rot=0 if up else (80 if i % 2 else -80),
                        children=[obj("Stripe", (0, 0.14), [shape("Rect", "#e0523f", (0.2, 0.06), 4)])]))
    return obj(name, (0, 0.95), children=kids, active=active)


def level41():
    n, S = 41, "level41/Script"
    touch = [bind(S, "PlayBowling", "TouchOnBall")]
    lift = [bind(S, "PlayBowling", "TouchUpBall")]
    art = [
        backdrop("#3b3f52"),
        obj("Lane", (0, -0.95), [shape("Polygon", "#d9a66b", points=[(-0.95, 2.75), (0.95, 2.75), (1.6, -2.75),
                                                                     (-1.6, -2.75)], order=-70)]),
        obj("GutterL", (0, -0.95), [shape("Line", "#7a5a3a", points=[(-0.95, 2.75), (-1.6, -2.75)], width=0.08,
                                          order=-69)]),
        obj("GutterR", (0, -0.95), [shape("Line", "#7a5a3a", points=[(0.95, 2.75), (1.6, -2.75)], width=0.08,
                                          order=-69)]),
        pins("Pins0", {0, 1, 2, 3, 4, 5}, True),
        pins("Pins1", {0, 2}, False),
        pins("Pins2", {1}, False),
        pins("Pins3", set(), False),
        obj("Pins", (0, 0.95), [box((1.8, 0.9), trigger=True)]),
        obj("Target1", (-0.4, 0.8)),
        obj("Target2", (0.4, 0.8)),
        obj("ball", (0, -2.9), [shape("Ellipse", "#3d5bd9", (1.0, 1.0), 6, outline=0.04, line="#1f2f7a"),
                                body("Kinematic"), circle(0.5, trigger=True), RELAY,
                                pointer(down=touch, up=lift), {"type": "PinchScale", "minScale": 0.35, "maxScale": 1.2},
                                wobble(0.5, 8)], scale=(0.45, 0.45), children=[
            obj("Hole1", (-0.12, 0.2), [shape("Ellipse", "#1f2f7a", (0.14, 0.14), 7)]),
            obj("Hole2", (0.12, 0.2), [shape("Ellipse", "#1f2f7a", (0.14, 0.14), 7)]),
            obj("Hole3", (0, -0.02), [shape("Ellipse", "#1f2f7a", (0.14, 0.14), 7)]),
        ]),
        obj("SwipeHand", (0.45, -3.2), [sprite("👆", 0.8, 9)]),
    ]
    script = [{"type": "PlayBowling", "ball": "level41/Art/ball", "pin0": "level41/Art/Pins0",
               "pin1": "level41/Art/Pins1", "pin2": "level41/Art/Pins2", "pin3": "level41/Art/Pins3",
               "target1": "level41/Art/Target1", "target2": "level41/Art/Target2",
               "swipeHand": "level41/Art/SwipeHand"}]
    return level(n, "A small ball only knocks some pins over: spread two fingers to make it big, then swipe.",
                 art, script, trick={"secondFinger": True})


# ---- level 45: the race ----------------------------------------------------------------------------
def level45():
    n, S = 45, "level45/Script"
    top_lane, low_lane = 0.0, -1.55

    def car(name, emoji, y, flip):
        return obj(name, (-1.95, y), [sprite(emoji, 0.95, 5, flip), body("Dynamic", gravity=0, freeze=True),
                                      box((0.95, 0.6), bounce=0, friction=0)])

    def finish(name, y):
        return obj(name, (2.45, y), [box((0.2, 1.2)), RELAY])

    art = [
        backdrop("#9ccf7f"),
        obj("Track", (0, -0.78), [shape("Rect", "#5f6670", (5.3, 3.1), -70)]),
        obj("LaneLine", (0, -0.78), [shape("Line", "#ffffffcc", points=[(-2.65, 0), (2.65, 0)], width=0.06, order=-69)]),
        obj("StartLine", (-1.35, -0.78), [shape("Rect", "#ffffff", (0.08, 3.1), -68)]),
        obj("FinishLine", (2.1, -0.78), [shape("Rect", "#ffffff", (0.16, 3.1), -68)], children=[
            obj(f"Check{i}", (0, -1.45 + i * 0.2), [shape("Rect", "#3a3a3a", (0.08, 0.1), -67)]) for i in range(15)
        ]),
        obj("Flag", (2.15, 1.3), [sprite("🏁", 0.8, -40)]),
        obj("Lights", (-1.9, 1.3), [sprite("🚦", 0.95, 4), circle(0.45), wobble(0.4, 5),
                                    pointer(tap=[bind(S, "CarRacing", "Race")])]),
        car("green_car", "🚜", top_lane, True),
        car("red_car", "🚗", low_lane, True),
        finish("finish1", top_lane),
        finish("finish2", low_lane),
        # No wobble on the rock: a turning body against the red car would touch it again and again.
        obj("obstacle", (0.35, 1.25), [sprite("🪨", 0.8, 6), body("Kinematic"), box((0.7, 0.6), friction=0), RELAY,
                                       drag(*inset(0.45))], children=[obj("Glint", (0.3, 0.3), [sprite("✨", 0.35, 7)])]),
        obj("Tree1", (-0.6, -3.15), [sprite("🌳", 0.9, -50)]),
        obj("Tree2", (1.2, -3.2), [sprite("🌲", 0.8, -50)]),
    ]
    script = [{"type": "CarRacing", "greenCar": "level45/Art/green_car", "redCar": "level45/Art/red_car",
               "speed": 1.6}, sfx("race")]
    return level(n, "Both vehicles race at the same speed: put the rock in the red car's lane before starting "
                    "the lights, so that it crashes and the tractor wins.", art, script)


# ---- level 46: the mouse in the pipe ---------------------------------------------------------------
def level46():
    n, S = 46, "level46/Script"
    pipe_y = 0.2
    art = [
        backdrop("#ece3cf"),
        obj("Pipe", (0, pipe_y), [shape("RoundedRect", "#8d98a3", (3.9, 0.95), -40, radius=0.2, outline=0.05,
                                        line="#5e6770")]),
        obj("LeftEnd", (-1.95, pipe_y), [shape("Ellipse", "#2f3338", (0.3, 0.8), -39)]),
        obj("RightEnd", (1.95, pipe_y), [shape("Ellipse", "#2f3338", (0.3, 0.8), -39)]),
        obj("leftHole", (-2.0, pipe_y), [box((0.5, 0.9), trigger=True)]),
        obj("rightHole", (2.0, pipe_y), [box((0.5, 0.9), trigger=True)]),
        obj("TopPipe", (0, pipe_y + 0.6), [shape("Rect", "#8d98a3", (0.7, 0.35), -41, outline=0.05, line="#5e6770")]),
        obj("TopHole", (0, pipe_y + 0.78), [shape("Ellipse", "#2f3338", (0.7, 0.22), -38), box((0.8, 0.5)),
                                            pointer(down=[bind(S, "FindMouseInPipe", "TouchOnTopHole")],
                                                    up=[bind(S, "FindMouseInPipe", "TouchUpTopHole")])],
            children=[obj("Eyes", (0, -0.02), [sprite("👀", 0.28, -37)])]),
        obj("SmokeTop", (0, pipe_y + 1.3), [sprite("💨", 0.8, 8)], rot=90),
        obj("SmokeLeft", (-2.3, pipe_y + 0.5), [sprite("💨", 0.7, 8)], rot=30),
        obj("SmokeRight", (2.3, pipe_y + 0.5), [sprite("💨", 0.7, 8, flip=True)], rot=-30),
        obj("MouseLeft", (-2.1, pipe_y - 0.95), [sprite("🐁", 0.75, 8)]),
        obj("MouseRight", (2.1, pipe_y - 0.95), [sprite("🐁", 0.75, 8, flip=True)]),
        obj("Table", (0, -3.2), [shape("RoundedRect", "#c79a63", (5.0, 0.5), -60, radius=0.15)]),
        obj("match_box", (-1.5, -2.6), [shape("RoundedRect", "#d9463b", (1.3, 0.7), 2, radius=0.08), box((1.3, 0.7),
                                                                                                         trigger=True),
                                        RELAY], children=[
            obj("Strip", (0, -0.27), [shape("Rect", "#6b4a2f", (1.2, 0.12), 3)]),
            obj("Label", (0, 0.06), [sprite("🔥", 0.35, 3)]),
        ]),
        obj("Match", (0.25, -2.1), [body("Kinematic"), box((1.3, 0.3), trigger=True), drag(*inset(0.6)),
                                    wobble(0.3, 6)], rot=20, children=[
            obj("Stick", (0, 0), [shape("RoundedRect", "#f0d29a", (1.2, 0.09), 9, radius=0.04)]),
            obj("matchstick_head", (0.62, 0), [shape("Ellipse", "#c0392b", (0.2, 0.16), 10), circle(0.12, trigger=True)]),
            obj("SmallFire", (0.72, 0.18), [sprite("🔥", 0.45, 11)]),
        ]),
        obj("wood", (1.55, -2.55), [sprite("🪵", 0.95, 8), body("Kinematic"), box((0.9, 0.7), trigger=True), RELAY,
                                    drag(*inset(0.5)), wobble(1.1, 5)], children=[
            obj("LargeFire", (0, 0.45), [sprite("🔥", 0.9, 9)]),
        ]),
    ]
    script = [{"type": "FindMouseInPipe", "smallFire": "level46/Art/Match/SmallFire",
               "largeFire": "level46/Art/wood/LargeFire", "smokeTop": "level46/Art/SmokeTop",
               "smokeRight": "level46/Art/SmokeRight", "smokeLeft": "level46/Art/SmokeLeft",
               "mouse_l": "level46/Art/MouseLeft", "mouse_r": "level46/Art/MouseRight"}]
    return level(n, "Strike the match on its box, light the wood, push it into one end of the pipe and cover the "
                    "top hole for 3 s: the mouse runs out of the other end.", art, script)


def main():
    levels = {22: level22, 28: level28, 31: level31, 37: level37, 39: level39, 41: level41, 45: level45, 46: level46}
    for n, make in levels.items():
        write(f"LevelPrefabs/level{n}.json", make())
    for n, (hint, congrats) in PANELS.items():
        write(f"HintPrefabs/hint{n}.json", panel_content("hint", n, hint[0], hint[1]))
        write(f"CongratsPrefabs/congrats{n}.json", panel_content("congrats", n, congrats[0], congrats[1]))


# (comment, pictures) of each level's hint and congratulations.
PANELS = {
    22: (("Hint: the car itself.", [("🛗", 260, (0, -20)), (None, 330, (0, -20))]),
         ("Congratulations: dragged down by hand.", [("🛗", 220, (-120, 0)), ("👇", 170, (120, 0))])),
    28: (("Hint: the hand shows the basket moving.", [("🧺", 240, (-60, -40)), ("👆", 150, (110, -150))]),
         ("Congratulations: both eggs caught.", [("🧺", 230, (0, -40)), ("🥚", 120, (-60, 40)), ("🥚", 120, (60, 40))])),
    31: (("Hint: a quick flick.", [("🏀", 200, (-120, -80)), ("💨", 150, (70, 10))]),
         ("Congratulations: three baskets.", [("🏀", 200, (-110, 0)), ("🏆", 200, (120, 0))])),
    37: (("Hint: the hamster is safe in its hole.", [("🐹", 220, (0, -20)), ("🕳️", 200, (0, -150))]),
         ("Congratulations: pulled out, then whacked.", [("🐹", 200, (-120, 0)), ("🔨", 200, (120, 40))])),
    39: (("Hint: the sky.", [("🧛", 200, (-150, -60)), ("☁️", 200, (120, 20))]),
         ("Congratulations: the sun came out.", [("☀️", 220, (-120, 10)), ("🦇", 180, (130, 40))])),
    41: (("Hint: the size of the ball.", [("🔵", 120, (-40, -120)), ("🎳", 200, (120, 0)), (None, 200, (-40, -120))]),
         ("Congratulations: a big ball, a strike.", [("🔵", 230, (-120, -20)), ("🎳", 200, (140, 0))])),
    45: (("Hint: beside the road.", [("🚜", 200, (-140, -40)), ("🪨", 150, (120, 30)), (None, 220, (120, 30))]),
         ("Congratulations: the rock stopped the red car.", [("🚗", 180, (-150, 0)), ("🪨", 150, (0, 0)),
                                                              ("🏆", 170, (160, 0))])),
    46: (("Hint: mice run from smoke; start with the matches.", [("🐁", 180, (-140, -40)), ("💨", 170, (20, -40)),
                                                                  ("🔥", 160, (170, -40))]),
         ("Congratulations: smoked out.", [("💨", 180, (-120, 0)), ("🐁", 190, (120, 0))])),
}


def write(path, doc):
    """Writes the file with a "generated" field first: a hand edit would be lost to the next run."""
    full = os.path.join(ROOT, path)
    with open(full, "w", encoding="utf-8") as f:
        json.dump({"generated": "tools/make_scene_levels.py", **doc}, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
