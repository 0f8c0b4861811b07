#!/usr/bin/env python3
"""Checks that the quoted #include lines of the sources point one way between the folders.

The game's folders stand on the engine in ranks (docs/ARCHITECTURE.md draws them):

    engine < persistence < core < feedback, monetization, settings, ui < levels < app

A source may include its own folder, any folder of a lower rank and, within its rank, a folder that
does not include it back (no circle). Level scripts see only the part of the game that the level
convention names: the engine, the core's events and level manager, three feedback pieces, the shared
helpers in levels/common and the number input of levels/answer.

The engine's folders stand in ranks of their own:

    base < object < content < modules < engine < platform, sdl

(engine is the files at the top of engine/: Engine, Platform, EngineTypes; the modules are every
other folder). An engine include may point down or, within a rank, to a folder that does not
include it back; it fails when it points up or closes a circle. Nothing in engine/ may include a game
header.

SDL (and fontconfig, which only the fonts use) is seen only by the SDL backend: an #include <SDL...>
or <fontconfig/...> anywhere but engine/sdl/ fails, and so does a file named Sdl... elsewhere.

Usage: tools/check_layers.py [repository root]   (exit status 1 on a wrong include)
"""
import os
import re
import sys
from collections import defaultdict

GAME_RANKS = {
    "engine": 0,
    "persistence": 1,
    "core": 2,
    "feedback": 3,
    "monetization": 3,
    "settings": 3,
    "ui": 3,
    "levels": 4,
    "app": 5,
}

# What a level script (any source under levels/) may include besides its own level family.
LEVEL_MAY_INCLUDE = (
    "engine/",
    "core/LevelEvents.h",
    "core/CollisionTrigger.h",
    "core/LevelManager.h",
    "core/MulticastEvent.h",
    "core/StorePage.h",
    "feedback/SfxPlayer.h",
    "feedback/SpriteAnimator.h",
    "feedback/MobileDebugHelper.h",
    "levels/common/",
    "levels/answer/NumberInput.h",
)

ENGINE_RANKS = {"base": 0, "object": 1, "content": 2, "engine": 4, "platform": 5, "sdl": 5}
ENGINE_MODULE_RANK = 3  # every other folder of engine/

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SDL_INCLUDE = re.compile(r'^\s*#\s*include\s*<((SDL2/)?SDL\w*\.h|fontconfig/[^>]+)>')
SDL_FOLDER = "engine/sdl/"



def game_node(path):
    """The folder node of a root-relative path: a top folder, or a level family under levels/."""
    parts = path.split("/")
    if parts[0] == "levels" and len(parts) > 2:
        return "levels/" + parts[1]
    return parts[0]


def engine_node(path):
    """engine/<folder> for a path under one; "engine" for the files at the top of engine/."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else "engine"


def engine_rank(node):
    return ENGINE_RANKS.get(node, ENGINE_MODULE_RANK)


def sources(root, tops=GAME_RANKS):
    """Root-relative paths of the .h and .cpp files under the given top folders."""
    for top in tops:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def read_includes(root, pattern=INCLUDE):
    """(source, included path, line number) for every include of the sources that `pattern` matches."""
    found = []
    for source in sources(root):
        with open(os.path.join(root, source), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = pattern.match(line)
                if m:
                    found.append((source, m.group(1), number))
    return found


def sdl_outside_backend(root):
    """Errors for SDL headers and Sdl... files outside the SDL backend's folder."""
    errors = []
    for source, target, number in read_includes(root, SDL_INCLUDE):
        if not source.startswith(SDL_FOLDER):
            errors.append(f"{source}:{number}: includes <{target}>: only {SDL_FOLDER} sees SDL")
    for source in sources(root):
        if os.path.basename(source).startswith("Sdl") and not source.startswith(SDL_FOLDER):
            errors.append(f"{source}: an Sdl... file belongs in {SDL_FOLDER}")
    return errors


def circles(graph):
    """The strongly connected components with more than one node (Tarjan), each sorted."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return result


def check(root):
    """Returns (errors, report lines)."""
    errors, report = [], []
    game_graph, engine_graph = defaultdict(set), defaultdict(set)
    examples = {}
    for source, target, number in read_includes(root):
        where = f"{source}:{number}: includes \"{target}\""
        top, target_top = source.split("/")[0], target.split("/")[0]
        if target_top not in GAME_RANKS:
            continue  # a header of a library, or one this check does not know
        if top == "engine":
            if target_top != "engine":
                errors.append(f"{where}: the engine never includes a game header")
            elif engine_node(source) != engine_node(target):
                edge = (engine_node(source), engine_node(target))
                if engine_rank(edge[1]) > engine_rank(edge[0]):
                    errors.append(f"{where}: points up (engine/{edge[0]} is below engine/{edge[1]})")
                engine_graph[edge[0]].add(edge[1])
                examples.setdefault(edge, where)
            continue
        if top == "levels" and game_node(target) != game_node(source):
            if not target.startswith(LEVEL_MAY_INCLUDE):
                errors.append(f"{where}: a level script sees only the engine, the core's level events and "
                              "manager, the feedback pieces and level helpers the level convention names")
        elif GAME_RANKS[target_top] > GAME_RANKS[top]:
            errors.append(f"{where}: points up ({top} is below {target_top})")
        a, b = game_node(source), game_node(target)
        if a != b and target_top != "engine":
            game_graph[a].add(b)
            examples.setdefault((a, b), where)

    for component in circles(game_graph):
        members = set(component)
        inner = sorted((a, b) for a in component for b in game_graph[a] if b in members)
        errors.append("circle between game folders " + ", ".join(component) + ":\n" +
                      "\n".join(f"    {examples[e]}" for e in inner))

    report.append("engine folder graph (an arrow reads 'includes'):")
    for a in sorted(engine_graph, key=lambda n: (engine_rank(n), n)):
        report.append(f"  {a:9} -> {' '.join(sorted(engine_graph[a]))}")
    for component in circles(engine_graph):
        members = set(component)
        inner = sorted((a, b) for a in component for b in engine_graph[a] if b in members)
        errors.append("circle between engine folders " + ", ".join(component) + ":\n" +
                      "\n".join(f"    {examples[e]}" for e in inner))
    errors += sdl_outside_backend(root)
    return errors, report


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    errors, report = check(os.path.abspath(root))
    print("\n".join(report))
    if errors:
        print(f"\n{len(errors)} wrong include(s):", file=sys.stderr)
        print("\n".join(errors), file=sys.stderr)
        return 1
    print("layers: every include of the engine and the game folders points down, no circle between them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
