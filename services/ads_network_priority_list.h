// The ad networks the mediation knows, in value order; a priority document
// names them by member name. Expanded by services/ads_network_priority.h with
// X(name); no include guard on purpose.
X(NONE)        // 0
X(ZEDO)        // 1
X(ZAPR)        // 2
X(SUPERSONIC)  // 3
X(FACEBOOK)    // 4
