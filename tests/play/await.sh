# Sourced by the real-window scripts.
# await WHAT COMMAND...: runs the command every tenth of a second until it succeeds, for a minute at most.
await() {
    local deadline=$((SECONDS + 60))
    while ((SECONDS < deadline)); do
        "${@:2}" && return
        sleep 0.1
    done
    echo "Timed out waiting for $1" >&2
    exit 1
}
