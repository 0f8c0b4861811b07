#!/usr/bin/env python3
"""Reruns the content tools on a scratch copy of content/ and fails when a file comes out different:
a generated file edited by hand, or a tool changed without rerunning it.

Usage: tools/check_generated.py [repository root]   (exit status 1 on a difference)
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

TOOLS = ["make_scenes.py", "make_heart_bars.py", "make_motion_levels.py", "make_scene_levels.py"]


def differences(root):
    """The content files (relative to content/) that the tools write differently, or add."""
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(os.path.join(root, "content"), os.path.join(scratch, "content"))
        os.makedirs(os.path.join(scratch, "tools"))
        for tool in TOOLS:
            shutil.copy(os.path.join(root, "tools", tool), os.path.join(scratch, "tools", tool))
            subprocess.run([sys.executable, os.path.join(scratch, "tools", tool)], check=True,
                           stdout=subprocess.DEVNULL)
        found = []
        for folder, _, files in os.walk(os.path.join(scratch, "content")):
            for name in files:
                made = os.path.join(folder, name)
                rel = os.path.relpath(made, os.path.join(scratch, "content"))
                kept = os.path.join(root, "content", rel)
                if not os.path.exists(kept) or not filecmp.cmp(made, kept, shallow=False):
                    found.append(rel)
        return sorted(found)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    found = differences(root)
    if found:
        print("generated content differs from what " + ", ".join("tools/" + t for t in TOOLS) +
              " write (rerun them, and make hand edits in the tools):", file=sys.stderr)
        print("\n".join("  content/" + f for f in found), file=sys.stderr)
        return 1
    print("generated content: the tools write what is checked in")
    return 0


if __name__ == "__main__":
    sys.exit(main())
