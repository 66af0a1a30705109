// A window's notifiers that hear one type of notification: each notification reaches those
// that hear everything and those of its type, in the order they were added, and no other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

class TypedNotifyRecorder final : public INotifyUI {
 public:
  TypedNotifyRecorder(std::vector<std::string>& log, std::string name)
      : m_log(log), m_name(std::move(name)) {}
  void Notify(TNotifyUI& msg) override {
    m_log.push_back(m_name + " " + pt::Utf16ToUtf8(msg.sType.View()));
    if (removeOnHearing) removeOnHearing->RemoveNotifier(removeWhom);
  }
  CPaintManagerUI* removeOnHearing = nullptr;
  INotifyUI* removeWhom = nullptr;

 private:
  std::vector<std::string>& m_log;
  std::string m_name;
};

}  // namespace

TEST(TypedNotifiers, EachNotificationReachesItsTypeAndTheAllHearersInTheirOrder) {
  CPaintManagerUI pm;
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  std::vector<std::string> log;
  TypedNotifyRecorder a(log, "a"), focusB(log, "focusB"), c(log, "c"), linkD(log, "linkD"),
      focusE(log, "focusE");
  ASSERT_TRUE(pm.AddNotifier(&a));
  ASSERT_TRUE(pm.AddNotifierFor(&focusB, DUI_MSGTYPE_SETFOCUS));
  ASSERT_TRUE(pm.AddNotifier(&c));
  ASSERT_TRUE(pm.AddNotifierFor(&linkD, DUI_MSGTYPE_LINK));
  ASSERT_TRUE(pm.AddNotifierFor(&focusE, DUI_MSGTYPE_SETFOCUS));
  // Added once, whichever way; no type is no listening for one.
  EXPECT_FALSE(pm.AddNotifier(&focusB));
  EXPECT_FALSE(pm.AddNotifierFor(&a, DUI_MSGTYPE_LINK));
  TypedNotifyRecorder untyped(log, "untyped");
  EXPECT_FALSE(pm.AddNotifierFor(&untyped, u""));
  EXPECT_FALSE(pm.AddNotifierFor(&untyped, nullptr));

  const struct {
    const char16_t* type;
    std::vector<std::string> heard;
  } rows[] = {
      {DUI_MSGTYPE_SETFOCUS, {"a setfocus", "focusB setfocus", "c setfocus", "focusE setfocus"}},
      {DUI_MSGTYPE_LINK, {"a link", "c link", "linkD link"}},
      {DUI_MSGTYPE_CLICK, {"a click", "c click"}},
      // Types compare exactly, as the notifiers' own tests do.
      {u"SetFocus", {"a SetFocus", "c SetFocus"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.type));
    log.clear();
    pm.SendNotify(root, row.type);
    EXPECT_EQ(log, row.heard);
  }

  // Removed by one that hears before it, a typed notifier hears nothing more; added again,
  // it takes its place at the end.
  a.removeOnHearing = &pm;
  a.removeWhom = &focusE;
  log.clear();
  pm.SendNotify(root, DUI_MSGTYPE_SETFOCUS);
  EXPECT_EQ(log, (std::vector<std::string>{"a setfocus", "focusB setfocus", "c setfocus"}));
  a.removeOnHearing = nullptr;
  EXPECT_FALSE(pm.RemoveNotifier(&focusE));
  ASSERT_TRUE(pm.RemoveNotifier(&focusB));
  ASSERT_TRUE(pm.AddNotifierFor(&focusB, DUI_MSGTYPE_SETFOCUS));
  ASSERT_TRUE(pm.AddNotifier(&focusE));
  log.clear();
  pm.SendNotify(root, DUI_MSGTYPE_SETFOCUS);
  EXPECT_EQ(log, (std::vector<std::string>{"a setfocus", "c setfocus", "focusB setfocus",
                                           "focusE setfocus"}));
}
