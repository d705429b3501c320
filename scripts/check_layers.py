#!/usr/bin/env python3
"""Fails on any #include that reaches up a layer.

The packages are layers, from the ground up: core, fem, io, analysis, report, gui. A file may
include its own package and those below it. Inside the interface's sources (gui/src) the folders
are layers too: a file may include its own folder and the folders of lower layers, never one of
its own layer or above. Prints each offending file and line; exits 1 when there is any.

Usage: check_layers.py [REPOSITORY]
"""
import os
import re
import sys

PACKAGES = ["core", "fem", "io", "analysis", "report", "gui"]

# The interface's folders, a layer a line, from the ground up.
GUI_LAYERS = [
    ["foundation"],
    ["widgets"],
    ["state"],
    ["viewport"],
    ["section_geometry"],
    ["viewport3d"],
    ["tools"],
    ["dialogs"],
    ["panels"],
    ["tree"],
    ["settings"],
    ["export"],
    ["app"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"((?:core|fem|io|analysis|report|gui)/[^"]+)"')


def gui_layer(path):
    """Layer index of a path below gui/src/, or None for a file outside a layer folder."""
    parts = path.split("/")
    if len(parts) < 4 or parts[0] != "gui" or parts[1] != "src":
        return None
    for index, folders in enumerate(GUI_LAYERS):
        if parts[2] in folders:
            return index
    return None


def check(root):
    faults = []
    known = {folder for layer in GUI_LAYERS for folder in layer}
    for package in PACKAGES:
        for folder, _, files in os.walk(os.path.join(root, package)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".hpp", ".h", ".cc")):
                    continue
                full = os.path.join(folder, name)
                rel = os.path.relpath(full, root)
                parts = rel.split("/")
                if parts[0] == "gui" and parts[1] == "src" and len(parts) > 3 and parts[2] not in known:
                    faults.append(f"{rel}: folder gui/src/{parts[2]} has no layer in the table")
                with open(full, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = match.group(1)
                        reason = fault(rel, target)
                        if reason:
                            faults.append(f"{rel}:{number}: {line.strip()}  ({reason})")
    return faults


def fault(source, target):
    own, other = source.split("/")[0], target.split("/")[0]
    if PACKAGES.index(other) > PACKAGES.index(own):
        return f"package {own} includes {other}, a layer above it"
    if own != "gui" or other != "gui":
        return None
    here, there = gui_layer(source), gui_layer(target)
    source_folder = source.split("/")[2] if source.count("/") >= 3 else None
    target_folder = target.split("/")[2] if target.count("/") >= 3 else None
    if target.count("/") < 3 and target.startswith("gui/src/"):
        return "a file at the top of gui/src is in no layer"
    if there is None:
        return None
    if source.startswith("gui/src/") and source.count("/") < 3:
        return None  # the program's entry point sits above every layer
    if here is None:
        return None  # tests and benchmarks may use any layer
    if source_folder == target_folder:
        return None
    if there >= here:
        return f"{source_folder} may not include {target_folder}: same layer or above"
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    faults = check(root)
    for line in faults:
        print(line)
    if faults:
        print(f"{len(faults)} includes break the layer order", file=sys.stderr)
        return 1
    print("every include goes down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
