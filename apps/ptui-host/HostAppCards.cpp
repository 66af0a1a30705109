/*
 * Reads app cards back from the live UI and prints them to stdout as text. Two routes lead to a
 * card: CardRows walks the row's named controls, which the row and after-edit printers report as
 * drawn, while NewestCardElements asks the last row for its typed element facts, which the
 * element, folded and select printers use. The edit window and the menu are found on their own,
 * without a session. Nothing here changes a card or keeps state between calls.
 */
#include "HostAppCards.h"

#include <cstdio>
#include <vector>

#include "HostUi.h"
#include "chat/items/cards/AppCardFacts.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "testing/DrawMenus.h"
#include "duilib/UIlib.h"
#include "sim/SimHost.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

// Declared by hand and outside the unnamed namespace below: inside it, the name would mean a
// different, internal function and the link would fail.
DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts);

namespace {

constexpr const char16_t* kEditWindowClass = u"TKAppTemplateMessageContentEditWndClass";

bool CardShown(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

DuiLib::CControlUI* CardChild(DuiLib::CContainerUI* parent, const char16_t* name) {
  return parent ? parent->FindSubControl(name) : nullptr;
}

// The card rows of the shown chat of the session, with their message ids.
std::vector<std::pair<std::u16string, DuiLib::CContainerUI*>> CardRows(
    sim::SimHost& sim, const std::u16string& sessionId) {
  std::vector<std::pair<std::u16string, DuiLib::CContainerUI*>> rows;
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return rows;
  for (const std::u16string& messageId : sim.App().Templates().CardMessages(sessionId)) {
    // An id without a container row, or whose row has no template body, is dropped, so callers may
    // use the rows without a null check.
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId));
    if (row && row->FindSubControl(u"template_message_body")) rows.emplace_back(messageId, row);
  }
  return rows;
}

// The element items of a section, in order.
std::vector<DuiLib::CContainerUI*> CardElementItems(DuiLib::CContainerUI* section) {
  std::vector<DuiLib::CContainerUI*> items;
  auto* column =
      dynamic_cast<DuiLib::CContainerUI*>(CardChild(section, u"container_template_contents"));
  // A missing column ends the loop at once and yields an empty list; children that are not
  // containers are skipped, so positions here need not equal the column's indexes.
  for (int i = 0; column && i < column->GetCount(); ++i)
    if (auto* item = dynamic_cast<DuiLib::CContainerUI*>(column->GetItemAt(i)))
      items.push_back(item);
  return items;
}

void PrintCardElement(DuiLib::CContainerUI* item) {
  DuiLib::CControlUI* key = CardChild(item, u"edit_content_key");
  DuiLib::CControlUI* value = CardChild(item, u"edit_content_value");
  // A visible key edit is what tells a field from a plain message element; a message prints an
  // empty key.
  const bool field = CardShown(key);
  std::string marks;
  auto mark = [&marks](bool on, const char* name) {
    if (on) marks += std::string(", ") + name;
  };
  mark(CardShown(CardChild(item, u"container_content_value_edit_action")), "editable");
  // GetBkImage gives a C string, so the pointer and its first character are both tested: an empty
  // image name counts as not highlighted.
  mark(value && value->GetBkImage() && *value->GetBkImage(), "highlighted");
  mark(CardShown(CardChild(item, u"btn_show_more")), "show more");
  std::string shown = ControlText(value);
  for (char& c : shown)
    if (c == '\r' || c == '\n') c = ' ';
  // Lengths are in UTF-8 bytes: 60 stay whole, while 61 become the first 57 plus three dots, 60
  // again.
  if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
  std::printf("    %s \"%s\" = \"%s\"%s\n", field ? "field" : "message",
              field ? ControlText(key).c_str() : "", shown.c_str(), marks.c_str());
}

}  // namespace

void PrintAppCardRows(sim::SimHost& sim, const std::u16string& sessionId) {
  const auto rows = CardRows(sim, sessionId);
  if (rows.empty()) return;
  std::printf("app card rows of %s:\n", pt::Utf16ToUtf8(sessionId).c_str());
  for (const auto& [messageId, row] : rows) {
    auto* sections = dynamic_cast<DuiLib::CContainerUI*>(CardChild(row, u"container_sub_bodies"));
    // Zero when the row has no section container, which also keeps the loop below from touching
    // the null pointer.
    const int count = sections ? sections->GetCount() : 0;
    std::printf("  card %s: header \"%s\", sub-header \"%s\", %d section%s\n",
                pt::Utf16ToUtf8(messageId).c_str(),
                ControlText(CardChild(row, u"edit_template_message_header")).c_str(),
                ControlText(CardChild(row, u"edit_template_message_sub_header")).c_str(), count,
                count == 1 ? "" : "s");
    for (int i = 0; i < count; ++i)
      for (DuiLib::CContainerUI* item :
           CardElementItems(dynamic_cast<DuiLib::CContainerUI*>(sections->GetItemAt(i))))
        PrintCardElement(item);
  }
}

void PrintAppCardEditWindow() {
  HWND hwnd = ShownWindow(kEditWindowClass);
  if (!hwnd) {
    std::printf("app card edit window: not shown\n");
    return;
  }
  DuiLib::CControlUI* save = FindNamed(hwnd, u"btn_save");
  // A missing Save button prints as disabled, the same as one that is switched off.
  std::printf("app card edit window: \"%s\", Save %s\n",
              ControlText(FindNamed(hwnd, u"edit_app_content")).c_str(),
              save && save->IsEnabled() ? "enabled" : "disabled");
}

