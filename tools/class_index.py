#!/usr/bin/env python3
"""Writes docs/classes.md, the index of the classes that the headers of src/ define: each with its header and
the first sentence of the header's opening comment. Many names come from the game's contract and say little about
where a class lives, so the index is the way from a name to its file. `./check` runs it with --check, which
fails when the page is not what this would write.

    tools/class_index.py            writes the page
    tools/class_index.py --check    only compares
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
PAGE = ROOT / "docs" / "classes.md"

# A class or struct defined at a header's top level; a forward declaration ends in a semicolon instead.
DEFINITION = re.compile(r"^(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?:$|\{|:(?!:))")

HEAD = """# Classes

Every class and struct that a header of `src/` defines at its top level, with the header and the first sentence
of the header's opening comment. `tools/class_index.py` writes this page, and `./check` fails when it is out of date.

| class | header | what the header is for |
|---|---|---|
"""


def first_sentence(lines):
    """Of the comment that opens a header: up to the first full stop that ends a word, or all of it."""
    comment = []
    for line in lines:
        if not line.startswith("//"):
            break
        comment.append(line[2:].strip())
    text = " ".join(comment)
    end = re.search(r"(?<=[a-z0-9)\]\"'`])\.(\s|$)", text)
    return text[:end.start() + 1] if end else text


def rows():
    found = []
    for header in sorted(SRC.rglob("*.h")):
        lines = header.read_text(errors="replace").splitlines()
        summary = first_sentence(lines).replace("|", "\\|")
        for line in lines:
            match = DEFINITION.match(line)
            if match:
                found.append((match.group(1), header.relative_to(SRC).as_posix(), summary))
    return sorted(set(found), key=lambda row: (row[0].lower(), row[0], row[1]))


def page():
    return HEAD + "".join(f"| `{name}` | `{header}` | {summary} |\n" for name, header, summary in rows())


def main():
    text = page()
    if sys.argv[1:] == ["--check"]:
        if not PAGE.exists() or PAGE.read_text() != text:
            return f"{PAGE.relative_to(ROOT)} is out of date: run tools/class_index.py"
        return 0
    PAGE.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
