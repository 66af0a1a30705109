#include "host/IYLWebServiceAPI.h"
#include "tests/sim/SimHostFixture.h"
#include "vadorar/MessageQueue.h"

namespace {

using ServiceWebRequestTest = SimHostTest;

TEST_F(ServiceWebRequestTest, RecordsHeaderValuesAndParametersInOrder) {
  auto* api = Vrel::QueryModuleClass<IYLWebServiceAPI>(VrelMQ_GetService(), kModuleId_WebService,
                                                       kClassId_IYLWebServiceAPI);
  ASSERT_NE(api, nullptr);
  IYLWebServiceRequestFactory* factory = api->GetRequestFactory();
  ASSERT_NE(factory, nullptr);

  IYLWebServiceRequest* first = factory->CreateRequest();
  IYLWebServiceRequest* second = factory->CreateRequest();
  ASSERT_NE(first, nullptr);
  first->SetHeader(1, 5, 87, 112);
  first->AddParam(3, u"three");
  first->AddParam(1, u"one \u00e9");
  first->AddParam(3, u"");
  second->SetHeader(-1, 0, 2, 3);
  // Sent in the other order than made: the record keeps the order of sending.
  EXPECT_EQ(factory->SendRequest(second, 0), 1);
  EXPECT_EQ(factory->SendRequest(first, 7), 1);

  const auto& sent = host_->Web().SentRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].params.empty());
  EXPECT_EQ(sent[0].header[0], -1);
  ASSERT_TRUE(sent[1].hasHeader);
  EXPECT_EQ((std::vector<int>(sent[1].header, sent[1].header + 4)),
            (std::vector<int>{1, 5, 87, 112}));
  EXPECT_EQ(sent[1].params, (std::vector<std::pair<int, std::u16string>>{
                                {3, u"three"}, {1, u"one \u00e9"}, {3, u""}}));
  EXPECT_EQ(sent[1].sendFlags, 7);
  EXPECT_EQ(host_->Web().OpenRequestCount(), 0u);
}

TEST_F(ServiceWebRequestTest, RefusesARequestItDidNotMakeOrAlreadySent) {
  IYLWebServiceRequestFactory* factory = host_->Web().GetRequestFactory();
  IYLWebServiceRequest* request = factory->CreateRequest();
  ASSERT_EQ(factory->SendRequest(request, 0), 1);
  EXPECT_EQ(factory->SendRequest(request, 0), 0);
  EXPECT_EQ(factory->SendRequest(nullptr, 0), 0);
  sim::SimWebRequest foreign;
  EXPECT_EQ(factory->SendRequest(&foreign, 0), 0);
  EXPECT_EQ(host_->Web().SentRequests().size(), 1u);
}

}  // namespace
