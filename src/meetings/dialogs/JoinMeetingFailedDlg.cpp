#include "meetings/dialogs/JoinMeetingFailedDlg.h"

#include <algorithm>
#include <vector>

#include "duilib/UIlib.h"
#include "meetings/ResourceIds.h"
#include "controls/DialogParts.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr size_t kStep = 3;
constexpr std::u16string_view kDots = u"...";

RECT ToPixel(const DuiLib::CPaintManagerUI& pm, RECT rc) {
  return {pm.ToPixel(rc.left), pm.ToPixel(rc.top), pm.ToPixel(rc.right), pm.ToPixel(rc.bottom)};
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool IsDigits(std::u16string_view v, size_t maxLength) {
  if (v.empty() || v.size() > maxLength) return false;
  return std::all_of(v.begin(), v.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

bool IsHexColor(std::u16string_view v) {
  if (v.empty() || v.front() != u'#' || (v.size() != 7 && v.size() != 9)) return false;
  return std::all_of(v.begin() + 1, v.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  });
}

std::u16string_view TrimmedTagArgs(std::u16string_view v) {
  while (!v.empty() && (v.front() == u' ' || v.front() == u'\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == u' ' || v.back() == u'\t')) v.remove_suffix(1);
  return v;
}

// Reads markup as the label does, far enough to know where its tags lie and which
// elements are open at a given point.
class CMarkupCut {
 public:
  explicit CMarkupCut(std::u16string_view text) : s_(text) {}

  // The prefix of at most `keep` units that ends outside every tag, with the closers of the
  // elements open at its end, the dots placed before them.
  std::u16string Cut(size_t keep) {
    size_t i = 0;
    while (i < keep) {
      const char16_t c = s_[i];
      if (c != u'{' && c != u'<') {
        ++i;
        continue;
      }
      size_t next = 0;
      const std::vector<char16_t> before = open_;
      if (!Tag(i, next)) {
        ++i;
        continue;
      }
      if (next > keep) {
        // The cut falls inside this tag (or inside the raw text it starts): a raw section
        // keeps the part of its text before the cut, any other tag goes whole.
        if (rawTextStart_ != std::u16string_view::npos && keep >= rawTextStart_) {
          std::u16string out(s_.substr(0, std::min(keep, rawTextEnd_)));
          out += kDots;
          out += rawCloser_;
          return out + Closers();
        }
        open_ = before;
        return std::u16string(s_.substr(0, i)) + std::u16string(kDots) + Closers();
      }
      rawTextStart_ = std::u16string_view::npos;
      i = next;
    }
    return std::u16string(s_.substr(0, keep)) + std::u16string(kDots) + Closers();
  }

 private:
  std::u16string Closers() const {
    std::u16string out;
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      out += u"{/";
      out += *it;
      out += u'}';
    }
    return out;
  }

  // A tag at i, as the label reads it: true with the position after it (after the whole
  // raw section for a raw opener, whose text starts at rawTextStart_).
  bool Tag(size_t i, size_t& next) {
    const char16_t open = s_[i];
    const char16_t close = open == u'{' ? u'}' : u'>';
    const size_t end = s_.find(close, i + 1);
    if (end == std::u16string_view::npos) return false;
    const size_t other = s_.find(open, i + 1);
    if (other != std::u16string_view::npos && other < end) return false;
    std::u16string_view body = s_.substr(i + 1, end - i - 1);
    const bool closer = !body.empty() && body.front() == u'/';
    if (closer) body.remove_prefix(1);
    if (body.empty()) return false;
    char16_t name = body.front();
    if (name >= u'A' && name <= u'Z') name = static_cast<char16_t>(name - u'A' + u'a');
    std::u16string_view rest = body.substr(1);
    if (!rest.empty() && rest.front() != u' ' && rest.front() != u'\t') return false;
    const std::u16string_view args = TrimmedTagArgs(rest);
    next = end + 1;
    if (closer) return args.empty() && Close(name);
    switch (name) {
      case u'b':
      case u'u': return args.empty() && Push(name);
      case u'n': return args.empty();
      case u'i': return args.empty() ? Push(name) : true;  // with attributes: an image
      case u'f': return IsDigits(args, 6) && Push(name);
      case u'c': return IsHexColor(args) && Push(name);
      case u'a':
        if (std::find(open_.begin(), open_.end(), u'a') != open_.end()) return false;
        return Push(name);
      case u'r': {
        if (!args.empty()) return false;
        rawCloser_ = open == u'{' ? u"{/r}" : u"</r>";
        rawTextStart_ = next;
        const size_t rawEnd = s_.find(rawCloser_, next);
        rawTextEnd_ = rawEnd == std::u16string_view::npos ? s_.size() : rawEnd;
        next = rawEnd == std::u16string_view::npos ? s_.size() : rawEnd + rawCloser_.size();
        return true;
      }
      default: return false;
    }
  }

  bool Push(char16_t name) {
    open_.push_back(name);
    return true;
  }

  // A closer pairs with the latest opener of its kind.
  bool Close(char16_t name) {
    auto it = std::find(open_.rbegin(), open_.rend(), name);
    if (it == open_.rend()) return false;
    open_.erase(std::next(it).base());
    return true;
  }

  std::u16string_view s_;
  std::vector<char16_t> open_;
  std::u16string_view rawCloser_;
  size_t rawTextStart_ = std::u16string_view::npos;
  size_t rawTextEnd_ = 0;
};

}  // namespace

std::u16string CJoinMeetingFailedDlg::EllipsizedText(std::u16string_view text, size_t keep,
                                                     bool markup) {
  keep = std::min(keep, text.size());
  if (keep > 0 && keep < text.size() && IsHighSurrogate(text[keep - 1])) --keep;
  if (!markup) return std::u16string(text.substr(0, keep)) + std::u16string(kDots);
  return CMarkupCut(text).Cut(keep);
}

CJoinMeetingFailedDlg::CJoinMeetingFailedDlg(IJoinMeetingFailedDlgNotify* sink) : m_sink(sink) {}

CJoinMeetingFailedDlg::~CJoinMeetingFailedDlg() = default;

LPCTSTR CJoinMeetingFailedDlg::GetWindowClassName() const { return u"kJoinMeetingFailedDlgClass"; }

UINT CJoinMeetingFailedDlg::GetSkinRes() { return meetings_res::kLayoutJoinMeetingFailedDlg; }

LRESULT CJoinMeetingFailedDlg::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleSinkDialogMessage(
          m_hWnd, m_alive, uMsg, wParam, lParam, result,
          [this](DuiLib::CControlUI* control) { OpenLink(control); },
          [this] { return Report(m_closeCode); }))
    return result;
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));  // may delete this
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        PostDialogClose(m_hWnd, 0);
        return 0;
      }
      break;
    case WM_SHOWWINDOW:
      if (wParam) Relayout();
      break;
    case WM_SIZE: Relayout(); break;
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      ::RemovePropW(m_hWnd, u"KAVOIMWND");
      m_pContent = nullptr;
      m_pTitle = m_pDesc = nullptr;
      m_pLink = m_pOk = m_pCancel = nullptr;
      m_pButtons = nullptr;
      m_linkAddress.Empty();
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CJoinMeetingFailedDlg::InitWindow() {
  InitDialogWindow(m_hWnd);
  ::SetPropW(m_hWnd, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
  BindControls();
}

void CJoinMeetingFailedDlg::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_WINDOWINIT) Relayout();
}

