#!/usr/bin/env bash
# The comparison game for bench/frame_bench --xmoto: installs Debian's xmoto (for the
# measurement only; the game itself never needs it), then records one replay to benchmark by
# riding its first tutorial level at full throttle in a virtual display. Usage:
#   bash scripts/bench-xmoto.sh [HOME_FOLDER]      (default build/xmoto-home)
# then: taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" \
#         build/release/bench/frame_bench --quality low --xmoto build/xmoto-home
set -euo pipefail
home="$(realpath -m "${1:-build/xmoto-home}")"
missing=()
for tool in /usr/games/xmoto:xmoto /usr/bin/xdotool:xdotool /usr/bin/Xvfb:xvfb; do
  [[ -x "${tool%%:*}" ]] || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
replays="$home/.local/share/xmoto/Replays"
if [[ -f "$replays/Latest.rpl" ]]; then
  echo "bench-xmoto: a replay is there already: $replays/Latest.rpl"
  exit 0
fi
mkdir -p "$home"
display=:$((RANDOM % 400 + 200))
Xvfb "$display" -screen 0 1280x720x24 >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1
HOME="$home" DISPLAY="$display" /usr/games/xmoto --nosound --nowww -win -res 1280x720 \
  --level tut1 >/dev/null 2>&1 &
game_pid=$!
sleep 6
window="$(DISPLAY="$display" xdotool search --pid "$game_pid" | head -1)"
DISPLAY="$display" xdotool key --window "$window" Return
sleep 0.5
# The level's ground is flat to the finish: full throttle rides it through (about 7 s).
DISPLAY="$display" xdotool keydown Up
sleep 20
DISPLAY="$display" xdotool keyup Up
sleep 2
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
if [[ ! -f "$replays/Latest.rpl" ]]; then
  echo "bench-xmoto: no replay was recorded" >&2
  exit 1
fi
echo "bench-xmoto: recorded $replays/Latest.rpl"
