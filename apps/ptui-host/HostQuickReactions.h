#pragma once
// The quick reaction picker as the user sees it: what the demo prints at each picture while
// the picker shows.

namespace host {

// "quick reactions: <short name>, … , more": the picker's emoji by the short names their
// tooltips show, in order, then its more button when it has one. Nothing while it is hidden.
void PrintQuickReactions();

}  // namespace host
