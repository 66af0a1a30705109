#pragma once
// The main window as the host sees it after the sign-in: its place, layout mode, page and
// tab buttons, a picture of it, then what a user's chat-tab click, Ctrl+Tab, minimise and
// restore do to the page and the window's state.

#include <string>
#include <vector>

namespace host {

// Prints the main window and drives it; false when it is not shown after the sign-in.
// `snapshots` is the folder of its picture (none when empty).
bool ShowMainWindow(const std::string& snapshots);
// The chat tab's badge as the main window shows it now.
void PrintChatBadge();
// The chat page as the main window shows it now: the start-chat placeholder or the session
// pages; `asked`, when not empty, is what the messenger was asked meanwhile.
// With the session of the chat that was asked for, its message rows follow.
void PrintChatPage(const std::string& asked, const std::string& session = std::string());
// The shown chat's message panel when it is the session's: its compose area, its prompt, its
// list and the upload menu as built; pictured as "message-panel" into `snapshots` (none when
// empty) the first time. False when that panel is not shown.
bool PrintMessagePanel(const std::u16string& sessionId, const std::string& snapshots);
// The pinned bar of the chat just opened while it shows (opened), or, at any later step, that
// the bar last reported shown has gone.
void PrintPinnedBar(const std::u16string& sessionId, bool opened);
// The shown chat's meet button: its meeting state, the drop-down beside it and its tooltip.
void PrintShownPanelMeetState();
// The draw menus shown since the first `from` showings, each with its items; the upload
// menu (anchor "btn_upload") with its height.
void PrintDrawMenusShown(size_t from, bool upload);
// The text rows of the session's shown message panel, after messages changed under it; the
// list then shows the row of topMessageId at its top.
// The thread under the message: its replies button, whether it is expanded, and one line per
// comment row ("sender" "text"); false when the panel shows no row of the message.
bool PrintThread(const std::u16string& sessionId, const std::u16string& messageId);
// The row of a message whose thread stays after the message went: its look, its notice and
// the comments it shows.
bool PrintNotLoadableRow(const std::u16string& sessionId, const std::u16string& messageId);
bool PrintMessageRowsAfterChanges(const std::u16string& sessionId,
                                  const std::u16string& topMessageId);
// The in-place editor open in the session's shown panel: the message it edits, its text and
// its buttons; answers that message's id (empty when no editor is open).
std::u16string PrintInPlaceEdit(const std::u16string& sessionId);
// The row of the message once its edit ended: its id, its text and its time label.
void PrintRowAfterEdit(const std::u16string& sessionId, const std::u16string& messageId);
// The link previews under the text rows of the session's shown message panel, one entry per
// row that has any: the row's text, then each card (a web card with its title, wide or
// narrow, with or without picture; an unfurled card). False when that panel is not shown.
bool PrintLinkPreviews(const std::u16string& sessionId);
// The text rows of the session's shown message panel after backend events changed them,
// headed by their count; the list then shows the row of topMessageId at its top.
bool PrintMessageRowsAfterBackendEvents(const std::u16string& sessionId,
                                        const std::u16string& topMessageId);
// The compose box of the session's shown panel: its text, its font styles, the formatting
// bar and the attachment tiles. False when that panel is not shown.
bool PrintComposeBox(const std::u16string& sessionId);
// The same box as its input handler keeps it: its plain text (inline emoji as their texts),
// its inline emoji and pictures, and its style ranges.
bool PrintComposeObjects(const std::u16string& sessionId);
// A shown chat page's newest item, after a contact event stored a local notice there.
bool PrintLocalNotice(const std::u16string& sessionId);
// ---- a new message in the open chat ----
// The session's shown panel after a buddy's message: its item count, the newest message row's
// sender and text, and the labels of its day dividers. False when that panel is not shown.
bool PrintPanelAfterMessage(const std::u16string& sessionId);
// After the user sent from the session's shown panel: its newest row (the text, whose it is
// and the id the messenger gave the message) and what the compose box still holds.
// sentText: the text the newest message went out with, for the emoji its row shows as pictures.
bool PrintPanelAfterSend(const std::u16string& sessionId, const std::u16string& messageId,
                         const std::u16string& sentText = {});
// ---- files dropped on the open chat ----
// The attachments the drop left in the session's shown compose box, by name. False when that
// panel is not shown.
bool PrintDroppedFiles(const std::u16string& sessionId);
// The message ids of the session's shown panel's newest message items (oldest first), and
// whether its compose box is empty; empty ids when the panel is not shown.
std::vector<std::u16string> NewestPanelMessageIds(const std::u16string& sessionId, int count,
                                                  bool* composeEmpty);
// A shown chat page whose compose box gave way to the limited-broadcast notice; nothing for
// a page where the user may post.
bool PrintPostingState(const std::u16string& sessionId);
// A shown chat page's voice recording: the recording bar with the time it shows, or, once
// hidden, the voice message the messenger was last asked to send (seconds below 0: none).
bool PrintVoiceRecording(const std::u16string& sessionId, int sentSeconds);
// The message the new-messages separator of the session's shown panel stands above; nothing
// while that panel shows no separator. False when the panel is not shown.
bool PrintNewMessageHint(const std::u16string& sessionId);
// The session's shown panel and the user's unread marks: the mark-as-unread button (stage
// "marked"), where the marked message shows after the button's jump ("jump"), and the button
// and the session's marks once the mark was cleared ("cleared").
bool PrintUnreadMarks(const std::u16string& sessionId, const std::string& stage,
                      const std::u16string& markedId);
// The chat list's rows in the order the list shows them: category, kind, title, the time and
// the unread number or dot they show.
void PrintChatListRows();
// The rows as the list shows them in the narrow, one-column window (the times and last
// messages shown), pictured as "chat-list" into `snapshots` when it is not null; the window
// then gets its width back.
void PrintChatListNarrow(const char* snapshots);

}  // namespace host
