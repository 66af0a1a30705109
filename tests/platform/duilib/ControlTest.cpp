// Controls without a window: attributes, string ids, image strings, delegates, option
// groups and notification delivery order.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"
#include "win32/WinGdi.h"
#include "win32/WinRes.h"
#include "win32/WinUser.h"
#include "win32/gdi/Image.h"

using namespace DuiLib;

namespace {

// Replaces the string table for tests that set text by id: 2208 gives "Meetings" and other ids
// give an empty string. The result is written to `out`, which is also returned.
CDuiString& FakeLoadString(CDuiString& out, UINT id) {
  out = id == 2208 ? CDuiString(u"Meetings") : CDuiString();
  return out;
}

// Turns each notification into one line of tag, type and sender name, for example "n click opt_b",
// so a test can compare a whole sequence at once. It keeps a reference to the log, which must
// outlive it.
struct NotifyRecorder : INotifyUI {
  explicit NotifyRecorder(std::vector<std::string>& log, std::string tag)
      : log(log), tag(std::move(tag)) {}
  void Notify(TNotifyUI& msg) override {
    // A notification may come without a sender; it is written as "-".
    log.push_back(
        tag + " " + pt::Utf16ToUtf8(msg.sType.View()) + " " +
        (msg.pSender ? pt::Utf16ToUtf8(msg.pSender->GetName().View()) : std::string("-")));
  }
  std::vector<std::string>& log;
  std::string tag;
};

}  // namespace

// One list sets many attributes and the getters read them back. The order inside the list matters:
// `pos` comes after `width` and `height` and, on a floating control, replaces them.
TEST(ControlAttributes, TableOfAttributeValues) {
  // The loader is a static shared by all controls, so the earlier one is kept and put back for the
  // tests that follow.
  LPLOADSTRINGFUNC saved = CControlUI::s_funcLoadString;
  CControlUI::s_funcLoadString = FakeLoadString;
  CButtonUI b;
  b.ApplyAttributeList(
      u"name=\"btn_x\" text=\"#2208\" tooltip=\"#12a\" bkcolor=\"#FF102030\" "
      u"bordercolor=\"0x80FFEEDD\" "
      u"textcolor=\"#ABCDEF\" width=\"120\" height=\"32\" minwidth=\"10\" maxheight=\"99999999\" "
      u"padding=\"1,2,3,4\" float=\"true\" pos=\"5,6,25,16\" visible=\"false\" enabled=\"false\" "
      u"userdata=\"payload\" tag=\"-1\" bordersize=\"2\" "
      u"normalimage=\"res='btn_ok.png' restype='TKIMGRES' dest='0,0,16,16' halign='center' "
      u"highcontrast_coloradaptive='true'\" "
      u"ctrl_corlorbar=\"kept\"");
  // Putting the loader back before the text is read also shows that the id was resolved when the
  // attribute was applied, not when GetText is called.
  CControlUI::s_funcLoadString = saved;

  EXPECT_EQ(b.GetName(), u"btn_x");
  EXPECT_EQ(b.GetText(), u"Meetings");  // "#" and digits name a string id
  EXPECT_EQ(b.GetToolTip(), u"#12a");   // anything else is literal
  EXPECT_EQ(b.GetBkColor(), 0xFF102030u);
  EXPECT_EQ(b.GetBorderColor(), 0x80FFEEDDu);
  EXPECT_EQ(b.GetTextColor(), 0xFFABCDEFu);  // six digits are opaque
  // The rectangle 5,6,25,16 gives 25 - 5 = 20 and 16 - 6 = 10, in place of the 120 and 32 set
  // earlier in the list.
  EXPECT_EQ(b.GetFixedWidth(), 20);          // pos of a float control sets its size
  EXPECT_EQ(b.GetFixedHeight(), 10);
  EXPECT_EQ(b.GetMinWidth(), 10);
  EXPECT_EQ(b.GetMaxHeight(), 99999999);
  // Four numbers stand for left, top, right and bottom, so the first and the last show that the
  // order is kept.
  EXPECT_EQ(b.GetPadding().left, 1);
  EXPECT_EQ(b.GetPadding().bottom, 4);
  EXPECT_TRUE(b.IsFloat());
  EXPECT_EQ(b.GetFloatPos().top, 6);
  EXPECT_FALSE(b.IsVisible());
  EXPECT_FALSE(b.IsEnabled());
  EXPECT_EQ(b.GetUserData(), u"payload");
  // Cast to a signed type so that the tag compares with the -1 that was written.
  EXPECT_EQ(static_cast<INT_PTR>(b.GetTag()), -1);
  // The attribute held a single number, and the right side received it as well.
  EXPECT_EQ(b.GetBorderSize().right, 2);
  // A name the control does not know is kept under that name, with its value, instead of being
  // dropped.
  EXPECT_EQ(b.GetCustomAttribute(u"ctrl_corlorbar"), u"kept");

  // Image strings are parsed and kept with their text.
  TDrawInfo info;
  // Inside an image string the values stand in single quotes, because the whole string already
  // sits in a double-quoted attribute. Keys without a field of their own end up in `mOther`.
  info.Parse(b.GetNormalImage());
  EXPECT_EQ(info.sName, u"btn_ok.png");
  EXPECT_EQ(info.sResType, u"TKIMGRES");
  EXPECT_EQ(info.rcDest.right, 16);
  EXPECT_EQ(info.sHAlign, u"center");
  EXPECT_EQ(info.mOther[u"highcontrast_coloradaptive"], u"true");
  // Text without any key is taken whole as the image name. The same object is parsed a second
  // time, so the new name must replace the old one.
  info.Parse(u"plain.png");
  EXPECT_EQ(info.sName, u"plain.png");
}

