/*
 * Shows the notice from a layout held as text and turns the ways of ending it into one answer.
 * Button clicks arrive as WM_KUI_BUTTONCLICKED, which the base class has already passed through
 * the message queue; Enter, Esc and WM_CLOSE come by their own routes. All the answering routes
 * meet in Answer, where m_answered lets only the first through. The confirmer is held as a plain
 * pointer, so it must live until the answer is given.
 */
#include "skarn/GDPRWnd.h"

#include "skarn/WindowHelpers.h"
#include "vadorar/GDPRConfirmer.h"
#include "win32/Win32.h"

namespace Skarn {

namespace {

// The notice is the library's own, in its own words: it reads the same whatever resources
// the application ships.
constexpr const char16_t* kGdprLayout =
    u"<Window size=\"440,240\">"
    u"<VerticalLayout name=\"root\" bkcolor=\"#FFFFFFFF\" inset=\"20,12,20,16\" "
    u"childpadding=\"8\">"
    u"<HorizontalLayout height=\"28\">"
    u"<Label name=\"lb_title\" font=\"1\" text=\"We updated our privacy statement\"/>"
    u"<Button name=\"btn_close\" width=\"24\" height=\"24\" text=\"x\"/>"
    u"</HorizontalLayout>"
    u"<Label name=\"lb_info\" align=\"left,multiline\" height=\"64\" text=\"Please read the "
    u"privacy statement and the terms of service. To keep using the client, accept them; "
    u"if you decline, you will be signed out.\"/>"
    u"<HorizontalLayout height=\"20\" childpadding=\"16\">"
    u"<Button name=\"lnk_first\" autowidth=\"true\" textcolor=\"#FF0E71EB\" "
    u"text=\"Privacy statement\"/>"
    u"<Button name=\"lnk_second\" autowidth=\"true\" textcolor=\"#FF0E71EB\" "
    u"text=\"Terms of service\"/>"
    u"</HorizontalLayout>"
    u"<Control/>"
    u"<HorizontalLayout height=\"32\" childpadding=\"8\">"
    u"<Control/>"
    u"<Button name=\"btn_decline\" autowidth=\"true\" textpadding=\"16,0,16,0\" "
    u"textcolor=\"#FF232333\" bkcolor=\"#FFEDEDF4\" text=\"Decline\"/>"
    u"<Button name=\"btn_accept\" autowidth=\"true\" textpadding=\"16,0,16,0\" "
    u"textcolor=\"#FFFFFFFF\" bkcolor=\"#FF0E71EB\" text=\"Accept\"/>"
    u"</HorizontalLayout>"
    u"</VerticalLayout>"
    u"</Window>";

}  // namespace

CGDPRWnd::CGDPRWnd(IVrelGDPRConfirmer* confirmer) : m_confirmer(confirmer) {}

CGDPRWnd::~CGDPRWnd() = default;

// The addresses may be set before or after the window is built: creation runs InitWindow itself,
// and the call here refreshes the links of a notice already up.
void CGDPRWnd::SetUrls(const Vrel::CStringW& first, const Vrel::CStringW& second) {
  m_firstUrl = first;
  m_secondUrl = second;
  InitWindow();
}

void CGDPRWnd::SetGDPRMsgType(int type) { m_msgType = type; }

LPCTSTR CGDPRWnd::GetWindowClassName() const { return kClassName; }

// A link shows only when it has an address. The notice has one close control: the frame's
// close box when the window has a caption, else its own.
void CGDPRWnd::InitWindow() {
  if (DuiLib::CControlUI* close = m_pm.FindControl(u"btn_close"))
    close->SetVisible(!HasCaptionCloseBox(m_hWnd));
  if (DuiLib::CControlUI* first = m_pm.FindControl(u"lnk_first"))
    first->SetVisible(!m_firstUrl.IsEmpty());
  if (DuiLib::CControlUI* second = m_pm.FindControl(u"lnk_second"))
    second->SetVisible(!m_secondUrl.IsEmpty());
}

void CGDPRWnd::OpenLink(const Vrel::CStringW& url) {
  if (!url.IsEmpty()) ::ShellExecuteW(m_hWnd, u"open", url, nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CGDPRWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    // Handled here because the base would build from GetSkinRes, which is 0 for this class and
    // would fail the creation.
    case WM_CREATE: return DoCreateFromText(kGdprLayout, u"privacy notice");
    case WM_KUI_BUTTONCLICKED: {
      // The base finds the button in the window's tree just before sending this, so the pointer
      // may be read.
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      // A reference into the button, which Answer may destroy; after a match the chain does not
      // read it again.
      const DuiLib::CDuiString& name = button->GetName();
      if (name == u"btn_accept") Answer(true);
      else if (name == u"btn_decline" || name == u"btn_close") Answer(false);
      else if (name == u"lnk_first") OpenLink(m_firstUrl);
      else if (name == u"lnk_second") OpenLink(m_secondUrl);
      return 0;
    }
    case WM_CLOSE: Answer(false); return 0;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CGDPRWnd::OnDefalutOK() { Answer(true); }

void CGDPRWnd::OnDefaultCancel() { Answer(false); }

void CGDPRWnd::Answer(bool accepted) {
  if (m_answered) return;
  // Set before the confirmer is told, since the callback may run a message loop in which another
  // click or close arrives.
  m_answered = true;
  // The confirmer may delete this object, so what is needed during and after the callback is
  // copied to locals first.
  HWND hwnd = m_hWnd;
  IVrelGDPRConfirmer* confirmer = m_confirmer;
  int type = m_msgType;
  if (confirmer) confirmer->OnGDPRConfirmed(type, accepted);
  if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
}

}  // namespace Skarn
