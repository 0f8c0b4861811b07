#!/usr/bin/env python3
"""Cases for tools/check_layers.py on small source trees made in a scratch folder."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def run_on(files):
    """Writes {path: text} under a scratch root and returns the check's errors."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return check_layers.check(root)[0]


def include(target):
    return f'#include "{target}"\n'


class CheckLayersTest(unittest.TestCase):
    def check_single_includes(self, cases):
        """cases: (source, included header, expected part of the error or None), one file each."""
        for source, target, expected in cases:
            with self.subTest(source=source, target=target):
                errors = run_on({source: "// x\n" + include(target)})
                if expected is None:
                    self.assertEqual(errors, [])
                else:
                    self.assertEqual(len(errors), 1, errors)
                    self.assertIn(expected, errors[0])
                    self.assertIn(f"{source}:2:", errors[0])

    def test_single_includes(self):
        cases = [  # (source, included header, expected part of the error or None)
            ("core/GameMaster.cpp", "persistence/PlayerData.h", None),
            ("ui/Panel.cpp", "core/GameMaster.h", None),
            ("app/SceneCalls.cpp", "ui/Panel.h", None),
            ("core/GameMaster.cpp", "engine/Engine.h", None),
            ("core/SceneCalls.cpp", "ui/Panel.h", "points up (core is below ui)"),
            ("persistence/SaverLoader.cpp", "core/GameMaster.h", "points up (persistence is below core)"),
            ("ui/Panel.cpp", "app/GameApp.h", "points up (ui is below app)"),
            ("engine/object/Scene.cpp", "core/GameMaster.h", "never includes a game header"),
            ("levels/tap/Spot.cpp", "core/LevelEvents.h", None),
            ("levels/tap/Spot.cpp", "feedback/SfxPlayer.h", None),
            ("levels/motion/Tree.cpp", "levels/answer/NumberInput.h", None),
            ("levels/tap/Spot.cpp", "levels/tap/Spot.h", None),
            ("levels/tap/Spot.cpp", "core/GameMaster.h", "a level script sees only"),
            ("levels/tap/Spot.cpp", "feedback/AudioManager.h", "a level script sees only"),
            ("levels/tap/Spot.cpp", "levels/motion/Tree.h", "a level script sees only"),
            ("levels/tap/Spot.cpp", "persistence/PlayerData.h", "a level script sees only"),
        ]
        self.check_single_includes(cases)

    def test_circle_within_a_rank_fails_and_names_its_edges(self):
        errors = run_on({"ui/A.cpp": include("settings/B.h"), "settings/B.cpp": include("ui/A.h")})
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("circle between game folders settings, ui", errors[0])
        self.assertIn('ui/A.cpp:1: includes "settings/B.h"', errors[0])
        self.assertEqual(run_on({"ui/A.cpp": include("settings/B.h")}), [])

    def test_engine_includes_point_down_between_its_ranks(self):
        cases = [  # (source, included header, expected part of the error or None)
            ("engine/object/GameObject.cpp", "engine/base/Log.h", None),
            ("engine/content/Registry.h", "engine/object/Component.h", None),
            ("engine/render/Camera.cpp", "engine/content/Registry.h", None),
            ("engine/sdl/SdlFrontend.cpp", "engine/render/DrawList.h", None),
            ("engine/sdl/SdlFrontend.cpp", "engine/platform/DesktopControls.h", None),
            ("engine/Engine.cpp", "engine/audio/AudioBackend.h", None),
            ("engine/base/Log.cpp", "engine/object/Object.h", "points up (engine/base is below engine/object)"),
            ("engine/object/Component.cpp", "engine/content/Registry.h", "points up (engine/object is below"),
            ("engine/render/RenderModule.h", "engine/Engine.h", "points up (engine/render is below engine/engine)"),
            ("engine/object/GameObject.cpp", "engine/Engine.h", "points up (engine/object is below engine/engine)"),
            ("engine/ui/Canvas.cpp", "engine/Engine.h", "points up (engine/ui is below engine/engine)"),
            ("engine/net/Http.cpp", "engine/Platform.h", "points up (engine/net is below engine/engine)"),
            ("engine/Engine.cpp", "engine/platform/DesktopControls.h", "points up (engine/engine is below"),
        ]
        self.check_single_includes(cases)

    def test_circle_between_engine_modules_fails_and_names_its_edges(self):
        self.assertEqual(run_on({"engine/physics/P.cpp": include("engine/render/R.h")}), [])
        errors = run_on({"engine/physics/P.cpp": include("engine/render/R.h"),
                         "engine/render/R.cpp": include("engine/physics/P.h")})
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("circle between engine folders physics, render", errors[0])
        self.assertIn('engine/render/R.cpp:1: includes "engine/physics/P.h"', errors[0])

    def test_sdl_only_in_the_sdl_backend(self):
        self.assertEqual(run_on({"engine/sdl/SdlInput.cpp": "#include <SDL.h>\n#include <SDL2/SDL_ttf.h>\n",
                                 "engine/sdl/FontLibrary.cpp": "#include <fontconfig/fontconfig.h>\n"}), [])
        cases = [  # (file, text, expected part of the error)
            ("engine/render/Text.cpp", "#include <SDL2/SDL.h>\n", "engine/render/Text.cpp:1: includes <SDL2/SDL.h>"),
            ("ui/Panel.cpp", "// x\n#include <SDL_mixer.h>\n", "ui/Panel.cpp:2: includes <SDL_mixer.h>"),
            ("engine/render/Fonts.cpp", "#include <fontconfig/fontconfig.h>\n", "includes <fontconfig/fontconfig.h>"),
            ("engine/platform/SdlWindow.cpp", "", "an Sdl... file belongs in engine/sdl/"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                errors = run_on({path: text})
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(expected, errors[0])

if __name__ == "__main__":
    unittest.main()
