#include "VornelliMediationCore/admob/AdmobEventExecuter.h"

#include "VornelliMediationCore/ActionQueue.h"

namespace Vornelli::Mediation {
namespace {

// No state of the application: the SDK's thread may still report while that is ending.
ActionQueue adEventsQueue;

}  // namespace

void AdmobEventExecuter::Initialize(Object& parent) {
    if (!IsActive()) instance = parent.add<AdmobEventExecuter>();
}

void AdmobEventExecuter::executeInUpdate(Action action) {
    adEventsQueue.push(std::move(action));
}

void AdmobEventExecuter::onUpdate() {
    adEventsQueue.drain();
}

void AdmobEventExecuter::onDisable() {
    if (instance.get() == this) instance = nullptr;
}

}  // namespace Vornelli::Mediation
