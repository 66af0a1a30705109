#pragma once
// The module's shared windows as the window container makes them: the emoji picker following
// the window that opens it, and every window the run made with what its creator asked for.

namespace host {

// A click on a chat's emoji button opens the picker from a timer, so the picker is told after
// the wait that follows the click: the click is noted, and the wait prints
// "emoji picker shown over <owner class> (picker <n>)", n numbering the picker objects seen
// so far in the order they first showed ("emoji picker not shown" when none shows).
void NoteEmojiButtonClick();
void PrintEmojiPickerAfterClick();
// For each top-level window made since the start, oldest first: "window container: <class>
// owner <class|none> name "<text>" style 0x<hex> exstyle 0x<hex>" with the values given to
// CreateWindowEx.
void PrintCreatedWindows();

}  // namespace host
