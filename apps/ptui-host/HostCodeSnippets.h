#pragma once
// The code snippet download and preview windows as the host reads them off the screen:
// what the demo prints at their pictures.

namespace host {

// "code snippet download window: shown" while it is; the preview's title, whether the code
// shows in the editor or as rich text, and whether it can be changed.
void PrintCodeSnippetWindows();

}  // namespace host