namespace {

// Writes the numbers in the order and form in which the attributes take them, so a value can be
// compared directly with the text in the table.
std::string ShowRect(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// What an attribute set, read back through the control's getters.
std::string ReadBack(const std::string& attribute, CLabelUI& label, CContainerUI& container) {
  // Room for the eight hex digits of a colour and the closing zero.
  char hex[16];
  if (attribute == "width") return std::to_string(label.GetFixedWidth());
  if (attribute == "height") return std::to_string(label.GetFixedHeight());
  if (attribute == "minwidth") return std::to_string(label.GetMinWidth());
  if (attribute == "padding") return ShowRect(label.GetPadding());
  if (attribute == "pos") return ShowRect(label.GetFloatPos());
  if (attribute == "textpadding") return ShowRect(label.GetTextPadding());
  if (attribute == "font") return std::to_string(label.GetFont());
  if (attribute == "tag") return std::to_string(static_cast<INT_PTR>(label.GetTag()));
  if (attribute == "text") return pt::Utf16ToUtf8(label.GetText().View());
  if (attribute == "bkcolor") {
    snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(label.GetBkColor()));
    return hex;
  }
  if (attribute == "bkimage") {
    // The name, rectangle, fade and alignment are shown together so that a row can tell how far
    // the image string was read before it ended.
    const TDrawInfo& info = label.GetBkImageInfo();
    return pt::Utf16ToUtf8(info.sName.View()) + " dest " + ShowRect(info.rcDest) + " fade " +
           std::to_string(info.uFade) + " halign " + pt::Utf16ToUtf8(info.sHAlign.View());
  }
  if (attribute == "inset") return ShowRect(container.GetInset());
  if (attribute == "childpadding") return std::to_string(container.GetChildPadding());
  // An attribute new to the table needs a branch above first: two "?" answers compare equal and
  // would say nothing about the value.
  return "?";
}

// Looks for the text in any line logged since the last ClearDebugLog, so a test clears the log
// before the step it wants to judge.
bool ControlLogHas(const std::string& part) {
  for (const std::string& line : pt::DebugLog())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// Numbers in attributes fit 32 bits or the attribute is refused, as any malformed value is:
// the control keeps what it had and the refusal is logged.
TEST(ControlAttributes, HostileNumbersAreRefusedNotWrapped) {
  // Each row sets one attribute on controls that already hold known values. A refused row must
  // leave the old value and a log line; an accepted one must read back as `want` and log no
  // refusal.
  struct Row {
    const char* name;
    const char* attribute;
    const char16_t* value;
    bool refused;
    // Null for refused rows, which are compared with the value read before the attempt instead.
    const char* want;  // read back after an accepted value
  };
  // The values sit at the edges of a signed 32-bit number, 2147483647 and -2147483648, or would
  // look harmless if cut to 32 bits: 4294967296 becomes 0, the string id 4294967298 becomes 2 and
  // the image edge 4294967312 becomes 16. An image string is not refused as a whole: what stood
  // before the bad part is kept, and the bad part and what follows it are lost, so `halign` stays
  // empty.
  const Row rows[] = {
      {.name = "width at the 32-bit limit is taken",
       .attribute = "width",
       .value = u"2147483647",
       .refused = false,
       .want = "2147483647"},
      {.name = "width one past the limit",
       .attribute = "width",
       .value = u"2147483648",
       .refused = true,
       .want = nullptr},
      {.name = "width of 2^32 would wrap to 0",
       .attribute = "width",
       .value = u"4294967296",
       .refused = true,
       .want = nullptr},
      {.name = "min width of twenty digits",
       .attribute = "minwidth",
       .value = u"99999999999999999999",
       .refused = true,
       .want = nullptr},
      {.name = "height that is a sign alone",
       .attribute = "height",
       .value = u"-",
       .refused = true,
       .want = nullptr},
      {.name = "height with a unit",
       .attribute = "height",
       .value = u"12px",
       .refused = true,
       .want = nullptr},
      {.name = "padding at both limits",
       .attribute = "padding",
       .value = u"2147483647,0,0,-2147483648",
       .refused = false,
       .want = "2147483647,0,0,-2147483648"},
      {.name = "padding one past the limit",
       .attribute = "padding",
       .value = u"2147483648,0,0,0",
       .refused = true,
       .want = nullptr},
      {.name = "padding of five numbers",
       .attribute = "padding",
       .value = u"1,1,1,1,1",
       .refused = true,
       .want = nullptr},
      {.name = "padding with a trailing comma",
       .attribute = "padding",
       .value = u"5,",
       .refused = true,
       .want = nullptr},
      {.name = "padding of two numbers with blanks",
       .attribute = "padding",
       .value = u" 5 , 6 ",
       .refused = false,
       .want = "5,6,0,0"},
      {.name = "empty padding is all zeros",
       .attribute = "padding",
       .value = u"",
       .refused = false,
       .want = "0,0,0,0"},
      {.name = "pos one below the limit",
       .attribute = "pos",
       .value = u"-2147483649,0,0,0",
       .refused = true,
       .want = nullptr},
      {.name = "text padding beyond 32 bits",
       .attribute = "textpadding",
       .value = u"0,0,0,2147483648",
       .refused = true,
       .want = nullptr},
      {.name = "font index beyond 32 bits",
       .attribute = "font",
       .value = u"2147483648",
       .refused = true,
       .want = nullptr},
      {.name = "tag beyond 32 bits",
       .attribute = "tag",
       .value = u"99999999999",
       .refused = true,
       .want = nullptr},
      {.name = "colour of nine digits",
       .attribute = "bkcolor",
       .value = u"#1FFFFFFFF",
       .refused = true,
       .want = nullptr},
      {.name = "colour with a letter that is no digit",
       .attribute = "bkcolor",
       .value = u"#FF00GG00",
       .refused = true,
       .want = nullptr},
      {.name = "colour of six digits is opaque",
       .attribute = "bkcolor",
       .value = u" #102030 ",
       .refused = false,
       .want = "ff102030"},
      {.name = "string id beyond 32 bits stays literal text",
       .attribute = "text",
       .value = u"#4294967298",
       .refused = false,
       .want = "#4294967298"},
      {.name = "image dest beyond 32 bits ends the image string",
       .attribute = "bkimage",
       .value = u"res='a.png' dest='0,0,4294967312,16' halign='center'",
       .refused = false,
       .want = "a.png dest 0,0,0,0 fade 255 halign "},
      {.name = "image fade beyond a byte ends the image string",
       .attribute = "bkimage",
       .value = u"res='a.png' fade='256' halign='center'",
       .refused = false,
       .want = "a.png dest 0,0,0,0 fade 255 halign "},
      {.name = "inset beyond 32 bits",
       .attribute = "inset",
       .value = u"0,0,0,9999999999",
       .refused = true,
       .want = nullptr},
      {.name = "child padding below the limit",
       .attribute = "childpadding",
       .value = u"-2147483649",
       .refused = true,
       .want = nullptr},
  };
  LPLOADSTRINGFUNC saved = CControlUI::s_funcLoadString;
  CControlUI::s_funcLoadString = FakeLoadString;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CLabelUI label;
    // The starting values are not zero, so a refused value that reset its attribute to zero would
    // be noticed.
    label.ApplyAttributeList(
        u"pos=\"10,11,12,13\" width=\"7\" height=\"8\" minwidth=\"1\" padding=\"1,2,3,4\" "
        u"bkcolor=\"#01020304\" "
        u"tag=\"5\" textpadding=\"4,3,2,1\" font=\"2\" text=\"base\" bkimage=\"base.png\"");
    CVerticalLayoutUI container;
    container.ApplyAttributeList(u"inset=\"1,1,1,1\" childpadding=\"3\"");
    const std::string before = ReadBack(row.attribute, label, container);
    // Cleared after the starting values are applied, so the log checks below see only what the
    // value under test caused.
    pt::ClearDebugLog();
    std::u16string attribute = pt::Utf8ToUtf16(row.attribute);
    // These two attributes belong to containers; the others in the table are set on the label.
    bool onContainer = attribute == u"inset" || attribute == u"childpadding";
    if (onContainer) container.SetAttribute(attribute.c_str(), row.value);
    else label.SetAttribute(attribute.c_str(), row.value);
    const std::string after = ReadBack(row.attribute, label, container);
    if (row.refused) {
      EXPECT_EQ(after, before) << "a refused value changes nothing";
      // The message repeats the attribute and the value as it was given, for example
      // height="12px", so a bad layout can be traced from the log.
      EXPECT_TRUE(ControlLogHas("DirectUI: attribute " + std::string(row.attribute) + "=\"" +
                                pt::Utf16ToUtf8(std::u16string(row.value)) + "\" refused"));
    } else {
      EXPECT_EQ(after, row.want);
      // This holds for the image strings that end early as well: they are cut short without being
      // reported as refused.
      EXPECT_FALSE(ControlLogHas("refused"));
    }
  }
  CControlUI::s_funcLoadString = saved;
}

TEST(ControlIdentity, ClassInterfaceAndFlags) {
  // An option answers to its own interface name and to that of the button, while a name it does
  // not implement gives null. Callers cast the returned pointer, so a wrong answer here would
  // become a wrong cast.
  COptionUI o;
  EXPECT_EQ(CompareNoCase(o.GetClass(), u"optionui"), 0);
  EXPECT_EQ(o.GetInterface(u"Option"), &o);
  EXPECT_NE(o.GetInterface(u"Button"), nullptr);
  EXPECT_EQ(o.GetInterface(u"ListItem"), nullptr);
  // Masking leaves the one bit in question, so other flags the control may have do not disturb the
  // comparison. The option is a tab stop and the label is not.
  EXPECT_EQ(o.GetControlFlags() & UIFLAG_TABSTOP, static_cast<UINT>(UIFLAG_TABSTOP));
  CLabelUI l;
  EXPECT_EQ(l.GetControlFlags() & UIFLAG_TABSTOP, 0u);
  CVerticalLayoutUI v;
  EXPECT_NE(v.GetInterface(u"IContainer"), nullptr);
}

// A button asked for the cursor shows the hand, as the system's link cursor (32649); a
// disabled one is not asked.
TEST(ControlIdentity, AButtonUnderThePointerShowsTheHand) {
  CButtonUI button;
  // The cursor is shared state that an earlier test may have changed. Starting from the arrow
  // makes sure that the hand comes from the event.
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  TEventUI event;
  event.Type = UIEVENT_SETCURSOR;
  event.pSender = &button;
  button.Event(event);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
  // Told to lead nowhere (a name that opens nothing), it shows the arrow instead.
  button.SetHandCursor(false);
  button.Event(event);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
  // Switching the hand on again shows that the setting works in both directions and not just once.
  button.SetHandCursor(true);
  button.Event(event);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
  button.SetEnabled(false);
  // No event is sent to the disabled button. The missing flag is what is checked, because it tells
  // whether a control wants to be asked for the cursor.
  EXPECT_EQ(button.GetControlFlags() & UIFLAG_SETCURSOR, 0u);
}

namespace {
// A listener whose answer the test chooses: true lets the event go on and false stops it. `calls`
// tells whether it was reached at all.
struct Counter {
  int calls = 0;
  bool answer = true;
  bool OnEvent(void*) {
    ++calls;
    return answer;
  }
  // Has the same signature as OnEvent, so two delegates can differ in the method alone.
  bool Other(void*) { return true; }
};
}  // namespace

TEST(Delegates, EqualForSameObjectAndMethodAndRemovable) {
  // Delegates are equal when both object and method match. That is what lets the event source
  // ignore a second registration and remove a listener through a newly made delegate.
  Counter a, b;
  EXPECT_TRUE(MakeDelegate(&a, &Counter::OnEvent) == MakeDelegate(&a, &Counter::OnEvent));
  EXPECT_FALSE(MakeDelegate(&a, &Counter::OnEvent) == MakeDelegate(&b, &Counter::OnEvent));
  EXPECT_FALSE(MakeDelegate(&a, &Counter::OnEvent) == MakeDelegate(&a, &Counter::Other));

  CEventSource source;
  source += MakeDelegate(&a, &Counter::OnEvent);
  source += MakeDelegate(&b, &Counter::OnEvent);
  source += MakeDelegate(&a, &Counter::OnEvent);  // already there
  EXPECT_EQ(source.GetCount(), 2);
  a.answer = false;  // a false answer stops the event
  // `a` was added first and answers false, so `b` is not reached: the counts are 1 and 0.
  EXPECT_FALSE(source(nullptr));
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 0);
  // The delegate is made anew here; it finds the stored one by comparison. Afterwards `b` alone
  // runs, so `a` stays at 1.
  source -= MakeDelegate(&a, &Counter::OnEvent);
  EXPECT_TRUE(source(nullptr));
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(b.calls, 1);
}

