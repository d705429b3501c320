#!/usr/bin/env python3
"""Pings an X11 window as a window manager does (_NET_WM_PING) and waits for the answer: the
program's event loop answers only while it runs. Exit status 0 when it answered within the
time. Usage: wm_ping.py WINDOW_ID [SECONDS]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from monkey import Screen  # noqa: E402

window = int(sys.argv[1], 0)
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
sys.exit(0 if Screen().ping(window, seconds) else 1)
