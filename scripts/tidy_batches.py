#!/usr/bin/env python3
"""Runs clang-tidy over the sources of src/, tools/ and tests/ in a compile database, a batch of sources at a time.

Most of clang-tidy's time goes into parsing and walking the standard library and our own headers, again for every
source that includes them. So sources that are compiled alike are checked together, as one unit that includes each of
them in turn, and each header is walked once for a batch rather than once for each source.

Two sources may not compile as one unit: both define the same name in their anonymous namespaces, say. So the compiler
first reads the batch up to its first error, which costs a fraction of a check, and the batch is cut before the source
that failed; that source begins the next batch. A source that fails even first in its batch is checked alone, where its
errors are reported as they stand. A unit that compiles but meets a compiler warning or error under clang-tidy is split
in two, down to single sources, so every source is checked and nothing that only the batch caused is reported. Sources
that define macros or use a namespace at file scope could change how the sources after them read, so they are checked
alone.

Usage: tidy_batches.py BUILD_DIR CONFIG_FILE [PATH...]
Checks the sources below the paths, or all of them. Prints each finding once, a count for each check and the time, and
exits with 1 if there is any finding. When the checking itself fails (its scratch files cannot be written, as on a full
disk, or clang-tidy stops on a source without a word of why), it says so and exits with 2: then nothing is known of the
sources.
"""

import concurrent.futures
import itertools
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time
import traceback

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OURS = re.compile(rf"^{re.escape(ROOT)}/(src|tools|tests)/")
ALONE = re.compile(r"^\s*#\s*define\b|^using namespace\b", re.MULTILINE)
# The first line of a diagnostic: where, how bad, what, and the check that found it.
DIAGNOSTIC = re.compile(r"^(/[^:\s]+):(\d+):(\d+): (warning|error|fatal error): (.*?)(?: \[([\w.,-]+)\])?$")
BATCH_SIZE = int(os.environ.get("TIDY_BATCH", "32"))
JOBS = int(os.environ.get("TIDY_JOBS", str(os.cpu_count() or 8)))


class CheckFailed(Exception):
    """The checking itself went wrong, not the code it checks."""


def compile_arguments(entry):
    """The compiler's arguments for an entry, without its source and its output."""
    arguments = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    if os.path.basename(arguments[0]) == "ccache":
        arguments = arguments[1:]
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument not in ("-c", entry["file"]) and not argument.startswith("-o"):
            kept.append(argument)
    return kept


