# Sourced by the black-box scripts that act while a game runs. Neither wait
# sets a deadline of its own: the game ends by itself (its --seconds), and the
# test's CTest timeout guards a game that hangs; a busy machine only makes the
# wait longer.
# line_seen LOG LINE PID: true as soon as the log of the game PID shows LINE
# (the log followed as it is written), false if the game ends without it.
line_seen() {
  grep -qF -m1 -- "$2" <(tail -n +1 -f --pid="$3" "$1" 2>/dev/null) ||
    grep -qsF -- "$2" "$1"  # written just before it ended
}
# await_line LOG LINE PID: the same, ending the script (status 1) if the game ends first.
await_line() {
  line_seen "$@" || { echo "the game ended before \"$2\": $(tail -3 "$1")"; exit 1; }
}
