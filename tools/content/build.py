#!/usr/bin/env python3
"""Builds the game's derived resources into build/<preset>/resources/.

Each stage in stages/ makes one kind of resource (fonts, icons, flags, UI art,
and whatever later stages add). A stage's outputs are cached outside the clone,
in ~/.cache/tamarind/content-<stage>-<hash>/, where the hash covers this tool's
sources, the stage's own module and the inputs it declares. A fresh clone, CI
or another preset therefore reuses what any of them built, and a change to one
stage's inputs rebuilds that stage alone. The cached files are then copied into
the build folder, and Content/manifest.json lists what is there.

    tools/content/build.py [--preset release] [--out DIR] [--force] [--only STAGE]
"""

import argparse
import concurrent.futures
import hashlib
import importlib
import json
import os
import pkgutil
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from contentlib import png  # noqa: E402
from contentlib.stage import Context, StageError, printer_for  # noqa: E402
import stages  # noqa: E402

# Bump when the layout of the cache or of the manifest changes.
FORMAT = 1
MANIFEST = "Content/manifest.json"
STAGE_RECORD = ".stage.json"
# Cache folders of other input hashes are removed once unused this long.
CACHE_KEEP_SECONDS = 30 * 24 * 3600

emit = printer_for()


def default_cache():
    override = os.environ.get("TAMARIND_CONTENT_CACHE")
    if override:
        return override
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "tamarind")


def load_stages():
    found = []
    for info in sorted(pkgutil.iter_modules(stages.__path__), key=lambda i: i.name):
        module = importlib.import_module(f"stages.{info.name}")
        for attribute in ("NAME", "INPUTS", "build"):
            if not hasattr(module, attribute):
                raise SystemExit(f"content: stages/{info.name}.py has no {attribute}")
        module.SOURCE = os.path.join(stages.__path__[0], info.name + ".py")
        found.append(module)
    names = {s.NAME for s in found}
    for s in found:
        for need in s.INPUTS.needs:
            if need not in names:
                raise SystemExit(f"content: stage {s.NAME} needs an unknown stage {need}")
    return found


def ordered(stage_list):
    """Stages in an order where each comes after the stages it needs."""
    by_name = {s.NAME: s for s in stage_list}
    result, seen = [], set()

    def visit(s, path=()):
        if s.NAME in seen:
            return
        if s.NAME in path:
            raise SystemExit(f"content: stages need each other in a circle: {' -> '.join(path + (s.NAME,))}")
        for need in s.INPUTS.needs:
            visit(by_name[need], path + (s.NAME,))
        seen.add(s.NAME)
        result.append(s)

    for s in stage_list:
        visit(s)
    return result


def hash_file(digest, path, label):
    digest.update(f"file {label}\n".encode())
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    digest.update(b"\n")


def tool_sources(own):
    """The tool's own files, save the stage modules and the code that a stage
    declares as its own (each stage hashes those)."""
    stage_dir = os.path.join(HERE, "stages")
    files = []
    for folder, dirs, names in os.walk(HERE):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__" and os.path.join(folder, d) not in own)
        for name in sorted(names):
            path = os.path.join(folder, name)
            if name.endswith(".py") and (folder != stage_dir or name == "__init__.py"):
                files.append(path)
    return files


def npm_versions(names, node_modules):
    versions = {}
    for name in names:
        path = os.path.join(node_modules, name, "package.json")
        try:
            with open(path, encoding="utf-8") as f:
                versions[name] = json.load(f)["version"]
        except FileNotFoundError:
            raise SystemExit(f"content: npm package {name} is not installed: run tools/setup") from None
    return versions


def debian_versions(names):
    if not names:
        return {}
    result = subprocess.run(
        ["dpkg-query", "-W", "-f=${Package} ${db:Status-Abbrev} ${Version}\n", *sorted(names)],
        capture_output=True, text=True)
    versions = {}
    for line in result.stdout.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1].startswith("ii"):
            versions[parts[0]] = parts[2]
    missing = sorted(set(names) - set(versions))
    if missing:
        raise SystemExit(f"content: Debian packages not installed: {' '.join(missing)}: run tools/setup")
    return versions


def hash_tree(digest, path, label_root):
    """A file, or every file of a folder in name order."""
    if os.path.isfile(path):
        hash_file(digest, path, os.path.relpath(path, label_root))
        return
    for folder, dirs, names in os.walk(path):
        dirs[:] = sorted(d for d in dirs if d != "__pycache__")
        for name in sorted(names):
            if not name.endswith(".pyc"):
                full = os.path.join(folder, name)
                hash_file(digest, full, os.path.relpath(full, label_root))


