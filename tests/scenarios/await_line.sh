# Sourced by the black-box scripts that act while a game runs.
# await_line LOG LINE PID: waits until the log of the game PID shows LINE;
# ends the script (status 1) if the game ends first or the line never comes.
await_line() {
  local log=$1 line=$2 pid=$3
  for _ in $(seq 1200); do
    grep -qF "$line" "$log" && return 0
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before \"$line\": $(tail -3 "$log")"; exit 1; }
    sleep 0.05
  done
  echo "never \"$line\" in a minute"
  exit 1
}
