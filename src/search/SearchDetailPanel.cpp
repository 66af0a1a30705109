#include "search/SearchDetailPanel.h"

#include <algorithm>

#include "search/widgets/IFakePopupViewHost.h"

namespace {

bool IsKeywordBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

CSearchDetailPanel::CSearchDetailPanel() = default;

CSearchDetailPanel::~CSearchDetailPanel() { FireViewDestroy(); }

LPCTSTR CSearchDetailPanel::GetClass() const { return u"SearchDetailPanel"; }

void CSearchDetailPanel::DoInit() {
  CFakePopupView::DoInit();
  FireViewInit();
}

void CSearchDetailPanel::SetFakePopupViewHost(IFakePopupViewHost* host) {
  m_pHost = host;
  SetListener(host);
}

void CSearchDetailPanel::SelectTab(int tab) {
  if (tab < 0 || tab >= kTabCount) return;
  m_nSelectedTab = tab;
}

void CSearchDetailPanel::SetKeyword(LPCTSTR text, bool) {
  m_sKeyword = text ? text : u"";
  if (!GetKeyword().IsEmpty()) m_bAtStart = false;
}

DuiLib::CDuiString CSearchDetailPanel::GetKeyword() const {
  const std::u16string& text = m_sKeyword.Str();
  size_t first = 0, last = text.size();
  while (first < last && IsKeywordBlank(text[first])) ++first;
  while (last > first && IsKeywordBlank(text[last - 1])) --last;
  return DuiLib::CDuiString(text.substr(first, last - first));
}

void CSearchDetailPanel::ResetToStart() { m_bAtStart = true; }

int CSearchDetailPanel::GetViewMinWidth() const { return std::max(kMinWidth, GetMinWidth()); }
