#!/usr/bin/env python3
"""Checks that each folder of src/ includes only those before it in layers.txt, and the host only through platform/."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = (ROOT / "src" / "layers.txt").read_text().split()

# Headers from outside the project, by the one folder that may include them.
OUTSIDE = {
    "platform": r"SDL|epoxy/|GL/|EGL/|AL/|cairo|libav|libsw|curl/|openssl/|sys/|net/|netinet/|arpa/"
                r"|(unistd|fcntl|dirent|dlfcn|netdb|ifaddrs|spawn|signal|poll|pthread|strings|cpuid)\.h|filesystem",
    "core": r"glm/",
    "display": r"jpeglib|jerror",
}


def objection(layer, quote, header):
    if quote == "<":
        owner = next((name for name, pattern in OUTSIDE.items() if re.match(pattern, header)), layer)
        return None if owner == layer else f"only {owner}/ may include <{header}>"
    folder = header.split("/")[0]
    if folder not in LAYERS:
        return f'"{header}" is not written from src/'
    if LAYERS.index(folder) > LAYERS.index(layer):
        return f'{layer}/ may not include "{header}"'
    return None


def main():
    problems = []
    for layer in LAYERS:
        for path in sorted((ROOT / "src" / layer).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                include = re.match(r'\s*#\s*include\s*([<"])([^>"]+)', line)
                problem = include and objection(layer, *include.groups())
                if problem:
                    problems.append(f"{path.relative_to(ROOT)}:{number}: {problem}")
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main())
