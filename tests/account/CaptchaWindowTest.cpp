// The captcha window the app module asks for after a wrong password: what it shows, when
// Submit is on, what each way of leaving it tells the backend, the refreshed and the wrong
// captcha, the sound of the captcha with its player, and pictures that are no plain file.

#include "account/dialogs/CaptchaCheckWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SignInFixture.h"
#include "account/CaptchaCheckWndTestApi.h"
#include "account/signin/FTEWindowEx.h"
#include "duilib/UIlib.h"
#include "support/module/ModuleFixture.h"
#include "module/NotificationIds.h"
#include "module/NotificationCenter.h"
#include "chat/ChatUIManager.h"
#include "host/CaptchaRecord.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "sim/SimConfModule.h"
#include "sim/SimDiskFiles.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/SinkTable.h"
#include "support/platform/ResString.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

using pt::test::kEmail;
using pt::test::ResString;

// The tests act on the captcha window through its controls and read the outcome from the simulated
// app module, which records each answer as a text and a cancelled flag. SignInWrongly is the usual
// start: a failed sign-in makes the module write a picture and a sound and ask for the window.
// Further captchas come from a refresh, a wrong answer or directly from the script. Requests and
// reports travel through the message queue, so a Pump stands between an action and most of its
// effects, while Advance moves the time that the animation, the clip length and the click guard
// depend on. The second fixture leaves the sign-in window out and plays the captcha's sound
// against a chat voice message.
constexpr WCHAR kCaptchaClass[] = u"kCaptchaCheckWndClass";

class CaptchaWindowTest : public pt::test::SignInFixture {
 protected:
  sim::SimAppModule& App() { return Host().App(); }
  CCaptchaCheckWnd* Captcha() { return Container()->GetCaptchaWnd(); }
  // Null stands both for no window object and for an object whose native window is gone, so this
  // is how the tests ask whether the captcha is closed.
  HWND CaptchaHwnd() {
    CCaptchaCheckWnd* window = Captcha();
    return window && IsWindow(window->GetHWND()) ? window->GetHWND() : nullptr;
  }
  // Needs an existing captcha object, so callers make sure the window is open first.
  DuiLib::CControlUI* Control(const char16_t* name) {
    return Captcha()->GetPaintManager()->FindControl(name);
  }
  std::u16string ControlText(const char16_t* name) {
    return pt::test::UiText(CaptchaHwnd(), name).value_or(u"(missing)");
  }
  // An absent control counts as hidden, just as SubmitEnabled below counts an absent button as
  // off.
  bool ControlVisible(const char16_t* name) {
    auto state = pt::test::UiState(CaptchaHwnd(), name);
    return state && state->visible;
  }
  bool SubmitEnabled() {
    auto state = pt::test::UiState(CaptchaHwnd(), u"btn_submit");
    return state && state->enabled;
  }
  // The wrong password of the user: its result, then (the sample asks after one) the
  // captcha on the next pump.
  void SignInWrongly() {
    Provider()->ShowMainWindow(0, 0, 0);
    Pump();
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_startlogin"));
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_username", kEmail));
    ASSERT_TRUE(pt::test::UiType(Hwnd(), u"edit_password", u"not-the-password"));
    // Drops the calls made while the window was opened and filled in, so that the list compared
    // later starts with the sign-in itself.
    sim::SimHost::ClearSinkCalls();
    ASSERT_TRUE(pt::test::UiClick(Hwnd(), u"btn_emaillogin"));
    Pump();
    Pump();
    ASSERT_NE(CaptchaHwnd(), nullptr);
  }
  // The pump lets the window react to the changed input, which switches Submit on and hides an
  // earlier error.
  void TypeAnswer(const char16_t* text) {
    ASSERT_TRUE(pt::test::UiType(CaptchaHwnd(), u"edit_captcha_code", text));
    Pump();
  }
  // Puts each answer in one string: a submitted k7q2m reads "k7q2m/0", and a cancelled captcha,
  // which carries no text, reads "/1".
  std::vector<std::u16string> Answers() {
    std::vector<std::u16string> out;
    for (const auto& answer : App().CaptchaAnswers())
      out.push_back(answer.text + u"/" + (answer.cancelled ? u"1" : u"0"));
    return out;
  }
  // The path a.png becomes file='a.png'. The single quotes end the path, which is why a path that
  // contains a quote matters in the image test below.
  static Vrel::CStringW Descriptor(const std::u16string& path) {
    return Vrel::CStringW((u"file='" + path + u"'").c_str());
  }
};

