#!/usr/bin/env python3
"""Cold start of Quillo to its main window shown, against starting and quitting a bare Qt
widgets program (bench/bare_widgets.cpp) on the same machine.

Usage: bench/coldstart.py BUILD_DIR [RUNS]

The program folder is a fresh copy of the build's data (QUILLO_HOME) whose settings hide the
information window that otherwise stays up to ten seconds before the main window, as a
user who has turned it off starts the program; with the window the start is its wait.

Quillo runs with QUILLO_QUIT_WHEN_SHOWN, which prints "window shown" a fixed settle
time (1500 ms, app/QuilloProgram.cpp) after the window was shown; that time is taken off.
Both run on the offscreen platform, each RUNS times after one warm-up run that fills the
file cache; the medians are compared (goal: ratio at most 3)."""
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SETTLE = 1.5


def bare(program, env):
    start = time.monotonic()
    subprocess.run([program], env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.monotonic() - start


def quillo(program, env):
    start = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    for line in process.stdout:
        if "window shown" in line:
            shown = time.monotonic() - start - SETTLE
            break
    else:
        raise SystemExit("Quillo did not show its main window")
    process.wait()
    return shown


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    home = pathlib.Path(tempfile.mkdtemp(prefix="quillo-coldstart-"))
    try:
        program_folder = home / "program"
        shutil.copytree(pathlib.Path(__file__).resolve().parent.parent / "resources",
                        program_folder)
        (program_folder / "User").mkdir()
        (program_folder / "User/User.INI").write_text("[Startup]\nHideSplash=1\n")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QUILLO_AUDIO="null",
                   QUILLO_QUIT_WHEN_SHOWN="1", TMPDIR=str(home),
                   QUILLO_HOME=str(program_folder) + "/",
                   XDG_CONFIG_HOME=str(home / "config"), XDG_DATA_HOME=str(home / "data"))
        results = {}
        for name, measure, program in (("bare Qt widgets", bare, build / "bin/bare_widgets"),
                                       ("Quillo", quillo, build / "bin/Quillo")):
            measure(str(program), env)  # warm-up
            times = [measure(str(program), env) for _ in range(runs)]
            results[name] = statistics.median(times)
            print(f"{name}: median {results[name] * 1000:.0f} ms over {runs} runs "
                  f"(min {min(times) * 1000:.0f}, max {max(times) * 1000:.0f})")
        print(f"ratio: {results['Quillo'] / results['bare Qt widgets']:.2f} (goal <= 3)")
    finally:
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