def stage_hashes(stage_list, node_modules, bin_dir):
    common = hashlib.sha256(f"format {FORMAT}\n".encode())
    own = {os.path.normpath(os.path.join(ROOT, p)) for s in stage_list for p in s.INPUTS.sources}
    for path in tool_sources(own):
        hash_file(common, path, os.path.relpath(path, HERE))
    npm = npm_versions(sorted({n for s in stage_list for n in s.INPUTS.npm}), node_modules)
    debian = debian_versions({n for s in stage_list for n in s.INPUTS.debian})
    resources = os.path.join(ROOT, "resources")
    hashes = {}
    for s in ordered(stage_list):
        digest = common.copy()
        hash_file(digest, s.SOURCE, "stage")
        for entry in sorted(s.INPUTS.resources):
            path = os.path.join(resources, entry)
            if not os.path.exists(path):
                raise SystemExit(f"content: stage {s.NAME} reads resources/{entry}, which does not exist")
            hash_tree(digest, path, resources)
        for entry in sorted(s.INPUTS.sources):
            path = os.path.join(ROOT, entry)
            if not os.path.exists(path):
                raise SystemExit(f"content: stage {s.NAME} reads {entry}, which does not exist")
            hash_tree(digest, path, ROOT)
        for name in sorted(s.INPUTS.npm):
            digest.update(f"npm {name} {npm[name]}\n".encode())
        for name in sorted(s.INPUTS.debian):
            digest.update(f"debian {name} {debian[name]}\n".encode())
        for need in sorted(s.INPUTS.needs):
            digest.update(f"needs {need} {hashes[need]}\n".encode())
        for name in sorted(s.INPUTS.programs):
            path = os.path.join(bin_dir, name)
            if not os.path.isfile(path):
                raise SystemExit(f"content: stage {s.NAME} runs {name}, which is not built: "
                                 "build the C++ code first (cmake --build --preset release)")
            hash_file(digest, path, f"program {name}")
        hashes[s.NAME] = digest.hexdigest()[:20]
    return hashes


def list_outputs(folder, stage_name):
    files = []
    for base, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            full = os.path.join(base, name)
            rel = os.path.relpath(full, folder).replace(os.sep, "/")
            if rel == STAGE_RECORD:
                continue
            entry = {"path": rel, "bytes": os.path.getsize(full), "stage": stage_name}
            size = png.image_size(full)
            if size:
                entry["width"], entry["height"] = size
            files.append(entry)
    return files


def build_stage(name, cache, key, stage_outputs, jobs, bin_dir):
    """The stage's cache folder and its file list, building it when absent.
    Runs in a process of its own, so that stages of Python work run side by
    side."""
    s = importlib.import_module(f"stages.{name}")
    folder = os.path.join(cache, f"content-{s.NAME}-{key}")
    record = os.path.join(folder, STAGE_RECORD)
    if os.path.isfile(record):
        os.utime(folder)
        with open(record, encoding="utf-8") as f:
            return folder, json.load(f)["files"], True
    os.makedirs(cache, exist_ok=True)
    work = tempfile.mkdtemp(prefix=f".content-{s.NAME}-{key}-", dir=cache)
    scratch = tempfile.mkdtemp(prefix=f"tamarind-content-{s.NAME}-")
    try:
        ctx = Context(s.NAME, work, scratch, ROOT, os.path.join(ROOT, "node_modules"), stage_outputs, jobs, emit, bin_dir)
        s.build(ctx)
        files = list_outputs(work, s.NAME)
        if not files:
            raise StageError("built no files")
        with open(os.path.join(work, STAGE_RECORD), "w", encoding="utf-8") as f:
            json.dump({"stage": s.NAME, "hash": key, "files": files}, f, indent=1)
        try:
            os.rename(work, folder)
        except OSError:
            # Another build finished the same stage first; theirs is as good.
            if not os.path.isfile(record):
                raise
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
        if os.path.isdir(work):
            shutil.rmtree(work, ignore_errors=True)
    return folder, files, False


def prune(cache, current):
    now = time.time()
    try:
        names = os.listdir(cache)
    except FileNotFoundError:
        return
    for name in names:
        path = os.path.join(cache, name)
        if name.startswith("content-") and name not in current:
            try:
                if now - os.path.getmtime(path) > CACHE_KEEP_SECONDS:
                    shutil.rmtree(path, ignore_errors=True)
            except OSError:
                pass


def read_manifest(out):
    try:
        with open(os.path.join(out, MANIFEST), encoding="utf-8") as f:
            return json.load(f)
    except (FileNotFoundError, ValueError):
        return None


def up_to_date(out, manifest, hashes):
    if not manifest or manifest.get("format") != FORMAT:
        return False
    if {k: v.get("hash") for k, v in manifest.get("stages", {}).items()} != hashes:
        return False
    for entry in manifest.get("files", []):
        path = os.path.join(out, entry["path"])
        try:
            if os.path.getsize(path) != entry["bytes"]:
                return False
        except OSError:
            return False
    return True


