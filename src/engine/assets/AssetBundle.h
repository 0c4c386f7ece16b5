#pragma once

#include "engine/assets/Assets.h"
#include "platform/Display.h"
#include "platform/bundles/Bundle.h"

namespace engine {

/// The assets of a downloaded bundle. What was taken from it outlives it.
class AssetBundle {
public:
    /// What the decoded pictures of all bundles may take together. A blank picture packs into next
    /// to nothing, so the size of a download bounds nothing.
    static constexpr std::size_t maxDecodedBytes = 128 << 20;

    AssetBundle(std::string name, platform::BundleFiles files);

    const std::string& name() const { return name_; }

    /// NAME.png, at two pixels for each screen unit and centred, of the size that its header gives.
    /// It is decoded on the decoder's threads, beginning at once while pictures decoded ahead take
    /// little of the room, so they come in the order that they are asked for; it shows once it is
    /// ready. Null when there is none; null and an error in the log, once, when it is no PNG or is
    /// too large. One that would pass what the bundles' pictures have left waits, with a warning,
    /// until others are let go.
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
    SpriteRef makeSprite(const std::string& name, std::shared_ptr<const std::string> png) const;
    bool readJson(const std::string& name, const std::function<void(const Json&)>& read) const;

    std::string name_;
    /// All but the pictures.
    platform::BundleFiles files_;
    /// The pictures' PNG bytes by name, without ".png", shared with the sprites made of them.
    std::map<std::string, std::shared_ptr<const std::string>> pictures_;
    std::map<std::string, SpriteRef> sprites_;
};

}  // namespace engine
