#!/usr/bin/env python3
"""Checks the order of the code's folders.

- Each folder of src/ includes only those before it in src/layers.txt, and the host only through platform/.
- Inside a folder that has a layers.txt of its own, each sub-folder includes only those before it there.
- Nowhere, at any depth, do two sub-folders of one folder include each other, even by way of others. A file at
  a folder's root counts as a node of its own beside the sub-folders (a header and its source as one, by name),
  and in a folder with an order it needs a place there, so that no root file can bridge two sub-folders.
- A header of the project is included in quotes; in angle brackets it would pass by every check above.
- The game library in sample/game/ reaches the program only through the public headers that
  docs/game-library.md lists.
"""
import itertools
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
LAYERS = (SRC / "layers.txt").read_text().split()

# Headers from outside the project, by the one folder that may include them.
OUTSIDE = {
    "platform": r"SDL|epoxy/|GL/|EGL/|AL/|cairo|libav|libsw|curl/|openssl/|sys/|net/|netinet/|arpa/"
                r"|(unistd|fcntl|dirent|dlfcn|netdb|ifaddrs|spawn|signal|poll|pthread|strings|cpuid)\.h|filesystem",
    "core": r"glm/",
    "display": r"jpeglib|jerror",
}

# The public headers that docs/game-library.md lists for a game library, in the table under this heading.
LIBRARY_HEADINGS = "### The headers it includes"


def library_headers():
    lines = (ROOT / "docs" / "game-library.md").read_text().split(LIBRARY_HEADINGS, 1)[1].splitlines()
    rows = itertools.dropwhile(lambda line: not line.startswith("|"), lines)
    table = itertools.takewhile(lambda line: line.startswith("|"), rows)
    return set(re.findall(r"`([a-z_/]+\.h)`", "\n".join(table)))


INCLUDE = re.compile(r'\s*#\s*include\s*([<"])([^>"]+)')


def includes(path):
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1), match.group(2)


def sources(folder):
    return sorted(path for path in folder.rglob("*") if path.suffix in (".h", ".cpp"))


def project_folder(header):
    """The folder of the project that a header names, or None for one from outside."""
    folder = header.split("/")[0]
    return folder if "/" in header and (folder in LAYERS or folder == "sample") else None


def top_objection(layer, quote, header):
    if quote == "<" and project_folder(header):
        return f"a header of the project goes in quotes, not in brackets: <{header}>"
    if quote == "<":
        owner = next((name for name, pattern in OUTSIDE.items() if re.match(pattern, header)), layer)
        return None if owner == layer else f"only {owner}/ may include <{header}>"
    folder = header.split("/")[0]
    if folder not in LAYERS:
        return f'"{header}" is not written from src/'
    if LAYERS.index(folder) > LAYERS.index(layer):
        return f'{layer}/ may not include "{header}"'
    return None


def node_parts(parts):
    """A file's path below src/ as the nodes it belongs to, outermost first: its folders and, in a folder that
    has sub-folders, the file itself. In a folder without sub-folders the files are that folder's own business.
    A header and its source are two nodes, since only the header can be included."""
    folders = tuple(parts[:-1])
    folder = SRC.joinpath(*folders)
    if folder.is_dir() and any(path.is_dir() for path in folder.iterdir()):
        return folders + (parts[-1],)
    return folders


def shown(folder, node):
    """A node as the problems name it: a sub-folder with a slash, a root file with its ending."""
    return f"{folder}/{node}" + ("" if "." in node else "/")


def order_name(node):
    """A node's name in a layers.txt: a sub-folder's name, or a root file's without its ending."""
    return node.split(".")[0]


def sub_folder_edges():
    """For each folder at any depth: {(from, to): first place} between its nodes (sub-folders and root files),
    where a file anywhere under one includes a header anywhere under the other."""
    edges = {}
    for layer in LAYERS:
        for path in sources(SRC / layer):
            source_parts = node_parts(path.relative_to(SRC).parts)
            for number, quote, header in includes(path):
                if quote != '"' or header.split("/")[0] != layer:
                    continue
                target_parts = node_parts(header.split("/"))
                # The deepest folder that holds both, and the node of it that holds each.
                depth = 0
                while depth < min(len(source_parts), len(target_parts)) and source_parts[depth] == target_parts[depth]:
                    depth += 1
                if depth < len(source_parts) and depth < len(target_parts):
                    folder = "/".join(source_parts[:depth])
                    pair = (source_parts[depth], target_parts[depth])
                    edges.setdefault(folder, {}).setdefault(pair, f"{path.relative_to(ROOT)}:{number}")
    return edges


def order_problems(layer, edges):
    order_file = SRC / layer / "layers.txt"
    if not order_file.exists():
        return []
    order = order_file.read_text().split()
    problems = []
    present = {p.name for p in (SRC / layer).iterdir() if p.is_dir() or p.suffix in (".h", ".cpp")}
    for missing in sorted(node for node in present if order_name(node) not in order):
        problems.append(f"{order_file.relative_to(ROOT)}: {shown(layer, missing)} has no place in the order")
    for (source, target), place in sorted(edges.items()):
        source_name, target_name = order_name(source), order_name(target)
        if source_name in order and target_name in order and order.index(target_name) > order.index(source_name):
            problems.append(f"{place}: {shown(layer, source)} may not include from {shown(layer, target)}")
    return problems


def cycle_problems(layer, edges):
    """Every cycle among the nodes, named once by its members."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)

    def reaches(start, goal):
        seen, stack = set(), [start]
        while stack:
            node = stack.pop()
            for following in graph.get(node, ()):
                if following == goal:
                    return True
                if following not in seen:
                    seen.add(following)
                    stack.append(following)
        return False

    problems = []
    for (source, target), place in sorted(edges.items()):
        if reaches(target, source):
            problems.append(f"{place}: {shown(layer, source)} and {shown(layer, target)} include each other")
    return problems


def library_problems():
    allowed = library_headers()
    missing = sorted(header for header in allowed if not (SRC / header).exists())
    problems = [f'docs/game-library.md: "{header}" is no header of src/' for header in missing]
    for path in sources(ROOT / "sample" / "game"):
        for number, quote, header in includes(path):
            place = f"{path.relative_to(ROOT)}:{number}"
            if quote == "<" and project_folder(header):
                problems.append(f"{place}: a header of the project goes in quotes, not in brackets: <{header}>")
            elif quote == '"' and not header.startswith("sample/") and header not in allowed:
                problems.append(f'{place}: the game library may not include "{header}"')
    return problems


def main():
    problems = []
    for layer in LAYERS:
        for path in sources(SRC / layer):
            for number, quote, header in includes(path):
                problem = top_objection(layer, quote, header)
                if problem:
                    problems.append(f"{path.relative_to(ROOT)}:{number}: {problem}")
    for layer, edges in sub_folder_edges().items():
        problems += order_problems(layer, edges) or cycle_problems(layer, edges)
    problems += library_problems()
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
