#!/usr/bin/env python3
"""Writes a deb-src list for every active deb entry of this machine's apt sources, so that the
dependencies' source packages come from the same archives the machine installs from.

    debsrc.py OUT_DIR      writes OUT_DIR/sources.list and OUT_DIR/sources.list.d/*.sources

Both apt formats are read: one-line entries ("deb [opts] URI suite comp...") in sources.list and
*.list, and deb822 stanzas ("Types: deb") in *.sources. Disabled files (other endings) are skipped.
"""
import glob
import os
import sys


def one_line(text):
    out = []
    for line in text.splitlines():
        words = line.split()
        if words and words[0] == "deb":
            out.append("deb-src" + line.strip()[3:])
    return out


def deb822(text):
    stanzas = []
    for block in text.split("\n\n"):
        lines = block.splitlines()
        types = [l for l in lines if l.lower().startswith("types:")]
        if not types or "deb" not in types[0].split(":", 1)[1].split():
            continue
        enabled = [l for l in lines if l.lower().startswith("enabled:")]
        if enabled and enabled[0].split(":", 1)[1].strip().lower() == "no":
            continue
        kept = ["Types: deb-src" if l in types else l for l in lines if not l.lstrip().startswith("#")]
        stanzas.append("\n".join(kept))
    return stanzas


def main():
    out_dir = sys.argv[1]
    parts = os.path.join(out_dir, "sources.list.d")
    os.makedirs(parts, exist_ok=True)
    for old in glob.glob(os.path.join(parts, "*")):
        os.remove(old)
    lines = []
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                lines += one_line(f.read())
    with open(os.path.join(out_dir, "sources.list"), "w", encoding="utf-8") as f:
        f.write("".join(l + "\n" for l in lines))
    count = len(lines)
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        with open(path, encoding="utf-8") as f:
            stanzas = deb822(f.read())
        if stanzas:
            with open(os.path.join(parts, os.path.basename(path)), "w", encoding="utf-8") as f:
                f.write("\n\n".join(stanzas) + "\n")
            count += len(stanzas)
    if count == 0:
        sys.exit("debsrc: no deb entry in /etc/apt/sources.list or /etc/apt/sources.list.d")
    print(f"debsrc: {count} source entries in {out_dir}")


if __name__ == "__main__":
    main()
