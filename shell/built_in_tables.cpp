// The game's built-in data (teams, squads, fixtures, grounds, achievements,
// the challenge ladder) and the load of the profile and settings at start.
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/device/application.h"
#include "platform/prefs/prefs_store.h"
#include "shell/game_manager.h"
#include "shell/sign_in.h"
#include "shell/team_list.h"

using eng::Prefs;

namespace {

// Position n in each of the four texts is the same player. The names and batting hands are already
// separated by '#', while the two bowling texts hold one letter a player and get their '#' from
// spellHands and spellKinds.
struct TeamRow {
  const char* names;           // 11 player names
  const char* battingHands;    // "RH" / "LH"
  const char* bowlingHands;    // R / L, spelled out below
  const char* bowlingKinds;    // M / F / S (and one stored typo), spelled out below
};

// Squads in team-index order (shell/team_list.h). Names are ours: an initial,
// a full stop, a blank and an upper-case surname, never with a '-' (the saved
// record separates on it).
constexpr TeamRow kSquads[] = {
    {// INDIA
     "A. VELANKAR#B. DESHARI#C. MOHANTIL#D. RAOKAR#E. SUVARNE#G. PRAKASI#H. TELANG#J. AMBIRAJ#K. NAVDEKAR#L. SAHVANI#M. KIRTANE",
     "RH#RH#RH#RH#RH#LH#RH#RH#RH#LH#LH", "RRRRRRRRRLL", "MMMMMMMFFFM"},
    {// PAKISTAN
     "A. NAZIRAN#B. FALAKI#C. QADIRAN#D. HUMAYRI#E. SHERVANI#F. ZAIDANI#G. KAMRANI#H. TARIQAN#J. SAFDARI#K. MUNAWAR#L. RAHIMZA",
     "RH#RH#RH#RH#LH#RH#LH#RH#RH#RH#LH", "RRRRLLRRRRL", "MMMMMMMFmFF"},
    {// SOUTH AFRICA
     "A. VANDERKLOP#B. MARAISTE#C. OOSTHAL#D. BRINKVELD#E. KRUISDAL#F. NEETHOF#G. SWANEPOLD#H. TERBLANC#J. GROBBELAN#K. RAUTENBOS#L. PRETORVIK",
     "RH#RH#RH#LH#RH#RH#RH#RH#RH#RH#RH", "RRRLRRRRRRR", "MMMMMMMMMMM"},
    {// SRI LANKA
     "A. WIJESURA#B. GUNARATH#C. SENANAYA#D. RATHNAVE#E. BANDARAWE#F. KARUNATHI#G. DISSAWE#H. PEIRISAN#J. FONSERA#K. ABEYWIRA#L. SAMARAVILA",
     "LH#LH#RH#LH#LH#LH#LH#RH#RH#LH#RH", "LLRLLRRLRLR", "MMMMMMMMMFF"},
    {// AUSTRALIA
     "A. THORNBURY#B. KELLAWAY#C. MALLORNE#D. PENROSE#E. WHITLAND#F. HARGREAVE#G. BRAMWELL#H. OSWIN#J. TALLIS#K. MERRITON#L. GARRICK",
     "RH#RH#RH#LH#RH#RH#RH#RH#RH#RH#RH", "RRRRRRRRRRR", "MMSSMFFMMMS"},
    {// ENGLAND
     "A. ASHCOMBE#B. FENWICK#C. HOLLOWAY#D. PRESCOTT#E. LINDLEY#F. WAKEHAM#G. ROWNTREE#H. BARCLOW#J. STANWICK#K. ELMHURST#L. THACKERY",
     "RH#RH#RH#LH#RH#RH#RH#RH#RH#RH#LH", "RRRLRRRRRRR", "MMFSMMMMFFM"},
    {// NEW ZEALAND
     "A. KEREOPA#B. TAWHIRI#C. MORLEY#D. RANGIHUA#E. WHITCOMBE#F. PARATA#G. HOLMWOOD#H. TAMIHANA#J. ELLERBY#K. MACAVOY#L. NGATAI",
     "RH#RH#RH#RH#RH#RH#RH#RH#RH#RH#RH", "RRRRRRRRRLR", "MMSSSMFMSMM"},
    {// WEST INDIES
     "A. DESORMEAUX#B. HOLLINGTON#C. MARCHEBANE#D. CLAIRMONT#E. LAVALLE#F. BRISETTE#G. TOUSSAINE#H. MAYNARDO#J. BELFONTE#K. CHARLESTAIN#L. GRANVILLE",
     "RH#RH#RH#RH#RH#RH#RH#RH#RH#RH#LH", "RRRRRRRRRRR", "MMMFFMFMMFM"},
};
// Only the number of rows is checked, not their order. fillBuiltInTables pairs kSquads[i] with
// kTeams[i], so swapping two teams in one list alone still builds and gives each of them the
// other's players.
static_assert(std::size(kSquads) == team_list::kTeams.size(), "one squad a team");

// Group fixtures: three opponents, then the ground of each of those matches.
constexpr std::pair<const char*, const char*> kFixtures[] = {
    {"INDIA", "PAKISTAN#SRI LANKA#SOUTH AFRICA#BRIT OVAL#EDGBASTON#EDGBASTON"},
    {"PAKISTAN", "INDIA#SOUTH AFRICA#SRI LANKA#BRIT OVAL#BRIT OVAL#SWALEC"},
    {"SOUTH AFRICA", "SRI LANKA#PAKISTAN#INDIA#EDGBASTON#BRIT OVAL#EDGBASTON"},
    {"SRI LANKA", "SOUTH AFRICA#INDIA#PAKISTAN#EDGBASTON#EDGBASTON#SWALEC"},
    {"AUSTRALIA", "NEW ZEALAND#WEST INDIES#ENGLAND#BRIT OVAL#EDGBASTON#BRIT OVAL"},
    {"ENGLAND", "WEST INDIES#NEW ZEALAND#AUSTRALIA#EDGBASTON#SWALEC#BRIT OVAL"},
    {"NEW ZEALAND", "AUSTRALIA#ENGLAND#WEST INDIES#BRIT OVAL#SWALEC#SWALEC"},
    {"WEST INDIES", "ENGLAND#AUSTRALIA#NEW ZEALAND#EDGBASTON#EDGBASTON#SWALEC"},
};

// One list of eleven figures that every team gets unchanged. The trailing 'f' is part of the
// stored text, so whatever reads a figure has to allow for it.
constexpr const char* kRunRates =
    "37.40f#47.60f#50.46f#11.67f#41.24f#16.42f#40.07f#18.57f#34.31f#32.50f#48.75f";

// Turns one letter a player into the '#' list the other squad texts use: "RL" becomes
// "Right-Hand#Left-Hand". The separator goes in front of each entry but the first, so there is
// none at either end, and an empty text stays empty. A letter other than 'L' counts as right.
std::string spellHands(const char* codes) {
  std::string out;
  for (const char* c = codes; *c; ++c) {
    if (!out.empty()) out += '#';
    out += (*c == 'L') ? "Left-Hand" : "Right-Hand";
  }
  return out;
}

// 'm' is the one stored entry that matches no style, so that player bowls NONE.
std::string spellKinds(const char* codes) {
  std::string out;
  for (const char* c = codes; *c; ++c) {
    if (!out.empty()) out += '#';
    // Case matters here: 'm' and 'M' give different words. 'M' has no case of its own and falls to
    // the default, as would a mistyped letter, so a slip in kSquads shows up as a medium-fast
    // bowler and not as an error.
    switch (*c) {
      case 'F': out += "Fast"; break;
      case 'S': out += "Spin"; break;
      case 'm': out += "Medim"; break;
      default: out += "Medium Fast"; break;
    }
  }
  return out;
}

// The text of one achievement, in a plain form and in a tile form with its line breaks placed by
// hand. The plain title is more than display text: the developer reset in setGameData uses it as a
// preference key, so rewording a title also changes that key.
struct AchievementText {
  const char* title;
  const char* detail;
  const char* tileTitle;
  const char* tileDetail;
  const char* id;
};

// The row number is the achievement's index in all five arrays the constructor fills, so moving a
// row moves its id along with its texts. A row too many fails the build, but a row too few still
// compiles and leaves null pointers for the constructor to copy.
constexpr AchievementText kAchievements[26] = {
    {"TRIPLET", "Score 3 boundaries in an Over", "TRIPLET", "Score 3 boundaries \n in an Over", "serialhitter"},
    {"BOUNDARY LOVER", "Score 6 boundaries in an Over", "BOUNDARY \n LOVER", "Score 6 boundaries \n in an Over",
     "boundaryblaster"},
    {"SEXY HITTER", "Score 3 Sixes in an Over", "SEXY \n HITTER", "Score 3 Sixes \n in an Over", "powerhitter"},
    {"SUPERWOMAN", "Score 6 Sixes in an Over", "SUPERWOMAN", "Score 6 \n Sixes in an Over", "thunderblade"},
    {"ROLLING BALLS", "Score more than 20 Runs in an Over", "ROLLING\n BALLS", "Score more than \n 20 Runs in an Over",
     "ballblaster"},
    {"RUNNING SUCCESSFULLY", "Score more than 30 Runs in an Over", "RUNNING \n SUCCESS\nFULLY",
     "Score more than  \n30 Runs in an Over", "goldenover"},
    {"CHARGED", "Score a Half Century in 20 balls", "CHARGED", "Score a Half \nCentury in 20 balls", "quickhitter"},
    {"NO MERCY", "Score a Half Century in 10 balls", "NO MERCY", "Score a Half Century \nin 10 balls", "raisethebat"},
    {"MS. SPEEDY", "Score a Century in 40 balls", "MS. SPEEDY", "Score a Century \nin 40 balls", "runmachine"},
    {"FAST AND FURIOUS", "Score a Century in 25 balls", "FAST AND \nFURIOUS", "Score a Century \nin 25 balls",
     "masterblaster"},
    {"RUN MACHINE", "Score a Total of 500 Runs", "RUN \nMACHINE", "Score a Total \nof 500 Runs", "littlemaster"},
    {"THE RUN COLLECTOR", "Score a Total of 2000 Runs", "THE RUN \nCOLLECTOR", "Score a Total \nof 2000 Runs",
     "blademaster"},
    {"THE CHAMPION", "Collect all Gold Achievements", "THE \nCHAMPION", "Collect all \nGold Achievements",
     "godofcricket"},
    {"WICKET HUNGRY", "Get 3 wickets in same over", "WICKET \nHUNGRY", "Get 3 wickets \nin same over", "thedesolator"},
    {"HATRICK", "Get a Hat-Trick of wickets", "HATRICK", "Get a Hat-Trick \nof wickets", "batsmensdilemma"},
    {"BALL WIZARD", "Get a double Hat-Trick", "BALL \nWIZARD", "Get a double \nHat-Trick", "batsmensnightmare"},
    {"THE SLINGA", "Get 4 wickets in same over", "THE SLINGA", "Get 4 wickets in \nsame over", "thewreckingball"},
    {"WICKET MACHINE", "Get a total of 70 wickets in a Tournament", "WICKET \nMACHINE",
     "Get a total of 70 \nwickets in a \nTournament", "masteroftheball"},
    {"WICKET CENTURY", "Get a total of 100 wickets", "WICKET \nCENTURY", "Get a total of \n100 wickets",
     "wicketslayer"},
    {"WICKET GREEDY", "Get a total of 200 wickets", "WICKET \nGREEDY", "Get a total of \n200 wickets",
     "wicketmaster"},
    {"NO STOPPING!", "Get a total of 500 wickets", "NO \nSTOPPING!", "Get a total \nof 500 wickets",
     "thegoldenhand"},
    {"BOWLED BY A MAIDEN!", "Bowl a maiden", "BOWLED BY \nA MAIDEN!", "Bowl a maiden", "raisetheball"},
    {"MAIDEN LOVER", "Bowl 2 maiden overs consecutively", "MAIDEN \nLOVER", "Bowl 2 maiden \novers consecutively",
     "thebowlonator"},
    {"MAIDEN TRIPLET", "Bowl 3 maiden overs consecutively", "MAIDEN \nTRIPLET",
     "Bowl 3 maiden \novers consecutively", "dotking"},
    {"DEMOLISHER!", "Bowled a maiden over with a Hat-Trick", "DEMOLISHER!", "Bowled a maiden over \n with a Hat-Trick",
     "bowlgoldenover"},
    {"DEADLY STRIKE!", "Get the opponents all out in 10-20 runs", "DEADLY \nSTRIKE!",
     "Get the opponents all \n out in 10-20 runs", "nuker"},
};

// Display titles with their line breaks, in the same league order as kLeagueKeys.
// ResetChallengeTables copies them.
constexpr const char* kLeagueTitles[5] = {"Rule The Nation \nLeague", "Super Slogger \nLeague",
                                          "Get a Lob On \nLeague", "The Champions \nLeague",
                                          "Ultimate Winner \nLeague"};
// Preference keys of the five leagues, kept apart from the titles so that a title can be reworded
// without losing stored progress. setGameData also reads "SuperSlogger" by its literal name, so
// that spelling has to match in both places.
constexpr const char* kLeagueKeys[5] = {"RuleTheNation", "SuperSlogger", "GetaLobOn", "TheChampions",
                                        "UltimateWinner"};

// Pads to at least two digits: 7 gives "07" and 75 gives "75". The results serve as preference
// keys as well, so the padding is part of the key.
std::string twoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// Numbers the rounds straight on from league to league, counting leagues from 1. League 1 gets
// "01" to "15", league 2 starts at 15 * 1 + 0 + 1 = "16", and league 5 ends at 15 * 4 + 14 + 1 =
// "75". No two leagues share a number, which keeps the keys made from them apart.
void fillRounds(std::array<std::string, 15>& keys, int league) {
  for (int r = 0; r < 15; ++r) keys[static_cast<size_t>(r)] = twoDigits(15 * (league - 1) + r + 1);
}

}  // namespace