void CJoinMeetingFailedDlg::BindControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pContent, u"vl_content", u"Container");
  bind(m_pTitle, u"lb_msg_title", u"Label");
  bind(m_pDesc, u"lb_msg_desc", u"Label");
  bind(m_pLink, u"btn_link", u"Button");
  bind(m_pButtons, u"hor_btns", u"Control");
  bind(m_pOk, u"btn_ok", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
}

void CJoinMeetingFailedDlg::SetTitle(const Vrel::CStringW& text) {
  if (!m_pTitle) return;
  m_pTitle->SetText(text);
  m_pTitle->SetVisible(!text.IsEmpty());
}

void CJoinMeetingFailedDlg::SetDescription(const Vrel::CStringW& text) {
  m_fullDescription = std::u16string(text.GetString());
  if (!m_pDesc) return;
  m_pDesc->SetText(text);
  m_pDesc->SetToolTip(text);
  m_pDesc->SetVisible(!text.IsEmpty());
}

void CJoinMeetingFailedDlg::SetDescriptionHtml(bool markup, const Vrel::CStringW& address) {
  if (!m_pDesc) return;
  m_pDesc->SetShowHtml(markup);
  if (!markup) return;
  if (DuiLib::CAccProxyObject* acc = m_pDesc->GetAccProxyObject())
    acc->SetSuffixName(Skarn::LoadResStringEx(meetings_res::kStringDescriptionLinkSuffix, -1));
  if (!address.IsEmpty()) m_linkAddress = address;
}

void CJoinMeetingFailedDlg::SetButtons(const Vrel::CStringW& okText,
                                       const Vrel::CStringW& cancelText) {
  SetDialogButtonText(m_pOk, okText);
  SetDialogButtonText(m_pCancel, cancelText);
}

