#!/usr/bin/env python3
"""The browser version's fonts: the game's five faces cut down to the characters its content and
code use, so the page carries about a megabyte instead of the fonts' fifty.

    subset_fonts.py OUT_DIR SOURCE_ROOT

The faces are the ones the desktop game asks fontconfig for; the files are found the same way. A
face is cut again only when the set of characters or its source font changes.
"""
import os
import subprocess
import sys

# (family as fontconfig knows it, bold). In the page's data a face is named after its family
# without blanks and its weight, "NotoSansCJKJP-Bold.otf": the name the game looks for there.
FACES = [("Noto Sans", False), ("Noto Sans", True), ("Noto Sans CJK JP", False),
         ("Noto Sans CJK JP", True), ("Noto Color Emoji", False)]
TEXT_DIRS = ["content", "engine", "core", "ui", "levels", "monetization", "settings", "feedback",
             "persistence", "app"]
TEXT_ENDINGS = (".json", ".xml", ".txt", ".cpp", ".h", ".csv", ".tsv", ".md")
# Typed or generated at run time rather than written in a file: digits and Latin for numbers and
# names, the typographic marks text layout may insert.
ALWAYS = set(range(0x20, 0x7F)) | {0xA0, 0x2026, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D,
                                   0x00D7, 0x2022, 0xFE0F, 0x200D, 0x20E3}


def used_characters(root):
    chars = set(ALWAYS)
    for d in TEXT_DIRS:
        for base, _, files in os.walk(os.path.join(root, d)):
            for name in files:
                if name.endswith(TEXT_ENDINGS):
                    with open(os.path.join(base, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(ord(c) for c in f.read() if ord(c) >= 0x20)
    return sorted(chars)


def font_file(family, bold):
    style = ":bold" if bold else ":regular"
    out = subprocess.run(["fc-match", "-f", "%{file}\n%{index}\n%{family}", family + style],
                         capture_output=True, text=True, check=True).stdout.split("\n")
    if family.lower() not in out[2].lower().split(","):
        sys.exit(f"fonts: \"{family}\" is not installed (fc-match offers {out[0]})")
    return out[0], int(out[1] or 0)


def main():
    out_dir, root = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(out_dir + "-keys", exist_ok=True)
    chars = used_characters(root)
    unicodes = ",".join(f"U+{c:04X}" for c in chars)
    for family, bold in FACES:
        path, index = font_file(family, bold)
        ending = ".otf" if path.endswith((".otf", ".ttc")) else ".ttf"
        name = family.replace(" ", "") + ("-Bold" if bold else "-Regular") + ending
        target = os.path.join(out_dir, name)
        key = f"{path} {index} {os.path.getmtime(path)} {unicodes}"
        key_file = os.path.join(out_dir + "-keys", name)
        if os.path.exists(target) and os.path.exists(key_file):
            with open(key_file, encoding="utf-8") as f:
                if f.read() == key:
                    continue
        subprocess.run(["pyftsubset", path, f"--font-number={index}", f"--unicodes={unicodes}",
                        "--layout-features=*", "--notdef-outline", "--name-IDs=*",
                        f"--output-file={target}"], check=True)
        with open(key_file, "w", encoding="utf-8") as f:
            f.write(key)
        print(f"fonts: {name} {os.path.getsize(target) // 1024} KB from {path}")
    print(f"fonts: {len(chars)} characters in {out_dir}")


if __name__ == "__main__":
    main()