// Copies the constant texts into the shell's arrays while the object is built, so they are in
// place before setGameData uses some of them as preference keys. The league titles and the rounds
// of leagues 1 and 2 come from ResetChallengeTables; the league keys and the rounds of leagues 3
// to 5 are filled here.
GameManager::GameManager() {
  for (size_t i = 0; i < 26; ++i) {
    AchievementIcons[i] = kAchievements[i].title;
    AchievementIconsDetail[i] = kAchievements[i].detail;
    AchievementIcons1[i] = kAchievements[i].tileTitle;
    AchievementIconsDetail1[i] = kAchievements[i].tileDetail;
    AchievementIds[i] = kAchievements[i].id;
  }
  ResetChallengeTables();
  for (size_t i = 0; i < 5; ++i) QuickChallengeIconsDetail_Prefs[i] = kLeagueKeys[i];
  fillRounds(SubChallengeThreeIcons, 3);
  fillRounds(SubChallengeFourIcons, 4);
  fillRounds(SubChallengeFiveIcons, 5);
}

// Puts back the league titles, the "ROUND" captions and the round numbers of the first two
// leagues. It touches neither the stored progress nor the rounds of leagues 3 to 5, and calling it
// again gives the same result.
void ChallengeTables::ResetChallengeTables() {
  for (size_t i = 0; i < 5; ++i) QuickChallengeIconsDetail[i] = kLeagueTitles[i];
  SubChallengeOneIconsDetail.fill("ROUND");
  fillRounds(SubChallengeOneIcons, 1);
  fillRounds(SubChallengeTwoIcons, 2);
}

