#!/usr/bin/env python3
"""Checks the order of the code's folders in the built objects, where includes cannot show it.

A header can be included in the right direction while its functions' bodies live above: a lower folder
then calls a higher one all the same. This reads the symbols of every object of src/ (with nm) and refuses
a symbol that an object of a lower folder needs and that only objects of higher folders define. It does so
between the folders of src/layers.txt, and between the sub-folders of every folder that has a layers.txt
of its own. A call through a virtual operation of an interface that the lower folder declares needs no
symbol of the higher one, so it is no objection.

    tools/check_calls.py [BUILD_FOLDER]     default: build/release
"""
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
LAYERS = (SRC / "layers.txt").read_text().split()

# nm's kinds of symbol that an object defines for others; "U" is one that it needs. The rest are local to
# their object, weak needs that may stay unmet, or debug entries.
DEFINED = set("TWVDBRGSiu")


def objects(build):
    """{object file: its source's path below src/, as a tuple of folder names and the file's name}."""
    found = {}
    for layer in LAYERS:
        folder = build / "src" / "CMakeFiles" / f"{layer}.dir"
        for path in sorted(folder.rglob("*.o")):
            found[path] = path.relative_to(folder).with_suffix("").parts
    return found


def symbols(paths):
    """{object: (defined, needed)}, from nm's portable listing of all objects at once."""
    table = {path: (set(), set()) for path in paths}
    by_name = {str(path): path for path in paths}
    batch = 200
    names = list(by_name)
    for start in range(0, len(names), batch):
        listing = subprocess.run(["nm", "-A", "-P", *names[start:start + batch]], check=True,
                                 capture_output=True, text=True).stdout
        for line in listing.splitlines():
            file, _, rest = line.partition(": ")
            fields = rest.split()
            if len(fields) < 2:
                continue
            symbol, kind = fields[0], fields[1]
            defined, needed = table[by_name[file]]
            if kind == "U":
                needed.add(symbol)
            elif kind in DEFINED:
                defined.add(symbol)
    return table


def floors():
    """Each ordered floor: (its folder's parts below src/, its order), the top one first."""
    yield (), LAYERS
    for order_file in sorted(SRC.rglob("layers.txt")):
        if order_file.parent != SRC:
            yield order_file.parent.relative_to(SRC).parts, order_file.read_text().split()


def place(parts, floor, order):
    """The name of the floor's node that a source below src/ belongs to, or None outside the floor. A file
    at the floor's root is a node by its name without the ending."""
    if parts[:len(floor)] != floor or len(parts) == len(floor):
        return None
    rest = parts[len(floor):]
    return rest[0] if len(rest) > 1 else rest[0].split(".")[0]


def demangle(names):
    return subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True,
                          check=True).stdout.splitlines()


def floor_problems(floor, order, table, sources):
    definers = {}
    for path, (defined, _) in table.items():
        node = place(sources[path], floor, order)
        if node in order:
            for symbol in defined:
                definers.setdefault(symbol, set()).add(order.index(node))
    problems = []
    for path, (_, needed) in sorted(table.items()):
        node = place(sources[path], floor, order)
        if node not in order:
            continue
        rank = order.index(node)
        upward = sorted(symbol for symbol in needed
                        if symbol in definers and min(definers[symbol]) > rank)
        for symbol, readable in zip(upward, demangle(upward)):
            higher = order[min(definers[symbol])]
            source = "/".join(("src",) + sources[path])
            folder = "/".join(floor + (node,))
            problems.append(f"{source}: {folder} calls {readable}, which only {'/'.join(floor + (higher,))} defines")
    return problems


def main():
    build = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "release"
    sources = objects(build)
    if not sources:
        return f"{build}: no objects of src/ to read; build first"
    table = symbols(sources)
    problems = []
    for floor, order in floors():
        problems += floor_problems(floor, order, table, sources)
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
