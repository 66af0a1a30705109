#pragma once
// What the chat list row keeps to itself, for tests: the controls it bound, its title, its
// layout, its touch time, its failed-send mark, the time and last-message texts it shows, and
// a header's place among the categories. The product reaches none of these through the row.

#include <vector>

#include "chat/list/ChatListItem.h"
#include "duilib/UIlib.h"

class CChatListItemTestApi {
 public:
  // The controls the row bound, in the layout's order; null for a missing one.
  static std::vector<DuiLib::CControlUI*> BoundControls(const CChatListItem& row) {
    return {row.m_pNormalPart,
            row.m_pNormalBk,
            row.m_pAvatar,
            row.m_pName,
            row.m_pPublicSign,
            row.m_pTime,
            row.m_pLatestMsg,
            row.m_pMentioned,
            row.m_pDrafts,
            row.m_pDraftPortrait,
            row.m_pUnreadMsg,
            row.m_pSilentBell,
            row.m_pAlertBell,
            row.m_pSendFail,
            row.m_pE2eIcon,
            row.m_pClose,
            row.m_pUnstar,
            row.m_pMenu,
            row.m_pCategoryPart,
            row.m_pCategoryBk,
            row.m_pLastMsgArea,
            row.m_pCollapseIcon,
            row.m_pCategoryName,
            row.m_pUnreadInAll,
            row.m_pCategoryShowState,
            row.m_pUnreadDot,
            row.m_pUnreadDotInAll,
            row.m_pSendFailInAll,
            row.m_pAddNew,
            row.m_pDeactivated};
  }
  static const Vrel::CStringW& GetTitle(const CChatListItem& row) { return row.GetTitle(); }
  static bool IsLandscape(const CChatListItem& row) { return row.IsLandscape(); }
  static DWORD GetTouchTime(const CChatListItem& row) { return row.GetTouchTime(); }
  static bool IsSendFailed(const CChatListItem& row) { return row.IsSendFailed(); }
  static const Vrel::CStringW& GetTimeText(const CChatListItem& row) { return row.GetTimeText(); }
  static const Vrel::CStringW& GetLastMessageLine(const CChatListItem& row) {
    return row.GetLastMessageLine();
  }
  static void SetCategoryPosition(CChatListItem& row, int position) {
    row.SetCategoryPosition(position);
  }
};