TEST_F(CaptchaWindowTest, AWrongPasswordAsksAndSignInsWaitForTheAnswer) {
  SignInWrongly();
  // Compares the whole list recorded since SignInWrongly cleared it, so an additional call fails
  // the test as well as a lacking one.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.LoginWithEmailCaptcha"));
  HWND hwnd = CaptchaHwnd();
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST, WS_EX_TOPMOST);
  // With no owner the captcha does not depend on the sign-in window; the topmost style is what
  // keeps it in front.
  EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
  EXPECT_EQ(GetPropW(hwnd, u"KAVOIMWND"), reinterpret_cast<HANDLE>(1));
  EXPECT_EQ(ControlText(u"lb_title"), ResString(13715));
  EXPECT_EQ(ControlText(u"btn_submit"), ResString(13718));
  EXPECT_EQ(ControlText(u"btn_cancel"), ResString(12161));
  EXPECT_FALSE(ControlVisible(u"lb_error_info"));
  EXPECT_FALSE(ControlVisible(u"gif_waiting"));
  EXPECT_TRUE(ControlVisible(u"btn_refresh"));
  EXPECT_FALSE(SubmitEnabled());
  // The input has the focus from the start, so the user can type without clicking first.
  EXPECT_EQ(Captcha()->GetPaintManager()->GetFocus(), Control(u"edit_captcha_code"));
  // The picture is the file the app module wrote.
  EXPECT_EQ(std::u16string(CaptchaCheckWndTestApi::GetImageDescriptor(*Captcha()).GetString()),
            std::u16string(Descriptor(App().CaptchaPicturePath()).GetString()));
  EXPECT_EQ(std::u16string(Control(u"lb_captcha_img")->GetBkImage()),
            std::u16string(Descriptor(App().CaptchaPicturePath()).GetString()));

  // Until it is answered the app module takes no sign-in.
  EXPECT_EQ(App().LoginWithEmail(kEmail, "Quill-demo-2026", 0),
            sim::SimAppModule::kResultCaptchaAsked);
}