// Rebuilds the team lists and the per-team texts from the constant tables. The lists grow by
// push_back, so without the clearing a second call would enter each team twice.
void GameManager::fillBuiltInTables() {
  TEAMS.clear();
  Team.clear();
  BatsMan_Type.clear();
  Run_Rate.clear();
  Bowler_Type.clear();
  Bowler_Bowling_Type.clear();
  Group_A.clear();
  Group_B.clear();
  for (size_t i = 0; i < team_list::kTeams.size(); ++i) {
    // The upper-case name is the key of every map below and has to be spelled as in kFixtures,
    // whose rows setGameData stores under the same names. The first kGroupSize teams go to Group_B
    // and the rest to Group_A.
    const std::string name(team_list::kTeams[i].upper);
    const TeamRow& t = kSquads[i];
    TEAMS.push_back(name);
    Teams_lowerCase[i] = std::string(team_list::kTeams[i].display);
    (i < team_list::kGroupSize ? Group_B : Group_A).push_back(name);
    Team[name] = t.names;
    BatsMan_Type[name] = t.battingHands;
    Run_Rate[name] = kRunRates;
    Bowler_Type[name] = spellHands(t.bowlingHands);
    Bowler_Bowling_Type[name] = spellKinds(t.bowlingKinds);
  }
}

