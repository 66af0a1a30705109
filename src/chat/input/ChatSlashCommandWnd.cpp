#include "chat/input/ChatSlashCommandWnd.h"

#include <algorithm>
#include <cstddef>

#include "chat/ResourceIds.h"
#include "chat/input/ComposePopup.h"
#include "controls/ControlBinding.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/ScreenInfo.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr int kSlashFrameMargin = 10;
constexpr int kSlashRestrictedLift = 2;
// The apps' records kept between fills (see ResetRows).
constexpr size_t kSlashMaxKeptApps = 4096;
// How far ahead a fill asks the cache for the rows it will take and the entries it will read:
// far enough that they arrive while the rows before are filled.
constexpr int kSlashRowsAhead = 8;
constexpr ptrdiff_t kSlashEntriesAhead = 8;

// The lowered id `lowered` is `id` without case (as IsNewApp lowers it).
bool SlashIdLoweredIs(const std::u16string& lowered, const std::u16string& id) {
  if (lowered.size() != id.size()) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    char16_t unit = id[i];
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + (u'a' - u'A'));
    if (unit != lowered[i]) return false;
  }
  return true;
}

// The entry's record is asked for twice as far ahead as its texts, whose places it holds.
void PrefetchSlashEntries(const SlashCommandList& entries, ptrdiff_t at) {
  const ptrdiff_t record = at - 2 * kSlashEntriesAhead;
  if (record >= 0) __builtin_prefetch(&entries[static_cast<size_t>(record)]);
  const ptrdiff_t texts = at - kSlashEntriesAhead;
  if (texts < 0) return;
  const tagSlashCommand& entry = entries[static_cast<size_t>(texts)];
  __builtin_prefetch(entry.first.data());
  __builtin_prefetch(entry.word.data());
  __builtin_prefetch(entry.third.data());
}

}  // namespace

CChatSlashCommandWnd::CChatSlashCommandWnd(const Vrel::CStringW& sessionId,
                                           ISlashCommandWndSink* sink)
    : CPopupWindow(false, chat_res::kLayoutSlashCommandWnd),
      m_sSessionId(sessionId),
      m_pSink(sink) {}

CChatSlashCommandWnd::~CChatSlashCommandWnd() {
  m_selectTimer.Kill();
  DestroyComposePopupFrame(m_pFrame);
}

LPCTSTR CChatSlashCommandWnd::GetWindowClassName() const {
  return u"k_chat_slash_command_wnd_class";
}

UINT CChatSlashCommandWnd::GetSkinRes() { return chat_res::kLayoutSlashCommandWnd; }

SIZE CChatSlashCommandWnd::GetContentSize() { return {kPreferredWidth, kMaxHeight}; }

DuiLib::CControlUI* CChatSlashCommandWnd::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == Skarn::NewAvatarClassName())
    return new Skarn::CNewAvatarUI();
  return CPopupWindow::CreateControl(pstrClass);
}

void CChatSlashCommandWnd::InitControls() {
  PrepareComposePopupWindow(*this);
  m_pList = BindControl<DuiLib::CListUI>(&m_pm, u"list_slash_command", u"List");
  m_hParent = ::GetParent(m_hWnd);
}

void CChatSlashCommandWnd::Reuse(const Vrel::CStringW& sessionId, ISlashCommandWndSink* sink) {
  m_nRowsInUse = 0;
  m_sSessionId = sessionId;
  m_pSink = sink;
}

CChatSlashCommandItem* CChatSlashCommandWnd::GetRow(int index) const {
  if (!m_pList || index < 0 || index >= static_cast<int>(m_rows.size())) return nullptr;
  return m_rows[static_cast<size_t>(index)];
}

CChatSlashCommandItem* CChatSlashCommandWnd::GetSelectedRow() const {
  return m_pList ? GetRow(m_pList->GetCurSel()) : nullptr;
}

// ---- building the rows ----

