#!/usr/bin/env python3
"""The browser version played in headless Chromium, through the DevTools protocol, as a phone would:
a fresh start with its language panel tapped through, level 1 solved with touches, a shake level
solved with the accelerometer, then a reload that must keep the progress. Each stage's screenshot
must show a picture, not a blank screen. Before that, every shipped sound is decoded with the page's
own SDL_mixer and must keep all of its samples.

    browser_test.py BUILD_WEB_DIR [--shots DIR]

Chromium comes from $CHROMIUM or the PATH. Everything is local: the page is served from the build
folder on 127.0.0.1 and the browser is told not to reach out.
"""
import argparse
import base64
import functools
import glob
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import urllib.request
import zlib

try:
    import websocket
except ImportError:  # Debian's package, when another Python runs this
    sys.path.append("/usr/lib/python3/dist-packages")
    import websocket

# The format the game opens its mixer in (engine/sdl/SdlMixerAudioBackend.cpp).
GAME_MIXER_RATE, GAME_MIXER_CHANNELS = 44100, 2
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# A phone's screen in CSS pixels, at twice the density.
PHONE = {"width": 405, "height": 720, "deviceScaleFactor": 2, "mobile": True}
STANDARD_GRAVITY = 9.80665


class Failure(Exception):
    pass


class DevTools:
    """The few DevTools calls the test needs, over one page's websocket; console lines are kept."""

    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=60)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == self.next_id:
                if "error" in msg:
                    raise Failure(f"{method}: {msg['error'].get('message')}")
                return msg.get("result", {})
            self._event(msg)

    def _event(self, msg):
        if msg.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in msg["params"]["args"])
            self.console.append(text)
        elif msg.get("method") == "Runtime.exceptionThrown":
            details = msg["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))

    def pump(self, seconds):
        """Reads events for a while (the game's log arrives as console lines)."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.ws.settimeout(max(0.01, end - time.monotonic()))
            try:
                self._event(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                break
        self.ws.settimeout(60)

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return r.get("result", {}).get("value")


class Game:
    def __init__(self, tools, shots):
        self.tools = tools
        self.shots = shots
        self.seen = 0  # console lines already matched by wait_log

    def wait_log(self, text, seconds=30):
        """Waits for a console line containing `text` after the last one matched; returns it."""
        end = time.monotonic() + seconds
        while True:
            for i in range(self.seen, len(self.tools.console)):
                if text in self.tools.console[i]:
                    self.seen = i + 1
                    return self.tools.console[i]
            if time.monotonic() > end:
                tail = "\n  ".join(self.tools.console[-25:])
                raise Failure(f"no \"{text}\" in the game's log within {seconds} s; its last lines:\n  {tail}")
            self.tools.pump(0.2)

    def load(self, url):
        start = time.monotonic()
        self.tools.call("Page.navigate", url=url)
        end = start + 60
        while not self.tools.evaluate("document.body && document.body.dataset.firstFrame"):
            if time.monotonic() > end:
                raise Failure("the page drew no frame within 60 s:\n  " + "\n  ".join(self.tools.console[-25:]))
            self.tools.pump(0.1)
        return time.monotonic() - start

    def canvas(self):
        return self.tools.evaluate(
            "(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    def check_fit(self, screen):
        """The canvas is the largest 9:16 box on the screen, its drawing buffer at the screen's density."""
        left, top, width, height = self.canvas()
        buffer = self.tools.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
        want_w = min(screen["width"], screen["height"] * 9 // 16)
        want_h = want_w * 16 // 9
        scale = screen["deviceScaleFactor"]
        if abs(width - want_w) > 1 or abs(height - want_h) > 1 or abs(left + width / 2 - screen["width"] / 2) > 1:
            raise Failure(f"on a {screen['width']}x{screen['height']} screen the picture is {width}x{height} "
                          f"at {left},{top}; a centred {want_w}x{want_h} was expected")
        if abs(buffer[0] - width * scale) > 2 or abs(buffer[1] - height * scale) > 2:
            raise Failure(f"the drawing buffer is {buffer[0]}x{buffer[1]} for a {width}x{height} picture "
                          f"at density {scale}")

    def tap(self, u, v, hold=0.08):
        """A one-finger tap at (u, v): fractions of the game's picture from its top-left corner."""
        left, top, width, height = self.canvas()
        point = {"x": left + u * width, "y": top + v * height, "id": 1}
        self.tools.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.tools.pump(hold)
        self.tools.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.tools.pump(0.25)

    def accelerate(self, gx, gy, gz, seconds):
        """Gravity as the game reads it, in g (upright: 0, -1, 0); the sensor feels its reaction, in
        m/s² along the screen's axes (x right, y up, z out of the screen)."""
        g = STANDARD_GRAVITY
        reading = {"xyz": {"x": -gx * g, "y": -gy * g, "z": -gz * g}}
        self.tools.call("Emulation.setSensorOverrideReadings", type="accelerometer", reading=reading)
        self.tools.pump(seconds)

    def screenshot(self, name):
        png = base64.b64decode(self.tools.call("Page.captureScreenshot", format="png")["data"])
        if self.shots:
            with open(os.path.join(self.shots, name + ".png"), "wb") as f:
                f.write(png)
        colours, commonest = colour_spread(png)
        # A loading screen or a cleared canvas: a handful of colours, or one covering nearly all.
        if colours < 16 or commonest > 0.97:
            raise Failure(f"screenshot \"{name}\" is blank ({colours} colours, "
                          f"the commonest covering {commonest:.0%})")


def colour_spread(png):
    """For a sample of an 8-bit RGB or RGBA PNG's pixels: how many colours, and the share of the
    commonest."""
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        raise Failure("the screenshot is not a PNG")
    pos, data, width = 8, b"", 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        body = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type not in (2, 6):
                raise Failure(f"unexpected screenshot format (depth {depth}, colour type {colour_type})")
            channels = 3 if colour_type == 2 else 4
        elif kind == b"IDAT":
            data += body
        pos += 12 + length
    raw = zlib.decompress(data)
    stride = width * channels
    prev = bytearray(stride)
    colours = {}
    for y in range(height):
        row = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, line = row[0], bytearray(row[1:])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, up_left = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        if y % 8 == 0:
            for x in range(0, width, 8):
                c = bytes(line[x * channels:x * channels + 3])
                colours[c] = colours.get(c, 0) + 1
        prev = line
    return len(colours), max(colours.values()) / sum(colours.values())


def ogg_length(path):
    """The sample rate and the length in samples per channel of a one-stream Ogg Vorbis file: the
    granule position of its last page that has one."""
    with open(path, "rb") as f:
        data = f.read()
    pos, rate, length = 0, None, None
    while pos < len(data):
        if data[pos:pos + 4] != b"OggS" or pos + 27 > len(data):
            raise Failure(f"{path}: no Ogg page at byte {pos}")
        granule = struct.unpack_from("<q", data, pos + 6)[0]
        segments = data[pos + 26]
        body = pos + 27 + segments
        if rate is None:  # the first packet is the identification header
            if data[body:body + 7] != b"\x01vorbis":
                raise Failure(f"{path}: not an Ogg Vorbis file")
            rate = struct.unpack_from("<I", data, body + 12)[0]
        if granule != -1:
            length = granule
        pos = body + sum(data[pos + 27:body])
    if length is None:
        raise Failure(f"{path}: no page gives the stream's length")
    return rate, length


def check_sound_lengths(game, base_url):
    """Decodes every shipped Ogg sound with the page's SDL_mixer into the game's mixer format
    (mixer_frame_count.html) and compares its length with the file's own; returns how many were
    checked."""
    files = sorted(glob.glob(os.path.join(ROOT, "content", "Sounds", "*.ogg")))
    if not files:
        raise Failure("no Ogg sound in content/Sounds")
    want, args = {}, [str(GAME_MIXER_RATE), str(GAME_MIXER_CHANNELS)]
    for path in files:
        rate, length = ogg_length(path)
        name = "/Sounds/" + os.path.basename(path)  # where the check's page has them
        want[name] = length * GAME_MIXER_RATE / rate
        args.append(name)
    tools, seen = game.tools, len(game.tools.console)
    query = urllib.parse.urlencode([("a", a) for a in args])
    tools.call("Page.navigate", url=f"{base_url}/mixer_frame_count.html?{query}")
    end = time.monotonic() + 60
    while (status := tools.evaluate("document.body && document.body.dataset.exit")) is None:
        thrown = any(line.startswith("exception: ") for line in tools.console[seen:])
        if thrown or time.monotonic() > end:
            raise Failure("the sound check " + ("failed" if thrown else "did not end within 60 s") + ":\n  " +
                          "\n  ".join(tools.console[seen:][-25:]))
        tools.pump(0.1)
    got, wrong = {}, []
    for line in tools.console[seen:]:
        count, _, name = line.partition(" ")
        if count == "error":
            wrong.append(name)
        elif count.isdigit():
            got[name] = int(count)
    for name, length in want.items():
        if name in got and abs(got[name] - length) >= 1:
            wrong.append(f"{name}: {got[name]} of its {length:g} samples at {GAME_MIXER_RATE} Hz")
        elif name not in got and not any(w.startswith(name + ":") for w in wrong):
            wrong.append(f"{name}: not decoded")
    if status != "0" or wrong:
        raise Failure(f"the page's sound decoder does not keep every sample (exit status {status}):\n  " +
                      "\n  ".join(wrong or tools.console[seen:][-10:]))
    return len(files)


def serve(folder):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def start_chromium(profile):
    exe = os.environ.get("CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    if not exe:
        raise Failure("no Chromium: install it or name it in $CHROMIUM")
    port = free_port()
    args = [exe, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            f"--user-data-dir={profile}", f"--remote-debugging-port={port}", "--remote-allow-origins=*",
            "--autoplay-policy=no-user-gesture-required", "about:blank"]
    if os.geteuid() == 0:  # Chromium's sandbox refuses to run as root
        args.insert(1, "--no-sandbox")
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
    end = time.monotonic() + 30
    while True:
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=2) as r:
                pages = [t for t in json.load(r) if t.get("type") == "page"]
            if pages:
                return proc, pages[0]["webSocketDebuggerUrl"]
        except OSError:
            pass
        if proc.poll() is not None or time.monotonic() > end:
            proc.kill()
            raise Failure("Chromium did not start its DevTools endpoint")
        time.sleep(0.2)


def play(game, url):
    tools = game.tools
    tools.call("Emulation.setDeviceMetricsOverride", **PHONE)
    tools.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    # Chromium sends device motion only once each of its three sensors has a reading.
    for sensor in ("accelerometer", "linear-acceleration", "gyroscope"):
        tools.call("Emulation.setSensorOverrideEnabled", enabled=True, type=sensor)
        tools.call("Emulation.setSensorOverrideReadings", type=sensor, reading={"xyz": {"x": 0, "y": 0, "z": 0}})
    game.accelerate(0, -1, 0, 0)
    report = {}

    # First start: the language panel, then the main menu, then level 1 with touches.
    game.load(url)
    report["first frame after (ms)"] = tools.evaluate("document.body.dataset.firstFrame")
    game.wait_log("First play game")
    game.wait_log("PlayerData => last completed level = 0 ")
    game.tools.pump(1)
    game.screenshot("1-first-start")
    game.tap(*LANGUAGE_ENGLISH)
    game.tap(*LANGUAGE_OK)
    tools.pump(1)
    game.screenshot("2-menu")
    game.tap(*MENU_PLAY)
    game.wait_log("sprawn objects of level 1")
    tools.pump(1)
    game.screenshot("3-level-1")
    game.tap(*PLUS)
    game.tap(*ANSWER)
    game.wait_log("level completed")
    game.wait_log("Save player data => last Level + hint = 1 ")
    tools.pump(1)
    game.screenshot("4-level-1-solved")

    # A reload keeps the progress (the saved data lives in the browser's IndexedDB); the address
    # opens the shake level, whose apples fall when the phone is shaken: six are counted.
    game.load(url + "?level=13")
    game.wait_log("PlayerData => last completed level = 1 ")
    game.wait_log("sprawn objects of level 13")
    tools.pump(1)
    game.screenshot("5-level-13")
    game.accelerate(2.6, -0.4, 0, 0.2)
    game.accelerate(-2.4, -1.6, 0, 0.2)
    game.accelerate(0, -1, 0, 0.2)
    game.wait_log("Shake event detected")
    tools.pump(2.5)
    for _ in range(6):
        game.tap(*PLUS)
    game.tap(*ANSWER)
    game.wait_log("level completed")
    tools.pump(1)
    game.screenshot("6-level-13-solved")

    # Once more without the address: no first start again, the progress still there.
    seen = len(tools.console)
    game.load(url)
    game.wait_log("PlayerData => last completed level = 1 ")
    game.wait_log("OnSceneLoaded: MainMenuScene")
    tools.pump(1)
    if any("First play game" in line for line in tools.console[seen:]):
        raise Failure("the reload started as a first start again")
    game.screenshot("7-reloaded")

    # The picture keeps 9:16 at the screen's density, upright and turned.
    game.check_fit(PHONE)
    turned = {**PHONE, "width": PHONE["height"], "height": PHONE["width"],
              "screenOrientation": {"type": "landscapePrimary", "angle": 90}}
    tools.call("Emulation.setDeviceMetricsOverride", **turned)
    tools.pump(1)
    game.check_fit(turned)
    game.screenshot("8-turned")
    return report


# Places in the game's picture, as fractions of its width and height from the top-left corner.
LANGUAGE_ENGLISH = (0.31, 0.41)
LANGUAGE_OK = (0.5, 0.71)
MENU_PLAY = (0.5, 0.49)
PLUS = (0.806, 0.755)  # the number input's plus button, under the level's picture
ANSWER = (0.5, 0.857)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--shots", help="keep the screenshots in this folder")
    opts = parser.parse_args()
    if not os.path.isfile(os.path.join(opts.build, "mindfold2.wasm")):
        sys.exit(f"browser test: no browser build in {opts.build} (scripts/setup.sh web)")
    if opts.shots:
        os.makedirs(opts.shots, exist_ok=True)
    server = serve(opts.build)
    profile = tempfile.mkdtemp(prefix="mindfold2-chromium-")
    proc = None
    try:
        proc, ws = start_chromium(profile)
        game = Game(DevTools(ws), opts.shots)
        base_url = f"http://127.0.0.1:{server.server_address[1]}"
        for method in ("Runtime.enable", "Page.enable"):
            game.tools.call(method)
        sounds = check_sound_lengths(game, base_url)
        report = play(game, base_url + "/index.html")
        report["sounds decoded in full"] = sounds
        for k, v in report.items():
            print(f"browser test: {k}: {v}")
        print("browser test: passed")
    except (Failure, OSError, websocket.WebSocketException) as e:
        print(f"browser test: FAILED: {e}", file=sys.stderr)
        return 1
    finally:
        if proc:
            proc.kill()
            proc.wait()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
