#pragma once
// The second base of every element item of an app card (each is a DirectUI container first):
// the element's kind, the ids of the card's message and the card item that shows it.

#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib
class CAppTemplateMsgParser;

enum AppTemplateElementType : int {
  AppTemplateElement_None = 0,
  AppTemplateElement_Text = 1,
  AppTemplateElement_Message = 2,
  AppTemplateElement_Field = 3,
  AppTemplateElement_AttachmentGroup = 4,
  AppTemplateElement_Attachment = 5,
  AppTemplateElement_Actions = 6,
  AppTemplateElement_Select = 7,
  AppTemplateElement_Footer = 8,
};

class CAppTemplateElementBase {
 public:
  virtual ~CAppTemplateElementBase() = default;
  virtual void GetAccessibleText(Vrel::CStringW& text) { text.Empty(); }
  virtual void SetKeyboardNavigable(bool /*navigable*/) {}
  virtual bool HasFocus() { return false; }
  // Called once the ids and the owner are set, before the item is filled.
  virtual void OnAttachedToCard() {}

  // The text parser of the card that shows the element; null before it is attached to one.
  CAppTemplateMsgParser* GetCardParser() const;
  // The auto-closing tip that an edit or a choice of the element failed, naming the
  // message's sender; nothing when the message or its session is gone.
  void ShowMessageTip() const;

  int m_nKind = AppTemplateElement_None;
  Vrel::CStringW m_strSessionId;
  Vrel::CStringW m_strMessageId;
  DuiLib::CControlUI* m_pOwner = nullptr;
};
