/*
 * Reads a bot card's XML into the labels, icon, buttons and menu entries of a loaded layout, then
 * measures and paints the result. Construction builds the layout and finds its named parts, which
 * must happen before InitFromXml walks the sections and fills them. The icon may arrive later
 * through OnIconDownloaded, which has the owning row lay itself out again. Cards with more than
 * two actions share one global menu, counted by its holders, while each card keeps its own
 * entries. The destructor withdraws the pending download, the menu and the delegates, so that none
 * of them calls a dead card.
 */
#include "chat/items/bot/RobotMsgSubItem.h"

#include <algorithm>
#include <string_view>

#include "chat/ChatMenuLook.h"
#include "chat/ResourceIds.h"
#include "chat/items/RowBuilderCallback.h"
#include "chat/items/bot/RobotCardMarkup.h"
#include "chat/items/bot/RobotMsgItemUI.h"
#include "chat/items/cards/CardUrlDownloads.h"
#include "duilib/DialogBuilder.h"
#include "duilib/HighContrast.h"
#include "duilib/RenderEngine.h"
#include "module/YLPTUI.h"
#include "skarn/DrawMenu.h"
#include "vadorar/Xml.h"
#include "win32/Utf.h"

namespace {

// The card's width limits are logical pixels; EstimateCardSize scales them before it compares them
// with pixel widths.
constexpr int kRobotCardMinWidth = 345;
constexpr int kRobotCardMaxWidth = 575;
// Room the card's texts leave beside them inside the body (logical pixels).
constexpr int kRobotCardTextMargin = 75;
constexpr int kRobotIconMaxHeight = 23;
constexpr WCHAR kRobotMoreButton[] = u"...";
constexpr WCHAR kRobotButtonDefaults[] = u"RobotActionButton";

// One menu serves all cards that need one. It exists while the holder count is above zero, and
// each card counts once, through its own holder flag.
Skarn::CSafeDrawMenu* g_pRobotActionsMenu = nullptr;
int g_robotActionsMenuHolders = 0;

// Does nothing for a card that holds the menu already, so a card cannot be counted twice. The
// parent window matters only to the call that creates the menu; later holders take the menu as it
// is.
void HoldRobotActionsMenu(int& holder, HWND parent) {
  if (holder) return;
  if (!g_pRobotActionsMenu) {
    g_pRobotActionsMenu = NewChatDrawMenu(parent, nullptr, false);
    g_pRobotActionsMenu->SetLeftInnerMargin(24);
    g_pRobotActionsMenu->SetRightInnerMargin(24);
  }
  ++g_robotActionsMenuHolders;
  holder = 1;
}

// A card that goes hides the menu and takes itself off it first, so that no menu calls a
// dead card; the last holder deletes the menu.
void DropRobotActionsMenu(int& holder) {
  if (!holder) return;
  // Cleared first, so a second call for the same card returns at once and cannot lower the count
  // again.
  holder = 0;
  if (g_pRobotActionsMenu) {
    // This happens even while other cards still hold the menu, because it may be open for the card
    // that goes.
    g_pRobotActionsMenu->HideMenu();
    g_pRobotActionsMenu->SetSink(nullptr);
    g_pRobotActionsMenu->ChangeParentWnd(nullptr);
  }
  if (g_robotActionsMenuHolders > 0) --g_robotActionsMenuHolders;
  if (g_robotActionsMenuHolders > 0 || !g_pRobotActionsMenu) return;
  Skarn::CSafeDrawMenu* menu = g_pRobotActionsMenu;
  // The global is cleared before the menu is torn down, so GetRobotActionsMenu gives null rather
  // than a menu that is being deleted.
  g_pRobotActionsMenu = nullptr;
  menu->ReleaseMenu();
  delete menu;
}

bool IsRobotElement(const tinyxml2::XMLElement* element, std::string_view name) {
  return element && element->Name() && name == element->Name();
}

// GetText gives only text that leads the element: a button whose content starts with a nested
// element yields an empty string, as does a null element.
Vrel::CStringW RobotElementText(const tinyxml2::XMLElement* element) {
  const char* text = element ? element->GetText() : nullptr;
  return text ? Vrel::CStringW(pt::Utf8ToUtf16(text)) : Vrel::CStringW();
}

Vrel::CStringW RobotAttribute(const tinyxml2::XMLElement* element, const char* name) {
  const char* value = element ? element->Attribute(name) : nullptr;
  return value ? Vrel::CStringW(pt::Utf8ToUtf16(value)) : Vrel::CStringW();
}

}  // namespace

