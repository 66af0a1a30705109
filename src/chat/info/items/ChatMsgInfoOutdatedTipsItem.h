#pragma once
// The tip under a chat's shared images, files or whiteboards that says after how long such
// content counts as outdated, by the retention period the messenger reports, with an
// information button that opens the outdated-messages tip window while the pointer rests
// on it. The chat's files page makes the same row.

#include <cstdint>

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "duilib/DuiString.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoOutdatedTipsItem final : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoOutdatedTipsItem(DuiLib::CPaintManagerUI* manager,
                               DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoOutdatedTipsItem() override;

  LPCTSTR GetClass() const override { return u"ChatMsgInfoOutdatedTipsItem"; }
  void DoInit() override;
  // The sentence and CR LF, kept as the row's accessible text.
  DuiLib::CDuiString GetAccText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override { return GetAccText(); }

  // Asks the messenger for the period and shows its sentence (the creator calls it once,
  // after the section and kind); without a messenger the label keeps the layout's text.
  void UpdateText();
  // The sentence for `count` of a unit (1 day, 2 days, 3 month, 4 months, 5 year, 6 years)
  // with the content word of the row's kind; empty for another kind or unit.
  Vrel::CStringW FormatPeriodText(int unit, int64_t count) const;
  // Fits the sentence beside the button, wrapping it when it leaves no room, and sets the
  // row's height; nothing before the row's first placement.
  void FitLayout();

 private:
  friend class ChatMsgInfoOutdatedTipsItemTestApi;

  DuiLib::CLabelUI* GetLabel() const { return m_pLabel; }
  DuiLib::CButtonUI* GetInfoButton() const { return m_pButton; }

  bool OnInfoButtonNotify(void* param);
  bool OnRowSize(void* param);

  DuiLib::CLabelUI* m_pLabel = nullptr;    // owned by the row's children
  DuiLib::CButtonUI* m_pButton = nullptr;  // owned by the row's children
  mutable DuiLib::CDuiString m_accText;
};
