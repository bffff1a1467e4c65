#!/usr/bin/env python3
"""The benchmark report: medians of every benchmark, the COMPARE speed-up and the program's
peak memory, each against the figure we hold ourselves to. Fails when a benchmark stopped
with an error (a wrong result or a broken prefix), not when a figure is missed."""
import json
import os
import sys

# (benchmark, what it measures, target in ms or None)
ROWS = [
    ("BM_Inventory_FirstRun", "Inventory at program start (reads system.reg)", 100),
    ("BM_Inventory_Again", "Inventory again (RESET, colour, new name)", 100),
    ("BM_Compare_CommonCourses", "COMPARE 8 x 32,767 courses", 50),
    ("BM_Compare_DirectSearch", "COMPARE by direct search", None),
    ("BM_Compare_ReadingLists", "COMPARE with reading the 8 lists", 50),
    ("BM_WhoLacksWhat_Table", "Who lacks what table, 8 x 32,767 courses", None),
    ("BM_WhoLacksWhat_Open", "Who lacks what: lists read, window filled, painted", 100),
    ("BM_WhoLacksWhat_SortColumn", "Who lacks what: a column sorted and painted", 50),
    ("BM_WhoLacksWhat_FilterKey_8x32767", "Who lacks what: a key in the filter, 8 x 32,767", 50),
    ("BM_WhoLacksWhat_FilterKey_2x25000", "Who lacks what: a key in the filter, 2 x 25,000", None),
    ("BM_WhoLacksWhat_FilterKey_2x100000", "Who lacks what: a key in the filter, 2 x 100,000", 200),
    ("BM_CourseWindowLoad", "Course window load", 30),
    # The figure of 30 ms is for the load sequence above; this adds making and painting the
    # window and repainting the main window behind it, disabled.
    ("BM_CourseWindow_Open", "Course window made, loaded and painted, offscreen", None),
    ("BM_ExportCourseKey", "Export of the Courses key", None),
    ("BM_ExportCourseKey_ReadingHive", "Export of the Courses key, reading system.reg", None),
    ("BM_PrefixScan_50x20MB", "Prefix scan, 50 x 20 MB prefixes with the game", 300),
    ("BM_PrefixScan_50x20MB_NoGame", "Prefix scan, 50 x 20 MB prefixes, none has it", None),
    ("BM_ExportKeyOfManyValues", "Export of one key of 100,000 values", None),
    ("BM_MainWindow_FormLoad", "Main window Form_Load, offscreen", 300),
    ("BM_MainWindow_Start", "Program start to painted main window, offscreen", 300),
    ("BM_Import_8x32767", "Import of 8 received lists x 32,767 courses", 200),
    ("BM_Import_8x32767_Replacing", "Import of the same 8 lists again, each replacing", 200),
    # Through the main window: its progress, the stored lists read again; the window's longest
    # wait for an event-loop turn is the counter longest_stall_ms (held to 100 ms).
    ("BM_Import_5000SmallLists", "Import of 5,000 small lists from the main window", 5000),
    ("BM_LibraryCheck_Warm", "Library check, 5,000 courses, files cached", 1000),
    ("BM_LibraryCheck_Cold", "Library check, 5,000 courses, cache dropped", 3000),
    ("BM_FetchPlan", "Fetch plan, 5,000 courses, 2,000 libraries", 50),
    ("BM_FetchPlan_Recount", "Fetch plan by recounting every gain each step", None),
    # The check above, opened from the menu on its thread, both tables filled and painted.
    ("BM_LibraryCheck_Window", "Library check window from the menu, offscreen", None),
]
SPEED_UP_TARGET = 100
# The longest wait between two turns of the event loop while many lists are imported.
STALL_TARGET_MS = 100
PEAK_MEMORY_TARGET_MB = 80
CHECK_PEAK_MEMORY_TARGET_MB = 120


