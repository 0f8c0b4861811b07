#!/usr/bin/env bash
# install_missing against stand-in dpkg-query, apt-get and id on PATH: it asks apt for exactly the
# packages that are not installed, and does not run apt at all when nothing is missing.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
pkg="${!#}"
grep -qx "$pkg" "$INSTALLED" && printf 'install ok installed' && exit 0
exit 1
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "apt-get $*" >>"$APT_LOG"
STUB
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*
export PATH="$work/bin:$PATH" INSTALLED="$work/installed" APT_LOG="$work/apt.log"
. "$root/scripts/install-missing.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'cmake\nlibfmt-dev\n' >"$INSTALLED"
: >"$APT_LOG"
out="$(install_missing setup cmake libfmt-dev)"
[ -z "$out" ] || fail "nothing missing, yet it said: $out"
[ ! -s "$APT_LOG" ] || fail "nothing missing, yet apt ran: $(cat "$APT_LOG")"

: >"$APT_LOG"
out="$(install_missing web cmake emscripten libfmt-dev chromium)"
[ "$out" = "web: installing emscripten chromium" ] || fail "announced: $out"
[ "$(sed -n 1p "$APT_LOG")" = "apt-get update -q" ] || fail "first apt call: $(sed -n 1p "$APT_LOG")"
[ "$(sed -n 2p "$APT_LOG")" = "apt-get install -y -q --no-install-recommends emscripten chromium" ] ||
  fail "install call: $(sed -n 2p "$APT_LOG")"
[ "$(wc -l <"$APT_LOG")" -eq 2 ] || fail "apt ran $(wc -l <"$APT_LOG") times"
echo "install_missing: ok"