void CChatSlashCommandWnd::ResetRows() {
  if (!m_pList) return;
  m_pList->SelectItem(-1, false, false, false);
  // Every row is reset: a row taken again as it is taken (TakeRow), the rest when the new
  // rows are placed (FinishRows), which hides them too. So a row taken again is never hidden
  // and shown in between (each change of a row's height costs the list a walk of its block),
  // and the rows are walked once, not once per step.
  m_nRowsInUse = 0;
  // The records of apps no longer offered are dropped only when there are very many: kept,
  // they cost nothing, and a chat's apps come back with every keystroke.
  if (m_titledApps.size() > kSlashMaxKeptApps) {
    m_titledApps.clear();
    m_entryApps.clear();
  }
  ++m_nFill;
  m_pLastApp = nullptr;
}

void CChatSlashCommandWnd::FinishRows() {
  for (size_t i = static_cast<size_t>(m_nRowsInUse); i < m_rows.size(); ++i) {
    CChatSlashCommandItem* row = m_rows[i];
    row->ResetRow();
    if (row->IsVisible()) row->SetVisible(false);
  }
}

bool CChatSlashCommandWnd::IsNewApp(const std::u16string& appId, size_t entry,
                                    SlashAppFacts*& facts) {
  SlashAppMap::value_type* record = nullptr;
  if (m_pLastApp && m_lastAppId == appId) {
    facts = &m_pLastApp->second;
    return false;
  }
  if (entry < m_entryApps.size() && m_entryApps[entry] &&
      SlashIdLoweredIs(m_entryApps[entry]->first, appId)) {
    record = m_entryApps[entry];
  } else {
    // Ids compare without case; the lowered id is made in one kept buffer, and looked up
    // once (the record is made where it is missing).
    m_lowered.assign(appId);
    for (char16_t& unit : m_lowered)
      if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + (u'a' - u'A'));
    record = &*m_titledApps.try_emplace(m_lowered).first;
    if (entry >= m_entryApps.size()) m_entryApps.resize(entry + 1, nullptr);
    m_entryApps[entry] = record;
  }
  // The map's records stay where they are when it grows, so the pointers stay good until
  // the map is cleared, which only a new fill or the window's end does (clearing them too).
  m_pLastApp = record;
  m_lastAppId.assign(appId);
  facts = &record->second;
  // A record made just now carries no fill's number.
  if (facts->fill == m_nFill) return false;
  // Emptied, not replaced: the name and the prefix are looked up again for this fill, into
  // the room they had.
  facts->name.Empty();
  facts->prefix.Empty();
  facts->fill = m_nFill;
  return true;
}

CChatSlashCommandItem* CChatSlashCommandWnd::TakeRow() {
  if (!m_pList) return nullptr;
  CChatSlashCommandItem* row = GetRow(m_nRowsInUse);
  if (CChatSlashCommandItem* ahead = GetRow(m_nRowsInUse + kSlashRowsAhead))
    ahead->PrefetchForRefill();
  if (row) {
    row->ResetRow();
    if (!row->IsVisible()) row->SetVisible(true);
    return row;
  }
  row = new CChatSlashCommandItem(this, &m_pm);
  if (!m_pList->Add(row)) {
    delete row;
    return nullptr;
  }
  // The pool lists the rows in the list's order: the list only ever appends them.
  m_rows.push_back(row);
  return row;
}

void CChatSlashCommandWnd::SizeRow(CChatSlashCommandItem* row) {
  const bool title = CChatSlashCommandItem::IsTitleKind(row->GetKind());
  const int height =
      title ? CChatSlashCommandItem::kTitleHeight : CChatSlashCommandItem::kCommandHeight;
  if (row->GetFixedHeight() != height) row->SetFixedHeight(height);
  const bool firstHeading = m_nRowsInUse == 0 && (row->GetKind() == kSlashRowAppTitle ||
                                                  row->GetKind() == kSlashRowBuiltInTitle);
  const RECT padding = {0, title && !firstHeading ? kTitleGap : 0, 0, 0};
  const RECT now = row->GetPadding();
  if (now.top != padding.top || now.left || now.right || now.bottom) row->SetPadding(padding);
}

void CChatSlashCommandWnd::AddRow(CChatSlashCommandItem* row) {
  SizeRow(row);
  row->SetAccPosition(row->IsCommandRow() ? ++m_nCommandRows : 0);
  row->Refresh();
  ++m_nRowsInUse;
}

