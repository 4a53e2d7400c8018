#!/usr/bin/env bash
# x_server.sh COMMAND...: runs the command under an X server of its own, 800 x 600 at 24 bits. The server
# chooses a free display number itself, so that several tests may start one at the same time.
set -euo pipefail

numbers=$(mktemp)
trap 'rm -f "$numbers"' EXIT
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; wait $server 2>/dev/null; rm -f "$numbers"' EXIT
for _ in $(seq 100); do
    [[ -s $numbers ]] && break
    kill -0 $server 2>/dev/null || { echo "The X server did not start" >&2; exit 1; }
    sleep 0.1
done
[[ -s $numbers ]] || { echo "The X server gave no display" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$numbers")" "$@"
