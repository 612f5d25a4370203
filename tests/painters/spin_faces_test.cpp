// The spin-to-win machine's faces against what the spin adds: a no-ball
// face names the runs it puts on the total, as every other face shows its
// runs or its boundary.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "content/assetgen/layout_table.h"
#include "menus/gacha_outcome_table.h"

TEST(SpinFaces, EveryNoBallFaceNamesTheRunsItAdds) {
  // Every outcome of the table, by its mouth picture.
  std::map<std::string, int> runsOf;
  for (int r1 = 1; r1 <= 99; ++r1)
    for (int r = 1; r <= 99; ++r) {
      const GachaOutcome o = GachaOutcomeTable(r1, r, r);
      if (o.gachaOutput.rfind("TEX_NO_BALL", 0) == 0) runsOf[o.mouth] = o.runs;
    }
  ASSERT_EQ(runsOf.size(), 4u) << "a plain no-ball and three with runs off the bat";
  for (const auto& [mouth, runs] : runsOf) {
    const std::string name = mouth.substr(mouth.find('/') + 1);
    const assetgen::Layout* face = assetgen::findLayout(name);
    ASSERT_NE(face, nullptr) << name;
    const std::string said = "+" + std::to_string(runs) + (runs == 1 ? " RUN" : " RUNS");
    EXPECT_NE(std::string(face->shows).find(said), std::string::npos)
        << name << " adds " << runs << " to the total and shows \"" << face->shows << "\"";
  }
}
