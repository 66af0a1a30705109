#pragma once
// The hover bar of the starred-messages page: the star takes the message out of the starred
// messages (or back in), the jump opens the message in its chat. The star always shows what
// the backend holds, set without raising "selectchanged".

#include "chat/threads/MessageHoverOptionBase.h"

namespace DuiLib {
class CButtonUI;
class COptionUI;
}  // namespace DuiLib

class CMessageHoverStarredMsgs : public CMessageHoverOptionBase {
 public:
  explicit CMessageHoverStarredMsgs(DuiLib::CPaintManagerUI* manager);
  ~CMessageHoverStarredMsgs() override;

  void DoInit() override;
  void ShowOnItem(CMessageItemBase* item) override;
  bool HasFocusedButton() override;

  DuiLib::CButtonUI* GetJumpButton() const { return m_pBtnJump; }

 protected:
  // The star and its tooltip follow whether the backend holds the hovered message starred.
  void RefreshStarState();
  // The starred bar's handler of the star and the jump.
  bool OnStarredNotify(void* param);
  // Both buttons' outer widths, in pixels.
  int ButtonsWidth() const;

 private:
  friend class MessageHoverStarredMsgsTestApi;

  DuiLib::COptionUI* GetStarOption() const { return m_pOptStar; }

  DuiLib::COptionUI* m_pOptStar = nullptr;
  DuiLib::CButtonUI* m_pBtnJump = nullptr;
  int32_t m_barWidth = 0;
};
