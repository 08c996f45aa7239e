#!/usr/bin/env python3
"""Sums the seconds of a build's steps by part, from ninja's log.

    scripts/build-times.py [build folder]     (default: build/)

Parts: libraries (and the program), tests, header check, source check,
benchmarks, fuzz harnesses; compiles and the other steps (links, moc, rcc,
copies) apart. A folder's clang build of the fuzz harnesses (clang-check/,
made by one of the tests) is summed as a part of its own. Only the last run
of each output counts, so a log of several builds gives the cost of the
build as it stands.
"""
import os
import sys


def part_of(output):
    if "zz_header_check_" in output:
        return "header check"
    if "_standalone.dir/" in output:
        return "source check"
    if output.startswith("bench/"):
        return "benchmarks"
    if output.startswith("fuzz/"):
        return "fuzz harnesses"
    if output.startswith("tests/"):
        return "tests"
    return "libraries"


def read_log(path):
    """Output -> (start ms, end ms, command hash) of its last run."""
    steps = {}
    with open(path) as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            steps[fields[3]] = (int(fields[0]), int(fields[1]), fields[4] if len(fields) > 4 else "")
    # A step with several outputs (moc, a link and its debug file) has a
    # line for each: count it once, under its first output.
    seen = set()
    unique = {}
    for output, step in sorted(steps.items()):
        if step not in seen:
            seen.add(step)
            unique[output] = step
    return unique


def summarise(steps, forced_part=None):
    sums = {}
    for output, (start, end, _) in steps.items():
        if output.endswith("cmake.verify_globs") or output == "build.ninja":
            continue
        part = forced_part or part_of(output)
        kind = "compile" if output.endswith(".o") else "other"
        entry = sums.setdefault(part, {"compile": 0.0, "other": 0.0, "steps": 0})
        entry[kind] += (end - start) / 1000.0
        entry["steps"] += 1
    return sums


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    sums = summarise(read_log(os.path.join(build, ".ninja_log")))
    clang_log = os.path.join(build, "clang-check", ".ninja_log")
    if os.path.exists(clang_log):
        sums.update(summarise(read_log(clang_log), "fuzz harnesses with clang (a test)"))
    order = ["libraries", "tests", "header check", "source check", "benchmarks",
             "fuzz harnesses", "fuzz harnesses with clang (a test)"]
    print(f"{'part':36} {'compile s':>10} {'other s':>9} {'steps':>6}")
    total = {"compile": 0.0, "other": 0.0, "steps": 0}
    for part in order:
        if part not in sums:
            continue
        entry = sums[part]
        print(f"{part:36} {entry['compile']:10.0f} {entry['other']:9.0f} {entry['steps']:6d}")
        if part in order[:6]:
            for key in total:
                total[key] += entry[key]
    print(f"{'build (all but the clang test)':36} {total['compile']:10.0f} {total['other']:9.0f} {total['steps']:6d}")


if __name__ == "__main__":
    main()
