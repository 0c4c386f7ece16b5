#pragma once

#include <SDL.h>

#include <unordered_map>

#include "platform/desktop/Owned.h"
#include "platform/desktop/SdlDisplay.h"

namespace playtest {

/// Opens a window of the game's size with nothing but SDL, and shows one empty frame in it.
void showBareWindow();
/// SDL only queues its work; this returns once the frame has been rasterised.
void awaitPixels(SDL_Window* window);

/// The offscreen display, able to write down a frame and to draw it again with nothing but SDL.
class DrawRecorder : public platform::Display {
public:
    SDL_Window* window() const { return real_.window(); }

    /// Writes down the game's current frame, and draws nothing.
    void record();
    /// Leaves the frame unpresented.
    void replay() const;
    int drawCalls() const { return int(calls_.size()); }

    float pixelScale() const override { return real_.pixelScale(); }
    std::unique_ptr<platform::Texture> createTexture(const platform::Bitmap& bitmap) override;
    void beginFrame(platform::Color background) override;
    void setClip(const platform::Rect& clip) override;
    void drawQuads(const platform::Texture* texture, std::span<const platform::Vertex> corners,
                   platform::Color tint) override;
    platform::Bitmap capture() override { return real_.capture(); }
    void submit() override { real_.submit(); }
    void present() override { real_.present(); }

private:
    struct Call {
        SDL_Rect clip{};
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    /// The pixels of a texture that has not been recorded yet, or its copy once it has.
    struct BareTexture {
        platform::Bitmap pixels;
        platform::desktop::Owned<SDL_Texture, SDL_DestroyTexture> texture;
    };

    SDL_Texture* bareTexture(const platform::Texture& texture);

    platform::desktop::SdlDisplay real_{platform::desktop::SdlDisplay::Mode::offscreen};
    bool isRecording_ = false;
    SDL_Color background_{};
    platform::Rect clip_;
    std::vector<Call> calls_;
    std::unordered_map<const platform::Texture*, BareTexture> bareTextures_;
};

}  // namespace playtest
