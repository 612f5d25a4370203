// The delivery's one log line: its exact form, written once per delivery,
// naming the first thing the ball met.
#include <gtest/gtest.h>

#include "field/delivery_log.h"

TEST(DeliveryLog, TheLineNamesEveryFieldAsTheEnumsSpellThem) {
  DeliveryLog::Record r;
  r.over = 2;
  r.ball = 4;
  r.kind = BOWLER_TYPE::MEDIUM_FAST_BOWLER;
  r.length = BALL_LENGTH_TYPES::SHORT_PITCHED;
  r.spin = -1;
  r.playerBats = false;
  r.striker = 3;
  DeliveryLog log;
  log.open(r);
  log.noteStroke(BATSMAN_STATES::PULL_BOUNCE);
  log.noteStroke(BATSMAN_STATES::HOOK);  // the first stroke of the delivery counts
  DeliveryLog::Contacts c;
  c.bat = c.fielder = true;
  log.book("RUNS", 2, c);
  EXPECT_EQ(log.lastLine(),
            "Delivery: over=2.4 kind=MEDIUM_FAST_BOWLER length=SHORT_PITCHED spin=-1 batting=computer striker=3 "
            "stroke=PULL_BOUNCE contact=bat outcome=RUNS runs=2");
  EXPECT_FALSE(log.isOpen());
  log.book("FOUR", 4, c);  // booked once: a later signal writes nothing
  EXPECT_NE(log.lastLine().find("outcome=RUNS"), std::string::npos);

  r.playerBats = true;
  log.open(r);
  log.book("DOT", 0, {});
  EXPECT_EQ(log.lastLine(),
            "Delivery: over=2.4 kind=MEDIUM_FAST_BOWLER length=SHORT_PITCHED spin=-1 batting=player striker=3 "
            "stroke=none contact=none outcome=DOT runs=0");
}

TEST(DeliveryLog, TheContactIsTheFirstThingTheBallCanHaveMet) {
  struct {
    DeliveryLog::Contacts c;
    const char* name;
  } cases[] = {
      {{true, true, true, true, true}, "bat"},    {{false, true, false, true, false}, "body"},
      {{false, false, true, true, false}, "stumps"}, {{false, false, false, true, true}, "keeper"},
      {{false, false, false, false, true}, "fielder"}, {{}, "none"},
  };
  for (const auto& k : cases) EXPECT_EQ(DeliveryLog::contactName(k.c), k.name);
}
