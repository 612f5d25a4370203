/*
 * Holds one delivery's facts from the release until its outcome is booked, then turns them into a
 * single log line. open copies the record in, noteStroke adds the stroke, and book closes the
 * record before formatting and logging, so a second booking of the same ball writes nothing.
 */
#include "field/delivery_log.h"

#include "platform/core/log.h"
#include "shell/bowler_type.h"

void DeliveryLog::open(const Record& record) {
  record_ = record;
  // A stroke already in the caller's record is dropped, because noteStroke fills the field only
  // while it is NONE.
  record_.stroke = BATSMAN_STATES::NONE;
  open_ = true;
}

void DeliveryLog::noteStroke(BATSMAN_STATES stroke) {
  if (open_ && record_.stroke == BATSMAN_STATES::NONE) record_.stroke = stroke;
}

void DeliveryLog::book(std::string_view outcome, int runs, const Contacts& contacts, std::string_view extra) {
  if (!open_) return;
  open_ = false;
  lastLine_ = format(record_, contactName(contacts), outcome, runs, extra);
  eng::log::info(lastLine_);
}

std::string_view DeliveryLog::contactName(const Contacts& c) {
  // Several flags can be set at once and the order decides: bat and fielder together give "bat".
  if (c.bat) return "bat";
  if (c.body) return "body";
  if (c.stumps) return "stumps";
  if (c.keeper) return "keeper";
  if (c.fielder) return "fielder";
  return "none";
}

std::string DeliveryLog::format(const Record& r, std::string_view contact, std::string_view outcome, int runs,
                                std::string_view extra) {
  std::string s = "Delivery: over=" + std::to_string(r.over) + "." + std::to_string(r.ball);
  s += " kind=";
  s += toString(r.kind);
  s += " length=";
  s += toString(r.length);
  s += " spin=" + std::to_string(r.spin);
  s += r.playerBats ? " batting=player" : " batting=computer";
  s += " striker=" + std::to_string(r.striker);
  s += " stroke=";
  s += r.stroke == BATSMAN_STATES::NONE ? "none" : toString(r.stroke);
  s += " contact=";
  s += contact;
  s += " outcome=";
  s += outcome;
  s += " runs=" + std::to_string(runs);
  if (!extra.empty()) {
    s += " extra=";
    s += extra;
  }
  return s;
}
