#!/usr/bin/env python3
"""Builds the user interface of the main menu and the game scene, and the shared UI prefabs.

    python3 tools/make_scenes.py            # rewrites content/Scenes/{MainMenuScene,GameScene}.json
                                            # and content/UI/*.json, content/Prefabs/*.json

The script owns the roots it builds ("Canvas" and "Panels" in both scenes, "Effects" and "Ads" in the
game scene). Every other root of a
scene file (the game master, the cameras, the level root, the debug log) is kept as it stands in the
file, so other people's fields survive a rebuild. One visual language for every screen is set at the
top: colours, the rounded panel box, button sizes a thumb can hit, phone-readable text.
"""
import json
import math
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# ---- the look ------------------------------------------------------------------------------------
BG = "#f6eedd"
INK = "#3a3a3a"
SOFT_INK = "#6b6358"
BOX = "#fffaf0"
BOX_LINE = "#d9cdb8"
DIM = "#00000099"
WHITE = "#ffffff"
BLUE = ("#3d8bfd", "#2a62b8")
ORANGE = ("#f2a93b", "#c4862a")
GREEN = ("#5cb85c", "#3f8a3f")
RED = ("#e0523f", "#a83a2c")
GREY = ("#8f8f8f", "#6b6b6b")
TILE = ("#ffffff", "#d9cdb8")
BAR = "#fffaf0e6"
TITLE_SIZE = 72
LABEL_SIZE = 64
BODY_SIZE = 56


