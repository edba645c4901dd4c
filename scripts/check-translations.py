#!/usr/bin/env python3
"""Checks that the program's translations are whole and agree with the sources.

For every resources/translations/berthwise_<language>.ts: the texts read afresh from the sources
(lupdate, on a copy) must all be translated, with the same placeholders (%1...) and the same
number of Alt letters (&). The desktop file and the metainfo must carry every language too.
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def placeholders(text):
    return sorted(set(re.findall(r"%\d+", text)))


def check_ts(ts, lupdate, problems):
    language = ts.stem.split("_", 1)[1]
    with tempfile.TemporaryDirectory() as tmp:
        fresh = Path(tmp) / ts.name
        shutil.copy(ts, fresh)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", str(ROOT / "src"), "-ts", str(fresh)],
                       check=True)
        root = ET.parse(fresh).getroot()
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{language}: {name}: {source!r}"
            # A text with a count (%n) has one form per plural of the language.
            forms = [] if translation is None else \
                [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete") \
                    or not all(form.strip() for form in forms):
                problems.append(f"{where} is not translated")
                continue
            for text in forms:
                if placeholders(source) != placeholders(text):
                    problems.append(f"{where}: placeholders {placeholders(source)} became {placeholders(text)}")
                if mnemonics(source) != mnemonics(text):
                    problems.append(f"{where}: {mnemonics(source)} Alt letter(s) became {mnemonics(text)} in {text!r}")
    if count == 0:
        problems.append(f"{language}: no texts were read from the sources")
    return language


def check_desktop(languages, problems):
    desktop = ROOT / "resources/linux/example.quaylo.Berthwise.desktop"
    keys = {line.split("=", 1)[0] for line in desktop.read_text(encoding="utf-8").splitlines() if "=" in line}
    for key in ("GenericName", "Comment", "Keywords"):
        for language in languages:
            if key in keys and f"{key}[{language}]" not in keys:
                problems.append(f"{desktop.name}: no {key}[{language}]")
    metainfo = ROOT / "resources/linux/example.quaylo.Berthwise.metainfo.xml"
    root = ET.parse(metainfo).getroot()
    # Each English text of the summary, the description and the captions has its translations.
    def texts(elements):
        english = [e for e in elements if e.get(XML_LANG) is None]
        for language in languages:
            local = [e for e in elements if e.get(XML_LANG) == language]
            if len(local) != len(english):
                tag = english[0].tag if english else "?"
                problems.append(f"{metainfo.name}: {len(english)} <{tag}> but {len(local)} in {language}")
    texts(root.findall("summary"))
    description = root.find("description")
    texts(description.findall("p"))
    texts(description.findall("ul/li"))
    for screenshot in root.iter("screenshot"):
        texts(screenshot.findall("caption"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", default="/usr/lib/qt6/bin/lupdate")
    args = parser.parse_args()
    problems = []
    languages = [check_ts(ts, args.lupdate, problems)
                 for ts in sorted((ROOT / "resources/translations").glob("berthwise_*.ts"))]
    if not languages:
        problems.append("no translations found")
    check_desktop(languages, problems)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s) in the translations of {', '.join(languages)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
