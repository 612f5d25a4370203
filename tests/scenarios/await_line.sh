# Sourced by the black-box scripts that act while a game runs.
# await_line LOG LINE PID: waits until the log of the game PID shows LINE;
# ends the script (status 1) if the game ends first. It sets no deadline of
# its own: the game ends by itself (its --seconds), and the test's CTest
# timeout guards a game that hangs; a busy machine only makes the wait longer.
await_line() {
  local log=$1 line=$2 pid=$3
  until grep -qsF "$line" "$log"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      grep -qsF "$line" "$log" && return 0  # written just before it ended
      echo "the game ended before \"$line\": $(tail -3 "$log")"
      exit 1
    fi
    sleep 0.05
  done
}
