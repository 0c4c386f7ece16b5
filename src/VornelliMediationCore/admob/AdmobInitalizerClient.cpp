/*
 * Puts the event executer in place before it initializes the SDK, so that reports have a component
 * to drain them from the start.
 */
#include "VornelliMediationCore/admob/AdmobInitalizerClient.h"

#include "VornelliMediationCore/admob/AdmobEventExecuter.h"
#include "platform/AdSdk.h"

namespace Vornelli::Mediation {

void AdmobInitalizerClient::Initialize(Action initializedAction) {
    AdmobEventExecuter::Initialize(object());
    app().service<platform::AdSdk>().initialize([action = std::move(initializedAction)] {
        if (action) action();
    });
}

}  // namespace Vornelli::Mediation