TEST(Delegates, OnEventRunsBeforeTheControlAndCanStopIt) {
  CPaintManagerUI pm;  // outlives the control that uses it
  CEditUI edit;
  edit.SetManager(&pm, nullptr, false);
  Counter c;
  edit.OnEvent += MakeDelegate(&c, &Counter::OnEvent);
  TEventUI e;
  e.Type = UIEVENT_CHAR;
  e.chKey = u'a';
  // The delegate runs ahead of the edit's own handling. A false answer keeps the character out;
  // the same event sent again with a true answer types it. The final count of 2 shows that the
  // delegate ran both times.
  c.answer = false;
  edit.Event(e);
  EXPECT_EQ(edit.GetText(), u"");
  c.answer = true;
  edit.Event(e);
  EXPECT_EQ(edit.GetText(), u"a");
  EXPECT_EQ(c.calls, 2);
}

// Covers grouped options, where choosing one clears the other, and a free option, which toggles.
// The log checks the order in which these changes are told.
TEST(OptionGroups, SelectingOneUnselectsTheOthersOfItsGroup) {
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<HorizontalLayout>"
      u"<Option name=\"opt_a\" group=\"tabbar\" selected=\"true\"/>"
      u"<Option name=\"opt_b\" group=\"tabbar\"/>"
      u"<Option name=\"opt_c\" group=\"other\" selected=\"true\"/>"
      u"<Option name=\"opt_free\"/>"
      u"</HorizontalLayout>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  std::vector<std::string> log;
  NotifyRecorder rec(log, "n");
  // Added after the tree is built and attached, so selecting opt_a and opt_c from the XML leaves
  // no lines in the log.
  pm.AddNotifier(&rec);
  auto opt = [&](const char16_t* n) { return static_cast<COptionUI*>(pm.FindControl(n)); };
  // opt_a and opt_b share this group; opt_c names another and opt_free none.
  ASSERT_EQ(pm.GetOptionGroup(u"tabbar")->size(), 2u);

  EXPECT_TRUE(opt(u"opt_b")->Activate());
  EXPECT_TRUE(opt(u"opt_b")->IsSelected());
  EXPECT_FALSE(opt(u"opt_a")->IsSelected());
  EXPECT_TRUE(opt(u"opt_c")->IsSelected());  // another group
  EXPECT_TRUE(opt(u"opt_free")->Activate());
  EXPECT_TRUE(opt(u"opt_free")->IsSelected());
  EXPECT_TRUE(opt(u"opt_free")->Activate());  // no group: toggles
  EXPECT_FALSE(opt(u"opt_free")->IsSelected());
  // Activating opt_b first reports opt_a losing its selection, then opt_b gaining it, and last the
  // click. The free option reports a change and a click for either of its two activations.
  std::vector<std::string> want = {"n selectchanged opt_a", "n selectchanged opt_b",
                                   "n click opt_b",         "n selectchanged opt_free",
                                   "n click opt_free",      "n selectchanged opt_free",
                                   "n click opt_free"};
  EXPECT_EQ(log, want);
  // The recorder is declared after the manager and so is destroyed first; it is taken off the list
  // while it still exists.
  pm.RemoveNotifier(&rec);
}

