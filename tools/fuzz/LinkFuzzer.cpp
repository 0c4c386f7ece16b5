// Links: the messages that other apps send, and the addresses that the game is asked to open.

#include "VornelliOfferWall/OfferWallUtils.h"
#include "VornelliOfferWall/VornelliOfferWall.h"
#include "fuzz/Fuzzing.h"
#include "platform/Http.h"
#include "platform/Links.h"

namespace {

using namespace Vornelli::OfferWall;

constexpr int ownAppID = 7;

class CheckedLinks : public platform::Links {
public:
    CheckedLinks() { allowSchemesStartingWith(std::string(OfferWallUtils::SCHEME_DEFAULT)); }
    std::vector<std::string> takeIncoming() override { return {}; }

private:
    void launch(const std::string& url) override {
        fuzz::expect(!url.starts_with('-') && url.find('\0') == std::string::npos,
                     "an opened link is one whole argument, and no option");
    }
};

void readMessage(const std::string& link) {
    const auto message = InstallAppReceivedData::Create(ownAppID, link);
    if (!message.IsSuccess()) return;
    fuzz::expect(message.ToID == ownAppID, "only messages to this app pass");

    const std::string scheme = OfferWallUtils::ConvertToScheme(message.FromID);
    fuzz::expect(OfferWallUtils::ConvertSchemeToAppID(scheme) == message.FromID,
                 "a scheme spells its app");
    const std::string answer =
        VornelliOfferWall::CreateURI(scheme, ownAppID, message.FromID, message.SchemeMessageType);
    fuzz::expect(InstallAppReceivedData::Create(message.FromID, answer).IsSuccess(),
                 "the sender can read the answer");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string link = fuzz::input(data, size);
    readMessage(link);
    OfferWallUtils::ConvertSchemeToAppID(link.substr(0, link.find(':')));
    platform::isLoopbackUrl(link);
    CheckedLinks().open(link);
    return 0;
}
