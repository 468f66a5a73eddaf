#!/usr/bin/env bash
# Opens the game in a real window on a virtual screen, goes from the menu into the world with Enter
# twice, makes sure that a frame of the world is drawn and that the game quits cleanly.
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "$0")")")
game=${1:-$root/build/bin/vandrel}
[[ -n ${DISPLAY:-} ]] || exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$game"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() {
  echo "window check: $*" >&2
  exit 1
}

# The share of the window's pixels that are not black, in percent.
lit_percent() {
  local shot=$data/shot.xwd
  xwd -silent -id "$1" >"$shot"
  local header colours
  header=$(od -An -tu4 --endian=big -j0 -N4 "$shot")
  colours=$(od -An -tu4 --endian=big -j76 -N4 "$shot")
  tail -c +$((header + colours * 12 + 1)) "$shot" |
    od -An -v -tu4 -w4 | awk '{ lit += ($1 % 16777216) > 0 } END { print int(100 * lit / NR) }'
}

"$game" --size 960x540 --data-dir "$data" >"$data/log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --pid "$pid" | head -1) || fail "no window opened"

for _ in {1..20}; do
  (($(lit_percent "$window") > 50)) && break
  sleep 1
done
(($(lit_percent "$window") > 50)) || fail "the main menu was not drawn"
xdotool key --window "$window" Return
sleep 12 # the island loads
xdotool key --window "$window" Return
sleep 6
lit=$(lit_percent "$window")
((lit > 90)) || fail "the world was not drawn: $lit% of the window is lit"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the game ended with status $status"
grep -q '"entered_gameplay_atleast_once"' "$data/preferences.json" || fail "the world was not reached"
! grep '^fault: ' "$data/log" || fail "the game logged a fault"
echo "window check: from the menu into the world, $lit% lit, and out"