// The focus walks a group's visible, enabled options, round the ends only when asked.
TEST(OptionGroups, TheFocusMovesToASiblingOfTheGroup) {
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<HorizontalLayout>"
      u"<Option name=\"opt_a\" group=\"bar\"/>"
      u"<Option name=\"opt_hidden\" group=\"bar\" visible=\"false\"/>"
      u"<Option name=\"opt_b\" group=\"bar\"/>"
      u"<Option name=\"opt_off\" group=\"bar\" enabled=\"false\"/>"
      u"<Option name=\"opt_c\" group=\"bar\"/>"
      u"<Option name=\"opt_free\"/>"
      u"</HorizontalLayout>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  auto opt = [&](const char16_t* n) { return static_cast<COptionUI*>(pm.FindControl(n)); };
  // A direction of 1 goes forward and -1 goes back. `moved` is the answer of the call, and `to` is
  // where the focus must be afterwards, which is the starting option when nothing moved.
  struct Row {
    const char16_t* from;
    int direction;
    bool wrap;
    bool moved;
    const char16_t* to;
  } rows[] = {
      {u"opt_a", 1, false, true, u"opt_b"},   // past the hidden one
      {u"opt_b", 1, false, true, u"opt_c"},   // past the disabled one
      {u"opt_c", 1, false, false, u"opt_c"},  // the end
      {u"opt_c", 1, true, true, u"opt_a"},    // round
      {u"opt_a", -1, true, true, u"opt_c"},
      {u"opt_free", 1, true, false, u"opt_free"},  // no group
  };
  for (const Row& row : rows) {
    // The start is set anew for each row, so the rows do not depend on where the one before left
    // the focus.
    opt(row.from)->SetFocus();
    EXPECT_EQ(opt(row.from)->SwitchFocusToSibling(row.direction, row.wrap), row.moved);
    EXPECT_EQ(pm.GetFocus(), opt(row.to));
  }
  // Set to switch horizontally, the option takes Left and Right itself.
  opt(u"opt_a")->SetOnlyHorizontallySwitchFocus(true);
  opt(u"opt_a")->SetFocus();
  TEventUI key;
  key.Type = UIEVENT_KEYDOWN;
  // opt_a is the first of its group, so Left has to go round the end to reach opt_c: moving by key
  // wraps.
  key.chKey = VK_LEFT;
  key.pSender = opt(u"opt_a");
  opt(u"opt_a")->Event(key);
  EXPECT_EQ(pm.GetFocus(), opt(u"opt_c"));
}

