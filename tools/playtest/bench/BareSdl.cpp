/*
 * Draws with SDL directly, as a bare counterpart to the game's own frames. DrawRecorder passes
 * drawing on to the real display except while record runs: then the background, clips and quads of
 * one render are kept, and nothing reaches the screen. replay issues the kept calls again on the
 * same window's renderer, with its own copies of the textures.
 */
#include "BareSdl.h"

#include <stdexcept>

#include "engine/graphics/Renderer.h"
#include "platform/desktop/Owned.h"

namespace playtest {
namespace {

using namespace platform;
using desktop::Owned;

}  // namespace

void showBareWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    // Declared before the renderer, so that it is destroyed after it.
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("", 0, 0, int(screenSize.x), int(screenSize.y), SDL_WINDOW_OPENGL));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) throw std::runtime_error(SDL_GetError());
    SDL_RenderClear(renderer.get());
    SDL_RenderPresent(renderer.get());
    awaitPixels(window.get());
}

void awaitPixels(SDL_Window* window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading back makes SDL carry out what it has queued. The value is not used, and one pixel
    // keeps the copying small.
    SDL_RenderReadPixels(SDL_GetRenderer(window), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

void DrawRecorder::record() {
    calls_.clear();
    isRecording_ = true;
    // This calls back into beginFrame, setClip and drawQuads of this object, which is why the flag
    // is set around it.
    engine::render(*this, engine::Lateness::forbidden);
    isRecording_ = false;
}

void DrawRecorder::replay() const {
    SDL_Renderer* renderer = SDL_GetRenderer(window());
    SDL_SetRenderDrawColor(renderer, background_.r, background_.g, background_.b, 255);
    SDL_RenderClear(renderer);
    // The clip is set only where it changes. It starts as null, which equals no rectangle, so the
    // first call sets its own whatever an earlier replay left behind.
    for (const SDL_Rect* clip = nullptr; const Call& call : calls_) {
        if (!SDL_RectEquals(clip, &call.clip)) SDL_RenderSetClipRect(renderer, &call.clip);
        clip = &call.clip;
        SDL_RenderGeometry(renderer, call.texture, call.vertices.data(), int(call.vertices.size()),
                           call.indices.data(), int(call.indices.size()));
    }
}

std::unique_ptr<Texture> DrawRecorder::createTexture(const Bitmap& bitmap) {
    auto real = real_.createTexture(bitmap);
    // The replay draws with a copy, made when it is first recorded so that the game's frames are
    // timed without it. An address that comes again is a new texture, which gets a new copy.
    bareTextures_[real.get()] = {bitmap, nullptr};
    return real;
}

SDL_Texture* DrawRecorder::bareTexture(const Texture& texture) {
    // Throws for a texture that was not created through this display.
    BareTexture& bare = bareTextures_.at(&texture);
    if (bare.texture) return bare.texture.get();
    const Bitmap& bitmap = bare.pixels;
    bare.texture.reset(SDL_CreateTexture(SDL_GetRenderer(window()), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    SDL_UpdateTexture(bare.texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(bare.texture.get(), SDL_BLENDMODE_BLEND);
    // The copy holds the picture from here on and is returned early next time, so the pixels can
    // go.
    bare.pixels = {};
    return bare.texture.get();
}

void DrawRecorder::beginFrame(Color background) {
    if (!isRecording_) return real_.beginFrame(background);
    background_ = desktop::toSdl(background);
    // A recorded frame starts with the whole screen, not with the last clip of the frame before.
    clip_ = screenRect;
}

void DrawRecorder::setClip(const Rect& clip) {
    if (!isRecording_) return real_.setClip(clip);
    clip_ = clip;
}

void DrawRecorder::drawQuads(const Texture* texture, std::span<const Vertex> corners, Color tint) {
    if (!isRecording_) return real_.drawQuads(texture, corners, tint);

    Call& call = calls_.emplace_back();
    // SDL counts from the top left, so the top edge comes from the clip's largest y: a clip from y
    // 600 to 700 on a screen 720 high starts at 20 and is 100 high. Fractions are cut off.
    call.clip = {int(clip_.min.x), int(screenSize.y - clip_.max.y), int(clip_.size().x),
                 int(clip_.size().y)};
    call.texture = texture ? bareTexture(*texture) : nullptr;
    for (const auto& [position, uv] : corners) {
        call.vertices.push_back(
            {{position.x, screenSize.y - position.y}, desktop::toSdl(tint), {uv.x, uv.y}});
    }
    // Corners come in fours, and each quad becomes two triangles that share a diagonal: the second
    // quad gives 4, 5, 6 and 4, 6, 7.
    for (int first = 0; first < int(corners.size()); first += 4) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) call.indices.push_back(first + corner);
    }
}

}  // namespace playtest
