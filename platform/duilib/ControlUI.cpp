#include "duilib/ControlUI.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>

#include "duilib/AccProxyObject.h"
#include "duilib/HighContrast.h"
#include "duilib/HighDpi.h"
#include "duilib/LayoutMath.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "duilib/Win32Deps.h"
#include "win32/CaseMap.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"

namespace DuiLib {

LPLOADSTRINGFUNC CControlUI::s_funcLoadString = nullptr;

namespace {

// Controls alive whose own factor is neither none nor 100: only they can make the factor in
// effect anything but 100.
std::atomic<int> g_scaledControls{0};

bool CountsAsScaling(int percent) { return percent > 0 && percent != 100; }

}  // namespace

CControlUI::CControlUI() = default;

CControlUI::~CControlUI() {
  if (CountsAsScaling(m_nCustomScale)) g_scaledControls.fetch_sub(1, std::memory_order_relaxed);
  OnDestroy(this);
  if (m_pManager) m_pManager->ReapObjects(this);
}

void CControlUI::SetName(LPCTSTR name) {
  const std::u16string_view text = pt::WideView(name);
  if (m_sName.View() == text) return;
  if (m_pManager) m_pManager->ForgetControlName(this);
  m_sName.Assign(text);
  if (m_pManager) m_pManager->RegisterControlName(this);
}

LPCTSTR CControlUI::GetClass() const { return u"ControlUI"; }

LPVOID CControlUI::GetInterface(LPCTSTR name) {
  if (CompareNoCase(pt::WideView(name), u"Control") == 0) return this;
  return nullptr;
}

UINT CControlUI::GetControlFlags() const { return IsEnabled() && m_bTabStop ? UIFLAG_TABSTOP : 0; }

bool CControlUI::Activate() { return IsVisible() && IsEnabled(); }

void CControlUI::SetManager(CPaintManagerUI* manager, CControlUI* parent, bool init) {
  // A control's name is registered with its own manager only.
  if (m_pManager && m_pManager != manager) m_pManager->ForgetControlName(this);
  m_pManager = manager;
  m_pParent = parent;
  if (init && m_pParent) Init();
}

void CControlUI::DetachFromManager() {
  if (m_pManager) m_pManager->ReapObjects(this);
  SetManager(nullptr, nullptr, false);
}

void CControlUI::AttachToManager(CPaintManagerUI* manager, CControlUI* parent) {
  if (manager) manager->InitControls(this, parent);
  else SetManager(nullptr, parent, false);
}

CDuiString CControlUI::ResolveText(LPCTSTR value) {
  std::u16string_view v = pt::WideView(value);
  if (v.size() > 1 && v[0] == u'#') {
    // An id that does not fit 32 bits is no id: the text stays literal.
    uint64_t id = 0;
    bool digits = true;
    for (size_t i = 1; i < v.size() && digits; ++i) {
      if (v[i] < u'0' || v[i] > u'9') digits = false;
      else id = id * 10 + static_cast<uint64_t>(v[i] - u'0');
      if (id > UINT32_MAX) digits = false;
    }
    if (digits) {
      CDuiString text;
      if (s_funcLoadString) s_funcLoadString(text, static_cast<UINT>(id));
      return text;
    }
  }
  return CDuiString(v);
}

void CControlUI::SetText(LPCTSTR text) {
  if (m_sText == text) return;
  m_sText = text;
  Invalidate();
}

CControlUI::TRare& CControlUI::Rare() {
  if (!m_pRare) m_pRare = std::make_unique<TRare>();
  return *m_pRare;
}

const CControlUI::TRare& CControlUI::RareOrNone() const {
  static const TRare none;
  return m_pRare ? *m_pRare : none;
}

namespace {
bool SameRareValue(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }
template <class T>
bool SameRareValue(const T& a, const T& b) {
  return a == b;
}
}  // namespace

template <class T>
void CControlUI::SetRare(T TRare::*field, const T& value) {
  // A default needs no rare part made for it.
  if (!SameRareValue(RareOrNone().*field, value)) Rare().*field = value;
}

void CControlUI::SetToolTipWidth(int width) { SetRare(&TRare::tooltipWidth, width); }

void CControlUI::SetSepWidth(int width) { SetRare(&TRare::sepWidth, width); }

void CControlUI::SetSepImmMode(bool immediate) { SetRare(&TRare::sepImm, immediate); }

void CControlUI::SetHighContrastBorder(bool on) { SetRare(&TRare::highContrastBorder, on); }

void CControlUI::SetFloatingLabelFont(int font) { SetRare(&TRare::floatingLabelFont, font); }

std::weak_ptr<char> CControlUI::AliveToken() {
  TRare& rare = Rare();
  if (!rare.alive) rare.alive = std::make_shared<char>();
  return rare.alive;
}

void CControlUI::SetToolTip(LPCTSTR text) { Rare().toolTip = text; }

void CControlUI::SetUserData(LPCTSTR text) { Rare().userData = text; }

void CControlUI::SetBkColor(DWORD color) {
  if (m_dwBackColor == color) return;
  m_dwBackColor = color;
  Invalidate();
}

void CControlUI::SetBkImage(LPCTSTR image) {
  if (m_diBk.DrawString() == image) return;
  m_diBk.Parse(image);
  Invalidate();
}

void CControlUI::SetBorderColor(DWORD color) {
  m_dwBorderColor = color;
  Invalidate();
}

void CControlUI::SetFocusBorderColor(DWORD color) {
  SetRare(&TRare::focusBorderColor, color);
  Invalidate();
}

void CControlUI::SetBorderSize(RECT rc) {
  SetRare(&TRare::borderSize, rc);
  Invalidate();
}

namespace {

constexpr int kControlCustomScaleMin = 25;
constexpr int kControlCustomScaleMax = 400;

// number * numerator / denominator, rounded half away from zero and saturated to int.
int ControlScaleRounded(int number, int numerator, int denominator) {
  const int64_t p = static_cast<int64_t>(number) * numerator;
  const int64_t q = (p < 0 ? p - denominator / 2 : p + denominator / 2) / denominator;
  return static_cast<int>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

}  // namespace

void CControlUI::SetCustomScaleFactor(int percent) {
  const int next =
      percent <= 0 ? 0 : std::clamp(percent, kControlCustomScaleMin, kControlCustomScaleMax);
  if (next == m_nCustomScale) return;
  g_scaledControls.fetch_add(int{CountsAsScaling(next)} - int{CountsAsScaling(m_nCustomScale)},
                             std::memory_order_relaxed);
  m_nCustomScale = next;
  NeedUpdate();
}

int CControlUI::GetCustomScaleFactor() const {
  // Every size and paint asks this many times over; while no control anywhere has a scale of
  // its own, the walk up the tree could only end at 100.
  if (g_scaledControls.load(std::memory_order_relaxed) == 0) return 100;
  for (const CControlUI* c = this; c; c = c->m_pParent)
    if (c->m_nCustomScale > 0) return c->m_nCustomScale;
  return 100;
}

// The DPI step first, then the custom factor: a control without a factor of its own or of a
// parent gets exactly the window's pixels.
int CControlUI::ToPixel(int logical) const {
  const int pixels = m_pManager ? m_pManager->GetDPIObj()->ToPixel(logical) : logical;
  const int custom = GetCustomScaleFactor();
  return custom == 100 ? pixels : ControlScaleRounded(pixels, custom, 100);
}

RECT CControlUI::ToPixel(const RECT& rc) const {
  return {ToPixel(static_cast<int>(rc.left)), ToPixel(static_cast<int>(rc.top)),
          ToPixel(static_cast<int>(rc.right)), ToPixel(static_cast<int>(rc.bottom))};
}

int CControlUI::ToLogic(int pixel) const {
  const int custom = GetCustomScaleFactor();
  const int unzoomed = custom == 100 ? pixel : ControlScaleRounded(pixel, 100, custom);
  return m_pManager ? m_pManager->GetDPIObj()->ToLogic(unzoomed) : unzoomed;
}

void CControlUI::SetPos(RECT rc, bool needInvalidate) {
  if (rc.right < rc.left) rc.right = rc.left;
  if (rc.bottom < rc.top) rc.bottom = rc.top;
  if (needInvalidate) Invalidate();
  const bool resized =
      RectWidth(rc) != RectWidth(m_rcItem) || RectHeight(rc) != RectHeight(m_rcItem);
  m_rcItem = rc;
  m_bUpdateNeeded = false;
  if (needInvalidate) Invalidate();
  // Every layout places every control again; only a new size is news to the size handlers.
  if (resized) OnSize(this);
}

void CControlUI::SetPadding(RECT rc) {
  m_rcPadding = rc;
  NeedParentUpdate();
}

void CControlUI::SetFloatPos(RECT rc) {
  SetRare(&TRare::floatPos, rc);
  // A float control's pos also gives its size, so "pos" alone places it completely.
  if (rc.right > rc.left) m_cxyFixed.cx = RectWidth(rc);
  if (rc.bottom > rc.top) m_cxyFixed.cy = RectHeight(rc);
  NeedParentUpdate();
}

int CControlUI::GetFixedWidth(bool pixel) const {
  return pixel ? ToPixel(m_cxyFixed.cx) : m_cxyFixed.cx;
}
int CControlUI::GetFixedHeight(bool pixel) const {
  return pixel ? ToPixel(m_cxyFixed.cy) : m_cxyFixed.cy;
}

void CControlUI::SetFixedWidth(int cx, bool pixel) {
  if (cx < 0) return;
  m_cxyFixed.cx = pixel ? ToLogic(cx) : cx;
  NeedParentUpdate();
}

void CControlUI::SetFixedHeight(int cy, bool pixel) {
  if (cy < 0) return;
  m_cxyFixed.cy = pixel ? ToLogic(cy) : cy;
  NeedParentUpdate();
}

void CControlUI::SetMinWidth(int cx) {
  // A size set again as it was asks for no layout: rows fit their parts on every placement.
  if (cx < 0 || m_cxyMin.cx == cx) return;
  m_cxyMin.cx = cx;
  NeedParentUpdate();
}
void CControlUI::SetMaxWidth(int cx) {
  // A size set again as it was asks for no layout: rows fit their parts on every placement.
  if (cx < 0 || m_cxyMax.cx == cx) return;
  m_cxyMax.cx = cx;
  NeedParentUpdate();
}
void CControlUI::SetMinHeight(int cy) {
  // A size set again as it was asks for no layout: rows fit their parts on every placement.
  if (cy < 0 || m_cxyMin.cy == cy) return;
  m_cxyMin.cy = cy;
  NeedParentUpdate();
}
void CControlUI::SetMaxHeight(int cy) {
  // A size set again as it was asks for no layout: rows fit their parts on every placement.
  if (cy < 0 || m_cxyMax.cy == cy) return;
  m_cxyMax.cy = cy;
  NeedParentUpdate();
}

SIZE CControlUI::EstimateSize(SIZE) { return SIZE{ToPixel(m_cxyFixed.cx), ToPixel(m_cxyFixed.cy)}; }

void CControlUI::SetVisible(bool visible) {
  if (m_bVisible == visible) return;
  bool was = IsVisible();
  m_bVisible = visible;
  if (m_bFocused && !visible) m_bFocused = false;
  if (!visible && m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
  if (IsVisible() != was) NeedParentUpdate();
  else if (m_pParent) m_pParent->ChildNeedsUpdate(this);
}

void CControlUI::SetInternVisible(bool visible) {
  m_bInternVisible = visible;
  if (!visible && m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
}

void CControlUI::SetEnabled(bool enabled) {
  if (m_bEnabled == enabled) return;
  m_bEnabled = enabled;
  if (!enabled && m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
  Invalidate();
}

void CControlUI::SetFocus() {
  if (m_pManager) m_pManager->SetFocus(this);
}

CAccProxyObject* CControlUI::GetAccProxyObject() {
  if (!m_bAccEnabled) return nullptr;
  if (!m_pAccObject) m_pAccObject = std::make_unique<CAccProxyObject>(this);
  return m_pAccObject.get();
}

void CControlUI::SetAccObjectEnabled(bool enabled) {
  m_bAccEnabled = enabled;
  if (!enabled) m_pAccObject.reset();
}

void CControlUI::SetCustomizeAccRole(LPCTSTR role) {
  int value = AccRoleFromName(role);
  if (value == 0 && role && *role) RefuseAttribute(u"customize_acc_role", role);
  SetRare(&TRare::customAccRole, value);
}

int CControlUI::GetAccRole() const {
  const int custom = RareOrNone().customAccRole;
  return custom ? custom : ROLE_SYSTEM_CLIENT;
}

CDuiString CControlUI::GetAccText() const { return m_sText; }

void CControlUI::NotifyGotAccFocus() { RaiseAccNotice(EAccNotice::GotFocus, this); }

void CControlUI::NotifyAccStatusChange() { RaiseAccNotice(EAccNotice::StateChange, this); }

bool CControlUI::IsMsgFocusControlWant(const MSG*) { return false; }

void CControlUI::SetFloat(bool isFloat) {
  if (m_bFloat == isFloat) return;
  m_bFloat = isFloat;
  NeedParentUpdate();
}

// Attribute names are matched without regard to case, the kept ones too.
void CControlUI::AddCustomAttribute(LPCTSTR name, LPCTSTR value) {
  Rare().customAttrs[pt::LowerCase(pt::WideView(name))] = value;
}

CDuiString CControlUI::GetCustomAttribute(LPCTSTR name) const {
  if (!m_pRare) return CDuiString();
  auto it = m_pRare->customAttrs.find(pt::LowerCase(pt::WideView(name)));
  return it == m_pRare->customAttrs.end() ? CDuiString() : it->second;
}

void CControlUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
  std::u16string_view name = pt::WideView(pstrName);
  auto is = [&](std::u16string_view n) { return CompareNoCase(name, n) == 0; };
  // A value the readers refuse leaves the control as it was.
  auto withInt = [&](auto apply) { WithInt(pstrName, pstrValue, apply); };
  auto withRect = [&](auto apply) { WithRect(pstrName, pstrValue, apply); };
  auto withColor = [&](auto apply) { WithColor(pstrName, pstrValue, apply); };
  if (is(u"name")) SetName(pstrValue);
  else if (is(u"text")) SetText(ResolveText(pstrValue));
  else if (is(u"tooltip")) SetToolTip(ResolveText(pstrValue));
  else if (is(u"tooltipwidth")) withInt([&](int v) { SetToolTipWidth(v); });
  else if (is(u"visible")) SetVisible(ParseBool(pstrValue));
  else if (is(u"enabled")) SetEnabled(ParseBool(pstrValue));
  else if (is(u"mouse")) SetMouseEnabled(ParseBool(pstrValue));
  else if (is(u"keyboard")) SetKeyboardEnabled(ParseBool(pstrValue));
  else if (is(u"menu")) SetContextMenuUsed(ParseBool(pstrValue));
  else if (is(u"tabstop")) SetTabStop(ParseBool(pstrValue));
  else if (is(u"float")) SetFloat(ParseBool(pstrValue));
  else if (is(u"pos")) withRect([&](RECT rc) { SetFloatPos(rc); });
  else if (is(u"padding")) withRect([&](RECT rc) { SetPadding(rc); });
  else if (is(u"width")) withInt([&](int v) { SetFixedWidth(v); });
  else if (is(u"height")) withInt([&](int v) { SetFixedHeight(v); });
  else if (is(u"minwidth")) withInt([&](int v) { SetMinWidth(v); });
  else if (is(u"minheight")) withInt([&](int v) { SetMinHeight(v); });
  else if (is(u"maxwidth")) withInt([&](int v) { SetMaxWidth(v); });
  else if (is(u"maxheight")) withInt([&](int v) { SetMaxHeight(v); });
  else if (is(u"sepwidth")) withInt([&](int v) { SetSepWidth(v); });
  else if (is(u"sepimm")) SetSepImmMode(ParseBool(pstrValue));
  else if (is(u"bkcolor")) withColor([&](DWORD c) { SetBkColor(c); });
  else if (is(u"bordercolor")) withColor([&](DWORD c) { SetBorderColor(c); });
  else if (is(u"focusbordercolor")) withColor([&](DWORD c) { SetFocusBorderColor(c); });
  else if (is(u"focuscolor")) withColor([&](DWORD c) { SetFocusColor(c); });
  else if (is(u"focuspadding")) withRect([&](RECT rc) { SetFocusPadding(rc); });
  else if (is(u"outlinefocus")) EnableOutlineFocus(ParseBool(pstrValue));
  else if (is(u"highcontrast")) SetHighContrastEnabled(ParseBool(pstrValue));
  else if (is(u"bordersize")) {
    std::u16string_view v = pt::WideView(pstrValue);
    if (v.find(u',') == std::u16string_view::npos) withInt([&](int w) { SetBorderSize(w); });
    else withRect([&](RECT rc) { SetBorderSize(rc); });
  } else if (is(u"bkimage")) SetBkImage(pstrValue);
  else if (is(u"userdata")) SetUserData(pstrValue);
  else if (is(u"customize_acc_role")) SetCustomizeAccRole(pstrValue);
  else if (is(u"tag"))
    withInt([&](int v) { SetTag(static_cast<UINT_PTR>(static_cast<INT_PTR>(v))); });
  else AddCustomAttribute(pstrName, pstrValue);
}

CControlUI* CControlUI::ApplyAttributeList(LPCTSTR list) {
  // name="value" pairs; a value is quoted with " (or '), and may hold the other quote, as
  // image strings do: bkimage="res='x.png' restype='TKIMGRES'".
  std::u16string_view s = pt::WideView(list);
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\r' || s[i] == u'\n')) ++i;
    if (i >= s.size()) break;
    size_t start = i;
    while (i < s.size() && s[i] != u'=' && s[i] != u' ') ++i;
    std::u16string name(s.substr(start, i - start));
    while (i < s.size() && s[i] == u' ') ++i;
    if (name.empty() || i >= s.size() || s[i] != u'=') break;
    ++i;
    while (i < s.size() && s[i] == u' ') ++i;
    if (i >= s.size() || (s[i] != u'"' && s[i] != u'\'')) break;
    WCHAR quote = s[i++];
    size_t end = s.find(quote, i);
    if (end == std::u16string_view::npos) break;
    std::u16string value(s.substr(i, end - i));
    i = end + 1;
    SetAttribute(name.c_str(), value.c_str());
  }
  return this;
}

CControlUI* CControlUI::FindControl(FINDCONTROLPROC proc, LPVOID data, UINT flags) {
  if ((flags & UIFIND_VISIBLE) != 0 && !IsVisible()) return nullptr;
  if ((flags & UIFIND_ENABLED) != 0 && !IsEnabled()) return nullptr;
  if ((flags & UIFIND_HITTEST) != 0) {
    const POINT* pt = static_cast<const POINT*>(data);
    if (!m_bMouseEnabled || pt->x < m_rcItem.left || pt->x >= m_rcItem.right ||
        pt->y < m_rcItem.top || pt->y >= m_rcItem.bottom)
      return nullptr;
  }
  if ((flags & UIFIND_UPDATETEST) != 0 && !m_bUpdateNeeded) return nullptr;
  return proc(this, data);
}

void CControlUI::Invalidate() {
  if (!IsVisible() || !m_pManager) return;
  // Containers paint their children only inside themselves, so what lies beyond an ancestor
  // (an item scrolled or pushed partly out of its list) needs no repaint; asking for one
  // would repaint the neighbours there for nothing.
  RECT rc = m_rcItem;
  for (CControlUI* parent = m_pParent; parent; parent = parent->m_pParent) {
    RECT inside;
    if (!CRenderEngine::IntersectRect(inside, rc, parent->GetPos())) return;
    rc = inside;
  }
  m_pManager->Invalidate(rc);
}

void CControlUI::ReLayout(int, int) {}

void CControlUI::ReLayoutSelf(int, int) {}

void CControlUI::NeedUpdate() {
  // Told even while hidden: a container measuring its children must not keep a stale size
  // for when it shows again.
  if (m_pParent) m_pParent->ChildNeedsUpdate(this);
  if (!IsVisible()) return;
  m_bUpdateNeeded = true;
  Invalidate();
  if (m_pManager) m_pManager->NeedUpdate();
}

void CControlUI::ChildNeedsUpdate(CControlUI*) {
  if (m_pParent) m_pParent->ChildNeedsUpdate(this);
}

void CControlUI::NeedParentUpdate() {
  if (m_pParent) {
    m_pParent->ChildNeedsUpdate(this);
    m_pParent->NeedUpdate();
  } else {
    NeedUpdate();
  }
  if (m_pManager) m_pManager->NeedUpdate();
}

void CControlUI::Init() {
  DoInit();
  OnInit(this);
}

void CControlUI::Event(TEventUI& event) {
  if (OnEvent(&event)) DoEvent(event);
}

void CControlUI::DoEvent(TEventUI& event) {
  switch (event.Type) {
    case UIEVENT_SETFOCUS:
      m_bFocused = true;
      Invalidate();
      return;
    case UIEVENT_KILLFOCUS:
      m_bFocused = false;
      Invalidate();
      return;
    case UIEVENT_TIMER:
      if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_TIMER, event.wParam, event.lParam);
      return;
    case UIEVENT_SETCURSOR: return;
    case UIEVENT_CONTEXTMENU:
      if (m_bMenuUsed) {
        if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
        return;
      }
      // Not ours: the control that holds this one may have a menu for the spot.
      if (m_pParent) m_pParent->DoEvent(event);
      return;
    default:
      // Unhandled input goes up the tree, so a container sees what its children ignore.
      if (m_pParent) m_pParent->DoEvent(event);
      return;
  }
}

void CControlUI::DoPaint(HDC hDC, const RECT& rcPaint) {
  RECT rcTemp;
  if (!CRenderEngine::IntersectRect(rcTemp, rcPaint, m_rcItem)) return;
  if (!m_bBkHidden) PaintBkColor(hDC);
  PaintBkImage(hDC);
  PaintStatusImage(hDC);
  PaintText(hDC);
  PaintBorder(hDC);
  // A container with outline focus draws the frame after its children, so they can't hide it.
  if (!m_bOutlineFocus || !PaintsChildren()) PaintFocusFrame(hDC);
  OnPostPaint(this);
}

void CControlUI::PaintFocusFrame(HDC hDC) {
  if (!m_bFocused || !(m_bTabStop || m_bOutlineFocus) || !m_pManager ||
      !m_pManager->IsFocusIndicatorOn())
    return;
  const DWORD focusColor = RareOrNone().focusColor;
  if ((focusColor >> 24) == 0) return;
  const RECT padding = ToPixel(RareOrNone().focusPadding);
  RECT frame = {m_rcItem.left + padding.left, m_rcItem.top + padding.top,
                m_rcItem.right - padding.right, m_rcItem.bottom - padding.bottom};
  if (frame.right <= frame.left || frame.bottom <= frame.top) return;
  CRenderEngine::DrawFocusIndicator(hDC, frame, focusColor);
}

void CControlUI::PaintBkColor(HDC hDC) {
  if (m_dwBackColor != 0) CRenderEngine::DrawColor(hDC, m_rcItem, m_dwBackColor);
}

bool CControlUI::FillsWhole(DWORD color) const {
  return IsVisible() && (color >> 24) == 0xFF && m_rcItem.right > m_rcItem.left &&
         m_rcItem.bottom > m_rcItem.top;
}

bool CControlUI::PaintsOpaqueBackground() const { return FillsWhole(m_dwBackColor); }

void CControlUI::PaintBkImage(HDC hDC) {
  if (!m_diBk.IsEmpty()) DrawImageString(hDC, m_diBk);
}

void CControlUI::PaintStatusImage(HDC) {}
void CControlUI::PaintText(HDC) {}

void CControlUI::PaintBorder(HDC hDC) {
  const DWORD focusColor = m_bFocused ? RareOrNone().focusBorderColor : 0;
  const DWORD color = focusColor != 0 ? focusColor : m_dwBorderColor;
  if (color == 0) return;
  RECT border = ToPixel(RareOrNone().borderSize);
  if (border.left || border.top || border.right || border.bottom)
    CRenderEngine::DrawBorder(hDC, m_rcItem, border, color);
}

bool CControlUI::DrawImageString(HDC hDC, const TDrawInfo& info) {
  // A control's own picture named by its file (no resource type) is read from disk once and
  // kept; pictures a markup text names never take this way.
  if (m_pManager && info.sResType.IsEmpty() && !info.IsEmpty()) m_pManager->PrepareDrawInfo(info);
  return CRenderEngine::DrawImageInfo(hDC, m_pManager, m_rcItem, info);
}

void CControlUI::EnableOutlineFocus(bool enable) {
  if (m_bOutlineFocus == enable) return;
  m_bOutlineFocus = enable;
  if (m_bFocused) Invalidate();
}

void CControlUI::SetFocusColor(DWORD color) {
  if (RareOrNone().focusColor == color) return;
  Rare().focusColor = color;
  if (m_bFocused) Invalidate();
}

void CControlUI::SetFocusPadding(RECT rc) {
  SetRare(&TRare::focusPadding, rc);
  if (m_bFocused) Invalidate();
}

bool CControlUI::HighContrastIsUsing() const {
  return m_bHighContrastEnabled && HighContrastSupportAndModeON();
}

void CControlUI::SetHighContrastEnabled(bool enabled) {
  if (m_bHighContrastEnabled == enabled) return;
  m_bHighContrastEnabled = enabled;
  Invalidate();
}

DWORD CControlUI::GetHighContrastFocusFrameColor() const {
  return HighContrastGetColor(kHcSelected);
}

void CControlUI::OnSysColorChanged() { Invalidate(); }

void CControlUI::SetFloatingLabelStyle(bool on) {
  if (RareOrNone().floatingLabel == on) return;
  Rare().floatingLabel = on;
  Invalidate();
}

int CControlUI::GetFloatingLabelOffset() const {
  if (!m_pManager) return 0;
  const TFontInfo* font = m_pManager->GetFontInfo(RareOrNone().floatingLabelFont);
  return font ? m_pManager->ToPixel(font->iSize) / 2 : 0;
}

void CControlUI::PaintFloatingLabelBorder(HDC hDC) {
  RECT rc = m_rcItem;
  rc.top = std::min<LONG>(rc.bottom, rc.top + GetFloatingLabelOffset());
  const DWORD color = HighContrastIsUsing()
                          ? HighContrastGetColor(IsEnabled() ? kHcBorder : kHcDisabledText)
                          : m_dwBorderColor;
  CRenderEngine::DrawBorder(hDC, rc, RECT{1, 1, 1, 1}, color);
}

}  // namespace DuiLib
