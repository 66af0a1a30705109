// Transfers of the active SIP call through the contacts manager, against a double of the
// SIP-call plug-in manager: the request each operation builds, and no request without the
// plug-in or without a call.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "contacts/IPTUIContactsManager.h"
#include "module/ModuleAccessors.h"
#include "support/module/ModuleFixture.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "win32/Utf.h"

namespace {

using Transfer =
    std::function<bool(IPTUIContactsManager*, const WCHAR*, const tagContactPhoneNumber&)>;

// The three wrappers give the transfer methods one signature, so a table row or a loop can carry
// the operation as a value. The manager is a parameter because these constants are built before
// any fixture has set up the module.
const Transfer kBlind = [](IPTUIContactsManager* m, const WCHAR* name,
                           const tagContactPhoneNumber& e) {
  return m->BlindTransferToNumber(name, e);
};
const Transfer kWarm = [](IPTUIContactsManager* m, const WCHAR* name,
                          const tagContactPhoneNumber& e) {
  return m->WarmTransferToNumber(name, e);
};
const Transfer kVoicemail = [](IPTUIContactsManager* m, const WCHAR* name,
                               const tagContactPhoneNumber& e) {
  return m->TransferToNumberVoicemail(name, e);
};

class ContactsTransfer : public pt::test::ModuleFixture {
 protected:
  // The manager is looked up on each call and not stored. The check is an EXPECT because gtest's
  // ASSERT macros return without a value and cannot be used in a function that returns one.
  IPTUIContactsManager* Contacts() {
    IPTUIContactsManager* contacts = GetPTUIContactsManager();
    EXPECT_NE(contacts, nullptr);
    return contacts;
  }
};

TEST_F(ContactsTransfer, EachOperationHandsTheCallOverWithItsKindAndThePluginsNumberKind) {
  struct Row {
    const char* name;
    Transfer transfer;
    int entryKind;
    int transferKind;
    int numberKind;
  };
  // The entry's kind is translated into the plug-in's own numbering: 3 becomes 2, 2 becomes 1, and
  // 1, 4 and 5 become 0. The transfer kind depends only on which operation was called.
  const Row rows[] = {
      {.name = "blind to a direct number",
       .transfer = kBlind,
       .entryKind = 3,
       .transferKind = tagCallTransferRequest::kBlind,
       .numberKind = 2},
      {.name = "warm to an extension",
       .transfer = kWarm,
       .entryKind = 2,
       .transferKind = tagCallTransferRequest::kWarm,
       .numberKind = 1},
      {.name = "voicemail of a phone number",
       .transfer = kVoicemail,
       .entryKind = 4,
       .transferKind = tagCallTransferRequest::kVoicemail,
       .numberKind = 0},
      {.name = "warm to a SIP number",
       .transfer = kWarm,
       .entryKind = 1,
       .transferKind = tagCallTransferRequest::kWarm,
       .numberKind = 0},
      {.name = "blind to a second phone",
       .transfer = kBlind,
       .entryKind = 5,
       .transferKind = tagCallTransferRequest::kBlind,
       .numberKind = 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new double for each row starts with an empty request list, so the count of exactly one
    // holds for every row.
    pt::test::ScopedSipcallPluginManager sip;
    tagContactPhoneNumber entry{row.entryKind, u"Work", u"+1 555 0100"};
    EXPECT_TRUE(row.transfer(Contacts(), u"Ada Lovelace", entry));
    // This must be fatal, since the next check reads the first request.
    ASSERT_EQ(sip->requests.size(), 1u);
    // The call id comes from the double, as the test sets none. The number passes through
    // unchanged, and the label Work does not appear in the expected text.
    EXPECT_EQ(pt::test::Describe(sip->requests[0]), "call-7 | +1 555 0100 | Ada Lovelace | " +
                                                        std::to_string(row.transferKind) + " | " +
                                                        std::to_string(row.numberKind));
  }
}

TEST_F(ContactsTransfer, ThePluginsAnswerIsTheResult) {
  pt::test::ScopedSipcallPluginManager sip;
  // The double returns this value from the transfer, so a false result here is the plug-in's
  // refusal handed back to the caller.
  sip->transferAnswer = false;
  EXPECT_FALSE(Contacts()->WarmTransferToNumber(u"Ada", {3, u"", u"100"}));
  EXPECT_EQ(sip->requests.size(), 1u) << "a refused request was still asked for";
}

TEST_F(ContactsTransfer, NothingIsSentWithoutACallOrWithoutThePlugin) {
  const tagContactPhoneNumber entry{3, u"", u"100"};
  {
    pt::test::ScopedSipcallPluginManager sip;
    // An empty id stands for having no active call. The plug-in stays installed, which keeps this
    // case apart from the one below.
    sip->activeCallId.clear();
    for (const Transfer& transfer : {kBlind, kWarm, kVoicemail})
      EXPECT_FALSE(transfer(Contacts(), u"Ada", entry));
    // The three operations share one double, so a single check after the loop covers them all.
    EXPECT_TRUE(sip->requests.empty());
  }
  // The double left with the scope above. This confirms it, because otherwise the loop below would
  // run with a plug-in present.
  ASSERT_EQ(GetSipcallPluginManager(), nullptr);
  for (const Transfer& transfer : {kBlind, kWarm, kVoicemail})
    EXPECT_FALSE(transfer(Contacts(), u"Ada", entry));
}

TEST_F(ContactsTransfer, ANullTargetNameTransfersWithAnEmptyName) {
  pt::test::ScopedSipcallPluginManager sip;
  EXPECT_TRUE(Contacts()->BlindTransferToNumber(nullptr, {2, u"", u"204"}));
  ASSERT_EQ(sip->requests.size(), 1u);
  // A null name does not stop the transfer; it reaches the request as an empty string.
  EXPECT_TRUE(sip->requests[0].targetName.empty());
}

}  // namespace
