#!/usr/bin/env python3
"""The catalogue of shown texts: collect the marks, keep the German beside them, check it.

Every text a person reads is marked in the sources: OC_TEXT("...") and say("...") in the core,
ui_text("...") in the window (adjacent literals join, as in C++). There is one context,
"Ocravel", in translations/ocravel_<lang>.ts.

  translations.py update   add new marked texts as unfinished, mark vanished ones
  translations.py check    fail on a marked text without a finished translation, or one
                           whose %1 ... %9 differ from the English
  translations.py list     print every marked text, one per line (escaped newlines)
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTEXT = "Ocravel"
LANGUAGES = ["de"]
SOURCES = ["core", "ui"]
MARK = re.compile(r'\b(?:OC_TEXT|say|ui_text)\s*\(\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)[,)]')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
PLACEHOLDER = re.compile(r"%[1-9]")


def unescape(body):
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n == "u":
            out.append(chr(int(body[i + 2:i + 6], 16)))
            i += 6
        elif n == "U":
            out.append(chr(int(body[i + 2:i + 10], 16)))
            i += 10
        else:
            out.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}[n])
            i += 2
    return "".join(out)


def strip_comments(text):
    # Line comments outside literals only: a "//" inside a literal (a URL) stays.
    out = []
    for line in text.split("\n"):
        in_string = False
        i = 0
        cut = len(line)
        while i < len(line):
            c = line[i]
            if c == "\\" and in_string:
                i += 2
                continue
            if c == '"':
                in_string = not in_string
            elif not in_string and line.startswith("//", i):
                cut = i
                break
            i += 1
        out.append(line[:cut])
    return "\n".join(out)


def marked_texts():
    texts = {}
    for folder in SOURCES:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            source = strip_comments(path.read_text(encoding="utf-8"))
            for match in MARK.finditer(source):
                text = "".join(unescape(m.group(1)) for m in LITERAL.finditer(match.group(1)))
                line = source.count("\n", 0, match.start()) + 1
                texts.setdefault(text, f"{path.relative_to(ROOT)}:{line}")
    return texts


def ts_path(lang):
    return ROOT / "translations" / f"ocravel_{lang}.ts"


def read_ts(lang):
    path = ts_path(lang)
    if not path.exists():
        return {}
    entries = {}
    for message in ET.parse(path).getroot().iter("message"):
        source = message.findtext("source") or ""
        tr = message.find("translation")
        entries[source] = (tr.text or "", tr.get("type"))
    return entries


def write_ts(lang, entries, locations):
    ts = ET.Element("TS", version="2.1", language=f"{lang}_DE" if lang == "de" else lang)
    context = ET.SubElement(ts, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source in sorted(entries, key=lambda s: (locations.get(s, "~"), s)):
        text, kind = entries[source]
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = source
        tr = ET.SubElement(message, "translation")
        tr.text = text
        if kind:
            tr.set("type", kind)
    ET.indent(ts, space="    ")
    body = ET.tostring(ts, encoding="unicode")
    ts_path(lang).parent.mkdir(exist_ok=True)
    ts_path(lang).write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body
                             + "\n", encoding="utf-8")


def update():
    texts = marked_texts()
    for lang in LANGUAGES:
        entries = read_ts(lang)
        for source in texts:
            if source not in entries:
                entries[source] = ("", "unfinished")
            elif entries[source][1] == "vanished":
                entries[source] = (entries[source][0], "unfinished" if not entries[source][0]
                                   else None)
        for source in entries:
            if source not in texts:
                entries[source] = (entries[source][0], "vanished")
        write_ts(lang, entries, texts)
    return 0


def check():
    texts = marked_texts()
    faults = []
    for lang in LANGUAGES:
        entries = read_ts(lang)
        for source, where in texts.items():
            text, kind = entries.get(source, ("", "missing"))
            if kind in ("missing", "unfinished", "vanished") or not text:
                faults.append(f"{where}: no {lang} translation ({kind or 'empty'}): {source!r}")
            elif sorted(PLACEHOLDER.findall(text)) != sorted(PLACEHOLDER.findall(source)):
                faults.append(f"{where}: {lang} placeholders differ: {source!r} -> {text!r}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"translations: {len(faults)} shown text(s) without a translation; "
              "run scripts/translations.py update and translate them", file=sys.stderr)
        return 1
    print(f"translations: {len(texts)} shown texts, all translated")
    return 0


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "check"
    if command == "update":
        return update()
    if command == "check":
        return check()
    if command == "list":
        for text in marked_texts():
            print(text.replace("\n", "\\n"))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
