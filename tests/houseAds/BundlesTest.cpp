/*
 * Loads asset bundles from the development server through the bundle manager and checks what
 * arrives, how often it is fetched and how failures end. bundle() writes a bundle's own name into
 * its record, so load() can tell which variant was used. initialize() serves the manifest and
 * bundles and starts the manager with jp as the active variant; the tests then load, break or
 * unload. The last test checks an app name in several device languages.
 */
#include "HouseAdsTest.h"
#include "VnAds/bundles/VornelliAdsAssetBundleManager.h"

namespace {

using namespace testing;
using namespace Vornelli::Ads::AssetBundles;
using Manager = VornelliAdsAssetBundleManager;
using Vornelli::Ads::vnAdsMetaData;

class Bundles : public HouseAdsTest {
protected:
    static devserver::BundleSource bundle(const std::string& name,
                                          std::vector<std::string> needs = {}) {
        // Doubled braces are literal ones for fmt: the name a.jp gives
        // {"contents":[{"appName":"a.jp"}]}.
        const auto record = fmt::format(R"({{"contents":[{{"appName":"{}"}}]}})", name);
        return {name, {{"record.json", record}}, std::move(needs)};
    }

    void initialize(const std::vector<devserver::BundleSource>& bundles) {
        server.serveBundles(bundleFolder, bundles);
        launch([] {});
        Manager::ActiveVariants() = {"jp"};
        // The address stops before the platform folder, which the manager adds itself, so requests
        // go to bundleFolder. It has to be set before Initialize(), which fetches the manifest.
        Manager::SetSourceAssetBundleURL(server.url() + "/VnAds/");
        Manager::Initialize();
        step(3);
    }

