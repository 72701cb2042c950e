#!/usr/bin/env python3
"""Runs a program in a real window on a private X server, clicks, and takes
screenshots: the harness of the window tests.

As a library:

    from run_window_test import WindowHarness
    with WindowHarness(["build/release/bin/tamarind", "--data-dir", tmp], out_dir="shots") as w:
        w.wait_window()
        w.shot("menu.png")
        w.click(270, 700)
        w.key("Escape")
        status = w.stop()          # asks the program to quit, then waits

As a program, the same as steps in order:

    run_window_test.py --out shots --step wait:1 --step shot:menu.png --step click:270,700 \\
        -- build/release/bin/tamarind --data-dir /tmp/d

It starts Xvfb on a free display (Xvfb picks it), waits for the program's
window with xdotool, sends pointer and key events with xdotool and saves
screenshots with ImageMagick's import. Whatever happens, everything it started
is ended, and every wait is bounded.
"""

import argparse
import atexit
import os
import signal
import subprocess
import sys
import time

DEFAULT_SCREEN = "1200x2100x24"
DEFAULT_TIMEOUT = 120.0  # the whole run, in seconds
COMMAND_TIMEOUT = 20.0  # one xdotool or import call
QUIT_GRACE = 10.0  # from the polite request to quit to SIGKILL


class WindowTestError(Exception):
    pass


class WindowHarness:
    def __init__(self, program, out_dir=".", screen=DEFAULT_SCREEN, timeout=DEFAULT_TIMEOUT, env=None):
        self.program = list(program)
        self.out_dir = out_dir
        self.screen = screen
        self.deadline = time.monotonic() + timeout
        self.extra_env = dict(env or {})
        self.xvfb = None
        self.process = None
        self.display = None
        self.window = None
        self.log_path = os.path.join(out_dir, "program.log")
        self._log = None

    # Lifetime

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def remaining(self):
        left = self.deadline - time.monotonic()
        if left <= 0:
            raise WindowTestError("the window test ran out of time")
        return left

    def start(self):
        os.makedirs(self.out_dir, exist_ok=True)
        atexit.register(self.stop)
        self._start_xvfb()
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        # No sound card on a test machine, and no noise from a test.
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        env.update(self.extra_env)
        self._log = open(self.log_path, "wb")
        try:
            self.process = subprocess.Popen(self.program, env=env, stdin=subprocess.DEVNULL, stdout=self._log,
                                            stderr=subprocess.STDOUT, start_new_session=True)
        except OSError as e:
            self.stop()
            raise WindowTestError(f"cannot start {self.program[0]}: {e}") from None

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
        except OSError as e:
            raise WindowTestError(f"cannot start Xvfb ({e}): run tools/setup") from None
        finally:
            os.close(write_end)
        # Xvfb writes the display number it chose once it accepts clients.
        number = b""
        end = time.monotonic() + min(30.0, self.remaining())
        os.set_blocking(read_end, False)
        while time.monotonic() < end and not number.endswith(b"\n"):
            if self.xvfb.poll() is not None:
                break
            try:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
            except BlockingIOError:
                time.sleep(0.02)
        os.close(read_end)
        if not number.strip().isdigit():
            self._end(self.xvfb)
            self.xvfb = None
            raise WindowTestError("Xvfb did not start")
        self.display = f":{number.strip().decode()}"

    def stop(self):
        """Asks the program to quit (SIGTERM, which SDL turns into a quit
        event), kills it after a grace period, then ends the X server.
        Returns the program's exit status (negative: the signal that ended it)."""
        status = None
        if self.process is not None:
            status = self._end(self.process, grace=QUIT_GRACE)
            self.process = None
        if self.xvfb is not None:
            self._end(self.xvfb, grace=5.0)
            self.xvfb = None
        if self._log is not None:
            self._log.close()
            self._log = None
        return status

    @staticmethod
    def _end(process, grace=5.0):
        if process.poll() is None:
            try:
                process.send_signal(signal.SIGTERM)
                return process.wait(timeout=grace)
            except subprocess.TimeoutExpired:
                pass
            # Whatever it started goes too: it leads a process group of its own.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        return process.wait()

    def exit_status(self):
        """The program's status if it has ended by itself, else None."""
        return None if self.process is None else self.process.poll()

    # Steps

    def _xdotool(self, *args, timeout=COMMAND_TIMEOUT):
        env = dict(os.environ, DISPLAY=self.display)
        try:
            result = subprocess.run(["xdotool", *map(str, args)], env=env, capture_output=True, text=True,
                                    timeout=min(timeout, self.remaining()))
        except subprocess.TimeoutExpired:
            raise WindowTestError(f"xdotool {' '.join(map(str, args))} timed out") from None
        if result.returncode != 0:
            raise WindowTestError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
        return result.stdout

    def wait_window(self, timeout=60.0):
        """Waits until the program shows a window; returns its id."""
        limit = min(timeout, self.remaining())
        end = time.monotonic() + limit
        while time.monotonic() < end:
            status = self.exit_status()
            if status is not None:
                raise WindowTestError(f"{self.program[0]} ended with status {status} before showing a window "
                                      f"(its output: {self.log_path})")
            try:
                found = self._xdotool("search", "--sync", "--onlyvisible", "--pid", self.process.pid,
                                      timeout=min(2.0, max(0.1, end - time.monotonic())))
                self.window = found.split()[0]
                return self.window
            except WindowTestError:
                time.sleep(0.1)
        raise WindowTestError(f"no window from {self.program[0]} within {limit:.0f} s (its output: {self.log_path})")

    def _target(self):
        if self.window is None:
            self.wait_window()
        return self.window

    def click(self, x, y, button=1):
        """A click at (x, y) pixels from the window's top left."""
        self._xdotool("mousemove", "--window", self._target(), "--sync", x, y, "click", button)

    def press(self, x, y, button=1):
        self._xdotool("mousemove", "--window", self._target(), "--sync", x, y, "mousedown", button)

    def move(self, x, y):
        self._xdotool("mousemove", "--window", self._target(), "--sync", x, y)

    def release(self, x, y, button=1):
        self._xdotool("mousemove", "--window", self._target(), "--sync", x, y, "mouseup", button)

    def key(self, name):
        """A key by its X name: Escape, Return, BackSpace, a, ..."""
        self._xdotool("key", "--window", self._target(), name)

    def type(self, text):
        self._xdotool("type", "--window", self._target(), "--delay", "20", text)

    def wait(self, seconds):
        time.sleep(min(seconds, self.remaining()))

    def shot(self, name):
        """Saves a screenshot of the window into the output folder (or to a
        path with a folder of its own); returns its path."""
        path = name if os.path.dirname(name) else os.path.join(self.out_dir, name)
        window = self._target()
        env = dict(os.environ, DISPLAY=self.display)
        try:
            subprocess.run(["import", "-window", window, path], env=env, check=True, capture_output=True,
                           timeout=min(COMMAND_TIMEOUT, self.remaining()))
        except subprocess.TimeoutExpired:
            raise WindowTestError(f"screenshot {path} timed out") from None
        except subprocess.CalledProcessError as e:
            raise WindowTestError(f"screenshot {path} failed: {e.stderr.decode(errors='replace').strip()}") from None
        return path