// A tip shown by the program stays until hidden by its control, or its control goes.
TEST(ControlToolTips, AToolTipShownWithoutAHoverIsHiddenByItsControl) {
  // Checks who may end a tip that was shown by a call and not by the pointer: its own control may,
  // another may not, and removing the control ends it too.
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<HorizontalLayout><Control name=\"a\" tooltip=\"Alpha\"/><Control name=\"b\"/>"
      u"</HorizontalLayout>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  CControlUI* a = pm.FindControl(u"a");
  CControlUI* b = pm.FindControl(u"b");
  pm.ShowToolTip(b);
  EXPECT_EQ(pm.GetShownToolTipControl(), nullptr) << "no text, no tip";
  pm.ShowToolTip(a);
  EXPECT_EQ(pm.GetShownToolTipControl(), a);
  EXPECT_TRUE(pm.IsToolTipTracking());
  // `b` does not own the tip, so its request changes nothing. Otherwise any control could take
  // down the tip of another.
  pm.HideToolTip(b);
  EXPECT_EQ(pm.GetShownToolTipControl(), a);
  pm.HideToolTip(a);
  EXPECT_EQ(pm.GetShownToolTipControl(), nullptr);
  pm.ShowToolTip(a);
  // The manager remembers which control the tip belongs to. Removing that control from the tree
  // must clear this memory, or the manager would be left with a pointer to a control that is gone.
  static_cast<CContainerUI*>(root)->Remove(a);
  EXPECT_EQ(pm.GetShownToolTipControl(), nullptr);
}

// A program that sets an option's state to what it already shows elsewhere (a star read back
// from a store) selects it without telling: only a notified change is heard.
TEST(OptionGroups, SelectingWithoutNotifyingRaisesNothing) {
  CPaintManagerUI pm;
  CDialogBuilder builder;
  CControlUI* root = builder.Create(
      u"<HorizontalLayout>"
      u"<Option name=\"opt_star\"/>"
      u"<Option name=\"opt_a\" group=\"g\" selected=\"true\"/>"
      u"<Option name=\"opt_b\" group=\"g\"/>"
      u"</HorizontalLayout>",
      nullptr, nullptr, &pm);
  ASSERT_NE(root, nullptr);
  pm.AttachDialog(root);
  std::vector<std::string> log;
  NotifyRecorder rec(log, "n");
  pm.AddNotifier(&rec);
  auto opt = [&](const char16_t* n) { return static_cast<COptionUI*>(pm.FindControl(n)); };
  // The second argument decides whether the change is told. The state changes either way.
  opt(u"opt_star")->Selected(true, false);
  EXPECT_TRUE(opt(u"opt_star")->IsSelected());
  opt(u"opt_star")->Selected(false, false);
  EXPECT_FALSE(opt(u"opt_star")->IsSelected());
  // Selecting opt_b silently still clears opt_a, and that change in the sibling must be silent
  // too, as the empty log below confirms.
  opt(u"opt_b")->Selected(true, false);
  EXPECT_TRUE(opt(u"opt_b")->IsSelected());
  EXPECT_FALSE(opt(u"opt_a")->IsSelected()) << "the group still keeps one selected";
  EXPECT_TRUE(log.empty());
  // The star was left unselected above, so this is a real change. Its single line also proves that
  // the recorder was listening all along and that the silence before was not an accident.
  opt(u"opt_star")->Selected(true, true);
  EXPECT_EQ(log, (std::vector<std::string>{"n selectchanged opt_star"}));
  pm.RemoveNotifier(&rec);
}

