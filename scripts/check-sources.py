#!/usr/bin/env python3
"""Checks the sources for what the compiler lets pass but the layout forbids.

1. A core file (logic: src/ outside ui/ folders and src/app/, and the command-line tools) includes no
   Widgets header by any path: <QWidget>, <QtWidgets/QWidget>, <qwidget.h>, <QtWidgets>, a header of a
   module built on Widgets (charts, printing), or one of the program's headers that does so itself.
   The Widgets headers are the installed ones, so a class added to Qt is known without a list here.
2. A window (a file in src/FEATURE/ui/) includes no window of another feature. The shared windows of
   context/ui and platform/ui are open to all, and shell/ui, the main window at the top, wires the
   features together.
3. Every tracked C++ file is in the .clang-format style.

Prints each file that fails and why; exits 1 when any does. Run from anywhere inside the tree;
--qt-headers names Qt's include folder when qtpaths6 cannot tell it.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SHARED_WINDOWS = {"context", "platform"}
TOP = "shell"
# The command-line tools are logic like src/: they link the core library alone. The screenshot
# maker drives windows and is left out.
CORE_TOOLS = ("tools/admin/", "tools/export/", "tools/makedb/", "tools/generate/", "tools/screengrab/",
              "tools/rendericon/")
NOT_CORE = ("tools/generate/screenshots.cpp",)


def qt_header_root(given):
    if given:
        return given
    for tool in ("qtpaths6", "qmake6"):
        if shutil.which(tool):
            out = subprocess.run([tool, "-query", "QT_INSTALL_HEADERS"] if tool == "qmake6"
                                 else [tool, "--query", "QT_INSTALL_HEADERS"],
                                 capture_output=True, text=True)
            path = out.stdout.strip()
            if out.returncode == 0 and os.path.isdir(os.path.join(path, "QtWidgets")):
                return path
    sys.exit("check-sources: Qt's include folder was not found; name it with --qt-headers")


def widget_headers(root):
    """The module names built on Widgets, and the header names only they provide."""
    modules = [m for m in os.listdir(root) if m.startswith("Qt") and os.path.isdir(os.path.join(root, m))]
    widget_modules = {"QtWidgets"}
    for m in modules:
        depends = os.path.join(root, m, m + "Depends")
        if os.path.isfile(depends):
            with open(depends, encoding="utf-8", errors="replace") as f:
                if "<QtWidgets/QtWidgets>" in f.read():
                    widget_modules.add(m)
    if not os.path.isdir(os.path.join(root, "QtWidgets")):
        sys.exit("check-sources: no QtWidgets folder in " + root)

    def names(m):
        folder = os.path.join(root, m)
        return {n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n))}

    widget_names = set().union(*(names(m) for m in widget_modules))
    # A name that another module provides as well (QAction lives in QtGui since Qt 6, with a
    # forwarding header left in QtWidgets) is not a Widgets header for a file without Widgets.
    other_names = set().union(*(names(m) for m in modules if m not in widget_modules))
    return widget_modules, (widget_names - other_names) | widget_modules


def tracked_files(top):
    out = subprocess.run(["git", "ls-files", "-z", "--", "*.cpp", "*.h"], cwd=top, capture_output=True, text=True)
    if out.returncode == 0:
        return sorted(p for p in out.stdout.split("\0") if p and os.path.isfile(os.path.join(top, p)))
    # Outside a git checkout (a source package): every C++ file of the tree.
    found = []
    for base in ("src", "tools", "bench", "tests"):
        for folder, _, files in os.walk(os.path.join(top, base)):
            found += [os.path.relpath(os.path.join(folder, f), top) for f in files if f.endswith((".cpp", ".h"))]
    return sorted(found)


def includes(top, path):
    result = []
    with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
        for line in f:
            m = INCLUDE.match(line)
            if m:
                result.append((m.group(1), m.group(2).strip()))
    return result


def resolve(top, path, name):
    """The program's own header an include names, or None for a library's."""
    for base in (os.path.dirname(path), "src", "tests", "bench"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(top, candidate)):
            return candidate
    return None


def is_core(path):
    if path.startswith("src/"):
        return "/ui/" not in path and not path.startswith("src/app/")
    return path.startswith(CORE_TOOLS) and path not in NOT_CORE


def widget_include(name, widget_modules, widget_names):
    parts = name.split("/")
    if parts[0] in widget_modules:
        return True
    return len(parts) == 1 and parts[0] in widget_names


def check_widgets(top, files, widget_modules, widget_names):
    failures = []
    memo = {}

    def reach(path, seen):
        """The chain of includes from path to a Widgets header, or None."""
        if path in memo:
            return memo[path]
        if path in seen:
            return None
        seen.add(path)
        found = None
        for kind, name in includes(top, path):
            own = resolve(top, path, name) if kind == '"' or "/" in name else None
            if own:
                chain = reach(own, seen)
                if chain:
                    found = [own] + chain
                    break
            elif widget_include(name, widget_modules, widget_names):
                found = ["<" + name + ">"]
                break
        memo[path] = found
        return found

    for path in files:
        if is_core(path):
            chain = reach(path, set())
            if chain:
                failures.append(f"{path}: a core file includes a Widgets header: " + " -> ".join(chain))
    return failures


def feature_of(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 3 and parts[0] == "src" and parts[2] == "ui" else None


def check_windows(top, files):
    failures = []
    for path in files:
        feature = feature_of(path)
        if not feature or feature == TOP:
            continue
        for kind, name in includes(top, path):
            own = resolve(top, path, name)
            other = feature_of(own) if own else None
            if other and other != feature and other not in SHARED_WINDOWS:
                failures.append(f"{path}: a window of {feature} includes a window of {other}: {own}")
    return failures


def check_format(top, files):
    tool = shutil.which("clang-format")
    if not tool:
        return ["clang-format is not installed (scripts/setup-deps.sh installs it)"]
    unformatted = set()
    # In batches: one process per file would take longer than the check itself.
    for i in range(0, len(files), 100):
        out = subprocess.run([tool, "--dry-run", "-Werror", "--style=file"] + files[i:i + 100], cwd=top,
                             capture_output=True, text=True)
        for line in out.stderr.splitlines():
            m = re.match(r"^(.+?):\d+:\d+: (?:error|warning):", line)
            if m:
                unformatted.add(os.path.relpath(os.path.join(top, m.group(1)), top))
        if out.returncode != 0 and not unformatted:
            return ["clang-format failed: " + out.stderr.strip()]
    return [f"{path}: not in the .clang-format style (clang-format -i {path})" for path in sorted(unformatted)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--qt-headers", help="Qt's include folder (holding QtWidgets/)")
    parser.add_argument("--skip-format", action="store_true", help="leave out the style check")
    args = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))
    top = os.path.dirname(here)
    files = tracked_files(top)
    widget_modules, widget_names = widget_headers(qt_header_root(args.qt_headers))
    failures = check_widgets(top, files, widget_modules, widget_names)
    failures += check_windows(top, files)
    if not args.skip_format:
        failures += check_format(top, files)
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} source check(s) failed", file=sys.stderr)
        return 1
    print(f"{len(files)} files checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
