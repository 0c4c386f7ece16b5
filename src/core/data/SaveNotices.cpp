#include "core/data/SaveNotices.h"

#include "core/poyorinLangs.h"
#include "social/NativeMessenger.h"

namespace poyorin {
namespace {

using Cause = platform::FileError::Cause;

constexpr poyorinLangs::Key diskFull{210};
constexpr poyorinLangs::Key notAllowed{211};
constexpr poyorinLangs::Key cannotWrite{212};
constexpr poyorinLangs::Key savingAgain{213};

poyorinLangs::Key lineFor(Cause cause) {
    switch (cause) {
        case Cause::full: return diskFull;
        case Cause::denied: return notAllowed;
        case Cause::other: break;
    }
    return cannotWrite;
}

}  // namespace

void SaveNotices::failed(std::string_view record, Cause cause) {
    // A toast, since the game goes on and must not wait for the player to close anything.
    if (!isFailing()) NativeMessenger::ShowToast(lineFor(cause).load());
    failing_.emplace(record);
}

void SaveNotices::succeeded(std::string_view record) {
    const auto found = failing_.find(record);
    if (found == failing_.end()) return;
    failing_.erase(found);
    if (!isFailing()) NativeMessenger::ShowToast(savingAgain.load());
}

}  // namespace poyorin