Skarn::CSafeDrawMenu* GetRobotActionsMenu() { return g_pRobotActionsMenu; }

bool IsRobotWebAddress(const Vrel::CStringW& url) {
  return (url.GetLength() > 7 && url.Left(7).CompareNoCase(u"http://") == 0) ||
         (url.GetLength() > 8 && url.Left(8).CompareNoCase(u"https://") == 0);
}

// ---- construction ----

CRobotMsgSubItem::CRobotMsgSubItem(DuiLib::CPaintManagerUI* manager,
                                   DuiLib::IDialogBuilderCallback* callback, CRobotMsgItemUI* owner)
    : CRobotMsgSubItem(manager, owner, NoLayout{}) {
  // The delegated constructor has set the manager by now, which BuildLayout passes on to the
  // builder. The derived cards delegate to the same NoLayout constructor, so each card loads one
  // layout, its own, and never the generic one beneath it.
  BuildLayout(chat_res::kLayoutRobotCard, callback);
}

CRobotMsgSubItem::CRobotMsgSubItem(DuiLib::CPaintManagerUI* manager, CRobotMsgItemUI* owner,
                                   NoLayout)
    : m_pOwner(owner) {
  // The layout's labels measure their texts with the window's fonts before the card is
  // placed in its row.
  if (manager) SetManager(manager, nullptr, false);
}

void CRobotMsgSubItem::BuildLayout(UINT layoutId, DuiLib::IDialogBuilderCallback* callback) {
  CRowBuilderCallback builderCallback(callback);
  DuiLib::CDialogBuilder builder;
  // Passing the card as the parent puts the layout's controls under it, where DoInit then looks
  // them up by name.
  builder.Create(DuiLib::STRINGorID(layoutId), u"xml", &builderCallback, m_pManager, this);
  DoInit();
}

CRobotMsgSubItem_Jira::CRobotMsgSubItem_Jira(DuiLib::CPaintManagerUI* manager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             CRobotMsgItemUI* owner)
    : CRobotMsgSubItem(manager, owner, NoLayout{}) {
  BuildLayout(chat_res::kLayoutRobotCardTracker, callback);
}

CRobotMsgSubItem_Github::CRobotMsgSubItem_Github(DuiLib::CPaintManagerUI* manager,
                                                 DuiLib::IDialogBuilderCallback* callback,
                                                 CRobotMsgItemUI* owner)
    : CRobotMsgSubItem(manager, owner, NoLayout{}) {
  BuildLayout(chat_res::kLayoutRobotCardRepository, callback);
}

CRobotMsgSubItem_Gitlab::CRobotMsgSubItem_Gitlab(DuiLib::CPaintManagerUI* manager,
                                                 DuiLib::IDialogBuilderCallback* callback,
                                                 CRobotMsgItemUI* owner)
    : CRobotMsgSubItem(manager, owner, NoLayout{}) {
  BuildLayout(chat_res::kLayoutRobotCardPipeline, callback);
}

// The body runs before the base class destroys the child controls, so the label pointers and the
// button keys of m_buttonActions are still valid for taking the delegates off.
CRobotMsgSubItem::~CRobotMsgSubItem() {
  CancelIconDownload();
  DropRobotActionsMenu(m_holdsMenu);
  for (DuiLib::CLabelUI* label : {m_pTitle, m_pSummary, m_pDesc, m_pTags})
    if (label) label->OnNotify -= DuiLib::MakeDelegate(this, &CRobotMsgSubItem::OnLinkNotify);
  for (const auto& entry : m_buttonActions)
    entry.first->OnNotify -= DuiLib::MakeDelegate(this, &CRobotMsgSubItem::OnActionNotify);
}

void CRobotMsgSubItem::CancelIconDownload() {
  // An empty id means nothing is pending: either no download was started, its file was there at
  // once, or OnIconDownloaded has already cleared the id.
  if (m_iconRequestId.IsEmpty()) return;
  if (CDownloadFileByUrlMgr* downloads = CardUrlDownloads())
    downloads->RemoveCallback(m_iconRequestId, &CRobotMsgSubItem::OnIconDownloaded, this);
  m_iconRequestId.Empty();
}

