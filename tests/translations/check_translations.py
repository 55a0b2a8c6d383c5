#!/usr/bin/python3
"""Fails when a translation file is not complete for what the sources say today.

Runs lupdate over the sources into copies of the translation files (so a text added to a screen
or a module but never translated shows up as unfinished), then checks every message of every
language: finished and not empty, the same %N arguments as its source, no Chinese text in the
six other languages and no text left in a Latin-script source language in the Chinese file.

    check_translations.py LUPDATE SOURCE_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CJK = re.compile("[\u3000-\u303f\u3400-\u9fff\uff00-\uffef]")
LATIN_WORD = re.compile("[A-Za-z]{2,}")
ARG = re.compile(r"%\d")


def problems(path, chinese):
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            text = element.text if element is not None and element.text else ""
            where = "%s: %s: %r" % (os.path.basename(path), name, source)
            if element is None or element.get("type") in ("unfinished", "obsolete", "vanished"):
                found.append(where + " is not translated")
                continue
            if not text.strip():
                found.append(where + " has an empty translation")
                continue
            if sorted(ARG.findall(source)) != sorted(ARG.findall(text)):
                found.append(where + " -> %r: the arguments differ" % text)
            if chinese and LATIN_WORD.search(text) and not CJK.search(text) and \
                    LATIN_WORD.search(source) and not CJK.search(source):
                found.append(where + " -> %r: not Chinese" % text)
            if not chinese and CJK.search(text):
                found.append(where + " -> %r: Chinese characters left" % text)
    return found


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    sys.path.insert(0, os.path.join(root, "translations"))
    from fill import SOURCES

    originals = sorted(f for f in os.listdir(os.path.join(root, "translations"))
                       if f.endswith(".ts"))
    if len(originals) != 7:
        print("expected the seven translation files, found %s" % originals)
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        copies = []
        for name in originals:
            copies.append(os.path.join(tmp, name))
            shutil.copy(os.path.join(root, "translations", name), copies[-1])
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete"]
                       + [os.path.join(root, s) for s in SOURCES] + ["-ts"] + copies,
                       check=True, stdout=subprocess.DEVNULL)
        found = []
        for copy in copies:
            found += problems(copy, chinese=os.path.basename(copy) == "Translate_CN.ts")
    for line in found:
        print(line)
    if found:
        print("%d problem(s); add the texts to T in translations/fill.py, then run lupdate and "
              "translations/fill.py (see its docstring)" % len(found))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
