/*
 * Checks the two POST requests made at start, one for app info and one for the offer-wall state,
 * and what the game makes of the answers. Tests replace an answer on the development server or the
 * response itself through host.http.answer, start the libraries, and look at the log, the
 * key-value store and the info in use. Sound answers are stored with their version, which the next
 * request reports; unreadable ones are refused, and shipped or cached data stay in use.
 */
#include "HouseAdsTest.h"
#include "VnAds/info/NetWorkUtil.h"
#include "VnAds/info/VornelliInfo.h"

namespace {

using namespace testing;
using Vornelli::Info::VornelliInfo;
using Requests = HouseAdsTest;

// Two answers are valid JSON but no object, one breaks off inside a key, and the last nests 50,000
// brackets, which would exhaust the stack of a parser that recurses without a limit.
std::vector<std::string> unreadableAnswers() {
    return {"<html>", "[]", "7", R"({"InfoVer":2,"StateVersion":2,"Default)",
            std::string(50'000, '[') + std::string(50'000, ']')};
}

TEST_F(Requests, TellTheServersAboutTheAppAndTheVersionsItHolds) {
    host.device.details.locale = "ko_KR";
    host.device.details.platform = platform::Platform::android;
    host.device.details.operatingSystem = "Test OS";
    host.device.details.version = "1.2";
    startLibraries();
    // A first start holds no answer yet and reports version 0; after the restart below, the stored
    // answers make it 1.
    EXPECT_EQ(sentTo(infoPath), R"({"VnAppID":7,"CurrentInfoVer":0,"Lang":"Korean",)"
                                R"("Device":"Android","Os":"Test OS","AppVer":"1.2"})");
    EXPECT_EQ(
        sentTo(statePath),
        R"({"LatestCheckStateVersion":0,"PackageName":"com.example.poyorin",)"
        R"("CompanyName":"Vornelli","GameVersion":"1.2","Platform":"Android","Os":"Test OS"})");
    EXPECT_THAT(host.http.requests.front().headers,
                ElementsAre(Pair("Content-Type", "application/json; charset=UTF-8")));

    away(5);
    wait(0.2);
    EXPECT_EQ(host.http.timesAsked(statePath), 1);

    restart();
    wait(0.2);
    EXPECT_THAT(sentTo(infoPath), HasSubstr(R"("CurrentInfoVer":1)"));
    EXPECT_THAT(sentTo(statePath), HasSubstr(R"("LatestCheckStateVersion":1)"));
}

TEST_F(Requests, APostReportsTheBodyOrElseWhatWentWrong) {
    struct Case {
        platform::HttpResponse response;
        std::string reported;
    };
    startLibraries();
    // Success ends at status 298, since 299 is already reported as a failure. An error text wins
    // over status 200 and a partial body, a failure status is reported without its body, and
    // status 0 without a text becomes Connection Error.
    for (const Case& each : std::vector<Case>{{{true, 298, "fine", ""}, "true fine"},
                                              {{true, 299, "odd", ""}, "false HTTP 299"},
                                              {{true, 200, "cu", "cut off"}, "false cut off"},
                                              {{true, 0, "", "no route"}, "false no route"},
                                              {{true, 500, "<h1>", ""}, "false HTTP 500"},
                                              {{true, 0, "", ""}, "false Connection Error"}}) {
        host.http.answer = [&](const auto&) { return each.response; };
        std::string reported;
        const auto note = [&](bool ok, const std::string& text) {
            reported = fmt::format("{} {}", ok, text);
        };
        Ads::Instance()->run(
            Vornelli::Info::NetWorkUtil::PostJson(server.url(), "{}", note, 0, "a2V5"));
        // The request has to end within these steps, because note writes to a string that lives
        // for this round.
        step(2);
        EXPECT_EQ(reported, each.reported);
    }
    EXPECT_THAT(host.http.requests.back().headers, Contains(Pair("Authorization", "Basic a2V5")));
}

TEST_F(Requests, EachFailureIsWarnedOfOnceWithItsReason) {
    struct Case {
        platform::HttpResponse response;
        std::string reason;
    };
    const std::string tooLong = "The answer is too long, over 1048576 bytes";
    for (const Case& each :
         std::vector<Case>{{{true, 404, "<h1>Not Found</h1>", ""}, "HTTP 404"},
                           {{true, 500, "<h1>Oops</h1>", ""}, "HTTP 500"},
                           {{true, 200, "", "The answer was cut off"}, "cut off"},
                           {{true, 200, "", tooLong}, tooLong}}) {
        SCOPED_TRACE(each.reason);
        // Just the POSTs get the failing response; requests without a body get a 404.
        host.http.answer = [&](const platform::HttpRequest& request) {
            return request.body ? each.response : platform::HttpResponse{true, 404};
        };
        startLibraries();
        for (const char* path : {infoPath, statePath}) {
            EXPECT_THAT(host.log.linesWith(path),
                        ElementsAre(AllOf(HasSubstr(each.reason), Not(HasSubstr("<h1>")))));
        }
        EXPECT_FALSE(store().hasKey("vninfo_app_data"));
        quit();
        host.log.clear();
    }
}

TEST_F(Requests, AnUnsoundInfoAnswerIsDroppedWhole) {
    auto answers = unreadableAnswers();
    // These carry a good ShareTxt beside a bad field, so finding "new" in use would mean that an
    // answer was taken in part. 4294967297 is 2^32 + 1 and would turn into version 1 if cut to 32
    // bits.
    answers.insert(answers.end(),
                   {R"({"ShareTxt":"new","DefaultLang":"Elvish"})",
                    R"({"ShareTxt":"new","DefaultLang":"10","LangDatas":["43"]})",
                    R"({"ShareTxt":"new","DefaultLang":"10","InfoVer":4294967297})"});
    for (const std::string& text : answers) {
        SCOPED_TRACE(text.substr(0, 70));
        answer(infoPath, text);
        startLibraries();
        EXPECT_NE(VornelliInfo::Info().ShareTxt, "new");
        EXPECT_FALSE(store().hasKey("vninfo_app_data"));
        EXPECT_TRUE(Ads::IsLoadedWall()) << "the shipped address still serves";
        quit();
    }
}

TEST_F(Requests, ABundleAddressOffTheWebIsNotUsed) {
    answer(infoPath, R"({"ShareTxt":"new","DefaultLang":"22","VnAdsGetUrl":"file:///etc"})");
    startLibraries();
    // Here the rest of the answer is kept; just its bundle address gives way to the shipped one.
    EXPECT_EQ(VornelliInfo::Info().ShareTxt, "new");
    EXPECT_EQ(VornelliInfo::Info().VnAdsGetUrl, server.url() + "/VnAds");
    EXPECT_EQ(host.http.timesAsked("vnadsmeta.jp"), 1);
}

TEST_F(Requests, AStateAnswerChangesOnlyWhatItCarriesAndOnlyWhenItIsSound) {
    startLibraries();
    const std::string cached = store().getString("VornelliOfferWall_AppState");
    auto answers = unreadableAnswers();
    // The AppID is text instead of a number, so the whole answer is refused and even its readable
    // IsEnableOnAndroid has no effect.
    answers.emplace_back(R"({"IsEnableOnAndroid":false,"ContentStatesOnAndroid":[{"AppID":"3"}]})");
    for (const std::string& text : answers) {
        SCOPED_TRACE(text.substr(0, 70));
        answer(statePath, text);
        restart();
        wait(0.1);
        EXPECT_TRUE(OfferWall::IsEnableAppID(3));
        EXPECT_EQ(store().getString("VornelliOfferWall_AppState"), cached);
    }
    EXPECT_THAT(host.log.linesWith("state cannot be read"), SizeIs(answers.size()));

    answer(statePath, R"({"IsEnableOnAndroid":false})");
    restart();
    wait(0.1);
    EXPECT_FALSE(OfferWall::CanIShowInterstitial());
    // The sound answer names one field: that field changes in the cache while the app list stays.
    EXPECT_THAT(store().getString("VornelliOfferWall_AppState"),
                AllOf(HasSubstr(R"("IsEnableOnAndroid":false)"), HasSubstr(R"("AppID":10)")));
}

TEST_F(Requests, SilentServersHoldNobodyUpForGood) {
    startLibraries();
    host.http.answer = [](const auto&) { return std::nullopt; };
    restart();
    bool hasInfo = false;
    VornelliInfo::GetInfo([&](const auto&) { hasInfo = true; });
    // The timeout falls between 7.5 and 8.5 seconds: nothing has come by now, and a second later
    // GetInfo answers without the server.
    wait(7.5);
    EXPECT_FALSE(hasInfo);
    wait(1);
    EXPECT_TRUE(hasInfo);
    EXPECT_THAT(host.log.linesWith(infoPath), ElementsAre(HasSubstr("timed out")));

    EXPECT_FALSE(OfferWall::CanIShowInterstitial());
    away(1);
    EXPECT_TRUE(OfferWall::CanIShowInterstitial()) << "a resume settles for the cached state";
    // One request came from the first start and one from the restart; the resume adds none.
    EXPECT_EQ(host.http.timesAsked(statePath), 2);
}

}  // namespace
