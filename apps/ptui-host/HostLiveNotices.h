#pragma once
// What the demo host tells of the live notices: the availability tips shown, the focus
// notice, and the toasts shown while a slide show covers the screen.

namespace host {

// "tip: \"<text>\"" for each shown availability or other tip, top first.
void PrintShownTips();
// "focus notice: \"<text>\"", or that none shows.
void PrintFocusNotice();
// "slide show open: toasts shown N" while the slide show window exists.
void PrintSlideShowToasts();

}  // namespace host
