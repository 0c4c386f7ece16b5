/*
 * Runs the asset loader against a local development server and checks what a load answers, how
 * often a bundle is asked for over HTTP and which files remain on disk. The fixture gives the
 * device its own server's address and launches an app with one loader, so a test serves its
 * bundles first and loads afterwards. A load can end in three ways that the tests keep apart: no
 * callback, a callback with null, or a callback with a record. A restart begins the app anew while
 * server, disk and request counts carry on, which is what shows the cache at work.
 */
#include <chrono>
#include <filesystem>

#include "core/assetLoader.h"
#include "core/data/downloads.h"
#include "core/startup/assetBandleDirection.h"
#include "devserver/Content.h"
#include "platform/Worker.h"
#include "platform/desktop/ThreadWorker.h"
#include "support/EngineTest.h"

namespace {

using namespace poyorin;
using platform::BundleFiles;
using platform::packBundle;
using testing::IsEmpty;
using testing::SizeIs;

// The manifest is served in this folder under the name of its last part, so at folder + "/Linux".
const std::string folder = "/poyorin/AssetBundles/Linux";

// The text goes into the JSON unescaped, so it must hold no quotes or backslashes.
BundleFiles socialBundle(const std::string& shareTxt) {
    return {{"socialInfo.json", R"({"shareTxt": ")" + shareTxt + R"("})"}};
}

/// Does its jobs in the frames' polls only while it is working, as a worker that lags behind.
class LaggingWorker : public platform::Worker {
public:
    bool isWorking = false;

    void post(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
    void poll() override {
        // The list is swapped for an empty one before the first job runs, so a job that posts
        // another adds it for a later poll and does not change the vector being walked.
        if (isWorking) std::ranges::for_each(std::exchange(jobs_, {}), [](auto& job) { job(); });
    }

private:
    std::vector<std::function<void()>> jobs_;
};

class AssetLoader : public support::DriverTest {
protected:
    void SetUp() override {
        host.device.details.servers = server.url();
        launch([] { app().world().sceneRoot().addChild("loader").add<assetLoader>(); });
    }

    /// Nothing when the callback has not come within a second.
    template <class T>
    std::optional<std::shared_ptr<const T>> load(const std::string& bundle,
                                                 const std::string& asset) {
        // The optional tells whether the callback came, the pointer in it whether there was an
        // asset. An optional that holds null is therefore an answer, too.
        std::optional<std::shared_ptr<const T>> answer;
        const Routine loading = assetLoader::instance->run(
            assetLoader::instance->load<T>(bundle, asset, [&](const auto& got) { answer = got; }));
        waitUntil([&] { return answer.has_value(); }, 1);
        // The callback writes to a local variable, so a load that ran out of time must be stopped
        // before this function returns.
        loading.stop();
        return answer;
    }

    std::string loadShareText() {
        const auto answer = load<socialInfo>("socialinfo", "socialInfo");
        return !answer ? "(no answer)" : *answer ? (*answer)->shareTxt : "(empty)";
    }

    /// Serves these bytes as the bundle, under a manifest that gives this hash and name.
    void serveRaw(const std::string& bytes, const std::string& hash,
                  const std::string& name = "socialinfo") {
        // The name goes only into the manifest. The bytes are served at /socialinfo whatever it
        // is, so the two can be made to disagree.
        const std::string manifest =
            R"({"bundles": [{"name": ")" + name + R"(", "hash": ")" + hash + R"("}]})";
        server.serve(folder + "/Linux", packBundle({{"AssetBundleManifest.json", manifest}}));
        server.serve(folder + "/socialinfo", bytes);
    }

    // Searches subfolders as well, so a leftover counts wherever in the temporary folder it lies.
    std::vector<std::string> filesOnDisk() const {
        std::vector<std::string> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(host.temporaryFolder.path())) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        return files;
    }