CChatSlashCommandItem* CChatSlashCommandWnd::AddTitleRow(int kind, const Vrel::CStringW& ownerId,
                                                         const Vrel::CStringW& title) {
  CChatSlashCommandItem* row = TakeRow();
  if (!row) return nullptr;
  row->SetKind(kind);
  row->SetOwnerId(ownerId);
  if (kind == kSlashRowLastUsedTitle) row->SetLastUsedTitle(title);
  else row->SetTitle(title);
  AddRow(row);
  return row;
}

bool CChatSlashCommandWnd::FindLastUsedCommand(const SlashCommandList& entries,
                                               tagSlashCommand& out) const {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::tagStringTriple last;
  if (!messenger || !messenger->GetLastUsedSlashCommand(last) || last.first.empty()) return false;
  // A line that is no "/" command has no prefix to show: its row would be a blank one that
  // puts a lone space into the text.
  if (last.second.empty() || last.second[0] != u'/') return false;
  // Only the command of an app that is offered now: an app gone from the chat keeps none.
  const Vrel::CStringW app(last.first.c_str());
  const bool offered = std::any_of(entries.begin(), entries.end(), [&](const tagSlashCommand& e) {
    return !e.first.empty() && app.CompareNoCase(e.first.c_str()) == 0;
  });
  if (!offered) return false;
  out.first = last.first;
  out.word = last.second;
  out.third = last.third;
  return true;
}

void CChatSlashCommandWnd::SetCommands(const SlashCommandList& entries, bool showLastUsed) {
  if (!m_pList) return;
  ResetRows();
  m_nCommandRows = 0;
  FillRows(entries, showLastUsed);
  FinishRows();
  m_selectTimer.Start(kSelectDelayMs, this, false);
}

// Stops at the first row that cannot be made: every row there is, is in use then.
void CChatSlashCommandWnd::FillRows(const SlashCommandList& entries, bool showLastUsed) {
  ISessionService* service = GetSessionService();
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    const ptrdiff_t entry = entries.rend() - it - 1;
    PrefetchSlashEntries(entries, entry);
    if (it->first.empty()) continue;
    SlashAppFacts* facts = nullptr;
    if (IsNewApp(it->first, static_cast<size_t>(entry), facts)) {
      const Vrel::CStringW appId(it->first.c_str());
      int isSelf = 0;
      if (service) {
        service->GetScreenNameByJid(appId.GetString(), facts->name, isSelf);
        ns_kavo_messager::IKavoMessenger* messenger = service->GetMessenger();
        if (ns_kavo_messager::IMessengerBuddy* app =
                messenger ? messenger->GetBuddyWithJid(appId.GetString(), 0, 1) : nullptr)
          facts->prefix = app->GetCommandPrefix();
      }
      if (!AddTitleRow(kSlashRowAppTitle, appId, facts->name)) return;
    }
    CChatSlashCommandItem* row = TakeRow();
    if (!row) return;
    row->SetKind(kSlashRowAppCommand);
    row->FillAppCommand(*it, facts->name, facts->prefix);
    AddRow(row);
  }
  const Vrel::CStringW myId = service ? service->GetMyJid() : Vrel::CStringW();
  bool builtInTitled = false;
  for (const tagSlashCommand& entry : entries) {
    if (!entry.first.empty()) continue;
    if (!builtInTitled) {
      if (!AddTitleRow(kSlashRowBuiltInTitle, myId,
                       module_res::Text(chat_res::kStringSlashBuiltInTitle)))
        return;
      builtInTitled = true;
    }
    CChatSlashCommandItem* row = TakeRow();
    if (!row) return;
    row->SetKind(kSlashRowBuiltInCommand);
    row->SetOwnerId(myId);
    row->SetPrefix(Vrel::CStringW(entry.word.c_str()));
    row->SetDescription(Vrel::CStringW(entry.third.c_str()));
    AddRow(row);
  }
  tagSlashCommand last;
  if (showLastUsed && FindLastUsedCommand(entries, last)) {
    if (AddTitleRow(kSlashRowLastUsedTitle, Vrel::CStringW(last.first.c_str()),
                    module_res::Text(chat_res::kStringSlashLastUsed))) {
      if (CChatSlashCommandItem* row = TakeRow()) {
        row->SetKind(kSlashRowLastUsedCommand);
        row->FillLastUsed(last);
        AddRow(row);
      }
    }
  }
}

