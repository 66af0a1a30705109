// The session service's thin operations on sessions and messages, asked of the simulated
// messenger through the running module: what each hands the backend (in which order), what
// stops it before the backend is asked, and the contact-request confirmation from the ask
// through the dialog's command 18 to the messenger's answer.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/SessionServiceOperationsData.h"
#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/LoadResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "support/chat/ChatDataManagerTestApi.h"

namespace {

using pt::test::ContactNotices;
using pt::test::NoMessenger;

std::string Fallback() {
  return pt::Utf16ToUtf8(
      std::u16string(module_res::Text(module_res::kStringSendFallback).GetString()));
}

class SessionServiceOperationsTest : public pt::test::SessionOperationsFixture {
 protected:
  HWND PromptHwnd() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    return dialog ? dialog->GetHWND() : nullptr;
  }
  std::u16string PromptTitle() {
    HWND hwnd = PromptHwnd();
    return hwnd ? pt::test::UiText(hwnd, u"lb_msg_title").value_or(u"") : u"(no prompt)";
  }
};

// Each operation's answer and the backend calls it made, in order; the rows that stop
// early (an empty or unknown id) ask the messenger nothing.
TEST_F(SessionServiceOperationsTest, EachOperationForwardsItsValuesInItsOrder) {
  CChatSessionService& s = *service;
  const WCHAR* const pat = u"pat@sim.local";
  struct Row {
    const char* name;
    std::function<int()> call;
    int expected;
    std::vector<std::string> calls;
  };
  const Row rows[] = {
      {"resend",
       [&] { return s.ResendMessage(pat, u"u-1", 1); },
       1,
       {"ResendMessage(pat@sim.local,u-1," + Fallback() + ",1)"}},
      {"resend: empty session id", [&] { return s.ResendMessage(u"", u"u-1", 1); }, 0, {}},
      {"resend: null session id", [&] { return s.ResendMessage(nullptr, u"u-1", 1); }, 0, {}},
      {"resend: unknown session",
       [&] { return s.ResendMessage(u"no@sim.local", u"u-1", 1); },
       0,
       {}},
      {"resend with values",
       [&] { return s.ResendMessageWithValues(pat, u"u-1", 7, 8); },
       1,
       {"ResendMessageWithValues(pat@sim.local,u-1," + Fallback() + ",7,8)"}},
      {"resend with values: empty id",
       [&] { return s.ResendMessageWithValues(u"", u"u-1", 7, 8); },
       0,
       {}},
      {"session text",
       [&] { return s.SetSessionText(pat, Vrel::CStringW(u"draft")) ? 1 : 0; },
       1,
       {"SetText(pat@sim.local,draft)"}},
      {"session text: empty id",
       [&] { return s.SetSessionText(u"", Vrel::CStringW(u"draft")) ? 1 : 0; },
       0,
       {}},
      {"session texts",
       [&] {
         return s.UpdateSessionTexts(pat, Vrel::CStringW(u"a"), Vrel::CStringW(u"b"), 3, 4) ? 1 : 0;
       },
       1,
       {"SetTexts(pat@sim.local,a,b,3,4)"}},
      {"session text query",
       [&] { return s.QuerySessionText(pat); },
       0,
       {"QueryText(pat@sim.local,)"}},
      {"session text query: empty id", [&] { return s.QuerySessionText(u""); }, 0, {}},
      {"session value",
       [&] { return s.QuerySessionValue(pat, 9); },
       0,
       {"QueryValue(pat@sim.local,9)"}},
      {"mark read",
       [&] { return s.MarkSessionRead(pat) ? 1 : 0; },
       1,
       {"SetReadByUser(pat@sim.local)"}},
      {"mark read: unknown", [&] { return s.MarkSessionRead(u"no@sim.local") ? 1 : 0; }, 0, {}},
      {"message update A: the last two values first",
       [&] { return s.UpdateMessageA(pat, u"u-1", 1, 2, 3, 4); },
       1,
       {"Update(u-1,3,4,1,2)"}},
      {"message update A: unknown message",
       [&] { return s.UpdateMessageA(pat, u"nope", 1, 2, 3, 4); },
       0,
       {}},
      {"message update B: the record, then a and b",
       [&] { return s.UpdateMessageB(pat, u"u-1", 1, 2, 5, 6, 7, 8, 9); },
       1,
       {"UpdateWithValues(u-1,5,6,7,8,9,1,2)"}},
      {"session operation C",
       [&] { return s.UpdateSessionC(pat, 1, 2, 3); },
       0,
       {"RunOperationC(pat@sim.local,1,2,3)"}},
      {"query D: a sixth value 0",
       [&] { return s.QueryMessengerD(1, 2, 3, 4, 5); },
       15,
       {"QueryValuesD(1,2,3,4,5,0)"}},
      {"query E", [&] { return s.QueryMessengerE(1, 2, 3, 4); }, 10, {"QueryValuesE(1,2,3,4)"}},
      {"command with fallback: the text before the last value",
       [&] { return s.MessengerCommandWithFallback(pat, u"u-1", 3, 4, 5); },
       1,
       {"RunMessageCommand(pat@sim.local,u-1,3,4," + Fallback() + ",5)"}},
      {"query F",
       [&] { return s.QueryMessengerF(pat, u"u-1", 1LL << 40, 6, 7); },
       1,
       {"RunMessageOperation(pat@sim.local,u-1,1099511627776,6,7)"}},
      {"query G", [&] { return s.QueryMessengerG(2, 3); }, 5, {"QueryValuesG(2,3)"}},
      {"query H", [&] { return s.QueryMessengerH(4); }, 4, {"QueryValueH(4)"}},
      {"query I", [&] { return s.QueryMessengerI(4, 5); }, 9, {"QueryValuesI(4,5)"}},
      {"reserved query", [&] { return s.ReservedQueryA(u"x") ? 1 : 0; }, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = CallCount();
    EXPECT_EQ(row.call(), row.expected);
    EXPECT_EQ(CallsSince(before), row.calls);
  }
  EXPECT_TRUE(service->IsConnected());
  Host().Script().DropConnection();
  EXPECT_FALSE(service->IsConnected());
}

TEST_F(SessionServiceOperationsTest, WithoutAMessengerEveryOperationAnswersZero) {
  NoMessenger none;
  CChatSessionService& s = *service;
  const WCHAR* const pat = u"pat@sim.local";
  EXPECT_FALSE(s.IsConnected());
  EXPECT_EQ(s.ResendMessage(pat, u"u-1", 1), 0);
  EXPECT_FALSE(s.SetSessionText(pat, Vrel::CStringW(u"x")));
  EXPECT_FALSE(s.MarkSessionRead(pat));
  EXPECT_EQ(s.UpdateMessageA(pat, u"u-1", 1, 2, 3, 4), 0);
  EXPECT_EQ(s.QueryMessengerD(1, 2, 3, 4, 5), 0);
  EXPECT_EQ(s.MessengerCommandWithFallback(pat, u"u-1", 1, 2, 3), 0);
  EXPECT_EQ(s.QueryMessengerI(1, 2), 0);
  tagContactRequestNames names;
  EXPECT_EQ(s.RespondToContactRequest(pat, u"", u"", names), 0);
}

// ---- the contact request ----

TEST_F(SessionServiceOperationsTest, AskingWhileOfflineSendsTheNoticeAndShowsNoPrompt) {
  ContactNotices notices;
  Host().Script().DropConnection();
  service->AskAcceptContactRequest(u"named@sim.local");
  EXPECT_EQ(notices.notices, (std::vector<ContactNotices::Notice>{{1, u"named@sim.local"}}));
  EXPECT_EQ(PromptHwnd(), nullptr);
  EXPECT_EQ(GetChatDataManager()->GetContactNoticeFlag(), 0u);
}

// The whole road: the ask marks the data manager and shows prompt 18; its accept button
// reaches the module class's command 18 with the session id, which answers the request with
// the peer's names.
TEST_F(SessionServiceOperationsTest, ConfirmingThePromptAnswersTheRequestWithTheNames) {
  ContactNotices notices;
  CChatDataManager* data = GetChatDataManager();
  data->SetEmailInviteFlag(1);
  service->AskAcceptContactRequest(u"named@sim.local");
  EXPECT_EQ(ChatDataManagerTestApi::GetEmailInviteFlag(*data), 0u);
  EXPECT_EQ(data->GetContactNoticeFlag(), 1u);
  HWND hwnd = PromptHwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(PromptTitle(), u"Accept the contact request from Nia Named?");

  const size_t before = CallCount();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_ok"));
  Pump();
  EXPECT_EQ(CallsSince(before),
            (std::vector<std::string>{"AnswerContactRequest(named@sim.local,,,Nia Named,NN)"}));
  EXPECT_EQ(Host().Messenger().AnsweredRequests(),
            (std::vector<std::u16string>{u"named@sim.local"}));
  EXPECT_TRUE(notices.notices.empty()) << "an accepted answer sends no notice";
}

TEST_F(SessionServiceOperationsTest, CommandEighteenActsOnlyOnASessionIdAndWithTheService) {
  struct Row {
    const char* name;
    const WCHAR* text;
    std::vector<std::string> calls;
    std::vector<ContactNotices::Notice> notices;
  };
  const Row rows[] = {
      {"an empty context text does nothing", u"", {}, {}},
      {"a known peer is answered",
       u"named@sim.local",
       {"AnswerContactRequest(named@sim.local,,,Nia Named,NN)"},
       {}},
      // The messenger refuses an id it does not know: the refusal's notice carries the id.
      {"a refused answer sends notice 2",
       u"stranger@sim.local",
       {"AnswerContactRequest(stranger@sim.local,,,,)"},
       {{2, u"stranger@sim.local"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ContactNotices notices;
    const size_t before = CallCount();
    GetYLPTUI()->OnDialogCommand(18, 0, Vrel::CStringW(row.text), 0);
    EXPECT_EQ(CallsSince(before), row.calls);
    EXPECT_EQ(notices.notices, row.notices);
  }
}

// Names are cut at 20 UTF-16 units, one fewer when the cut would split a surrogate pair,
// and "..." follows; a name of 20 units shows whole.
TEST_F(SessionServiceOperationsTest, ThePromptCutsLongNamesWithoutSplittingACharacter) {
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    std::u16string shown;
  };
  const Row rows[] = {
      {"20 units: whole", u"cut20@sim.local", std::u16string(20, u'a')},
      {"21 units: 20 and the ellipsis", u"cut21@sim.local", std::u16string(20, u'b') + u"..."},
      {"a pair across the cut: 19 and the ellipsis", u"cutpair@sim.local",
       std::u16string(19, u'c') + u"..."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(service->ShowAcceptContactRequestDialog(row.sessionId));
    EXPECT_EQ(PromptTitle(), u"Accept the contact request from " + row.shown + u"?");
    EXPECT_EQ(pt::test::UiText(PromptHwnd(), u"btn_ok").value_or(u""),
              std::u16string(Skarn::LoadResStringEx(13235, -1)));
  }
}

}  // namespace