    devserver::DevServer server;
};

TEST_F(AssetLoader, ReadsRecordsAndPicturesWhileTheManifestIsStillOnItsWay) {
    devserver::serveGameBundles(server);
    // Started but not awaited, so the first load begins without a manifest. Below, value() throws
    // if no callback came, so the checks for null judge real answers only.
    assetLoader::instance->run(assetLoader::instance->Initialize());
    const auto apps = load<bunneyInfo>("bunney", "bunneyInfo").value();
    ASSERT_TRUE(apps);
    EXPECT_THAT(apps->sprites, SizeIs(apps->urls_Android.size()));
    EXPECT_EQ(apps->sprites.at(0)->size().x, 128);
    EXPECT_TRUE(load<Sprite>("bunney", "bunney").value());
    EXPECT_FALSE(load<Sprite>("bunney", "missing").value());
    EXPECT_FALSE(load<Sprite>("missing", "bunney").value());
    // The three loads from this bundle share one download.
    EXPECT_EQ(host.http.timesAsked("/bunney"), 1);
}

TEST_F(AssetLoader, DownloadsABundleAgainOnlyWhenItChangedOrItsCopyIsDamaged) {
    // The downloads are totals since the test began: 1 for the first, still 1 when the copy on
    // disk serves, 2 after new content, 3 after the copy was damaged. A single file each time
    // means that a new copy replaces the old one.
    const auto expectAfterRestart = [this](const std::string& text, int downloads) {
        restart();
        EXPECT_EQ(loadShareText(), text);
        EXPECT_EQ(host.http.timesAsked("/socialinfo"), downloads);
        EXPECT_THAT(filesOnDisk(), SizeIs(1));
    };
    server.serveBundles(folder, {{"socialinfo", socialBundle("old")}});
    expectAfterRestart("old", 1);
    expectAfterRestart("old", 1);
    server.serveBundles(folder, {{"socialinfo", socialBundle("new")}});
    expectAfterRestart("new", 2);
    // The forged copy is a well-formed bundle that would unpack without trouble, so being readable
    // must not be enough for a cached file to be used.
    host.files.write(filesOnDisk().at(0), packBundle(socialBundle("forged")));
    expectAfterRestart("new", 3);
}

TEST_F(AssetLoader, LeavesCheckingUnpackingAndCachingToTheWorker) {
    // The worker belongs to the host and not to the app, so this reference stays good across the
    // restart.
    auto& worker = host.services.provide<platform::Worker, LaggingWorker>();
    server.serveBundles(folder, {{"socialinfo", socialBundle("hello")}});
    EXPECT_EQ(loadShareText(), "(no answer)");
    EXPECT_THAT(filesOnDisk(), IsEmpty());
    worker.isWorking = true;
    // The first load was stopped, yet the total of one request at the end means that this one goes
    // on with the bytes already fetched.
    EXPECT_EQ(loadShareText(), "hello");
    EXPECT_THAT(filesOnDisk(), SizeIs(1));

    worker.isWorking = false;
    restart();
    EXPECT_EQ(loadShareText(), "(no answer)") << "the cached copy is read by the worker too";
    worker.isWorking = true;
    EXPECT_EQ(loadShareText(), "hello");
    EXPECT_EQ(host.http.timesAsked("/socialinfo"), 1);
}

TEST_F(AssetLoader, ABundleComesThroughTheWorkersThread) {
    host.services.provide<platform::Worker, platform::desktop::ThreadWorker>();
    server.serveBundles(folder, {{"socialinfo", socialBundle("hello")}});
    std::shared_ptr<const socialInfo> answer;
    assetLoader::instance->run(assetLoader::instance->load<socialInfo>(
        "socialinfo", "socialInfo", [&](const auto& got) { answer = got; }));
    // Counts real seconds, as the worker's thread does not run at the pace of the frames. The
    // limit turns a lost answer into a failure instead of a hang.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!answer && std::chrono::steady_clock::now() < giveUp) step();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->shareTxt, "hello");
}

TEST_F(AssetLoader, AFullDiskCostsOnlyTheCache) {
    server.serveBundles(folder, {{"socialinfo", socialBundle("hello")}});
    // Fails whatever the path, so the answer has to come from the downloaded bytes without a
    // stored copy.
    host.files.shouldFail = [](const std::string&) { return true; };
    EXPECT_EQ(loadShareText(), "hello");
}

TEST_F(AssetLoader, ABadBundleIsAnErrorAndLeavesNothingBehind) {
    const std::string sound = packBundle(socialBundle("hello"));
    // Each entry breaks one thing. A zip ends with its directory's end record of at least 22
    // bytes, so cutting 30 removes it. In "too much" the first file alone fills the limit and the
    // two bytes of the second exceed it.
    const std::map<std::string, std::string> bundles{
        {"cut off", sound.substr(0, sound.size() - 30)},
        {"no zip", "<html>Please sign in</html>"},
        {"nothing", ""},
        {"too much", packBundle({{"a.json", std::string(platform::maxUnpackedBundleBytes, ' ')},
                                 {"b.json", "{}"}})},
        {"path parts", packBundle({{"../socialInfo.json", "{}"}})},
        {"no data", packBundle({{"run.sh", "true"}})},
    };
    const auto expectRefused = [this](const std::string& fault) {
        restart();
        EXPECT_EQ(loadShareText(), "(empty)") << fault;
        EXPECT_GE(host.log.takeErrors("bundle"), 1) << fault;
        EXPECT_THAT(filesOnDisk(), IsEmpty()) << fault;
    };
    for (const auto& [fault, bytes] : bundles) {
        // The hash fits the faulty bytes, so the refusal has to come from unpacking and not from
        // the hash check.
        serveRaw(bytes, platform::bundleHash(bytes));
        expectRefused(fault);
    }
    serveRaw(sound, platform::bundleHash("another"));
    expectRefused("wrong hash");
    // Hash and name come from the manifest, and with "../" in them they would lead out of the
    // cache folder if they were used as file names.
    serveRaw(sound, "../../escape");
    expectRefused("a path for a hash");
    serveRaw(sound, platform::bundleHash(sound), "../socialinfo");
    expectRefused("a path for a name");
}

TEST_F(AssetLoader, ASmallDownloadCannotCostEndlessTimeOrMemory) {
    // Makes 20,001 empty objects out of only some 60 KB of text.
    std::string crowd = R"({"extra": [{})";
    for (int i = 0; i < 20'000; ++i) crowd += ",{}";
    EXPECT_FALSE(AssetBundle("crowd", {{"a.json", crowd + "]}"}}).load<socialInfo>("a"));
    EXPECT_EQ(host.log.takeErrors("too long"), 1);

    // The inner braces make a vector of a thousand times "other", since 1000 cannot become a
    // string. They are the bundle's dependencies.
    server.serveBundles(folder, {{"socialinfo", socialBundle("hello"), {1000, "other"}}});
    EXPECT_EQ(loadShareText(), "(empty)");
    EXPECT_GE(host.log.takeErrors("too many"), 1);
}

TEST_F(AssetLoader, ANumberThatDoesNotFitSpoilsItsRecord) {
    // One number far too large, one that would become 1 if cut to 32 bits (2^32 + 1), and one with
    // a fraction. Each costs the whole record, not just its field.
    for (const std::string number : {"1e300", "4294967297", "1.5"}) {
        AssetBundle bundle("social", {{"a.json", R"({"notificationHour": )" + number + "}"}});
        EXPECT_FALSE(bundle.load<socialInfo>("a")) << number;
        EXPECT_EQ(host.log.takeErrors("malformed"), 1) << number;
    }
}

TEST_F(AssetLoader, ABundleNeedsAllThatItDependsOn) {
    const BundleFiles filler{{"a.json", "{}"}};
    // The dependencies run in a circle, so waiting for each one to be complete before its
    // dependant would never end.
    const std::vector<devserver::BundleSource> circle{
        {"socialinfo", socialBundle("hello"), {"near"}},
        {"near", filler, {"far"}},
        {"far", filler, {"socialinfo"}}};
    server.serveBundles(folder, circle);
    server.redirect(folder + "/far", "/gone");
    EXPECT_EQ(loadShareText(), "(empty)");
    server.serveBundles(folder, circle);
    EXPECT_EQ(loadShareText(), "hello");
    // What arrived during the failed try is kept, so only the bundle that was lacking has to be
    // fetched again.
    EXPECT_EQ(host.http.timesAsked("/near"), 1);
}

TEST_F(AssetLoader, OfflineNothingAnswersAndLaterLoadsRecover) {
    server.serveBundles(folder, {{"socialinfo", socialBundle("hello")}});
    host.device.online = false;
    assetLoader::instance->run(assetLoader::instance->Initialize());
    // Being offline leaves the callback waiting and does not answer null, as a refused bundle
    // does.
    EXPECT_EQ(loadShareText(), "(no answer)");
    EXPECT_THAT(host.http.requests, IsEmpty());
    host.device.online = true;
    EXPECT_EQ(loadShareText(), "hello");
}

TEST_F(AssetLoader, ItsForerunnerWaitsForTheManifestOfTheOldFolder) {
    server.serveBundles("/loadData/AssetBundles/Linux", {});
    const auto& forerunner = app().world().sceneRoot().addChild("old").add<assetBandleDirection>();
    EXPECT_TRUE(waitUntil([&] { return forerunner.isReady(); }, 1));
    EXPECT_EQ(host.http.timesAsked("/loadData/AssetBundles/Linux/Linux"), 1);
}

TEST_F(AssetLoader, WithoutServersEveryAssetIsEmptyAtOnce) {
    host.device.details.servers.clear();
    EXPECT_EQ(loadShareText(), "(empty)");
    // No frame has passed, so the callback came from within run() itself.
    EXPECT_EQ(app().frameCount(), 0U);
    EXPECT_THAT(host.log.linesWith("bundle"), IsEmpty());
}

}  // namespace
