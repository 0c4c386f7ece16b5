#pragma once

#include "engine/assets/Assets.h"
#include "platform/Display.h"
#include "platform/bundles/Bundle.h"

namespace engine {

/// The assets of a downloaded bundle. What was taken from it outlives it.
class AssetBundle {
public:
    /// Decoded pictures by name, without ".png".
    using Pictures = std::map<std::string, platform::Bitmap>;

    /// `pictures` are those of `files` that were decoded ahead; the rest are decoded when asked
    /// for.
    AssetBundle(std::string name, platform::BundleFiles files, Pictures pictures = {});

    /// Decodes the pictures among `files`, as far as a bundle may take ahead, and no more once
    /// `stop` is set. Safe on any thread, so that a worker can spare the frames the decoding. What
    /// fails or does not fit is left to be found when asked for. What is decoded ahead counts
    /// against the pictures that a bundle may decode in all.
    static Pictures decodePictures(const platform::BundleFiles& files,
                                   const platform::PngCodec& codec,
                                   const std::stop_token& stop = {});

    const std::string& name() const { return name_; }

    /// NAME.png, at two pixels for each screen unit and centred. Null when there is none; null and
    /// an error in the log, once, when it is no PNG or would take more than the bundle has left.
    SpriteRef sprite(const std::string& name);

    /// A `Sprite`, or the record in NAME.json. Null when it is missing; null and an error in the
    /// log when it is malformed. A record is read by `from_json(const Json&, T&)` or, if it holds
    /// sprites, by `from_json(const Json&, T&, AssetBundle&)`, which looks them up by name.
    template <class T>
    std::shared_ptr<const T> load(const std::string& name) {
        if constexpr (std::is_same_v<T, Sprite>) {
            return sprite(name);
        } else {
            auto record = std::make_shared<T>();
            const bool isRead = readJson(name, [&](const Json& json) {
                if constexpr (requires { from_json(json, *record, *this); }) {
                    from_json(json, *record, *this);
                } else {
                    from_json(json, *record);
                }
            });
            return isRead ? record : nullptr;
        }
    }

private:
    SpriteRef decode(const std::string& name, std::string_view png);
    bool readJson(const std::string& name, const std::function<void(const Json&)>& read) const;

    std::string name_;
    platform::BundleFiles files_;
    Pictures pictures_;
    std::map<std::string, SpriteRef> sprites_;
    std::size_t decodedBytes_ = 0;
};

}  // namespace engine
