/*
 * Declares the component that initializes the ad SDK and whose object can carry the event
 * executer.
 */
#pragma once

#include "VornelliMediationCore/Clients.h"

namespace Vornelli::Mediation {

class AdmobInitalizerClient : public Component, public IInitializeClient {
public:
    void Initialize(Action initializedAction) override;
};

}  // namespace Vornelli::Mediation
