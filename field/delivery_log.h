#pragma once
// DeliveryLog: the one log line of a delivery, for tests and players' bug
// reports. The ball opens a record at the release (who bowls what, who bats),
// the batsman notes his stroke, and the line is written once, when the
// delivery's outcome is booked (an umpire's signal, or the delivery's end):
//
//   Delivery: over=0.3 kind=FAST_BOWLER length=SHORT_PITCHED spin=-1 batting=computer
//             striker=4 stroke=PULL contact=bat outcome=RUNS runs=2            (one line)
//
// runs: every run the delivery added to the side's score, extras included.
//
// A run-out off a no-ball ends "outcome=RUN_OUT runs=1 extra=NO_BALL".
#include <cstdint>
#include <string>
#include <string_view>

#include "field/ball_length_types.h"
#include "field/batsman_states.h"

enum class BOWLER_TYPE : int32_t;  // shell/bowler_type.h

class DeliveryLog {
 public:
  // What the delivery met first, from the ball's flags at the booking.
  struct Contacts {
    bool bat = false, body = false, stumps = false, keeper = false, fielder = false;
  };

  struct Record {
    int over = 0, ball = 1;  // the ball being bowled: over O, ball B of it
    BOWLER_TYPE kind{};  // FAST_BOWLER
    BALL_LENGTH_TYPES length = BALL_LENGTH_TYPES::YORKER;
    int spin = 0;
    bool playerBats = false;
    int striker = -1;     // the striker's PlayerId, -1 when none
    bool noBall = false;  // the release booked it as a no-ball, its extra run with it
    BATSMAN_STATES stroke = BATSMAN_STATES::NONE;
  };

  // A new delivery (the release): the previous one is closed if still open.
  void open(const Record& record);
  // The striker's stroke (a shot state or SKIP_SHOT); the first one counts.
  void noteStroke(BATSMAN_STATES stroke);
  bool isOpen() const { return open_; }
  const Record& record() const { return record_; }
  // Writes the line and closes the record; nothing when no record is open.
  // `extra` names an extra the outcome does not (a run-out off a no-ball).
  void book(std::string_view outcome, int runs, const Contacts& contacts, std::string_view extra = {});
  // The last line written ("" before the first).
  const std::string& lastLine() const { return lastLine_; }

  static std::string_view contactName(const Contacts& c);
  static std::string format(const Record& r, std::string_view contact, std::string_view outcome, int runs,
                            std::string_view extra = {});

 private:
  Record record_;
  bool open_ = false;
  std::string lastLine_;
};
