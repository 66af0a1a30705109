/*
 * Builds the all-files page from its layout, binds the controls by name, and stands between them
 * and the controller reached through Handler(). DoInit lets the controller run InitControls, which
 * binds, fills and resets the controls, and only then subscribes to their notifications. After
 * that a notification goes through OnControlNotify or OnSearchBoxNotify to the controller, which
 * reads the filters back through the getters and supplies the session and sender choices.
 * m_currentTab decides the default filter values, and m_filterEvents mutes combo selections while
 * code rather than the user changes them. A control missing from the layout leaves a null pointer,
 * so uses of the bound pointers check for null first.
 */
#include "chat/list/ChatAllFilesPanel.h"

#include <algorithm>
#include <string_view>

#include "chat/ResourceIds.h"
#include "chat/list/AllFilesPageFacts.h"
#include "controls/ControlBinding.h"
#include "module/PTUIControllerBase.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/list/ChatAllFilesEventHandler.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "module/ResourceText.h"
#include "search/widgets/FilterViewUIWithCustomTimeRange.h"
#include "win32/Win32.h"

namespace {

void LogAllFilesPanel(const char16_t* what) { WriteDebugLine(u"CChatAllFilesPanel", what); }

// Extra room of every tab beyond the widest tab's text and padding.
constexpr int kAfpTabExtraWidth = 40;

// The position in this array is the index that GetFileTypeIndex returns. Images must stay at 1 and
// whiteboards at 6 to match kFileTypeImages and kFileTypeWhiteboards, and the length must match
// the 8 passed to AfpIndex.
constexpr UINT kAfpFileTypeChoices[] = {
    chat_res::kStringAllFilesTypeAll,        chat_res::kStringAllFilesTypeImages,
    chat_res::kStringAllFilesTypeDocuments,  chat_res::kStringAllFilesTypeSheets,
    chat_res::kStringAllFilesTypeSlides,     chat_res::kStringAllFilesTypePdf,
    chat_res::kStringAllFilesTabWhiteboards, chat_res::kStringAllFilesTypeOther};
// The length must match the 2 passed to AfpIndex in GetViewOrderIndex; a further entry would read
// as -1 until that count grows too.
constexpr UINT kAfpViewOrderChoices[] = {chat_res::kStringAllFilesOrderNewest,
                                         chat_res::kStringAllFilesOrderOldest};
// The custom entry must stay at index 5, which is kTimeCustom, and the length must match the 6 in
// GetTimeIndex. Index 0 is the default that ResetFilters selects and AreFiltersAtDefaults expects.
constexpr UINT kAfpTimeChoices[] = {
    chat_res::kStringAllFilesTimeAny,   chat_res::kStringToday,
    chat_res::kStringYesterday,         chat_res::kStringAllFilesTimeWeek,
    chat_res::kStringAllFilesTimeMonth, chat_res::kStringAllFilesTimeCustom};

// N is deduced from the array, so the option list follows the array's length without a separate
// count.
template <size_t N>
std::vector<DuiLib::CDuiString> AfpTexts(const UINT (&ids)[N]) {
  std::vector<DuiLib::CDuiString> texts;
  for (UINT id : ids) texts.emplace_back(module_res::Text(id).GetString());
  return texts;
}

// An index outside the filter's list reads as -1.
int AfpIndex(const CFilterViewUI* filter, int count) {
  // With a count of 6, a selection of 5 is returned as 5, while 6 or a missing filter gives -1.
  const int index = filter ? filter->GetCurSel() : -1;
  return index >= 0 && index < count ? index : -1;
}

// A missing filter and a selection without an id both give an empty string, so callers cannot tell
// the two apart.
Vrel::CStringW AfpSelectedId(CFilterViewUI* filter) {
  LPCTSTR id = filter ? filter->GetSelectedUserData() : nullptr;
  return Vrel::CStringW(id ? id : u"");
}

void AfpSetAccName(DuiLib::CControlUI* control, UINT id) {
  if (!control) return;
  if (DuiLib::CAccProxyObject* acc = control->GetAccProxyObject())
    acc->SetDisplayName(module_res::Text(id));
}

}  // namespace

