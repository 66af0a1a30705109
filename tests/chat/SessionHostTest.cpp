// The session host interface's own answers: a page that implements only what every host
// must gets the interface's defaults for the rest.
#include <gtest/gtest.h>

#include <vector>

#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "support/chat/RequiredOnlySessionHost.h"

namespace {

class RequiredOnlyHost final : public pt::test::RequiredOnlySessionHost {};

}  // namespace

TEST(SessionHostDefaults, AHostWithOnlyTheRequiredOperationsAnswersTheDefaults) {
  RequiredOnlyHost page;
  ISessionHost& host = page;
  EXPECT_EQ(host.TrimMessages(0), 1);
  EXPECT_EQ(host.TrimMessages(1), 1);
  EXPECT_EQ(host.SendFilesEx(u"C:\\a.txt", 1), 0);
  EXPECT_EQ(host.SendTextIfAllowed(u"hello", 1), 0);
  EXPECT_EQ(host.SendGif(u"gif-1", 0, u"thread-1"), 0);
  EXPECT_EQ(host.AttachImageFilesEx(u"C:\\a.png", 1, 1, 1), 0);
  EXPECT_EQ(host.SendVoiceMessage(u"C:\\a.opus", 3, u""), 0);
  EXPECT_EQ(host.FindMessageItem(u"m-1"), nullptr);
  EXPECT_EQ(host.GetThreadUnreadTracker(), nullptr);
  EXPECT_EQ(host.GetLastReplyableItemOptions(), nullptr);

  // The operations whose default is to do nothing take their calls, null texts included.
  host.OnDockStateChanged();
  host.OnSessionFocused(true);
  host.HoldVoiceRecording();
  host.PausePage();
  host.OnHostNotify();
  host.PausePageAlt();
  host.OnHostNotifyArg(1);
  host.SendFiles(nullptr, 0);
  host.RestartInputTimer();
  host.AttachImageFiles(nullptr, 0);
  host.SendPlainText(Vrel::CStringW(u"hi"));
  host.Reload();
  host.ShowThread(nullptr);
  host.PlayEffect(1);
}