TEST_F(CaptchaWindowTest, SubmitIsOnExactlyWhileTheInputHoldsACharacter) {
  SignInWrongly();
  struct Row {
    const char* name;
    const char16_t* text;
    bool enabled;
  };
  // The empty row comes last on purpose: it shows Submit going off again after it was on, not just
  // its initial state.
  const Row rows[] = {
      {"one character", u"K", true},
      {"the whole answer", u"K7Q2M", true},
      {"emptied again", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // SetText replaces the content where typing would add to it, so each row's text is all the
    // input holds.
    Control(u"edit_captcha_code")->SetText(row.text);
    Pump();
    EXPECT_EQ(SubmitEnabled(), row.enabled);
  }
}

TEST_F(CaptchaWindowTest, TheRightAnswerClosesTheWindowAndLetsTheNextSignInThrough) {
  SignInWrongly();
  // Lower case counts as right, and the answer reaches the backend as it was typed.
  TypeAnswer(u"k7q2m");
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_submit"));
  Pump();
  EXPECT_EQ(CaptchaHwnd(), nullptr) << "closed after the submission";
  // A submission is no cancellation: the close after it sends nothing more.
  EXPECT_EQ(Answers(), (std::vector<std::u16string>{u"k7q2m/0"}));
  EXPECT_FALSE(App().IsCaptchaAsked());
  EXPECT_EQ(App().LoginWithEmail(kEmail, "Quill-demo-2026", 0), 0);
}

TEST_F(CaptchaWindowTest, AWrongAnswerComesBackAsTheNextCaptchaWithItsError) {
  SignInWrongly();
  // Kept as a copy, because the module's path moves on to the new picture with the next captcha.
  const std::u16string first = App().CaptchaPicturePath();
  TypeAnswer(u"nope");
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_submit"));
  Pump();
  // The second pump brings the new captcha, as it does after a wrong password.
  Pump();
  ASSERT_NE(CaptchaHwnd(), nullptr);
  EXPECT_NE(App().CaptchaPicturePath(), first);
  EXPECT_EQ(std::u16string(CaptchaCheckWndTestApi::GetImageDescriptor(*Captcha()).GetString()),
            std::u16string(Descriptor(App().CaptchaPicturePath()).GetString()));
  // The same window can show the error of the last answer and the next picture together; a captcha
  // that follows a refresh comes without the error.
  EXPECT_TRUE(ControlVisible(u"lb_error_info"));
  EXPECT_EQ(ControlText(u"lb_error_info"), ResString(13717));
  EXPECT_TRUE(App().IsCaptchaAsked());

  // Typing again clears the error.
  TypeAnswer(u"X");
  EXPECT_FALSE(ControlVisible(u"lb_error_info"));
}

TEST_F(CaptchaWindowTest, EveryCloseThatIsNoSubmissionCancels) {
  struct Row {
    const char* name;
    void (*close)(CaptchaWindowTest&, HWND);
  };
  // The lambdas capture nothing, so they convert to the plain function pointer in Row. An ASSERT
  // inside one leaves only that lambda, and the checks after the close still run.
  const Row rows[] = {
      {"the close box after typing",
       [](CaptchaWindowTest&, HWND hwnd) { SendMessageW(hwnd, WM_CLOSE, 0, 0); }},
      {"Cancel",
       [](CaptchaWindowTest&, HWND hwnd) { ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_cancel")); }},
      {"Escape",
       [](CaptchaWindowTest&, HWND hwnd) { ASSERT_TRUE(pt::test::UiPressKey(hwnd, VK_ESCAPE)); }},
  };
  SignInWrongly();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The row before closed the window, so each row asks for it again, with the files already
    // written and no error.
    Host().Script().ShowCaptcha({Vrel::CStringW(App().CaptchaPicturePath().c_str()),
                                 Vrel::CStringW(App().CaptchaSoundPath().c_str()), 0});
    Pump();
    ASSERT_NE(CaptchaHwnd(), nullptr);
    // Something is typed first so that the "/1" expected below proves that a cancel drops the
    // text.
    TypeAnswer(u"K7Q");
    const size_t before = App().CaptchaAnswers().size();
    row.close(*this, CaptchaHwnd());
    Pump();
    EXPECT_EQ(CaptchaHwnd(), nullptr);
    // Exactly one more answer: a button that closes the window must not report the cancel a second
    // time through the close.
    ASSERT_EQ(App().CaptchaAnswers().size(), before + 1);
    EXPECT_EQ(Answers().back(), u"/1");
    // A cancelled captcha stays asked.
    EXPECT_TRUE(App().IsCaptchaAsked());
  }
}

TEST_F(CaptchaWindowTest, ReturnSubmitsOnlyFromTheInputOrSubmit) {
  SignInWrongly();
  TypeAnswer(u"K7Q2M");
  // The answer is complete and Submit is on by now, so only the focus can keep Return from
  // submitting.
  Control(u"btn_play_audio")->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(CaptchaHwnd(), VK_RETURN));
  Pump();
  EXPECT_TRUE(App().CaptchaAnswers().empty()) << "the audio button had the focus";
  ASSERT_NE(CaptchaHwnd(), nullptr);

  Control(u"edit_captcha_code")->SetFocus();
  ASSERT_TRUE(pt::test::UiPressKey(CaptchaHwnd(), VK_RETURN));
  Pump();
  EXPECT_EQ(Answers(), (std::vector<std::u16string>{u"K7Q2M/0"}));
  EXPECT_EQ(CaptchaHwnd(), nullptr);
}

TEST_F(CaptchaWindowTest, RefreshWaitsForTheNextCaptchaInTheSameWindow) {
  SignInWrongly();
  HWND hwnd = CaptchaHwnd();
  // The user moved the window: the next captcha leaves it there.
  SetWindowPos(hwnd, nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const std::u16string first = App().CaptchaPicturePath();
  ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_refresh"));
  // The request is counted right after the click; the new picture needs the pumps that follow.
  EXPECT_EQ(App().CaptchaRefreshes(), 1);
  Pump();
  Pump();
  // The same handle shows that the window was reused and not closed and created again, which is
  // also what lets it keep its place.
  EXPECT_EQ(CaptchaHwnd(), hwnd);
  EXPECT_NE(App().CaptchaPicturePath(), first);
  EXPECT_FALSE(ControlVisible(u"gif_waiting"));
  EXPECT_TRUE(ControlVisible(u"btn_refresh"));
  EXPECT_FALSE(ControlVisible(u"lb_error_info"));
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  EXPECT_EQ(rc.left, 40);
  EXPECT_EQ(rc.top, 30);
}

TEST_F(CaptchaWindowTest, AnImageThatIsNoPlainFileShowsNothingAndRefreshStillAsks) {
  SignInWrongly();
  const std::u16string good = App().CaptchaPicturePath();
  struct Row {
    const char* name;
    std::u16string image;
  };
  // In the first row the descriptor would become file='...png' corner='1', the quote ending the
  // path and the rest reading as an attribute. The other rows are an absolute path with nothing
  // there, a name without a folder, a path that exists but is no file, and a text that is a
  // complete descriptor of its own.
  const Row rows[] = {
      {"an attribute after a quote", good + u"' corner='1"},
      {"a quote of the other kind", good + u"\" corner=\"1"},
      {"a missing file", sim::SimDiskFolder("files") + u"no-such-captcha.png"},
      {"a relative name", u"captcha-1.png"},
      {"a folder", sim::SimDiskFolder("files")},
      {"a resource descriptor", u"res='g_waiting.svg' restype='TKIMGRES'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The window stays open over all rows and each request replaces the one before.
    Host().Script().ShowCaptcha({Vrel::CStringW(row.image.c_str()), Vrel::CStringW(), 0});
    Pump();
    ASSERT_NE(CaptchaHwnd(), nullptr);
    EXPECT_TRUE(CaptchaCheckWndTestApi::GetImageDescriptor(*Captcha()).IsEmpty());
    // The label showed the good picture before the first row, so an empty image means the old one
    // was taken away, not just that the new one was turned down.
    EXPECT_EQ(std::u16string(Control(u"lb_captcha_img")->GetBkImage()), u"");
  }
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_refresh"));
  Pump();
  Pump();
  EXPECT_EQ(std::u16string(CaptchaCheckWndTestApi::GetImageDescriptor(*Captcha()).GetString()),
            std::u16string(Descriptor(App().CaptchaPicturePath()).GetString()));
}

TEST_F(CaptchaWindowTest, TheSoundRestartsAndTheDeviceGoesOnlyWhenNothingPlays) {
  SignInWrongly();
  auto& audio = Host().Conf().Audio();
  // The device's log already holds earlier calls; everything below is read from this position on.
  const size_t start = audio.Calls().Lines().size();
  // Reads the log anew on each call and returns a copy, so one lambda serves both the check after
  // the restart and the one after the end.
  auto callsSince = [&] {
    const auto& lines = audio.Calls().Lines();
    return std::vector<std::string>(lines.begin() + static_cast<long>(start), lines.end());
  };
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_play_audio"));
  const int firstClip = Captcha()->GetPlayId();
  EXPECT_NE(firstClip, CCaptchaCheckWnd::kNoClip);
  // The count follows clips that are playing, not clicks: after the second press it is still 1,
  // because the stop took it down before the new start.
  EXPECT_EQ(CaptchaCheckWndTestApi::GetPlayCount(*Captcha()), 1);
  // Pressed again: the clip stops (the device goes, nothing else plays) and starts anew.
  Advance(600);  // past the click guard
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_play_audio"));
  const int secondClip = Captcha()->GetPlayId();
  EXPECT_NE(secondClip, firstClip);
  EXPECT_EQ(CaptchaCheckWndTestApi::GetPlayCount(*Captcha()), 1);
  EXPECT_EQ(callsSince(),
            (std::vector<std::string>{"StartPlay(captcha-1.wav)",
                                      "StopPlay(" + std::to_string(firstClip) + ")",
                                      "ReleaseDevice()", "StartPlay(captcha-1.wav)"}));

  // A report of another clip's end leaves it; its own end stops it.
  CYLPTUI* ui = GetYLPTUI();
  // Such a report can arrive late, after the restart. It is the clip's number that tells it apart,
  // so the second clip plays on.
  ui->OnDeviceStatus(0, 1, static_cast<LPARAM>(firstClip));
  EXPECT_EQ(Captcha()->GetPlayId(), secondClip);
  ui->OnDeviceStatus(1, 1, static_cast<LPARAM>(secondClip));
  EXPECT_EQ(Captcha()->GetPlayId(), secondClip) << "a failure report is no end";
  // Lets the simulated clip run its full length; the pump then delivers the report of its end.
  Advance(sim::SimConfModule::AudioDeviceService::kDefaultClipMs);
  Pump();
  EXPECT_EQ(Captcha()->GetPlayId(), CCaptchaCheckWnd::kNoClip);
  EXPECT_EQ(CaptchaCheckWndTestApi::GetPlayCount(*Captcha()), 0);
  const std::vector<std::string> ended = callsSince();
  // Guards the step back by two from the end of the list below.
  ASSERT_GE(ended.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(ended.end() - 2, ended.end()),
            (std::vector<std::string>{"StopPlay(" + std::to_string(secondClip) + ")",
                                      "ReleaseDevice()"}));

  // Stopping with nothing playing never takes the count below 0 nor releases again.
  const size_t lines = audio.Calls().Lines().size();
  Captcha()->StopAudioCaptcha();
  EXPECT_EQ(CaptchaCheckWndTestApi::GetPlayCount(*Captcha()), 0);
  // An unchanged log length means that neither a stop nor a release reached the device.
  EXPECT_EQ(audio.Calls().Lines().size(), lines);
}

TEST_F(CaptchaWindowTest, ASoundThatIsNoFileIsNeverPlayed) {
  SignInWrongly();
  auto& audio = Host().Conf().Audio();
  // The picture is good and only the sound is missing, so the window opens as usual and the button
  // is there to press.
  Host().Script().ShowCaptcha({Vrel::CStringW(App().CaptchaPicturePath().c_str()),
                               Vrel::CStringW((sim::SimDiskFolder("files") + u"gone.wav").c_str()),
                               0});
  Pump();
  const size_t lines = audio.Calls().Lines().size();
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_play_audio"));
  EXPECT_EQ(Captcha()->GetPlayId(), CCaptchaCheckWnd::kNoClip);
  // Nothing at all is logged: the sound is turned down before the device is touched, so there is
  // nothing to release either.
  EXPECT_EQ(audio.Calls().Lines().size(), lines);
}

TEST_F(CaptchaWindowTest, ClosingStopsTheSound) {
  SignInWrongly();
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_play_audio"));
  const int clip = Captcha()->GetPlayId();
  ASSERT_NE(clip, CCaptchaCheckWnd::kNoClip);
  Advance(600);  // past the click guard
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_cancel"));
  Pump();
  EXPECT_EQ(CaptchaHwnd(), nullptr);
  // Asked of the device, as the window that held the clip's number is closed by now.
  EXPECT_EQ(Host().Conf().Audio().PlayingCount(), 0u);
}

TEST_F(CaptchaWindowTest, ThePlayingIconStepsThroughThreeFramesAndComesBackIdle) {
  SignInWrongly();
  auto* button = static_cast<DuiLib::CButtonUI*>(Control(u"btn_play_audio"));
  // Joins the images for the normal, hot and pushed states, so that one comparison covers all
  // three.
  auto images = [button] {
    return std::u16string(button->GetForeImage()) + u"|" + button->GetHotForeImage() + u"|" +
           button->GetPushedForeImage();
  };
  // Builds the same joined text for an icon name: the plain .svg, then ?hover, then ?press. The
  // comparison is exact, so even the space at the end of the tail counts.
  auto frame = [](const char16_t* leaf) {
    const std::u16string tail =
        u"' restype='TKIMGRES' highcontrast_coloradaptive='true' halign='center' valign='center' ";
    const std::u16string base(leaf);
    return u"res='" + base + u".svg" + tail + u"|res='" + base + u".svg?hover" + tail + u"|res='" +
           base + u".svg?press" + tail;
  };
  ASSERT_TRUE(pt::test::UiClick(CaptchaHwnd(), u"btn_play_audio"));
  // The frame counter is the process's: read where it stands, then watch it wrap.
  Advance(CCaptchaCheckWnd::kAnimationStepMs);
  const std::u16string first = images();
  // Stays 0 if the images match none of the three frames, and the assertion below then prints what
  // was found.
  int n = 0;
  for (int k = 1; k <= 3; ++k)
    if (first == frame((u"icon_audio_playing_" + std::u16string(1, char16_t(u'0' + k))).c_str()))
      n = k;
  ASSERT_NE(n, 0) << pt::Utf16ToUtf8(first);
  for (int step = 1; step <= 3; ++step) {
    Advance(CCaptchaCheckWnd::kAnimationStepMs);
    // Starting from n = 2 the three steps expect 3, 1 and 2: (2 + 1 - 1) % 3 + 1 = 3, then 3 % 3 +
    // 1 = 1, then 4 % 3 + 1 = 2. Each frame is seen once and the round ends where it began.
    const int expected = (n + step - 1) % 3 + 1;
    EXPECT_EQ(
        images(),
        frame((u"icon_audio_playing_" + std::u16string(1, char16_t(u'0' + expected))).c_str()));
  }
  // The idle icon is back as soon as the sound stops, without waiting for another animation step.
  Captcha()->StopAudioCaptcha();
  EXPECT_EQ(images(), frame(u"icon_audio_play"));
}

// The captcha's sound and a chat voice message share the one player: whichever starts stops
// the other.
class CaptchaAndVoiceTest : public pt::test::ModuleFixture, public INotifcationHandler {
 protected:
  static constexpr WCHAR kSession[] = u"design-team@groups.sim.local";
  static constexpr WCHAR kVoice[] = u"dt-voice";
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    chat = GetChatUIManager();
    // A failed ASSERT in SetUp keeps the test body from running, so the tests use chat and captcha
    // without checking them again.
    ASSERT_NE(chat, nullptr);
    CNotificationCenter::GetInstance()->AddHandler(kNotifyVoicePlaybackEnded, this);
    // The files are staged by name here, because no wrong password has made the app module write
    // any.
    Host().Script().ShowCaptcha({Vrel::CStringW(sim::StageDataFile(u"captcha-1.png").c_str()),
                                 Vrel::CStringW(sim::StageDataFile(u"captcha-1.wav").c_str()), 0});
    Pump();
    captcha = CYLWndContainer::GetInstance()->GetCaptchaWnd();
    ASSERT_TRUE(captcha && IsWindow(captcha->GetHWND()));
  }
  void TearDown() override {
    // The center was given a plain pointer to this object, so it is taken back before the module
    // and the object go.
    CNotificationCenter::GetInstance()->RemoveHandler(this);
    ModuleFixture::TearDown();
  }
  // Registered for one notification only, so counting needs no look at the arguments.
  void OnNotify(UINT, WPARAM, LPARAM) override { ++playbackEnded; }
  CChatUIManager* chat = nullptr;
  CCaptchaCheckWnd* captcha = nullptr;
  int playbackEnded = 0;
};

TEST_F(CaptchaAndVoiceTest, APlayingVoiceMessageStopsBeforeTheCaptchaSounds) {
  ASSERT_TRUE(chat->PlayVoiceMessage(kSession, kVoice));
  ASSERT_NE(ChatUIManagerTestApi::GetPlayHandle(*chat), CChatUIManager::kNoPlayHandle);
  ASSERT_TRUE(pt::test::UiClick(captcha->GetHWND(), u"btn_play_audio"));
  // The click itself ends the voice message, and its end is reported once, so the chat can put its
  // own display back.
  EXPECT_EQ(playbackEnded, 1) << "333 for the voice message";
  EXPECT_EQ(ChatUIManagerTestApi::GetPlayHandle(*chat), CChatUIManager::kNoPlayHandle);
  EXPECT_NE(captcha->GetPlayId(), CCaptchaCheckWnd::kNoClip);
  // One clip in all, and the check above shows that it is the captcha's.
  EXPECT_EQ(Host().Conf().Audio().PlayingCount(), 1u);
}

TEST_F(CaptchaAndVoiceTest, AVoiceMessageStopsTheCaptchaSound) {
  ASSERT_TRUE(pt::test::UiClick(captcha->GetHWND(), u"btn_play_audio"));
  ASSERT_NE(captcha->GetPlayId(), CCaptchaCheckWnd::kNoClip);
  ASSERT_TRUE(chat->PlayVoiceMessage(kSession, kVoice));
  EXPECT_EQ(captcha->GetPlayId(), CCaptchaCheckWnd::kNoClip);
  // The count goes down with the clip's number although the stop came from the chat, so the next
  // press on the audio button starts from 0.
  EXPECT_EQ(CaptchaCheckWndTestApi::GetPlayCount(*captcha), 0);
  EXPECT_EQ(Host().Conf().Audio().PlayingCount(), 1u) << "only the voice message";
}

}  // namespace