// The result is a void pointer to the IAllFilesPageFacts part of the controller, so the caller
// must cast it back to exactly that type. It is null when there is no controller or the controller
// does not implement the interface; the base class is not asked in that case.
LPVOID CChatAllFilesPanel::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == kAllFilesPageFacts)
    return dynamic_cast<IAllFilesPageFacts*>(GetController());
  return CPTUIPagePanel::GetInterface(name);
}

CChatAllFilesPanel::CChatAllFilesPanel(DuiLib::CPaintManagerUI* manager,
                                       DuiLib::IDialogBuilderCallback* callback,
                                       CChatAllFilesEventHandler* handler)
    : m_pPaintManager(manager), m_pCallback(callback) {
  // The handler is set before the layout is built, so Handler() already answers if anything asks
  // for it during the build.
  SetEventHandler(handler);
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutAllFilesPanel), u"XML", callback, manager,
                      this))
    LogAllFilesPanel(u"the page's layout is not built; the page stays empty");
  if (m_pPaintManager) m_pPaintManager->AddMessageFilter(this);
}

// The body runs before the base class destructors, so the panel is still whole while it withdraws
// its message filter and its delegates. Both hold a pointer to this panel and must not outlive it.
CChatAllFilesPanel::~CChatAllFilesPanel() {
  if (m_pPaintManager) m_pPaintManager->RemoveMessageFilter(this);
  SubscribeControls(false);
}

LPCTSTR CChatAllFilesPanel::GetClass() const { return u"ChatAllFilesPanel"; }

// The controller answers the view-initialised event by initialising the controls and
// selecting the first tab; only then do the controls report to the panel.
void CChatAllFilesPanel::DoInit() {
  // On the first pass InitControls runs inside this call with m_subscribed still false, so the
  // texts and selections it sets are not reported to OnControlNotify.
  CPTUIPagePanel::DoInit();
  SubscribeControls(true);
}

// Looks every control up again, so it may run more than once. The old pointers are unsubscribed
// first, because SubscribeControls works on whatever the members point to at that moment;
// rebinding first would leave delegates on the former controls.
void CChatAllFilesPanel::BindControls() {
  const bool subscribed = m_subscribed;
  SubscribeControls(false);
  m_pTabBar = FindSubControl(u"tab_bar");
  const LPCTSTR tabNames[3] = {u"tbtn_my_files", u"tbtn_all_files", u"tbtn_whiteboards"};
  for (int i = 0; i < 3; ++i)
    m_pTabs[i] = FindNamedControl<DuiLib::COptionUI>(this, tabNames[i], u"Option");
  m_pBody = FindSubControl(u"chat_all_files_msg_whole");
  m_pSearchBox = BindControl<DuiLib::CEditUI>(this, u"edit_search_filter", u"Edit");
  m_pResultArea = FindSubControl(u"chat_search_files_whole");
  m_pFileList = BindControl<CListUIEx>(this, u"chat_search_files_msg_list", u"ListEx");
  m_pInfoLabel = FindNamedControl<DuiLib::CLabelUI>(this, u"label_search_files_info", u"Label");
  m_pExpandButton = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_filter_expand", u"Button");
  m_pCollapseButton = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_filter_collapse", u"Button");
  m_pExpandStrip = FindSubControl(u"ctrl_filter_expand");
  m_pFilterZone = FindSubControl(u"vl_filter_zone");
  m_pFileTypeFilter = BindControl<CFilterViewUI>(this, u"filter_file_type", u"FilterView");
  m_pSenderFilter = FindNamedControl<CFilterViewUI>(this, u"filter_send_by", u"FilterView");
  m_pSessionFilter = FindNamedControl<CFilterViewUI>(this, u"filter_session", u"FilterView");
  m_pViewOrderFilter = FindNamedControl<CFilterViewUI>(this, u"filter_view_order", u"FilterView");
  m_pTimeFilter = BindControl<CFilterViewUIWithCustomTimeRange>(this, u"filter_when",
                                                                u"FilterViewWithCustomTimeRange");
  m_pImageWall = FindNamedControl<CChatMsgInfoSharedImageWall>(this, u"image_wall",
                                                               u"ChatMsgInfoSharedImageWall");
  // Restores the state found on entry. During the first initialisation that state is unsubscribed,
  // and DoInit subscribes later.
  if (subscribed) SubscribeControls(true);
}