def load(paths):
    medians, errors, loads = {}, [], []
    for path in paths:
        try:
            with open(path, encoding="utf-8") as file:
                text = file.read()
            if not text.strip():
                continue  # the filter left none of that program's benchmarks
            data = json.loads(text)
            loads.append(data.get("context", {}).get("load_avg", []))
        except FileNotFoundError:
            continue  # the filter left none of that program's benchmarks
        except ValueError as error:
            errors.append(f"{path}: {error}")
            continue
        for run in data.get("benchmarks", []):
            name = run.get("run_name", run["name"]).split("/")[0]
            if run.get("error_occurred"):
                errors.append(f"{name}: {run.get('error_message', 'error')}")
            elif run.get("aggregate_name") == "median":
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
                medians[name] = (run["real_time"] * scale, run["cpu_time"] * scale, run)
    return medians, errors, loads


def verdict(value, target, below=True):
    if target is None or value is None:
        return ""
    return "ok" if (value < target if below else value >= target) else "MISSED"


def main():
    core, ui, peak_file = sys.argv[1:4]
    medians, errors, loads = load([core, ui] + sys.argv[4:5])
    print()
    for averages in loads:
        if averages:
            print("Machine load (1, 5, 15 minutes) as a benchmark program started: "
                  + ", ".join(f"{a:.1f}" for a in averages) + f" on {os.cpu_count()} cores")
    print(f"{'Median of the repetitions':<50} {'wall':>10} {'CPU':>10}   target")
    for name, label, target in ROWS:
        if name not in medians:
            continue
        wall, cpu, _ = medians[name]
        goal = f"< {target} ms  {verdict(wall, target)}" if target else ""
        how = medians[name][2].get("label", "")
        print(f"{label:<50} {wall:>7.1f} ms {cpu:>7.1f} ms   {goal}" + (f"  ({how})" if how else ""))

    many = medians.get("BM_Import_5000SmallLists")
    if many and "longest_stall_ms" in many[2]:
        stall = many[2]["longest_stall_ms"]
        print(f"{'Longest wait for the window while importing 5,000':<50} {stall:>7.1f} ms {'':>10}   "
              f"< {STALL_TARGET_MS} ms  {verdict(stall, STALL_TARGET_MS)}")

    fast, direct = medians.get("BM_Compare_CommonCourses"), medians.get("BM_Compare_DirectSearch")
    if fast and direct:
        wall_ratio, cpu_ratio = direct[0] / fast[0], direct[1] / fast[1]
        matching = fast[2].get("matching")
        print(f"{'COMPARE speed-up over the direct search':<50} {wall_ratio:>8.0f} x {cpu_ratio:>8.0f} x"
              f"   >= {SPEED_UP_TARGET} x  {verdict(wall_ratio, SPEED_UP_TARGET, below=False)}"
              f"  (identical results: {int(matching) if matching else '?'} courses)")

    plan, recount = medians.get("BM_FetchPlan"), medians.get("BM_FetchPlan_Recount")
    if plan and recount:
        print(f"{'Fetch plan speed-up over the recount':<50} {recount[0] / plan[0]:>8.0f} x "
              f"{recount[1] / plan[1]:>8.0f} x   (the same plan: {int(plan[2].get('steps', 0))} steps)")

    try:
        with open(peak_file, encoding="utf-8") as file:
            lines = [line.strip() for line in file if line.strip()]
        peak_mb = int(lines[-1]) / 1024
        status = next((line for line in lines if "status" in line or "signal" in line), "")
        note = "" if "124" in status else f"  (the program ended by itself: {status or 'status 0'})"
        print(f"{'Peak memory of the program on the prefix':<50} {peak_mb:>7.1f} MB {'':>10}   "
              f"< {PEAK_MEMORY_TARGET_MB} MB  {verdict(peak_mb, PEAK_MEMORY_TARGET_MB)}{note}")
    except (OSError, ValueError, IndexError) as error:
        errors.append(f"peak memory: {error}")

    check = medians.get("BM_LibraryCheck_Window")
    if check and "peak_rss_MB" in check[2]:
        peak_mb = check[2]["peak_rss_MB"]
        print(f"{'Peak memory of the program through a library check':<50} {peak_mb:>7.1f} MB {'':>10}   "
              f"< {CHECK_PEAK_MEMORY_TARGET_MB} MB  {verdict(peak_mb, CHECK_PEAK_MEMORY_TARGET_MB)}")

    print("\nwall: elapsed time, what the player waits; CPU: the process's own time. On a busy machine")
    print("wall exceeds CPU by the time other work held the cores.")
    for error in errors:
        print(f"ERROR {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
