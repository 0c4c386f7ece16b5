/*
 * Draws a screen of fixed proportions into a resizable SDL window, or offscreen, through SDL's
 * renderer. Callers give positions in screen units with y growing upwards, and Context turns them
 * into pixels with y growing downwards, using the scale and corner that measure works out.
 * beginFrame measures anew, so a new window size takes effect there and the rest of the frame
 * agrees with it. Drawing follows, then capture if wanted, and present shows the result.
 */
#include "platform/desktop/SdlDisplay.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"

namespace platform::desktop {
namespace {

[[noreturn]] void failToOpen(std::string_view reason) {
    throw FatalError(fmt::format("There is no display to open a window on: {}", reason));
}

class VideoSystem {
public:
    explicit VideoSystem(SdlDisplay::Mode mode) {
        const bool isOffscreen = mode == SdlDisplay::Mode::offscreen;
        if (isOffscreen) {
            // The override priority beats an SDL_VIDEODRIVER environment variable, which would
            // otherwise choose the driver.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failToOpen(SDL_GetError());

        // Left to itself, SDL falls back to a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // A driver named in the hint or the environment was asked for, so it is accepted;
        // offscreen mode passes here because it set the hint above.
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            failToOpen("neither X11 nor Wayland answers");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

SDL_Color toSdl(Color color) {
    const auto byte = [](float channel) {
        // Halves round up: 0.5 gives 127.5 and so 128, while 1.2 is clamped first and gives 255.
        return Uint8(std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

struct SdlDisplay::Context {
    // Members are destroyed from last to first, so the renderer goes before the window, and the
    // video system after both.
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// The window, and the screen's top left corner in it, in pixels.
    Vec2 output;
    Vec2 corner;
    float scale = 1;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    /// Null unless the renderer draws through OpenGL.
    void (*flushGl)() = nullptr;

    explicit Context(Mode mode) : video(mode) {}

    void measure() {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        // The floor keeps the scale above zero, as toScreen divides by it. For example, if
        // screenSize were 1600 by 900, an output of 1920 by 1200 would give a scale of 1.2 and a
        // corner at (0, 60).
        output = {float(std::max(width, 16)), float(std::max(height, 9))};
        scale = std::min(output.x / screenSize.x, output.y / screenSize.y);
        const Vec2 bars = (output - screenSize * scale) / 2;
        corner = {std::round(bars.x), std::round(bars.y)};
    }

    SDL_FPoint toPixels(Vec2 point) const {
        return {corner.x + point.x * scale, corner.y + (screenSize.y - point.y) * scale};
    }

    // Rounds the edges and takes the size from them, so rectangles that share an edge leave no
    // gap. Edges at 10.4 and 20.6 become 10 and 21, a width of 11.
    SDL_Rect toPixels(const Rect& rect) const {
        const SDL_FPoint from = toPixels(rect.at({0, 1}));
        const SDL_FPoint to = toPixels(rect.at({1, 0}));
        const int x = int(std::lround(from.x));
        const int y = int(std::lround(from.y));
        return {x, y, int(std::lround(to.x)) - x, int(std::lround(to.y)) - y};
    }
};

class SdlDisplay::SdlTexture : public Texture {
public:
    SdlTexture(std::shared_ptr<Context> context, const Bitmap& bitmap)
        : context_(std::move(context)),
          texture_(SDL_CreateTexture(context_->renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                     SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height)) {
        if (!texture_) {
            logError("A picture of {}×{} cannot be drawn: {}", bitmap.width, bitmap.height,
                     SDL_GetError());
            return;
        }
        SDL_UpdateTexture(get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(get(), SDL_BLENDMODE_BLEND);
    }

    SDL_Texture* get() const { return texture_.get(); }

private:
    // Declared before texture_, so that the texture is destroyed while the renderer still exists.
    std::shared_ptr<Context> context_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

SdlDisplay::SdlDisplay(Mode mode, Vec2 pixels) : context_(std::make_shared<Context>(mode)) {
    Context& context = *context_;
    // Asking for OpenGL at once spares making the window a second time for the renderer.
    for (const Uint32 api : {Uint32(SDL_WINDOW_OPENGL), Uint32(0)}) {
        if (context.window) break;
        context.window.reset(SDL_CreateWindow(
            "Poyorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(pixels.x), int(pixels.y),
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | api));
    }
    if (!context.window) failToOpen(SDL_GetError());
    SDL_SetWindowMinimumSize(window(), 480, 270);

    const Uint32 flags = mode == Mode::window ? SDL_RENDERER_PRESENTVSYNC : 0;
    context.renderer.reset(SDL_CreateRenderer(window(), -1, flags));
    if (!context.renderer) failToOpen(SDL_GetError());
    SDL_SetRenderDrawBlendMode(context.renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // The prefix also matches SDL's OpenGL ES renderers.
    if (SDL_GetRendererInfo(context.renderer.get(), &info) == 0 &&
        std::string_view(info.name).starts_with("opengl")) {
        context.flushGl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    }
    // pixelScale has to be right even before the first frame.
    context.measure();
}

SdlDisplay::~SdlDisplay() = default;

float SdlDisplay::pixelScale() const {
    return context_->scale;
}

std::unique_ptr<Texture> SdlDisplay::createTexture(const Bitmap& bitmap) {
    return std::make_unique<SdlTexture>(context_, bitmap);
}

void SdlDisplay::beginFrame(Color background) {
    SDL_Renderer* renderer = context_->renderer.get();
    context_->measure();
    const SDL_Rect screen = context_->toPixels(screenRect);
    const bool hasBars = Vec2{float(screen.w), float(screen.h)} != context_->output;
    const SDL_Color ground = toSdl(background);
    const SDL_Color clear = hasBars ? toSdl(Color::hex(0x2e211b)) : ground;

    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    // Clearing ignores the clip, so the bars are painted too; from here on drawing stays within
    // the screen.
    setClip(screenRect);
    if (!hasBars) return;
    SDL_SetRenderDrawColor(renderer, ground.r, ground.g, ground.b, 255);
    SDL_RenderFillRect(renderer, &screen);
}

void SdlDisplay::setClip(const Rect& clip) {
    const SDL_Rect pixels = context_->toPixels(clip);
    SDL_RenderSetClipRect(context_->renderer.get(), &pixels);
}

// The corners come in fours, in order around each quad. The first quad gives the triangles 0-1-2
// and 0-2-3, the next 4-5-6 and 4-6-7. Without a texture the quads are filled with the tint.
void SdlDisplay::drawQuads(const Texture* texture, std::span<const Vertex> corners, Color tint) {
    Context& context = *context_;
    SDL_Texture* picture = texture ? static_cast<const SdlTexture*>(texture)->get() : nullptr;
    // A texture that could not be created is skipped, as SDL would otherwise draw a plain coloured
    // shape.
    if (texture && !picture) return;

    const SDL_Color color = toSdl(tint);
    context.vertices.clear();
    context.indices.clear();
    for (const Vertex& corner : corners) {
        context.vertices.push_back(
            {context.toPixels(corner.position), color, {corner.uv.x, corner.uv.y}});
    }
    for (int first = 0; first < int(corners.size()); first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) context.indices.push_back(first + corner);
    }
    SDL_RenderGeometry(context.renderer.get(), picture, context.vertices.data(),
                       int(context.vertices.size()), context.indices.data(),
                       int(context.indices.size()));
}

// Call it before present, after which the contents of SDL's back buffer are undefined. The bars
// are left out.
Bitmap SdlDisplay::capture() {
    const SDL_Rect screen = context_->toPixels(screenRect);
    Bitmap bitmap(screen.w, screen.h);
    SDL_RenderReadPixels(context_->renderer.get(), &screen, SDL_PIXELFORMAT_RGBA32,
                         bitmap.pixels.data(), bitmap.width * 4);
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        bitmap.pixels[alpha] = 255;
    return bitmap;
}

void SdlDisplay::submit() {
    // SDL hands its queue to OpenGL, which only sets to work on it when it is flushed.
    SDL_RenderFlush(context_->renderer.get());
    if (context_->flushGl) context_->flushGl();
}

void SdlDisplay::present() {
    SDL_RenderPresent(context_->renderer.get());
}

SDL_Window* SdlDisplay::window() const {
    return context_->window.get();
}

void SdlDisplay::setIcon(const Bitmap& icon) const {
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height, 32, icon.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    // SDL keeps a copy of its own, so the surface, which only borrows the icon's pixels, may go.
    SDL_SetWindowIcon(window(), surface.get());
}

// Undoes toPixels. With a 1600 by 900 screen in 1920 by 1200 pixels, the window's top left (0, 0)
// becomes (0, -60) pixels, then (0, -50), and ends at (0, 950): a point on a bar lies outside the
// screen.
Vec2 SdlDisplay::toScreen(Vec2 windowFraction) const {
    const Vec2 point = (windowFraction * context_->output - context_->corner) / context_->scale;
    return {point.x, screenSize.y - point.y};
}

}  // namespace platform::desktop