// Needs cameraCount to be set already, because the view is derived from that field and not from
// the store. The two sound switches are inverted on the way in: a stored 0 gives a count of 1, and
// any other stored value gives 0.
void ShellSettings::readSettingCounts() {
  isBackview = cameraCount != 0;
  controlCount = Prefs::getInt("controlCount");
  soundCount = Prefs::getInt("soundON") == 0 ? 1 : 0;
  commentraryCount = Prefs::getInt("commentaryON") == 0 ? 1 : 0;
}

// Ownership is stored as the texts "true" and "false", not as numbers, so compare the fields as
// text.
void ShellProfile::readOwnedBats() {
  Bat0 = Prefs::getString("Bat0");
  Bat1 = Prefs::getString("Bat1");
  Bat2 = Prefs::getString("Bat2");
}

// Works in two halves: first it writes what a new or reset profile needs, then it reads the store
// into the fields. Keep that order, since a first run relies on it: the 4000 coins written near
// the top reach Total_Coins only through the read near the end.
void GameManager::setGameData() {
  // Once per installation: start signed out.
  if (Prefs::getInt("checkForLeaderBoard") == 0) {
    SignIn(*this).settingsLogOut();
    Prefs::setString("isSucessfulLogin", "");
    Prefs::setInt("checkForLeaderBoard", 1);
  }

  // The first-run profile.
  if (Prefs::getInt("FirstTime") == 0) {
    GroupATeamTime = GroupBTeamTime = "24";
    Prefs::setString("WeeklyTournamentNo", "1");
    Prefs::setInt("Initial_coin", 4000);
    Prefs::setInt("Total_PowerUp", 0);
    Prefs::setString("previousDayRegisteredTeam", "no");
    Total_level = 1;
    Prefs::setString("Bat0", "true");
    Prefs::setString("Bat1", "false");
    Prefs::setString("Bat2", "false");
    Prefs::setInt("FirstTime", 1);
    Prefs::setInt("LiveScoreON", 0);
    Prefs::setInt("QCoinsAdded", 0);
    Prefs::setInt("TCoinsAdded", 0);
    Prefs::setInt("HCoinsAdded", 0);
    Prefs::setString("WeeklyTournamentStatus", "DeActive");
    Prefs::setInt("CoinToWinnerSupporter", 500);
  }

  BatsManIndex = 2;
  selectOpener = true;
  BowlerIndex = 0;

  setTextColours();

  fillBuiltInTables();
  // Written on every call, so a ground index stored under this key does not carry over to the next
  // start.
  Prefs::setInt("GroundIndex", 0);
  GROUND = {"BRIT OVAL", "EDGBASTON", "SWALEC"};
  Matches.clear();
  for (const auto& [team, fixture] : kFixtures) Matches[team] = fixture;

  // Developer reset: only from the editor, never on a device.
  if (ResetDataBase && eng::Application::isEditor()) {
    // This also removes the "checkForLeaderBoard" mark, so the next start goes through the
    // one-time sign-out again.
    Prefs::deleteAll();
    for (const char* key : {"SPRING BAT", "VAMPIRE BATSMAN", "BAT MAD UMPIRE", "FIRE BALL", "SPEED BALL",
                            "BALL MAD UMPIRE", "TournamentplayerTeamIndex", "ShowTournamentTeamSelectScreen",
                            "playerTournamentRoundIndex", "playerTournamentWinCount"})
      Prefs::setInt(key, 0);
    for (const std::string& title : AchievementIcons) Prefs::setInt(title, 0);
    for (size_t i = 1; i < 5; ++i) Prefs::setInt(QuickChallengeIconsDetail_Prefs[i], 0);
    // The ladder restarts with only its first league at 1. In that league round "01" is then set
    // to 1 and "02" to "15" to 0.
    Prefs::setInt(QuickChallengeIconsDetail_Prefs[0], 1);
    for (size_t r = 1; r < 15; ++r) Prefs::setInt(SubChallengeOneIcons[r], 0);
    Prefs::setInt(SubChallengeOneIcons[0], 1);
    for (size_t r = 1; r < 15; ++r) Prefs::setInt(SubChallengeTwoIcons[r], 0);
    for (const std::string& item : StoreProducts) Prefs::setInt(item, 0);
    Prefs::setInt("TotalCoinsEarned", 0);
    ResetGroupsPointTable();
    saveGroupTable();
    for (const char* key : {"showBowlingTutorial", "showBattingtutorial", "showFunModeTutorial", "no_oldMatchRuns",
                            "no_oldFunBallPlayed", "cameraCount"})
      Prefs::setInt(key, 0);
    Prefs::setInt("controlCount", 1);
    Prefs::setInt("LiveScoreON", 0);
    // With the mark back at 0, the next start writes the first-run profile again. That brings back
    // keys deleteAll removed and this block does not write, such as "WeeklyTournamentNo".
    Prefs::setInt("FirstTime", 0);
    Prefs::setInt("Initial_coin", 4000);
    for (const char* key : {"PowerUp", "Total_Runs", "Match_Runs", "FirstTimeSplash", "FirstTimeHITMode"})
      Prefs::setInt(key, 0);
    Total_level = 1;
    Prefs::setString("Bat0", "true");
    Prefs::setString("Bat1", "false");
    Prefs::setString("Bat2", "false");
    Prefs::setInt("WTotal_PowerUp", 0);
    Prefs::setInt("Total_PowerUp", 0);
  }

  getGroupTableData();

  TournamentplayerTeamIndex = Prefs::getInt("TournamentplayerTeamIndex");
  playerTournamentRoundIndex = Prefs::getInt("playerTournamentRoundIndex");
  playerTournamentWinCount = Prefs::getInt("playerTournamentWinCount");
  TotalCoinsEarned = Prefs::getInt("TotalCoinsEarned");
  // Stored inverted: 0 means the player is in group A, and any other value means he is not.
  isPlayerInGroupA = Prefs::getInt("isPlayerInGroupA") == 0;
  bowlingScreenCount = 6;
  battingScreenCount = 1;

  // Tests for the key and not for its value, so a stored 0 is kept.
  if (!Prefs::hasKey("controlCount")) Prefs::setInt("controlCount", 1);
  // The stored camera number starts at 1 and the field at 0: a stored 2 gives cameraCount 1 and
  // the back view, a stored 1 gives 0 and no back view. The developer reset stores 0, which
  // without this line would become -1 and count as the back view.
  if (Prefs::getInt("cameraCount") < 1) Prefs::setInt("cameraCount", 1);
  cameraCount = Prefs::getInt("cameraCount") - 1;
  readSettingCounts();

  Total_Coins = Prefs::getInt("Initial_coin");
  Total_PowerUp = Prefs::getInt("Total_PowerUp");
  Total_Runs = Prefs::getInt("Total_Runs");
  Match_Runs = Prefs::getInt("Match_Runs");
  readOwnedBats();
  Weekly_Total_PowerUp = Prefs::getInt("WTotal_PowerUp");
  Weekly_Tournament_TotalRuns(Prefs::getInt("Weekly_Tournament_TotalRuns"));

  QuickChallengeIconsDetail_2 = Prefs::getInt("SuperSlogger");
  // Writes back the value just read, so the key exists from here on and a stored value stays as it
  // was.
  Prefs::setInt("SuperSlogger", QuickChallengeIconsDetail_2);

  // The level follows the lifetime runs from the start, so it is never 0
  // (a value on a band edge counts in the lower band).
  Total_level = StartLevelForRuns(Total_Runs);
  Prefs::save();
}