void CChatAllFilesPanel::SubscribeControls(bool subscribe) {
  // A repeated call with the same value does nothing, which keeps the delegates added and removed
  // in pairs.
  if (subscribe == m_subscribed) return;
  m_subscribed = subscribe;
  const auto notify = DuiLib::MakeDelegate(this, &CChatAllFilesPanel::OnControlNotify);
  // The same list serves both directions, so a control added here is also unsubscribed. Entries
  // may be null and are skipped in the loop below.
  std::vector<DuiLib::CControlUI*> controls = {m_pTabs[0],  m_pTabs[1],      m_pTabs[2],
                                               m_pFileList, m_pExpandButton, m_pCollapseButton};
  if (m_pFileList) controls.push_back(m_pFileList->GetVerticalScrollBar());
  // The time filter is cast to the base type because every element of a braced list in a range-for
  // must have the same type.
  for (CFilterViewUI* filter : {m_pFileTypeFilter, m_pSenderFilter, m_pSessionFilter,
                                m_pViewOrderFilter, static_cast<CFilterViewUI*>(m_pTimeFilter)})
    if (filter) controls.push_back(filter->GetCombo());
  for (DuiLib::CControlUI* control : controls) {
    if (!control) continue;
    if (subscribe) control->OnNotify += notify;
    else control->OnNotify -= notify;
  }
  if (m_pSearchBox) {
    const auto box = DuiLib::MakeDelegate(this, &CChatAllFilesPanel::OnSearchBoxNotify);
    if (subscribe) m_pSearchBox->OnNotify += box;
    else m_pSearchBox->OnNotify -= box;
  }
}

// The order matters: binding comes first, the tab texts are set before SizeTabs measures them, and
// the options are filled before ResetFilters selects among them by index. If no tab has been
// selected yet, the current tab is kTabNone and the reset uses the same defaults as the all-files
// tab.
void CChatAllFilesPanel::InitControls() {
  BindControls();
  const UINT tabTexts[3] = {chat_res::kStringAllFilesTabMine, chat_res::kStringAllFilesTabAll,
                            chat_res::kStringAllFilesTabWhiteboards};
  for (int i = 0; i < 3; ++i)
    if (m_pTabs[i]) m_pTabs[i]->SetText(module_res::Text(tabTexts[i]));
  if (m_pSearchBox) {
    m_pSearchBox->SetPromptText(module_res::Text(chat_res::kStringAllFilesSearchPrompt));
    m_pSearchBox->SetBkImage(chat_res::kImageAllFilesSearchBox);
    AfpSetAccName(m_pSearchBox, chat_res::kStringAllFilesSearchAcc);
  }
  if (m_pResultArea) m_pResultArea->SetVisible(true);
  AfpSetAccName(m_pFileList, chat_res::kStringAllFilesListAcc);
  if (m_pExpandButton) {
    m_pExpandButton->SetText(module_res::Text(chat_res::kStringAllFilesExpand));
    AfpSetAccName(m_pExpandButton, chat_res::kStringAllFilesExpandAcc);
  }
  if (m_pCollapseButton) {
    m_pCollapseButton->SetText(module_res::Text(chat_res::kStringAllFilesCollapse));
    AfpSetAccName(m_pCollapseButton, chat_res::kStringAllFilesCollapseAcc);
  }
  if (m_pImageWall) {
    m_pImageWall->SetAttribute(u"autoheight", u"false");
    m_pImageWall->SetAttribute(u"vscrollbar", u"true");
    m_pImageWall->SetAttribute(u"space", u"16");
    m_pImageWall->SetAttribute(u"linespace", u"16");
  }
  SizeTabs();
  FillFilters();
  SetFilterZoneExpanded(true);
  ResetFilters();
}