def read_sources(build, wanted):
    """Our sources in the database below the wanted paths, each once, grouped by the arguments that compile them."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
        entries = json.load(database)
    groups, seen = {}, set()
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if not OURS.match(path) or path in seen or not any(path == p or path.startswith(p + "/") for p in wanted):
            continue
        seen.add(path)
        arguments = compile_arguments(entry)
        groups.setdefault((entry["directory"], tuple(arguments)), []).append(path)
    return groups


def unbuilt(groups, wanted):
    """The tracked sources below the wanted paths that the build does not compile, and so are not checked."""
    listed = subprocess.run(["git", "ls-files", "-z", "--", "src/*.cpp", "tools/*.cpp", "tests/*.cpp"], cwd=ROOT,
                            capture_output=True, text=True, check=True).stdout.split("\0")
    built = {path for paths in groups.values() for path in paths}
    tracked = (os.path.join(ROOT, name) for name in listed if name)
    return sorted(path for path in tracked if path not in built and any(path.startswith(p + "/") for p in wanted))


def make_batches(groups):
    """Batches of sources compiled alike. A folder's sources often share names in their anonymous namespaces, so each
    batch takes sources from across the tree rather than a folder at a time."""
    batches = []
    for (directory, arguments), paths in groups.items():
        together = []
        for path in sorted(paths):
            with open(path, encoding="utf-8", errors="replace") as source:
                alone = ALONE.search(source.read())
            if alone:
                batches.append((directory, arguments, [path]))
            else:
                together.append(path)
        count = -(-len(together) // BATCH_SIZE)
        batches.extend((directory, arguments, together[start::count]) for start in range(count))
    return batches


class Runner:
    def __init__(self, build, config, scratch):
        self.build, self.config, self.scratch = build, config, scratch
        self.numbers = itertools.count(1)
        self.checks = itertools.count(1)

    def unit(self, directory, arguments, paths):
        """A database of one entry that compiles the sources as one unit, and the unit's path."""
        folder = os.path.join(self.scratch, str(next(self.numbers)))
        os.mkdir(folder)
        if len(paths) == 1:
            main = paths[0]
        else:
            main = os.path.join(folder, "batch.cpp")
            with open(main, "w", encoding="utf-8") as unit:
                unit.writelines(f'#include "{path}"\n' for path in paths)
        entry = {"directory": directory, "file": main, "arguments": [*arguments, "-c", main]}
        with open(os.path.join(folder, "compile_commands.json"), "w", encoding="utf-8") as database:
            json.dump([entry], database)
        return folder, main

    def first_clash(self, directory, arguments, paths):
        """The position of the first source that does not compile after those before it, or None when all do. The
        compiler stops at its first error, so this costs a fraction of a check."""
        _, main = self.unit(directory, arguments, paths)
        command = [*arguments, "-fsyntax-only", "-ferror-limit=1", main]
        result = subprocess.run(command, cwd=directory, capture_output=True, text=True, check=False)
        if result.returncode == 0:
            return None
        included = re.search(rf"{re.escape(main)}:(\d+):", result.stderr)
        return int(included.group(1)) - 1 if included else 0

    def tidy(self, directory, arguments, paths):
        """Checks the sources as one unit. Returns the diagnostics, or None when they do not compile together."""
        folder, main = self.unit(directory, arguments, paths)
        next(self.checks)
        command = ["clang-tidy-19", "-p", folder, f"--config-file={self.config}", "--quiet", main]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
        found = parse(result.stdout, main)
        compiler = [check for _, check in found if check is None or check.startswith("clang-diagnostic-")]
        broken = result.returncode < 0 or compiler
        if broken and len(paths) > 1:
            return None
        if result.returncode != 0 and not found:
            raise CheckFailed(f"clang-tidy stopped with {result.returncode} on {', '.join(paths)}:\n{result.stdout}")
        return found

    def run(self, directory, arguments, paths):
        """Checks the longest run of the batch's first sources that compiles as one unit. Returns its diagnostics and
        the sources still to check, which may be split further."""
        clash = self.first_clash(directory, arguments, paths) if len(paths) > 1 else None
        if clash is None:
            found = self.tidy(directory, arguments, paths)
            if found is not None:
                return found, []
            half = len(paths) // 2
            return [], [paths[:half], paths[half:]]
        head = max(clash, 1)
        found = self.tidy(directory, arguments, paths[:head])
        if found is None:
            return [], [paths[: head // 2], paths[head // 2 : head], paths[head:]]
        return found, [paths[head:]]


def parse(output, unit):
    """Splits clang-tidy's output into (text, check) per diagnostic, notes and excerpts included. The lines that
    include a batch's sources are not .cpp files included by mistake, so their finding is dropped."""
    found, current = [], None
    for line in output.splitlines():
        if line.startswith("Suppressed ") or line.startswith("Use -header-filter") or line.endswith("generated."):
            continue
        match = DIAGNOSTIC.match(line)
        if match:
            dropped = match.group(1) == unit and match.group(6) == "bugprone-suspicious-include"
            current = None if dropped else [line]
            if current is not None:
                found.append((current, match.group(6)))
        elif current is not None:
            current.append(line)
    return [("\n".join(lines), check) for lines, check in found]


def check(runner, pool, batches):
    findings, jobs = {}, {}
    for batch in batches:
        jobs[pool.submit(runner.run, *batch)] = batch
    while jobs:
        done, _ = concurrent.futures.wait(jobs, return_when=concurrent.futures.FIRST_COMPLETED)
        for future in done:
            directory, arguments, _ = jobs.pop(future)
            found, rest = future.result()
            for part in rest:
                if part:
                    jobs[pool.submit(runner.run, directory, arguments, part)] = (directory, arguments, part)
            for text, name in found:
                findings.setdefault(text.split("\n", 1)[0], (text, name))
    return findings


def main():
    # A Python error exits with 1 too, which would read as findings.
    try:
        return check_all()
    except (CheckFailed, OSError, subprocess.SubprocessError) as failure:
        print(f"error: the check itself failed, so the sources' findings are unknown: {failure}", file=sys.stderr)
    except Exception:  # pylint: disable=broad-except
        traceback.print_exc()
        print("error: the check itself failed, so the sources' findings are unknown", file=sys.stderr)
    return 2


def check_all():
    build, config, *paths = sys.argv[1:]
    wanted = [os.path.abspath(path).rstrip("/") for path in paths] or [ROOT]
    start = time.monotonic()
    groups = read_sources(build, wanted)
    for path in unbuilt(groups, wanted):
        print(f"note: {os.path.relpath(path, ROOT)} is not compiled by {build}, so it is not checked")
    batches = make_batches(groups)
    sources = sum(len(paths) for _, _, paths in batches)
    with tempfile.TemporaryDirectory(prefix="tidy-") as scratch:
        runner = Runner(build, config, scratch)
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            findings = check(runner, pool, batches)
    seconds = round(time.monotonic() - start)
    for _, (text, _) in sorted(findings.items()):
        print(text)
    counts = {}
    for _, name in findings.values():
        counts[name or "no check"] = counts.get(name or "no check", 0) + 1
    for name, count in sorted(counts.items(), key=lambda item: -item[1]):
        print(f"{count:5} {name}")
    runs = next(runner.checks) - 1
    print(f"clang-tidy: {sources} sources in {runs} runs, {len(findings)} findings, {seconds} s")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
