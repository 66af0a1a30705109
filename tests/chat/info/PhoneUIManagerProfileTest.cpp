// The phone manager's numbers of a contact's profile: the written form of a number for the
// buddy's region, and the phone system's numbers, given only in the plug-in's matching mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InfoRowsFixture.h"
#include "module/ModuleAccessors.h"
#include "phone/IPTUIPhoneManager.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"

namespace {

// Answers the two mode questions from plain fields, so a test can switch the mode between two
// calls while the same double stays installed. Both modes start off.
class PhoneProfileSipDouble final : public pt::test::CSipcallPluginManagerDouble {
 public:
  bool extensionMode = false;
  bool internalMode = false;
  bool IsExtensionNumberMode() override { return extensionMode; }
  bool IsInternalNumberMode() override { return internalMode; }
};

// Each test starts signed in and without the double. Tests that need the plug-in call InstallSip,
// and TearDown puts the earlier manager back.
class PhoneUIManagerProfileTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before the host is used.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    phone = GetPTUIPhoneManager();
    ASSERT_NE(phone, nullptr);
  }
  void TearDown() override {
    // The flag records the swap because m_original cannot: a null there could mean either that no
    // swap took place or that nothing was installed before it.
    if (m_installed && GetPTUIPluginManager())
      PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), m_original);
    // The base teardown comes last. By then the plug-in manager no longer points to sip, which is
    // a member of this fixture and dies with it.
    pt::test::ModuleFixture::TearDown();
  }
  void InstallSip() {
    // The fixture keeps ownership of sip and hands over only its address. Call this at most once
    // in a test: a second call would store the double itself as the original, and TearDown would
    // then put the double back.
    m_original = PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &sip);
    m_installed = true;
  }

  IPTUIPhoneManager* phone = nullptr;
  PhoneProfileSipDouble sip;

 private:
  ptui_sipcall_plugin_manager* m_original = nullptr;
  bool m_installed = false;
};

TEST_F(PhoneUIManagerProfileTest, NumbersAreWrittenForTheRegionOrKeptAsGiven) {
  // The region belongs to the buddy, so an unknown id and a null id both give an empty one.
  EXPECT_EQ(phone->GetRegionCode(u"alex@sim.local"), u"US");
  EXPECT_EQ(phone->GetRegionCode(u"nobody@sim.local"), u"");
  EXPECT_EQ(phone->GetRegionCode(nullptr), u"");
  struct Case {
    const char16_t* number;
    const char16_t* region;
    const char16_t* written;
  };
  // Only ten bare digits with region US or CA, in either letter case, are regrouped: 4155550134
  // becomes (415) 555-0134. Nine digits, a leading plus, dashes already present, or another or
  // empty region leave the text as it was.
  const Case cases[] = {
      {u"4155550134", u"US", u"(415) 555-0134"}, {u"4155550134", u"ca", u"(415) 555-0134"},
      {u"4155550134", u"GB", u"4155550134"},     {u"4155550134", u"", u"4155550134"},
      {u"415555013", u"US", u"415555013"},       {u"+14155550134", u"US", u"+14155550134"},
      {u"415-555-0134", u"US", u"415-555-0134"}, {u"", u"US", u""},
  };
  for (const Case& c : cases) {
    // The text put in beforehand shows that the result replaces the string and is not appended to
    // it. This matters most for the empty number, where the expected result is empty too.
    std::u16string out = u"left over";
    phone->FormatPhoneNumber(out, c.number, c.region, 0);
    EXPECT_EQ(out, c.written) << pt::Utf16ToUtf8(c.number) << " " << pt::Utf16ToUtf8(c.region);
  }
  std::u16string out = u"left over";
  phone->FormatPhoneNumber(out, nullptr, nullptr, 0);
  EXPECT_EQ(out, u"");
}

