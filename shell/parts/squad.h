#pragma once
// Squad: a team's eleven player records, PlayerId equal to the position.
#include <memory>
#include <vector>

class Player_Details;

using Squad = std::vector<std::shared_ptr<Player_Details>>;