// Every tab is as wide as the widest text with its padding, plus some room.
void CChatAllFilesPanel::SizeTabs() {
  // Measures the texts in each tab's own font. If the widest text is 60 with 10 of padding on each
  // side, widest is 80, each tab becomes 120 wide and the bar 360.
  HDC dc = m_pPaintManager ? m_pPaintManager->GetPaintDC() : nullptr;
  int widest = 0;
  for (DuiLib::COptionUI* tab : m_pTabs) {
    if (!tab) continue;
    const SIZE text = DuiLib::CRenderEngine::NewGetTextSize(
        dc, m_pPaintManager, tab->GetText(), tab->GetFont(), DT_SINGLELINE, {0, 0, 9999, 9999});
    const RECT padding = tab->GetTextPadding();
    widest = std::max(widest, static_cast<int>(text.cx + padding.left + padding.right));
  }
  const int width = widest + kAfpTabExtraWidth;
  for (DuiLib::COptionUI* tab : m_pTabs)
    if (tab) tab->SetFixedWidth(width);
  // The bar is sized for three tabs even when one of them was not found.
  if (m_pTabBar) m_pTabBar->SetFixedWidth(3 * width);
}

// Gives titles to all five filters, but fixed options only to the type, order and time filters.
// The session and sender lists come from the controller through SetSessionChoices and
// SetSenderChoices, and their combos ask this panel about typed text and unknown keys.
void CChatAllFilesPanel::FillFilters() {
  const Vrel::CStringW prefix = module_res::Text(chat_res::kStringAllFilesFilterPrefix);
  const struct {
    CFilterViewUI* filter;
    UINT title;
  } filters[] = {{m_pFileTypeFilter, chat_res::kStringAllFilesFilterType},
                 {m_pSenderFilter, chat_res::kStringAllFilesFilterSender},
                 {m_pSessionFilter, chat_res::kStringAllFilesFilterSession},
                 {m_pViewOrderFilter, chat_res::kStringAllFilesFilterOrder},
                 {m_pTimeFilter, chat_res::kStringAllFilesFilterTime}};
  for (const auto& entry : filters) {
    if (!entry.filter) continue;
    entry.filter->SetAccessiblePrefix(prefix);
    entry.filter->SetInfoTextId(entry.title);
  }
  if (m_pFileTypeFilter) m_pFileTypeFilter->SetOptions(AfpTexts(kAfpFileTypeChoices));
  if (m_pViewOrderFilter) m_pViewOrderFilter->SetOptions(AfpTexts(kAfpViewOrderChoices));
  if (m_pTimeFilter) m_pTimeFilter->SetOptions(AfpTexts(kAfpTimeChoices));
  for (CFilterViewUI* filter : {m_pSenderFilter, m_pSessionFilter})
    if (filter && filter->GetCombo()) filter->GetCombo()->SetDataProvider(this);
  // Only the text is set here; SetSenderNoticeShown decides whether the footer is visible.
  if (m_pSenderFilter && m_pSenderFilter->GetCombo())
    m_pSenderFilter->GetCombo()->SetFooterText(
        module_res::Text(chat_res::kStringSearchHiddenResults));
}

void CChatAllFilesPanel::SetFilterZoneExpanded(bool expanded) {
  m_filterZoneExpanded = expanded;
  if (m_pFilterZone) m_pFilterZone->SetVisible(expanded);
  if (m_pExpandStrip) m_pExpandStrip->SetVisible(!expanded);
  if (m_pExpandButton) m_pExpandButton->SetVisible(!expanded);
  // The focus goes to the button that reverses the step just taken, after the visibility has been
  // switched, so a keyboard user can fold and unfold the zone without looking for the other
  // button.
  DuiLib::CButtonUI* focus = expanded ? m_pCollapseButton : m_pExpandButton;
  if (focus) focus->SetFocus();
}