TEST_F(PhoneUIManagerProfileTest, ThePhoneSystemsNumbersComeOnlyInTheirMode) {
  sim::SimBuddy* kim = Host().Messenger().EditBuddy(u"kim@sim.local");
  kim->extensionNumber = u"2044";
  kim->directNumbers = {u"2125550101", u"2125550102"};
  kim->internalNumber = u"7001";
  // The outputs start filled, so the checks for empty values below prove that a refused call
  // clears them.
  std::u16string extension = u"x", internal = u"x";
  std::vector<std::u16string> direct{u"x"};
  // No plug-in: nothing, and what was there is cleared.
  EXPECT_FALSE(phone->GetExtensionAndDirectNumbers(u"kim@sim.local", extension, direct));
  EXPECT_TRUE(extension.empty());
  EXPECT_TRUE(direct.empty());
  EXPECT_FALSE(phone->GetInternalNumber(u"kim@sim.local", internal));

  InstallSip();
  struct Case {
    const char* name;
    int available;
    bool extensionMode;
    bool internalMode;
    bool extensionAnswer;
    bool internalAnswer;
  };
  // The plug-in must be running before either mode counts. Extension mode is looked at first, so
  // the internal number is given only when internal mode is on and extension mode is off.
  const Case cases[] = {
      {.name = "loaded, not running",
       .available = 0,
       .extensionMode = true,
       .internalMode = true,
       .extensionAnswer = false,
       .internalAnswer = false},
      {.name = "running, no mode",
       .available = 1,
       .extensionMode = false,
       .internalMode = false,
       .extensionAnswer = false,
       .internalAnswer = false},
      {.name = "extension mode",
       .available = 1,
       .extensionMode = true,
       .internalMode = false,
       .extensionAnswer = true,
       .internalAnswer = false},
      {.name = "both modes: extensions win",
       .available = 1,
       .extensionMode = true,
       .internalMode = true,
       .extensionAnswer = true,
       .internalAnswer = false},
      {.name = "internal mode",
       .available = 1,
       .extensionMode = false,
       .internalMode = true,
       .extensionAnswer = false,
       .internalAnswer = true},
  };
  // The rows share the output variables, so their order tests the clearing as well: the row with
  // both modes leaves 2044 and two direct numbers behind, and the internal mode row must find them
  // gone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sip.sipCallAvailable = c.available;
    sip.extensionMode = c.extensionMode;
    sip.internalMode = c.internalMode;
    EXPECT_EQ(phone->GetExtensionAndDirectNumbers(u"kim@sim.local", extension, direct),
              c.extensionAnswer);
    EXPECT_EQ(extension, c.extensionAnswer ? u"2044" : u"");
    EXPECT_EQ(direct.size(), c.extensionAnswer ? 2u : 0u);
    EXPECT_EQ(phone->GetInternalNumber(u"kim@sim.local", internal), c.internalAnswer);
    EXPECT_EQ(internal, c.internalAnswer ? u"7001" : u"");
  }
  // An unknown buddy has no numbers in either mode.
  sip.extensionMode = true;
  // The plug-in is still available from the last row of the table, so the refusal below comes from
  // the unknown buddy and not from the plug-in's state.
  sip.internalMode = false;
  EXPECT_FALSE(phone->GetExtensionAndDirectNumbers(u"nobody@sim.local", extension, direct));

  // A hidden extension stays out; the direct numbers still come.
  kim->extensionShown = false;
  // The answer stays true with an empty extension, so a caller has to check the string as well as
  // the result.
  EXPECT_TRUE(phone->GetExtensionAndDirectNumbers(u"kim@sim.local", extension, direct));
  EXPECT_EQ(extension, u"");
  EXPECT_EQ(direct.size(), 2u);

  // A buddy whose phone record holds a number of its own gets no internal number filled.
  sip.extensionMode = false;
  sip.internalMode = true;
  kim->phoneNumber = u"2125550111";
  // The last table row left 7001 in internal, so the empty string shows that this call cleared it
  // even though it answers true.
  EXPECT_TRUE(phone->GetInternalNumber(u"kim@sim.local", internal));
  EXPECT_EQ(internal, u"");
}

}  // namespace
