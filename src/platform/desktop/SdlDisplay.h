#pragma once

#include "platform/Display.h"

struct SDL_Color;
struct SDL_Window;

namespace platform::desktop {

SDL_Color toSdl(Color color);

/// The screen in a window: 16:9, as large as fits, with bars around it.
class SdlDisplay : public Display {
public:
    enum class Mode { window, offscreen };

    /// Throws `FatalError` when there is nowhere to draw. The window starts at `pixels`.
    explicit SdlDisplay(Mode mode, Vec2 pixels = screenSize);
    ~SdlDisplay() override;

    float pixelScale() const override;
    std::unique_ptr<Texture> createTexture(const Bitmap& bitmap) override;
    void beginFrame(Color background) override;
    void setClip(const Rect& clip) override;
    void drawQuads(const Texture* texture, std::span<const Vertex> corners, Color tint) override;
    Bitmap capture() override;
    void submit() override;
    void present() override;

    SDL_Window* window() const;
    void setIcon(const Bitmap& icon) const;
    /// From a fraction of the window, counted from its top left, to the screen.
    Vec2 toScreen(Vec2 windowFraction) const;

private:
    struct Context;
    class SdlTexture;

    /// Shared with the textures, which must not outlive the renderer.
    std::shared_ptr<Context> context_;
};

}  // namespace platform::desktop