void CChatAllFilesPanel::SelectTab(int index) {
  // This runs even when the tab stays the same, so a call with the current index still brings the
  // wall or the list in line with the file type and renames the list.
  ShowImageWall(GetFileTypeIndex() == kFileTypeImages);
  if (IsListShown()) {
    const UINT name = index == kTabMyFiles       ? chat_res::kStringAllFilesListMineAcc
                      : index == kTabWhiteboards ? chat_res::kStringAllFilesListWhiteboardsAcc
                                                 : chat_res::kStringAllFilesListAcc;
    AfpSetAccName(m_pFileList, name);
  }
  if (index == m_currentTab) return;
  // Must be set before ResetFilters, which derives the sender and file-type defaults from the
  // current tab. Because the field starts as kTabNone (5), the first selection of tab 0, 1 or 2
  // always counts as a change.
  m_currentTab = index;
  if (index >= 0 && index < 3 && m_pTabs[index]) m_pTabs[index]->Selected(true, false);
  ResetFilters();
  if (Handler()) Handler()->OnFilterChanged();
}

// Puts the filters back to the tab's defaults with selection events muted, so the selections made
// here do not each start a search through OnFilterItemSelect. The view order is left as the user
// set it.
void CChatAllFilesPanel::ResetFilters() {
  m_filterEvents = false;
  if (m_pSessionFilter) {
    if (CCustomizableItemComboUI* combo = m_pSessionFilter->GetCombo()) combo->ClearEditText();
    m_pSessionFilter->SelectFirst();
    if (Handler()) Handler()->OnFilterSearchTextChanged(Vrel::CStringW(), 1);
  }
  if (m_pSenderFilter) {
    if (CCustomizableItemComboUI* combo = m_pSenderFilter->GetCombo()) combo->ClearEditText();
    // The second argument names the filter: 0 for the sender and 1 for the session. The sender's
    // choices are asked for before an item is selected, so a list refilled during the call is in
    // place when the index is applied.
    if (Handler()) Handler()->OnFilterSearchTextChanged(Vrel::CStringW(), 0);
    const bool mine = IsMyFilesTab();
    m_pSenderFilter->SetEnabled(!mine);
    // On the my-files tab the sender is fixed to item 1 and the filter is disabled; on the other
    // tabs it is enabled and starts at item 0.
    m_pSenderFilter->SelectItem(mine ? 1 : 0);
  }
  if (m_pFileTypeFilter) {
    const bool boards = IsWhiteboardsTab();
    m_pFileTypeFilter->SetEnabled(!boards);
    // On the whiteboards tab the type is fixed to index 6 and the filter is disabled; elsewhere it
    // is enabled and starts at 0.
    m_pFileTypeFilter->SelectItem(boards ? kFileTypeWhiteboards : 0);
  }
  if (m_pTimeFilter) m_pTimeFilter->SelectItem(0);
  if (m_pSearchBox) m_pSearchBox->SetText(u"");
  if (Handler()) Handler()->OnFilterChanged();
  // Events are turned on here whatever they were before, unlike the callers that restore the
  // previous value. The field starts false, so the first reset is what lets user selections
  // through.
  m_filterEvents = true;
}

// Callers keep the returned value and put it back, which makes nested use work. If OnTypedText
// turns events off and the controller then calls SetSenderChoices, the inner call restores false
// and only the outer one restores true.
bool CChatAllFilesPanel::SetFilterEventsEnabled(bool enabled) {
  const bool previous = m_filterEvents;
  m_filterEvents = enabled;
  return previous;
}

// ---- reading and setting the filters ----

int CChatAllFilesPanel::GetFileTypeIndex() const { return AfpIndex(m_pFileTypeFilter, 8); }
int CChatAllFilesPanel::GetViewOrderIndex() const { return AfpIndex(m_pViewOrderFilter, 2); }
int CChatAllFilesPanel::GetTimeIndex() const { return AfpIndex(m_pTimeFilter, 6); }
// The session and sender lists vary in length, so these two indexes are passed on without an upper
// bound.
int CChatAllFilesPanel::GetSessionIndex() const {
  return m_pSessionFilter ? m_pSessionFilter->GetCurSel() : -1;
}
int CChatAllFilesPanel::GetSenderIndex() const {
  return m_pSenderFilter ? m_pSenderFilter->GetCurSel() : -1;
}