std::vector<CChatSlashCommandItem*> CChatSlashCommandWnd::VisibleCommandRows() const {
  std::vector<CChatSlashCommandItem*> rows;
  // Every shown row counts: a show without entries keeps the rows of the one before.
  for (CChatSlashCommandItem* row : m_rows)
    if (row->IsVisible() && row->IsCommandRow()) rows.push_back(row);
  return rows;
}

void CChatSlashCommandWnd::OnTimer(Vrel::CTimerID* timer) {
  if (timer) timer->Kill();
  if (!m_pList) return;
  const std::vector<CChatSlashCommandItem*> rows = VisibleCommandRows();
  if (!rows.empty()) m_pList->SelectItem(m_pList->GetItemIndex(rows.back()), false, false, false);
  m_pList->EndDown();
  for (CChatSlashCommandItem* row : rows) row->UpdateToolTip();
}

// ---- placement ----

int CChatSlashCommandWnd::GetListHeight() const {
  if (!m_pList) return 0;
  int height = 0;
  for (CChatSlashCommandItem* row : m_rows) {
    if (!row->IsVisible()) continue;
    const RECT padding = row->GetPadding();
    height += row->GetFixedHeight() + padding.top + padding.bottom;
  }
  const RECT padding = m_pList->GetPadding();
  const RECT inset = m_pList->GetInset();
  height += padding.top + padding.bottom + inset.top + inset.bottom;
  return std::min(height, kMaxHeight);
}

void CChatSlashCommandWnd::ShowAtAnchor(POINT anchor, int minWidth) {
  PlaceAtAnchor(anchor, minWidth);
}

void CChatSlashCommandWnd::PlaceAtAnchor(POINT anchor, int minWidth) {
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  const int height = GetListHeight();
  const int width = std::max(minWidth, kPreferredWidth);
  CChatSlashCommandItem* first = GetRow(0);
  const int firstHeight = first ? first->GetFixedHeight() : 0;
  RECT rc;
  rc.left = m_pm.ToPixel(anchor.x);
  rc.top = m_pm.ToPixel(anchor.y - height - firstHeight);
  rc.right = rc.left + m_pm.ToPixel(width);
  rc.bottom = rc.top + m_pm.ToPixel(height);
  if (Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE))
    ::OffsetRect(&rc, 0, -m_pm.ToPixel(kSlashRestrictedLift));
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  ShowComposePopupFrame(m_pFrame, m_hWnd, m_pm, rc, kSlashFrameMargin);
  if (CChatSlashCommandItem* selected = GetSelectedRow()) selected->NotifyGotAccFocus();
}

bool CChatSlashCommandWnd::HidePopup() {
  // Only a window is ever visible.
  if (m_hWnd && m_pSink && ::IsWindowVisible(m_hWnd)) m_pSink->OnSlashPopupClosing();
  return HideComposePopup(m_hWnd, m_pFrame);
}

// ---- selection and choosing ----

void CChatSlashCommandWnd::MoveSelection(bool down) {
  if (!m_pList) return;
  const std::vector<CChatSlashCommandItem*> rows = VisibleCommandRows();
  if (rows.empty()) return;
  CChatSlashCommandItem* selected = GetSelectedRow();
  const auto at = std::find(rows.begin(), rows.end(), selected);
  size_t next = 0;
  if (at == rows.end()) {
    next = down ? 0 : rows.size() - 1;
  } else {
    const size_t index = static_cast<size_t>(at - rows.begin());
    if (down && index + 1 < rows.size()) {
      next = index + 1;
    } else if (!down && index > 0) {
      next = index - 1;
    } else if (m_pList->IsWrapAround()) {
      next = down ? 0 : rows.size() - 1;
    } else {
      next = index;
    }
  }
  m_pList->SelectItem(m_pList->GetItemIndex(rows[next]), false, false, false);
  if (next == 0) m_pList->HomeUp();
  ReportSelection(rows[next]);
}