void CJoinMeetingFailedDlg::SetLink(const Vrel::CStringW& htmlText, const Vrel::CStringW& plainText,
                                    bool isHtml, DLG_CMD_CODE code, bool closeOnLink) {
  if (!m_pLink || !m_pContent || htmlText.IsEmpty()) return;
  m_pLink->SetVisible(true);
  m_pLink->SetText(isHtml ? htmlText : plainText);
  if (isHtml) {
    if (DuiLib::CAccProxyObject* acc = m_pLink->GetAccProxyObject()) acc->SetDisplayName(plainText);
  }
  m_pLink->SetShowHtml(isHtml);
  m_pLink->SetVisible(!plainText.IsEmpty());
  m_linkCode = code;
  m_closeOnLink = closeOnLink;
}

void CJoinMeetingFailedDlg::UpdateAccTitle() {
  SetDialogAccTitle(*this, *m_pTitle, *m_pDesc, DialogAccTitleRule::kCommaBetween);
}

SIZE CJoinMeetingFailedDlg::EstimateDescription(int width) {
  RECT pad = m_pDesc->GetTextPadding(true);
  SIZE text = m_pDesc->CalculateControlSize({std::max(1, width - pad.left - pad.right), 0});
  return {width, text.cy + pad.top + pad.bottom};
}

SIZE CJoinMeetingFailedDlg::EllipsizeDescription(SIZE size, int availableHeight) {
  const std::u16string full = m_fullDescription;
  const size_t length = full.size();
  if (length < 4) return size;
  const bool markup = m_pDesc->IsShowHtml();
  // Each step keeps three units fewer; a shorter cut never needs more lines, so the
  // longest step that fits is found by halving instead of walking every step.
  const size_t lastStep = (length - kStep) / kStep;
  auto show = [&](size_t step) {
    m_pDesc->SetText(EllipsizedText(full, length - step * kStep, markup).c_str());
    return EstimateDescription(size.cx);
  };
  size_t low = 0;
  size_t high = lastStep;
  while (low < high) {
    const size_t mid = low + (high - low) / 2;
    if (show(mid).cy <= availableHeight) high = mid;
    else low = mid + 1;
  }
  return show(low);
}

void CJoinMeetingFailedDlg::Relayout() {
  if (!m_pContent || !m_pTitle || !m_pDesc || !m_pButtons || !m_pLink) return;
  if (m_hWnd && ::IsWindow(m_hWnd)) m_pm.UpdateLayout();
  m_pDesc->SetText(m_fullDescription.c_str());
  UpdateAccTitle();

  if (const int width = m_pTitle->GetWidth(); width > 0)
    m_pTitle->SetFixedHeight(GetControlFitHeight(m_pTitle, width));

  const RECT inset = ToPixel(m_pm, m_pContent->GetInset());
  const int contentWidth = m_pContent->GetWidth() - inset.left - inset.right;
  if (contentWidth <= 0) return;
  auto outerHeight = [this](DuiLib::CControlUI* control) {
    if (!control->IsVisible()) return 0;
    RECT padding = ToPixel(m_pm, control->GetPadding());
    int height = control->GetFixedHeight(true);
    if (height <= 0) height = control->GetHeight();
    return height + padding.top + padding.bottom;
  };
  const RECT descPadding = ToPixel(m_pm, m_pDesc->GetPadding());
  const int available = m_pContent->GetHeight() - inset.top - inset.bottom - descPadding.top -
                        descPadding.bottom - outerHeight(m_pTitle) - outerHeight(m_pButtons) -
                        outerHeight(m_pLink);
  SIZE size = EstimateDescription(contentWidth);
  if (size.cy > available) {
    m_pDesc->SetToolTip(m_fullDescription.c_str());
    size = EllipsizeDescription(size, available);
  } else {
    m_pDesc->SetToolTip(u"");
  }
  m_pDesc->SetFixedWidth(size.cx, true);
  m_pDesc->SetFixedHeight(size.cy, true);
}

void CJoinMeetingFailedDlg::OnButtonClicked(DuiLib::CControlUI* button) {
  if (!button) return;
  if (button == m_pOk) {
    if (Report(m_okCode)) PostDialogClose(m_hWnd, 1);
  } else if (button == m_pCancel) {
    if (Report(m_cancelCode)) PostDialogClose(m_hWnd, 0);
  } else if (button == m_pLink) {
    const bool closes = m_closeOnLink;
    if (Report(m_linkCode) && closes) PostDialogClose(m_hWnd, 0);
  }
}

bool CJoinMeetingFailedDlg::Report(DLG_CMD_CODE code) {
  if (!m_sink || code == -1) return true;
  return m_alive.Report([sink = m_sink, code, data = m_dataValue, text = m_dataText] {
    sink->OnJoinFailedDlgCmd(code, data, text);
  });
}

void CJoinMeetingFailedDlg::OpenLink(DuiLib::CControlUI* control) {
  OpenDescriptionLink(m_hWnd, control, m_pDesc, m_linkAddress);
}
