// The services with no shell above them: before the shell installs its hooks,
// and with its hooks installed but no shell object alive, every service falls
// back to the store and shows nothing.
#include "services/admob_adapter.h"
#include "services/game_social_adapter.h"
#include "services/gpgs_adapter.h"
#include "services/iap_adapter.h"
#include "services/service_hooks.h"
#include "services_fixture.h"
#include "shell/services_hooks.h"

namespace {

TEST_F(ServicesTest, WithNoShellTheServicesFallBackToTheStore) {
  struct Case {
    const char* name;
    void (*install)();
  } cases[] = {
      {"no hooks installed", [] { ServiceHooks::install(nullptr); }},
      {"the shell's hooks, no shell object", [] { services_hooks::install(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    c.install();
    useGames();
    useStore();
    eng::Prefs::setInt("Total_Runs", 77);
    eng::Prefs::setInt("Initial_coin", 40);
    make<GPGSAdapter>("GPGSAdapter");
    auto* social = make<GameSocialAdapter>("GameSocialAdapter");
    auto* admob = make<AdmobAdapter>("AdmobAdapter");
    auto* iap = make<IAPAdapter>("IAPAdapter");
    frames(1);

    social->Login(false, false);
    frames(2);
    const auto scores = games().callsNamed("reportScore");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 77);  // the stored runs
    EXPECT_TRUE(games().callsNamed("reportProgress").empty());  // no titles to look up

    admob->misUpadteCoins = true;  // a credit with nobody to hold the balance
    frames(1);
    EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 40);

    iap->BuyProductID("coins");
    frames(2);
    EXPECT_EQ(eng::Prefs::getInt("Initial_coin"), 1040);  // the stored balance is credited
  }
  services_hooks::install();
}

}  // namespace
