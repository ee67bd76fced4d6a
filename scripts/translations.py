#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the translations translations/kavra-mod-studio_<locale>.ts from the
template translations/kavra-mod-studio.ts and the per-language tables
translations/tables/<locale>.tsv. Edit the tables, never the .ts files: this
script writes them again from scratch.

A table line is `key<TAB>translation`. The key is the first ten hex digits of
the SHA-1 of the source text (the same text in two contexts shares one
translation); `key@Context` gives one context a translation of its own. A
plural text (numerus) lists its forms separated by ` || `. In a translation
`\\n` stands for a line break, `\\t` for a tab and `\\\\` for a backslash.
Lines starting with `#` are comments; the script writes the source text of
each entry above it as such a comment, in the template's order.

  scripts/translations.py              write every translation, tidy the tables,
                                       list the texts a table lacks
  scripts/translations.py --list [LOC] the template's texts with their keys
                                       (only those the table of LOC lacks)
  scripts/translations.py --check      change nothing; fail when a .ts is not what
                                       the tables make or a text is untranslated

Only the standard library; scripts/update-translations.sh runs it after it
has made the template.
"""
import hashlib
import os
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "translations")
TEMPLATE = os.path.join(FOLDER, "kavra-mod-studio.ts")
TABLES = os.path.join(FOLDER, "tables")
# The languages and how many plural forms Qt's lrelease expects of each.
LANGUAGES = {"de": 2, "es": 2, "fr": 2, "pt_BR": 2}


class Message:
    def __init__(self, context, source, numerus, comment, extracomment):
        self.context, self.source, self.numerus = context, source, numerus
        self.comment, self.extracomment = comment, extracomment
        self.key = key_of(source, comment)


def key_of(source, comment=None):
    """A text with a disambiguating comment has a key of its own."""
    text = source if not comment else source + "\x04" + comment
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:10]


def read_template():
    """[Message] in the template's order."""
    messages = []
    for context in ET.parse(TEMPLATE).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            messages.append(Message(name, message.findtext("source"), message.get("numerus") == "yes",
                                    message.findtext("comment"), message.findtext("extracomment")))
    return messages


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            nxt = text[i + 1]
            out.append({"n": "\n", "t": "\t", "\\": "\\"}.get(nxt, "\\" + nxt))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def escape_cell(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def read_table(locale):
    """{key: translation text}; a missing table is empty."""
    path = os.path.join(TABLES, locale + ".tsv")
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if "\t" not in line:
                sys.exit(f"{path}:{number}: no tab between key and translation")
            key, text = line.split("\t", 1)
            if key in table:
                sys.exit(f"{path}:{number}: {key} twice")
            table[key] = unescape(text)
    return table


def lookup(table, message):
    return table.get(f"{message.key}@{message.context}", table.get(message.key))


def xml_text(text):
    return escape(text, {"'": "&apos;", '"': "&quot;"})


def render(locale, messages, table):
    """The .ts text lupdate would write, and the messages left untranslated."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{locale}" sourcelanguage="en">']
    missing = []
    current = None
    for message in messages:
        context, source, numerus = message.context, message.source, message.numerus
        if context != current:
            if current is not None:
                lines.append("</context>")
            lines += ["<context>", f"    <name>{xml_text(context)}</name>"]
            current = context
        text = lookup(table, message)
        forms = text.split(" || ") if text is not None and numerus else [text]
        if text is None or (numerus and len(forms) != LANGUAGES[locale]):
            missing.append(message)
            text = None
        lines.append('    <message numerus="yes">' if numerus else "    <message>")
        lines.append(f"        <source>{xml_text(source)}</source>")
        if message.comment is not None:
            lines.append(f"        <comment>{xml_text(message.comment)}</comment>")
        if message.extracomment is not None:
            lines.append(f"        <extracomment>{xml_text(message.extracomment)}</extracomment>")
        if text is None:
            lines.append('        <translation type="unfinished"></translation>')
        elif numerus:
            lines.append("        <translation>")
            lines += [f"            <numerusform>{xml_text(form)}</numerusform>" for form in forms]
            lines.append("        </translation>")
        else:
            lines.append(f"        <translation>{xml_text(text)}</translation>")
        lines.append("    </message>")
    if current is not None:
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines) + "\n", missing


def tidy_table(locale, messages, table):
    """The table again, in the template's order, each entry under its source;
    entries no text of the template uses kept at the end, marked."""
    out = [f"# The {locale} translation of KAVRA Mod Studio: key<TAB>translation,",
           "# written out by scripts/translations.py (see there); keep the terms of",
           "# translations/glossary.md.", ""]
    used = set()
    for message in messages:
        for key in (f"{message.key}@{message.context}", message.key):
            if key in table and key not in used:
                used.add(key)
                note = f" ({message.comment})" if message.comment else ""
                out.append("# " + escape_cell(message.source) + note)
                out.append(f"{key}\t{escape_cell(table[key])}")
    unused = [k for k in table if k not in used]
    if unused:
        out += ["", "# Not in the template any more:"]
        out += [f"{k}\t{escape_cell(table[k])}" for k in unused]
    return "\n".join(out) + "\n", unused


def main(argv):
    messages = read_template()
    if argv[:1] == ["--list"]:
        table = read_table(argv[1]) if len(argv) > 1 else {}
        for message in messages:
            if lookup(table, message) is None:
                mark = " (plural)" if message.numerus else ""
                mark += f" [{message.comment}]" if message.comment else ""
                print(f"{message.key}\t{message.context}{mark}\t{escape_cell(message.source)}")
        return 0
    check = argv[:1] == ["--check"]
    faults = 0
    for locale in LANGUAGES:
        table = read_table(locale)
        text, missing = render(locale, messages, table)
        path = os.path.join(FOLDER, f"kavra-mod-studio_{locale}.ts")
        for message in missing:
            print(f"{locale}: untranslated {message.key} ({message.context}): {escape_cell(message.source)}",
                  file=sys.stderr)
        faults += len(missing)
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    print(f"{path} is not what the tables make: run scripts/translations.py", file=sys.stderr)
                    faults += 1
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        tidy, unused = tidy_table(locale, messages, table)
        with open(os.path.join(TABLES, locale + ".tsv"), "w", encoding="utf-8") as f:
            f.write(tidy)
        if unused:
            print(f"{locale}: {len(unused)} table entries no longer used (kept at the end)", file=sys.stderr)
    # Writing reports what is left to translate but succeeds: the template is
    # current and the ctest translations_complete names what is missing.
    return 1 if faults and check else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