// The layout is built inside the constructor, where the card finds its parts at once: the
// card's document is read before the row is placed in a window. A later DoInit (the row
// attached to its list) finds nothing new.
void CRobotMsgSubItem::DoInit() {
  if (m_controlsFound) return;
  m_controlsFound = true;
  // A part that the layout lacks, or that has another type than the cast asks for, stays null. The
  // parsing and sizing code tests for that, so a layout may leave parts out.
  m_pWinSubbody = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_subbody"));
  m_pWinTitle = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_title"));
  m_pIcon = FindSubControl(u"icon");
  m_pTitle = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"title"));
  m_pWinBody = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_body"));
  m_pSummary = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"summary"));
  m_pDesc = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"desc"));
  m_pTags = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(u"tags"));
  m_pWinAction = dynamic_cast<DuiLib::CContainerUI*>(FindSubControl(u"win_action"));
  for (DuiLib::CLabelUI* label : {m_pTitle, m_pSummary, m_pDesc, m_pTags})
    if (label) label->OnNotify += DuiLib::MakeDelegate(this, &CRobotMsgSubItem::OnLinkNotify);
  SetMinWidth(kRobotCardMinWidth);
  SetMaxWidth(kRobotCardMaxWidth);
}

DuiLib::CLabelUI* CRobotMsgSubItem::GetLabel(const WCHAR* name) const {
  const std::u16string_view wanted(name ? name : u"");
  if (wanted == u"title") return m_pTitle;
  if (wanted == u"summary") return m_pSummary;
  if (wanted == u"desc") return m_pDesc;
  if (wanted == u"tags") return m_pTags;
  return nullptr;
}

// The "..." button is among the results, since it sits in the same container; children that are no
// buttons are skipped.
std::vector<DuiLib::CButtonUI*> CRobotMsgSubItem::GetActionButtons() const {
  std::vector<DuiLib::CButtonUI*> buttons;
  if (!m_pWinAction) return buttons;
  for (int i = 0; i < m_pWinAction->GetCount(); ++i)
    if (auto* button = dynamic_cast<DuiLib::CButtonUI*>(m_pWinAction->GetItemAt(i)))
      buttons.push_back(button);
  return buttons;
}

SIZE CRobotMsgSubItem::GetIconSize() const {
  // Zero until a picture has been loaded and resized, even if the layout gives the icon control a
  // size of its own.
  if (!m_pIcon || m_iconImage.IsNull()) return SIZE{0, 0};
  return SIZE{m_pIcon->GetFixedWidth(), m_pIcon->GetFixedHeight()};
}

// ---- the document ----

bool CRobotMsgSubItem::InitFromXml(const tinyxml2::XMLElement* root) { return ParseSections(root); }

// Sections are taken in document order and matched by exact name; unknown elements are passed
// over. The result of a single section is ignored, so one that cannot be shown does not stop the
// rest. Only a null root gives false.
bool CRobotMsgSubItem::ParseSections(const tinyxml2::XMLElement* root) {
  if (!root) return false;
  for (const tinyxml2::XMLElement* child = root->FirstChildElement(); child;
       child = child->NextSiblingElement()) {
    if (IsRobotElement(child, "title")) ParseTitle(child);
    else if (IsRobotElement(child, "summary")) ParseSummary(child);
    else if (IsRobotElement(child, "body")) ParseBody(child);
    else if (IsRobotElement(child, "actions")) ParseActions(child);
  }
  return true;
}

void CRobotMsgSubItem::ShowSectionText(DuiLib::CLabelUI* label, const Vrel::CStringW& text,
                                       bool html) {
  // An empty section leaves the label as it is, so a label that is hidden at first stays hidden
  // and EstimateCardSize gives it no room.
  if (!label || text.IsEmpty()) return;
  label->SetShowHtml(html);
  label->SetVisible(true);
  label->SetText(text.GetString());
}