def run_steps(harness, steps):
    for step in steps:
        kind, _, value = step.partition(":")
        if kind == "wait":
            harness.wait(float(value))
        elif kind == "window":
            harness.wait_window(float(value) if value else 60.0)
        elif kind in ("click", "press", "move", "release"):
            x, y = (int(v) for v in value.split(","))
            getattr(harness, kind)(x, y)
        elif kind == "key":
            harness.key(value)
        elif kind == "type":
            harness.type(value)
        elif kind == "shot":
            print(harness.shot(value))
        else:
            raise WindowTestError(f"unknown step {step!r}")


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Runs a program on a private X server and steers it.",
        epilog="Steps: window[:SECONDS], wait:SECONDS, click:X,Y, press:X,Y, move:X,Y, release:X,Y, key:NAME, "
               "type:TEXT, shot:FILE. The window is waited for before the first step that needs it.")
    parser.add_argument("--out", default=".", help="folder for screenshots and the program's output")
    parser.add_argument("--screen", default=DEFAULT_SCREEN, help=f"X screen, WxHxDEPTH (default {DEFAULT_SCREEN})")
    parser.add_argument("--timeout", type=float, default=DEFAULT_TIMEOUT, help="seconds for the whole run")
    parser.add_argument("--step", action="append", default=[], help="a step; repeat for more")
    parser.add_argument("program", nargs=argparse.REMAINDER, help="-- PROGRAM ARGS...")
    args = parser.parse_args(argv)
    # A harness ended from outside (a time-out of the test runner) still ends what it started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    signal.signal(signal.SIGHUP, lambda *_: sys.exit(128 + signal.SIGHUP))
    program = args.program[1:] if args.program[:1] == ["--"] else args.program
    if not program:
        parser.error("no program given (put it after --)")
    try:
        with WindowHarness(program, out_dir=args.out, screen=args.screen, timeout=args.timeout) as harness:
            harness.wait_window()
            run_steps(harness, args.step)
            status = harness.stop()
    except WindowTestError as e:
        print(f"window test: {e}", file=sys.stderr)
        return 1
    if status not in (0, None):
        print(f"window test: {program[0]} exited with status {status} (its output: {harness.log_path})",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
