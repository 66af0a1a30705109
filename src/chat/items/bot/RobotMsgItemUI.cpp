/*
 * Turns a bot message's document into a card inside a message-list row, and answers for that row
 * to readers, menus and the keyboard. The constructor loads the row's layout and finds the
 * container for the card. SetRobotContent then stores the message id and has CreateSubItem parse
 * the document, choose a card class by template id and hand the new card the XML root. A row gets
 * at most one card, and m_pCard is null until then, so the methods that use it test it first.
 */
#include "chat/items/bot/RobotMsgItemUI.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "chat/items/bot/RobotMsgSubItem.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "duilib/DialogBuilder.h"
#include "duilib/HtmlText.h"
#include "duilib/ListUI.h"
#include "vadorar/Xml.h"
#include "win32/Utf.h"

namespace {

// The avatar column and margins beside the card (logical pixels).
constexpr int kRobotRowSideRoom = 70;

// The caller owns the returned card. Names are compared exactly, case included, and a name outside
// the three gives the generic card.
CRobotMsgSubItem* NewRobotCard(std::u16string_view className, DuiLib::CPaintManagerUI* manager,
                               DuiLib::IDialogBuilderCallback* callback, CRobotMsgItemUI* owner) {
  if (className == u"CRobotMsgSubItem_Jira")
    return new CRobotMsgSubItem_Jira(manager, callback, owner);
  if (className == u"CRobotMsgSubItem_Github")
    return new CRobotMsgSubItem_Github(manager, callback, owner);
  if (className == u"CRobotMsgSubItem_Gitlab")
    return new CRobotMsgSubItem_Gitlab(manager, callback, owner);
  return new CRobotMsgSubItem(manager, callback, owner);
}

}  // namespace

CRobotMsgItemUI::CRobotMsgItemUI(DuiLib::CPaintManagerUI* manager,
                                 DuiLib::IDialogBuilderCallback* callback)
    : CMessageItemWithHeaderAndAvatar(manager, callback),
      m_pRobotManager(manager),
      m_pRobotCallback(callback) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  DuiLib::CControlUI* body = builder.Create(DuiLib::STRINGorID(chat_res::kLayoutRobotMsgItem),
                                            u"xml", &builderCallback, manager);
  // Without a body m_pCardContainer stays null, and CreateSubItem then refuses the document.
  if (!body) return;
  SetBodyControl(body);
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(body);
  // The layout's root may itself be the subcontainer; otherwise it is looked up below the root. A
  // root that is no container leaves the pointer null.
  m_pCardContainer = container && body->GetName() == u"subcontainer"
                         ? container
                         : dynamic_cast<DuiLib::CContainerUI*>(
                               container ? container->FindSubControl(u"subcontainer") : nullptr);
}

CRobotMsgItemUI::~CRobotMsgItemUI() = default;

void CRobotMsgItemUI::DoInit() {
  // Read before the base DoInit, whose own initialisation could make a first run look like a
  // repeat.
  const bool first = !IsInitialised();
  CMessageItemWithHeaderAndAvatar::DoInit();
  if (!first) return;
  SetPadding(RECT{0, 10, 0, 0});
  // The card stands in for the one-line summary of other rows.
  if (DuiLib::CControlUI* line = FindSubControl(u"lb_item_line")) line->SetVisible(false);
  RelayoutItem();
}

// Goes straight to CMessageItemBase and so bypasses whatever the header-and-avatar class does with
// events.
void CRobotMsgItemUI::DoEvent(DuiLib::TEventUI& event) { CMessageItemBase::DoEvent(event); }

void CRobotMsgItemUI::SetSessionId(const Vrel::CStringW& id) {
  if (!id.IsEmpty()) CMessageItemWithHeaderAndAvatar::SetSessionId(id);
}

bool CRobotMsgItemUI::SetRobotContent(const Vrel::CStringW& messageId,
                                      const Vrel::CStringW& document) {
  // Stored before the build, so a row whose document fails still reports its message id.
  m_messageId = messageId;
  // A card is built from remote text: whatever goes wrong inside shows the message as text.
  try {
    return CreateSubItem(document);
  } catch (const std::exception&) {
    return false;
  }
}

bool CRobotMsgItemUI::CreateSubItem(const Vrel::CStringW& document) {
  if (m_pCard || !m_pCardContainer) return false;
  const std::string utf8 = pt::Utf16ToUtf8(document.View());
  // Whitespace is kept because it belongs to the text the sections show. The tree dies when this
  // method returns, so the card has to copy the strings it keeps.
  tinyxml2::XMLDocument xml(true, tinyxml2::PRESERVE_WHITESPACE);
  if (xml.Parse(utf8.data(), utf8.size()) != tinyxml2::XML_SUCCESS) return false;
  const tinyxml2::XMLElement* root = xml.RootElement();
  if (!root) return false;
  const tinyxml2::XMLElement* idElement = root->FirstChildElement("templateId");
  // A document without a templateId, or with one that does not start with text, is looked up with
  // an empty id rather than refused.
  const char* idText = idElement ? idElement->GetText() : nullptr;
  const std::u16string templateId = idText ? pt::Utf8ToUtf16(idText) : std::u16string();
  const RobotCardTemplate kind = FindRobotCardTemplate(templateId);
  std::unique_ptr<CRobotMsgSubItem> card(
      NewRobotCard(kind.className, m_pRobotManager, m_pRobotCallback, this));
  // The unique_ptr deletes the card if Add refuses it; after a successful Add the container holds
  // the card and m_pCard only refers to it.
  if (!m_pCardContainer->Add(card.get())) return false;
  m_pCard = card.release();
  const bool built = m_pCard->InitFromXml(root);
  RelayoutItem();
  return built;
}

