# Sourced by the black-box scripts that act while a game runs. Neither wait
# sets a deadline of its own: the game ends by itself (its --seconds), and the
# test's CTest timeout guards a game that hangs; a busy machine only makes the
# wait longer. The log may not be there yet when the wait starts.
# line_seen LOG LINE PID: true once the log of the game PID shows LINE, false
# if the game ends without it.
line_seen() {
  local log=$1 line=$2 pid=$3
  until grep -qsF -- "$line" "$log"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      grep -qsF -- "$line" "$log"  # written just before it ended
      return
    fi
    sleep 0.05
  done
}
# await_line LOG LINE PID: the same, ending the script (status 1) if the game ends first.
await_line() {
  line_seen "$@" || { echo "the game ended before \"$2\": $(tail -3 "$1")"; exit 1; }
}