bool CRobotMsgSubItem::ParseTitle(const tinyxml2::XMLElement* title) {
  if (!title) return false;
  if (m_pTitle) {
    Vrel::CStringW markup;
    // The label's own text colour is read from the layout and becomes the default for the title's
    // markup; the summary and the body pass an empty default instead.
    const bool html = RobotCardMarkup::ConvertElementToMarkup(
        title, markup, kRobotTitleSection.font, RobotTitleDefaultColour(m_pTitle->GetTextColor()),
        kRobotTitleSection.budget);
    ShowSectionText(m_pTitle, markup, html);
  }
  for (const tinyxml2::XMLElement* image = FindRobotSectionElement(title, "img"); image;
       image = image->NextSiblingElement("img")) {
    // One picture per card: a finished icon, a picture already tried or a pending request ends the
    // search.
    if (m_iconTaken || !m_iconRequestId.IsEmpty()) break;
    const Vrel::CStringW source = RobotAttribute(image, "src");
    // A picture without a source does not use up the card's one icon, so the next one gets its
    // turn.
    if (source.IsEmpty()) continue;
    // Set before the address is checked, so a refused or failing first picture is not replaced by
    // a later one.
    m_iconTaken = true;
    // Only a web picture is fetched: a file or share named by remote text stays unread.
    if (!IsRobotWebAddress(source)) break;
    CDownloadFileByUrlMgr* downloads = CardUrlDownloads();
    if (!downloads) break;
    Vrel::CStringW requestId;
    const Vrel::CStringW file =
        downloads->RequestDownload(source, &CRobotMsgSubItem::OnIconDownloaded, this, requestId, 0,
                                   FALSE, Vrel::CStringW(), 0);
    // A returned path means the file is there already and no callback is awaited. Otherwise the
    // request id is kept, since CancelIconDownload needs it to withdraw the callback.
    if (!file.IsEmpty()) SetIconImage(file);
    else m_iconRequestId = requestId;
  }
  return true;
}

void CRobotMsgSubItem::OnIconDownloaded(void* context, const WCHAR* localPath,
                                        const UrlDownloadProgress& progress, const WCHAR*,
                                        const WCHAR*) {
  auto* card = static_cast<CRobotMsgSubItem*>(context);
  // Progress reports before the end are ignored, and the request id stays set for the destructor.
  if (!card || !progress.finished) return;
  // Cleared on failure too, because a finished request has no callback left to withdraw.
  card->m_iconRequestId.Empty();
  // The row is laid out again only if the picture was really loaded; a failed download leaves the
  // card's size unchanged.
  if (progress.result == 0 && localPath && *localPath && card->SetIconImage(localPath) &&
      card->m_pOwner)
    card->m_pOwner->RelayoutCard();
}

bool CRobotMsgSubItem::ParseSummary(const tinyxml2::XMLElement* summary) {
  if (!summary || !m_pSummary) return false;
  Vrel::CStringW markup;
  const bool html = RobotCardMarkup::ConvertElementToMarkup(
      summary, markup, kRobotSummarySection.font, Vrel::CStringW(), kRobotSummarySection.budget);
  ShowSectionText(m_pSummary, markup, html);
  return true;
}

bool CRobotMsgSubItem::ParseBody(const tinyxml2::XMLElement* body) {
  if (!body) return false;
  if (m_pTags) {
    // Footers are handled before the description, so they appear even in a layout without "desc",
    // where this method returns false.
    for (const tinyxml2::XMLElement* footer = FindRobotSectionElement(body, "footer"); footer;
         footer = footer->NextSiblingElement("footer")) {
      // The label's text and mode are read afresh on each turn, so that several footers add up in
      // the one label instead of replacing each other.
      Vrel::CStringW tags(m_pTags->GetText().GetData());
      bool html = m_pTags->IsShowHtml();
      RobotCardMarkup::AppendFooter(footer, tags, html);
      ShowSectionText(m_pTags, tags, html);
    }
  }
  if (!m_pDesc) return false;
  Vrel::CStringW markup;
  const bool html = RobotCardMarkup::ConvertElementToMarkup(
      body, markup, kRobotBodySection.font, Vrel::CStringW(), kRobotBodySection.budget);
  ShowSectionText(m_pDesc, markup, html);
  return true;
}

// Needs m_pWinAction and m_pManager, which ParseActions tests before it calls. Returns null when
// the container refuses the button, which is then deleted here.
DuiLib::CButtonUI* CRobotMsgSubItem::AddActionButton(const Vrel::CStringW& text) {
  auto* button = new DuiLib::CButtonUI;
  if (!m_pWinAction->Add(button)) {
    delete button;
    return nullptr;
  }
  // The shared defaults go on before the caption is set, so they cannot overwrite it.
  if (LPCTSTR defaults = m_pManager->GetDefaultAttributeList(kRobotButtonDefaults))
    button->ApplyAttributeList(defaults);
  button->OnNotify += DuiLib::MakeDelegate(this, &CRobotMsgSubItem::OnActionNotify);
  button->SetText(text.GetString());
  return button;
}

