// The extended list's docked items: headers that stick to the top or bottom edge while the
// content scrolls under them, the next header pushing the stuck one away.

#include <algorithm>

#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"

using namespace DuiLib;

namespace {

// A docked item that takes part in a layout: visible and able to dock.
IDockItem* DockOf(CControlUI* control) {
  return control && control->IsVisible() ? dynamic_cast<IDockItem*>(control) : nullptr;
}

void MoveBy(CControlUI* control, int dy) {
  RECT rc = control->GetPos();
  rc.top += dy;
  rc.bottom += dy;
  control->SetPos(rc, true);
}

// Position of a control among the children of its parent; -1 when the parent holds none.
int PositionInParent(CControlUI* control) {
  CControlUI* parent = control->GetParent();
  auto* container =
      parent ? static_cast<IContainerUI*>(parent->GetInterface(u"IContainer")) : nullptr;
  return container ? container->GetItemIndex(control) : -1;
}

bool HasControl(const std::vector<CControlUI*>& v, CControlUI* control) {
  return std::find(v.begin(), v.end(), control) != v.end();
}

void Erase(std::vector<CControlUI*>& v, CControlUI* control) {
  v.erase(std::remove(v.begin(), v.end(), control), v.end());
}

}  // namespace

void CListUIEx::AddDockItem(CControlUI* control) {
  if (!control || HasControl(m_aDockItems, control)) return;
  m_aDockItems.push_back(control);
  m_bDockSorted = false;
  control->OnDestroy += MakeDelegate(this, &CListUIEx::OnDockItemDestroy);
}

void CListUIEx::ForgetDockItem(CControlUI* control) {
  if (!HasControl(m_aDockItems, control)) return;
  Erase(m_aDockItems, control);
  Erase(m_aDockedNow, control);
  control->OnDestroy -= MakeDelegate(this, &CListUIEx::OnDockItemDestroy);
}

void CListUIEx::ForgetAllDockItems() {
  for (CControlUI* control : m_aDockItems)
    control->OnDestroy -= MakeDelegate(this, &CListUIEx::OnDockItemDestroy);
  m_aDockItems.clear();
  m_aDockedNow.clear();
}

bool CListUIEx::OnDockItemDestroy(void* param) {
  auto* control = static_cast<CControlUI*>(param);
  Erase(m_aDockItems, control);
  Erase(m_aDockedNow, control);
  return true;
}

void CListUIEx::CollectDockedItems(std::vector<CControlUI*>& items) {
  CListUI::CollectDockedItems(items);
  items.insert(items.end(), m_aDockedNow.begin(), m_aDockedNow.end());
}

void CListUIEx::SortByItemOrder(std::vector<CControlUI*>& controls) {
  std::stable_sort(controls.begin(), controls.end(), [](CControlUI* a, CControlUI* b) {
    IListItemUI* ia = ListItemOf(a);
    IListItemUI* ib = ListItemOf(b);
    if (ia && ib) return ia->GetIndex() < ib->GetIndex();
    if (!ia && !ib && a->GetParent() && a->GetParent() == b->GetParent())
      return PositionInParent(a) < PositionInParent(b);
    return false;
  });
}

void CListUIEx::SortDockItems() {
  if (m_bDockSorted) return;
  SortByItemOrder(m_aDockItems);
  SortByItemOrder(m_aDockedNow);
  m_bDockOrdered = std::all_of(m_aDockItems.begin(), m_aDockItems.end(), [this](CControlUI* c) {
    return GetItemIndex(c) >= 0 && !c->IsFloat();
  });
  m_bDockSorted = true;
}

void CListUIEx::GetVisibleBounds(int& bottom, int& top) {
  RECT rc = GetBodyContentRect();
  bottom = rc.bottom;
  top = rc.top;
  if (m_nDockMode == 0) return;
  SortDockItems();
  // Only what is docked narrows the band; the last layout of the docked items knows which.
  for (auto it = m_aDockedNow.rbegin(); it != m_aDockedNow.rend(); ++it) {
    IDockItem* dock = DockOf(*it);
    if (!dock) continue;
    RECT padding = ToPixel((*it)->GetPadding());
    const int h = (*it)->GetHeight() + padding.top + padding.bottom;
    if (dock->IsDockedAt(false)) {
      bottom -= h;
    } else if (dock->IsDockedAt(true)) {
      top += h;
    }
  }
}

