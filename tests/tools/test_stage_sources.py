"""A stage's own code and tables (Inputs.sources) count towards its hash
alone: changing them rebuilds that stage and leaves the others cached."""

import os
import sys
import tempfile
import types
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))

import build  # noqa: E402
from contentlib.stage import Inputs  # noqa: E402


def stage(name, source, **inputs):
    return types.SimpleNamespace(NAME=name, SOURCE=source, INPUTS=Inputs(**inputs))


class StageSourcesTest(unittest.TestCase):
    def test_own_sources_change_only_their_stage(self):
        with tempfile.TemporaryDirectory() as temp:
            module = os.path.join(temp, "module.py")
            own = os.path.join(temp, "own")
            os.makedirs(own)
            with open(module, "w") as f:
                f.write("NAME = 'x'\n")
            table = os.path.join(own, "table.txt")
            with open(table, "w") as f:
                f.write("one\n")
            stages = [stage("mine", module, sources=[own]), stage("other", module)]
            before = build.stage_hashes(stages, os.path.join(ROOT, "node_modules"), temp)
            with open(table, "w") as f:
                f.write("two\n")
            after = build.stage_hashes(stages, os.path.join(ROOT, "node_modules"), temp)
            self.assertNotEqual(before["mine"], after["mine"])
            self.assertEqual(before["other"], after["other"])

    def test_a_package_declared_as_own_leaves_the_common_hash(self):
        wordlib = os.path.join(ROOT, "tools", "content", "wordlib")
        self.assertTrue(any(p.startswith(wordlib) for p in build.tool_sources(set())))
        self.assertFalse(any(p.startswith(wordlib) for p in build.tool_sources({wordlib})))

    def test_a_missing_source_is_named(self):
        with tempfile.TemporaryDirectory() as temp:
            stages = [stage("mine", os.path.join(ROOT, "tools", "content", "build.py"),
                            sources=[os.path.join(temp, "gone")])]
            with self.assertRaises(SystemExit) as raised:
                build.stage_hashes(stages, os.path.join(ROOT, "node_modules"), temp)
            self.assertIn("gone", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
