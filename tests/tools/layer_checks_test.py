#!/usr/bin/env python3
"""The two order checks on a small tree of their own: each way round the order is refused, and what keeps
to it passes. The checks are copied into the tree, whose root they take from where they stand."""
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"

# Three floors; the world's sub-folders are ordered, the core's are not.
TREE = {
    "src/layers.txt": "core\nworld\napp\n",
    "src/world/layers.txt": "zone\npasses\n",
    "src/core/x/x.h": "#pragma once\n",
    "src/core/y/y.h": "#pragma once\n",
    "src/world/zone/zone.h": """
        #pragma once
        // An interface that the zone declares and the passes fill in.
        struct Collector {
            virtual void Collect() = 0;
        protected:
            ~Collector() = default;
        };
        inline int Shared() { return 7; }
        void Visit(Collector& collector);
        """,
    "src/world/zone/zone.cpp": """
        #include "world/zone/zone.h"
        void Visit(Collector& collector) { collector.Collect(); }
        """,
    "src/world/passes/passes.h": """
        #pragma once
        #include "world/zone/zone.h"
        int Pass();
        """,
    "src/world/passes/passes.cpp": """
        #include "world/passes/passes.h"
        struct Items : Collector {
            void Collect() override {}
        };
        int Pass() { Items items; Visit(items); return Shared(); }
        """,
    "src/app/hub/hub.h": "#pragma once\nint HubCall();\n",
    "src/app/hub/hub.cpp": '#include "app/hub/hub.h"\nint HubCall() { return 1; }\n',
    "sample/game/game.cpp": '#include "core/x/x.h"\n',
    "docs/game-library.md": "### The headers it includes\n\n| header |\n|---|\n| `core/x/x.h` |\n",
}


class LayerChecks(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "tools").mkdir()
        for tool in ("check_layers.py", "check_calls.py"):
            shutil.copy(TOOLS / tool, self.root / "tools")
        for name, text in TREE.items():
            self.write(name, text)

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text).lstrip())

    def append(self, name, text):
        path = self.root / name
        path.write_text(path.read_text() + textwrap.dedent(text))

    def run_tool(self, *arguments):
        done = subprocess.run([sys.executable, *arguments], cwd=self.root, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def includes(self):
        return self.run_tool("tools/check_layers.py")

    def calls(self):
        """Compiles every source as the build lays out its objects, then reads their symbols."""
        for source in (self.root / "src").rglob("*.cpp"):
            relative = source.relative_to(self.root / "src")
            target = self.root / "build" / "src" / "CMakeFiles" / f"{relative.parts[0]}.dir" / f"{relative}.o"
            target.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["c++", "-std=c++20", "-c", "-I", self.root / "src", source, "-o", target], check=True)
        return self.run_tool("tools/check_calls.py", "build")

    def test_the_tree_as_made_passes_both(self):
        self.assertEqual(self.includes(), (0, ""))
        self.assertEqual(self.calls(), (0, ""))

    def test_a_project_header_in_brackets_is_refused(self):
        cases = [
            ("src/world/zone/zone.cpp", "world/passes/passes.h"),  # a higher sub-folder
            ("src/world/zone/zone.cpp", "app/hub/hub.h"),  # a higher floor
            ("sample/game/game.cpp", "world/zone/zone.h"),  # no public header
        ]
        for source, header in cases:
            with self.subTest(header=header):
                self.setUp()
                self.append(source, f"#include <{header}>\n")
                status, said = self.includes()
                self.assertEqual(status, 1)
                self.assertIn(f"goes in quotes, not in brackets: <{header}>", said)

    def test_a_root_file_is_a_node_of_its_floor(self):
        self.write("src/world/bridge.h", '#pragma once\n#include "world/passes/passes.h"\n')
        self.append("src/world/zone/zone.cpp", '#include "world/bridge.h"\n')
        self.assertIn("world/bridge.h has no place in the order", self.includes()[1])

        self.append("src/world/layers.txt", "bridge\n")
        self.assertIn("world/zone/ may not include from world/bridge.h", self.includes()[1])

        # In a floor without an order, a root file may not close a circle of its sub-folders.
        self.write("src/core/bridge.h", '#pragma once\n#include "core/y/y.h"\n')
        self.append("src/core/x/x.h", '#include "core/bridge.h"\n')
        self.append("src/core/y/y.h", '#include "core/x/x.h"\n')
        self.assertIn("core/x/ and core/bridge.h include each other", self.includes()[1])

    def test_a_call_to_a_body_above_is_refused(self):
        cases = [
            ("int HubCall();\nint Up() { return HubCall(); }\n", "world calls HubCall(), which only app defines"),
            ("int Pass();\nint Up() { return Pass(); }\n",
             "world/zone calls Pass(), which only world/passes defines"),
        ]
        for text, objection in cases:
            with self.subTest(objection=objection):
                self.setUp()
                self.append("src/world/zone/zone.cpp", text)
                status, said = self.calls()
                self.assertEqual(status, 1)
                self.assertIn(f"src/world/zone/zone.cpp: {objection}", said)


if __name__ == "__main__":
    unittest.main()
