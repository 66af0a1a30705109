// The accessibility object of a control: roles from layout names, the announced name built
// from prefix, name and suffix, and the notices raised only for real changes.

#include <gtest/gtest.h>

#include "duilib/UIlib.h"
#include "testing/Accessibility.h"

using namespace DuiLib;

TEST(Accessibility, CustomRolesComeFromNamesOrNumbers) {
  struct Row {
    const char* value;
    int role;
  };
  const Row rows[] = {
      {"link", ROLE_SYSTEM_LINK},
      {"PushButton", ROLE_SYSTEM_PUSHBUTTON},
      {"statictext", ROLE_SYSTEM_STATICTEXT},
      {"whitespace", ROLE_SYSTEM_WHITESPACE},
      {"grouping", ROLE_SYSTEM_GROUPING},
      {"text", ROLE_SYSTEM_TEXT},
      {"menuitem", ROLE_SYSTEM_MENUITEM},
      {"checkbutton", ROLE_SYSTEM_CHECKBUTTON},
      {"44", 44},
      {"45", 45},
      {"no such role", 0},
      {"12345", 0},
      {"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    CControlUI control;
    std::u16string value(row.value, row.value + strlen(row.value));
    control.SetAttribute(u"customize_acc_role", value.c_str());
    EXPECT_EQ(control.GetCustomizeAccRole(), row.role);
    EXPECT_EQ(control.GetAccRole(), row.role ? row.role : ROLE_SYSTEM_CLIENT);
  }
  CButtonUI button;
  EXPECT_EQ(button.GetAccRole(), ROLE_SYSTEM_STATICTEXT);  // a label's own role
  button.SetCustomizeAccRole(u"pushbutton");
  EXPECT_EQ(button.GetAccRole(), ROLE_SYSTEM_PUSHBUTTON);
}

TEST(Accessibility, TheNameIsPrefixNameSuffixAndChangesAreNoticed) {
  CLabelUI label;
  label.SetText(u"Send");
  CAccProxyObject* acc = label.GetAccProxyObject();
  ASSERT_NE(acc, nullptr);
  EXPECT_EQ(acc, label.GetAccProxyObject());
  EXPECT_EQ(acc->GetName(), u"Send");
  pt::testing::ClearAccNotices();
  acc->SetPrefixName(u"Chat, ");
  acc->SetSuffixName(u", 3 unread");
  EXPECT_EQ(acc->GetName(), u"Chat, Send, 3 unread");
  acc->SetDisplayName(u"Send message");
  EXPECT_EQ(acc->GetName(), u"Chat, Send message, 3 unread");
  acc->SetDisplayName(u"Send message");  // no change, no notice
  ASSERT_EQ(pt::testing::AccNotices().size(), 3u);
  EXPECT_EQ(pt::testing::AccNotices().back().kind, EAccNotice::NameChange);
  EXPECT_EQ(pt::testing::AccNotices().back().name, u"Chat, Send message, 3 unread");
  label.NotifyAccStatusChange();
  EXPECT_EQ(pt::testing::AccNotices().back().kind, EAccNotice::StateChange);

  // Without an accessibility object there is nothing to set names on.
  label.SetAccObjectEnabled(false);
  EXPECT_FALSE(label.HasAccObject());
  EXPECT_EQ(label.GetAccProxyObject(), nullptr);
  pt::testing::ClearAccNotices();
}

// A long session's notices stay bounded, and the newest ones are always kept.
TEST(Accessibility, TheNoticeRecordStaysBoundedAndKeepsTheNewest) {
  CLabelUI label;
  pt::testing::ClearAccNotices();
  for (int i = 0; i < 10000; ++i) {
    label.SetText(i % 2 ? u"a" : u"b");
    label.NotifyAccStatusChange();
  }
  const auto notices = pt::testing::AccNotices();
  EXPECT_LE(notices.size(), 4096u);
  EXPECT_GE(notices.size(), 2048u);
  EXPECT_EQ(notices.back().kind, EAccNotice::StateChange);
  EXPECT_EQ(notices.back().name, u"a");
  pt::testing::ClearAccNotices();
}

namespace {
// A row with a name of its own, as a file or meeting row is.
class CNamedRow : public CListContainerElementUI {
 public:
  CDuiString name;
  CDuiString GetAccDisplayName() const override { return name; }
};
}  // namespace

TEST(Accessibility, AListRowAnnouncesItsOwnNameElseItsText) {
  struct Row {
    const char* name;
    LPCTSTR rowName;
    LPCTSTR displayName;  // set on the accessibility object
    LPCTSTR announced;
  } rows[] = {
      {"the row's text", u"", u"", u"Weekly sync"},
      {"the row's own name over its text", u"report.pdf", u"", u"report.pdf"},
      {"the object's display name over both", u"report.pdf", u"Shared file", u"Shared file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CNamedRow item;
    item.SetText(u"Weekly sync");
    item.name = row.rowName;
    CAccProxyObject* acc = item.GetAccProxyObject();
    ASSERT_NE(acc, nullptr);
    acc->SetDisplayName(row.displayName);
    acc->SetPrefixName(u"Row ");
    EXPECT_EQ(acc->GetName(), CDuiString(u"Row ") + row.announced);
    const IAccListItemContainerImpl& face = item;
    EXPECT_EQ(face.GetAccessibleText(), *row.rowName ? row.rowName : u"Weekly sync");
  }
  pt::testing::ClearAccNotices();
}

namespace {

// Answers the proxy's state query with a fixed state, or leaves it unanswered.
struct StateAnswer {
  bool answer = false;
  DWORD state = 0;
  int asked = 0;
  bool OnNotify(void* param) {
    auto* msg = static_cast<TNotifyUI*>(param);
    if (msg->sType != u"query_acc_status") return true;
    ++asked;
    EXPECT_EQ(*reinterpret_cast<int*>(msg->wParam), 0);
    EXPECT_EQ(*reinterpret_cast<DWORD*>(msg->lParam), 0u);
    if (answer) {
      *reinterpret_cast<int*>(msg->wParam) = 1;
      *reinterpret_cast<DWORD*>(msg->lParam) = state;
    }
    return true;
  }
};

}  // namespace

TEST(Accessibility, TheStateIsTheControlsAnswerElseItsOwn) {
  struct Row {
    const char* name;
    bool answer;
    DWORD answered;
    bool visible;
    bool enabled;
    bool tabStop;
    DWORD state;
  };
  const Row rows[] = {
      {.name = "answered",
       .answer = true,
       .answered = 0x300006,
       .visible = true,
       .enabled = true,
       .tabStop = false,
       .state = 0x300006},
      {.name = "answered as nothing",
       .answer = true,
       .answered = 0,
       .visible = false,
       .enabled = false,
       .tabStop = true,
       .state = 0},
      {.name = "a plain control",
       .answer = false,
       .answered = 0,
       .visible = true,
       .enabled = true,
       .tabStop = false,
       .state = 0},
      {.name = "invisible and disabled",
       .answer = false,
       .answered = 0,
       .visible = false,
       .enabled = false,
       .tabStop = false,
       .state = 0x8001},
      {.name = "a tab stop",
       .answer = false,
       .answered = 0,
       .visible = true,
       .enabled = true,
       .tabStop = true,
       .state = 0x100000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CButtonUI button;
    StateAnswer answer{row.answer, row.answered};
    button.OnNotify += MakeDelegate(&answer, &StateAnswer::OnNotify);
    button.SetVisible(row.visible);
    button.SetEnabled(row.enabled);
    button.SetTabStop(row.tabStop);
    EXPECT_EQ(button.GetAccProxyObject()->GetState(), row.state);
    EXPECT_EQ(answer.asked, 1);
  }
}
