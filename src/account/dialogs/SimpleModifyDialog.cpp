#include "account/dialogs/SimpleModifyDialog.h"

#include "account/ResourceIds.h"
#include "account/dialogs/CheckTextConflictSink.h"
#include "controls/DialogParts.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "skarn/AccHelper.h"
#include "skarn/ClickGuard.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kSmdFrameNormal[] = u"res='input_box.svg' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kSmdFrameFocused[] =
    u"res='input_box.svg?focus' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kSmdFrameError[] =
    u"res='input_box.svg?error' restype='TKIMGRES' corner='10,10,10,10'";
// The action type of a rename in the messenger's group result.
constexpr int kSmdRenameAction = 2;

}  // namespace

CSimpleModifyDialog::CSimpleModifyDialog(CSimpleDlgNotify* sink, CCheckTextConflictSink* validator)
    : m_sink(sink), m_validator(validator) {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyCustomGroupResult, this);
}

CSimpleModifyDialog::~CSimpleModifyDialog() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
}

LPCTSTR CSimpleModifyDialog::GetWindowClassName() const { return u"kSimpleModifyDialogClass"; }

UINT CSimpleModifyDialog::GetClassStyle() const { return CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS; }

UINT CSimpleModifyDialog::GetSkinRes() { return account_res::kLayoutSimpleModifyDialog; }

void CSimpleModifyDialog::BindControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_msg_title", u"Label");
  bind(m_pEditTitle, u"lb_edit_title", u"Label");
  bind(m_pEdit, u"edit_new_text", u"RichEdit");
  bind(m_pError, u"lb_error_info", u"Label");
  bind(m_pSave, u"btn_save", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
}

bool CSimpleModifyDialog::OnLabelEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (event && event->pSender)
    if (auto* label = static_cast<DuiLib::CLabelUI*>(event->pSender->GetInterface(u"Label")))
      Skarn::CAccHelper::AutoToolTipLabel(label);
  return true;
}

void CSimpleModifyDialog::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  BindControls();
  for (DuiLib::CLabelUI* label : {m_pTitle, m_pEditTitle})
    if (label) label->OnEvent += DuiLib::MakeDelegate(this, &CSimpleModifyDialog::OnLabelEvent);
  if (m_pSave) m_pSave->SetEnabled(false);
  if (m_pEdit) m_pEdit->SetEventMask(m_pEdit->GetEventMask() | ENM_CHANGE);
  SetErrorText(Vrel::CStringW());
}

LRESULT CSimpleModifyDialog::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED: {
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      if (button && button == m_pSave) {
        if (!Skarn::ButtonJustClicked()) Submit();  // may replace this dialog
        return 0;
      }
      if (button && button == m_pCancel) {
        PostClose(0);
        return 0;
      }
      break;
    }
    case WM_DESTROY:
      CNotificationCenter::GetInstance()->RemoveHandler(this);
      for (DuiLib::CLabelUI* label : {m_pTitle, m_pEditTitle})
        if (label) label->OnEvent -= DuiLib::MakeDelegate(this, &CSimpleModifyDialog::OnLabelEvent);
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pTitle = m_pEditTitle = m_pError = nullptr;
      m_pEdit = nullptr;
      m_pSave = m_pCancel = nullptr;
      m_waiting = false;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CSimpleModifyDialog::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_TEXTCHANGED && msg.pSender && msg.pSender == m_pEdit) {
    if (m_pSave) m_pSave->SetEnabled(CanSave(TrimmedText()));
  }
}

void CSimpleModifyDialog::OnDefalutOK() {
  if (CanSave(TrimmedText())) Submit();
}

void CSimpleModifyDialog::OnDefaultCancel() { PostClose(0); }

void CSimpleModifyDialog::PostClose(WPARAM code) {
  if (m_hWnd && ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd))
    ::PostMessageW(m_hWnd, WM_CLOSE, code, 0);
}

Vrel::CStringW CSimpleModifyDialog::TrimmedText() const {
  Vrel::CStringW text = m_pEdit ? Vrel::CStringW(m_pEdit->GetText().GetData()) : Vrel::CStringW();
  text.Trim();
  return text;
}

bool CSimpleModifyDialog::CanSave(const Vrel::CStringW& trimmed) const {
  return !trimmed.IsEmpty() && trimmed != m_initialText;
}

void CSimpleModifyDialog::SetTitles(const Vrel::CStringW& title, const Vrel::CStringW& editLabel) {
  if (m_pTitle) {
    m_pTitle->SetText(title);
    m_pTitle->SetTabStop(!title.IsEmpty());
  }
  if (m_pEditTitle) {
    m_pEditTitle->SetText(editLabel);
    m_pEditTitle->SetTabStop(!editLabel.IsEmpty());
  }
}

void CSimpleModifyDialog::SetButtons(const Vrel::CStringW& saveText,
                                     const Vrel::CStringW& cancelText, bool saveVisible,
                                     bool cancelVisible) {
  if (m_pSave) {
    m_pSave->SetText(saveText);
    m_pSave->SetVisible(saveVisible);
  }
  if (m_pCancel) {
    m_pCancel->SetText(cancelText);
    m_pCancel->SetVisible(cancelVisible);
  }
}

void CSimpleModifyDialog::SetErrorText(const Vrel::CStringW& text) {
  if (m_pError) {
    m_pError->SetText(text);
    m_pError->SetVisible(!text.IsEmpty());
  }
  if (!m_pEdit) return;
  const bool error = !text.IsEmpty();
  m_pEdit->SetNormalImage(error ? kSmdFrameError : kSmdFrameNormal);
  m_pEdit->SetFocusedImage(error ? kSmdFrameError : kSmdFrameFocused);
}

void CSimpleModifyDialog::SetInitialText(const Vrel::CStringW& text) {
  m_initialText = text;
  if (m_pEdit) m_pEdit->SetText(text);
}

void CSimpleModifyDialog::Submit() {
  const Vrel::CStringW text = TrimmedText();
  if (text.IsEmpty()) return;
  if (m_validator && m_validator->IsTextConflict(text)) {
    SetErrorText(module_res::Text(account_res::kStringModifyTextConflict));
    return;
  }
  SetErrorText(Vrel::CStringW());
  if (!m_sink || m_code == -1) {
    PostClose(1);
    return;
  }
  if (m_pSave) m_pSave->SetEnabled(false);
  m_waiting = true;
  const tagModifyDialogResult result{m_callerData, text};
  // The sink may replace this dialog; the container keeps the object until we return.
  m_sink->OnDlgCommand(m_code, reinterpret_cast<INT_PTR>(&result), m_callerString, 0);
}

void CSimpleModifyDialog::OnNotify(UINT id, WPARAM value1, LPARAM) {
  if (id != kNotifyCustomGroupResult || !m_waiting || !m_hWnd || !::IsWindow(m_hWnd)) return;
  const auto* record = reinterpret_cast<const tagCustomGroupResult*>(value1);
  if (!record || record->code != kSmdRenameAction || record->second.IsEmpty()) return;
  m_waiting = false;
  if (record->value != 0) {
    Vrel::CStringW message;
    message.Format(module_res::Text(account_res::kStringModifyFailedFormat).GetString(),
                   record->value);
    SetErrorText(message);
    if (m_pSave) m_pSave->SetEnabled(true);
    return;
  }
  PostClose(1);
}
