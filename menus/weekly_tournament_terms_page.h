#pragma once
// The terms-and-conditions page shared by the weekly tournament's terms
// screen and the league's details screen, and the busy spinner they switch.

// Opens the page of the "terms_page_url" setting in the browser. A missing
// address or a browser that does not start is logged; the screen stays.
void openTermsPage();

// The busy spinner on or off (nothing when the scene has none).
void setLoadingSpinner(bool on);