bool CChatSlashCommandWnd::MoveSelectionByKey(WPARAM key) {
  switch (key) {
    case VK_UP: MoveSelection(false); return true;
    case VK_DOWN: MoveSelection(true); return true;
    case VK_LEFT:
    case VK_RIGHT: return true;
    default: return false;
  }
}

void CChatSlashCommandWnd::ReportSelection(CChatSlashCommandItem* row) {
  if (!m_pSink || !row) return;
  Vrel::CStringW line;
  if (row->IsCommandRow()) line = row->GetPrefix() + u" " + row->GetParameters();
  m_pSink->OnSlashCommandSelected(row->GetOwnerId(), line);
}

void CChatSlashCommandWnd::ChooseCommand(int mode, const Vrel::CStringW& composeText) {
  CChatSlashCommandItem* selected = GetSelectedRow();
  if (!selected) {
    HidePopup();
    return;
  }
  if (mode == kChooseEnter) {
    if (m_pSink) m_pSink->CommitSlashCommand(1);
    ReportSelection(selected);
    HidePopup();
    return;
  }
  int appOrLastUsed = 0;
  for (CChatSlashCommandItem* row : VisibleCommandRows())
    if (row->GetKind() == kSlashRowAppCommand || row->GetKind() == kSlashRowLastUsedCommand)
      ++appOrLastUsed;
  if (appOrLastUsed == 1) {
    if (m_pSink) m_pSink->CommitSlashCommand(1);
    ReportSelection(selected);
    HidePopup();
  } else if (composeText == selected->GetPrefix() + u" ") {
    const std::vector<CChatSlashCommandItem*> rows = VisibleCommandRows();
    const auto at = std::find(rows.begin(), rows.end(), selected);
    const size_t index = static_cast<size_t>(at - rows.begin());
    CChatSlashCommandItem* next = rows[(index + 1) % rows.size()];
    if (m_pList) m_pList->SelectItem(m_pList->GetItemIndex(next), false, false, false);
    ReportSelection(next);
  } else {
    ReportSelection(selected);
  }
}

void CChatSlashCommandWnd::OnSlashRowClicked(CChatSlashCommandItem* row) {
  if (m_pList && row && row->IsCommandRow())
    m_pList->SelectItem(m_pList->GetItemIndex(row), false, false, false);
  ChooseCommand(kChooseEnter);
}

void CChatSlashCommandWnd::OnSlashRowSelected(CChatSlashCommandItem* row) { ReportSelection(row); }

// ---- messages ----

bool CChatSlashCommandWnd::OnKeyDown(WPARAM key) {
  if (!m_hWnd || !::IsWindowVisible(m_hWnd)) return false;
  switch (key) {
    case VK_RETURN: ChooseCommand(kChooseEnter); return true;
    case VK_ESCAPE: HidePopup(); return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: return MoveSelectionByKey(key);
    default: return false;
  }
}

void CChatSlashCommandWnd::OnDestroy() {
  m_selectTimer.Kill();
  // The rows go with the window; the list forgets them before the paint manager does.
  if (m_pList) m_pList->RemoveAll();
  m_rows.clear();
  m_nRowsInUse = 0;
  m_titledApps.clear();
  m_entryApps.clear();
  m_pLastApp = nullptr;
  m_pList = nullptr;
  DestroyComposePopupFrame(m_pFrame);
  Skarn::RemoveMagicWindowProperty(m_hWnd);
}

LRESULT CChatSlashCommandWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (RouteComposePopupMessage(*this, uMsg, wParam, lParam, result,
                               &CChatSlashCommandWnd::OnDestroy, &CChatSlashCommandWnd::OnKeyDown))
    return result;
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

void CChatSlashCommandWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_DPICHANGED && m_pSink && m_hWnd && ::IsWindowVisible(m_hWnd)) {
    POINT anchor = {0, 0};
    int width = 0;
    m_pSink->GetSlashPopupPlacement(anchor, width);
    PlaceAtAnchor(anchor, width);
    return;
  }
  CPopupWindow::OnNotify(msg);
}