void PrintAppCardFieldAfterEdit(sim::SimHost& sim, const std::u16string& sessionId,
                                const std::u16string& key) {
  // Rows are searched in CardRows order and the first match ends the call, so with the same key on
  // two cards the earlier row is reported.
  for (const auto& [messageId, row] : CardRows(sim, sessionId)) {
    auto* sections = dynamic_cast<DuiLib::CContainerUI*>(CardChild(row, u"container_sub_bodies"));
    for (int i = 0; sections && i < sections->GetCount(); ++i)
      for (DuiLib::CContainerUI* item :
           CardElementItems(dynamic_cast<DuiLib::CContainerUI*>(sections->GetItemAt(i)))) {
        DuiLib::CControlUI* keyEdit = CardChild(item, u"edit_content_key");
        // Message elements are passed over by their hidden key edit; the rest must match the key's
        // whole text exactly.
        if (!CardShown(keyEdit) || keyEdit->GetText() != key.c_str()) continue;
        std::printf("app card field after the edit: \"%s\" = \"%s\"\n",
                    pt::Utf16ToUtf8(key).c_str(),
                    ControlText(CardChild(item, u"edit_content_value")).c_str());
        return;
      }
  }
  std::printf("app card field after the edit: no field \"%s\" shown\n",
              pt::Utf16ToUtf8(key).c_str());
}

namespace {

// The elements of the session's newest card, in order; empty when none is shown.
std::vector<AppCardElementFact> NewestCardElements(sim::SimHost& sim,
                                                   const std::u16string& sessionId) {
  const auto rows = CardRows(sim, sessionId);
  if (rows.empty()) return {};
  // The last row counts as the newest, which relies on CardMessages listing ids from old to new.
  // GetInterface returns an untyped pointer, so the cast must name the type that kAppCardFacts
  // stands for.
  auto* facts = static_cast<IAppCardFacts*>(rows.back().second->GetInterface(kAppCardFacts));
  return facts ? facts->GetElementFacts() : std::vector<AppCardElementFact>{};
}

std::string CardText(const std::u16string& text) {
  std::string out = pt::Utf16ToUtf8(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

}  // namespace

void PrintAppCardElements(sim::SimHost& sim, const std::u16string& sessionId) {
  const auto items = NewestCardElements(sim, sessionId);
  if (items.empty()) return;
  std::printf("app card elements of %s:\n", pt::Utf16ToUtf8(sessionId).c_str());
  for (size_t i = 0; i < items.size(); ++i) {
    const AppCardElementFact& item = items[i];
    switch (item.kind) {
      case AppTemplateElement_AttachmentGroup: {
        size_t count = 0;
        // Counts the tiles directly behind the group header without moving i, so they are still
        // printed by their own case. With kinds group, attachment, attachment, footer and i = 0,
        // the count stops at 2 because index 3 is the footer.
        while (i + 1 + count < items.size() &&
               items[i + 1 + count].kind == AppTemplateElement_Attachment)
          ++count;
        std::printf("    attachments %zu\n", count);
        break;
      }
      case AppTemplateElement_Attachment: {
        std::string preview;
        // Both sides must be positive, so a tile without a preview size prints only its name; 120
        // by 80 gives " preview 120x80".
        if (item.previewWidth > 0 && item.previewHeight > 0)
          preview = " preview " + std::to_string(item.previewWidth) + "x" +
                    std::to_string(item.previewHeight);
        std::printf("    attachment \"%s\"%s\n", CardText(item.name).c_str(), preview.c_str());
        break;
      }
      case AppTemplateElement_Actions: {
        std::string texts;
        for (const std::u16string& button : item.buttons)
          texts += (texts.empty() ? "" : ", ") + CardText(button);
        std::printf("    buttons: %s\n", texts.c_str());
        break;
      }
      case AppTemplateElement_Select:
        std::printf("    select \"%s\": \"%s\"\n", CardText(item.label).c_str(),
                    CardText(item.text).c_str());
        break;
      case AppTemplateElement_Footer:
        std::printf("    footer \"%s\"\n", CardText(item.text).c_str());
        break;
      default: break;
    }
  }
}

void PrintAppCardFolded(sim::SimHost& sim, const std::u16string& sessionId) {
  int hidden = 0;
  // Zero is printed both when no tile is folded and when no card is shown.
  for (const AppCardElementFact& item : NewestCardElements(sim, sessionId))
    if (item.kind == AppTemplateElement_Attachment && !item.shown) ++hidden;
  std::printf("app card attachments folded: %d hidden\n", hidden);
}

void PrintAppCardSelectAfterChoice(sim::SimHost& sim, const std::u16string& sessionId) {
  for (const AppCardElementFact& item : NewestCardElements(sim, sessionId)) {
    // Stops at the first select; the closing line is reached only when the card has none or no
    // card is shown.
    if (item.kind != AppTemplateElement_Select) continue;
    std::printf("app card select after the choice: \"%s\", %s\n", CardText(item.text).c_str(),
                item.saving ? "saving" : "saved");
    return;
  }
  std::printf("app card select after the choice: no select shown\n");
}

void PrintAppCardMenu() {
  Skarn::CDrawMenu* menu = pt::testing::ShownDrawMenu();
  if (!menu) {
    std::printf("app card menu: none shown\n");
    return;
  }
  std::printf("app card menu:\n");
  // An entry that GetMenuItemAt returns as null is skipped without a line.
  for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    if (const Skarn::CDrawMenuItem* item = menu->GetMenuItemAt(i))
      std::printf("    \"%s\"%s\n", pt::Utf16ToUtf8(item->strText.View()).c_str(),
                  item->bEnabled ? "" : ", disabled");
}

}  // namespace host