void CListUIEx::LayoutDockItems() {
  CListBodyUI* body = GetList();
  if (m_nDockMode == 0 || m_aDockItems.empty() || !body) return;
  const RECT b = body->GetPos();
  SortDockItems();
  std::vector<CControlUI*> before;
  before.swap(m_aDockedNow);
  if (m_nDockMode & (kDockBottomSingle | kDockBottomMulti)) LayoutBottomDockItems(b, before);
  if (m_nDockMode & (kDockTopSingle | kDockTopMulti)) LayoutTopDockItems(b, before);
  // What stays docked at an edge this layout did not handle stays listed.
  for (CControlUI* control : before) {
    IDockItem* dock = dynamic_cast<IDockItem*>(control);
    if (dock && dock->IsDocked() && !HasControl(m_aDockedNow, control))
      m_aDockedNow.push_back(control);
  }
  if (m_aDockedNow.size() > 1) SortByItemOrder(m_aDockedNow);
}

// The walks below are the whole rule: from the last item to the first for the bottom edge,
// from the first to the last for the top. Since the docked items' rects are ordered by y,
// the walk can start next to the view (for a single dock: the items farther out would only
// be taken and replaced) and stop at the first item that does not reach the edge (every
// later one lies farther in); the items it did not visit are cleared from the list of what
// was docked before.

void CListUIEx::LayoutBottomDockItems(const RECT& body, const std::vector<CControlUI*>& before) {
  const bool multi = (m_nDockMode & kDockBottomMulti) != 0;
  const size_t count = m_aDockItems.size();
  size_t end = count;
  if (!multi && m_bDockOrdered) {
    end = std::partition_point(m_aDockItems.begin(), m_aDockItems.end(),
                               [&](CControlUI* c) { return c->GetPos().bottom < body.bottom; }) -
          m_aDockItems.begin();
    while (end < count && !DockOf(m_aDockItems[end])) ++end;
    end = std::min(end + 1, count);
  }
  int limit = body.bottom;
  CControlUI* pending = nullptr;
  for (size_t i = end; i-- > 0;) {
    CControlUI* control = m_aDockItems[i];
    IDockItem* dock = DockOf(control);
    if (!dock) continue;
    const RECT r = control->GetPos();
    if (multi) {
      if (m_bInclusiveBottomDock ? limit <= r.bottom : limit < r.bottom) {
        MoveBy(control, limit - r.bottom);
        if (!dock->IsDockedAt(false)) dock->SetDocked(false);
        m_aDockedNow.push_back(control);
        limit = control->GetPos().top;
        continue;
      }
    } else if (r.bottom > limit) {
      if (!pending || r.bottom >= body.bottom) {
        pending = control;
        limit = body.bottom - (r.bottom - r.top);
      } else {
        MoveBy(pending, r.bottom - pending->GetPos().top);
        pending = nullptr;
      }
      continue;
    }
    if (dock->IsDockedAt(false)) dock->ClearDocked(false);
    if (m_bDockOrdered) break;
  }
  if (pending) {
    MoveBy(pending, body.bottom - pending->GetPos().bottom);
    DockOf(pending)->SetDocked(false);
    m_aDockedNow.push_back(pending);
  }
  for (CControlUI* control : before) {
    IDockItem* dock = dynamic_cast<IDockItem*>(control);
    if (dock && dock->IsDockedAt(false) && !HasControl(m_aDockedNow, control))
      dock->ClearDocked(false);
  }
}

void CListUIEx::LayoutTopDockItems(const RECT& body, const std::vector<CControlUI*>& before) {
  const bool multi = (m_nDockMode & kDockTopMulti) != 0;
  const size_t count = m_aDockItems.size();
  size_t from = 0;
  if (!multi && m_bDockOrdered) {
    from = std::partition_point(m_aDockItems.begin(), m_aDockItems.end(),
                                [&](CControlUI* c) { return c->GetPos().top <= body.top; }) -
           m_aDockItems.begin();
    while (from > 0 && !DockOf(m_aDockItems[--from])) {}
  }
  int limit = body.top;
  CControlUI* pending = nullptr;
  for (size_t i = from; i < count; ++i) {
    CControlUI* control = m_aDockItems[i];
    IDockItem* dock = DockOf(control);
    if (!dock) continue;
    const RECT r = control->GetPos();
    if (r.top < limit) {
      if (multi) {
        MoveBy(control, limit - r.top);
        dock->SetDocked(true);
        m_aDockedNow.push_back(control);
        limit = control->GetPos().bottom;
      } else if (!pending || r.top <= body.top) {
        pending = control;
        limit = body.top + (r.bottom - r.top);
      } else {
        MoveBy(pending, r.top - pending->GetPos().bottom);
        pending = nullptr;
      }
      continue;
    }
    if (dock->IsDockedAt(true)) dock->ClearDocked(true);
    if (m_bDockOrdered) break;
  }
  if (pending) {
    MoveBy(pending, body.top - pending->GetPos().top);
    DockOf(pending)->SetDocked(true);
    m_aDockedNow.push_back(pending);
  }
  for (CControlUI* control : before) {
    IDockItem* dock = dynamic_cast<IDockItem*>(control);
    if (dock && dock->IsDockedAt(true) && !HasControl(m_aDockedNow, control))
      dock->ClearDocked(true);
  }
}