void CRobotMsgItemUI::RelayoutCard() {
  if (m_pCard) m_pCard->NeedUpdate();
  RelayoutItem();
}

// With sender "Bot", time "10:05", description "A" and no tags the result is "Bot 10:05", a line
// end, "A" and three line ends: two from GetPlainText and one from here.
DuiLib::CDuiString CRobotMsgItemUI::GetText() const {
  Vrel::CStringW text;
  if (m_pLbSendername) {
    text += Vrel::CStringW(m_pLbSendername->GetText().GetData());
    text += u" ";
  }
  if (m_pLbMsgtime) {
    text += Vrel::CStringW(m_pLbMsgtime->GetText().GetData());
    text += u"\r\n";
  }
  if (m_pCard) {
    text += m_pCard->GetPlainText();
    text += u"\r\n";
  }
  m_textCache = text;
  return DuiLib::CDuiString(text.GetString());
}

DuiLib::CDuiString CRobotMsgItemUI::GetAccDisplayName() const {
  // Called for its side effect: it rebuilds m_textCache, so the name follows the current sender,
  // time and card text.
  GetText();
  return DuiLib::CDuiString(m_textCache.GetString());
}

void CRobotMsgItemUI::RunContentCommand(int command) {
  IMessageContextMenuSink* sink = GetContextMenuSink();
  // A sink that refuses the reset gets no ShowContextMenu call.
  if (!sink || !sink->ResetContextMenu()) return;
  sink->ShowContextMenu(GetSessionId(), m_messageId, kItemBot, this, Vrel::CStringW(), command,
                        this, 0, POINT{-1, -1});
}

int CRobotMsgItemUI::QueryContentCommand(int command) {
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink) return 0;
  return sink->CountContextMenuItems(GetSessionId(), m_messageId, kItemBot, this, Vrel::CStringW(),
                                     command);
}

// The header's own keyboard switch does not run for a bot row: the card decides for its
// buttons and texts.
void CRobotMsgItemUI::SetThreadKeyboardEnabled(bool enabled) {
  if (m_pIconApp) m_pIconApp->SetKeyboardEnabled(enabled);
  if (m_pCard) m_pCard->SetKeyboardNavigation(enabled);
}

void CRobotMsgItemUI::GetContentSize(std::pair<int, int>& size) const {
  size = {0, 0};
  if (!m_pRobotManager || !m_pCard) return;
  const RECT pos = GetPos();
  // At 100% scaling a row 600 wide leaves 530 for the card, while one 800 wide leaves 730 and is
  // cut to the card's maximum of 575. A row narrower than the side room gives 0, which
  // EstimateCardSize raises to its minimum.
  const int room = std::max(0, static_cast<int>(pos.right - pos.left) - ToPixel(kRobotRowSideRoom));
  const int width = std::min(room, ToPixel(m_pCard->GetMaxWidth()));
  size = {0, m_pCard->EstimateCardSize(SIZE{width, 0}, true).cy};
}

void CRobotMsgItemUI::HoverItem(bool hovered) {
  DuiLib::CListContainerElementUI::HoverItem(hovered);
  // Repeated calls with the same state stop here, so the sink hears only of changes. The state is
  // recorded even when there is no sink.
  if (hovered == m_robotHovered) return;
  m_robotHovered = hovered;
  IMessageContextMenuSink* sink = GetContextMenuSink();
  if (!sink) return;
  if (hovered) sink->ShowHoverOptions(this);
  else sink->HideHoverOptions(this);
}

// ---- what the row tells readers ----

LPVOID CRobotMsgItemUI::GetInterface(LPCTSTR name) {
  // The cast picks the IRobotRowFacts base, whose address differs from the row's own under
  // multiple inheritance; the caller must cast the void pointer back to that same type.
  if (std::u16string_view(name ? name : u"") == kRobotRowFacts)
    return static_cast<IRobotRowFacts*>(this);
  return CMessageItemWithHeaderAndAvatar::GetInterface(name);
}

std::u16string CRobotMsgItemUI::GetRobotCardClass() const {
  return m_pCard ? std::u16string(m_pCard->GetClass()) : std::u16string();
}

std::u16string CRobotMsgItemUI::GetRobotCardText(const std::u16string& label) const {
  DuiLib::CLabelUI* control = m_pCard ? m_pCard->GetLabel(label.c_str()) : nullptr;
  // A hidden label reads as empty, whatever text it holds.
  if (!control || !control->IsVisible()) return std::u16string();
  const DuiLib::CDuiString text = control->GetText();
  if (!control->IsShowHtml()) return std::u16string(text.View());
  return DuiLib::HtmlPlainText(DuiLib::ParseHtmlText(text.View()));
}

std::pair<int, int> CRobotMsgItemUI::GetRobotIconSize() const {
  const SIZE size = m_pCard ? m_pCard->GetIconSize() : SIZE{0, 0};
  return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

std::vector<std::u16string> CRobotMsgItemUI::GetRobotButtonTexts() const {
  std::vector<std::u16string> texts;
  if (!m_pCard) return texts;
  // The "..." button counts too: a card with four actions reports the first action's text and
  // "...".
  for (DuiLib::CButtonUI* button : m_pCard->GetActionButtons())
    if (button->IsVisible()) texts.emplace_back(button->GetText().View());
  return texts;
}

std::vector<std::u16string> CRobotMsgItemUI::GetRobotMenuCaptions() const {
  std::vector<std::u16string> captions;
  if (!m_pCard) return captions;
  // ParseActions stores the caption first and the action second. An entry without strings still
  // adds an empty caption, so positions match the menu entries.
  for (const auto& entry : m_pCard->GetMenuEntries())
    captions.emplace_back(entry.second.empty() ? std::u16string()
                                               : std::u16string(entry.second[0].View()));
  return captions;
}
