#!/usr/bin/env bash
# long_line.sh PROGRAM CLIPBOARD-OWNER: pastes a line of a hundred thousand characters into the console of a
# real window, enters it, pastes it again, and ends the program with SIGTERM while it holds the line. The
# program must end within a second on a quiet machine, and within five on a loaded one. Run it in a game
# folder, under an X server. It prints the time taken.
set -euo pipefail
shopt -s nullglob
export SDL_VIDEODRIVER=x11

readonly kLongLine=100000
# A loaded machine may slow the orderly end, which saves the settings; a program that never ends is the fault.
readonly kLongestWaitMilliseconds=5000

source "$(dirname "$0")/await.sh"
milliseconds() { echo $(($(date +%s%N) / 1000000)); }
is_ready() { grep -qx ready owner.txt 2>/dev/null; }
has_a_screenshot() { shots=(Home/ScreenShots/*.bmp) && ((${#shots[@]} > 0)); }

"$2" "set sys_timescale \"17\" $(head -c $kLongLine /dev/zero | tr '\0' x)" >owner.txt &
owner=$!
TOLVAREN_TRACE=1 "$1" 2>log.txt &
game=$!
trap 'kill -KILL $game 2>/dev/null; kill $owner 2>/dev/null; cat log.txt >&2' EXIT

await "the clipboard" is_ready
await "the window" xdotool search --name '^Tolvaren 5$'
window=$(xdotool search --name '^Tolvaren 5$')
xdotool windowfocus --sync "$window"
await "the first screen" grep -qx 1.3 log.txt

xdotool key F8 ctrl+v Return
xdotool type 'parser shot'
xdotool key Return
# Keys come in order: once the picture is taken, the pasted line has been entered.
await "the console's screenshot" has_a_screenshot
xdotool key ctrl+v
sleep 0.5
import -silent -window root window-long-line.png

kill -TERM $game
sent=$(milliseconds)
while kill -0 $game 2>/dev/null && (($(milliseconds) - sent < 2 * kLongestWaitMilliseconds)); do
    sleep 0.01
done
taken=$(($(milliseconds) - sent))
echo "ended ${taken} ms after SIGTERM"
if kill -0 $game 2>/dev/null; then
    echo "still running" >&2
    exit 1
fi
trap - EXIT
kill $owner
wait $game || true
((taken <= kLongestWaitMilliseconds))