Vrel::CStringW CChatAllFilesPanel::GetSessionValue() { return AfpSelectedId(m_pSessionFilter); }
Vrel::CStringW CChatAllFilesPanel::GetSenderValue() { return AfpSelectedId(m_pSenderFilter); }

Vrel::CStringW CChatAllFilesPanel::GetSessionTypedText() const {
  return m_pSessionFilter ? Vrel::CStringW(m_pSessionFilter->GetEditText().GetData())
                          : Vrel::CStringW();
}

Vrel::CStringW CChatAllFilesPanel::GetSenderTypedText() const {
  return m_pSenderFilter ? Vrel::CStringW(m_pSenderFilter->GetEditText().GetData())
                         : Vrel::CStringW();
}

Vrel::CStringW CChatAllFilesPanel::GetKeyword() const {
  return m_pSearchBox ? Vrel::CStringW(m_pSearchBox->GetText().GetData()) : Vrel::CStringW();
}

bool CChatAllFilesPanel::GetCustomTimeRange(FilterTimeRange& range) const {
  return m_pTimeFilter && m_pTimeFilter->GetCustomTimeRange(range);
}

// Uses the same per-tab values as ResetFilters. On the my-files tab that means session 0, type 0,
// sender 1 and time 0. The view order is not compared, and a missing filter reads as -1, so the
// answer is then false.
bool CChatAllFilesPanel::AreFiltersAtDefaults() const {
  return GetSessionIndex() == 0 &&
         GetFileTypeIndex() == (IsWhiteboardsTab() ? kFileTypeWhiteboards : 0) &&
         GetSenderIndex() == (IsMyFilesTab() ? 1 : 0) && GetTimeIndex() == 0;
}

void CChatAllFilesPanel::SetViewOrderIndex(int index) {
  if (!m_pViewOrderFilter || !m_pViewOrderFilter->GetCombo()) return;
  // The bound is the combo's own item count, so an index is refused while the options are not
  // filled in yet.
  if (index < 0 || index >= m_pViewOrderFilter->GetCombo()->GetCount()) return;
  m_pViewOrderFilter->SelectItem(index);
}

namespace {

// The choices go in with the filter's events off; the id chosen before is selected again
// (without case) without closing an open drop-down.
bool AfpSetChoices(CFilterViewUI* filter, const std::vector<AllFilesFilterChoice>& choices) {
  if (!filter || !filter->GetCombo()) return false;
  // The id is read before the options are replaced, since afterwards the old selection can no
  // longer be asked for.
  const Vrel::CStringW before = AfpSelectedId(filter);
  std::vector<DuiLib::CDuiString> texts;
  std::vector<LPCTSTR> ids;
  // The loop variable must stay a reference: ids keeps pointers into the strings of choices, and a
  // copy per turn would leave them dangling before SetOptionsWithData reads them.
  for (const AllFilesFilterChoice& choice : choices) {
    texts.emplace_back(choice.text.GetString());
    ids.push_back(choice.id.GetString());
  }
  filter->SetOptionsWithData(texts, ids);
  CCustomizableItemComboUI* combo = filter->GetCombo();
  // An empty id belongs to a leading entry, so there is nothing to look for and the selection made
  // by SetOptionsWithData stands.
  if (!before.IsEmpty()) {
    for (int i = 0; i < combo->GetCount(); ++i) {
      if (before.CompareNoCase(combo->GetItemAt(i)->GetUserData().GetData()) == 0) {
        combo->SelectItemKeepOpen(i);
        break;
      }
    }
  }
  // True when the selection ended on another id. If "abc" was selected and the new list has "ABC",
  // the answer is false; if the list no longer has it and a leading entry with an empty id is
  // selected, the answer is true.
  return AfpSelectedId(filter).CompareNoCase(before) != 0;
}

}  // namespace

