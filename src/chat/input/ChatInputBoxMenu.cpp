// The compose box's right-click menu (spelling suggestions for the word under the cursor,
// ignoring it, copy, paste, cut, select all) and the shortcuts the box takes before its rich
// edit sees the key. Every box shares one menu; a showing makes the box that asked its sink.

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/services/ISessionService.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/Clipboard.h"
#include "skarn/DrawMenu.h"
#include "win32/Win32.h"

namespace {

bool InputMenuKeyDown(int vk) { return ::GetKeyState(vk) < 0; }

}  // namespace

void CChatInputBoxHelper::ShowContextMenu(EditContextMenuInfo* info) {
  Skarn::CSafeDrawMenu* menu = GetSharedMenu();
  HWND host = GetHostWindow();
  if (!info || !host || !::IsWindow(host) || !m_pEdit || !GetSessionService() || !menu ||
      menu->IsMenuShown())
    return;
  menu->RemoveAllMenus();
  // The ids past the last handled one would pick nothing: further suggestions get no item.
  UINT next = kMenuFirstSuggestion;
  for (const Vrel::CStringW& suggestion : info->suggestions) {
    if (next > kMenuLastSuggestion) break;
    if (suggestion.IsEmpty()) continue;
    menu->AddMenuItem(next++, suggestion.GetString(), nullptr, 0, 0, FALSE, 0, 0);
  }
  if (!info->suggestions.empty()) {
    const Vrel::CStringW ignore = module_res::Text(chat_res::kStringInputMenuIgnore);
    menu->AddMenuItem(kMenuIgnore, ignore.GetString(), nullptr, 0, 0, FALSE, 0, 0);
    menu->AddMenuItem(kMenuSeparator, nullptr, nullptr, 0, 0, TRUE, 0, 0);
  }
  const struct {
    UINT id;
    UINT text;
  } edits[] = {{kMenuCopy, chat_res::kStringInputMenuCopy},
               {kMenuPaste, chat_res::kStringInputMenuPaste},
               {kMenuCut, chat_res::kStringInputMenuCut},
               {kMenuSelectAll, chat_res::kStringInputMenuSelectAll}};
  for (const auto& item : edits) {
    const Vrel::CStringW text = module_res::Text(item.text);
    menu->AddMenuItem(item.id, text.GetString(), nullptr, 0, 0, FALSE, 0, 0);
  }
  long start = 0;
  long end = 0;
  m_pEdit->GetSel(start, end);
  const bool selected = start != end;
  const bool hasText = !m_pEdit->GetText().IsEmpty();
  menu->SetMenuEnabled(kMenuCopy, selected);
  menu->SetMenuEnabled(kMenuPaste, Skarn::HasContentInClipBoard(host));
  menu->SetMenuEnabled(kMenuCut, selected);
  menu->SetMenuEnabled(kMenuSelectAll, hasText);
  POINT at = {0, 0};
  ::GetCursorPos(&at);
  if (DuiLib::CPaintManagerUI* manager = m_pEdit->GetManager()) {
    at.x = manager->ToLogic(at.x);
    at.y = manager->ToLogic(at.y);
    // The button that opened the menu still holds the pointer for the edit; the menu takes
    // the clicks from here.
    HWND paint = manager->GetPaintWindow();
    if (paint && ::GetCapture() == paint) ::ReleaseCapture();
  }
  menu->SetSink(this);
  menu->ShowMenu(host, at, 0, TRUE);
}

void CChatInputBoxHelper::OnMenuCommand(int id) {
  if (!m_pInputHandler) return;
  const UINT command = static_cast<UINT>(id);
  if (command >= kMenuFirstSuggestion && command <= kMenuLastSuggestion) {
    ReplaceWithSuggestion(command);
    return;
  }
  switch (command) {
    case kMenuIgnore: m_pInputHandler->IgnoreWordAtCaret(); break;
    // The selection goes out with its styles and mentions, so that a paste in a box tells
    // them again.
    case kMenuCopy: m_pInputHandler->CopySelection(nullptr, false, false, true); break;
    case kMenuPaste: PasteIntoBox(); break;
    case kMenuCut:
      if (!m_pEdit) break;
      // The handler notes the inline objects before they leave, and puts their texts on the
      // clipboard after the edit's cut.
      m_pInputHandler->NoteSelectionObjects();
      m_pEdit->Cut();
      m_pInputHandler->OnCut();
      break;
    case kMenuSelectAll:
      if (m_pEdit && !m_pEdit->GetText().IsEmpty()) m_pEdit->SetSelAll();
      break;
    default: break;
  }
}

void CChatInputBoxHelper::ReplaceWithSuggestion(UINT id) {
  Skarn::CSafeDrawMenu* menu = GetSharedMenu();
  const Skarn::CDrawMenuItem* item = menu ? menu->GetMenuItem(id) : nullptr;
  if (!item || item->strText.IsEmpty() || !m_pInputHandler) return;
  m_pInputHandler->ReplaceWordAtCaret(Vrel::CStringW(item->strText.GetData()));
}

// The text first, then what only the handler makes of the clipboard (files, pictures).
void CChatInputBoxHelper::PasteIntoBox() {
  if (!m_pInputHandler) return;
  m_pInputHandler->PasteText();
  m_pInputHandler->PasteObjects();
}

LRESULT CChatInputBoxHelper::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
  if (uMsg != WM_KEYDOWN || !m_pEdit || !m_pEdit->IsFocused()) return 0;
  const bool ctrl = InputMenuKeyDown(VK_CONTROL);
  const bool shift = InputMenuKeyDown(VK_SHIFT);
  // AltGr is Ctrl and Alt together: its keys type characters and are no shortcuts.
  const bool shortcut = ctrl && !InputMenuKeyDown(VK_MENU);
  bool acted = true;
  switch (wParam) {
    case VK_TAB:
      // The bar over the selection takes the keys from here, so its buttons can be reached.
      if (CYLWndContainer* container = CYLWndContainer::GetInstance();
          container && container->IsFontStyleWndVisible())
        container->BringFontStyleWndToTop();
      else acted = false;
      break;
    case VK_RETURN:
      // Return alone sends: that is the edit's and the panel's.
      if ((shift || ctrl) && m_pInputHandler) m_pInputHandler->InsertNewLine();
      else acted = false;
      break;
    case '8':
      if (shortcut && shift) ToggleBulletList();
      else acted = false;
      break;
    case 'B':
      if (shortcut) ToggleBold();
      else acted = false;
      break;
    case 'I':
      if (shortcut) ToggleItalic();
      else acted = false;
      break;
    case 'X':
      if (shortcut && shift) ToggleStrikethrough();
      else acted = false;
      break;
    case 'V':
      if (shortcut && m_pInputHandler) PasteIntoBox();
      else acted = false;
      break;
    default: acted = false; break;
  }
  if (acted) bHandled = true;
  return 0;
}
