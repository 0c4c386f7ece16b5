// Downloaded bundles: the zip, the manifest and the pictures.

#include <algorithm>

#include "engine/assets/AssetBundle.h"
#include "fuzz/Fuzzing.h"
#include "platform/bundles/BundleManifest.h"

namespace {

using namespace platform;

const std::string manifestFile = std::string(BundleManifest::assetName) + ".json";

void read(const BundleFiles& files) {
    engine::AssetBundle bundle("fuzzed", files);
    for (const auto& [name, bytes] : files) {
        fuzz::expect(name.find('/') == std::string::npos, "a file's name is no path");
        bundle.sprite(name.substr(0, name.rfind('.')));
    }
    const auto manifest = bundle.load<BundleManifest>(BundleManifest::assetName);
    if (!manifest) return;
    for (const BundleManifest::Entry& entry : manifest->bundles) {
        const auto needed = manifest->allDependencies(entry.name);
        fuzz::expect(std::ranges::count(needed, entry.name) == 0, "no bundle needs itself");
        fuzz::expect(std::ranges::all_of(needed, isPlainName), "a bundle's name is no path");
        fuzz::expect(isBundleHash(manifest->hashOf(entry.name)), "a listed bundle has a hash");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::input(data, size);
    BundleFiles files;
    try {
        files = unpackBundle(bytes);
    } catch (const BundleError&) {
        // A zip's checksums keep changes from its files, so the input is tried as those too.
        files = {{manifestFile, bytes}, {"picture.png", bytes}};
    }
    read(files);
    return 0;
}
