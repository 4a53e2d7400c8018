#!/usr/bin/env bash
# real_window.sh PROGRAM: plays the first minute in a real window, with real key and mouse events. Run it in
# a game folder, under an X server. What it sees stays behind as window-*.png.
set -euo pipefail
shopt -s nullglob
export SDL_VIDEODRIVER=x11

source "$(dirname "$0")/await.sh"

look() { import -silent -window root "window-$1.png"; }
are_alike() { compare -metric AE "$1" "$2" null: 2>/dev/null; }
shows_a_picture() { look splash && (($(identify -format %k window-splash.png) > 100)); }
has_moved() { look movie && ! are_alike window-splash.png window-movie.png; }
has_screenshots() { shots=(Home/ScreenShots/*.bmp) && ((${#shots[@]} >= $1)); }
enter() { xdotool type "$1" && xdotool key Return; }

# The top of the first screen stands still.
shows_what_was_drawn() {
    local strip=640x64+0+0
    xdotool key F12
    await "a screenshot" has_screenshots $((++taken))
    import -silent -window "$window" -crop $strip +repage shown.png
    convert "${shots[-1]}" -alpha off -crop $strip +repage drawn.png
    are_alike shown.png drawn.png
}

TOLVAREN_TRACE=1 "$1" 2>log.txt &
game=$!
trap 'kill $game 2>/dev/null; cat log.txt >&2' EXIT

await "the splash" shows_a_picture
window=$(xdotool search --name '^Tolvaren 5$')
xdotool windowfocus --sync "$window"
await "the movie" has_moved
xdotool key space
# The screen manager's trace, which is written when asked for.
await "the end of the movie" grep -qx 1.3 log.txt

taken=0
xdotool mousemove --window "$window" 300 200 click 1
await "the first screen in its own colours" shows_what_was_drawn
look first-screen

xdotool key F8
enter 'set sys_timescale 17'
enter 'parser shot'
await "the console's screenshot" has_screenshots $((++taken))
look console

kill -TERM $game
trap - EXIT
wait $game