bool CChatAllFilesPanel::SetSessionChoices(const std::vector<AllFilesFilterChoice>& choices) {
  const bool previous = SetFilterEventsEnabled(false);
  const bool moved = AfpSetChoices(m_pSessionFilter, choices);
  SetFilterEventsEnabled(previous);
  return moved;
}

// Unlike the session version, this drops the answer on whether the selection moved, so the caller
// is not told when the chosen sender has gone from the list.
void CChatAllFilesPanel::SetSenderChoices(const std::vector<AllFilesFilterChoice>& choices) {
  const bool previous = SetFilterEventsEnabled(false);
  AfpSetChoices(m_pSenderFilter, choices);
  SetFilterEventsEnabled(previous);
}

void CChatAllFilesPanel::SetSenderNoticeShown(bool shown) {
  if (m_pSenderFilter && m_pSenderFilter->GetCombo())
    m_pSenderFilter->GetCombo()->SetFooterVisible(shown);
}

bool CChatAllFilesPanel::IsSenderDropDownOpen() {
  return m_pSenderFilter && m_pSenderFilter->GetCombo() &&
         m_pSenderFilter->GetCombo()->IsDropDownOpen();
}

bool CChatAllFilesPanel::IsAnyFilterDropDownOpen() const {
  for (CFilterViewUI* filter : {m_pFileTypeFilter, m_pSenderFilter, m_pSessionFilter,
                                m_pViewOrderFilter, static_cast<CFilterViewUI*>(m_pTimeFilter)})
    if (filter && filter->GetCombo() && filter->GetCombo()->IsDropDownOpen()) return true;
  return false;
}

// ---- the session and sender filters' data provider ----

void CChatAllFilesPanel::OnTypedText(const Vrel::CStringW& text, CCustomizableItemComboUI* combo) {
  if (!Handler() || !combo) return;
  // The combo is matched by pointer to find which filter the text belongs to; text from any other
  // combo is ignored.
  const bool session = m_pSessionFilter && combo == m_pSessionFilter->GetCombo();
  const bool sender = m_pSenderFilter && combo == m_pSenderFilter->GetCombo();
  if (!session && !sender) return;
  // The controller may refill the list during the call, and the reselection that follows must not
  // count as a user's choice.
  const bool previous = SetFilterEventsEnabled(false);
  Handler()->OnFilterSearchTextChanged(text, session ? 1 : 0);
  SetFilterEventsEnabled(previous);
}

// Without a controller every id is invalid, so CheckSelectionKey answers 1 for every key.
bool CChatAllFilesPanel::IsItemValid(const Vrel::CStringW& id) {
  return Handler() && Handler()->IsFilterItemValid(id);
}

void CChatAllFilesPanel::GetItemText(const Vrel::CStringW& id, Vrel::CStringW& text) {
  if (Handler()) Handler()->GetFilterItemText(id, text);
}

void CChatAllFilesPanel::OnEditTextChanged(LPCTSTR text, CCustomizableItemComboUI* combo) {
  OnTypedText(Vrel::CStringW(text ? text : u""), combo);
}

// The result is inverted compared with IsItemValid: 0 accepts the key and 1 rejects it.
int CChatAllFilesPanel::CheckSelectionKey(LPCTSTR key) {
  return IsItemValid(Vrel::CStringW(key ? key : u"")) ? 0 : 1;
}

void CChatAllFilesPanel::AddItemForKey(LPCTSTR key, CCustomizableItemComboUI* combo) {
  if (!combo) return;
  const Vrel::CStringW id(key ? key : u"");
  Vrel::CStringW text;
  // Without a controller GetItemText leaves text as it is, so the item is added with its id and an
  // empty caption.
  GetItemText(id, text);
  combo->AddItem(text, id);
}

// ---- what the controls report ----

