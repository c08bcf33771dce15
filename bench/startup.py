#!/usr/bin/env python3
"""Start-up of the real program, measured from outside in a private Xvfb.

Each run starts the binary and polls the X server's screen until the canvas
shows its first paint: white ground where nothing is drawn and the black
level space axis through the origin. The time from just before the process
is started to that moment is the start-up; the process's peak resident set
(VmHWM) is read at that moment and once more a moment later, and the larger
is its peak memory. Prints the medians: "<milliseconds> <megabytes>".

Usage: startup.py PROGRAM [RUNS]
"""
import ctypes
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

# The canvas in the window's content area, which the menu bar tops; the
# window's place on the screen is found once, in the warm-up run.
CANVAS_IN_CONTENT = (33, 35)
CONTENT_WIDTH, CONTENT_HEIGHT = 894, 781
# Canvas points of the start state: (600, 20) lies between two circles, away
# from every axis and text; (340, 399) lies on the level black space axis,
# 2 pixels wide on rows 399 and 400.
WHITE_AT = (600, 20)
BLACK_AT = (340, 399)
TIMEOUT_S = 20


def start_xvfb():
    read_end, write_end = os.pipe()
    log = open(os.devnull, "w")
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-br", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=log, stderr=log)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            xvfb.kill()
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


class Screen:
    def __init__(self, display_name):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x = x
        self.display = x.XOpenDisplay(display_name.encode())
        if not self.display:
            sys.exit("cannot open display " + display_name)
        self.root = x.XDefaultRootWindow(self.display)
        self.canvas_left = self.canvas_top = None
        self.display_name = display_name

    def find_canvas(self):
        """Places the canvas on the screen once the main window is mapped."""
        tree = subprocess.run(["xwininfo", "-display", self.display_name, "-root", "-tree"],
                              capture_output=True, text=True).stdout
        # A line such as: 0x200006 "Sarvik Diagram": ("sarvik-diagram" ...)  894x800+193+112  +193+112
        # Qt makes helper windows of the same name, so the width picks the main one.
        for line in tree.splitlines():
            match = re.search(r'"Sarvik Diagram":.*\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$', line)
            if match and int(match.group(1)) == CONTENT_WIDTH:
                menu_height = int(match.group(2)) - CONTENT_HEIGHT
                self.canvas_left = int(match.group(3)) + CANVAS_IN_CONTENT[0]
                self.canvas_top = int(match.group(4)) + menu_height + CANVAS_IN_CONTENT[1]
                return True
        return False

    def pixel(self, canvas_point):
        z_pixmap, all_planes = 2, 0xFFFFFFFF
        image = self.x.XGetImage(self.display, self.root, self.canvas_left + canvas_point[0],
                                 self.canvas_top + canvas_point[1], 1, 1, all_planes, z_pixmap)
        value = self.x.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x.XDestroyImage(image)
        return value

    def canvas_painted(self):
        if self.canvas_left is None:
            return self.find_canvas() and self.canvas_painted()
        return self.pixel(WHITE_AT) == 0xFFFFFF and self.pixel(BLACK_AT) == 0x000000


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return 0.0


def one_run(program, display, screen):
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    with tempfile.TemporaryDirectory() as home:
        env["XDG_RUNTIME_DIR"] = home
        start = time.monotonic()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            while not screen.canvas_painted():
                if process.poll() is not None:
                    sys.exit(f"the program ended with code {process.returncode} before it painted")
                if time.monotonic() - start > TIMEOUT_S:
                    sys.exit("no painted canvas within %d s" % TIMEOUT_S)
                time.sleep(0.0002)
            elapsed_ms = (time.monotonic() - start) * 1000
            rss = peak_rss_mb(process.pid)
            time.sleep(0.3)
            rss = max(rss, peak_rss_mb(process.pid))
        finally:
            process.terminate()
            process.wait()
    return elapsed_ms, rss


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    xvfb, display = start_xvfb()
    try:
        screen = Screen(display)
        one_run(program, display, screen)  # warms the disk cache and fontconfig's cache
        results = [one_run(program, display, screen) for _ in range(runs)]
    finally:
        xvfb.terminate()
        xvfb.wait()
    times = [r[0] for r in results]
    memory = [r[1] for r in results]
    print(f"{statistics.median(times):.1f} {statistics.median(memory):.1f}")
    print(f"start-up over {runs} runs: median {statistics.median(times):.1f} ms, "
          f"{min(times):.1f} .. {max(times):.1f} ms; peak memory median {statistics.median(memory):.1f} MB, "
          f"{min(memory):.1f} .. {max(memory):.1f} MB", file=sys.stderr)


if __name__ == "__main__":
    main()
