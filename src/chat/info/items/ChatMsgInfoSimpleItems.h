#pragma once
// The plain rows that close or fill a section of the chat info panel: the view-all button,
// the sentence of an empty section, the section's bottom line, the loading spinner and a
// sentence with a link of the client's own. Each is built from its layout; the controller
// sets its texts and sinks and then sizes it.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "duilib/DuiString.h"

class IChatMsgInfoAccEventSink;
class IChatMsgInfoViewAllItemSink;
namespace DuiLib {
class CButtonUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
class CTextUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoViewAllItem final : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoViewAllItem(DuiLib::CPaintManagerUI* manager,
                          DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoViewAllItem() override;

  LPCTSTR GetClass() const override { return u"ChatMsgInfoViewAllItem"; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void TakeFocus(bool fromStart) override;
  // The button's text while the button shows, else nothing.
  DuiLib::CDuiString GetAccText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override { return GetAccText(); }

  void SetViewAllSink(IChatMsgInfoViewAllItemSink* sink) { m_pViewAllSink = sink; }
  void SetKeySink(IChatMsgInfoAccEventSink* sink) { m_pKeySink = sink; }
  DuiLib::CButtonUI* GetButton() const { return m_pButton; }
  // The row as high as the button with its padding; 0 without the button.
  void FitHeight();

 private:
  bool OnButtonNotify(void* param);

  DuiLib::CButtonUI* m_pButton = nullptr;  // owned by the row's children
  mutable DuiLib::CDuiString m_accName;
  IChatMsgInfoViewAllItemSink* m_pViewAllSink = nullptr;
  IChatMsgInfoAccEventSink* m_pKeySink = nullptr;
};

class CChatMsgInfoEmptyDescriptionItem final : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoEmptyDescriptionItem(DuiLib::CPaintManagerUI* manager,
                                   DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoEmptyDescriptionItem() override;

  LPCTSTR GetClass() const override { return u"ChatMsgInfoEmptyDescriptionItem"; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void TakeFocus(bool fromStart) override;
  // The sentence goes to the label, as plain text, and the row fits it again.
  void SetText(LPCTSTR text) override;
  DuiLib::CDuiString GetText() const override;

  void SetKeySink(IChatMsgInfoAccEventSink* sink) { m_pKeySink = sink; }

 private:
  DuiLib::CLabelUI* GetLabel() const { return m_pLabel; }

 public:
  // The label and the row as high as the sentence wrapped in the row's width.
  void FitHeight();

 private:
  friend class ChatMsgInfoEmptyDescriptionItemTestApi;

  bool OnLabelSize(void* param);

  DuiLib::CLabelUI* m_pLabel = nullptr;  // owned by the row's children
  IChatMsgInfoAccEventSink* m_pKeySink = nullptr;
};

class CChatMsgInfoBottomLineItem final : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoBottomLineItem(DuiLib::CPaintManagerUI* manager,
                             DuiLib::IDialogBuilderCallback* callback);

  LPCTSTR GetClass() const override { return u"ChatMsgInfoBottomLineItem"; }
  void DoInit() override;

 private:
  DuiLib::CControlUI* GetLine() const { return m_pLine; }

 public:
  // The line's padding for the row's section, then the row as high as the padded line.
  void ApplySectionPadding();

 private:
  friend class ChatMsgInfoBottomLineItemTestApi;

  DuiLib::CControlUI* m_pLine = nullptr;  // owned by the row's children
};

class CChatMsgInfoLoadingItem final : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoLoadingItem(DuiLib::CPaintManagerUI* manager,
                          DuiLib::IDialogBuilderCallback* callback);

  LPCTSTR GetClass() const override { return u"ChatMsgInfoLoadingItem"; }
  void DoInit() override;

 private:
  DuiLib::CControlUI* GetIcon() const { return m_pIcon; }

 public:
  // The row as high as the (square) spinner with its padding.
  void FitHeight();

 private:
  friend class ChatMsgInfoLoadingItemTestApi;

  DuiLib::CControlUI* m_pIcon = nullptr;  // owned by the row's children
};

class CChatMsgInfoTextLinkItem final : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoTextLinkItem(DuiLib::CPaintManagerUI* manager,
                           DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoTextLinkItem() override;

  LPCTSTR GetClass() const override { return u"ChatMsgInfoTextLinkItem"; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void TakeFocus(bool fromStart) override;
  // The markup goes to the text control and the row fits it again.
  void SetText(LPCTSTR text) override;
  DuiLib::CDuiString GetText() const override;

  void SetKeySink(IChatMsgInfoAccEventSink* sink) { m_pKeySink = sink; }

 private:
  DuiLib::CTextUI* GetTextControl() const { return m_pText; }

 public:
  // The text control and the row as high as the text wrapped in the row's width.
  void FitHeight();

 private:
  friend class ChatMsgInfoTextLinkItemTestApi;

  bool OnTextSize(void* param);
  bool OnTextNotify(void* param);

  DuiLib::CTextUI* m_pText = nullptr;  // owned by the row's children
  IChatMsgInfoAccEventSink* m_pKeySink = nullptr;
};
