// The window container's ready-made prompts: each fills a simple message dialog record (or
// the library's message dialog) with its texts, buttons and the commands they report.

#include "account/dialogs/SimpleDlgParams.h"
#include "chat/services/ISessionService.h"
#include "controls/TipXWndMgr.h"
#include "host/IYLPTAppAPI.h"
#include "host/MeetingOptionRecord.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/MessageDlgEx.h"
#include "skarn/Skarn.h"
#include "vadorar/Policy.h"

namespace {

using namespace module_res;

constexpr int kPolicyOwnMeetingSettingsLocked = 72;
constexpr int kFileNameShown = 36;
constexpr const WCHAR* kEllipsis = u"...";

bool IsLowSurrogate(WCHAR c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The last `count` units of text, one fewer when the cut would split a surrogate pair.
Vrel::CStringW Tail(const Vrel::CStringW& text, int count) {
  if (count <= 0) return Vrel::CStringW();
  if (count >= text.GetLength()) return text;
  int from = text.GetLength() - count;
  if (IsLowSurrogate(text[from])) ++from;
  return text.Mid(from);
}

// A name longer than `limit` units becomes its first `keep` units and "...".
Vrel::CStringW CutName(const Vrel::CStringW& name, int keep, int limit) {
  if (name.GetLength() <= limit) return name;
  Vrel::CStringW out = TextHead(name, keep);
  out += kEllipsis;
  return out;
}

// A file name longer than 36 units keeps its extension part (the extension and 4 more
// units from the end) and as much of its start as leaves 36 units with the "..." between.
Vrel::CStringW ShortFileName(const Vrel::CStringW& name) {
  const int length = name.GetLength();
  if (length <= kFileNameShown) return name;
  const int dot = name.ReverseFind(u'.');
  const int extension = dot < 0 ? 0 : length - dot - 1;
  const int room = kFileNameShown - 3;
  const int tail = extension + 4 < room ? extension + 4 : room;
  Vrel::CStringW out = TextHead(name, room - tail);
  out += kEllipsis;
  out += Tail(name, tail);
  return out;
}

tagSimpleDlgParams Prompt(HWND owner, UINT title, const Vrel::CStringW& description, UINT okText,
                          DLG_CMD_CODE okCode) {
  tagSimpleDlgParams p;
  p.owner = owner;
  p.caption = Text(kStringCaption);
  if (title != 0) p.title = Text(title);
  p.description = description;
  p.okText = Text(okText);
  p.okCode = okCode;
  return p;
}

// The contact's name for a prompt, cut to `keep` units; false without the chat session
// service.
bool ContactName(const Vrel::CStringW& contactId, int keep, Vrel::CStringW& name) {
  ISessionService* sessions = GetSessionService();
  if (!sessions) return false;
  int isSelf = 0;
  Vrel::CStringW found;
  // A contact the messenger does not know is shown by its id.
  if (!sessions->GetScreenNameByJid(contactId, found, isSelf)) found = contactId;
  name = CutName(found, keep, keep);
  return true;
}

}  // namespace

void CYLWndContainer::ShowPrompt0(HWND owner, INT_PTR object, int kind, UINT objectFlags) {
  const UINT f = (kind == 16 || (kind == 7 && (objectFlags & 64) != 0)) ? 1 : 0;
  tagSimpleDlgParams p = Prompt(owner, kStringPrompt0Title + f, Text(kStringPrompt0Description + f),
                                kStringPrompt0Button + f, 0);
  p.cancelText = Text(kStringCancel);
  p.cancelCode = 1;
  p.callerData = object;
  p.topmost = true;
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt36(HWND owner) {
  tagSimpleDlgParams p =
      Prompt(owner, kStringPrompt36Title, Text(kStringPrompt36Description), kStringGotIt, 36);
  p.topmost = true;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt13(HWND owner, ULONGLONG meetingNumber, const Vrel::CStringW& text,
                                   const Vrel::CStringW& linkAddress) {
  tagSimpleDlgParams p = Prompt(owner, kStringPrompt13Title, text, kStringPrompt13Button, 13);
  // The delete question can be turned down without closing the window.
  p.cancelText = Text(kStringCancel);
  p.descriptionIsMarkup = true;
  p.descriptionEndEllipsis = false;
  p.linkAddress = linkAddress;
  p.callerString.Format(u"%llu", meetingNumber);
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt15(HWND owner, const Vrel::CStringW& dataText) {
  tagSimpleDlgParams p = Prompt(owner, kStringPrompt15Title, Text(kStringPrompt15Description),
                                kStringPrompt15Title, 15);
  p.callerString = dataText;
  p.topmost = true;
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowNotice12523(HWND owner) {
  ShowSimpleMessageDialog(
      Prompt(owner, kStringNotice12523Title, Text(kStringNotice12524Description), kStringOk, -1));
}

void CYLWndContainer::ShowPrompt17(HWND owner, const Vrel::CStringW& contactId) {
  Vrel::CStringW name;
  if (!ContactName(contactId, 32, name)) return;
  tagSimpleDlgParams p =
      Prompt(owner, 0, Formatted(kStringPrompt17Description, name), kStringRemove, 17);
  p.title = Formatted(kStringPrompt17Title, name);
  p.callerString = contactId;
  p.topmost = true;
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt18(int, const Vrel::CStringW& contactId, int kind) {
  ISessionService* sessions = GetSessionService();
  Vrel::CStringW name;
  if (!ContactName(contactId, 20, name)) return;
  const bool option = sessions->QueryMessengerJ() != 0;
  tagSimpleDlgParams p = Prompt(nullptr, 0, Vrel::CStringW(), 0, kind);
  if (kind == 18) {
    p.title = Formatted(kStringContactRequestTitle, name);
    p.description = Text(option ? kStringContactRequestExternal : kStringContactRequestInternal);
    p.okText = Text(kStringContactAccept);
  } else if (kind == 19) {
    p.title = Text(kStringContactAcceptConfirmTitle);
    p.description =
        Text(option ? kStringContactAcceptConfirmExternal : kStringContactAcceptConfirmInternal);
    p.okText = Text(kStringContactAcceptConfirm);
  }
  p.cancelText = Text(kStringCancel);
  p.callerString = contactId;
  p.topmost = true;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt72(int, const Vrel::CStringW& contactId) {
  ISessionService* sessions = GetSessionService();
  Vrel::CStringW name;
  if (!ContactName(contactId, 20, name)) return;
  const bool option = sessions->QueryMessengerJ() != 0;
  tagSimpleDlgParams p = Prompt(
      nullptr, 0, Text(option ? kStringContactRequestExternal : kStringContactRequestInternal),
      kStringContactAccept, 72);
  p.title = Formatted(kStringContactRequestTitle, name);
  p.cancelText = Text(kStringCancel);
  p.callerString = contactId;
  p.topmost = true;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt64(const tagDeferredNoticeRecord& file) {
  // The names are shown in bold through the description's markup, so they are escaped:
  // a name that looks like markup shows as written and adds no tags or links.
  Vrel::CStringW description = Text(kStringPrompt64Description);
  Vrel::CStringW sender = u"{b}" + MarkupEscaped(CutName(file.first, 17, 20)) + u"{/b}";
  Vrel::CStringW fileName = u"{b}" + MarkupEscaped(ShortFileName(file.second)) + u"{/b}";
  description.Replace(u"@1", sender);
  description.Replace(u"@2", fileName);
  tagSimpleDlgParams p = Prompt(nullptr, kStringPrompt64Title, description, kStringAccept, 64);
  p.descriptionIsMarkup = true;
  p.cancelText = Text(kStringCancel);
  p.cancelCode = -1;
  p.callerString = file.third;
  p.checkBoxText = Text(kStringPrompt64DontAsk);
  p.topmost = true;
  ShowSimpleMessageDialog(p, std::make_unique<tagDeferredNoticeRecord>(file));
}

void CYLWndContainer::ShowPrompt68(HWND owner, int kind, const Vrel::CStringW& nameText,
                                   const Vrel::CStringW& dataText) {
  struct Row {
    int kind;
    UINT title;
    UINT description;
  };
  static const Row kRows[] = {
      {1, kStringPrompt68Title1, kStringPrompt68Description1},
      {4, kStringPrompt68Title4, kStringPrompt68Description4},
      {6, kStringPrompt68Title6, kStringPrompt68Description6},
      {7, kStringPrompt68Title7, kStringPrompt68Description7},
      {8, kStringPrompt68Title8, kStringPrompt68Description8},
  };
  tagSimpleDlgParams p = Prompt(owner, 0, Vrel::CStringW(), 0, -1);
  p.okText.Empty();
  p.callerString = dataText;
  p.topmost = true;
  for (const Row& row : kRows) {
    if (row.kind != kind) continue;
    p.title = kind == 1 ? Text(row.title) : Formatted(row.title, nameText);
    p.description = Text(row.description);
    p.okText = Text(kind == 7 ? kStringYes : kStringOk);
    if (kind == 7) {
      p.okCode = 67;
      p.cancelText = Text(kStringCancel);
      p.cancelCode = -1;
    }
    if (kind == 6) {
      p.leftText = Text(kStringPrompt68Link);
      p.leftMarkupText = u"{u}" + p.leftText + u"{/u}";
      p.leftIsMarkup = true;
      p.leftCode = 68;
    }
  }
  ShowSimpleMessageDialog(p);
}

namespace {

// The content check's dialog: code 2 warns (send anyway: 69, cancel: 70), code 3 blocks (71);
// the check id and the origin come back with the answer.
tagSimpleDlgParams ContentCheckDialogParams(HWND owner, int kind, const Vrel::CStringW& dataText,
                                            const Vrel::CStringW& nameText, int subKind) {
  const bool sub4 = subKind == 4;
  tagSimpleDlgParams p;
  p.owner = owner;
  if (kind == 2) {
    p.title = Text(sub4 ? kStringPrompt69Title2Sub4 : kStringPrompt69Title2);
    p.description =
        Formatted(sub4 ? kStringPrompt69Description2Sub4 : kStringPrompt69Description2, nameText);
    p.okText = Text(sub4 ? kStringPrompt69Button2Sub4 : kStringPrompt69Button2);
    p.cancelText = Text(kStringCancel);
    p.okCode = 69;
    p.cancelCode = 70;
  } else if (kind == 3) {
    p.title = Text(sub4 ? kStringPrompt69Title3Sub4 : kStringPrompt69Title3);
    p.description =
        Formatted(sub4 ? kStringPrompt69Description3Sub4 : kStringPrompt69Description3, nameText);
    p.okText = Text(kStringOk);
    p.okCode = 71;
  }
  p.callerData = subKind;
  p.callerString = dataText;
  return p;
}

}  // namespace

void CYLWndContainer::ShowPrompt69(HWND owner, int kind, const Vrel::CStringW& dataText,
                                   const Vrel::CStringW& nameText, int subKind) {
  ShowSimpleMessageDialogModal(ContentCheckDialogParams(owner, kind, dataText, nameText, subKind),
                               0);
}

void CYLWndContainer::ShowContentCheckDialog(HWND owner, int code, const Vrel::CStringW& checkId,
                                             const Vrel::CStringW& details, int origin) {
  if (code != 2 && code != 3) return;
  ShowSimpleMessageDialog(ContentCheckDialogParams(owner, code, checkId, details, origin));
}

void CYLWndContainer::ShowPrompt73(int, const Vrel::CStringW& firstText,
                                   const Vrel::CStringW& secondText) {
  tagSimpleDlgParams p;
  p.title = Formatted(kStringPrompt73Title, firstText);
  p.description = Formatted(kStringPrompt73Description, firstText);
  p.okText = Text(kStringPrompt73Button);
  p.cancelText = Text(kStringCancel);
  p.okCode = 73;
  p.cancelCode = -1;
  p.callerString = firstText + u";" + secondText;
  p.topmost = true;
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowPrompt48(int value) {
  ShowSimpleMessageDialog(Prompt(nullptr, kStringPrompt48Title,
                                 Formatted(kStringPrompt48Description, value), kStringPrompt48Title,
                                 48));
}

bool CYLWndContainer::ShowMentionAllConfirm(int memberCount) {
  tagSimpleDlgParams p =
      Prompt(nullptr, kStringPrompt48Title, Formatted(kStringPrompt48Description, memberCount),
             kStringPrompt48Title, 48);
  p.cancelText = Text(kStringCancel);
  return ShowSimpleMessageDialog(p) != nullptr;
}

void CYLWndContainer::ShowNotice13619(int count) {
  ShowSimpleMessageDialog(Prompt(nullptr, kStringNotice13619Title,
                                 Formatted(kStringNotice13620Description, count), kStringOk, -1));
}

void CYLWndContainer::ShowPrompt60(BOOL a, BOOL b, BOOL c, const Vrel::CStringW& text1,
                                   const Vrel::CStringW& text2) {
  if (!a && !b) return;
  tagSimpleDlgParams p;
  if (a && b) {
    p = Prompt(nullptr, kStringPrompt60TitleA,
               Formatted(kStringPrompt60DescriptionAB, text1, text2), kStringPrompt60ButtonAB, 61);
  } else if (a) {
    p = Prompt(nullptr, kStringPrompt60TitleA, Formatted(kStringPrompt60DescriptionA, text1, text2),
               kStringPrompt60ButtonA, 60);
  } else if (c) {
    p = Prompt(nullptr, kStringPrompt60TitleB, Text(kStringPrompt60DescriptionBC),
               kStringPrompt60ButtonB, 62);
  } else {
    p = Prompt(nullptr, kStringPrompt60TitleB, Formatted(kStringPrompt60DescriptionB, text1),
               kStringPrompt60ButtonB, 63);
  }
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowLinkPrompt(const Vrel::CStringW& title, const Vrel::CStringW& description,
                                     DLG_CMD_CODE command) {
  tagSimpleDlgParams p =
      Prompt(GetActiveMainHwnd(), 0, description, kStringLinkPromptButton, command);
  p.title = title.IsEmpty() ? Text(kStringLinkPromptTitle) : title;
  p.descriptionIsMarkup = true;
  p.descriptionEndEllipsis = false;
  IYLPTAppAPI* app = GetPTAppAPI();
  const WCHAR* address = app ? app->GetWebAddress(44) : nullptr;
  p.linkAddress = address ? address : u"";
  p.closeCode = command;
  p.topmost = true;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowFormattedMessage(HWND owner, UINT textId, const Vrel::CStringW& text) {
  ShowMessageDlgExText(owner, kStringCaption, Formatted(textId, text), Vrel::CStringW(), kStringOk,
                       0, -1, -1, 0, Vrel::CStringW(), TRUE, Skarn::MSG_ICON_INFO, FALSE, 0);
}

void CYLWndContainer::ShowFormattedMessage12092(HWND owner, const Vrel::CStringW& text) {
  ShowFormattedMessage(owner, kStringFormatted12092, text);
}

void CYLWndContainer::ShowFormattedMessage12099(HWND owner, const Vrel::CStringW& text) {
  ShowFormattedMessage(owner, kStringFormatted12099, text);
}

void CYLWndContainer::ShowErrorCodeMessage(int code) {
  ShowMeetingErrorDialog(GetMainFrameHwnd(), code);
}

void CYLWndContainer::ShowMeetingErrorDialog(HWND owner, int code) {
  Vrel::CStringW number;
  number.Format(u"%d", code);
  ShowFormattedMessage12099(owner, number);
}

void CYLWndContainer::ShowMessage13587() {
  ShowMessageDlgExText(nullptr, kStringCaption, Text(kStringMessage13587),
                       Text(kStringMessage13588), kStringOk, 0, -1, -1, 0, Vrel::CStringW(), FALSE,
                       Skarn::MSG_ICON_INFO, FALSE, 0);
}

int CYLWndContainer::ShowPrompt32(int, const tagMeetingOptionRecord& meeting) {
  // The command handler reads the options from the module class, not from the dialog.
  if (CYLPTUI* ui = GetYLPTUI()) ui->SetMeetingOptions(meeting);
  bool locked = false;
  QueryBooleanPolicyValueFromMemory(kPolicyOwnMeetingSettingsLocked, locked);
  if (locked) {
    ShowMessageDlgExText(nullptr, kStringCaption, Text(kStringPrompt32Message),
                         Text(kStringPrompt32Locked), kStringPrompt32Join, 0, 33, -1, 0,
                         Vrel::CStringW(), TRUE, Skarn::MSG_ICON_INFO, FALSE, 0);
  } else {
    ShowMessageDlgExText(nullptr, kStringCaption, Text(kStringPrompt32Message),
                         Formatted(kStringPrompt32Question, meeting.texts[0]), kStringPrompt32Start,
                         kStringPrompt32Join, 32, 33, 0, Vrel::CStringW(), TRUE,
                         Skarn::MSG_ICON_INFO, FALSE, 0);
  }
  return 1;
}

void CYLWndContainer::ShowBubble(const Vrel::CStringW& text, HWND owner, int kind, int durationMs) {
  if (!owner) owner = GetMainFrameHwnd();
  if (!owner || !::IsWindow(owner)) return;
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(text, owner, scale > 0 ? static_cast<UINT>(scale) : 100,
                                         kind, durationMs, Vrel::CString(), 0, nullptr,
                                         Vrel::CString(), false, 0, false);
}

// ---- the session menus' confirmations ----------------------------------------------------------

void CYLWndContainer::ShowRemoveBuddyConfirm(HWND owner, const Vrel::CStringW& jid) {
  Vrel::CStringW name;
  if (jid.IsEmpty() || !ContactName(jid, 32, name)) return;
  tagSimpleDlgParams p =
      Prompt(owner, 0, Formatted(kStringPrompt17Description, name), kStringRemove, 17);
  p.title = Formatted(kStringPrompt17Title, name);
  p.cancelText = Text(kStringCancel);
  p.callerString = jid;
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowDeleteChatConfirm(HWND owner, const Vrel::CStringW& jid) {
  if (jid.IsEmpty()) return;
  tagSimpleDlgParams p = Prompt(owner, kStringPrompt15Title, Text(kStringPrompt15Description),
                                kStringPrompt15Title, 15);
  p.cancelText = Text(kStringCancel);
  p.callerString = jid;
  p.okStyle = 1;
  ShowSimpleMessageDialog(p);
}

void CYLWndContainer::ShowBuddyMoreConfirm(const Vrel::CStringW& contactId,
                                           const Vrel::CStringW& sessionId) {
  if (contactId.IsEmpty() || sessionId.IsEmpty()) return;
  tagSimpleDlgParams p;
  p.caption = Text(kStringCaption);
  p.title = Formatted(kStringPrompt73Title, contactId);
  p.description = Formatted(kStringPrompt73Description, contactId);
  p.okText = Text(kStringPrompt73Button);
  p.cancelText = Text(kStringCancel);
  p.okCode = 73;
  // The dialog command splits at the last ';': an id never holds one.
  p.callerString = contactId + u";" + sessionId;
  ShowSimpleMessageDialog(p);
}