# ---- building blocks -----------------------------------------------------------------------------
def rect(size=(0, 0), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def stretch(inset=(0, 0), pos=(0, 0)):
    return rect((-inset[0], -inset[1]), pos, (0, 0), (1, 1))


def image(color=WHITE, radius=0, outline=0, line=None, sprite=None, raycast=None, img=None):
    c = {"type": "Image", "color": color}
    if radius: c["cornerRadius"] = radius
    if outline: c.update(outlineWidth=outline, outlineColor=line or BOX_LINE)
    if sprite is not None: c["sprite"] = sprite
    if img is not None: c["image"] = img
    if raycast is not None: c["raycastTarget"] = raycast
    return c


def text(size=BODY_SIZE, color=INK, bold=False, literal="", align=None):
    """A text that shrinks to fit its rect (down to about two thirds of its size, never under a
    readable 34), so a longer language keeps inside its box without cutting a word."""
    c = {"type": "Text", "text": literal, "fontSize": size, "color": color, "bold": bold, "bestFit": True,
         "minFontSize": max(34, round(size * 0.65))}
    if align: c["alignment"] = align
    return c


def loc(key, args=None):
    c = {"type": "LocalizedText", "key": key}
    if args: c["args"] = args
    return c


def obj(name, components, children=None, active=None, scale=None, prefab=None):
    o = {"name": name}
    if prefab: o["prefab"] = prefab
    if active is not None: o["active"] = active
    if scale is not None: o["scale"] = scale
    o["components"] = components
    if children: o["children"] = children
    return o


def label(name, key, rt, size=BODY_SIZE, color=INK, bold=False, align=None):
    return obj(name, [rt, text(size, color, bold, align=align), loc(key)])


def bind(component, op, target=None, arg=None):
    b = {"component": component, "op": op}
    if target: b["target"] = target
    if arg is not None: b["arg"] = arg
    return b


def button(name, rt, colors=BLUE, key=None, icon=None, size=LABEL_SIZE, on_click=None, radius=None,
           children=None, extra=None, literal=None):
    """A rounded button with a phrase, a literal or an emoji on it."""
    h = min(rt["sizeDelta"][0], rt["sizeDelta"][1]) if rt["anchorMin"] == rt["anchorMax"] else 150
    comps = [rt, image(colors[0], radius if radius is not None else h / 2, 6, colors[1]),
             {"type": "Button", "pressedScale": 0.94, **({"onClick": on_click} if on_click else {})}]
    comps += extra or []
    kids = []
    if icon:
        kids.append(obj("Icon", [stretch((36, 36)), image(sprite=icon, raycast=False)]))
    if key or literal is not None:
        t = [stretch((40, 0)), text(size, WHITE, True, literal or "")]
        if key: t.append(loc(key))
        kids.append(obj("Text", t))
    return obj(name, comps, kids + (children or []))


def fade_pair(panel_path, pop_from=0.6):
    """FadeIn / FadeOut children whose transitions open and close the panel at panel_path: it pops
    from a smaller size while it fades in; fading out it ends collapsed, so it takes no presses."""
    fade_in = obj("FadeIn", [{"type": "TransitionAnimation", "name": "FadeIn", "steps": [
        {"action": "Scale", "target": panel_path, "from": pop_from, "to": 1, "duration": 0.3, "ease": "OutBack"},
        {"action": "Fade", "target": panel_path, "from": 0, "to": 1, "duration": 0.2}]}])
    fade_out = obj("FadeOut", [{"type": "TransitionAnimation", "name": "FadeOut", "steps": [
        {"action": "Fade", "target": panel_path, "to": 0, "duration": 0.2},
        {"action": "Scale", "target": panel_path, "to": 0, "duration": 0.01, "delay": 0.2}]}])
    return [fade_in, fade_out]


def panel(name, path, box_size, title_key, body, components=None, box_pos=(0, 0), title_inset=60):
    """A modal panel: dimmed backdrop (it keeps presses from what lies below), a rounded box with a
    title (`title_inset` narrower than the box, to keep clear of what stands beside it), and its
    FadeIn / FadeOut. The panel starts collapsed and transparent."""
    box = obj("Box", [rect(box_size, box_pos), image(BOX, 56, 8, BOX_LINE)],
              ([label("Title", title_key, rect((-title_inset, 150), (0, -40), (0, 1), (1, 1), (0.5, 1)), TITLE_SIZE, INK,
                      True)]
               if title_key else []) + body)
    kids = [box] + fade_pair(path)
    comps = [stretch(), {"type": "CanvasGroup", "alpha": 0}, image(DIM)] + (components or [])
    return obj(name, comps, kids, scale=0)


def close_button(panel_path, key="common.close", colors=GREY, pos=(0, 60), width=420, extra_click=None):
    return button("CloseButton", rect((width, 150), pos, (0.5, 0), (0.5, 0), (0.5, 0)), colors, key,
                  on_click=[bind("TransitionAnimation", "BeginTransitions", panel_path + "/FadeOut")] +
                  (extra_click or []))


# ---- shared pieces -------------------------------------------------------------------------------
LANGS = [("English", "language.english"), ("Spanish", "language.spanish"), ("Portuguese", "language.portuguese"),
         ("Vietnamese", "language.vietnamese"), ("Japanese", "language.japanese"), ("Korean", "language.korean"),
         ("Russian", "language.russian"), ("French", "language.french")]


def language_list(name, path, size, pos, cell=(390, 120)):
    """LanguagePanelSetting with one LanguageButton per offered language, in two columns."""
    buttons = []
    for code, key in LANGS:
        bpath = f"{path}/{code}"
        buttons.append(obj(code, [
            rect(cell), image("#c8c8c8", 30),
            {"type": "Button", "pressedScale": 0.95,
             "onClick": [bind("LanguagePanelSetting", "OnSelectLanguage", path, bpath)]},
            {"type": "LanguageButton", "systemLanguage": code}],
            [obj("Text", [stretch((20, 0)), text(48, INK, True), loc(key)])]))
    return obj(name, [rect(size, pos),
                      {"type": "GridLayout", "cellSize": list(cell), "spacing": [20, 18], "columns": 2,
                       "fitHeight": False},
                      {"type": "LanguagePanelSetting", "languageButtons": [f"{path}/{c}" for c, _ in LANGS]}],
               buttons)


def setting_panel_prefab():
    p = "SettingPanel"
    rows = []
    # Off is the same picture struck through with a red stroke: a crossed-out note, speaker, vibration.
    switches = [("Music", "settings.music", "🎵"), ("Sound", "settings.sound", "🔊"),
                ("Vibration", "settings.vibration", "📳")]
    for i, (kind, key, icon) in enumerate(switches):
        x = (i - 1) * 270
        icon_path = f"{p}/Box/{kind}Switch/Icon"
        strike = {**obj("OffMark", [rect((170, 20)), image(RED[0], 10, 5, WHITE, raycast=False)], active=False),
                  "rotation": -45}
        rows.append(obj(kind + "Switch", [
            rect((240, 250), (x, -340), (0.5, 1), (0.5, 1)), image(TILE[0], 40, 6, TILE[1]),
            {"type": "Button", "pressedScale": 0.94,
             "onClick": [bind("OnOffButton", "ChangeStateByClick", icon_path)]}], [
            obj("Icon", [rect((130, 130), (0, 30)), image(sprite=icon, raycast=False),
                         {"type": "OnOffButton", "switchType": kind, "onImage": icon, "offImage": icon,
                          "offMark": f"{icon_path}/OffMark"}], [strike]),
            label("Text", key, rect((-20, 70), (0, 20), (0, 0), (1, 0), (0.5, 0)), 44, INK, True)]))
    help_icon = f"{p}/Box/MotionHelp/Icon"
    motion_help = obj("MotionHelp", [
        rect((800, 110), (0, 240), (0.5, 0), (0.5, 0), (0.5, 0)), image(TILE[0], 30, 6, TILE[1]),
        {"type": "Button", "pressedScale": 0.96,
         "onClick": [bind("MotionHelpSwitch", "ChangeStateByClick", help_icon)]}], [
        obj("Icon", [rect((80, 80), (60, 0), (0, 0.5), (0, 0.5)), image(sprite="⬜", raycast=False),
                     {"type": "MotionHelpSwitch"}]),
        obj("Text", [rect((-140, 0), (50, 0), (0, 0), (1, 1)), text(46, INK, True, align="MiddleLeft"),
                     loc("settings.motionHelp")])])
    body = rows + [
        label("LanguageTitle", "settings.language", rect((-80, 90), (0, -500), (0, 1), (1, 1), (0.5, 1)),
              LABEL_SIZE, SOFT_INK, True),
        language_list("Languages", f"{p}/Box/Languages", (800, 500), (0, -90)),
        motion_help,
        close_button(p)]
    return panel(p, p, (920, 1560), "settings.title", body,
                 [{"type": "SettingPanel", "fadeInObj": f"{p}/FadeIn", "fadeOutObj": f"{p}/FadeOut",
                   "languagePanelSetting": f"{p}/Box/Languages"}])


def level_button_prefab():
    return obj("LevelButton", [
        rect((200, 220)), image(TILE[0], 36, 6, TILE[1]), {"type": "Button", "pressedScale": 0.94},
        {"type": "LevelButton", "nameText": "LevelButton/Number", "statusImage": "LevelButton/Status",
         "lockedIcon": "🔒", "playingIcon": "▶️", "completedIcon": "⭐"}], [
        obj("Number", [rect((-10, 110), (0, -14), (0, 1), (1, 1), (0.5, 1)), text(72, INK, True, "1")]),
        obj("Status", [rect((80, 80), (0, 22), (0.5, 0), (0.5, 0), (0.5, 0)), image(sprite="🔒", raycast=False)])])


def notification_prefab(name, key, color, sprite):
    """A world notification that pops up where the level reported the answer and leaves after 2 s."""
    return obj(name, [{"type": "WrongNotify"}], [
        obj("Bubble", [{"type": "ShapeRenderer", "shape": "RoundedRect", "size": [2.9, 1.0], "cornerRadius": 0.5,
                        "color": color, "outlineWidth": 0.05, "outlineColor": "#ffffff", "sortingOrder": 50}]),
        {**obj("Icon", [{"type": "SpriteRenderer", "sprite": sprite, "size": 0.62, "sortingOrder": 51}]),
         "position": [-0.95, 0]},
        {**obj("Text", [{"type": "TextRenderer", "fontSize": 0.42, "bold": True, "color": "#ffffff", "size": [2.0, 0.9],
                         "wrap": False, "sortingOrder": 51}, loc(key)]), "position": [0.35, 0]}])


def touch_effect_prefab():
    """A white ring drawn as a closed line: a line takes the renderer's colour, whose alpha the effect
    lowers, so the ring fades out (an outline keeps its own colour and would not)."""
    ring = [[round(0.35 * math.cos(2 * math.pi * k / 32), 4), round(0.35 * math.sin(2 * math.pi * k / 32), 4)]
            for k in range(32)]
    return obj("TouchEffect", [
        {"type": "ShapeRenderer", "shape": "Line", "points": ring, "closed": True, "lineWidth": 0.08,
         "color": "#ffffff", "sortingOrder": 60},
        {"type": "TouchEffect", "maxScale": 1, "minScale": 0.2, "scale": 0.2, "effectTime": 0.35,
         "scaleSpeed": 4, "anpha": 1.6, "anphaSpeed": 0.08}])


# ---- main menu -----------------------------------------------------------------------------------
def main_menu_canvas():
    c = "Canvas"
    kids = [
        obj("Background", [stretch(), image(BG)]),
        obj("HeartBar", [rect((420, 70), (40, -60), (0, 1), (0, 1), (0, 1)), image(img="UI/Hearts/hearts6"),
                         {"type": "HeartBarUI", "heartsImage": [f"UI/Hearts/hearts{k}" for k in range(7)]}]),
        obj("DeathCounter", [rect((300, 90), (-40, -50), (1, 1), (1, 1), (1, 1)),
                             {"type": "DeadCountUI", "deathCount": f"{c}/DeathCounter/Count"}], [
            obj("Skull", [rect((80, 80), (0, 0), (0, 0.5), (0, 0.5), (0, 0.5)), image(sprite="💀", raycast=False)]),
            obj("Count", [rect((-100, 0), (50, 0), (0, 0), (1, 1)), text(LABEL_SIZE, INK, True, "0", "MiddleLeft")])]),
        obj("Brain", [rect((380, 380), (0, 560)), image(sprite="🧠")]),
        obj("Title", [rect((1000, 200), (0, 280)), text(140, INK, True, "Mindfold 2"), loc("menu.title")]),
        button("PlayButton", rect((700, 190), (0, 20)), BLUE, "menu.play", size=72),
        button("LevelsButton", rect((640, 170), (0, -220)), ORANGE, "menu.levels", size=68),
        button("SettingsButton", rect((640, 170), (0, -440)), GREEN, "menu.settings", size=68),
        obj("Version", [rect((400, 80), (0, 60), (0.5, 0), (0.5, 0), (0.5, 0)), text(48, SOFT_INK, False, "V1.0"),
                        {"type": "VersionUI"}]),
        language_dropdown(f"{c}/Language"),
    ]
    comps = [{"type": "Canvas"},
             {"type": "MainMenuHandler", "playButton": f"{c}/PlayButton", "levelsButton": f"{c}/LevelsButton",
              "settingButton": f"{c}/SettingsButton"}]
    return obj(c, comps, kids)


def language_dropdown(path):
    """The language drop-down in the main menu's top-left corner, under the hearts: a globe and the
    language's own name; its list opens below it."""
    return obj("Language", [
        rect((440, 110), (40, -150), (0, 1), (0, 1), (0, 1)), image(TILE[0], 30, 6, TILE[1]),
        {"type": "Dropdown", "captionText": f"{path}/Caption", "itemHeight": 110, "fontSize": 50,
         "onValueChanged": [bind("DropLanguage", "ChangeIndex", path)]},
        {"type": "DropLanguage"}], [
        obj("Globe", [rect((70, 70), (50, 0), (0, 0.5), (0, 0.5)), image(sprite="🌐", raycast=False)]),
        # Between the globe and the arrow, on one line (shrunk to fit rather than wrapped), ending
        # 26 short of the arrow, so that the longest name keeps the gap the others have.
        obj("Caption", [rect((-192, 0), (14, 0), (0, 0), (1, 1)),
                        {**text(48, INK, True, align="MiddleLeft"), "wrap": False}]),
        obj("Arrow", [rect((44, 44), (-34, 0), (1, 0.5), (1, 0.5)), image(sprite="🔽", raycast=False)])])


def main_menu_panels():
    root = "Panels"
    grid = f"{root}/SelectLevelPanel"
    level_panel = panel("SelectLevelPanel", grid, (980, 1560), "levels.title", [
        obj("Scroll", [rect((900, 1180), (0, -10)), image("#00000000"),
                       {"type": "ScrollRect", "content": f"{grid}/Box/Scroll/Grid"}], [
            obj("Grid", [rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                         {"type": "GridLayout", "cellSize": [200, 220], "spacing": [24, 24], "padding": [0, 10],
                          "columns": 4, "fitHeight": True}])]),
        close_button(grid)],
        [{"type": "SelectLevelPanel", "LevelButtonPrefab": "UI/LevelButton", "Container": f"{grid}/Box/Scroll/Grid",
          "fadeInObj": f"{grid}/FadeIn", "fadeOutObj": f"{grid}/FadeOut"}])

    lang = f"{root}/SelectLanguagePanel"
    language_panel = panel("SelectLanguagePanel", lang, (960, 1080), "language.title", [
        obj("Globe", [rect((100, 100), (0, -250), (0.5, 1), (0.5, 1)), image(sprite="🌍")]),
        language_list("Languages", f"{lang}/Box/Languages", (800, 500), (0, -20)),
        close_button(lang, "common.ok", GREEN)],
        [{"type": "SelectLanguagePanel", "fadeInObj": f"{lang}/FadeIn", "fadeOutObj": f"{lang}/FadeOut",
          "languagePanelSetting": f"{lang}/Box/Languages"}])

    ex = f"{root}/ExitConfirmPanel"
    exit_panel = panel("ExitConfirmPanel", ex, (900, 620), "exit.title", [
        obj("Door", [rect((130, 130), (0, 30)), image(sprite="🚪")]),
        button("ExitButton", rect((370, 150), (-200, 60), (0.5, 0), (0.5, 0), (0.5, 0)), RED, "exit.exit"),
        button("CancelButton", rect((370, 150), (200, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREY, "exit.cancel",
               on_click=[bind("TransitionAnimation", "BeginTransitions", f"{ex}/FadeOut")])],
        [{"type": "ExitConfirmPanel", "fadeInObj": f"{ex}/FadeIn", "fadeOutObj": f"{ex}/FadeOut",
          "exitButton": f"{ex}/Box/ExitButton"}])

    settings = obj("SettingPanel", [], prefab="UI/SettingPanel")
    return obj(root, [{"type": "Canvas", "sortingOrder": 10}],
               [level_panel, settings, exit_panel, language_panel])


# ---- game scene ----------------------------------------------------------------------------------
TOP_BUTTON, TOP_ARROW, TOP_LEVEL_TEXT, TOP_EDGE = 116, 92, 180, 20


def top_bar_centres():
    """The seven controls of the top bar side by side, with equal gaps a thumb can aim between (about
    35 units, 13 dp on a phone) and a margin at both edges."""
    row = [("MainMenuButton", TOP_BUTTON), ("SettingsButton", TOP_BUTTON), ("PrevButton", TOP_ARROW),
           ("LevelText", TOP_LEVEL_TEXT), ("NextButton", TOP_ARROW), ("HintButton", TOP_BUTTON),
           ("ReloadButton", TOP_BUTTON)]
    gap = (1080 - 2 * TOP_EDGE - sum(w for _, w in row)) / (len(row) - 1)
    out, left = {}, TOP_EDGE
    for name, w in row:
        out[name] = round(left + w / 2, 1)
        left += w + gap
    return out


def top_bar():
    c = "Canvas"
    bar = f"{c}/TopBar"
    y = -20
    def top(name, x, icon, colors, on_click=None, children=None, extra=None):
        return button(name, rect((TOP_BUTTON, 130), (x, y), (0, 1), (0, 1), (0.5, 1)), colors, icon=icon,
                      radius=40, on_click=on_click, children=children, extra=extra)
    def arrow(name, x, glyph):
        return button(name, rect((TOP_ARROW, 130), (x, y), (0, 1), (0, 1), (0.5, 1)), BLUE, literal=glyph,
                      size=96, radius=40)
    hint_badge = obj("Badge", [rect((76, 76), (0, 0), (1, 1), (1, 1), (0.7, 0.7)), image(RED[0], 38, 5, WHITE,
                                                                                            raycast=False)],
                     [obj("Count", [stretch(), text(44, WHITE, True, "2")])])
    x = top_bar_centres()
    kids = [
        obj("Back", [stretch(), image(BAR, 0)]),
        top("MainMenuButton", x["MainMenuButton"], "🏠", TILE),
        top("SettingsButton", x["SettingsButton"], "⚙️", TILE, on_click=[bind("SettingPanel", "Show")]),
        arrow("PrevButton", x["PrevButton"], "‹"),
        obj("LevelText", [rect((TOP_LEVEL_TEXT, 130), (x["LevelText"], y), (0, 1), (0, 1), (0.5, 1)),
                          {**text(56, INK, True, "LVL 1"), "wrap": False}]),
        arrow("NextButton", x["NextButton"], "›"),
        top("HintButton", x["HintButton"], "💡", ORANGE, on_click=[bind("UIPanelManager", "ShowHintPanel")],
            children=[hint_badge], extra=[hint_animator()]),
        top("ReloadButton", x["ReloadButton"], "🔄", TILE),
    ]
    return obj("TopBar", [rect((0, 180), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                          {"type": "TopButtons", "mainMenuBtn": f"{bar}/MainMenuButton",
                           "openSettingPanelBtn": f"{bar}/SettingsButton", "hintBtn": f"{bar}/HintButton",
                           "reloadLevelBtn": f"{bar}/ReloadButton"},
                          {"type": "LevelNavigation", "prevLevel": f"{bar}/PrevButton", "nextLevel": f"{bar}/NextButton",
                           "levelText": f"{bar}/LevelText"},
                          {"type": "HintButtonUI", "totalHint": f"{bar}/HintButton/Badge/Count"},
                          {"type": "UIEffectController", "animator": f"{bar}/HintButton"}], kids)


def hint_animator():
    """The hint button's small animations: a hint gained, a hint spent, the tap guide."""
    return {"type": "Animator", "triggers": [
        {"name": "PlusHint", "sequential": True, "steps": [
            {"action": "Scale", "from": 1, "to": 1.35, "duration": 0.15, "ease": "Decelerate"},
            {"action": "Scale", "to": 1, "duration": 0.35, "ease": "OutBack"}]},
        {"name": "MinusHint", "sequential": True, "steps": [
            {"action": "Scale", "from": 1, "to": 0.8, "duration": 0.12},
            {"action": "Scale", "to": 1, "duration": 0.25, "ease": "Decelerate"}]},
        {"name": "TapHintGuide", "sequential": True, "steps": [
            {"action": "Activate", "target": "Canvas/TapGuide"},
            {"action": "Scale", "from": 1, "to": 1.2, "duration": 0.25},
            {"action": "Scale", "to": 1, "duration": 0.25},
            {"action": "Scale", "to": 1.2, "duration": 0.25},
            {"action": "Scale", "to": 1, "duration": 0.25},
            {"action": "Scale", "to": 1.2, "duration": 0.25},
            {"action": "Scale", "to": 1, "duration": 0.25},
            {"action": "Deactivate", "target": "Canvas/TapGuide"}]}]}


def game_canvas():
    """The top bar over the level. Nothing of the interface reaches into the bottom 150 units (the
    320 x 50 dp banner: 960 x 150 of the 1080 x 1920 reference), where the ads draw their banner."""
    c = "Canvas"
    bar = top_bar()
    guide = obj("TapGuide", [rect((130, 130), (top_bar_centres()["HintButton"], -165), (0, 1), (0, 1), (0.5, 1)),
                             image(sprite="👆", raycast=False)],
                active=False)
    return obj(c, [{"type": "Canvas", "sortingOrder": 5},
                   {"type": "UIPanelManager", "settingPanel": "Panels/SettingPanel",
                    "congratsPanel": "Panels/CongratsPanel", "hintPanel": "Panels/HintPanel",
                    "skipPanel": "Panels/SkipPanel"}],
               [bar, guide, help_pad()])


def help_pad():
    """The motion and multi-touch help: a column of small buttons at the picture's right edge, shown
    on levels that need motion or a second finger while the help is on; the marker of a pinned finger."""
    h = "Canvas/HelpPad"
    buttons = [("Shake", "📳"), ("TurnOver", "🙃"), ("TiltLeft", "⬅️"), ("TiltRight", "➡️"), ("SecondFinger", "✌️")]
    kids = []
    for i, (op, icon) in enumerate(buttons):
        kids.append(button(op, rect((96, 96), (0, 230 - i * 115)), TILE, icon=icon, radius=30,
                           on_click=[bind("MotionHelpPad", op, h)]))
    kids.append(obj("Armed", [rect((112, 112), (0, 230 - 4 * 115)),
                              image("#00000000", 36, 8, ORANGE[0], raycast=False)], active=False))
    pad = obj("Pad", [rect((124, 600), (-18, 40), (1, 0.5), (1, 0.5), (1, 0.5)), image("#fffaf0b3", 40, 4, BOX_LINE)],
              kids, active=False)
    marker = obj("PinMarker", [rect((110, 110)), image(sprite="👆", raycast=False)], active=False)
    return obj("HelpPad", [stretch(), {"type": "MotionHelpPad", "pad": f"{h}/Pad", "pinMarker": f"{h}/PinMarker",
                                       "armedMark": f"{h}/Pad/Armed"}], [pad, marker])


def game_panels():
    root = "Panels"
    hp = f"{root}/HintPanel"
    watch = f"{hp}/Box/WatchVideoButton"
    hint_panel = panel("HintPanel", hp, (940, 1300), "hint.title", [
        obj("HintContent", [rect((-80, -520), (0, 30), (0, 0), (1, 1))]),
        label("NoHintText", "hint.none", rect((-120, 400), (0, 60), (0, 0.5), (1, 0.5)), LABEL_SIZE, SOFT_INK, True),
        button("WatchVideoButton", rect((560, 150), (-160, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREEN, icon=None,
               extra=[{"type": "WatchVideoAdsButtonUI", "loadingText": f"{watch}/Loading", "plusHint": f"{watch}/Ready"}],
               children=[
                   obj("Loading", [stretch((30, 0)), text(48, WHITE, True), loc("hint.loading")]),
                   obj("Ready", [stretch()], [
                       obj("Film", [rect((90, 90), (70, 0), (0, 0.5), (0, 0.5)), image(sprite="🎬", raycast=False)]),
                       # One line that shrinks rather than a second line under the badge.
                       obj("Text", [rect((-150, 0), (60, 0), (0, 0), (1, 1)), {**text(50, WHITE, True), "wrap": False},
                                    loc("hint.watch")]),
                       obj("Plus", [rect((250, 70), (40, 56), (1, 1), (1, 1), (1, 1)),
                                    image(RED[0], 40, 5, WHITE, raycast=False)],
                           [obj("Text", [stretch((16, 0)), {**text(36, WHITE, True), "wrap": False, "minFontSize": 30},
                                          loc("hint.reward")])])],
                       active=False)]),
        button("CloseButton", rect((300, 150), (300, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREY, "common.close",
               on_click=[bind("HintPanel", "Hide", hp)])],
        [{"type": "HintPanel", "hintContentTransform": f"{hp}/Box/HintContent", "noHintText": f"{hp}/Box/NoHintText",
          "watchVideoAds": watch, "fadeInObj": f"{hp}/FadeIn", "fadeOutObj": f"{hp}/FadeOut"}])

    cp = f"{root}/CongratsPanel"
    congrats = panel("CongratsPanel", cp, (940, 1300), "congrats.title", [
        obj("Party", [rect((140, 140), (-330, -40), (0.5, 1), (0.5, 1), (0.5, 1)), image(sprite="🎉")]),
        obj("Party2", [rect((140, 140), (330, -40), (0.5, 1), (0.5, 1), (0.5, 1)), image(sprite="🎊")]),
        obj("Content", [rect((-80, -520), (0, 30), (0, 0), (1, 1))]),
        button("NextButton", rect((600, 160), (0, 60), (0.5, 0), (0.5, 0), (0.5, 0)), BLUE, "congrats.next")],
        [{"type": "CongratsPanel", "congratsContainerTransform": f"{cp}/Box/Content",
          "nextLevelButton": f"{cp}/Box/NextButton", "FadeIn": f"{cp}/FadeIn", "FadeOut": f"{cp}/FadeOut"}],
        title_inset=440)  # between the two party poppers

    sp = f"{root}/SkipPanel"
    skip = obj("SkipPanel", [stretch(), image(DIM)], [
        obj("Box", [rect((900, 700)), image(BOX, 56, 8, BOX_LINE)], [
            label("Title", "skip.title", rect((-80, 150), (0, -40), (0, 1), (1, 1), (0.5, 1)), TITLE_SIZE, INK, True),
            label("Text", "skip.text", rect((-100, 260), (0, 20), (0, 0.5), (1, 0.5)), BODY_SIZE, SOFT_INK),
            button("CloseButton", rect((420, 150), (0, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREY, "common.close",
                   on_click=[bind("UIPanelManager", "HideSkipLevelPanel")])])], active=False)

    npth = f"{root}/NoInternetPanel"
    no_net = panel("NoInternetPanel", npth, (880, 880), "nointernet.title", [
        obj("Icon", [rect((160, 160), (0, 130)), image(sprite="📡")]),
        label("Text", "nointernet.text", rect((-100, 200), (0, -60), (0, 0.5), (1, 0.5)), BODY_SIZE, SOFT_INK),
        button("CloseButton", rect((420, 150), (0, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREY, "common.close")],
        [{"type": "NoInternetPanel", "closePanel": f"{npth}/Box/CloseButton", "fadeInObj": f"{npth}/FadeIn",
          "fadeOutObj": f"{npth}/FadeOut"}])

    pp = f"{root}/AppPromotePanel"
    promo = panel("AppPromotePanel", pp, (920, 1200), "promo.title", [
        obj("Content", [rect((-80, -520), (0, 40), (0, 0), (1, 1))], [
            obj("Logo", [rect((300, 300), (0, 130)), image("#bfe3f2", 80, 6, "#7fb8d4")],
                [obj("Icon", [stretch((70, 70)), image(sprite="🧘", raycast=False)])]),
            label("Text", "promo.text", rect((-40, 180), (0, -120), (0, 0.5), (1, 0.5)), BODY_SIZE, SOFT_INK),
            label("Reward", "promo.reward", rect((-40, 110), (0, -270), (0, 0.5), (1, 0.5)), 48, ORANGE[1], True)]),
        button("DownloadButton", rect((440, 150), (-200, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREEN, "promo.download"),
        button("CloseButton", rect((340, 150), (220, 60), (0.5, 0), (0.5, 0), (0.5, 0)), GREY, "common.close")],
        [{"type": "AppPromotePanel", "closeButton": f"{pp}/Box/CloseButton", "FadeIn": f"{pp}/FadeIn",
          "FadeOut": f"{pp}/FadeOut", "calmPulseContent": f"{pp}/Box/Content",
          "calmPulseDownload": f"{pp}/Box/DownloadButton"}])

    settings = obj("SettingPanel", [], prefab="UI/SettingPanel")
    return obj(root, [{"type": "Canvas", "sortingOrder": 10}],
               [hint_panel, congrats, skip, settings, no_net, promo, video_loading(f"{root}/VideoLoading")])


def video_loading(path):
    """What shows from "Watch video" until the video is up (the ads' one-second delay): the video's
    own dark screen and "Ad" badge, and a ring of dots turning clockwise round a clapper board, the
    brightest in front. Above every panel, 20 units past the screen's edges so that no edge shows
    through (the badge sits where the video has its own); it takes the presses meanwhile. The ads
    facade shows and hides it."""
    dots = []
    for i in range(8):  # clockwise from the top; the ones behind the first fade away
        a = math.pi / 2 - i * math.pi / 4
        alpha = round(255 * (1 - ((8 - i) % 8) / 9))
        dots.append(obj(f"Dot{i}", [rect((46, 46), (round(math.cos(a) * 175), round(math.sin(a) * 175))),
                                    image(f"#ffffff{alpha:02x}", 23, raycast=False)]))
    spin = {"type": "TransitionAnimation", "name": "Spin", "steps": [
        {"action": "Fade", "from": 0, "to": 1, "duration": 0.15},
        {"action": "Rotate", "target": f"{path}/Spinner", "from": 0, "to": -360, "duration": 1.0, "ease": "Linear"}]}
    return obj("VideoLoading", [stretch((-40, -40)), {"type": "CanvasGroup", "alpha": 0}, image("#262d5c"), spin], [
        obj("Board", [rect((200, 200), (0, 40)), image(sprite="🎬", raycast=False)]),
        obj("Spinner", [rect((420, 420), (0, 40))], dots),
        obj("Badge", [rect((110, 64), (110, -100), (0, 1), (0, 1)), image("#ffcc33", 14, raycast=False)],
            [obj("Text", [stretch((10, 4)), text(40, "#1a1a33", True, "Ad")])])], active=False)


def game_managers():
    return [
        obj("Effects", [{"type": "Effectmanager", "wrongNotifyPrefab": "Prefabs/WrongNotify",
                         "correctlyNotifyPrefab": "Prefabs/CorrectNotify", "touchEffectPrefab": "Prefabs/TouchEffect"},
                        {"type": "HintManager"}]),
        obj("Ads", [{"type": "GoogleAdmobMediationHelper", "publishingApp": False,
                     "appId": "ca-app-pub-0000000000000000~0000000000",
                     "bannerId": "ca-app-pub-0000000000000000/1000000001",
                     "interstitialId": "ca-app-pub-0000000000000000/1000000002",
                     "rewardedVideoId": "ca-app-pub-0000000000000000/1000000003",
                     "testBannerId": "ca-app-pub-0000000000000000/2000000001",
                     "testInterstitialId": "ca-app-pub-0000000000000000/2000000002",
                     "testRewardedVideoId": "ca-app-pub-0000000000000000/2000000003",
                     "testDeviceId": "00000000000000000000000000000000", "fill": "delay",
                     "loadingScreen": "Panels/VideoLoading"},
                    {"type": "SfxPlayer", "sfxs": [{"name": "video", "clip": "Sounds/ad_jingle"}]},
                    {"type": "DailyReward"}]),
    ]


# ---- writing -------------------------------------------------------------------------------------
def dump(doc):
    s = json.dumps(doc, ensure_ascii=False, indent=2)
    # short arrays of numbers and strings on one line
    s = re.sub(r"\[\s+([^\[\]{}]*?)\s+\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", s)
    return s + "\n"


def write(path, doc, generated="tools/make_scenes.py"):
    """Writes the file with a "generated" field first: a hand edit would be lost to the next run."""
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text_ = dump({"generated": generated, **doc})
    with open(full, "w", encoding="utf-8") as f:
        f.write(text_)


def merge_scene(path, comment, owned_roots):
    """Keeps every root of the scene file that this script does not build, in its place; the script's
    own roots replace their old versions or go at the end."""
    full = os.path.join(ROOT, path)
    old = json.load(open(full, encoding="utf-8")) if os.path.exists(full) else {"objects": []}
    mine = {o["name"]: o for o in owned_roots}
    out = []
    for o in old["objects"]:
        if o["name"] in mine:
            out.append(mine.pop(o["name"]))
        else:
            out.append(o)
    # new roots before a trailing debug log, which draws over everything anyway
    tail = [o for o in out if o["name"] == "DebugLog"]
    out = [o for o in out if o["name"] != "DebugLog"] + list(mine.values()) + tail
    names = [o["name"] for o in owned_roots]
    generated = ("tools/make_scenes.py writes the roots " + ", ".join(names[:-1]) + " and " + names[-1] +
                 "; the other roots are kept as they stand in the file")
    write(path, {"comment": comment, "objects": out}, generated)


def main():
    write("UI/SettingPanel.json", {
        "comment": "The settings panel of both scenes: music, sound and vibration switches and the language list.",
        "objects": [setting_panel_prefab()]})
    write("UI/LevelButton.json", {"comment": "One button of the level grid: the level number and its status icon.",
                                  "objects": [level_button_prefab()]})
    write("Prefabs/WrongNotify.json", {"comment": "The wrong-answer notification; it removes itself after 2 s.",
                                       "objects": [notification_prefab("WrongNotify", "notify.wrong", "#e0523fee", "❌")]})
    write("Prefabs/CorrectNotify.json", {"comment": "The solved-level notification; it removes itself after 2 s.",
                                         "objects": [notification_prefab("CorrectNotify", "notify.correct", "#4caf50ee", "✅")]})
    write("Prefabs/TouchEffect.json", {"comment": "A ring that grows and fades under a new touch.",
                                       "objects": [touch_effect_prefab()]})
    merge_scene("Scenes/MainMenuScene.json",
                "The main menu: Play, Levels and Settings, the level grid, the settings and first-start language "
                "panels and the exit confirmation; the game master and the level manager start here and survive "
                "every scene change; Escape asks before quitting.",
                [main_menu_canvas(), main_menu_panels()])
    merge_scene("Scenes/GameScene.json",
                "The game scene: the level content is placed at the world origin by the level manager; the top bar, "
                "the level navigation, the hint, congratulations, skip, settings, no-internet and app-promotion "
                "panels, the feedback effects and the ads; the bottom 150 units stay free for the banner; the back "
                "key returns to the main menu.",
                [game_canvas(), game_panels()] + game_managers())


if __name__ == "__main__":
    main()
