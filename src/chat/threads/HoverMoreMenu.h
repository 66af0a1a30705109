#pragma once
// The short menu of a message that the right-panel starred bar and the pinned-history bar
// open from their "more" button: built with the module's menu look on first use, filled
// anew before each showing, shown under the button, and its pick handed to the bar's menu
// sink (the list helper's), which acts on the message whose menu was opened last.

#include "skarn/DrawMenu.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

class CHoverMoreMenu {
 public:
  // The menu's height argument for each entry.
  static constexpr int kEntryHeight = 22;

  void SetSink(Skarn::IDrawMenuSink* sink) { m_pSink = sink; }
  Skarn::IDrawMenuSink* GetSink() const { return m_pSink; }
  // Empties the menu for a new showing, building it on first use with the owner window as
  // parent; false (nothing done) while the menu is shown.
  bool Begin(HWND owner);
  // An entry: the text of the string id, no second text, normal font and no icon.
  void Add(UINT id, UINT stringId);
  // Shows the menu at the button's left edge less 9 and bottom edge less 5 (client
  // coordinates of the owner), remembering the message it is for.
  void Show(DuiLib::CControlUI* button, HWND owner, const Vrel::CStringW& messageId);

  bool IsBuilt() const { return m_built; }
  const Vrel::CStringW& GetMessageId() const { return m_messageId; }
  Skarn::CSafeDrawMenu& GetMenu() { return m_menu; }

 private:
  Skarn::CSafeDrawMenu m_menu;
  Skarn::IDrawMenuSink* m_pSink = nullptr;  // not owned
  bool m_built = false;
  Vrel::CStringW m_messageId;
};