bool CRobotMsgSubItem::ParseActions(const tinyxml2::XMLElement* actions) {
  if (!actions || !m_pWinAction || !m_pManager) return false;
  const tinyxml2::XMLElement* first = FindRobotSectionElement(actions, "button");
  int count = 0;
  // Counted ahead, because the first button's successor is treated differently when more than two
  // exist.
  for (const tinyxml2::XMLElement* b = first; b; b = b->NextSiblingElement("button")) ++count;
  int made = 0;
  for (const tinyxml2::XMLElement* element = first; element;
       element = element->NextSiblingElement("button")) {
    m_pWinAction->SetVisible(true);
    const Vrel::CStringW text = RobotElementText(element);
    const Vrel::CStringW action = RobotAttribute(element, "onclick");
    // Up to two actions each get a button. With four, A, B, C and D, A gets a button, B brings in
    // the "..." button, and B, C and D become menu entries 0, 1 and 2. If the button for A cannot
    // be added, made stays 0 and B is tried in its place.
    if (count <= 2 || made == 0) {
      DuiLib::CButtonUI* button = AddActionButton(text);
      if (!button) continue;
      m_buttonActions[button] = action;
      ++made;
      continue;
    }
    if (made == 1) {
      DuiLib::CButtonUI* more = AddActionButton(kRobotMoreButton);
      if (more) {
        more->SetUserData(kRobotMoreButton);
        // Kept with the buttons so that the card lets go of its handler on them all.
        m_buttonActions.emplace(more, Vrel::CStringW());
      }
      HoldRobotActionsMenu(m_holdsMenu, m_pManager->GetPaintWindow());
      // Set even if the "..." button could not be added, so it is tried only once and the
      // remaining actions go straight to the entries.
      made = 2;
    }
    // The size before insertion is the next free key, which keeps the keys consecutive from 0 and
    // in document order.
    const auto key = static_cast<unsigned>(m_menuEntries.size());
    m_menuEntries[key] = {text, action};
  }
  return true;
}

bool CRobotMsgSubItem::SetIconImage(const Vrel::CStringW& path) {
  if (!m_pIcon || !m_pManager) return false;
  // The stand-in picture layer refuses files over its pixel budget.
  if (!m_iconImage.LoadFromFile(path.GetString())) return false;
  const int width = m_iconImage.GetImageWidth();
  const int height = m_iconImage.GetImageHeight();
  if (width <= 0 || height <= 0) {
    m_iconImage.Release();
    return false;
  }
  // Small pictures keep their height and taller ones shrink to 23. A 200 by 100 picture becomes 46
  // by 23, since 200 * 23 / 100 is 46.
  const int iconHeight = height < kRobotIconMaxHeight + 1 ? height : kRobotIconMaxHeight;
  // The product is taken in 64 bits because a very wide picture could overflow an int. The
  // division rounds down, so a 1 by 100 picture gets width 0 and is refused below.
  const int iconWidth = static_cast<int>(int64_t{width} * iconHeight / height);
  if (iconWidth <= 0 || !m_iconImage.ResizeImage(iconWidth, iconHeight, 1)) {
    // Released so that m_iconImage is null again; GetIconSize and DoPaint take a picture that is
    // not null as ready to show.
    m_iconImage.Release();
    return false;
  }
  m_pIcon->SetFixedWidth(iconWidth);
  m_pIcon->SetFixedHeight(iconHeight);
  m_pIcon->SetBkImage(u"");
  m_pIcon->SetVisible(true);
  m_iconTaken = true;
  return true;
}

// ---- size and paint ----

SIZE CRobotMsgSubItem::EstimateSize(SIZE available) { return EstimateCardSize(available, true); }