bool CChatAllFilesPanel::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  DuiLib::CControlUI* sender = msg->pSender;
  const DuiLib::CDuiString& type = msg->sType;
  if (type == DUI_MSGTYPE_SELECTCHANGED) {
    for (int i = 0; i < 3; ++i) {
      // A tab that is not the selected one is passed over. The sender is known to be non-null, so
      // a missing tab fails the first comparison and is never dereferenced.
      if (sender != m_pTabs[i] || !m_pTabs[i]->IsSelected()) continue;
      LRESULT result = 0;
      // The panel does not switch tabs itself here; it passes the index to the controller, and the
      // page changes when SelectTab is called.
      if (Handler()) Handler()->OnUIEvent(2, static_cast<WPARAM>(i), 0, &result);
    }
  } else if (type == DUI_MSGTYPE_CLICK) {
    if (sender == m_pExpandButton) SetFilterZoneExpanded(true);
    else if (sender == m_pCollapseButton) SetFilterZoneExpanded(false);
  } else if (type == DUI_MSGTYPE_ITEMSELECT) {
    for (CFilterViewUI* filter : {m_pFileTypeFilter, m_pSenderFilter, m_pSessionFilter,
                                  m_pViewOrderFilter, static_cast<CFilterViewUI*>(m_pTimeFilter)})
      if (filter && sender == filter->GetCombo()) OnFilterItemSelect(filter, *msg);
  } else if (sender == m_pCollapseButton) {
    if (type == DUI_MSGTYPE_MOUSEENTER || type == DUI_MSGTYPE_SETFOCUS)
      m_pCollapseButton->SetText(module_res::Text(chat_res::kStringAllFilesCollapseHot));
    else if (type == DUI_MSGTYPE_MOUSELEAVE || type == DUI_MSGTYPE_KILLFOCUS)
      m_pCollapseButton->SetText(module_res::Text(chat_res::kStringAllFilesCollapse));
  } else if (type == u"listscroll" && m_pFileList &&
             sender == m_pFileList->GetVerticalScrollBar() && msg->wParam == 2) {
    LRESULT result = 0;
    if (Handler()) Handler()->OnUIEvent(12, 3, 0, &result);
  }
  return true;
}

void CChatAllFilesPanel::OnFilterItemSelect(CFilterViewUI* filter, const DuiLib::TNotifyUI& msg) {
  // This is where m_filterEvents takes effect: selections made while it is off are dropped, not
  // kept for later.
  if (!m_filterEvents || !Handler()) return;
  if (filter == m_pSessionFilter) {
    const bool previous = SetFilterEventsEnabled(false);
    // A new session can change which senders are offered, so the sender choices are requested
    // again for the text already typed there. Events are off meanwhile, so a sender reselected by
    // the refill does not start a search of its own; the call at the end covers both changes.
    Handler()->OnFilterSearchTextChanged(GetSenderTypedText(), 0);
    SetFilterEventsEnabled(previous);
  } else if (filter == m_pViewOrderFilter) {
    Handler()->OnViewOrderChanged();
  } else if (filter == m_pTimeFilter) {
    // The custom range's picker is not offered yet: choosing the custom entry waits for a
    // range and starts no search.
    if (GetTimeIndex() == kTimeCustom) {
      if (msg.wParam != 0) return;
    } else {
      // Drops a range chosen earlier, so that it does not linger behind one of the fixed periods.
      m_pTimeFilter->ResetCustomTimeRange();
    }
  }
  // The file-type and sender filters need no step of their own and come straight here; a change of
  // view order is reported twice, first as such and then as a filter change.
  Handler()->OnFilterChanged();
}

// Each edit and the Enter key report a filter change, and the controller reads the text through
// GetKeyword. m_filterEvents is not consulted here, so muting the filters does not mute the search
// box.
bool CChatAllFilesPanel::OnSearchBoxNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pSearchBox) return true;
  if ((msg->sType == DUI_MSGTYPE_TEXTCHANGED || msg->sType == DUI_MSGTYPE_RETURN) && Handler())
    Handler()->OnFilterChanged();
  return true;
}
