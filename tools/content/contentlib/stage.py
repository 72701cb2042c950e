"""What a content stage declares and what it is given while it builds.

A stage is a module in stages/ with:

    NAME = "icons"                      # also the name of its cache folder
    INPUTS = Inputs(resources=["art/icons.json"], npm=["@phosphor-icons/core"],
                    debian=["librsvg2-bin"])
    def build(ctx): ...                 # writes its files under ctx.out

A stage with much code keeps it in a package of its own beside contentlib/
and names it in INPUTS.sources, so that a change to it rebuilds that stage
alone. Everything a stage reads must be named in INPUTS (hand-written files under
resources/, npm packages, Debian packages whose files or programs it uses), as
its outputs are cached by the hash of those and of the tool's own sources. A
stage writes only below ctx.out, at the paths the game loads from.
"""

import concurrent.futures
import dataclasses
import os
import subprocess
import sys
import threading
import time


@dataclasses.dataclass(frozen=True)
class Inputs:
    resources: list = dataclasses.field(default_factory=list)  # files or folders under resources/
    npm: list = dataclasses.field(default_factory=list)  # package names, as in package.json
    debian: list = dataclasses.field(default_factory=list)  # package names
    needs: list = dataclasses.field(default_factory=list)  # stages whose outputs this one reads
    programs: list = dataclasses.field(default_factory=list)  # our own programs from the build's bin/
    # Files or folders of this clone (paths from its root) that only this stage
    # reads, such as a Python package of its own under tools/content/ or a
    # table in src/: they count towards this stage's hash alone.
    sources: list = dataclasses.field(default_factory=list)


class StageError(Exception):
    """A failure the stage can explain in one line."""


class Counter:
    """Prints `stage: done/total label`, at most once a second and at the end."""

    def __init__(self, stage, label, total, printer):
        self.stage, self.label, self.total = stage, label, total
        self.done = 0
        self.printer = printer
        self.lock = threading.Lock()
        self.last = time.monotonic()

    def tick(self, amount=1):
        with self.lock:
            self.done += amount
            now = time.monotonic()
            if self.done >= self.total or now - self.last >= 1.0:
                self.last = now
                self.printer(f"    {self.stage}: {self.done}/{self.total} {self.label}")


class Context:
    def __init__(self, name, out, scratch, root, node_modules, stage_outputs, jobs, printer, bin_dir=None):
        self.name = name
        self.out = out  # this stage's output folder (a fresh cache folder)
        self.scratch = scratch  # for intermediate files; removed afterwards
        self.root = root
        self.resources = os.path.join(root, "resources")
        self.node_modules = node_modules
        self.stage_outputs = stage_outputs  # name -> output folder of the stages it needs
        self.jobs = jobs
        self.printer = printer
        self.bin_dir = bin_dir  # the C++ build's programs

    def program(self, name):
        """One of our own programs, built by CMake before the content."""
        path = os.path.join(self.bin_dir or "", name)
        if not os.path.isfile(path):
            raise StageError(f"{name} is not built: build the C++ code first (cmake --build --preset release)")
        return path

    def resource(self, *parts):
        return os.path.join(self.resources, *parts)

    def package(self, name, *parts):
        path = os.path.join(self.node_modules, name, *parts)
        if not os.path.exists(path):
            raise StageError(f"{path} is missing: run tools/setup to install the npm packages")
        return path

    def output(self, *parts):
        """A path under the output folder, its parent folders made."""
        path = os.path.join(self.out, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def scratch_file(self, *parts):
        path = os.path.join(self.scratch, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def counter(self, label, total):
        return Counter(self.name, label, total, self.printer)

    def log(self, text):
        self.printer(f"    {self.name}: {text}")

    def run(self, args, **kwargs):
        """Runs a program; its failure becomes a StageError naming it."""
        try:
            return subprocess.run(args, check=True, capture_output=True, **kwargs)
        except FileNotFoundError:
            raise StageError(f"{args[0]} is not installed: run tools/setup") from None
        except subprocess.CalledProcessError as e:
            detail = (e.stderr or b"").decode(errors="replace").strip().splitlines()
            raise StageError(f"{' '.join(map(str, args[:3]))}... failed: {detail[-1] if detail else e}") from None

    def each(self, function, items, label=None):
        """Calls function(item) for every item on a pool of threads, counting
        when a label is given; the first exception stops the stage. Threads
        suit work that runs programs; pure Python work should stay small."""
        items = list(items)
        counter = self.counter(label, len(items)) if label else None
        results = []
        with concurrent.futures.ThreadPoolExecutor(max_workers=self.jobs) as pool:
            futures = [pool.submit(function, item) for item in items]
            for future in futures:
                results.append(future.result())
                if counter:
                    counter.tick()
        return results


def printer_for(stream=sys.stdout):
    lock = threading.Lock()

    def emit(line):
        with lock:
            stream.write(line + "\n")
            stream.flush()

    return emit