// The width comes in as pixels in either case; the flag only chooses the unit of the returned
// height, and the returned width is always 0. The height adds up the title row, the visible action
// row, the body's inset and the visible labels with their padding.
SIZE CRobotMsgSubItem::EstimateCardSize(SIZE available, bool pixels) {
  int width = std::min<int>(available.cx, ToPixel(kRobotCardMaxWidth));
  width = std::max<int>(width, ToPixel(kRobotCardMinWidth));
  if (!m_pManager || !m_pWinBody || !m_pWinTitle) return SIZE{0, 0};
  int height = m_pWinTitle->GetFixedHeight(true);
  if (m_pWinAction && m_pWinAction->IsVisible()) height += m_pWinAction->GetFixedHeight(true);
  const RECT inset = ToPixel(m_pWinBody->GetInset());
  height += inset.top + inset.bottom;
  // At 100% scaling with insets of 10 on each side, an available width of 600 is cut to 575 and
  // leaves 480 for text; 300 is raised to 345 and leaves 250.
  const int textWidth =
      std::max(1, width - inset.left - inset.right - ToPixel(kRobotCardTextMargin));
  for (DuiLib::CLabelUI* label : {m_pSummary, m_pDesc, m_pTags}) {
    if (!label || !label->IsVisible()) continue;
    // A label keeps its measured height while the width stays: layouts of an unchanged
    // list measure no text.
    if (label->GetFixedWidth(true) == textWidth) {
      height += label->GetFixedHeight(true);
    } else {
      // The old fixed size is cleared so that it cannot stand in for a fresh measurement at the
      // new width.
      label->SetFixedWidth(0);
      label->SetFixedHeight(0);
      const RECT padText = label->GetTextPadding(true);
      // Text is measured without the label's text padding; its vertical part is added back below.
      const SIZE measured =
          label->CalculateControlSize(SIZE{textWidth - padText.left - padText.right, 0});
      const int labelHeight = measured.cy + padText.top + padText.bottom;
      label->SetFixedWidth(textWidth, true);
      label->SetFixedHeight(labelHeight, true);
      height += labelHeight;
    }
    const RECT pad = ToPixel(label->GetPadding());
    height += pad.top + pad.bottom;
  }
  return pixels ? SIZE{0, height} : SIZE{0, ToLogic(height)};
}

void CRobotMsgSubItem::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT area;
  // The intersection itself is not used, only whether there is one: a card outside the painted
  // area draws nothing.
  if (!DuiLib::CRenderEngine::IntersectRect(area, rcPaint, GetPos())) return;
  DuiLib::CVerticalLayoutUI::DoPaint(hDC, rcPaint);
  // Drawn after the children so that the mask lies over the card's contents; high contrast mode
  // goes without it.
  if (m_pWinSubbody && !DuiLib::HighContrastSupportAndModeON()) {
    Vrel::CStringW mask;
    mask.Format(u"res='%s' restype='TKIMGRES' corner='12,12,12,12' ",
                chat_res::kImageRobotCardMask);
    DuiLib::CRenderEngine::DrawImageString(hDC, m_pManager, m_pWinSubbody->GetPos(), rcPaint,
                                           mask.GetString());
  }
  // The picture is drawn by the card itself, last, so the mask cannot cover it.
  if (m_pIcon && !m_iconImage.IsNull()) {
    RECT icon;
    if (DuiLib::CRenderEngine::IntersectRect(icon, rcPaint, m_pIcon->GetPos()))
      m_iconImage.Render(hDC, m_pIcon->GetPos());
  }
}

// ---- readers and the keyboard ----

Vrel::CStringW CRobotMsgSubItem::GetPlainText() const {
  // Only the description and the tags are read. A line end follows each even when its label is
  // missing, so the result always has both line ends.
  Vrel::CStringW text;
  for (DuiLib::CLabelUI* label : {m_pDesc, m_pTags}) {
    if (label) text += Vrel::CStringW(label->GetText().GetData());
    text += u"\r\n";
  }
  return text;
}

void CRobotMsgSubItem::SetKeyboardNavigation(bool enabled) {
  // A hidden action area is skipped, so its buttons keep the keyboard state they had; the labels
  // are switched whether visible or not.
  if (m_pWinAction && m_pWinAction->IsVisible())
    for (int i = 0; i < m_pWinAction->GetCount(); ++i)
      m_pWinAction->GetItemAt(i)->SetKeyboardEnabled(enabled);
  for (DuiLib::CLabelUI* label : {m_pTitle, m_pSummary, m_pDesc, m_pTags})
    if (label) label->SetKeyboardEnabled(enabled);
}