namespace {
// Removes the other recorder and destroys the sender when it hears "click".
struct Meddler : INotifyUI {
  // The test fills in these pointers before the object is registered; Notify uses them without
  // checking.
  CPaintManagerUI* pm = nullptr;
  INotifyUI* other = nullptr;
  std::vector<std::string>* log = nullptr;
  void Notify(TNotifyUI& msg) override {
    // Written before anything is removed, since the sender does not survive the branch below.
    log->push_back("meddler " + pt::Utf16ToUtf8(msg.sType.View()));
    // Reacts to the click alone, so other notifications pass without touching the list or the
    // tree.
    if (msg.sType == u"click") {
      pm->RemoveNotifier(other);
      static_cast<CContainerUI*>(pm->GetRoot())->Remove(msg.pSender);
    }
  }
};
struct DelegateLog {
  std::vector<std::string>* log;
  // The argument arrives as a plain pointer and is the notification itself. Returning true lets
  // further delegates run.
  bool OnNotify(void* p) {
    log->push_back("delegate " + pt::Utf16ToUtf8(static_cast<TNotifyUI*>(p)->sType.View()));
    return true;
  }
};
}  // namespace

// First the plain order: window listeners as they were added, then the delegates of the sender.
// Then the hard case, in which a listener changes the list and destroys the sender while the call
// is still under way.
TEST(Notifications, SentToNotifiersInOrderThenTheSendersDelegates) {
  CPaintManagerUI pm;
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  auto* btn = new CButtonUI;
  btn->SetName(u"btn_a");
  root->Add(btn);
  std::vector<std::string> log;
  DelegateLog dl{&log};
  btn->OnNotify += MakeDelegate(&dl, &DelegateLog::OnNotify);
  NotifyRecorder first(log, "first"), second(log, "second");
  pm.AddNotifier(&first);
  pm.AddNotifier(&second);
  // Adding a listener twice is refused, and "first" appears once in the log.
  EXPECT_FALSE(pm.AddNotifier(&first));
  pm.SendNotify(btn, u"custom", 1, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"first custom btn_a", "second custom btn_a",
                                           "delegate custom"}));

  // A notifier may remove another and destroy the sender while the notification runs.
  log.clear();
  Meddler m;
  m.pm = &pm;
  m.other = &second;
  m.log = &log;
  // Both are taken off and `second` is added again after the meddler. The meddler has to hear the
  // click before `second`, or it could not stop it from being told.
  pm.RemoveNotifier(&first);
  pm.RemoveNotifier(&second);
  pm.AddNotifier(&m);
  pm.AddNotifier(&second);
  btn->Activate();
  // One line is left: `second` was removed before its turn, and the delegate went with the button.
  // Delivery therefore must not rely on a fixed list or on a sender that still exists.
  EXPECT_EQ(log, (std::vector<std::string>{"meddler click"}));
  EXPECT_EQ(pm.FindControl(u"btn_a"), nullptr);
}

// The pointer coming onto a button and leaving it reaches the window's listeners, enabled or
// not, after the button took its hot look.
TEST(Notifications, AButtonTellsOfThePointerComingAndGoing) {
  CPaintManagerUI pm;
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  auto* btn = new CButtonUI;
  btn->SetName(u"btn_hover");
  root->Add(btn);
  std::vector<std::string> log;
  NotifyRecorder rec(log, "n");
  pm.AddNotifier(&rec);
  TEventUI event;
  event.pSender = btn;
  // Both states run through the same steps. The notifications are the same in each; the hot look
  // appears just while the button is enabled.
  for (bool enabled : {true, false}) {
    btn->SetEnabled(enabled);
    log.clear();
    event.Type = UIEVENT_MOUSEENTER;
    btn->Event(event);
    EXPECT_EQ((btn->GetButtonState() & UISTATE_HOT) != 0, enabled);
    event.Type = UIEVENT_MOUSELEAVE;
    btn->Event(event);
    // Leaving clears the hot bit in either state, so a button does not stay lit after the pointer
    // has gone.
    EXPECT_EQ(btn->GetButtonState() & UISTATE_HOT, 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"n mouseenter btn_hover", "n mouseleave btn_hover"}));
  }
}

