#!/usr/bin/env python3
"""Compiles every C++ block of a page as a file of its own, as a game library's source would be.

    compile_page_examples.py PAGE COMPILER [FLAG...]

A block includes only the public headers that docs/game-library.md lists. A failure names the page and the
line on which the block begins; the compiler's own messages point at the page's lines too.
"""
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from check_layers import INCLUDE, ROOT, library_headers

FENCE = re.compile(r"^```(\S*)\s*$")
CPP = {"cpp", "c++"}


def blocks(page):
    """(first line of the code, its text) for each C++ block."""
    found, code, start, language = [], None, 0, ""
    for number, line in enumerate(page.read_text().splitlines(), 1):
        fence = FENCE.match(line)
        if fence and code is None:
            code, start, language = [], number + 1, fence.group(1).lower()
        elif fence and not fence.group(1):
            if language in CPP:
                found.append((start, "\n".join(code) + "\n"))
            code = None
        elif code is not None:
            code.append(line)
    return found


def unlisted_includes(start, code, allowed):
    for offset, line in enumerate(code.splitlines()):
        match = INCLUDE.match(line)
        if match and match.group(1) == '"' and match.group(2) not in allowed:
            yield f'{start + offset}: "{match.group(2)}" is none of the public headers that the page lists'


def compile_block(page, folder, start, code, command):
    source = Path(folder) / f"block_{start}.cpp"
    # The compiler's messages then name the page and its lines.
    source.write_text(f'#line {start} "{page}"\n{code}')
    result = subprocess.run([*command, "-c", str(source), "-o", str(source.with_suffix(".o"))],
                            capture_output=True, text=True)
    return None if result.returncode == 0 else f"{page}:{start}: the block does not compile\n{result.stderr}"


def main(arguments):
    if len(arguments) < 2:
        return __doc__
    page, command = Path(arguments[0]).resolve(), arguments[1:]
    shown = page.relative_to(ROOT) if page.is_relative_to(ROOT) else page
    found = blocks(page)
    if not found:
        return f"{shown}: no C++ block"
    allowed = library_headers()
    problems = [f"{shown}:{problem}" for start, code in found for problem in unlisted_includes(start, code, allowed)]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(max_workers=4) as pool:
        results = pool.map(lambda block: compile_block(shown, folder, *block, command), found)
        problems += [result for result in results if result]
    print(f"{shown}: {len(found)} C++ blocks, {len(problems)} problems")
    return "\n".join(problems) or 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