    /// The name of the bundle that the record came from; empty after a failure.
    std::string load(const std::string& name) {
        const auto operation = Manager::LoadAssetAsync(name, "record", assetOfType<vnAdsMetaData>);
        EXPECT_TRUE(waitUntil([&] { return operation->IsDone(); }, 1));
        const auto record = operation->GetAsset<vnAdsMetaData>();
        return record ? record->contents.at(0).appName : "";
    }
};

TEST_F(Bundles, TakeTheActiveVariantOrElseTheFirstListed) {
    initialize({bundle("a.en"), bundle("a.jp"), bundle("b.ko"), bundle("b.en"), bundle("c")});
    EXPECT_EQ(load("a"), "a.jp");
    EXPECT_EQ(load("b"), "b.ko");
    EXPECT_EQ(load("c"), "c");
}

TEST_F(Bundles, AreDownloadedOnceWithTheirDependenciesEvenInACycle) {
    initialize({bundle("a", {"b.en"}), bundle("b.en", {"a"}), bundle("b.jp", {"a"})});
    Manager::LoadAssetBundle("a");
    // This load joins the download already begun and counts no reference of its own. The next one
    // finds the bundle in place and does count: 1 + 1 = 2, so it takes two unloads to drop a.
    EXPECT_EQ(load("a"), "a");
    // The manifest says that a needs b.en, but with jp active the dependency resolves to b.jp.
    EXPECT_TRUE(Manager::IsAssetBundleDownloaded("b.jp"));
    EXPECT_EQ(load("a"), "a");
    EXPECT_EQ(host.http.timesAsked("/a"), 1);

    Manager::UnloadAssetBundle("a");
    EXPECT_TRUE(Manager::IsAssetBundleDownloaded("a")) << "the later load counted a reference";
    Manager::UnloadAssetBundle("a");
    EXPECT_FALSE(Manager::IsAssetBundleDownloaded("a"));
}

TEST_F(Bundles, AFailureEndsEveryLoadThatDependsOnIt) {
    initialize({bundle("a", {"b"}), bundle("b"), bundle("c")});
    // The manifest is already loaded, so its hash for b still describes the old content and the
    // new bytes fail against it.
    server.serve(std::string(bundleFolder) + "/b", "no zip");
    EXPECT_EQ(load("a"), "");
    EXPECT_EQ(load("b"), "");
    EXPECT_EQ(host.log.takeErrors("Failed downloading bundle b from " + server.url() +
                                  bundleFolder + "/b: it does not match its hash"),
              1);

    Manager::overrideBaseDownloadingURL().emplace_back(
        [](const std::string&) { return "odr://x"; });
    EXPECT_EQ(load("c"), "");
    EXPECT_EQ(host.log.takeErrors("not supported"), 1);
}

TEST_F(Bundles, ThatFailSayWhyOnce) {
    struct Case {
        platform::HttpResponse response;
        std::string reason;
        bool isDamage;
    };
    const std::string tooLong = "The answer is too long, over 16777216 bytes";
    for (const Case& each :
         std::vector<Case>{{{true, 200, "", "The answer was cut off"}, "cut off", true},
                           {{true, 200, "", tooLong}, tooLong, true},
                           {{true, 200, "zip", ""}, "does not match its hash", true},
                           {{true, 200, "", "The server went silent", true}, "went silent", false},
                           {{true, 503, "<h1>Busy</h1>", ""}, "HTTP 503", false}}) {
        SCOPED_TRACE(each.reason);
        initialize({bundle("a", {"b"}), bundle("b")});
        // Set after initialize(), so that the manifest arrives whole and just the bundles fail.
        // The lambda refers to this round's case, hence the reset to nullptr at the end of the
        // round.
        host.http.answer = [&](const auto&) { return each.response; };
        for (int load = 0; load < 3; ++load) {
            EXPECT_EQ(this->load("a"), "");
            EXPECT_EQ(this->load("b"), "");
        }
        for (const char* name : {"a", "b"}) {
            EXPECT_THAT(host.log.linesWith(fmt::format("Failed downloading bundle {} from", name)),
                        ElementsAre(HasSubstr(each.reason)));
        }
        // Damaged content is logged as an error, once for a and once for b; a silent or busy
        // server leaves its lines in the log but no error.
        EXPECT_EQ(host.log.takeErrors(each.reason), each.isDamage ? 2 : 0);
        quit();
        host.log.clear();
        host.http.answer = nullptr;
    }
}

TEST_F(Bundles, AManifestWithAPathInItIsRefusedAndLoadsStillEnd) {
    initialize({bundle("a"), bundle("a.x/../../escape")});
    EXPECT_EQ(host.log.takeErrors("AssetBundleManifest"), 1);
    EXPECT_EQ(load("a"), "");
    // The one request is for the manifest. Since that is refused whole, not even the well-named a
    // is asked for.
    EXPECT_THAT(host.http.requests, SizeIs(1));
}

TEST_F(Bundles, ASceneLoadsBesideOrInPlaceOfTheActiveOneOnceItsBundleIsThere) {
    initialize({bundle("a")});
    engine::app().scenes().add("extra", [](engine::Object& scene) { scene.addChild("marker"); });
    for (const bool isAdditive : {true, false}) {
        const auto operation = Manager::LoadLevelAsync("a", "extra", isAdditive);
        ASSERT_TRUE(waitUntil([&] { return operation->IsDone(); }, 1));
        EXPECT_TRUE(isShown("marker"));
        // launch() began without a scene, so after an additive load the active name is still
        // empty.
        EXPECT_EQ(engine::app().scenes().activeName(), isAdditive ? "" : "extra");
    }
}

TEST_F(Bundles, ComeInTheLanguageOfTheDevice) {
    const std::pair<const char*, const char*> names[] = {{"ja_JP", "パンケーキタワー"},
                                                         {"ko_KR", "팬케이크 타워"},
                                                         {"zh_CN", "松饼高高塔"},
                                                         {"zh_TW", "鬆餅高高塔"},
                                                         {"th_TH", "Pancake Tower"}};
    for (const auto& [locale, name] : names) {
        host.device.details.locale = locale;
        startLibraries();
        ASSERT_TRUE(Ads::IsLoadedMeta());
        // The Thai locale has no name of its own here and falls back to the English one.
        EXPECT_EQ(Ads::Instance()->Metas()->find(1)->appName, name);
        quit();
    }
}

}  // namespace
