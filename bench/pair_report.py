#!/usr/bin/env python3
"""Pairs each benchmark with its _Reference twin in a Google Benchmark JSON file (medians when
the run has repetitions) and prints a Markdown table: case, reference, ours, ratio."""
import json
import sys


def medians(path):
    with open(path) as f:
        data = json.load(f)
    times = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b["run_name"] if "run_name" in b else b["name"]
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b.get("time_unit", "ns")]
        times[name] = (b["real_time"] * scale, b)
    return data["context"], times


def show(ns):
    for unit, size in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= size:
            return f"{ns / size:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    context, times = medians(sys.argv[1])
    print(f"| case | reference | ours | ratio |")
    print(f"|---|---:|---:|---:|")
    for name, (ours, _) in times.items():
        if "_Reference" in name:
            continue
        twin = name.replace("/", "_Reference/", 1) if "/" in name else name + "_Reference"
        if twin not in times:
            continue
        reference = times[twin][0]
        print(f"| `{name}` | {show(reference)} | {show(ours)} | {reference / ours:.1f} × |")
    print()
    for name, (ns, b) in times.items():
        if "bytes_per_second" in b:
            print(f"- `{name}`: {show(ns)}, {b['bytes_per_second'] / 1e9:.2f} GB/s")
        for key in ("upload_bytes_per_frame", "changed_bytes_per_frame", "upload_to_changed", "stamps_per_frame"):
            if key in b:
                print(f"- `{name}`: {key} = {b[key]:.4g}")


if __name__ == "__main__":
    main()
