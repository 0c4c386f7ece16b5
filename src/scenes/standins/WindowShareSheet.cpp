#include "scenes/standins/WindowShareSheet.h"

#include "core/poyorinLangs.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/MessagePlugin.h"
#include "scenes/kit/Kit.h"
#include "scenes/social/SocialLines.h"
#include "scenes/standins/SystemWindow.h"

namespace poyorin {
namespace {

using Outcome = platform::SharePlugin::Outcome;

platform::Files& files() {
    return app().service<platform::Files>();
}

/// Empty for a post without a picture.
std::string pngOf(const platform::SharePlugin::Post& post) {
    if (post.attachesScreenshot) {
        return app().service<platform::PngCodec>().encode(app().captureScreen());
    }
    return post.imagePath.empty() ? "" : files().read(post.imagePath);
}

std::string unusedPicturePath() {
    const platform::LocalTime now = app().clock().localTime();
    const std::string stem =
        fmt::format("{}/poyorin-{}{:02}{:02}-{:02}{:02}{:02}", app().facts().picturesFolder,
                    now.year, now.month, now.day, now.hour, now.minute, now.second);
    std::string path = stem + ".png";
    for (int copy = 2; files().exists(path); ++copy) path = fmt::format("{}-{}.png", stem, copy);
    return path;
}

Outcome save(const std::string& text, const std::string& png) {
    if (!png.empty()) {
        try {
            const std::string path = unusedPicturePath();
            files().writeAtomically(path, png);
            // The player knows the folder by its name, and a path would not fit the toast.
            app().service<platform::MessagePlugin>().showToast(
                poyorinLangs::Key{socialLine::savedToPictures}.load());
        } catch (const platform::FileError& error) {
            logError("Saving the shared picture: {}", error.what());
            return Outcome::failed;
        }
    }
    app().service<platform::Device>().copyToClipboard(text);
    return Outcome::done;
}

/// The note holds a few hundred characters at most, and setting a text costs what it is long, so
/// only the start of a longer one is handed on.
std::string startOf(const std::string& text) {
    constexpr int mostShown = 1000;
    int characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool startsCharacter = (static_cast<unsigned char>(text[at]) & 0xc0) != 0x80;
        if (startsCharacter && characters++ == mostShown) return text.substr(0, at) + "\u2026";
    }
    return text;
}

void showPost(Object& card, const std::string& text, const std::string& png) {
    kit::line(kit::titlePlate(card), poyorinLangs::SHARE::COIN_BTN.id);
    Object& mount = kit::box(card, "mount", "well", {600, 460}).object().at(-206, -10);
    kit::pictureFrame(mount, "picture", {572, 432}).sprite =
        png.empty() ? nullptr : decodeSprite("shared picture", png);

    Object& note = kit::box(card, "note", "cardWhite", {390, 190}).object().at(311, 125);
    // Shown as a phone would show it: the characters as they are, and what the note cannot hold
    // cut short, while the whole text is still what is copied.
    Text& words = kit::label(note, "text", {354, 160}, 22);
    words.text = startOf(text);
    words.readsSizeTags = false;
    words.cutsToFit = true;
    words.object().at(0, kit::lip);
    Text& hint = kit::line(kit::label(card, "hint", {390, 96}, 20), socialLine::saveHint);
    hint.color = kit::softCocoa;
    hint.object().at(311, -24);
}

Button& choice(Object& card, std::string name, kit::Tone tone, int line, float y) {
    Button& button = kit::button(card, std::move(name), tone, {390, 76});
    kit::line(*button.object().at(311, y).getBelow<Text>(), line);
    return button;
}

}  // namespace

void WindowShareSheet::show(Composer /*composer*/, const Post& post, Completion completion) {
    std::string png;
    try {
        png = pngOf(post);
    } catch (const platform::FileError& error) {
        logError("Reading the picture to share: {}", error.what());
        completion(Outcome::failed);
        return;
    }
    const auto cancel = [completion] { completion(Outcome::cancelled); };
    SystemWindow::open("shareSheet", {1090, 560}, cancel, [&](SystemWindow& window, Object& card) {
        showPost(card, post.text, png);
        choice(card, "save", kit::Tone::green, socialLine::save, -116)
            .onClick.add(&window, [&window, text = post.text, png, completion] {
                window.remove();
                completion(save(text, png));
            });
        choice(card, "cancel", kit::Tone::cream, socialLine::cancel, -202)
            .onClick.add(&window, &SystemWindow::Close);
    });
}

}  // namespace poyorin
