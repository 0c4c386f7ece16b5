#pragma once

#include <vector>

#include "engine/Application.h"

namespace engine {

/// The live components of one type, in the order in which they were enabled.
template <class T>
class Roster {
public:
    static const std::vector<T*>& all() { return app().state<Roster>().members_; }
    static void join(T& member) { app().state<Roster>().members_.push_back(&member); }
    static void leave(T& member) { std::erase(app().state<Roster>().members_, &member); }

private:
    std::vector<T*> members_;
};

}  // namespace engine