// Posting puts a notification in a queue that DeliverAsyncNotifications empties. Of the four
// posted here, the two from `a` disappear with it, and the other two arrive in the order in which
// they were posted.
TEST(Notifications, PostedOnesWaitAndArriveInOrderWithoutTheirDestroyedSenders) {
  CPaintManagerUI pm;
  auto* root = new CVerticalLayoutUI;
  pm.AttachDialog(root);
  auto* a = new CControlUI;
  a->SetName(u"a");
  auto* b = new CControlUI;
  b->SetName(u"b");
  root->Add(a);
  root->Add(b);
  std::vector<std::string> log;
  NotifyRecorder rec(log, "n");
  pm.AddNotifier(&rec);
  pm.SendNotify(a, u"one", 0, 0, true);
  // Having no sender is not the same as having lost one: this notification stays in the queue and
  // is delivered.
  pm.SendNotify(nullptr, u"asyncop_shellexecute", 0, 0, true);
  pm.SendNotify(b, u"two", 0, 0, true);
  pm.SendNotify(a, u"three", 0, 0, true);
  // The last argument of the calls above asks for posting, so nothing may reach the listener yet.
  EXPECT_TRUE(log.empty());
  root->Remove(a);  // its pending notifications go with it
  pm.DeliverAsyncNotifications();
  EXPECT_EQ(log, (std::vector<std::string>{"n asyncop_shellexecute -", "n two b"}));
}

TEST(DuiString, FormatChecksEachArgument) {
  struct Row {
    const char* name;
    CDuiString got;
    const char16_t* want;
  };
  CDuiString s;
  // Passes the arguments on with their own types, which is what Format checks against the pattern.
  // One lambda thus serves rows with numbers, wide and narrow text and string objects.
  auto fmt = [](auto... args) {
    CDuiString r;
    r.Format(args...);
    return r;
  };
  std::u16string wide = u"wide";
  // An argument that is missing or does not fit its place prints as <?> and the rest of the text
  // is kept: "%d %d" with a single 1 gives "1 <?>". In %05d the sign counts towards the width, so
  // -12 becomes -0012, and %.2s cuts "abc" to "ab".
  const Row rows[] = {
      {"integers and width", fmt(u"%d|%5d|%-3u|%05d", -7, 42, 3u, -12), u"-7|   42|3  |-0012"},
      {"hex and 64-bit", fmt(u"%x %X %I64d %lld", 255, 255u, static_cast<int64_t>(1) << 40, -1LL),
       u"ff FF 1099511627776 -1"},
      {"wide and narrow text", fmt(u"%s/%ls/%S/%hs", u"a", wide, "b", std::string("c")),
       u"a/wide/b/c"},
      {"string object and precision", fmt(u"[%s] %.2s %.3f", CDuiString(u"obj"), u"abc", 1.5),
       u"[obj] ab 1.500"},
      {"char and percent", fmt(u"%c%%", u'Z'), u"Z%"},
      {"wide %s given a number", fmt(u"%s", 5), u"<?>"},
      {"%d given text", fmt(u"%d", u"x"), u"<?>"},
      {"too few arguments", fmt(u"%d %d", 1), u"1 <?>"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.got, r.want) << pt::Utf16ToUtf8(r.got.View());
  }
  // The mismatch also shows in the return value, -1, for callers that do not look at the text.
  EXPECT_EQ(s.Format(u"%d", u"x"), -1);
}

TEST(DuiString, EditingAndSearching) {
  // Counting from 0, the letter o stands at 4 and 8 and the W at 7. A search that starts at 5
  // therefore skips the first o and finds the second.
  CDuiString s(u"Hello, World");
  EXPECT_EQ(s.GetLength(), 12);
  EXPECT_EQ(s.Find(u'o'), 4);
  EXPECT_EQ(s.Find(u"World"), 7);
  EXPECT_EQ(s.Find(u'o', 5), 8);
  EXPECT_EQ(s.ReverseFind(u'o'), 8);
  EXPECT_EQ(s.Mid(7), u"World");
  EXPECT_EQ(s.Left(5), u"Hello");
  EXPECT_EQ(s.Right(5), u"World");
  // A start beyond the end gives an empty string instead of failing.
  EXPECT_EQ(s.Mid(50), u"");
  EXPECT_EQ(s.CompareNoCase(u"hello, world"), 0);
  // Replace changes the string itself and returns how many places it changed, here the two letters
  // o.
  EXPECT_EQ(s.Replace(u"o", u"0"), 2);
  EXPECT_EQ(s, u"Hell0, W0rld");
  CDuiString surrogate(u"a\U0001F600b");
  EXPECT_EQ(surrogate.GetLength(), 4);  // UTF-16 units
  // A null pointer is accepted and gives an empty string.
  CDuiString null(static_cast<const WCHAR*>(nullptr));
  EXPECT_TRUE(null.IsEmpty());
}

TEST(HighDpi, ToPixelIsMulDivRounded) {
  EXPECT_EQ(CHighDpi::ToPixel(5, 144), 8);    // 7.5 rounds up
  EXPECT_EQ(CHighDpi::ToPixel(-5, 144), -8);  // halves away from zero
  // 99999999 * 144 / 96 is 149999998.5 and rounds up. The product alone is over 14 thousand
  // million, too large for 32 bits, so it has to be formed in a wider type.
  EXPECT_EQ(CHighDpi::ToPixel(99999999, 144), 149999999);
  // The way back: 150 * 96 / 144 = 100. The scale factor is a percentage of 96, so 120 gives 125.
  EXPECT_EQ(CHighDpi::ToLogic(150, 144), 100);
  EXPECT_EQ(CHighDpi::CalculateScaleFactor(120), 125);
  EXPECT_EQ(CHighDpi::ConvertPixel(150, 144, 96), 100);
  EXPECT_TRUE(CHighDpi::IsIdenticalScale(96, 96));
}

TEST(UIlibApp, KeepsStringIdsByKey) {
  CUIlibApp::GetInstance()->AddString(1, 2325);
  EXPECT_EQ(CUIlibApp::GetInstance()->GetStringId(1), 2325u);
  // A key that was never added gives 0.
  EXPECT_EQ(CUIlibApp::GetInstance()->GetStringId(7), 0u);
}