def sync(out, results, old_manifest):
    """Copies the stages' files into the build folder and removes the files
    that an earlier build put there and this one no longer makes."""
    copied = 0
    wanted = set()
    for folder, files in results:
        for entry in files:
            source = os.path.join(folder, entry["path"])
            target = os.path.join(out, entry["path"])
            wanted.add(entry["path"])
            try:
                a, b = os.stat(source), os.stat(target)
                if a.st_size == b.st_size and a.st_mtime_ns == b.st_mtime_ns:
                    continue
            except FileNotFoundError:
                pass
            os.makedirs(os.path.dirname(target), exist_ok=True)
            partial = target + ".partial"
            shutil.copy2(source, partial)
            os.replace(partial, target)
            copied += 1
    removed = 0
    for entry in (old_manifest or {}).get("files", []):
        if entry["path"] not in wanted:
            try:
                os.remove(os.path.join(out, entry["path"]))
                removed += 1
            except FileNotFoundError:
                pass
    return copied, removed


def write_manifest(out, hashes, results):
    files = sorted((e for _, fs in results for e in fs), key=lambda e: e["path"])
    stage_info = {}
    for name, key in hashes.items():
        mine = [e for e in files if e["stage"] == name]
        stage_info[name] = {"hash": key, "files": len(mine), "bytes": sum(e["bytes"] for e in mine)}
    manifest = {"format": FORMAT, "stages": stage_info, "files": files}
    path = os.path.join(out, MANIFEST)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".partial", "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    os.replace(path + ".partial", path)
    return files


def megabytes(n):
    return f"{n / 1e6:.1f} MB"


def main():
    parser = argparse.ArgumentParser(description="Builds the game's derived resources.")
    parser.add_argument("--preset", default="release", help="build folder under build/ (default: release)")
    parser.add_argument("--out", help="resources folder to fill (default: build/<preset>/resources)")
    parser.add_argument("--cache", default=default_cache(), help="cache folder (default: ~/.cache/tamarind)")
    parser.add_argument("--bin", help="the C++ build's programs (default: build/<preset>/bin)")
    parser.add_argument("--force", action="store_true", help="rebuild every stage, ignoring the cache")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()

    start = time.monotonic()
    out = os.path.abspath(args.out or os.path.join(ROOT, "build", args.preset, "resources"))
    stage_list = ordered(load_stages())
    bin_dir = os.path.abspath(args.bin or os.path.join(ROOT, "build", args.preset, "bin"))
    hashes = stage_hashes(stage_list, os.path.join(ROOT, "node_modules"), bin_dir)
    old_manifest = read_manifest(out)
    if not args.force and up_to_date(out, old_manifest, hashes):
        emit(f"content: up to date ({len(old_manifest['files'])} files, {len(hashes)} stages)")
        return 0
    if args.force:
        for s in stage_list:
            shutil.rmtree(os.path.join(args.cache, f"content-{s.NAME}-{hashes[s.NAME]}"), ignore_errors=True)

    # Stages run side by side, each once the stages it needs are done.
    results, folders, pending = {}, {}, list(stage_list)
    failures, built = [], 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, len(stage_list))) as pool:
        running = {}
        while pending or running:
            for s in list(pending):
                if all(n in folders for n in s.INPUTS.needs):
                    pending.remove(s)
                    needed = {n: folders[n] for n in s.INPUTS.needs}
                    running[pool.submit(build_stage, s.NAME, args.cache, hashes[s.NAME], needed, args.jobs, bin_dir)] = (
                        s, time.monotonic())
            if not running:
                break
            done, _ = concurrent.futures.wait(running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                s, began = running.pop(future)
                try:
                    folder, files, cached = future.result()
                except StageError as e:
                    failures.append(f"{s.NAME}: {e}")
                    pending.clear()
                    continue
                except Exception as e:  # a bug in a stage: show where
                    import traceback
                    traceback.print_exception(e)
                    failures.append(f"{s.NAME}: {type(e).__name__}: {e}")
                    pending.clear()
                    continue
                folders[s.NAME] = folder
                built += 0 if cached else 1
                results[s.NAME] = (folder, files)
                how = "from cache" if cached else f"built in {time.monotonic() - began:.1f} s"
                total = sum(e["bytes"] for e in files)
                emit(f"content: {s.NAME:<10} {len(files):>5} files {megabytes(total):>9}  {how}")
    if failures:
        for failure in failures:
            emit(f"content: FAILED {failure}")
        return 1

    ordered_results = [results[s.NAME] for s in stage_list]
    copied, removed = sync(out, ordered_results, old_manifest)
    files = write_manifest(out, hashes, ordered_results)
    prune(args.cache, {f"content-{n}-{k}" for n, k in hashes.items()})
    size = megabytes(sum(e["bytes"] for e in files))
    emit(f"content: {len(stage_list)} stages ({built} built, {len(stage_list) - built} from cache), {len(files)} files, "
         f"{size}, {copied} copied, {removed} removed, {time.monotonic() - start:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
