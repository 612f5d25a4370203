# Sourced by kill_resume.sh and resume_sweep.sh.
# next_ball DB: the over label "O.B" the game logs ("Delivery: over=O.B") for
# the next ball of the hit-and-score match saved in the store DB: its overs
# done and the legal balls (kind 0) its open over lists, the first
# BallsTypeList.Count entries; a sixth legal ball closes the over first.
next_ball() {
  local o=0 legal=0
  read -r o legal < <(sqlite3 -separator ' ' "file:$1?mode=ro" "
    select coalesce((select int_value from prefs where key = 'HNoOfOversDoneSET'), 0),
      (select count(*) from prefs where key glob 'HBallsTypeList.ToString()*' and int_value = 0
         and cast(substr(key, 26) as integer) < coalesce((select int_value from prefs where key = 'HBallsTypeList.Count'), 0))" 2>/dev/null) || true
  if [ "${legal:-0}" -ge 6 ]; then echo "$((${o:-0} + 1)).1"; else echo "${o:-0}.$((${legal:-0} + 1))"; fi
}
# first_ball LOG: the over label of the first ball a run's log shows, or nothing.
first_ball() { grep -o -m1 'Delivery: over=[0-9]*\.[0-9]*' "$1" | sed 's/.*over=//' || true; }