TEST(PaintManagerStatics, InstanceAndResourcePaths) {
  CPaintManagerUI::SetInstance(nullptr);  // the host executable
  CDuiString path = CPaintManagerUI::GetInstancePath();
  ASSERT_FALSE(path.IsEmpty());
  EXPECT_EQ(path.Left(3), u"C:\\");
  EXPECT_EQ(path.Right(1), u"\\");
  CPaintManagerUI::SetResourcePath(u"C:\\res");
  // The closing backslash is added when it is missing, so a file name can be appended directly.
  EXPECT_EQ(CPaintManagerUI::GetResourcePath(), u"C:\\res\\");
  // The path is static and would otherwise stay set for the tests that run later.
  CPaintManagerUI::SetResourcePath(u"");
  EXPECT_EQ(CPaintManagerUI::GetResourceDll(), nullptr);
}

// The pixels of the control painted alone into a 40 x 40 bitmap.
pt::Image PaintedPixels(CControlUI* control) {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 40, 40);
  HGDIOBJ old = SelectObject(dc, bitmap);
  control->DoPaint(dc, RECT{0, 0, 40, 40});
  // The bitmap is taken out of the DC before it is read and deleted, since GDI does not delete a
  // bitmap that is still selected into one.
  SelectObject(dc, old);
  pt::Image image = pt::ImageFromBitmap(bitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return image;
}

// The frame needs focus, a tab stop, the keyboard indicator and a visible colour. The first row
// has them all, and each other row takes one away.
TEST(FocusFrame, AFocusedTabStopDrawsItsFrameOnlyWhileKeyboardFocusShows) {
  struct Row {
    const char* name;
    bool indicator;
    bool tabStop;
    DWORD color;
    bool framed;
  };
  const Row rows[] = {
      {.name = "keyboard focus shown",
       .indicator = true,
       .tabStop = true,
       .color = 0xFFFF0000,
       .framed = true},
      {.name = "focus from the mouse",
       .indicator = false,
       .tabStop = true,
       .color = 0xFFFF0000,
       .framed = false},
      {.name = "not a tab stop",
       .indicator = true,
       .tabStop = false,
       .color = 0xFFFF0000,
       .framed = false},
      {.name = "a transparent colour",
       .indicator = true,
       .tabStop = true,
       .color = 0x00FF0000,
       .framed = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CPaintManagerUI pm;
    auto* root = new CVerticalLayoutUI;
    auto* button = new CButtonUI;
    root->Add(button);
    pm.AttachDialog(root);
    root->SetPos(RECT{0, 0, 40, 40});
    button->SetPos(RECT{0, 0, 40, 40});
    button->SetTabStop(row.tabStop);
    button->SetFocusColor(row.color);
    // Moves the frame in by 2 at the left and right and by 3 at the top and bottom. That is why
    // the left edge is looked for at x = 2 and the top edge at y = 3.
    button->SetFocusPadding(RECT{2, 3, 2, 3});
    button->SetFocus();
    pm.SetNeedFocusIndicator(row.indicator);
    const pt::Image image = PaintedPixels(button);
    // The mask drops the alpha byte, so just the red, green and blue parts are compared.
    EXPECT_EQ((image.Pixel(2, 20) & 0xFFFFFF) == 0xFF0000, row.framed) << "left edge, inset";
    EXPECT_EQ((image.Pixel(20, 3) & 0xFFFFFF) == 0xFF0000, row.framed) << "top edge, inset";
    EXPECT_NE(image.Pixel(0, 20) & 0xFFFFFF, 0xFF0000u) << "outside the inset";
    EXPECT_NE(image.Pixel(20, 20) & 0xFFFFFF, 0xFF0000u) << "inside the frame";
  }
}

// Outline focus frames a focused control that is no tab stop, and a container draws the frame
// over the children that fill it.
TEST(ControlFocus, OutlineFocusFramesOverTheChildren) {
  // The pass without outline focus shows that nothing else frames this element, so the frame in
  // the other pass comes from the setting.
  for (bool outline : {true, false}) {
    SCOPED_TRACE(outline ? "outline focus" : "no outline focus");
    CPaintManagerUI pm;
    auto* root = new CVerticalLayoutUI;
    auto* element = new CListContainerElementUI;
    auto* child = new CControlUI;
    // The child fills the element with green. A frame drawn before the children would be covered
    // by it, so red at the edge proves that the frame is painted last.
    child->SetBkColor(0xFF00FF00);
    element->Add(child);
    root->Add(element);
    pm.AttachDialog(root);
    root->SetPos(RECT{0, 0, 40, 40});
    element->SetPos(RECT{0, 0, 40, 40});
    element->SetFocusColor(0xFFFF0000);
    element->SetFocusPadding(RECT{2, 2, 2, 2});
    element->EnableOutlineFocus(outline);
    element->SetFocus();
    pm.SetNeedFocusIndicator(true);
    const pt::Image image = PaintedPixels(element);
    EXPECT_EQ((image.Pixel(2, 20) & 0xFFFFFF) == 0xFF0000, outline) << "left edge, over the child";
    // True in both passes: the frame is a line along the edge and leaves the middle to the child.
    EXPECT_EQ(image.Pixel(20, 20) & 0xFFFFFF, 0x00FF00u) << "the child inside the frame";
  }
}
